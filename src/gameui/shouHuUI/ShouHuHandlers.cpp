// The guard dungeon's messages: the entry answer opens and fills the entry window, the wave
// state fills the in-map banner, the end hides it.

#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "game/Actor/Hero.h"
#include "gameui/shouHuUI/shouHuUI.h"
#include "protocol/player.h"

namespace {

// The entry window's level band: 50 below level 60, then one band per ten levels up to 90.
int levelBand(int level) {
    if (level < 60) return 50;
    if (level >= 90) return 90;
    return level / 10 * 10;
}

}  // namespace

void pk::OnGS2U_EnterShouHuResult(pk::GS2U_EnterShouHuResult* msg) {
    if (!msg) return;
    int tipId = 0;
    switch (msg->result) {
        case -1:
            tipId = 1137;
            break;
        case -2:
            tipId = 1138;
            break;
        case -3:
            tipId = 1186;
            break;
        case -4:
            tipId = 450;
            break;
        case 1: {
            shouHuUI* panel = shouHuUI::Instance();
            if (!panel) return;
            panel->showGuardWindow(true);
            CHero* hero = currentHero();
            panel->showGuardWindowInfo(msg->value, levelBand(hero ? hero->getLevel() : 0));
            return;
        }
        default:
            return;
    }
    MessageTips::instance()->showMessageTips(CText::GetText(tipId));
}

void pk::OnGS2U_ShouHuResult(pk::GS2U_ShouHuResult* msg) {
    if (!msg) return;
    if (shouHuUI* panel = shouHuUI::Instance())
        panel->updateGuardTipText(msg->wave, msg->nextWaveSeconds, msg->count, msg->elapsedSeconds);
}

void pk::OnGS2U_ShouHuAwardResult(pk::GS2U_ShouHuAwardResult*) {}

void pk::OnGS2U_ShouHuFinish(pk::GS2U_ShouHuFinish*) {
    if (shouHuUI* panel = shouHuUI::Instance()) panel->hideGuardTipUI();
}
