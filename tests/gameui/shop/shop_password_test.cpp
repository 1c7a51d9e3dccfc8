// The gold password (the server's answers, the change dialog's refusals, removal while locked,
// the forced-unlock countdown) and the reward-code window.

#include <gtest/gtest.h>

#include "ShopEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/WaitingUI.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/NPCMissionUI.h"

namespace {

using shoptest::readLE;
using shoptest::stringAt;

// Both password dialogs are reached through the bag's storage page, not through the shop, so these
// tests also depend on the fresh bag that the fixture sets up.
class GoldPasswordTest : public shoptest::ShopTest {
protected:
    static ItemPage* storage() { return ItemBag::instance()->getStoragePage(); }
    // Null stands for a missing dialog, a missing child and a child that is not an edit box alike.
    static UIEditNew* box(UI* dialog, const char* name) {
        return dialog ? dynamic_cast<UIEditNew*>(dialog->findUI(name)) : nullptr;
    }
    // The assert ends only this helper; the test goes on with the box unfilled, and the failure
    // names the box.
    static void type(UI* dialog, const char* name, const std::string& text) {
        UIEditNew* edit = box(dialog, name);
        ASSERT_NE(edit, nullptr) << name;
        edit->setText(text);
    }
    static std::string typed(UI* dialog, const char* name) {
        UIEditNew* edit = box(dialog, name);
        return edit ? edit->getText() : "<none>";
    }
    // Hands the answer straight to the message handler, without the socket, so its effects can be
    // checked on the next line.
    static void importResult(int r) {
        pk::PlayerImportGoldPassWordResult m;
        m.result = r;
        pk::OnPlayerImportGoldPassWordResult(&m);
    }
    static void changed(int r) {
        pk::PlayerGoldPassWordChanged m;
        m.result = r;
        pk::OnPlayerGoldPassWordChanged(&m);
    }
    struct Change {
        std::string oldPassword, newPassword;
        int op;
    };
    // Each body holds two strings, each behind a 16-bit length, and then a 32-bit operation. For
    // "old1" and "new22" the second string starts at 2 + 4 = 6 and the operation at 4 + 4 + 5 =
    // 13.
    std::vector<Change> changes() {
        std::vector<Change> out;
        for (const auto& f : sentOf(1021)) {
            const std::string a = stringAt(f.body, 0);
            const std::string b = stringAt(f.body, 2 + a.size());
            out.push_back({a, b, readLE<int32_t>(f.body, 4 + a.size() + b.size())});
        }
        return out;
    }
};

// The NPC dialogue's closing of every tip closes the shop's gold-password manager through the
// open/close handler, as an open panel of its own, not by hiding it behind the handler's back.
TEST_F(GoldPasswordTest, TheDialoguesTipClosingClosesTheGoldPasswordManagerThroughTheHandler) {
    CShop* shop = CShop::instance();
    UI* manage = shop->GetGoldPassWordManageUI();
    ASSERT_NE(manage, nullptr);
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    // Opening through the handler is what gives the panel a record there, which the two asserts
    // below need before its open flag can be read.
    handle->OpenUI(manage);
    ASSERT_NE(handle->getUIHandleData(manage), nullptr);
    ASSERT_TRUE(handle->getUIHandleData(manage)->m_bOpen);
    CloseAllTips();
    // The handler's own flag is checked instead of the panel's visibility: hiding the panel
    // directly would leave this flag set.
    EXPECT_FALSE(handle->getUIHandleData(manage)->m_bOpen);
}

TEST_F(GoldPasswordTest, AWrongPasswordAsksAgainWithAnEmptyBoxAndARightOneUnlocks) {
    CShop* shop = CShop::instance();
    shop->ShowImortPassWordUI();
    UI* dialog = storage()->getInputPasswordUI();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The storage page's input dialog also has a storage title, so the visible title tells which
    // password is being asked for.
    EXPECT_TRUE(shown(dialog, "TitleGold"));
    EXPECT_FALSE(shown(dialog, "TitleStorage"));
    type(dialog, "LoginInputBox1", "s3cret");
    press(dialog->findUI("YES"), TEventType_TouchBegan);
    const auto sent = sentOf(1016);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(stringAt(sent[0].body, 0), "s3cret");
    // "s3cret" takes 2 + 6 bytes, so the password kind starts at offset 8.
    EXPECT_EQ(readLE<int32_t>(sent[0].body, 8), PassWordKind_Gold);

    clearTips();
    // Result 1 is the refusal: the dialog stays open with its box emptied, the shop stays locked,
    // and it now knows that a password exists.
    importResult(1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(typed(dialog, "LoginInputBox1"), "");
    EXPECT_FALSE(shop->GetIsUnlocking());
    EXPECT_EQ(shop->GetIsHaveGoldPassword(), HaveGoldPassWord_Yes);
    EXPECT_EQ(allTips(), std::vector<std::string>{"T790"});

    clearTips();
    importResult(0);
    EXPECT_EQ(allTips(), std::vector<std::string>{"T820"});
    // The dialog closes with an animation, so visibility is checked only after `settle` has run
    // its 30 frames of 0.1 seconds.
    settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(shop->GetIsUnlocking());
}

TEST_F(GoldPasswordTest, TheChangeDialogRefusesEmptyOrMismatchedPasswordsAndSendsAMatch) {
    CShop* shop = CShop::instance();
    ShowChangeGoldPassWordUI(nullptr, nullptr);
    UI* dialog = storage()->getChangePasswordUI();
    ASSERT_NE(dialog, nullptr);
    // The first two rows are mismatched as well as empty, yet they expect the texts for an empty
    // box, so the empty checks must come before the comparison. Only "bb" against "bc" reaches the
    // mismatch text.
    struct Case {
        const char *oldP, *newP, *again, *box;
    } refusals[] = {{"a", "", "x", "T88"}, {"a", "bb", "", "T89"}, {"a", "bb", "bc", "T85"}};
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.box);
        type(dialog, "LoginInputBox1", c.oldP);
        type(dialog, "LoginInputBox2", c.newP);
        type(dialog, "LoginInputBox3", c.again);
        press(dialog->findUI("YES"), TEventType_TouchBegan);
        EXPECT_EQ(gameuitest::boxText(), c.box);
        // Without this, the box of one round would still be there when the next round reads the
        // text.
        MessageBoxUI::deleteAllBox();
        // A refusal empties all three boxes, the old password included, so every round has to type
        // everything again.
        for (const char* b : {"LoginInputBox1", "LoginInputBox2", "LoginInputBox3"})
            EXPECT_EQ(typed(dialog, b), "");
    }
    // Checked before the valid attempt, so the single frame counted below can only come from the
    // matching pair.
    EXPECT_TRUE(changes().empty());
    type(dialog, "LoginInputBox1", "old1");
    type(dialog, "LoginInputBox2", "new22");
    type(dialog, "LoginInputBox3", "new22");
    press(dialog->findUI("YES"), TEventType_TouchBegan);
    const auto sent = changes();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].oldPassword, "old1");
    EXPECT_EQ(sent[0].newPassword, "new22");
    EXPECT_EQ(sent[0].op, GoldPassWordOp_Change);
    // Code 1 answers the change: the shop counts as unlocked and the new password is no longer in
    // its box.
    changed(1);
    EXPECT_TRUE(shop->GetIsUnlocking());
    EXPECT_EQ(typed(dialog, "LoginInputBox2"), "");
}

TEST_F(GoldPasswordTest, RemovingAsksForThePasswordWhileLockedAndSendsOnceUnlocked) {
    CShop* shop = CShop::instance();
    // The lock is set directly, so this half does not depend on an earlier password exchange.
    // While locked, a Yes leads only to the password dialog and no removal is sent.
    shop->SetIsUnlocking(false);
    CancelGoldPassWord(nullptr, nullptr);
    EXPECT_EQ(gameuitest::boxText(), "T822");
    gameuitest::answer(enMSG_Yes);
    EXPECT_TRUE(storage()->getInputPasswordUI()->isVisible());
    EXPECT_TRUE(changes().empty());

    // Setting the flag stands in for typing the password; the same question answered with Yes now
    // sends the removal.
    shop->SetIsUnlocking(true);
    CancelGoldPassWord(nullptr, nullptr);
    gameuitest::answer(enMSG_Yes);
    const auto sent = changes();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, GoldPassWordOp_Cancel);
    EXPECT_EQ(sent[0].newPassword, "");
    // Code 4 leaves no password, and the shop stays unlocked.
    changed(4);
    EXPECT_EQ(shop->GetIsHaveGoldPassword(), HaveGoldPassWord_No);
    EXPECT_TRUE(shop->GetIsUnlocking());
}

TEST_F(GoldPasswordTest, AThreeMinuteUnlockSendsItsEndAfterTwoMinutesAndStops) {
    CShop* shop = CShop::instance();
    pk::PlayerGoldUnlockTimesChanged m;
    // The value is in whole minutes. The first update, however short, takes 3 down to 2, and the
    // remaining two minutes take 240 steps of half a second, which is the 120 seconds expected
    // below.
    m.unlockMinutes = 3;
    pk::OnPlayerGoldUnlockTimesChanged(&m);
    shop->updateUnlockingTime(0.025f);
    EXPECT_EQ(shop->GetUnlocktimer(), 2);  // the first minute goes on the first frame
    float elapsed = 0.f;
    // The 300-second bound ends the loop even if the countdown does not reach zero; the elapsed
    // check then fails instead of the test hanging.
    while (shop->GetUnlocktimer() != 0 && elapsed < 300.f) {
        shop->updateUnlockingTime(0.5f);
        elapsed += 0.5f;
    }
    EXPECT_NEAR(elapsed, 120.f, 1.f);
    // Another 100 seconds at zero must add no second message, which the count of one below proves.
    for (int i = 0; i < 200; ++i) shop->updateUnlockingTime(0.5f);
    const auto sent = changes();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, GoldPassWordOp_UnlockDone);
    EXPECT_EQ(sent[0].oldPassword, "");
}

TEST_F(GoldPasswordTest, TheServerAnswersSetTheLockAsTheyTell) {
    CShop* shop = CShop::instance();
    // All rows run on the same shop without a reset, so their order matters. Code 9 comes last and
    // expects exactly the state that code 5 left, with no tip, which shows that such a code
    // changes nothing.
    struct Case {
        int code;
        bool unlocking;
        int has;
        const char* tip;
    } cases[] = {{0, true, HaveGoldPassWord_Yes, "T817"},
                 {2, true, HaveGoldPassWord_No, "T819"},
                 {3, false, HaveGoldPassWord_No, "T788"},
                 {5, false, HaveGoldPassWord_Yes, "T815"},
                 {9, false, HaveGoldPassWord_Yes, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        clearTips();
        changed(c.code);
        EXPECT_EQ(shop->GetIsUnlocking(), c.unlocking);
        EXPECT_EQ(shop->GetIsHaveGoldPassword(), c.has);
        // A null tip means that none is expected; it has to become an empty list because a
        // std::string cannot be built from a null pointer.
        EXPECT_EQ(allTips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    }
}

TEST_F(GoldPasswordTest, TheRewardCodeWindowOpensEmptySendsTheCodeAndClosesAtOnce) {
    CShop* shop = CShop::instance();
    UI* window = shop->getActiveCodeUI();
    ASSERT_NE(window, nullptr);
    press(shop->getRoot()->findUI("Key_Button"), TEventType_TouchBegan);
    EXPECT_TRUE(window->isVisible());
    type(window, "InputBox", "LEFTOVER");
    // Closing and reopening must drop the leftover text, so an old code is not sent by mistake.
    shop->ShowActiveCodeUI(false);
    shop->ShowActiveCodeUI(true);
    EXPECT_EQ(typed(window, "InputBox"), "");
    type(window, "InputBox", "GIFT-2026");
    press(window->findUI("YES"));
    EXPECT_TRUE(CWaitingUI::instance()->getRoot()->isVisible());
    // No answer has been fed yet, so the window closes on the press itself; only the waiting
    // window stays until the result arrives.
    settle();
    EXPECT_FALSE(window->isVisible());
    const auto sent = sentOf(1031);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(stringAt(sent[0].body, 0), "GIFT-2026");

    clearTips();
    pk::ActiveCodeResult r;
    // Even a result that is not a success has to take the waiting window down, besides showing its
    // tip.
    r.result = 3;
    pk::OnActiveCodeResult(&r);
    EXPECT_FALSE(CWaitingUI::instance()->getRoot()->isVisible());
    EXPECT_EQ(allTips(), std::vector<std::string>{"T851"});
}

}  // namespace
