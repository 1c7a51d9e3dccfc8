// The break-through offer and request (a refusal keeps the button quiet), and the animations after a
// successful reply.
#include <gtest/gtest.h>

#include <set>

#include "LevelUpFixture.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "protocol/player.h"

namespace zorleveltest {
namespace {

// Frames until the experience animation ends (at most `limit`), with the levels it showed.
int runAnimation(std::set<int>* levels, int limit = 2000) {
    // Each level is noted before its Update, so the starting level is in the set and a level
    // reached on the last frame is not. A bar that is not running gives 0 frames, and the limit
    // keeps a run that never ends from hanging the test.
    int frames = 0;
    while (CZORCardLevelUpUI::instance()->isExpAnim() && frames < limit) {
        if (levels) levels->insert(CZORCardLevelUpUI::instance()->getAnimLevel());
        CZORCardLevelUpUI::instance()->Update(0.025f);
        ++frames;
    }
    return frames;
}

// The offer shows owned/needed stones, but the request count behaves differently: it is 0 while
// the bag is short and the needed 3 once there are enough. Owning 7 still asks for 3, so a surplus
// is never offered to the server.
TEST_F(LevelUpTest, BreakThroughOfferCountsTheStones) {
    struct Case {
        int owned;
        const char* line;
        int count;
    };
    for (const Case& c : {Case{2, "<C=255,0,0>2/3</C>", 0}, Case{3, "<C=0,255,0>3/3</C>", 3},
                          Case{7, "<C=0,255,0>7/3</C>", 3}}) {
        // The bag is filled before the window is shown, because the offer is drawn from what the
        // bag holds at that time.
        bag({info(1, kBreakItem, c.owned, 0)});
        show(10, 305, 0);
        EXPECT_EQ(window()->getSlotMode(), CZORCardLevelUpUI::kSlotBreak);
        EXPECT_EQ(widget("CLnum1")->getText(), c.line);
        EXPECT_EQ(widget("CLnaem1")->getText(), "Break Stone");
        EXPECT_EQ(window()->getRequest().itemId, kBreakItem);
        EXPECT_EQ(window()->getRequest().itemCount, c.count);
        EXPECT_EQ(widget("CLnum2")->getText(), "<C=0,255,0>500</C>");
        EXPECT_EQ(widget("button_31")->getTag(), 1);
        EXPECT_EQ(widget("button_31")->getText(), text(1451));
        // A break-through row shows its message instead of the bar.
        EXPECT_FALSE(widget("shangtiao31")->isVisible());
        EXPECT_EQ(widget("null3")->getText(), text(2457));
        // The item's icon takes the tap and opens the shared reward-item tooltip.
        UI* icon = UI::asUI(widget("GridBase2")->getChildByTag(20));
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->isIgnoreTouch());
        EventFunData* tap = icon->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(tap && tap->fun);
        // The handler and its data are compared as pointers: the icon must carry the shared
        // tooltip function and the configuration's own entry for the stone.
        EXPECT_EQ(tap->fun, &gShowShenMiTips);
        EXPECT_EQ(tap->data, ItemCfg::instance()->findItemDataByID(kBreakItem));
        window()->ShowUI(false);
    }
}

// The click goes through the shared button handler, which picks the break-through by the button's
// tag 1. With 2 of 3 stones it ends in a tip, and the sent flag stays clear, so a later try with
// enough stones is not blocked.
TEST_F(LevelUpTest, TooFewStonesSendNothing) {
    connect();
    bag({info(1, kBreakItem, 2, 0)});
    show(10, 305, 0);
    CZORCardLevelUpUI::ZORCardLevelUpUIBtnFun(widget("button_31"), nullptr);
    EXPECT_EQ(tips(), std::vector<std::string>{text(2655)});
    EXPECT_FALSE(window()->isBreakSent());
    EXPECT_TRUE(frames(0).empty());
}

// The sent flag is what keeps the button quiet. The first SendToBreak sets it, the second is
// swallowed, and a refusal leaves it set, so a third is swallowed too. Hiding the window clears
// it. The frame lists are cumulative, which is why the last check expects 2.
TEST_F(LevelUpTest, ARefusedBreakThroughSendsNothingMoreUntilTheWindowIsShownAgain) {
    connect();
    bag({info(1, kBreakItem, 5, 0)});
    show(10, 305, 0);
    window()->SendToBreak();
    window()->SendToBreak();
    auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    // Five stones are owned, but the request carries only the 3 that the break-through needs.
    EXPECT_EQ(request(sent[0]), (Request{510, kBreakItem, 3}));
    EXPECT_TRUE(window()->isBreakSent());
    pk::GS2U_petBreakReslut refused;
    refused.result = -2;
    pk::OnGS2U_petBreakReslut(&refused);
    EXPECT_TRUE(window()->isBreakSent());
    window()->SendToBreak();
    EXPECT_EQ(frames(0).size(), 1u);
    // Shown again: the button sends once more.
    window()->ShowUI(false);
    window()->ShowUI(true);
    window()->SendToBreak();
    EXPECT_EQ(frames(2).size(), 2u);
}

// Hiding must drop all the waiting state together. A leftover sent flag would block the button at
// the next show, and a leftover refresh would wait for a pulse that belongs to the old view.
TEST_F(LevelUpTest, HidingForgetsASentBreakThrough) {
    bag({info(1, kBreakItem, 5, 0)});
    show(10, 305, 0);
    window()->SendToBreak();
    window()->ShowUI(false);
    EXPECT_FALSE(window()->isBreakSent());
    EXPECT_FALSE(window()->isExpAnim());
    EXPECT_FALSE(window()->isRefreshPending());
}

TEST_F(LevelUpTest, LevelUpWithinAStepRunsTheBarToTheNewExperience) {
    show(10, 302, 10);
    update(pet(510, 10, 302, 70, PetFightLocation_Fight));
    // Old and new experience lie in the same step 302, so this counts as added experience only. A
    // change of step gives false, as the next test checks.
    EXPECT_TRUE(window()->isAddExp());
    window()->SetAnimStart();
    EXPECT_TRUE(window()->isExpAnim());
    EXPECT_EQ(stars(), "oo...");
    EXPECT_TRUE(widget("Tittle_star2")->isZoomOut()) << "the card's lit stars pulse";
    // One point a frame for a need of 100.
    EXPECT_EQ(runAnimation(nullptr), 60);
    EXPECT_EQ(window()->getAnimExp(), 70);
    ASSERT_NE(widget("shangtiao31")->getClip(), nullptr);
    EXPECT_FLOAT_EQ(widget("shangtiao31")->getClip()->size.width, widget("shangtiao31")->getWidth() * 0.7f);
    // The refresh waits for the pulse to end.
    EXPECT_EQ(widget("null1")->getText(), "10/100");
    // Called by hand in place of the pulse's end. It only allows the refresh; the text changes in
    // the Update that follows, so both calls are needed in this order.
    LevelZORCardLevelUpUI();
    window()->Update(0.025f);
    EXPECT_FALSE(window()->isRefreshPending());
    EXPECT_EQ(widget("null1")->getText(), "70/100");
}

TEST_F(LevelUpTest, LevelUpAcrossTwoStepsFillsEachStep) {
    show(10, 301, 40);
    update(pet(510, 10, 303, 50, PetFightLocation_Fight));
    // The step changes from 301 to 303, so this is not a plain gain of experience and the bar has
    // to fill and restart on the way.
    EXPECT_FALSE(window()->isAddExp());
    window()->SetAnimStart();
    std::set<int> levels;
    // 60 points to end step 301, 100 for step 302, 50 into step 303.
    EXPECT_EQ(runAnimation(&levels), 210);
    EXPECT_EQ(levels, (std::set<int>{301, 302, 303}));
    EXPECT_EQ(window()->getAnimLevel(), 303);
    EXPECT_EQ(window()->getAnimExp(), 50);
    LevelZORCardLevelUpUI();
    window()->Update(0.025f);
    EXPECT_EQ(stars(), "ooo..");
    EXPECT_EQ(widget("null1")->getText(), "50/100");
}

// At step 300 no star is lit, so no pulse can hold the refresh back. It is pending from the start
// and runs on the fifth frame (95 - 90 points), without a call to LevelZORCardLevelUpUI.
TEST_F(LevelUpTest, LevelUpToAStepWithoutStarsRefreshesWhenTheBarEnds) {
    show(10, 300, 90);
    update(pet(510, 10, 300, 95, PetFightLocation_Fight));
    window()->SetAnimStart();
    EXPECT_TRUE(window()->isRefreshPending()) << "nothing pulses";
    EXPECT_EQ(runAnimation(nullptr), 5);
    EXPECT_FALSE(window()->isRefreshPending()) << "refreshed on the bar's last frame";
    EXPECT_EQ(widget("null1")->getText(), "95/100");
}

TEST_F(LevelUpTest, LevelUpRequestWaitsForTheAnimation) {
    connect();
    bag({info(1, 7012, 9, 0)});
    show(10, 302, 10);
    update(pet(510, 10, 302, 20, PetFightLocation_Fight));
    window()->SetAnimStart();
    window()->AutoModeMaterial();
    // No Update has run, so the 10-point bar is still going. The test is connected and material is
    // in the bag, so the silence comes from the running animation.
    window()->SendToLevelUp();
    EXPECT_TRUE(frames(0).empty());
}

// A break-through replaces the row 305 by 400, which has no lit stars. The five old stars must
// therefore stay on screen for the pulse, and the new quality is drawn only after it. The sent
// flag lasts until that refresh, so the button cannot ask twice in between.
TEST_F(LevelUpTest, BreakThroughPulsesTheOldStarsThenRefreshes) {
    bag({info(1, kBreakItem, 5, 0)});
    show(10, 305, 0);
    window()->SendToBreak();
    update(pet(510, 10, 400, 0, PetFightLocation_Fight));
    window()->SetAnimStart();
    EXPECT_EQ(stars(), "ooooo") << "the stars of the level before";
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(widget("Tittle_star" + std::to_string(k))->isZoomOut()) << k;
    window()->Update(0.025f);
    EXPECT_TRUE(window()->isBreakSent()) << "waits for the pulse";
    LevelZORCardLevelUpUI();
    window()->Update(0.025f);
    EXPECT_FALSE(window()->isBreakSent());
    EXPECT_EQ(window()->getSlotMode(), CZORCardLevelUpUI::kSlotEmpty);
    EXPECT_EQ(widget("LR1")->getText(), "2000");
    EXPECT_EQ(stars(), ".....");
}

TEST_F(LevelUpTest, BreakThroughFromARowWithoutStarSlotsIsNotRefreshed) {
    connect();
    bag({info(1, kBreakItem, 5, 0)});
    show(13, 105, 0);
    // The old attribute text is kept to show later that the frames in between did not redraw it.
    const std::string shown = widget("LR1")->getText();
    window()->SendToBreak();
    update(pet(513, 13, 200, 0, PetFightLocation_Fight));
    window()->SetAnimStart();
    for (int i = 0; i < 5; ++i) window()->Update(0.025f);
    EXPECT_TRUE(window()->isBreakSent()) << "no pulse, no refresh";
    EXPECT_FALSE(window()->isRefreshPending());
    EXPECT_EQ(widget("LR1")->getText(), shown);
    // The sent flag is still set, so this call adds no frame and the count stays at the first
    // request.
    window()->SendToBreak();
    EXPECT_EQ(frames(1).size(), 1u);
    // Shown again, the window draws the new quality.
    window()->ShowUI(false);
    window()->ShowUI(true);
    EXPECT_EQ(widget("LR1")->getText(), "800");
}

TEST_F(LevelUpTest, MissingRowDuringTheAnimationEndsItWithARefresh) {
    show(10, 304, 0);
    // The bar walks 304 and 305 towards 400 and finds no row 306.
    update(pet(510, 10, 400, 0, PetFightLocation_Fight));
    window()->SetAnimStart();
    // Two steps of 100 points take 200 frames, and one more frame meets the missing row and ends
    // the run. The refresh comes in that same frame, so the window shows row 400 although the bar
    // never reached it.
    EXPECT_EQ(runAnimation(nullptr), 201);
    EXPECT_FALSE(window()->isExpAnim());
    EXPECT_FALSE(window()->isRefreshPending());
    EXPECT_EQ(widget("LR1")->getText(), "2000");
}

// Hiding stops an animation that is already running, but a reply that comes afterwards starts a
// new one, and showing the window does not cancel it. The bar then blocks requests until it ends.
TEST_F(LevelUpTest, AReplyToAClosedWindowRunsTheBarBeforeTheNextLevelUp) {
    connect();
    bag({info(1, 7012, 9, 0)});
    show(10, 302, 10);
    window()->AutoModeMaterial();
    window()->SendToLevelUp();
    window()->ShowUI(false);
    update(pet(510, 10, 303, 20, PetFightLocation_Fight));
    window()->SetAnimStart();
    EXPECT_TRUE(window()->isExpAnim());
    window()->ShowUI(true);
    // The material is placed again before each try, so that an empty slot cannot be the reason why
    // nothing is sent.
    window()->AutoModeMaterial();
    window()->SendToLevelUp();
    EXPECT_EQ(frames(0).size(), 1u) << "nothing goes out while the bar runs";
    runAnimation(nullptr);
    EXPECT_FALSE(window()->isExpAnim());
    window()->AutoModeMaterial();
    window()->SendToLevelUp();
    EXPECT_EQ(frames(2).size(), 2u);
}

}  // namespace
}  // namespace zorleveltest
