// The dialogue window: the order and filters of the entry list, what Load builds, the taps on
// the list with the click lock, hiding, and the rate limit of the quest-tracker refreshes.
#include "DialogueFixture.h"
#include "game/Actor/Npc.h"

using namespace dialoguetest;

namespace {

class DialogueWindow : public DialogueTest {};

TEST_F(DialogueWindow, TheListHoldsHandInsThenOffersThenFunctions) {
    makeHero(30);
    TaskSpec handIn = quest(10);
    handIn.deliverNpcId = kNpc;
    TaskSpec elsewhere = quest(11);  // handed in to NPC 12
    TaskSpec tooHigh = function(20, 11, 7);
    tooHigh.minLevel = 40;
    tooHigh.maxLevel = 50;
    load({function(30, 11, 7), quest(5), handIn, elsewhere, tooHigh, quest(6)});
    setState(10, TASKSTATE_READY);
    setState(11, TASKSTATE_READY);
    // The NPC's quests come in the manager's order; the lists keep it within each group.
    EXPECT_EQ(dialog()->OrderNpcDialogList(kNpc), (std::vector<int>{10, 5, 6, 30}));
}

TEST_F(DialogueWindow, TheWeeklyLoopEntryStandsAlone) {
    makeHero(30);
    load({quest(5), function(40, 34, 8), quest(6)});
    EXPECT_EQ(dialog()->OrderNpcDialogList(kNpc), std::vector<int>{40});
}

TEST_F(DialogueWindow, DungeonEntriesOfAGroupOfferTheHighestLevelReached) {
    // Map rows: 901 and 902 share group 7 (levels 30 and 40), 903 is open to faction 2 only,
    // 904 is ungrouped, 905 is beyond the hero.
    mapSettings(
        "[901, 30, 100, -1, 7], [902, 40, 100, -1, 7], [903, 1, 100, 2, 0], [904, 1, 100, -1, 0], "
        "[905, 60, 100, -1, 0]");
    load({function(51, 15, 901), function(52, 15, 902), function(53, 15, 903), function(54, 15, 904),
          function(55, 15, 905)});
    struct Case {
        int level;
        std::vector<int> list;
    } cases[] = {{45, {54, 52}}, {35, {54, 51}}, {25, {54}}};
    for (const Case& c : cases) {
        registry.onGameStateLeave();
        makeHero(c.level);
        EXPECT_EQ(dialog()->OrderNpcDialogList(kNpc), c.list) << "level " << c.level;
    }
}

TEST_F(DialogueWindow, LoadListsTheEntriesAndDescribesTheFirstQuest) {
    makeHero(30);
    load({quest(5), quest(6)});
    dialog()->Load(kNpc);
    ASSERT_NE(root(), nullptr);
    EXPECT_EQ(entryTags(), (std::vector<int>{5, 6}));
    EXPECT_EQ(entry(5)->getText(), "Quest 5");
    EXPECT_EQ(dialog()->getSelectedDialog(), 5);
    // The accept text is an exchange: the NPC's line, then the hero's.
    EXPECT_EQ(descText(),
              "<C=255,237,88>Elder:</C> <C=91,41,0>Wolves again</C>\n<C=255,237,88>Hero: </C><C=91,41,0>I "
              "will go</C>");
    run(10);
    EXPECT_TRUE(dialog()->IsVisible());
}

TEST_F(DialogueWindow, AnNpcWithNothingToOfferGreetsWithAnEmptyList) {
    makeHero(30);
    load({quest(5)});
    dialog()->Load(kOtherNpc);
    ASSERT_NE(root(), nullptr);
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(view("tasklist")->getSelectTag(), CNPCMissionUI::kTagClose);
    // The greeting shows only while the NPC's actor is around.
    EXPECT_EQ(descText(), "");
    CNpc* npc = CNpc::node();
    npc->setActorID(55);
    registry.AddActor(npc);
    dialog()->setNpcActorID(55);
    dialog()->Load(kOtherNpc);
    EXPECT_EQ(descText(), "Hot iron.");
}

TEST_F(DialogueWindow, TheWeeklyClerkKeepsTheDialogueClosedFromTheLoopLevel) {
    TaskSpec loop = function(4030, 34, 8, 152);
    loop.minLevel = 30;
    loop.maxLevel = 100;
    load({loop});
    struct Case {
        int level;
        bool dialogue;
    } cases[] = {{29, true}, {30, false}, {45, false}};
    for (const Case& c : cases) {
        registry.onGameStateLeave();
        makeHero(c.level);
        OnBtnNPCCancel(nullptr, nullptr);
        run(40);
        dialog()->Load(152);
        run(40);
        EXPECT_EQ(dialog()->IsVisible(), c.dialogue) << "level " << c.level;
    }
}

TEST_F(DialogueWindow, TappingSelectsThenCarriesOutAndLocksForThreeSeconds) {
    connect();
    makeHero(30);
    load({quest(5), quest(6), quest(7)});
    dialog()->setNpcActorID(0x1122334455667788LL);
    dialog()->Load(kNpc);
    ASSERT_NE(entry(6), nullptr);

    onChooseDialog(entry(6), nullptr);  // selects
    EXPECT_EQ(dialog()->getSelectedDialog(), 6);
    onChooseDialog(entry(6), nullptr);  // accepts
    auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 1808);
    EXPECT_EQ(readLE<int16_t>(sent[0].body, 0), 6);
    EXPECT_EQ(readLE<int64_t>(sent[0].body, 2), 0x1122334455667788LL);

    dialog()->update(0.1f);
    onChooseDialog(entry(7), nullptr);  // locked
    EXPECT_EQ(tips(), std::vector<std::string>{"Wait a moment"});
    EXPECT_EQ(dialog()->getSelectedDialog(), 6);

    dialog()->update(3.5f);  // the lock runs out
    onChooseDialog(entry(7), nullptr);
    EXPECT_EQ(dialog()->getSelectedDialog(), 7);

    onChooseDialog(entry(7), nullptr);  // accepts 7 and locks again
    dialog()->update(0.1f);
    EXPECT_TRUE(dialog()->isClickLocked());
    dialog()->canClickTaskItem();  // the server answered
    onChooseDialog(entry(5), nullptr);
    EXPECT_EQ(dialog()->getSelectedDialog(), 5);
    sent = requests(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(readLE<int16_t>(sent[1].body, 0), 7);
    EXPECT_EQ(tips().size(), 1u);
}

TEST_F(DialogueWindow, HidingKeepsTwoOrdinaryEntriesOpen) {
    makeHero(30);
    struct Case {
        std::vector<TaskSpec> quests;
        bool staysOpen;
    } cases[] = {
        {{quest(5), quest(6)}, true},
        {{quest(5)}, false},
        {{quest(5), function(30, 11, 7)}, false},  // a function entry closes it
    };
    for (const Case& c : cases) {
        CTaskMgr::instance()->Uninit();
        load(c.quests);
        dialog()->Load(kNpc);
        run(20);
        ASSERT_TRUE(dialog()->IsVisible());
        dialog()->Show(false);
        run(40);
        EXPECT_EQ(dialog()->IsVisible(), c.staysOpen) << c.quests.size() << " entries";
        OnBtnNPCCancel(nullptr, nullptr);
        run(40);
        EXPECT_FALSE(dialog()->IsVisible());
    }
}

TEST_F(DialogueWindow, AWindowTornDownWithTheUIIsBuiltAgainOnTheNextTalk) {
    makeHero(30);
    TaskSpec q = quest(5);
    q.rewards = {{2, 50}};
    load({q, quest(6)});
    dialog()->Load(kNpc);
    ASSERT_NE(dialog()->getRewardPanel(), nullptr);
    // A state change empties the UI manager and the layer without asking the dialogue.
    manager().clear();
    layer()->removeAllChildrenWithCleanup(true);
    drain();
    OnBtnNPCCancel(nullptr, nullptr);
    dialog()->Show(false);
    dialog()->UISetItemBonus(task(5), 1, true);
    EXPECT_FALSE(dialog()->IsVisible());
    EXPECT_EQ(dialog()->getRewardPanel(), nullptr);

    dialog()->Load(kNpc);
    EXPECT_EQ(entryTags(), (std::vector<int>{5, 6}));
    ASSERT_NE(dialog()->getRewardPanel(), nullptr);
    UI* first = dialog()->getRewardPanel()->findUI("GridBase1");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(DialogueWindow, TrackerRefreshesAreServedOncePerSecondAtMostThirtyWaiting) {
    CNPCMissionUI::setTrackerRefresher(&countRefresh);
    CNPCMissionUI* w = dialog();
    for (int i = 0; i < 35; ++i) w->addRec_task_short_cut();
    EXPECT_EQ(w->getPendingRefreshes(), 30);
    // The timer ran while nothing waited: the first is served on the next frame.
    w->update(0.016f);
    EXPECT_EQ(trackerRefreshes(), 1);
    for (int i = 0; i < 60; ++i) w->update(0.1f);  // six seconds
    EXPECT_GE(trackerRefreshes(), 6);
    EXPECT_LE(trackerRefreshes(), 7);
    for (int i = 0; i < 400; ++i) w->update(0.1f);
    EXPECT_EQ(trackerRefreshes(), 30);
    EXPECT_EQ(w->getPendingRefreshes(), 0);
}

}  // namespace
