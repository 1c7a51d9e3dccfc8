// The companion messages: the roster's forwarders and the result handlers that pick a tip,
// play a sound or refresh one of the companion panels.
#include "gameui/PetMessageHandlers.h"

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/PetCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "engine/AudioEngine.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/HeroPet.h"
#include "game/Actor/Pet.h"
#include "gameui/ItemGetWayPanel.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/ZORCard/ZORCardTips.h"
#include "gameui/ZORCardLevelUpUI/ZORCardLevelUpUI.h"
#include "gameui/ZORDiscovery/ZORDiscovery.h"
#include "gameui/ZORShop/ZORShop.h"
#include "gameui/ZORTeam/ZORTeam.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"

namespace {

// Item id handed to the item source panel when a lucky draw is answered with code -1.
constexpr int kSkillBook = 5034;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// A code's text from a table of (code, text) pairs; 0 when the code is not listed.
template <size_t N>
int lookup(int code, const int (&pairs)[N][2]) {
    // The first matching pair wins. Since 0 also means "not listed", no table may use 0 as a text
    // id.
    for (const auto& p : pairs)
        if (p[0] == code) return p[1];
    return 0;
}

// Taking the table by reference keeps its array type, which lookup needs to deduce the number of
// pairs. A code missing from the table stays silent, which several handlers below rely on for
// success codes that need no tip.
void tipFor(int code, const auto& pairs) {
    if (const int text = lookup(code, pairs)) tip(text);
}

// Answer callback of the recharge question in OnGS2U_LuckyDrawTips; any answer but Yes leaves
// things as they are.
void onMsgBoxChonZhi(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CRechargeUI::instance()->ShowUI(true);
}

}  // namespace

namespace petmsg {

// Picks text and sound for a card level-up answer without touching the window, so the caller
// passes in the window's state. For result 1 a sent break-through comes first (2657), then a
// caught-up level (2704, with no sound), then the plain level-up (2695). The sound is reset at the
// start, so null afterwards means nothing to play; callers not interested in it may pass null.
int breakResultText(int result, bool breakSent, bool levelCaughtUp, const char** sound) {
    if (sound) *sound = nullptr;
    if (result == 1) {
        if (breakSent) {
            if (sound) *sound = "Music/zor_5.spd";
            return 2657;
        }
        if (levelCaughtUp) return 2704;
        if (sound) *sound = "Music/zor_12.spd";
        return 2695;
    }
    // The refusal texts run upwards as the codes run down: -1 gives 2649, -3 gives 2651 and -8
    // gives 2656. Codes outside this range fall through to 0.
    if (result <= -1 && result >= -8) return 2649 + (-1 - result);
    return 0;
}

std::string giftResultText(int giftLevel, int giftPoints) {
    char buf[512];
    // The two texts take different arguments: 3204 receives only the points, 3205 the level and
    // then the points. A format changed in the text table has to keep that number and order.
    if (giftLevel <= 0)
        SafeFormatTo(buf, sizeof buf, CText::GetText(3204).c_str(), giftPoints);
    else
        SafeFormatTo(buf, sizeof buf, CText::GetText(3205).c_str(), giftLevel, giftPoints);
    return buf;
}

}  // namespace petmsg

// ---- roster and first group ----

void pk::OnPetProperty(pk::PetProperty* msg) {
    // The message must not be null, as this forwarder and those after it dereference it without a
    // test. They hold no state of their own and leave the work to CHeroPet or the panel they name.
    CHeroPet::instance()->onPlayerAllPetInfo(*msg);
}

void pk::OnAssistantPetInfo(pk::AssistantPetInfo* msg) {
    CHeroPet::instance()->onAssistantPetInfo(*msg);
}

void pk::OnUpdatePetProerty(pk::UpdatePetProerty* msg) {
    CHeroPet::instance()->onPlayerPetInfo(*msg);
}

void pk::OnPetOutFight_Result(pk::PetOutFight_Result* msg) {
    CHeroPet::instance()->onPetOutFight_Result(msg->result, msg->petId);
}

void pk::OnPetTakeRest_Result(pk::PetTakeRest_Result* msg) {
    CHeroPet::instance()->onPetTakeRest_Result(msg->result);
}

void pk::OnPetTakeBack(pk::PetTakeBack* msg) {
    CHeroPet::instance()->onPetTakeBack(msg->petId);
}

void pk::OnChangePetAIState(pk::ChangePetAIState* msg) {
    CHeroPet::instance()->onChangePetAIState(msg->aiState);
}

void pk::OnChangePetComebackModel(pk::ChangePetComebackModel* msg) {
    ZORUI::instance()->OnChangePetComebackModel(msg);
}

void pk::OnPetComeBackByHandResult(pk::PetComeBackByHandResult*) {
    CHeroPet::instance()->OnPetComeBackByHandResult();
}

void pk::OnPetExpChanged(pk::PetExpChanged* msg) {
    CHeroPet::instance()->onPetExpChanged(*msg);
}

void pk::OnPetLearnSkill_Result(pk::PetLearnSkill_Result* msg) {
    CHeroPet::instance()->onPetLearnSkill_Result(*msg);
}

void pk::OnPetDelSkill_Result(pk::PetDelSkill_Result* msg) {
    CHeroPet::instance()->onPetDelSkill_Result(*msg);
}

void pk::OnPetChangeName(pk::PetChangeName* msg) {
    ActorManager* actors = ActorManager::current();
    // A missing actor manager, an unknown id and an actor that is not a companion all end as a
    // null pet, because dynamic_cast passes null through. The rename is then ignored.
    if (auto* pet = dynamic_cast<CPet*>(actors ? actors->FindActor(msg->petId) : nullptr))
        pet->changeName(msg->name);
}

void pk::OnPetChangeName_Result(pk::PetChangeName_Result* msg) {
    CHeroPet::instance()->onPetChangeName_Result(msg->result, msg->name);
}

void pk::OnGS2U_RequestOutFightPetPropetryResult(pk::GS2U_RequestOutFightPetPropetryResult*) {}

void pk::OnPetExerciseChanged(pk::PetExerciseChanged* msg) {
    CHeroPet::instance()->OnPetExerciseChanged(*msg);
}

void pk::OnRefreshPetTaskQuality_result(pk::RefreshPetTaskQuality_result* msg) {
    CHeroPet::instance()->OnRefreshPetTaskQuality_result(msg->result);
}

void pk::OnGS2U_PetGift_Result(pk::GS2U_PetGift_Result* msg) {
    CHeroPet::instance()->OnPetGift_Result(msg->result);
}

// ---- second group ----

void pk::OnitemInfo(pk::itemInfo*) {}

void pk::OnGS2U_setPetAsGuardAck(pk::GS2U_setPetAsGuardAck*) {}

void pk::OnPetLoveChanged(pk::PetLoveChanged* msg) {
    CHeroPet::instance()->OnPetLoveChanged(*msg);
}

void pk::OnGS2U_SetPetHp(pk::GS2U_SetPetHp* msg) {
    CHeroPet::instance()->updatePetHP(msg->life);
}

void pk::OnGS2U_LuckyDrawInfo(pk::GS2U_LuckyDrawInfo* msg) {
    ZORUI::instance()->updateZORShop(msg);
}

void pk::OnGS2U_LuckyDrawGift(pk::GS2U_LuckyDrawGift* msg) {
    CShopItemGetUI::instance()->updateItemInfo(msg);
}

void pk::OnGS2U_PetPropertyResult(pk::GS2U_PetPropertyResult* msg) {
    ZORUI::instance()->updatePetData(msg);
}

void pk::OnGS2U_TreasureInfo(pk::GS2U_TreasureInfo*) {}

void pk::OnGS2U_TreasureInfoList(pk::GS2U_TreasureInfoList* msg) {
    CDiscoveryResult::instance()->updateDiscoveryResult(msg);
}

void pk::OnGS2U_teamTreasureList(pk::GS2U_teamTreasureList* msg) {
    CDiscoveryResult::instance()->setDiscoveryResult(msg);
}

void pk::OnGS2U_SetPetTeamResult(pk::GS2U_SetPetTeamResult* msg) {
    CZORTeam::instance()->setPetTeamInfo(msg);
}

void pk::OnU2GS_updateTreasureProcesResult(pk::U2GS_updateTreasureProcesResult*) {}

void pk::OnGS2U_petBreakReslut(pk::GS2U_petBreakReslut* msg) {
    CZORCardLevelUpUI* window = CZORCardLevelUpUI::instance();
    const int result = msg->result;
    Log::GetInstance()->info_out("companion card level-up answer %d", result);
    const char* sound = nullptr;
    // The window's two flags are asked for only on success; for a refusal the short circuit passes
    // false. They are also read before SetAnimStart runs below, so the text reflects the state in
    // which the answer arrived.
    const int text = petmsg::breakResultText(result, result == 1 && window->isBreakSent(),
                                             result == 1 && window->isAddExp(), &sound);
    if (result == 1) {
        if (sound) eng::AudioEngine::getInstance()->playEffect(sound);
        window->SetAnimStart();
    }
    // A refusal leaves the break-through marked as sent: the button stays quiet until the
    // window is shown again or a level-up goes out.
    tip(text);
}

void pk::OnGS2U_setPetFightLocationReslut(pk::GS2U_setPetFightLocationReslut* msg) {
    // Kept as a table because the texts do not follow the codes evenly: -3 gives 2666 but -4 gives
    // 2669. Code 0 is listed, so success shows a tip too.
    static const int kTexts[][2] = {{0, 2663}, {-1, 2664}, {-2, 2665}, {-3, 2666}, {-4, 2669}};
    tipFor(msg->result, kTexts);
}

void pk::OnGS2U_ActivePetReslut(pk::GS2U_ActivePetReslut* msg) {
    static const int kTexts[][2] = {{0, 2670}, {-1, 2671}, {-2, 2672}, {-3, 2673}, {-4, 2674}};
    tipFor(msg->result, kTexts);
    CZORCardTips* tips = CZORCardTips::instance();
    // Runs for refusals as well as successes, but only while the card window is showing; it
    // reloads the companion that window already displays.
    if (tips->isShow()) tips->loadPetInfo(tips->getPetDataID());
}

void pk::OnGS2U_BroadCastPetAmbit(pk::GS2U_BroadCastPetAmbit* msg) {
    ActorManager* actors = ActorManager::current();
    auto* pet = dynamic_cast<CPet*>(actors ? actors->FindActor(msg->petId) : nullptr);
    if (!pet) return;
    // The full value goes to the companion, while the table row is found by its hundreds: 350 and
    // 399 both divide down to row 3. If there is no such row the new quality still stands, and the
    // ring and the displayed name stay as they were.
    pet->setQuality(msg->ambit);
    const PetQualityObtData* row = PetQualityObtCfg::instance()->getPetCfgData(msg->ambit / 100);
    if (!row) return;
    pet->setPetRing(row->Pet_Quality_icon);
    // Companion names are players' choices: shown as text inside the style, never as markup.
    pet->SetShowName(
        SafeFormat("<O=%d>%s</O>", row->Pet_Name_color, StringUtil::escapeRichText(pet->GetName())));
}

void pk::OnGS2U_LuckyDrawTips(pk::GS2U_LuckyDrawTips* msg) {
    switch (msg->code) {
        case -1:
            // This code has two effects: it opens the source panel for the skill book and also
            // shows a tip.
            CItemGetWayPanel::instance()->show(kSkillBook, true);
            tip(2169);
            break;
        case -2:
            // Asks before leaving for the recharge window; onMsgBoxChonZhi opens it only on Yes.
            MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(691), MessageBoxUI::kYesNo,
                                       &onMsgBoxChonZhi, nullptr, nullptr, 34);
            break;
        case -3:
            tip(2906);
            break;
        case -4:
            tip(2841);
            break;
        default:
            break;
    }
}

void pk::OnGS2U_StartTreasureResult(pk::GS2U_StartTreasureResult* msg) {
    // Success has no entry, so a result of 0 shows no tip here. The texts jump after -4, from 3180
    // to 3187, which rules out computing them from the code.
    static const int kTexts[][2] = {{-1, 3177}, {-2, 3178}, {-3, 3179}, {-4, 3180},
                                    {-5, 3187}, {-6, 3222}, {-7, 3246}};
    tipFor(msg->result, kTexts);
}

void pk::OnGS2U_ReciveTreasureResult(pk::GS2U_ReciveTreasureResult* msg) {
    // Here too 0 is unlisted and stays silent, whereas giving up a treasure, handled below,
    // confirms success with text 3249.
    static const int kTexts[][2] = {{-1, 3181}, {-2, 3182}, {-3, 3183}, {-4, 3220}};
    tipFor(msg->result, kTexts);
}

void pk::OnGS2U_giveupPetTreasureResult(pk::GS2U_giveupPetTreasureResult* msg) {
    static const int kTexts[][2] = {{0, 3249}, {-1, 3250}};
    tipFor(msg->result, kTexts);
}

void pk::OnGS2U_PetVigour(pk::GS2U_PetVigour* msg) {
    // Stored before the two panels refresh, so that a refresh reading the value from CHeroPet gets
    // the new one.
    CHeroPet::instance()->setPetPower(msg->vigour);
    CZORDiscovery::instance()->update();
    CChooseZORTeam::instance()->updateTeamInfo();
}

void pk::OnGS2U_sendZORGiftReult(pk::GS2U_sendZORGiftReult* msg) {
    if (msg->result == 0) {
        // The message's count is used as the gift level and its amount as the points. A count of 0
        // picks the text with points only; a count of 2 and an amount of 30 fill the longer text
        // with 2 and then 30.
        MessageTips::instance()->showMessageTips(petmsg::giftResultText(msg->count, msg->amount));
        CPetGiftUI::instance()->updatePetData();
        return;
    }
    // Reached only when the gift failed, so the gift panel is not refreshed. Code -2 has no entry
    // and shows no tip.
    static const int kTexts[][2] = {{-1, 3206}, {-3, 3207}, {-4, 3208}};
    tipFor(msg->result, kTexts);
}
