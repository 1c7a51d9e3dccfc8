// The growth guide: the start-up request, opening from the replies, the tabs and their rows,
// the exchange grid and its claims, the completion banners one after the other, and the
// tear-down letting go of the rows.

#include <gtest/gtest.h>

#include "GuideEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UITestEnv.h"
#include "common/GrowUpCfg.h"
#include "gameui/GrowUpUI.h"

namespace {

// Tab 1: targets 103, 101, 102; tab 2: target 201; tab 3 has none.
const char* kGrowth = R"({"group": "growth", "tables": [{"name": "growth",
    "columns": ["ID", "NeedFinishCount", "Big_label", "give_cjz", "nextid", "Task_name", "Task_description", "ImageName"],
    "rows": [[103, 1, 1, 30, 0, "Third", "do three", "g3"], [101, 1, 1, 10, 0, "First", "do one", "g1"],
             [102, 1, 1, 20, 0, "Second", "do two", "g2"], [201, 1, 2, 5, 0, "Ride", "ride", "g4"],
             [1300, 1, 2, 50, 0, "Hero", "be a hero", "g5"]]}]})";

// Seven exchange entries 1001 to 1007 (ids of 1000 and above are growth exchanges).
const char* kExchange = R"({"group": "activereward", "tables": [{"name": "activereward",
    "columns": ["id", "Active_value", "Item1", "ItemCount1", "Item2", "ItemCount2", "Item3", "ItemCount3", "Item4", "ItemCount4"],
    "rows": [[1001, 10, 500, 1, 0, 0, 0, 0, 0, 0], [1002, 20, 501, 2, 0, 0, 0, 0, 0, 0],
             [1003, 30, 502, 3, 0, 0, 0, 0, 0, 0], [1004, 40, 503, 4, 0, 0, 0, 0, 0, 0],
             [1005, 50, 500, 5, 0, 0, 0, 0, 0, 0], [1006, 60, 501, 6, 0, 0, 0, 0, 0, 0],
             [1007, 70, 502, 7, 0, 0, 0, 0, 0, 0]]}]})";

// The two flags give the three states of an exchange entry: 1, 0 can be claimed, 1, 1 is already
// claimed and 0, 0 is not reached yet.
pk::GrowPointAward award(int id, int can, int got) {
    pk::GrowPointAward a{};
    a.awardId = id;
    a.canCollect = static_cast<int8_t>(can);
    a.collected = static_cast<int8_t>(got);
    return a;
}

class GrowUpTest : public guidetest::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        writeGroup(kGrowth);
        writeGroup(kExchange);
        // The name has to match the group written just above, since the exchange entries are read
        // from it.
        CVitalityConvertCfg::instance()->initCovertItem("activereward");
        addHero(30);
    }
    void TearDown() override {
        // existing() never builds the window, so a test that has already torn it down gets null
        // here and nothing is created just to be destroyed. The window goes before the base class
        // clears the hero and the texts.
        if (CGrowUpUI* built = CGrowUpUI::existing()) built->unInit();
        GuideTest::TearDown();
    }
    // Builds the window and uses up its start-up reply, which never opens it. After this, the next
    // states() counts as the answer to a real request.
    CGrowUpUI* start() {
        CGrowUpUI* w = CGrowUpUI::instance();
        states(0, {});  // the answer to the start-up request
        return w;
    }
    // Hands the reply straight to the message handler, so tests that do not look at sent frames
    // need no connection.
    static void states(int points, std::vector<pk::GrowUpWayData> ways) {
        pk::GS2U_ReturnGrowUpWayData m;
        m.points = points;
        m.ways = std::move(ways);
        pk::OnGS2U_ReturnGrowUpWayData(&m);
    }
    static void awards(std::vector<pk::GrowPointAward> list) {
        pk::GS2U_ReturnGrowPointAward m;
        m.awardList = std::move(list);
        pk::OnGS2U_ReturnGrowPointAward(&m);
    }
    static void finished(int id) {
        pk::GS2U_FinshGrowUpWay m;
        m.growUpId = id;
        pk::OnGS2U_FinshGrowUpWay(&m);
    }
    static pk::GrowUpWayData way(int id) {
        pk::GrowUpWayData d{};
        d.growUpId = id;
        d.finished = 1;
        return d;
    }
};

// Building the window sends 1122 by itself, and the reply to that one must not pop the window up.
// Open() asks again with 1122 and also sends 1413 for the awards; the test answers both before it
// expects the window.
TEST_F(GrowUpTest, TheStartUpReplyStaysClosedAndALaterOneOpensWithThePoints) {
    connect();
    CGrowUpUI* w = CGrowUpUI::instance();
    ASSERT_TRUE(w->isInitialised());
    EXPECT_EQ(sentOf(1122).size(), 1u);
    states(0, {way(101)});
    run();
    EXPECT_FALSE(w->getRoot()->isVisible());
    w->Open();
    EXPECT_EQ(sentOf(1122).size(), 2u);
    EXPECT_EQ(sentOf(1413).size(), 1u);
    states(120, {way(101)});
    awards({});
    run();
    EXPECT_TRUE(w->getRoot()->isVisible());
    EXPECT_EQ(text(w->getRoot(), "chengjiu"), "<C=255,255,0>120</C>");
    EXPECT_EQ(w->getCurrentTag(), 0);
    // Unfinished targets first in id order, the finished one after them, drawn as finished.
    ASSERT_EQ(w->rows().size(), 3u);
    // The table lists 103, 101, 102. Sorting by id gives 101, 102, 103, and the finished 101 then
    // moves to the end: 102, 103, 101. Unfinished names are wrapped in a grey colour tag, the
    // finished one is plain.
    const char* names[] = {"<C=192,192,192>Second</C>", "<C=192,192,192>Third</C>", "First"};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(text(w->rows()[i]->getRoot(), "null3"), names[i]) << i;
    EXPECT_EQ(text(w->rows()[2]->getRoot(), "null1"), "<C=0,255,0>do one</C>");
    EXPECT_TRUE(shown(w->rows()[2]->getRoot(), "title_button11"));
    EXPECT_FALSE(shown(w->rows()[0]->getRoot(), "title_button11"));
    // A tab without targets leaves the list as it was.
    w->SpecifyBigTag(2);
    // SpecifyBigTag counts from 0, so 2 means Big_label 3, which has no rows in the table. The
    // three rows of the first tab stay.
    EXPECT_EQ(w->rows().size(), 3u);
    w->SpecifyBigTag(1);
    // Index 1 is Big_label 2, with the targets 201 and 1300.
    EXPECT_EQ(w->rows().size(), 2u);
}

TEST_F(GrowUpTest, TheExchangeTabFillsRowsOfThreeWithTheClaimStates) {
    CGrowUpUI* w = start();
    // The award flag makes the next award reply jump to the exchange tab, index 6, and is used up
    // by it, as the two checks below show.
    w->setIsAward(true);
    awards({award(1001, 1, 0), award(1002, 1, 1), award(1003, 0, 0)});
    EXPECT_EQ(w->getCurrentTag(), 6);
    EXPECT_FALSE(w->getIsAward());
    ASSERT_EQ(w->exchangeRows().size(), 7u);
    const UI* first = w->exchangeRows()[0]->getRoot();
    const float rw = static_cast<float>(first->getWidth()), rh = static_cast<float>(first->getHeight());
    const std::pair<float, float> places[] = {{20, 330},
                                              {rw + 30, 330},
                                              {2 * rw + 40, 330},
                                              {20, 330 - (rh + 5)},
                                              {rw + 30, 330 - (rh + 5)},
                                              {2 * rw + 40, 330 - (rh + 5)},
                                              {20, 330 - 2 * (rh + 5)}};
    for (size_t n = 0; n < 7; ++n) {
        EXPECT_FLOAT_EQ(w->exchangeRows()[n]->getRoot()->getPosition().x, places[n].first) << n;
        EXPECT_FLOAT_EQ(w->exchangeRows()[n]->getRoot()->getPosition().y, places[n].second) << n;
    }
    // These follow the award flags sent above. Entry 1002 has both flags set and shows only the
    // claimed mark, so collected wins over canCollect.
    UI* claimable = w->exchangeRows()[0]->getRoot();
    UI* claimed = w->exchangeRows()[1]->getRoot();
    UI* closed = w->exchangeRows()[2]->getRoot();
    EXPECT_TRUE(shown(claimable, "itembuttonz1"));
    EXPECT_FALSE(shown(claimable, "button41"));
    EXPECT_FALSE(shown(claimed, "itembuttonz1"));
    EXPECT_TRUE(shown(claimed, "button41"));
    EXPECT_FALSE(shown(closed, "itembuttonz1"));
    EXPECT_FALSE(shown(closed, "button41"));
    EXPECT_EQ(text(claimable, "null3"), "<C=255,153,18>10</C>");
    EXPECT_EQ(claimable->findUI("GridBase1")->getTag(), 500);
    // Each row's cell holds its one icon with the amount; a second fill builds new rows alike.
    w->SpecifyBigTag(6);
    for (size_t n = 0; n < 2; ++n) {
        UI* cell = w->exchangeRows()[n]->getRoot()->findUI("GridBase1");
        int icons = 0;
        // The cell can hold other children as well, so icons are counted by name; a second icon
        // would mean that a fill had added to an old cell.
        for (eng::Node* c : cell->getChildren())
            if (UI* u = UI::asUI(c); u && u->getName() == "tips_icon") ++icons;
        EXPECT_EQ(icons, 1) << n;
        EXPECT_EQ(text(cell, "tips_icon"), std::to_string(n + 1)) << n;
    }
}

TEST_F(GrowUpTest, AClaimSendsTheEntryAndItsAnswerRedrawsTheGrid) {
    connect();
    CGrowUpUI* w = start();
    w->setIsAward(true);
    awards({award(1001, 1, 0)});
    press(w->exchangeRows()[0]->getRoot()->findUI("itembuttonz1"));
    const auto asks = sentOf(1125);
    ASSERT_EQ(asks.size(), 1u);
    // The request body starts with the entry's id as a 32-bit little-endian number.
    EXPECT_EQ(gameuitest::readLE<int32_t>(asks[0].body, 0), 1001);
    // Each known refusal has its own tip, and an unknown code such as 7 shows none. In every case
    // the entry must stay claimable, so the claim button is checked after each one.
    const std::pair<int, std::vector<std::string>> refusals[] = {
        {-1, {"T537"}}, {-2, {"T1197"}}, {-3, {"T961"}}, {-4, {"T688"}}, {7, {}}};
    for (const auto& [r, want] : refusals) {
        clearTips();
        w->ReceivedRewardData(1001, static_cast<RewardResult>(r));
        EXPECT_EQ(tips(), want) << r;
        EXPECT_TRUE(shown(w->exchangeRows()[0]->getRoot(), "itembuttonz1")) << r;
    }
    clearTips();
    pk::U2GS_RequestGUWAwardResult ok;
    ok.rewardId = 1001;
    // Result 1 is the success: entry 1001 swaps its claim button for the claimed mark without a
    // new award list from the server.
    ok.result = 1;
    pk::OnU2GS_RequestGUWAwardResult(&ok);
    EXPECT_EQ(tips(), std::vector<std::string>{"T947"});
    EXPECT_FALSE(shown(w->exchangeRows()[0]->getRoot(), "itembuttonz1"));
    EXPECT_TRUE(shown(w->exchangeRows()[0]->getRoot(), "button41"));
    // An unknown entry changes nothing.
    const UI* before = w->exchangeRows()[0]->getRoot();
    // The result passed is the success code, so it is the unknown id alone that stops the redraw.
    // The same root pointer shows that the grid was not rebuilt.
    w->ReceivedRewardData(4242, 1);
    EXPECT_EQ(w->exchangeRows()[0]->getRoot(), before);
}

TEST_F(GrowUpTest, CompletionBannersShowOneAfterTheOther) {
    CGrowUpUI* w = start();
    UI* banner = w->getBanner();
    ASSERT_NE(banner, nullptr);
    finished(201);
    finished(102);
    // State 0 is the growing phase. The first completion goes straight to the banner, so only the
    // second one waits in the queue.
    EXPECT_EQ(w->getBannerState(), 0);
    EXPECT_EQ(w->queuedBanners(), 1u);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(text(banner, "null1"), "ride");
    // The target is marked finished in the table as soon as its message arrives, while its banner
    // is still waiting.
    EXPECT_EQ(GrowUpCfg::instance()->getGrowUpItem(102)->finished, 1);
    int growing = 0;
    // Growing takes about half a second: 20 steps of 0.025. The limit of 100 keeps a stuck state
    // from hanging the test, and the tolerance of one step allows for float rounding.
    while (w->getBannerState() == 0 && growing < 100) {
        w->UpdateAnim(0.025f);
        ++growing;
    }
    EXPECT_NEAR(growing, 20, 1);
    // Ten steps of 0.5 add up to exactly five seconds, and the banner is still held in state 1.
    // Only the step after that moves it on to state 3.
    for (int i = 0; i < 10; ++i) w->UpdateAnim(0.5f);  // five seconds held
    EXPECT_EQ(w->getBannerState(), 1);
    w->UpdateAnim(0.5f);
    EXPECT_EQ(w->getBannerState(), 3);
    w->UpdateAnim(0.025f);
    // The next one starts at once.
    EXPECT_EQ(w->getBannerState(), 0);
    EXPECT_EQ(text(banner, "null1"), "do two");
    EXPECT_EQ(w->queuedBanners(), 0u);
}

// The window takes its layout as the UI manager holds it: hidden, taking every touch and
// registered for its animated opening also when the layout was loaded before.
TEST_F(GrowUpTest, ALayoutLoadedBeforeIsHiddenTakesTheTouchesAndOpens) {
    // The layout is loaded and made visible ahead of the window, so the window cannot rely on
    // fresh load settings and has to hide it and claim the touches itself.
    UI* held = UIManager::Instance()->loadUI("chengjiu.ui", true, 0);
    ASSERT_NE(held, nullptr);
    held->setVisible(true);
    CGrowUpUI* w = start();
    // The same pointer shows that the window took over the layout the manager already held instead
    // of making a second one.
    ASSERT_EQ(w->getRoot(), held);
    EXPECT_FALSE(held->isVisible());
    EXPECT_TRUE(held->isMonopolizeTouch());
    // The record in the open and close handler is what the animated opening works from, so it has
    // to exist for a layout loaded earlier too.
    const UIHandleData* record = CMainUIOpenCloseHandle::instance()->getUIHandleData(held);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->m_bExclusive);
    w->Open();
    states(5, {});
    awards({});
    run();
    EXPECT_TRUE(held->isVisible());
}

// The selected tab's mark stands over its tab and takes the tap there; a tab whose mark is hidden
// takes its own. The shown banner takes the taps on its box.
TEST_F(GrowUpTest, TheShownTabMarkAndTheBannerTakeTheirTaps) {
    CGrowUpUI* w = start();
    w->Open();
    states(5, {});
    awards({});
    run();
    UI* first = w->getRoot()->findUI("itembutton_f1");
    UI* second = w->getRoot()->findUI("itembutton_f2");
    ASSERT_TRUE(first && second);
    int marks = 0;
    for (eng::Node* n : first->getChildren())
        if (UI* c = UI::asUI(n); c && c->getName() == "select") ++marks;
    EXPECT_EQ(marks, 1);
    EXPECT_TRUE(shown(first, "select"));
    eng::Touch touch;
    // Gives the widget under a point at the fractions fx, fy of the given widget, so 0.5, 0.5 is
    // its middle. Touch y runs from the top of the window and world y from the bottom, hence the
    // subtraction from the window height.
    auto hit = [&](UI* widget, float fx, float fy) {
        const eng::Point p =
            widget->convertToWorldSpace(eng::Point(widget->getWidth() * fx, widget->getHeight() * fy));
        touch.setTouchInfo(1, p.x, uitest::kWinH - p.y);
        return UIManager::Instance()->getTouchUI(&touch);
    };
    UI* mark = first->findUI("select");
    ASSERT_NE(mark, nullptr);
    // The mark is a child lying over the first tab, so the touch finds it before the tab. The
    // second tab's mark is hidden and must not catch the tap.
    EXPECT_EQ(hit(first, 0.5f, 0.5f), mark);
    EXPECT_EQ(hit(second, 0.5f, 0.5f), second);
    finished(201);
    UI* banner = w->getBanner();
    ASSERT_TRUE(banner->isVisible());
    // Waits until the banner has finished growing, so that the tap is tried on it at full size.
    // The step limit ends the loop if the state never changes.
    for (int i = 0; i < 100 && w->getBannerState() == 0; ++i) w->UpdateAnim(0.025f);
    ASSERT_EQ(w->getBannerState(), 1);
    UI* line = banner->findUI("null1");
    ASSERT_NE(line, nullptr);
    bool onBanner = false;
    // The tap may land on a child such as the text line, so the search climbs the parents and
    // accepts the banner anywhere on the way up. A tap that hits nothing leaves the flag false.
    for (UI* under = hit(line, 0.5f, 0.5f); under; under = UI::asUI(under->getParent()))
        onBanner = onBanner || under == banner;
    EXPECT_TRUE(onBanner) << "the tap went past the banner";
}

TEST_F(GrowUpTest, TheTearDownLetsGoOfTheRowsBeforeTheRootsGo) {
    CGrowUpUI* w = start();
    w->Open();
    states(1, {});
    awards({});
    // Fills the exchange tab as well, so that both lists hold rows at the tear-down. The empty
    // award list still builds rows, because they come from the exchange table.
    w->setIsAward(true);
    awards({});
    ASSERT_FALSE(w->exchangeRows().empty());
    // Leaves a banner on screen, so the tear-down also has to deal with one that is still running.
    finished(201);
    // Must come before the manager's clear() below: the rows hold widgets under the window's roots
    // and have to let go while those still exist.
    w->unInit();
    EXPECT_TRUE(w->rows().empty());
    EXPECT_TRUE(w->exchangeRows().empty());
    EXPECT_EQ(w->getBanner(), nullptr);
    EXPECT_EQ(w->queuedBanners(), 0u);
    UIManager::Instance()->clear();
    // The per-frame step after the tear-down touches nothing.
    if (CGrowUpUI* built = CGrowUpUI::existing()) built->UpdateAnim(0.025f);
    // After unInit there is no window left to return, so the guarded step above and the fixture's
    // own TearDown both skip it.
    EXPECT_EQ(CGrowUpUI::existing(), nullptr);
}

}  // namespace
