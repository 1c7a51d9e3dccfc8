#include "gameui/EquipChangeUIZOR.h"

// Skeleton: the slot machine and one-key refine.
void EquipChangeUIZOR::SetScrollShow() {}
void EquipChangeUIZOR::ShowScroll(const pk::EquipRefineBack*) {
    m_isInUpdate = true;
}
void EquipChangeUIZOR::Update(float) {}
void EquipChangeUIZOR::OneKeyRefineUpdate(float) {}
void EquipChangeUIZOR::OneKeySendRefineToServer(float) {}
void EquipChangeUIZOR::setUIEnable(bool) {}
void EquipChangeUIZOR::setYaoGanEnable(bool) {}
void EquipChangeUIZOR::stopTargetMachine() {}
