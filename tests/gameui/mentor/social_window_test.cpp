// The social window and its mentor finder on the sample layouts: the tabs and their pages, the
// finder's list modes and requests, and the rows of a reply.

#include <gtest/gtest.h>

#include "MentorEnv.h"
#include "UI/UI/UIScrollView.h"
#include "gameui/Mentor/ShiTuTurboUI.h"
#include "gameui/Mentor/SocialContactUI.h"
#include "protocol/player.h"

namespace {

// Builds one row of a server reply. Job and level are narrowed to int8_t, so callers must stay
// within -128 to 127. The fixed vipLevel of 2 is what the reply test relies on when it expects a
// viplevel widget inside the row's vip widget.
pk::teacherStudentInfo entry(long long id, const std::string& name, int job = 1, int level = 20) {
    pk::teacherStudentInfo e;
    e.playerId = id;
    e.name = name;
    e.job = static_cast<int8_t>(job);
    e.level = static_cast<int8_t>(level);
    e.vipLevel = 2;
    e.sex = 1;
    return e;
}

// Both windows under test are shared objects that outlive a test, so each test must start from
// initUI and end with unInit, or pages and lists would carry over into the next one.
class SocialWindow : public mentortest::MentorTest {
protected:
    void SetUp() override {
        MentorTest::SetUp();
        social()->initUI();
        // A fatal failure here makes gtest skip the test body, so the tests may use getRoot()
        // without checking it again.
        ASSERT_NE(social()->getRoot(), nullptr);
    }
    void TearDown() override {
        social()->unInit();
        MentorTest::TearDown();
    }
    static SocialContactUI* social() { return &SocialContactUI::object(); }
    static ShiTuTurboUI* finder() { return &ShiTuTurboUI::object(); }
    static UI* tab(int n) { return widget("Shejiao_Back.ui", "PageButton" + std::to_string(n)); }
    static UI* finderButton(const char* name) { return widget("Shejiao_STback.ui", name); }
    // Picks the player rows out of the finder's list. A child counts as a row only if it holds a
    // button31; a missing list gives an empty vector.
    static std::vector<UI*> rows() {
        std::vector<UI*> out;
        if (UIScrollView* list = finder()->getList())
            for (eng::Node* n : list->getChildren())
                if (auto* r = dynamic_cast<UI*>(n); r && r->findUI("button31")) out.push_back(r);
        return out;
    }
    // Hands the reply straight to the protocol handler, as if it had just arrived. listType stays
    // 1 whichever view is open, so the tests can show that a row's relation follows the view and
    // not the reply.
    static void reply(std::vector<pk::teacherStudentInfo> entries) {
        pk::GS2U_ResponseTeacherStudentInfo r;
        r.listType = 1;
        r.rowList = std::move(entries);
        pk::OnGS2U_ResponseTeacherStudentInfo(&r);
    }
    // Here total is the number of packets of every kind sent so far, not just list requests. The
    // finder test passes 6 for four list requests plus two offers.
    std::vector<int> listRequests(size_t total) {
        std::vector<int> out;
        for (const auto& r : sentOf<pk::U2GS_RequestTeacherStudentInfo>(total)) out.push_back(r.listType);
        return out;
    }
};

TEST_F(SocialWindow, ItOpensOnTheFriendsPageAndTabsWithoutAPageShowNothing) {
    UI* friends = social()->page(SocialContactUI::kTabFriends);
    UI* finderPage = social()->page(SocialContactUI::kTabFinder);
    ASSERT_NE(friends, nullptr);
    // The finder's page is not a copy: the social window shows and hides the finder's own root.
    ASSERT_EQ(finderPage, finder()->getRoot());
    EXPECT_FALSE(social()->getRoot()->isVisible());
    EXPECT_FALSE(finderPage->isVisible());

    social()->show(true);
    run(20);
    EXPECT_TRUE(social()->getRoot()->isVisible());
    EXPECT_TRUE(friends->isVisible());
    EXPECT_TRUE(tab(2)->isDown());
    // Its friends page is its own: the friend window stays shut behind it.
    UI* friendWindow = UIManager::Instance()->findUI("Friend_Main.ui");
    EXPECT_TRUE(friendWindow == nullptr || !friendWindow->isVisible());

    click(tab(3));
    EXPECT_FALSE(friends->isVisible());
    EXPECT_TRUE(finderPage->isVisible());
    EXPECT_TRUE(tab(3)->isDown());
    EXPECT_FALSE(tab(2)->isDown());

    click(tab(1));
    EXPECT_FALSE(finderPage->isVisible());
    EXPECT_EQ(social()->getCurPage(), nullptr);

    // Closing from tab 4 matters: reopening must return to the friends page, not to the tab that
    // was last open.
    click(tab(4));
    click(widget("Shejiao_Back.ui", "CloseButton1"));
    run(30);
    EXPECT_FALSE(social()->getRoot()->isVisible());
    EXPECT_FALSE(social()->page(SocialContactUI::kTabEnemies)->isVisible());
    social()->show(true);
    run(20);
    EXPECT_TRUE(friends->isVisible());
    EXPECT_EQ(social()->getCurPage(), friends);
}

TEST_F(SocialWindow, TheFinderAsksOncePerListAndRefreshesTheListShown) {
    connect();
    // The first click asks for list 2, the second finds the list already asked for and sends
    // nothing, and button31 asks again. Three clicks therefore leave two requests.
    click(finderButton("PageButton12"));
    click(finderButton("PageButton12"));
    click(finderButton("button31"));
    EXPECT_EQ(listRequests(2), (std::vector<int>{2, 2}));
    click(finderButton("PageButton13"));
    click(finderButton("button31"));
    EXPECT_EQ(listRequests(4), (std::vector<int>{2, 2, 1, 1}));
    // The hero's own view sends nothing, not even a refresh.
    click(finderButton("PageButton11"));
    click(finderButton("button31"));
    // Unlike the refresh, the two offer buttons also send from the hero's own view. button33 is
    // clicked first, so role 2 is expected before role 1.
    click(finderButton("button33"));
    click(finderButton("button32"));
    const auto offers = sentOf<pk::U2GS_RequestTobeTeacherOrStudent>(6);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].role, 2);
    EXPECT_EQ(offers[1].role, 1);
    EXPECT_EQ(listRequests(6).size(), 4u);
}

TEST_F(SocialWindow, AReplyFillsFiveRowsAndEachRowAsksItsPlayerByTheListShown) {
    connect();
    click(finderButton("PageButton12"));
    reply({entry(11, "A<C=1,1,1>"), entry(12, "B", 2), entry(13, "C"), entry(14, "D"), entry(15, "E"),
           entry(16, "F")});
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(finder()->rowId(4), 15);
    // The angle brackets of a player's name come back as the quotation marks U+2039 and U+203A, so
    // the name cannot act as text markup. The literal is split because a C right after \xB9 would
    // be read as another hex digit.
    EXPECT_EQ(shown[0]->findUI("name")->getText(),
              "A\xE2\x80\xB9"
              "C=1,1,1\xE2\x80\xBA");
    EXPECT_EQ(shown[1]->findUI("menpai")->getText(), "T171");
    EXPECT_EQ(shown[1]->findUI("level")->getText(), "20");
    EXPECT_NE(shown[0]->findUI("vip")->findUI("viplevel"), nullptr);

    // Looking for a mentor: a row asks with kind 1.
    click(shown[1]->findUI("button31"));
    auto asks = sentOf<pk::U2GS_JustMasterApprentice>(2);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].targetId, 12);
    EXPECT_EQ(asks[0].relation, 1);
    // In the hero's own view the rows stay but ask nothing; looking for an apprentice, kind 2.
    click(finderButton("PageButton11"));
    click(shown[1]->findUI("button31"));
    click(finderButton("PageButton13"));
    click(shown[2]->findUI("button31"));
    // The four packets are list request 2, the ask for 12, list request 1 and the ask for 13. The
    // click made in the hero's own view adds none, and no new reply was needed for the relation to
    // change.
    asks = sentOf<pk::U2GS_JustMasterApprentice>(4);
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(asks[1].targetId, 13);
    EXPECT_EQ(asks[1].relation, 2);

    // An empty reply empties the list and every row id.
    reply({});
    EXPECT_TRUE(rows().empty());
    for (int i = 0; i < ShiTuTurboUI::kRows; ++i) EXPECT_EQ(finder()->rowId(i), 0) << i;
}

}  // namespace

namespace {

// A row's request carries the row's id as the server gave it, 0 or negative too.
TEST_F(SocialWindow, ARowAsksWithItsIdAsTheServerGaveIt) {
    connect();
    click(finderButton("PageButton12"));
    reply({entry(0, "Zero"), entry(-3, "Minus")});
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    // rowId also gives 0 for a row that has been emptied, so an id of 0 cannot be taken as a sign
    // that a shown row has no player.
    for (UI* r : shown) click(r->findUI("button31"));
    const auto asks = sentOf<pk::U2GS_JustMasterApprentice>(3);  // the list request and the two asks
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(asks[0].targetId, 0);
    EXPECT_EQ(asks[1].targetId, -3);
    EXPECT_EQ(asks[0].relation, 1);
}

}  // namespace
