/*
 * Checks small game helpers: short forms of big numbers, text chosen by the hero's sex, random
 * damage spread, names that need changing, and a cached scissor switch. Most tests walk a table of
 * inputs and expected results. The damage tests put a fixed number in place of the random source
 * through their fixture, and the sex test works through a session hero that it creates and
 * destroys. The scissor test needs a real GL context, which HeadlessGL sets up without a window.
 */
#include "common/base/Util.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>

#include "support/SessionHero.h"

namespace {

// Above 9999 the number is cut, not rounded, to tenths of 10000: 10500 gives "1.0w" and 99999
// gives "9.9w". The second form drops a zero tenth, so 120000 is "12.0w" in one and "12w" in the
// other. Negative numbers stay in full.
struct NumberCase {
    int value;
    const char* simple;
    const char* simple2;
};

TEST(BigNumber, ShortensAbove9999) {
    const NumberCase cases[] = {
        {0, "0", "0"},
        {9999, "9999", "9999"},
        {10000, "1.0w", "1w"},
        {10500, "1.0w", "1w"},
        {11000, "1.1w", "1.1w"},
        {99999, "9.9w", "9.9w"},
        {100000, "10.0w", "10w"},
        {120000, "12.0w", "12w"},
        {123456, "12.3w", "12.3w"},
        {-50000, "-50000", "-50000"},
        {INT_MAX, "214748.3w", "214748.3w"},
        {INT_MIN, "-2147483648", "-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CUtil::bigNumberToSimple(c.value), c.simple) << c.value;
        EXPECT_EQ(CUtil::bigNumberToSimple2(c.value), c.simple2) << c.value;
    }
}

// Sex 1 keeps the text in square brackets and sex 0 the text in braces.
struct SexCase {
    const char* text;
    const char* forSex1;
    const char* forSex0;
};

TEST(StringBySex, ResolvesEveryPair) {
    auto hero = std::make_unique<testsupport::SessionHero>();
    // A reference into the hero's own data, so each assignment changes what the next call reads.
    // It dangles once the hero is reset and must not be used after that.
    int& sex = hero->facts().sex;
    const SexCase cases[] = {
        {"[his]{her} sword", "his sword", "her sword"},
        {"[a]{b} and [c]{d}", "a and c", "b and d"},
        {"plain", "plain", "plain"},
        // Without braces sex 1 has nothing to resolve; without brackets sex 0 neither.
        {"[only]", "[only]", ""},
        {"{only}", "", "{only}"},
        // A closing mark before the opening one is not a pair.
        {"}x{", "}x{", "}x{"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        sex = 1;
        EXPECT_EQ(CUtil::getStringBySex(c.text), c.forSex1) << c.text;
        sex = 0;
        EXPECT_EQ(CUtil::getStringBySex(c.text), c.forSex0) << c.text;
    }
    // A sex other than 0 or 1 leaves the marks in place.
    sex = 2;
    EXPECT_EQ(CUtil::getStringBySex("[a]{b}"), "[a]{b}");
    // The hero gone: its sex is no longer read.
    sex = 1;
    hero.reset();
    EXPECT_EQ(CUtil::getStringBySex("[a]{b}"), "[a]{b}");
}

// The number that the replaced random source returns on each draw, set by the tests before each
// calculation.
long g_next = 0;
long fixedRandom() {
    return g_next;
}

class DamageSpread : public ::testing::Test {
protected:
    void SetUp() override { CCalculate::setRandomSource(fixedRandom); }
    // Null brings the built-in generator back, which the DamageSpreadDefault test relies on.
    void TearDown() override { CCalculate::setRandomSource(nullptr); }
};

// The share per hit is total / hits in whole numbers, then scaled by 90 plus the draw modulo 20
// percent. For 1000 in 3 hits with draw 5: 333 * 95 / 100 = 316. A draw of -1 wraps to 19, giving
// 109 percent. INT_MIN with -1 hits exceeds the int range even before scaling, so the work needs a
// wider type and a clamp at the end.
TEST_F(DamageSpread, MacSplitsTotalWithinNinetyTo109Percent) {
    struct Case {
        int total, hits;
        long random;
        int expected;
    } cases[] = {
        {1000, 0, 0, 900},                               // 0 hits count as one
        {1000, 0, 19, 1090},        {1000, 4, 10, 250},  // 250 * 100 / 100
        {1000, 3, 5, 316},                               // 333 * 95 / 100 = 316.35
        {-1000, 1, 0, -900},                             // truncation toward zero
        {1000, 1, -1, 1090},                             // a negative draw still lands in 90..109
        {INT_MIN, -1, 19, INT_MAX},                      // no overflow: the result saturates
    };
    for (const auto& c : cases) {
        g_next = c.random;
        int result = 0;
        CCalculate::CalculateMac(c.total, c.hits, result);
        EXPECT_EQ(result, c.expected) << c.total << "/" << c.hits << " r=" << c.random;
    }
}

// The percentage is 100 - spread plus the draw modulo (2 * spread + 1), so spread 3 covers 97 to
// 103: draw 6 gives 1030, and draw 7 wraps to 0 and gives 970. Values of 1 or less stay as they
// are; otherwise 1 * 97 / 100 would truncate to 0.
TEST_F(DamageSpread, WaveSpreadsByPercent) {
    struct Case {
        int value, spread;
        long random;
        int expected;
    } cases[] = {
        {1000, 3, 0, 970},   {1000, 3, 6, 1030}, {1000, 3, 3, 1000}, {1000, 3, 7, 970},  // 7 % 7 = 0
        {1000, 0, 5, 1000},  {1, 3, 0, 1},       {0, 3, 0, 0},       {-5, 3, 0, -5},
        {1000, -4, 2, 1000},  // a negative spread spreads nothing
        {2, 3, 0, 1},         // the smallest value above 1 spreads: 2 * 97 / 100, truncated
    };
    for (const auto& c : cases) {
        g_next = c.random;
        int v = c.value;
        CCalculate::CalculateWave(v, c.spread);
        EXPECT_EQ(v, c.expected) << c.value << " spread " << c.spread << " r=" << c.random;
    }
}

TEST(DamageSpreadDefault, RealGeneratorStaysInRange) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int r = 0;
        CCalculate::CalculateMac(1000, 0, r);
        ASSERT_GE(r, 900);
        ASSERT_LE(r, 1090);
        seen.insert(r);
    }
    // With a total of 1000 each percentage from 90 to 109 gives its own result, 900, 910 up to
    // 1090, so 20 distinct values mean that the whole range occurs. 2000 draws make missing one
    // practically impossible.
    EXPECT_EQ(seen.size(), 20u);
}

TEST(ChangeName, NumericSuffixNeedsChange) {
    // What counts is the text after the last underscore: it must not be empty, and no byte in it
    // may lie above '9'. "a_b_7" passes because only "7" is looked at, and "hero_ -/" because
    // space, '-' and '/' sort below the digits. Bytes of multi-byte characters must compare as
    // unsigned, since as negative chars they would slip under that limit.
    struct Case {
        const char* name;
        bool expected;
    } cases[] = {
        {"hero_12", true},    {"hero_1.2", true},
        {"hero_ -/", true},   {"a_b_7", true},
        {"hero_", false},     {"hero12", false},
        {"hero_12a", false},  {"", false},
        {"_", false},         {"hero_\xE4\xBD\xA0", false},  // bytes of a multi-byte character
        {"hero_12_x", false}, {"hero_9", true},
        {"hero_:", false},  // 0x39 passes, 0x3A is the first byte that does not
    };
    for (const auto& c : cases) EXPECT_EQ(isNeedChangeName(c.name), c.expected) << c.name;
}

// A headless GL context, enough to watch the scissor switch reach GL.
class HeadlessGL {
public:
    // Each early return leaves m_ok false, and the test checks ok() before it touches GL.
    HeadlessGL() {
        // An extension function has to be looked up at run time, and the result may be null.
        auto getDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getDisplay) return;
        // The surfaceless platform needs no window system, so this also works on a machine without
        // a screen.
        m_display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (m_display == EGL_NO_DISPLAY || !eglInitialize(m_display, nullptr, nullptr)) return;
        const EGLint configAttrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                      EGL_OPENGL_ES2_BIT, EGL_NONE};
        EGLConfig config;
        EGLint n = 0;
        if (!eglChooseConfig(m_display, configAttrs, &config, 1, &n) || n < 1) return;
        const EGLint pbuf[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        m_surface = eglCreatePbufferSurface(m_display, config, pbuf);
        const EGLint ctxAttrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        // eglCreateContext makes a context for the API bound at that moment, so the binding comes
        // first.
        eglBindAPI(EGL_OPENGL_ES_API);
        m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, ctxAttrs);
        m_ok = m_surface != EGL_NO_SURFACE && m_context != EGL_NO_CONTEXT &&
               eglMakeCurrent(m_display, m_surface, m_surface, m_context);
    }
    ~HeadlessGL() {
        if (m_display == EGL_NO_DISPLAY) return;
        // The context is released first, because EGL puts off destroying a context or surface that
        // is still current.
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_context != EGL_NO_CONTEXT) eglDestroyContext(m_display, m_context);
        if (m_surface != EGL_NO_SURFACE) eglDestroySurface(m_display, m_surface);
        // The display stays initialised: terminating it unloads the driver, whose start-up
        // allocations then show up as leaks with no module to name.
    }
    bool ok() const { return m_ok; }

private:
    // These defaults tell the destructor what was really created when the constructor gave up half
    // way.
    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLSurface m_surface = EGL_NO_SURFACE;
    EGLContext m_context = EGL_NO_CONTEXT;
    bool m_ok = false;
};

TEST(ScissorCache, SwitchesReachGLOnlyOnChange) {
    HeadlessGL gl;
    ASSERT_TRUE(gl.ok());
    // The cache must start in the off state, as GL itself does in a new context; otherwise the
    // first enable below would be skipped.
    ASSERT_FALSE(myIsScissorTestEnabled());

    myGLEnableScissorTest();
    EXPECT_TRUE(myIsScissorTestEnabled());
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));

    // Behind the cache's back: a second enable must not reach GL.
    glDisable(GL_SCISSOR_TEST);
    myGLEnableScissorTest();
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));

    // GL was left off above while the cache says on. It is switched on directly so that the
    // disable has a visible effect.
    glEnable(GL_SCISSOR_TEST);
    myGLDisableScissorTest();
    EXPECT_FALSE(myIsScissorTestEnabled());
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));

    glEnable(GL_SCISSOR_TEST);
    myGLDisableScissorTest();  // the cache says off already
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    // Brings GL back in line with the cache, which says off.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace
