#pragma once
// What the monster, NPC, companion, object and plant actors ask of the modules above them
// (targeting, combat, the hero, the companion roster, the settings, the contest's statues). An
// empty entry answers "nothing": no target, no hero guild, no fighting companion, nothing
// hidden, no statue holder.

#include <cstdint>
#include <functional>
#include <string>

class Actor;
namespace pk {
struct Statue;
}

struct ActorClassHooks {
    // The current target's actor id, 0 for none.
    std::function<long long()> targetId;  // owner: src/gameui/Target
    // The target frame looks at its actor again (a companion that mounts leaves it).
    std::function<void()> refreshTarget;  // owner: src/gameui/Target
    // A party monster offers its item to use on it.
    std::function<void(Actor* monster)> offerUseItem;  // owner: src/gameui/Target
    // The contest's statue record of a kind (1 the champion, 2 the master), null for none.
    std::function<const pk::Statue*(int kind)> statue;  // owner: src/gameui/ChampionUI
};

namespace actorclass {
void setHooks(const ActorClassHooks& hooks);
const ActorClassHooks& hooks();
long long targetId();
const pk::Statue* statue(int kind);
}  // namespace actorclass
