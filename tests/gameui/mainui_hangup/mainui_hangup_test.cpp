// The main screen's automatic-play buttons and stop, the dungeon buttons with the leave box and
// the monster bar, the recharge retry, the first-recharge button, the alliance request's text,
// the companion return prompt and the ride button.
#include <jni.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BaseModule/Navigation/GatherState.h"
#include "PanelEnv.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/CProgressBar.h"
#include "UI/UI/MessageBoxUI.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/Events/ModelEvents.h"
#include "common/ItemCfg.h"
#include "common/MonsterCfg.h"
#include "common/Session/Session.h"
#include "common/Variant.h"
#include "common/ZXTCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroMount.h"
#include "game/HangUp/HangUpState.h"
#include "game/Item/ItemMgr.h"
#include "game/Map/Map.h"
#include "gameui/DirectHandleUI.h"
#include "gameui/EverydayRecharge/EverydayRecharge.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/Guild/GuildFormation.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/friend.h"
#include "protocol/player.h"
#include "support/Jvm.h"
#include "support/TestHero.h"
#include "support/TestMap.h"

// Runs the main screen's buttons, bars and prompts against a small world: a test map, an actor
// registry and, where needed, a hero and a server that records the frames it receives. A test
// loads either one layout or the whole screen through loadScreen, then acts by a button handler, a
// server message or a change in the game layer, and reads back widgets, state and frames. Screens
// hear the game layer through listeners, so several tests compare listener counts before Load,
// after it and after UnLoad. Much of the state lives in objects shared by all tests; SetUp and
// TearDown reset it, and their order matters.
TOLVANE_JVM_SANITIZER_DEFAULTS()

using namespace paneltest;

namespace {

// The same id stands in the item table that SetUp writes, so the bag can hold the item.
constexpr int kComebackItem = 1255;
constexpr int kBoss = 900;  // max_life 200

// Text n reads "T<n>", but the alliance request's text holds a name.
std::string poolText(int i) {
    return i == 1687 ? std::string("Guild %s asks for an alliance") : "T" + std::to_string(i);
}

// Builds a frame body for a 32-bit number, lowest byte first: 0x01020304 becomes the bytes 04 03
// 02 01. The cast to unsigned keeps the shift well defined for negative values, so -1 gives four
// bytes ff.
std::string int32Body(int v) {
    std::string out;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xff);
    return out;
}

// Holds the registry and its map for one test and restores the shared objects around it. Tests
// that load the full screen must go through loadScreen, because TearDown chooses its way out by
// the flag set there.
class MainScreenTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(2000, poolText);
        // The group has to be written before init reads it. The row with a max_life of 0 is there
        // for the life ratio, which must not divide by it.
        writeGroup(
            R"({"group": "monster", "tables": [{"name": "monster", "columns": ["id", "name", "max_life"],
          "rows": [[900, "Boss", 200], [901, "Lifeless", 0]]}]})");
        ASSERT_TRUE(MonsterCfg::instance()->init("monster"));
        writeGroup(
            R"({"group": "item", "tables": [{"name": "item", "columns": ["id", "itemType", "detailedType", "maxAmount"],
          "rows": [[1255, 1, 1, 99]]}]})");
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        // The map is built on this registry and the game code looks actors up in the current one,
        // so this comes before the map and before any hero.
        registry.makeCurrent();
        world = std::make_unique<testsupport::TestMap>(registry, 5);
        // The item list, bag and mounts are shared objects. They are emptied here as well as in
        // TearDown, so a test does not depend on what ran before it.
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        CHeroMount::instance()->unInit();
        CGameHangUp* h = CGameHangUp::GetInstance();
        h->setGuaji(false);
        h->setGoOnGuaji(false);
        h->setFuHuo(false);
        gMainUI.resetZORTSWW();
    }
    void TearDown() override {
        // The screen goes first, while its widgets, the registry and the map still exist, so that
        // its listeners are gone before the models below are reset.
        gMainUI.UnLoad();
        // A loaded screen built the world's panels: they leave as the in-game state's end has them
        // leave.
        if (m_loaded) worldlife::run(WorldPhase::Leave);
        // The alliance notice opens the guild window without the screen.
        else
            testsupport::runWorldStep(WorldPhase::Leave, "CGuildUI");
        gMainUI.resetZORTSWW();
        // The short buttons and function buttons a test built go with its layouts.
        gMainUI.resetShortButtons();
        gMainUI.clearGongNengBtn();
        gMainUI.setGongNengState(CGameMainUI::GONGNENG_IDLE);
        CDirectHandleUI::release();
        CGameHangUp::GetInstance()->UnInit();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        CHeroMount::instance()->unInit();
        // The actors leave while their map still exists; only then is the map destroyed.
        registry.onGameStateLeave();
        world.reset();
        CText::Instance()->Uninit();
        // The layer empties before any frame, as at the in-game state's end: a frame's widget
        // updates would build the left screen again, with its listeners and roots.
        manager().clear();
        if (eng::Node* l = layer()) l->removeAllChildrenWithCleanup(true);
        PanelTest::TearDown();
    }
    UI* load(const char* layout) {
        UI* root = manager().loadUI(layout, false, 0);
        EXPECT_NE(root, nullptr) << layout;
        return root;
    }
    // Returns null both when the layout is not loaded and when it has no such widget, so callers
    // that use the result directly rely on the layout being there.
    static UI* widget(const char* layout, const char* name) {
        UI* root = manager().findUI(layout);
        return root ? root->findUI(name) : nullptr;
    }
    // A widget that does not exist counts as not shown. A check for false is therefore paired with
    // a check for true on the same name where the difference matters.
    static bool shown(const char* layout, const char* name) {
        UI* w = widget(layout, name);
        return w && w->isVisible();
    }
    // The main screen loaded as the world's entry loads it (its corner loads the automatic-play
    // buttons), listening to the models until UnLoad.
    void loadScreen() {
        // Set before Load, so that a screen whose loading fails half way is still taken down as a
        // loaded one.
        m_loaded = true;
        ASSERT_TRUE(gMainUI.Load());
        ASSERT_NE(manager().findUI("main_gj.ui"), nullptr);
    }
    // Adds the hero to the registry before naming it as the registry's hero. The tests keep the
    // plain pointer and do not delete it.
    CHero* enterWorld() {
        CHero* hero = testsupport::makeTestHero();
        registry.AddActor(hero);
        registry.SetHero(hero);
        return hero;
    }
    // `count` of the companion's return item in the bag.
    void giveComebackItems(CHero* hero, int count) {
        // The bag gets its size and learns of the hero before the server's list arrives, since the
        // item needs a cell to go into.
        hero->setmaxEnabledBagCells(40);
        ItemBag::instance()->onHeroCreated();
        pk::PlayerBagInit init;
        pk::ItemInfo item;
        item.id = 77;
        item.item_data_id = kComebackItem;
        item.amount = count;
        init.items.push_back(item);
        pk::OnPlayerBagInit(&init);
    }
    // Collects the frames with one id out of all that the server has received since it started.
    // With an expected count it returns as soon as that many are there; with 0 it waits, more
    // briefly, until no further frame arrives, which is how a test shows that nothing was sent.
    // Fewer than expected are returned when the wait runs out, so callers check the size.
    std::vector<testsupport::SentFrame> framesOf(int id, size_t expected) {
        std::vector<testsupport::SentFrame> out;
        // Waits for one more frame in total on each pass, whatever its id. If two other frames
        // came first, the passes for 1 and 2 find nothing and the pass for 3 finds the wanted one.
        for (size_t total = 1; total < 32; ++total) {
            if (!m_server->waitForFrames(total, expected == 0 ? 200 : 2000)) break;
            // The server hands out its whole list each time, so frames gathered on an earlier pass
            // would be counted twice without this.
            out.clear();
            for (const auto& f : m_server->frames())
                if (f.id == id) out.push_back(f);
            if (expected != 0 && out.size() >= expected) break;
        }
        return out;
    }

    bool m_loaded = false;
    ActorManager registry;
    // The registry's map, id 5 unless a case changes it.
    std::unique_ptr<testsupport::TestMap> world;
};

// ---- automatic-play buttons ----

TEST_F(MainScreenTest, RunningAndStoppedButtonsFollowTheMap) {
    struct Case {
        // On map 5 exactly one of the two buttons is visible at a time. On map 600 neither
        // appears, whether automatic play is running or stopped.
        int map;
        bool startWhileRunning, runningShown, startAfterStop;
    } cases[] = {{5, false, true, true}, {600, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        world->setId(c.map);
        load("main_gj.ui");
        gMainUI.showHangUping();
        EXPECT_EQ(shown("main_gj.ui", "BtnHangUp"), c.startWhileRunning);
        EXPECT_EQ(shown("main_gj.ui", "HangUping1"), c.runningShown);
        gMainUI.hideHangUping();
        EXPECT_EQ(shown("main_gj.ui", "BtnHangUp"), c.startAfterStop);
        EXPECT_FALSE(shown("main_gj.ui", "HangUping1"));
    }
    gMainUI.showHangUpBtn(false);
    EXPECT_FALSE(shown("main_gj.ui", "BtnHangUp"));
}

TEST_F(MainScreenTest, StopEndsAutomaticPlayAndTellsTheServerEvenWhenNotRunning) {
    // With the resume flag the revive option goes too, so nothing resumes after a revive.
    struct Case {
        bool running, resume, reviveAfter;
        bool withButtons;
    } cases[] = {{true, true, false, true},
                 {true, false, true, true},
                 {false, false, true, true},
                 {true, true, false, false}};
    connect();
    // The server's list keeps growing over the passes, so the expected number grows with it: one
    // stop frame after the first case, four after the last.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.running << c.resume << c.withButtons);
        // Takes away the previous pass's screen, so that the case without buttons really runs with
        // no layout loaded.
        gMainUI.UnLoad();
        manager().clear();
        if (c.withButtons) {
            loadScreen();
            gMainUI.showHangUping();
        }
        CGameHangUp* h = CGameHangUp::GetInstance();
        h->setGuaji(c.running);
        h->setGoOnGuaji(c.resume);
        // The revive option is switched on in each pass, so finding it off afterwards is the work
        // of the stop. That happens in the first and the last case, where the resume flag was set.
        h->setFuHuo(true);
        h->setFanJi(true);
        OnBtnStopHangUp(nullptr, nullptr);
        EXPECT_FALSE(h->getGuaji());
        EXPECT_FALSE(h->getGoOnGuaji());
        EXPECT_FALSE(h->getFanJi());
        EXPECT_EQ(h->getFuHuo(), c.reviveAfter);
        if (c.withButtons) {
            EXPECT_TRUE(shown("main_gj.ui", "BtnHangUp"));
            EXPECT_FALSE(shown("main_gj.ui", "HangUping1"));
        }
        const auto states = framesOf(pk::U2GS_SetOnHookState::kId, ++sent);
        ASSERT_EQ(states.size(), sent);
        // Checks the newest frame, whose body is the state 0 as four zero bytes. It is sent in the
        // third case too, where nothing was running.
        EXPECT_EQ(states.back().body, int32Body(0));
    }
}

TEST_F(MainScreenTest, StartButtonDoesNothingDuringTheWeddingWalk) {
    // The wedding comes first and the normal case last, which also leaves the shared session out
    // of the wedding for later tests.
    for (bool wedding : {true, false}) {
        SCOPED_TRACE(wedding);
        Session::get().setInWedding(wedding);
        // Clears the mark from an earlier start, so that the mark read below can only come from
        // this press.
        CGameHangUp::GetInstance()->stopAutoMapOpen();
        world->setId(75);  // a map where a start by hand is marked
        OnBtnHangUpStart(nullptr, nullptr);
        EXPECT_EQ(CGameHangUp::GetInstance()->getAutoMapOpen(), !wedding);
    }
    CGameHangUp::GetInstance()->stopAutoMapOpen();
}

TEST_F(MainScreenTest, TheLoadedScreenShowsTheConnectionsIconTheWorldGivesUntilItIsUnloaded) {
    connect();
    enterWorld();
    ModelEvent<int>& net = modelevents::netStateShown();
    // Other listeners may be registered already, so the test compares with this count and does not
    // expect an absolute one.
    const size_t before = net.listeners();
    loadScreen();
    ASSERT_EQ(net.listeners(), before + 1);
    // State 1 selects the Normal icon and state 0 the Fast one. Exactly one icon may be visible,
    // so a new state has to hide the icon of the one before.
    net.emit(1);
    EXPECT_FALSE(shown("Main_Map.ui", "NetWork_Fast1"));
    EXPECT_TRUE(shown("Main_Map.ui", "NetWork_Normal1"));
    EXPECT_FALSE(shown("Main_Map.ui", "NetWork_Slow1"));
    net.emit(0);
    EXPECT_TRUE(shown("Main_Map.ui", "NetWork_Fast1"));
    EXPECT_FALSE(shown("Main_Map.ui", "NetWork_Normal1"));
    gMainUI.UnLoad();
    EXPECT_EQ(net.listeners(), before);
}

TEST_F(MainScreenTest, TheLoadedScreenShowsStartsAndStopsFromTheGameLayerUntilItIsUnloaded) {
    connect();
    enterWorld();
    HangUpEvents& events = hangUpEvents();
    // The settings window's listener stays for the whole run; the screen's come with its load.
    const size_t starting = events.starting.listeners(), stopped = events.stopped.listeners(),
                 idleWalks = events.walkOrderedIdle.listeners();
    loadScreen();
    EXPECT_EQ(events.starting.listeners(), starting + 1);
    EXPECT_EQ(events.stopped.listeners(), stopped + 1);
    EXPECT_EQ(events.walkOrderedIdle.listeners(), idleWalks + 1);
    HangUpState& autoPlay = HangUpState::get();
    // A start by the game layer (a dash's arrival, a revive) shows the running marker.
    autoPlay.StartAuto(true);
    ASSERT_TRUE(autoPlay.getGuaji());
    EXPECT_TRUE(shown("main_gj.ui", "HangUping1"));
    EXPECT_FALSE(shown("main_gj.ui", "BtnHangUp"));
    // A stop by the game layer (a tapped NPC, a map that forbids it) shows the start button.
    autoPlay.StopAuto();
    EXPECT_FALSE(autoPlay.getGuaji());
    EXPECT_TRUE(shown("main_gj.ui", "BtnHangUp"));
    EXPECT_FALSE(shown("main_gj.ui", "HangUping1"));

    // Started again so that the running marker is visible when the screen goes. It must still be
    // visible after the later stop, which shows that the stop no longer reaches these widgets.
    autoPlay.StartAuto(true);
    gMainUI.UnLoad();
    EXPECT_EQ(events.starting.listeners(), starting);
    EXPECT_EQ(events.stopped.listeners(), stopped);
    EXPECT_EQ(events.walkOrderedIdle.listeners(), idleWalks);
    // The unloaded screen's widgets are left alone; the state still stops.
    autoPlay.StopAuto();
    EXPECT_FALSE(autoPlay.getGuaji());
    EXPECT_TRUE(shown("main_gj.ui", "HangUping1"));
}

}  // namespace

// The bar the main screen's bottom row builds, put in place for the tests.
struct GameMainUITestAccess {
    static void setProgressBar(CProgressBar* bar) { gMainUI.m_pProgressBar = bar; }
};

namespace {

TEST_F(MainScreenTest, StartFromTheSettingsPageAndAWalkOrderHideTheActionBar) {
    CProgressBar* bar = CProgressBar::initPB("bar.png", eng::Size(100, 10), 0, false);
    ASSERT_NE(bar, nullptr);
    // This reference keeps the bar alive after it is taken out of its layout at the end; the
    // matching release is the test's last line.
    bar->retain();
    // The screen hands the bar out only while the experience layout holds it.
    UI* exp = UI::node();
    exp->setName("Main_Exp.ui");
    manager().addUI(exp, false);
    exp->addChild(bar);
    GameMainUITestAccess::setProgressBar(bar);
    // The bar draws the gather bar's state, as the loaded screen hears it.
    ModelSubscriptions screen;
    screen.add(gatherBarEvents().changed, [] { gMainUI.drawGatherBar(); });
    GatherBar& gather = GatherBar::get();
    gather.reset();
    gather.startProgress(2.f, 0.f);
    ASSERT_TRUE(bar->isVisible());
    // The start from the settings page hides the gather state itself, and the bar follows through
    // the listener above.
    OnBtnClickHangUp(nullptr, nullptr);
    EXPECT_FALSE(gather.isVisible());
    EXPECT_FALSE(bar->isVisible());
    // A walk order interrupts the bar of a loaded screen only.
    gather.startProgress(2.f, 0.f);
    CGameHangUp::GetInstance()->onWalkOrder(true);
    // Nothing listens for the walk order yet, so the bar stays. The same call hides it once the
    // listener is added below.
    EXPECT_TRUE(bar->isVisible());
    screen.add(hangUpEvents().walkOrderedIdle, [] { gMainUI.hideProgressBar(); });
    CGameHangUp::GetInstance()->onWalkOrder(true);
    EXPECT_FALSE(gather.isVisible());
    EXPECT_FALSE(bar->isVisible());
    // The listeners go before the state is reset, and the screen forgets the bar before the bar is
    // removed and released, so nothing is left pointing at a freed bar.
    screen.clear();
    gather.reset();
    GameMainUITestAccess::setProgressBar(nullptr);
    bar->removeFromParentAndCleanup(true);
    manager().clear();
    bar->release();
}

// The loaded screen's action bar draws the gather bar that navigation fills: shown with its
// fraction and text after each change, raised over the map corner when a gathering asks, and an
// auto-running bar fills on the screen's frames. Unloaded, the screen hears none of it.
TEST_F(MainScreenTest, TheLoadedScreenDrawsTheGatherBarUntilItIsUnloaded) {
    connect();
    enterWorld();
    GatherBarEvents& events = gatherBarEvents();
    const size_t changed = events.changed.listeners(), raised = events.raised.listeners();
    loadScreen();
    EXPECT_EQ(events.changed.listeners(), changed + 1);
    EXPECT_EQ(events.raised.listeners(), raised + 1);
    // The screen's own bar, hidden on its experience layout.
    CProgressBar* bar = gMainUI.getProgressBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    UI* exp = manager().findUI("Main_Exp.ui");
    UI* corner = manager().findUI("Main_Map.ui");
    ASSERT_TRUE(exp && corner);
    // Puts the bar's layout one step below the map corner, so that the raise further down has
    // something to change.
    exp->setZOrder(corner->getZOrder() - 1);
    // The gather state counts as drawn while a screen listens to it, and no longer does after
    // UnLoad.
    EXPECT_TRUE(GatherBar::get().isDrawn());

    GatherBar& gather = GatherBar::get();
    gather.reset();
    // A run of 4 seconds that begins at 25 percent. One second is worth 25 points, which gives the
    // 50 percent expected after updatePercentage below.
    gather.startProgress(4.f, 25.f);
    gather.setDisplayText("Gathering");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->getText(), "Gathering");
    gather.raise();
    EXPECT_GT(exp->getZOrder(), corner->getZOrder());
    gather.updatePercentage(1.f, 0);
    EXPECT_FLOAT_EQ(gather.getPercentage(), 50.f);
    // By itself (a harvest) it fills on the screen's frames and completes.
    gather.setAutoRun(true);
    // Half of the 4 seconds is left, so about two frames of one second complete it. The limit of
    // five ends the loop if the bar should stop moving.
    for (int i = 0; i < 5 && gather.isVisible(); ++i) gMainUI.update(1.f);
    EXPECT_FALSE(gather.isVisible());
    EXPECT_FALSE(bar->isVisible());

    gMainUI.UnLoad();
    EXPECT_EQ(events.changed.listeners(), changed);
    EXPECT_EQ(events.raised.listeners(), raised);
    EXPECT_FALSE(gather.isDrawn());
    gather.startProgress(4.f, 0.f);
    EXPECT_FALSE(bar->isVisible()) << "an unloaded screen draws nothing";
    gather.reset();
}

// ---- dungeon buttons and the monster bar ----

TEST_F(MainScreenTest, MonsterBarShowsTheLifeRatioOfTheTableRow) {
    load("Main_Map.ui");
    const float width = static_cast<float>(widget("Main_Map.ui", "MonsterHp")->getWidth());
    struct Case {
        // The clip is life divided by the row's max_life of 200: 100 gives 0.5, and 400 would give
        // 2 but is held at 1. Monster 901 has a max_life of 0 and gets an empty bar. Monster 999
        // has no row and map 171 shows no bar, so in both cases the widgets stay hidden and
        // unclipped.
        int map, show, monster, hp;
        bool shownAfter;
        float clip;  // of the bar's width (a life above the row's is a full bar); < 0: no clip
    } cases[] = {
        {5, 1, kBoss, 100, true, 0.5f},  {5, 1, kBoss, 0, true, 0.f},   {5, 1, kBoss, 400, true, 1.f},
        {5, 1, 901, 50, true, 0.f},      {5, 0, kBoss, 100, false, -1}, {5, 1, 999, 50, false, -1},
        {171, 1, kBoss, 100, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << "/" << c.show << "/" << c.monster << "/" << c.hp);
        // A fresh layout for each case, because a clip left by the case before would hide the
        // difference between "no clip" and "clip of the same size".
        manager().clear();
        load("Main_Map.ui");
        for (const char* n : {"MonsterName", "MonsterHp", "MonsterHpSolt"})
            widget("Main_Map.ui", n)->setVisible(false);
        world->setId(c.map);
        gMainUI.showMonsterHp(c.show, c.monster, c.hp);
        EXPECT_EQ(shown("Main_Map.ui", "MonsterName"), c.shownAfter);
        EXPECT_EQ(shown("Main_Map.ui", "MonsterHp"), c.shownAfter);
        EXPECT_EQ(shown("Main_Map.ui", "MonsterHpSolt"), c.shownAfter);
        const eng::Rect* clip = widget("Main_Map.ui", "MonsterHp")->getClip();
        if (c.clip < 0) {
            EXPECT_EQ(clip, nullptr);
        } else {
            ASSERT_NE(clip, nullptr);
            EXPECT_FLOAT_EQ(clip->size.width, c.clip * width);
        }
    }
    // A show message with 0 hides a shown bar.
    gMainUI.showMonsterHp(1, kBoss, 10);
    // The last case left the world on map 171, where no bar is shown, so the map has to be 5 again
    // before the bar can appear.
    world->setId(5);
    gMainUI.showMonsterHp(1, kBoss, 10);
    ASSERT_TRUE(shown("Main_Map.ui", "MonsterHp"));
    pk::GS2U_ShowMonsterHp hide;
    hide.show = 0;
    pk::OnGS2U_ShowMonsterHp(&hide);
    EXPECT_FALSE(shown("Main_Map.ui", "MonsterHp"));
    // Hiding affects visibility only; the name set by the last show stays in the widget.
    EXPECT_EQ(widget("Main_Map.ui", "MonsterName")->getText(), "Boss");
}

TEST_F(MainScreenTest, LeavingADungeonAsksFirstAndOnlyYesSends) {
    connect();
    OnLeaveCopyBtnUP(nullptr, nullptr);
    OnLeaveGuildBtn(nullptr, nullptr);
    // Both buttons only open a question. The answers are then given by calling the box's handler
    // directly.
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), 2u);
    OnLeaveCopyMapAsk(enMSG_No, nullptr, nullptr);
    // Covers the two button presses as well as the No: up to here no leave frame has gone out.
    EXPECT_TRUE(framesOf(pk::U2GS_LeaveCopyMap::kId, 0).empty());
    OnLeaveCopyMapAsk(enMSG_Yes, nullptr, nullptr);
    const auto leave = framesOf(pk::U2GS_LeaveCopyMap::kId, 1);
    ASSERT_EQ(leave.size(), 1u);
    EXPECT_EQ(leave[0].body, std::string(1, '\0'));
}

TEST_F(MainScreenTest, DungeonButtonsFollowTheMapEntered) {
    writeGroup(
        R"({"group": "zhuxianta", "tables": [{"name": "zhuxianta", "columns": ["storey", "copyMapID", "name"],
      "rows": [[1, 4001, "Floor"]]}]})");
    ZXTCfg::instance()->init("zhuxianta");
    load("Main_Map.ui");
    // Type 7 leaves the leave button as it was.
    struct Case {
        int map, type;
        // On a tower map, 4001 by the table above, the tower button takes the place of the leave
        // button. On map 4002, also of type 2 but not in the table, it is the other way round.
        // Type 1 shows neither.
        bool leaveBefore, leave, tower;
    } cases[] = {{4001, 2, true, false, true},
                 {4002, 2, false, true, false},
                 {4003, 7, true, true, false},
                 {4003, 7, false, false, false},
                 {10, 1, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << "/" << c.type << "/" << c.leaveBefore);
        gMainUI.ShowLeaveCopyUI(c.leaveBefore);
        // Shown before each case, so that the four cases without a tower check that the button is
        // really taken away.
        gMainUI.ShowMainZXTButton(true);
        gMainUI.ShowCopyButtonsByMapType(c.map, c.type);
        EXPECT_EQ(shown("Main_Map.ui", "QuiButton21"), c.leave);
        EXPECT_EQ(shown("Main_Map.ui", "zhuxiantabutton1"), c.tower);
    }
    gMainUI.HideButtonInCopyMap();
    EXPECT_FALSE(shown("Main_Map.ui", "hd2"));
    gMainUI.ShowButtonInCopyMap();
    EXPECT_TRUE(shown("Main_Map.ui", "hd2"));
}

TEST_F(MainScreenTest, EnteringADungeonCollapsesTheCornerAndClosesAnOpenFunctionRow) {
    using C = CGameMainUI;
    UI* corner = load("Main_Map.ui");
    // The short buttons are widgets of the map corner, so its layout has to be loaded first.
    gMainUI.initMainShortBtn();
    // One lower function button stands for the row: shown while the row is open.
    UI* rowButton = UI::node();
    corner->addChild(rowButton);
    gMainUI.addGongNengBtn_down(rowButton, 84.f);
    const int dungeonHidden[] = {C::eMainShortBtn_FirstCharge, C::eMainShortBtn_Shop, C::eMainShortBtn_Yueka};
    // Moves the short buttons on by n steps of 25 ms. Collapsing and opening work by movement, so
    // a button such as BtnDaily changes its visibility some frames after the state does.
    const auto frames = [](int n) {
        for (int i = 0; i < n; ++i) gMainUI.updateShortBtnPos(0.025f);
    };
    // In a dungeon: corner collapsed, the three short buttons and "hd2" hidden; out of one all
    // back. The row keeps what entering left.
    const auto expectLook = [&](bool inDungeon, C::GONGNENGSTATE row) {
        EXPECT_EQ(gMainUI.getMainShortBtnShowState(), !inDungeon);
        EXPECT_EQ(gMainUI.getGongNengState(), row);
        for (int type : dungeonHidden)
            EXPECT_EQ(gMainUI.shortButton(type).widget->isVisible(), !inDungeon) << type;
        EXPECT_EQ(shown("Main_Map.ui", "hd2"), !inDungeon);
        frames(2);
        EXPECT_EQ(shown("Main_Map.ui", "BtnDaily"), !inDungeon);
    };
    // A corner collapsed by hand stays collapsed; leaving opens no row.
    struct Case {
        bool rowOpen, collapsedBefore;
        C::GONGNENGSTATE rowAfter;
    } cases[] = {
        {true, false, C::GONGNENG_HIDING}, {false, false, C::GONGNENG_IDLE}, {false, true, C::GONGNENG_IDLE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rowOpen << c.collapsedBefore);
        gMainUI.setGongNengState(C::GONGNENG_IDLE);
        rowButton->setVisible(c.rowOpen);
        // The call switches between open and collapsed, so it is made only when the case wants a
        // collapsed corner; each case starts with the corner open.
        if (c.collapsedBefore) C::funHideStateUp();
        frames(2);
        EXPECT_EQ(shown("Main_Map.ui", "BtnDaily"), !c.collapsedBefore);
        gMainUI.onEnterCopyMap();
        expectLook(true, c.rowAfter);
        gMainUI.onLeaveCopyMap();
        // Leaving opens the corner in all three cases, also in the one where it was collapsed by
        // hand before entering.
        expectLook(false, c.rowAfter);
    }
}

// ---- recharge, first recharge and the alliance request ----

std::vector<std::string> recordedCalls() {
    JNIEnv* env = testsupport::jvmEnv();
    std::vector<std::string> out;
    jclass c = env->FindClass("com/brelmonto/tolvane/C2Java");
    jmethodID m = env->GetStaticMethodID(c, "recordedCalls", "()[Ljava/lang/String;");
    auto arr = static_cast<jobjectArray>(env->CallStaticObjectMethod(c, m));
    if (env->ExceptionCheck() || !arr) {
        // A pending exception has to be cleared before further JNI calls are made on this thread.
        env->ExceptionClear();
        return out;
    }
    for (jsize i = 0; i < env->GetArrayLength(arr); ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(arr, i));
        const char* chars = env->GetStringUTFChars(s, nullptr);
        out.emplace_back(chars);
        // The characters and the reference are given back in each round. This thread does not
        // return to Java here, so local references would otherwise pile up.
        env->ReleaseStringUTFChars(s, chars);
        env->DeleteLocalRef(s);
    }
    env->DeleteLocalRef(arr);
    env->DeleteLocalRef(c);
    return out;
}

// Empties the record on the Java side, so each case counts its own calls only.
void clearRecordedCalls() {
    JNIEnv* env = testsupport::jvmEnv();
    jclass c = env->FindClass("com/brelmonto/tolvane/C2Java");
    env->CallStaticVoidMethod(c, env->GetStaticMethodID(c, "clearRecordedCalls", "()V"));
    env->DeleteLocalRef(c);
}

TEST_F(MainScreenTest, PaymentIsFollowedByThreeRechargeCallsSixSecondsApart) {
    ASSERT_NE(testsupport::jvm(), nullptr) << testsupport::jvmError();
    // A server result (at 5 s) pushes the next call 6 s further.
    struct Case {
        float resultAt;
        // The counter starts at 0 and a call is made once it has passed 6 seconds, after which it
        // starts over: 6, 12, 18. A result at 5 s sets it back to 0, so the first call comes at 5
        // + 6 = 11 and the others 6 seconds apart after it.
        std::vector<int> callSeconds;
    } cases[] = {{-1.f, {6, 12, 18}}, {5.f, {11, 17, 23}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resultAt);
        clearRecordedCalls();
        recharge_reTry_times = 3.f;
        recharge_last_times = 0.f;
        std::vector<int> calls;
        const float dt = 0.025f;
        // Forty frames of 25 ms make a second, so the loop covers 30 seconds. That is well past
        // the last expected call and would also catch a fourth one.
        for (int frame = 1; frame <= 40 * 30; ++frame) {
            if (c.resultAt > 0 && frame == static_cast<int>(c.resultAt / dt)) recharge_last_times = 0.f;
            const float before = recharge_reTry_times;
            gMainUI.updateRecharge(dt);
            // A change of the remaining tries marks a call. The time is rounded to whole seconds,
            // because the call falls on the frame just past the limit.
            if (recharge_reTry_times != before) calls.push_back(static_cast<int>(frame * dt + 0.5f));
        }
        EXPECT_EQ(calls, c.callSeconds);
        EXPECT_EQ(recharge_reTry_times, 0.f);
        const auto made = recordedCalls();
        EXPECT_EQ(std::count(made.begin(), made.end(), "ThirdPartSdk.doRecharge"), 3);
    }
    // Six seconds exactly are not yet past them; a moment more is.
    recharge_reTry_times = 3.f;
    // The values 5.5, 0.5 and 1/1024 are exact in binary, so the sum is exactly 6 and the test
    // really meets the limit itself.
    recharge_last_times = 5.5f;
    gMainUI.updateRecharge(0.5f);
    EXPECT_EQ(recharge_reTry_times, 3.f);
    EXPECT_EQ(recharge_last_times, 6.f);
    gMainUI.updateRecharge(1.f / 1024);
    EXPECT_EQ(recharge_reTry_times, 2.f);
    EXPECT_EQ(recharge_last_times, 0.f);
    // The counter is a global of the screen; left at 2 it would go on making calls in later tests.
    recharge_reTry_times = 0.f;
}

TEST_F(MainScreenTest, VipRecordWithTheFirstRechargeBitsTurnsTheButtonIntoDailyRecharge) {
    CHero* hero = enterWorld();
    struct Case {
        int level, flags, variant1;
        bool switched, visibleAfter;
    } cases[] = {
        {3, static_cast<int>(0xc0000002u), 0, true, true},
        {3, static_cast<int>(0xc0000002u), 1 << 29, true, false},
        {3, static_cast<int>(0xc0000002u), (1 << 29) | (1 << 28), true, true},
        {3, static_cast<int>(0x80000002u), 1 << 29, false, true},
        {0, static_cast<int>(0xc0000002u), 1 << 29, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.flags << "/" << c.variant1);
        manager().clear();
        load("Main_Map.ui");
        load("PlayerHead.ui");
        UI* button = widget("Main_Map.ui", "FristCharge");
        UI* focus = UI::node();
        focus->setName("FocusRectAnimation");
        button->addChild(focus);
        // Puts a different handler on the button first, so that the comparison below tells whether
        // the switch replaced it.
        button->setEvent(
            TEventType_TouchEnded, [](UI*, void*) {}, nullptr);
        Variant::instance()->setPlayerVariant(1, c.variant1);
        hero->setVIPLevel(0);
        pk::GS2U_VipInfo vip;
        vip.vipLevel = c.level;
        vip.giftFlags = c.flags;
        pk::OnGS2U_VipInfo(&vip);
        EXPECT_EQ(button->findUI("FocusRectAnimation") == nullptr, c.switched);
        EXPECT_EQ(button->getUIEvent(TEventType_TouchEnded)->fun == &CGameMainUI::OnMainChargeShortBtnUP,
                  c.switched);
        EXPECT_EQ(button->isVisible(), c.visibleAfter);
    }
    // The variants are shared by the whole run, so the bits of the last case are cleared.
    Variant::instance()->setPlayerVariant(1, 0);
}

TEST_F(MainScreenTest, TheSwitchedFirstRechargeButtonAsksForTheDailyRecharge) {
    connect();
    load("Main_Map.ui");
    // Before the switch the short button opens the first-recharge gifts, whatever the flags say.
    Variant::instance()->setPlayerVariant(1, static_cast<int>(0x80000000u));
    // The handler receives the button's type as its data pointer, so the number is passed as a
    // pointer value and is not an address.
    CGameMainUI::OnMainShortBtnUP(nullptr, reinterpret_cast<void*>(CGameMainUI::eMainShortBtn_FirstCharge));
    EXPECT_TRUE(framesOf(pk::U2GS_RechargeEverDayGif::kId, 0).empty());
    Variant::instance()->setPlayerVariant(1, 0);
    gMainUI.showFristChargeBtnToChargeBtn();
    UI* button = widget("Main_Map.ui", "FristCharge");
    ASSERT_TRUE(button && button->isVisible());
    // A real click, so the handler that the switch put on the button is tested along with the
    // request it sends.
    gameuitest::click(button);
    EXPECT_EQ(framesOf(pk::U2GS_RechargeEverDayGif::kId, 1).size(), 1u);
    CEverydayRecharge::instance()->UnInit();
}

TEST_F(MainScreenTest, AllianceRequestShowsTheGuildNameAsPlainText) {
    UI* notice = nullptr;
    gMainUI.loadAllianceNotice();
    ASSERT_NE(notice = manager().findUI("jiemengTishi.ui"), nullptr);
    EXPECT_FALSE(notice->isVisible());
    EventFunData* tap = notice->findUI("jiemeng1")->getUIEvent(TEventType_TouchBegan);
    ASSERT_TRUE(tap && tap->fun);
    // The handler is called without a widget or data, so it must not use either.
    tap->fun(nullptr, nullptr);
    UI* box = manager().findUI("jiemengTips.ui");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    box->setVisible(false);
    tap->fun(nullptr, nullptr);
    // The second tap shows the existing box again and does not load another one.
    EXPECT_EQ(manager().findUI("jiemengTips.ui"), box);
    EXPECT_TRUE(box->isVisible());

    // The name comes from another player's guild and is shown in a widget that understands markup,
    // so tags and line breaks must not reach it. The letters between the tags stay.
    gMainUI.showParnterRequest("<c=ff0000>Evil</c>\nline");
    const std::string text = box->findUI("PanelBase31")->getText();
    EXPECT_EQ(text.find('<'), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with "Guild ".
    EXPECT_EQ(text.rfind("Guild ", 0), 0u) << text;
    EXPECT_NE(text.find("Evil"), std::string::npos) << text;
    EXPECT_NE(text.find(" asks for an alliance"), std::string::npos) << text;
}

// The alliance notice's box builds the guild window and hands its formation page over; the
// window's release takes the page back, so nothing binds it once the layer frees it.
TEST_F(MainScreenTest, ReleasingTheGuildWindowTakesBackItsFormationPage) {
    gMainUI.loadAllianceNotice();
    UI* notice = manager().findUI("jiemengTishi.ui");
    ASSERT_NE(notice, nullptr);
    notice->findUI("jiemeng1")->getUIEvent(TEventType_TouchBegan)->fun(nullptr, nullptr);
    // The tap has to have built the window and handed its page over, or the check after the
    // release would prove nothing.
    ASSERT_NE(CGuildUI::existing(), nullptr);
    ASSERT_NE(CGuildBuff::intstance()->getUI(), nullptr);
    CGuildUI::releaseIfBuilt();
    EXPECT_EQ(CGuildBuff::intstance()->getUI(), nullptr);
}

// ---- companion return prompt ----

TEST_F(MainScreenTest, FallenCompanionPromptOffersUseOrBuyByTheItemCount) {
    CHero* hero = enterWorld();
    struct Case {
        int items;
        bool use, buy;
        const char* text;
    } cases[] = {{0, false, true, "T1897"}, {2, true, false, "T1896"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        manager().clear();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        if (c.items) giveComebackItems(hero, c.items);
        gMainUI.LoadZORTSWWUI();
        PlayerPetData pet;
        pet.petId = 4242;
        // The companion's data has to be set before the prompt opens; without it the layout stays
        // hidden, as the next test shows.
        gMainUI.setPetData(pet);
        gMainUI.OpenZORTSWWUI();
        EXPECT_TRUE(manager().findUI("ZOR_TSWW.ui")->isVisible());
        EXPECT_EQ(shown("ZOR_TSWW.ui", "button31"), c.use);
        EXPECT_EQ(shown("ZOR_TSWW.ui", "button30"), c.buy);
        EXPECT_EQ(widget("ZOR_TSWW.ui", "null1")->getText(), c.text);
        // It closes by itself after 5 s.
        for (int i = 0; i < 199; ++i) gMainUI.UpdateZORTSWWUI(0.025f);
        EXPECT_TRUE(gMainUI.isZORTSWWOpen());
        // The 199 steps of 0.025 s above add up to 4.975 s, just short of the limit. This step
        // brings the time to 5.005 s and closes the prompt.
        gMainUI.UpdateZORTSWWUI(0.03f);
        EXPECT_FALSE(gMainUI.isZORTSWWOpen());
        EXPECT_FALSE(manager().findUI("ZOR_TSWW.ui")->isVisible());
        EXPECT_FALSE(shown("ZOR_TSWW.ui", "button31"));
        EXPECT_FALSE(shown("ZOR_TSWW.ui", "button30"));
        // Closing also empties the text and hides both buttons, so the next opening starts from a
        // blank prompt.
        EXPECT_EQ(widget("ZOR_TSWW.ui", "null1")->getText(), "");
    }
}

TEST_F(MainScreenTest, PromptWithoutCompanionDataOnlyCounts) {
    enterWorld();
    gMainUI.LoadZORTSWWUI();
    gMainUI.OpenZORTSWWUI();
    EXPECT_TRUE(gMainUI.isZORTSWWOpen());
    EXPECT_FALSE(manager().findUI("ZOR_TSWW.ui")->isVisible());
    // The timer runs even though nothing is visible: 201 steps of 0.025 s make 5.025 s, which is
    // past the limit.
    for (int i = 0; i < 201; ++i) gMainUI.UpdateZORTSWWUI(0.025f);
    EXPECT_FALSE(gMainUI.isZORTSWWOpen());
}

TEST_F(MainScreenTest, UseButtonSendsTheCompanionIdOnlyWithTheItem) {
    CHero* hero = enterWorld();
    connect();
    gMainUI.LoadZORTSWWUI();
    PlayerPetData pet;
    // Each byte of the id is different, so a wrong byte order or a cut to 32 bits would show in
    // the frame.
    pet.petId = 0x0102030405060708LL;
    gMainUI.setPetData(pet);
    // Without the item nothing goes out.
    CGameMainUI::onUseZORTSWW();
    EXPECT_TRUE(framesOf(pk::PetComeBackByHand::kId, 0).empty());

    giveComebackItems(hero, 1);
    // The prompt is opened after the item has arrived, because the opening decides which of the
    // two buttons is shown.
    gMainUI.OpenZORTSWWUI();
    UI* use = widget("ZOR_TSWW.ui", "button31");
    ASSERT_TRUE(use && use->isVisible());
    EventFunData* tap = use->getUIEvent(TEventType_TouchBegan);
    ASSERT_TRUE(tap && tap->fun);
    tap->fun(use, tap->data);
    const auto back = framesOf(pk::PetComeBackByHand::kId, 1);
    ASSERT_EQ(back.size(), 1u);
    // The id goes out as eight bytes, lowest first. The length is given explicitly so that the
    // comparison covers exactly these eight.
    EXPECT_EQ(back[0].body, std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
    EXPECT_FALSE(gMainUI.isZORTSWWOpen());
    EXPECT_FALSE(manager().findUI("ZOR_TSWW.ui")->isVisible());
}

// ---- ride button ----

TEST_F(MainScreenTest, RideButtonMountsOrDismountsAndFollowsTheMount) {
    CGameMainUI::onMainRideBtnUP(nullptr, nullptr);  // no hero: nothing
    CHero* hero = enterWorld();
    connect();
    pk::GS2U_MountInfoUpdate info;
    info.mount.mountId = 9;
    info.mount.equipped = 1;
    // Static, so the listener's lambda can use it without capturing it; it is cleared next because
    // it would keep its content if the test ran again in the same process.
    static std::vector<bool> shownCalls;
    shownCalls.clear();
    ModelSubscriptions listening;
    listening.add(heroEvents().rideAllowedChanged, [](bool show) { shownCalls.push_back(show); });
    pk::OnGS2U_MountInfoUpdate(&info);
    world->setId(600);
    pk::OnGS2U_MountInfoUpdate(&info);
    world->setId(5);
    listening.clear();
    // The same mount message is sent twice. On map 5 it reports that riding is allowed, on map 600
    // that it is not.
    EXPECT_EQ(shownCalls, (std::vector<bool>{true, false}));

    load("Main_mountUI.ui");
    gMainUI.ShowRideUI(false);
    EXPECT_FALSE(manager().findUI("Main_mountUI.ui")->isVisible());
    gMainUI.ShowRideUI(true);
    EXPECT_TRUE(manager().findUI("Main_mountUI.ui")->isVisible());

    CGameMainUI::onMainRideBtnUP(nullptr, nullptr);
    EXPECT_EQ(framesOf(pk::U2GS_MountUpRequest::kId, 1).size(), 1u);
    // One button serves both ways: the hero's mounted state, set by hand here, decides whether the
    // mount or the dismount request goes out.
    hero->setInMount(true);
    CGameMainUI::onMainRideBtnUP(nullptr, nullptr);
    EXPECT_EQ(framesOf(pk::U2GS_MountDownRequest::kId, 1).size(), 1u);
}

}  // namespace
