// The sit-down button of the HUD.
#include "gameui/GameMainUI.h"
#include "gameui/SitDown.h"

void CGameMainUI::OnBtnSitDown(UI*, void*) {
    onRequestSitDown();
}
