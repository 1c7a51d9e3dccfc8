/*
 * Defines the two target globals and a coolie window without behaviour. instance() hands out a
 * singleton, while existing() reports none, so callers that test it skip their window work.
 */
#include "gameui/SlaveSystem/SlaveSystemMainUI.h"

int64_t gSlaveSystemTargetID = 0;
std::string gSlaveTargetName;

CSlaveSystemMainUI* CSlaveSystemMainUI::instance() {
    static CSlaveSystemMainUI window;
    return &window;
}
CSlaveSystemMainUI* CSlaveSystemMainUI::existing() {
    return nullptr;
}
void CSlaveSystemMainUI::releaseIfBuilt() {}
void CSlaveSystemMainUI::ShowMainUI(bool) {}
void CSlaveSystemMainUI::Update(float) {}
void CSlaveSystemMainUI::SendToFightReady() {}
int64_t CSlaveSystemMainUI::GetAttactID() const {
    return 0;
}
