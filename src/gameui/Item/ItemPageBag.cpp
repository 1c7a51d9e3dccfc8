#include "gameui/Item/ItemPage.h"

bool ItemPage::loadUI() {
    return true;
}

void ItemPage::loadBagPageItemCells() {}

void ItemPage::show(bool) {}

bool ItemPage::isVisable() const {
    return false;
}

void ItemPage::updateMoneyUI() {}

bool ItemPage::orderAllCell() {
    return false;
}

void ItemPage::onTempBagAllPutInBag() {}

void ItemPage::onTempBagPutInBag() {}

void ItemPage::onTempBagClear() {}

void ItemPage::setBagBtnDown(bool) {}

void ItemPage::setEquipBtnDown(bool) {}

void ItemPage::setOrderEnable(bool) {}

void ItemPage::showOrderBtn(bool) {}

void OnBtnPlayerBagClose(UI*, void*) {}

void onItemCellsBackDown(UI*, void*) {}
