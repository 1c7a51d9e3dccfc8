// The cross-server melee panels (points, time, ranking, chests, prize) and the boss banner's
// countdown, with the leave and draw questions and the entry tips.

#include <gtest/gtest.h>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/CrossServerCfg.h"
#include "common/base/StringUtil.h"
#include "gameui/CrossMelee/CrossMeleePanels.h"

namespace {

// Numbered texts let a test name the entry a panel chose. Entry 3287 takes minutes and seconds, so
// 60 seconds read "T3287 1:00".
std::string poolText(int n) {
    if (n == 3287) return "T3287 %d:%02d";
    return "T" + std::to_string(n);
}

// Messages are handed directly to their handlers, and the tests then read the panels they reach.
// One message can feed several panels, so a test may look at more than one. The panels stay alive
// between tests unless TearDown releases them.
class CrossMeleeTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(3600, poolText);
        // One rank with zero rewards is enough, because the table just has to load; no test here
        // reads its values.
        writeGroup(R"({"group": "mjzd_rank", "tables": [{"name": "mjzd_rank",
            "columns": ["rank", "item1", "num1", "item2", "num2", "item3", "num3"],
            "rows": [[1, 0, 0, 0, 0, 0, 0]]}]})");
        ASSERT_TRUE(CrossMeleeRankCfg::instance()->init("mjzd_rank"));
    }
    void TearDown() override {
        if (auto* p = CCrossMeleeScore::existing()) p->unInit();
        if (auto* p = CCrossMeleeRank::existing()) p->unInit();
        if (auto* p = CCrossMeleeAward::existing()) p->unInit();
        if (auto* p = CMeleeAwardResult::existing()) p->unInit();
        if (auto* p = CCrossBossTime::existing()) p->unInit();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Names count from 1 and points fall from 100: ranking(3, "b") sends b1 with 100, b2 with 99
    // and b3 with 98.
    void ranking(int count, const std::string& prefix) {
        pk::GS2U_CrossPointRankInfo m;
        for (int i = 0; i < count; ++i) {
            pk::CrossPointRank r;
            r.playerName = prefix + std::to_string(i + 1);
            r.points = 100 - i;
            m.ranking.push_back(r);
        }
        pk::OnGS2U_CrossPointRankInfo(&m);
    }
};

TEST_F(CrossMeleeTest, PointsAndDrawsReachTheBarAndTheChests) {
    CCrossMeleeScore* score = CCrossMeleeScore::instance();
    UI* chests = CCrossMeleeAward::instance()->getRoot();
    pk::GS2U_PlayerCrossWaterInfo info;
    info.points = 40;
    info.secondsLeft = 61;
    info.raffleCount = 2;
    pk::OnGS2U_PlayerCrossWaterInfo(&info);
    // One message reaches two panels: the points go to both, the time to the bar and the number of
    // draws to the chests.
    EXPECT_EQ(text(score->getRoot(), "jifen"), "40");
    EXPECT_EQ(text(chests, "times"), "2");
    EXPECT_EQ(text(chests, "jifen"), "40");
    // 61 less 0.5 leaves 60.5 seconds, and the bar shows the whole 60 as 1:00.
    score->update(0.5f);
    EXPECT_EQ(text(score->getRoot(), "time"), "T3287 1:00");
    pk::GS2U_PlayerCrossPointChanged changed;
    // This message carries points without time or draws.
    changed.points = 55;
    pk::OnGS2U_PlayerCrossPointChanged(&changed);
    EXPECT_EQ(text(chests, "jifen"), "55");
    pk::GS2U_CrossRaffleTimes times;
    // A negative count is shown as it came; it is not raised to 0.
    times.raffleCount = -1;
    pk::OnGS2U_CrossRaffleTimes(&times);
    EXPECT_EQ(text(chests, "times"), "-1");
    // Run out: the bar stays at 0:00 until the next message.
    for (int i = 0; i < 80; ++i) score->update(1.f);
    // With 60.5 seconds left, the 61st step of one second passes zero. The other 19 steps must
    // leave the time at exactly 0 and not below it.
    EXPECT_EQ(text(score->getRoot(), "time"), "T3287 0:00");
    EXPECT_EQ(score->getTimeLeft(), 0.f);
}

TEST_F(CrossMeleeTest, RankingShowsTheTopFiveAndKeepsOlderRows) {
    connect();
    CCrossMeleeRank* rank = CCrossMeleeRank::instance();
    // Seven records for five slots: the fifth slot shows a5 and the last two records have no
    // place.
    ranking(7, "a");
    EXPECT_EQ(text(rank->getRoot(), "name5"), "a5");
    EXPECT_EQ(text(rank->getRoot(), "jifen1"), "100");
    ranking(3, "b");
    EXPECT_EQ(text(rank->getRoot(), "name3"), "b3");
    // Three records fill slots 1 to 3 and leave slot 4 alone, so it still shows a4 from the longer
    // list before.
    EXPECT_EQ(text(rank->getRoot(), "name4"), "a4");
    // A player's chosen name is shown as typed.
    ranking(1, "<C=255,0,0>");
    // The helper appends the place to the prefix, which is why the expected name ends in 1.
    EXPECT_EQ(text(rank->getRoot(), "name1"), StringUtil::escapeRichText("<C=255,0,0>1"));
    // Each showing asks for a new list; hiding asks nothing.
    rank->show(true);
    // The panel is already showing, yet this call must send a request of its own, which makes two
    // frames.
    rank->show(true);
    rank->show(false);
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1735, 2).size(), 2u);
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1735).size(), 2u);
}

TEST_F(CrossMeleeTest, ChestsAskFirstAndDrawResultsShowThePrizeOrATip) {
    connect();
    CCrossMeleeAward* chests = CCrossMeleeAward::instance();
    // NO comes first. One frame is expected after both rounds, so a draw sent without consent
    // would raise the count to two. Each round also needs exactly one box, so the answer has to
    // close it.
    for (const char* button : {"NO", "YES"}) {
        press(chests->getRoot()->findUI("baoxiang3"));
        ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
        EXPECT_EQ(gameuitest::boxText(), "T3544");
        press(MessageBoxUI::getBoxs().back()->getRoot()->findUI(button));
    }
    const auto draws = gameuitest::framesWithId(*m_server, 1738, 1);
    // Stops here when the count is wrong, before the first frame is read.
    ASSERT_EQ(draws.size(), 1u);
    // The first byte of the body is the chest number, 3 for baoxiang3.
    EXPECT_EQ(gameuitest::readLE<int8_t>(draws[0].body, 0), 3);

    CMeleeAwardResult* result = CMeleeAwardResult::instance();
    // The three negative codes have a tip each. Code 5 stands for an answer the client has no text
    // for: it gives neither a tip nor the prize panel.
    const struct {
        int code;
        std::vector<std::string> tips;
    } failures[] = {{-1, {"T3536"}}, {-2, {"T3537"}}, {-3, {"T3543"}}, {5, {}}};
    for (const auto& f : failures) {
        clearTips();
        pk::GS2U_CrossRaffleResult r;
        r.result = static_cast<int8_t>(f.code);
        pk::OnGS2U_CrossRaffleResult(&r);
        EXPECT_EQ(tips(), f.tips) << f.code;
        EXPECT_FALSE(result->getRoot()->isVisible()) << f.code;
    }
    pk::GS2U_CrossRaffleResult won;
    // Result 0 is the win and the one code here that opens the prize panel; pressing "null" closes
    // it.
    won.result = 0;
    pk::OnGS2U_CrossRaffleResult(&won);
    EXPECT_TRUE(result->getRoot()->isVisible());
    press(result->getRoot()->findUI("null"));
    EXPECT_FALSE(result->getRoot()->isVisible());
}

TEST_F(CrossMeleeTest, LeavingAsksAndSendsTheCrossLeave) {
    connect();
    CCrossMeleeScore* score = CCrossMeleeScore::instance();
    press(score->getRoot()->findUI("huicheng"));
    EXPECT_EQ(gameuitest::boxText(), "T3541");
    // Refusing comes first, while no frame 1634 exists yet, so the later count of one belongs to
    // the Yes.
    gameuitest::answer(enMSG_No);
    EXPECT_TRUE(gameuitest::framesWithId(*m_server, 1634).empty());
    press(score->getRoot()->findUI("huicheng"));
    gameuitest::answer(enMSG_Yes);
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1634, 1).size(), 1u);
}

TEST_F(CrossMeleeTest, BossBannerTurnsRedAtTenMinutes) {
    CCrossBossTime* banner = CCrossBossTime::instance();
    // Before a message arrives the banner already draws: no time left reads 0:00 in red.
    banner->update(0.1f);
    EXPECT_EQ(text(banner->getRoot(), "time"), "<C=255,0,0>T3287 0:00</C>");
    pk::GS2U_CrossBossTime t;
    // After 0.5 seconds 600.5 are left, which reads 10:00 in green. After another 0.5 exactly 600
    // are left and the same 10:00 is red. The colour therefore follows the exact time and not the
    // text, and the limit itself counts as red.
    t.secondsLeft = 601;
    pk::OnGS2U_CrossBossTime(&t);
    banner->update(0.5f);
    EXPECT_EQ(text(banner->getRoot(), "time"), "<C=0,255,0>T3287 10:00</C>");
    banner->update(0.5f);
    EXPECT_EQ(text(banner->getRoot(), "time"), "<C=255,0,0>T3287 10:00</C>");
    // A negative time is treated as run out: the banner shows 0:00 and the stored time is 0.
    t.secondsLeft = -5;
    pk::OnGS2U_CrossBossTime(&t);
    banner->update(0.1f);
    EXPECT_EQ(text(banner->getRoot(), "time"), "<C=255,0,0>T3287 0:00</C>");
    EXPECT_EQ(banner->getTimeLeft(), 0.f);
}

TEST_F(CrossMeleeTest, EntryAnswersBecomeTips) {
    // The two messages have their own tables of codes: -4 gives T3511 for the boss map and T1968
    // for the other. The codes 0 and 1 are no refusals and give no tip.
    const struct {
        bool boss;
        int code;
        std::vector<std::string> tips;
    } cases[] = {{true, -1, {"T3508"}},  {true, -4, {"T3511"}},  {true, 0, {}},
                 {false, -3, {"T3542"}}, {false, -4, {"T1968"}}, {false, 1, {}}};
    for (const auto& c : cases) {
        clearTips();
        if (c.boss) {
            pk::GS2U_enterCrossBossResulst m;
            m.result = static_cast<int8_t>(c.code);
            pk::OnGS2U_enterCrossBossResulst(&m);
        } else {
            pk::GS2U_ResponseEnterMap m;
            m.result = static_cast<int8_t>(c.code);
            pk::OnGS2U_ResponseEnterMap(&m);
        }
        EXPECT_EQ(tips(), c.tips) << c.boss << " " << c.code;
    }
}

TEST_F(CrossMeleeTest, ATornDownInterfaceRebuildsThePanels) {
    CCrossMeleeScore* score = CCrossMeleeScore::instance();
    ASSERT_NE(score->getRoot(), nullptr);
    UIManager::Instance()->clear();
    // The panel object survives the teardown and loses just its root, so the old pointer may still
    // be called. It stays without a root until instance() builds a new one.
    EXPECT_EQ(score->getRoot(), nullptr);
    score->update(0.1f);  // nothing to draw into, nothing touched
    EXPECT_NE(CCrossMeleeScore::instance()->getRoot(), nullptr);
}

}  // namespace
