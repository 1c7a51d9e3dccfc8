#include "common/CutSceneState.h"

#include "common/GameScene.h"

CCutSceneState::~CCutSceneState() {
    OnDestroy();
}

void CCutSceneState::EnterState() {
    GameScene* scene = GameScene::GetScene();
    if (scene) scene->ChangeState(GAME_STATE_UPDATE);
    // This object may be gone now: touch nothing.
}
