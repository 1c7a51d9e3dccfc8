// The welfare centre's frame: which pages open it, the tabs, the notice count-down and address,
// and the 91 platform's buttons.
#include "UI/UI/UIManager.h"
#include "WelfareEnv.h"
#include "common/GlobalSetup.h"
#include "common/Session/Session.h"
#include "common/base/PlatformIds.h"

using namespace welfaretest;
using gameuitest::answer;
using gameuitest::click;

namespace {

class CentreTest : public WelfareTest {
protected:
    void TearDown() override {
        Session::get().setPlatformId(0);
        Session::get().setGameServerId(0);
        WelfareTest::TearDown();
    }
    UI* tab(const char* name) { return welfare->root()->findUI(name); }
};

}  // namespace

TEST_F(CentreTest, TheRecoveryAndSignPagesOpenTheCentreButThePerRechargePageNever) {
    welfare->open(WelfarePage_RechargeGiftPer);
    EXPECT_FALSE(welfare->isOpen());
    // Before the first recharge gift is reached page 3 opens the first-recharge window instead.
    welfare->open(WelfarePage_RechargeGift);
    EXPECT_FALSE(welfare->isOpen());
    welfare->open(WelfarePage_ExpPool);
    ASSERT_TRUE(welfare->isOpen());
    EXPECT_TRUE(welfare->root()->isVisible());
    EXPECT_EQ(welfare->currentPage(), WelfarePage_ExpPool);
    // Already open: asking for another page leaves the shown one.
    welfare->open(WelfarePage_Sign);
    EXPECT_EQ(welfare->currentPage(), WelfarePage_ExpPool);
}

// The world's leave step releases the centre; the next world's first ask builds it again (the
// main screen's load is not the only way in).
TEST_F(CentreTest, ACentreReleasedWithTheWorldIsBuiltAgainByTheNextAsk) {
    ASSERT_EQ(CWelfareUI::existing(), welfare);
    CWelfareUI::object().unInit();
    EXPECT_EQ(CWelfareUI::existing(), nullptr);
    EXPECT_EQ(welfare->root(), nullptr);
    CWelfareUI* again = CWelfareUI::instance();
    ASSERT_NE(again->root(), nullptr);
    EXPECT_EQ(CWelfareUI::existing(), again);
    again->open(WelfarePage_ExpPool);
    EXPECT_TRUE(again->isOpen());
}

TEST_F(CentreTest, TabsSwitchPagesAndTheShownTabDoesNothing) {
    connect();
    welfare->open(WelfarePage_Sign);
    UI* sign = welfare->pageWidget(WelfarePage_Sign);
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(tab("ReportBtn")->isDown());
    click(tab("ReportBtn1"));
    EXPECT_EQ(welfare->currentPage(), WelfarePage_ExpPool);
    EXPECT_FALSE(sign->isVisible());
    EXPECT_TRUE(tab("ReportBtn1")->isDown());
    EXPECT_FALSE(tab("ReportBtn")->isDown());
    EXPECT_EQ(m_server->received<pk::U2GS_GetExpPoolValue>(1).size(), 1u);
    // The recovery tab again: nothing is asked.
    click(tab("ReportBtn1"));
    EXPECT_EQ(m_server->received<pk::U2GS_GetExpPoolValue>(0).size(), 1u);
    // Back to the sign-in page: the built page shows again.
    click(tab("ReportBtn"));
    EXPECT_TRUE(sign->isVisible());
    EXPECT_FALSE(tab("RewardtBtn")->isVisible());
    EXPECT_FALSE(tab("GiftBagBtn")->isVisible());
}

TEST_F(CentreTest, TheEmptyPageHidesThePreviousOneAndShowsNothing) {
    welfare->open(WelfarePage_Sign);
    welfare->setPage(1);
    EXPECT_EQ(welfare->currentPage(), 1);
    EXPECT_FALSE(welfare->pageWidget(WelfarePage_Sign)->isVisible());
    EXPECT_EQ(welfare->pageWidget(1), nullptr);
    // Out of range: ignored.
    welfare->setPage(6);
    welfare->setPage(-1);
    EXPECT_EQ(welfare->currentPage(), 1);
}

TEST_F(CentreTest, TheNoticeClosesTheCentreAfterSixtySecondsUnlessLeft) {
    welfare->open(WelfarePage_Notice);
    ASSERT_TRUE(welfare->isOpen());
    welfare->update(59.9f);
    EXPECT_TRUE(welfare->isOpen());
    // Leaving the page stops the count-down; coming back starts it again at 60.
    welfare->setPage(WelfarePage_Sign);
    welfare->update(30.f);
    EXPECT_TRUE(welfare->isOpen());
    welfare->setPage(WelfarePage_Notice);
    EXPECT_FLOAT_EQ(welfare->noticeCountDown(), 60.f);
    welfare->update(59.f);
    EXPECT_TRUE(welfare->isOpen());
    welfare->update(1.5f);
    EXPECT_FALSE(welfare->isOpen());
    EXPECT_FALSE(welfare->root()->isVisible());
    EXPECT_FLOAT_EQ(welfare->noticeCountDown(), 0.f);
}

TEST_F(CentreTest, TheCloseButtonClosesAndABackKeyHiddenCentreOpensAgain) {
    welfare->open(WelfarePage_Sign);
    click(tab("btnQuit"));
    EXPECT_FALSE(welfare->isOpen());
    welfare->open(WelfarePage_Sign);
    ASSERT_TRUE(welfare->isOpen());
    // The back key hides the root behind the centre's back.
    ASSERT_TRUE(UIManager::Instance()->hideTopUI());
    welfare->open(WelfarePage_ExpPool);
    EXPECT_TRUE(welfare->root()->isVisible());
    EXPECT_EQ(welfare->currentPage(), WelfarePage_ExpPool);
}

TEST_F(CentreTest, TheNoticeAddressUsesTheEditionDefaultWhenTheConstantsLeaveItEmpty) {
    ASSERT_TRUE(GlobalSetup::instance()->GetNoticeBaseURL().empty());
    // Platform 1 is operation platform 109 in the channel table.
    Session::get().setPlatformId(1);
    Session::get().setGameServerId(305);
    EXPECT_EQ(welfare->noticeAddress(), std::string(CWelfareUI::kNoticeBaseDefault) + "/109_305.html");
    Session::get().setPlatformId(PLATFORM_HARL_TW2);
    EXPECT_EQ(welfare->noticeAddress(), std::string(CWelfareUI::kNoticeBaseTaiwan) + "/" +
                                            std::to_string(Session::get().operationPlatformId()) +
                                            "_305.html");
}

TEST_F(CentreTest, The91ButtonsShowOnlyOnThe91Platform) {
    for (int platform : {1, 4}) {
        welfare->unInit();
        Session::get().setPlatformId(platform);
        welfare->open(WelfarePage_Notice);
        UI* notice = welfare->pageWidget(WelfarePage_Notice);
        ASSERT_NE(notice, nullptr);
        for (const char* b : {"Button13", "Button12", "Button11"})
            EXPECT_EQ(gameuitest::shownIn(notice, b), platform == 4) << platform << " " << b;
        EXPECT_FALSE(gameuitest::shownIn(notice, "CustomerServiceCenter"));
        welfare->close();
    }
}
