/*
 * Gives the hub inert bodies: instance() returns one static object, existing() returns null, and
 * showing or switching pages does nothing.
 */
#include "gameui/ChanllengePanelUi/ChanllengePanelUi.h"

ChanllengePanelUi* ChanllengePanelUi::instance() {
    static ChanllengePanelUi hub;
    return &hub;
}
ChanllengePanelUi* ChanllengePanelUi::existing() {
    return nullptr;
}
void ChanllengePanelUi::releaseIfBuilt() {}
void ChanllengePanelUi::setVisible(bool) {}
bool ChanllengePanelUi::isVisible() const {
    return false;
}
void ChanllengePanelUi::changeSeLectType() {}
