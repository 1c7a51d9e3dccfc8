#include "gameui/Item/ItemPage.h"

void ItemPage::loadStorageBagPageItemCells() {}

void ItemPage::CloseStorageSelected() {}

void ItemPage::showImportPassWordUI() {}

void ItemPage::setStorageBagPassWordSuccess(int) {}

void ItemPage::setUnlocktimer(int) {}

void ItemPage::setIsUnlocking(bool) {}

void ItemPage::updateUnlockingTime(float) {}

void ItemPage::onMoveStoreBagItem(const ClientItem*, int, void*) {}

void ItemPage::onMoveBagItemStore(const ClientItem*, int, void*) {}

int MoveStoreBagItem(const ClientItem*, int, void*) {
    return 0;
}

int MoveBagItemStore(const ClientItem*, int, void*) {
    return 0;
}
