#pragma once
// Which cross-server map the hero stands on (battlefield 5000, guild war 6000, boss 7000,
// melee 8000), set after each map load, and the login server's game-server list for names.
#include <string>
#include <vector>

namespace pk {
struct GameServerInfo;
}

class CCrossServerSystem {
public:
    static constexpr int kBattlefieldMap = 5000;
    static constexpr int kGuildWarMap = 6000;
    static constexpr int kBossMap = 7000;
    static constexpr int kMeleeMap = 8000;

    static CCrossServerSystem* Instace();
    bool isInCrossServerMap() const { return m_battlefield; }
    bool isInCrossGuildMap() const { return m_guildWar; }
    bool isInCrossBossMap() const { return m_boss; }
    bool isInCrossMeleeMap() const { return m_melee; }
    bool isInCross() const { return m_battlefield || m_guildWar || m_boss || m_melee; }
    void setIsInCrossServerMap(bool on);
    void setIsInCrossGuildMap(bool on);
    void setIsInCrossBossMap(bool on);
    void setIsInCrossMeleeMap(bool on);
    // After a map load: sets the flag of a cross-server map, or clears the one that is set.
    void onMapLoaded(int mapId);
    void hideUI(bool hide);
    void updateServerList(const std::vector<pk::GameServerInfo>& servers);
    std::string getServerName(int serverId) const;

private:
    CCrossServerSystem() = default;
    bool m_battlefield = false;
    bool m_guildWar = false;
    bool m_boss = false;
    bool m_melee = false;
};
