// The hidden-weapon messages: the trait lists, the wash result and the keep result.
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "gameui/SkillAnQi/SkillAnQi.h"
#include "protocol/player.h"

void pk::OnGS2U_ArmSkillInfo(pk::GS2U_ArmSkillInfo* msg) {
    if (msg) CSkillAnQi::instance()->onUpdateSkillInfo(msg);
}

void pk::OnGS2U_ArmWashResult(pk::GS2U_ArmWashResult* msg) {
    if (msg) CSkillAnQi::instance()->onUpdateArmWashResult(msg);
}

void pk::OnGS2U_ReplaceArmInfoResult(pk::GS2U_ReplaceArmInfoResult* msg) {
    if (!msg) return;
    // The kept traits arrive with the next trait lists; nothing is stored here.
    if (msg->result == 0)
        MessageTips::instance()->showMessageTips(CText::GetText(3550));
    else if (msg->result == -1)
        MessageTips::instance()->showMessageTips(CText::GetText(3551));
}
