#pragma once
// The hero's team as the server reports it: team id (0 = none), leader, ordered members and the
// two auto-accept flags. Every change ends in updateTeamUI, which tells the views through
// teamEvents(). The actors, the chat and the panels ask it directly. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "common/Events/ModelEvents.h"
#include "common/base/LifeStep.h"

namespace pk {
struct teamMemberInfo;
struct shortTeamMemberInfo;
struct teamInfo;
struct addTeamMember;
struct updateTeamMemberInfo;
struct teamPlayerOffline;
struct teamPlayerQuit;
struct teamPlayerKickOut;
struct teamDisbanded;
struct teamChangeLeader;
}  // namespace pk

struct TeamMemberData {
    int64_t playerID = 0;
    bool memberLineMark = false;  // online
    // Whether the member led when the record was built; leader tests use isMemberTeamLeader.
    bool leaderMark = false;
    std::string name;
    int camp = 0;
    int sex = 0;
    int mapID = 0;
    int reserved = 0;
    int posX = 0;
    int posY = 0;
    int hpPercent = 0;
    int level = 0;

    bool getMemberLineMark() const { return memberLineMark; }
    // "Icon/PlayerIcon/ph%d.png" numbers the portrait by class line and sex.
    int portraitNumber() const { return camp * 2 + sex + 1; }
    // The life bars draw the percentage kept within 0..100, whatever the server sent.
    int shownHpPercent() const { return hpPercent < 0 ? 0 : hpPercent > 100 ? 100 : hpPercent; }
};

struct TeamEvents {
    // The team changed: the main screen's cells, the team panel's list and the map window's
    // member dots redraw, in that order (one listener, in the team panel's file).
    ModelEvent<> changed;
};

// The one set of events; never destroyed.
TeamEvents& teamEvents();

class CTeam_logicCfg {
public:
    static CTeam_logicCfg* Instance();

    int64_t GetTeamID() const { return teamID; }
    bool ChickMySelfInTeam() const { return teamID != 0; }
    // False while no hero exists.
    bool isHeroTeamLeader();
    bool isLeader(int64_t id) const { return id == leaderID; }
    bool isMemberTeamLeader(int64_t id) const { return isLeader(id); }
    bool isPlayerInTeam(int64_t id) const { return getMemberDataByPlayerID(id) != nullptr; }
    const TeamMemberData* getMemberDataByPlayerID(int64_t id) const;
    TeamMemberData* getMemberDataByPlayerID(int64_t id);
    const std::vector<TeamMemberData>& getMemberDatas() const { return members; }
    int64_t getLeaderID() const { return leaderID; }

    void SetPlayerInviteState(bool on) { playerInviteState = on; }
    bool GetInivtState() const { return playerInviteState; }
    void SetLeaderReqseJoinState(bool on) { leaderJoinState = on; }
    bool GetRqustState() const { return leaderJoinState; }

    // As leader: invite into the team; as a plain member: refused with a tip; alone: make a team.
    void inviteCreateJoinTeam(int64_t id);
    // Counts a refresh and tells the views (teamEvents().changed).
    void updateTeamUI();
    void Uninitialize();
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using LeaveStep = panelroot::Step<&CTeam_logicCfg::Uninitialize, panelroot::When::Always>;

    void OnteamInfo(const pk::teamInfo& msg);
    void OnaddTeamMember(const pk::addTeamMember& msg);
    void OnupdateTeamMemberInfo(const pk::updateTeamMemberInfo& msg);
    void OnteamPlayerOffline(const pk::teamPlayerOffline& msg);
    void OnteamPlayerQuit(const pk::teamPlayerQuit& msg);
    void OnteamPlayerKickOut(const pk::teamPlayerKickOut& msg);
    void OnteamDisbanded(const pk::teamDisbanded& msg);
    void OnteamChangeLeader(const pk::teamChangeLeader& msg);

    // The refreshes run so far (every updateTeamUI counts one).
    int refreshCount() const { return m_refreshes; }
    // The text shown for a team result code, 0 for none.
    static int resultText(int result);

protected:
    TeamMemberData memberFrom(const pk::teamMemberInfo& info) const;
    // Removes the first member with the id; false when none has it.
    bool removeMember(int64_t id);
    void clearTeam();

    int64_t teamID = 0;
    int64_t leaderID = 0;
    std::vector<TeamMemberData> members;
    bool playerInviteState = false;
    bool leaderJoinState = false;
    int m_refreshes = 0;
};

#define gTeamLogicCfg (CTeam_logicCfg::Instance())
