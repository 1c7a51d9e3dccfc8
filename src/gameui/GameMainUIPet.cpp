// The companion return prompt and the ride button.
#include "gameui/GameMainUI.h"

void CGameMainUI::LoadZORTSWWUI() {}

void CGameMainUI::UpdateZORTSWWUI(float) {}

void CGameMainUI::resetZORTSWW() {}

void CGameMainUI::OpenZORTSWWUI() {}

void CGameMainUI::onMainRideBtnUP(UI*, void*) {}
