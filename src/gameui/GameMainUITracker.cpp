// The quest tracker ("TaskShortCutUI.ui").
#include "gameui/GameMainUI.h"

void CGameMainUI::loadTracker() {}

void CGameMainUI::UpdateTaskShortCut() {}
