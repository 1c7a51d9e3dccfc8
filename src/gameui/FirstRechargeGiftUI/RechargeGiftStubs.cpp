// Placeholders until the recharge gift windows are built.
#include "gameui/FirstRechargeGiftUI/FirstRechargeGiftUI.h"
#include "gameui/FirstRechargeGiftUI/RechargeGiftPerUI.h"

namespace {
// Shared by getIsSet and setIsSet, so a value that was set is read back although m_isSet is not
// touched.
bool s_isSet = false;
}

CFirstRechargeGiftUI* CFirstRechargeGiftUI::instance() {
    // Created on the first call and kept until the program ends.
    static CFirstRechargeGiftUI ui;
    return &ui;
}
void CFirstRechargeGiftUI::open() {}
void CFirstRechargeGiftUI::uninit() {}
void CFirstRechargeGiftUI::setButtonState() {}
bool CFirstRechargeGiftUI::getIsSet() {
    return s_isSet;
}
void CFirstRechargeGiftUI::setIsSet(bool set) {
    s_isSet = set;
}

CRechargeGiftPerUI* CRechargeGiftPerUI::instance() {
    static CRechargeGiftPerUI ui;
    return &ui;
}
// Null means there is no tree to host, so a caller has to check the result.
UI* CRechargeGiftPerUI::getUI() {
    return nullptr;
}
void CRechargeGiftPerUI::open() {}
void CRechargeGiftPerUI::uninit() {}
