/*
 * Collects up to five pieces of equipment, prices them from a table and sends their ids to the
 * server. A touch on a cell opens the picker and records that cell's tag; setSelectItemInfo then
 * stores the piece's id under the tag and works out the total again. The map from tag to id is the
 * shared state behind the cost, the request and the cleanup. A successful reply clears the pieces'
 * bound flags and empties the page. init has to run first, because setvisible does nothing without
 * a root.
 */
#include "gameui/UnbindEquipUI.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/BinTable.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/TableColumns.h"
#include "game/Actor/Hero.h"
#include "game/Item/ClientItem.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipChoseBag.h"
#include "gameui/EquipRefineText.h"
#include "gameui/Item/ItemCell.h"
#include "protocol/player.h"

namespace {

constexpr const char* kLayout = "player_equipJB.ui";
constexpr const char* kGoldGroup = "decomposition";

// A missing root or widget is skipped, so the gold texts can be written before the layout exists.
void setNumber(UI* root, const char* name, int value) {
    if (!root) return;
    if (UI* w = root->findUI(name)) w->setText(value);
}

int heroGold() {
    CHero* hero = currentHero();
    return hero ? hero->getgold() : 0;
}

}  // namespace

// Truncation drops the started step: level 60 gives 60 / 25 = 2.4 and so step 2, level 24 gives
// step 0.
int CUnbindEquipUI::refineStep(const ClientItem* piece) {
    return static_cast<int>(std::trunc(static_cast<double>(getEquipRefineLevel(piece)) / 25.0));
}

void CUnbindEquipUI::init() {
    TTableGroup* group = BinTable::GetTalbeGroup(kGoldGroup);
    if (group) {
        using R = GoldforUnbind;
        forEachRow<R>(*group, kGoldGroup,
                      {{{"itemID", &R::itemId}, {"gold_bind", &R::gold}, {"refineLevel", &R::refineLevel}}},
                      [this](R& row) { m_gold.push_back(row); });
    }
    // A root kept by the UI manager from an earlier entry is taken with its cells again.
    UIManager* manager = UIManager::Instance();
    m_root = manager->findUI(kLayout);
    if (!m_root) m_root = manager->loadUI(kLayout, true, 0);
    if (!m_root) return;
    // Widget names count from 1, tags and array slots from 0: GridBase03 gets tag 2 and sits in
    // m_cells[2]. The tag comes back in the touch handler and becomes the key in m_chosen.
    for (int k = 1; k <= kCells; ++k) {
        char name[24];
        std::snprintf(name, sizeof name, "GridBase0%d", k);
        m_cells[k - 1] = m_root->findUI(name);
        if (!m_cells[k - 1]) continue;
        m_cells[k - 1]->setTag(k - 1);
        m_cells[k - 1]->setEvent(TEventType_TouchEnded, &OnBtnSelectEquipmentUI, nullptr);
    }
    m_root->setVisible(false);
    panelroot::bindTouch(m_root, "button_11", &OnBtnClickUnBinded);
}

// Only the pointers and the choice are dropped; no widget is deleted here.
void CUnbindEquipUI::unint() {
    m_root = nullptr;
    for (UI*& cell : m_cells) cell = nullptr;
    m_chosen.clear();
    m_total = 0;
}

void CUnbindEquipUI::setvisible(bool show) {
    if (!m_root) return;
    m_root->setVisible(show);
    if (show) {
        m_root->Top();
        backTonormal();
    } else {
        cleanAlldata();
    }
}

// Item and step must both match. A piece without a row costs 0, so it adds nothing to the total
// but can still be chosen.
int CUnbindEquipUI::findGoldforitem(int itemId, int step) const {
    for (const GoldforUnbind& row : m_gold)
        if (row.itemId == itemId && row.refineLevel == step) return row.gold;
    return 0;
}

// A null piece, or one without item data, leaves the cell, the choice and the total as they were.
void CUnbindEquipUI::setSelectItemInfo(ClientItem* piece) {
    const ItemData* row = piece ? piece->getItemData() : nullptr;
    if (!row) return;
    if (row->id != 0) m_chosen[m_selectCell] = piece->getServerItem().id;
    // The sum starts from zero so that a replaced piece's price drops out: with cells at 100 and
    // 200, putting a 50 piece over the second gives 150, not 350. An id that ItemMgr no longer
    // finds adds nothing.
    m_total = 0;
    for (const auto& [tag, id] : m_chosen) {
        const ClientItem* chosen = ItemMgr::instance()->findClientItemByDBID(id);
        const ItemData* chosenRow = chosen ? chosen->getItemData() : nullptr;
        if (chosenRow) m_total += findGoldforitem(chosenRow->id, refineStep(chosen));
    }
    backTonormal();
    if (UI* cell = getCell(m_selectCell)) {
        // The old icon goes first, so a cell holds one at a time. The new icon covers the cell and
        // takes over its tag and handler, so touching a filled cell opens the picker for the same
        // cell.
        cell->removeAllChildrenWithCleanup(true);
        UI* icon = UI::node();
        icon->setName("item");
        icon->setSize(cell->getWidth(), cell->getHeight());
        icon->setTag(cell->getTag());
        icon->setEvent(TEventType_TouchEnded, &OnBtnSelectEquipmentUI, nullptr);
        cell->addChild(icon);
        icon->setImageByFullPath("Icon/EquipmentIcon/" + row->iconFile, false);
        icon->setVisible(true);
        SetQualityAnim(icon, nullptr, row, 1, 1.f, 1.f);
    }
    EquipBagForJBEquip::object().SetSlelectItem(m_selectCell, piece);
}

// The ids go out in order of cell tag, without gaps for empty cells. The choice stays in place
// until the reply arrives.
void CUnbindEquipUI::sendUnbindedMessage() {
    if (m_chosen.empty()) return;
    pk::U2GS_UnBindedEquip req;
    req.itemIds.reserve(m_chosen.size());
    for (const auto& entry : m_chosen) req.itemIds.push_back(entry.second);
    req.Send();
}

// The gold texts are not rewritten here; a caller that keeps the page open follows up with
// backTonormal.
void CUnbindEquipUI::cleanAlldata() {
    m_total = 0;
    m_chosen.clear();
    EquipBagForJBEquip* picker = &EquipBagForJBEquip::object();
    picker->CleanUpCellData();
    picker->ClearSelectItem();
    for (UI* cell : m_cells)
        if (cell) cell->removeAllChildrenWithCleanup(true);
}

void CUnbindEquipUI::backTonormal() {
    setNumber(m_root, "gold1", m_total);
    setNumber(m_root, "gold2", heroGold());
}

void OnBtnSelectEquipmentUI(UI* widget, void*) {
    if (!widget) return;
    EquipBagForJBEquip* picker = &EquipBagForJBEquip::object();
    picker->LoadBagUI();
    picker->SetBagTag(ShowTag_Bag);
    picker->SetBagCell(BagCell_EquipInBag, &onBagJBEqiupItemCellClick);
    picker->CleanUpCellData();
    for (int type : {15, 16, 17}) picker->LoadItemBigBag(type, 0, 6, EquipChoseBag_Bound);
    picker->SetUIBtn();
    CUnbindEquipUI::object().setSelectCellTag(widget->getTag());
}

void OnBtnClickUnBinded(UI* button, void*) {
    if (button) CUnbindEquipUI::object().sendUnbindedMessage();
}

namespace pk {

void OnGS2U_UnBindedEquipResult(GS2U_UnBindedEquipResult* msg) {
    if (!msg) return;
    int text = 0;
    switch (msg->result) {
        case 0: {
            // Pieces that are no longer in the local item list are skipped.
            for (int64_t id : msg->itemIds)
                if (ClientItem* piece = ItemMgr::instance()->findClientItemByDBID(id))
                    piece->getServerItem().binded = false;
            CUnbindEquipUI* page = &CUnbindEquipUI::object();
            page->cleanAlldata();
            page->backTonormal();
            text = 3031;
            break;
        }
        // The failure results only pick a message; the chosen pieces stay in their cells.
        case -1:
            text = 3036;
            break;
        case -2:
            text = 3032;
            break;
        case -3:
            text = 3034;
            break;
        case -4:
            text = 3035;
            break;
        case -5:
            text = 3033;
            break;
        // An unlisted result ends here without a message.
        default:
            return;
    }
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace pk
