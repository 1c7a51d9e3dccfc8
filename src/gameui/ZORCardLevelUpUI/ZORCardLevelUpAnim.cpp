// The card level-up window's break-through offer and the animations after a successful reply.
#include <algorithm>
#include <string>

#include "UI/UI/UI.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/ZORCardLevelUpUI/ZORCardLevelUpUI.h"
#include "gameui/ZORCardLevelUpUI/ZORCardLevelUpUIShared.h"

using namespace zorlevel;

namespace {

// Must agree with kStars in ZORCardLevelUpUI.cpp, where setStars shows and hides the same star
// slots.
constexpr int kStars = 10;

std::string star(int k) {
    return "Tittle_star" + std::to_string(k);
}

}  // namespace

// False only while the animated step differs from the card's rank, that is, between a rank change
// and the moment the bar or UpdateInfo catches up. Without a card it is true.
bool CZORCardLevelUpUI::isAddExp() const {
    const PlayerPetData* card = getCard();
    return !card || m_animLevel == card->rank;
}

void CZORCardLevelUpUI::UpdateBreakMaterial() {
    const PetAmbitData* row = cardRow();
    // An ordinary row leaves the slot in the empty mode that CleanData gave it.
    // UpdateBtnNameAndTag reads that mode, so it has to run after this method.
    if (!row || row->breakItemID == 0) return;
    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    const ItemData* item = ItemCfg::instance()->findItemDataByID(row->breakItemID);
    UI* slot = widget("GridBase2");
    if (!bag || !item || !slot) return;
    m_request.itemId = item->id;
    const int owned = bag->getItemCount(item->id);
    // In this mode the click handler ignores taps on the slot, because the row fixes the material
    // and there is nothing to choose.
    slot->setParam64(kSlotBreak);
    if (UI* mark = widget("Z_ksj1")) mark->setVisible(false);
    UI* icon = iconChild(slot, "Item");
    icon->setImageByFullPath(itemIconPath(*item), true);
    icon->setIgnoreTouch(false);
    icon->setEvent(TEventType_TouchEnded, &gShowShenMiTips, const_cast<ItemData*>(item));
    centreIn(icon, slot);
    SetQualityAnim(icon, nullptr, item, 20, 1.f, 1.f);
    if (UI* name = widget("CLnaem1")) {
        name->setVisible(true);
        name->setText(item->name);
    }
    const bool enough = owned >= row->breakItem_Num;
    // A count of 0 doubles as the mark for "not enough", which SendToBreak tests first. With 5
    // required, 3 owned shows a red "3/5" and stores 0, while 7 owned shows a green "7/5" and
    // stores 5.
    m_request.itemCount = enough ? row->breakItem_Num : 0;
    if (UI* num = widget("CLnum1")) {
        num->setVisible(true);
        num->setText(coloured(enough, std::to_string(owned) + "/" + std::to_string(row->breakItem_Num)));
    }
    if (UI* money = widget("GridBase3")) {
        money->setVisible(true);
        money->setImageByFullPath("Icon/ItemIcon/i573.png", true);
    }
    UI* cost = widget("CLnum2");
    if (cost) cost->setVisible(true);
    if (CHero* hero = currentHero(); hero && cost) {
        // The first amount is widened before the addition, so the sum is formed in 64 bits. The
        // purse decides the colour of the price and does not change m_request.
        const long long purse = static_cast<long long>(hero->getmoney()) + hero->getmoneyBinded();
        cost->setText(coloured(purse >= row->breakMoney, std::to_string(row->breakMoney)));
    }
}

void CZORCardLevelUpUI::SendToBreak() {
    if (m_request.itemCount == 0) {
        tip(2655);
        return;
    }
    // One break-through at a time: the flag is set before sending and cleared by the refresh in
    // Update, by closing the window or by a level-up request.
    if (m_breakSent) return;
    const PetAmbitData* row = cardRow();
    if (!row || row->breakItemID == 0 || m_request.petId == 0) return;
    m_breakSent = true;
    pk::U2GS_petBreak req;
    req.petId = m_request.petId;
    req.itemId = row->breakItemID;
    req.itemCount = row->breakItem_Num;
    req.Send();
}

void CZORCardLevelUpUI::SetAnimStart() {
    const PlayerPetData* card = getCard();
    // Also for a closed window: the HUD runs the bar on, shown or not.
    if (!card || !m_root) return;
    // Pulses the first `count` star slots (shown first when `show`); the last one's pulse ends
    // in the refresh. True when a slot pulsed.
    auto pulseStars = [this](int count, bool show) {
        UI* last = nullptr;
        for (int k = 1; k <= count; ++k) {
            if (UI* s = widget(star(k).c_str())) {
                if (show) s->setVisible(true);
                s->setZoomOut(2);
                last = s;
            }
        }
        // The callback sits on the last pulsing star alone, so one pulse run asks for one refresh.
        // It goes through LevelZORCardLevelUpUI, which marks the refresh for Update to carry out.
        if (last) last->afterZomCallBack(&LevelZORCardLevelUpUI);
        return last != nullptr;
    };
    if (m_breakSent) {
        // Without the row before, or without its star slots, no refresh follows: the
        // break-through stays marked as sent until the window is shown again.
        const PetAmbitData* before = ambitRow(m_animLevel);
        if (!before) return;
        // m_animLevel is the step the window last drew, so its stars are laid out first and then
        // pulsed. A star_Num of 6 means 5 slots.
        UpdateTuPoStart();
        pulseStars(std::min(kStars, before->star_Num - 1), false);
        return;
    }
    const PetAmbitData* now = ambitRow(card->rank);
    if (!now) return;
    // The last two digits of ambit_Level give the lit stars: 203 lights 3. With a star_Num of 6
    // the pulse covers min(10, 5, 3) = 3 slots.
    const int lit = now->ambit_Level % 100;
    // No star pulses: the refresh comes at once.
    if (!pulseStars(std::min({kStars, now->star_Num - 1, lit}), true)) m_refreshPending = true;
    // The bar starts together with the stars. Update holds the refresh back until the bar has
    // arrived, even if the pulses end earlier.
    m_expAnim = true;
}

void CZORCardLevelUpUI::Update(float) {
    if (!m_root) return;
    if (m_expAnim) {
        const PlayerPetData* card = getCard();
        if (!card) {
            m_expAnim = false;
            // While the shown step is behind the card's rank, the bar fills the old step, moves up
            // by one and starts again from 0.
            m_refreshPending = false;
        } else if (m_animLevel < card->rank) {
            const PetAmbitData* row = ambitRow(m_animLevel);
            // A step without a row cannot be animated. The window is redrawn in its final state at
            // once, and the pending refresh is dropped because it has just been done.
            if (!row) {
                UpdateInfo();
                m_expAnim = false;
                m_refreshPending = false;
                return;
            }
            const int need = row->need_ItemExp;
            // A full bar takes about 60 calls: a need of 1200 advances by 20 each time. The
            // minimum of 1 keeps small needs moving, since 30 / 60 is 0, and it carries the bar
            // past a step that needs nothing.
            m_animExp += std::max(1, need / 60);
            UpdateExp(std::min(m_animExp, need), need);
            if (m_animExp >= need) {
                ++m_animLevel;
                m_animExp = 0;
            }
        } else {
            m_animLevel = card->rank;
            // On the card's own step the bar stops at the experience the card really has and not
            // at the full need. Overshoot is cut back to the target: at 95 with a step of 10 and a
            // target of 100, it ends on 100.
            const int target = cardExp(*card);
            const PetAmbitData* row = ambitRow(m_animLevel);
            const int need = row ? row->need_ItemExp : 0;
            m_animExp += std::max(1, need / 60);
            if (m_animExp >= target) {
                m_animExp = target;
                m_expAnim = false;
            }
            UpdateExp(m_animExp, target);
        }
    }
    // After feeding, the refresh waits for both the stars and the bar. After a break-through it
    // waits for the pulse alone, and clearing m_breakSent allows the next one to be sent.
    if (!m_breakSent && !m_expAnim && m_refreshPending) {
        m_refreshPending = false;
        UpdateInfo();
    }
    if (m_breakSent && m_refreshPending) {
        m_breakSent = false;
        m_refreshPending = false;
        UpdateInfo();
    }
}

void CZORCardLevelUpUI::UpdateExp(int shown, int target) {
    const PlayerPetData* card = getCard();
    const PetAmbitData* row = ambitRow(m_animLevel);
    if (!widget("null1") || !row || !card) return;
    if (UI* demand = widget("CLnaem2")) {
        demand->setVisible(true);
        demand->setText(coloured(card->level >= row->demand_Level, std::to_string(row->demand_Level)));
    }
    UI* bar = widget("shangtiao31");
    UI* preview = widget("S_jy1");
    if (!bar || !preview) return;
    const char* const parts[] = {"null1", "null11", "shangtiao31", "ditiao11", "S_jy1"};
    UI* message = widget("null3");
    const int need = row->need_ItemExp;
    // A step that needs no experience has no bar to show, and leaving here also keeps the
    // divisions below away from zero.
    if (need == 0) {
        for (const char* name : parts) widget(name) ? widget(name)->setVisible(false) : void();
        if (message) message->setVisible(true);
        return;
    }
    // Both values are measured against the need of the animated step. With a need of 200, shown 50
    // and target 120 clip the bar to 0.25 and the preview to 0.6 of the width. The casts come
    // before the division, which in integers would give 0.
    const float r1 = std::clamp(static_cast<float>(shown) / static_cast<float>(need), 0.f, 1.f);
    const float r2 = std::clamp(static_cast<float>(target) / static_cast<float>(need), 0.f, 1.f);
    for (const char* name : parts) widget(name) ? widget(name)->setVisible(true) : void();
    if (message) message->setVisible(false);
    const float w = static_cast<float>(bar->getWidth());
    const float h = static_cast<float>(bar->getHeight());
    bar->SetClip(eng::Rect(0, 0, w * r1, h));
    preview->SetClip(eng::Rect(0, 0, w * r2, h));
}
