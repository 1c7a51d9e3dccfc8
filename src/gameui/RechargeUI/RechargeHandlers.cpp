// The payment answers of the game server: the payment-argument result, the first-recharge bits
// and a completed recharge, whose order goes back to the store SDK.
#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "game/Actor/Hero.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "protocol/player.h"

namespace {
void tip(const std::string& text) {
    MessageTips::instance()->showMessageTips(text);
}
}  // namespace

namespace pk {

void OnGS2U_TransferPayArgsResult(GS2U_TransferPayArgsResult* msg) {
    // Reset before the null check, so any answer clears it, even an empty one.
    recharge_last_times = 0.f;
    if (!msg) return;
    switch (msg->result) {
        case 0:
            tip(CText::GetText(994));
            break;
        case -1:
            tip(CText::GetText(2536));
            break;
        case -2:
            // Code -2 shows the server's own message alone, while -3 puts it after text 2536,
            // which -1 shows without an addition.
            tip(msg->message);
            break;
        case -3:
            tip(CText::GetText(2536) + msg->message);
            break;
        default:
            tip(CText::GetText(426));
            break;
    }
}

void OnGS2U_RechargeFlag(GS2U_RechargeFlag* msg) {
    CHero* hero = currentHero();
    if (!msg || !hero) return;
    // Stored before the window is refreshed, so UpdateInfo() runs with the new value already on
    // the hero. Without a hero the message is dropped.
    hero->setRechargeFirst(msg->flag);
    CRechargeUI::instance()->UpdateInfo();
}

void OnGS2U_NewRecharge(GS2U_NewRecharge* msg) {
    if (!msg) return;
    Log::GetInstance()->info_out("Recharge server answer order=%s result=%d", msg->feedback.c_str(),
                                 static_cast<int>(msg->result));
    // Only result 0 passes the order on to the platform; any other result leaves just the log line
    // above.
    if (msg->result == 0) CPlatformInterface::instance()->payFeedback(msg->feedback);
}

}  // namespace pk
