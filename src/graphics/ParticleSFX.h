#pragma once
// An effect that runs a particle system loaded from a ".plist" description. A finite system
// lives for its duration plus the longest particle life; an endless one until removed.

#include "graphics/SFXModule.h"

namespace eng {
class ParticleSystemQuad;
}

class ParticleSFX : public ISFX {
public:
    ParticleSFX() = default;
    ~ParticleSFX() override;

    // Callers name the file "Particle/%s.plist". Always true; a file that cannot be read
    // leaves no system (nothing is drawn or updated).
    bool load(const char* file);
    void Update(float dt) override;
    void draw() override;
    void SetParticleSystemPosition(int x, int y);
    eng::ParticleSystemQuad* GetParticleSystem() const { return m_system; }

private:
    eng::ParticleSystemQuad* m_system = nullptr;
};
