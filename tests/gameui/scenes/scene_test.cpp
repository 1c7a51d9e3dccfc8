// The scene table, the lines a scene builds for the hero, and playback: typing, holding, the
// heads, taps, skipping and the end of a scene with what it gives back to the interface.

#include <gtest/gtest.h>

#include <filesystem>

#include "BaseModule/Scenario/ScenarioEvents.h"
#include "SceneFixture.h"
#include "UI/UI/UIText.h"
#include "game/HangUp/HangUpState.h"
#include "game/Map/Camera.h"
#include "game/Map/Map.h"
#include "gameui/NPCMissionUI.h"

using scenetest::Row;
using scenetest::SceneTest;

namespace {

// Plays scenes from small tables and moves time by hand through Update, so typing, holding and
// sliding depend on the steps a test passes. The fixture's start enters a scene with a handler
// that records its events, and runUntil and toFirstLine step on to a wanted state. A scene slides
// its covers in, types and holds each line, slides out and sends an End event. The module
// remembers played story scenes, so a test that replays an id calls UnInitialize first. The scene
// below, shared by many tests, has an NPC on the right and then the hero on the left.
const std::vector<Row> kTwoSpeakers = {
    {7, 1, 1001, "Elder", 1, "Hello there."},
    {7, 2, 0, "", 0, "Hi."},
};

}  // namespace

TEST_F(SceneTest, TableSortsEachSceneByIndexAndKeepsTableOrderOnTies) {
    // The rows are out of index order with another scene between them. B1 and B2 share index 2, so
    // a sort that does not keep equal rows in order could swap them.
    writeScenes({{5, 3, 9, "C", 1, "third"},
                 {5, 1, 9, "A", 1, "first"},
                 {6, 1, 0, "ignored", 0, "other scene"},
                 {5, 2, 9, "B1", 0, "second a"},
                 {5, 2, 9, "B2", 0, "second b"}});
    const PlayBookData* scene = PlayBookCfg::instance()->getPlayBookCfgData(5);
    ASSERT_NE(scene, nullptr);
    std::vector<std::string> order;
    for (const PlayBookOnceData& l : scene->lines) order.push_back(l.Message);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second a", "second b", "third"}));
    // The hero's own lines take no name from the table.
    const PlayBookData* other = PlayBookCfg::instance()->getPlayBookCfgData(6);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->lines.at(0).Name, "");
    // An unknown scene gives null, not a scene without lines, so callers have to check the
    // pointer.
    EXPECT_EQ(PlayBookCfg::instance()->getPlayBookCfgData(8), nullptr);
}

TEST_F(SceneTest, AGroupWithoutTheTableLoadsNothing) {
    // The file itself is valid and its group exists; what it lacks is the scene table, and init
    // reports that as a failure. A null group name is refused the same way.
    writeGroup(R"({"group": "Other", "tables": [{"name": "Sheet1", "columns": ["a"], "rows": [[1]]}]})");
    EXPECT_FALSE(PlayBookCfg::instance()->init("Other"));
    EXPECT_FALSE(PlayBookCfg::instance()->init(nullptr));
}

TEST_F(SceneTest, HeroLinesShowTheHerosHeadAndNameAndAStaysWithoutCompanions) {
    writeScenes({{3, 1, 0, "", 0, "me"}, {3, 2, 5, "A", 1, "companion"}, {3, 3, 1001, "Elder", 1, "npc"}});
    m_hero->setCamp(2);
    m_hero->setSex(1);
    // The book is built directly instead of through EnterScenario, so the loaded lines can be read
    // before any playback changes them.
    PlayBook book(module());
    ASSERT_TRUE(book.Load(3));
    ASSERT_EQ(book.getLines().size(), 3u);
    EXPECT_EQ(book.getLines()[0]->headImage, "Head/NpcHead/6.png");  // camp 2 * 2 + sex 1 + 1
    EXPECT_EQ(book.getLines()[0]->name, m_hero->GetName());
    // Speaker 5 stands for a companion. The hero has none here, so the line keeps the name from
    // the table.
    EXPECT_EQ(book.getLines()[1]->name, "A");
    EXPECT_EQ(book.getLines()[2]->headImage, "Head/NpcHead/1001.png");
    EXPECT_EQ(book.getLines()[2]->name, "Elder");
    EXPECT_FALSE(book.Load(99));
}

TEST_F(SceneTest, WithoutAHeroOrRowsTheSceneEndsAtOnceAndTheCallerHears) {
    writeScenes(kTwoSpeakers);
    m_registry.SetHero(nullptr);
    // Start reports success although the scene is already over when it returns. A caller learns of
    // the end through the handler, which may therefore run before EnterScenario has returned.
    EXPECT_TRUE(start(7));
    EXPECT_FALSE(module()->IsInScenario());
    EXPECT_EQ(m_handler.events, (std::vector<ScenarioEventType>{ScenarioEvent_End}));
    // It stays in the played list.
    m_registry.SetHero(m_hero);
    // The hero is back, so a missing hero cannot explain this refusal: the scene counts as played
    // although none of its lines were shown. The refusal sends no event.
    EXPECT_FALSE(module()->EnterScenario(7, &m_handler, false));
    EXPECT_EQ(m_handler.events.size(), 1u);
}

TEST_F(SceneTest, StartingHidesTheInterfaceAndTheRootsComeBackAtTheEnd) {
    writeScenes(kTwoSpeakers);
    UI* panel = UI::node();
    panel->setName("SomePanel.ui");
    manager().addUI(panel, false);
    // The panel must be visible before the start, since the end has to bring back what the start
    // hid.
    panel->setVisible(true);
    ASSERT_TRUE(start(7));
    EXPECT_TRUE(module()->IsInScenario());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(module()->getRoot()->isVisible());
    UI* petHead = manager().findUI("Pet_Head.ui");
    ASSERT_NE(petHead, nullptr);
    EXPECT_FALSE(petHead->isVisible());

    module()->ExitScenario();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(petHead->isVisible());
    EXPECT_FALSE(module()->getRoot()->isVisible());
    EXPECT_FALSE(module()->IsInScenario());
    EXPECT_EQ(book(), nullptr);
    // The handler runs while the module still counts as in the scene, so code called from it
    // cannot take IsInScenario as already false.
    EXPECT_TRUE(m_handler.inSceneDuringCall);
    EXPECT_EQ(m_handler.events.size(), 1u);
}

TEST_F(SceneTest, AStoryScenePlaysOncePerRunAndQuestionModeIsNeverBlocked) {
    writeScenes(kTwoSpeakers);
    ASSERT_TRUE(start(7));
    // A request during a scene is dropped without a call.
    EXPECT_FALSE(module()->EnterScenario(7, &m_handler, true));
    module()->ExitScenario();
    ASSERT_EQ(m_handler.events.size(), 1u);
    // A refused replay returns false and sends no End, so a caller that waits for the event has to
    // look at the result first.
    EXPECT_FALSE(module()->EnterScenario(7, &m_handler, false));
    EXPECT_EQ(m_handler.events.size(), 1u);
    // Question mode has no lines: it ends at once, and it never enters the played list.
    EXPECT_TRUE(module()->EnterScenario(8, &m_handler, true));
    EXPECT_EQ(m_handler.events.size(), 2u);
    EXPECT_EQ(module()->getPlayedList(), (std::vector<int>{7}));
    // The next run of the in-game state plays it again.
    module()->UnInitialize();
    EXPECT_TRUE(start(7));
    EXPECT_TRUE(module()->IsInScenario());
}

TEST_F(SceneTest, LayoutRestValuesFollowTheWindow) {
    writeScenes(kTwoSpeakers);
    module()->Initialize();
    const int halfW = uitest::kWinW / 2;
    // The origin is the middle of the window, so the edges lie at plus and minus half its size.
    // The upper cover rests one cover height below the top edge because its position is that of
    // its lower side.
    EXPECT_EQ(module()->getOriginNpc1ImageX(), -halfW);
    EXPECT_EQ(module()->getOriginNpc2ImageX(), halfW);
    EXPECT_EQ(module()->getOriginNpc1CoverY(), -uitest::kWinH / 2);
    EXPECT_EQ(module()->getOriginNpc2CoverY(), uitest::kWinH / 2 - w("NPCCover12")->getHeight());
    for (const char* name : {"NPCCover11", "NPCCover12", "BigButton"}) {
        EXPECT_EQ(w(name)->getWidth(), uitest::kWinW) << name;
        EXPECT_FLOAT_EQ(w(name)->getPositionX(), -halfW) << name;
    }
    EXPECT_FALSE(w("NPCCover11")->isVisible());
    EXPECT_FALSE(w("question1")->isVisible());
    EXPECT_EQ(w("question13")->getTag(), 3);
}

TEST_F(SceneTest, BarsWidenBeforeTheSceneMovesAndEarlyTapsDoNothing) {
    writeScenes(kTwoSpeakers);
    ASSERT_TRUE(start(7));
    // The bar starts 274 wide and centred, which puts its left side at -274 / 2 = -137.
    EXPECT_FLOAT_EQ(w("panelplot1")->getPositionX(), -137.f);
    EXPECT_EQ(w("panelplot1")->getWidth(), 274);
    const float coverY = w("NPCCover11")->getPositionY();
    module()->Update(0.5f);
    // The state is already CoverEnter, where a tap normally jumps to the first line. Until the
    // bars are fully open m_IsPlotOpened holds the tap back.
    ScenarioModule::onClickButton(w("BigButton"), module());
    EXPECT_EQ(book()->getState(), PlayBookState_CoverEnter);
    EXPECT_FLOAT_EQ(w("NPCCover11")->getPositionY(), coverY);  // played with dt 0 while widening
    EXPECT_FALSE(ScenarioModule::m_IsPlotOpened);
    ASSERT_TRUE(runUntil([] { return ScenarioModule::m_IsPlotOpened; }));
    EXPECT_EQ(w("style_plot1")->getWidth(), uitest::kWinW);
}

TEST_F(SceneTest, ATapDuringTheCoverSlideJumpsToTheFirstLineWithCoversInPlace) {
    writeScenes(kTwoSpeakers);
    ASSERT_TRUE(start(7));
    ASSERT_TRUE(runUntil([] { return ScenarioModule::m_IsPlotOpened; }));
    ASSERT_EQ(book()->getState(), PlayBookState_CoverEnter);
    ScenarioModule::onClickButton(w("BigButton"), module());
    EXPECT_EQ(book()->getState(), PlayBookState_Typing);
    // The tap cuts the slide short, so the covers have to be set to their rest places; otherwise
    // they would stay wherever the slide had got to.
    EXPECT_FLOAT_EQ(w("NPCCover11")->getPositionY(), module()->getOriginNpc1CoverY());
    EXPECT_FLOAT_EQ(w("NPCCover12")->getPositionY(), module()->getOriginNpc2CoverY());
    // The first line is the right speaker's.
    EXPECT_TRUE(w("NpcName")->isVisible());
    EXPECT_FALSE(w("NpcName1")->isVisible());
    EXPECT_TRUE(w("Npc2Image")->isVisible());
    EXPECT_FALSE(w("Npc1Image")->isVisible());
    // The right speaker's image is mirrored by a negative scale.
    EXPECT_FLOAT_EQ(w("Npc2Image")->getScaleX(), -1.f);
}

TEST_F(SceneTest, MultiByteTextTypesOneCharacterPerTenthOfASecond) {
    // 20 three-byte characters against 20 ASCII letters.
    std::string han;
    // These three bytes are one character, so the text has 20 characters in 60 bytes. Counting
    // bytes would type it three times slower and cut characters apart.
    for (int i = 0; i < 20; ++i) han += "\xe4\xb8\xad";
    const std::string ascii(20, 'x');
    writeScenes({{4, 1, 1001, "Elder", 1, han},
                 {4, 2, 1001, "Elder", 1, "next"},
                 {5, 1, 1001, "Elder", 1, ascii},
                 {5, 2, 1001, "Elder", 1, "next"}});
    struct Case {
        int scene;
        const std::string& message;
        // Bytes taken by the first five characters: 5 * 3 = 15 for the multi-byte text, 5 for
        // ASCII.
        size_t fiveChars;
    } cases[] = {{4, han, 15}, {5, ascii, 5}};
    for (const Case& c : cases) {
        module()->UnInitialize();
        ASSERT_TRUE(start(c.scene));
        ASSERT_TRUE(toFirstLine());
        // 0.55 s is five and a half typing steps, so five characters show and rounding in the sums
        // cannot tip the count to four or six.
        module()->Update(0.55f);
        EXPECT_EQ(book()->getShownChars(), 5);
        // The colour tag is closed around the part typed so far, so the label gets well-formed
        // markup at each step.
        EXPECT_EQ(w("NpcText")->getText(), "<C=91,41,0>" + c.message.substr(0, c.fiveChars) + "</C>");
        for (int i = 0; i < 14; ++i) module()->Update(0.1f);  // 1.95 s
        EXPECT_EQ(book()->getState(), PlayBookState_Typing) << c.scene;
        // The total reaches 2.05 s, past the 20 steps of 0.1 s that 20 characters need. At 1.95 s
        // just 19 were due and the line was still typing.
        module()->Update(0.1f);
        EXPECT_EQ(book()->getState(), PlayBookState_LineShown) << c.scene;
        EXPECT_EQ(w("NpcText")->getText(), "<C=91,41,0>" + c.message + "</C>");
        module()->ExitScenario();
    }
}

// The prefix is measured in bytes but always ends on a whole character: two characters of
// "a\xc3\xa9z" take 1 + 2 = 3 bytes. Asking for more characters than there are gives what the text
// holds, so an empty text with 4 gives 0 bytes and is complete. The stray-byte text is written as
// two literals because b is a hex digit and would join the escape before it.
TEST_F(SceneTest, Utf8WalkCountsCharactersAndStopsAtAStrayByte) {
    struct Case {
        std::string text;
        int chars;
        size_t bytes;
        // True when the prefix reaches the end of the text. A broken sequence stops the walk
        // earlier, so it stays false there even if more characters were asked for.
        bool complete;
    } cases[] = {
        {"ab", 1, 1, false},
        {"a\xc3\xa9z", 2, 3, false},
        {"\xe4\xb8\xad\xe6\x96\x87", 2, 6, true},
        {"a\xff"
         "b",
         3, 1, false},               // a stray byte does not advance
        {"a\xe4\xb8", 2, 1, false},  // a sequence cut short by the end
        {"", 4, 0, true},
    };
    for (const Case& c : cases) {
        bool complete = false;
        EXPECT_EQ(PlayBook::utf8Prefix(c.text, c.chars, &complete), c.bytes) << c.text;
        EXPECT_EQ(complete, c.complete) << c.text;
    }
}

TEST_F(SceneTest, AShownLineAdvancesAfterThreeSecondsOrOnATap) {
    writeScenes({{4, 1, 1001, "Elder", 1, "ab"}, {4, 2, 0, "", 0, "cd"}, {4, 3, 1001, "Elder", 1, "ef"}});
    ASSERT_TRUE(start(4));
    ASSERT_TRUE(toFirstLine());
    ASSERT_TRUE(runUntil([] { return book()->getState() == PlayBookState_LineShown; }));
    // The hold starts once the line is fully shown. 29 steps make 2.9 s, still short of three
    // seconds; the 0.15 s step then reaches 3.05 s, clear of rounding at the limit.
    for (int i = 0; i < 29; ++i) module()->Update(0.1f);
    EXPECT_EQ(book()->getCurrentLine(), 0);
    module()->Update(0.15f);
    EXPECT_EQ(book()->getCurrentLine(), 1);
    EXPECT_EQ(book()->getState(), PlayBookState_Typing);
    // The left speaker now: its labels, and the other side's hidden.
    EXPECT_TRUE(w("NpcText1")->isVisible());
    EXPECT_FALSE(w("NpcText")->isVisible());
    EXPECT_TRUE(w("Npc1Image")->isVisible());
    EXPECT_FALSE(w("Npc2Image")->isVisible());
    // Tap: the whole line at once, a second tap moves on.
    ScenarioModule::onClickButton(w("BigButton"), module());
    EXPECT_EQ(book()->getState(), PlayBookState_LineShown);
    EXPECT_EQ(w("NpcText1")->getText(), "<C=91,41,0>cd</C>");
    ScenarioModule::onClickButton(w("BigButton"), module());
    EXPECT_EQ(book()->getCurrentLine(), 2);
}

TEST_F(SceneTest, TheHeadSlidesPastItsRestTurnsBackAndStopsThere) {
    writeScenes({{4, 1, 1001, "Elder", 1, "a long enough line to watch the head"},
                 {4, 2, 1001, "Elder", 1, "the same speaker again"}});
    ASSERT_TRUE(start(4));
    ASSERT_TRUE(toFirstLine());
    UI* head = w("Npc2Image");
    const float rest = static_cast<float>(module()->getOriginNpc2ImageX());
    // The head starts its own width beyond the right edge, out of view, and travels left to its
    // rest place.
    EXPECT_FLOAT_EQ(head->getPositionX(), head->getWidth() + uitest::kWinW / 2.f);
    float lowest = head->getPositionX();
    for (int i = 0; i < 150; ++i) {
        // Small steps are needed here, as a large one could jump over the short stretch where the
        // head is past its rest. The 150 steps cover 1.5 s.
        module()->Update(0.01f);
        lowest = std::min(lowest, head->getPositionX());
    }
    EXPECT_LT(lowest, rest);  // it flew past
    EXPECT_FLOAT_EQ(head->getPositionX(), rest);
    // Same speaker and side: the head stays where it is.
    ScenarioModule::onClickButton(w("BigButton"), module());
    ScenarioModule::onClickButton(w("BigButton"), module());
    ASSERT_EQ(book()->getCurrentLine(), 1);
    // A new slide would have put the head back outside the window, so one step is enough to tell
    // that none began.
    module()->Update(0.01f);
    EXPECT_FLOAT_EQ(head->getPositionX(), rest);
}

TEST_F(SceneTest, TheLastLineSlidesOutAndTheSceneEnds) {
    writeScenes(kTwoSpeakers);
    ASSERT_TRUE(start(7));
    ASSERT_TRUE(toFirstLine());
    // No tap is sent: both lines type, wait out their hold and slide away through Update alone.
    ASSERT_TRUE(runUntil([] { return !module()->IsInScenario(); }, 4000));
    EXPECT_EQ(m_handler.events, (std::vector<ScenarioEventType>{ScenarioEvent_End}));
    EXPECT_FALSE(module()->getRoot()->isVisible());
    // The covers went back below and above the screen, the left head past its edge.
    EXPECT_FLOAT_EQ(w("NPCCover11")->getPositionY(), -uitest::kWinH / 2.f - w("NPCCover11")->getHeight());
    EXPECT_FLOAT_EQ(w("NPCCover12")->getPositionY(), uitest::kWinH / 2.f);
    EXPECT_LT(w("Npc1Image")->getPositionX(), -w("Npc1Image")->getWidth() / 2.f - uitest::kWinW / 2.f);
}

TEST_F(SceneTest, SkipAndTheBackKeyEndTheSceneAtOnce) {
    writeScenes(kTwoSpeakers);
    ASSERT_TRUE(start(7));
    ASSERT_TRUE(toFirstLine());
    ScenarioModule::onSkipButton(w("SkipButton1"), module());
    EXPECT_FALSE(module()->IsInScenario());
    EXPECT_EQ(m_handler.events.size(), 1u);

    writeScenes({{9, 1, 1001, "Elder", 1, "x"}});
    // Scene 7 is in the played list by now and would be refused, so the second half uses a new id.
    ASSERT_TRUE(module()->EnterScenario(9, &m_handler, false));
    // The other roots are hidden: the scene is the front one.
    EXPECT_TRUE(manager().hideTopUI());
    EXPECT_FALSE(module()->IsInScenario());
    EXPECT_EQ(m_handler.events.size(), 2u);
}

TEST_F(SceneTest, AWalkingHeroIsStoppedAndAutomaticPlaySwitchedOff) {
    writeScenes(kTwoSpeakers);
    // Automatic play is the real state; its stops are counted where the panels hear them.
    static int stops = 0;
    // The counter is static so that the lambda needs no capture, and it keeps its value if the
    // test is repeated in the same process.
    stops = 0;
    ModelSubscriptions heard;
    heard.add(hangUpEvents().stopped, [] { ++stops; });
    HangUpState& autoPlay = HangUpState::get();
    autoPlay.setGuaji(true);
    m_hero->setPosition(300, 200);
    ASSERT_TRUE(start(7));
    // The first step after the start counts as a move, so automatic play is stopped at once.
    module()->Update(0.01f);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(autoPlay.getGuaji());
    // Automatic play comes back on while the hero stands still, and it stays on: a change of
    // position triggers the stop, not automatic play itself.
    autoPlay.setGuaji(true);
    module()->Update(0.01f);
    EXPECT_EQ(stops, 1);  // it stood still since
    EXPECT_TRUE(autoPlay.getGuaji());
    m_hero->setPosition(310, 200);
    module()->Update(0.01f);
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(autoPlay.getGuaji());
    // Without automatic play a move only ends the walk.
    m_hero->setPosition(320, 200);
    module()->Update(0.01f);
    EXPECT_EQ(stops, 2);
    // The walk is ended in the state machine even though no stop is sent, which leaves it in state
    // 0.
    EXPECT_EQ(m_hero->GetStateMachine()->getCurrentState(), 0);
}

TEST_F(SceneTest, TheEndOfASceneRestoresTheHudByMap) {
    writeScenes(kTwoSpeakers);
    static std::vector<std::string> calls;
    ModelSubscriptions hud;
    hud.add(scenarioEvents().rideButton, [](bool on) { calls.push_back(on ? "ride+" : "ride-"); });
    hud.add(scenarioEvents().hangUpButton, [](bool on) { calls.push_back(on ? "hang+" : "hang-"); });
    hud.add(scenarioEvents().petControl, [](bool on) { calls.push_back(on ? "pet+" : "pet-"); });
    struct Case {
        int map;
        // The order of the calls counts, since the lists are compared whole. Map 600 switches the
        // ride and hang-up buttons off and is the one case where the sitting panel stays hidden;
        // map 1 is the one that switches hang-up on.
        std::vector<std::string> calls;
        bool sitPanel;
    } cases[] = {
        {1, {"hang+", "pet+"}, true}, {600, {"ride-", "hang-", "pet+"}, false},
        {44, {"pet+"}, true},         {520, {"pet+"}, true},
        {888, {"pet+"}, true},        {24, {"pet+"}, true},
    };
    for (const Case& c : cases) {
        // Each case plays scene 7 again, which the played list would refuse without this reset.
        module()->UnInitialize();
        ASSERT_TRUE(start(7));
        // The panel is loaded after the start and hidden by hand, so it is not among the roots the
        // scene hid. If it shows at the end, the rule for the map has shown it.
        UI* sit = manager().loadUI("main_dazuo3.ui", false, 0);
        ASSERT_NE(sit, nullptr);
        sit->setVisible(false);
        m_hero->setCurMap(c.map);
        // Cleared just before the end, so that calls made while starting the scene do not count.
        calls.clear();
        module()->ExitScenario();
        EXPECT_EQ(calls, c.calls) << "map " << c.map;
        EXPECT_EQ(sit->isVisible(), c.sitPanel) << "map " << c.map;
    }
}

TEST_F(SceneTest, CameraTargetsAreIgnoredDuringAScriptedScene) {
    writeScenes(kTwoSpeakers);
    Map* map = Map::create();
    // The test holds its own reference to the map until the release at the end.
    map->retain();
    ASSERT_TRUE(start(7));
    map->SetCameraTarget(eng::Point(100, 100));
    EXPECT_FLOAT_EQ(map->GetCamera()->getTargetPos().x, 0.f);
    module()->ExitScenario();
    // The same point is asked for as before; the one difference is that the scene has ended.
    map->SetCameraTarget(eng::Point(100, 100));
    EXPECT_FLOAT_EQ(map->GetCamera()->getTargetPos().x, 100.f);
    map->release();
}

TEST_F(SceneTest, WithoutItsLayoutASceneEndsAtOnceAndLeavesTheInterfaceAlone) {
    writeScenes(kTwoSpeakers);
    std::filesystem::remove(m_dir.file("UI/Scenario.ui"));
    UI* panel = UI::node();
    panel->setName("SomePanel.ui");
    manager().addUI(panel, false);
    panel->setVisible(true);
    // The result and the single End event match those of a scene that could play, so the caller
    // needs no special case for a missing layout.
    EXPECT_TRUE(start(7));
    EXPECT_FALSE(module()->IsInScenario());
    EXPECT_EQ(m_handler.events.size(), 1u);
    // The other roots must stay as they were, since a scene that never began has no later end to
    // bring them back.
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(SceneTest, TheNpcDialoguePlaysAQuestSceneOnceAndHearsItsEnd) {
    writeScenes(kTwoSpeakers);
    UI* dialog = manager().loadUI("Npc_Dialog.ui", true, 0);
    ASSERT_NE(dialog, nullptr);
    dialog->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(dialog, 2, false);
    module()->Initialize();
    // The scene is entered through the dialogue here, not with the fixture's handler, so m_handler
    // plays no part in this test.
    CNPCMissionUI::object().GoAction(7);
    EXPECT_TRUE(module()->IsInScenario());
    EXPECT_EQ(module()->getSceneId(), 7);
    // The window stays closed while the scene plays.
    CNPCMissionUI::object().Show(true);
    // Show(true) is turned down because of the running scene; the same call succeeds after
    // ExitScenario.
    EXPECT_FALSE(CNPCMissionUI::object().IsVisible());
    module()->ExitScenario();
    EXPECT_FALSE(module()->IsInScenario());
    CNPCMissionUI::object().Show(true);
    EXPECT_TRUE(CNPCMissionUI::object().IsVisible());
    CNPCMissionUI::object().Show(false);
    // Played in this run: not again.
    CNPCMissionUI::object().GoAction(7);
    EXPECT_FALSE(module()->IsInScenario());
}

namespace {
int g_stops = 0;
}  // namespace

// Entering a quest's map stops automatic play only while it runs; a scene with automatic play
// off sends no stop of its own.
TEST_F(SceneTest, AQuestSceneStopsAutomaticPlayOnlyWhileItRuns) {
    // Each case needs a scene of its own, because one that has played is not entered again in the
    // same run.
    writeScenes({{7, 1, 1001, "Elder", 1, "Hello there."}, {8, 1, 1001, "Elder", 1, "Again."}});
    module()->Initialize();
    ModelSubscriptions heard;
    heard.add(hangUpEvents().stopped, [] { ++g_stops; });
    struct Case {
        int scene;
        bool running;
        int stops;
    };
    // With automatic play off, scene 7 must send no stop. With it on, scene 8 sends exactly one,
    // so entering the scene may not announce it twice.
    for (const Case& c : {Case{7, false, 0}, Case{8, true, 1}}) {
        g_stops = 0;
        HangUpState::get().setGuaji(c.running);
        CNPCMissionUI::object().GoAction(c.scene);
        EXPECT_EQ(g_stops, c.stops) << c.scene;
        // Automatic play is off afterwards in both cases, whether it was stopped here or was never
        // on.
        EXPECT_FALSE(HangUpState::get().getGuaji());
        EXPECT_TRUE(module()->IsInScenario());
        module()->ExitScenario();
    }
    heard.clear();
}
