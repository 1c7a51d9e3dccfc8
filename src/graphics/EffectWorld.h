#pragma once
// What the effects ask of the modules around them: the actor registry, the hero, the HUD (the
// scene's clock is the session's). The effects play the layered animation themselves and reach
// a character through its EffectTarget. The root's wiring (src/common/GameWiring.cpp)
// installs every entry whose owner exists; an empty entry answers "nothing there": no actor
// is found, there is no hero, no shortcut button holds a skill.

#include <functional>

#include "engine/Geometry.h"

class EffectTarget;
class UI;
struct ItemData;

struct EffectHooks {
    // ---- actors ----
    // The character of the registry with that id, as the effects see it; null when gone.
    std::function<EffectTarget*(long long id)> findActor;  // owner: src/game/Actor

    // ---- the hero ----
    // The landed skill icon's skill is learned by the hero now, before the landing is told
    // (its sequence numbers are the session's, session::nextGuidNumber).
    std::function<void(int skillId, int level)> addHeroSkill;  // owner: src/game/Actor/Hero

    // ---- HUD ----
    // Screen position of the shortcut button holding the skill group; false when none does.
    std::function<bool(int skillGroup, eng::Point* out)>
        querySkillPosition;  // owner: src/gameui/NewShortcutPage
    // The looping quality frame of an item on a widget (scales sx, sy).
    std::function<void(UI* widget, const ItemData* item, int tag, float sx, float sy)>
        setQualityAnim;  // owner: src/gameui/Item/ItemCell
};

namespace effect {
void setHooks(const EffectHooks& hooks);
const EffectHooks& hooks();
}  // namespace effect
