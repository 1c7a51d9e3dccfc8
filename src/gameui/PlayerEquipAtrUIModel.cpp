#include "gameui/PlayerEquipAtrUI.h"

// Skeleton: the dressed hero model and the set glow.
void CPlayerEquipAtrUI::UpdateHeroModel() {}
