// The number lottery: the count-down to the daily draw (no leading zeros, the next day from the
// draw hour on), the client-side close of enrolment in the last minute and its reopening at the
// draw, the draw information's page and fallbacks, opening twice, and the enrolment round trip.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIText.h"
#include "WidgetActions.h"
#include "common/Net/Net.h"
#include "gameui/OnlineLotteryUI/OnlineLotteryUI.h"
#include "protocol/player.h"

namespace {

// Message numbers of the two requests the client sends here: enrolling a number, and asking for
// the draw information.
constexpr int kEnrol = 1087;
constexpr int kInfo = 1089;

// Text 1080 takes two numbers, so the confirmation shows what was filled in; the other entries
// name themselves.
std::string poolText(int n) {
    if (n == 1080) return "T1080 %d %d";
    return "T" + std::to_string(n);
}

// Gives a fixed day with a free time of day. tm_year counts from 1900 and tm_mon from 0, so this
// is 10 June 2026. With tm_isdst at -1, daylight saving is left for the time library to work out.
std::tm at(int h, int m, int s) {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 5;
    t.tm_mday = 10;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return t;
}

// The arguments follow the order of the message. A mine of -1 means that the player has no number
// yet; an empty text and a number of -1 make the page fall back to its own texts.
pk::GS2U_GambleInfoResult info(int mine, int count, const std::string& text, int number) {
    pk::GS2U_GambleInfoResult m;
    m.myNumber = mine;
    m.shownValue = count;
    m.shownName = text;
    m.shownNumber = number;
    return m;
}

class LotteryTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(1200, poolText);
        MessageTips::instance()->unInit();
        // The connection must stand before the lottery is built, because building it already sends
        // a request for the draw information. The tests count that request.
        connect();
        // A lottery left over from an earlier test would not be built again, and its first request
        // would be missing from this connection.
        if (OnlineLotteryUI* built = OnlineLotteryUI::existing()) built->unInit();
        lottery = OnlineLotteryUI::instance();
        ASSERT_NE(lottery->getMainRoot(), nullptr);
        ASSERT_NE(lottery->getChooseRoot(), nullptr);
    }
    void TearDown() override {
        if (OnlineLotteryUI* built = OnlineLotteryUI::existing()) built->unInit();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // total is the number of frames of all kinds to collect, not of the kind asked for; the filter
    // comes afterwards. An enrolment that follows the request sent on building needs a total of 2
    // to find its one frame.
    std::vector<testsupport::SentFrame> sent(int id, size_t total) {
        std::vector<testsupport::SentFrame> out;
        for (const auto& f : frames(total))
            if (f.id == id) out.push_back(f);
        return out;
    }
    UI* main(const char* name) { return lottery->getMainRoot()->findUI(name); }
    OnlineLotteryUI* lottery = nullptr;
};

// From 10:54:51 to noon is 1 h 5 min 9 s, or 3909 seconds, written 1:5:9 without padding. Noon
// itself already counts towards the next day and gives the full 86400, not 0. One second before
// midnight leaves 1 + 43200 seconds.
TEST_F(LotteryTest, TheCountDownRunsToTheNextDrawAtNoon) {
    const struct {
        int h, m, s;
        int left;
        const char* text;
    } cases[] = {{11, 59, 30, 30, "0:0:30"},   {12, 0, 0, 86400, "24:0:0"}, {12, 30, 0, 84600, "23:30:0"},
                 {13, 0, 0, 82800, "23:0:0"},  {10, 54, 51, 3909, "1:5:9"}, {0, 0, 0, 43200, "12:0:0"},
                 {23, 59, 59, 43201, "12:0:1"}};
    for (const auto& c : cases) {
        // calculateTime takes the clock time as an argument, so the test doesn't depend on the
        // real hour. The text is read after calculateLeftTime has run as well.
        lottery->calculateTime(at(c.h, c.m, c.s));
        lottery->calculateLeftTime();
        EXPECT_EQ(lottery->getSecondsLeft(), c.left) << c.h << ":" << c.m << ":" << c.s;
        EXPECT_EQ(lottery->getTimeText(), c.text);
        EXPECT_EQ(gameuitest::textOf(lottery->getMainRoot(), "Time"), c.text);
    }
}

TEST_F(LotteryTest, EnrolmentClosesInTheLastMinuteAndReopensAtTheDraw) {
    // Without a number of its own the player may still enrol, which the closing below needs as its
    // starting point.
    pk::GS2U_GambleInfoResult none = info(-1, 4, "", -1);
    lottery->reseveGambleInfo(&none);
    ASSERT_TRUE(lottery->isCanLottery());
    lottery->calculateTime(at(11, 58, 59));
    // 61 seconds is the last value at which enrolment is still open.
    ASSERT_EQ(lottery->getSecondsLeft(), 61);
    EXPECT_TRUE(main("Button11")->isVisible());
    // One second about every 0.95 s plus a frame.
    for (int i = 0; i < 3 && lottery->getSecondsLeft() == 61; ++i) lottery->update(0.5f);
    // The loop stops at the first change. One update of 0.5 s is too short for a tick; the second
    // brings the total to 1.0 s and passes 0.95.
    EXPECT_EQ(lottery->getSecondsLeft(), 60);
    // The limit is inclusive: enrolment is closed at 60 itself. No message from the server is
    // involved, since the client closes it from its own count.
    EXPECT_FALSE(lottery->isCanLottery());
    EXPECT_FALSE(main("Button11")->isVisible());
    // Five seconds past noon, the count is at 86395 again, far above the limit, and enrolment
    // opens without a new answer.
    lottery->calculateTime(at(12, 0, 5));
    EXPECT_TRUE(lottery->isCanLottery());
    lottery->calculateTime(at(12, 1, 0));
    // Redrawing the page must not bring the closed state back.
    lottery->updateUI(false);
    EXPECT_TRUE(lottery->isCanLottery());
}

TEST_F(LotteryTest, TheDrawInformationOpensThePageOnceAndFillsIt) {
    // Built live: the first answer fills the page without opening it.
    pk::GS2U_GambleInfoResult none = info(-1, 12, "", -1);
    lottery->reseveGambleInfo(&none);
    EXPECT_FALSE(lottery->getMainRoot()->isVisible());
    // With no name and no number in the answer, the page shows texts 1122 and 1123 in their place,
    // while the count is shown as it came.
    EXPECT_EQ(gameuitest::textOf(lottery->getMainRoot(), "NumGridBase4"), "T1123");
    EXPECT_EQ(gameuitest::textOf(lottery->getMainRoot(), "NumGridBase3"), "T1122");
    EXPECT_EQ(gameuitest::textOf(lottery->getMainRoot(), "NumGridBase1"), "12");
    // The page's labels, fixed and filled, are written in size 20, centred.
    for (const char* name : {"Text1", "Text4", "NumGridBase1", "NumGridBase3", "NumGridBase4", "Time"}) {
        UIText* text = main(name)->getUIText();
        ASSERT_NE(text, nullptr) << name;
        EXPECT_FLOAT_EQ(text->getTextSize(), 20.f) << name;
        EXPECT_EQ(text->getTextAlignType(), 34) << name;
    }
    // The enrol button and the player's own number exclude each other: -1 shows the button, and a
    // real number such as 4321 further down swaps them.
    EXPECT_TRUE(main("Button11")->isVisible());
    EXPECT_FALSE(main("NumGridBase2")->isVisible());
    lottery->show(LOTTERY_UI_MAIN);
    // show alone doesn't open the page; it asks the server, and the page opens when the answer
    // arrives.
    EXPECT_FALSE(lottery->isLive());
    // One request comes from building the lottery in SetUp, the other from show.
    ASSERT_EQ(sent(kInfo, 2).size(), 2u);
    pk::GS2U_GambleInfoResult mine = info(4321, 7, "Ayla", 815);
    lottery->reseveGambleInfo(&mine);
    EXPECT_TRUE(lottery->getMainRoot()->isVisible());
    EXPECT_TRUE(lottery->isLive());
    EXPECT_FALSE(main("Button11")->isVisible());
    EXPECT_TRUE(main("NumGridBase2")->isVisible());
    EXPECT_EQ(gameuitest::textOf(lottery->getMainRoot(), "NumGridBase2"), "4321");
    EXPECT_EQ(gameuitest::textOf(lottery->getMainRoot(), "NumGridBase3"), "Ayla");
    EXPECT_EQ(gameuitest::textOf(lottery->getMainRoot(), "NumGridBase4"), "815");
    // Opening again only refreshes the open page.
    lottery->show(LOTTERY_UI_MAIN);
    lottery->reseveGambleInfo(&mine);
    EXPECT_TRUE(lottery->getMainRoot()->isVisible());
}

// The rule and choice pages' labels and the enrolled number are written in size 20, centred,
// like the main page's.
TEST_F(LotteryTest, TheRuleAndChoicePagesAndTheOwnNumberWriteInSizeTwentyCentred) {
    // The choice page's text and the player's own number are filled at run time, so both are given
    // content before their size and alignment are read.
    lottery->chooseNum(1234);
    pk::GS2U_GambleInfoResult mine = info(4321, 7, "Ayla", 815);
    lottery->reseveGambleInfo(&mine);
    ASSERT_EQ(gameuitest::textOf(lottery->getMainRoot(), "NumGridBase2"), "4321");
    const struct {
        UI* root;
        const char* name;
    } labels[] = {{lottery->getRuleRoot(), "Text1"},
                  {lottery->getRuleRoot(), "PanelType12"},
                  {lottery->getRuleRoot(), "PanelType15"},
                  {lottery->getChooseRoot(), "textBox"},
                  {lottery->getMainRoot(), "NumGridBase2"}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.name);
        ASSERT_NE(l.root, nullptr);
        UI* w = l.root->findUI(l.name);
        ASSERT_NE(w, nullptr);
        UIText* text = w->getUIText();
        ASSERT_NE(text, nullptr);
        EXPECT_FLOAT_EQ(text->getTextSize(), 20.f);
        EXPECT_EQ(text->getTextAlignType(), 34);
    }
}

TEST_F(LotteryTest, TheServersDrawInformationArrivesThroughTheDispatch) {
    // The draw information as the server writes it: two numbers, a text, a number.
    std::string body;
    // Writes a number as four bytes, low byte first: 815 becomes 2f 03 00 00. The cast to unsigned
    // keeps the shift well defined for -1, which becomes four ff bytes.
    auto int32 = [&](int32_t v) {
        for (int i = 0; i < 4; ++i)
            body.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
    };
    int32(-1);
    int32(7);
    // A text is preceded by its length in two bytes; the size 2 keeps the zero byte in the string.
    body += std::string("\x04\x00", 2) + "Ayla";
    int32(815);
    // Unlike the other tests, this one sends the answer through the socket, so it covers reading
    // the message and finding its handler too.
    ASSERT_TRUE(m_server->send(testsupport::NetTestServer::frame(1090, body)));
    bool shown = false;
    // The bytes arrive at some later moment, so the loop keeps running the network update for up
    // to 400 rounds of 5 ms, about two seconds, and leaves as soon as the number appears.
    for (int i = 0; i < 400 && !shown; ++i) {
        g_Net.update();
        shown = gameuitest::textOf(lottery->getMainRoot(), "NumGridBase4") == "815";
        if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(gameuitest::textOf(lottery->getMainRoot(), "NumGridBase3"), "Ayla");
    EXPECT_EQ(gameuitest::textOf(lottery->getMainRoot(), "NumGridBase1"), "7");
    EXPECT_TRUE(main("Button11")->isVisible());
}

TEST_F(LotteryTest, AChosenNumberIsConfirmedThenEnrolled) {
    lottery->chooseNum(1234);
    // The pattern's first number is filled with 50000 and the second with the chosen 1234.
    EXPECT_EQ(gameuitest::textOf(lottery->getChooseRoot(), "textBox"), "T1080 50000 1234");
    EXPECT_TRUE(lottery->getChooseRoot()->isVisible());
    // Despite its name, the widget "NO" is the one that confirms and sends the enrolment.
    gameuitest::click(lottery->getChooseRoot()->findUI("NO"));
    // Two frames in all: the information request from building, then the enrolment.
    const auto enrol = sent(kEnrol, 2);
    ASSERT_EQ(enrol.size(), 1u);
    EXPECT_EQ(gameuitest::ints(enrol[0].body), std::vector<int32_t>{1234});
    const struct {
        int code;
        const char* tip;
    } refusals[] = {{-1, "T1089"}, {-2, "T1090"}, {-3, "T1091"}};
    // A refusal gives its tip and leaves enrolment open, so the player can try again. Earlier tips
    // are cleared in each round, so the last tip belongs to this code.
    for (const auto& r : refusals) {
        MessageTips::instance()->unInit();
        pk::GS2U_EnrollGambleResult m;
        m.result = static_cast<int8_t>(r.code);
        lottery->reseveEnrollGambleResult(&m);
        EXPECT_EQ(gameuitest::uncolouredTips().back(), r.tip);
        EXPECT_TRUE(lottery->isCanLottery());
    }
    pk::GS2U_EnrollGambleResult ok;
    ok.result = 1;
    lottery->reseveEnrollGambleResult(&ok);
    EXPECT_EQ(gameuitest::uncolouredTips().back(), "T1088");
    // Success closes enrolment at once, before the new draw information has come back.
    EXPECT_FALSE(lottery->isCanLottery());
    // The draw information is asked for again: its answer shows the number.
    EXPECT_EQ(sent(kInfo, 3).size(), 2u);
}

}  // namespace
