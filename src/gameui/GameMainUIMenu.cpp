// The main menu (table "menu") and its unlocking by level.
#include "gameui/GameMainUI.h"

void CGameMainUI::mainMenuInit() {}

void CGameMainUI::mainMenuUI() {}

void CGameMainUI::freeMenuData() {}

void CGameMainUI::updateMenuAnim(float) {}

void CGameMainUI::activatingMenuByPlayerLevel() {}

void CGameMainUI::showMenu(bool, int) {}

bool CGameMainUI::getMainMenuIsShow() const {
    return false;
}
