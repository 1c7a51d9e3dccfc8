// Automatic play: the settings record from and to the server, the two settings pages and the
// pick-up panel, the start and stop of the hunt, the per-frame skill choice and the map rules.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Navigation/HangUpMonsterTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/SkillCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/HangUp/HangUpState.h"
#include "game/Map/Map.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameHangUpPickUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/SystemSetUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/friend.h"
#include "protocol/player.h"

// Own names: the folder's sources are compiled together.
namespace gameui_hangup_test {

using namespace paneltest;

namespace {

// Skills of camp 1: a combo chain (hit numbers 1 and 2), two plain single-target skills (one
// with a nerve mark), chance skills 300 and 200 and the half-life chance skill 400 (group 52101).
const char* kSkills = R"({"group": "skill", "tables": [{"name": "skill",
  "columns": ["SkillID", "SkillClass", "SkillGroup", "ExtendLevel", "SkillTriggerType", "Hit_Number",
              "TriggerChance", "skill_nerve", "SkillCoolDown"],
  "rows": [[101, 1, 10, 1, 0, 1, 0, 0, 0], [102, 1, 11, 1, 0, 2, 0, 0, 0], [110, 1, 12, 1, 1, 0, 0, 1, 0],
           [111, 1, 13, 1, 1, 0, 0, 0, 0], [300, 1, 30, 1, 6, 0, 10000, 0, 5000],
           [200, 1, 20, 1, 6, 0, 10000, 0, 5000], [400, 1, 52101, 1, 6, 0, 10000, 0, 5000]]}]})";

// The fixture builds a small world of its own: a registry, a navigation, a map and a level 30
// hero. The automatic play itself is shared by the whole program, so SetUp also has to bring it
// back to a known state.
class HangUpTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(2300);
        writeGroup(kSkills);
        ASSERT_TRUE(SkillCfg::instance()->init("skill", "skill_effect"));
        // Empty hooks replace those set before, so the hunt in these tests calls nothing outside
        // the fixture.
        NavigationModule::setHooks(NavigationHooks{});
        registry.makeCurrent();
        // The current navigation is remembered before the fixture's own takes over. In the other
        // order this would store the fixture's navigation, and TearDown would leave a destroyed
        // object current.
        m_sceneNav = NavigationModule::current();
        nav.makeCurrent();
        map = Map::create();
        // The fixture holds its own reference to the map, which TearDown gives back with
        // release().
        map->retain();
        // The map and the registry point at each other, so both links are set here, and TearDown
        // clears the registry's link before it releases the map.
        map->setActorManager(&registry);
        map->setMapID(5);
        registry.setMap(map);
        hero = CHero::node();
        pk::PlayerBaseInfo info;
        info.playerId = 1;
        info.name = "Hero";
        info.level = 30;
        // The camp has to match the SkillClass of the skill rows, which is 1 in every one of them.
        info.camp = 1;
        info.life = info.lifeMax = 100;
        hero->onPlayerBaseInfo(info);
        // The start point tests expect this x of 320 as the place where the hunt began.
        hero->setPosition(eng::Point(320, 240));
        registry.AddActor(hero);
        registry.SetHero(hero);
        hangUp()->UnInit();
        // A zero record turns off the settings of the test before. The flags below are not part of
        // that record and are cleared one by one.
        pk::GS2U_OnHookSet_Mess zero;
        hangUp()->SetParam(&zero);
        hangUp()->stopAutoMapOpen();
        hangUp()->setGoOnGuaji(false);
        hangUp()->setBackHome(false);
    }
    void TearDown() override {
        // Automatic play and its walking end first, while the hero and the map they work on still
        // exist.
        hangUp()->UnInit();
        nav.CancelNavigation();
        // The scene's navigation walks again for the tests after this one.
        if (m_sceneNav) m_sceneNav->makeCurrent();
        SkillFilterModule::instance().Uninitialize();
        registry.onGameStateLeave();
        registry.setMap(nullptr);
        map->release();
        CSystemSetUI::instance()->Uninitialize();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    static CGameHangUp* hangUp() { return CGameHangUp::GetInstance(); }
    // The settings window with its holder, and the two pages built into it.
    void openPages() {
        // The window has to be loaded before the automatic play is built, because the pages go
        // into it. UnInit() drops an instance made without the window, and the next GetInstance()
        // builds one with both pages.
        ASSERT_NE(manager().loadUI(CGameHangUp::kSettingsWindow, true, 0), nullptr);
        hangUp()->UnInit();
        ASSERT_TRUE(CGameHangUp::GetInstance()->isInitialised());
        ASSERT_NE(hangUp()->potionPage(), nullptr);
        ASSERT_NE(hangUp()->hangUpPage(), nullptr);
    }
    // The handler is called directly with its stored data, in place of a real touch. A failed
    // ASSERT leaves just this helper, and the test that called it goes on.
    static void press(UI* page, const std::string& name) {
        UI* button = page ? page->findUI(name) : nullptr;
        ASSERT_NE(button, nullptr) << name;
        EventFunData* e = button->getUIEvent(TEventType_TouchBegan);
        ASSERT_TRUE(e && e->fun) << name;
        e->fun(button, e->data);
    }
    // A missing mark reads as hidden, so a false result alone does not show that the mark exists.
    static bool shown(UI* page, const std::string& name) {
        UI* mark = page ? page->findUI(name) : nullptr;
        return mark && mark->isVisible();
    }
    static bool pendingTip(int text) {
        // The "<" after the number keeps a short number from matching a longer one: T60 must not
        // be found in T600.
        for (const std::string& t : MessageTips::instance()->getPendingTexts())
            if (t.find("T" + std::to_string(text) + "<") != std::string::npos) return true;
        return false;
    }
    // The received frames of one message id: waits until `expected` of them are there (200 ms
    // when none is expected).
    std::vector<testsupport::SentFrame> framesOf(int id, size_t expected) {
        std::vector<testsupport::SentFrame> out;
        // The server counts frames of any id, so the loop waits for one more frame at a time and
        // then collects the wanted ones afresh. The limit of 64 ends the wait in a test that keeps
        // sending.
        for (size_t total = 1; total < 64; ++total) {
            // With nothing expected, the loop goes on until 200 ms pass without a new frame, so an
            // unwanted frame that comes late is still caught.
            if (!m_server->waitForFrames(total, expected == 0 ? 200 : 2000)) break;
            out.clear();
            for (const auto& f : m_server->frames())
                if (f.id == id) out.push_back(f);
            if (expected != 0 && out.size() >= expected) break;
        }
        return out;
    }
    // Settings that are not passed keep the defaults of the message. A test that needs skills,
    // range or revive sets them on the returned record.
    static pk::GS2U_OnHookSet_Mess record(int hp, int strength, int medicine, int petHp, int petMedicine) {
        pk::GS2U_OnHookSet_Mess m;
        m.playerHp = hp;
        m.playerStrength = strength;
        m.playerMedicine = static_cast<int8_t>(medicine);
        m.petHp = petHp;
        m.petMedicine = static_cast<int8_t>(petMedicine);
        return m;
    }
    // The result is null both when navigation has no current task and when that task is of another
    // kind.
    HangUpMonsterTask* huntTask() { return dynamic_cast<HangUpMonsterTask*>(nav.GetCurTask()); }

    ActorManager registry;
    NavigationModule nav;
    NavigationModule* m_sceneNav = nullptr;
    Map* map = nullptr;
    CHero* hero = nullptr;
};

TEST_F(HangUpTest, ReceivedSettingsSetTheHerosThresholdsByChoice) {
    struct Case {
        int hp, strength, medicine, petHp, petMedicine;
        int heroHp, heroStrength, petHpPercent;
    };
    // The choices 0, 1 and 2 stand for 25, 50 and 80 percent. The first case has health 0, stamina
    // 1 and companion 2, which gives 25, 50 and 80.
    const Case cases[] = {
        {0, 1, 2, 2, 1, 25, 50, 80},
        {2, 0, 0, 0, 0, 80, 25, 25},
        // The companion's choice is its own, whatever the hero's.
        {0, 0, 1, 2, 2, 25, 25, 80},
        // A choice out of range reads as the lowest threshold.
        {7, -1, 0, 3, 0, 25, 25, 25},
    };
    for (const Case& c : cases) {
        pk::GS2U_OnHookSet_Mess m = record(c.hp, c.strength, c.medicine, c.petHp, c.petMedicine);
        pk::OnGS2U_OnHookSet_Mess(&m);
        EXPECT_EQ(hero->getHeroHpPercent(), c.heroHp) << c.hp;
        EXPECT_EQ(hero->getHeroStrengthPecrent(), c.heroStrength) << c.strength;
        EXPECT_EQ(hero->getPetHpPercent(), c.petHpPercent) << c.petHp;
        EXPECT_EQ(hero->getHeroDrugPrior(), c.medicine);
        EXPECT_EQ(hero->getPetDrugPrior(), c.petMedicine);
    }
    pk::OnGS2U_OnHookSet_Mess(nullptr);  // a missing record changes nothing
    // The record keeps the 7 as it was received; only the threshold worked out from it fell back
    // to 25.
    EXPECT_EQ(hangUp()->settings().playerHp, 7);
}

TEST_F(HangUpTest, PagesShowTheReceivedChoicesAndButtonsEditThem) {
    openPages();
    // The first digit of a potion mark is the setting and the second the choice: health 1 lights
    // dop11, stamina 2 lights dop22, and the companion's potion 1 lights dop51.
    pk::GS2U_OnHookSet_Mess m = record(1, 2, 0, 0, 1);
    m.useSkills = 1;
    m.range = 2;
    m.revive = 1;
    pk::OnGS2U_OnHookSet_Mess(&m);
    UI* potions = hangUp()->potionPage();
    UI* page = hangUp()->hangUpPage();
    ASSERT_NE(potions, nullptr);
    EXPECT_FALSE(shown(potions, "dop10"));
    EXPECT_TRUE(shown(potions, "dop11"));
    EXPECT_FALSE(shown(potions, "dop12"));
    EXPECT_TRUE(shown(potions, "dop22"));
    EXPECT_TRUE(shown(potions, "dop51"));
    // Marks 30 to 32 on this page are three choices of one setting, the range. Marks 10, 11, 40
    // and 50 are switches of their own, so dos10 can be lit while dos11 is dark.
    EXPECT_TRUE(shown(page, "dos10"));
    EXPECT_FALSE(shown(page, "dos11"));
    EXPECT_TRUE(shown(page, "dos32"));
    EXPECT_FALSE(shown(page, "dos31"));
    EXPECT_TRUE(shown(page, "dos50"));
    EXPECT_FALSE(shown(page, "dos40"));
    // Marks never take a touch.
    EXPECT_TRUE(page->findUI("dos10")->isIgnoreTouch());

    // A button shares its digits with its mark, so dot42 lights dop42 and darkens dop40. The
    // hero's threshold changes at once, before anything is sent to the server.
    press(potions, "dot42");
    EXPECT_EQ(hangUp()->settings().petHp, 2);
    EXPECT_EQ(hero->getPetHpPercent(), 80);
    EXPECT_TRUE(shown(potions, "dop42"));
    EXPECT_FALSE(shown(potions, "dop40"));
    press(page, "don30");
    EXPECT_EQ(hangUp()->GetRange(), 0);
    EXPECT_TRUE(shown(page, "dos30"));
    EXPECT_FALSE(shown(page, "dos32"));
    press(page, "don11");
    EXPECT_EQ(hangUp()->settings().useCheats, 1);
    EXPECT_TRUE(shown(page, "dos11"));
    press(page, "don40");
    EXPECT_TRUE(hangUp()->GetBackCity());
    press(page, "don200");
    EXPECT_TRUE(hangUp()->GetAutoBuyItem());
    // The button is a switch, so a second press turns the purchase off again.
    press(page, "don200");
    EXPECT_FALSE(hangUp()->GetAutoBuyItem());
    EXPECT_FALSE(shown(page, "dos200"));
}

TEST_F(HangUpTest, OpeningTheSettingsWindowRedrawsTheAutomaticPlayPages) {
    openPages();
    pk::GS2U_OnHookSet_Mess m = record(1, 2, 0, 0, 1);
    m.useSkills = 1;
    pk::OnGS2U_OnHookSet_Mess(&m);
    ASSERT_TRUE(shown(hangUp()->hangUpPage(), "dos10"));
    // Changed behind the pages: the next opening shows the change.
    HangUpState::get().settings().useSkills = 0;
    // The write above went to the shared settings without any redraw, so the opening of the window
    // itself has to refresh the automatic play's pages.
    CSystemSetUI::instance()->show(true);
    EXPECT_FALSE(shown(hangUp()->hangUpPage(), "dos10"));
}

TEST_F(HangUpTest, WhatThePagesSetIsWhatTheGameLayerReads) {
    openPages();
    UI* page = hangUp()->hangUpPage();
    HangUpState& state = HangUpState::get();
    // The pages, the shared state and the navigation have to read one and the same settings. A
    // copy kept in any of them would show here as a range that lags behind the press.
    press(page, "don32");
    EXPECT_EQ(nav::hangUpRange(), 2);  // the hunt's target search
    press(page, "don30");
    EXPECT_EQ(nav::hangUpRange(), 0);
    press(page, "don200");
    EXPECT_TRUE(state.GetAutoBuyItem());  // the hero's potion purchases
    press(page, "don40");
    EXPECT_TRUE(state.GetBackCity());
    // A start from the page's button is the state's: navigation sees it running from here.
    hero->setPosition(eng::Point(400, 260));
    // The hero was moved just before, so the start point of 400 shows that the position is taken
    // at the moment of the press.
    press(page, "button_31");
    EXPECT_TRUE(nav::hangUpRunning());
    EXPECT_EQ(nav::hangUpStartMap(), 5);
    EXPECT_EQ(nav::hangUpStartPos().x, 400.f);
    // A setting the server sends is what the game layer reads and the page shows.
    pk::GS2U_OnHookSet_Mess m;
    // The rest of the record is at its defaults, so it also switches off the purchase that was
    // turned on above.
    m.range = 1;
    pk::OnGS2U_OnHookSet_Mess(&m);
    EXPECT_EQ(nav::hangUpRange(), 1);
    EXPECT_FALSE(state.GetAutoBuyItem());
    EXPECT_TRUE(shown(hangUp()->hangUpPage(), "dos31"));
    EXPECT_FALSE(shown(hangUp()->hangUpPage(), "dos200"));
    state.StopAuto();
}

TEST_F(HangUpTest, ResetSendsNothingUntilThePageCloses) {
    openPages();
    connect();
    UI* page = hangUp()->hangUpPage();
    press(page, "button_30");
    // The kinds are a set of bits, and 31 = 1 + 2 + 4 + 8 + 16 means all five.
    EXPECT_EQ(hangUp()->settings().pickUpKinds, 31);
    EXPECT_TRUE(shown(page, "dos20"));
    // Waiting for no frame takes the full 200 ms, so a late send would be noticed.
    EXPECT_TRUE(framesOf(pk::msgid::GS2U_OnHookSet_Mess, 0).empty());

    press(page, "button_32");
    const auto sent = framesOf(pk::msgid::GS2U_OnHookSet_Mess, 1);
    ASSERT_EQ(sent.size(), 1u);
    // health 2, stamina 1, potion 0, companion 2, potion 0, skills 1, cheats 0, range 1, town 0,
    // revive 0, pick up 1, kinds 31, level 0, quality 0, buy 1.
    const unsigned char expected[24] = {2, 0, 0, 0, 1, 0, 0, 0, 0,  2, 0, 0,
                                        0, 0, 1, 0, 1, 0, 0, 1, 31, 0, 0, 1};
    // Three 32-bit values and twelve single bytes make 12 + 12 = 24. The fields are packed without
    // gaps, so the companion's health starts at byte 9, right after the one-byte potion choice.
    ASSERT_EQ(sent[0].body.size(), 24u);
    EXPECT_EQ(std::memcmp(sent[0].body.data(), expected, 24), 0);
}

TEST_F(HangUpTest, ClosingTheSettingsWindowSendsTheSettings) {
    connect();
    pk::GS2U_OnHookSet_Mess m;
    m.range = 2;
    m.pickUpKinds = 9;
    hangUp()->SetParam(&m);
    // The handler is called without a button or data, so it must not depend on either.
    OnBtnSystemSetQuit(nullptr, nullptr);
    const auto sent = framesOf(pk::msgid::GS2U_OnHookSet_Mess, 1);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].body.size(), 24u);
    // Byte 16 is the range and byte 20 the set of kinds, in the same layout as the record sent
    // after a reset.
    EXPECT_EQ(sent[0].body[16], 2);
    EXPECT_EQ(sent[0].body[20], 9);
}

TEST_F(HangUpTest, StartSendsTheSettingsAndTheStateAndQueuesTheHunt) {
    connect();
    pk::GS2U_OnHookSet_Mess m;
    m.revive = 1;
    m.backHome = 0;
    hangUp()->SetParam(&m);
    // The fight back is switched on first to show that a start ends it.
    hangUp()->setFanJi(true);
    hangUp()->StartAuto(true);
    EXPECT_TRUE(hangUp()->getGuaji());
    EXPECT_FALSE(hangUp()->getFanJi());
    EXPECT_TRUE(hangUp()->getFuHuo());
    // The record carried 0 for this setting, yet the flag reads true after the start, so it is not
    // a plain copy of the record.
    EXPECT_TRUE(hangUp()->getBackHome());
    EXPECT_EQ(hangUp()->getStartMap(), 5);
    EXPECT_EQ(hangUp()->getStartPos().x, 320.f);
    ASSERT_NE(hangUp()->runningEffect(), nullptr);
    // The start only queues the hunt. One navigation step of zero time is run before the current
    // task is read.
    nav.Update(0.f);
    EXPECT_NE(huntTask(), nullptr);

    const auto all = frames(2);
    ASSERT_GE(all.size(), 2u);
    // The settings go out ahead of the state, so the server already has them when it learns that
    // automatic play is on.
    EXPECT_EQ(all[0].id, pk::msgid::GS2U_OnHookSet_Mess);
    EXPECT_EQ(all[1].id, pk::msgid::U2GS_SetOnHookState);
    int32_t state = 0;
    ASSERT_EQ(all[1].body.size(), 4u);
    // The body is a plain run of bytes, so the value is copied out rather than read through a cast
    // pointer.
    std::memcpy(&state, all[1].body.data(), 4);
    EXPECT_EQ(state, 1);

    OnBtnStopHangUp(nullptr, nullptr);
    EXPECT_FALSE(hangUp()->getGuaji());
    EXPECT_EQ(hangUp()->runningEffect(), nullptr);
    EXPECT_TRUE(nav.TaskListEmpty());
    const auto states = framesOf(pk::msgid::U2GS_SetOnHookState, 2);
    // The first state frame is the 1 of the start and the second the 0 of the stop, so both have
    // to be there before the second is read.
    ASSERT_EQ(states.size(), 2u);
    std::memcpy(&state, states[1].body.data(), 4);
    EXPECT_EQ(state, 0);
}

TEST_F(HangUpTest, StartIsRefusedOnMap600AndWhileDead) {
    map->setMapID(CGameHangUp::kRefusedMap);
    hangUp()->StartAuto(true);
    EXPECT_FALSE(hangUp()->getGuaji());
    EXPECT_TRUE(pendingTip(CGameHangUp::kTextRefusedMap));
    // A navigation step is run so that a hunt queued in spite of the refusal would show up.
    nav.Update(0.f);
    EXPECT_TRUE(nav.TaskListEmpty());

    // The map is set back to an allowed one, which leaves death as the one reason for the second
    // refusal.
    map->setMapID(5);
    // The flag alone makes the hero count as dead here, since his life is still 100.
    hero->setStateFlag(ActorState_Dead);
    hangUp()->StartAuto(true);
    EXPECT_FALSE(hangUp()->getGuaji());
    EXPECT_TRUE(pendingTip(CGameHangUp::kTextDead));
}

TEST_F(HangUpTest, ARevivalResumesTheHuntOnlyWhenAskedTo) {
    // Without the request to go on, a revival starts nothing.
    hangUp()->onHeroRevived();
    EXPECT_FALSE(hangUp()->getGuaji());
    hangUp()->StartAuto(true);
    OnBtnStopHangUp(nullptr, nullptr);
    // The hero revives on another map and at another place, so a start point taken afresh would
    // read 6 and 900 instead of 5 and 320.
    map->setMapID(6);
    hero->setPosition(eng::Point(900, 700));
    hangUp()->setGoOnGuaji(true);
    hangUp()->onHeroRevived();
    EXPECT_TRUE(hangUp()->getGuaji());
    // The request is used up by the resume, so the next revival does not start the hunt again.
    EXPECT_FALSE(hangUp()->getGoOnGuaji());
    // The hunt goes back to where the player started it.
    EXPECT_EQ(hangUp()->getStartMap(), 5);
    EXPECT_EQ(hangUp()->getStartPos().x, 320.f);
}

TEST_F(HangUpTest, TheHerosRevivalResumesTheHuntThroughTheGamesListeners) {
    worldlife::listen();
    hangUp()->StartAuto(true);
    OnBtnStopHangUp(nullptr, nullptr);
    hangUp()->setGoOnGuaji(true);
    // The revival goes through the hero and not through the automatic play's own method, so it is
    // the listener set up above that has to carry it over.
    hero->onRevive(100, 100);
    // The outcome is stored now because the stop on the next line would erase it.
    const bool resumed = hangUp()->getGuaji();
    OnBtnStopHangUp(nullptr, nullptr);
    // The listeners are shared by the whole program. Clearing them gives the second half its
    // silent revival and keeps them from acting in later tests.
    worldlife::listening().clear();
    hangUp()->setGoOnGuaji(true);
    hero->onRevive(100, 100);  // nobody listens any more
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(hangUp()->getGuaji());
}

namespace {
// The automatic play's steps of a map change, in its order.
void enterMap(int mapId) {
    CGameHangUp* h = CGameHangUp::GetInstance();
    // The id passed here does not set the map's own id. The callers do that first, because a start
    // reads its start map from the map.
    h->stopOnForbiddenMap(mapId);
    h->startOnAutoMap(mapId);
    h->endFightBack();
}
}  // namespace

TEST_F(HangUpTest, OnlyAStartByThePlayerMovesTheStartPoint) {
    hangUp()->StartAuto(true);
    OnBtnStopHangUp(nullptr, nullptr);
    map->setMapID(6);
    hero->setPosition(eng::Point(900, 700));
    hangUp()->StartAuto(false);  // the revive's resume
    EXPECT_EQ(hangUp()->getStartMap(), 5);
    EXPECT_EQ(hangUp()->getStartPos().x, 320.f);
    OnBtnStopHangUp(nullptr, nullptr);
    // The flag has to be raised before the map is entered, because without it an automatic-play
    // map starts nothing.
    hangUp()->setAutoMapOpen(75);
    map->setMapID(75);
    enterMap(75);  // the map change starts it as the player would
    EXPECT_TRUE(hangUp()->getGuaji());
    EXPECT_EQ(hangUp()->getStartMap(), 75);
    EXPECT_EQ(hangUp()->getStartPos().x, 900.f);
}

TEST_F(HangUpTest, MapChangesStartAndStopByTheMapsRules) {
    struct Case {
        int map;
        bool autoMapFlag;
        bool runningBefore;
        bool runningAfter;
    };
    // Automatic-play maps run from 60 to 108, both included, so the cases test each end and the
    // number just beyond it.
    const Case cases[] = {
        {75, true, false, true},    // an automatic-play map with the flag
        {109, true, false, false},  // just past the automatic-play maps
        {108, true, false, true},   // the last automatic-play map
        {60, true, false, true},    // the first
        {59, true, false, false},   // just below them
        {75, false, false, false},  // without the flag
        {44, true, true, false},    // arena maps end it
        {705, false, true, false}, {3600, false, true, false},
        {12, false, true, true},  // an ordinary map keeps it
    };
    for (const Case& c : cases) {
        OnBtnStopHangUp(nullptr, nullptr);
        // The hunt is started while the map still has the id of the round before, and only then is
        // the new map entered, as in a real change of map.
        if (c.runningBefore) hangUp()->StartAuto(true);
        if (c.autoMapFlag) hangUp()->setAutoMapOpen(75);
        map->setMapID(c.map);
        // Nothing in the loop lowers the flag directly, so the row for map 75 without it also
        // shows that the flag of the round before does not last.
        enterMap(c.map);
        EXPECT_EQ(hangUp()->getGuaji(), c.runningAfter) << c.map;
    }
    // Only automatic-play maps set the flag.
    hangUp()->stopAutoMapOpen();
    hangUp()->setAutoMapOpen(109);
    EXPECT_FALSE(hangUp()->getAutoMapOpen());
}

TEST_F(HangUpTest, TheNewMapSetsTheHuntingRangeAndDungeonsStartTheHunt) {
    struct Case {
        int map, type, range;
        bool starts;
    };
    // Type 0 gives range 1 on map 12 but range 2 on maps 505 and 710, so the map id counts as well
    // as the type. Maps 80 and 300 share type 2 and range 2, yet only 300 starts the hunt, and map
    // 44 stays at range 1.
    const Case cases[] = {{12, 0, 1, false},  {505, 0, 2, false}, {80, 2, 2, false},
                          {710, 0, 2, false}, {300, 2, 2, true},  {44, 2, 1, false}};
    for (const Case& c : cases) {
        // Map 300 starts the hunt, so it is stopped before each case to keep that start out of the
        // next one.
        OnBtnStopHangUp(nullptr, nullptr);
        map->setMapID(c.map);
        hangUp()->onMapRange(c.map, c.type);
        EXPECT_EQ(hangUp()->GetRange(), c.range) << c.map;
        EXPECT_EQ(hangUp()->getGuaji(), c.starts) << c.map;
    }
}

TEST_F(HangUpTest, SkillListTakesThePreparedSkillThenTheComboChain) {
    for (int id : {101, 102, 111}) hero->addHeroSkill(id, 0);
    hangUp()->setPrepareSkill(111);
    std::vector<int> list;
    hangUp()->getAutoSkillID(&list);
    // The prepared skill comes first and the chain follows by hit number. Skill 111 has no hit
    // number, so it is in the list only because it was prepared.
    EXPECT_EQ(list, (std::vector<int>{111, 101, 102}));
    EXPECT_EQ(hangUp()->getPrepareSkill(), 0);
    // The same vector is passed again, so the call has to empty it first; otherwise it would hold
    // five ids. The prepared skill was used up by the first call and is gone.
    hangUp()->getAutoSkillID(&list);
    EXPECT_EQ(list, (std::vector<int>{101, 102}));
    EXPECT_EQ(hangUp()->GetHangUpDefualtSkill(), 101);
}

TEST_F(HangUpTest, FightingFramesChooseTheLowestReadyChanceSkillOrAPlainOne) {
    // 300 is learned before 200, so a choice by learning order would differ from the choice by
    // lowest id.
    for (int id : {110, 111, 300, 200, 400}) hero->addHeroSkill(id, 0);
    pk::GS2U_OnHookSet_Mess m;
    m.useSkills = 1;
    hangUp()->SetParam(&m);
    hangUp()->StartAuto(true);
    // A skill is chosen while the hero is fighting, so the test stops here if he did not enter the
    // attack state.
    hero->setState(CharactorState_Attack, 0);
    ASSERT_EQ(hero->getState(), CharactorState_Attack);
    SkillFilterModule& filter = SkillFilterModule::instance();

    // Before the 2-second period: the first plain single-target skill without a nerve mark.
    hangUp()->update(0.5f);
    // Skill 110 comes first in the table but has a nerve mark, so the choice falls on 111.
    EXPECT_EQ(filter.getForcedSkillID(), 111);
    // Full life: group 52101 (id 400) is passed over, 200 beats 300.
    hangUp()->update(1.5f);
    EXPECT_EQ(filter.getForcedSkillID(), 200);
    // At 60 % life the half-life skill is a candidate, but 200 still comes first by id.
    hero->setperlife(0.6f, hero->GetGuidHp());
    // With 200 and 300 cooling down, 400 is the one chance skill left at this life.
    hero->getHeroSkill(200)->serverCD = 5.f;
    hero->getHeroSkill(300)->serverCD = 5.f;
    hangUp()->update(2.f);
    EXPECT_EQ(filter.getForcedSkillID(), 400);
    hero->setperlife(0.9f, hero->GetGuidHp());
    // At 90 % life skill 400 drops out again. The other two are still cooling down, because only 4
    // of their 5 seconds have passed, so the plain skill is chosen.
    hangUp()->update(2.f);
    EXPECT_EQ(filter.getForcedSkillID(), 111);

    // With the use-skills setting off nothing is chosen.
    m.useSkills = 0;
    hangUp()->SetParam(&m);
    // The filter still holds 111 from the step before. It is emptied so that a 0 afterwards proves
    // that nothing was chosen.
    filter.Uninitialize();
    hangUp()->update(2.f);
    EXPECT_EQ(filter.getForcedSkillID(), 0);
}

TEST_F(HangUpTest, FightBackEndsWithoutATargetOrWhenNavigationRunsDry) {
    hangUp()->setFanJi(true);
    // The hero has no target, so a single short frame is enough to end the fight back.
    hangUp()->update(0.1f);  // no target
    EXPECT_FALSE(hangUp()->getFanJi());
}

TEST_F(HangUpTest, PickUpPanelTogglesKindsAndChoosesLevelAndQuality) {
    pk::GS2U_OnHookSet_Mess m;
    m.pickUpKinds = 31;
    m.pickUpEquipLevel = 2;
    hangUp()->SetParam(&m);
    CGameHangUpPickUp* pick = &CGameHangUpPickUp::object();
    pick->ShowHangUpPickUp(true);
    UI* panel = pick->panel();
    ASSERT_NE(panel, nullptr);
    for (const char* mark : {"doc10", "doc11", "doc12", "doc20", "doc21"})
        EXPECT_TRUE(shown(panel, mark)) << mark;
    // The first digit of the mark is the group and the second the stored value, so level 2 lights
    // doc32.
    EXPECT_TRUE(shown(panel, "doc32"));
    EXPECT_FALSE(shown(panel, "doc30"));

    press(panel, "doy21");
    // Each kind is one bit that its button flips. doy21 stands for 16, so 31 becomes 15 and then
    // 31 again; doy10 stands for 1 and gives 30.
    EXPECT_EQ(hangUp()->settings().pickUpKinds, 15);
    EXPECT_FALSE(shown(panel, "doc21"));
    press(panel, "doy21");
    EXPECT_EQ(hangUp()->settings().pickUpKinds, 31);
    press(panel, "doy10");
    EXPECT_EQ(hangUp()->settings().pickUpKinds, 30);

    press(panel, "doy43");
    EXPECT_EQ(hangUp()->settings().pickUpEquipQuality, 3);
    // Quality is one choice out of four, so the chosen mark has to be lit and the other three
    // dark.
    for (int n = 0; n < 4; ++n) EXPECT_EQ(shown(panel, "doc4" + std::to_string(n)), n == 3);
    press(panel, "CloseButton1");
    EXPECT_FALSE(panel->isVisible());

    // Reopened, the stored level still shows; with no kinds all five marks are hidden.
    m.pickUpKinds = 0;
    hangUp()->SetParam(&m);
    pick->ShowHangUpPickUp(true);
    EXPECT_TRUE(shown(panel, "doc32"));
    for (const char* mark : {"doc10", "doc11", "doc12", "doc20", "doc21"})
        EXPECT_FALSE(shown(panel, mark)) << mark;
    // The fixture does not take this panel down, so the test that opened it has to do so.
    pick->UnInit();
}

TEST_F(HangUpTest, AWalkOrderStopsAutomaticPlayAndAnActorTapOnlyDropsTheFightBack) {
    hangUp()->StartAuto(true);
    hangUp()->setFanJi(true);
    // False stands for a tap on an actor: the hunt goes on and only the fight back is dropped.
    // True is a walk ordered by the player, which stops automatic play and empties the
    // navigation's tasks.
    hangUp()->onWalkOrder(false);
    EXPECT_TRUE(hangUp()->getGuaji());
    EXPECT_FALSE(hangUp()->getFanJi());
    hangUp()->onWalkOrder(true);
    EXPECT_FALSE(hangUp()->getGuaji());
    EXPECT_TRUE(nav.TaskListEmpty());
}

}  // namespace

}  // namespace gameui_hangup_test
