#pragma once
// Which cross-server map the hero stands on (battlefield 5000, guild war 6000, boss 7000,
// melee 8000) and the login server's game-server list for the names of other servers' players.
// The actors, the chat and the panels ask it directly. Only the cross-server panel system
// (CCrossServerSystem) sets the flags, each as the first step of entering or leaving that
// kind's map; its setters then fold and hide the panels. Main thread only.
#include <string>
#include <utility>
#include <vector>

namespace pk {
struct GameServerInfo;
}

class CrossServerState {
public:
    // The one state, for the whole run.
    static CrossServerState& get();

    bool isInCrossServerMap() const { return m_battlefield; }
    bool isInCrossGuildMap() const { return m_guildWar; }
    bool isInCrossBossMap() const { return m_boss; }
    bool isInCrossMeleeMap() const { return m_melee; }
    bool isInCross() const { return m_battlefield || m_guildWar || m_boss || m_melee; }
    // Store one flag, nothing more.
    void setIsInCrossServerMap(bool on) { m_battlefield = on; }
    void setIsInCrossGuildMap(bool on) { m_guildWar = on; }
    void setIsInCrossBossMap(bool on) { m_boss = on; }
    void setIsInCrossMeleeMap(bool on) { m_melee = on; }

    void updateServerList(const std::vector<pk::GameServerInfo>& servers);
    // The display name of a game server, "" when it is not listed.
    std::string getServerName(int serverId) const;

    // The cross-server guild war's champion guild (its statue shows it); "" while none.
    void setGuildChampion(const std::string& guildName, int serverId) {
        m_championGuild = guildName;
        m_championServer = serverId;
    }
    const std::string& championGuildName() const { return m_championGuild; }
    int championServerId() const { return m_championServer; }

    // Flags off, no servers, no champion (a new session in tests).
    void reset();

private:
    CrossServerState() = default;

    std::vector<std::pair<std::string, std::string>> m_servers;  // id text, display name
    std::string m_championGuild;
    int m_championServer = 0;
    bool m_battlefield = false;
    bool m_guildWar = false;
    bool m_boss = false;
    bool m_melee = false;
};
