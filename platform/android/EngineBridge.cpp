// The engine's side of the renderer class com.brelmonto.tolvane.engine.TolvaneRenderer: the
// calls the app's GL thread makes every frame and for input and lifecycle. (The start-up call
// nativeInit belongs to the game.)

#include <jni.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/KeypadDispatcher.h"

namespace {

constexpr jint kKeyCodeBack = 4;
constexpr jint kKeyCodeMenu = 82;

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

// True when a key-pad delegate took the key; the app handles every other key itself.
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
            return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeOnPause(JNIEnv*, jclass) {
    if (eng::Application* app = eng::Application::getInstance()) app->enterBackground();
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (eng::Application* app = eng::Application::getInstance()) app->enterForeground();
}

}  // extern "C"
