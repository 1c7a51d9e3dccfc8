// The game server's answers about character creation: the creation result and whether the
// third class may be chosen.
#include "UI/UI/MessageTips.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/GameScene.h"
#include "protocol/player.h"

void pk::OnGS2U_RequestCreatePlayer(pk::GS2U_RequestCreatePlayer* msg) {
    if (!msg) return;
    const int text = msg->result == -6 ? 3330 : msg->result == -5 ? 3329 : 0;
    if (text) MessageTips::instance()->showMessageTips(CText::GetText(text));
    CWaitingUI::instance()->Close();
}

void pk::OnGS2U_CanCreateNewPlayer(pk::GS2U_CanCreateNewPlayer* msg) {
    if (!msg) return;
    if (GameScene* scene = GameScene::GetScene()) scene->setIsOpenBaiHuo(msg->allowed > 0);
}
