/*
 * Builds the single window on first use; the other functions do nothing or return null or false.
 */
#include "gameui/TopUi/TopUi.h"

CTopUi* CTopUi::instance() {
    static CTopUi window;
    return &window;
}
CTopUi* CTopUi::existing() {
    return nullptr;
}
void CTopUi::releaseIfBuilt() {}
void CTopUi::show(bool) {}
bool CTopUi::isShow() const {
    return false;
}
void BtnOnEnterZXTTop(UI*, void*) {}
