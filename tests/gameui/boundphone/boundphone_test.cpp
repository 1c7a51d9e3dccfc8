// The phone-binding window: which numbers and codes it accepts, the 60-second wait before a new
// code request, the number the code goes with, the server's answers and the gift cells.

#include "gameui/BoundPhone/BoundPhone.h"

#include <gtest/gtest.h>

#include "GuideEnv.h"
#include "UI/UI/UIEditNew.h"
#include "common/GlobalSetup.h"
#include "common/Session/Session.h"
#include "common/base/Log.h"
#include "common/services/LogLines.h"

namespace {

using guidetest::wireText;

// The window is a singleton that outlives a single test, so each test starts by putting the server
// ids and gift settings in place and ends by releasing the window and resetting both. The helpers
// work through the widgets a player would use, not through the window's own methods.
class BoundPhoneTest : public guidetest::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        Session::get().setLoginServerId(7);
        Session::get().setGameServerId(1234);
        // These values have to stand before the window is fetched, because the gift test reads its
        // cells without any further refresh. Slots 1 and 3 hold a gift, slots 2 and 4 have id 0
        // and count as empty.
        GlobalData* g = GlobalSetup::instance()->geGlobalSetupData();
        g->rewardId1 = 500;
        g->amount1 = 3;
        g->rewardId2 = 0;
        g->rewardId3 = 999;  // not in the item table
        g->amount3 = 5;
        g->rewardId4 = 0;
        window = CBoundPhone::instance();
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use the
        // root without checking it.
        ASSERT_NE(window->getmRegUI(), nullptr);
    }
    void TearDown() override {
        // existing() may give null, so the release is guarded. It comes before the base TearDown,
        // while the base environment is still up.
        if (CBoundPhone* built = CBoundPhone::existing()) built->unInit();
        Session::get().setLoginServerId(0);
        Session::get().setGameServerId(0);
        *GlobalSetup::instance()->geGlobalSetupData() = GlobalData{};
        GuideTest::TearDown();
    }
    // The assertion leaves only this helper when the field is missing. The test then goes on, but
    // is marked as failed.
    void type(const char* field, const std::string& value) {
        auto* edit = dynamic_cast<UIEditNew*>(window->getmRegUI()->findUI(field));
        ASSERT_NE(edit, nullptr);
        edit->setText(value);
    }
    std::string field(const char* name) {
        return dynamic_cast<UIEditNew*>(window->getmRegUI()->findUI(name))->getText();
    }
    void requestCode() { press(window->getmRegUI()->findUI("Button11")); }
    void confirm() { press(window->getmRegUI()->findUI("Button12")); }
    std::string codeButton() { return text(window->getmRegUI(), "Button11"); }
    CBoundPhone* window = nullptr;
};

TEST_F(BoundPhoneTest, OnlyElevenDigitsAskForACode) {
    connect();
    // The cases are ten digits, twelve digits, ten digits and a letter, nothing, and a plus sign
    // with ten digits. The third and fifth are eleven characters long, so a check of the length
    // alone would let them through.
    for (const char* bad : {"1380013800", "138001380001", "1380013800a", "", "+8613800138"}) {
        // Tips pile up, so they are cleared for each case to compare exactly one.
        clearTips();
        type("InputPhoneNumber", bad);
        requestCode();
        EXPECT_EQ(tips(), std::vector<std::string>{"T1017"}) << bad;
        EXPECT_EQ(window->getGetCodeTime(), 0) << bad;
    }
    // Five refusals have sent nothing, so the single request counted below can only come from the
    // valid number.
    EXPECT_TRUE(sentOf(1072).empty());
    type("InputPhoneNumber", "13800138000");
    requestCode();
    const auto asks = sentOf(1072);
    ASSERT_EQ(asks.size(), 1u);
    // wireText moves this offset past the text it reads, while readLE leaves it alone. The two ids
    // are therefore read at the offset and four bytes after it: login server 7, then game server
    // 1234.
    size_t at = 0;
    EXPECT_EQ(wireText(asks[0].body, at), "13800138000");
    EXPECT_EQ(gameuitest::readLE<int32_t>(asks[0].body, at), 7);
    EXPECT_EQ(gameuitest::readLE<int32_t>(asks[0].body, at + 4), 1234);
    // The character check accepts an empty string, so the refusal of the empty number above has to
    // come from a separate test.
    EXPECT_TRUE(CBoundPhone::check_str(""));
    EXPECT_FALSE(CBoundPhone::check_str("12 3"));
}

TEST_F(BoundPhoneTest, TheWaitBlocksANewRequestForSixtySeconds) {
    connect();
    type("InputPhoneNumber", "13800138000");
    requestCode();
    EXPECT_EQ(codeButton(), "T1016(60)");
    // Time adds up over calls: 0.6 s is less than a whole second and leaves 60 on the button, 1.2
    // s in total brings it to 59.
    window->updateGetCodeTime(0.6f);
    EXPECT_EQ(codeButton(), "T1016(60)");
    window->updateGetCodeTime(0.6f);
    EXPECT_EQ(codeButton(), "T1016(59)");
    // A press during the wait must neither send nor restart it. If it restarted the wait, the 58
    // seconds that follow would end at 2 and not at 1.
    requestCode();
    for (int s = 0; s < 58; ++s) window->updateGetCodeTime(1.f);
    EXPECT_EQ(codeButton(), "T1016(1)");
    requestCode();
    EXPECT_EQ(sentOf(1072).size(), 1u);
    // The last second ends the wait: the button gets its plain caption back, the counter reads 0
    // and the next press sends the second request.
    window->updateGetCodeTime(1.f);
    EXPECT_EQ(codeButton(), "T1015");
    EXPECT_EQ(window->getGetCodeTime(), 0);
    requestCode();
    EXPECT_EQ(sentOf(1072).size(), 2u);
}

TEST_F(BoundPhoneTest, TheCodeIsCheckedAndGoesWithTheRequestedNumber) {
    connect();
    struct Case {
        const char* code;
        const char* tip;
    } early[] = {{"", "T1018"}, {"1234567", "T1027"}, {"123456789", "T1027"}, {"12345678", "T1019"}};
    // No number has been requested yet, and still the seven and nine character codes get T1027.
    // The length is thus checked before the missing number, which only the eight character code
    // reaches with T1019.
    for (const Case& c : early) {
        clearTips();
        type("InputBox2", c.code);
        confirm();
        EXPECT_EQ(tips(), std::vector<std::string>{c.tip}) << c.code;
    }
    EXPECT_TRUE(sentOf(1074).empty());
    type("InputPhoneNumber", "13800138000");
    requestCode();
    // A number changed after the request does not change the one bound.
    type("InputPhoneNumber", "13900139000");
    type("InputBox2", "AB12cd34");
    confirm();
    const auto binds = sentOf(1074);
    ASSERT_EQ(binds.size(), 1u);
    // Both reads share the offset, so the second starts where the number ended and proves the
    // order: number first, then code.
    size_t at = 0;
    EXPECT_EQ(wireText(binds[0].body, at), "13800138000");
    EXPECT_EQ(wireText(binds[0].body, at), "AB12cd34");
}

TEST_F(BoundPhoneTest, TheAnswersTipAndARefusedCodeEmptiesTheField) {
    struct Case {
        int result;
        const char* tip;
        // Results 3 and 4 leave the typed code in place, 5 and 6 empty the field. The unknown
        // result 9 must do nothing at all.
        bool emptied;
    } binds[] = {{3, "T1022", false},
                 {4, "T1024", false},
                 {5, "T1025", true},
                 {6, "T1026", true},
                 {9, nullptr, false}};
    for (const Case& c : binds) {
        // Typed anew in each round, since an earlier result may have emptied the field.
        type("InputBox2", "12345678");
        clearTips();
        pk::BoundPhoneBoundCodeResult r;
        r.result = c.result;
        pk::OnBoundPhoneBoundCodeResult(&r);
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.result;
        EXPECT_EQ(field("InputBox2").empty(), c.emptied) << c.result;
    }
    // The window is opened first, so that finding it hidden later shows that result 0 closed it.
    window->show(true);
    run();
    ASSERT_TRUE(window->getmRegUI()->isVisible());
    pk::BoundPhoneBoundCodeResult ok;
    ok.result = 0;
    pk::OnBoundPhoneBoundCodeResult(&ok);
    run();
    EXPECT_FALSE(window->getmRegUI()->isVisible());
    clearTips();
    pk::BoundPhoneRequestCodeResult sent;
    sent.result = 2;
    pk::OnBoundPhoneRequestCodeResult(&sent);
    EXPECT_EQ(tips(), std::vector<std::string>{"T1021"});
}

TEST_F(BoundPhoneTest, TheNumberAndTheCodeNeverReachTheLog) {
    connect();
    const std::vector<std::string> lines = logLinesOf([&] {
        // This line proves that the capture works. Without it an empty list of lines would pass
        // the two searches below.
        Log::GetInstance()->info_out("binding starts");
        type("InputPhoneNumber", "13812345678");
        requestCode();
        type("InputBox2", "Q7Z3K9W2");
        confirm();
        for (int r : {1, 2, 3}) {
            pk::BoundPhoneRequestCodeResult m;
            m.result = r;
            pk::OnBoundPhoneRequestCodeResult(&m);
        }
        // The results cover success, the known refusals and the unknown 7, so the log lines of
        // each branch are searched too.
        for (int r : {0, 3, 4, 5, 6, 7}) {
            pk::BoundPhoneBoundCodeResult m;
            m.result = r;
            pk::OnBoundPhoneBoundCodeResult(&m);
        }
        // Makes sure the code really went out. Had the input been refused, the log would be free
        // of it for the wrong reason.
        EXPECT_EQ(sentOf(1074).size(), 1u);
    });
    bool marker = false;
    for (const std::string& l : lines) {
        marker = marker || l.find("binding starts") != std::string::npos;
        EXPECT_EQ(l.find("13812345678"), std::string::npos) << l;
        EXPECT_EQ(l.find("Q7Z3K9W2"), std::string::npos) << l;
    }
    EXPECT_TRUE(marker);
}

// The settings are 500, 0, 999, 0. The empty second slot is skipped, so 999 moves up into cell 2
// with its amount 5, and cells 3 and 4 stay hidden. An id without an item row still takes a cell.
TEST_F(BoundPhoneTest, GiftsCloseUpFromTheFirstCell) {
    UI* regUI = window->getmRegUI();
    EXPECT_TRUE(shown(regUI, "FrameBase1"));
    EXPECT_TRUE(shown(regUI, "FrameBase2"));
    EXPECT_FALSE(shown(regUI, "FrameBase3"));
    EXPECT_FALSE(shown(regUI, "FrameBase4"));
    EXPECT_EQ(regUI->findUI("FrameBase1")->getTag(), 500);
    EXPECT_EQ(regUI->findUI("FrameBase2")->getTag(), 999);
    EXPECT_EQ(text(regUI->findUI("FrameBase2"), "EquipQualityIcon"), "5");
}

}  // namespace
