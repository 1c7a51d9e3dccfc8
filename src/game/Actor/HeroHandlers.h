#pragma once
// The hero's general message handlers (property, money and experience changes, server-kept
// variables, hatred, skill cool-downs, other players' looks) and what they ask of the modules
// above the actors; the gain notices and the panels' other calls are the hero's events
// (HeroEvents.h).

#include <functional>
#include <string>
#include <vector>

// What the hero asks of the panels above it and needs an answer to: the fight-point shares that
// the equipment windows hold. What the hero only tells (a value changed, a popup to show, its
// frame) is an event (HeroEvents.h).
struct HeroHooks {
    // The worn equipment's share of the fighting power.
    std::function<int()> equipFightPoint;  // owner: src/gameui/PlayerEquipAtrUI
    // The mount's level points plus its worn equipment's base points.
    std::function<int()> mountFightPoint;  // owner: src/gameui/HorseGrowUI
};

namespace hero {
void setHooks(const HeroHooks& hooks);
const HeroHooks& hooks();
// Levels gained by the last level change and not yet counted by an experience message.
int levelsGainedSinceExp();
}  // namespace hero
