// The right-side short buttons and the social buttons.
#include "gameui/GameMainUI.h"

void CGameMainUI::resetShortButtons() {}

void CGameMainUI::showMainShortBtn(int, bool) {}

void CGameMainUI::showMainShortBtnAnimation(int, bool) {}

void CGameMainUI::updateShortBtnPos(float) {}

void CGameMainUI::updateSheJiaoPos(float) {}

UI* CGameMainUI::wingShortButton() const {
    return nullptr;
}
