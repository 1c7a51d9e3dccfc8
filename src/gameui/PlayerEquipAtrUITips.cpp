#include "gameui/PlayerEquipAtrUI.h"

// Skeleton: the suit and strengthen bonus tips.
void CPlayerEquipAtrUI::SwithShowEquipAbi(int) {}
void CPlayerEquipAtrUI::DeleteCurrentSuitUI(int) {}
void CPlayerEquipAtrUI::ClearAllSuitUIData() {}
void onBtnShowEquipAbi(UI*, void*) {}
void onBtnCloseEquipSuitUI(UI*, void*) {}
