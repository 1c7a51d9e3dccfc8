#include "gameui/Item/ItemPage.h"

void ItemPage::loadTempBagPageItemCells() {}

void ItemPage::loadZORPageItemCells() {}
