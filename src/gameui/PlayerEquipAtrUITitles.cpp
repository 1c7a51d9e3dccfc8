#include "gameui/PlayerEquipAtrUI.h"

// Skeleton: the master title badges.
void CPlayerEquipAtrUI::LoadMasterTitle() {}
void CPlayerEquipAtrUI::UpdateMasterTiTle() {}
void CPlayerEquipAtrUI::ClearMasterTiTle() {}
void gPlayerMasterTiTleDown(UI*, void*) {}
