/*
 * Supplies the shared team object, its member lookups and its reset; an id that is not found gives
 * null.
 */
#include "gameui/Team/TeamLogicCfg.h"

#include "common/GameScene.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"

CTeam_logicCfg* CTeam_logicCfg::Instance() {
    static CTeam_logicCfg s_team;
    return &s_team;
}

// Without an actor manager or a hero the answer is false.
bool CTeam_logicCfg::isHeroTeamLeader() {
    ActorManager* actors = GameScene::GetActorManager();
    Actor* hero = actors ? actors->GetHero() : nullptr;
    return hero && hero->getActorID() == leaderID;
}

// The pointer leads into the vector, so it must not be kept across a change of the members.
const TeamMemberData* CTeam_logicCfg::getMemberDataByPlayerID(int64_t id) const {
    for (const auto& m : members)
        if (m.playerID == id) return &m;
    return nullptr;
}

TeamMemberData* CTeam_logicCfg::getMemberDataByPlayerID(int64_t id) {
    for (auto& m : members)
        if (m.playerID == id) return &m;
    return nullptr;
}

void CTeam_logicCfg::inviteCreateJoinTeam(int64_t) {}
void CTeam_logicCfg::updateTeamUI() {}

// Resets both ids, the members and the flags together, so no leader outlives its team.
void CTeam_logicCfg::Uninitialize() {
    teamID = 0;
    leaderID = 0;
    members.clear();
    playerInviteState = false;
    leaderJoinState = false;
}
