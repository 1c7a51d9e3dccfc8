#include "gameui/EquipItemGetUI.h"

EquipItemGetUI* EquipItemGetUI::Instance() {
    static EquipItemGetUI popup;
    return &popup;
}

void EquipItemGetUI::Init() {}
void EquipItemGetUI::UnInit() {}
void EquipItemGetUI::isShowMainUI(bool, const ItemData*) {}
