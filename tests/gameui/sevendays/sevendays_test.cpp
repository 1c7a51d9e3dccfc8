// The seven-day gift window: the day the server's data jumps to, the reached-day dots and the
// day count, the claim states of a day, the reward cells, the claim request and its answers.

#include <gtest/gtest.h>

#include "GuideEnv.h"
#include "common/GrowUpCfg.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/SevenDaysGift/SevenDaysGift.h"

namespace {

// Day 1: rewards 500 x2 and 501 x3; day 2: an empty second slot; day 3: a reward missing from
// the item table in slot 2.
const char* kDays = R"({"group": "qitianle", "tables": [{"name": "growth",
    "columns": ["ID", "label", "class", "label_name", "Task_name", "Task_description1", "Task_description2",
                "Task_Complete", "Text", "zoricom", "Item1", "ItemCount1", "bind1", "Item2", "ItemCount2", "bind2",
                "Item3", "ItemCount3", "bind3", "Item4", "ItemCount4", "bind4", "Item5", "ItemCount5", "bind5"],
    "rows": [[1, 1, 0, "", "", "first", "first b", "lv %d", "", "", 500, 2, 0, 501, 3, 0, 502, 1, 0, 503, 1, 0, 0, 0, 0],
             [2, 1, 0, "", "", "second", "", "done", "", "", 501, 4, 0, 0, 0, 0, 502, 1, 0, 503, 1, 0, 0, 0, 0],
             [3, 1, 0, "", "", "third", "", "", "", "", 500, 1, 0, 9999, 1, 0, 502, 1, 0, 503, 1, 0, 0, 0, 0],
             [7, 1, 0, "", "", "seventh", "", "", "", "", 500, 1, 0, 501, 1, 0, 502, 1, 0, 503, 1, 0, 0, 0, 0]]}]})";

pk::QiTianLeData day(int d, int reached, int claimed, int extra = 0) {
    pk::QiTianLeData r{};
    r.day = d;
    r.reached = static_cast<int8_t>(reached);
    r.claimed = static_cast<int8_t>(claimed);
    r.extraMark = static_cast<int8_t>(extra);
    return r;
}

class SevenDaysTest : public guidetest::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        writeGroup(kDays);
        CSevenDaysGiftCfg::instance()->init("qitianle");
        addHero(33);
        window = CSevenDaysGift::instance();
        ASSERT_NE(window->getRoot(), nullptr);
    }
    void TearDown() override {
        CSevenDaysGift::object().uninit();
        // The event's end hides its entry of the activity menu; without its table here the menu
        // counts as not built, so the world's end would leave it as it is.
        mainPlayGuild::object().unInit();
        GuideTest::TearDown();
    }
    void data(int total, std::vector<pk::QiTianLeData> days) {
        pk::GS2U_ReturnQiTianLeData m;
        m.totalDays = total;
        m.dayList = std::move(days);
        pk::OnGS2U_ReturnQiTianLeData(&m);
    }
    void result(int d, int r) {
        pk::U2GS_RequestQTLAwardResult m;
        m.day = d;
        m.result = static_cast<int8_t>(r);
        pk::OnU2GS_RequestQTLAwardResult(&m);
    }
    bool on(const std::string& name) { return shown(window->getRoot(), name); }
    CSevenDaysGift* window = nullptr;
};

TEST_F(SevenDaysTest, DataJumpsToTheCurrentDayAtMostSeven) {
    data(9, {day(7, 1, 0)});
    EXPECT_EQ(window->getSpecifyDay(), 7);
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(on("dian32" + std::to_string(n))) << n;
    EXPECT_EQ(text(window->getRoot(), "null1"), "<C=0,255,0>day 9</C>");
    EXPECT_FLOAT_EQ(window->getRoot()->findUI("panel_7")->getScale(), 1.3f);
    data(2, {day(1, 1, 1), day(2, 1, 0)});
    EXPECT_EQ(window->getSpecifyDay(), 2);
    EXPECT_TRUE(on("dian322"));
    EXPECT_FALSE(on("dian323"));
    EXPECT_FLOAT_EQ(window->getRoot()->findUI("panel_7")->getScale(), 1.f);
    // The tab that shrank went back to its place.
    UI* tab1 = window->getRoot()->findUI("panel_1");
    const eng::Point home = tab1->getPosition();
    press(tab1, TEventType_TouchBegan);
    press(window->getRoot()->findUI("panel_2"), TEventType_TouchBegan);
    EXPECT_FLOAT_EQ(tab1->getPosition().x, home.x);
    EXPECT_FLOAT_EQ(tab1->getPosition().y, home.y);
}

TEST_F(SevenDaysTest, TheEnlargedDayTabKeepsClearOfItsNeighboursAndItsDot) {
    data(4, {day(1, 1, 1), day(2, 1, 0)});
    window->UpdateSpecifyDay(3, false);
    UI* root = window->getRoot();
    // The box a tab is drawn in once its button has settled its scale for a frame.
    auto drawn = [root](const std::string& name) {
        UI* w = root->findUI(name);
        w->UpdateUIState(1.f / 30.f);
        const float s = w->getScale();
        return eng::Rect(w->getPositionX(), w->getPositionY(), w->getWidth() * s, w->getHeight() * s);
    };
    auto apart = [](const eng::Rect& a, const eng::Rect& b) {
        return a.origin.x + a.size.width <= b.origin.x || b.origin.x + b.size.width <= a.origin.x ||
               a.origin.y + a.size.height <= b.origin.y || b.origin.y + b.size.height <= a.origin.y;
    };
    const eng::Rect big = drawn("panel_3");
    ASSERT_FLOAT_EQ(root->findUI("panel_3")->getScale(), 1.3f);
    EXPECT_TRUE(apart(big, drawn("panel_2")));
    EXPECT_TRUE(apart(big, drawn("panel_4")));
    UI* dot = root->findUI("dian323");
    EXPECT_TRUE(
        apart(big, eng::Rect(dot->getPositionX(), dot->getPositionY(), dot->getWidth(), dot->getHeight())));
}

TEST_F(SevenDaysTest, ADayShowsClaimClaimedOrNotFinished) {
    data(2, {day(1, 1, 1), day(2, 1, 0), day(3, 0, 0)});
    // Day 2 finished and not claimed.
    EXPECT_TRUE(on("button31"));
    EXPECT_FALSE(on("button41"));
    EXPECT_EQ(text(window->getRoot(), "null2"), "second");
    EXPECT_EQ(text(window->getRoot(), "null12"), "done");
    window->UpdateSpecifyDay(1, false);
    EXPECT_FALSE(on("button31"));
    EXPECT_FALSE(on("button41"));
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(on("title_ylq2" + std::to_string(n)));
    EXPECT_EQ(text(window->getRoot(), "null12"), "lv 33");
    window->UpdateSpecifyDay(7, false);  // no record: the buttons stay
    EXPECT_FALSE(on("button31"));
    EXPECT_FALSE(on("button41"));
}

TEST_F(SevenDaysTest, RewardCellsFollowTheDaysRow) {
    data(2, {day(1, 1, 0), day(2, 1, 0)});
    UI* cell2 = window->getRoot()->findUI("GridBase2");
    EXPECT_EQ(cell2->getUserData(), nullptr);  // day 2's second slot is empty
    EXPECT_FALSE(cell2->findUI("item")->isVisible());
    EXPECT_FALSE(on("PlayerTrade_Lock2"));
    EXPECT_EQ(text(window->getRoot()->findUI("GridBase1"), "item"), "4");
    window->UpdateSpecifyDay(1, false);
    EXPECT_EQ(reinterpret_cast<intptr_t>(cell2->getUserData()), 501);
    EXPECT_EQ(text(cell2, "item"), "3");
    EXPECT_EQ(window->getSpecifyDay(), 1);
    // A reward missing from the item table ends the drawing: the day does not change.
    window->UpdateSpecifyDay(3, false);
    EXPECT_EQ(window->getSpecifyDay(), 1);
    EXPECT_EQ(text(window->getRoot(), "null2"), "first");
}

TEST_F(SevenDaysTest, TheClaimSendsTheShownDayAndItsAnswerRedraws) {
    connect();
    data(2, {day(1, 1, 0), day(2, 0, 0)});
    window->UpdateSpecifyDay(1, false);
    press(window->getRoot()->findUI("button31"), TEventType_TouchBegan);
    const auto asks = sentOf(1274);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(gameuitest::readLE<int32_t>(asks[0].body, 0), 1);
    struct Case {
        int result;
        const char* tip;
    } refusals[] = {{-1, "T537"}, {-2, "T1197"}, {-3, "T686"}, {-4, "T688"}, {0, nullptr}, {5, nullptr}};
    for (const Case& c : refusals) {
        clearTips();
        result(1, c.result);
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.result;
        EXPECT_TRUE(on("button31")) << c.result;
    }
    // Success marks the day claimed, even one the record had not finished.
    result(2, 1);
    EXPECT_EQ(window->getSpecifyDay(), 2);
    EXPECT_FALSE(on("button31"));
    EXPECT_FALSE(on("button41"));
    EXPECT_TRUE(on("title_ylq24"));
}

TEST_F(SevenDaysTest, TheTearDownForgetsTheWidgets) {
    data(1, {day(1, 1, 0)});
    window->uninit();
    EXPECT_EQ(window->getRoot(), nullptr);
    EXPECT_EQ(window->getTotalDays(), 0);
    EXPECT_TRUE(window->records().empty());
    // A reply after the tear-down draws nothing on the forgotten widgets.
    UIManager::Instance()->clear();
    data(3, {day(3, 1, 0)});
    EXPECT_EQ(CSevenDaysGift::instance()->getTotalDays(), 3);
}

TEST_F(SevenDaysTest, TheEventsEndHidesTheMenuEntryAndLeavesTheWindow) {
    data(2, {day(1, 1, 0)});
    mainPlayGuild* menu = mainPlayGuild::instance();
    ASSERT_NE(menu->currentPanel(), nullptr) << "layouts";
    EXPECT_FALSE(menu->isHideBtn(11));
    pk::GS2U_QiTianLeOver over;
    pk::OnGS2U_QiTianLeOver(&over);
    EXPECT_TRUE(mainPlayGuild::instance()->isHideBtn(11));
    EXPECT_EQ(window->getTotalDays(), 2);
    mainPlayGuild::releaseIfBuilt();
}

}  // namespace
