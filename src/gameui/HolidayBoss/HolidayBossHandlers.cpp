// The holiday boss messages: the announcement fills the notice, the map entry answer tips.

#include <cstdint>

#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "gameui/HolidayBoss/HolidayBoss.h"
#include "protocol/player.h"

void pk::OnGS2U_UpdateHolidaySecretBoss(pk::GS2U_UpdateHolidaySecretBoss* msg) {
    if (!msg) return;
    // The boss is a monster template id: the low 32 bits of the wire value.
    const auto bossId = static_cast<int32_t>(static_cast<uint64_t>(msg->monsterId) & 0xffffffffu);
    CHolidayBoss::instance()->setBossInfo(static_cast<float>(msg->seconds), bossId);
}

void pk::OnGS2U_ResponseEnterHolidayMap(pk::GS2U_ResponseEnterHolidayMap* msg) {
    if (!msg) return;
    int tipId = 0;
    switch (msg->result) {
        case -2:
            tipId = 2893;
            break;
        case -3:
            tipId = 2892;
            break;
        case -4:
            tipId = 2891;
            break;
        default:
            return;
    }
    MessageTips::instance()->showMessageTips(CText::GetText(tipId));
}
