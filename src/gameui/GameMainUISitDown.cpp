// The sit-down button of the HUD.
#include "gameui/GameMainUI.h"

void CGameMainUI::OnBtnSitDown(UI*, void*) {}
