/*
 * Fills the plain equipment tooltip, from an item or from a bare table row, and formats the
 * attribute lines. Names and values go into two separate strings whose lines must stay in step.
 * init builds the widgets and has to run before the show methods, which do nothing without a root.
 * An item view remembers its item for the button handlers, and widgets are reset on every showing
 * because the same panel serves one piece after another.
 */
#include "gameui/EquipmentTipsZOR.h"

#include <optional>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Item/ClientItem.h"
#include "game/Item/FightPointState.h"
#include "gameui/EquipRefineText.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipTipsDraw.h"
#include "gameui/GetEquipWayUI.h"
#include "gameui/Item/ItemPage.h"

namespace {

constexpr const char* kLayout = "equipitemtips.ui";
const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kLightBlue(58, 179, 255);

// The closing newline gives every name its own line; the value strings end in one too, which keeps
// the columns level.
std::string namePiece(const std::string& name) {
    return "    " + name + ":\n";
}

// The strengthen bonus of a line: none unless the base is non-zero and the piece is worn.
std::optional<int> strengthenBonus(int base, int extra, int location, int level, int slotType) {
    // No value and a bonus of 0 are different results: the first means strengthening does not
    // apply to this line, the second that it applies but adds nothing.
    if (base == 0 || location != ItemLocation_HeroEquip) return std::nullopt;
    // Level 0 skips the lookup and gives rate 0, so a worn but unstrengthened piece returns 0 and
    // not an empty result.
    const int rate =
        level != 0 ? EquipStrengthUIZOR::instance()->CaculateEquipEnhanceAddByLevel(level, slotType) : 0;
    // The rate is in ten-thousandths and the fraction is cut off: base 100, extra 25 and rate 1500
    // give 125 * 1500 / 10000 = 18. The product is formed in long long because it can exceed an
    // int.
    return static_cast<int>(static_cast<long long>(base + extra) * rate / 10000);
}

}  // namespace

// ---- attribute lines ----

void SetScrollViewInfoForTips(std::string& names, std::string& values, int base, int extra, int location,
                              std::string name, int, int strengthenLevel, int slotType) {
    // The unnamed int parameter is ignored; callers pass it, but nothing here depends on it.
    UIText::addStrItemToString(names, namePiece(name), kWhite, false);
    const std::optional<int> bonus = strengthenBonus(base, extra, location, strengthenLevel, slotType);
    std::string value;
    // Three forms: a white number where strengthening does not apply, "125 (+18)" with the bonus
    // in green, or the bare number when the bonus is 0.
    if (!bonus)
        value = SafeFormat("<C=255,255,255>%d</C>\n", base + extra);
    else if (*bonus != 0)
        value = SafeFormat("%d <C=0,255,0>(+%d)</C>\n", base + extra, *bonus);
    else
        value = SafeFormat("%d \n", base + extra);
    UIText::addStrItemToString(values, value, kWhite, false);
}

// Mount lines take one finished value: there is no base and extra to add up, and no strengthen
// bonus.
void SetScrollViewInfoForMountEquip(std::string& names, std::string& values, int value, std::string name) {
    UIText::addStrItemToString(names, namePiece(name), kLightBlue, false);
    UIText::addStrItemToString(values, SafeFormat("<C=58,179,255>%d</C>\n", value), kWhite, false);
}

// Computes the bonus like the ordinary lines but draws in light blue. Here an empty bonus and a
// bonus of 0 look the same, so there are two forms and not three.
void SetScrollViewInfoForExtraAbiInfo(std::string& names, std::string& values, int base, int extra,
                                      int location, std::string name, int, int strengthenLevel,
                                      int slotType) {
    UIText::addStrItemToString(names, namePiece(name), kLightBlue, false);
    const std::optional<int> bonus = strengthenBonus(base, extra, location, strengthenLevel, slotType);
    const std::string value =
        bonus && *bonus != 0 ? SafeFormat("<C=58,179,255>%d</C> <C=0,255,0>(+%d)</C>\n", base + extra, *bonus)
                             : SafeFormat("<C=58,179,255>%d</C>\n", base + extra);
    UIText::addStrItemToString(values, value, kWhite, false);
}

// ---- the panel ----

void EquipmentTipsZOR::init(TipsTag tag) {
    UIDataGroup layout;
    layout.Load(kLayout);
    init(tag, layout);
}

void EquipmentTipsZOR::init(TipsTag tag, UIDataGroup& layout) {
    // A new build shows no item yet: the one shown before may be gone with its bag.
    m_currentItem = nullptr;
    // The null user value marks this as the plain kind for the close and take-off handlers; the
    // suit panel is built with 1.
    equiptips::buildPanel(m_w, layout, tag, nullptr);
}

const char* EquipmentTipsZOR::layoutFile() {
    return kLayout;
}

// After this isShow is false and the show methods return early, until init builds the panel again.
void EquipmentTipsZOR::unInit() {
    m_w = equiptips::TipsWidgets();
    m_currentItem = nullptr;
}

namespace {

void fillDescription(UI* view, const std::string& desc) {
    if (!view) return;
    // A description scrolled down for the last piece would otherwise leave the new text starting
    // out of place. The cast allows for a layout whose description is not a scroll view.
    if (auto* scroll = dynamic_cast<UIScrollView*>(view)) scroll->resetStartPos();
    view->setText(equiptips::descriptionText(desc), 0, 17);
}

// Where the extra attribute block stands inside its box.
constexpr equiptips::ColumnPlacement kExtraPlacement{false, -12, 12};

}  // namespace

// A missing item or row hides the panel, while Close returns without touching it. Everything after
// that overwrites what the previous piece left in the widgets.
void EquipmentTipsZOR::showEquipmentTips(const ClientItem* item, UI* anchor, EquipInBagType where,
                                         pk::PlayerEquipEnhanceInfo* enhance) {
    if (!m_w.tipsUI) return;
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) {
        m_w.tipsUI->setVisible(false);
        return;
    }
    if (where == EquipInBag_Close) return;
    m_w.tipsUI->setVisible(true);
    m_w.tipsUI->Top();
    equiptips::place(m_w.tipsUI, anchor, equiptips::kOwnedPlacement);
    equiptips::hideArrows(m_w.tipsUI);
    m_w.hideButtons();
    const ClientItem::ServerItem& server = item->getServerItem();
    const int location = server.location;
    // Only worn and bag pieces get action buttons back after hideButtons. A piece in the temporary
    // bag gets none, yet is still compared with the worn one.
    if (where == EquipInBag_Worn) {
        if (m_w.takeOffBtn) m_w.takeOffBtn->setVisible(true);
    } else if (where == EquipInBag_Bag) {
        if (location != ItemLocation_TempBag)
            for (UI* b : {m_w.decomposeBtn, m_w.useBtn, m_w.showItemBtn})
                if (b) b->setVisible(true);
        equiptips::drawCompare(m_w.tipsUI, *item, *row, false);
    }
    equiptips::setText(m_w.fightPointText, SafeFormat("%d", CaculateFightPoint(item)));
    equiptips::drawIcon(m_w.iconUI, *row);
    if (m_w.getWayBtn) m_w.getWayBtn->setVisible(false);
    equiptips::drawRefine(m_w.tipsUI, getEquipRefineLevel(item));
    // An id of 0 means the slot has no text, and the label then keeps what it had.
    if (const int slot = equiptips::slotTextId(row->itemType, row->detailedType))
        equiptips::setText(m_w.slotText, CText::GetText(slot));
    equiptips::setText(m_w.classText, equiptips::classLine(*row));
    equiptips::setText(m_w.levelText, equiptips::levelLine(*row));
    // The caller's record wins, which allows showing a piece with strengthening other than the
    // hero's own; otherwise the slot's record from EquipStrengthUIZOR is used.
    pk::PlayerEquipEnhanceInfo* record =
        enhance ? enhance : EquipStrengthUIZOR::instance()->GetEquipEnhanceInfoByType(row->detailedType);
    equiptips::drawWornState(m_w.equipStateText, m_w.strengthenText, *row, location == ItemLocation_HeroEquip,
                             record);
    equiptips::setText(m_w.nameText, equiptips::nameLine(*row));
    equiptips::drawBound(m_w.tipsUI, m_w.bindText, server.binded);
    equiptips::setText(m_w.priceText, SafeFormat("%d", row->price));
    equiptips::drawTitle(m_w.tipsUI, row->quality);
    equiptips::drawAttributeBlocks(m_w.tipsUI, {item, row, record}, kExtraPlacement);
    fillDescription(m_w.descText, row->desc);
    // Kept as a borrowed pointer for OnDebusBtn, which reads it through the front. Hiding the
    // panel does not clear it; init and unInit do.
    m_currentItem = item;
}

// With no item behind the row, the refine, bound and strengthen widgets are hidden, since the last
// item may have left them visible. Power and price come from the row alone.
void EquipmentTipsZOR::showEquipmentTipsByItemData(const ItemData* row, UI* anchor) {
    if (!m_w.tipsUI) return;
    if (!row) {
        m_w.tipsUI->setVisible(false);
        return;
    }
    for (const char* name : {"slot_grow11", "slot_grow01", "null6", "null5"})
        equiptips::showChild(m_w.tipsUI, name, false);
    m_w.tipsUI->setVisible(true);
    m_w.tipsUI->Top();
    equiptips::place(m_w.tipsUI, anchor, equiptips::kRowPlacement);
    m_w.hideButtons();
    equiptips::drawIcon(m_w.iconUI, *row);
    equiptips::showChild(m_w.tipsUI, "equiplocka1", false);
    if (m_w.bindText) m_w.bindText->setVisible(false);
    equiptips::setText(m_w.nameText, equiptips::nameLine(*row));
    if (const int slot = equiptips::slotTextId(row->itemType, row->detailedType))
        equiptips::setText(m_w.slotText, CText::GetText(slot));
    if (m_w.getWayBtn) {
        // The where-to-get panel reads the row's id from the button.
        const bool hero = row->itemType == ItemType_HeroEquip;
        // Only hero equipment offers the where-to-get button. For other rows it is hidden, so its
        // old event and id need no reset.
        m_w.getWayBtn->setVisible(hero);
        if (hero)
            m_w.getWayBtn->setEvent(TEventType_TouchEnded, &OnBtnShowEquip,
                                    reinterpret_cast<void*>(intptr_t{row->id}));
    }
    equiptips::setText(m_w.classText, equiptips::classLine(*row));
    equiptips::setText(m_w.levelText, equiptips::levelLine(*row));
    equiptips::setText(m_w.equipStateText, SafeFormat("<C=255,255,0>%s</C>", CText::GetText(1500)));
    if (m_w.strengthenText) m_w.strengthenText->setVisible(false);
    equiptips::setText(m_w.priceText, SafeFormat("%d", row->price));
    equiptips::setText(m_w.fightPointText, SafeFormat("%d", row->Base_point));
    equiptips::hideArrows(m_w.tipsUI);
    equiptips::drawTitle(m_w.tipsUI, row->quality);
    equiptips::drawAttributeBlocks(m_w.tipsUI, {nullptr, row, nullptr}, kExtraPlacement);
    fillDescription(m_w.descText, row->desc);
}

bool EquipmentTipsZOR::isShow() const {
    return m_w.tipsUI && m_w.tipsUI->isVisible();
}

// Hides without destroying, and is harmless before init because isShow tests the root.
void EquipmentTipsZOR::IsCloseShowEquipmentTips() {
    if (isShow()) m_w.tipsUI->setVisible(false);
}

// The suit tooltip calls this as well, so a change here alters the power shown in both.
int EquipmentTipsZOR::CaculateFightPoint(const ClientItem* item) {
    return FightPointState::CaculateFightPoint(item);
}

// The middle position, taken by the worn piece in a comparison.
void EquipmentTipsZOR::SetPlayerEquipManiTipsPosition() {
    equiptips::placeCentre(m_w.tipsUI, false);
}

// The position next to the middle, taken by the piece the player asked about.
void EquipmentTipsZOR::SetEquipItemTipsPosition() {
    equiptips::placeCentre(m_w.tipsUI, true);
}

// Removes the drawn attribute widgets and leaves the rest of the panel standing; without that area
// nothing happens.
void EquipmentTipsZOR::ClearTipsUIData() {
    if (UI* area = panelroot::child(m_w.tipsUI, "EquipInfoL1")) area->removeAllChildrenWithCleanup(true);
}
