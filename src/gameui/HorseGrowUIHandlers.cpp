// The mount window's messages: growth results, transformation results, feed values and feed
// results, and a player's new mount look.
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Player.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/HorseGrowUIParts.h"
#include "protocol/player.h"

void pk::OnGS2U_MountOPResult(pk::GS2U_MountOPResult* msg) {
    CWaitingUI::instance()->Close();
    if (!msg) return;
    Log::GetInstance()->info_out("mount window: growth result %d", static_cast<int>(msg->result));
    CHorseGrowUI::instance()->HorseMessgeTips(msg->result);
}

void pk::OnGS2U_MountCompoundModelResult(pk::GS2U_MountCompoundModelResult* msg) {
    if (!msg) return;
    CHorseGrowUI* w = CHorseGrowUI::instance();
    switch (msg->result) {
        case 0:
            w->updateTransformation();
            horsegrow::tip(3262);
            break;
        case 1:
            w->updateTransformation();
            horsegrow::tip(3303);
            break;
        case 2:
            w->ShowPanel(HorseGrowPanel_Transformation);
            horsegrow::tip(3317);
            break;
        case -1:
            horsegrow::tip(3263);
            break;
        case -2:
            horsegrow::tip(3264);
            break;
        case -3:
            horsegrow::tip(3265);
            break;
        case -4:
            horsegrow::tip(3317);
            break;
        default:
            break;
    }
}

void pk::OnGS2U_FeedInfoResponse(pk::GS2U_FeedInfoResponse* msg) {
    if (!msg) return;
    CHorseGrowUI* w = CHorseGrowUI::instance();
    for (int value : {msg->feedId1, msg->feedId2, msg->feedId3, msg->feedId4}) w->SetMountFeedInfo(value);
    w->UpdateFeedUI();
    // The feed button takes its step from here: a tap before it feeds from no step.
    Log::GetInstance()->info_out("mount window: feed steps %d %d %d %d shown", msg->feedId1, msg->feedId2,
                                 msg->feedId3, msg->feedId4);
}

void pk::OnGS2U_FeedResult(pk::GS2U_FeedResult* msg) {
    if (!msg) return;
    CHorseGrowUI* w = CHorseGrowUI::instance();
    if (msg->result == 0) {
        w->SetMountFeedInfo(msg->feedId);
        w->UpdateFeedUI();
    }
    horsegrow::tip(3501 - msg->result);
}

void pk::OnGS2U_MountModel(pk::GS2U_MountModel* msg) {
    if (!msg) return;
    // The look changes at once when the player rides; otherwise on its next mount-up.
    if (auto* player = dynamic_cast<CPlayer*>(world::findActor(msg->playerId))) {
        if (player->IsInMount())
            player->ChangeMount(msg->mountModelLevel, player->getFightPetModelId());
        else
            player->setMountModLevel(msg->mountModelLevel);
    }
}
