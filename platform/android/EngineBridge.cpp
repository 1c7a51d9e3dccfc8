// The engine's side of the renderer class com.brelmonto.tolvane.engine.TolvaneRenderer: the
// calls the app's GL thread makes every frame and for input and lifecycle, and the app
// package's path, which the app hands over before the start-up call. (The start-up call
// nativeInit belongs to the game.)

#include <jni.h>

#include <algorithm>
#include <string>

#include "android/JniHelper.h"
#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/IMEDispatcher.h"
#include "engine/KeypadDispatcher.h"

namespace {

constexpr jint kKeyCodeBack = 4;
constexpr jint kKeyCodeMenu = 82;
constexpr jint kKeyCodeDpadUp = 19;
constexpr jint kKeyCodeDpadDown = 20;
constexpr jint kKeyCodeDpadLeft = 21;
constexpr jint kKeyCodeDpadRight = 22;

// The engine's direction bit of a direction key; 0 for every other key.
int directionOf(jint keyCode) {
    switch (keyCode) {
        case kKeyCodeDpadUp:
            return eng::kDirectionUp;
        case kKeyCodeDpadDown:
            return eng::kDirectionDown;
        case kKeyCodeDpadLeft:
            return eng::kDirectionLeft;
        case kKeyCodeDpadRight:
            return eng::kDirectionRight;
        default:
            return 0;
    }
}

eng::GLView* view() {
    return eng::Director::getInstance()->getOpenGLView();
}

using TouchHandler = void (eng::GLView::*)(int, int[], float[], float[]);

void touch(TouchHandler handler, jint id, jfloat x, jfloat y) {
    eng::GLView* v = view();
    if (!v) return;
    int ids[1] = {id};
    float xs[1] = {x}, ys[1] = {y};
    (v->*handler)(1, ids, xs, ys);
}

// Copies the Java arrays into fixed buffers (no allocation per event); the count is the
// shortest of the three arrays, at most the view's touch limit.
void touches(JNIEnv* env, TouchHandler handler, jintArray ids, jfloatArray xs, jfloatArray ys) {
    eng::GLView* v = view();
    if (!v || !env || !ids || !xs || !ys) return;
    jsize n = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    n = std::min<jsize>(n, eng::GLView::kMaxTouches);
    if (n <= 0) return;
    jint idBuf[eng::GLView::kMaxTouches];
    jfloat xBuf[eng::GLView::kMaxTouches], yBuf[eng::GLView::kMaxTouches];
    env->GetIntArrayRegion(ids, 0, n, idBuf);
    env->GetFloatArrayRegion(xs, 0, n, xBuf);
    env->GetFloatArrayRegion(ys, 0, n, yBuf);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return;
    }
    int intIds[eng::GLView::kMaxTouches];
    std::copy(idBuf, idBuf + n, intIds);
    (v->*handler)(static_cast<int>(n), intIds, xBuf, yBuf);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeRender(JNIEnv*, jclass) {
    eng::Director* director = eng::Director::getInstance();
    // The render call comes only on the GL thread with the surface's context current.
    if (eng::GLView* v = director->getOpenGLView(); v && !v->isOpenGLReady()) v->setOpenGLReady(true);
    director->mainLoop();
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeTouchesBegin(JNIEnv*, jclass,
                                                                                            jint id, jfloat x,
                                                                                            jfloat y) {
    touch(&eng::GLView::handleTouchesBegin, id, x, y);
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeTouchesEnd(JNIEnv*, jclass,
                                                                                          jint id, jfloat x,
                                                                                          jfloat y) {
    touch(&eng::GLView::handleTouchesEnd, id, x, y);
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeTouchesMove(
    JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    touches(env, &eng::GLView::handleTouchesMove, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeTouchesCancel(
    JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    touches(env, &eng::GLView::handleTouchesCancel, ids, xs, ys);
}

// True when a key-pad delegate took the key (back, menu and the four direction keys); the app
// handles every other key itself.
JNIEXPORT jboolean JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyDown(JNIEnv*, jclass,
                                                                                           jint keyCode) {
    eng::KeypadDispatcher* keys = eng::Director::getInstance()->getKeypadDispatcher();
    if (!keys) return JNI_FALSE;
    switch (keyCode) {
        case kKeyCodeBack:
            return keys->dispatchKeypadMSG(eng::kTypeBackClicked) ? JNI_TRUE : JNI_FALSE;
        case kKeyCodeMenu:
            return keys->dispatchKeypadMSG(eng::kTypeMenuClicked) ? JNI_TRUE : JNI_FALSE;
        default:
            if (int d = directionOf(keyCode)) return keys->dispatchDirection(d, true) ? JNI_TRUE : JNI_FALSE;
            return JNI_FALSE;
    }
}

// Only the direction keys have a release; true when a delegate heard it.
JNIEXPORT jboolean JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeKeyUp(JNIEnv*, jclass,
                                                                                         jint keyCode) {
    eng::KeypadDispatcher* keys = eng::Director::getInstance()->getKeypadDispatcher();
    const int d = directionOf(keyCode);
    if (!keys || !d) return JNI_FALSE;
    return keys->dispatchDirection(d, false) ? JNI_TRUE : JNI_FALSE;
}

// Text from the keyboard for the attached text field; false (text dropped) when none is attached.
JNIEXPORT jboolean JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInsertText(JNIEnv* env,
                                                                                              jclass,
                                                                                              jstring text) {
    eng::IMEDispatcher* ime = eng::IMEDispatcher::getInstance();
    if (!ime->getCurrent() || !text) return JNI_FALSE;
    const std::string s = eng::JniHelper::jstring2string(env, text);
    if (!s.empty()) ime->dispatchInsertText(s.data(), s.size());
    return JNI_TRUE;
}

JNIEXPORT jboolean JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeDeleteBackward(JNIEnv*,
                                                                                                  jclass) {
    eng::IMEDispatcher* ime = eng::IMEDispatcher::getInstance();
    if (!ime->getCurrent()) return JNI_FALSE;
    ime->dispatchDeleteBackward();
    return JNI_TRUE;
}

// The app package (the installed package file, a zip with the shipped files under "assets/"),
// set before the start-up call. As on a device, relative names are then read out of the
// package until the updater says otherwise. False (the file utility logs why) when it cannot
// be opened; an empty path removes it.
JNIEXPORT jboolean JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeSetApkPath(JNIEnv* env,
                                                                                              jclass,
                                                                                              jstring path) {
    const std::string file = path ? eng::JniHelper::jstring2string(env, path) : std::string();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (!files->setAppPackage(file)) return JNI_FALSE;
    if (!file.empty()) files->setReadFromApp(true);
    return JNI_TRUE;
}

// An app off the screen is silent: its sound pauses with it and comes back with it.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeOnPause(JNIEnv*, jclass) {
    eng::AudioEngine::getInstance()->pauseAll();
    if (eng::Application* app = eng::Application::getInstance()) app->enterBackground();
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (eng::Application* app = eng::Application::getInstance()) app->enterForeground();
    eng::AudioEngine::getInstance()->resumeAll();
}

}  // extern "C"
