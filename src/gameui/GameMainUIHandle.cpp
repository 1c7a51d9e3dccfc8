// The control scheme (touch or direction pad) and the stamina bar.
#include "gameui/GameMainUI.h"

void CGameMainUI::ChangeHandleMode(int) {}

void CGameMainUI::updatePlayerPower(float) {}
