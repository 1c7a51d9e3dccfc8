/*
 * Drives CTaskMgr by direct calls and by the handlers of server messages, then checks quest
 * states, the accepted list and the events raised for panels. A test usually makes a hero and
 * loads its quests first, because acceptance is refused without a hero or a record. The manager,
 * the variables and the automatic play flag are shared by the whole process and reset by the
 * fixture, which also records the dialogue events in calls. The panel registry, the list of opened
 * windows and the file-level counters are not covered by it, so the tests that use them clear them
 * themselves.
 */
#include <functional>
#include <list>

#include "TableWriter.h"
#include "TaskFixture.h"
#include "UI/UI/PanelFunctions.h"
#include "common/ShopCfg.h"
#include "common/services/LogLines.h"
#include "engine/FileUtils.h"
#include "game/Task/TaskEvents.h"
#include "protocol/player.h"
#include "protocol/task.h"
#include "support/TempDir.h"

using namespace tasktest;
namespace tw = tablewriter;

namespace {

class TaskManager : public TaskFixture {};

// Turns the lists the manager fills into vectors, so that they can be compared with a literal in
// one line.
std::vector<int> ids(const std::list<int>& l) {
    return std::vector<int>(l.begin(), l.end());
}

}  // namespace

// Runs CanAcceptTask over a table of single conditions. It answers 0 when the quest may be taken,
// 1 when a rule refuses it and 2 when the accepted list is full. The hero is level 30, camp 1 and
// faction 0 unless a row changes that.
TEST_F(TaskManager, AcceptanceRules) {
    struct Case {
        const char* name;
        TaskSpec quest;
        // Runs after the quests are loaded and the hero exists, so it may change either; null
        // leaves both as they are.
        std::function<void(CTaskMgr*, CHero*)> setUp;
        int expected;
    };
    // Takes the quest by value and returns the changed copy, so a row can alter one field inside
    // the table's initializer.
    auto with = [](TaskSpec t, std::function<void(TaskSpec&)> f) {
        f(t);
        return t;
    };
    // World variable 1, player variable 3 and the hero's level.
    auto variables = [](int world, int player, int level) {
        // Captures by copy, because the returned function runs long after world, player and level
        // have gone out of scope. Quest 7500 passes with 4 in world variable 1, 2 in player
        // variable 3 and level 31, and fails with 16 and 4: the numbers are the masks themselves,
        // not bit positions.
        return [=](CTaskMgr*, CHero* h) {
            Variant::instance()->setWorldVariant(1, world);
            Variant::instance()->setPlayerVariant(3, player);
            h->setLevel(level);
        };
    };
    // The holiday list names another quest.
    auto otherHoliday = [](CTaskMgr* m, CHero*) { m->getHolidayTask()->push_back({3, 4601, 0, 0}); };
    // Ranges are tested on both edges and one step outside them, so an off-by-one in a bound fails
    // a named row. For the pre-quests "10_11" a single finished one is enough.
    const std::vector<Case> cases = {
        {"plain quest", quest(100), nullptr, 0},
        {"other camp", with(quest(100), [](TaskSpec& t) { t.camp = 2; }), nullptr, 1},
        {"own camp", with(quest(100), [](TaskSpec& t) { t.camp = 1; }), nullptr, 0},
        {"level too low", with(quest(100), [](TaskSpec& t) { t.minLevel = 31; }), nullptr, 1},
        {"level just enough", with(quest(100), [](TaskSpec& t) { t.minLevel = 30; }), nullptr, 0},
        {"locked", with(quest(100), [](TaskSpec& t) { t.acceptLock = 1; }), nullptr, 1},
        {"other faction", with(quest(100), [](TaskSpec& t) { t.faction = 1; }), nullptr, 1},
        {"never offered aim", quest(100, 13), nullptr, 1},
        {"taken already", quest(100),
         [](CTaskMgr* m, CHero*) { m->findTask(100)->setTaskState(TASKSTATE_DONE); }, 1},
        {"pre-quest not done", with(quest(100), [](TaskSpec& t) { t.preTasks = "10_11"; }), nullptr, 1},
        {"one pre-quest done", with(quest(100), [](TaskSpec& t) { t.preTasks = "10_11"; }),
         [](CTaskMgr* m, CHero*) { m->findTask(11)->setTaskState(TASKSTATE_DONE); }, 0},
        {"pre-quests not needed in the open range",
         with(quest(13600), [](TaskSpec& t) { t.preTasks = "10_11"; }), nullptr, 0},
        {"open range starts at 13510", with(quest(13510), [](TaskSpec& t) { t.preTasks = "10_11"; }), nullptr,
         0},
        {"open range ends at 22044", with(quest(22044), [](TaskSpec& t) { t.preTasks = "10_11"; }), nullptr,
         0},
        {"just below the open range", with(quest(13509), [](TaskSpec& t) { t.preTasks = "10_11"; }), nullptr,
         1},
        {"just past the open range", with(quest(22045), [](TaskSpec& t) { t.preTasks = "10_11"; }), nullptr,
         1},
        {"nineteen accepted", quest(100),
         [](CTaskMgr* m, CHero*) {
             // The true argument adds a quest even when it is listed already, so two records fill
             // the list: ids 10 and 11 alternate until it has 19 entries. The limit therefore
             // counts entries, not different quests.
             for (int i = 0; i < 19; ++i) m->AddTaskToList1(10 + i % 2, true);
         },
         0},
        {"twenty accepted", quest(100),
         [](CTaskMgr* m, CHero*) {
             // The twentieth entry fills the list, and the answer becomes 2 instead of 1, which
             // lets a caller tell a full list from a refused quest.
             for (int i = 0; i < 20; ++i) m->AddTaskToList1(10 + i % 2, true);
         },
         2},
        {"daily quest not named", quest(1030), nullptr, 1},
        {"daily quest named, hero 19", quest(1030),
         [](CTaskMgr* m, CHero* h) {
             // Being named is not enough for a daily quest: at level 19 it is still refused, at 20
             // it is accepted.
             m->getCurrentTeaTask()->taskId = 1030;
             h->setLevel(19);
         },
         1},
        {"daily quest named, hero 20", quest(1030),
         [](CTaskMgr* m, CHero* h) {
             m->getCurrentTeaTask()->taskId = 1030;
             h->setLevel(20);
         },
         0},
        {"daily range starts at 1001", quest(1001), nullptr, 1},
        {"just below the daily range", quest(1000), nullptr, 0},
        {"daily range ends at 1050", quest(1050), nullptr, 1},
        {"just past the daily range", quest(1051), nullptr, 0},
        {"guild range starts at 1084", quest(1084), nullptr, 1},
        {"just below the guild range", quest(1083), nullptr, 0},
        {"guild range ends at 1115", quest(1115), nullptr, 1},
        {"just past the guild range", quest(1116), nullptr, 0},
        {"companion quest named and accepted", quest(1600),
         [](CTaskMgr* m, CHero*) {
             // Slot 2 holds the second companion quest's id. A named companion quest answers 0
             // even though it is already in progress, unlike the plain quest above that was taken
             // already.
             m->getTellPetTask()[2] = 1600;
             m->findTask(1600)->setTaskState(TASKSTATE_IN_PROGRESS);
         },
         0},
        {"world flag aim, bit clear", quest(100, 38, 5), nullptr, 1},
        {"world flag aim, bit set, whatever the state", quest(100, 38, 5),
         [](CTaskMgr* m, CHero*) {
             // The aim's target is the bit number in world variable 9: target 5 tests 1 << 5,
             // which is 32. With that bit set the quest's own state is not consulted, so even a
             // finished one passes.
             Variant::instance()->setWorldVariant(9, 1 << 5);
             m->findTask(100)->setTaskState(TASKSTATE_DONE);
         },
         0},
        {"quest 7500 with the bit values 4 and 2, hero 31", quest(7500), variables(4, 2, 31), 0},
        {"quest 7500 with the bit values 4 and 2, hero 30", quest(7500), variables(4, 2, 30), 1},
        {"quest 7500 with bits 4 and 2 (values 16 and 4)", quest(7500), variables(16, 4, 31), 1},
        {"holiday quest not listed", quest(4600), otherHoliday, 1},
        {"holiday range starts at 4500", quest(4500), otherHoliday, 1},
        {"just below the holiday range", quest(4499), otherHoliday, 0},
        {"holiday range ends at 5999", quest(5999), otherHoliday, 1},
        {"holiday quest listed and its holiday on", quest(4600),
         [](CTaskMgr* m, CHero*) {
             // The entry's first field is the bit that must be set in world variable 9: 3 asks for
             // 1 << 3, which is 8. The list must also name the quest itself; the rows with another
             // holiday's entry are refused.
             m->getHolidayTask()->push_back({3, 4600, 0, 0});
             Variant::instance()->setWorldVariant(9, 1 << 3);
         },
         0},
    };
    for (const Case& c : cases) {
        // Quests 10 and 11 are loaded with each row, since they serve as the pre-quests and as
        // filler for the accepted list.
        CTaskMgr* m = load({c.quest, quest(10), quest(11)});
        CHero* hero = makeHero();
        if (c.setUp) c.setUp(m, hero);
        EXPECT_EQ(m->CanAcceptTask(c.quest.id), c.expected) << c.name;
        // A full fixture cycle between rows empties the accepted list, the variables and the
        // holiday entries. It also clears the pool that holds the hero, so neither hero nor
        // anything taken from it may be used past this point.
        TearDown();
        SetUp();
    }
    // The last cycle left no hero behind, so the plain quest that passed in the first row is now
    // refused.
    EXPECT_EQ(load({quest(100)})->CanAcceptTask(100), 1) << "no hero";
    EXPECT_EQ(CTaskMgr::instance()->CanAcceptTask(555), 1) << "no record";
}

// Accepting picks the state from the first aim's type and count. Types 1, 8 and 18 are ready at
// once, type 2 compares have with need, type 10 stays in progress even at 5 of 5, type 33 is in
// progress while its activity bit is clear, and type 7 keeps the state it had.
TEST_F(TaskManager, AcceptingSetsTheStateByTheFirstAim) {
    struct Case {
        int aimType, have, need;
        TASKSTATE expected;
    } cases[] = {
        {1, 0, 0, TASKSTATE_READY},        {8, 0, 1, TASKSTATE_READY},      {18, 0, 1, TASKSTATE_READY},
        {2, 0, 5, TASKSTATE_IN_PROGRESS},  {2, 5, 5, TASKSTATE_READY},      {10, 5, 5, TASKSTATE_IN_PROGRESS},
        {33, 0, 0, TASKSTATE_IN_PROGRESS}, {7, 0, 5, TASKSTATE_CAN_ACCEPT},
    };
    // One hero serves all rows, because the loop resets only the manager and never clears the
    // pool.
    makeHero();
    for (const Case& c : cases) {
        CTaskMgr* m = load({quest(100, c.aimType, 1, c.need)});
        // The count has to be in place before the accept, which is when the state is worked out.
        m->findTask(100)->aims[0].haveCount = c.have;
        m->AddTaskToList1(100);
        EXPECT_EQ(m->findTask(100)->getTaskState(), c.expected) << c.aimType;
        // A second accept of a quest no longer in state 0 adds nothing.
        m->findTask(100)->setTaskState(TASKSTATE_IN_PROGRESS);
        // For the type 7 row the state was still that of an open quest after the first accept, so
        // it is the line above that makes this call a repeat.
        m->AddTaskToList1(100);
        EXPECT_EQ(m->GetAcceptTaskCount(), 1);
        // Without this reset the accepted entry would carry over and the next row's count would
        // not be 1.
        m->unLoad();
        m->Uninit();
    }
}

// Separates the three views of the quests: those on offer, those in a given state and the raw
// accepted list. Quest 3 has the NPC number that marks it as not offered, so only quest 1 remains
// open.
TEST_F(TaskManager, ListsOfAcceptedAndOfferedQuests) {
    makeHero();
    TaskSpec hidden = quest(3);
    hidden.acceptNpcId = CTaskMgr::kNoOfferNpc;
    CTaskMgr* m = load({quest(1), quest(2), hidden, quest(4), quest(5)});
    m->AddTaskToList1(5);
    m->AddTaskToList1(2);
    m->AddTaskToList1(4, true);
    m->findTask(4)->setTaskState(TASKSTATE_READY);
    // Starts with a stray entry to show that the call replaces the list's content and does not
    // append to it.
    std::list<int> offered = {99};
    m->InitialCanAcceptTask(&offered);
    EXPECT_EQ(ids(offered), (std::vector<int>{1}));
    std::list<int> inProgress;
    m->UpdateDisplayTask(&inProgress, TASKSTATE_IN_PROGRESS);
    // The order is that of acceptance, 5 before 2, not that of the ids. Quest 4 is accepted too
    // but is ready, so this state does not show it.
    EXPECT_EQ(ids(inProgress), (std::vector<int>{5, 2}));
    // Every occurrence goes.
    m->AddTaskToList1(2, true);
    // The list is 5, 2, 4, 2 at this point, and one call removes both entries of quest 2.
    m->RemoveTaskFromList1(2);
    EXPECT_EQ(m->GetAcceptedTask(), (std::vector<int>{5, 4}));
    // A full list keeps a quest out of the offers, but its NPC still shows it.
    m->unLoad();
    // Records survive unLoad, so quest 5 can be forced in twenty times to reach the limit while
    // quest 1 is still open.
    for (int i = 0; i < 20; ++i) m->AddTaskToList1(5, true);
    m->InitialCanAcceptTask(&offered);
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(m->getNpcIcon(11), 1);
}

// getNpcIcon answers -1 for no mark, 1 for a quest on offer and 3 for one to hand in. The hero is
// level 25 and of camp 1, so quest 2 of camp 2 does not show.
TEST_F(TaskManager, NpcMarksAndQuestsByCamp) {
    EXPECT_EQ(CTaskMgr::instance()->getNpcIcon(11), -1);  // no hero
    CHero* hero = makeHero(25);
    TaskSpec other = quest(2);
    other.camp = 2;
    // For aim type 1 the target is the level to reach, here 30 against the hero's 25. Its NPCs are
    // its own, so that its mark is not mixed with the other quests'.
    TaskSpec level = quest(3, 1, 30, 0);
    level.acceptNpcId = 20;
    level.deliverNpcId = 21;
    TaskSpec hidden = quest(4, 34);
    hidden.acceptNpcId = 22;
    CTaskMgr* m = load({quest(1), other, level, hidden, quest(5)});
    std::vector<int> forHero;
    // The career argument 999 does not narrow the result: the two quests of this NPC that fit the
    // camp are returned, in the order they were loaded.
    m->GetTaskListByNpcIDAndCareer(11, 999, &forHero);
    EXPECT_EQ(forHero, (std::vector<int>{1, 5}));  // not the other camp's 2
    // NPC 12 takes quests back but offers none, and nothing is ready yet, so it has no mark.
    EXPECT_EQ(m->getNpcIcon(12), -1);
    EXPECT_EQ(m->getNpcIcon(11), 1);
    EXPECT_EQ(m->getNpcIcon(22), -1);  // no mark for such aims
    EXPECT_EQ(m->getNpcIcon(404), -1);
    // Handing one in while another is offered: the hand-in wins.
    m->AddTaskToList1(5, true);
    m->findTask(5)->setTaskState(TASKSTATE_READY);
    // Both quests are moved to NPC 11 for the hand-in, so that it has quest 5 to take back and
    // quest 1 to give at the same moment.
    m->findTask(1)->deliverNpcId = 11;
    m->findTask(5)->deliverNpcId = 11;
    EXPECT_EQ(m->getNpcIcon(11), 3);
    // A level quest is handed in only at its level.
    m->AddTaskToList1(3);
    // Accepting makes a level quest ready straight away, even at level 25. The state alone
    // therefore does not earn the mark: the level is checked again, and the mark appears at 30.
    EXPECT_EQ(m->findTask(3)->getTaskState(), TASKSTATE_READY);
    EXPECT_EQ(m->getNpcIcon(21), -1);
    hero->setLevel(30);
    EXPECT_EQ(m->getNpcIcon(21), 3);
}

// Lives across tests, so a test sets it to 0 before it subscribes countItems.
int g_itemsCounted = 0;  // the companion and guild pages told
void countItems() {
    ++g_itemsCounted;
}

// Follows updateTaskProgress, which takes an item and a change in its number and applies it to
// every accepted quest that collects the item. Quest 1 needs five of item 700 and quest 2 needs
// two, so one call can finish one and merely advance the other.
TEST_F(TaskManager, CollectingItemsMovesTheQuest) {
    makeHero();
    g_itemsCounted = 0;
    ModelSubscriptions heard;
    heard.add(taskEvents().companionAndGuildPagesStale, &countItems);
    TaskSpec collect = quest(1, 3, 700, 5);
    // The object in the world that yields the item has its own number, apart from the item's 700;
    // canCollectGoods goes by this one.
    collect.aims[0].sourceId = 80;
    TaskSpec same = quest(2, 4, 700, 2);
    TaskSpec unrelated = quest(3, 2, 501, 1);
    CTaskMgr* m = load({collect, same, unrelated});
    for (int id : {1, 2, 3}) m->AddTaskToList1(id);
    EXPECT_TRUE(m->ItemIsAcceptTaskNeed(700));
    EXPECT_FALSE(m->ItemIsAcceptTaskNeed(701));
    EXPECT_EQ(m->canCollectGoods(80), 1);
    EXPECT_EQ(m->canCollectGoods(700), 0);  // objects are matched by their own data id

    // Quest 1 moves to 3 of 5 and reports a changed aim; quest 2 needs only 2, becomes ready and
    // starts its auto-run.
    m->updateTaskProgress(700, 3);
    // Each count tells the companion and guild pages once.
    EXPECT_EQ(g_itemsCounted, 1);
    EXPECT_EQ(m->findTask(1)->aims[0].haveCount, 3);
    EXPECT_EQ(m->findTask(1)->getTaskState(), TASKSTATE_IN_PROGRESS);
    EXPECT_EQ(m->findTask(2)->getTaskState(), TASKSTATE_READY);  // both progress
    EXPECT_EQ(calls.autoRun, (std::vector<int>{2}));
    EXPECT_EQ(calls.aimChanged, (std::vector<int>{1}));

    calls = Calls{};
    // Quest 2 was ready already, yet its auto-run is raised again along with that of quest 1: the
    // event follows the call, not the change of state.
    m->updateTaskProgress(700, 5);
    EXPECT_EQ(m->findTask(1)->getTaskState(), TASKSTATE_READY);
    EXPECT_EQ(calls.autoRun, (std::vector<int>{1, 2}));
    EXPECT_EQ(m->canCollectGoods(80), 0);  // no longer in progress

    // Destroying one: back in progress, no auto-run.
    calls = Calls{};
    // Three and then five items came in, yet losing one leaves quest 1 at 4, not 7: what exceeds
    // the need of 5 is not carried along. Quest 2 reports no changed aim.
    m->updateTaskProgress(700, -1);
    EXPECT_EQ(m->findTask(1)->aims[0].haveCount, 4);
    EXPECT_EQ(m->findTask(1)->getTaskState(), TASKSTATE_IN_PROGRESS);
    EXPECT_TRUE(calls.autoRun.empty());
    EXPECT_EQ(calls.aimChanged, (std::vector<int>{1}));

    // Zero changes no count; the finished quest still starts its auto-run, the unrelated
    // finished one is marked ready without one.
    calls = Calls{};
    // Set by hand, so the count is complete while the state still says in progress. The next call
    // re-evaluates quest 3 although it has nothing to do with item 700.
    m->findTask(3)->aims[0].haveCount = 1;
    m->updateTaskProgress(700, 0);
    EXPECT_EQ(m->findTask(1)->aims[0].haveCount, 4);
    EXPECT_EQ(m->findTask(3)->getTaskState(), TASKSTATE_READY);
    EXPECT_EQ(calls.autoRun, (std::vector<int>{2}));

    // Automatic play walks on by itself.
    calls = Calls{};
    HangUpState::get().setGuaji(true);
    // Quest 1 gets more than the one item it lacks, but with automatic play on no auto-run is
    // raised.
    m->updateTaskProgress(700, 9);
    EXPECT_TRUE(calls.autoRun.empty());
}

// Covers two lookups that depend on data outside the quest's counts: activity quests, which read a
// bit of player variable 49, and quests bound to a map, which name scenes to play there.
TEST_F(TaskManager, ActivityBitsAndBoundMaps) {
    makeHero();
    TaskSpec activity = quest(1, 33, 4, 0);
    TaskSpec sceneQuest = quest(2, 2, 501, 1);
    sceneQuest.aims.push_back({2, 502, 1});
    sceneQuest.boundMapId = 40;
    // Scenes and triggers are split at the & into slots, one for each aim. Slot one pairs scene 12
    // with trigger 2; scene 0 in slot two stands for no scene.
    sceneQuest.scenes = "12&0";
    sceneQuest.triggers = "2&2";
    TaskSpec oneAim = quest(3);
    oneAim.boundMapId = 40;
    // With one aim only the first slot counts, and that one holds 0, so scene 13 must not show up.
    oneAim.scenes = "0&13";
    oneAim.triggers = "2&2";
    CTaskMgr* m = load({activity, sceneQuest, oneAim});
    for (int id : {1, 2, 3}) m->AddTaskToList1(id);
    EXPECT_EQ(m->findTask(1)->getTaskState(), TASKSTATE_IN_PROGRESS);
    // Any change of the variable re-reads the quest's bit.
    Variant::instance()->setPlayerVariant(49, 1 << 2);
    // The quest waits for bit 4 and only bit 2 is set, so it stays in progress; the dialogue is
    // told all the same.
    m->updateActivityTask(1 << 2);
    EXPECT_EQ(m->findTask(1)->getTaskState(), TASKSTATE_IN_PROGRESS);
    EXPECT_EQ(calls.dialogAck, (std::vector<int>{1}));
    Variant::instance()->setPlayerVariant(49, 1 << 4);
    // The argument 0 does not matter here: the value is read from the variable, where 1 << 4 is 16
    // and matches the aim's target 4.
    m->updateActivityTask(0);
    EXPECT_EQ(m->findTask(1)->getTaskState(), TASKSTATE_READY);
    EXPECT_TRUE(calls.autoRun.empty());
    HangUpState::get().setGuaji(true);
    // The opposite of collecting items: a finished activity quest raises its auto-run only while
    // automatic play is on.
    m->updateActivityTask(0);
    EXPECT_EQ(calls.autoRun, (std::vector<int>{1}));

    // Scene 12 once; the one-aim quest looks at its first slot only.
    EXPECT_EQ(m->MatchTaskMapID(40, 2), (std::vector<int>{12}));
    EXPECT_EQ(calls.scenes, (std::vector<int>{12}));
    EXPECT_TRUE(m->MatchTaskMapID(41, 2).empty());
}

// The message handler has to store the new value before it re-evaluates, since the quest reads the
// variable. The first message sets the same bit in variable 50 and must leave the quest alone;
// only variable 49 concerns activity quests.
TEST_F(TaskManager, TheVariableMessageReEvaluatesActivityQuests) {
    makeHero();
    CTaskMgr* m = load({quest(1, 33, 4, 0)});
    m->AddTaskToList1(1);
    pk::GS2U_VariantDataSet other;
    other.kind = 1;
    other.variants.push_back(pk::VariantData{50, 1 << 4});
    pk::OnGS2U_VariantDataSet(&other);
    EXPECT_TRUE(calls.dialogAck.empty());
    EXPECT_EQ(m->findTask(1)->getTaskState(), TASKSTATE_IN_PROGRESS);
    pk::GS2U_VariantDataSet activity;
    activity.kind = 1;
    activity.variants.push_back(pk::VariantData{49, 1 << 4});
    pk::OnGS2U_VariantDataSet(&activity);
    EXPECT_EQ(m->findTask(1)->getTaskState(), TASKSTATE_READY);
    EXPECT_EQ(calls.dialogAck, (std::vector<int>{1}));
}

TEST_F(TaskManager, QuestListsAndProgressFromTheServer) {
    makeHero();
    TaskSpec two = quest(1);
    two.aims.push_back({3, 700, 2});
    CTaskMgr* m = load({two, quest(2), quest(3), quest(4, 10)});
    pk::GS2U_AcceptedTaskList list;
    // Quest 1 has two aims, needing 5 and 2, so its third count is ignored and it is ready. Quest
    // 77 has no record and is dropped. Quest 4 comes without counts.
    list.tasks = {{1, {{5}, {2}, {9}}}, {2, {{1}}}, {77, {{1}}}, {4, {}}};
    pk::OnGS2U_AcceptedTaskList(&list);
    EXPECT_EQ(m->GetAcceptedTask(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(m->findTask(1)->getTaskState(), TASKSTATE_READY);
    EXPECT_EQ(m->findTask(2)->getTaskState(), TASKSTATE_IN_PROGRESS);
    EXPECT_EQ(m->findTask(4)->getTaskState(), TASKSTATE_IN_PROGRESS);  // always starts in progress

    pk::GS2U_CompletedTaskIDList done;
    done.taskIds = {3, 99};
    // The server reported two of item 700, the bag holds one. The completed list below recounts
    // collect aims from the bag and so lowers the count from 2 to 1; id 99, which has no record,
    // is skipped.
    holdInBag(700, 1);
    pk::OnGS2U_CompletedTaskIDList(&done);
    EXPECT_TRUE(m->getTaskIsDone(3));
    EXPECT_EQ(m->findTask(1)->aims[1].haveCount, 1);  // counted from the bag

    // Kill progress: 4 then 6 of 5; collect aims keep their own count.
    pk::GS2U_PlayerTaskProgressChanged p;
    p.taskId = 1;
    // Counts belong to the aims by position. The 9 falls on the collect aim, which ignores it.
    p.progress = {{4}, {9}};
    pk::OnGS2U_PlayerTaskProgressChanged(&p);
    EXPECT_EQ(m->findTask(1)->aims[0].haveCount, 4);
    EXPECT_EQ(m->findTask(1)->aims[1].haveCount, 1);
    // A count above the need of 5 is stored as sent, and a message with fewer counts than aims
    // leaves the remaining ones unchanged.
    p.progress = {{6}};
    pk::OnGS2U_PlayerTaskProgressChanged(&p);
    EXPECT_EQ(m->findTask(1)->aims[0].haveCount, 6);
    holdInBag(700, 2);
    // Sending the same list again is harmless and recounts the bag: 6 of 5 and 2 of 2 make quest 1
    // ready.
    pk::OnGS2U_CompletedTaskIDList(&done);
    EXPECT_EQ(m->findTask(1)->getTaskState(), TASKSTATE_READY);

    // In automatic play a changed aim index goes to the dialogue, a finish to the auto-run.
    calls = Calls{};
    HangUpState::get().setGuaji(true);
    p.taskId = 2;
    p.progress = {{1}};
    pk::OnGS2U_PlayerTaskProgressChanged(&p);
    EXPECT_TRUE(calls.aimChanged.empty());
    p.progress = {{5}};
    // Unlike a collected item, a finish reported by the server raises the auto-run during
    // automatic play as well.
    pk::OnGS2U_PlayerTaskProgressChanged(&p);
    EXPECT_EQ(calls.autoRun, (std::vector<int>{2}));
    EXPECT_EQ(m->findTask(2)->getTaskState(), TASKSTATE_READY);

    pk::GMRefreshAllTask refresh;
    // The refresh reopens the finished quest 3 but leaves the three accepted quests in the list.
    pk::OnGMRefreshAllTask(&refresh);
    EXPECT_EQ(m->findTask(3)->getTaskState(), TASKSTATE_CAN_ACCEPT);
    EXPECT_EQ(m->GetAcceptTaskCount(), 3);
}

// At login a quest whose every count already equals its target is ready to hand in, whatever
// its first aim: the accepted list makes it so (the acceptance rule then keeps a first aim of
// type 10 in progress) and the completed list after it makes every such quest ready, collect
// aims counted from the bag.
TEST_F(TaskManager, AQuestWhoseCountEqualsItsTargetAtLoginIsReady) {
    makeHero();
    // The need differs from the target, so a rule that confused the two would fail.
    constexpr int kTarget = 3, kNeed = 4;
    // Satisfies the activity type, which reads this bit and not the count in the message.
    Variant::instance()->setPlayerVariant(49, 1 << kTarget);
    // Collect aims are recounted from the bag, so it must hold the full need before the completed
    // list arrives. Item table and bag stay in place for all rounds.
    holdInBag(kTarget, kNeed);
    for (int type = 1; type <= 38; ++type) {
        SCOPED_TRACE(type);
        CTaskMgr* m = load({quest(100, type, kTarget, kNeed)});
        pk::GS2U_AcceptedTaskList accepted;
        accepted.tasks = {{100, {{kNeed}}}};
        pk::OnGS2U_AcceptedTaskList(&accepted);
        EXPECT_EQ(m->findTask(100)->getTaskState(), type == 10 ? TASKSTATE_IN_PROGRESS : TASKSTATE_READY);
        pk::GS2U_CompletedTaskIDList done;
        // The list is empty on purpose: its arrival alone triggers the re-evaluation that also
        // lifts type 10 to ready.
        pk::OnGS2U_CompletedTaskIDList(&done);
        EXPECT_EQ(m->findTask(100)->getTaskState(), TASKSTATE_READY);
        EXPECT_EQ(m->findTask(100)->aims[0].haveCount, kNeed);
        m->unLoad();
        m->Uninit();
    }
}

// Feeds accept, hand-in, give-up and talk answers to their handlers in the order a session would
// see them. The steps build on each other: the accepted list and the recorded events carry over
// from one block to the next.
TEST_F(TaskManager, ResultsOfRequests) {
    makeHero();
    TaskSpec loop = quest(2);
    loop.kind = 4;
    CTaskMgr* m = load({quest(1), loop, quest(11005), quest(30)});
    // A text of 0 means there is no tip for that code. In the accept rows down to -16 the text is
    // 1770 plus the size of the code, so -15 gives 1785, but -17 jumps to 2858; the numbers cannot
    // be computed by one formula.
    struct TextCase {
        int result, accept, complete, talk;
    } texts[] = {{-1, 1771, 545, 1865}, {-3, 1773, 1804, 1867}, {-5, 1775, 1806, 1869}, {-7, 1777, 1808, 0},
                 {-15, 1785, 0, 0},     {-16, 1786, 0, 0},      {-17, 2858, 0, 0},      {-18, 2859, 0, 0},
                 {5, 0, 0, 0},          {-19, 0, 0, 0}};
    for (const TextCase& c : texts) {
        EXPECT_EQ(CTaskMgr::acceptResultText(c.result), c.accept) << c.result;
        EXPECT_EQ(CTaskMgr::completeResultText(c.result), c.complete) << c.result;
        EXPECT_EQ(CTaskMgr::talkResultText(c.result), c.talk) << c.result;
    }

    // A refusal hides the dialogue, a tip or not.
    pk::GS2U_AcceptTaskResult accept;
    accept.taskId = 1;
    accept.result = 5;
    pk::OnGS2U_AcceptTaskResult(&accept);
    EXPECT_EQ(calls.hides, 1);
    EXPECT_EQ(m->GetAcceptTaskCount(), 0);

    accept.result = 0;
    pk::OnGS2U_AcceptTaskResult(&accept);
    pk::OnGS2U_AcceptTaskResult(&accept);  // a repeat adds nothing
    EXPECT_EQ(m->GetAcceptedTask(), (std::vector<int>{1}));
    // Stops the test here if nothing was recorded, since front() of an empty vector is undefined.
    ASSERT_FALSE(calls.autoRun.empty());
    EXPECT_EQ(calls.autoRun.front(), 1);
    // The dialogue the panel shows takes the quest instead of the walk.
    NpcDialogState::get().setShown(true);
    accept.taskId = 2;
    pk::OnGS2U_AcceptTaskResult(&accept);
    EXPECT_EQ(calls.dialogAck, (std::vector<int>{2}));

    // Handing in a loop quest offers it again.
    m->findTask(2)->aims[0].haveCount = 5;
    pk::GS2U_CompleteTaskResult complete;
    complete.taskId = 2;
    // The result field is left at its default, which the handler takes as success.
    pk::OnGS2U_CompleteTaskResult(&complete);
    EXPECT_EQ(m->findTask(2)->getTaskState(), TASKSTATE_CAN_ACCEPT);
    EXPECT_EQ(m->findTask(2)->aims[0].haveCount, 0);
    EXPECT_EQ(m->GetAcceptedTask(), (std::vector<int>{1}));
    complete.taskId = 1;
    complete.result = 7;  // no tip: the dialogue hides
    // Earlier answers may have hidden the dialogue too, so only the increase is compared.
    const int hides = calls.hides;
    pk::OnGS2U_CompleteTaskResult(&complete);
    EXPECT_EQ(calls.hides, hides + 1);
    EXPECT_EQ(m->GetAcceptTaskCount(), 1);

    // Giving up the only quest selects quest 0 in the quest log.
    pk::GS2U_GiveUpTaskResult drop;
    drop.taskId = 1;
    // A refused request must change nothing: the quest stays accepted, and the event list checked
    // at the end has a single entry, from the successful one.
    drop.result = -1;
    pk::OnGS2U_GiveUpTaskResult(&drop);
    EXPECT_EQ(m->GetAcceptTaskCount(), 1);
    drop.result = 0;
    pk::OnGS2U_GiveUpTaskResult(&drop);
    EXPECT_EQ(m->GetAcceptTaskCount(), 0);
    EXPECT_EQ(m->findTask(1)->getTaskState(), TASKSTATE_CAN_ACCEPT);
    EXPECT_EQ(calls.questLog, (std::vector<int>{0}));

    // Talking: an NPC whose function a panel registered opens no dialogue.
    panelfunctions::clear();
    // The registry outlives a test, so it is cleared before this entry is added and again at the
    // end.
    panelfunctions::add(59, "wedding", [] {});
    pk::GS2U_TalkToNpcResult talk;
    talk.npcId = 59;
    pk::OnGS2U_TalkToNpcResult(&talk);
    talk.npcId = 60;
    pk::OnGS2U_TalkToNpcResult(&talk);
    // Still NPC 60, but refused this time: the dialogue is not loaded again, which is why 60
    // appears once below.
    talk.result = -2;
    pk::OnGS2U_TalkToNpcResult(&talk);
    EXPECT_EQ(calls.dialogs, (std::vector<int>{60}));
    panelfunctions::clear();
}

namespace heard_quests {
// At file level because the listeners are functions without captures and could not reach a test's
// locals.
std::vector<int> g_reminded;
int g_answered = 0;
}  // namespace heard_quests

// The reminder quests 11000 to 11200 ask for their icon when accepted; a hand-in answer, a
// refusal or one for an unknown quest included, closes the companion gift bag.
TEST_F(TaskManager, ReminderQuestsAndHandInAnswersTellThePanels) {
    using namespace heard_quests;
    makeHero();
    // One quest on each end of the reminder range and one just outside each end.
    load({quest(10999), quest(11000), quest(11200), quest(11201)});
    g_reminded.clear();
    g_answered = 0;
    ModelSubscriptions heard;
    heard.add(taskEvents().reminderQuestAccepted, [](int id) { g_reminded.push_back(id); });
    heard.add(taskEvents().handInAnswered, [] { ++g_answered; });
    pk::GS2U_AcceptTaskResult accept;
    for (int id : {10999, 11000, 11200, 11201}) {
        accept.taskId = static_cast<decltype(accept.taskId)>(id);
        pk::OnGS2U_AcceptTaskResult(&accept);
    }
    EXPECT_EQ(g_reminded, (std::vector<int>{11000, 11200}));
    pk::GS2U_CompleteTaskResult complete;
    // The quest is gone after the first answer, yet the event is raised for each: three here and
    // one for the unknown quest below make 4.
    for (int result : {0, -3, 7}) {
        complete.taskId = 11000;
        complete.result = result;
        pk::OnGS2U_CompleteTaskResult(&complete);
    }
    complete.taskId = 4242;  // no such quest
    complete.result = 0;
    pk::OnGS2U_CompleteTaskResult(&complete);
    EXPECT_EQ(g_answered, 4);
    heard.clear();
}

// Shared by the opener functions that the tests register. It is built on first use and keeps its
// content between tests, so each test clears it first.
std::vector<std::string>& openedWindows() {
    static std::vector<std::string> opened;
    return opened;
}

TEST_F(TaskManager, FeatureNpcsOpenTheirRegisteredWindows) {
    openedWindows().clear();
    panelfunctions::clear();
    // The planting NPC with no seed panel registered: refused with the log line, and no
    // dialogue either.
    pk::GS2U_TalkToNpcResult seeds;
    seeds.npcId = 230;
    // Runs the handler and collects what it logs meanwhile. The search below looks for a part of
    // the line, so a prefix in the log does not matter.
    const std::vector<std::string> lines = logLinesOf([&] { pk::OnGS2U_TalkToNpcResult(&seeds); });
    bool logged = false;
    for (const std::string& l : lines)
        logged = logged || l.find("panel function 230: no panel opens it") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(calls.dialogs.empty());
    panelfunctions::add(230, "seeds", [] { openedWindows().push_back("seeds"); });
    panelfunctions::add(141, "maze", [] { openedWindows().push_back("maze"); });
    panelfunctions::add(211, "exchange", [] { openedWindows().push_back("exchange"); });
    panelfunctions::add(130, "bonfires", [] { openedWindows().push_back("bonfires"); });
    // A talk that was refused still opens the function's window; NPC 60 has none: its dialogue.
    for (int npc : {230, 141, 211, 60, 130}) {
        pk::GS2U_TalkToNpcResult talk;
        talk.npcId = npc;
        // Only NPC 211 is refused; its window must still be in the list below.
        talk.result = npc == 211 ? -2 : 0;
        pk::OnGS2U_TalkToNpcResult(&talk);
    }
    EXPECT_EQ(openedWindows(), (std::vector<std::string>{"seeds", "maze", "exchange", "bonfires"}));
    EXPECT_EQ(calls.dialogs, (std::vector<int>{60}));
    panelfunctions::clear();
}

// Quest 1090 lies in the guild range and needs a single count, so one progress message finishes it
// and asks for the guild window. The same message is sent with and without that window registered.
TEST_F(TaskManager, QuestMomentsAskTheirFunctionAndAnUnknownOneIsRefused) {
    makeHero();
    TaskSpec guild = quest(1090, 2, 501, 1);
    CTaskMgr* m = load({guild, quest(1, 2, 501, 1)});
    m->AddTaskToList1(1090);
    m->AddTaskToList1(1);
    openedWindows().clear();
    panelfunctions::clear();
    // Nothing registered: the guild quest's moment is refused, with a log line.
    pk::GS2U_PlayerTaskProgressChanged done;
    done.taskId = 1090;
    done.progress = {{1}};
    const std::vector<std::string> lines = logLinesOf([&] { pk::OnGS2U_PlayerTaskProgressChanged(&done); });
    EXPECT_TRUE(openedWindows().empty());
    bool logged = false;
    for (const std::string& l : lines)
        logged = logged || l.find("panel function -2: no panel opens it") != std::string::npos;
    EXPECT_TRUE(logged);
    // Opening an unregistered function directly reports failure and does not throw or open
    // anything.
    EXPECT_FALSE(panelfunctions::open(panelfunctions::kGuildWindow));

    panelfunctions::add(panelfunctions::kGuildWindow, "guild", [] { openedWindows().push_back("guild"); });
    panelfunctions::add(panelfunctions::kStaminaPurchase, "stamina",
                        [] { openedWindows().push_back("stamina"); });
    EXPECT_STREQ(panelfunctions::panelOf(panelfunctions::kGuildWindow), "guild");
    g_itemsCounted = 0;
    ModelSubscriptions heard;
    heard.add(taskEvents().companionAndGuildPagesStale, &countItems);
    // Puts the aim back to 0 of 1, so that the same message completes it afresh.
    m->findTask(1090)->aims[0].haveCount = 0;
    pk::OnGS2U_PlayerTaskProgressChanged(&done);
    // A count past the need is no aim just done: nothing opens.
    m->findTask(1090)->aims[0].haveCount = 0;
    done.progress = {{2}};
    pk::OnGS2U_PlayerTaskProgressChanged(&done);
    // Only a refusal for lack of stamina (-16) offers the purchase.
    pk::GS2U_AcceptTaskResult refused;
    refused.taskId = 1;
    // A refusal for another reason comes first, to show that it does not open the purchase.
    refused.result = -15;
    pk::OnGS2U_AcceptTaskResult(&refused);
    refused.result = -16;
    pk::OnGS2U_AcceptTaskResult(&refused);
    EXPECT_EQ(openedWindows(), (std::vector<std::string>{"guild", "stamina"}));
    // Every progress message and accept result, refused or not, tells the companion and guild
    // pages.
    EXPECT_EQ(g_itemsCounted, 4);
    panelfunctions::clear();
}

// No quests are loaded, so the ids are stored as sent without a lookup of their records. The line
// data can therefore arrive before the quest table matters.
TEST_F(TaskManager, SpecialQuestLinesAreStored) {
    CTaskMgr* m = CTaskMgr::instance();
    pk::GS2U_TellRandomDailyInfo daily;
    daily.taskId = 1030;
    daily.doneCount = 3;
    pk::OnGS2U_TellRandomDailyInfo(&daily);
    EXPECT_EQ(m->getCurrentTeaTask()->taskId, 1030);
    EXPECT_EQ(m->getCurrentTeaTask()->doneCount, 3);
    pk::GS2U_TellReputationTask guild;
    guild.taskId = 1090;
    pk::OnGS2U_TellReputationTask(&guild);
    EXPECT_EQ(m->getGuildTask()->taskId, 1090);
    pk::GS2U_TellPetTask pet;
    pet.firstTaskId = 1501;
    pet.secondTaskId = 1502;
    pet.secondDone = 2;
    pet.secondLimit = 5;
    pk::OnGS2U_TellPetTask(&pet);
    EXPECT_EQ(m->getTellPetTask()[0], 1501);
    EXPECT_EQ(m->getTellPetTask()[2], 1502);
    // Slot 3 packs two numbers: the runs done in the low byte and the limit above it. For 2 of 5
    // that is 2 + 5 * 256 = 1282.
    EXPECT_EQ(m->getTellPetTask()[3], 2 | 5 << 8);
    pk::GS2U_HolidayTaskInfoList holidays;
    holidays.holidays = {{2, 4600, 0, 0}, {3, 4601, 0, 0}};
    pk::OnGS2U_HolidayTaskInfoList(&holidays);
    holidays.holidays = {{1, 4602, 7, 8}};
    pk::OnGS2U_HolidayTaskInfoList(&holidays);
    // A new list replaces the old one: one entry remains, not three. The check also guards the
    // front() that follows.
    ASSERT_EQ(m->getHolidayTask()->size(), 1u);
    EXPECT_EQ(m->getHolidayTask()->front().extra2, 8);
}

// Both quests allow two runs a day. The table's only row adds two runs for function 11 at VIP 3,
// which raises quest 6000 to four: the fourth is allowed after three done and the fifth refused
// after four. Quest 6001 gets nothing from it.
TEST_F(TaskManager, TheTwiceADayQuestsGainTheirVipRuns) {
    testsupport::TempDir dir;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // The resource root is shared by the process and the temporary folder is not, so the old root
    // is put back at the end.
    const std::string savedRoot = files->getResourceRoot();
    files->setResourceRoot(dir.path());
    // VIP 3: two more runs of 6000, none more of 6001.
    ASSERT_TRUE(tw::writeGroup(
        dir.path(), tw::Group{"vipFun", {tw::Table{"Sheet1", {"funType", "level", "value"}, {{11, 3, 2}}}}}));
    CVIPFunCfg::instance()->init("vipFun");
    const struct {
        int quest, vip, done, expected;
    } cases[] = {{6000, 0, 1, 0}, {6000, 0, 2, 1}, {6000, 3, 3, 0}, {6000, 3, 4, 1}, {6001, 3, 2, 1}};
    for (const auto& c : cases) {
        TaskSpec twice = quest(c.quest);
        twice.maxLevel = 60;
        CTaskMgr* m = load({twice});
        CHero* hero = makeHero();
        hero->setVIPLevel(static_cast<signed char>(c.vip));
        // Each quest has its own counter of finished runs: player variable 4 for 6000 and 5 for
        // 6001.
        Variant::instance()->setPlayerVariant(c.quest == 6000 ? 4 : 5, c.done);
        EXPECT_EQ(m->CanAcceptTask(c.quest), c.expected) << c.quest << " vip " << c.vip << " done " << c.done;
        // Resets quests, hero and counters for the next row. The bonus table is not part of the
        // fixture and stays loaded.
        TearDown();
        SetUp();
    }
    // An empty table leaves no bonus for the tests after this one.
    ASSERT_TRUE(tw::writeGroup(
        dir.path(), tw::Group{"vipNone", {tw::Table{"Sheet1", {"funType", "level", "value"}, {}}}}));
    CVIPFunCfg::instance()->init("vipNone");
    files->setResourceRoot(savedRoot);
}
