/*
 * Shows the hero's vigour, sells more of it and applies the server's answers. The buy button
 * builds an offer from the purchase count, the price row and the VIP limit, and a Yes sends the
 * request. A vigour change message stores the new value on the hero and then refreshes the panels
 * that show it. The purchase result message only chooses the tip, window or recharge question to
 * show.
 */
#include <optional>
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ShopCfg.h"
#include "common/StaminaCfg.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/EquipRefineText.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoUI.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/player.h"

namespace {

// Server counter of the vigour purchases made, and the VIP function of their limit.
constexpr int kBoughtVariant = 43;
constexpr int kVipFunBuyVigour = 21;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

void MSGBoxOnBuyPhyPower(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_AddPhyPowerByMoney ask{};
    // The braces zero the request's fields before kind is set.
    ask.kind = 0;
    ask.Send();
}

void MSGBoxOnRecharge(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CRechargeUI::instance()->ShowUI(true);
}

}  // namespace

// The text prints the value passed in, but the bar is computed from the hero's stored vigour, so a
// caller has to store the new value first for the two to agree.
void CPlayerEquipAtrUI::OnUpdatePhyPower(int value) {
    CHero* hero = currentHero();
    UI* page = equipPage();
    UI* text = panelroot::child(page, "Vigour");
    if (!hero || !text) return;
    const GlobalVControlData* row = CGlobalVControlData::instance()->getData(hero->getLevel());
    if (!row) return;
    const int maximum = row->Max_pellet;
    text->setText(SafeFormat("%d/%d", value, maximum));
    if (UI* bar = page->findUI("S_jl1")) {
        // A maximum of zero or less gives an empty bar instead of a division by zero. With 30 of
        // 120 and a bar 200 wide, the ratio is 0.25 and the clip is 50 wide.
        float ratio =
            maximum > 0 ? static_cast<float>(hero->getPhyPower()) / static_cast<float>(maximum) : 0.f;
        if (ratio < 0.f) ratio = 0.f;
        // Vigour above the maximum is still printed as it is, such as 150/120, while the bar stops
        // at full width.
        if (ratio > 1.f) ratio = 1.f;
        bar->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(bar->getWidth()) * ratio,
                               static_cast<float>(bar->getHeight())));
    }
}

std::optional<std::string> BuyPhyPowerPrompt(int* remainingOut) {
    const int bought = Variant::instance()->getPlayerVariant(kBoughtVariant);
    // The row is for the next purchase, so after 2 purchases row 3 gives the price and amount.
    // When no such row exists the function returns nullopt, and the button shows a tip instead of
    // a question.
    const BuyPhyPowerData* row = CBuyPhyPowerData::instance()->getBuyPhyPowerData(bought + 1);
    CHero* hero = currentHero();
    if (!row || !hero) return std::nullopt;
    int vip = hero->getVIPLevel();
    // Level 99 is treated as 1 both for the limit lookup and in the printed text.
    if (vip == 99) vip = 1;
    const vipFunData* allowed = CVIPFunCfg::instance()->getVIPFunCfgData(kVipFunBuyVigour, vip);
    // A missing VIP row counts as a limit of 0. A limit of 5 with 2 bought leaves 3; a limit of 5
    // with 7 bought gives -2, which is raised to 0 below.
    int remaining = (allowed ? allowed->value : 0) - bought;
    if (remaining < 0) remaining = 0;
    // The count is optional for callers; the buy button passes null because it needs only the
    // text.
    if (remainingOut) *remainingOut = remaining;
    return SafeFormat(CText::GetText(1588).c_str(), row->vipgold, row->energynum, vip, remaining);
}

void OnBtnBuyPhyPower(UI*, void*) {
    if (!currentHero()) return;
    const std::optional<std::string> offer = BuyPhyPowerPrompt(nullptr);
    if (!offer) {
        tip(1593);
        return;
    }
    std::string prompt = *offer;
    // The server decides; a prompt with 0 purchases left is still offered.
    std::string text;
    SplitStringForText(prompt, text);
    UIText::addStrItemToString(text, prompt, eng::Color3B(255, 255, 255), false);
    MessageBoxUI::UIMessageBox(CText::GetText(36), text, MessageBoxUI::kYesNo, &MSGBoxOnBuyPhyPower, nullptr,
                               nullptr, 33);
}

void pk::OnGS2U_PlayerVigourChange(pk::GS2U_PlayerVigourChange* msg) {
    CHero* hero = currentHero();
    if (!msg || !hero) return;
    // The amount is old minus new, so it must be worked out before setPhyPower overwrites the old
    // value: going from 50 to 44 shows 6.
    if (msg->reason == 5)
        MessageTips::instance()->showMessageTips(CText::GetText(1576) +
                                                 std::to_string(hero->getPhyPower() - msg->value));
    hero->setPhyPower(msg->value);
    // The character, daily, dungeon-entry, sweep and prison-boss panels show the vigour.
    CPlayerEquipAtrUI::object().OnUpdatePhyPower(msg->value);
    // Panels fetched through existing() are refreshed only when it returns one.
    if (CDailyUI* daily = CDailyUI::existing()) daily->UpdatePhyPower();
    CopyMapUI::instance()->updatePhyPower();
    if (CRaidCopyMap* raid = CRaidCopyMap::existing()) raid->updatePhyPower();
    if (CShenMiTianLaoUI* prison = CShenMiTianLaoUI::existing()) prison->UpdateCount();
}

void pk::OnGS2U_AddPhyPowerByMoneyResult(pk::GS2U_AddPhyPowerByMoneyResult* msg) {
    if (!msg) return;
    // Kind 0 is the hero's stamina, 1 the companions'; another kind shows no tip.
    const auto kindTip = [kind = msg->kind](int hero, int companions) {
        if (kind == 0) tip(hero);
        if (kind == 1) tip(companions);
    };
    switch (msg->result) {
        case -1:
            kindTip(1589, 3251);
            // Too few purchases left at this VIP level: the VIP window opens.
            VIPZORUI::instance()->IsShowUI(true, VIPPanel_Welfare);
            break;
        case 0:
            kindTip(1590, 3252);
            break;
        case -2:
            // Yes leads to the recharge window, and the tip below is shown at once without waiting
            // for the answer.
            MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(691), MessageBoxUI::kYesNo,
                                       &MSGBoxOnRecharge, nullptr, nullptr, 34);
            tip(1057);
            break;
        default:
            break;
    }
}
