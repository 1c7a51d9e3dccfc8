// The desktop's GL surface for the Java host (com.brelmonto.tolvane.engine.TolvaneSurface):
// what a device's surface view gives the renderer, an EGL context current on the GL thread,
// here headless or in an X11 window, with the window's input handed to Java as int records.

#include <jni.h>

#include <memory>
#include <vector>

#include "android/JniHelper.h"
#include "android/log.h"
#include "desktop/HostKeys.h"
#include "gl/EglContext.h"

namespace {

// The record layout of TolvaneSurface: kind and three values per event (a key: its code and
// the character it types).
enum HostEvent : jint {
    kPointerDown = 1,
    kPointerMove = 2,
    kPointerUp = 3,
    kKeyDown = 4,
    kKeyUp = 5,
    kFocusIn = 6,
    kFocusOut = 7,
    kClose = 8,
};
constexpr int kEventInts = 4;
constexpr int kMaxSide = 16384;

// Owned here and released by nativeDestroy (or the next nativeCreate), never by the exit
// handlers: a process stopped from outside exits while the GL thread may still draw on it,
// and the EGL state it releases into may already be gone.
gl::EglContext* g_surface = nullptr;

void dropSurface() {
    delete g_surface;
    g_surface = nullptr;
}
bool g_leftDown = false;

void keepVm(JNIEnv* env) {
    if (eng::JniHelper::getJavaVM()) return;
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) == JNI_OK) eng::JniHelper::setJavaVM(vm);
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeCreate(JNIEnv* env, jclass,
                                                                                         jint width,
                                                                                         jint height,
                                                                                         jboolean window) {
    keepVm(env);
    dropSurface();
    g_leftDown = false;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        __android_log_print(ANDROID_LOG_ERROR, "tolvane", "surface size %dx%d is out of range", width,
                            height);
        return JNI_FALSE;
    }
    auto surface = std::make_unique<gl::EglContext>();
    auto mode = window ? gl::EglContext::Mode::Window : gl::EglContext::Mode::Headless;
    if (!surface->create(width, height, mode)) {
        __android_log_print(ANDROID_LOG_ERROR, "tolvane", "cannot create the GL surface: %s",
                            surface->error().c_str());
        return JNI_FALSE;
    }
    if (!surface->error().empty())
        __android_log_print(ANDROID_LOG_WARN, "tolvane", "GL surface: %s", surface->error().c_str());
    g_surface = surface.release();
    return JNI_TRUE;
}

JNIEXPORT jboolean JNICALL Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeIsWindow(JNIEnv*, jclass) {
    return g_surface && g_surface->isWindow() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeSwap(JNIEnv*, jclass) {
    if (g_surface) g_surface->swapBuffers();
}

JNIEXPORT jintArray JNICALL Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativePollEvents(JNIEnv* env,
                                                                                              jclass) {
    std::vector<jint> out;
    if (g_surface) {
        for (const gl::InputEvent& e : g_surface->pollEvents()) {
            jint rec[kEventInts] = {0, static_cast<jint>(e.x), static_cast<jint>(e.y), 0};
            switch (e.type) {
                case gl::InputEvent::Type::MouseDown:
                    g_leftDown = true;
                    rec[0] = kPointerDown;
                    rec[3] = 1;
                    break;
                case gl::InputEvent::Type::MouseMove:
                    rec[0] = kPointerMove;
                    rec[3] = g_leftDown ? 1 : 0;
                    break;
                case gl::InputEvent::Type::MouseUp:
                    g_leftDown = false;
                    rec[0] = kPointerUp;
                    rec[3] = 1;
                    break;
                case gl::InputEvent::Type::KeyDown:
                case gl::InputEvent::Type::KeyUp:
                    // A press carries its key code and the character it types; the host gives
                    // the character to an attached text field and the code to the key pad.
                    rec[0] = e.type == gl::InputEvent::Type::KeyDown ? kKeyDown : kKeyUp;
                    rec[1] = desktop::androidKeyCode(e);
                    rec[2] = e.type == gl::InputEvent::Type::KeyDown
                                 ? static_cast<jint>(desktop::typedChar(e.typedKeysym))
                                 : 0;
                    if (rec[1] == 0 && rec[2] == 0) continue;  // a key the game does not know
                    break;
                case gl::InputEvent::Type::FocusGained:
                case gl::InputEvent::Type::FocusLost:
                    rec[0] = e.type == gl::InputEvent::Type::FocusGained ? kFocusIn : kFocusOut;
                    rec[1] = rec[2] = 0;
                    break;
                case gl::InputEvent::Type::Close:
                    rec[0] = kClose;
                    rec[1] = rec[2] = 0;
                    break;
            }
            out.insert(out.end(), rec, rec + kEventInts);
        }
    }
    jintArray arr = env->NewIntArray(static_cast<jsize>(out.size()));
    if (!arr) {
        env->ExceptionClear();
        return nullptr;
    }
    if (!out.empty()) env->SetIntArrayRegion(arr, 0, static_cast<jsize>(out.size()), out.data());
    return arr;
}

JNIEXPORT jboolean JNICALL Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeScreenshot(JNIEnv* env,
                                                                                             jclass,
                                                                                             jstring path) {
    std::string file = eng::JniHelper::jstring2string(env, path);
    if (!g_surface || file.empty()) return JNI_FALSE;
    return g_surface->writePng(file) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneSurface_nativeDestroy(JNIEnv*, jclass) {
    dropSurface();
    g_leftDown = false;
}

}  // extern "C"
