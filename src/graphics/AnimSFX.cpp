#include "graphics/AnimSFX.h"

#include "graphics/EffectWorld.h"

AnimSFX::AnimSFX() : m_animation(fxanim::create()) {}

AnimSFX::~AnimSFX() {
    fxanim::destroy(m_animation);
}

void AnimSFX::Update(float dt) {
    ISFX::Update(dt);
    fxanim::update(m_animation, dt);
}

void AnimSFX::draw() {
    if (isVisible()) fxanim::visit(m_animation);
}

void AnimSFX::SetPosition(float x, float y) {
    ISFX::SetPosition(x, y);
    fxanim::setPosition(m_animation, x, y);
}

void AnimSFX::setScaleX(float scale) {
    fxanim::setScaleX(m_animation, scale);
}
void AnimSFX::setScaleY(float scale) {
    fxanim::setScaleY(m_animation, scale);
}
void AnimSFX::setScale(float scale) {
    fxanim::setScale(m_animation, scale);
}
