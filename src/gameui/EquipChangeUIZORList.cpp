// The refine page's four equipment lists: the hero's, the companion's and the mount's worn
// equipment and the refinable equipment in the bag.
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipUpgradeLists.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"

namespace {

// Refining starts above level 20 and at quality 1.
bool refinable(const ItemData* row) {
    // A null row counts as not refinable, so callers can pass a failed lookup straight in.
    return row && row->quality > 0 && row->level > 20;
}

UIAnimation* preview(UI* listPage) {
    UI* anchor = panelroot::child(listPage, "null11");
    return panelroot::childAs<UIAnimation>(anchor, "PlayerEquipmentShow");
}

}  // namespace

// Pages 0 to 3 map to player_equipjyList1.ui to player_equipjyList4.ui. The bag list hangs under
// the scroll view null333 and the worn lists under null3, as load placed them.
UI* EquipChangeUIZOR::listPage(int page) const {
    if (!m_mainUI || page < 0 || page > 3) return nullptr;
    const std::string name = SafeFormat("player_equipjyList%d.ui", page + 1);
    if (page == 3) {
        UI* scroll = m_mainUI->findUI("null333");
        return panelroot::child(scroll, name);
    }
    UI* container = m_mainUI->findUI("null3");
    return panelroot::child(container, name);
}

UI* EquipChangeUIZOR::listCell(int kind, int n) const {
    UI* page = listPage(kind);
    return panelroot::child(page, equiplists::wornCellName(kind, n));
}

void EquipChangeUIZOR::SwicthPageShow(int page) {
    if (page < 0 || page > 3 || page == m_curPage) return;
    // This resets m_curPage to ChangePage_None, so it has to come before the assignment below.
    ClearAllUIData();
    for (int p = 0; p < 4; ++p)
        if (UI* list = listPage(p)) list->setVisible(false);
    if (UI* list = listPage(page)) list->setVisible(true);
    m_curPage = static_cast<ChangePageType>(page);
    switch (page) {
        case 0:
            UpdatePlayerEquip();
            break;
        case 1:
            UpdateZOREquip();
            break;
        case 2:
            UpdateMountEquip();
            break;
        default:
            CleanUpItemInfoCell();
            UpdateBagEquip();
            break;
    }
    // Filling a list can put an item into the refine slot, so the slot type is reset after the
    // fill, not before.
    m_selectType = -1;
}

// Hides each icon before looking at the item, so a slot whose item is gone does not keep its old
// picture.
void EquipChangeUIZOR::updateWornList(int kind) {
    panelroot::setShown(m_mainUI, "null3", true);
    panelroot::setShown(m_mainUI, "null333", false);
    const int count = equiplists::wornCellCount(kind);
    bool chosen = false;
    for (int i = 0; i < count; ++i) {
        UI* cell = listCell(kind, i + 1);
        UI* icon = panelroot::child(cell, "item");
        if (icon) icon->setVisible(false);
        ClientItem* item = equiplists::wornItem(kind, i);
        const ItemData* row = item ? item->getItemData() : nullptr;
        if (!row) continue;
        // The first refinable item goes into the refine slot even if its icon cannot be drawn,
        // because this stands before the check below.
        if (!chosen && refinable(row)) {
            chosen = true;
            SetReinEquipmentItems(item);
        }
        // The type must lie below the cell count: with a count of 5, types 0 to 4 are drawn and 5
        // is skipped.
        if (row->detailedType < 0 || row->detailedType >= count || !icon) continue;
        equiplists::drawWornIcon(icon, *row);
        if (kind == 0) equiplists::setStrengthenLabel(icon, row->detailedType);
    }
}

void EquipChangeUIZOR::UpdatePlayerEquip() {
    updateWornList(0);
    OnCreateHero();
}

void EquipChangeUIZOR::UpdateZOREquip() {
    updateWornList(1);
    OnCreateZOR();
}

void EquipChangeUIZOR::UpdateMountEquip() {
    updateWornList(2);
    OnCreateMount();
}

void EquipChangeUIZOR::UpdateBagEquip() {
    panelroot::setShown(m_mainUI, "null3", false);
    panelroot::setShown(m_mainUI, "null333", true);
    m_bagItems.clear();
    ItemPage* bag = ItemBag::instance()->getItemPage(ItemLocation_Bag);
    if (bag)
        for (int type : {ItemType_HeroEquip, ItemType_PetEquip, ItemType_MountEquip})
            bag->getClientItemByItemType(type, m_bagItems);
    // Has to run before the cells are drawn, because they are filled from what m_bagItems holds
    // then.
    FilterItem();
    UI* page = listPage(3);
    if (!page) return;
    // The drawing refills this map through the callback; entries left from the last fill would tie
    // cells to old items.
    m_bagCellDBID.clear();
    equiplists::drawBagCells(page, m_bagItems,
                             [this](int index, long long id) { SetBagItemsDBID(index, id); });
    if (m_bagCellDBID.empty() || !bag) return;
    m_selectedCell = 1;
    // The map is ordered by cell, so begin() is the lowest cell recorded. The item is fetched from
    // the bag by id, not taken from the copies in m_bagItems.
    SetReinEquipmentItems(bag->getClientItemByDBID(m_bagCellDBID.begin()->second));
}

void EquipChangeUIZOR::FilterItem() {
    // erase returns the iterator after the removed entry; stepping on from an erased one would be
    // invalid.
    for (auto it = m_bagItems.begin(); it != m_bagItems.end();)
        it = refinable(it->second.getItemData()) ? std::next(it) : m_bagItems.erase(it);
}

void EquipChangeUIZOR::CleanUpItemInfoCell() {
    equiplists::cleanUpBagCells(listPage(3));
}

void EquipChangeUIZOR::SetCellUIData(UI* parent, int rows, int cols, void (*onClick)(UI*, void*)) {
    equiplists::prepareBagCells(parent, rows, cols, onClick);
}

void EquipChangeUIZOR::OnCreateHero() {
    equiplists::showHeroPreview(listPage(0), preview(listPage(0)));
}

void EquipChangeUIZOR::OnCreateZOR() {
    equiplists::showCompanionPreview(listPage(1), preview(listPage(1)));
}

void EquipChangeUIZOR::OnCreateMount() {
    equiplists::showMountPreview(listPage(2), preview(listPage(2)));
}

// The tag is the page number load gave the tab; SwicthPageShow drops values outside 0 to 3.
void OnBtnToSwitchPage(UI* button, void*) {
    if (button) EquipChangeUIZOR::object().SwicthPageShow(button->getTag());
}
