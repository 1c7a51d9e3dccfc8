#pragma once
// Particle effects described by ".plist" property lists (a flat dictionary of emitter values):
// a fixed pool of particles emitted at a rate, moved by gravity, radial and tangential
// acceleration (gravity emitters) or by turning around the emitter (radius emitters), their
// colour, size and rotation eased from a start to an end value over their life, and drawn as
// quads in one draw call. The texture is the file named by "textureFileName" (beside the
// property list, or as given) or the picture embedded in "textureImageData" (base64, gzip or
// zlib compressed or not); a description naming neither draws plain coloured squares.
// The pool, its quads and indices are made at load: stepping and drawing allocate nothing.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GLStateCache.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/VertexTypes.h"

namespace eng {

class Texture2D;

// Larger pools are cut to this (four 16-bit indexed vertices a particle).
constexpr int kMaxParticles = 10000;

// What a description says; each default is what a missing key means.
struct ParticleConfig {
    int maxParticles = 0;      // 0..kMaxParticles; 0 is no usable system
    float duration = -1.f;     // seconds of emission; negative emits for ever
    int emitterType = 0;       // 0 gravity, 1 radius
    float emissionRate = 0.f;  // particles a second; maxParticles / life when not given
    float life = 0.f, lifeVar = 0.f;
    float angle = 0.f, angleVar = 0.f;  // degrees
    Point sourcePos, posVar;
    // A colour missing from the file is opaque white; one given in part has 0 for the rest.
    Color4F startColor{1.f, 1.f, 1.f, 1.f}, startColorVar{0.f, 0.f, 0.f, 0.f};
    Color4F endColor{1.f, 1.f, 1.f, 1.f}, endColorVar{0.f, 0.f, 0.f, 0.f};
    float startSize = 0.f, startSizeVar = 0.f;
    float endSize = -1.f, endSizeVar = 0.f;  // negative keeps the start size
    float startSpin = 0.f, startSpinVar = 0.f, endSpin = 0.f, endSpinVar = 0.f;  // degrees
    // Gravity emitters.
    Point gravity;
    float speed = 0.f, speedVar = 0.f;
    float radialAccel = 0.f, radialAccelVar = 0.f, tangentialAccel = 0.f, tangentialAccelVar = 0.f;
    // Radius emitters: the distance from the emitter goes from the start ("maxRadius") to the
    // end radius ("minRadius") over a particle's life while it turns at rotatePerSecond
    // degrees a second (counter-clockwise for positive values).
    float startRadius = 0.f, startRadiusVar = 0.f, endRadius = 0.f, endRadiusVar = 0.f;
    float rotatePerSecond = 0.f, rotatePerSecondVar = 0.f;
    BlendFunc blend = kBlendFuncAlphaNonPremultiplied;  // an unknown factor keeps the default
    std::string texture;                                // "textureFileName"
    std::string textureData;                            // "textureImageData", as written
};

// The one reader of particle descriptions: a property list whose top dictionary (under
// <plist> or bare) holds the values; nested dictionaries and arrays are skipped. False for
// text that is no XML or has no top dictionary.
bool parseParticlePlist(const std::string& xml, ParticleConfig& out);
// The picture bytes of "textureImageData": base64, inflated when gzip or zlib wrapped (up to
// 16 MB). False for bad base64, damaged or oversized packing, or no data.
bool decodeEmbeddedTexture(const std::string& base64, std::vector<unsigned char>& out);

class ParticleSystemQuad : public Node {
public:
    struct Particle {
        Point pos;
        Point centre;  // the source position at birth: what radial motion is measured from
        Point dir;     // velocity (gravity) or (angle, radians per second) for radius emitters
        float radialAccel = 0.f, tangentialAccel = 0.f;
        float radius = 0.f, deltaRadius = 0.f;
        float color[4] = {1.f, 1.f, 1.f, 1.f};
        float deltaColor[4] = {0.f, 0.f, 0.f, 0.f};
        float size = 0.f, deltaSize = 0.f;
        float rotation = 0.f, deltaRotation = 0.f;
        float timeToLive = 0.f;
    };

    // Autoreleased; null (with an error line) when initWithFile fails.
    static ParticleSystemQuad* create(const std::string& plistFile);
    ParticleSystemQuad() = default;
    ~ParticleSystemQuad() override;

    // False when the file is missing or no description, has no particles, or names a texture
    // (file or embedded) that cannot be read.
    bool initWithFile(const std::string& plistFile);
    // `folder` is where a named texture is looked for first ("" or ending in '/').
    bool initWithConfig(const ParticleConfig& config, const std::string& folder);

    void update(float dt) override;
    void draw() override;

    void stopSystem() { m_active = false; }
    // Emits again from the start; live particles are dropped.
    void resetSystem();
    bool isActive() const { return m_active; }
    int getParticleCount() const { return m_count; }
    int getTotalParticles() const { return static_cast<int>(m_particles.size()); }
    const Particle& particleAt(int i) const { return m_particles[static_cast<size_t>(i)]; }
    float getEmissionRate() const { return m_cfg.emissionRate; }
    float getDuration() const { return m_cfg.duration; }
    float getLife() const { return m_cfg.life; }
    float getLifeVar() const { return m_cfg.lifeVar; }
    const ParticleConfig& getConfig() const { return m_cfg; }
    // Where new particles start, in the node's own space ("sourcePositionx/y" at load).
    void setSourcePosition(const Point& p) { m_cfg.sourcePos = p; }
    const Point& getSourcePosition() const { return m_cfg.sourcePos; }
    // Null for a system of plain squares.
    Texture2D* getTexture() const { return m_texture; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    // Random numbers in [-1, 1] for the variances; tests make them fixed. Null restores the
    // engine's own generator (which leaves the C library's rand() sequence alone).
    using RandomSource = float (*)();
    static void setRandomSource(RandomSource source);

private:
    void initParticle(Particle& p);
    void fillQuads();

    ParticleConfig m_cfg;
    std::vector<Particle> m_particles;
    std::vector<V3F_C4B_T2F_Quad> m_quads;
    std::vector<uint16_t> m_indices;
    int m_count = 0;
    Texture2D* m_texture = nullptr;  // owned reference
    BlendFunc m_blend = kBlendFuncAlphaNonPremultiplied;
    bool m_active = true;
    float m_elapsed = 0.f, m_emitCounter = 0.f;
    // The configured colours as arrays, for the per-particle loops.
    float m_startColor[4] = {}, m_startColorVar[4] = {}, m_endColor[4] = {}, m_endColorVar[4] = {};
};

}  // namespace eng
