#pragma once
// What a navigation task goes for: an actor or a point.

#include "BaseModule/Navigation/NavigationDefine.h"

class NavigationTarget {
public:
    explicit NavigationTarget(NavigationTargetType type) : m_type(type) {}
    virtual ~NavigationTarget() = default;
    NavigationTarget(const NavigationTarget&) = delete;
    NavigationTarget& operator=(const NavigationTarget&) = delete;

    NavigationTargetType GetTargetType() const { return m_type; }

private:
    NavigationTargetType m_type;
};
