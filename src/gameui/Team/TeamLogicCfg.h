/*
 * Keeps one shared team record that callers query by player id. Being in a team is judged by
 * teamID alone, leadership by leaderID and membership by a search of the vector, so the three have
 * to change together to give matching answers.
 */
#pragma once
// The hero's team as the server reports it: team id (0 = none), leader, ordered members and the
// two auto-accept flags. Every change ends in updateTeamUI.

#include <cstdint>
#include <string>
#include <vector>

struct TeamMemberData {
    int64_t playerID = 0;
    std::string name;
    int level = 0;
    int job = 0;
    int sex = 0;
    int hp = 0;
    int maxHp = 0;
    int mapId = 0;
    bool online = true;
};

class CTeam_logicCfg {
public:
    static CTeam_logicCfg* Instance();

    int64_t GetTeamID() const { return teamID; }
    bool ChickMySelfInTeam() const { return teamID != 0; }
    bool isHeroTeamLeader();
    // Compares ids only and does not check that the player is among the members.
    bool isLeader(int64_t id) const { return id == leaderID; }
    bool isMemberTeamLeader(int64_t id) const { return isLeader(id); }
    bool isPlayerInTeam(int64_t id) const { return getMemberDataByPlayerID(id) != nullptr; }
    const TeamMemberData* getMemberDataByPlayerID(int64_t id) const;
    // Gives write access to the stored entry itself, so edits take effect in place.
    TeamMemberData* getMemberDataByPlayerID(int64_t id);
    const std::vector<TeamMemberData>& getMemberDatas() const { return members; }
    int64_t getLeaderID() const { return leaderID; }

    void inviteCreateJoinTeam(int64_t id);
    void updateTeamUI();
    void Uninitialize();

protected:
    int64_t teamID = 0;
    int64_t leaderID = 0;
    std::vector<TeamMemberData> members;
    bool playerInviteState = false;
    bool leaderJoinState = false;
};

// Expands to a call, so each use reaches the one object made on first access.
#define gTeamLogicCfg (CTeam_logicCfg::Instance())
