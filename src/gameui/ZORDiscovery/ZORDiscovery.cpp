#include "gameui/ZORDiscovery/ZORDiscovery.h"

// Stubs until the module is built.
CZORDiscovery* CZORDiscovery::Instace() {
    static CZORDiscovery s;
    return &s;
}
void CZORDiscovery::unInit() {}
void CZORDiscovery::update() {}
CChooseZORTeam* CChooseZORTeam::Instace() {
    static CChooseZORTeam s;
    return &s;
}
void CChooseZORTeam::unInit() {}
void CChooseZORTeam::updateTeamInfo() {}
CDiscoveryResult* CDiscoveryResult::Instace() {
    static CDiscoveryResult s;
    return &s;
}
void CDiscoveryResult::unInit() {}
void CDiscoveryResult::updateDiscoveryResult(pk::GS2U_TreasureInfoList*) {}
void CDiscoveryResult::setDiscoveryResult(pk::GS2U_teamTreasureList*) {}
