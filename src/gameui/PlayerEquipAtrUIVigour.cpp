#include "gameui/PlayerEquipAtrUI.h"

// Skeleton: the vigour line and purchase.
void CPlayerEquipAtrUI::OnUpdatePhyPower(int) {}
void OnBtnBuyPhyPower(UI*, void*) {}
