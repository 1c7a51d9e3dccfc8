/*
 * Carries the map id and point of a walking task, with a skill id and a radius beside them;
 * RoutingPositionAction finds it by casting the task's target, and the fields start at zero.
 */
#pragma once
// A point on a map to walk to.

#include "BaseModule/Navigation/NavigationTarget.h"
#include "engine/Geometry.h"

class PositionTarget : public NavigationTarget {
public:
    PositionTarget() : NavigationTarget(NavigationTargetType_Position) {}

    void SetPosition(const eng::Point& p) { m_pos = p; }
    const eng::Point& GetPosition() const { return m_pos; }
    void SetMapID(int id) { m_mapId = id; }
    int GetMapID() const { return m_mapId; }
    int getRadius() const { return m_radius; }
    void setSkillID(int id) { m_skillId = id; }
    int getSkillID() const { return m_skillId; }

private:
    eng::Point m_pos{0, 0};
    int m_mapId = 0;
    int m_radius = 0;
    int m_skillId = 0;
};
