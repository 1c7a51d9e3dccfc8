#pragma once
// An actor to approach: a chosen actor id, or the kind and data id of actors to look for, with
// the skills queued for it.

#include <vector>

#include "BaseModule/Navigation/NavigationTarget.h"

class ActorTarget : public NavigationTarget {
public:
    ActorTarget() : NavigationTarget(NavigationTargetType_Actor) {}

    void SetActorID(long long id) { m_actorId = id; }
    long long GetActorID() const { return m_actorId; }
    void SetDataID(int id) { m_dataId = id; }
    int GetDataID() const { return m_dataId; }
    void SetActorType(int type) { m_actorType = type; }
    int GetActorType() const { return m_actorType; }
    void SetSkillID(int id) { m_skillId = id; }
    // The first queued skill that is ready, else the target's own skill.
    int GetSkillID() const;

    // Only skills with a table row that the hero has learned, each once.
    void pushToBeUsingSkills(int skillId);
    void skillHasBeenUsed(int skillId);
    void cleanToBeUsingSkills() { m_queue.clear(); }
    const std::vector<int>& getToBeUsingSkills() const { return m_queue; }

private:
    long long m_actorId = 0;
    int m_dataId = 0;
    int m_actorType = 0;
    int m_skillId = 0;
    std::vector<int> m_queue;
};
