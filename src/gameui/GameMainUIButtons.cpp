// The function-button groups ("Main_Gn.ui").
#include "gameui/GameMainUI.h"

void CGameMainUI::onShowGongNeng(UI*, void*) {}

void CGameMainUI::onDissapperGongNeng(UI*, void*) {}

void CGameMainUI::updateGongNengBtn(float) {}

void CGameMainUI::clearGongNengBtn() {}

void CGameMainUI::onFunctionRowHidden() {}
