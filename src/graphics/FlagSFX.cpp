#include "graphics/FlagSFX.h"

#include "graphics/EffectWorld.h"

CFlagSFX::CFlagSFX(long long actorId) : m_actorId(actorId), m_animation(fxanim::create()) {}

CFlagSFX::~CFlagSFX() {
    fxanim::destroy(m_animation);
}

void CFlagSFX::UnInitialize() {
    ISFX::UnInitialize();
    fxanim::destroy(m_animation);
}

void CFlagSFX::Update(float dt) {
    ISFX::Update(dt);
    const EffectHooks& w = effect::hooks();
    Actor* actor = w.findActor ? w.findActor(m_actorId) : nullptr;
    const ACTORTYPE type = actor && w.actorType ? w.actorType(actor) : ACTORTYPE(0);
    if (!actor || (type != ACTORTYPE_HERO && type != ACTORTYPE_PLAYER)) {
        SetLifeStyle(LifeStyle_Timed);
        SetLifeTime(0.f);
        return;
    }
    const int facing = w.facing ? w.facing(actor) : 0;
    const bool mirrored = (facing & 1) == 0;
    if (mirrored != m_mirrored) {
        m_mirrored = mirrored;
        fxanim::setAnim(m_animation, fxanim::getAnim(m_animation), mirrored ? 1 : 0, -1, 0);
    }
    const bool behind = (facing & 4) == 0;
    if (behind != m_behind) {
        m_behind = behind;
        SetSFXLocation(behind ? SFXLocation_Back : SFXLocation_Front);
    }
    const eng::Point at = w.attachPoint ? w.attachPoint(actor) : eng::Point();
    if (mirrored)
        SetPosition(at.x, -at.y);
    else
        SetPosition(-at.x, -at.y);
    fxanim::update(m_animation, dt);
}

void CFlagSFX::draw() {
    if (isVisible()) fxanim::visit(m_animation);
}

void CFlagSFX::SetPosition(float x, float y) {
    ISFX::SetPosition(x, y);
    fxanim::setPosition(m_animation, x, y);
}
