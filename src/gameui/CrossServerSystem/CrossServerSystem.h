#pragma once
// Which cross-server map the hero stands on (battlefield 5000, guild war 6000, boss 7000,
// melee 8000), set after each map load, and the login server's game-server list for names.
// Arriving on such a map folds the main screen's buttons, hides every open panel but a few
// and shows that battle's map panels; leaving shows again what was hidden.
#include <string>
#include <vector>

#include "BaseModule/Navigation/GatherState.h"

namespace pk {
struct GameServerInfo;
}

class CCrossServerSystem {
public:
    static constexpr int kBattlefieldMap = 5000;
    // The guild war's map is the gathering rules' own (its resource points).
    static constexpr int kGuildWarMap = GuildPointState::kGuildWarMap;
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

    const std::vector<std::string>& keepList() const { return m_keep; }
    const std::vector<std::string>& hiddenList() const { return m_hidden; }
    // Leaving the game: the hidden roots are gone with the scene, so nothing is shown again.
    void forgetHidden() { m_hidden.clear(); }
    // Back to the start state (flags off, nothing hidden, no servers), for a new session.
    void reset();

private:
    CCrossServerSystem();
    void enterMap();
    std::vector<std::string> m_keep;
    std::vector<std::string> m_hidden;
    std::vector<std::pair<std::string, std::string>> m_servers;  // id text, display name
    bool m_battlefield = false;
    bool m_guildWar = false;
    bool m_boss = false;
    bool m_melee = false;
};
