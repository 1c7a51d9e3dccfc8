// The dungeon buttons and the monster HP bar.
#include "gameui/GameMainUI.h"

void CGameMainUI::showMonsterHp(int, int, int) {}
