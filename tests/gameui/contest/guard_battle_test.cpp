// The LuoYang guard battle: the in-map panel's caps and hiding, the reward cells rebuilt on
// each showing, the enter results and the join and quit requests.

#include <gtest/gtest.h>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "ContestEnv.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/TempDir.h"

namespace {

using contesttest::readLE;

// Exercises the guard battle's two views: the in-map panel, filled by progress messages, and the
// reward page, which init() picks up once its layout has been loaded. battle() runs init() on the
// shared object, and some cases call init() again to attach the page or reload its pictures.
// progress() feeds the panel's three figures through the message handler, and starsShown() counts
// the visible stars among the four.
class GuardBattleTest : public contesttest::ContestTest {
protected:
    LYBattleUI* battle() {
        LYBattleUI* b = &LYBattleUI::object();
        b->init();
        return b;
    }
    void progress(int stars, int first, int second) {
        pk::GS2U_LuoYangGardInfor m;
        m.marks = static_cast<int8_t>(stars);
        m.progress = static_cast<int8_t>(first);
        m.count = static_cast<int8_t>(second);
        pk::OnGS2U_LuoYangGardInfor(&m);
    }
    int starsShown() {
        int n = 0;
        for (int k = 1; k <= 4; ++k)
            n += shown(LYBattleUI::object().inMap(), ("Tittle_star" + std::to_string(k)).c_str());
        return n;
    }
};

TEST_F(GuardBattleTest, InMapPanelCapsStarsAndCountersAndHidesOnMinusOne) {
    LYBattleUI* b = battle();
    ASSERT_NE(b->inMap(), nullptr);
    struct Case {
        int stars, first, second, shownStars;
        const char* firstText;
        const char* secondText;
    };
    // Stars are held between 0 and 4 and both counters stop at 26, so 5, 30 and 40 show as 4,
    // 26/26 and #26, and -2 stars show none.
    const Case cases[] = {{5, 30, 40, 4, "26/26", "#26"},
                          {0, 3, 1, 0, "3/26", "#1"},
                          {-2, 26, 25, 0, "26/26", "#25"},
                          {2, 0, 0, 2, "0/26", "#0"}};
    for (const Case& c : cases) {
        progress(c.stars, c.first, c.second);
        EXPECT_TRUE(b->inMap()->isVisible());
        EXPECT_EQ(starsShown(), c.shownStars) << c.stars;
        EXPECT_EQ(textOf(b->inMap(), "nul5"), c.firstText);
        EXPECT_EQ(textOf(b->inMap(), "nul6"), c.secondText);
    }
    // A first figure of -1 hides the whole panel, whatever the stars say.
    progress(3, -1, 0);
    EXPECT_FALSE(b->inMap()->isVisible());
}

// Every setting-up of the page loads its picture pack, also when the page was built before.
TEST_F(GuardBattleTest, EachSetUpLoadsThePagesPicturePack) {
    // The picture has to be on disk before init() asks for the pack.
    ASSERT_TRUE(
        testsupport::writeFile(m_dir.file("Origin/wen/Swly.wen"),
                               testsupport::encodeJpeg(8, 8, testsupport::solidRgba(8, 8, 0, 0, 255))));
    // The pack's picture is uploaded: a GL context of its own.
    testsupport::GLTestContext gl{8, 8};
    ASSERT_TRUE(gl.ok()) << gl.error();
    battle();
    ImageResource* pack = ImageCenter::instance()->FindResource("Swly");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetResourceState(), ResourceState_Loaded);
    // Unloads the pack behind the page's back. The next battle() finds everything else already set
    // up and must still load the pack again.
    ImageCenter::instance()->UnLoadResource("Origin/wen/Swly.wen");
    ASSERT_EQ(pack->GetResourceState(), ResourceState_Unloaded);
    battle();
    EXPECT_EQ(pack->GetResourceState(), ResourceState_Loaded);
    // Done while gl is still alive, because the picture was uploaded in that context.
    ImageCenter::instance()->UnLoadResource("Origin/wen/Swly.wen");
}

TEST_F(GuardBattleTest, RewardCellsAreRebuiltOnEachShowingAndUnknownItemsLeftAlone) {
    LYBattleUI* b = battle();
    // The rewards come from map 171's row although the hero stands on map 54. The unknown id 999
    // is kept here and only leaves its cell empty when the page is drawn.
    EXPECT_EQ(b->rewardId(0), 500);
    EXPECT_EQ(b->rewardId(1), 999);
    // The page joins the hub when first shown; here a root of its own stands in for it.
    ASSERT_EQ(b->page(), nullptr);
    UIManager::Instance()->loadUI("wulindashi_shouwei.ui", true, 0);
    // The first init() ran before the layout was loaded and left the page null; this second call
    // finds it.
    b->init();
    ASSERT_NE(b->page(), nullptr);
    // Shown twice so that cells which are added to and not rebuilt would end up with two children.
    b->setvisible(true);
    b->setvisible(true);
    UI* first = b->page()->findUI("GridBase1");
    ASSERT_EQ(first->getChildrenCount(), 1);
    UI* item = first->findUI("item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getChildrenCount(), 1);
    EXPECT_EQ(b->page()->findUI("GridBase2")->getChildrenCount(), 0);
    EXPECT_EQ(b->page()->findUI("GridBase3")->getChildrenCount(), 1);
    EXPECT_TRUE(b->page()->isVisible());
}

TEST_F(GuardBattleTest, EnterResultsTipAndJoinQuitSendTheirOperation) {
    connect();
    LYBattleUI* b = battle();
    // Code -8 and success 0 must both stay silent.
    const std::pair<int, const char*> results[] = {
        {-1, "T3050"}, {-6, "T3055"}, {-7, "T3112"}, {-8, nullptr}, {0, nullptr}};
    for (const auto& [code, tip] : results) {
        clearTips();
        pk::GS2U_EnterGuardMapResult r;
        r.result = code;
        pk::OnGS2U_EnterGuardMapResult(&r);
        if (tip)
            EXPECT_EQ(tips(), std::vector<std::string>{tip});
        else
            EXPECT_TRUE(tips().empty());
    }
    // The button inside the map sends operation 2, quit, and the join handler sends 1. Both travel
    // as message 1539, so the frames are told apart by their order.
    press(b->inMap()->findUI("itembuttonz1"));
    OnBtnJoinMap(nullptr, nullptr);
    const auto sent = sentOf(1539, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(readLE<int8_t>(sent[0].body, 0), 2);
    EXPECT_EQ(readLE<int8_t>(sent[1].body, 0), 1);
}

TEST_F(GuardBattleTest, NextTimeWritesTheThirtyMinuteWindow) {
    LYBattleUI* b = battle();
    // The date line is on the page and not on the in-map panel, so the layout has to be loaded and
    // attached before the message comes.
    UIManager::Instance()->loadUI("wulindashi_shouwei.ui", true, 0);
    b->init();
    pk::GS2U_GuardNextTimeResult t;
    // 23:45 on 12/26; the 30-minute window carries the end past midnight to 0:15.
    t.time = 1798328700;
    pk::OnGS2U_GuardNextTimeResult(&t);
    EXPECT_EQ(textOf(b->page(), "null5"), "12/26 23:45-0:15 T1715");
}

}  // namespace
