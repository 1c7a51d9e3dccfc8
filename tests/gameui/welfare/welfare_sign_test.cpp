// The sign-in calendar: the buttons and marks each state message gives the days, the sign and
// make-up requests, the results, and the row contents.
#include "WelfareEnv.h"
#include "gameui/ItemTipsUI.h"

using namespace welfaretest;
using gameuitest::shownIn;

namespace {

class SignTest : public WelfareTest {};

struct DayLook {
    int day;
    bool sign, makeUp, recharge, award;  // button21, button11, button41, button31
    bool mark1, mark3;                   // title_ylq711, title_ylq731
};

}  // namespace

TEST_F(SignTest, TheStateMessageGivesEachDayItsButtonsAndMarks) {
    // Today is day 5; days 1 to 3 are signed; day 2 was recharged and its bonus is open, day 3
    // recharged and claimed.
    signInfo(5, days({1, 2, 3}), days({2, 3}), days({3}));
    ASSERT_TRUE(welfare->isOpen());
    EXPECT_EQ(welfare->currentPage(), WelfarePage_Sign);
    const DayLook table[] = {
        {1, false, false, false, false, true, false},   {2, false, false, false, true, true, false},
        {3, false, false, false, false, true, true},    {4, false, true, false, false, false, false},
        {5, true, false, true, false, false, false},    {6, false, false, false, false, false, false},
        {30, false, false, false, false, false, false},
    };
    for (const DayLook& d : table) {
        UI* r = row(d.day);
        ASSERT_NE(r, nullptr) << d.day;
        EXPECT_EQ(shownIn(r, "button21"), d.sign) << d.day;
        EXPECT_EQ(shownIn(r, "button11"), d.makeUp) << d.day;
        EXPECT_EQ(shownIn(r, "button41"), d.recharge) << d.day;
        EXPECT_EQ(shownIn(r, "button31"), d.award) << d.day;
        EXPECT_EQ(shownIn(r, "title_ylq711"), d.mark1) << d.day;
        EXPECT_EQ(shownIn(r, "title_ylq731"), d.mark3) << d.day;
        // Without VIP level the VIP mark never shows.
        EXPECT_FALSE(shownIn(r, "title_ylq721")) << d.day;
    }
    EXPECT_TRUE(shownIn(CDailySignUI::instance()->getUI(), "button_31"));
}

TEST_F(SignTest, AVipHeroSeesTheVipMarkOnSignedDaysAndNoVipButton) {
    hero->getVIPInfo()->level = 2;
    signInfo(4, days({1, 3}), 0, 0);
    EXPECT_TRUE(shownIn(row(1), "title_ylq721"));
    EXPECT_FALSE(shownIn(row(2), "title_ylq721"));
    EXPECT_TRUE(shownIn(row(3), "title_ylq721"));
    EXPECT_FALSE(shownIn(CDailySignUI::instance()->getUI(), "button_31"));
}

TEST_F(SignTest, TodaySignedRechargedAndClaimedClosesTheCentre) {
    signInfo(5, days({1}), 0, 0);
    ASSERT_TRUE(welfare->isOpen());
    signInfo(5, days({1, 5}), days({5}), days({5}));
    EXPECT_FALSE(welfare->isOpen());
    EXPECT_FALSE(welfare->root()->isVisible());
}

TEST_F(SignTest, RowButtonsSendTheDayAndTheKind) {
    connect();
    signInfo(6, days({1, 2}), days({2}), 0);
    press(row(6)->findUI("button21"));
    press(row(2)->findUI("button31"));
    const auto sent = m_server->received<pk::U2GS_Signin>(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].day, 6);
    EXPECT_EQ(sent[0].signType, SignKind_Normal);
    EXPECT_EQ(sent[1].day, 2);
    EXPECT_EQ(sent[1].signType, SignKind_RechargeAward);
}

TEST_F(SignTest, MakingUpADayShowsThePriceOfItsDistanceAndSendsOnConfirm) {
    connect();
    signInfo(7, days({1, 2}), 0, 0);
    // Day 4 lies three days back: row 3 of the table prices it.
    press(row(4)->findUI("button11"));
    UI* dialog = UIManager::Instance()->findUI("QD_BQList.ui");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(gameuitest::textOf(dialog, "null1"), "30");
    EXPECT_EQ(gameuitest::textOf(dialog, "null2"), "300");
    press(dialog->findUI("button31"));
    EXPECT_FALSE(dialog->isVisible());
    const auto sent = m_server->received<pk::U2GS_Signin>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].day, 4);
    EXPECT_EQ(sent[0].signType, SignKind_MakeUp);
}

TEST_F(SignTest, AMakeUpForTodayOrLaterOpensNothing) {
    signInfo(3, 0, 0, 0);
    for (int day : {3, 9}) {
        UI* b = row(day)->findUI("button11");
        b->setTag(SignKind_MakeUp);
        press(b);
    }
    UI* dialog = UIManager::Instance()->findUI("QD_BQList.ui");
    EXPECT_TRUE(dialog == nullptr || !dialog->isVisible());
}

TEST_F(SignTest, EveryResultTipsByCodeAndAsksForTheStateAgain) {
    connect();
    const struct {
        int result;
        const char* tip;
    } table[] = {{0, "T727"},  {1, "T1620"}, {2, "T2603"}, {3, "T752"},
                 {4, "T2604"}, {5, "T2607"}, {9, nullptr}};
    int n = 0;
    for (const auto& c : table) {
        gameuitest::clearTips();
        pk::GS2U_PlayerSignInResult m;
        m.result = c.result;
        pk::OnGS2U_PlayerSignInResult(&m);
        const auto tips = gameuitest::plainTips();
        if (c.tip) {
            ASSERT_EQ(tips.size(), 1u) << c.result;
            EXPECT_EQ(tips[0], c.tip);
        } else {
            EXPECT_TRUE(tips.empty());
        }
        ++n;
        EXPECT_EQ(m_server->received<pk::U2GS_GetSigninInfo>(n).size(), static_cast<size_t>(n)) << c.result;
    }
}

TEST_F(SignTest, ARowShowsItsDayInDigitsAndAllRewardsButTheLast) {
    signInfo(1, 0, 0, 0);
    UI* r = row(12);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->findUI("time")->getImageName(), "UI/LRes/vip_level1");
    EXPECT_EQ(r->findUI("time1")->getImageName(), "UI/LRes/vip_level2");
    // Entries 500 x1, 501 x2 and the recharge reward 502 x5: the last is the server's mark.
    EXPECT_EQ(gameuitest::textOf(r, "GridBase711"), "1");
    EXPECT_EQ(gameuitest::textOf(r, "GridBase712"), "2");
    EXPECT_EQ(gameuitest::textOf(r, "GridBase713"), "");
    // A reward cell keeps its item as its user data, and a tap on it shows that item's tip.
    UI* cell = r->findUI("GridBase711");
    EXPECT_EQ(cell->getUserData(), reinterpret_cast<void*>(500));
    ItemTipsUI* tips = ItemTipsUI::instance();
    tips->init();
    ASSERT_NE(tips->getRoot(), nullptr);
    tips->getRoot()->setVisible(false);
    gameuitest::click(cell);
    EXPECT_TRUE(tips->getRoot()->isVisible());
}

TEST_F(SignTest, TheCentreBuiltBeforeAnyStateAsksForIt) {
    connect();
    welfare->unInit();
    welfare->open(WelfarePage_Sign);
    EXPECT_EQ(m_server->received<pk::U2GS_GetSigninInfo>(1).size(), 1u);
    // Once a state has arrived, building again does not ask.
    signInfo(2, 0, 0, 0);
    EXPECT_TRUE(CDailySignUI::instance()->isInfoReceived());
}
