// The guide module: which rows become guides, which events start and end them, chaining,
// time-outs and level limits.
#include <gtest/gtest.h>

#include "BaseModule/Guide/GuideEvents.h"
#include "GuideFixture.h"
#include "game/Actor/HeroSit.h"

namespace guidetest {
namespace {

// Loads small guide tables into the module singleton, then raises triggers, finish events, frames
// and shown windows, and checks which guide is running. A row starts when its trigger type and key
// match and the hero's level fits its window; finishing it raises a trigger with its own id, which
// is how rows are chained. Loading destroys what the module held before, so a loop over cases
// starts afresh with each load. The constants are one higher than the enumerators because the
// table counts from 1, while calls to the module use the enumerators.
constexpr int kLevelUp = 3;    // GuideTrigger_LevelUp + 1
constexpr int kFinished = 4;   // GuideTrigger_GuideFinished + 1
constexpr int kMap = 5;        // GuideTrigger_EnterInstance + 1
constexpr int kSpecial = 9;    // GuideTrigger_Special + 1
constexpr int kGesture = 2;    // GuideFinish_ShortCutGesture + 1
constexpr int kClickItem = 3;  // GuideFinish_ClickItem + 1

TEST_F(GuideTest, RowsWithAnUnknownTypeAreSkipped) {
    Row ok;
    Row typeOne{.id = 2, .guideType = 2, .key = 2};  // guide type 1 has no item class
    // The keys all differ, because a repeated trigger and key would drop a row for another reason
    // than the one tested.
    Row typeTen{.id = 3, .guideType = 10, .key = 3};
    Row noTrigger{.id = 4, .trigger = 10, .key = 4};
    Row noFinish{.id = 5, .finish = 4, .key = 5};
    // Stored triggers run from 1 to 9, so 0 and 10 fall just outside on either side, as 4 does for
    // the finish types 1 to 3.
    Row zeroTrigger{.id = 6, .trigger = 0, .key = 6};
    load({ok, typeOne, typeTen, noTrigger, noFinish, zeroTrigger});
    EXPECT_EQ(module().GuideCount(), 1u);
    EXPECT_NE(module().FindGuideItemByID(1), nullptr);
    for (int id : {2, 3, 4, 5, 6}) EXPECT_EQ(module().FindGuideItemByID(id), nullptr) << id;
}

// The keys must differ for both rows to load. Each is still reached by its trigger, but a search
// by id finds the row with key 2.
TEST_F(GuideTest, SameIdTwiceLoadsBothAndTheIdNamesTheLaterRow) {
    load({Row{.id = 7, .key = 1}, Row{.id = 7, .key = 2}});
    EXPECT_EQ(module().GuideCount(), 2u);
    EXPECT_EQ(module().FindGuideItemByID(7), module().FindGuideItem(GuideTrigger_EnterInstance, 2));
}

// Trigger type and key together name one guide, so the second row is dropped and not counted.
TEST_F(GuideTest, ARepeatedTriggerKeepsTheFirstRow) {
    load({Row{.id = 1, .key = 9}, Row{.id = 2, .key = 9}});
    EXPECT_EQ(module().GuideCount(), 1u);
    module().trigger(GuideTrigger_EnterInstance, 9);
    EXPECT_EQ(current(), 1);
}

TEST_F(GuideTest, MissingTableLoadsNothing) {
    // The singleton may still hold guides, so it is emptied before the count is checked. No table
    // is written in this test.
    module().Destroy();
    EXPECT_FALSE(module().LoadCfg("guide"));
    EXPECT_EQ(module().GuideCount(), 0u);
}

// key is what the row stores and eventKey what the trigger sends; the guide can start only when
// they are equal.
struct WindowCase {
    int key, levelDown, levelUpper, heroLevel, eventKey;
    bool starts;
};

TEST_F(GuideTest, TheLevelWindowDecidesWhetherATriggerStarts) {
    const WindowCase cases[] = {
        {10, 12, 0, 10, 10, false},                           // the key is 10, the window demands 12 or more
        {12, 12, 0, 12, 12, true},  {10, 0, 0, 1, 10, true},  // no bounds: every level
        {10, 0, 0, 99, 10, true},   {5, 5, 5, 5, 5, true},    // both bounds inclusive
        {5, 5, 5, 4, 5, false},     {5, 5, 5, 6, 5, false},  {10, 0, 0, 10, 11, false},  // another key
    };
    for (const WindowCase& c : cases) {
        load({Row{.trigger = kLevelUp, .key = c.key, .levelDown = c.levelDown, .levelUpper = c.levelUpper}});
        // Set after the load, because the level counts at the moment of the trigger and not when
        // the rows are read.
        setHeroLevel(c.heroLevel);
        module().trigger(GuideTrigger_LevelUp, c.eventKey);
        EXPECT_EQ(module().IsInGuide(), c.starts)
            << "event " << c.eventKey << " key " << c.key << " window " << c.levelDown << ".." << c.levelUpper
            << " level " << c.heroLevel;
    }
}

TEST_F(GuideTest, ARejectedTriggerIsTestedAgainNextTime) {
    load({Row{.trigger = kLevelUp, .key = 10, .levelDown = 12}});
    setHeroLevel(10);
    module().trigger(GuideTrigger_LevelUp, 10);
    // The refusal does not use the guide up: the same event starts it below, once the level has
    // reached 12.
    EXPECT_FALSE(module().IsInGuide());
    setHeroLevel(12);
    module().trigger(GuideTrigger_LevelUp, 10);
    EXPECT_EQ(current(), 1);
}

TEST_F(GuideTest, NoGuideStartsWithoutAHero) {
    load({Row{}});
    // The hero goes after loading, so the rows are in place and the missing hero is what stops the
    // start.
    removeHero();
    module().trigger(GuideTrigger_EnterInstance, 1);
    EXPECT_FALSE(module().IsInGuide());
}

TEST_F(GuideTest, NoGuideStartsOutsideTheWorld) {
    load({Row{}});
    // Leaving the world keeps the loaded rows: Initialize() alone is enough for the same trigger
    // to work below.
    module().UnInitialize();
    module().trigger(GuideTrigger_EnterInstance, 1);
    EXPECT_FALSE(module().IsInGuide());
    module().Initialize();
    module().trigger(GuideTrigger_EnterInstance, 1);
    EXPECT_EQ(current(), 1);
}

TEST_F(GuideTest, AFinishedGuideStartsTheGuideChainedToIt) {
    // Guide 2 waits for the end of guide 1 and guide 3 for the end of guide 2. Guide 3 ends on a
    // tap of its frame, unlike the first two, which end on any click.
    load({Row{.id = 1, .key = 1}, Row{.id = 2, .trigger = kFinished, .key = 1},
          Row{.id = 3, .trigger = kFinished, .finish = kClickItem, .key = 2}});
    module().trigger(GuideTrigger_EnterInstance, 1);
    ASSERT_EQ(current(), 1);
    module().finish(GuideFinish_ClickItem);  // guide 1 ends on a tap of its frame only
    EXPECT_EQ(current(), 1);
    // The matching finish type ends guide 1 and raises the finished trigger with key 1, which
    // starts guide 2 within the same call.
    module().finish(GuideFinish_Click);
    EXPECT_EQ(current(), 2);
    module().finish(GuideFinish_Click);
    EXPECT_EQ(current(), 3);
    module().finish(GuideFinish_ClickItem);
    EXPECT_FALSE(module().IsInGuide());  // nothing follows guide 3
    EXPECT_FALSE(module().GetTemplateUI()->isVisible());
}

TEST_F(GuideTest, ATriggerOfAnotherGuideReplacesTheRunningOne) {
    // The special trigger has no key column, so the key given here is not written to the table.
    load({Row{.id = 1, .key = 1}, Row{.id = 2, .trigger = kSpecial, .key = 0}});
    module().trigger(GuideTrigger_EnterInstance, 1);
    module().trigger(GuideTrigger_Special, 2);  // a special guide is keyed by its own id
    EXPECT_EQ(current(), 2);
    // The overlay stays up for guide 2 when guide 1 is replaced.
    EXPECT_TRUE(module().GetTemplateUI()->isVisible());
}

TEST_F(GuideTest, OnlyTheSitOfAnIdleHeroStartsTheSitGuide) {
    load({Row{.id = 830, .trigger = kSpecial, .key = 0}});
    // The two calls that must not start the guide come first; once it is running they would prove
    // nothing.
    requestSitDown();  // the sit button's or the swipe's request
    swipeSitOrMount(false);
    EXPECT_FALSE(module().IsInGuide());
    sitDownNow();  // a minute idle
    EXPECT_EQ(current(), 830);
}

// The codes are the gestures reported with the finish event, compared with the id of the running
// guide.
struct GestureCase {
    int guideId, finishType;
    std::vector<int> codes;
    bool ends;
};

TEST_F(GuideTest, GestureCodesEndTheGestureGuideOfTheirId) {
    // 102 ends although its code comes second, so the whole list is searched. 107 does not end on
    // 101, but an empty list ends it, as no code is there to disagree.
    const GestureCase cases[] = {
        {102, kGesture, {101, 102}, true}, {101, kGesture, {101}, true},
        {107, kGesture, {101}, false},     {101, 1, {101}, false},  // a click guide ignores gestures
        {107, kGesture, {}, true},  // the level limit raises it without a code
    };
    for (const GestureCase& c : cases) {
        load({Row{.id = c.guideId, .finish = c.finishType}});
        module().trigger(GuideTrigger_EnterInstance, 1);
        ASSERT_EQ(current(), c.guideId);
        TypeDataList params;
        for (int code : c.codes) params.push_back(TypeData{code});
        // Calls the handler directly with the event's parameters, where the other tests go through
        // finish().
        module().HandleFinishEvent(GuideFinish_ShortCutGesture, params);
        EXPECT_EQ(module().IsInGuide(), !c.ends) << "guide " << c.guideId;
    }
}

TEST_F(GuideTest, EndingByIdDoesNotChain) {
    // Row 2 would follow a normal finish of guide 1, so the guide staying off at the end shows
    // that ending by id raises no finished trigger.
    load({Row{.id = 1}, Row{.id = 2, .trigger = kFinished, .key = 1}});
    module().trigger(GuideTrigger_EnterInstance, 1);
    module().FinishGuideItem(99);  // no such guide: the running one goes on
    EXPECT_EQ(current(), 1);
    module().FinishGuideItem(1);
    EXPECT_FALSE(module().IsInGuide());
}

TEST_F(GuideTest, ALifeTimeEndsTheGuideWithoutChaining) {
    // The last id names the guide to end when the time is up, here the guide itself. That is an
    // end by id, so row 2 does not follow.
    load({Row{.id = 1, .lifeTime = 5, .lastId = 1}, Row{.id = 2, .trigger = kFinished, .key = 1}});
    module().trigger(GuideTrigger_EnterInstance, 1);
    update(0.5f, 9);
    EXPECT_EQ(current(), 1);
    // Nine frames made 4.5 seconds; the tenth reaches exactly 5 and that already counts as
    // expired.
    update(0.5f);
    EXPECT_FALSE(module().IsInGuide());
}

TEST_F(GuideTest, ALifeTimeWithAnUnknownEndIdKeepsTheGuide) {
    load({Row{.id = 1, .lifeTime = 1, .lastId = 42}});
    module().trigger(GuideTrigger_EnterInstance, 1);
    // Three seconds pass, well beyond the limit of one, but no guide has id 42, so nothing is
    // ended.
    update(0.5f, 6);
    EXPECT_EQ(current(), 1);
}

TEST_F(GuideTest, TheLevelLimitEndsAndChains) {
    load({Row{.id = 1, .levelUpper = 20}, Row{.id = 2, .trigger = kFinished, .key = 1}});
    setHeroLevel(19);
    module().trigger(GuideTrigger_EnterInstance, 1);
    update(0.1f);
    EXPECT_EQ(current(), 1);
    // The upper level is inclusive for a start, yet a running guide ends as soon as the hero
    // reaches it. Unlike a time-out, this counts as a finish and starts the guide chained to it.
    setHeroLevel(20);
    update(0.1f);
    EXPECT_EQ(current(), 2);
}

TEST_F(GuideTest, TheTaskHintShowsOnlyBetweenGuides) {
    // Static so that the listener can reach it without a capture, and cleared because it would
    // keep its content if the test ran again.
    static std::vector<bool> shown;
    shown.clear();
    GuideModuleHooks saved = GuideModule::hooks();
    // Empty hooks take the place of the installed ones for this test and are put back before the
    // check.
    GuideModule::setHooks(GuideModuleHooks{});
    ModelSubscriptions listening;
    // Subscribed before the load, so a hint raised from then on is recorded.
    listening.add(guideEvents().taskHint, [](bool on) { shown.push_back(on); });
    load({Row{}});
    update(0.1f);
    module().trigger(GuideTrigger_EnterInstance, 1);
    update(0.1f);
    listening.clear();
    GuideModule::setHooks(saved);
    // The frame before the guide raised one hint. The frame during the guide added nothing, not
    // even a false.
    EXPECT_EQ(shown, std::vector<bool>{true});
}

TEST_F(GuideTest, ListedWindowsRaiseTheOpenWindowTrigger) {
    writeGroup(
        R"({"group": "guidetriggerui", "tables": [{"name": "guidetriggerui", "columns": ["id", "UI_Name"],
        "rows": [[4, "BagUI.ui"], [2, "BagUI.ui"], [3, "EquipUI.ui"]]}]})");
    TriggerUICfg::instance()->init("guidetriggerui");
    const TriggerUIData* bag = TriggerUICfg::instance()->getTriggerUIDataByUI("BagUI.ui");
    ASSERT_NE(bag, nullptr);
    // The window is listed twice, under 4 and then 2, and the lookup gives 2.
    EXPECT_EQ(bag->id, 2);
    // Window names are compared with their case.
    EXPECT_EQ(TriggerUICfg::instance()->getTriggerUIDataByUI("bagui.ui"), nullptr);
    // Stored trigger 7 is the one for opened windows, and its key is the id in the window list, so
    // 3 stands for EquipUI.ui. BagUI.ui sends 2 and starts nothing.
    load({Row{.trigger = 7, .key = 3}});
    module().OnWidgetShown("BagUI.ui");
    EXPECT_FALSE(module().IsInGuide());
    module().OnWidgetShown("EquipUI.ui");
    EXPECT_EQ(current(), 1);
}

// A guide's own windows may be listed: one that starts another guide does so, and a row shown
// again while its own trigger is handled is dropped, so a guide that shows its trigger's window
// starts once.
TEST_F(GuideTest, AGuideShowingAListedWindowStartsItsGuideButNeverItsOwnAgain) {
    constexpr int kGestureGuide = 5;  // GuideType_ShortCutGesture + 1
    const struct {
        const char* name;
        const char* overlay;  // the overlay window listed as row 2
        int firstType;
        int step;
    } cases[] = {
        {"the gesture host starts the next guide", "yindaoAnim.ui", kGestureGuide, 2},
        {"the frame starts the next guide, which shows it again", "Guide.ui", 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The overlay's own window goes in as id 2, the key of guide 2, while the bag window has
        // id 1 and starts guide 1.
        writeGroup(std::string(R"({"group": "guidetriggerui", "tables": [{"name": "guidetriggerui",
            "columns": ["id", "UI_Name"], "rows": [[1, "BagUI.ui"], [2, ")") +
                   c.overlay + R"("]]}]})");
        TriggerUICfg::instance()->init("guidetriggerui");
        // Showing the bag starts guide 1, whose overlay window then raises key 2 and starts guide
        // 2. In the frame case guide 2 shows Guide.ui again while key 2 is being handled; that
        // repeat is dropped, so the chain stops at 2.
        load({Row{.id = 1, .guideType = c.firstType, .trigger = 7, .key = 1},
              Row{.id = 2, .trigger = 7, .key = 2}});
        UI* bag = manager().loadUI("BagUI.ui", false, 0);
        ASSERT_NE(bag, nullptr);
        // Hidden before listening begins, so that showing it below is a real change and the single
        // event that sets off the chain.
        bag->setVisible(false);
        listenToUI();
        bag->setVisible(true);
        EXPECT_EQ(current(), c.step);
        EXPECT_TRUE(module().GetTemplateUI()->isVisible());
        // Listening stops before the module is destroyed, so the overlay's last changes cannot
        // start a guide.
        m_uiListening.clear();
        module().Destroy();
    }
}

TEST_F(GuideTest, AShownWidgetReachesTheGuideThroughTheUIEventsPastTheIntroVideo) {
    writeGroup(
        R"({"group": "guidetriggerui", "tables": [{"name": "guidetriggerui", "columns": ["id", "UI_Name"],
        "rows": [[1, "yindao1.ui"]]}]})");
    TriggerUICfg::instance()->init("guidetriggerui");
    UI* window = manager().loadUI("yindao1.ui", false, 0);
    ASSERT_NE(window, nullptr);
    // The step is the id of the guide expected to run, 0 for none. The window is shown the same
    // way in all four cases; just the game state and the subscription differ.
    const struct {
        const char* name;
        int state;
        bool listening;
        int step;
    } cases[] = {
        {"in the world", GAME_STATE_GAME, true, 1},
        {"at the login screen", GAME_STATE_LOGIN, true, 1},
        {"during the intro video", GAME_STATE_CUTSCENE, true, 0},
        {"after the listener left", GAME_STATE_GAME, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading again ends the guide of the previous case, so current() starts from 0.
        load({Row{.trigger = 7, .key = 1}});
        window->setVisible(false);
        listenToUI(c.state);
        // Dropping the subscriptions is all it takes to disconnect the module; the state is still
        // the world, where the first case started the guide.
        if (!c.listening) m_uiListening.clear();
        window->setVisible(true);
        EXPECT_EQ(current(), c.step);
        m_uiListening.clear();
    }
}

}  // namespace
}  // namespace guidetest
