#include "gameui/Item/ItemPage.h"

void ItemPage::useItem(const ClientItem*, int, bool) {}

void ItemPage::useItem(int, int) {}

void ItemPage::AutouseItem(const ClientItem*, int, bool) {}

void ItemPage::useSpecificItem(long long) {}

void OnBtnPlayerBagUseItem(UI*, void*) {}

int UseItem(const ClientItem*, int, void*) {
    return 0;
}

bool isCanOpenPage(int) {
    return false;
}
