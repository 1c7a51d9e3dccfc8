#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/TempDir.h"

using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

float noVariance() {
    return 0.f;
}

std::string plist(const std::map<std::string, std::string>& reals, const std::string& texture,
                  const std::string& embedded = "") {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [k, v] : reals) s += "<key>" + k + "</key><real>" + v + "</real>\n";
    if (!texture.empty()) s += "<key>textureFileName</key><string>" + texture + "</string>\n";
    if (!embedded.empty()) s += "<key>textureImageData</key><string>" + embedded + "</string>\n";
    s += "<key>nested</key><dict><key>maxParticles</key><real>999</real></dict>\n";
    s += "</dict></plist>\n";
    return s;
}

std::string base64(const std::string& in) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned v = 0;
    int bits = 0;
    for (unsigned char c : in) {
        v = (v << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += t[(v >> bits) & 63];
        }
    }
    if (bits > 0) out += t[(v << (6 - bits)) & 63];
    while (out.size() % 4) out += '=';
    return out;
}

std::string gzip(const std::string& in) {
    z_stream s{};
    deflateInit2(&s, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&s, in.size()) + 32, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    s.avail_in = static_cast<uInt>(in.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// One emitter at (16, 16): 10 particles a second living 1 s, moving right at 100 px/s.
std::map<std::string, std::string> emitter() {
    return {{"maxParticles", "10"},    {"particleLifespan", "1"},
            {"speed", "100"},          {"angle", "0"},
            {"duration", "-1"},        {"startParticleSize", "16"},
            {"sourcePositionx", "16"}, {"sourcePositiony", "16"},
            {"startColorRed", "1"},    {"startColorAlpha", "1"},
            {"finishColorRed", "1"},   {"finishColorAlpha", "1"},
            {"emitterType", "0"}};
}

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
        eng::ParticleSystemQuad::setRandomSource(&noVariance);
        white = testsupport::encodePng(4, 4, testsupport::solidRgba(4, 4, 255, 255, 255));
        testsupport::writeFile(dir.file("Particle/dot.png"), white);
    }
    void TearDown() override {
        eng::ParticleSystemQuad::setRandomSource(nullptr);
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        eng::FileUtils::destroyInstance();
    }
    eng::ParticleSystemQuad* load(const std::string& name, const std::string& text) {
        testsupport::writeFile(dir.file(name), text);
        return eng::ParticleSystemQuad::create(name);
    }

    GLTestContext gl{32, 32};
    testsupport::TempDir dir;
    std::string white;
};

}  // namespace

TEST_F(ParticleTest, EmitsAtItsRateAndMovesItsParticles) {
    eng::ParticleSystemQuad* ps = load("Particle/a.plist", plist(emitter(), "dot.png"));
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getTotalParticles(), 10);  // the nested dictionary is not the emitter's
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 10.f);
    ps->update(0.15f);
    ASSERT_EQ(ps->getParticleCount(), 1);
    EXPECT_NEAR(ps->particleAt(0).pos.x, 16.f + 15.f, 1e-3);
    EXPECT_NEAR(ps->particleAt(0).pos.y, 16.f, 1e-3);
    ps->update(0.1f);
    EXPECT_EQ(ps->getParticleCount(), 2);
    // Never more than the pool; the oldest die after their life.
    int most = 0;
    for (int i = 0; i < 40; ++i) {
        ps->update(0.1f);
        most = std::max(most, ps->getParticleCount());
    }
    // One second of life at ten a second: nine or ten alive, never more than the pool.
    EXPECT_LE(most, 10);
    EXPECT_GE(ps->getParticleCount(), 9);
    ps->stopSystem();
    for (int i = 0; i < 11; ++i) ps->update(0.1f);
    EXPECT_EQ(ps->getParticleCount(), 0);
}

TEST_F(ParticleTest, AFiniteDurationStopsTheEmitter) {
    auto values = emitter();
    values["duration"] = "0.5";
    eng::ParticleSystemQuad* ps = load("Particle/b.plist", plist(values, "dot.png"));
    ASSERT_NE(ps, nullptr);
    for (int i = 0; i < 6; ++i) ps->update(0.1f);
    EXPECT_FALSE(ps->isActive());
    const int emitted = ps->getParticleCount();
    EXPECT_GE(emitted, 4);
    ps->update(0.1f);
    EXPECT_LE(ps->getParticleCount(), emitted);
}

TEST_F(ParticleTest, RadiusEmittersTurnAroundTheEmitter) {
    auto values = emitter();
    values["emitterType"] = "1";
    values["maxRadius"] = "10";
    values["minRadius"] = "10";
    values["rotatePerSecond"] = "90";
    values["angle"] = "0";
    eng::ParticleSystemQuad* ps = load("Particle/r.plist", plist(values, "dot.png"));
    ASSERT_NE(ps, nullptr);
    ps->update(0.15f);  // born and turned by 13.5 degrees in the same step
    ASSERT_EQ(ps->getParticleCount(), 1);
    const auto& p = ps->particleAt(0);
    EXPECT_NEAR(std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y), 10.f, 1e-3);
}

TEST_F(ParticleTest, TheTextureComesFromTheFileOrTheEmbeddedPicture) {
    EXPECT_EQ(load("Particle/none.plist", plist(emitter(), "missing.png")), nullptr);
    EXPECT_EQ(load("Particle/climb.plist", plist(emitter(), "../Particle/dot.png")), nullptr);
    EXPECT_EQ(load("Particle/broken.plist", "<plist><dict><key>maxParticles"), nullptr);
    EXPECT_EQ(eng::ParticleSystemQuad::create("Particle/absent.plist"), nullptr);
    auto empty = emitter();
    empty["maxParticles"] = "0";
    EXPECT_EQ(load("Particle/empty.plist", plist(empty, "dot.png")), nullptr);

    eng::ParticleSystemQuad* packed = load("Particle/gz.plist", plist(emitter(), "", base64(gzip(white))));
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->getTexture()->getPixelsWide(), 4);
    eng::ParticleSystemQuad* plain = load("Particle/raw.plist", plist(emitter(), "", base64(white)));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(load("Particle/bad64.plist", plist(emitter(), "", "!!!!")), nullptr);
    EXPECT_EQ(load("Particle/badgz.plist", plist(emitter(), "", base64(gzip(white).substr(0, 20)))), nullptr);
}

TEST_F(ParticleTest, ParticlesDrawAsColouredQuads) {
    eng::ParticleSystemQuad* ps = load("Particle/d.plist", plist(emitter(), "dot.png"));
    ASSERT_NE(ps, nullptr);
    ps->update(0.1001f);  // one particle, moved 10 px to (26, 16)
    ASSERT_EQ(ps->getParticleCount(), 1);
    gl.clear(0, 0, 0, 1);
    ps->visit();
    gl.read();
    // 16 px square centred on (26, 16); rows counted from the top.
    EXPECT_EQ(gl.pixel(26, 31 - 16), (RGBA{255, 0, 0, 255})) << toString(gl.pixel(26, 15));
    EXPECT_EQ(gl.pixel(20, 31 - 10), (RGBA{255, 0, 0, 255})) << toString(gl.pixel(20, 21));
    EXPECT_EQ(gl.pixel(4, 4), (RGBA{0, 0, 0, 255})) << toString(gl.pixel(4, 4));
}
