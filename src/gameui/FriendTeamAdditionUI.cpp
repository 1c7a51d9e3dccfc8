/*
 * Marks the window's object as not initialised and changes nothing else.
 */
#include "gameui/FriendTeamAdditionUI.h"

void CFriendTeamAdditionUI::unInit() {
    object().m_initialised = false;
}
