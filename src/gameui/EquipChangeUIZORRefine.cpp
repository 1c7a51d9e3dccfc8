#include "gameui/EquipChangeUIZOR.h"

// Skeleton: the refine display, choice and result lines.
void EquipChangeUIZOR::UpdateUIAfterReq(ClientItem*) {}
void EquipChangeUIZOR::SetReinEquipmentItems(ClientItem*) {}
void EquipChangeUIZOR::SetReineMessage(int, int, int) {}
void EquipChangeUIZOR::ShowReineMessage() {}
void OnSelectEquip(UI*, void*) {}
void onBagItemCellClick(UI*, void*) {}
void OnSelectBtnShow1(UI*, void*) {}
void OnPutDownItemForChange(UI*, void*) {}
void OnSetNowRefineType(UI*, void*) {}
void OnRequestEquipRefine(UI*, void*) {}
