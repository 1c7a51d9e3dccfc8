/*
 * Writes small item and skill tables as files, loads them through ItemCfg and SkillCfg, and checks
 * what the lookups return. Both are loaded either directly with init() or by postLoad(), which
 * queues the work on the resource thread. The two treat a repeated id differently: items keep the
 * first row and log the others, skills keep the last. SkillCfg also holds its rows in several
 * forms, by id, by group and as special skills, and effects hang on the rows by id alone.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/SkillCfg.h"
#include "common/services/LogLines.h"
#include "engine/ResourceThread.h"

namespace {

// Adds the shutdown of the resource thread to TableFixture, since the tests here may leave loads
// queued, and a common item table.
class ItemSkillTest : public TableFixture {
protected:
    // The worker has to go first: the base TearDown() clears the table caches and drops FileUtils,
    // which a load still running could be reading. The base version must be called by hand because
    // this override replaces it.
    void TearDown() override {
        eng::ResourceThread::destroyInstance();
        TableFixture::TearDown();
    }
    // The rows are chosen for the lookups: 1001 appears twice, 1001 and 1002 differ in quality
    // within group 7, and 2000 shares icon number 305 with the sword but has another type. The
    // blank at the end of "needSaveLog " is part of the column name through which the loader finds
    // the value 3.
    void writeItems() {
        writeTable("item",
                   {"id", "Group_ID", "itemType", "level", "quality", "iconPath", "operate", "name",
                    "needSaveLog ", "Damage_Add_Max"},
                   {{1001, 7, 16, 10, 1, 305, 5, "Sword", 3, 44},
                    {1002, 7, 16, 10, 2, 306, 0, "Sword+", 0, 0},
                    {1001, 9, 1, 1, 1, 1, 0, "Second", 0, 0},
                    {2000, 8, 1, 10, 0, 305, 31, "Potion", 0, 0}});
    }
};

TEST_F(ItemSkillTest, ItemRowsIconsAndDuplicates) {
    writeItems();
    ItemCfg items;
    bool ok = false;
    // The lines are gathered while the lambda runs, so init() must be called inside it and its
    // result carried out through ok.
    auto lines = logLinesOf([&] { ok = items.init("item"); });
    ASSERT_TRUE(ok);
    // Checked with ASSERT because lines[0] is read next. One dropped row makes one line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ItemCfg::init false exist id[1001] pszItemCfgName[item]"), std::string::npos)
        << lines[0];
    const ItemData* sword = items.findItemDataByID(1001);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->name, "Sword");  // the first row of the id stays
    // The prefix depends on the item type, the number on iconPath: type 16 with 305 gives
    // "eq305.png", while type 1 with the same 305 gives "i305.png" below.
    EXPECT_EQ(sword->iconFile, "eq305.png");
    EXPECT_EQ(sword->needSaveLog, 3);
    EXPECT_EQ(sword->Damage_Add_Max, 44);
    EXPECT_EQ(sword->price, 0);  // a column the table lacks
    EXPECT_EQ(sword->desc, "");
    EXPECT_EQ(items.findItemDataByID(2000)->iconFile, "i305.png");
    EXPECT_EQ(items.findItemDataByID(5), nullptr);
    EXPECT_EQ(items.getItemCfgMap().size(), 3u);
}

// Types 14 to 18 surround the range that gets equipment icons: 15, 16 and 17 give the "eq" prefix,
// while 14 and 18 give "i", like 0 and 1.
TEST_F(ItemSkillTest, EquipmentIconsAndTheFirstRowOfEveryIdWins) {
    // Duplicates right after their row, later out of order, and a third time.
    writeTable("item", {"id", "itemType", "iconPath", "name"},
               {{1001, 14, 1, "first"},
                {1001, 15, 2, "again"},
                {1003, 15, 3, "c"},
                {1004, 16, 4, "d"},
                {1005, 17, 5, "e"},
                {1006, 18, 6, "f"},
                {1002, 0, 7, "late"},
                {1003, 1, 8, "c again"},
                {1001, 16, 9, "third"}});
    ItemCfg items;
    bool ok = false;
    auto lines = logLinesOf([&] { ok = items.init("item"); });
    ASSERT_TRUE(ok);
    // One line per dropped row, in table order: the second row, then the eighth and the ninth.
    // 1002 comes after higher ids but is no duplicate, so it is kept and not logged.
    const int dropped[] = {1001, 1003, 1001};
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string want =
            "ItemCfg::init false exist id[" + std::to_string(dropped[i]) + "] pszItemCfgName[item]";
        EXPECT_NE(lines[i].find(want), std::string::npos) << lines[i];
    }
    struct Row {
        int id;
        const char* name;
        const char* icon;
    } rows[] = {{1001, "first", "i1.png"}, {1002, "late", "i7.png"}, {1003, "c", "eq3.png"},
                {1004, "d", "eq4.png"},    {1005, "e", "eq5.png"},   {1006, "f", "i6.png"}};
    // With the sizes equal, finding each listed id below also proves that the map holds nothing
    // else. Nine rows less three duplicates leave six.
    EXPECT_EQ(items.getItemCfgMap().size(), std::size(rows));
    for (const Row& r : rows) {
        const ItemData* d = items.findItemDataByID(r.id);
        ASSERT_NE(d, nullptr) << r.id;
        EXPECT_EQ(d->name, r.name) << r.id;
        EXPECT_EQ(d->iconFile, r.icon) << r.id;
    }
}

// A set bit in operate forbids something: 5 is 1 + 4 and blocks two actions of item 1001, while 31
// has all five low bits set and also blocks selling item 2000.
TEST_F(ItemSkillTest, ItemPermissionsAndSearches) {
    writeItems();
    ItemCfg items;
    ASSERT_TRUE(items.init("item"));
    // operate 5: trade and mail forbidden.
    EXPECT_FALSE(items.isCanTrade(1001));
    EXPECT_TRUE(items.isCanDiscard(1001));
    EXPECT_FALSE(items.isCanMail(1001));
    EXPECT_TRUE(items.isCanSale(1001));
    EXPECT_TRUE(items.isCanSell(1001));
    EXPECT_FALSE(items.isCanSell(2000));
    // An id that is not in the table has no permissions; the answer is false, not a default of
    // allowed.
    EXPECT_FALSE(items.isCanTrade(404));
    ASSERT_NE(items.findItemNextQualityByID(1001), nullptr);
    // 1002 matches 1001 in group, type and level and has quality 2 instead of 1. No row has
    // quality 3, so 1002 itself has no successor.
    EXPECT_EQ(items.findItemNextQualityByID(1001)->id, 1002);
    EXPECT_EQ(items.findItemNextQualityByID(1002), nullptr);
    EXPECT_EQ(items.findItemNextQualityByID(404), nullptr);
    EXPECT_EQ(items.findItemByTypeAndLevel(1, 10)->id, 2000);
    // 1001 and 1002 both have type 16 and level 10; the one with the lower id is returned.
    EXPECT_EQ(items.findItemByTypeAndLevel(16, 10)->id, 1001);
    EXPECT_EQ(items.findItemByTypeAndLevel(16, 11), nullptr);
}

TEST_F(ItemSkillTest, MissingItemTableLogsAndStaysEmpty) {
    ItemCfg items;
    // Starts as true so that the false checked later must have come from init().
    bool ok = true;
    auto lines = logLinesOf([&] {
        ok = items.init("item");
        EXPECT_FALSE(items.init(nullptr));
    });
    EXPECT_FALSE(ok);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("ItemCfg::init false GetTable pszItemCfgName[item]"), std::string::npos);
    EXPECT_NE(lines[1].find("ItemCfg::init false pszItemCfgName=NULL"), std::string::npos);
    EXPECT_TRUE(items.getItemCfgMap().empty());
}

TEST_F(ItemSkillTest, ItemTypeNamesComeFromUiTexts) {
    // Each text contains its own index, so a returned name shows directly which text was fetched.
    std::vector<std::string> texts;
    for (int i = 0; i < 30; ++i) texts.push_back("text" + std::to_string(i));
    ASSERT_TRUE(tw::writeTextPool(dir.path(), "", texts));
    // CText is a singleton that may hold texts from earlier use; it is emptied so that Init()
    // reads the pool just written.
    CText::Instance()->Uninit();
    ASSERT_TRUE(CText::Instance()->Init());
    EXPECT_EQ(getItemTypeName(0), "text27");
    // Types 1 and 7 give texts 15 and 21, both 14 + type, while type 0 lies outside that row at
    // 27. A type past either end gives an empty name rather than a neighbouring text.
    EXPECT_EQ(getItemTypeName(1), "text15");
    EXPECT_EQ(getItemTypeName(7), "text21");
    EXPECT_EQ(getItemTypeName(8), "");
    EXPECT_EQ(getItemTypeName(-1), "");
}

// The background load: queued behind a job that holds the worker, the table answers nothing;
// once the job has run it answers whole.
TEST_F(ItemSkillTest, BackgroundLoadsPublishWholeTables) {
    writeItems();
    writeTable("skill", {"SkillID", "SkillGroup"}, {{1, 10}});
    // A gate for the resource thread: hold() runs there as a queued job and keeps the worker busy
    // until the test opens it. It derives from eng::Ref because it is handed over as a callback
    // target.
    struct Blocker : eng::Ref {
        std::mutex m;
        std::condition_variable cv;
        // Guarded by m. The wait tests this flag and not just the wake-up, so opening the gate
        // before the worker has reached hold() is not lost.
        bool open = false;
        void hold(const char*) {
            std::unique_lock<std::mutex> lock(m);
            cv.wait(lock, [this] { return open; });
        }
    } blocker;
    auto* thread = eng::ResourceThread::getInstance();
    // Queued before the two loads, so neither can start while the gate is shut and the state in
    // between can be observed without a race.
    thread->addCallbackCommand("skill_gate", &blocker,
                               static_cast<eng::ResourceThread::SEL_TextCallback>(&Blocker::hold));
    auto* skills = new SkillCfg();
    auto* items = new ItemCfg();
    skills->postLoad();
    items->postLoad();
    // EXPECT and not ASSERT while the gate is shut: returning here would destroy blocker with the
    // worker still waiting on its condition variable.
    EXPECT_EQ(items->findItemDataByID(1001), nullptr);
    EXPECT_EQ(skills->getSkillCfgData(1), nullptr);
    // One reference is the test's own, the other belongs to the queued load, which keeps the
    // object alive until it has run. Once the queue is finished the count is back to 1.
    EXPECT_EQ(items->getReferenceCount(), 2u);
    {
        // The flag is set under the lock the waiter uses, and the block ends before notify_all()
        // so that the woken worker can take the mutex at once.
        std::lock_guard<std::mutex> lock(blocker.m);
        blocker.open = true;
    }
    blocker.cv.notify_all();
    // Both calls are made before looking at results: the first waits for the worker, the second
    // drains what the thread still has to hand over.
    thread->waitIdle();
    thread->drain();
    ASSERT_NE(items->findItemDataByID(1001), nullptr);
    EXPECT_EQ(items->findItemDataByID(1001)->name, "Sword");
    ASSERT_NE(skills->getSkillCfgData(1), nullptr);
    EXPECT_EQ(items->getReferenceCount(), 1u);
    items->release();
    skills->release();
}

// A table published by `init` while the first-use load waited in the queue is newer than what
// that load reads: the load leaves it (here it would have found no tables at all).
TEST_F(ItemSkillTest, AnInitBeforeTheQueuedLoadRunsIsKept) {
    // The test above shows postLoad() reading the files "item" and "skill". Here the files have
    // other names, so just the init() calls find these rows.
    writeGroup(
        "item_b",
        {makeTable("item", {"id", "Group_ID", "itemType", "level", "quality", "iconPath", "operate", "name"},
                   {{7001, 1, 1, 1, 1, 1, 0, "Lantern"}})});
    writeGroup("skill_b", {makeTable("skill", {"SkillID", "SkillGroup"}, {{9, 90}})});
    writeTable("skill_effect", {"skill_id", "effect_typea"}, {{0, 0}});
    struct Blocker : eng::Ref {
        std::mutex m;
        std::condition_variable cv;
        bool open = false;
        void hold(const char*) {
            std::unique_lock<std::mutex> lock(m);
            cv.wait(lock, [this] { return open; });
        }
    } blocker;
    auto* thread = eng::ResourceThread::getInstance();
    thread->addCallbackCommand("skill_gate", &blocker,
                               static_cast<eng::ResourceThread::SEL_TextCallback>(&Blocker::hold));
    auto* skills = new SkillCfg();
    auto* items = new ItemCfg();
    skills->postLoad();
    items->postLoad();
    // Runs on the test's thread while the worker is held, so both tables are published before
    // either queued load begins. The results are kept and checked after the gate opens, so that no
    // early return leaves the worker waiting.
    const bool skillsRead = skills->init("skill_b", "skill_effect");
    const bool itemsRead = items->init("item_b");
    {
        std::lock_guard<std::mutex> lock(blocker.m);
        blocker.open = true;
    }
    blocker.cv.notify_all();
    thread->waitIdle();
    thread->drain();
    EXPECT_TRUE(skillsRead);
    EXPECT_TRUE(itemsRead);
    // Looked up after the queued loads have run: had they replaced the tables with their own empty
    // result, this would be null.
    EXPECT_NE(skills->getSkillCfgData(9), nullptr);
    ASSERT_NE(items->findItemDataByID(7001), nullptr);
    EXPECT_EQ(items->findItemDataByID(7001)->name, "Lantern");
    items->release();
    skills->release();
}

// ---- Skills ----

class SkillTest : public ItemSkillTest {
protected:
    // Rows 101 to 104 are levels 1 to 4 of group 10, 105 begins group 11, and 201 stands alone
    // with skill_nerve 4. A fatal failure in here makes gtest skip the test body, so the tests can
    // rely on a loaded table.
    void SetUp() override {
        ItemSkillTest::SetUp();
        // Pooled, so that a note can hold a caret.
        tw::DataStringPool pool;
        writeGroup("skill",
                   {makeTable("skill",
                              {"SkillID", "SkillGroup", "ExtendLevel", "SkillClass", "SkillAct",
                               "AttackEffectGroup", "EffectTimes", "atkeffectscale", "effect_delay",
                               "skill_nerve", "SkillIcon", "FlyType", "SkillName", "SkillInfo", "useMap"},
                              {{101, 10, 1, 0, 0, 30012, 0, 150, 25, 0, 7, 300, "A", "x", ""},
                               {102, 10, 2, 0, 3, 0, -2, 0, 0, 0, 0, 0, "A", "x", ""},
                               {103, 10, 3, 403, 1, 12, 3, 0, 0, 0, 0, 0, "B", "y", "1,2"},
                               {104, 10, 4, 0, 1, 0, 1, 0, 0, 0, 0, 0, "B", "y", ""},
                               {105, 11, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, "Fire", "Deals ^1 damage", ""},
                               {201, 201, 2, 0, 1, 0, 1, 0, 0, 4, 0, 0, "", "z", ""}})},
                   &pool);
        // Must follow writeGroup(), which collects the strings in the pool; written earlier, the
        // file would lack them.
        ASSERT_TRUE(tw::writeDataStringPool(dir.path(), "", pool.strings()));
        // 101 has two effects of type 5 to test which one is found, and 999 names a skill that
        // does not exist.
        writeTable("skill_effect", {"skill_id", "effect_typea", "param1"},
                   {{101, 5, 1}, {101, 5, 2}, {101, 3, 9}, {999, 5, 7}, {103, 5, 4}});
        ASSERT_TRUE(skills.init("skill", "skill_effect"));
    }
    SkillCfg skills;
};

TEST_F(SkillTest, ConvertedFields) {
    const SkillInfo* s = skills.getSkillCfgData(101);
    ASSERT_NE(s, nullptr);
    // A "SkillAct" of 3 becomes 2 for skill 102, but 0 stays 0 instead of turning into -1.
    EXPECT_EQ(s->attackAnim, 0);  // "SkillAct" 0
    EXPECT_EQ(skills.getSkillCfgData(102)->attackAnim, 2);
    // AttackEffectGroup packs two numbers: 30012 / 10000 gives sprite 3, and the remainder 12 is
    // the animation.
    EXPECT_EQ(s->attackEffectSprite, 3);
    EXPECT_EQ(s->attackEffectAnim, 12);
    EXPECT_EQ(skills.getSkillCfgData(102)->attackEffectSprite, 0);
    // The table values 0 and -2 are both raised to 1, while the 3 of skill 103 is kept.
    EXPECT_EQ(s->EffectTimes, 1);
    EXPECT_EQ(skills.getSkillCfgData(102)->EffectTimes, 1);
    EXPECT_EQ(skills.getSkillCfgData(103)->EffectTimes, 3);
    // The table stores hundredths as integers: 150 becomes 1.5 and the delay of 25 becomes 0.25.
    EXPECT_FLOAT_EQ(s->atkeffectscale, 1.5f);
    EXPECT_FLOAT_EQ(s->effect_delay, 0.25f);
    // The low byte alone is kept, so 300 becomes 44.
    EXPECT_EQ(s->FlyType, 300 & 0xff);
    EXPECT_EQ(s->getSkillIcon(), "Icon/SkillIcon/s7.png");
    EXPECT_EQ(skills.getSkillCfgData(103)->useMap, "1,2");
}

TEST_F(SkillTest, GroupsLevelsAndSpecials) {
    ASSERT_NE(skills.getSkillCfgNextData(101), nullptr);
    EXPECT_EQ(skills.getSkillCfgNextData(101)->SkillID, 102);
    EXPECT_EQ(skills.getSkillCfgNextData(104), nullptr);  // 105 is of another group
    EXPECT_EQ(skills.getFirstSkillByGroup(10)->SkillID, 101);
    EXPECT_EQ(skills.getFirstSkillByGroup(12), nullptr);
    EXPECT_EQ(skills.getSkillGroup(10)->count, 4);
    EXPECT_EQ(skills.getSkillCfgDataByGroupAndLevel(10, 3)->SkillID, 103);
    EXPECT_EQ(skills.getSkillCfgDataByGroupAndLevel(10, 5), nullptr);
    // Found by skill_nerve 4 together with ExtendLevel 2. The same nerve with level 1 has no row.
    EXPECT_EQ(skills.getCheats(4, 2)->SkillID, 201);
    EXPECT_EQ(skills.getCheats(4, 1), nullptr);
    ASSERT_EQ(skills.getSpecialSkillCfgTable().count(103), 1u);
    // 103 is the row with SkillClass 403. Its copy in the special table has no effects, while the
    // row by id has the one from the effect table, so code that needs effects must look up by id.
    EXPECT_TRUE(skills.getSpecialSkillCfgTable().at(103).effects.empty());
    EXPECT_EQ(skills.getSkillCfgData(103)->effects.size(), 1u);
}

TEST_F(SkillTest, LevelLookupsUpToTheGroupsTopLevel) {
    // Group 10 holds levels 1 to 4; the count bounds the level asked for.
    struct Case {
        // Level 0 and the level just past the count are both asked for, as is group 12, which does
        // not exist; each must give null and not a neighbouring skill.
        int group, level, id;  // 0: none
    } cases[] = {{10, 1, 101}, {10, 4, 104}, {10, 5, 0}, {10, 0, 0}, {11, 1, 105}, {11, 2, 0}, {12, 1, 0}};
    for (const Case& c : cases) {
        const SkillInfo* s = skills.getSkillCfgDataByGroupAndLevel(c.group, c.level);
        EXPECT_EQ(s ? s->SkillID : 0, c.id) << c.group << "/" << c.level;
    }
}

TEST_F(SkillTest, EffectsInRowOrder) {
    const EffectData* e = skills.getSkillEffectDtatByType(101, 5);
    ASSERT_NE(e, nullptr);
    // Both rows of type 5 belong to 101, with param1 1 and 2; the earlier row in the table is
    // returned.
    EXPECT_EQ(e->param1, 1);
    EXPECT_EQ(skills.getSkillEffectDtatByType(101, 3)->param1, 9);
    EXPECT_EQ(skills.getSkillEffectDtatByType(101, 4), nullptr);
    // An effect row does not create a skill, so 999 stays unknown although it has an effect.
    EXPECT_EQ(skills.getSkillEffectDtatByType(999, 5), nullptr);
}

// The group list holds copies, so a change made by id does not reach it: the row by id shows 6
// while the copy still has 0. The unknown id 5555 is ignored.
TEST_F(SkillTest, MaxEffectCountChangesOnlyTheRowById) {
    skills.updateSkillMaxEffectCount(101, 6);
    skills.updateSkillMaxEffectCount(5555, 6);
    EXPECT_EQ(skills.getSkillCfgData(101)->MaxEffectCount, 6);
    EXPECT_EQ(skills.getFirstSkillByGroup(10)->MaxEffectCount, 0);
}

// Name and note are kept as one text joined by a caret and split at the first one. "Fire^Deals ^1
// damage" therefore gives "Fire" and a note that keeps its own caret, and an empty name still
// leaves the note "z".
TEST_F(SkillTest, NamesAndNotesPerRunOfLevels) {
    struct {
        int id;
        const char* name;
        const char* note;
    } cases[] = {
        {101, "A", "x"}, {102, "A", "x"}, {103, "B", "y"}, {104, "B", "y"}, {105, "Fire", "Deals ^1 damage"},
        {201, "", "z"},
    };
    for (auto c : cases) {
        EXPECT_EQ(skills.getName(skills.getSkillCfgData(c.id)), c.name) << c.id;
        EXPECT_EQ(skills.getSkillNode(skills.getSkillCfgData(c.id)), c.note) << c.id;
    }
    // The cast gives the null pointer its type so that the overload for a skill row is chosen;
    // null gives an empty name.
    EXPECT_EQ(skills.getName(static_cast<const SkillInfo*>(nullptr)), "");
    SkillInfo orphan;
    // No row belongs to group 77, so there are no notes to search and the answer is empty.
    orphan.SkillGroup = 77;
    EXPECT_EQ(skills.getSkillNode(&orphan), "");
}

// False means the text was added as a new entry, true that it was already there. In the second
// case the entry stays in its place and takes the new id: "A^x" is added with id 1 and ends as (3,
// "A^x"), still in front of (2, "B^y").
TEST(SkillNotes, RepeatedTextTakesTheLaterId) {
    SkillCfg::NoteMap notes;
    EXPECT_FALSE(SkillCfg::isRepeatSkillNote(notes, 1, "A^x", 1));
    EXPECT_FALSE(SkillCfg::isRepeatSkillNote(notes, 1, "B^y", 2));
    EXPECT_TRUE(SkillCfg::isRepeatSkillNote(notes, 1, "A^x", 3));
    EXPECT_FALSE(SkillCfg::isRepeatSkillNote(notes, 1, "A^w", 4));  // same name, other note
    std::vector<std::pair<int, std::string>> got;
    for (const auto& n : notes[1].notes) got.emplace_back(n.skillId, n.text);
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{3, "A^x"}, {2, "B^y"}, {4, "A^w"}}));
}

// The effect table alone is not enough: without the skill table, or with a null name for it,
// init() fails and leaves no rows or groups.
TEST_F(ItemSkillTest, MissingSkillTableLeavesEverythingEmpty) {
    writeTable("skill_effect", {"skill_id", "effect_typea"}, {{1, 5}});
    SkillCfg skills;
    EXPECT_FALSE(skills.init("skill", "skill_effect"));
    EXPECT_FALSE(skills.init(nullptr, "skill_effect"));
    EXPECT_TRUE(skills.getSkillCfgTable().empty());
    EXPECT_EQ(skills.getSkillGroup(0), nullptr);
}

}  // namespace

namespace {

// Rows out of id order, with a repeated id: the groups still list the surviving rows by id.
TEST_F(ItemSkillTest, SkillRowsOutOfOrder) {
    writeTable("skill", {"SkillID", "SkillGroup", "ExtendLevel", "Ranger"},
               {{3, 5, 3, 30}, {1, 5, 1, 10}, {2, 6, 1, 20}, {1, 5, 1, 11}, {4, 5, 4, 40}});
    writeTable("skill_effect", {"skill_id", "effect_typea", "param1"},
               {{4, 5, 1}, {1, 5, 2}, {3, 5, 3}, {1, 6, 4}});
    SkillCfg skills;
    ASSERT_TRUE(skills.init("skill", "skill_effect"));
    const SkillGroup* g = skills.getSkillGroup(5);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->count, 3);
    EXPECT_EQ(g->skills[0].SkillID, 1);
    // Both rows of id 1 are in group 5 with Ranger 10 and 11. The later one replaces the earlier,
    // so the group counts three skills from its four rows.
    EXPECT_EQ(g->skills[0].Ranger, 11);  // the later row of id 1
    EXPECT_EQ(g->skills[1].SkillID, 3);
    EXPECT_EQ(g->skills[2].SkillID, 4);
    EXPECT_EQ(skills.getSkillGroup(6)->count, 1);
    // Effect rows are matched by id although neither table is sorted: skill 1 gets the second and
    // the fourth row.
    EXPECT_EQ(skills.getSkillEffectDtatByType(1, 6)->param1, 4);
    EXPECT_EQ(skills.getSkillEffectDtatByType(3, 5)->param1, 3);
    EXPECT_EQ(skills.getSkillEffectDtatByType(4, 5)->param1, 1);
    EXPECT_EQ(skills.getSkillCfgData(1)->effects.size(), 2u);
}

// The copies in the group and special-skill maps carry no effects, however the rows come: ids
// rising, or an id repeated after the groups were begun row by row; the rows by id carry every
// effect row of their id, in table order, also when the effect rows of skills interleave.
TEST_F(ItemSkillTest, EffectsOnlyOnTheRowsById) {
    struct Case {
        // The second case repeats id 2 in a fourth row. The number of rows tells the cases apart
        // below, where it decides whether Ranger must be 20 or 21.
        std::vector<std::vector<tw::Cell>> skills;  // SkillID, SkillGroup, SkillClass, Ranger
    } cases[] = {
        {{{1, 5, 403, 10}, {2, 5, 0, 20}, {3, 6, 0, 30}}},
        {{{1, 5, 403, 10}, {2, 5, 0, 20}, {3, 6, 0, 30}, {2, 5, 0, 21}}},
    };
    for (const Case& c : cases) {
        writeTable("skill", {"SkillID", "SkillGroup", "SkillClass", "Ranger"}, c.skills);
        // The effects of skills 1 and 2 alternate and 9 has no skill. Gathering them per id must
        // keep table order, so 1 gets 11 then 12, and 2 gets 21 then 22.
        writeTable("skill_effect", {"skill_id", "effect_typea", "param1"},
                   {{3, 5, 31}, {1, 5, 11}, {2, 5, 21}, {1, 6, 12}, {2, 5, 22}, {9, 5, 99}});
        SkillCfg skills;
        ASSERT_TRUE(skills.init("skill", "skill_effect"));
        const auto params = [](const SkillInfo* s) {
            std::vector<int> out;
            for (const EffectData& e : s->effects) out.push_back(e.param1);
            return out;
        };
        const size_t rows = c.skills.size();
        EXPECT_EQ(params(skills.getSkillCfgData(1)), (std::vector<int>{11, 12})) << rows;
        EXPECT_EQ(params(skills.getSkillCfgData(2)), (std::vector<int>{21, 22})) << rows;
        EXPECT_EQ(params(skills.getSkillCfgData(3)), (std::vector<int>{31})) << rows;
        EXPECT_EQ(skills.getSkillCfgData(2)->Ranger, rows == 4 ? 21 : 20);
        const SkillGroup* g = skills.getSkillGroup(5);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->count, 2);
        for (const SkillInfo& s : g->skills) EXPECT_TRUE(s.effects.empty()) << s.SkillID;
        // The replacement of a repeated row must reach the group's copy as well, not just the row
        // by id.
        EXPECT_EQ(g->skills[1].Ranger, rows == 4 ? 21 : 20);
        EXPECT_TRUE(skills.getSkillGroup(6)->skills[0].effects.empty());
        EXPECT_TRUE(skills.getSpecialSkillCfgTable().at(1).effects.empty());
        EXPECT_EQ(skills.getSkillEffectDtatByType(1, 6)->param1, 12);
    }
}

// A group whose rows are split by another group's rows keeps one entry per text.
TEST_F(ItemSkillTest, NotesOfAGroupSplitByAnother) {
    // Group 5 ends with the entries (4, A^x), (2, B^y), (5, B^w), since row 4 repeats the text of
    // row 1 and moves that entry's id to 4. A lookup takes the first entry whose id is not below
    // the skill's: 1 and 2 both stop at 4, while 5 passes 4 and 2 and finds "w".
    writeTable("skill", {"SkillID", "SkillGroup", "SkillName", "SkillInfo"},
               {{1, 5, "A", "x"}, {2, 5, "B", "y"}, {3, 6, "C", "z"}, {4, 5, "A", "x"}, {5, 5, "B", "w"}});
    SkillCfg skills;
    ASSERT_TRUE(skills.init("skill", "skill_effect"));
    EXPECT_EQ(skills.getName(skills.getSkillCfgData(1)), "A");
    EXPECT_EQ(skills.getSkillNode(skills.getSkillCfgData(2)), "x");  // (4, A^x) comes first now
    EXPECT_EQ(skills.getSkillNode(skills.getSkillCfgData(5)), "w");
    EXPECT_EQ(skills.getName(skills.getSkillCfgData(3)), "C");
}

// Groups whose rows are split by other groups' rows, with ids rising or not: each group lists
// its surviving rows by id, its count is the list's length, and the copies carry no effects.
TEST_F(ItemSkillTest, GroupListsOfSplitGroups) {
    struct Case {
        std::vector<std::vector<tw::Cell>> skills;             // SkillID, SkillGroup, Ranger
        // Listed by rising group number, because the result is compared in order. In the third
        // case group 9 comes first in the table but is expected after group 8.
        std::vector<std::pair<int, std::vector<int>>> groups;  // group, its ids
    } cases[] = {
        {{{1, 5, 10}, {2, 6, 20}, {3, 5, 30}, {4, 7, 40}, {5, 5, 50}, {6, 6, 60}},
         {{5, {1, 3, 5}}, {6, {2, 6}}, {7, {4}}}},
        {{{6, 6, 60}, {1, 5, 10}, {4, 7, 40}, {3, 5, 30}, {2, 6, 20}, {3, 5, 31}},
         {{5, {1, 3}}, {6, {2, 6}}, {7, {4}}}},
        {{{1, 9, 10}, {2, 9, 20}, {3, 8, 30}, {4, 8, 40}}, {{8, {3, 4}}, {9, {1, 2}}}},
    };
    for (const Case& c : cases) {
        writeTable("skill", {"SkillID", "SkillGroup", "Ranger"}, c.skills);
        writeTable("skill_effect", {"skill_id", "effect_typea", "param1"}, {{1, 5, 1}, {3, 5, 3}, {6, 5, 6}});
        SkillCfg skills;
        ASSERT_TRUE(skills.init("skill", "skill_effect"));
        std::vector<std::pair<int, std::vector<int>>> got;
        for (const auto& [id, group] : skills.getSkillGroupTable()) {
            std::vector<int> ids;
            for (const SkillInfo& s : group.skills) {
                ids.push_back(s.SkillID);
                // The copy must be the same row that the lookup by id returns. In the second case
                // id 3 comes twice, with 30 and 31, and both places must show 31.
                EXPECT_EQ(s.Ranger, skills.getSkillCfgData(s.SkillID)->Ranger) << s.SkillID;
                EXPECT_TRUE(s.effects.empty()) << s.SkillID;
            }
            // count is stored apart from the list and bounds the level lookups, so it must follow
            // the surviving rows: in the second case group 5 has three rows but two skills.
            EXPECT_EQ(group.count, static_cast<int>(ids.size())) << id;
            EXPECT_EQ(group.groupId, id);
            got.emplace_back(id, ids);
        }
        EXPECT_EQ(got, c.groups) << c.skills.size();
        // Skill 3 is in all three cases and has one effect row, which shows that the effects are
        // missing from the copies and not from the whole load.
        EXPECT_EQ(skills.getSkillCfgData(3)->effects.size(), 1u);
    }
}

}  // namespace
