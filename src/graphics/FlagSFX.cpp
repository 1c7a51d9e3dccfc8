/*
 * Keeps an animation attached to a character that is looked up again by id on every update, so no
 * actor pointer outlives a frame. Each update first checks that the character still qualifies,
 * then applies its facing and anchor, and last advances the animation.
 */
#include "graphics/FlagSFX.h"

#include "graphics/Animation.h"
#include "graphics/EffectTarget.h"
#include "graphics/EffectWorld.h"

CFlagSFX::CFlagSFX(long long actorId) : m_actorId(actorId), m_animation(new Animation()) {}

CFlagSFX::~CFlagSFX() {
    releaseAnimation();
}

// Runs from both UnInitialize and the destructor; clearing the pointer keeps the single reference
// from being released twice.
void CFlagSFX::releaseAnimation() {
    if (m_animation) m_animation->release();
    m_animation = nullptr;
}

void CFlagSFX::UnInitialize() {
    ISFX::UnInitialize();
    releaseAnimation();
}

void CFlagSFX::Update(float dt) {
    ISFX::Update(dt);
    const EffectHooks& w = effect::hooks();
    EffectTarget* actor = w.findActor ? w.findActor(m_actorId) : nullptr;
    const ACTORTYPE type = actor ? actor->effectKind() : ACTORTYPE(0);
    if (!actor || (type != ACTORTYPE_HERO && type != ACTORTYPE_PLAYER)) {
        // A timed life of zero lets the owning list drop the effect through its expiry check.
        SetLifeStyle(LifeStyle_Timed);
        SetLifeTime(0.f);
        return;
    }
    const int facing = actor->effectFacing();
    // Facing 2 (right) has bit 1 clear and is mirrored; facing 5 (left and up) is not.
    const bool mirrored = (facing & 1) == 0;
    if (mirrored != m_mirrored) {
        m_mirrored = mirrored;
        // Reapplies the current animation with the new flag, only on a change, so it isn't set
        // anew every frame.
        if (m_animation) m_animation->setAnim(m_animation->getAnim(), mirrored ? 1 : 0, -1, 0);
    }
    const bool behind = (facing & 4) == 0;
    if (behind != m_behind) {
        m_behind = behind;
        SetSFXLocation(behind ? SFXLocation_Back : SFXLocation_Front);
    }
    const eng::Point at = actor->effectAnchor();
    // Anchor (10, 20) gives (10, -20) mirrored and (-10, -20) otherwise.
    if (mirrored)
        SetPosition(at.x, -at.y);
    else
        SetPosition(-at.x, -at.y);
    if (m_animation) m_animation->update(dt);
}

void CFlagSFX::draw() {
    if (isVisible() && m_animation) m_animation->visit();
}

void CFlagSFX::SetPosition(float x, float y) {
    ISFX::SetPosition(x, y);
    if (m_animation) m_animation->setPosition(eng::Point(x, y));
}
