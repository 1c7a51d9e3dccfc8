#pragma once
// Entering and leaving the cross-server maps, after each map load: each setter stores its flag
// in the cross-server state (CrossServerState, which the rest of the game asks), then arriving
// folds the main screen's buttons, hides every open panel but a few and shows that battle's map
// panels; leaving shows again what was hidden. The queries and the server list are the state's.
#include <string>
#include <vector>

#include "BaseModule/Navigation/GatherState.h"
#include "common/base/LifeStep.h"
#include "game/CrossServer/CrossServerState.h"

class CCrossServerSystem {
public:
    static constexpr int kBattlefieldMap = 5000;
    // The guild war's map is the gathering rules' own (its resource points).
    static constexpr int kGuildWarMap = GuildPointState::kGuildWarMap;
    static constexpr int kBossMap = 7000;
    static constexpr int kMeleeMap = 8000;

    static CCrossServerSystem* Instace();
    bool isInCrossServerMap() const { return CrossServerState::get().isInCrossServerMap(); }
    bool isInCrossGuildMap() const { return CrossServerState::get().isInCrossGuildMap(); }
    bool isInCrossBossMap() const { return CrossServerState::get().isInCrossBossMap(); }
    bool isInCrossMeleeMap() const { return CrossServerState::get().isInCrossMeleeMap(); }
    bool isInCross() const { return CrossServerState::get().isInCross(); }
    void setIsInCrossServerMap(bool on);
    void setIsInCrossGuildMap(bool on);
    void setIsInCrossBossMap(bool on);
    void setIsInCrossMeleeMap(bool on);
    // After a map load: sets the flag of a cross-server map, or clears the one that is set.
    void onMapLoaded(int mapId);
    void hideUI(bool hide);
    void updateServerList(const std::vector<pk::GameServerInfo>& servers) {
        CrossServerState::get().updateServerList(servers);
    }
    std::string getServerName(int serverId) const { return CrossServerState::get().getServerName(serverId); }

    const std::vector<std::string>& keepList() const { return m_keep; }
    const std::vector<std::string>& hiddenList() const { return m_hidden; }
    // Leaving the game: the hidden roots are gone with the scene, so nothing is shown again.
    void forgetHidden() { m_hidden.clear(); }
    using LeaveStep = panelroot::Step<&CCrossServerSystem::forgetHidden, panelroot::When::Always>;
    // Back to the start state (flags off, nothing hidden, no servers), for a new session.
    void reset();

private:
    CCrossServerSystem();
    void enterMap();
    std::vector<std::string> m_keep;
    std::vector<std::string> m_hidden;
};
