#pragma once
// What the navigation actions and tasks read of the world and of automatic play: the hero,
// actor look-ups, distances and the hunting area.

#include "engine/Geometry.h"

class Actor;
class CHero;

namespace nav {

CHero* hero();
Actor* findActor(long long id);
long long heroId();
int mapId();

// Squared distance in map pixels, as floats.
float distSq(const eng::Point& a, const eng::Point& b);
// Distance truncated to whole pixels.
int wholeDistance(const eng::Point& a, const eng::Point& b);

// Automatic play's switches, read through the module's hooks (off without them).
bool hangUpRunning();
int hangUpRange();
int hangUpStartMap();
eng::Point hangUpStartPos();
// The hunting radius around the start point for a camp, 0 for no limit.
int huntingRadius(int camp);
// The hero has left the hunting area of a running automatic play.
bool outOfHuntingArea();
// The registry's monsters (its players when there is no monster) hold one the hero may attack.
bool anyAttackable();

}  // namespace nav
