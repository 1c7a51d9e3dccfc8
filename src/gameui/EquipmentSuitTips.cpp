/*
 * Fills the tooltip panel for suit equipment, either from an item the player can act on or from a
 * bare table row. Both show methods draw the shared parts through the equiptips helpers, then hand
 * over to drawSuitList, which turns the suit's table rows for 3, 5 and 8 pieces into two parallel
 * text columns. The panel must be built by init before anything shows; until then, and after
 * unInit, the show methods return at once. currentItem remembers the last item drawn, so that the
 * take-off button can find it later.
 */
#include "gameui/EquipmentSuitTips.h"

#include <algorithm>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/PlayerEquipSuitCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "game/Item/ClientItem.h"
#include "gameui/EquipRefineText.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/EquipmentTipsZOR.h"
#include "gameui/GetEquipWayUI.h"
#include "gameui/Item/ItemPage.h"

namespace {

constexpr const char* kLayout = "equipitemtips3.ui";
// Serves both as the table key of the complete suit and as the cap on the displayed count. The
// heading strings in drawSuitList spell out "/8" themselves, so they must change together with it.
constexpr int kFullSet = 8;

// The extra block's top stands 4 above its box's top when it fits and 4 below it when it does not.
constexpr equiptips::ColumnPlacement kExtraPlacement{false, 4, -4};
// An owned item's list sits 12 below its box's top when it fits and 12 above it when it does
// not; a table row's list sits right at the top.
constexpr equiptips::ColumnPlacement kOwnedSuitPlacement{false, -12, 12};
constexpr equiptips::ColumnPlacement kRowSuitPlacement{false, 0, 0};
// A table row's list is drawn small: right at the top, its first line's letters at the rich
// text's own size rise into the 5 that the scroll view clips off inside its edge.
constexpr float kRowSuitListScale = 0.7f;

}  // namespace

// Adds one line to each column. Both pieces end in a newline, which keeps a label level with its
// value; a line added to only one side would shift everything below it. A value of 50 gives "+50"
// in either state, and only the colour differs.
void SetScrollViewInfoForEquipSuit(std::string& left, std::string& right, int value, std::string label,
                                   bool active) {
    UIText::addStrItemToString(left, "    " + label + "\n",
                               active ? eng::Color3B(0, 255, 0) : eng::Color3B(192, 192, 192), false);
    UIText::addStrItemToString(
        right, SafeFormat(active ? "<C=0,255,0>+%d</C>\n" : "<C=192,192,192>+%d</C>\n", value),
        eng::Color3B(255, 255, 255), false);
}

void CEquipmentSuitTips::init(TipsTag tag) {
    UIDataGroup layout;
    layout.Load(kLayout);
    init(tag, layout);
}

void CEquipmentSuitTips::init(TipsTag tag, UIDataGroup& layout) {
    // A new build shows no item yet: the one shown before may be gone with its bag.
    currentItem = nullptr;
    // The 1 marks the suit kind: OnEquipTipsCloseUp compares its user value with 1 and OnDebusBtn
    // tests it for non-null, while the plain tooltip builds with null.
    equiptips::buildPanel(m_w, layout, tag, reinterpret_cast<void*>(intptr_t{1}));
}

const char* CEquipmentSuitTips::layoutFile() {
    return kLayout;
}

// Drops the widget pointers as well as the item, so later calls see no root and do nothing instead
// of touching widgets of a panel that has gone.
void CEquipmentSuitTips::unInit() {
    m_w = equiptips::TipsWidgets();
    currentItem = nullptr;
}

// A missing item or table row hides the panel. Without a record from the caller, the strengthening
// shown is the one EquipStrengthUIZOR holds for this slot type.
void CEquipmentSuitTips::showEquipmentSuitTips(const ClientItem* item, UI* anchor, EquipInBagType where,
                                               pk::PlayerEquipEnhanceInfo* record, int suitCount) {
    UI* root = m_w.tipsUI;
    if (!root) return;
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) {
        root->setVisible(false);
        return;
    }
    // Close leaves the panel and currentItem exactly as they were; it does not hide anything.
    if (where == EquipInBag_Close) return;
    root->setVisible(true);
    root->Top();
    equiptips::place(root, anchor, equiptips::kOwnedPlacement);
    equiptips::hideArrows(root);
    // The buttons go off first because the panel is reused; the branches below switch on what the
    // place allows. View and Compare match neither branch and get none back.
    m_w.hideButtons();
    const ClientItem::ServerItem& server = item->getServerItem();
    const bool heroPiece = row->itemType == ItemType_HeroEquip;
    if (where == EquipInBag_Worn) {
        if (m_w.takeOffBtn) m_w.takeOffBtn->setVisible(true);
    } else if (where == EquipInBag_Bag) {
        // A piece in the temporary bag gets no action buttons, but the comparison below is still
        // drawn for it. Elsewhere in the bag a hero piece can be decomposed, and other kinds are
        // sold instead.
        if (server.location != ItemLocation_TempBag)
            for (UI* b : {m_w.showItemBtn, m_w.useBtn, heroPiece ? m_w.decomposeBtn : m_w.sellBtn})
                if (b) b->setVisible(true);
        equiptips::drawCompare(root, *item, *row, true);
    }
    equiptips::setText(m_w.fightPointText, SafeFormat("%d", CaculateFightPoint(item)));
    equiptips::drawIcon(m_w.iconUI, *row);
    if (m_w.getWayBtn) m_w.getWayBtn->setVisible(false);
    for (const char* name : {"slot_grow11", "slot_grow01", "null6", "null5"})
        equiptips::showChild(root, name, false);
    if (const int slot = equiptips::slotTextId(row->itemType, row->detailedType))
        equiptips::setText(m_w.slotText, CText::GetText(slot));
    if (heroPiece) equiptips::drawRefine(root, getEquipRefineLevel(item));
    equiptips::setText(m_w.classText, equiptips::classLine(*row));
    equiptips::setText(m_w.levelText, equiptips::levelLine(*row));
    pk::PlayerEquipEnhanceInfo* strengthen =
        record ? record : EquipStrengthUIZOR::instance()->GetEquipEnhanceInfoByType(row->detailedType);
    equiptips::drawWornState(m_w.equipStateText, m_w.strengthenText, *row,
                             server.location == ItemLocation_HeroEquip, strengthen);
    equiptips::setText(m_w.nameText, equiptips::nameLine(*row));
    equiptips::drawBound(root, m_w.bindText, server.binded);
    equiptips::drawTitle(root, row->quality);
    equiptips::drawAttributeBlocks(root, {item, row, strengthen}, kExtraPlacement);
    // A negative count would tell drawSuitList that this is a table row, so an owned piece is
    // raised to at least 0: -1 becomes 0 and reads "(0/8)".
    if (row->suitid != 0) drawSuitList(*row, std::max(suitCount, 0));
    // The panel only borrows the item. The pointer stays set when the panel is hidden and is
    // cleared by init and unInit.
    currentItem = item;
}

// Draws a piece nobody holds: there is no item, so the bound, refine and strengthen parts are
// hidden, the power comes straight from the row's Base_point, and the attribute blocks get null
// for item and record.
void CEquipmentSuitTips::showEquipmentSuitTipsByItemData(const ItemData* row, UI* anchor) {
    UI* root = m_w.tipsUI;
    if (!root) return;
    if (!row) {
        root->setVisible(false);
        return;
    }
    for (const char* name : {"slot_grow11", "slot_grow01", "null6", "null5"})
        equiptips::showChild(root, name, false);
    root->setVisible(true);
    root->Top();
    equiptips::place(root, anchor, equiptips::kRowPlacement);
    equiptips::hideArrows(root);
    m_w.hideButtons();
    if (m_w.getWayBtn) {
        // The where-to-get panel reads the row's id from the button; rows nobody makes hide it.
        m_w.getWayBtn->setEvent(TEventType_TouchEnded, &OnBtnShowEquip,
                                reinterpret_cast<void*>(intptr_t{row->id}));
        m_w.getWayBtn->setVisible(row->producer1 != 0);
    }
    equiptips::setText(m_w.fightPointText, SafeFormat("%d", row->Base_point));
    equiptips::drawIcon(m_w.iconUI, *row);
    equiptips::setText(m_w.nameText, equiptips::nameLine(*row));
    equiptips::showChild(root, "equiplocka1", false);
    if (m_w.bindText) m_w.bindText->setVisible(false);
    if (const int slot = equiptips::slotTextId(row->itemType, row->detailedType))
        equiptips::setText(m_w.slotText, CText::GetText(slot));
    equiptips::setText(m_w.classText, equiptips::classLine(*row));
    equiptips::setText(m_w.levelText, equiptips::levelLine(*row));
    equiptips::setText(m_w.equipStateText, SafeFormat("<C=255,255,0>%s</C>", CText::GetText(1500)));
    if (m_w.strengthenText) m_w.strengthenText->setVisible(false);
    equiptips::drawTitle(root, row->quality);
    equiptips::drawAttributeBlocks(root, {nullptr, row, nullptr}, kExtraPlacement);
    // The -1 selects the table-row form: no tier counts as reached, and the list uses the small
    // scale.
    if (row->suitid != 0) drawSuitList(*row, -1);
}

// Callers have checked the root already. The full-set row decides which bonuses are listed, and
// the row for the worn count decides which of them are lit.
void CEquipmentSuitTips::drawSuitList(const ItemData& row, int count) {
    const CPlayerEquipSuitCfg* suits = CPlayerEquipSuitCfg::instance();
    const int s = row.suitid;
    const EquipSuitData* three = suits->getSuitDataByIndex(CPlayerEquipSuitCfg::key(s, 3));
    const EquipSuitData* five = suits->getSuitDataByIndex(CPlayerEquipSuitCfg::key(s, 5));
    const EquipSuitData* full = suits->getSuitDataByIndex(CPlayerEquipSuitCfg::key(s, kFullSet));
    // The tier labels need all three rows, so a suit lacking one of them gets no list at all.
    if (!three || !five || !full) return;
    const bool owned = count >= 0;
    // The current row is looked up with the uncapped count; 2 or fewer pieces grant nothing.
    const EquipSuitData* current =
        owned ? suits->getSuitDataByIndex(CPlayerEquipSuitCfg::key(s, count >= 3 ? count : kFullSet))
              : nullptr;
    std::string left, right;
    const eng::Color3B white(255, 255, 255);
    UIText::addStrItemToString(left, equiptips::colourName(row.quality, full->name),
                               eng::Color3B(255, 255, 0), false);
    // Red up to 2 pieces, green from 3. A table row's -1 prints as 0, and a count of 10 prints as
    // "(8/8)".
    if (count <= 2)
        UIText::addStrItemToString(left, SafeFormat("<C=255,0,0>(%d/8)</C>\n", std::max(count, 0)), white,
                                   false);
    else
        UIText::addStrItemToString(left, SafeFormat("<C=0,255,0>(%d/8)</C>\n", std::min(count, kFullSet)),
                                   white, false);
    // An empty first line on the right stands opposite the heading, so the values start beside the
    // first bonus.
    UIText::addStrItemToString(right, "\n", white, false);
    static constexpr struct {
        int EquipSuitData::*field;
        int label;
    } kBonuses[] = {{&EquipSuitData::basemaxhp, 1508},    {&EquipSuitData::atk, 1509},
                    {&EquipSuitData::def, 1510},          {&EquipSuitData::matk, 1511},
                    {&EquipSuitData::mdef, 1512},         {&EquipSuitData::basecriticalvalue, 1523},
                    {&EquipSuitData::basephysicres, 1522}};
    for (const auto& b : kBonuses) {
        const int fullValue = full->*b.field;
        if (fullValue == 0) continue;
        // The label names the lowest tier that grants the bonus. With defence 0 at 3 pieces, 20 at
        // 5 and 60 at 8, it is text 2407; wearing 5 shows a green +20, wearing 3 a grey +60.
        const int tier = three->*b.field != 0 ? 2406 : five->*b.field != 0 ? 2407 : 2408;
        const std::string label = CText::GetText(tier) + CText::GetText(b.label);
        // The count is tested again because for an owned piece with 2 or fewer worn, current holds
        // the full-set row, which would otherwise light every line.
        if (current && current->*b.field != 0 && count >= 3)
            SetScrollViewInfoForEquipSuit(left, right, current->*b.field, label, true);
        else
            SetScrollViewInfoForEquipSuit(left, right, fullValue, label, false);
    }
    UI* list = m_w.tipsUI->findUI("null16");
    if (!list) return;
    if (owned)
        equiptips::placeColumns(list, left, right, true, kOwnedSuitPlacement, 0, 5);
    else
        equiptips::placeColumns(list, left, right, true, kRowSuitPlacement, 0, 5, kRowSuitListScale);
}

bool CEquipmentSuitTips::isShow() const {
    return m_w.tipsUI && m_w.tipsUI->isVisible();
}

void CEquipmentSuitTips::IsCloseShowEquipmentSuitTips() {
    if (isShow()) m_w.tipsUI->setVisible(false);
}

// Empties the attribute area without destroying the panel; a missing area is skipped.
void CEquipmentSuitTips::ClearSuitTipsUIData() {
    if (UI* area = panelroot::child(m_w.tipsUI, "EquipInfoL1")) area->removeAllChildrenWithCleanup(true);
}

// Uses the plain tooltip's calculation, so a piece has the same power in both kinds of panel.
int CEquipmentSuitTips::CaculateFightPoint(const ClientItem* item) {
    return EquipmentTipsZOR::CaculateFightPoint(item);
}

// Middle of the screen, where the worn piece stands in a comparison.
void CEquipmentSuitTips::SetPlayerEquipSuitManiTipsPosition() {
    equiptips::placeCentre(m_w.tipsUI, false);
}

// Beside the middle, for the piece being compared with the worn one.
void CEquipmentSuitTips::SetEquipItemSuitTipsPosition() {
    equiptips::placeCentre(m_w.tipsUI, true);
}
