/*
 * Stands in for the prison boss panel: existing gives null and the request to open does nothing.
 */
#include "gameui/ShenMiTianLao/ShenMiTianLaoUI.h"

CShenMiTianLaoUI* CShenMiTianLaoUI::instance() {
    static CShenMiTianLaoUI panel;
    return &panel;
}
CShenMiTianLaoUI* CShenMiTianLaoUI::existing() {
    return nullptr;
}
void CShenMiTianLaoUI::releaseIfBuilt() {}
void CShenMiTianLaoUI::SendToOpenShenMiTianLao() {}
