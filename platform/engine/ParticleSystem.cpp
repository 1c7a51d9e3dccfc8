/*
 * Turns a particle property list into a pool of moving particles and draws them with one indexed
 * call. parseParticlePlist() fills a ParticleConfig, initWithConfig() resolves the texture and
 * sizes the pool, quads and indices together, update() emits and moves particles, and draw()
 * rebuilds the quads before submitting them. Live particles occupy the front of the pool, so
 * particle i maps to quad i and a simple count says how much to draw. The emitter type picks
 * between two motion models, which use some particle fields differently. The random source is
 * shared by all systems here.
 */
#include "engine/ParticleSystem.h"

#include <GLES2/gl2.h>
#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/Director.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/Image.h"
#include "engine/PvrFormat.h"
#include "engine/ShaderCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/VertexSubmit.h"

namespace eng {

namespace {

// The engine's own generator, so that particles leave the game's rand() sequence alone.
unsigned s_seed = 12345u;
// Systems that use this generator draw from one sequence, so adding a system changes the numbers
// the others get. The result spans -1 to 1, both ends included.
float engineRandom() {
    s_seed = s_seed * 1103515245u + 12345u;
    return static_cast<float>((s_seed >> 8) & 0xFFFF) / 32767.5f - 1.f;
}
ParticleSystemQuad::RandomSource s_random = &engineRandom;

// An embedded picture inflates to at most this much.
constexpr size_t kMaxEmbeddedBytes = 16u << 20;

constexpr float kPi = 3.14159265358979f;
float radians(float degrees) {
    return degrees * kPi / 180.f;
}

using Dict = std::map<std::string, std::string>;

// Besides missing and unreadable text, this turns away "inf", "nan" and numbers too large for a
// float, all of which strtof accepts. Callers can therefore clamp and cast the result, provided
// their fallback is finite.
float number(const Dict& d, const std::string& key, float fallback) {
    auto it = d.find(key);
    if (it == d.end() || it->second.empty()) return fallback;
    char* end = nullptr;
    const float v = std::strtof(it->second.c_str(), &end);
    return end == it->second.c_str() || !std::isfinite(v) ? fallback : v;
}

// The absent colour applies when none of the four parts is given. As soon as one is, the missing
// parts are 0: startColorRed alone with value 1 gives red with alpha 0.
Color4F colour(const Dict& d, const std::string& prefix, const Color4F& absent) {
    static const char* const kParts[4] = {"Red", "Green", "Blue", "Alpha"};
    bool any = false;
    for (const char* part : kParts) any = any || d.count(prefix + part) > 0;
    if (!any) return absent;
    return Color4F(number(d, prefix + "Red", 0.f), number(d, prefix + "Green", 0.f),
                   number(d, prefix + "Blue", 0.f), number(d, prefix + "Alpha", 0.f));
}

bool isBlendFactor(float v) {
    // Written as a negated range test so that NaN fails too, and done first so that the cast to
    // long is well defined.
    if (!(v >= 0.f && v <= 65535.f)) return false;
    switch (static_cast<long>(v)) {
        case GL_ZERO:
        case GL_ONE:
        case GL_SRC_COLOR:
        case GL_ONE_MINUS_SRC_COLOR:
        case GL_SRC_ALPHA:
        case GL_ONE_MINUS_SRC_ALPHA:
        case GL_DST_ALPHA:
        case GL_ONE_MINUS_DST_ALPHA:
        case GL_DST_COLOR:
        case GL_ONE_MINUS_DST_COLOR:
        case GL_SRC_ALPHA_SATURATE:
        case GL_CONSTANT_COLOR:
        case GL_ONE_MINUS_CONSTANT_COLOR:
        case GL_CONSTANT_ALPHA:
        case GL_ONE_MINUS_CONSTANT_ALPHA:
            // Rejects fractions: 770.5 truncates to 770, which is GL_SRC_ALPHA, but no longer
            // equals the original value.
            return static_cast<float>(static_cast<long>(v)) == v;
        default:
            return false;
    }
}

// Gathers 6 bits per character and emits a byte whenever 8 are ready. For "TW" the values 19 and
// 22 make 12 bits, the top 8 being 77, and 4 bits wait for the next character. White space is
// skipped, "=" ends the data, and other characters fail the whole decode.
bool decodeBase64(const std::string& in, std::vector<unsigned char>& out) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    out.clear();
    out.reserve(in.size() / 4 * 3);
    unsigned buffer = 0;
    int bits = 0;
    for (char c : in) {
        if (c == '=') break;
        const int v = value(c);
        if (v < 0) {
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
            return false;
        }
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFF));
        }
    }
    // Left-over bits, fewer than 8, are dropped. Input that yields no byte counts as a failure.
    return !out.empty();
}

// Why a configuration cannot make a system, or null.
const char* unusable(const ParticleConfig& c) {
    // initWithFile() asks first to log the reason, and initWithConfig() asks again for callers
    // that bring their own configuration.
    if (c.maxParticles <= 0) return "has no particles";
    return nullptr;
}

}  // namespace

bool parseParticlePlist(const std::string& xml, ParticleConfig& out) {
    tinyxml2::XMLDocument doc;
    if (xml.empty() || doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* root = doc.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = root ? root->FirstChildElement("dict") : doc.FirstChildElement("dict");
    if (!dict) return false;
    Dict d;
    for (const tinyxml2::XMLElement* e = dict->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::strcmp(e->Name(), "key") != 0) continue;
        const tinyxml2::XMLElement* v = e->NextSiblingElement();
        if (!v) break;
        const char* kind = v->Name();
        // e stays on this key, so the loop's advance lands on the following one and reads it as a
        // key of its own.
        if (std::strcmp(kind, "key") == 0) continue;  // a key without a value
        const std::string key = e->GetText() ? e->GetText() : "";
        if (std::strcmp(kind, "true") == 0 || std::strcmp(kind, "false") == 0) {
            d[key] = kind[0] == 't' ? "1" : "0";
        } else if (std::strcmp(kind, "real") == 0 || std::strcmp(kind, "integer") == 0 ||
                   std::strcmp(kind, "string") == 0) {
            d[key] = v->GetText() ? v->GetText() : "";
        }  // nested dictionaries and arrays are not the emitter's
        // Steps onto the value, including a skipped dictionary or array, so that its contents are
        // never read as keys of this level. A repeated key keeps its last value.
        e = v;
    }

    // Filled locally and moved to the caller at the end, so a failed parse leaves the caller's
    // config as it was.
    ParticleConfig c;
    // Clamped while still a float, because converting a float beyond the int range is undefined.
    c.maxParticles = static_cast<int>(std::clamp(number(d, "maxParticles", 0.f), 0.f, float(kMaxParticles)));
    c.duration = number(d, "duration", -1.f);
    // Any non-zero type becomes 1, the radius emitter; 0 is the gravity emitter.
    c.emitterType = number(d, "emitterType", 0.f) != 0.f ? 1 : 0;
    c.life = std::max(0.f, number(d, "particleLifespan", 0.f));
    c.lifeVar = number(d, "particleLifespanVariance", 0.f);
    // The default rate fills the pool over one lifespan: 200 particles living 4 seconds give 50 a
    // second. It needs maxParticles and life read first.
    c.emissionRate =
        number(d, "emissionRate", c.life > 0.f ? static_cast<float>(c.maxParticles) / c.life : 0.f);
    c.angle = number(d, "angle", 0.f);
    c.angleVar = number(d, "angleVariance", 0.f);
    c.sourcePos = Point(number(d, "sourcePositionx", 0.f), number(d, "sourcePositiony", 0.f));
    c.posVar = Point(number(d, "sourcePositionVariancex", 0.f), number(d, "sourcePositionVariancey", 0.f));
    c.startColor = colour(d, "startColor", c.startColor);
    c.startColorVar = colour(d, "startColorVariance", c.startColorVar);
    c.endColor = colour(d, "finishColor", c.endColor);
    c.endColorVar = colour(d, "finishColorVariance", c.endColorVar);
    c.startSize = number(d, "startParticleSize", 0.f);
    c.startSizeVar = number(d, "startParticleSizeVariance", 0.f);
    c.endSize = number(d, "finishParticleSize", -1.f);
    c.endSizeVar = number(d, "finishParticleSizeVariance", 0.f);
    c.startSpin = number(d, "rotationStart", 0.f);
    c.startSpinVar = number(d, "rotationStartVariance", 0.f);
    c.endSpin = number(d, "rotationEnd", 0.f);
    c.endSpinVar = number(d, "rotationEndVariance", 0.f);
    c.gravity = Point(number(d, "gravityx", 0.f), number(d, "gravityy", 0.f));
    c.speed = number(d, "speed", 0.f);
    c.speedVar = number(d, "speedVariance", 0.f);
    c.radialAccel = number(d, "radialAcceleration", 0.f);
    c.radialAccelVar = number(d, "radialAccelVariance", 0.f);
    c.tangentialAccel = number(d, "tangentialAcceleration", 0.f);
    c.tangentialAccelVar = number(d, "tangentialAccelVariance", 0.f);
    // A radius emitter's particle starts at the list's maxRadius and ends at its minRadius, hence
    // the pairing of start with max.
    c.startRadius = number(d, "maxRadius", 0.f);
    c.startRadiusVar = number(d, "maxRadiusVariance", 0.f);
    c.endRadius = number(d, "minRadius", 0.f);
    c.endRadiusVar = number(d, "minRadiusVariance", 0.f);
    c.rotatePerSecond = number(d, "rotatePerSecond", 0.f);
    c.rotatePerSecondVar = number(d, "rotatePerSecondVariance", 0.f);
    const float src = number(d, "blendFuncSource", static_cast<float>(c.blend.src));
    const float dst = number(d, "blendFuncDestination", static_cast<float>(c.blend.dst));
    // Each factor is checked by itself, so an unknown one keeps its default while the other still
    // takes effect.
    if (isBlendFactor(src)) c.blend.src = static_cast<GLenum>(src);
    if (isBlendFactor(dst)) c.blend.dst = static_cast<GLenum>(dst);
    auto t = d.find("textureFileName");
    if (t != d.end()) c.texture = t->second;
    auto data = d.find("textureImageData");
    if (data != d.end()) c.textureData = std::move(data->second);
    out = std::move(c);
    return true;
}

bool decodeEmbeddedTexture(const std::string& base64, std::vector<unsigned char>& out) {
    std::vector<unsigned char> packed;
    if (!decodeBase64(base64, packed)) {
        out.clear();
        return false;
    }
    // Packed data is told from a bare picture by its first bytes. A zlib header has 8 in its low
    // four bits and is a multiple of 31 as a 16-bit number: 0x78 0x9C is 30876, or 31 * 996. A PNG
    // starts with 0x89 and fails both tests, so it passes through as it is.
    const bool gzip = packed.size() > 2 && packed[0] == 0x1F && packed[1] == 0x8B;
    const bool zlib =
        packed.size() > 2 && (packed[0] & 0x0F) == 8 && ((packed[0] << 8) | packed[1]) % 31 == 0;
    if (!gzip && !zlib) {
        out = std::move(packed);
        return true;
    }
    return inflateBounded(packed.data(), packed.size(), gzip ? InflateWrap::Gzip : InflateWrap::Zlib,
                          kMaxEmbeddedBytes, out) == InflateResult::Ok &&
           !out.empty();
}

// Applies to all systems at once, and null brings back the built-in generator. A replacement
// should return -1 to 1, since its values scale the variances.
void ParticleSystemQuad::setRandomSource(RandomSource source) {
    s_random = source ? source : &engineRandom;
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* ps = new ParticleSystemQuad();
    if (!ps->initWithFile(plistFile)) {
        ps->release();
        return nullptr;
    }
    ps->autorelease();
    return ps;
}

ParticleSystemQuad::~ParticleSystemQuad() {
    if (m_texture) m_texture->release();
}

bool ParticleSystemQuad::initWithFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    std::vector<unsigned char> bytes;
    if (!files->getFileBytes(files->fullPathForFilename(plistFile), bytes) || bytes.empty()) {
        logErrorOnce("particle:" + plistFile, "particle file %s cannot be read", plistFile.c_str());
        return false;
    }
    ParticleConfig cfg;
    if (!parseParticlePlist(std::string(bytes.begin(), bytes.end()), cfg)) {
        logErrorOnce("particle:" + plistFile, "particle file %s is no property list", plistFile.c_str());
        return false;
    }
    if (const char* why = unusable(cfg)) {
        logErrorOnce("particle:" + plistFile, "particle file %s %s", plistFile.c_str(), why);
        return false;
    }
    // The folder keeps its slash, so "fx/smoke.plist" gives "fx/" and a bare file name gives an
    // empty string.
    const size_t slash = plistFile.find_last_of('/');
    if (!initWithConfig(cfg, slash == std::string::npos ? std::string() : plistFile.substr(0, slash + 1))) {
        logErrorOnce("particle:" + plistFile, "particle file %s: its texture cannot be read",
                     plistFile.c_str());
        return false;
    }
    return true;
}

// The texture is settled before any of the particle state is replaced, so a texture that cannot be
// read leaves the former configuration, pool and texture in place.
bool ParticleSystemQuad::initWithConfig(const ParticleConfig& config, const std::string& folder) {
    if (unusable(config) || !init()) return false;
    // Limited again because a configuration may come straight from a caller and not from the
    // parser.
    const int n = std::min(config.maxParticles, kMaxParticles);

    // The texture: the named file (beside the list first), else the embedded picture. A
    // description that names one it cannot read is refused rather than drawn as squares.
    Texture2D* texture = nullptr;
    const std::string& name = config.texture;
    if (!name.empty()) {
        FileUtils* files = FileUtils::getInstance();
        // Only names inside the list's folder: no absolute paths or climbing out.
        const bool safe = name[0] != '/' && name.find("..") == std::string::npos;
        if (safe) {
            for (const std::string& candidate : {folder + name, name}) {
                if (files->isFileExist(files->fullPathForFilename(candidate))) {
                    texture = TextureCache::getInstance()->addImage(candidate);
                    if (texture) break;
                }
            }
        }
    }
    // Reached when no file is named, or when the named one was refused or not loaded.
    if (!texture && !config.textureData.empty()) {
        std::vector<unsigned char> bytes;
        Image image;
        if (decodeEmbeddedTexture(config.textureData, bytes) &&
            image.initWithImageData(bytes.data(), bytes.size())) {
            // Keyed by content: descriptions often share one default texture name.
            char key[48];
            // The longest key takes 39 characters with its terminator: 9 for the prefix, 8 hex
            // digits, a colon, up to 20 digits of size and the zero.
            std::snprintf(key, sizeof key, "particle:%08lx:%zu",
                          crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())), bytes.size());
            texture = TextureCache::getInstance()->addImage(image, key);
        }
    }
    // Plain squares are allowed only when the description mentions neither a file nor embedded
    // data.
    if (!texture && (!name.empty() || !config.textureData.empty())) return false;

    m_cfg = config;
    m_cfg.maxParticles = n;
    // The new reference is already held at this point, so loading the same texture again cannot
    // drop its last reference.
    if (m_texture) m_texture->release();
    m_texture = texture;  // the reference addImage handed over, or null for plain squares
    m_blend = m_cfg.blend;
    // Premultiplied colours already contain their alpha; GL_SRC_ALPHA would multiply it in twice
    // and darken soft edges. The change goes to m_blend, and m_cfg.blend keeps what was asked for.
    if (m_texture && m_texture->hasPremultipliedAlpha() && m_blend.src == GL_SRC_ALPHA) m_blend.src = GL_ONE;
    // The colours are copied into arrays so that initParticle() can treat the four channels in one
    // loop.
    const Color4F* from[4] = {&m_cfg.startColor, &m_cfg.startColorVar, &m_cfg.endColor, &m_cfg.endColorVar};
    float* to[4] = {m_startColor, m_startColorVar, m_endColor, m_endColorVar};
    for (int k = 0; k < 4; ++k) {
        to[k][0] = from[k]->r;
        to[k][1] = from[k]->g;
        to[k][2] = from[k]->b;
        to[k][3] = from[k]->a;
    }

    m_particles.assign(static_cast<size_t>(n), Particle());
    m_quads.assign(static_cast<size_t>(n), V3F_C4B_T2F_Quad());
    m_indices.resize(static_cast<size_t>(n) * 6);
    for (int i = 0; i < n; ++i) {
        // Each quad has four vertices and two triangles sharing an edge: quad 1 gives 4, 5, 6 and
        // 7, 6, 5. With 16-bit indices at most 16384 quads can be addressed, as 16383 * 4 + 3 is
        // 65535; a larger pool would wrap around.
        const uint16_t b = static_cast<uint16_t>(i * 4);
        const uint16_t idx[6] = {b,
                                 static_cast<uint16_t>(b + 1),
                                 static_cast<uint16_t>(b + 2),
                                 static_cast<uint16_t>(b + 3),
                                 static_cast<uint16_t>(b + 2),
                                 static_cast<uint16_t>(b + 1)};
        std::copy(idx, idx + 6, m_indices.begin() + static_cast<long>(i) * 6);
    }
    resetSystem();
    return true;
}

// Setting the count to zero discards the live particles; their slots are overwritten as new ones
// are emitted. The random sequence is not restarted.
void ParticleSystemQuad::resetSystem() {
    m_active = true;
    m_elapsed = 0.f;
    m_emitCounter = 0.f;
    m_count = 0;
}

// Where a radius emitter's particle is: on its circle around the emitter, at its angle
// measured from the side opposite the emission direction.
static Point radiusPosition(const ParticleSystemQuad::Particle& p) {
    // dir.x holds an angle in radians here. At angle 0 and radius 10 the particle sits 10 to the
    // left of its centre.
    return Point(p.centre.x - std::cos(p.dir.x) * p.radius, p.centre.y - std::sin(p.dir.x) * p.radius);
}

// Slots are reused, so each field that update() reads for the current emitter type must be set
// here. How many random numbers are drawn depends on the type and on the end size, which matters
// to a source that replays a fixed sequence.
void ParticleSystemQuad::initParticle(Particle& p) {
    const ParticleConfig& c = m_cfg;
    p.centre = c.sourcePos;
    p.pos = Point(c.sourcePos.x + c.posVar.x * s_random(), c.sourcePos.y + c.posVar.y * s_random());
    p.timeToLive = std::max(0.f, c.life + c.lifeVar * s_random());
    // Divisor for the rates below; 1 stands in for a zero lifetime. Such a particle is gone before
    // it is drawn, because update() ages it right after emitting it.
    const float life = p.timeToLive > 0.f ? p.timeToLive : 1.f;
    for (int i = 0; i < 4; ++i) {
        const float s = std::clamp(m_startColor[i] + m_startColorVar[i] * s_random(), 0.f, 1.f);
        const float e = std::clamp(m_endColor[i] + m_endColorVar[i] * s_random(), 0.f, 1.f);
        p.color[i] = s;
        // Change per second: from 1 to 0 over 2 seconds is -0.5.
        p.deltaColor[i] = (e - s) / life;
    }
    p.size = std::max(0.f, c.startSize + c.startSizeVar * s_random());
    // A negative end size keeps the start size and draws no random number.
    const float endSize = c.endSize < 0.f ? p.size : std::max(0.f, c.endSize + c.endSizeVar * s_random());
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = c.startSpin + c.startSpinVar * s_random();
    // Unlike the size, the end rotation has no value for "same as the start": 90 to 0 degrees over
    // 3 seconds turns by -30 a second.
    p.deltaRotation = (c.endSpin + c.endSpinVar * s_random() - p.rotation) / life;
    const float a = radians(c.angle + c.angleVar * s_random());
    if (c.emitterType == 0) {
        const float speed = c.speed + c.speedVar * s_random();
        // For a gravity emitter dir is a velocity in units a second.
        p.dir = Point(std::cos(a) * speed, std::sin(a) * speed);
        p.radialAccel = c.radialAccel + c.radialAccelVar * s_random();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * s_random();
    } else {
        // The particle sits on its circle from birth; the position variance has no say.
        p.radius = std::max(0.f, c.startRadius + c.startRadiusVar * s_random());
        const float end = std::max(0.f, c.endRadius + c.endRadiusVar * s_random());
        p.deltaRadius = (end - p.radius) / life;
        // For a radius emitter dir is no vector: x is the current angle and y the turning speed,
        // both in radians. radiusPosition() and update() depend on this.
        p.dir = Point(a, radians(c.rotatePerSecond + c.rotatePerSecondVar * s_random()));
        p.pos = radiusPosition(p);
    }
}

void ParticleSystemQuad::update(float dt) {
    // The negated test also turns away a NaN step, which would otherwise spoil every live
    // particle.
    if (!(dt > 0.f) || m_particles.empty()) return;
    const int pool = static_cast<int>(m_particles.size());
    if (m_active && m_cfg.emissionRate > 0.f) {
        const float interval = 1.f / m_cfg.emissionRate;
        // Waiting time grows only while there is room for a new particle.
        if (m_count < pool) m_emitCounter += dt;
        // At 4 a second the interval is 0.25, so a step of 0.6 emits two particles and leaves 0.1
        // for the next call.
        while (m_count < pool && m_emitCounter > interval) {
            initParticle(m_particles[static_cast<size_t>(m_count++)]);
            m_emitCounter -= interval;
        }
        // A full pool keeps no backlog to burst out when particles die.
        if (m_emitCounter > interval) m_emitCounter = interval;
        m_elapsed += dt;
        // Ends emission only; the loop below keeps running until the live particles have aged out.
        // A negative duration never gets here.
        if (m_cfg.duration >= 0.f && m_elapsed > m_cfg.duration) stopSystem();
    }
    int i = 0;
    while (i < m_count) {
        Particle& p = m_particles[static_cast<size_t>(i)];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) {
            // The last live particle fills the hole, so the pool stays packed.
            p = m_particles[static_cast<size_t>(--m_count)];
            // i is not advanced, since the slot now holds a particle that has not been stepped
            // yet.
            continue;
        }
        if (m_cfg.emitterType == 0) {
            // Radial and tangential acceleration are taken about the emitter.
            Point radial;
            const Point off(p.pos.x - p.centre.x, p.pos.y - p.centre.y);
            const float len = std::sqrt(off.x * off.x + off.y * off.y);
            // A particle exactly on its centre has no outward direction, and the test avoids
            // dividing by zero.
            if (len > 0.f) radial = Point(off.x / len, off.y / len);
            // The outward direction turned by 90 degrees: (1, 0) with an acceleration of 5 becomes
            // (0, 5).
            const Point tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
            const Point accel(radial.x * p.radialAccel + tangential.x + m_cfg.gravity.x,
                              radial.y * p.radialAccel + tangential.y + m_cfg.gravity.y);
            // Velocity is stepped before position, so this step's acceleration already shows in
            // the move. Swapping the two lines would change every path.
            p.dir = Point(p.dir.x + accel.x * dt, p.dir.y + accel.y * dt);
            p.pos = Point(p.pos.x + p.dir.x * dt, p.pos.y + p.dir.y * dt);
        } else {
            p.dir.x += p.dir.y * dt;
            // Held at zero because a negative radius would send the particle out on the opposite
            // side of its centre.
            p.radius = std::max(0.f, p.radius + p.deltaRadius * dt);
            p.pos = radiusPosition(p);
        }
        // Not clamped here; fillQuads() limits the values when it converts them to bytes.
        for (int c = 0; c < 4; ++c) p.color[c] += p.deltaColor[c] * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

// Rebuilds the quads of the live particles from scratch; those past m_count keep old data and are
// not submitted.
void ParticleSystemQuad::fillQuads() {
    const bool premultiply = m_texture && m_texture->hasPremultipliedAlpha();
    // The picture may cover just part of its texture, so coordinates end at maxS and maxT instead
    // of 1.
    const float maxS = m_texture ? m_texture->getMaxS() : 1.f, maxT = m_texture ? m_texture->getMaxT() : 1.f;
    for (int i = 0; i < m_count; ++i) {
        const Particle& p = m_particles[static_cast<size_t>(i)];
        V3F_C4B_T2F_Quad& q = m_quads[static_cast<size_t>(i)];
        const float a = std::clamp(p.color[3], 0.f, 1.f);
        // Matches the vertex colour to the texture: white at alpha 0.5 becomes 127, 127, 127, 127
        // when premultiplied and 255, 255, 255, 127 otherwise.
        const float k = premultiply ? a : 1.f;
        const Color4B c(static_cast<uint8_t>(std::clamp(p.color[0], 0.f, 1.f) * k * 255.f),
                        static_cast<uint8_t>(std::clamp(p.color[1], 0.f, 1.f) * k * 255.f),
                        static_cast<uint8_t>(std::clamp(p.color[2], 0.f, 1.f) * k * 255.f),
                        static_cast<uint8_t>(a * 255.f));
        const float h = p.size / 2.f;
        // Negated so that positive degrees turn clockwise where y points up. Sine and cosine are
        // taken once and serve all four corners.
        const float r = -radians(p.rotation), cr = std::cos(r), sr = std::sin(r);
        auto corner = [&](float dx, float dy) {
            return Vertex3F{p.pos.x + dx * cr - dy * sr, p.pos.y + dx * sr + dy * cr, 0.f};
        };
        q.bl.vertices = corner(-h, -h);
        q.br.vertices = corner(h, -h);
        q.tl.vertices = corner(-h, h);
        q.tr.vertices = corner(h, h);
        q.bl.colors = q.br.colors = q.tl.colors = q.tr.colors = c;
        // The top corners get t = 0 and the bottom ones maxT, so the texture's first row is at the
        // top of the quad.
        q.tl.texCoords = {0.f, 0.f};
        q.bl.texCoords = {0.f, maxT};
        q.tr.texCoords = {maxS, 0.f};
        q.br.texCoords = {maxS, maxT};
    }
}

void ParticleSystemQuad::draw() {
    // With a texture whose GL name is 0 nothing is drawn, instead of quads sampling no picture.
    if (m_count == 0 || (m_texture && !m_texture->getName())) return;
    // Keys made once: a key built per draw would allocate.
    static const std::string kTextured(kShader_PositionTextureColor), kPlain(kShader_PositionColor);
    GLProgram* program = ShaderCache::getInstance()->programForKey(m_texture ? kTextured : kPlain);
    if (!program || !program->isLinked()) return;
    fillQuads();
    runPreDrawHook();
    // The program and the blend and texture state are set after the hook, so that this draw does
    // not depend on what the hook leaves bound. Uniforms go to the program in use, so use() has to
    // come first.
    program->use();
    program->setUniformsForBuiltins();
    GLStateCache::setBlending(m_blend);
    if (m_texture) GLStateCache::bindTexture2D(m_texture->getName());
    // Six indices for each live particle, so 3 particles submit 18. This works because live
    // particles are packed at the front.
    VertexSubmit::drawTexturedIndexed(m_quads.data(), m_indices.data(), m_count * 6);
}

}  // namespace eng
