#include "gameui/EquipChangeUIZOR.h"

// Skeleton: the refine page's equipment lists.
void EquipChangeUIZOR::SwicthPageShow(int) {}
void EquipChangeUIZOR::UpdatePlayerEquip() {}
void EquipChangeUIZOR::UpdateZOREquip() {}
void EquipChangeUIZOR::UpdateMountEquip() {}
void EquipChangeUIZOR::UpdateBagEquip() {}
void EquipChangeUIZOR::FilterItem() {}
void EquipChangeUIZOR::CleanUpItemInfoCell() {}
void EquipChangeUIZOR::SetCellUIData(UI*, int, int, void (*)(UI*, void*)) {}
void EquipChangeUIZOR::OnCreateHero() {}
void EquipChangeUIZOR::OnCreateZOR() {}
void EquipChangeUIZOR::OnCreateMount() {}
void OnBtnToSwitchPage(UI*, void*) {}
