#pragma once
// What the effects and the animation widget ask of the modules around them: the layered
// animation, the actors, the hero, the HUD, the camera and the scene's clock. The root's
// wiring (src/common/GameWiring.cpp) installs every entry whose owner exists; an empty
// entry answers "nothing there": no actor is found, there is no hero,
// no shortcut button holds a skill, the camera stands at (0, 0), the scene runs.

#include <functional>

#include "engine/Geometry.h"
#include "graphics/ActorType.h"

class Actor;
class Animation;
class ASprite;
class SFXModule;
class UI;
struct ItemData;
namespace eng {
class Node;
}

// The layered animation, bound by the wiring; an empty entry calls the animation itself (tests
// put a fake one in).
struct EffectAnimationHooks {
    // A new animation holding one reference for the caller (released through its node).
    std::function<Animation*()> create;              // owner: src/graphics/Animation
    std::function<eng::Node*(Animation* a)> asNode;  // owner: src/graphics/Animation
    std::function<void(Animation* a, int id, ACTORTYPE type, int sex, int part, bool force,
                       int alternativeId)>
        loadSprite;  // owner: src/graphics/Animation
    std::function<void(Animation* a, int anim, int flags, int loops, int param)>
        setAnim;                                            // owner: src/graphics/Animation
    std::function<int(const Animation* a)> getAnim;         // owner: src/graphics/Animation
    std::function<void(Animation* a, int alpha)> setAlpha;  // owner: src/graphics/Animation
    std::function<int(const Animation* a)> getAlpha;        // owner: src/graphics/Animation
    // The body sprite (part 0), or null.
    std::function<ASprite*(const Animation* a)> bodySprite;  // owner: src/graphics/Animation
};

struct EffectHooks {
    EffectAnimationHooks anim;

    // ---- actors ----
    std::function<Actor*(long long id)> findActor;       // owner: src/game/Actor
    std::function<ACTORTYPE(const Actor* a)> actorType;  // owner: src/game/Actor
    std::function<int(const Actor* a)> facing;           // owner: src/game/Actor
    std::function<SFXModule*(Actor* a)> sfxModule;       // owner: src/game/Actor
    std::function<eng::Point(const Actor* a)> position;  // owner: src/game/Actor
    // The character's attachment point (set by its animation events).
    std::function<eng::Point(const Actor* a)> attachPoint;  // owner: src/game/Actor/Player
    std::function<void(Actor* a, bool on)> enableTail;      // owner: src/game/Actor
    std::function<void(Actor* a, int n)> setTailNum;        // owner: src/game/Actor

    // ---- the hero ----
    std::function<bool()> hasHero;  // owner: src/game/Actor/Hero
    // The hero's next local sequence number (1 to 10000, wrapping).
    std::function<int()> nextGuidNumber;                       // owner: src/game/Actor/Hero
    std::function<void(int skillId, int level)> addHeroSkill;  // owner: src/game/Actor/Hero

    // ---- HUD ----
    // Screen position of the shortcut button holding the skill group; false when none does.
    std::function<bool(int skillGroup, eng::Point* out)>
        querySkillPosition;  // owner: src/gameui/NewShortcutPage
    // The main screen's function-button row: 0 missing, 1 shown, 2 hidden.
    std::function<int()> functionRowState;  // owner: src/gameui/GameMainUI
    // The looping quality frame of an item on a widget (scales sx, sy).
    std::function<void(UI* widget, const ItemData* item, int tag, float sx, float sy)>
        setQualityAnim;  // owner: src/gameui/Item/ItemCell

    // ---- camera and scene ----
    // The camera's current position (world coordinates of the view).
    std::function<eng::Point()> cameraPos;  // owner: src/game/Map
    // The scene stands still (slow-motion pause); effects over the interface then keep the
    // scene's real frame time.
    std::function<bool()> scenePaused;     // owner: src/common/GameScene
    std::function<float()> realFrameTime;  // owner: src/common/GameScene
};

namespace effect {
void setHooks(const EffectHooks& hooks);
const EffectHooks& hooks();
}  // namespace effect

// Null-safe calls of the animation hooks: without hooks (or without an animation) they do
// nothing and read 0.
namespace fxanim {
Animation* create();
// Releases the animation's reference and clears the pointer.
void destroy(Animation*& a);
eng::Node* node(Animation* a);
void loadSprite(Animation* a, int id, ACTORTYPE type, int sex, int part, bool force, int alternativeId);
void setAnim(Animation* a, int anim, int flags, int loops, int param);
int getAnim(const Animation* a);
void setAlpha(Animation* a, int alpha);
int getAlpha(const Animation* a);
ASprite* bodySprite(const Animation* a);
void setPosition(Animation* a, float x, float y);
void setScale(Animation* a, float s);
void setScaleX(Animation* a, float s);
void setScaleY(Animation* a, float s);
void update(Animation* a, float dt);
void visit(Animation* a);
}  // namespace fxanim
