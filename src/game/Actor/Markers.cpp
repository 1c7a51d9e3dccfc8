/*
 * Builds the client-side markers and projectiles and advances them frame by frame. A marker is a
 * lasting actor: initMarker parks it and hangs one animation on it, and later calls move, show or
 * hide it. A projectile serves a single flight, stepping through Ready, Flying, Arrived and Done
 * inside update. Targets are kept as ids and looked up again each frame, so no actor pointer
 * outlives the frame it was found in.
 */
#include "game/Actor/Markers.h"

#include <cmath>

#include "BaseModule/Combat/CombatModule.h"
#include "common/SkillCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"

namespace {
// The release gives up the reference taken by new, leaving the owner's child list to keep the
// animation alive. The returned pointer is borrowed and must not be released again.
Animation* addMarker(Actor* owner, ACTORTYPE kind, int sprite, int anim, int loops, int tag) {
    auto* a = new Animation();
    a->LoadASprite(sprite, kind, 0, 1, false, nullptr, -1);
    a->setAnim(anim, 0, loops, 0);
    owner->addChild(a, 0, tag);
    a->release();
    return a;
}

// The base entering-view hook, a client id, parked off the map and hidden.
void park(Actor* a) {
    a->onLookInfoSceneObject();
    if (ActorManager* reg = ActorManager::current()) a->setActorID(reg->incClientActorID());
    a->setPosition(kMarkerParking);
    a->setVisible(false);
}

// The result is autoreleased, so the caller has to attach or retain it to keep it.
template <typename T>
T* make() {
    auto* t = new T();
    t->init();
    t->autorelease();
    return t;
}
}  // namespace

// ---- Click ----

Click* Click::node() {
    return make<Click>();
}
Click::~Click() = default;

bool Click::initMarker() {
    park(this);
    if (!m_marker) m_marker = addMarker(this, ACTORTYPE_OTHER_SFX1, 0, kAnim, 1, kTag);
    m_remaining = m_marker->getAnimTime(kAnim);
    return true;
}

// A tap during playback restarts both the countdown and the animation. The position is the
// caller's to set, since update parks the marker when it ends.
void Click::PlayClick() {
    if (!m_marker) return;
    m_remaining = m_marker->getAnimTime(kAnim);
    setVisible(true);
    m_marker->setAnim(kAnim, 0, 1, 0);
}

void Click::update(float dt) {
    if (m_marker) m_marker->update(dt);
    if (!isVisible()) return;
    m_remaining -= dt;
    if (m_remaining <= 0.f) {
        setVisible(false);
        setPosition(kMarkerParking);
    }
}

// ---- Pick ----

Pick* Pick::node() {
    return make<Pick>();
}
Pick::~Pick() = default;

bool Pick::initMarker() {
    park(this);
    if (!m_marker) m_marker = addMarker(this, ACTORTYPE_OTHER_SFX, 0, kAnim, -1, kTag);
    return true;
}

// A positive id does not show the ring here; the next update does, once it has moved it to the
// target. Any other id hides it at once.
void Pick::changepoint(long long id) {
    if (m_marker) m_marker->setAnim(kAnim, 0, -1, 0);
    m_targetId = id;
    if (id > 0)
        m_following = 1;
    else
        setVisible(false);
}

int Pick::GetZOrder() {
    // Sorted as if 100 px higher, so actors standing near it cover it.
    return static_cast<int>(getPositionX() - (getPositionY() + 100.f) * 10000.f);
}

void Pick::update(float dt) {
    Actor::update(dt);
    if (!m_following) return;
    if (m_targetId <= 0) {
        setVisible(false);
        return;
    }
    Actor* target = world::findActor(m_targetId);
    // The id is kept while the target is out of view, so the ring returns by itself when the actor
    // is found again.
    if (!target) {
        setVisible(false);
        return;
    }
    if (target->getPosition() != getPosition()) SetNewPos(target->getPosition());
    setVisible(true);
}

// ---- AOEpick ----

AOEpick* AOEpick::node() {
    return make<AOEpick>();
}
AOEpick::~AOEpick() = default;

bool AOEpick::initMarker() {
    park(this);
    if (!m_marker) m_marker = addMarker(this, ACTORTYPE_OBJECT, 4, 0, -1, kTag);
    return true;
}

// ---- FlySkillEffect ----

FlySkillEffect* FlySkillEffect::node(const SkillInfo* skill, long long casterId, long long targetId, int kind,
                                     const eng::Point& start, float speed) {
    auto* fx = new FlySkillEffect();
    fx->init();
    fx->m_skill = skill;
    fx->setActorID(ActorManager::nextClientActorID());
    fx->m_casterId = casterId;
    fx->m_targetId = targetId;
    fx->m_kind = kind;
    fx->m_start = start;
    fx->m_speed = speed;
    if (skill) {
        Animation* a = fx->GetAnimation();
        a->LoadASprite(skill->flyEffectSprite, ACTORTYPE_SKILL_SFX, 0, 1, false, nullptr, -1);
        // Each effect number spans five animations: 1 gives 2, 2 gives 7.
        a->setAnim(skill->flyEffectAnim * 5 - 3, 0, -1, 0);
        a->setScale(skill->flyeffectscale);
    }
    fx->setVisible(false);
    fx->autorelease();
    return fx;
}

void FlySkillEffect::aim(const eng::Point& target) {
    const eng::Point off = target - getPosition();
    const float len = std::sqrt(off.x * off.x + off.y * off.y);
    // Already on the target: the old heading stays and the division by zero is avoided.
    if (len <= 0.f) return;
    m_dir = off * (1.f / len);
    m_lastTarget = target;
    const float a = std::atan(m_dir.y / m_dir.x) * 57.29578f;
    // atan covers only the right half-plane, so leftward headings are mirrored: (0.6, 0.8) gives
    // about -53 degrees, (-0.6, 0.8) about 233.
    setRotation(m_dir.x < 0.f ? 180.f - a : -a);
}

void FlySkillEffect::update(float dt) {
    GetAnimation()->update(dt);
    if (m_state == State_Ready) {
        m_state = State_Flying;
        setVisible(true);
        setPosition(m_start);
    }
    if (m_state == State_Flying) {
        Actor* target = world::findActor(m_targetId);
        if (!target) {
            m_state = State_Arrived;
        } else {
            const eng::Point t = target->getPosition();
            const eng::Point moved = m_lastTarget - t;
            // Squared distance: shifts up to about 3.2 px keep the heading. They still add up,
            // because m_lastTarget changes only in aim.
            if (moved.x * moved.x + moved.y * moved.y > 10.f) aim(t);
            const eng::Point off = t - getPosition();
            const auto agrees = [](float d, float o) {
                return (d > 0.f && o > 0.f) || (d <= 0.f && o <= 0.f);
            };
            // Flies on while over 10 px away and still heading towards the target. The sign test
            // catches an overshoot: at speed 1000 a 0.033 s frame moves 33 px, enough to jump the
            // whole arrival circle.
            if (off.x * off.x + off.y * off.y > 100.f && agrees(m_dir.x, off.x) && agrees(m_dir.y, off.y))
                setPosition(getPosition() + m_dir * (m_speed * dt));
            else
                m_state = State_Arrived;
        }
    }
    // A separate test, not an else, so the hit lands in the same update that detects arrival.
    // State_Done then keeps it from landing twice while the delayed removal is pending.
    if (m_state == State_Arrived) {
        // The attack's record (its combat id) lands the hit on the target, when it is still here.
        CombatModule* combat = CombatModule::instance();
        combat->HandleEachHitSuccess(m_kind, combat->GetCombatData(m_kind), world::findActor(m_targetId));
        if (ActorManager* reg = ActorManager::current()) reg->DelayDelActor(getActorID());
        m_state = State_Done;
    }
}

// Skipping the drawing does not stop the flight; update still moves the projectile and lands its
// hit.
void FlySkillEffect::draw() {
    // The combat module's display rules may hide the caster's effects.
    if (CombatModule::instance()->isIgnoreEffect(world::findActor(m_casterId), m_skill, false)) return;
    eng::Node::draw();
    handAnimationLook();
    GetAnimation()->visit();
}
