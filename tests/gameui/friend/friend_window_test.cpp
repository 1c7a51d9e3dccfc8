// The contacts window on the sample layouts: opening, the rows of a page, the friendship stars,
// the page buttons' layout, the two-tap menus and their entries, the add box and the refreshes.

#include <gtest/gtest.h>

#include "FriendEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITree.h"
#include "common/SocialCfg.h"
#include "common/Variant.h"
#include "common/base/StringUtil.h"
#include "support/RectChecks.h"

namespace {

using friendtest::contact;
using namespace friendwin;

// The open state is read from the open/close handle's own record, not from the panel's visibility.
// A null panel, or one the handle has no record for, counts as closed.
bool isOpen(UI* panel) {
    const UIHandleData* d = panel ? CMainUIOpenCloseHandle::instance()->getUIHandleData(panel) : nullptr;
    return d && d->m_bOpen;
}

// Each case starts with the blessing settings loaded and the window singleton uninitialized,
// because both outlive a single case. The helpers drive the window by calling its handlers
// directly, so no touch events are involved.
class FriendWindowTest : public friendtest::FriendTest {
protected:
    void SetUp() override {
        FriendTest::SetUp();
        // The four maxima are the star thresholds: 10, 20, 30 and 40 points fill stars one to
        // four. The star cases below depend on these exact numbers.
        writeGroup(R"({"group": "friend_bless", "tables": [{"name": "friend_bless",
            "columns": ["friendValueMax1", "friendValueMax2", "friendValueMax3", "friendValueMax4", "level"],
            "rows": [[10, 20, 30, 40, 25]]}]})");
        FriendCfg::Instance()->init();
        CFriendUI::instance()->Uninitialize();
        connect();
    }
    void TearDown() override {
        // The boxes are kept in a shared list, so one left behind here would upset a later case
        // that expects exactly one box or none.
        MessageBoxUI::deleteAllBox();
        // The settings row lives for the process: the other cases run without one.
        writeGroup(R"({"group": "friend_bless", "tables": [{"name": "friend_bless",
            "columns": ["friendValueMax1", "friendValueMax2", "friendValueMax3", "friendValueMax4", "level"],
            "rows": [[0, 0, 0, 0, 0]]}]})");
        // Writing the row is not enough: init() has to run again so that the loaded settings take
        // on the zeros.
        FriendCfg::Instance()->init();
        FriendTest::TearDown();
    }
    static CFriendUI* window() { return CFriendUI::instance(); }
    // Names come back in the tree's item order, which the cases compare with the expected display
    // order. They are the label's text, so a name holding markup comes back in its escaped form.
    static std::vector<std::string> rowNames() {
        std::vector<std::string> out;
        for (UITreeItem* row : window()->getTree()->getAllItemList())
            out.push_back(row->findUI("PlayerName")->getText());
        return out;
    }
    // n counts from the first row that exists in the tree, not from the first contact of the page.
    // In a scrolled list row 0 is therefore the contact at getFirstRow(). n must be below the
    // number of rows.
    static UITreeItem* row(size_t n) {
        auto& rows = window()->getTree()->getAllItemList();
        EXPECT_LT(n, rows.size());
        auto it = rows.begin();
        std::advance(it, n);
        return *it;
    }
    // A tap on row n as the tree delivers it.
    static void tap(size_t n) {
        // The selection is set before the handler runs, since nothing else selects the row when
        // OnListBtnUp is called by hand.
        UITreeItem* r = row(n);
        window()->getTree()->setSelect(r);
        OnListBtnUp(r, nullptr);
    }
    static UI* mainWidget(const char* name) { return window()->getMainPanel()->findUI(name); }
    // The friends are loaded before the window, so the first drawing already has them. A failed
    // ASSERT leaves only this helper, not the case that called it.
    void openWith(const std::vector<pk::FriendInfo>& friends) {
        loadFriends(friends);
        window()->load();
        ASSERT_NE(window()->getMainPanel(), nullptr);
        ASSERT_NE(window()->getTree(), nullptr);
    }
};

TEST_F(FriendWindowTest, OpeningShowsTheFriendsOnLineFirstAndAsksForTheBlessings) {
    // The order mixes two rules: on-line contacts come first, then the higher friendship value.
    // Ann has the highest value, 9, but is off line, so she follows Cy (5) and Bob (3); the last
    // contact is off line with -5.
    openWith({contact(5, "Ann", 9, false), contact(6, "Bob", 3), contact(7, "Cy", 5),
              contact(8, "<C=1,2,3>Z", -5, false)});
    EXPECT_TRUE(window()->isShow());
    EXPECT_EQ(window()->getShownPage(), EFriend_Friend);
    // The last name contains rich text markup. The row must show it escaped, so that a player's
    // name cannot restyle the label.
    EXPECT_EQ(rowNames(),
              (std::vector<std::string>{"Cy", "Bob", "Ann", StringUtil::escapeRichText("<C=1,2,3>Z")}));
    // received() returns every message of that type so far, not just the new ones. The size check
    // is therefore what proves that exactly one request went out.
    EXPECT_EQ(m_server->received<pk::srv::U2GS_FriendBlessQuest>(1).size(), 1u);
    EXPECT_TRUE(m_server->received<pk::srv::U2GS_QueryFriend>(0).empty());

    // The first row stands inside the list's frame, at its top.
    const eng::Rect list = mainWidget("FriendList")->getGlobalRect();
    const eng::Rect first = row(0)->getGlobalRect();
    EXPECT_GE(first.origin.x, list.origin.x - 5.f);
    EXPECT_GE(first.origin.y, list.origin.y);
    EXPECT_LE(first.origin.y + first.size.height, list.origin.y + list.size.height);
    // Y grows upward, so origin.y + height is a rect's top edge. Together with the check above,
    // the row's top must lie less than 10 below the list's top and not above it.
    EXPECT_GT(first.origin.y + first.size.height, list.origin.y + list.size.height - 10);
    UI* online = row(0);
    EXPECT_EQ(online->findUI("TeamLevelMate1")->getText(), "30");
    EXPECT_FALSE(online->findUI("TeamOffline1")->isVisible());
    EXPECT_TRUE(online->findUI("Friend_VIP1")->isVisible());
    EXPECT_NE(online->findUI("Friend_VIP1")->findUI("viplevel"), nullptr);
    EXPECT_NE(online->findUI("PetHead1")->findUI("portrait"), nullptr);
    // Row 2 is Ann, the first off-line contact in the sorted order.
    UI* offline = row(2);
    EXPECT_TRUE(offline->findUI("TeamOffline1")->isVisible());
    EXPECT_FALSE(offline->findUI("Friend_VIP1")->isVisible());
    EXPECT_EQ(offline->findUI("PlayerLevel")->getText(), "");

    // Redrawing reads the row layout no more.
    UIDataGroup::resetFileReads();
    // UpdateData rebuilds the rows, so three rounds would show up in the read counts if the layout
    // were loaded again for each rebuild.
    for (int n = 0; n < 3; ++n) window()->UpdateData(EFriend_Friend);
    EXPECT_EQ(UIDataGroup::fileReads().count(CFriendUI::kRowLayout), 0u);
    // Guards the check above: a redraw that made no rows would also read no layout.
    EXPECT_EQ(rowNames().size(), 4u);

    // Closing and opening again starts on the friends with the menus closed.
    window()->UpdateBtnClick(EFriend_Black);
    window()->show(false);
    window()->load();
    EXPECT_EQ(window()->getShownPage(), EFriend_Friend);
    EXPECT_FALSE(isOpen(window()->getContactMenu()));
}

TEST_F(FriendWindowTest, OpeningBeforeTheFriendListArrivedAsksOnlyForTheBlessings) {
    window()->load();
    window()->show(false);
    // The second opening must ask again, which is why two blessing requests are expected below
    // even though no list has come yet.
    window()->load();
    // The list is the server's to send; the window asks for the blessings alone.
    EXPECT_EQ(m_server->received<pk::srv::U2GS_FriendBlessQuest>(2).size(), 2u);
    EXPECT_TRUE(m_server->received<pk::srv::U2GS_QueryFriend>(0).empty());
    // The list arrives while the window is already open, so the rows must appear from the message
    // alone, without another load().
    loadFriends({contact(5, "Ann")});
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Ann"}));
}

// With thresholds 10, 20, 30 and 40, a value of 25 has passed two of them: stars 1 and 2 are full,
// star 3 is partial and the number stands beside star 3. A value exactly on a threshold, such as
// 20, starts no further star, so the number stays beside star 2. Above the last threshold the
// number is capped: 99 shows as 40.
TEST_F(FriendWindowTest, FriendshipStarsFillByStageAndTheNumberStandsBesideTheLastOne) {
    openWith({contact(5, "Ann", 0)});
    UI* r = row(0);
    struct Case {
        int value;
        int full;     // full stars 1..full shown
        int partial;  // partial star shown, 0 for none
        int anchor;   // full star the number stands beside
        const char* number;
    } cases[] = {{0, 0, 1, 1, "0"},   {10, 1, 0, 1, "10"}, {20, 2, 0, 2, "20"}, {25, 2, 3, 3, "25"},
                 {39, 3, 4, 4, "39"}, {40, 4, 0, 4, "40"}, {99, 4, 0, 4, "40"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The same row is reused for all values, so each step also checks that stars from the
        // previous value are hidden again. Going from 0 to 10, for example, must remove the
        // partial star 1.
        window()->UpdateFrientValue(r, c.value);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(r->findUI("Friend_SizeNow" + std::to_string(k))->isVisible(), k <= c.full) << k;
            EXPECT_EQ(r->findUI("Friend_SizeOFFLine" + std::to_string(k))->isVisible(), k == c.partial) << k;
        }
        UI* number = r->findUI("percent");
        // The number is placed from the full star's widget even when that star is hidden: at 25 it
        // is measured from Friend_SizeNow3, while only the partial star 3 is visible.
        UI* star = r->findUI("Friend_SizeNow" + std::to_string(c.anchor));
        EXPECT_EQ(number->getText(), c.number);
        EXPECT_FLOAT_EQ(number->getPositionX(),
                        star->getPositionX() + static_cast<float>(star->getWidth()) + 20.f);
        EXPECT_FLOAT_EQ(number->getPositionY(), star->getPositionY());
    }
}

// What a row shows stays on its back inside the list (the tree stands 5 left of it), and only the
// portrait stands in its square: the portrait hangs 5 below its frame's bottom.
TEST_F(FriendWindowTest, ARowsPartsStayOnItsBackInsideTheListAndOffThePortrait) {
    // The two contacts cover both row states. Ann's 500 is over the last threshold, so all four
    // stars are drawn; Bob is off line, so his row shows the off-line mark in place of the VIP
    // badge.
    openWith({contact(5, "Ann", 500), contact(6, "Bob", 10, false)});
    const eng::Rect list = mainWidget("FriendList")->getGlobalRect();
    for (size_t n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        UI* r = row(n);
        const eng::Rect back = r->findUI("RowBack")->getGlobalRect();
        EXPECT_GE(back.getMinX(), list.getMinX());
        EXPECT_LE(back.getMaxX(), list.getMaxX());
        UI* head = r->findUI("HeadBack");
        ASSERT_NE(head, nullptr);
        const eng::Rect square = head->getGlobalRect();
        EXPECT_TRUE(testsupport::rectInside(square, back));
        EXPECT_TRUE(
            testsupport::rectInside(r->findUI("PetHead1")->findUI("portrait")->getGlobalRect(), square));
        for (const char* name : {"PlayerName", "TeamLevelMate1", "PlayerLevel", "Friend_VIP1", "TeamOffline1",
                                 "percent", "Friend_SizeNow1", "Friend_SizeOFFLine1", "Friend_SizeNow4"}) {
            UI* w = r->findUI(name);
            // Hidden parts may overlap others freely; which ones are hidden depends on the
            // contact's state, so each row checks a different set.
            if (!w->isVisible()) continue;
            EXPECT_TRUE(testsupport::rectInside(w->getGlobalRect(), back)) << name;
            EXPECT_FALSE(testsupport::rectsOverlap(w->getGlobalRect(), square)) << name;
        }
        // The level digit is a child of the badge with a rect of its own, so the badge passing the
        // loop above says nothing about it.
        if (UI* badge = r->findUI("Friend_VIP1")->findUI("viplevel")) {
            const eng::Rect digit = badge->getGlobalRect();
            EXPECT_TRUE(testsupport::rectInside(digit, back));
            EXPECT_FALSE(testsupport::rectsOverlap(digit, r->findUI("PlayerName")->getGlobalRect()));
        }
    }
}

TEST_F(FriendWindowTest, TheOpenPagesRowsPushTheLaterPageButtonsDown) {
    openWith({contact(5, "Ann", 0)});
    const float f = mainWidget("Friend")->getPositionY();
    const float h = static_cast<float>(mainWidget("FriendList")->getHeight());
    // Closed buttons stand 48 apart, and an open list pushes the buttons after it down by 244
    // more: on the friends page FriendTemp is at 48 + 244 = 292. The enemy page is the exception,
    // pushing the last button by 246 to 438. The black page belongs to the last button, so nothing
    // moves. The widget names cross over: "Enemy" is the black list's button and "Enemy2" the
    // enemies'.
    struct Case {
        EFriend_Type page;
        float temp, shitu, enemy2, black;  // distances below "Friend"
        const char* anchor;                // the button the list hangs under
    } cases[] = {{EFriend_Friend, 292, 340, 388, 436, "Friend"},
                 {EFriend_Temp, 48, 340, 388, 436, "FriendTemp"},
                 {EFriend_Black, 48, 96, 144, 192, "Enemy"},
                 {EFriend_Enemy, 48, 96, 144, 438, "Enemy2"},
                 {EFriend_ShiTu, 48, 96, 388, 436, "Friendshitu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        window()->UpdateBtnClick(c.page);
        EXPECT_FLOAT_EQ(mainWidget("Friend")->getPositionY(), f);
        // Y grows upward, so subtracting from the first button's position gives a positive
        // distance downward.
        EXPECT_FLOAT_EQ(f - mainWidget("FriendTemp")->getPositionY(), c.temp);
        EXPECT_FLOAT_EQ(f - mainWidget("Friendshitu")->getPositionY(), c.shitu);
        EXPECT_FLOAT_EQ(f - mainWidget("Enemy2")->getPositionY(), c.enemy2);
        EXPECT_FLOAT_EQ(f - mainWidget("Enemy")->getPositionY(), c.black);
        EXPECT_FLOAT_EQ(mainWidget("FriendList")->getPositionY(),
                        mainWidget(c.anchor)->getPositionY() - h - 3.f);
        // The arrow beside the button has to travel with it when the list above opens; the second
        // button stands for this check.
        EXPECT_FLOAT_EQ(mainWidget("Ah_CloseList2")->getPositionY(),
                        mainWidget("FriendTemp")->getPositionY() + 10.f);
        // The widget numbers match the page values, so exactly one open arrow is visible and the
        // other four buttons show the closed one.
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(mainWidget(("Ah_OpenList" + std::to_string(p)).c_str())->isVisible(), p == c.page) << p;
            EXPECT_EQ(mainWidget(("Ah_CloseList" + std::to_string(p)).c_str())->isVisible(), p != c.page)
                << p;
        }
    }
    // 6 is outside the five pages and must be ignored: the page from the last loop round,
    // EFriend_ShiTu, stays shown.
    window()->UpdateBtnClick(static_cast<EFriend_Type>(6));
    EXPECT_EQ(window()->getShownPage(), EFriend_ShiTu);
}

TEST_F(FriendWindowTest, ASecondTapOnARowOpensTheMenuOfItsPage) {
    openWith({contact(5, "Ann", 2), contact(6, "Bob", 1)});
    // The first tap only selects the row. The menu opens when the tapped row is already the
    // selected one.
    tap(0);
    EXPECT_FALSE(isOpen(window()->getContactMenu()));
    tap(0);
    ASSERT_TRUE(isOpen(window()->getContactMenu()));
    // Entry 16 is the removal entry and is shared by the pages; its text changes with the page,
    // T422 for friends and T421 for temporary contacts.
    EXPECT_EQ(window()->getMenuList()->findUI("Button16")->getText(), "T422");
    EXPECT_TRUE(window()->getMenuList()->findUI("Button13")->isVisible());
    EXPECT_FALSE(window()->getMenuList()->findUI("Button21")->isVisible());
    // Every entry lies inside the menu's frame, where a tap reaches it.
    UI* frame = window()->getContactMenu()->findUI("FrameType11");
    ASSERT_NE(frame, nullptr);
    const eng::Rect box = frame->getGlobalRect();
    // Hidden entries are measured too, such as Button21 on this page, because another page may
    // show them in the same place.
    for (int n = 10; n <= 21; ++n) {
        UI* entry = window()->getMenuList()->findUI("Button" + std::to_string(n));
        ASSERT_NE(entry, nullptr) << n;
        const eng::Rect r = entry->getGlobalRect();
        EXPECT_TRUE(r.origin.x >= box.origin.x && r.origin.y >= box.origin.y &&
                    r.origin.x + r.size.width <= box.origin.x + box.size.width &&
                    r.origin.y + r.size.height <= box.origin.y + box.size.height)
            << n;
    }
    tap(1);  // another row closes it
    EXPECT_FALSE(isOpen(window()->getContactMenu()));

    // The last argument is the list the contact belongs to; 2 puts it on the temporary page.
    notice(contact(30, "Tmp", 0, true, 2));
    window()->UpdateBtnClick(EFriend_Temp);
    tap(0);
    tap(0);
    EXPECT_EQ(window()->getMenuList()->findUI("Button16")->getText(), "T421");

    pk::GS2U_LoadBlack black;
    black.entries = {contact(40, "Pest", 0, true, 3)};
    pk::OnGS2U_LoadBlack(&black);
    window()->UpdateBtnClick(EFriend_Black);
    tap(0);
    tap(0);
    // The black list has a menu of its own, so the contact menu must stay closed here.
    EXPECT_TRUE(isOpen(window()->getBlackMenu()));
    EXPECT_FALSE(isOpen(window()->getContactMenu()));
}

TEST_F(FriendWindowTest, RemovingAFriendAsksFirstATemporaryContactOrEnemyGoesAtOnce) {
    openWith({contact(5, "Ann", 2)});
    tap(0);
    // The entry acts on the selected contact, so one tap is enough and the menu need not be open.
    window()->OnMenuClick(16);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    MessageBoxUI* box = MessageBoxUI::getBoxs().back();
    // Answers the box as its Yes button would, by running its stored callback with the box's own
    // user data.
    box->GetMSGFun()(enMSG_Yes, box->GetUserData(), nullptr);
    // Clearing the answered box lets the empty checks below prove that the next two removals open
    // none.
    MessageBoxUI::deleteAllBox();
    auto dels = m_server->received<pk::srv::U2GS_DeleteFriend>(1);
    ASSERT_EQ(dels.size(), 1u);
    EXPECT_EQ(dels[0].playerId, 5);
    EXPECT_EQ(dels[0].listType, 1);

    notice(contact(30, "Tmp", 0, true, 2));
    window()->UpdateBtnClick(EFriend_Temp);
    tap(0);
    window()->OnMenuClick(16);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    // The temporary contact disappears from the local data at once, without any reply from the
    // server.
    EXPECT_EQ(CFriend::Instance()->GetFriendInfo(30, EFriend_Temp), nullptr);

    pk::GS2U_AddEnemy enemy;
    enemy.info = contact(50, "Foe", 0, true, 4);
    pk::OnGS2U_AddEnemy(&enemy);
    window()->UpdateBtnClick(EFriend_Enemy);
    tap(0);
    OnBtlDelEnemyClick(window()->getEnemyPanel()->findUI("Button11"), nullptr);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    // Two messages in all, one for the friend and one for the enemy. The temporary contact's
    // removal sent none, or the enemy's would not be at index 1.
    dels = m_server->received<pk::srv::U2GS_DeleteFriend>(2);
    ASSERT_EQ(dels.size(), 2u);
    EXPECT_EQ(dels[1].playerId, 50);
    EXPECT_EQ(dels[1].listType, 4);
}

TEST_F(FriendWindowTest, MenuEntriesActOnTheTappedContactAndNeedItOnLine) {
    openWith({contact(5, "Ann", 2), contact(6, "Off", 1, false)});
    tap(0);
    window()->OnMenuClick(10);
    window()->OnMenuClick(18);
    const auto bless = m_server->received<pk::srv::U2GS_StartFriendBless>(1);
    ASSERT_EQ(bless.size(), 1u);
    EXPECT_EQ(bless[0].playerId, 5);
    const auto look = m_server->received<pk::srv::RequestLookPlayer>(1);
    ASSERT_EQ(look.size(), 1u);
    EXPECT_EQ(look[0].playerId, 5);
    EXPECT_EQ(look[0].lookType, 0);

    // Row 1 is the off-line contact. Entries 11, 12 and 13 each give their own tip for it and
    // nothing else, in the order they were clicked.
    tap(1);
    clearTips();
    for (int entry : {11, 12, 13}) window()->OnMenuClick(entry);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T571", "T572", "T573"}));

    // To the black list after a yes.
    window()->OnMenuClick(17);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    MessageBoxUI* box = MessageBoxUI::getBoxs().back();
    box->GetMSGFun()(enMSG_Yes, box->GetUserData(), nullptr);
    const auto adds = m_server->received<pk::srv::U2GS_AddFriend>(1);
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].playerId, 6);
    EXPECT_EQ(adds[0].listType, 3);

    // Without a selected row nothing goes out.
    window()->getTree()->setSelect(nullptr);
    window()->OnMenuClick(10);
    // The count is still the one request from the start of the case, so this click added nothing.
    EXPECT_EQ(m_server->received<pk::srv::U2GS_StartFriendBless>(0).size(), 1u);
}

TEST_F(FriendWindowTest, TheBlackListMenuRemovesOrTurnsTheContactIntoAFriend) {
    openWith({});
    pk::GS2U_LoadBlack black;
    black.entries = {contact(40, "Pest", 0, true, 3)};
    pk::OnGS2U_LoadBlack(&black);
    window()->UpdateBtnClick(EFriend_Black);
    tap(0);
    // One click sends two messages without a question: the contact leaves list 3 and is added to
    // list 1, with both its id and its name.
    onBlackMenuClick(window()->getBlackMenu()->findUI("Button12"), nullptr);
    const auto dels = m_server->received<pk::srv::U2GS_DeleteFriend>(1);
    const auto adds = m_server->received<pk::srv::U2GS_AddFriend>(1);
    ASSERT_EQ(dels.size(), 1u);
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(dels[0].listType, 3);
    EXPECT_EQ(adds[0].playerId, 40);
    EXPECT_EQ(adds[0].name, "Pest");
    EXPECT_EQ(adds[0].listType, 1);
}

TEST_F(FriendWindowTest, TheAddBoxAsksForTheTypedNameButNeverTheHerosOwn) {
    openWith({});
    window()->OnAddBtnClick();
    UI* box = window()->getAddBox();
    ASSERT_TRUE(box->isVisible());
    auto* input = dynamic_cast<UIEditNew*>(box->findUI("InputBox1"));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getText(), "");
    clearTips();
    // The hero's own name is refused with a tip, and the box closes all the same.
    input->setText("Hero");
    OnBtnAddBoxClose(box->findUI("Button11"), nullptr);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T418"}));
    EXPECT_FALSE(box->isVisible());
    // The box is hidden rather than rebuilt, so the input pointer taken above still serves after
    // it is opened again.
    window()->OnAddBtnClick();
    input->setText("Bob");
    OnBtnAddBoxClose(box->findUI("Button11"), nullptr);
    const auto adds = m_server->received<pk::srv::U2GS_AddFriend>(1);
    ASSERT_EQ(adds.size(), 1u);
    // Only the name is known here, so the request carries id 0 and leaves finding the player to
    // the server.
    EXPECT_EQ(adds[0].playerId, 0);
    EXPECT_EQ(adds[0].name, "Bob");
    EXPECT_EQ(adds[0].listType, 1);
    // Cancel sends nothing.
    window()->OnAddBtnClick();
    input->setText("Cy");
    OnBtnAddBoxClose(box->findUI("Button12"), nullptr);
    // Bob's request is still the only one, which covers both the cancel and the hero's own name.
    EXPECT_EQ(m_server->received<pk::srv::U2GS_AddFriend>(0).size(), 1u);
}

TEST_F(FriendWindowTest, ListChangesRedrawOnlyThePageShown) {
    openWith({contact(5, "Ann", 2)});
    // The contact goes to the temporary list while the friends page is shown, so the rows must not
    // change.
    notice(contact(30, "Tmp", 0, true, 2));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Ann"}));
    // Bob's 7 ranks above Ann's 2, so the new friend is sorted in at the top, not appended.
    notice(contact(6, "Bob", 7));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Bob", "Ann"}));
    // A friend removed while its row is selected: the row goes, no entry is left behind.
    tap(0);
    removed(1, 6);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(window()->selectedContact(), nullptr);
    // A menu click after the removal must find no contact, rather than act on the one that was
    // just deleted.
    window()->OnMenuClick(10);
    EXPECT_TRUE(m_server->received<pk::srv::U2GS_StartFriendBless>(0).empty());
}

// A long list: only the rows in the list's view exist, in the page's order (on-line contacts
// first); the view scrolls over every contact, the rows follow the view (those still in view
// kept), and the selection follows its contact out of view and back.
TEST_F(FriendWindowTest, ALongListHasRowsOnlyInViewAndTheViewReachesEveryContact) {
    std::vector<pk::FriendInfo> many;
    // Every third contact is off line: i = 0, 3, ... 39 makes 14 of the 40, which leaves 26 on
    // line at indexes 0 to 25.
    for (int i = 0; i < 40; ++i) many.push_back(contact(100 + i, "F" + std::to_string(i), i % 7, i % 3 != 0));
    openWith(many);
    const std::vector<Friend_Info>& entries = window()->getRowEntries();
    ASSERT_EQ(entries.size(), 40u);
    for (size_t k = 0; k < entries.size(); ++k) EXPECT_EQ(entries[k].online, k < 26) << k;
    // The bounds matter further down: row(1) needs at least two rows, and fewer than ten keep the
    // rows from entry 10 clear of those from entry 20.
    const size_t shown = window()->rowsInView();
    ASSERT_GE(shown, 2u);
    ASSERT_LT(shown, 10u);
    // The expected names are read from the page's entries, starting at the given index and
    // covering one view of rows.
    const auto names = [&](size_t first) {
        std::vector<std::string> out;
        for (size_t k = first; k < first + shown; ++k) out.push_back(entries[k].name);
        return out;
    };
    EXPECT_EQ(rowNames(), names(0));

    auto* view = dynamic_cast<UIScrollView*>(mainWidget("FriendList"));
    ASSERT_NE(view, nullptr);
    const int h = view->getHeight();
    // At the view's far end the last contact's row is in the tree and wholly in view.
    view->setInitPos(eng::Point(0.f, 1e6f));
    const float end = view->getScrollMax().y;
    // Forty rows of 85 plus 5 at the top make 3405, so the end lies at 3405 - h, with up to 20 of
    // slack.
    EXPECT_GE(end, 40.f * 85.f + 5.f - static_cast<float>(h));
    EXPECT_LE(end, 40.f * 85.f + 5.f - static_cast<float>(h) + 20.f);
    window()->syncRows();
    EXPECT_EQ(rowNames(), names(40 - shown));

    // 5 + 10 * 85 = 855 brings entry 10 to the top of the view. syncRows() then matches the rows
    // to the new position.
    view->setInitPos(eng::Point(0.f, 5.f + 10.f * 85.f));
    window()->syncRows();
    EXPECT_EQ(window()->getFirstRow(), 10u);
    EXPECT_EQ(rowNames(), names(10));
    tap(1);
    // The view starts at entry 10, so row 1 is entry 11.
    const long long id = entries[11].id;
    ASSERT_NE(window()->selectedContact(), nullptr);
    EXPECT_EQ(window()->selectedContact()->id, id);
    // One row further: the rows still in view are the same widgets.
    UITreeItem* kept = row(1);
    // Entry 11 moves from row 1 to row 0, and it must be the same widget, still selected.
    view->setInitPos(eng::Point(0.f, 5.f + 11.f * 85.f));
    window()->syncRows();
    EXPECT_EQ(row(0), kept);
    EXPECT_EQ(window()->getTree()->getSelect(), kept);

    // Out of view the contact stays selected and the menu acts on it; back in view its row is
    // selected again.
    view->setInitPos(eng::Point(0.f, 5.f + 20.f * 85.f));
    window()->syncRows();
    // The tree's selection and the window's selected contact are separate: the first is dropped
    // with its row, the second is kept by contact.
    EXPECT_EQ(window()->getTree()->getSelect(), nullptr);
    ASSERT_NE(window()->selectedContact(), nullptr);
    EXPECT_EQ(window()->selectedContact()->id, id);
    window()->OnMenuClick(10);
    const auto bless = m_server->received<pk::srv::U2GS_StartFriendBless>(1);
    ASSERT_EQ(bless.size(), 1u);
    EXPECT_EQ(bless[0].playerId, id);
    view->setInitPos(eng::Point(0.f, 5.f + 10.f * 85.f));
    window()->syncRows();
    ASSERT_NE(window()->getTree()->getSelect(), nullptr);
    // Each row carries its contact's id as its 64-bit parameter, which is how a returning row can
    // be matched to the selection.
    EXPECT_EQ(window()->getTree()->getSelect()->getParam64(), id);

    // A tap held while the list glides ends on a row that has left the view (the touch holds
    // it): the selection goes with the contact, not with the gone row.
    UITreeItem* leaving = row(shown - 1);
    const long long leavingId = entries[10 + shown - 1].id;
    // The extra reference keeps the widget alive once syncRows() has taken it out of the tree. It
    // must be paired with the release below.
    leaving->retain();
    view->setInitPos(eng::Point(0.f, 5.f + 20.f * 85.f));
    window()->syncRows();
    // The tree is made to point at a row it no longer holds. The handler must clear that and keep
    // only the contact, whose row is selected again after scrolling back.
    window()->getTree()->setSelect(leaving);
    OnListBtnUp(leaving, nullptr);
    EXPECT_EQ(window()->getTree()->getSelect(), nullptr);
    ASSERT_NE(window()->selectedContact(), nullptr);
    EXPECT_EQ(window()->selectedContact()->id, leavingId);
    leaving->release();
    view->setInitPos(eng::Point(0.f, 5.f + 10.f * 85.f));
    window()->syncRows();
    ASSERT_NE(window()->getTree()->getSelect(), nullptr);
    EXPECT_EQ(window()->getTree()->getSelect()->getParam64(), leavingId);

    // A rebuild forgets the selection, as it always did.
    window()->UpdateData(EFriend_Friend);
    EXPECT_EQ(window()->selectedContact(), nullptr);
    // The rebuild keeps the scroll position: the rows still start at entry 10.
    EXPECT_EQ(rowNames(), names(10));
}

// A list that comes in two messages: the page shown takes the second part as well.
TEST_F(FriendWindowTest, EveryLoadRedrawsThePageShown) {
    openWith({contact(5, "Ann", 2)});
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Ann"}));
    // The second message adds to the first instead of replacing it, and the merged list is sorted
    // again.
    loadFriends({contact(6, "Bob", 7)});
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Bob", "Ann"}));
}

// Opening leaves the bless entry to the count reply.
TEST_F(FriendWindowTest, OpeningLeavesTheBlessEntryToTheCountReply) {
    openWith({});
    UI* entry = window()->getMenuList()->findUI("Button10");
    ASSERT_NE(entry, nullptr);
    // Before the reply arrives the entry must not show a count at all, since the window does not
    // know one yet.
    EXPECT_EQ(entry->getText().find("T996"), std::string::npos) << entry->getText();
    pk::U2GS_FriendBlessCnt count;
    count.blessCount = 5;
    pk::OnU2GS_FriendBlessCnt(&count);
    // rfind with position 0 only matches at the very start, so this is a starts-with check that
    // leaves the number open.
    EXPECT_EQ(entry->getText().rfind("T996 ", 0), 0u) << entry->getText();
}

TEST_F(FriendWindowTest, TheBlessEntryCountsWhatIsLeft) {
    openWith({});
    pk::U2GS_FriendBlessCnt count;
    count.blessCount = 5;
    pk::OnU2GS_FriendBlessCnt(&count);
    // The entry shows the total from the reply less the uses held in player variable 23. With 2
    // used, a total of 5 would read "T996 3". The variable is read here so that the check does not
    // rely on its value.
    EXPECT_EQ(window()->getMenuList()->findUI("Button10")->getText(),
              "T996 " + std::to_string(5 - Variant::instance()->getPlayerVariant(23)));
}

}  // namespace
