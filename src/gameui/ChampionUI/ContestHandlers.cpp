// The kung-fu master contest's messages from the game server: each goes to the contest page,
// its in-map side or the kill ranking.
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Player.h"
#include "gameui/ChampionUI/ChampionUI.h"
#include "gameui/ChampionUI/KillRank.h"
#include "protocol/player.h"

// Handlers that read a field test the message themselves, while those that pass the pointer to
// ChampionUI rely on the null test in its method.
void pk::OnGS2U_EnterKungFuMasterResult(pk::GS2U_EnterKungFuMasterResult* msg) {
    if (msg) ChampionUI::instance()->enterMapResult(msg->result);
}

void pk::OnGS2U_KungFuMasterInfoReslut(pk::GS2U_KungFuMasterInfoReslut* msg) {
    ChampionUI::instance()->updateWuLinInfo(msg);
}

void pk::OnGS2U_KungFuMasterKneelResult(pk::GS2U_KungFuMasterKneelResult* msg) {
    // The reply carries the title first and the result code second.
    if (msg) ChampionUI::instance()->worshipResult(msg->titleId, msg->result);
}

void pk::OnGS2U_KungFuMasterGetFlag(pk::GS2U_KungFuMasterGetFlag* msg) {
    if (!msg) return;
    // The carrier may not be among the actors here, or the id may belong to something other than a
    // player; the cast then gives null and the message is dropped.
    if (auto* player = dynamic_cast<CPlayer*>(world::findActor(msg->playerId)))
        player->showKeySFX(msg->hasKey > 0);
}

// Sets the time and holder that ChampionUI::update counts down and shows.
void pk::OnGS2U_KungFuMasterTime(pk::GS2U_KungFuMasterTime* msg) {
    ChampionUI::instance()->updateKeyInfo(msg);
}

void pk::OnGS2U_KungFuMasterWinner(pk::GS2U_KungFuMasterWinner* msg) {
    // Opens the reward window and keeps the award id, which goes back to the server with the
    // player's choice.
    if (msg) ChampionUI::instance()->showReward(true, msg->awardId);
}

void pk::OnGS2U_KungFuMasterAwardResult(pk::GS2U_KungFuMasterAwardResult* msg) {
    ChampionUI::instance()->rewardRuesut(msg);
}

void pk::OnGS2U_KungFuMasterRegisterResult(pk::GS2U_KungFuMasterRegisterResult* msg) {
    // Gives a log line and a tip; the list of registered names is not refreshed by it.
    if (msg) ChampionUI::instance()->applyWuLinResult(msg->result);
}

void pk::OnGS2U_KungFuMasterRegisterInfo(pk::GS2U_KungFuMasterRegisterInfo* msg) {
    // Fills the window opened by showApply, which sends the request for one place.
    ChampionUI::instance()->updateApply(msg);
}

void pk::OnGS2U_KungFuMasterKillInfoResult(pk::GS2U_KungFuMasterKillInfoResult* msg) {
    CKillRank::instance()->updataKillRank(msg);
}

void pk::OnGS2U_KungFuMasterFlagPos(pk::GS2U_KungFuMasterFlagPos* msg) {
    // A null message is not ignored here: setArrowWay hides the arrows for it.
    ChampionUI::instance()->setArrowWay(msg);
}

void pk::OnGS2U_MyKillNum(pk::GS2U_MyKillNum* msg) {
    CKillRank::instance()->updateKillNum(msg);
}

void pk::OnGS2U_StatueResult(pk::GS2U_StatueResult* msg) {
    ChampionUI::instance()->updateStatueInfo(msg);
}

void pk::OnGS2U_UpdateStatue(pk::GS2U_UpdateStatue*) {}
