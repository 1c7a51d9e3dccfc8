#include "gameui/GetEquipWayUI.h"

CGetEquipWayUI* CGetEquipWayUI::Instance() {
    static CGetEquipWayUI panel;
    return &panel;
}

void CGetEquipWayUI::Init() {}
void CGetEquipWayUI::unInit() {}
UI* CGetEquipWayUI::getMainUI() const {
    return nullptr;
}
void CGetEquipWayUI::close() {}

void OnBtnShowEquip(UI*, void*) {}
void OnBtnCloseGetEquipWayUI(UI*, void*) {}
