// The quality-up page's four equipment lists: the hero's, the companion's and the mount's worn
// equipment and the raisable equipment in the bag.
#include <map>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "common/ItemCfg.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipUpgradeLists.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"

// Clears, shows and fills in a fixed order. With keepChoice the present item stays and the list is
// merely redrawn, which is also the one way to reload the page already shown.
void EquipQualityUpUIZOR::SwicthPageShow(int page, bool keepChoice) {
    if (page < QualityUpPage_Hero || page > QualityUpPage_Bag) return;
    if (page == m_curPage && !keepChoice) return;
    // Must come before m_curPage is set, because ClearAllUIData resets it to no page.
    if (!keepChoice) ClearAllUIData();
    for (UI* list : m_listPage)
        if (list) list->setVisible(false);
    if (m_listPage[page]) m_listPage[page]->setVisible(true);
    // Set before the list is filled: automatic selection reaches SetIconForQualityUpUI, which
    // needs the current page to place the frame.
    m_curPage = static_cast<QualityUpPageType>(page);
    const bool autoSelect = !keepChoice;
    switch (page) {
        case QualityUpPage_Hero:
            UpdatePlayerEquip(autoSelect);
            break;
        case QualityUpPage_ZOR:
            UpdateZOREquip(autoSelect);
            break;
        case QualityUpPage_Mount:
            UpdateMountEquip(autoSelect);
            break;
        default:
            CleanUpItemInfoCell();
            UpdateBagEquip(autoSelect);
            break;
    }
    // Comes after the fill, since automatic selection stores the item's type here. Reset to -1, it
    // lets the player click the slot that was just selected.
    m_selectType = -1;
}

// One loop serves the three worn lists. It draws the worn icons and, if asked, takes the first
// item that can go into the slot.
void EquipQualityUpUIZOR::updateWornList(int kind, bool autoSelect) {
    panelroot::setShown(m_mainUI, "null3", true);
    if (m_bagScroll) m_bagScroll->setVisible(false);
    UI** cells = kind == 0 ? m_heroCell : kind == 1 ? m_zorCell : m_mountCell;
    // This count has to fit the array picked above: 10 cells for the hero, 5 for the companion and
    // 4 for the mount.
    const int count = equiplists::wornCellCount(kind);
    bool chosen = false;
    for (int i = 0; i < count; ++i) {
        UI* icon = panelroot::child(cells[i], "item");
        // Hidden before the item is looked up, so a slot that has become empty does not keep its
        // old icon.
        if (icon) icon->setVisible(false);
        ClientItem* item = equiplists::wornItem(kind, i);
        const ItemData* row = item ? item->getItemData() : nullptr;
        if (!row) continue;
        // The first item of quality 5 or lower wins: with qualities 6, 5 and 3 in slot order, the
        // second is taken.
        if (!chosen && row->quality <= 5) {
            chosen = true;
            if (autoSelect) SetQualityUpEquipmentItems(item);
        }
        if (row->detailedType < 0 || row->detailedType >= count || !icon) continue;
        equiplists::drawWornIcon(icon, *row);
        if (kind == 0) equiplists::setStrengthenLabel(icon, row->detailedType);
    }
}

void EquipQualityUpUIZOR::UpdatePlayerEquip(bool autoSelect) {
    updateWornList(QualityUpPage_Hero, autoSelect);
    OnCreateHero();
}

void EquipQualityUpUIZOR::UpdateZOREquip(bool autoSelect) {
    updateWornList(QualityUpPage_ZOR, autoSelect);
    OnCreateZOR();
}

void EquipQualityUpUIZOR::UpdateMountEquip(bool autoSelect) {
    updateWornList(QualityUpPage_Mount, autoSelect);
    OnCreateMount();
}

// Collects the equipment of all three kinds, drops what cannot be raised and draws the rest.
void EquipQualityUpUIZOR::UpdateBagEquip(bool autoSelect) {
    panelroot::setShown(m_mainUI, "null3", false);
    if (m_bagScroll) m_bagScroll->setVisible(true);
    m_bagItems.clear();
    if (ItemPage* bag = ItemBag::instance()->getItemPage(ItemLocation_Bag))
        for (int type : {ItemType_HeroEquip, ItemType_PetEquip, ItemType_MountEquip})
            bag->getClientItemByItemType(type, m_bagItems);
    for (auto it = m_bagItems.begin(); it != m_bagItems.end();) {
        const ItemData* row = it->second.getItemData();
        // Quality 4 with a maximum of 6 stays; quality 5, or quality 3 with a maximum of 3, is
        // dropped.
        const bool keep = row && row->quality <= 4 && row->quality < row->shengpin_MaxQ;
        // erase returns the next element, so the loop goes on without using the erased iterator.
        it = keep ? std::next(it) : m_bagItems.erase(it);
    }
    UI* page = m_listPage[QualityUpPage_Bag];
    if (!page || m_bagItems.empty()) return;
    // Old ids go first; the callback given to drawBagCells then stores the id for each cell it
    // reports.
    m_bagCellDBID.clear();
    equiplists::drawBagCells(page, m_bagItems,
                             [this](int index, long long id) { SetBagItemsDBID(index, id); });
    if (m_bagCellDBID.empty()) return;
    // Cells count from 1, so this is the first one. It is set before the selection, which places
    // the frame by it.
    m_selectedCell = 1;
    if (autoSelect) {
        if (ItemPage* bag = ItemBag::instance()->getItemPage(ItemLocation_Bag))
            SetQualityUpEquipmentItems(bag->getClientItemByDBID(m_bagCellDBID.begin()->second));
    }
}

void EquipQualityUpUIZOR::CleanUpItemInfoCell() {
    equiplists::cleanUpBagCells(m_listPage[QualityUpPage_Bag]);
}

void EquipQualityUpUIZOR::SetCellUIData(UI* parent, int rows, int cols, void (*onClick)(UI*, void*)) {
    equiplists::prepareBagCells(parent, rows, cols, onClick);
}

void EquipQualityUpUIZOR::OnCreateHero() {
    equiplists::showHeroPreview(m_listPage[QualityUpPage_Hero], m_heroShow);
}

void EquipQualityUpUIZOR::OnCreateZOR() {
    equiplists::showCompanionPreview(m_listPage[QualityUpPage_ZOR], m_zorShow);
}

void EquipQualityUpUIZOR::OnCreateMount() {
    equiplists::showMountPreview(m_listPage[QualityUpPage_Mount], m_mountShow);
}
