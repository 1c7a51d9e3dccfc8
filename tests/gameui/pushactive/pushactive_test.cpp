// The activity push panel: the rows built from the event message and its live state, the claim
// buttons and replies, the five point awards, the jump table and the panel's teardown.
#include <gtest/gtest.h>

#include <climits>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "gameui/ActivePushZOR/ActivePushZOR.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "protocol/player.h"
#include "support/WorldStep.h"

namespace {

using gameuitest::plainTips;
using gameuitest::press;

// Drives the activity push panel with the packets a server would send and reads back its rows,
// slots and outgoing frames. An announcement brings the activities and point awards, and a later
// state packet adds progress, points and claimed marks, after which the rows are sorted and drawn.
// Claim replies then change a single activity and the points. The panel is a singleton reached
// through the fixture's pointer, so each test ends by running its world-leave step. The jump
// table, which leads from an activity's kind to a feature, is tested apart from the widgets.
constexpr int kFeather = 500;
constexpr int kSword = 501;

// The shown number tells apart activities with equal ids, and the picture shows which announcement
// the panel is drawing.
pk::activeOneUi activity(int id, int target, int shown = 7, int picture = 11) {
    pk::activeOneUi a{};
    a.activityId = id;
    a.target = target;
    a.awardItemId = kFeather;
    a.awardCount = 3;
    a.bonusItemId = 999;  // no item row
    a.bonusCount = 1;
    a.shownNumber = shown;
    a.bannerId = picture;
    return a;
}

pk::activeOnePonitUi award(int id, int points) {
    pk::activeOnePonitUi a{};
    a.awardId = id;
    a.pointsNeeded = points;
    a.itemId = kSword;
    a.itemCount = 2;
    return a;
}

pk::activeRealData live(int id, int progress, int claimed) {
    pk::activeRealData d{};
    d.activityId = id;
    d.progress = progress;
    d.claimed = claimed;
    return d;
}

// Ids 11 to 15 and needs 100 to 500 rise together, so a slot's tag and its number can both be
// worked out from its position.
std::vector<pk::activeOnePonitUi> fiveAwards() {
    return {award(11, 100), award(12, 200), award(13, 300), award(14, 400), award(15, 500)};
}

class PushActiveTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        // A row's title is text 3062 plus the activity's kind: 3071 for kind 9, 3067 for kind 5,
        // 3063 for kind 1. Kind 18 is outside that run and uses 3339. Text 3081 is the time
        // window, and the rest read as T and their number.
        useTextPool(3400, [](int i) {
            if (i == 3071) return std::string("mount %d.%d");
            if (i == 3081) return std::string("%d/%d %d:%d - %d/%d %d:%d");
            if (i == 3062 + 5) return std::string("dungeons %d");
            if (i == 3339) return std::string("wings %d");
            if (i == 3063) return std::string("%s%s%n");  // a pool text that does not fit its number
            return "T" + std::to_string(i);
        });
        // Tips live in a singleton, so those of an earlier test are dropped here.
        MessageTips::instance()->unInit();
        // Only 500 and 501 have item rows. The bonus item 999 is left out on purpose, to get a
        // reward cell without an item.
        useItems(R"({"group": "item", "tables": [{"name": "item",
            "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "maxAmount"],
            "rows": [[500, "Feather", 3, 1, 2, 500, 99], [501, "Sword", 15, 1, 3, 501, 1]]}]})");
        panel = CActivePushZOR::instance();
        ASSERT_NE(panel->getRoot(), nullptr);
    }
    void TearDown() override {
        // The leave step drops the panel's widgets and activities while the text pool still
        // exists, and the next test then gets a newly built panel.
        testsupport::runWorldStep(WorldPhase::Leave, "CActivePushZOR");
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // Start and end default to 0 for tests that do not look at the time window. The lists are
    // taken by value so that they can be moved into the message.
    void announce(std::vector<pk::activeOneUi> rows, std::vector<pk::activeOnePonitUi> awards = fiveAwards(),
                  int start = 0, int end = 0) {
        pk::GS2U_ActiveLimitTimeUi m{};
        m.iconId = 1;
        m.startTime = start;
        m.endTime = end;
        m.open = 1;
        m.activities = std::move(rows);
        m.pointAwards = std::move(awards);
        pk::OnGS2U_ActiveLimitTimeUi(&m);
    }
    // The taken list holds award ids, not slot numbers.
    void state(int points, std::vector<pk::activeRealData> rows, std::vector<int> taken = {}) {
        pk::GS2U_ActiveRealData m{};
        m.points = points;
        m.claimedAwards = std::move(taken);
        m.activities = std::move(rows);
        pk::OnGS2U_ActiveRealData(&m);
    }
    void claimReply(int result, int id, int points) {
        pk::GS2U_DrewLimitActiveTips m{};
        m.result = result;
        m.activityId = id;
        m.points = points;
        pk::OnGS2U_DrewLimitActiveTips(&m);
    }
    // The ids come in the panel's current display order, which changes with each state or
    // successful claim.
    std::vector<int> order() const {
        std::vector<int> ids;
        for (const activeOneInfo& a : panel->getActivities()) ids.push_back(a.id);
        return ids;
    }
    UI* slot(const char* name, int k) { return panel->getRoot()->findUI(name + std::to_string(k)); }
    // The row of an activity (the first one when ids repeat).
    UI* row(int id) {
        auto it = panel->getRows().find(id);
        return it == panel->getRows().end() ? nullptr : it->second->getRoot();
    }
    // A missing widget counts as hidden, so a check that something is hidden does not prove that
    // it exists.
    static bool shown(UI* w) { return w && w->isVisible(); }
    static std::string text(UI* root, const char* name) {
        UI* w = root ? root->findUI(name) : nullptr;
        // The marker keeps a missing widget apart from one whose text is empty, which some tests
        // expect.
        return w ? w->getText() : "<none>";
    }
    CActivePushZOR* panel = nullptr;
};

TEST_F(PushActiveTest, RowsComeSortedByIdThenGroupedReachableRunningClaimed) {
    // Equal ids keep the order they came in (told apart by their shown number).
    announce(
        {activity(305, 10, 1), activity(102, 5), activity(305, 20, 2), activity(201, 3), activity(110, 4)});
    EXPECT_EQ(order(), (std::vector<int>{102, 110, 201, 305, 305}));
    EXPECT_EQ(panel->getActivities()[3].shownNumber, 1);
    EXPECT_EQ(panel->getActivities()[4].shownNumber, 2);

    // 102 claimed, 201 reached, 305 both in progress (the second reached), 110 untouched.
    state(50, {live(102, 5, 1), live(201, 3, 0), live(305, 12, 0)});
    EXPECT_TRUE(panel->isShow());
    // Within each group the ids still rise: 201 and 305 can be claimed, 110 and 305 are running,
    // 102 is claimed. Progress 12 meets the target 10 of one 305 row but not the 20 of the other,
    // so the id stands in two groups. 110 has no live entry and counts as 0 of 4.
    EXPECT_EQ(order(), (std::vector<int>{201, 305, 110, 305, 102}));
    ASSERT_EQ(panel->getRows().size(), 5u) << "one row per activity sent, repeated ids too";

    struct Case {
        int id;
        bool claim, jump, claimed;
        const char* progress;
    } cases[] = {{201, true, false, false, "<C=0,255,0>3/3</C>"},
                 {110, false, true, false, "<C=255,0,0>0/4</C>"},
                 {102, false, false, true, "<C=0,255,0>5/5</C>"}};
    for (const Case& c : cases) {
        UI* r = row(c.id);
        ASSERT_NE(r, nullptr) << c.id;
        EXPECT_EQ(shown(r->findUI("button_31")), c.claim) << c.id;
        EXPECT_EQ(shown(r->findUI("button_32")), c.jump) << c.id;
        EXPECT_EQ(shown(r->findUI("title_lingqu1")), c.claimed) << c.id;
        EXPECT_EQ(text(r, "null4"), c.progress) << c.id;
    }
    // The rows stack downwards from the top of the list, in display order.
    auto* list = dynamic_cast<UIScrollView*>(panel->getRoot()->findUI("null5"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getChildrenCount(), 5u);
    const int h = row(201)->getHeight();
    // Each row takes its height plus a gap of 2. The first is one such step below the top and the
    // fifth five steps, so these two checks fix the direction and the spacing.
    EXPECT_FLOAT_EQ(row(201)->getPositionY(), static_cast<float>(list->getHeight() - (h + 2)));
    EXPECT_FLOAT_EQ(row(102)->getPositionY(), static_cast<float>(list->getHeight() - 5 * (h + 2)));
}

TEST_F(PushActiveTest, TitlesProgressAndRewardsFollowTheActivityKind) {
    // 900 is kind 9 (tenths), 10500 is kind 5, 1800 kind 18, 100 kind 1 with a misfitting text.
    announce(
        {activity(900, 25), activity(10500, 1234567), activity(1800, 4), activity(100, 2), activity(301, 0)});
    state(0, {live(900, 7, 0), live(10500, 20000, 0), live(301, 9, 0)});
    // The target 25 is in tenths and reads 2.5 in the title. The progress line divides by ten and
    // drops the rest, so 7 becomes 0 and 25 becomes 2.
    EXPECT_EQ(text(row(900), "null1"), "mount 2.5");
    EXPECT_EQ(text(row(900), "null4"), "<C=255,0,0>0/2</C>") << "both divided by ten before shortening";
    EXPECT_EQ(text(row(10500), "null1"), "dungeons 1234567");
    // From ten thousands on, the number is shortened to one decimal, cut and not rounded: 1234567
    // is 123.4567 w and reads 123.4w. The title above keeps the full number.
    EXPECT_EQ(text(row(10500), "null4"), "<C=255,0,0>2.0w/123.4w</C>");
    EXPECT_EQ(text(row(1800), "null1"), "wings 4");
    // Text 3063 asks for strings and a write-back where a number is given. Passing it straight to
    // a printf call would read wrong arguments, so this also checks that the row is still built
    // around it.
    EXPECT_EQ(text(row(100), "null3"), "7");
    // A target of 0 keeps only its title and rewards.
    UI* bare = row(301);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(text(bare, "null4"), "");
    EXPECT_EQ(text(bare, "null3"), "");
    // Progress 9 is above the target 0, so without its own case this row would count as reached
    // and offer a claim.
    EXPECT_FALSE(shown(bare->findUI("button_31")));
    EXPECT_FALSE(shown(bare->findUI("button_32")));
    EXPECT_FALSE(shown(bare->findUI("title_lingqu1")));
    // The first reward has an item row: its cell opens that item's tooltip; the second has none.
    UI* first = row(900)->findUI("GridBase1");
    UI* second = row(900)->findUI("GridBase2");
    // The cell's user data holds the item id itself in place of a pointer, and null means there is
    // no item to open a tooltip for.
    EXPECT_EQ(reinterpret_cast<intptr_t>(first->getUserData()), kFeather);
    EXPECT_EQ(first->findUI("item")->getText(), "3");
    EXPECT_EQ(second->getUserData(), nullptr);
    EXPECT_EQ(second->findUI("item")->getText(), "");
}

TEST_F(PushActiveTest, PointAwardsFillTheSlotsInReverseAndMarkReachedAndTaken) {
    announce({activity(102, 5)});
    for (int k = 1; k <= 5; ++k) {
        // Slot k shows the award at position 6 - k.
        EXPECT_EQ(text(panel->getRoot(), ("null1" + std::to_string(k)).c_str()),
                  std::to_string((6 - k) * 100))
            << k;
        // The tag is the award's id: slot 1 holds award 15 and slot 5 award 11. Matching the taken
        // list goes by this id.
        EXPECT_EQ(slot("title_lingqu", k)->getTag(), 16 - k) << k;
        EXPECT_EQ(reinterpret_cast<intptr_t>(slot("GridBase", k)->getUserData()), kSword) << k;
    }
    // Points equal to a slot's need reach it.
    state(300, {}, {15, 12, 77});
    EXPECT_EQ(panel->getnowPoint(), 300);
    EXPECT_EQ(text(panel->getRoot(), "null7"), "300");
    const bool reached[5] = {false, false, true, true, true};
    const bool taken[5] = {false, false, false, true, false};  // award 12 sits in slot 4; 15 in 1
    // Award 15 needs 500 points and only 300 are held, yet slot 1 is marked: the taken mark
    // follows the list alone and not the points.
    const bool takenFirst[5] = {true, false, false, true, false};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(shown(slot("Day2", k)), reached[k - 1]) << k;
        EXPECT_EQ(shown(slot("title_lingqu", k)), takenFirst[k - 1]) << k;
    }
    // The taken list alone replaces the marks; an id of no current award marks nothing.
    pk::GS2U_LaPointDrewList list{};
    // Award 15 is no longer listed, so the mark on slot 1 must go. Ids 12 and 77 show that a known
    // one stays and an unknown one is passed over.
    list.claimedAwards = {12, 77};
    pk::OnGS2U_LaPointDrewList(&list);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(shown(slot("title_lingqu", k)), taken[k - 1]) << k;
}

TEST_F(PushActiveTest, AnAwardListOfAnyLengthStaysInsideTheFiveSlots) {
    struct Case {
        size_t count;
        int filled;  // slots with an award, from slot 5 down
    } cases[] = {{3, 3}, {1, 1}, {7, 5}, {5, 5}};
    // The cases share one panel, so going from three awards to one also checks that slots 3 and 4
    // are emptied again. With seven awards the last two find no slot, and their ids in the taken
    // list mark nothing.
    for (const Case& c : cases) {
        std::vector<pk::activeOnePonitUi> awards;
        for (size_t i = 0; i < c.count; ++i)
            awards.push_back(award(20 + static_cast<int>(i), 10 * (static_cast<int>(i) + 1)));
        announce({activity(102, 5)}, awards);
        state(1000, {}, {20, 21, 22, 23, 24, 25, 26});
        for (int k = 1; k <= 5; ++k) {
            // The first award goes to slot 5, so three awards fill slots 5, 4 and 3. An empty slot
            // has a need of 0, which 1000 points would meet, so it must be left out of the reached
            // marks by itself.
            const bool has = k > 5 - c.filled;
            EXPECT_EQ(shown(slot("Day2", k)), has) << c.count << " slot " << k;
            EXPECT_EQ(shown(slot("title_lingqu", k)), has) << c.count << " slot " << k;
            EXPECT_EQ(shown(slot("null1", k)), has) << c.count << " slot " << k;
            EXPECT_EQ(panel->getPointsNeeded()[k - 1], has ? 10 * (6 - k) : 0) << c.count << " slot " << k;
        }
    }
    // An empty list keeps the slots of the last one.
    announce({activity(102, 5)}, {});
    // Slot 1 still has the fifth award of the last case, which needs 50.
    EXPECT_EQ(panel->getPointsNeeded()[0], 50);
}

TEST_F(PushActiveTest, ButtonsSendTheClaimsAndRepliesRedrawOrTip) {
    connect();
    announce({activity(201, 3), activity(102, 5)});
    state(10, {live(201, 3, 0), live(102, 1, 0)});
    // The row and the panel each have a button_31, and the root the search starts from decides
    // which is pressed. The row's button sends frame 1565 with the activity's id, the panel's
    // sends 1566 with no body.
    press(row(201)->findUI("button_31"));
    press(panel->getRoot()->findUI("button_31"));
    const auto claims = gameuitest::framesWithId(*m_server, 1565, 1);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(gameuitest::ints(claims[0].body), (std::vector<int32_t>{201}));
    const auto points = gameuitest::framesWithId(*m_server, 1566, 1);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_TRUE(points[0].body.empty());

    // A success marks the activity claimed (it moves to the end) and takes the new points.
    claimReply(1, 201, 120);
    EXPECT_EQ(order(), (std::vector<int>{102, 201}));
    EXPECT_TRUE(shown(row(201)->findUI("title_lingqu1")));
    EXPECT_EQ(panel->getnowPoint(), 120);

    // Text 3082 minus the result gives the tip for 0 and -2, while -7 has a text of its own.
    // INT_MIN cannot be negated within an int, so it must end without a tip.
    struct Case {
        int result;
        const char* tip;
    } failures[] = {{-7, "T3238"}, {0, "T3082"}, {-2, "T3084"}, {INT_MIN, nullptr}};
    for (const Case& c : failures) {
        gameuitest::clearTips();
        claimReply(c.result, 102, 999);
        EXPECT_EQ(plainTips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{})
            << c.result;
        // The reply carries 999 points, but a failure must leave the held 120 alone.
        EXPECT_EQ(panel->getnowPoint(), 120) << c.result;
    }
}

TEST_F(PushActiveTest, EachActivityKindJumpsToItsFeature) {
    struct Case {
        int type;
        PushJump to;
        int function;
    } cases[] = {{0, PushJump::None, -1},
                 {1, PushJump::Recharge, 11},
                 {2, PushJump::GoldShop, 5},
                 {3, PushJump::Welfare, -1},
                 {4, PushJump::Ladder, 29},
                 {5, PushJump::Daily, 7},
                 {6, PushJump::Daily, 7},
                 {7, PushJump::Recharge, 11},
                 {8, PushJump::VipWelfare, -1},
                 {9, PushJump::Mount, 1},
                 {10, PushJump::Daily, 7},
                 {12, PushJump::Daily, 7},
                 {13, PushJump::CompanionWheel, 32},
                 {14, PushJump::CompanionShop, 31},
                 {15, PushJump::Daily, 7},
                 {17, PushJump::Daily, 7},
                 {18, PushJump::Wings, 35},
                 {21, PushJump::Wings, 35},
                 {23, PushJump::Wings, 35},
                 {24, PushJump::Guild, -1},
                 {25, PushJump::Expedition, -1},
                 {26, PushJump::None, -1},
                 {99, PushJump::None, -1},
                 {-3, PushJump::None, -1}};
    for (const Case& c : cases) {
        // The type is first turned into a jump index, one lower for the recharge types 1 and 7,
        // which OpenUIByType takes as 0 and 6. The function -1 goes with real targets such as
        // Guild too, so only PushJump::None says that a jump leads nowhere.
        const PushJumpTarget t = pushJumpOf(pushJumpIndexOfType(c.type));
        EXPECT_EQ(t.to, c.to) << c.type;
        EXPECT_EQ(t.function, c.function) << c.type;
    }
    // Kinds come from the id modulo 10000; a jump that leads nowhere opens nothing.
    EXPECT_EQ(activityTypeOf(10950), 9);
    EXPECT_EQ(activityTypeOf(950), 9);
    EXPECT_FALSE(OpenUIByType(pushJumpIndexOfType(0)));
    EXPECT_FALSE(OpenUIByType(-100));
}

// The recharge jumps (activity types 1 and 7) open the window through the scene's entry.
TEST_F(PushActiveTest, TheRechargeJumpsGoThroughTheScenesRechargeEntry) {
    int recharges = 0;
    RechargeUIHooks hooks;
    hooks.recharge = [&recharges] { ++recharges; };
    // The hooks are static and this one refers to a local counter, so they must be cleared before
    // the test returns. The checks between are EXPECT and not ASSERT, so a failure still reaches
    // that line.
    CRechargeUI::setHooks(hooks);
    EXPECT_TRUE(OpenUIByType(0));
    EXPECT_EQ(recharges, 1);
    EXPECT_TRUE(OpenUIByType(6));
    EXPECT_EQ(recharges, 2);
    CRechargeUI::setHooks(RechargeUIHooks{});
}

TEST_F(PushActiveTest, TheTimeWindowIsShownInUtc) {
    // 2026-03-05 08:07 to 2026-12-31 23:59 UTC.
    announce({activity(102, 5)}, fiveAwards(), 1772698020, 1798761540);
    // Numbers are written without leading zeros, so seven minutes past eight reads 8:7. Months
    // count from 1, unlike the tm_mon field of the C library. Using UTC keeps the result the same
    // in whatever zone the test runs.
    EXPECT_EQ(text(panel->getRoot(), "null3"), "3/5 8:7 - 12/31 23:59");
}

TEST_F(PushActiveTest, ASecondAnnouncementReplacesEverything) {
    announce({activity(102, 5), activity(201, 3)});
    state(10, {live(102, 5, 1)});
    EXPECT_EQ(panel->getPictureId(), 11);
    announce({activity(305, 9, 7, 12)},
             {award(31, 1), award(32, 2), award(33, 3), award(34, 4), award(35, 5)});
    EXPECT_EQ(order(), (std::vector<int>{305}));
    state(0, {});
    EXPECT_EQ(panel->getPictureId(), 12) << "the panel shows the first activity's picture";
    // The old first activity was claimed and the new one takes its place, so a mark kept by
    // position would show up here.
    EXPECT_EQ(panel->getActivities()[0].claimed, 0);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(panel->getPointsNeeded()[k - 1], 6 - k) << k;
    EXPECT_EQ(slot("title_lingqu", 1)->getTag(), 35);
}

TEST_F(PushActiveTest, TeardownForgetsTheWidgetsAndTheNextUseRebuilds) {
    announce({activity(102, 5), activity(201, 3)});
    state(10, {});
    ASSERT_EQ(panel->getRows().size(), 2u);
    // The step reports that one entry ran. The panel object itself remains, so the pointer can
    // still be used to see that root, rows and activities are gone.
    ASSERT_EQ(testsupport::runWorldStep(WorldPhase::Leave, "CActivePushZOR"), 1);
    EXPECT_EQ(panel->getRoot(), nullptr);
    EXPECT_TRUE(panel->getRows().empty());
    EXPECT_TRUE(panel->getActivities().empty());
    // Replies after the teardown reach a rebuilt panel; with no event they draw an empty list.
    claimReply(1, 102, 5);
    state(0, {live(102, 1, 0)});
    CActivePushZOR* again = CActivePushZOR::instance();
    ASSERT_NE(again->getRoot(), nullptr);
    EXPECT_TRUE(again->getRows().empty());
    // The close button closes it.
    press(again->getRoot()->findUI("CloseButton1"));
}

}  // namespace

// `Instance()`, the name the other panels reach the panel by, is the panel itself and builds it
// again after its teardown.
TEST_F(PushActiveTest, TheAccessorByItsCalledNameBuildsThePanelWheneverItIsNot) {
    EXPECT_EQ(CActivePushZOR::Instance(), panel);
    ASSERT_NE(panel->getRoot(), nullptr);
    // Called directly here, without the world step. The object stays the same and just its widgets
    // are dropped, which is why the old pointer can be compared with what Instance() returns and
    // has a root again afterwards.
    panel->UnInit();
    ASSERT_EQ(panel->getRoot(), nullptr);
    EXPECT_EQ(CActivePushZOR::Instance(), panel);
    EXPECT_NE(panel->getRoot(), nullptr);
}
