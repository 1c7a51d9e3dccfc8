#include "gameui/PlayerEquipAtrUI.h"

CPlayerEquipAtrUI* CPlayerEquipAtrUI::instance() {
    static CPlayerEquipAtrUI panel;
    return &panel;
}

// Skeleton: the character panel comes with its own change.
void CPlayerEquipAtrUI::load(int) {}
void CPlayerEquipAtrUI::ShowMainUI(int) {}
void CPlayerEquipAtrUI::UpdateBasePanel(int) {}
bool CPlayerEquipAtrUI::IsMainUIVisiable() const {
    return false;
}
void CPlayerEquipAtrUI::setPropertyValue(const pk::GS2U_HeroPropertyResult*) {}
int CPlayerEquipAtrUI::getPropertyValueByType(int) const {
    return -1;
}
void CPlayerEquipAtrUI::UpdatePlayerAbilityInfo() {}
void CPlayerEquipAtrUI::SetFightingCapacity() {}
void CPlayerEquipAtrUI::Update(float) {}
void CPlayerEquipAtrUI::unInit() {
    m_equips.clear();
}
void OnBtnPlayerEquipAbiUIQuit(UI*, void*) {}
void selectPlayerAbiPanelType(UI*, void*) {}
void onShowWing(UI*, void*) {}
