/*
 * Gives the three panel classes bodies that do nothing, so callers can run without a window behind
 * them. instance() still hands out one static object per class, while existing() returns null, so
 * code that tests existing() first skips the panel. Setters and message handlers drop their
 * arguments, and getters answer zero or false.
 */
#include "gameui/CopyMapUI/CopyMapUI.h"

CopyMapUI* CopyMapUI::instance() {
    static CopyMapUI panel;
    return &panel;
}
CopyMapUI* CopyMapUI::existing() {
    return nullptr;
}
void CopyMapUI::releaseIfBuilt() {}
void CopyMapUI::setMapDataID(int) {}
// An id passed to setMapDataID is not kept, so this is 0 even right after a set.
int CopyMapUI::getMapDataID() const {
    return 0;
}
void CopyMapUI::show(bool, int) {}
void CopyMapUI::onChangedMap() {}
void CopyMapUI::OnGS2U_MyCopyMapCDInfo(const pk::GS2U_MyCopyMapCDInfo&) {}

CWipeoutUI* CWipeoutUI::instance() {
    static CWipeoutUI panel;
    return &panel;
}
CWipeoutUI* CWipeoutUI::existing() {
    return nullptr;
}
void CWipeoutUI::releaseIfBuilt() {}
void CWipeoutUI::init() {}
void CWipeoutUI::wipeOutUIInit() {}
void CWipeoutUI::update(const MapSettingData*) {}
void CWipeoutUI::showWipeOutUI(bool) {}
bool CWipeoutUI::isShown() const {
    return false;
}

CRaidCopyMap* CRaidCopyMap::Instace() {
    static CRaidCopyMap panel;
    return &panel;
}
CRaidCopyMap* CRaidCopyMap::existing() {
    return nullptr;
}
void CRaidCopyMap::releaseIfBuilt() {}
bool CRaidCopyMap::isInRaid() const {
    return false;
}
int CRaidCopyMap::getCopyMapID() const {
    return 0;
}
int CRaidCopyMap::getInRaidingCount() const {
    return 0;
}
int CRaidCopyMap::getFreeCount() const {
    return 0;
}
void CRaidCopyMap::Show(bool, int) {}
void CRaidCopyMap::update(float) {}
