/*
 * Gives both panels bodies that display nothing: Instace() returns one static object, Show() has
 * no effect and isShow() is false.
 */
#include "gameui/DailyItemMap/DailyItemMap.h"

CDailyItemMap* CDailyItemMap::Instace() {
    static CDailyItemMap panel;
    return &panel;
}
// Always null, so callers must test the result before using it.
CDailyItemMap* CDailyItemMap::existing() {
    return nullptr;
}
void CDailyItemMap::releaseIfBuilt() {}
void CDailyItemMap::Show(bool) {}
bool CDailyItemMap::isShow() const {
    return false;
}

CItemMapEnd* CItemMapEnd::Instace() {
    static CItemMapEnd panel;
    return &panel;
}
CItemMapEnd* CItemMapEnd::existing() {
    return nullptr;
}
void CItemMapEnd::releaseIfBuilt() {}
void CItemMapEnd::Show(bool) {}
bool CItemMapEnd::isShow() const {
    return false;
}
