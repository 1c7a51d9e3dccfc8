/*
 * Tests particle emitters from their plist description to the pixels they draw. The ParticlePlist
 * tests call the parser alone; the ParticleTest ones write a plist to a temporary directory,
 * create a ParticleSystemQuad from it, step it with update() and look at its particles, its
 * texture or the frame drawn by visit(). A fixed random source takes the chance out of births, so
 * positions can be worked out by hand. The global operator new is replaced for the whole program
 * to count allocations, and an error hook collects the lines reported for bad files. Both, like
 * the random source, are state shared by all tests, which the fixture sets up and restores where
 * needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"
#include "engine/VertexSubmit.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/PlistWriter.h"
#include "support/TempDir.h"

using testsupport::GLTestContext;
using testsupport::PictureWrap;
using testsupport::RGBA;

// Counts heap allocations, so that a test can show the frame step makes none.
namespace {
// Atomic because any thread of the process, the GL driver's included, may allocate. It is
// initialised at compile time, so allocations made before main can count safely too.
std::atomic<long> g_allocs{0};
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Every plain form is replaced, so that what one form allocates another may free (the GL
// driver's code allocates with the nothrow form and frees with the plain one).
void* operator new(std::size_t n) {
    // A request for 0 bytes must still give a non-null pointer, which malloc(0) does not promise,
    // hence the 1.
    ++g_allocs;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    // Forwards to the single form, which does the counting, so an array counts once.
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++g_allocs;
    // The same count, but a failure is returned as null, since this form must not throw.
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
// Every form of delete ends in free, matching the malloc behind every form of new; the size hint
// is not needed. Frees are not counted: the counter is a total of allocations, not of live blocks,
// so a block allocated and freed within a frame still shows.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// As a random source this cancels the variances: each value is its base plus variance times 0.
float noVariance() {
    return 0.f;
}

using Numbers = std::map<std::string, double>;
using Strings = std::map<std::string, std::string>;

// One emitter at (16, 16): 10 particles a second living 1 s, moving right at 100 px/s, red.
Numbers emitter() {
    // No emission rate is given, so it follows from the pool and the life: 10 / 1 = 10 a second.
    // Green and blue are left out as well, and a colour given in part has 0 for the rest, which
    // makes the red pure. The map is returned by value, so that each test can change its own copy.
    return {{"maxParticles", 10}, {"particleLifespan", 1},   {"speed", 100},          {"angle", 0},
            {"duration", -1},     {"startParticleSize", 16}, {"sourcePositionx", 16}, {"sourcePositiony", 16},
            {"startColorRed", 1}, {"startColorAlpha", 1},    {"finishColorRed", 1},   {"finishColorAlpha", 1},
            {"emitterType", 0}};
}

// Global because the error hook is a plain function pointer and can carry no object with it. The
// line is copied, so it may be read after the hook has returned.
std::vector<std::string> g_errors;
void keepError(const char* line) {
    g_errors.emplace_back(line);
}

// Gives each test a GL context, an empty resource directory with one picture in it, a random
// source without variance and an empty error list. load() writes a plist into that directory and
// creates the system from it.
class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        // The names given to create() are relative to this root, while files are written through
        // dir.file(), so both must point at the same directory.
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
        eng::ParticleSystemQuad::setRandomSource(&noVariance);
        white = testsupport::encodePng(4, 4, testsupport::solidRgba(4, 4, 255, 255, 255));
        // Stored in Particle/ beside the plists, which is why they can name it as just dot.png.
        testsupport::writeFile(dir.file("Particle/dot.png"), white);
        g_errors.clear();
        // A bad file is reported only once, so what earlier tests reported must be forgotten or it
        // could silence a line this test waits for.
        eng::resetReportedErrors();
        saved = eng::hooks();
        // Starts from the hooks in force and swaps only the error sink; the others keep working,
        // and TearDown puts the whole set back.
        eng::EngineHooks hooks = saved;
        hooks.errorSink = &keepError;
        eng::setHooks(hooks);
    }
    void TearDown() override {
        eng::setHooks(saved);
        eng::ParticleSystemQuad::setRandomSource(nullptr);
        // Done here and not left to the destructors: gl is a member and outlives TearDown, so
        // whatever the pool lets go still has its GL context.
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        eng::FileUtils::destroyInstance();
    }
    eng::EngineHooks saved;
    // Overwrites a file of the same name. The result is null when the description is refused, so
    // callers check it before use.
    eng::ParticleSystemQuad* load(const std::string& name, const std::string& text) {
        testsupport::writeFile(dir.file(name), text);
        return eng::ParticleSystemQuad::create(name);
    }
    eng::ParticleSystemQuad* load(const std::string& name, const Numbers& numbers, const Strings& strings) {
        return load(name, testsupport::encodeParticlePlist(numbers, strings));
    }

    // The target is 32x32, and the default emitter at (16, 16) sits in its middle. Members are
    // destroyed in reverse order, so the context goes after the directory.
    GLTestContext gl{32, 32};
    testsupport::TempDir dir;
    std::string white;
};

}  // namespace

TEST(ParticlePlist, ReadsTheUsualKeys) {
    eng::ParticleConfig c;
    ASSERT_TRUE(eng::parseParticlePlist(testsupport::encodeParticlePlist({{"duration", 2},
                                                                          {"maxParticles", 50},
                                                                          {"particleLifespan", 0.5},
                                                                          {"particleLifespanVariance", 0.25},
                                                                          {"angle", 90},
                                                                          {"gravityy", -10},
                                                                          {"emitterType", 1},
                                                                          {"maxRadius", 30},
                                                                          {"minRadius", 5},
                                                                          {"sourcePositionx", 3},
                                                                          {"sourcePositionVariancey", 4},
                                                                          {"finishParticleSize", 7},
                                                                          {"rotationEnd", 45},
                                                                          {"blendFuncSource", 1},
                                                                          {"blendFuncDestination", 1}},
                                                                         {{"textureFileName", "spark.png"}}),
                                        c));
    EXPECT_FLOAT_EQ(c.duration, 2.f);
    EXPECT_EQ(c.maxParticles, 50);
    EXPECT_FLOAT_EQ(c.life, 0.5f);
    EXPECT_FLOAT_EQ(c.lifeVar, 0.25f);
    // 50 particles / 0.5 s of life = 100.
    EXPECT_FLOAT_EQ(c.emissionRate, 100.f);  // maxParticles / life when not given
    EXPECT_FLOAT_EQ(c.angle, 90.f);
    EXPECT_FLOAT_EQ(c.gravity.y, -10.f);
    EXPECT_EQ(c.emitterType, 1);
    // The maximum radius is where a particle starts and the minimum where it ends, so the names do
    // not bound anything: the start may be the smaller of the two.
    EXPECT_FLOAT_EQ(c.startRadius, 30.f);
    EXPECT_FLOAT_EQ(c.endRadius, 5.f);
    EXPECT_FLOAT_EQ(c.sourcePos.x, 3.f);
    EXPECT_FLOAT_EQ(c.posVar.y, 4.f);
    EXPECT_FLOAT_EQ(c.endSize, 7.f);
    EXPECT_FLOAT_EQ(c.endSpin, 45.f);
    EXPECT_EQ(c.blend.src, 1u);
    EXPECT_EQ(c.blend.dst, 1u);
    EXPECT_EQ(c.texture, "spark.png");
    // Missing keys: endless, the start size kept, opaque white, the usual blending.
    ASSERT_TRUE(eng::parseParticlePlist(testsupport::encodeParticlePlist({{"maxParticles", 4}}), c));
    // The same config is parsed into again and held 2 here, so the -1 also shows that parsing
    // resets the fields whose keys are missing.
    EXPECT_FLOAT_EQ(c.duration, -1.f);
    // A negative end size is the mark for keeping the start size; 0 would be a real size to shrink
    // to.
    EXPECT_LT(c.endSize, 0.f);
    EXPECT_EQ(c.startColor, (eng::Color4F{1.f, 1.f, 1.f, 1.f}));
    EXPECT_EQ(c.endColor, (eng::Color4F{1.f, 1.f, 1.f, 1.f}));
    EXPECT_EQ(c.startColorVar, (eng::Color4F{0.f, 0.f, 0.f, 0.f}));
    EXPECT_EQ(c.blend.src, static_cast<unsigned>(GL_SRC_ALPHA));
    EXPECT_EQ(c.blend.dst, static_cast<unsigned>(GL_ONE_MINUS_SRC_ALPHA));
    EXPECT_FLOAT_EQ(c.emissionRate, 0.f);  // no life, no rate
}

TEST(ParticlePlist, ValuesTheReaderBoundsOrSkips) {
    struct Case {
        const char* what;
        std::string xml;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*check)(const eng::ParticleConfig&);
    };
    // The inputs are picked so that a wrong rule gives another number. The explicit rate of 100
    // competes with 1 / 10 = 0.1 from the pool and the life, and 1e30 does not fit an int, so it
    // has to be bounded before it is converted.
    const Case cases[] = {
        {"an explicit emission rate wins",
         testsupport::encodeParticlePlist(
             {{"maxParticles", 1}, {"particleLifespan", 10}, {"emissionRate", 100}}),
         [](const eng::ParticleConfig& c) { EXPECT_FLOAT_EQ(c.emissionRate, 100.f); }},
        {"absurd pools are bounded", testsupport::encodeParticlePlist({{"maxParticles", 1e30}}),
         [](const eng::ParticleConfig& c) { EXPECT_EQ(c.maxParticles, eng::kMaxParticles); }},
        {"negative pools are empty", testsupport::encodeParticlePlist({{"maxParticles", -5}}),
         [](const eng::ParticleConfig& c) { EXPECT_EQ(c.maxParticles, 0); }},
        {"a colour given in part has 0 for the rest",
         testsupport::encodeParticlePlist({{"startColorRed", 1}, {"startColorAlpha", 0.5}}),
         [](const eng::ParticleConfig& c) {
             EXPECT_EQ(c.startColor, (eng::Color4F{1.f, 0.f, 0.f, 0.5f}));
             // The end colour has no key at all, so it keeps its opaque white: the zeros apply
             // only to a colour that was started.
             EXPECT_EQ(c.endColor, (eng::Color4F{1.f, 1.f, 1.f, 1.f}));
         }},
        {"unknown blend factors keep the default",
         testsupport::encodeParticlePlist({{"blendFuncSource", 12345}, {"blendFuncDestination", -1}}),
         [](const eng::ParticleConfig& c) {
             EXPECT_EQ(c.blend.src, static_cast<unsigned>(GL_SRC_ALPHA));
             EXPECT_EQ(c.blend.dst, static_cast<unsigned>(GL_ONE_MINUS_SRC_ALPHA));
         }},
        {"text where a number belongs is no number",
         "<plist><dict><key>maxParticles</key><string>many</string><key>speed</key><real>nan</real>"
         "<key>angle</key><integer>30</integer></dict></plist>",
         [](const eng::ParticleConfig& c) {
             // Both the text and the nan leave the default in place, and the integer after them is
             // still read, so a bad value does not stop the reader.
             EXPECT_EQ(c.maxParticles, 0);
             EXPECT_FLOAT_EQ(c.speed, 0.f);
             EXPECT_FLOAT_EQ(c.angle, 30.f);
         }},
        {"nested dictionaries and arrays are skipped, a bare dictionary is read",
         "<dict><key>maxParticles</key><real>3</real><key>nested</key><dict><key>maxParticles</key>"
         "<real>999</real></dict><key>list</key><array><real>7</real></array>"
         "<key>emitterType</key><real>1</real></dict>",
         [](const eng::ParticleConfig& c) {
             // Neither the 999 of the inner dictionary nor the 7 of the array reaches the outer
             // keys, and the key after them is still matched with its own value.
             EXPECT_EQ(c.maxParticles, 3);
             EXPECT_EQ(c.emitterType, 1);
         }},
        {"a key without a value gives way to the next",
         "<plist><dict><key>speed</key><key>angle</key><real>12</real><key>textureFileName</key><true/>"
         "<key>duration</key></dict></plist>",
         [](const eng::ParticleConfig& c) {
             // speed is followed by another key, so it gets nothing and angle takes the 12. A true
             // element reads as "1" even under a text key, and the last key, with no value before
             // the dictionary closes, leaves the duration at its default.
             EXPECT_FLOAT_EQ(c.speed, 0.f);
             EXPECT_FLOAT_EQ(c.angle, 12.f);
             EXPECT_EQ(c.texture, "1");
             EXPECT_FLOAT_EQ(c.duration, -1.f);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        eng::ParticleConfig c;
        ASSERT_TRUE(eng::parseParticlePlist(k.xml, c));
        k.check(c);
    }
    // The last string starts with a zero byte, so its length of 9 is spelled out; without it the
    // string would be empty and repeat the first case.
    for (const std::string& bad : std::vector<std::string>{
             "", "not xml at all <", "<plist><array/></plist>", "<plist><dict><key>maxParticles",
             "<plist></plist>", std::string("\0\x01\xff<dict>", 9)}) {
        eng::ParticleConfig c;
        EXPECT_FALSE(eng::parseParticlePlist(bad, c)) << bad;
    }
}

TEST_F(ParticleTest, EmitsAtItsRateAndMovesItsParticles) {
    eng::ParticleSystemQuad* ps = load("Particle/a.plist", emitter(), {{"textureFileName", "dot.png"}});
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getTotalParticles(), 10);
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 10.f);
    // At 10 a second a particle is due every 0.1 s, so 0.15 s gives one. It is moved by the whole
    // step in which it is born: 100 px/s * 0.15 s = 15 px. The remaining 0.05 s carries over, and
    // the next 0.1 s brings the second.
    ps->update(0.15f);
    ASSERT_EQ(ps->getParticleCount(), 1);
    EXPECT_NEAR(ps->particleAt(0).pos.x, 16.f + 15.f, 1e-3);
    EXPECT_NEAR(ps->particleAt(0).pos.y, 16.f, 1e-3);
    ps->update(0.1f);
    EXPECT_EQ(ps->getParticleCount(), 2);
    // Never more than the pool; the oldest die after their life.
    int most = 0;
    // Four seconds, several lifetimes, so that births and deaths have settled into balance.
    for (int i = 0; i < 40; ++i) {
        ps->update(0.1f);
        most = std::max(most, ps->getParticleCount());
    }
    // One second of life at ten a second: nine or ten alive, never more than the pool.
    EXPECT_LE(most, 10);
    EXPECT_GE(ps->getParticleCount(), 9);
    ps->stopSystem();
    // 1.1 s, just over the life of 1 s, so even the youngest particle dies.
    for (int i = 0; i < 11; ++i) ps->update(0.1f);
    EXPECT_EQ(ps->getParticleCount(), 0);
    // A reset emits again from the start.
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    // Exactly one again: the reset has also dropped the fraction of a particle that was pending.
    ps->update(0.15f);
    EXPECT_EQ(ps->getParticleCount(), 1);
    // No time, or time running back, changes nothing.
    ps->update(0.f);
    ps->update(-1.f);
    EXPECT_EQ(ps->getParticleCount(), 1);
    EXPECT_NEAR(ps->particleAt(0).pos.x, 31.f, 1e-3);
}

TEST_F(ParticleTest, TheDurationDecidesWhenEmissionStops) {
    struct Case {
        double duration;
        bool stops;
    };
    // Two different negative durations, so that -1 is not the only value taken as endless.
    for (const Case c : {Case{0.5, true}, Case{-1, false}, Case{-2.5, false}}) {
        SCOPED_TRACE(c.duration);
        auto values = emitter();
        values["duration"] = c.duration;
        eng::ParticleSystemQuad* ps = load("Particle/b.plist", values, {{"textureFileName", "dot.png"}});
        ASSERT_NE(ps, nullptr);
        EXPECT_FLOAT_EQ(ps->getDuration(), static_cast<float>(c.duration));
        // 0.6 s in all, past the 0.5 s of the case that stops.
        for (int i = 0; i < 6; ++i) ps->update(0.1f);
        EXPECT_EQ(ps->isActive(), !c.stops);
        const int emitted = ps->getParticleCount();
        EXPECT_GE(emitted, 4);
        ps->update(0.1f);
        // Emission that has stopped can only hold or lose particles. The endless cases must gain
        // one: at 0.7 s nothing has reached its life of 1 s and the pool of 10 still has room.
        if (c.stops)
            EXPECT_LE(ps->getParticleCount(), emitted);
        else
            EXPECT_GT(ps->getParticleCount(), emitted);
    }
}

TEST_F(ParticleTest, RadiusEmittersTurnAroundTheEmitter) {
    auto values = emitter();
    values["emitterType"] = 1;
    values["maxRadius"] = 10;
    values["minRadius"] = 10;
    values["rotatePerSecond"] = 90;
    values["angle"] = 0;
    eng::ParticleSystemQuad* ps = load("Particle/r.plist", values, {{"textureFileName", "dot.png"}});
    ASSERT_NE(ps, nullptr);
    ps->update(0.15f);  // born and turned by 13.5 degrees in the same step
    ASSERT_EQ(ps->getParticleCount(), 1);
    const auto& p = ps->particleAt(0);
    // The emitter is the source position (16, 16).
    const float dx = p.pos.x - 16.f, dy = p.pos.y - 16.f;
    // Start and end radius are equal, so the distance stays 10 however far the particle has
    // turned; the angle itself is tested further down.
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 10.f, 1e-3);
}

namespace {
// The other extreme as a random source: each value becomes its base plus its full variance.
float fullVariance() {
    return 1.f;
}
}  // namespace

TEST_F(ParticleTest, RadiusEmittersGoFromTheirMaxToTheirMinRadiusAndTurnAtTheirRate) {
    struct Case {
        const char* what;
        Numbers keys;
        bool fullVariances;
        // The values a particle really gets, variances included. In the last case they are 20 + 4
        // = 24, 2 + 3 = 5, 0 + 10 = 10 and 60 + 30 = 90. The source position's variance of 7 is
        // given there too, yet the circle is still expected around (16, 16).
        float startRadius, endRadius, startAngle, degreesPerSecond;
    };
    const std::vector<Case> cases = {
        {"inwards, counter-clockwise",
         {{"maxRadius", 40}, {"minRadius", 10}, {"rotatePerSecond", 90}},
         false,
         40,
         10,
         0,
         90},
        {"outwards, clockwise, from 30 degrees",
         {{"maxRadius", 5}, {"minRadius", 25}, {"rotatePerSecond", -45}, {"angle", 30}},
         false,
         5,
         25,
         30,
         -45},
        {"the variances",
         {{"maxRadius", 20},
          {"maxRadiusVariance", 4},
          {"minRadius", 2},
          {"minRadiusVariance", 3},
          {"rotatePerSecond", 60},
          {"rotatePerSecondVariance", 30},
          {"angleVariance", 10},
          {"particleLifespanVariance", 1},
          {"sourcePositionVariancex", 7}},
         true,
         24,
         5,
         10,
         90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::ParticleSystemQuad::setRandomSource(c.fullVariances ? &fullVariance : &noVariance);
        auto values = emitter();
        values["emitterType"] = 1;
        values["maxParticles"] = 1;
        // With room for one particle and a thousand due each second, the only slot fills in the
        // first step. The particle is then exactly as old as the time stepped so far, which the
        // formulas below rely on.
        values["emissionRate"] = 1000;
        values["particleLifespan"] = c.fullVariances ? 1 : 2;  // the variance adds a second
        // Written last, so a case's keys replace the defaults, such as the angle of 30.
        for (const auto& [key, value] : c.keys) values[key] = value;
        eng::ParticleSystemQuad* ps = load("Particle/radius.plist", values, {});
        ASSERT_NE(ps, nullptr);
        const float life = 2.f, step = 0.05f;
        // 39 steps make 1.95 s, short of the 2 s of life. One step more would let the particle die
        // and a new one take its slot, and the formulas would no longer fit.
        for (int k = 1; k <= 39; ++k) {
            ps->update(step);
            ASSERT_EQ(ps->getParticleCount(), 1) << k;
            const float t = static_cast<float>(k) * step;
            // The radius runs evenly from start to end over the life. In the first case at 1 s it
            // is 40 + (10 - 40) * 1 / 2 = 25 and the angle is 90 degrees, which puts the particle
            // at (16, 16 - 25) = (16, -9).
            const float radius = c.startRadius + (c.endRadius - c.startRadius) * t / life;
            const float angle = (c.startAngle + c.degreesPerSecond * t) * 3.14159265f / 180.f;
            const auto& p = ps->particleAt(0);
            // Cosine and sine are subtracted, so angle 0 lies to the left of the emitter.
            EXPECT_NEAR(p.pos.x, 16.f - std::cos(angle) * radius, 2e-3) << "at " << t << " s";
            EXPECT_NEAR(p.pos.y, 16.f - std::sin(angle) * radius, 2e-3) << "at " << t << " s";
        }
        // Stopped first, as otherwise a new particle would fill the slot at once and the count
        // would stay 1. The last 0.06 s brings the age to 2.01 s.
        ps->stopSystem();
        ps->update(0.06f);  // past the end of its life
        EXPECT_EQ(ps->getParticleCount(), 0);
    }
}

TEST_F(ParticleTest, RadialAccelerationPushesAwayFromTheEmitter) {
    auto values = emitter();  // at (16, 16), moving right at 100 px/s
    values["maxParticles"] = 1;
    values["emissionRate"] = 1000;
    values["radialAcceleration"] = 200;
    eng::ParticleSystemQuad* ps = load("Particle/push.plist", values, {});
    ASSERT_NE(ps, nullptr);
    // Replays the motion by hand. The speed is raised before the move, as the order matters: x
    // goes 26, then 38 at 120 px/s, then 52 at 140 px/s.
    float x = 16.f, speed = 100.f;
    for (int k = 0; k < 8; ++k) {
        ps->update(0.1f);
        if (k > 0) speed += 200.f * 0.1f;  // born on the emitter, where "away" has no direction
        x += speed * 0.1f;
        ASSERT_EQ(ps->getParticleCount(), 1);
        // Straight out from the emitter, faster every step; the node's origin plays no part.
        EXPECT_NEAR(ps->particleAt(0).pos.x, x, 1e-2);
        // The pull of a wrong centre would show here: pushed away from (0, 0) instead, the
        // particle would also drift upwards.
        EXPECT_NEAR(ps->particleAt(0).pos.y, 16.f, 1e-3);
    }
}

TEST_F(ParticleTest, NewParticlesStartAtTheSourcePosition) {
    eng::ParticleSystemQuad* ps = load("Particle/s.plist", emitter(), {});
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getSourcePosition(), eng::Point(16.f, 16.f));
    ps->setSourcePosition(eng::Point(-5.f, 7.f));
    // Slightly over 0.1 s, so that rounding cannot leave the first particle just short of due;
    // hence 10.01 px of travel.
    ps->update(0.1001f);
    ASSERT_EQ(ps->getParticleCount(), 1);
    EXPECT_NEAR(ps->particleAt(0).pos.x, -5.f + 10.01f, 1e-3);
    EXPECT_NEAR(ps->particleAt(0).pos.y, 7.f, 1e-3);
}

TEST_F(ParticleTest, TheOwnGeneratorLeavesRandAlone) {
    // Null brings back the system's own generator in place of the fixture's constant one.
    eng::ParticleSystemQuad::setRandomSource(nullptr);
    auto values = emitter();
    values["angleVariance"] = 180;
    values["speedVariance"] = 50;
    eng::ParticleSystemQuad* ps = load("Particle/v.plist", values, {});
    ASSERT_NE(ps, nullptr);
    // Draws the first number after seed 7, then seeds again. If update() called rand() even once,
    // the sequence would have moved on and the next draw would be another number.
    std::srand(7);
    const int expected = std::rand();
    std::srand(7);
    for (int i = 0; i < 20; ++i) ps->update(0.1f);
    EXPECT_EQ(std::rand(), expected);
    // The variances do spread the particles.
    ASSERT_GE(ps->getParticleCount(), 2);
    // Without variance both would fly along y = 16, so differing heights show that random numbers
    // were really drawn.
    EXPECT_NE(ps->particleAt(0).pos.y, ps->particleAt(1).pos.y);
}

TEST_F(ParticleTest, BadDescriptionsGiveNoSystemAndAnErrorLine) {
    auto empty = emitter();
    empty["maxParticles"] = 0;
    // Cut to 28 characters below. That is a multiple of four and so still whole base64, which
    // leaves the gzip data as the part that is broken.
    const std::string gz = testsupport::encodeEmbeddedPicture(white, PictureWrap::Gzip);
    struct Case {
        const char* name;
        std::string text;  // "" leaves the file absent
    };
    // The climbing and the absolute texture path both lead to dot.png, which exists, so they are
    // refused for the form of the path and not because the file is missing. The binary text
    // contains zero bytes, hence its explicit length of 11.
    const Case cases[] = {
        {"Particle/absent.plist", ""},
        {"Particle/blank.plist", std::string(1, '\n')},
        {"Particle/broken.plist", "<plist><dict><key>maxParticles"},
        {"Particle/array.plist", "<plist><array/></plist>"},
        {"Particle/binary.plist", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        {"Particle/empty.plist", testsupport::encodeParticlePlist(empty, {{"textureFileName", "dot.png"}})},
        {"Particle/none.plist",
         testsupport::encodeParticlePlist(emitter(), {{"textureFileName", "missing.png"}})},
        {"Particle/climb.plist",
         testsupport::encodeParticlePlist(emitter(), {{"textureFileName", "../Particle/dot.png"}})},
        {"Particle/root.plist",
         testsupport::encodeParticlePlist(emitter(), {{"textureFileName", dir.file("Particle/dot.png")}})},
        {"Particle/bad64.plist", testsupport::encodeParticlePlist(emitter(), {{"textureImageData", "!!!!"}})},
        {"Particle/badgz.plist",
         testsupport::encodeParticlePlist(emitter(), {{"textureImageData", gz.substr(0, 28)}})},
        {"Particle/nopic.plist",
         testsupport::encodeParticlePlist(
             emitter(),
             {{"textureImageData", testsupport::encodeEmbeddedPicture("not a picture", PictureWrap::Zlib)}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the collected lines are cleared, not the memory of what was reported; that works
        // because each case has a file name of its own.
        g_errors.clear();
        eng::ParticleSystemQuad* ps =
            c.text.empty() ? eng::ParticleSystemQuad::create(c.name) : load(c.name, c.text);
        EXPECT_EQ(ps, nullptr);
        ASSERT_EQ(g_errors.size(), 1u);
        EXPECT_NE(g_errors[0].find(c.name), std::string::npos) << g_errors[0];
        // A file that stays bad is named once.
        EXPECT_EQ(eng::ParticleSystemQuad::create(c.name), nullptr);
        EXPECT_EQ(g_errors.size(), 1u);
    }
}

TEST_F(ParticleTest, TheTextureComesFromTheFileOrTheEmbeddedPicture) {
    eng::ParticleSystemQuad* named = load("Particle/n.plist", emitter(), {{"textureFileName", "dot.png"}});
    ASSERT_NE(named, nullptr);
    ASSERT_NE(named->getTexture(), nullptr);
    for (PictureWrap wrap : {PictureWrap::None, PictureWrap::Gzip, PictureWrap::Zlib}) {
        SCOPED_TRACE(static_cast<int>(wrap));
        eng::ParticleSystemQuad* ps =
            load("Particle/e.plist", emitter(),
                 {{"textureImageData", testsupport::encodeEmbeddedPicture(white, wrap)}});
        ASSERT_NE(ps, nullptr);
        ASSERT_NE(ps->getTexture(), nullptr);
        EXPECT_EQ(ps->getTexture()->getPixelsWide(), 4);
    }
    // A named file that is missing falls back to the embedded picture; pictures embedded under
    // one name stay apart.
    const std::string wide = testsupport::encodePng(8, 2, testsupport::solidRgba(8, 2, 0, 255, 0));
    // Both plists name the same absent texture but embed pictures 4 and 8 wide. A texture cache
    // that went by the name alone would hand the second system the first one's picture.
    eng::ParticleSystemQuad* a =
        load("Particle/x.plist", emitter(),
             {{"textureFileName", "particleTexture.png"},
              {"textureImageData", testsupport::encodeEmbeddedPicture(white, PictureWrap::Gzip)}});
    eng::ParticleSystemQuad* b =
        load("Particle/y.plist", emitter(),
             {{"textureFileName", "particleTexture.png"},
              {"textureImageData", testsupport::encodeEmbeddedPicture(wide, PictureWrap::Gzip)}});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getTexture()->getPixelsWide(), 4);
    EXPECT_EQ(b->getTexture()->getPixelsWide(), 8);
    // Neither named nor embedded: plain squares.
    eng::ParticleSystemQuad* plain = load("Particle/p.plist", emitter(), {});
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getTexture(), nullptr);
    // Covers every load above: falling back to the embedded picture, or having no texture at all,
    // is not an error. The message reads the first line only when the check fails, and then there
    // is one.
    EXPECT_TRUE(g_errors.empty()) << g_errors[0];
}

TEST_F(ParticleTest, ParticlesDrawAsColouredQuadsTexturedOrPlain) {
    // The texture is plain white, so it leaves the particle's red unchanged and both ways of
    // drawing must give the same pixels.
    for (const Strings& texture : {Strings{{"textureFileName", "dot.png"}}, Strings{}}) {
        SCOPED_TRACE(texture.empty() ? "plain" : "textured");
        eng::ParticleSystemQuad* ps = load("Particle/d.plist", emitter(), texture);
        ASSERT_NE(ps, nullptr);
        ps->update(0.1001f);  // one particle, moved 10 px to (26, 16)
        ASSERT_EQ(ps->getParticleCount(), 1);
        gl.clear(0, 0, 0, 1);
        ps->visit();
        gl.read();
        // 16 px square centred on (26, 16); rows counted from the top.
        EXPECT_EQ(gl.pixel(26, 31 - 16), (RGBA{255, 0, 0, 255})) << toString(gl.pixel(26, 15));
        // The square spans x 18 to 34 and y 8 to 24, cut off by the edge at 32, so height 10 is
        // inside it and (4, 4) is not. Heights count upwards and rows downwards, hence the 31
        // minus y.
        EXPECT_EQ(gl.pixel(20, 31 - 10), (RGBA{255, 0, 0, 255})) << toString(gl.pixel(20, 21));
        EXPECT_EQ(gl.pixel(4, 4), (RGBA{0, 0, 0, 255})) << toString(gl.pixel(4, 4));
    }
}

TEST_F(ParticleTest, SteppingAndDrawingAllocateNothing) {
    auto values = emitter();
    values["maxParticles"] = 200;
    values["particleLifespan"] = 0.5;
    values["angleVariance"] = 180;
    for (const Strings& texture : {Strings{{"textureFileName", "dot.png"}}, Strings{}}) {
        eng::ParticleSystemQuad* ps = load("Particle/h.plist", values, texture);
        ASSERT_NE(ps, nullptr);
        ps->update(0.1f);
        ps->visit();  // the first draw may set up GL state
        // Sends what the first draw left pending, so that its cost falls before the count starts.
        eng::VertexSubmit::flush();
        const long before = g_allocs.load();
        // 100 * 0.025 s = 2.5 s, five lifetimes of 0.5 s, so the count covers births, deaths and
        // reused slots and not just a steady set of particles.
        for (int i = 0; i < 100; ++i) {
            ps->update(0.025f);
            ps->visit();
        }
        EXPECT_EQ(g_allocs.load() - before, 0);
        // Shows that the zero was not earned by an idle system: 200 / 0.5 = 400 births a second
        // keep the pool of 200 near full.
        EXPECT_GT(ps->getParticleCount(), 100);
    }
}
