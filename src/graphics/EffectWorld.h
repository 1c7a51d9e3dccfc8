#pragma once
// What the effects and the animation widget ask of the modules around them: the layered
// actor animation, the actors, the hero, the HUD and the camera. Each entry is installed by
// the module that owns the answer (EffectWorldBinding.cpp binds the animation and the actor
// base); an entry left null answers "nothing there": no animation is made, no actor is
// found, there is no hero, no shortcut button holds a skill, the camera stands at (0, 0).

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

// The layered animation of the actors' module.
struct EffectAnimationHooks {
    // A new animation holding one reference for the caller (released through its node).
    Animation* (*create)() = nullptr;
    eng::Node* (*asNode)(Animation* a) = nullptr;
    void (*loadSprite)(Animation* a, int id, ACTORTYPE type, int sex, int part, bool force,
                       int alternativeId) = nullptr;
    void (*setAnim)(Animation* a, int anim, int flags, int loops, int param) = nullptr;
    int (*getAnim)(const Animation* a) = nullptr;
    void (*setAlpha)(Animation* a, int alpha) = nullptr;
    int (*getAlpha)(const Animation* a) = nullptr;
    // The body sprite (part 0), or null.
    ASprite* (*bodySprite)(const Animation* a) = nullptr;
};

struct EffectWorld {
    EffectAnimationHooks anim;

    // ---- actors ----
    Actor* (*findActor)(long long id) = nullptr;
    ACTORTYPE (*actorType)(const Actor* a) = nullptr;
    int (*facing)(const Actor* a) = nullptr;
    SFXModule* (*sfxModule)(Actor* a) = nullptr;
    eng::Point (*position)(const Actor* a) = nullptr;
    // The character's attachment point (set by its animation events).
    eng::Point (*attachPoint)(const Actor* a) = nullptr;
    void (*enableTail)(Actor* a, bool on) = nullptr;
    void (*setTailNum)(Actor* a, int n) = nullptr;

    // ---- the hero ----
    bool (*hasHero)() = nullptr;
    // The hero's next local sequence number (1 to 10000, wrapping).
    int (*nextGuidNumber)() = nullptr;
    void (*addHeroSkill)(int skillId, int level) = nullptr;

    // ---- HUD ----
    // Screen position of the shortcut button holding the skill group; false when none does.
    bool (*querySkillPosition)(int skillGroup, eng::Point* out) = nullptr;
    void (*refreshShortcuts)() = nullptr;
    void (*refreshSkillPanel)() = nullptr;
    // The main screen's function-button row: 0 missing, 1 shown, 2 hidden.
    int (*functionRowState)() = nullptr;
    // The looping quality frame of an item on a widget (scales sx, sy).
    void (*setQualityAnim)(UI* widget, const ItemData* item, int tag, float sx, float sy) = nullptr;

    // ---- camera ----
    // The camera's current position (world coordinates of the view).
    eng::Point (*cameraPos)() = nullptr;
};

EffectWorld& effectWorld();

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
