/*
 * Fills the hooks of the UI manager and the rating table with functions that look the scene up at
 * each call, so no hook keeps a scene pointer that could go stale.
 */
#include "common/SceneWiring.h"

#include "UI/UI/UIManager.h"
#include "common/CommentCfg.h"
#include "common/GameScene.h"
#include "game/Map/SceneInstance.h"
#include "gameui/DirectHandleUI.h"

namespace {

GameScene* scene() {
    return GameScene::GetScene();
}

void installUIHooks() {
    UIManagerHooks hooks;
    hooks.uiLayer = &GameScene::GetUI;
    // The scene can be missing when this runs; the state then reads 0, which is GAME_STATE_NONE.
    hooks.gameState = [] { return scene() ? static_cast<int>(scene()->GetCurState()) : 0; };
    hooks.sceneEffects = [] { return SceneInstance::instance()->getSFXModule(); };
    UIManager::setHooks(hooks);
    // In the world the direction pad hears every touch before the widgets.
    UIManager::addTouchHubDelegate(CDirectHandleUI::touchHub(), GAME_STATE_GAME);
}

void installCommentCfgHooks() {
    CommentCfgHooks hooks;
    hooks.operationPlatformId = [] { return scene() ? scene()->getOperationPlatformID() : 0; };
    CCommentCfg::setHooks(hooks);
}

}  // namespace

void installSceneWiring() {
    installUIHooks();
    installCommentCfgHooks();
}
