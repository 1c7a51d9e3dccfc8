#pragma once
// Particle effects described by ".plist" property lists (a flat dictionary of emitter values):
// a fixed pool of particles emitted at a rate, moved by gravity, radial and tangential
// acceleration (gravity emitters) or by turning around the emitter (radius emitters), their
// colour, size and rotation eased from a start to an end value over their life, and drawn as
// textured quads in one draw call. The texture is the file named by "textureFileName" (beside
// the property list, or as given) or the picture embedded in "textureImageData" (base64, gzip
// or zlib compressed or not).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/GLStateCache.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/VertexTypes.h"

namespace eng {

class Texture2D;

class ParticleSystemQuad : public Node {
public:
    struct Particle {
        Point pos;
        Point start;  // emitter position at birth (gravity emitters: the base of pos)
        Point dir;    // velocity (gravity) or (angle, degrees per second) for radius emitters
        float radialAccel = 0.f, tangentialAccel = 0.f;
        float radius = 0.f, deltaRadius = 0.f;
        float color[4] = {1.f, 1.f, 1.f, 1.f};
        float deltaColor[4] = {0.f, 0.f, 0.f, 0.f};
        float size = 0.f, deltaSize = 0.f;
        float rotation = 0.f, deltaRotation = 0.f;
        float timeToLive = 0.f;
    };

    static ParticleSystemQuad* create(const std::string& plistFile);
    ParticleSystemQuad() = default;
    ~ParticleSystemQuad() override;

    // False when the file is missing, is no property list, or names no usable texture.
    bool initWithFile(const std::string& plistFile);
    // The values of a property-list dictionary (keys to their texts).
    bool initWithDictionary(const std::map<std::string, std::string>& values, const std::string& folder);
    // Reads a flat property-list dictionary; false for anything else.
    static bool readPlist(const std::string& file, std::map<std::string, std::string>& out);

    void update(float dt) override;
    void draw() override;

    void stopSystem() { m_active = false; }
    void resetSystem();
    bool isActive() const { return m_active; }
    int getParticleCount() const { return m_count; }
    int getTotalParticles() const { return static_cast<int>(m_particles.size()); }
    const Particle& particleAt(int i) const { return m_particles[static_cast<size_t>(i)]; }
    float getEmissionRate() const { return m_emissionRate; }
    float getDuration() const { return m_duration; }
    Texture2D* getTexture() const { return m_texture; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    // Random numbers in [-1, 1] for the variances; tests make them fixed.
    using RandomSource = float (*)();
    static void setRandomSource(RandomSource source);

private:
    void addParticle();
    void initParticle(Particle& p);

    std::vector<Particle> m_particles;
    std::vector<V3F_C4B_T2F_Quad> m_quads;
    std::vector<uint16_t> m_indices;
    int m_count = 0;
    Texture2D* m_texture = nullptr;
    BlendFunc m_blend{0x0302 /* GL_SRC_ALPHA */, 0x0303 /* GL_ONE_MINUS_SRC_ALPHA */};
    bool m_active = true;
    float m_elapsed = 0.f, m_emitCounter = 0.f, m_emissionRate = 0.f, m_duration = -1.f;
    int m_emitterType = 0;
    float m_angle = 0.f, m_angleVar = 0.f, m_life = 0.f, m_lifeVar = 0.f;
    Point m_sourcePos, m_posVar, m_gravity;
    float m_speed = 0.f, m_speedVar = 0.f, m_radialAccel = 0.f, m_radialAccelVar = 0.f;
    float m_tangentialAccel = 0.f, m_tangentialAccelVar = 0.f;
    float m_startRadius = 0.f, m_startRadiusVar = 0.f, m_endRadius = 0.f, m_rotatePerSecond = 0.f,
          m_rotatePerSecondVar = 0.f;
    float m_startColor[4] = {}, m_startColorVar[4] = {}, m_endColor[4] = {}, m_endColorVar[4] = {};
    float m_startSize = 0.f, m_startSizeVar = 0.f, m_endSize = -1.f, m_endSizeVar = 0.f;
    float m_startSpin = 0.f, m_startSpinVar = 0.f, m_endSpin = 0.f, m_endSpinVar = 0.f;
};

}  // namespace eng
