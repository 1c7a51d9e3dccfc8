#include "gameui/ZORCard/ZORCardTips.h"

// Stubs until the module is built.
CZORCardTips* CZORCardTips::Instace() {
    static CZORCardTips s;
    return &s;
}
void CZORCardTips::unInit() {}
void CZORCardTips::show(bool, int) {}
bool CZORCardTips::isShow() const {
    return false;
}
void CZORCardTips::loadPetInfo(int) {}
