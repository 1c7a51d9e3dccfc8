// What the HUD shows by map and by the feature switches of world variant 11.
#include "gameui/GameMainUI.h"

void CGameMainUI::OnBtnBackCity(UI*, void*) {}

void CGameMainUI::OnBtnToEnterJRHD(UI*, void*) {}

void CGameMainUI::checkFunctionOpen() {}

void CGameMainUI::releaseHaveToShowPicture() {}
