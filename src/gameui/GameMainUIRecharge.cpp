// The recharge, VIP and notice icons.
#include "gameui/GameMainUI.h"

void CGameMainUI::loadAllianceNotice() {}

void CGameMainUI::onParnterNotify(UI*, void*) {}

void CGameMainUI::updateRecharge(float) {}

void CGameMainUI::updateVIPIcon() {}
