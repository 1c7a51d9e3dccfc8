// The death and revive box ("MessageRevive.ui").
#include "gameui/GameMainUI.h"

void CGameMainUI::crate_deathUI(const std::string&) {}

void CGameMainUI::updateReborn(float) {}

void CGameMainUI::forgetReviveCountdown() {}

void CGameMainUI::renwufuhuo() {}

void CGameMainUI::yanchifuhuo() {}
