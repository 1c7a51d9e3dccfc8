// The library's entry points that the Java side calls first: JNI_OnLoad and the renderer
// start-up call, made each time the GL surface has been created.

#include "common/LibraryEntry.h"

#include "android/JniHelper.h"
#include "common/AppDelegate.h"
#include "common/CrashDump.h"
#include "common/GameScene.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "gameui/NewShortcutPage.h"
#include "gameui/PlayerSkill.h"
#include "graphics/BitmapFont.h"
#include "graphics/SimpleRender.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
    eng::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(
    JNIEnv* env, jobject thiz, jint w, jint h, jstring externalStoragePath) {
    initGoogleBreakPad();

    // Only the first call makes the application object; a later one comes after the GL
    // context was re-created.
    static AppDelegate* s_app = nullptr;
    if (s_app || eng::Director::getInstance()->getOpenGLView()) {
        // Nothing of the old context holds for the new one: the engine rebuilds its state,
        // programs and textures; the batcher drops what it made itself.
        eng::Director::getInstance()->onGLContextRecreated();
        if (SimpleRender::HasInstance()) SimpleRender::GetInstance()->OnContextLost();
        if (BitmapFont::Singleton) BitmapFont::Singleton->OnContextLost();
        // In the world a shown shortcut bar refills; an open skill page draws itself again in
        // any state.
        GameScene* scene = GameScene::GetScene();
        if (scene && scene->GetCurState() == GAME_STATE_GAME) {
            CNewShortcutPage* bar = CNewShortcutPage::existing();
            if (bar && bar->isOpenUI()) bar->UpdateSetting();
        }
        if (CPlayerSkill::object().IsOpen()) CPlayerSkill::object().UpdateSkill();
        return;
    }
    eng::GLView::sharedOpenGLView()->setFrameSize(static_cast<float>(w), static_cast<float>(h));
    s_app = new AppDelegate();
    if (env && externalStoragePath)
        setAndroid_sdcardpath(eng::JniHelper::jstring2string(env, externalStoragePath));
    eng::Application::getInstance()->run();
}

}  // extern "C"
