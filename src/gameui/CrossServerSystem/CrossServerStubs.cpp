/*
 * Keeps one flag per kind of cross-server map in a single shared object and does nothing more: map
 * loads, panel hiding and server lists have no effect here, and each server name comes back empty.
 */
#include "gameui/CrossServerSystem/CrossServerSystem.h"

CCrossServerSystem* CCrossServerSystem::Instace() {
    static CCrossServerSystem system;
    return &system;
}
void CCrossServerSystem::setIsInCrossServerMap(bool on) {
    m_battlefield = on;
}
void CCrossServerSystem::setIsInCrossGuildMap(bool on) {
    m_guildWar = on;
}
void CCrossServerSystem::setIsInCrossBossMap(bool on) {
    m_boss = on;
}
void CCrossServerSystem::setIsInCrossMeleeMap(bool on) {
    m_melee = on;
}
void CCrossServerSystem::onMapLoaded(int) {}
void CCrossServerSystem::hideUI(bool) {}
void CCrossServerSystem::updateServerList(const std::vector<pk::GameServerInfo>&) {}
std::string CCrossServerSystem::getServerName(int) const {
    return {};
}
