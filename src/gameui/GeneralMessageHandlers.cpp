// General messages without a window of their own: the rename item, putting equipment on or
// taking it off, and the messages the client receives and ignores.
#include <limits>

#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Hero.h"
#include "gameui/BazzarItem.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/EquipmentTipsZOR.h"
#include "gameui/IconRemindPage.h"
#include "protocol/player.h"

namespace {

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

// Result 1 adds one to the hero's rename count, -1 opens CBazzarItem on the rename item's id, and
// -2 only shows a message. Other results change nothing.
void pk::OnGS2U_UseRenameItemAck(pk::GS2U_UseRenameItemAck* msg) {
    if (!msg) return;
    switch (msg->result) {
        case -1:
            // Without setup data there is no item id to open with, so the result passes silently.
            if (const GlobalData* g = GlobalSetup::instance()->geGlobalSetupData())
                CBazzarItem::instance()->Open(g->renameItemID, 0);
            break;
        case 1:
            // The count stops at the int limit instead of wrapping.
            if (CHero* hero = currentHero(); hero && hero->getRenameCount() < std::numeric_limits<int>::max())
                hero->setRenameCount(hero->getRenameCount() + 1);
            break;
        case -2:
            tip(1261);
            break;
        default:
            break;
    }
}

// Reports an equipment operation by its result code. The tooltip part stands outside the branches,
// so it runs after failures too; a code above 0 or below -8 gets no message.
void pk::OnEquipPutOpResult(pk::EquipPutOpResult* msg) {
    if (!msg) return;
    const int result = msg->result;
    // Zero is success. Operation 0 has its own text and the other operations share 1615, while the
    // sound plays for both.
    if (result == 0) {
        tip(msg->operation == 0 ? 2697 : 1615);
        eng::AudioEngine::getInstance()->playEffect("Music/ui_18.spd");
    } else if (result >= -8 && result <= -1) {
        // The failure texts follow 1615 in order: -1 gives 1616 and -8 gives 1623. The bounds keep
        // other codes from picking an unrelated text.
        tip(1615 - result);
    }
    // Either tooltip may be absent, so each is tested separately.
    EquipmentTipsShowZOR* tips = EquipmentTipsShowZOR::Instance();
    if (EquipmentTipsZOR* common = tips->getCommonTips()) common->IsCloseShowEquipmentTips();
    if (EquipmentTipsZOR* compare = tips->getCompareTips()) compare->IsCloseShowEquipmentTips();
}

// The planting event's opening raises its reminder icon.
void pk::OnGS2U_PlantActive(pk::GS2U_PlantActive*) {
    CIconRemindPage::instance()->addIcon(Icon_PlantActive, nullptr);
}

// Received and ignored.

void pk::OnGS2U_PlayerFriendBuff(pk::GS2U_PlayerFriendBuff*) {}
void pk::OnGS2U_allCheatsInfo(pk::GS2U_allCheatsInfo*) {}
void pk::OnGS2U_activeCheatsSkill(pk::GS2U_activeCheatsSkill*) {}
void pk::OnGS2U_bindCheatsSkill(pk::GS2U_bindCheatsSkill*) {}
void pk::OnGS2U_openUpAcupoint(pk::GS2U_openUpAcupoint*) {}
void pk::OnGS2U_breakThroughAcupoint(pk::GS2U_breakThroughAcupoint*) {}
void pk::OnPlayerExperience(pk::PlayerExperience*) {}
void pk::OnLookInfoMirrorImagePlayerList(pk::LookInfoMirrorImagePlayerList*) {}
void pk::OnLookInfoMirrorImagePetList(pk::LookInfoMirrorImagePetList*) {}
void pk::OnMirrorImageMoveInfo(pk::MirrorImageMoveInfo*) {}
void pk::OnMirrorImageStopMove(pk::MirrorImageStopMove*) {}
void pk::OnGS2U_SkillTerminated(pk::GS2U_SkillTerminated*) {}
void pk::OnGS2U_PlayerSkillResetInfo(pk::GS2U_PlayerSkillResetInfo*) {}
void pk::OnGS2U_ExchangeGoldResult(pk::GS2U_ExchangeGoldResult*) {}
