// Binds the effects' hooks to the layered animation, the actor base and the camera.

#include "graphics/EffectWorld.h"

#include "graphics/Animation.h"

namespace {

Animation* createAnimation() { return new Animation(); }
// Implicit upcast: it compiles only where Animation's full definition is included, which spares
// the hooks' users that header.
eng::Node* animationNode(Animation* a) { return a; }
// The sixth LoadASprite argument is fixed to null here, so callers of the hook cannot supply it.
void loadAnimationSprite(Animation* a, int id, ACTORTYPE type, int sex, int part, bool force, int alternativeId) {
    a->LoadASprite(id, type, sex, part, force, nullptr, alternativeId);
}
void setAnimationAnim(Animation* a, int anim, int flags, int loops, int param) {
    a->setAnim(anim, flags, loops, param);
}
int animationAnim(const Animation* a) { return a->getAnim(); }
void setAnimationAlpha(Animation* a, int alpha) { a->SetAlpha(alpha); }
int animationAlpha(const Animation* a) { return a->GetAlpha(); }
// Part 0 is what the hook hands out as the body sprite.
ASprite* animationBody(const Animation* a) { return a->GetSprite(static_cast<AnimPart>(0)); }

// The initializer runs once during static initialization, and the bool exists only to trigger it.
// effectWorld() must therefore be usable before main, whatever order the source files are
// initialized in.
const bool kAnimationBound = [] {
    EffectAnimationHooks& h = effectWorld().anim;
    h.create = createAnimation;
    h.asNode = animationNode;
    h.loadSprite = loadAnimationSprite;
    h.setAnim = setAnimationAnim;
    h.getAnim = animationAnim;
    h.setAlpha = setAnimationAlpha;
    h.getAlpha = animationAlpha;
    h.bodySprite = animationBody;
    return true;
}();

}  // namespace

#include "game/Actor/Actor.h"
#include "game/Actor/ActorWorld.h"

namespace {

// These wrappers turn member calls into plain functions of an actor pointer. They dereference it
// unchecked, so a null result of findWorldActor must be filtered out before the pointer is passed
// on.
Actor* findWorldActor(long long id) { return world::findActor(id); }
ACTORTYPE actorKind(const Actor* a) { return a->getActorType(); }
int actorFacing(const Actor* a) { return a->getDir(); }
SFXModule* actorEffects(Actor* a) { return a->GetSFXModule(); }
eng::Point actorPosition(const Actor* a) { return a->getPosition(); }
void actorTail(Actor* a, bool on) { a->EnableTail(on); }
void actorTailNum(Actor* a, int n) { a->SetTailNum(n); }

// Separate from the animation binding, so each group of entries is filled by its own initializer.
const bool kActorBound = [] {
    EffectWorld& w = effectWorld();
    w.findActor = findWorldActor;
    w.actorType = actorKind;
    w.facing = actorFacing;
    w.sfxModule = actorEffects;
    w.position = actorPosition;
    w.enableTail = actorTail;
    w.setTailNum = actorTailNum;
    return true;
}();

}  // namespace

#include "common/GameScene.h"
#include "game/Map/Camera.h"

namespace {

// Asks for the camera on every call instead of keeping the pointer; without a camera the position
// is a default Point.
eng::Point sceneCameraPos() {
    CCamera* camera = GameScene::GetCamera();
    return camera ? camera->getCurPos() : eng::Point();
}

const bool kCameraBound = [] {
    effectWorld().cameraPos = sceneCameraPos;
    return true;
}();

}  // namespace
