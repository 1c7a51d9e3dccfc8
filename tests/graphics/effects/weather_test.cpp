// Weather: particles that stay inside the view and come back on the other side, the
// fade-in and drain of the pool, snow drift, splash decals, lightning and the darkening.

#include <gtest/gtest.h>

#include <cstdlib>

#include "../SpriteFixtures.h"
#include "EffectFixtures.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "graphics/SimpleRender.h"
#include "graphics/WeatherSystem.h"
#include "support/GLTestContext.h"

// Own names: the folder's sources are compiled together.
namespace graphics_effects_weather_test {

using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

constexpr int kW = 800, kH = 480;
constexpr float kFrame = 0.025f;

// The view's lower corner in world units, shared with the static inView. Tests may move it, so
// SetUp resets it.
eng::Point g_camera;

class Weather : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        eng::GLView* view = eng::GLView::sharedOpenGLView();
        view->setFrameSize(kW, kH);
        view->setDesignResolutionSize(kW, kH, eng::ResolutionPolicy::SHOW_ALL);
        view->setOpenGLReady(true);
        eng::Director::getInstance()->setOpenGLView(view);
        g_camera = eng::Point(1000.f, 2000.f);
        // A fixed seed gives std::rand the same sequence in each test, whichever tests ran before.
        std::srand(7);
    }
    // Both singletons are released here because the GL context is a member of the fixture and
    // still exists; it is destroyed only after TearDown.
    void TearDown() override {
        WeatherSystemManager::Release();
        SimpleRender::Release();
        eng::GLView::sharedOpenGLView()->setOpenGLReady(false);
    }
    // The lightning sprite: three one-aframe anims whose frame carries marker 0, on a
    // transparent texture (only the flash shows).
    void writeBolt() {
        res.sprite("Sprite/weather/lightning", fxtest::timedSprite({{2}, {2}, {2}}, 0));
        res.tex("Sprite/weather/lightning", 4, 4, spritetest::picture(4, 4, [](int, int) {
                    return std::array<uint8_t, 4>{0, 0, 0, 0};
                }));
    }
    static WeatherSystemManager* weather() { return WeatherSystemManager::GetInstance(); }
    // The far edges are exclusive: with the camera at x 1000, positions 1000 to 1799 are inside
    // and 1800 is not.
    static bool inView(const SDrop& d) {
        const int cx = static_cast<int>(g_camera.x), cy = static_cast<int>(g_camera.y);
        return d.x >= cx && d.x < cx + kW && d.y >= cy && d.y < cy + kH;
    }

    GLTestContext gl{kW, kH};
    spritetest::Resources res;
};

TEST(WeatherRandom, RangeAndCurve) {
    // Equal bounds return that value. The bounds may also come in reverse order, as with 10 and 3,
    // and the larger one is never returned.
    EXPECT_EQ(RandomInRange(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        const int v = RandomInRange(10, 3);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 10);
    }
    // The third point is the control point. At 0.5 the weights are 0.25, 0.25 and 0.5, so x is 2.5
    // + 2.5 and y is 0.5 * 10, both 5.
    const eng::Point p = BezierPoint({0.f, 0.f}, {10.f, 0.f}, {5.f, 10.f}, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 5.f);
    EXPECT_FLOAT_EQ(p.y, 5.f);
}

TEST_F(Weather, SnowStartsWithFortyFlakesAndReachesEightyInFortyUpdates) {
    weather()->SetWeatherType(EWeather_Snow);
    EXPECT_EQ(weather()->GetActiveCount(), 40);
    EXPECT_EQ(weather()->GetTargetCount(), 80);
    // One flake joins per update, so 80 is reached at update 40. The last five updates check that
    // the count stays there.
    for (int i = 1; i <= 45; ++i) {
        weather()->UpdateEffect(kFrame, g_camera);
        EXPECT_EQ(weather()->GetActiveCount(), std::min(80, 40 + i));
        for (int k = 0; k < weather()->GetActiveCount(); ++k) {
            const SDrop& d = weather()->GetDrop(k);
            ASSERT_TRUE(inView(d)) << "flake " << k << " at " << d.x << "," << d.y;
            // Drift leftward at the speed of the flake's kind.
            static const int low[3] = {0, 40, 60}, high[3] = {60, 80, 100};
            // An assertion that stops the test, because the kind is used as an index into the two
            // three-entry arrays right after it.
            ASSERT_LT(d.anim, 3);
            EXPECT_LE(-d.speedX, high[d.anim] - 1);
            EXPECT_GE(-d.speedX, low[d.anim]);
            EXPECT_GE(d.drift, 0);
        }
    }
    EXPECT_EQ(weather()->GetBolt(), 0);
}

TEST_F(Weather, RainStaysInTheViewAndReentersOnTheOtherSide) {
    weather()->SetWeatherType(EWeather_RainFast);
    EXPECT_EQ(weather()->GetActiveCount(), 0);  // fades in from what was active
    // One drop is added per update, so 140 updates fill the pool from nothing.
    for (int i = 0; i < 140; ++i) weather()->UpdateEffect(kFrame, g_camera);
    ASSERT_EQ(weather()->GetActiveCount(), 140);
    int wrappedX = 0, wrappedY = 0;
    for (int step = 0; step < 200; ++step) {
        // The camera jump makes drops reappear inside the new view, so this step's movements
        // follow no fixed rule and are skipped below. The drops must still be in view right after
        // the jump.
        if (step == 100) g_camera = eng::Point(1300.f, 1900.f);  // the view moves
        SDrop before[WeatherSystemManager::kMaxDrops];
        for (int k = 0; k < 140; ++k) before[k] = weather()->GetDrop(k);
        weather()->UpdateEffect(kFrame, g_camera);
        for (int k = 0; k < 140; ++k) {
            const SDrop& d = weather()->GetDrop(k);
            ASSERT_TRUE(inView(d)) << step << " drop " << k;
            if (step == 100) continue;
            // Heavy rain falls 6 left and 12 down per update, or comes back by a view size.
            const int dx = d.x - before[k].x, dy = d.y - before[k].y;
            // A drop leaving on the left comes back one view width further right: -6 + 800 is 794.
            // Falling out at the bottom gives -12 + 480, or 468.
            if (dx != -6) {
                EXPECT_EQ(dx, -6 + kW);
                ++wrappedX;
            }
            if (dy != -12) {
                EXPECT_EQ(dy, -12 + kH);
                ++wrappedY;
            }
        }
    }
    // In 200 updates a drop moves 1200 left and 2400 down, more than the view in both directions,
    // so wrapping must have occurred on each axis.
    EXPECT_GT(wrappedX, 0);
    EXPECT_GT(wrappedY, 0);
}

TEST_F(Weather, DisabledWeatherDrainsOneParticlePerUpdateThenStops) {
    weather()->SetWeatherType(EWeather_RainSlow);
    for (int i = 0; i < 10; ++i) weather()->UpdateEffect(kFrame, g_camera);
    ASSERT_EQ(weather()->GetActiveCount(), 10);
    weather()->EnableEffect(false);
    for (int i = 9; i >= 0; --i) {
        weather()->UpdateEffect(kFrame, g_camera);
        EXPECT_EQ(weather()->GetActiveCount(), i);
    }
    // The type survives the update that removes the last particle; only the next update, which
    // finds the pool empty, sets it to none.
    EXPECT_EQ(weather()->GetWeatherType(), EWeather_RainSlow);
    weather()->UpdateEffect(kFrame, g_camera);
    EXPECT_EQ(weather()->GetWeatherType(), EWeather_None);
}

TEST_F(Weather, ZeroTimeChangesNothing) {
    // The sprite has to be on disk before the weather type is set, and settle lets its loading
    // finish, so that the bolt's player has an animation to run.
    writeBolt();
    weather()->SetWeatherType(EWeather_RainFast);
    spritetest::settle();
    for (int i = 0; i < 30; ++i) weather()->UpdateEffect(kFrame, g_camera);
    weather()->GetBoltPlayer().SetAnim(1, 1, true);
    weather()->UpdateEffect(kFrame, g_camera);
    const int elapsed = weather()->GetBoltPlayer().GetElapsed();
    // The drop and the decal are copied, so the comparison is with the state before the update of
    // zero length.
    const SDrop first = weather()->GetDrop(0);
    const SDecal decal = weather()->GetDecal(0);
    weather()->UpdateEffect(0.f, g_camera);
    // The 30 updates of the loop and the one after it give 31; the update without time adds none.
    EXPECT_EQ(weather()->GetActiveCount(), 31);
    EXPECT_EQ(weather()->GetBoltPlayer().GetElapsed(), elapsed);
    EXPECT_EQ(weather()->GetDrop(0).x, first.x);
    EXPECT_EQ(weather()->GetDecal(0).life, decal.life);
}

TEST_F(Weather, DecalsRenewWithTheirKindsLifeAndFade) {
    struct Case {
        EWeatherEffect type;
        int lifeLow, lifeHigh, alphaLow, alphaHigh;
    };
    for (const Case c :
         {Case{EWeather_RainFast, 50, 100, 200, 255}, Case{EWeather_Snow, 300, 500, 200, 250}}) {
        weather()->SetWeatherType(c.type);
        weather()->UpdateEffect(kFrame, g_camera);
        for (int k = 0; k < WeatherSystemManager::kDecals; ++k) {
            const SDecal& d = weather()->GetDecal(k);
            EXPECT_GE(d.life, c.lifeLow);
            EXPECT_LT(d.life, c.lifeHigh);
            EXPECT_GE(d.alpha, c.alphaLow);
            EXPECT_LT(d.alpha, c.alphaHigh);
            // Integer division: rain with alpha 250 and life 50 fades by 5. For snow the life
            // always exceeds the alpha, so the quotient is 0 and is raised to 1; otherwise the
            // decal would never fade.
            EXPECT_EQ(d.fadeStep, std::max(d.alpha / d.life, 1));
            EXPECT_GE(d.x, 0);
            EXPECT_LT(d.x, kW);
            EXPECT_LT(d.anim, 4);
        }
        const SDecal before = weather()->GetDecal(0);
        weather()->UpdateEffect(kFrame, g_camera);
        EXPECT_EQ(weather()->GetDecal(0).life, before.life - 1);
        EXPECT_EQ(weather()->GetDecal(0).alpha, std::max(before.alpha - before.fadeStep, 0));
        // A new manager for the next case, so no decals of the previous kind remain.
        WeatherSystemManager::Release();
    }
    // Light rain has none.
    weather()->SetWeatherType(EWeather_RainSlow);
    weather()->UpdateEffect(kFrame, g_camera);
    EXPECT_EQ(weather()->GetDecal(0).life, 0);
}

TEST_F(Weather, LightningStrikesInTheMiddleHalfAtFiftyAndLightRainNever) {
    weather()->SetWeatherType(EWeather_RainSlow);
    for (int i = 0; i < 2000; ++i) weather()->UpdateEffect(kFrame, g_camera);
    EXPECT_EQ(weather()->GetBolt(), 0);
    WeatherSystemManager::Release();

    weather()->SetWeatherType(EWeather_RainFast);
    int strikes = 0;
    // Strikes are random, hence the many updates. The counter adds one for each update during
    // which a bolt is present, not one per separate bolt.
    for (int i = 0; i < 3000; ++i) {
        weather()->UpdateEffect(kFrame, g_camera);
        if (weather()->GetBolt()) {
            ++strikes;
            const GLLibPlayer& p = weather()->GetBoltPlayer();
            EXPECT_GE(p.GetPosX(), kW / 4);
            EXPECT_LT(p.GetPosX(), 3 * kW / 4);
            EXPECT_FLOAT_EQ(p.GetPosY(), 50.f);
            EXPECT_GE(p.GetAnim(), 0);
            EXPECT_LT(p.GetAnim(), 3);
        }
    }
    EXPECT_GT(strikes, 0);
}

TEST_F(Weather, RainDarkensTheViewAndABoltFlashesIt) {
    writeBolt();
    struct Case {
        EWeatherEffect type;
        int expected;  // red of a white screen after the darkening
    };
    // White comes out as 255 * 0.8 = 204 in light rain and 255 * 0.6 = 153 in heavy rain. The
    // single update before the draw is needed to bring in the first particle, without which
    // nothing is darkened.
    for (const Case c : {Case{EWeather_RainSlow, 204}, Case{EWeather_RainFast, 153}}) {
        weather()->SetWeatherType(c.type);
        weather()->UpdateEffect(kFrame, g_camera);
        gl.clear(1.f, 1.f, 1.f, 1.f);
        weather()->DrawEffect(g_camera);
        EXPECT_NEAR(gl.readPixel(400, 240).r, c.expected, 2) << c.type;
        WeatherSystemManager::Release();
    }
    // Nothing before the first particle.
    weather()->SetWeatherType(EWeather_RainFast);
    gl.clear(1.f, 1.f, 1.f, 1.f);
    weather()->DrawEffect(g_camera);
    EXPECT_EQ(gl.readPixel(400, 240).r, 255);

    // A bolt whose frame carries marker 0 flashes the black view white at 0.6.
    spritetest::settle();
    ASSERT_NE(weather()->GetSprite(11), nullptr);
    ASSERT_TRUE(weather()->GetSprite(11)->IsDataLoaded());
    // The strike comes at random, so the wait is bounded; if none came, the assertion after it
    // fails instead of the loop running forever.
    int guard = 0;
    while (!weather()->GetBolt() && guard++ < 5000) weather()->UpdateEffect(kFrame, g_camera);
    ASSERT_EQ(weather()->GetBolt(), 1);
    // Restarts the player, so the frame with the marker is the current one however far the bolt
    // had played.
    weather()->GetBoltPlayer().SetAnim(0, 1, true);
    gl.clear(0.f, 0.f, 0.f, 1.f);
    weather()->DrawEffect(g_camera);
    // The rain's darkening leaves black as it is, so the flash alone accounts for 0.6 * 255 = 153.
    EXPECT_NEAR(gl.readPixel(400, 240).r, 153, 2);
    // Once the bolt has played, the next draw ends it and shows nothing of it.
    weather()->GetBoltPlayer().EndAnim();
    gl.clear(0.f, 0.f, 0.f, 1.f);
    weather()->DrawBolt();
    EXPECT_EQ(weather()->GetBolt(), 0);
    EXPECT_EQ(gl.readPixel(400, 240).r, 0);
}

}  // namespace

}  // namespace graphics_effects_weather_test
