#pragma once
// A small point-emitter particle system read from a ".plist" description (an XML property
// list with the usual keys: duration, maxParticles, particleLifespan and its variance,
// angle, speed, gravity, source position variance, start and finish sizes and colours and
// textureFileName). Particles live in a fixed pool made at load; each is drawn as one
// textured quad through a reused sprite, or as a solid square without a texture.
// Main thread only.

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace eng {

class Sprite;

struct ParticleConfig {
    float duration = -1.f;  // -1 emits for ever
    int maxParticles = 0;
    float life = 0.f, lifeVar = 0.f;
    float angle = 0.f, angleVar = 0.f;  // degrees
    float speed = 0.f, speedVar = 0.f;
    Point gravity;
    Point posVar;
    float startSize = 0.f, startSizeVar = 0.f;
    float endSize = -1.f, endSizeVar = 0.f;  // -1 keeps the start size
    Color4F startColor{1.f, 1.f, 1.f, 1.f}, startColorVar{0.f, 0.f, 0.f, 0.f};
    Color4F endColor{1.f, 1.f, 1.f, 1.f}, endColorVar{0.f, 0.f, 0.f, 0.f};
    float emissionRate = 0.f;  // particles a second; maxParticles / life when not given
    std::string texture;
};

// Parses a property list's top dictionary; false when it is not one.
bool parseParticlePlist(const std::string& xml, ParticleConfig& out);

class ParticleEmitter : public Node {
public:
    ParticleEmitter();
    ~ParticleEmitter() override;
    // Autoreleased; null when the file is missing or no property list.
    static ParticleEmitter* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleConfig& config, const std::string& folder);

    float getDuration() const { return m_cfg.duration; }
    float getLife() const { return m_cfg.life; }
    float getLifeVar() const { return m_cfg.lifeVar; }
    int getTotalParticles() const { return m_cfg.maxParticles; }
    int getParticleCount() const { return m_count; }
    bool isActive() const { return m_active; }
    void stopSystem() { m_active = false; }
    void resetSystem();
    // Where new particles start (the node's own coordinates are not used for emission).
    void setSourcePosition(const Point& p) { m_source = p; }
    const Point& getSourcePosition() const { return m_source; }
    // Particles' positions, for tests and measuring.
    Point particlePosition(int i) const { return m_particles[static_cast<size_t>(i)].pos; }

    void update(float dt) override;
    void draw() override;

private:
    struct Particle {
        Point pos, dir;
        Color4F color, deltaColor;
        float size = 0.f, deltaSize = 0.f;
        float timeToLive = 0.f;
    };
    void emit();
    float rnd() const;  // -1 to 1

    ParticleConfig m_cfg;
    std::vector<Particle> m_particles;
    int m_count = 0;
    float m_emitCounter = 0.f;
    float m_elapsed = 0.f;
    bool m_active = true;
    Point m_source;
    Sprite* m_sprite = nullptr;
    mutable unsigned m_seed = 12345u;
};

}  // namespace eng
