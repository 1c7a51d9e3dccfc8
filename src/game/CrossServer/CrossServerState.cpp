/*
 * Keeps the login server's list as pairs of id text and display name, replaced whole on each
 * update and searched front to back.
 */
#include "game/CrossServer/CrossServerState.h"

#include "protocol/LS2User.h"

CrossServerState& CrossServerState::get() {
    static CrossServerState* state = new CrossServerState;
    return *state;
}

void CrossServerState::reset() {
    m_servers.clear();
    m_battlefield = m_guildWar = m_boss = m_melee = false;
    m_championGuild.clear();
    m_championServer = 0;
}

void CrossServerState::updateServerList(const std::vector<pk::GameServerInfo>& servers) {
    m_servers.clear();
    m_servers.reserve(servers.size());
    for (const pk::GameServerInfo& s : servers) m_servers.emplace_back(s.serverNo, s.serverName);
}

std::string CrossServerState::getServerName(int serverId) const {
    // The ids are stored as text, so 12 is looked up as "12"; the first match wins.
    const std::string id = std::to_string(serverId);
    for (const auto& [no, name] : m_servers) {
        if (no == id) return name;
    }
    return {};
}
