#pragma once
// What the monster, NPC, companion, object and plant actors ask of the modules above them
// (combat, the hero, the companion roster, the settings, the contest's statues). An empty entry
// answers "nothing": no hero guild, no fighting companion, nothing hidden, no statue holder.

#include <cstdint>
#include <functional>
#include <string>

class Actor;
namespace pk {
struct Statue;
}

struct ActorClassHooks {
    // The contest's statue record of a kind (1 the champion, 2 the master), null for none.
    std::function<const pk::Statue*(int kind)> statue;  // owner: src/gameui/ChampionUI
};

namespace actorclass {
void setHooks(const ActorClassHooks& hooks);
const ActorClassHooks& hooks();
const pk::Statue* statue(int kind);
}  // namespace actorclass
