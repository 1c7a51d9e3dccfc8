/*
 * Gives the guild-war window and its four map panels bodies that do nothing, so callers can use
 * them with no UI behind them. Each accessor returns a static object built on its first call, so
 * the pointer is not null and stays the same. canCollect answers true for any object id.
 */
#include "gameui/CrossGuild/CrossGuildPanels.h"

CCrossGuildUI* CCrossGuildUI::Instace() {
    static CCrossGuildUI ui;
    return &ui;
}
void CCrossGuildUI::show(bool) {}
void CCrossGuildUI::selectPage(int) {}
void CCrossGuildUI::unInit() {}

CCrossGuildScore* CCrossGuildScore::Instace() {
    static CCrossGuildScore panel;
    return &panel;
}
void CCrossGuildScore::show(bool) {}
void CCrossGuildScore::update(float) {}
void CCrossGuildScore::unInit() {}

CCrossGuildEnd* CCrossGuildEnd::Instace() {
    static CCrossGuildEnd panel;
    return &panel;
}
void CCrossGuildEnd::show(bool) {}
void CCrossGuildEnd::unInit() {}

CCrossGuildKill* CCrossGuildKill::Instace() {
    static CCrossGuildKill panel;
    return &panel;
}
void CCrossGuildKill::show(bool) {}
void CCrossGuildKill::unInit() {}

CCrossGuildResourse* CCrossGuildResourse::Instace() {
    static CCrossGuildResourse panel;
    return &panel;
}
void CCrossGuildResourse::show(bool) {}
bool CCrossGuildResourse::canCollect(int) const {
    return true;
}
void CCrossGuildResourse::unInit() {}
