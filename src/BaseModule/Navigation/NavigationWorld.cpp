/*
 * Answers the navigation code's questions about the hero, other actors and automatic play by
 * reading the world and HangUpState afresh on each call. It keeps no state, so results hold only
 * for the moment of asking.
 */
#include "BaseModule/Navigation/NavigationWorld.h"

#include <cmath>
#include <vector>

#include "BaseModule/Navigation/NavigationModule.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/HangUp/HangUpState.h"

namespace nav {

CHero* hero() {
    return dynamic_cast<CHero*>(world::hero());
}
Actor* findActor(long long id) {
    return id ? world::findActor(id) : nullptr;
}
long long heroId() {
    Actor* h = world::hero();
    return h ? h->getActorID() : 0;
}
int mapId() {
    return world::mapId();
}

float distSq(const eng::Point& a, const eng::Point& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
// Truncates rather than rounds: points 3 apart on both axes are about 4.24 away and give 4.
int wholeDistance(const eng::Point& a, const eng::Point& b) {
    return static_cast<int>(std::sqrt(distSq(a, b)));
}

bool hangUpRunning() {
    return HangUpState::get().getGuaji();
}
int hangUpRange() {
    return HangUpState::get().GetRange();
}
int hangUpStartMap() {
    return HangUpState::get().getStartMap();
}
eng::Point hangUpStartPos() {
    return HangUpState::get().getStartPos();
}

int huntingRadius(int camp) {
    switch (camp) {
        case 0:
            return 180;
        case 1:
            return 200;
        case 2:
            return 260;
        case 3:
            return 200;
        default:
            return 0;
    }
}

bool outOfHuntingArea() {
    if (!hangUpRunning()) return false;
    const int range = hangUpRange();
    if (range == 2) return false;
    Actor* h = world::hero();
    if (!h) return false;
    // 250000 is 500 squared, so exactly 500 pixels from the start already counts as outside. On a
    // different map than the start map the answer is true without measuring.
    if (hangUpStartMap() == mapId()) return distSq(h->getPosition(), hangUpStartPos()) >= 250000.f;
    return true;
}

bool anyAttackable() {
    ActorManager* registry = ActorManager::current();
    CHero* h = hero();
    if (!registry || !h) return false;
    std::vector<Actor*> actors;
    registry->getActors(ACTORTYPE_MONSTER, actors);
    // Players are considered only if the monster list is empty; a list of dead monsters still
    // keeps them out.
    if (actors.empty()) registry->getActors(ACTORTYPE_PLAYER, actors);
    for (Actor* a : actors)
        if (!a->isDead() && h->canAttackTarget(a)) return true;
    return false;
}

}  // namespace nav
