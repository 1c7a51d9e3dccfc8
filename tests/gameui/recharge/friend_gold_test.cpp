// Gold for a friend: the rows, and the receiver of every payment: the confirmed friend for
// that one payment only, the player's own account before and after it.
#include <gtest/gtest.h>

#include "RechargeEnv.h"
#include "UI/UI/UITree.h"
#include "common/base/StringUtil.h"

namespace {

using namespace rechargetest;
using gameuitest::answer;

class FriendGoldTest : public RechargeTest {
protected:
    void SetUp() override {
        RechargeTest::SetUp();
        loadFriends({friendRow(42, "Ann", 2, 1, 33), friendRow(77, "Bo", 0, 0, 12)});
        window->UpdateInfo();
        window->ShowUI(true);
        tapEntry(300);
        gift = CPresentFriendGoldUI::Instance();
        ASSERT_NE(gift->getRoot(), nullptr);
        gift->ShowMainUI(true);
    }
    // A touch on a row as the tree takes it: the row becomes the tree's selection, then its
    // handler runs.
    void tapFriend(long long id) {
        auto* row = dynamic_cast<UITreeItem*>(rowOfFriend(id));
        ASSERT_NE(row, nullptr) << id;
        ASSERT_NE(gift->getTree(), nullptr);
        gift->getTree()->setSelect(row);
        gameuitest::click(row);
    }
    CPresentFriendGoldUI* gift = nullptr;
};

TEST_F(FriendGoldTest, RowsShowTheFriends) {
    ASSERT_EQ(gift->rowIds().size(), 2u);
    UI* ann = rowOfFriend(42);
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(gameuitest::textOf(ann, "name"), "Ann");
    EXPECT_EQ(gameuitest::textOf(ann, "level"), "33");
    // The head icon fills its frame: a drawable of the frame's size.
    UI* frame = ann->findUI("tx");
    ASSERT_NE(frame, nullptr);
    UI* head = frame->findUI("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getImageName(), "Icon/PlayerIcon/ph6.png");
    EXPECT_EQ(head->getWidth(), frame->getWidth());
    EXPECT_EQ(head->getHeight(), frame->getHeight());
    // The rows are items of one tree, the first at the top of the list.
    ASSERT_EQ(gift->getTree()->getAllItemList().size(), 2u);
    EXPECT_EQ(ann->getParent(), gift->getTree());
    EXPECT_EQ(ann->getWidth(), 438);
    EXPECT_EQ(ann->getHeight(), 69);
    tapFriend(42);
    EXPECT_EQ(gameuitest::boxText(), "T3021 Ann 300");
    // A tap with no row selected asks nothing.
    MessageBoxUI::deleteAllBox();
    gift->getTree()->setSelect(nullptr);
    gameuitest::click(rowOfFriend(77));
    EXPECT_EQ(gameuitest::boxText(), "");
}

// A friend's chosen name is shown as typed on the row and in the question: markup in it is not
// taken as markup.
TEST_F(FriendGoldTest, AFriendsNameIsShownAsTyped) {
    const std::string name = "<C=255,0,0>Cy";
    const std::string shown = StringUtil::escapeRichText(name);
    ASSERT_NE(shown, name);
    loadFriends({friendRow(55, name, 1, 0, 20)});
    gift->ShowMainUI(true);
    UI* row = rowOfFriend(55);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(gameuitest::textOf(row, "name"), shown);
    tapFriend(55);
    EXPECT_EQ(gameuitest::boxText(), "T3021 " + shown + " 300");
}

TEST_F(FriendGoldTest, ANoOrACloseLeavesEveryLaterPaymentOnThePlayersAccount) {
    const auto pays = paymentsOf([&] {
        tapFriend(42);
        answer(enMSG_No);
        // The recharge window's own button after the NO.
        window->ShowUI(true);
        tapEntry(300);
        tapRecharge();
        // A tap, then the window is closed with its button while the question is open.
        tapFriend(77);
        gameuitest::click(gift->getRoot()->findUI("CloseButton1"));
        answer(enMSG_Yes);
        window->ShowUI(true);
        tapEntry(60);
        tapRecharge();
    });
    EXPECT_EQ(pays, (std::vector<std::string>{"item=g300 price=3 count=1 receiver=0",
                                              "item=g60 price=1 count=1 receiver=0"}));
    EXPECT_EQ(CMoneyManager::GetInstance()->getFriendRoleId(), "0");
}

TEST_F(FriendGoldTest, TheConfirmedFriendReceivesThatPaymentOnly) {
    const auto pays = paymentsOf([&] {
        tapFriend(42);
        answer(enMSG_No);
        tapFriend(77);
        answer(enMSG_Yes);
        // Straight after, the player's own payment.
        window->ShowUI(true);
        tapEntry(1200);
        tapRecharge();
    });
    EXPECT_EQ(pays, (std::vector<std::string>{"item=g300 price=3 count=1 receiver=77",
                                              "item=g1200 price=6 count=1 receiver=0"}));
    EXPECT_EQ(CMoneyManager::GetInstance()->getFriendRoleId(), "0");
}

TEST_F(FriendGoldTest, AFriendWhoLeftTheListWhileAskedGetsNothing) {
    tapFriend(42);
    pk::GS2U_DeteFriendBack gone;
    gone.listType = 1;
    gone.playerId = 42;
    CFriend::Instance()->Msg_OnGS2U_DeleteFriendBack(&gone);
    EXPECT_TRUE(paymentsOf([&] { answer(enMSG_Yes); }).empty());
    // Without a selected amount nothing is paid either.
    window->UpdateInfo();
    tapFriend(77);
    EXPECT_EQ(gameuitest::boxText(), "T3021 Bo 0");
    EXPECT_TRUE(paymentsOf([&] { answer(enMSG_Yes); }).empty());
    EXPECT_EQ(CMoneyManager::GetInstance()->getFriendRoleId(), "0");
}

}  // namespace

namespace {

// A friend's name from the server is plain text in its row and in the question.
TEST_F(FriendGoldTest, AFriendsNameIsShownAsPlainText) {
    const std::string name = "<C=255,0,0>Cy";
    loadFriends({friendRow(50, name, 1, 1, 20)});
    gift->ShowMainUI(false);
    gift->ShowMainUI(true);
    UI* row = rowOfFriend(50);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(gameuitest::textOf(row, "name"), StringUtil::escapeRichText(name));
    tapFriend(50);
    EXPECT_EQ(gameuitest::boxText(), "T3021 " + StringUtil::escapeRichText(name) + " 300");
}

}  // namespace
