#include "gameui/ItemUseUI.h"

bool ItemUseUI::show(const ClientItem* item, int, int, ItemUseCallback, void*, bool) {
    return item != nullptr;
}

int ItemUseUI::GetMaxNum() {
    return 0;
}

void ItemUseUI::onUseItemFun(int) {}

void ItemUseUI::Close() {}

void OnItemUseUIClose(UI*, void*) {}
void OnItemUseUIYes(UI*, void*) {}
void OnSetMax(UI*, void*) {}
void OnAddItem(UI*, void*) {}
void OnReduceItem(UI*, void*) {}
