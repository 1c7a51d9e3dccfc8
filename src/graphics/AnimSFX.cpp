/*
 * Ties an effect's timed life to one Animation: stepping and moving reach both the base effect and
 * the animation, scaling goes to the animation alone, and the destructor drops the reference taken
 * at construction.
 */
#include "graphics/AnimSFX.h"

#include "graphics/Animation.h"

AnimSFX::AnimSFX() : m_animation(new Animation()) {}

AnimSFX::~AnimSFX() {
    m_animation->release();
}

void AnimSFX::Update(float dt) {
    ISFX::Update(dt);
    m_animation->update(dt);
}

void AnimSFX::draw() {
    if (isVisible()) m_animation->visit();
}

void AnimSFX::SetPosition(float x, float y) {
    ISFX::SetPosition(x, y);
    m_animation->setPosition(eng::Point(x, y));
}

void AnimSFX::setScaleX(float scale) {
    m_animation->setScaleX(scale);
}
void AnimSFX::setScaleY(float scale) {
    m_animation->setScaleY(scale);
}
void AnimSFX::setScale(float scale) {
    m_animation->setScale(scale);
}
