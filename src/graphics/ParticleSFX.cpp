/*
 * Wraps a particle system as an effect, deriving its life from the system's own timing and
 * counting it down while it updates.
 */
#include "graphics/ParticleSFX.h"

#include "engine/ParticleSystem.h"

ParticleSFX::~ParticleSFX() {
    if (m_system) m_system->release();
}

bool ParticleSFX::load(const char* file) {
    if (m_system) {
        m_system->release();
        m_system = nullptr;
    }
    if (file) {
        m_system = eng::ParticleSystemQuad::create(file);
        // This reference is paired with the release on reload or destruction.
        if (m_system) m_system->retain();
    }
    const float duration = m_system ? m_system->getDuration() : 0.f;
    const float life = m_system ? m_system->getLife() : 0.f;
    const float lifeVar = m_system ? m_system->getLifeVar() : 0.f;
    // A duration of -1 means endless. Otherwise duration 2, life 1 and variance 0.5 give 3.5
    // seconds; without a system the life is a timed 0.
    SetLifeStyle(static_cast<int>(duration) == -1 ? LifeStyle_Forever : LifeStyle_Timed);
    SetLifeTime(duration + life + lifeVar);
    return true;
}

void ParticleSFX::Update(float dt) {
    if (!m_system) return;
    m_system->update(dt);
    if (GetLifeStyle() == LifeStyle_Timed) SetLifeTime(GetLifeTime() - dt);
}

void ParticleSFX::draw() {
    if (m_system) m_system->visit();
}

void ParticleSFX::SetParticleSystemPosition(int x, int y) {
    if (m_system) m_system->setPosition(eng::Point(static_cast<float>(x), static_cast<float>(y)));
}
