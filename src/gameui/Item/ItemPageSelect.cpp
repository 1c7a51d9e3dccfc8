#include "gameui/Item/ItemPage.h"

ItemCell* ItemPage::getSelectedCell() {
    return getCell(m_selectedIndex);
}

void ItemPage::onSelectedChange(ItemCell* cell) {
    setSelectedIndex(cell ? cell->getCell() : -1);
}

void ItemPage::showSelUI(ItemCell*) {}

void ItemPage::updateItemShortInfoUI() {}

void ItemPage::requestDestroySelItem() {}

UI* ItemPage::getClientItemBackUIByItemID(int) {
    return nullptr;
}

void ItemPage::getAlchemyItem(std::map<int, ClientItem>&) const {}

void ItemPage::updateCell(float) {}

void onPlayerBagItemCellClick(UI*, void*) {}

void MSGBoxOnExpandBag(enMSG, void*, void*) {}

void OnBtnPlayerBagDestroyItem(UI*, void*) {}

void MSGBoxOnDestroySelItem(enMSG, void*, void*) {}
