// What carrying out an entry sends, how the dialogue follows the server's answers and story
// lines, the walk to a quest's next step, and the guard-dungeon filters with their texts.
#include "BaseModule/Navigation/NavigationDefine.h"
#include "DialogueFixture.h"
#include "UI/UI/MessageBoxUI.h"
#include "common/MapCfg.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/RealRoom/RealRoom.h"
#include "gameui/ZhouHuanRenWuUI.h"
#include "gameui/shouHuUI/shouHuUI.h"
#include "graphics/ActorType.h"
#include "support/SceneFileWriter.h"

using namespace dialoguetest;

namespace {

// Drives the dialogue with quests built from specs and judges it by what leaves it: requests to
// the server, walks handed to navigation, tips and visibility. A test makes the hero, loads its
// quests and only then sets their states, because a state belongs to a loaded quest. Tests that
// read requests call connect() first. Closing takes several frames, so run() lets them pass before
// visibility is checked. Singletons such as the convoy system outlive a single step, which is why
// some tests reset them.
class DialogueActions : public DialogueTest {};

TEST_F(DialogueActions, HandingInSendsTheNpcActorAndTheQuest) {
    connect();
    makeHero(30);
    TaskSpec q = quest(8);
    // Quests from quest() are handed in to another NPC by default, so the spec must name kNpc to
    // make this the place of delivery.
    q.deliverNpcId = kNpc;
    load({q});
    setState(8, TASKSTATE_READY);
    dialog()->setNpcActorID(777);
    dialog()->Load(kNpc);
    dialog()->processDialog(8);
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1814);
    // The body is the 8-byte actor id followed by the 4-byte quest id, so the quest starts at
    // offset 8.
    EXPECT_EQ(readLE<int64_t>(sent[0].body, 0), 777);
    EXPECT_EQ(readLE<int32_t>(sent[0].body, 8), 8);
}

// The second argument of function() picks the kind of request and the third is its parameter. Kind
// 34 branches again on that parameter: 4, 11 and 14 lead to three different messages.
TEST_F(DialogueActions, FunctionEntriesSendTheirRequests) {
    connect();
    makeHero(30);
    load({function(60, 22, 9), function(61, 29, 0), function(62, 38, 0), function(63, 34, 4),
          function(64, 34, 11), function(65, 34, 14)});
    dialog()->setNpcActorID(4242);
    for (int id : {60, 61, 62, 63, 64, 65}) dialog()->processTaskDialog(id);
    const auto sent = requests(6);
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0].id, 1037);
    EXPECT_EQ(readLE<int64_t>(sent[0].body, 0), 4242);
    // The entry's own parameter, 9, follows the actor id as a 16-bit value.
    EXPECT_EQ(readLE<int16_t>(sent[0].body, 8), 9);
    EXPECT_EQ(sent[1].id, 1142);
    EXPECT_EQ(sent[2].id, 1482);
    // This request carries the entry's id, not its parameter, which is 0 here.
    EXPECT_EQ(readLE<int32_t>(sent[2].body, 0), 62);
    EXPECT_EQ(sent[3].id, 1406);
    EXPECT_EQ(readLE<int32_t>(sent[3].body, 0), 2);  // parameters 3..6 are award kinds 1..4
    EXPECT_EQ(sent[4].id, 1573);
    EXPECT_EQ(sent[5].id, 1722);
}

TEST_F(DialogueActions, TheStoreEntryAsksForItsStoresGoods) {
    connect();
    makeHero(30);
    load({function(66, 11, 42)});
    dialog()->processTaskDialog(66);
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 819);
    // The number sent is the entry's parameter 42, not its id 66.
    EXPECT_EQ(readLE<int32_t>(sent[0].body, 0), 42);
}

TEST_F(DialogueActions, TheDiceEntryAsksToEnterWithTheChosenGuess) {
    connect();
    makeHero(30);
    load({function(72, 34, 12)});
    // The guess is read from the RealRoom singleton when the entry is carried out, so it has to be
    // set first; true travels as the byte 1.
    RealRoom::instance()->setOriginGuess(true);
    dialog()->processTaskDialog(72);
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1626);
    EXPECT_EQ(readLE<int8_t>(sent[0].body, 0), 1);
    RealRoom::releaseIfBuilt();
}

TEST_F(DialogueActions, CrossServerEntriesFollowTheirWorldFlags) {
    connect();
    makeHero(30);
    load({function(70, 34, 15), function(71, 34, 14)});
    // Bit 12 (waterway) and bit 11 (cross boss) of world variable 11 close both.
    Variant::instance()->setWorldVariant(11, (1 << 12) | (1 << 11));
    dialog()->processTaskDialog(70);
    dialog()->processTaskDialog(71);
    EXPECT_EQ(tips(), (std::vector<std::string>{"Closed today", "Closed today"}));
    EXPECT_EQ(static_cast<int>(MessageBoxUI::getBoxs().size()), 0);
    // A closed entry stops at its tip: neither a confirmation box nor a request may follow.
    EXPECT_TRUE(requests(0).empty());

    // With the flags cleared, entry 70 still sends nothing by itself; it opens a box and the
    // request depends on the answer.
    Variant::instance()->setWorldVariant(11, 0);
    dialog()->processTaskDialog(70);
    EXPECT_EQ(static_cast<int>(MessageBoxUI::getBoxs().size()), 1);
    // The No answer comes first so that the single request counted below can only stem from Yes.
    MsgJoinMelee(enMSG_No, nullptr, nullptr);
    MsgJoinMelee(enMSG_Yes, nullptr, nullptr);
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1732);
}

// The state decides the target: an offer leads to the accepting NPC, a finished quest to the
// receiving one, and a quest in progress to the place of its aim. The aim's kind then selects
// talking, fighting or gathering.
TEST_F(DialogueActions, AutoRunWalksToTheNextStep) {
    makeHero(30);
    TaskSpec talk = quest(90, 7, 0, 1);
    talk.aims[0].talkFlag = 1;
    // For a talk aim the NPC to visit comes from param15, so the walk for quest 90 ends at 33.
    talk.aims[0].param15 = 33;
    TaskSpec kill4 = quest(91, 4, 501, 5);
    // The source id differs from the aim's target 501 to show which one the walk uses: the
    // expected monster is 502.
    kill4.aims[0].sourceId = 502;
    TaskSpec collect = quest(92, 3, 0, 2);
    collect.aims[0].sourceId = 810;
    TaskSpec noNpc = quest(93);
    // Without a receiving NPC a finished quest has nowhere to go, so no walk is expected for 93.
    noNpc.deliverNpcId = -1;
    load({quest(80), quest(81), talk, kill4, collect, noNpc, quest(94)});
    setState(81, TASKSTATE_READY);
    for (int id : {90, 91, 92, 94}) setState(id, TASKSTATE_IN_PROGRESS);
    setState(93, TASKSTATE_READY);
    task(94)->aims[0].haveCount = 5;  // fulfilled: hides, starts nothing

    const int dialogType = NavigationTaskType_AutoDialog, fight = NavigationTaskType_AutoFight,
              gather = NavigationTaskType_AutoCollect;
    struct Case {
        int id;
        std::vector<Walk> walk;
    } cases[] = {
        {80, {{dialogType, 3, 120, 140, ACTORTYPE_NPC, kNpc}}},
        {81, {{dialogType, 4, 220, 240, ACTORTYPE_NPC, kOtherNpc}}},
        {90, {{dialogType, 5, 300, 310, ACTORTYPE_NPC, 33}}},
        {91, {{fight, 5, 300, 310, ACTORTYPE_MONSTER, 502}}},
        {92, {{gather, 5, 300, 310, ACTORTYPE_COLLECTION, 810}}},
        {93, {}},
        {94, {}},
    };
    for (const Case& c : cases) {
        dialog()->dealTaskAutoRun(c.id);
        EXPECT_EQ(walks(), c.walk) << "quest " << c.id;
        // Dropping the walk keeps it out of the next case; otherwise the cases expecting none
        // could see the previous quest's.
        nav.CancelNavigation();
    }
}

TEST_F(DialogueActions, QuestTilesBecomeMapPixelsOfTheirMap) {
    // Map 77 (no other test walks there) is 24 cells wide and 40 high; map 78 has no data and
    // keeps the numbers.
    testsupport::SceneSpec scene;
    // Each string is one row of cells, so the 40 rows give the height that the y conversion below
    // depends on.
    scene.rows.assign(40, std::string(24, '.'));
    ASSERT_TRUE(testsupport::writeFile(m_dir.file("Map/Map77.scn"), testsupport::writeSceneFile(scene)));
    writeGroup(R"({"group": "maps", "tables": [{"name": "mapsetting",
        "columns": ["id", "type", "name", "MapScn", "res", "MiniMap", "Music"],
        "rows": [[77, 1, "Seventy-seven", 77, "r", "m", "none"]]}]})");
    ASSERT_TRUE(MapSettingCfg::instance()->init("maps"));
    // The map list is taken from the settings table, which therefore has to be read first.
    MapCfg::instance()->init(&MapSettingCfg::instance()->getMap());
    makeHero(30);
    TaskSpec here = quest(80), there = quest(81);
    here.acceptMapId = 77;
    here.acceptX = 3;
    here.acceptY = 4;
    there.acceptMapId = 78;
    load({here, there});
    dialog()->dealTaskAutoRun(80);
    ASSERT_EQ(walks().size(), 1u);
    // Cells are 32 pixels wide and the walk aims at the middle: 3 * 32 + 16 = 112.
    EXPECT_EQ(walks()[0].x, 3 * 32 + 16);
    // Row 4 from the other end is row 35, giving 35 * 32 + 16 = 1136.
    EXPECT_EQ(walks()[0].y, (40 - 1 - 4) * 32 + 16);  // counted from the bottom
    dialog()->dealTaskAutoRun(81);
    // No cancel came between the two calls, so a count of one also shows that the new walk
    // replaces the old.
    ASSERT_EQ(walks().size(), 1u);
    EXPECT_EQ(walks()[0].x, 120);
    EXPECT_EQ(walks()[0].y, 140);
}

// Either flag alone holds the walk back. The same call succeeds once both are off, and exactly one
// walk results, so the refused calls were not queued.
TEST_F(DialogueActions, AutoRunWaitsForAutomaticPlayAndTheMapState) {
    makeHero(30);
    load({quest(80)});
    HangUpState::get().setGuaji(true);
    dialog()->dealTaskAutoRun(80);
    EXPECT_TRUE(walks().empty());
    HangUpState::get().setGuaji(false);
    dialog()->setMapState(true);
    dialog()->dealTaskAutoRun(80);
    EXPECT_TRUE(walks().empty());
    dialog()->setMapState(false);
    dialog()->dealTaskAutoRun(80);
    EXPECT_EQ(walks().size(), 1u);
}

TEST_F(DialogueActions, TheCloseButtonRunsTheQuestSetForIt) {
    makeHero(30);
    load({quest(80), quest(81)});
    dialog()->Load(kNpc);
    // Quest 81 is the second in the list, and it is still on offer, so closing walks to its
    // accepting NPC.
    dialog()->setAutoRunTaskID(81);
    OnBtnNPCCancel(nullptr, nullptr);
    ASSERT_EQ(walks().size(), 1u);
    EXPECT_EQ(walks()[0].dataId, kNpc);
    run(40);
    EXPECT_FALSE(dialog()->IsVisible());
}

TEST_F(DialogueActions, AStoryShowsLineByLineThenGoesBackToTheList) {
    makeHero(30);
    TaskSpec told = quest(100);
    told.deliverNpcId = kNpc;
    told.commitStory = {{"First", "Go on"}, {"Second", "And?"}, {"Third", "Bye"}};
    load({told, quest(101)});
    dialog()->Load(kNpc);
    // The story belongs to the delivered quest, so the state is set to done before the
    // acknowledgement is processed.
    setState(100, TASKSTATE_DONE);
    dialog()->processTaskDialogAck(100);
    const char* lines[] = {"First", "Second", "Third"};
    const char* replies[] = {"Go on", "And?", "Bye"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(descText(), lines[i]);
        // The entry list is replaced by one reply button, fetched anew for each line; its tag
        // stays the quest id. The third tap finds no further line and restores the list.
        const auto button = entries();
        ASSERT_EQ(button.size(), 1u);
        EXPECT_EQ(button[0]->getText(), replies[i]);
        EXPECT_EQ(button[0]->getTag(), 100);
        onChooseFinishStory(button[0], nullptr);
    }
    // The delivered quest is gone from the list; the next offer remains.
    EXPECT_EQ(entryTags(), std::vector<int>{101});
}

// The walk starts because the NPC has nothing left to offer; with another quest on offer the
// window would stay and list it.
TEST_F(DialogueActions, AnAcceptedQuestDoneHereWalksOnAndHides) {
    makeHero(30);
    // Accepted at NPC 11, nothing else offered there: the dialogue closes and the hunt starts.
    load({quest(110)});
    dialog()->Load(kNpc);
    run(20);
    setState(110, TASKSTATE_IN_PROGRESS);
    dialog()->processTaskDialogAck(110);
    run(40);
    EXPECT_FALSE(dialog()->IsVisible());
    ASSERT_EQ(walks().size(), 1u);
    EXPECT_EQ(walks()[0].type, static_cast<int>(NavigationTaskType_AutoFight));
}

// The hero's 45 fails the limits of 4008 and 4011. For 4014 the party's levels count: 65 fails
// against 70, while 70 and 75 pass although the hero is lower. An empty party is refused too.
TEST_F(DialogueActions, GuardDungeonsRefuseLowLevelsWithTheCheckedText) {
    makeHero(45);
    load({function(4008, 25, 0), function(4011, 25, 0), function(4014, 26, 0), function(4009, 26, 0)});
    struct Case {
        int id;
        std::vector<int> party;
        bool refused;
        const char* tip;
    } cases[] = {
        {4008, {}, true, "Come back at level 50"},
        {4011, {}, true, "Come back at level 60"},
        {4014, {80, 65}, true, "Every member needs level 70 "},  // the %s has no argument, %n writes nothing
        {4014, {}, true, "Every member needs level 70 "},
        {4014, {70, 75}, false, nullptr},
        {4009, {}, false, nullptr},
    };
    for (const Case& c : cases) {
        // Tips pile up across calls, so they are cleared to leave just the current case's text.
        MessageTips::instance()->unInit();
        partyLevels() = c.party;
        EXPECT_EQ(dialog()->isFilterTask(task(c.id)), c.refused) << c.id;
        const std::vector<std::string> want =
            c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{};
        EXPECT_EQ(tips(), want) << c.id;
    }
    // A refused entry has still chosen the guard kind.
    shouHuUI::Instance()->setShouHuType(0);
    // The 65 makes the entry refused, yet the kind must change from the 0 set above to 1.
    partyLevels() = {80, 65};
    dialog()->processTaskDialog(4014);
    EXPECT_EQ(shouHuUI::Instance()->getShouHuType(), 1);
}

// An escort entry refused because the carriage was refreshed for the other convoy type shows
// tip 721, asks nothing and leaves the dialogue open; of the right type it asks and closes.
TEST_F(DialogueActions, AnEscortEntryRefusedForTheOtherCarriageKeepsTheDialogueOpen) {
    connect();
    makeHero(30);
    load({quest(120, 8, 0, 1)});
    setState(120, TASKSTATE_CAN_ACCEPT);
    dialog()->Load(kNpc);
    run(20);
    ASSERT_TRUE(dialog()->IsVisible());
    ConvoySystem* convoy = ConvoySystem::Instance();
    // The convoy system is shared, so it starts from a known state here and is reset again at the
    // end.
    convoy->reset();
    convoy->setRefreshFlag(1);
    convoy->setCurConvoyType(2);
    dialog()->processTaskDialog(120);
    EXPECT_EQ(tips(), std::vector<std::string>{"T721"});
    // These frames would be enough for a closing fade to finish, so being visible afterwards means
    // no close was started.
    run(40);
    EXPECT_TRUE(dialog()->IsVisible());
    EXPECT_TRUE(requests(0).empty());
    convoy->setCurConvoyType(1);
    dialog()->processTaskDialog(120);
    run(40);
    EXPECT_FALSE(dialog()->IsVisible());
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 968);
    convoy->reset();
}

// The weekly loop panel's start button of an entry whose first aim is the rest activity (31)
// opens that activity and hides the NPC dialogue.
TEST_F(DialogueActions, TheWeeklyRestEntryHidesTheDialogue) {
    makeHero(30);
    load({function(130, 31, 0)});
    dialog()->Load(kNpc);
    run(20);
    ASSERT_TRUE(dialog()->IsVisible());
    CZhouHuanRenWuData entry;
    entry.setReport(130, false, 1);
    // The entry is a separate object with no link to the window, so the hiding has to reach the
    // shared dialogue.
    entry.SendToCompleteTast();
    run(40);
    EXPECT_FALSE(dialog()->IsVisible());
}

}  // namespace
