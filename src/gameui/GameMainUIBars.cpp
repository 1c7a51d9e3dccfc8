// The top bar (map corner and its buttons) and the bottom bar (experience and the action progress bar).
#include "gameui/GameMainUI.h"

void CGameMainUI::mainUITop() {}

void CGameMainUI::mainUIBottom() {}

void CGameMainUI::setMainUIExp() {}

void CGameMainUI::onSetMapLineID(int line) {
    m_iMapLine = line;
}

void CGameMainUI::OnMainShowVip(UI*, void*) {}

void CGameMainUI::OnShowActorList(UI*, void*) {}

void CGameMainUI::showAchievements(UI*, void*) {}
