// The skill-book page drawn in the skill window with the sample content's own pictures: the
// lit points of the shown meridian level land inside the page's meridian box.
#include <gtest/gtest.h>

#include <functional>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "CheatsEnv.h"
#include "DrawnFrame.h"
#include "common/GameScene.h"
#include "support/GLTestContext.h"

using namespace cheatstest;

namespace {

class CheatsDraw : public CheatsTest {
protected:
    void SetUp() override {
        CheatsTest::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        useCurrentContext();
        gameuitest::copyContentFiles(
            m_dir.path(),
            {"Origin/wen/skill1.wen", "Origin/skill_point_on.pvr.ccz", "Origin/skill_point_off.pvr.ccz",
             "Origin/skill_select.pvr.ccz", "Origin/skill_arrow_left.pvr.ccz",
             "Origin/skill_arrow_right.pvr.ccz", "UI/LRes/skilltipsgrid1.pvr.ccz",
             "Icon/SkillIcon/sb1.pvr.ccz", "ImageCenter/LRes.bui", "ImageCenter/LRes.pvr.ccz"});
        ASSERT_NE(ImageCenter::instance()->LoadResource("ImageCenter/LRes.bui"), nullptr);
        // The page is rebuilt with the pack loaded, on the drawing surface's window, as in the world.
        setWindow(uitest::kWinW, uitest::kWinH);
        page->UnInit();
        CSkillPanel::UnInit();
        page = CCheatsUI::instance();
        ASSERT_TRUE(page->isInit());
    }
    void TearDown() override {
        CheatsTest::TearDown();
        ImageCenter::instance()->UnLoadResource("ImageCenter/LRes.bui");
        ImageCenter::instance()->UnLoadResource("Origin/wen/skill1.wen");
    }
    // Pixels of the lit points' gold inside and outside the meridian container's box.
    std::pair<int, int> gold(const char* png) {
        UI* box = page->getJMContainer();
        const eng::Point at = box->getRealPos();
        const int bx = static_cast<int>(at.x), bw = box->getWidth(), bh = box->getHeight();
        const int by = uitest::kWinH - static_cast<int>(at.y) - bh;  // read-back rows count from the top
        gameuitest::drawScene(gl, png);
        int in = 0, out = 0;
        for (int y = 0; y < uitest::kWinH; ++y)
            for (int x = 0; x < uitest::kWinW; ++x) {
                const testsupport::RGBA p = gl.pixel(x, y);
                if (!(p.r > 200 && p.g > 130 && p.g < 235 && p.b < 140)) continue;
                const bool inside = x >= bx && x < bx + bw && y >= by && y < by + bh;
                (inside ? in : out)++;
            }
        return {in, out};
    }

    testsupport::GLTestContext gl{uitest::kWinW, uitest::kWinH};
};

TEST_F(CheatsDraw, LitPointsOfTheShownLevelDrawInsideTheMeridianBox) {
    CSkillPanel* panel = CSkillPanel::instance();
    ASSERT_NE(panel->getRoot(), nullptr);
    panel->getRoot()->setVisible(true);
    state({{101, 0}});
    const auto none = gold("cheats_none");
    state({{102, 1010}});
    const auto three = gold("cheats_level2");
    // Three gold marks with their two dotted lines, in the box.
    EXPECT_GT(three.first - none.first, 350) << three.first << " " << none.first;
    press(page->getArrowLeft());
    const auto seven = gold("cheats_level1");
    // Seven marks and six lines: more than twice the gold of three.
    EXPECT_GT(seven.first - none.first, 2 * (three.first - none.first)) << seven.first;
}

}  // namespace
