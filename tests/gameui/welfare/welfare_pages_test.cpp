// The experience recovery, the online-time reward and the month card: what the server's values
// draw, and what the buttons send.
#include <filesystem>
#include <limits>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UIManager.h"
#include "WelfareEnv.h"
#include "gameui/ItemTipsUI.h"
#include "support/ExitRelease.h"
#include "support/LogLines.h"

using namespace welfaretest;
using gameuitest::answer;
using gameuitest::click;
using gameuitest::shownIn;
using gameuitest::textOf;

namespace {

// Server messages go straight into their handler, so the drawing tests need no connection; the
// tests that look at what is sent call connect() first.
class ExpPoolTest : public WelfareTest {
protected:
    UI* page() { return welfare->pageWidget(WelfarePage_ExpPool); }
    // The message is taken by value, so the handler works on a copy and a test can change its own
    // and send it again.
    void values(pk::GS2U_ExpPoolValue v) { pk::OnGS2U_ExpPoolValue(&v); }
    // Each way has its own price and gain, so a value drawn in the wrong widget shows up. The
    // remaining fields start at 0, which means no lost experience and so no rows unless a test
    // sets a source count.
    static pk::GS2U_ExpPoolValue pools(int first, int second) {
        pk::GS2U_ExpPoolValue v{};
        v.firstPool = first;
        v.secondPool = second;
        v.moneyPrice = 150, v.goldPrice = 15, v.moneyGain = 1000, v.goldGain = 2000;
        v.secondMoneyPrice = 300, v.secondGoldPrice = 30, v.secondMoneyGain = 3000, v.secondGoldGain = 4000;
        return v;
    }
};

}  // namespace

TEST_F(ExpPoolTest, DurationsReadInDaysHoursMinutesAndSeconds) {
    const auto p = [](int n, int unit) {
        return "<C=0,255,0>" + std::to_string(n) + "T" + std::to_string(unit) + "</C>";
    };
    // Zero is a bare number without colour and a negative duration gives no text. Below an hour
    // the zero hours and minutes are still written, while at 3600 the empty minutes and seconds
    // are left out. Exactly 86400 reads as 24 hours; the day unit appears beyond that, as in 86400
    // + 3661 = 1 day, 1 hour, 1 minute and 1 second. 3700 splits into 3600 + 60 + 40.
    const struct {
        int seconds;
        std::string text;
    } table[] = {
        {0, "0T1678"},
        {59, p(0, 115) + p(0, 116) + p(59, 1678)},
        {3600, p(1, 115)},
        {3700, p(1, 115) + p(1, 116) + p(40, 1678)},
        {86400, p(24, 115)},
        {86400 + 3661, p(1, 114) + p(1, 115) + p(1, 116) + p(1, 1678)},
        {-5, ""},
    };
    for (const auto& c : table) EXPECT_EQ(CExppool::durationText(c.seconds), c.text) << c.seconds;
}

TEST_F(ExpPoolTest, ValuesShowThePageAndColourPricesByTheHerosMoney) {
    // Free and bound money add up: 100 + 50 covers the price of 150 exactly and colours it green,
    // while 151 is one too many and turns red. Gold 10 is below 15, so it is red too.
    hero->setmoney(100);
    hero->setmoneyBinded(50);
    hero->setgold(10);
    welfare->open(WelfarePage_ExpPool);
    ASSERT_NE(page(), nullptr);
    // Opening the page leaves it hidden; the server's values make it visible.
    EXPECT_FALSE(page()->isVisible());
    pk::GS2U_ExpPoolValue v = pools(500, 0);
    v.secondMoneyPrice = 151;
    values(v);
    EXPECT_TRUE(page()->isVisible());
    EXPECT_EQ(textOf(page(), "time"), "500");
    EXPECT_EQ(textOf(page(), "money"), "<C=0,255,0>150</C>");
    EXPECT_EQ(textOf(page(), "money1"), "<C=255,0,0>151</C>");
    EXPECT_EQ(textOf(page(), "gold"), "<C=255,0,0>15</C>");
    EXPECT_EQ(textOf(page(), "null13"), "1000");
    // A negative amount keeps that way's widgets and stored price.
    pk::GS2U_ExpPoolValue w = pools(500, 0);
    w.moneyPrice = 999;
    // The gain of -1 makes the handler pass over this way as a whole, so the new price 999 is
    // neither drawn nor stored and both stay at 150.
    w.moneyGain = -1;
    values(w);
    EXPECT_EQ(textOf(page(), "money"), "<C=0,255,0>150</C>");
    EXPECT_EQ(CExppool::object().price(ExppoolType_Money1), 150);
}

// Twice the largest int is 4294967294, which a 32-bit signed sum cannot hold. A sum that wrapped
// to a negative number would paint both prices red.
TEST_F(ExpPoolTest, TheLargestAmountsOfBothKindsStillCoverAPrice) {
    hero->setmoney(std::numeric_limits<int>::max());
    hero->setmoneyBinded(std::numeric_limits<int>::max());
    hero->setgold(std::numeric_limits<int>::max());
    hero->setgoldBinded(std::numeric_limits<int>::max());
    welfare->open(WelfarePage_ExpPool);
    values(pools(500, 0));
    EXPECT_EQ(textOf(page(), "money"), "<C=0,255,0>150</C>");
    EXPECT_EQ(textOf(page(), "gold"), "<C=0,255,0>15</C>");
}

TEST_F(ExpPoolTest, OnlyKindsWithLostExperienceGetARow) {
    welfare->open(WelfarePage_ExpPool);
    pk::GS2U_ExpPoolValue v = pools(1, 0);
    // Two of the counts are set, so two rows appear, in the order of the counts. The name's text
    // number follows the count's own number, not the row's position: 2 gives T2623 and 5 gives
    // T2626.
    v.sourceCount2 = 40;
    v.sourceCount5 = 7;
    values(v);
    const auto& rows = CExppool::object().rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(textOf(rows[0]->root(), "name"), "T2623");
    EXPECT_EQ(textOf(rows[0]->root(), "exp"), "40");
    EXPECT_EQ(textOf(rows[1]->root(), "name"), "T2626");
    // A message with zero counts empties the list, so each message replaces the rows of the one
    // before instead of adding to them.
    values(pools(1, 0));
    EXPECT_TRUE(CExppool::object().rows().empty());
}

TEST_F(ExpPoolTest, RowsGoWithThePageAtExit) {
    testsupport::useFreshChild();
    // The page is opened and filled inside the statement, so the rows exist in the child process
    // that exits. The check for an empty list keeps rows[0] from being read when no row was built.
    EXPECT_EXIT(
        {
            welfare->open(WelfarePage_ExpPool);
            pk::GS2U_ExpPoolValue v = pools(1, 0);
            v.sourceCount3 = 12;
            values(v);
            const auto& rows = CExppool::object().rows();
            testsupport::exitAndWatch(rows.empty() ? nullptr : rows[0]->root());
        },
        testing::ExitedWithCode(0), "");
}

// The centre's teardown resets the pages it hosts but not the experience page, which has its
// own teardown in the world's leave steps.
TEST_F(ExpPoolTest, TheCentresTeardownLeavesTheExperiencePageToItsOwn) {
    welfare->open(WelfarePage_ExpPool);
    pk::GS2U_ExpPoolValue v = pools(1, 0);
    v.sourceCount3 = 12;
    values(v);
    // The rows must exist before the centre is torn down, or the check after it would not tell a
    // page left alone from one that had nothing to lose.
    ASSERT_FALSE(CExppool::object().rows().empty());
    welfare->unInit();
    EXPECT_FALSE(CExppool::object().rows().empty());
    CExppool::object().UnInit();
    EXPECT_TRUE(CExppool::object().rows().empty());
}

TEST_F(ExpPoolTest, AWayNeedsItsPoolAndIsConfirmedBeforeItIsSent) {
    connect();
    welfare->open(WelfarePage_ExpPool);
    // The first pool is empty and the second holds 800, so buttons 31 and 32 are refused while 33
    // and 34 reach the confirmation.
    values(pools(0, 800));
    // Pool 1 is empty: its two ways are refused on touch-down.
    press(page()->findUI("button_31"), TEventType_TouchBegan);
    press(page()->findUI("button_32"), TEventType_TouchBegan);
    EXPECT_EQ(tipCount("T2021"), 2);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    press(page()->findUI("button_34"), TEventType_TouchBegan);
    EXPECT_EQ(gameuitest::boxText(), "T2685 30");
    // Declining sends nothing: only one request is expected at the end, and it carries the way of
    // the box opened after this one.
    answer(enMSG_No);
    press(page()->findUI("button_33"), TEventType_TouchBegan);
    EXPECT_EQ(gameuitest::boxText(), "T2684 300");
    // The box's own yes button: the way rides as the box's second data word.
    UI* yes = MessageBoxUI::getBoxs().back()->getRoot()->findUI("YES");
    ASSERT_NE(yes, nullptr);
    // The handler is called with the data stored beside it, as a real touch would do, so the test
    // covers the path from the box's data word to the request.
    EventFunData* onYes = yes->getUIEvent(TEventType_TouchEnded);
    ASSERT_TRUE(onYes && onYes->fun);
    onYes->fun(yes, onYes->data);
    const auto sent = m_server->received<pk::GS2U_DrawExpPoolValue>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].drawType, ExppoolType_Money2);
}

// The confirmation carries no first data word; the way rides as the second and is what the
// yes sends, for each of the four ways.
TEST_F(ExpPoolTest, TheConfirmationCarriesTheWayAsItsSecondDataWordOnly) {
    connect();
    welfare->open(WelfarePage_ExpPool);
    values(pools(800, 800));
    const struct {
        const char* button;
        int way;
    } cases[] = {{"button_31", ExppoolType_Money1},
                 {"button_32", ExppoolType_Gold1},
                 {"button_33", ExppoolType_Money2},
                 {"button_34", ExppoolType_Gold2}};
    // The list of received messages grows over the rounds, so round n waits for n of them and
    // looks at the last. An earlier way sent twice would break the size check.
    size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        press(page()->findUI(c.button), TEventType_TouchBegan);
        ASSERT_FALSE(MessageBoxUI::getBoxs().empty());
        MessageBoxUI* box = MessageBoxUI::getBoxs().back();
        // Putting the way into the first data word instead would fail here, even if the request
        // still carried the right way.
        EXPECT_EQ(box->GetUserData(), nullptr);
        UI* yes = box->getRoot()->findUI("YES");
        ASSERT_NE(yes, nullptr);
        EventFunData* onYes = yes->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(onYes && onYes->fun);
        onYes->fun(yes, onYes->data);
        const auto sent = m_server->received<pk::GS2U_DrawExpPoolValue>(++n);
        ASSERT_EQ(sent.size(), n);
        EXPECT_EQ(sent.back().drawType, c.way);
    }
}

TEST_F(ExpPoolTest, NothingStoredIsRefusedForEveryWay) {
    welfare->open(WelfarePage_ExpPool);
    values(pools(0, 0));
    // The call goes to the method itself, without the buttons, so the refusal has to come from the
    // method's own check of the pools: four ways, four tips, no box.
    for (int way = 0; way < 4; ++way) CExppool::object().SendToGetExp(way);
    EXPECT_EQ(tipCount("T2021"), 4);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
}

namespace {

// begin and result feed the two server messages into their handlers, so a test sets the
// countdown's start and the outcome of a claim without a server. Time moves on only through the
// update calls a test makes.
class OnlineAwardTest : public WelfareTest {
protected:
    static void begin(int active, int tag, int seconds) {
        pk::GS2U_OnlineCountBegin m;
        m.active = static_cast<int8_t>(active);
        m.awardType = static_cast<int8_t>(tag);
        m.elapsedSeconds = seconds;
        pk::OnGS2U_OnlineCountBegin(&m);
    }
    static void result(int r) {
        pk::GS2U_AccOnlinePrice m;
        m.result = static_cast<int8_t>(r);
        pk::OnGS2U_AccOnlinePrice(&m);
    }
    COnlineAwardUI* award() { return COnlineAwardUI::instance(); }
    UI* claim() { return award()->mainUI()->findUI("button31"); }
};

}  // namespace

// Tag 1 runs 300 seconds: 300 - 120 leaves 180, the frame of 0.016 makes it 179.984, and without
// the fraction that reads 02:59. Written before the subtraction it would read 03:00. Tag 2 runs
// 7200 seconds and reads 119:59 by the same step. With 400 seconds online the first award is
// overdue, and the text stops at 00:00 instead of going negative.
TEST_F(OnlineAwardTest, TheCountdownTakesTheFrameOffBeforeItIsWritten) {
    const struct {
        int tag, online;
        const char* first;
    } table[] = {
        {1, 120, "<C=0,255,0>02:59</C>"}, {2, 0, "<C=0,255,0>119:59</C>"}, {1, 400, "<C=0,255,0>00:00</C>"}};
    for (const auto& c : table) {
        begin(1, c.tag, c.online);
        ASSERT_TRUE(award()->IsShow());
        award()->update(0.016f);
        EXPECT_EQ(textOf(award()->mainUI(), "null1"), c.first) << c.tag << " " << c.online;
    }
}

// Minutes and seconds of nine or less get a leading zero, ten or more none; the seconds are
// truncated and the minutes are not capped.
TEST(OnlineAwardTime, NineAndLessArePaddedAndTheRestAreNot) {
    // The pairs lie on both sides of each limit: 599.9 becomes 599 seconds, 9 minutes and 59
    // seconds, both from whole numbers, while 600 is the first value with two-digit minutes. 7199
    // gives 119 minutes because no hours are split off.
    const struct {
        float seconds;
        const char* text;
    } table[] = {{599.9f, "09:59"}, {600.f, "10:00"}, {9.99f, "00:09"}, {10.f, "00:10"},
                 {59.5f, "00:59"},  {60.f, "01:00"},  {0.5f, "00:00"},  {7199.f, "119:59"}};
    for (const auto& c : table)
        EXPECT_EQ(COnlineAwardUI::IntToTime(c.seconds), std::string("<C=0,255,0>") + c.text + "</C>")
            << c.seconds;
}

TEST_F(OnlineAwardTest, ADueAwardLightsTheHintAndAClaimPutsItOut) {
    connect();
    // 299 of 300 seconds have passed, so one is left. The update of 0.5 leaves half a second and
    // nothing lights; the next one of 0.6 goes past zero and makes the award due.
    begin(1, 1, 299);
    award()->IsShowMainUI(true);
    award()->update(0.5f);
    EXPECT_FALSE(award()->hintOn());
    EXPECT_FALSE(claim()->isVisible());
    award()->update(0.6f);
    EXPECT_TRUE(award()->gettimeToAwardTag());
    EXPECT_TRUE(award()->hintOn());
    EXPECT_TRUE(claim()->isVisible());
    press(claim(), TEventType_TouchBegan);
    EXPECT_EQ(m_server->received<pk::U2GS_AccOnlinePrice>(1).size(), 1u);
    result(1);
    // Hint and button are looked at after one more frame, since update is what brings them in line
    // with the state the result left.
    award()->update(0.016f);
    EXPECT_FALSE(award()->hintOn());
    EXPECT_FALSE(claim()->isVisible());
}

TEST_F(OnlineAwardTest, ARefusedClaimTipsAndStopsDrivingTheButton) {
    // 400 seconds is past the first award's 300, so the award is due from the first frame.
    begin(1, 1, 400);
    award()->IsShowMainUI(true);
    award()->update(0.016f);
    const struct {
        int result;
        const char* tip;
    } table[] = {{-1, "T537"}, {-2, "T1197"}, {-3, "T686"}, {-4, "T688"}};
    for (const auto& c : table) {
        gameuitest::clearTips();
        // Each refusal clears this flag, so it is set again every round; otherwise the later codes
        // would pass on what the first one left. The due flag must survive the refusal, because
        // the award has not been handed out.
        award()->setOnlineUIIsOpenTag(true);
        result(c.result);
        EXPECT_EQ(tipCount(c.tip), 1) << c.result;
        EXPECT_TRUE(award()->gettimeToAwardTag());
        EXPECT_FALSE(award()->getOnlineUIIsOpenTag());
    }
}

TEST_F(OnlineAwardTest, NoAwardLeftClosesTheWindowAndAnUnknownTagKeepsTheLastRow) {
    begin(1, 1, 100);
    const float left = award()->remainTime();
    // Tag 9 matches no award row. The message then changes nothing in the countdown, not even with
    // its elapsed time of 0, and the 200 seconds left from the first message remain.
    begin(1, 9, 0);
    EXPECT_FLOAT_EQ(award()->remainTime(), left);
    award()->IsShowMainUI(true);
    // An active value of 0 says that no award is left, which closes the window opened just before
    // and puts the hint out.
    begin(0, 0, 0);
    EXPECT_FALSE(award()->getOnlineUIIsOpenTag());
    EXPECT_FALSE(award()->hintOn());
}

// A tap on an award cell shows the tooltip of the item it holds; an empty cell shows none.
TEST_F(OnlineAwardTest, TappingAnAwardCellShowsItsItem) {
    ItemTipsUI* tips = ItemTipsUI::instance();
    tips->init();
    ASSERT_NE(tips->getRoot(), nullptr);
    // The tooltip is hidden by hand so that its visibility afterwards can come only from the tap.
    tips->getRoot()->setVisible(false);
    UI* first = award()->mainUI()->findUI("GridBase1");
    // The empty cell has to be tapped before begin, since the message for tag 1 puts an item into
    // it.
    press(first, TEventType_TouchBegan);
    EXPECT_FALSE(tips->getRoot()->isVisible());
    begin(1, 1, 0);
    press(first, TEventType_TouchBegan);
    EXPECT_TRUE(tips->getRoot()->isVisible());
}

TEST_F(OnlineAwardTest, AnAwardWithoutSecondItemLeavesItsCell) {
    begin(1, 1, 0);
    UI* second = award()->mainUI()->findUI("GridBase2");
    EXPECT_EQ(second->getText(), "3");
    // The second award has one item. Its message rewrites the first cell to 1 and does not touch
    // the second, which still shows the 3 of the award before.
    begin(1, 2, 0);
    EXPECT_EQ(award()->mainUI()->findUI("GridBase1")->getText(), "1");
    EXPECT_EQ(second->getText(), "3");
}

namespace {

class MonthCardTest : public WelfareTest {
protected:
    void SetUp() override {
        WelfareTest::SetUp();
        // The card window's root: any layout of ours under the card window's name.
        namespace fs = std::filesystem;
        // The copy replaces a file of that name if one is there, so the setup gives the same
        // layout each time it runs.
        fs::copy_file(fs::path(m_dir.path()) / "UI/Welfare.ui", fs::path(m_dir.path()) / "UI/ZZJL_Back.ui",
                      fs::copy_options::overwrite_existing);
        // The window has to be loaded before the card is asked for, because isReady is checked
        // right after and the page is expected to be built by then.
        ASSERT_NE(UIManager::Instance()->loadUI("ZZJL_Back.ui", true, 0), nullptr);
        card = CRechargeMonthCard::instance();
        ASSERT_TRUE(card->isReady());
    }
    // The first award is fixed at item 500 with count 4; the second item is left to the test,
    // where 0 stands for none. The day counts are fixed too, so the day text differs between
    // states by its colour alone.
    static void info(int state, int itemId2) {
        pk::GS2U_ResponseMonthCardInfo m{};
        m.cardState = static_cast<int8_t>(state);
        m.dayCount = 3;
        m.dayTotal = 30;
        m.awardItemId1 = 500;
        m.awardCount1 = 4;
        m.awardItemId2 = itemId2;
        m.awardCount2 = 2;
        pk::OnGS2U_ResponseMonthCardInfo(&m);
    }
    UI* w(const char* name) { return card->page()->findUI(name); }
    CRechargeMonthCard* card = nullptr;
};

}  // namespace

TEST_F(MonthCardTest, ThePageIsBuiltHiddenAndShownWithItsInfoRequest) {
    connect();
    EXPECT_FALSE(card->page()->isVisible());
    // Showing the page sends the info request by itself, and the exact count of 1 also rules out a
    // request sent earlier, while the page was being built.
    card->ShowMainUI(true);
    EXPECT_TRUE(card->page()->isVisible());
    EXPECT_EQ(m_server->received<pk::U2GS_RequestMonthCardInfo>(1).size(), 1u);
    card->ShowMainUI(false);
    EXPECT_FALSE(card->page()->isVisible());
}

TEST_F(MonthCardTest, EachStateShowsItsOwnButtonTextAndDayColour) {
    // State 7 is unknown to the page: no button is shown, the text falls back to number 0 and the
    // days are red. Green belongs to state 1 alone among these.
    const struct {
        int state;
        const char* button;
        const char* text;
        const char* days;
    } table[] = {{0, "button_31", "T2500", "<C=255,0,0>3/30T114"},
                 {1, "button_32", "T2498", "<C=0,255,0>3/30T114"},
                 {2, "button_33", "T2499", "<C=255,0,0>3/30T114"},
                 {7, nullptr, "T0", "<C=255,0,0>3/30T114"}};
    for (const auto& c : table) {
        info(c.state, 501);
        // The null test comes first in the comparison, so no std::string is made from the null
        // name of state 7, which would be undefined.
        for (const char* b : {"button_31", "button_32", "button_33"})
            EXPECT_EQ(w(b)->isVisible(), c.button && std::string(b) == c.button) << c.state << " " << b;
        EXPECT_EQ(textOf(card->page(), "null1"), c.text) << c.state;
        EXPECT_EQ(textOf(card->page(), "null2"), c.days) << c.state;
    }
}

TEST_F(MonthCardTest, TheStateButtonsClaimTipOrOfferTheRecharge) {
    connect();
    info(2, 0);
    // Button 33 answers with a tip, button 31 asks in a box and button 32 sends the claim. Each
    // press follows the message for its own state, since that state decides which button is shown.
    press(w("button_33"), TEventType_TouchBegan);
    EXPECT_EQ(tipCount("T2485"), 1);
    info(0, 0);
    press(w("button_31"), TEventType_TouchBegan);
    EXPECT_EQ(gameuitest::boxText(), "T2484");
    answer(enMSG_No);
    info(1, 0);
    press(w("button_32"), TEventType_TouchBegan);
    EXPECT_EQ(m_server->received<pk::U2GS_RequestGetMonthCardAward>(1).size(), 1u);
    // The box was declined, so no purchase may have gone out, although the later claim did reach
    // the server.
    EXPECT_TRUE(m_server->received<pk::U2GS_RequestBuyMonthCard>(0).empty());
}

// A tap on an award item shows its tip.
TEST_F(MonthCardTest, TappingAnAwardItemShowsItsTip) {
    ItemTipsUI* tips = ItemTipsUI::instance();
    tips->init();
    ASSERT_NE(tips->getRoot(), nullptr);
    tips->getRoot()->setVisible(false);
    info(1, 501);
    // The award picture is a child of null3 found by tag 20, and it is there only after an info
    // message has drawn it. The engine returns a plain node, hence the cast.
    UI* image = w("null3")->getChildByTag(20) ? dynamic_cast<UI*>(w("null3")->getChildByTag(20)) : nullptr;
    ASSERT_NE(image, nullptr);
    click(image);
    EXPECT_TRUE(tips->getRoot()->isVisible());
    // The icon and its count are children named "item" and "number", never looked up as pictures.
    EXPECT_EQ(testsupport::errorLinesWith("missing texture item"), 0);
    EXPECT_EQ(testsupport::errorLinesWith("missing texture number"), 0);
}

TEST_F(MonthCardTest, NoSecondItemHidesItsCellAndALaterOneShowsItAgain) {
    // An item id of 0 hides the cell even though the message still carries a count of 2, so the id
    // decides and not the count.
    info(1, 0);
    EXPECT_FALSE(w("GridBase1")->isVisible());
    info(1, 501);
    EXPECT_TRUE(w("GridBase1")->isVisible());
}

TEST_F(MonthCardTest, RepliesTipByTheirCode) {
    // The two replies read the same code differently: -5 is T2491 for an award but unknown for a
    // purchase, where T2491 belongs to -3. An unknown award code falls back to text 0, an unknown
    // purchase code is printed as a number.
    const struct {
        int result;
        std::string award, buy;
    } table[] = {{0, "T2487", "T2488"},
                 {-1, "T2485", "T2489"},
                 {-3, "T2505", "T2491"},
                 {-5, "T2491", "Error:-5"},
                 {4, "T0", "Error:4"}};
    for (const auto& c : table) {
        gameuitest::clearTips();
        pk::GS2U_ResponseGetMonthCardAward a;
        a.result = static_cast<int8_t>(c.result);
        pk::OnGS2U_ResponseGetMonthCardAward(&a);
        pk::GS2U_ResponseBuyMonthCard b;
        b.result = static_cast<int8_t>(c.result);
        pk::OnGS2U_ResponseBuyMonthCard(&b);
        // The whole list is compared, so each reply must give exactly one tip, the award's first;
        // that is why the tips are cleared at the start of every round.
        EXPECT_EQ(gameuitest::plainTips(), (std::vector<std::string>{c.award, c.buy})) << c.result;
    }
}
