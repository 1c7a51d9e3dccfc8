/*
 * Reads a property list into a ParticleConfig and runs a simple emitter from it. create() loads
 * and parses the file and initWithConfig() sizes the pool and loads the sprite; after that
 * update() needs the frame time to emit, move and retire particles, and draw() paints them. The
 * first m_count entries of m_particles are the live ones, which emit(), update() and draw() all
 * rely on. Stopping ends emission alone, so particles already in flight finish their lives.
 */
#include "engine/ParticleEmitter.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/DrawPrimitives.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"

namespace eng {

namespace {

using Dict = std::map<std::string, std::string>;

// strtof reads as far as it can, so "12px" gives 12, while empty text or "abc" consumes nothing
// and yields the fallback.
float num(const Dict& d, const char* key, float fallback) {
    auto it = d.find(key);
    if (it == d.end()) return fallback;
    char* end = nullptr;
    const float v = std::strtof(it->second.c_str(), &end);
    return end == it->second.c_str() ? fallback : v;
}

// Each channel falls back on its own: with just startColorRed present, the other three keep the
// fallback's values.
Color4F colour(const Dict& d, const char* prefix, const Color4F& fallback) {
    const std::string p(prefix);
    return Color4F(num(d, (p + "Red").c_str(), fallback.r), num(d, (p + "Green").c_str(), fallback.g),
                   num(d, (p + "Blue").c_str(), fallback.b), num(d, (p + "Alpha").c_str(), fallback.a));
}

float clamp01(float v) { return v < 0.f ? 0.f : v > 1.f ? 1.f : v; }

}  // namespace

bool parseParticlePlist(const std::string& xml, ParticleConfig& out) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* root = doc.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = root ? root->FirstChildElement("dict") : doc.FirstChildElement("dict");
    if (!dict) return false;
    Dict d;
    for (const tinyxml2::XMLElement* e = dict->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::string(e->Name()) != "key" || !e->GetText()) continue;
        const tinyxml2::XMLElement* v = e->NextSiblingElement();
        if (!v) break;
        const std::string kind = v->Name();
        if (kind == "true" || kind == "false")
            d[e->GetText()] = kind == "true" ? "1" : "0";
        else
            d[e->GetText()] = v->GetText() ? v->GetText() : "";
        e = v;
    }
    // Failures return before this line and leave the caller's config untouched. The reset also
    // restores the default colours that serve as fallbacks below.
    out = ParticleConfig();
    out.duration = num(d, "duration", -1.f);
    out.maxParticles = std::clamp(static_cast<int>(num(d, "maxParticles", 0.f)), 0, 10000);
    out.life = std::max(0.f, num(d, "particleLifespan", 0.f));
    out.lifeVar = num(d, "particleLifespanVariance", 0.f);
    out.angle = num(d, "angle", 0.f);
    out.angleVar = num(d, "angleVariance", 0.f);
    out.speed = num(d, "speed", 0.f);
    out.speedVar = num(d, "speedVariance", 0.f);
    out.gravity = Point(num(d, "gravityx", 0.f), num(d, "gravityy", 0.f));
    out.posVar = Point(num(d, "sourcePositionVariancex", 0.f), num(d, "sourcePositionVariancey", 0.f));
    out.startSize = num(d, "startParticleSize", 0.f);
    out.startSizeVar = num(d, "startParticleSizeVariance", 0.f);
    out.endSize = num(d, "finishParticleSize", -1.f);
    out.endSizeVar = num(d, "finishParticleSizeVariance", 0.f);
    out.startColor = colour(d, "startColor", out.startColor);
    out.startColorVar = colour(d, "startColorVariance", out.startColorVar);
    out.endColor = colour(d, "finishColor", out.endColor);
    out.endColorVar = colour(d, "finishColorVariance", out.endColorVar);
    // Needs maxParticles and life set first: 100 particles living 2 seconds give 50 a second. If
    // the file gives no rate and life is zero, the rate is 0 and update() emits nothing.
    out.emissionRate = num(d, "emissionRate", out.life > 0.f ? out.maxParticles / out.life : 0.f);
    auto t = d.find("textureFileName");
    if (t != d.end()) out.texture = t->second;
    return true;
}

ParticleEmitter::ParticleEmitter() = default;

ParticleEmitter::~ParticleEmitter() {
    if (m_sprite) m_sprite->release();
}

ParticleEmitter* ParticleEmitter::create(const std::string& plistFile) {
    auto* p = new ParticleEmitter();
    if (!p->initWithFile(plistFile)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool ParticleEmitter::initWithFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    std::vector<unsigned char> bytes;
    if (!files->getFileBytes(files->fullPathForFilename(plistFile), bytes) || bytes.empty()) return false;
    ParticleConfig cfg;
    if (!parseParticlePlist(std::string(bytes.begin(), bytes.end()), cfg)) return false;
    // The trailing slash is kept so that the texture name can be appended: "fx/fire.plist" gives
    // "fx/", a bare "fire.plist" an empty folder.
    const size_t slash = plistFile.find_last_of('/');
    return initWithConfig(cfg, slash == std::string::npos ? std::string() : plistFile.substr(0, slash + 1));
}

bool ParticleEmitter::initWithConfig(const ParticleConfig& config, const std::string& folder) {
    m_cfg = config;
    // The pool gets its size here and emit() never grows it, so maxParticles is a hard limit on
    // live particles.
    m_particles.assign(static_cast<size_t>(m_cfg.maxParticles), Particle());
    m_count = 0;
    if (m_sprite) {
        m_sprite->release();
        m_sprite = nullptr;
    }
    // Texture names are plain file names next to the description; anything that climbs out
    // of that folder is refused.
    const std::string& tex = m_cfg.texture;
    if (!tex.empty() && tex[0] != '/' && tex.find("..") == std::string::npos) {
        m_sprite = Sprite::create(folder + tex);
        // This reference is given back by the destructor or the next initWithConfig(). Without a
        // sprite the emitter still starts and draws squares.
        if (m_sprite) m_sprite->retain();
    }
    resetSystem();
    return true;
}

void ParticleEmitter::resetSystem() {
    m_active = true;
    m_elapsed = 0.f;
    m_emitCounter = 0.f;
    m_count = 0;
}

// A linear congruential step; unsigned overflow wraps by definition. Bits 8 to 23 are used because
// the lowest bits of such a generator repeat quickly, and they map 0 to -1 and 65535 to 1. Every
// emitter starts from the same seed.
float ParticleEmitter::rnd() const {
    m_seed = m_seed * 1103515245u + 12345u;
    return static_cast<float>((m_seed >> 8) & 0xFFFF) / 32767.5f - 1.f;
}

void ParticleEmitter::emit() {
    if (m_count >= static_cast<int>(m_particles.size())) return;
    Particle& p = m_particles[static_cast<size_t>(m_count++)];
    p.timeToLive = std::max(0.f, m_cfg.life + m_cfg.lifeVar * rnd());
    p.pos = Point(m_source.x + m_cfg.posVar.x * rnd(), m_source.y + m_cfg.posVar.y * rnd());
    const float a = (m_cfg.angle + m_cfg.angleVar * rnd()) * 3.14159265f / 180.f;
    const float s = m_cfg.speed + m_cfg.speedVar * rnd();
    p.dir = Point(std::cos(a) * s, std::sin(a) * s);
    auto pick = [this](const Color4F& c, const Color4F& v) {
        return Color4F(clamp01(c.r + v.r * rnd()), clamp01(c.g + v.g * rnd()), clamp01(c.b + v.b * rnd()),
                       clamp01(c.a + v.a * rnd()));
    };
    p.color = pick(m_cfg.startColor, m_cfg.startColorVar);
    const Color4F end = pick(m_cfg.endColor, m_cfg.endColorVar);
    // Divisor for the per-second rates, so a zero lifetime counts as 1 here. Such a particle is
    // removed in the same update() that emitted it, because ageing follows emission.
    const float t = p.timeToLive > 0.f ? p.timeToLive : 1.f;
    p.deltaColor = Color4F((end.r - p.color.r) / t, (end.g - p.color.g) / t, (end.b - p.color.b) / t,
                           (end.a - p.color.a) / t);
    p.size = std::max(0.f, m_cfg.startSize + m_cfg.startSizeVar * rnd());
    // A negative end size copies the start size, which makes deltaSize zero.
    const float endSize = m_cfg.endSize < 0.f ? p.size : std::max(0.f, m_cfg.endSize + m_cfg.endSizeVar * rnd());
    p.deltaSize = (endSize - p.size) / t;
}

void ParticleEmitter::update(float dt) {
    if (dt <= 0.f) return;
    if (m_active && m_cfg.emissionRate > 0.f) {
        // This is the time between two particles. At 10 a second and dt 0.25 the counter goes
        // 0.25, 0.15, 0.05: two are emitted and 0.05 carries over.
        const float rate = 1.f / m_cfg.emissionRate;
        m_emitCounter += dt;
        while (m_count < static_cast<int>(m_particles.size()) && m_emitCounter > rate) {
            emit();
            m_emitCounter -= rate;
        }
        // While the pool is full, time would pile up and burst out once particles die; the cap
        // leaves at most one interval waiting.
        if (m_emitCounter > rate) m_emitCounter = rate;
        m_elapsed += dt;
        // A duration of 0 stops emission after the first step; a negative one never does.
        if (m_cfg.duration >= 0.f && m_elapsed > m_cfg.duration) stopSystem();
    }
    for (int i = 0; i < m_count;) {
        Particle& p = m_particles[static_cast<size_t>(i)];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) {
            // The last live particle fills the hole, so the pool stays packed.
            p = m_particles[static_cast<size_t>(--m_count)];
            // i stays put so that the particle just moved into this slot is aged in this pass too.
            // If the dead one was last, the shorter count ends the loop.
            continue;
        }
        p.dir = Point(p.dir.x + m_cfg.gravity.x * dt, p.dir.y + m_cfg.gravity.y * dt);
        p.pos = Point(p.pos.x + p.dir.x * dt, p.pos.y + p.dir.y * dt);
        p.color = Color4F(p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                          p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt);
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        ++i;
    }
}

void ParticleEmitter::draw() {
    for (int i = 0; i < m_count; ++i) {
        const Particle& p = m_particles[static_cast<size_t>(i)];
        // Rounding can carry the stepped colours slightly outside 0 to 1, and casting an
        // out-of-range float to uint8_t is undefined, so clamping comes first.
        const Color4F c(clamp01(p.color.r), clamp01(p.color.g), clamp01(p.color.b), clamp01(p.color.a));
        if (m_sprite) {
            const float w = m_sprite->getContentSize().width;
            m_sprite->setPosition(p.pos);
            // A size of 16 with a sprite 64 wide gives scale 0.25. A sprite without width keeps
            // scale 1 instead of dividing by zero.
            m_sprite->setScale(w > 0.f ? p.size / w : 1.f);
            m_sprite->setColor(Color3B(static_cast<uint8_t>(c.r * 255.f), static_cast<uint8_t>(c.g * 255.f),
                                       static_cast<uint8_t>(c.b * 255.f)));
            m_sprite->setOpacity(static_cast<uint8_t>(c.a * 255.f));
            m_sprite->visit();
        } else {
            const float h = p.size / 2.f;
            DrawPrimitives::drawSolidRect(Vec2(p.pos.x - h, p.pos.y - h), Vec2(p.pos.x + h, p.pos.y + h), c);
        }
    }
}

}  // namespace eng
