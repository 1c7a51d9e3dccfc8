// The PK mode, the kill counter and the fight-point display.
#include "gameui/GameMainUI.h"

void CGameMainUI::OnBtnPlayerHead_PK(UI*, void*) {}

void CGameMainUI::OnBtnPKMode(UI*, void*) {}

void CGameMainUI::SetFightPointShow(int, int) {}

void CGameMainUI::showPlayerFightingResult() {}

void CGameMainUI::resetFightPointShow() {}
