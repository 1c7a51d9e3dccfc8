#include "engine/ParticleSystem.h"

#include <GLES2/gl2.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>

#include "engine/Director.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/Image.h"
#include "engine/SAXParser.h"
#include "engine/ShaderCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/VertexSubmit.h"

namespace eng {

namespace {

float defaultRandom() {
    return static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX) * 2.f - 1.f;
}
ParticleSystemQuad::RandomSource s_random = &defaultRandom;

// Quads share index lists of 16-bit vertices.
constexpr int kMaxParticles = 16000;
// An embedded picture inflates to at most this much.
constexpr size_t kMaxEmbeddedBytes = 16u << 20;

constexpr float kPi = 3.14159265358979f;
float radians(float degrees) {
    return degrees * kPi / 180.f;
}

class PlistReader : public SAXDelegator {
public:
    explicit PlistReader(std::map<std::string, std::string>& out) : m_out(out) {}
    void startElement(const char* name, const char**) override {
        m_element = name;
        m_text.clear();
        if (m_element == "dict") {
            ++m_depth;
            if (m_depth == 1) m_sawDict = true;
        }
        if (m_depth == 1 && !m_key.empty() && (m_element == "true" || m_element == "false")) {
            m_out[m_key] = m_element == "true" ? "1" : "0";
            m_key.clear();
        }
    }
    void endElement(const char* name) override {
        const std::string e = name;
        if (e == "dict") --m_depth;
        if (m_depth == 1) {
            if (e == "key") {
                m_key = m_text;
            } else if (!m_key.empty() && (e == "real" || e == "integer" || e == "string")) {
                m_out[m_key] = m_text;
                m_key.clear();
            }
        }
        m_text.clear();
        m_element.clear();
    }
    void textHandler(const char* text, int len) override {
        if (len > 0) m_text.append(text, static_cast<size_t>(len));
    }
    bool sawDict() const { return m_sawDict; }

private:
    std::map<std::string, std::string>& m_out;
    std::string m_element, m_text, m_key;
    int m_depth = 0;
    bool m_sawDict = false;
};

float number(const std::map<std::string, std::string>& d, const char* key, float fallback = 0.f) {
    auto it = d.find(key);
    if (it == d.end() || it->second.empty()) return fallback;
    char* end = nullptr;
    const float v = std::strtof(it->second.c_str(), &end);
    return end == it->second.c_str() || !std::isfinite(v) ? fallback : v;
}

std::string text(const std::map<std::string, std::string>& d, const char* key) {
    auto it = d.find(key);
    return it == d.end() ? std::string() : it->second;
}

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
    return !out.empty();
}

// gzip or zlib data inflated (limited in size); anything else is returned as it is.
std::vector<unsigned char> inflateIfPacked(const std::vector<unsigned char>& in) {
    const bool gzip = in.size() > 2 && in[0] == 0x1F && in[1] == 0x8B;
    const bool zlib = in.size() > 2 && (in[0] & 0x0F) == 8 && ((in[0] << 8) | in[1]) % 31 == 0;
    if (!gzip && !zlib) return in;
    z_stream s{};
    if (inflateInit2(&s, 15 + 32) != Z_OK) return {};
    std::vector<unsigned char> out;
    unsigned char chunk[16384];
    s.next_in = const_cast<Bytef*>(in.data());
    s.avail_in = static_cast<uInt>(in.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        s.next_out = chunk;
        s.avail_out = sizeof chunk;
        rc = inflate(&s, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - s.avail_out));
        if (out.size() > kMaxEmbeddedBytes) {
            rc = Z_DATA_ERROR;
            break;
        }
    }
    inflateEnd(&s);
    return rc == Z_STREAM_END ? out : std::vector<unsigned char>();
}

}  // namespace

void ParticleSystemQuad::setRandomSource(RandomSource source) {
    s_random = source ? source : &defaultRandom;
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

bool ParticleSystemQuad::readPlist(const std::string& file, std::map<std::string, std::string>& out) {
    out.clear();
    SAXParser parser;
    if (!parser.init("UTF-8")) return false;
    PlistReader reader(out);
    parser.setDelegator(&reader);
    return parser.parse(file) && reader.sawDict();
}

bool ParticleSystemQuad::initWithFile(const std::string& plistFile) {
    std::map<std::string, std::string> values;
    if (!readPlist(plistFile, values)) return false;
    const size_t slash = plistFile.find_last_of('/');
    return initWithDictionary(values,
                              slash == std::string::npos ? std::string() : plistFile.substr(0, slash + 1));
}

bool ParticleSystemQuad::initWithDictionary(const std::map<std::string, std::string>& d,
                                            const std::string& folder) {
    if (!init()) return false;
    const int total = static_cast<int>(number(d, "maxParticles"));
    if (total <= 0) return false;
    const int n = std::min(total, kMaxParticles);

    m_angle = number(d, "angle");
    m_angleVar = number(d, "angleVariance");
    m_duration = number(d, "duration", -1.f);
    const float src = number(d, "blendFuncSource", GL_SRC_ALPHA),
                dst = number(d, "blendFuncDestination", GL_ONE_MINUS_SRC_ALPHA);
    m_blend = BlendFunc{static_cast<GLenum>(src), static_cast<GLenum>(dst)};
    const char* parts[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        m_startColor[i] = number(d, ("startColor" + std::string(parts[i])).c_str());
        m_startColorVar[i] = number(d, ("startColorVariance" + std::string(parts[i])).c_str());
        m_endColor[i] = number(d, ("finishColor" + std::string(parts[i])).c_str());
        m_endColorVar[i] = number(d, ("finishColorVariance" + std::string(parts[i])).c_str());
    }
    m_startSize = number(d, "startParticleSize");
    m_startSizeVar = number(d, "startParticleSizeVariance");
    m_endSize = number(d, "finishParticleSize", -1.f);
    m_endSizeVar = number(d, "finishParticleSizeVariance");
    m_sourcePos = Point(number(d, "sourcePositionx"), number(d, "sourcePositiony"));
    m_posVar = Point(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));
    m_startSpin = number(d, "rotationStart");
    m_startSpinVar = number(d, "rotationStartVariance");
    m_endSpin = number(d, "rotationEnd");
    m_endSpinVar = number(d, "rotationEndVariance");
    m_emitterType = static_cast<int>(number(d, "emitterType"));
    m_gravity = Point(number(d, "gravityx"), number(d, "gravityy"));
    m_speed = number(d, "speed");
    m_speedVar = number(d, "speedVariance");
    m_radialAccel = number(d, "radialAcceleration");
    m_radialAccelVar = number(d, "radialAccelVariance");
    m_tangentialAccel = number(d, "tangentialAcceleration");
    m_tangentialAccelVar = number(d, "tangentialAccelVariance");
    m_startRadius = number(d, "maxRadius");
    m_startRadiusVar = number(d, "maxRadiusVariance");
    m_endRadius = number(d, "minRadius");
    m_rotatePerSecond = number(d, "rotatePerSecond");
    m_rotatePerSecondVar = number(d, "rotatePerSecondVariance");
    m_life = number(d, "particleLifespan");
    m_lifeVar = number(d, "particleLifespanVariance");
    m_emissionRate = m_life > 0.f ? static_cast<float>(n) / m_life : 0.f;

    // The texture: the named file (beside the list first), else the embedded picture.
    Texture2D* texture = nullptr;
    const std::string name = text(d, "textureFileName");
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
    if (!texture) {
        std::vector<unsigned char> packed;
        if (decodeBase64(text(d, "textureImageData"), packed)) {
            const std::vector<unsigned char> bytes = inflateIfPacked(packed);
            Image image;
            if (!bytes.empty() && image.initWithImageData(bytes.data(), bytes.size())) {
                const std::string key =
                    name.empty() ? "particle:" + std::to_string(bytes.size()) : "particle:" + name;
                texture = TextureCache::getInstance()->addImage(image, key);
            }
        }
    }
    if (!texture) return false;
    if (m_texture) m_texture->release();
    m_texture = texture;  // the reference addImage handed over
    if (m_texture->hasPremultipliedAlpha() && m_blend.src == GL_SRC_ALPHA) m_blend.src = GL_ONE;

    m_particles.assign(static_cast<size_t>(n), Particle());
    m_quads.assign(static_cast<size_t>(n), V3F_C4B_T2F_Quad());
    m_indices.resize(static_cast<size_t>(n) * 6);
    for (int i = 0; i < n; ++i) {
        const uint16_t b = static_cast<uint16_t>(i * 4);
        const uint16_t idx[6] = {b,
                                 static_cast<uint16_t>(b + 1),
                                 static_cast<uint16_t>(b + 2),
                                 static_cast<uint16_t>(b + 3),
                                 static_cast<uint16_t>(b + 2),
                                 static_cast<uint16_t>(b + 1)};
        std::copy(idx, idx + 6, m_indices.begin() + static_cast<long>(i) * 6);
    }
    m_count = 0;
    m_active = true;
    m_elapsed = 0.f;
    m_emitCounter = 0.f;
    return true;
}

void ParticleSystemQuad::resetSystem() {
    m_active = true;
    m_elapsed = 0.f;
    m_emitCounter = 0.f;
    m_count = 0;
}

void ParticleSystemQuad::initParticle(Particle& p) {
    p.pos = Point(m_sourcePos.x + m_posVar.x * s_random(), m_sourcePos.y + m_posVar.y * s_random());
    p.start = Point();
    p.timeToLive = std::max(0.f, m_life + m_lifeVar * s_random());
    const float life = p.timeToLive > 0.f ? p.timeToLive : 1.f;
    for (int i = 0; i < 4; ++i) {
        const float s = std::clamp(m_startColor[i] + m_startColorVar[i] * s_random(), 0.f, 1.f);
        const float e = std::clamp(m_endColor[i] + m_endColorVar[i] * s_random(), 0.f, 1.f);
        p.color[i] = s;
        p.deltaColor[i] = (e - s) / life;
    }
    p.size = std::max(0.f, m_startSize + m_startSizeVar * s_random());
    const float endSize = m_endSize == -1.f ? p.size : std::max(0.f, m_endSize + m_endSizeVar * s_random());
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = m_startSpin + m_startSpinVar * s_random();
    p.deltaRotation = (m_endSpin + m_endSpinVar * s_random() - p.rotation) / life;
    const float a = radians(m_angle + m_angleVar * s_random());
    if (m_emitterType == 0) {
        const float speed = m_speed + m_speedVar * s_random();
        p.dir = Point(std::cos(a) * speed, std::sin(a) * speed);
        p.radialAccel = m_radialAccel + m_radialAccelVar * s_random();
        p.tangentialAccel = m_tangentialAccel + m_tangentialAccelVar * s_random();
    } else {
        p.radius = m_startRadius + m_startRadiusVar * s_random();
        p.deltaRadius = (m_endRadius - p.radius) / life;
        p.dir = Point(a, radians(m_rotatePerSecond + m_rotatePerSecondVar * s_random()));
    }
}

void ParticleSystemQuad::addParticle() {
    if (m_count >= static_cast<int>(m_particles.size())) return;
    initParticle(m_particles[static_cast<size_t>(m_count)]);
    ++m_count;
}

void ParticleSystemQuad::update(float dt) {
    if (m_particles.empty()) return;
    if (m_active && m_emissionRate > 0.f) {
        const float rate = 1.f / m_emissionRate;
        if (m_count < static_cast<int>(m_particles.size())) m_emitCounter += dt;
        while (m_count < static_cast<int>(m_particles.size()) && m_emitCounter > rate) {
            addParticle();
            m_emitCounter -= rate;
        }
        m_elapsed += dt;
        if (m_duration != -1.f && m_duration < m_elapsed) stopSystem();
    }
    int i = 0;
    while (i < m_count) {
        Particle& p = m_particles[static_cast<size_t>(i)];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) {
            p = m_particles[static_cast<size_t>(m_count - 1)];
            --m_count;
            continue;
        }
        if (m_emitterType == 0) {
            Point radial;
            const float len = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
            if (len > 0.f) radial = Point(p.pos.x / len, p.pos.y / len);
            const Point tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
            const Point accel(radial.x * p.radialAccel + tangential.x + m_gravity.x,
                              radial.y * p.radialAccel + tangential.y + m_gravity.y);
            p.dir = Point(p.dir.x + accel.x * dt, p.dir.y + accel.y * dt);
            p.pos = Point(p.pos.x + p.dir.x * dt, p.pos.y + p.dir.y * dt);
        } else {
            p.dir.x += p.dir.y * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = Point(-std::cos(p.dir.x) * p.radius, -std::sin(p.dir.x) * p.radius);
        }
        for (int c = 0; c < 4; ++c) p.color[c] += p.deltaColor[c] * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

void ParticleSystemQuad::draw() {
    if (!m_texture || !m_texture->getName() || m_count == 0) return;
    GLProgram* program = ShaderCache::getInstance()->programForKey(kShader_PositionTextureColor);
    if (!program || !program->isLinked()) return;
    const bool premultiply = m_texture->hasPremultipliedAlpha();
    const float maxS = m_texture->getMaxS(), maxT = m_texture->getMaxT();
    for (int i = 0; i < m_count; ++i) {
        const Particle& p = m_particles[static_cast<size_t>(i)];
        V3F_C4B_T2F_Quad& q = m_quads[static_cast<size_t>(i)];
        const float a = std::clamp(p.color[3], 0.f, 1.f);
        const float k = premultiply ? a : 1.f;
        const Color4B c(static_cast<uint8_t>(std::clamp(p.color[0], 0.f, 1.f) * k * 255.f),
                        static_cast<uint8_t>(std::clamp(p.color[1], 0.f, 1.f) * k * 255.f),
                        static_cast<uint8_t>(std::clamp(p.color[2], 0.f, 1.f) * k * 255.f),
                        static_cast<uint8_t>(a * 255.f));
        const float h = p.size / 2.f;
        const float r = -radians(p.rotation), cr = std::cos(r), sr = std::sin(r);
        auto corner = [&](float dx, float dy) {
            return Vertex3F{p.pos.x + dx * cr - dy * sr, p.pos.y + dx * sr + dy * cr, 0.f};
        };
        q.bl.vertices = corner(-h, -h);
        q.br.vertices = corner(h, -h);
        q.tl.vertices = corner(-h, h);
        q.tr.vertices = corner(h, h);
        q.bl.colors = q.br.colors = q.tl.colors = q.tr.colors = c;
        q.tl.texCoords = {0.f, 0.f};
        q.bl.texCoords = {0.f, maxT};
        q.tr.texCoords = {maxS, 0.f};
        q.br.texCoords = {maxS, maxT};
    }
    runPreDrawHook();
    program->use();
    program->setUniformsForBuiltins();
    GLStateCache::setBlending(m_blend);
    GLStateCache::bindTexture2D(m_texture->getName());
    VertexSubmit::drawTexturedIndexed(m_quads.data(), m_indices.data(), m_count * 6);
    Director::getInstance()->addDrawCalls(1);
}

}  // namespace eng
