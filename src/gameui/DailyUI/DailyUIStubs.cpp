/*
 * Gives the daily window's methods empty bodies and fixed answers, so nothing is shown, selected
 * or counted through them.
 */
#include "gameui/DailyUI/DailyUI.h"

CDailyUI* CDailyUI::instance() {
    static CDailyUI window;
    return &window;
}
// Null makes callers that test for a window skip it, while instance() still hands out a valid
// object built on first use.
CDailyUI* CDailyUI::existing() {
    return nullptr;
}
void CDailyUI::releaseIfBuilt() {}
void CDailyUI::show(bool, int, bool) {}
bool CDailyUI::isShow() const {
    return false;
}
int CDailyUI::getCurPanel() const {
    return 0;
}
int CDailyUI::getSelectedCopyMap() const {
    return 0;
}
void CDailyUI::setSelectedCopyMap(int) {}
int CDailyUI::getQuickTeamMap() const {
    return 0;
}
void CDailyUI::setCopyMapCDInfo(const pk::GS2U_MyCopyMapCDInfo&) {}
int CDailyUI::getCopyMapEnterCount(int) const {
    return 0;
}
void CDailyUI::updateCopyMapList() {}
void CDailyUI::updateCopyMapDetailUI(int) {}
void CDailyUI::openSelectActivity(int, int) {}
void CDailyUI::updateRaidTime(int, float) {}
void CDailyUI::check_notify(float) {}
void OnBtnJoinActivity(UI*, void*) {}
void OnBtnFlyActivity(UI*, void*) {}
void clickActivityPanel(UI*, void*) {}
