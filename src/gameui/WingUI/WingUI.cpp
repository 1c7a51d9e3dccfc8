#include "gameui/WingUI/WingUI.h"

// Stand-in bodies; the wing window replaces them.
CWingUI* CWingUI::Instace() {
    static CWingUI s;
    return &s;
}
void CWingUI::init() {}
void CWingUI::unInit() {}
void CWingUI::Show(bool, int) {}
void CWingUI::changePage(int) {}
void CWingUI::updatePage() {}
void CWingUI::updateAllWingsInfo(const pk::GS2U_WingsInfo*) {}
void CWingUI::updateWing(const pk::Wings*) {}
void CWingUI::equipWing(int64_t) {}
WingServerData* CWingUI::findWingData(int wingId) {
    for (WingServerData& w : m_wingList)
        if (w.wingID == wingId) return &w;
    return nullptr;
}
int64_t CWingUI::getWingServerID(int wingId) {
    const WingServerData* w = findWingData(wingId);
    return w ? w->serverID : 0;
}
bool CWingUI::isWingMax(int) {
    return false;
}
float CWingUI::calculateGemAtk(GemType, float) {
    return 0.f;
}
void CWingUI::addWingAnimation() {}
void CWingUI::updateAnimationUI(UI*, int, bool) {}
void CWingUI::updateAllPage() {}
void CWingUI::clearCombine() {}
