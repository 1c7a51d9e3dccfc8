#pragma once
// The hero's general message handlers (property, money and experience changes, server-kept
// variables, hatred, skill cool-downs, other players' looks) and what they ask of the modules
// above the actors; the gain notices and the panels' other calls are the hero's events
// (HeroEvents.h).

#include <functional>
#include <string>
#include <vector>

// The fight point's equipment and mount shares are read from FightPointState
// (game/Item/FightPointState.h); what the hero only tells (a value changed, a popup to show, its
// frame) is an event (HeroEvents.h).

namespace hero {
// Levels gained by the last level change and not yet counted by an experience message.
int levelsGainedSinceExp();
}  // namespace hero
