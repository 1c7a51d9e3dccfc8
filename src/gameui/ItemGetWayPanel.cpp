#include "gameui/ItemGetWayPanel.h"

CItemGetWayPanel* CItemGetWayPanel::Instace() {
    static CItemGetWayPanel panel;
    return &panel;
}

void CItemGetWayPanel::init() {}
void CItemGetWayPanel::uninit() {}
void CItemGetWayPanel::show(int, bool) {}
