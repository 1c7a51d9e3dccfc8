// The lucky wheel: the light's step count and timing, the won-lamp skip (bounded when every lamp
// is won), stop cells off the ring, refusals, the history order and a full history, the busy and
// reset buttons, and the wheel bag window's requests.

#include "gameui/ZORGift/ZORGift.h"

#include <gtest/gtest.h>

#include "PanelEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/ActiVariant.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/ZORGiftPack/ZORGiftPack.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

constexpr int kWheelStart = 1318;
constexpr int kMoveOne = 1320;
constexpr int kMoveAll = 1321;

// A text shows up as its own number, so a test can name the tip it expects. Text 2427 also has two
// placeholders, which lets the reset test read the cost out of the box.
std::string poolText(int n) {
    if (n == 2427) return "T2427 %d %d";
    return "T" + std::to_string(n);
}

constexpr const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[5001, "Gem", 3, 1, 2, 5001, 0, 99], [5002, "Wing Feather", 3, 1, 3, 5002, 0, 99],
             [4127, "Handkerchief", 3, 1, 1, 4127, 0, 99]]}]})";

// Here extra2 is the won flag and extra3 the order number of the win. The defaults describe a lamp
// that has not been won.
pk::wheel prize(int cell, int item, int count, int won = 0, int order = 0) {
    pk::wheel w;
    w.position = static_cast<int8_t>(cell);
    w.itemDataId = item;
    w.count = count;
    w.extra2 = static_cast<int8_t>(won);
    w.extra3 = order;
    return w;
}

// Both windows are singletons that outlive a test, so each test takes them down and builds them
// again. Text, items, the hero and the connection are in place before instance() is called.
class ZORGiftTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3400, poolText);
        useItems(kItems);
        hero = testsupport::enterTestHero(registry, 40);
        MessageTips::instance()->unInit();
        connect();
        CZORGiftPack::object().UnInit();
        // -1 stands for no chosen cell, the value the bag window also returns to after a request.
        CZORGiftPack::object().setSelectedCell(-1);
        CZORGift::object().UnInit();
        pack = CZORGiftPack::instance();
        wheel = CZORGift::instance();
        ASSERT_TRUE(wheel->isInit());
        ASSERT_TRUE(pack->isInit());
    }
    void TearDown() override {
        while (!MessageBoxUI::getBoxs().empty()) MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
        // The windows go before the registry, the texts and the base environment they were built
        // on.
        CZORGift::object().UnInit();
        CZORGiftPack::object().UnInit();
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // A list of prizes on every lamp, the given ones won.
    void fillWheel(std::initializer_list<int> won = {}) {
        pk::GS2U_wheelInfo m;
        for (int i = 0; i < CZORGift::kLamps; ++i) {
            const bool w = std::find(won.begin(), won.end(), i) != won.end();
            // Even lamps hold item 5001 and odd ones 5002, with counts from 1 to 18. A won lamp
            // uses its own index as order number, so lamps 3 and 4 carry orders 3 and 4.
            m.wheelList.push_back(prize(i, i % 2 ? 5002 : 5001, i + 1, w ? 1 : 0, w ? i : 0));
        }
        wheel->OnGS2U_wheelInfo(&m);
    }
    // Goes straight to the wheel, past the shared message handler that first asks whether the
    // wheel awaits a result. That is why tests can spin it without calling Start. The cell is
    // passed on at full width, so values far off the ring arrive unchanged.
    void result(int code, int cell) {
        pk::U2GS_wheelResult r;
        r.result = static_cast<int8_t>(code);
        r.slotIndex = cell;
        wheel->OnU2GS_wheelResult(&r);
    }
    // One step of the light: lets the waiting time run out, then steps.
    void stepOnce() {
        wheel->Update(wheel->getStepTimer());
        wheel->Update(0.f);
    }
    void runToRest(int limit = 2000) {
        // The limit turns a wheel that does not come to rest into a failed check instead of a
        // hang. At 0.4 s, a frame is longer than the longest wait between steps that the timing
        // test expects, 0.30 s.
        for (int i = 0; i < limit && wheel->isBusy(); ++i) wheel->Update(0.4f);
    }
    UI* button(UI* root, const char* name) { return root ? root->findUI(name) : nullptr; }
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    ActorManager registry;
    CHero* hero = nullptr;
    CZORGift* wheel = nullptr;
    CZORGiftPack* pack = nullptr;
};

TEST_F(ZORGiftTest, TheLightStopsOnTheServersCellAfterTwoOrThreeTurns) {
    fillWheel();
    const struct {
        int cell;
        int steps;
    } cases[] = {{0, 54}, {8, 62}, {9, 45}, {17, 53}, {3, 57}};
    int from = 0;
    for (const auto& c : cases) {
        result(0, c.cell);
        // The distance is counted forward on the ring of 18, so from 17 to 3 it is 3 - 17 + 18 =
        // 4. Up to 8 lamps ahead the light adds three full turns, further ahead two, which keeps a
        // spin between 45 and 62 steps.
        int d = c.cell - from;
        if (d < 0) d += 18;
        ASSERT_TRUE(wheel->isSpinning());
        // The step counts in the table hold for a start at lamp 0, so they are compared only while
        // the light starts there. From lamp 8 to lamp 9, for example, the spin takes 1 + 54 = 55
        // steps and the formula below checks it.
        if (from == 0) {
            EXPECT_EQ(wheel->getTotalSteps(), c.steps) << c.cell;
        }
        EXPECT_EQ(wheel->getTotalSteps(), d <= 8 ? d + 54 : d + 36) << c.cell;
        while (wheel->isSpinning()) stepOnce();
        EXPECT_EQ(wheel->getLampPos(), c.cell);
        EXPECT_TRUE(wheel->getLampLight(c.cell)->isVisible());
        // After the last step the wheel stays busy until the prize has landed, and the won mark is
        // checked only after that.
        runToRest();
        EXPECT_FALSE(wheel->isBusy());
        // The prize landed: its lamp is marked won and its record carries the next order number.
        EXPECT_TRUE(wheel->getLampWonMark(c.cell)->isVisible());
        // The light stays where it stopped, so the next distance counts from this lamp and not
        // from 0.
        from = c.cell;
        // Clear the marks so the next spin runs over every lamp.
        fillWheel();
    }
}

TEST_F(ZORGiftTest, TheLightSpeedsUpThenSlowsDown) {
    fillWheel();
    result(0, 0);
    ASSERT_EQ(wheel->getTotalSteps(), 54);
    // The wait before the first step is already short; the slow start begins with the wait that
    // the first step sets.
    EXPECT_FLOAT_EQ(wheel->getStepTimer(), 0.02f);
    std::vector<float> waits;
    while (wheel->isSpinning()) {
        stepOnce();
        waits.push_back(wheel->getStepTimer());
    }
    ASSERT_EQ(waits.size(), 54u);
    // Entry k - 1 is the wait set by step k: 0.20 s after the first step, falling by 0.02 s a step
    // to 0.02 s after the tenth.
    for (int k = 1; k <= 10; ++k) EXPECT_NEAR(waits[k - 1], (11 - k) * 0.02f, 1e-5) << k;
    EXPECT_NEAR(waits[20], 0.02f, 1e-5);
    // Ten steps left waits 0.03 s, one step left 0.30 s.
    EXPECT_NEAR(waits[54 - 10 - 1], 0.03f, 1e-5);
    // An entry is taken after its step, so the wait with n steps left is at index 54 - n - 1: 43
    // for ten left and 52 for one left.
    EXPECT_NEAR(waits[54 - 1 - 1], 0.30f, 1e-5);
}

TEST_F(ZORGiftTest, EachLampHoldsItsPrizeIconAndAWonMarkOverItsMiddle) {
    // No wheel list has been sent yet, so icon and mark exist from the moment the window is built,
    // with the mark hidden. The two are told apart by name and tag, 2 for the icon and 1 for the
    // mark.
    UI* cell = wheel->getLampCell(0);
    ASSERT_NE(cell, nullptr);
    UI* icon = wheel->getLampIcon(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getName(), "item");
    EXPECT_EQ(icon->getTag(), 2);
    UI* mark = wheel->getLampWonMark(0);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getName(), "lingqu");
    EXPECT_EQ(mark->getTag(), 1);
    EXPECT_FALSE(mark->isVisible());
    // Its middle stands on the cell's middle, not on the cell's corner.
    EXPECT_NEAR(mark->getPosition().x + mark->getWidth() / 2.f, cell->getWidth() / 2.f, 1.f);
    EXPECT_NEAR(mark->getPosition().y + mark->getHeight() / 2.f, cell->getHeight() / 2.f, 1.f);
}

TEST_F(ZORGiftTest, WonLampsArePassedOverAtAStepEach) {
    fillWheel({3, 4});
    // Two lamps ahead makes 2 + 54 = 56 steps, so 54 are left when the light first reaches lamp 2.
    result(0, 2);
    // The light runs from lamp 0 to lamp 2.
    stepOnce();
    stepOnce();
    ASSERT_EQ(wheel->getLampPos(), 2);
    const int left = wheel->getStepsLeft();
    stepOnce();
    EXPECT_EQ(wheel->getLampPos(), 5);
    EXPECT_EQ(wheel->getPreviousLamp(), 2);
    // Lamps 3 and 4 each cost a step and so does the move onto 5, which takes the count from 54 to
    // 51. If the passed lamps were free, the light would run out of steps on the wrong lamp.
    EXPECT_EQ(wheel->getStepsLeft(), left - 3);
    EXPECT_FALSE(wheel->getLampLight(2)->isVisible());
}

TEST_F(ZORGiftTest, EveryLampWonStillEndsTheSpin) {
    std::initializer_list<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    fillWheel(all);
    // From lamp 0 this is 5 + 54 = 59 steps. With no free lamp to stop on, a step can use up a
    // whole turn of 18, so the count is spent after about four steps.
    result(0, 5);
    ASSERT_TRUE(wheel->isSpinning());
    int frames = 0;
    // The frame limit makes an endless spin fail the check below instead of hanging the test.
    while (wheel->isSpinning() && frames < 500) {
        stepOnce();
        ++frames;
    }
    EXPECT_FALSE(wheel->isSpinning());
    // One turn per step at most: a handful of steps, not an endless loop.
    EXPECT_LE(frames, 5);
    runToRest();
    EXPECT_FALSE(wheel->isBusy());
}

TEST_F(ZORGiftTest, AStopCellOffTheRingIsDropped) {
    fillWheel();
    // -1 and 18 lie just outside the valid cells 0 to 17; the other two are far off on either
    // side.
    for (int cell : {-1, 18, 127, -100000}) {
        // Start puts the wheel into its waiting state first, so the test also shows that a dropped
        // result ends the wait. Otherwise the buttons would stay locked.
        wheel->Start();
        ASSERT_TRUE(wheel->awaitsResult());
        result(0, cell);
        EXPECT_FALSE(wheel->isSpinning()) << cell;
        EXPECT_FALSE(wheel->isBusy()) << cell;
    }
    // Lamp indices off the ring in the wheel list are skipped as well.
    pk::GS2U_wheelInfo m;
    // Both prizes off the ring are flagged as won, so using their index would mean touching a mark
    // that does not exist. Lamp 1 is valid and not won, so its mark stays hidden.
    m.wheelList = {prize(-3, 5001, 1, 1, 1), prize(40, 5002, 1, 1, 2), prize(1, 5002, 7)};
    wheel->OnGS2U_wheelInfo(&m);
    EXPECT_FALSE(wheel->getLampWonMark(1)->isVisible());
}

TEST_F(ZORGiftTest, RefusalsShowTheirTextAndFreeTheButtons) {
    const struct {
        int code;
        const char* tip;
    } cases[] = {{-1, "T2125"}, {-2, "T2126"},  {-3, "T2127"},       {-4, "T2167"},
                 {-5, "T2168"}, {5, "Error:5"}, {-100, "Error:-100"}};
    // Codes without a text of their own, here 5 and -100, show the number itself. A positive code
    // is a refusal too.
    for (const auto& c : cases) {
        MessageTips::instance()->unInit();
        wheel->Start();
        result(c.code, 3);
        EXPECT_FALSE(wheel->isBusy()) << c.code;
        const auto shown = tips();
        ASSERT_FALSE(shown.empty()) << c.code;
        EXPECT_EQ(shown.back(), c.tip);
    }
    wheel->Start();
    // Code -6 answers with a message box instead of a tip, and it frees the wheel like the others.
    result(-6, 3);
    EXPECT_FALSE(wheel->isBusy());
    EXPECT_EQ(gameuitest::boxText(), "T2471");
}

TEST_F(ZORGiftTest, ABusyWheelAnswersEveryButtonWithItsTip) {
    fillWheel();
    wheel->Start();
    ASSERT_EQ(frames(1).back().id, kWheelStart);
    // Cleared after the start, so the tips read below come from the button presses.
    MessageTips::instance()->unInit();
    for (const char* name : {"button_15", "CloseButton1", "button_31"}) {
        gameuitest::press(button(wheel->getRoot(), name), TEventType_TouchBegan);
        ASSERT_FALSE(tips().empty()) << name;
        EXPECT_EQ(tips().back(), "T2136") << name;
    }
    // This is the start button. Pressed while a result is awaited, it must not send a second
    // request, or the player could be charged for two spins.
    gameuitest::press(button(wheel->getPage(), "buttond1"), TEventType_TouchBegan);
    // Still the one request.
    EXPECT_EQ(frames(0).size(), 1u);
}

TEST_F(ZORGiftTest, ResetAsksWithItsCostUntilFiveResets) {
    pk::ActVariantData v;
    // Variant 12 carries the number of resets already used, shown against the limit of five.
    v.index = 12;
    v.value = 2;
    wheel->OnActVariantData(&v);
    EXPECT_EQ(gameuitest::textOf(wheel->getRoot(), "null15"), "2/5");
    gameuitest::press(button(wheel->getRoot(), "button_15"), TEventType_TouchBegan);
    EXPECT_EQ(gameuitest::boxText(), "T2427 150 150");
    // The box is closed so that the empty list checked below shows that the press at the limit
    // opened none.
    MessageBoxUI::deleteBox(MessageBoxUI::getBoxs().back());
    v.value = 5;
    wheel->OnActVariantData(&v);
    EXPECT_EQ(gameuitest::textOf(wheel->getRoot(), "null15"), "5/5");
    gameuitest::press(button(wheel->getRoot(), "button_15"), TEventType_TouchBegan);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    EXPECT_EQ(tips().back(), "T2123");
}

// Activity variants 12 to 14 as they arrive belong to the companion wheel; this panel hears
// them only through its own operation.
TEST_F(ZORGiftTest, TheArrivingActivityVariantsLeaveTheCountersAlone) {
    for (int index = 12; index <= 14; ++index) {
        pk::ActVariantData v;
        v.index = index;
        v.value = 3;
        pk::OnActVariantData(&v);
        // The variant store is shared between tests, so each value is put back to 0.
        CActiVariant::instance().setActVariant(index, 0);
    }
    EXPECT_EQ(wheel->getResetCount(), 0);
    EXPECT_EQ(wheel->getSpinsUsed(), 0);
    EXPECT_NE(gameuitest::textOf(wheel->getRoot(), "null15"), "3/5");
}

TEST_F(ZORGiftTest, CountersFollowTheActivityVariants) {
    const struct {
        int resets, spins;
        const char *cost, *free, *left;
    } cases[] = {{0, 0, "0", "1", "8"}, {0, 1, "2", "0", "7"}, {1, 0, "1", "0", "8"}, {2, 8, "9", "0", "0"}};
    // A spin costs the spins used plus one: 2 after one spin, 9 after eight. The free spin exists
    // only while both resets and spins are 0, so after a reset the first spin costs 1. The spins
    // left are 8 minus those used.
    for (const auto& c : cases) {
        pk::ActVariantData v;
        v.index = 12;
        v.value = c.resets;
        wheel->OnActVariantData(&v);
        // The same message is reused for the second counter. The labels are read only after both
        // have arrived, because the free spin depends on both.
        v.index = 13;
        v.value = c.spins;
        wheel->OnActVariantData(&v);
        EXPECT_EQ(gameuitest::textOf(wheel->getPage(), "null4"), c.cost) << c.resets << "/" << c.spins;
        EXPECT_EQ(gameuitest::textOf(wheel->getPage(), "null8"), c.free) << c.resets << "/" << c.spins;
        EXPECT_EQ(gameuitest::textOf(wheel->getPage(), "null2"), c.left) << c.resets << "/" << c.spins;
    }
    pk::ActVariantData claims;
    // Variant 14 feeds two labels on the root, not on the wheel page.
    claims.index = 14;
    claims.value = 2;
    wheel->OnActVariantData(&claims);
    EXPECT_EQ(gameuitest::textOf(wheel->getRoot(), "null7"), "T2131");
    EXPECT_EQ(gameuitest::textOf(wheel->getRoot(), "null8"), "T2132");
}

TEST_F(ZORGiftTest, TheHistoryShowsTheEightOldestWinsAndAFullHistoryStillLands) {
    pk::GS2U_wheelInfo m;
    // Ten wins sent out of order; lamp 17 is left to win.
    const int orders[] = {9, 3, 7, 1, 10, 2, 8, 4, 6, 5};
    for (int i = 0; i < 10; ++i) m.wheelList.push_back(prize(i, 5001 + i % 2, 1, 1, orders[i]));
    for (int i = 10; i < 18; ++i) m.wheelList.push_back(prize(i, 5001, 1));
    wheel->OnGS2U_wheelInfo(&m);
    // The history row has eight cells, so the count stops at 8 although ten lamps are won.
    EXPECT_EQ(wheel->getHistoryCount(), 8);
    EXPECT_EQ(wheel->getOrderBase(), 0);
    std::vector<pk::wheel> won;
    for (const pk::wheel& w : wheel->getWheel())
        if (w.extra2) won.push_back(w);
    // Sorted with the panel's own comparison, which puts the lowest order first. The eighth entry
    // has order 8, so the wins with orders 9 and 10, on lamps 0 and 4, are the ones without a
    // cell.
    std::stable_sort(won.begin(), won.end(), gSortHistoyItem);
    ASSERT_EQ(won.size(), 10u);
    EXPECT_EQ(won.front().extra3, 1);
    EXPECT_EQ(won[7].extra3, 8);
    // A ninth and tenth win have no cell to fly to: the prize lands where it stopped.
    result(0, 17);
    runToRest();
    EXPECT_FALSE(wheel->isBusy());
    EXPECT_FALSE(wheel->getFlyRoot()->isVisible());
    EXPECT_TRUE(wheel->getLampWonMark(17)->isVisible());
    EXPECT_EQ(wheel->getWheel()[17].extra2, 1);
}

// Every history cell is emptied and given its blank sub-image 1 "aaa" at its origin, also a
// cell that no win fills; a filled cell's picture takes that sub-image.
TEST_F(ZORGiftTest, EachHistoryCellStartsWithABlankSubImageAtItsOrigin) {
    pk::GS2U_wheelInfo m;
    m.wheelList.push_back(prize(0, 5001, 1, 1, 1));
    for (int i = 1; i < 18; ++i) m.wheelList.push_back(prize(i, 5001, 1));
    wheel->OnGS2U_wheelInfo(&m);
    ASSERT_EQ(wheel->getHistoryCount(), 1);
    // Only cell 0 has a win, so cells 1 to 7 must hold the blank and nothing else; a second child
    // would be a picture left over from an earlier fill.
    for (int k = 1; k < 8; ++k) {
        SCOPED_TRACE(k);
        UI* cell = wheel->getHistoryCell(k);
        ASSERT_NE(cell, nullptr);
        UI* blank = UI::asUI(cell->getChildByTag(1));
        ASSERT_NE(blank, nullptr);
        EXPECT_EQ(blank->getName(), "aaa");
        EXPECT_FLOAT_EQ(blank->getPositionX(), 0.f);
        EXPECT_FLOAT_EQ(blank->getPositionY(), 0.f);
        EXPECT_EQ(cell->getChildrenCount(), 1u);
    }
    UI* filled = UI::asUI(wheel->getHistoryCell(0)->getChildByTag(1));
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->getName(), "aaa");
}

TEST_F(ZORGiftTest, AWinFliesIntoTheNextHistoryCellWithTheNextOrderNumber) {
    pk::GS2U_wheelInfo m;
    // Lamps 0 and 1 are won with orders 1 and 2, while the lamps still to be won carry 30, the
    // number read back below as the order base.
    for (int i = 0; i < 18; ++i) m.wheelList.push_back(prize(i, 5001, 2, i < 2 ? 1 : 0, i < 2 ? i + 1 : 30));
    wheel->OnGS2U_wheelInfo(&m);
    ASSERT_EQ(wheel->getHistoryCount(), 2);
    ASSERT_EQ(wheel->getOrderBase(), 30);
    result(0, 6);
    while (wheel->isSpinning()) stepOnce();
    ASSERT_TRUE(wheel->isFlying());
    EXPECT_TRUE(wheel->getFlyRoot()->isVisible());
    // The history row lies below the lamps: the prize lands once it falls below its cell, some
    // fifty frames from the stop, whatever their length.
    const float cellY = wheel->getHistoryCell(2)->getGlobalRect().origin.y;
    int frames = 0;
    while (wheel->isFlying() && frames < 200) {
        EXPECT_GE(wheel->getFlyRoot()->getPosition().y, cellY) << frames;
        // Frames of 0.2 s and 0.01 s alternate, so a flight measured in seconds would miss the
        // frame bounds below.
        wheel->Update(frames % 2 ? 0.01f : 0.2f);
        ++frames;
    }
    EXPECT_GE(frames, CZORGift::kFlyFrames - 2);
    EXPECT_LE(frames, CZORGift::kFlyFrames + 1);
    EXPECT_FALSE(wheel->isBusy());
    EXPECT_FALSE(wheel->getFlyRoot()->isVisible());
    EXPECT_EQ(wheel->getWheel()[6].extra2, 1);
    // The new win is numbered from the base and not from the last win: 30 plus the two wins
    // already in the history gives 32.
    EXPECT_EQ(wheel->getWheel()[6].extra3, 32);
    EXPECT_EQ(wheel->getHistoryCount(), 3);
}

TEST_F(ZORGiftTest, AWheelListDuringASpinWaitsForTheLanding) {
    fillWheel();
    // Four lamps ahead is 4 + 54 = 58 steps, so the light crosses lamp 4 three times before it
    // stops there. A list applied at once would make it pass over the very lamp it has to stop on.
    result(0, 4);
    // The server already marks the drawn lamp won: the light must not skip it.
    fillWheel({4});
    EXPECT_FALSE(wheel->getLampWonMark(4)->isVisible());
    while (wheel->isSpinning()) stepOnce();
    EXPECT_EQ(wheel->getLampPos(), 4);
    runToRest();
    EXPECT_TRUE(wheel->getLampWonMark(4)->isVisible());
}

TEST_F(ZORGiftTest, TheSharedWheelMessagesReachTheLuckyWheel) {
    // The wheel list goes to both wheels.
    pk::GS2U_wheelInfo info;
    for (int i = 0; i < 18; ++i) info.wheelList.push_back(prize(i, 5001, 1));
    pk::OnGS2U_wheelInfo(&info);
    EXPECT_EQ(wheel->getWheel().size(), 18u);
    // A result without a start of the lucky wheel is the companion wheel's.
    pk::U2GS_wheelResult r;
    r.slotIndex = 4;
    // The shared handler gives a result to the lucky wheel only while that wheel awaits one.
    pk::OnU2GS_wheelResult(&r);
    EXPECT_FALSE(wheel->isSpinning());
    // After the lucky wheel's start it is the lucky wheel's.
    gameuitest::press(button(wheel->getPage(), "buttond1"), TEventType_TouchBegan);
    ASSERT_TRUE(wheel->awaitsResult());
    // Taking the result ends the wait, so the claim made by one start covers one result only.
    pk::OnU2GS_wheelResult(&r);
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_FALSE(wheel->awaitsResult());
    while (wheel->isSpinning()) stepOnce();
    EXPECT_EQ(wheel->getLampPos(), 4);
}

TEST_F(ZORGiftTest, TheGiftPackButtonSwitchesPages) {
    gameuitest::press(button(wheel->getRoot(), "button_31"), TEventType_TouchBegan);
    EXPECT_TRUE(pack->getRoot()->isVisible());
    EXPECT_FALSE(button(wheel->getRoot(), "AbiPanel1")->isVisible());
    EXPECT_FALSE(wheel->getPage()->isVisible());
    gameuitest::click(button(pack->getRoot(), "button_33"));
    // The closing is carried out by this handler's updates, so it is given two seconds in small
    // steps before the pages are checked.
    for (int i = 0; i < 20; ++i) CMainUIOpenCloseHandle::instance()->Update(0.1f);
    EXPECT_FALSE(pack->getRoot()->isVisible());
    EXPECT_TRUE(button(wheel->getRoot(), "AbiPanel1")->isVisible());
    EXPECT_TRUE(wheel->getPage()->isVisible());
}

TEST_F(ZORGiftTest, TheWheelBagAsksForAChoiceAndClearsIt) {
    pack->SendSoloGet();
    EXPECT_EQ(tips().back(), "T2135");
    // These cells are refused without a request, which the total of two frames below confirms.
    for (int bad : {49, -2, 1000}) {
        pack->setSelectedCell(bad);
        pack->SendSoloGet();
    }
    pack->setSelectedCell(3);
    pack->SendSoloGet();
    // The choice is dropped once the request is sent, so a second press asks for a choice again
    // and does not repeat the request.
    EXPECT_EQ(pack->getSelectedCell(), -1);
    MessageTips::instance()->unInit();
    pack->SendSoloGet();
    EXPECT_EQ(tips().back(), "T2135");
    pack->SendAllGet();
    const auto sent = frames(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].id, kMoveOne);
    EXPECT_EQ(gameuitest::ints(sent[0].body), std::vector<int32_t>{3});
    EXPECT_EQ(sent[1].id, kMoveAll);
    // Without room in the main bag neither button sends.
    MessageTips::instance()->unInit();
    pack->setSelectedCell(2);
    // The calls above went straight to the sending methods. The buttons check for room first, so a
    // valid choice of cell 2 still ends in a tip and the frame count stays at two.
    gameuitest::click(button(pack->getRoot(), "button_31"));
    gameuitest::click(button(pack->getRoot(), "button_32"));
    EXPECT_EQ(tips(), (std::vector<std::string>{"T2505", "T2505"}));
    EXPECT_EQ(frames(0).size(), 2u);
}

}  // namespace
