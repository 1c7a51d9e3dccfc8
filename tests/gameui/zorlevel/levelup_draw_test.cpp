// The level-up window drawn with the sample content's own pictures: the stars of a level-up
// pulse and the experience bar runs on screen.
#include <gtest/gtest.h>

#include <functional>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "DrawnFrame.h"
#include "LevelUpFixture.h"
#include "common/GameScene.h"
#include "support/GLTestContext.h"

namespace zorleveltest {
namespace {

class LevelUpDrawTest : public LevelUpTest {
protected:
    void SetUp() override {
        LevelUpTest::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        useCurrentContext();
        // The built pictures of the window and the shared pack, as the game state loads them.
        gameuitest::copyContentPrefixed(m_dir.path(), "Origin", {"zorlv_"});
        gameuitest::copyContentFiles(m_dir.path(), {"ImageCenter/LRes.bui", "ImageCenter/LRes.pvr.ccz"});
        ASSERT_NE(ImageCenter::instance()->LoadResource("ImageCenter/LRes.bui"), nullptr);
        window()->UnInit();
        ASSERT_TRUE(window()->isLoaded());
    }
    void TearDown() override {
        LevelUpTest::TearDown();
        // Its textures belong to this test's context; the widgets that drew from it are gone.
        ImageCenter::instance()->UnLoadResource("ImageCenter/LRes.bui");
    }
    // Pixels of the frame that pass the test.
    int count(const std::function<bool(const testsupport::RGBA&)>& keep, const char* png) {
        gameuitest::drawScene(gl, png);
        return gameuitest::countPixels(gl, keep, 0, 0, uitest::kWinW, uitest::kWinH);
    }
    static bool star(const testsupport::RGBA& p) { return p.r > 230 && p.g > 180 && p.g < 240 && p.b < 120; }
    static bool bar(const testsupport::RGBA& p) { return p.b > 150 && p.r < 120 && p.g > 90; }

    testsupport::GLTestContext gl{uitest::kWinW, uitest::kWinH};
};

TEST_F(LevelUpDrawTest, StarsPulseAndTheBarRunsAfterALevelUp) {
    show(10, 302, 20);
    const int restStars = count(star, "zorlevel_rest");
    const int restBar = count(bar, "zorlevel_rest");
    EXPECT_GT(restStars, 100) << "two lit stars";
    EXPECT_GT(restBar, 100) << "a fifth of the bar";
    update(pet(510, 10, 303, 60, PetFightLocation_Fight));
    window()->SetAnimStart();
    for (int f = 0; f < 8; ++f) {
        step();
        window()->Update(0.025f);
    }
    EXPECT_GT(count(star, "zorlevel_pulse"), restStars + restStars / 4) << "three stars, growing";
    for (int f = 0; f < 60; ++f) window()->Update(0.025f);
    EXPECT_GT(count(bar, "zorlevel_bar"), restBar * 2) << "the bar towards the end of its step";
}

}  // namespace
}  // namespace zorleveltest
