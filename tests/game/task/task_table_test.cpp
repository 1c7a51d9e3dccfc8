/*
 * Writes quest tables to memory, loads them into a CTaskMgr and checks the parsed fields, NPC
 * lookups, text limits and finish rules. sample() supplies a full record, a test alters what it
 * cares about, and load() turns the written bytes into a separate manager. The finish and language
 * tests work on shared singletons instead (Variant, the current ActorManager, FileUtils,
 * CTaskMgr::instance()), so they clean up after themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Variant.h"
#include "common/base/Language.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "game/Actor/ActorManager.h"
#include "game/Task/TaskMgr.h"
#include "support/TaskFileWriter.h"
#include "support/TempDir.h"
#include "support/TestHero.h"

using testsupport::TaskSpec;

namespace {

// Several values change on loading: the second aim's place is replaced, the reward of kind 8 is
// skipped, and the empty middle part of the scenes string disappears.
TaskSpec sample(int id) {
    TaskSpec t;
    t.id = id;
    t.acceptNpcId = 11;
    t.acceptMapId = 3;
    t.acceptX = 10;
    t.acceptY = 12;
    t.deliverNpcId = 12;
    t.kind = -2;
    t.name = "[Main]Find the smith";
    t.acceptDesc = "Go now";
    t.preTasks = "1001_1002";
    t.aims = {{2, 501, 5}, {21, 7, 1}};
    t.aims[1].mapId = 99;
    t.aims[1].x = 1;
    t.aims[1].y = 2;
    t.rewards = {{1, 100}, {8, 5}, {2, 300}};
    t.acceptStory = {{"hello", "a"}, {"again", ""}};
    t.commitStory = {{"thanks", "b"}};
    t.scenes = "5&&2";
    t.triggers = "7";
    t.boundMapId = 40;
    t.stars = 3;
    return t;
}

CTaskMgr load(const std::string& bytes) {
    CTaskMgr m;
    m.LoadFromData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return m;
}

}  // namespace

// The second aim is stored on map 99 at (1, 2), so the 3, 10 and 12 expected for it can only come
// from the giver's fields.
TEST(TaskTable, ReadsEveryFieldOfARecord) {
    CTaskMgr m = load(testsupport::writeTaskFile({sample(7)}));
    CTask* t = m.findTask(7);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->kind, -2);
    EXPECT_EQ(t->camp, -1);
    EXPECT_EQ(t->name, "[Main]Find the smith");
    EXPECT_EQ(t->preTasks, (std::vector<int>{1001, 1002}));
    ASSERT_EQ(t->aims.size(), 2u);
    EXPECT_EQ(t->aims[0].needCount, 5);
    // An aim located at the quest giver takes the giver's place.
    EXPECT_EQ(t->aims[1].mapId, 3);
    EXPECT_EQ(t->aims[1].x, 10);
    EXPECT_EQ(t->aims[1].y, 12);
    ASSERT_EQ(t->rewards.size(), 2u);  // kind 8 is dropped
    EXPECT_EQ(t->rewards[1].kindOrItemId, 2);
    EXPECT_EQ(t->rewards[1].amount, 300);
    ASSERT_EQ(t->acceptStory.size(), 2u);
    EXPECT_EQ(t->commitStory[0].subText, "b");
    EXPECT_EQ(t->scenarioIds[0], 5);
    EXPECT_EQ(t->scenarioIds[1], 2);
    EXPECT_EQ(t->scenarioTriggers[0], 7);
    EXPECT_EQ(t->scenarioTriggers[1], 0);
    EXPECT_EQ(t->stars, 3);
    ASSERT_NE(m.getNpcTasks(11), nullptr);
    // Takers are indexed as well as givers: 12 is only the deliverNpcId of quest 7, yet it finds
    // the quest.
    EXPECT_EQ(*m.getNpcTasks(12), (std::vector<int>{7}));
}

// Empty parts count differently in the two strings. In a pre-quest list one before an underscore
// becomes 0, so "_5" gives 0 and 5, but a trailing underscore adds nothing. In a scene string they
// are skipped, so "&9" puts 9 in the first slot and leaves the second at 0.
TEST(TaskTable, PreQuestAndSceneStrings) {
    struct Case {
        std::string pre;
        std::vector<int> list;
        std::string scenes;
        int a, b;
    } cases[] = {
        {"1001_1002", {1001, 1002}, "5&2", 5, 2},
        {"1001_", {1001}, "7", 7, 0},
        {"", {}, "5&&2", 5, 2},
        {"_5", {0, 5}, "&9", 9, 0},
    };
    for (const Case& c : cases) {
        TaskSpec s = sample(1);
        s.preTasks = c.pre;
        s.scenes = c.scenes;
        CTaskMgr m = load(testsupport::writeTaskFile({s}));
        ASSERT_NE(m.findTask(1), nullptr) << c.pre;
        EXPECT_EQ(m.findTask(1)->preTasks, c.list) << c.pre;
        EXPECT_EQ(m.findTask(1)->scenarioIds[0], c.a) << c.scenes;
        EXPECT_EQ(m.findTask(1)->scenarioIds[1], c.b) << c.scenes;
    }
}

// All three records name NPC 11 as giver; if the dropped duplicate were still indexed, its list
// would read 7, 7, 8.
TEST(TaskTable, DuplicateIdsKeepTheFirstAndMappingsStayUnique) {
    TaskSpec second = sample(7);
    second.name = "second";
    TaskSpec other = sample(8);
    other.deliverNpcId = -1;
    CTaskMgr m = load(testsupport::writeTaskFile({sample(7), second, other}));
    EXPECT_EQ(m.getAllTasks().size(), 2u);
    EXPECT_EQ(m.findTask(7)->name, "[Main]Find the smith");
    EXPECT_EQ(*m.getNpcTasks(11), (std::vector<int>{7, 8}));
    EXPECT_EQ(*m.getNpcTasks(-1), (std::vector<int>{8}));  // no taker is kept under -1
}

// Cuts a two-record file at every length short of the whole. Records lie back to back with no
// header, so the first quest appears once n reaches its record size, and the second is incomplete
// at each cut.
TEST(TaskTable, DamagedFilesStopAtTheDamage) {
    const std::string two = testsupport::writeTaskFile({sample(1), sample(2)});
    const size_t first = testsupport::writeTaskRecord(sample(1)).size();
    for (size_t n = 0; n < two.size(); ++n) {
        // A heap block of exactly n bytes lets a memory checker notice a read past the cut, which
        // the longer string would hide.
        std::unique_ptr<unsigned char[]> cut(new unsigned char[n ? n : 1]);
        std::copy(two.begin(), two.begin() + static_cast<long>(n), cut.get());
        CTaskMgr m;
        m.LoadFromData(cut.get(), n);
        EXPECT_EQ(m.getAllTasks().size(), n >= first ? 1u : 0u) << n;
    }
    // A negative story count is damage too.
    TaskSpec s = sample(3);
    // Story entries would sit between the counts and the end. With none, the distance is 2 + 2 + 3
    // + 6 + 2 + 2 + 2 = 19 bytes for triggers "7" and scenes "5&&2".
    s.acceptStory.clear();
    s.commitStory.clear();
    std::string rec = testsupport::writeTaskRecord(s);
    // From the end: stars, bound map, triggers, scenes, story value, the two story counts.
    const size_t storyAt = rec.size() - (2 + 2 + (2 + s.triggers.size()) + (2 + s.scenes.size()) + 2 + 2 + 2);
    // Two 0xff bytes make -1 in a signed 16-bit count.
    rec[storyAt] = '\xff';
    rec[storyAt + 1] = '\xff';
    CTaskMgr m = load(rec);
    EXPECT_TRUE(m.getAllTasks().empty());
}

TEST(TaskTable, LongTextsAreCutAtTheirLimit) {
    TaskSpec s = sample(4);
    s.name = std::string(1500, 'n');
    s.scenes = std::string(40, '1');
    // The explicit length keeps the bytes after the zero; a plain literal would already end at
    // "ab" here.
    s.acceptDesc = std::string("ab\0cd", 5);
    CTaskMgr m = load(testsupport::writeTaskFile({s, sample(5)}));
    ASSERT_NE(m.findTask(4), nullptr);
    EXPECT_EQ(m.findTask(4)->name.size(), 1023u);
    EXPECT_EQ(m.findTask(4)->acceptDesc, "ab");  // ends at a zero byte
    EXPECT_NE(m.findTask(5), nullptr);           // the next record is still in step

    // At each limit the string is whole; one byte more loses its last byte.
    struct Case {
        size_t over;  // bytes past the limit: 0 or 1
        size_t name;
        int lastPreTask;
        int firstScene;
    };
    for (const Case& c : {Case{0, 1023, 123, 12}, Case{1, 1023, 12, 1}}) {
        SCOPED_TRACE(c.over);
        TaskSpec t = sample(6);
        t.name = std::string(1023 + c.over, 'n');
        // The underscores only add zeros, so the last entry shows where the cut fell: 259 bytes
        // end in 123, while 260 are cut to 259 and end in 12.
        t.preTasks = std::string(256 + c.over, '_') + "123";  // 259 bytes and one more
        // Empty parts are skipped, so 31 bytes give 12, and 32 lose the final 2 and give 1.
        t.scenes = std::string(29 + c.over, '&') + "12";      // 31 bytes and one more
        CTaskMgr limits = load(testsupport::writeTaskFile({t}));
        const CTask* got = limits.findTask(6);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->name.size(), c.name);
        ASSERT_FALSE(got->preTasks.empty());
        EXPECT_EQ(got->preTasks.back(), c.lastPreTask);
        EXPECT_EQ(got->scenarioIds[0], c.firstScene);
    }
}

TEST(TaskTable, FinishedAimsAndTheActivityBit) {
    Variant::instance()->Uninitialize();
    CTask t;
    EXPECT_TRUE(t.isTaskFinish());  // no aims
    // An aim of kind 33 is decided by the bit its target names, here 4. getAimIndex returns the
    // first aim whose count is short, so it moves from 0 to 2 and passes over this one even with
    // the bit clear.
    t.aims = {{2, 1, 3}, {33, 4, 0}, {2, 1, 1}};
    EXPECT_FALSE(t.isTaskFinish());
    EXPECT_EQ(t.getAimIndex(), 0);
    t.aims[0].haveCount = 3;
    EXPECT_EQ(t.getAimIndex(), 2);  // the activity aim needs no count
    t.aims[2].haveCount = 1;
    EXPECT_FALSE(t.isTaskFinish());  // bit 4 of variable 49 is clear
    Variant::instance()->setPlayerVariant(49, 1 << 4);
    EXPECT_TRUE(t.isTaskFinish());
    t.initAim();
    EXPECT_EQ(t.aims[0].haveCount, 0);
    Variant::instance()->Uninitialize();

    // A level aim is met from its level on; a level of 0 asks nothing, nor does a missing hero.
    struct LevelCase {
        int heroLevel;  // 0: no hero
        int aimLevel;
        bool finished;
    };
    const LevelCase levels[] = {{30, 30, true}, {29, 30, false}, {31, 30, true}, {1, 0, true}, {0, 30, true}};
    for (const LevelCase& c : levels) {
        SCOPED_TRACE(::testing::Message() << "hero " << c.heroLevel << " aim " << c.aimLevel);
        ActorManager registry;
        registry.makeCurrent();
        if (c.heroLevel > 0) testsupport::enterTestHero(registry, c.heroLevel);
        CTask level;
        level.aims = {{1, c.aimLevel, 0}};
        EXPECT_EQ(level.isTaskFinish(), c.finished);
        // Leave and drain the pool while the registry still exists; it is destroyed at the end of
        // this pass.
        registry.onGameStateLeave();
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
    }
}

TEST(TaskTable, LanguageFilesAndReload) {
    EXPECT_EQ(CTaskMgr::taskFile(LT_NONE), "Data/task.bin");
    EXPECT_EQ(CTaskMgr::taskFile(LT_KOR), "Data/task_kor.bin");
    testsupport::TempDir dir;
    // The root must point at the temporary directory before the first lookup. destroyInstance at
    // the end drops it again, since the directory goes away with dir.
    eng::FileUtils::getInstance()->setResourceRoot(dir.path());
    EXPECT_FALSE(_IsLanguageEnable_LocaledTask(LT_NONE));
    testsupport::writeFile(dir.file("Data/task.bin"), testsupport::writeTaskFile({sample(9)}));
    EXPECT_TRUE(_IsLanguageEnable_LocaledTask(LT_NONE));
    CTaskMgr::instance()->Uninit();
    EXPECT_TRUE(_ReloadLocaledTask());
    ASSERT_NE(CTaskMgr::instance()->findTask(9), nullptr);
    CTaskMgr::instance()->findTask(9)->setTaskState(TASKSTATE_DONE);
    // unLoad resets progress but keeps the table: quest 9 is still found, back in its acceptable
    // state.
    CTaskMgr::instance()->unLoad();
    EXPECT_EQ(CTaskMgr::instance()->findTask(9)->getTaskState(), TASKSTATE_CAN_ACCEPT);
    CTaskMgr::instance()->Uninit();
    eng::FileUtils::destroyInstance();
}

TEST(TaskTable, CountsBeyondTheDataAreDamage) {
    TaskSpec s = sample(6);
    s.acceptStory.clear();
    s.commitStory.clear();
    // A record opens with 29 fixed bytes and four strings, each behind a 2-byte length. Aims take
    // 32 bytes and rewards 6, each list behind a 1-byte count. With two aims and three rewards,
    // the reward count lies 65 bytes after the aim count and the story count 19 after that.
    const size_t aimCountAt = 29 + (2 + s.preTasks.size()) + (2 + s.name.size()) + (2 + s.acceptDesc.size()) +
                              (2 + s.commitDesc.size());
    const size_t rewardCountAt = aimCountAt + 1 + 32 * s.aims.size();
    const size_t storyAt = rewardCountAt + 1 + 6 * s.rewards.size();
    struct Case {
        const char* what;
        size_t at;
        std::string bytes;
    } cases[] = {
        {"aim count", aimCountAt, "\xff"},
        {"reward count", rewardCountAt, "\xff"},
        {"story count", storyAt, "\xff\x7f"},
    };
    for (const Case& c : cases) {
        std::string rec = testsupport::writeTaskRecord(s);
        ASSERT_LT(c.at + c.bytes.size(), rec.size());
        // Sanity: the writer put the counts where they are looked for.
        EXPECT_EQ(static_cast<unsigned char>(rec[c.at]), c.what[0] == 'a'   ? s.aims.size()
                                                         : c.what[0] == 'r' ? s.rewards.size()
                                                                            : 0u)
            << c.what;
        // As many bytes go in as come out, so the record keeps its length and only the count is
        // false: 255 aims or rewards, or 32767 story lines read low byte first.
        rec.replace(c.at, c.bytes.size(), c.bytes);
        CTaskMgr m =
            load(testsupport::writeTaskFile({sample(1)}) + rec + testsupport::writeTaskFile({sample(2)}));
        EXPECT_NE(m.findTask(1), nullptr) << c.what;
        EXPECT_EQ(m.findTask(6), nullptr) << c.what;
        EXPECT_EQ(m.findTask(2), nullptr) << c.what;  // nothing is read out of step
    }
}
