// The magic-weapon level table, the magic-card table and the recast settings as the table
// writer lays them out: lookups, the highest level, missing columns and groups.
#include <gtest/gtest.h>

#include "MagicEnv.h"

namespace {

// SetUp() has already loaded the sample tables, so a test that writes its own group must call
// init() again, and that load has to replace the earlier rows, not add to them.
class MagicTables : public magictest::MagicTest {};

// Level 2 stands in two rows, B and C. The lookup by level gives B, the first, while C is reached
// by its id, which is the row's place counted from 1; ids 0 and 5 therefore fall outside the four
// rows.
TEST_F(MagicTables, LevelLookupTakesTheFirstRowOfALevelAndTheHighestLevelIsKept) {
    writeGroup(R"({"group": "fabao", "tables": [{"name": "Sheet1",
        "columns": ["level", "icon", "exp", "name", "Passive_skills1", "Passive_skills8"],
        "rows": [[1, 1, 10, "A", 5, 0], [2, 2, 20, "B", 6, 9], [2, 3, 30, "C", 7, 0], [3, 4, 40, "D", 8, 0]]}]})");
    CMagicWeaponConfig* t = CMagicWeaponConfig::instance();
    t->init();
    ASSERT_EQ(t->getDatas().size(), 4u);
    EXPECT_EQ(t->getMaxLevel(), 3);
    const CMagicWeaponData* two = t->getDataByLevel(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->name, "B");
    EXPECT_EQ(two->id, 2);
    // The column numbers start at 1 and the array at 0, so Passive_skills1 lands in [0] and
    // Passive_skills8 in [7].
    EXPECT_EQ(two->Passive_skills[0], 6);
    EXPECT_EQ(two->Passive_skills[7], 9);
    // Columns the table lacks read 0.
    EXPECT_EQ(two->Passive_skills[3], 0);
    EXPECT_EQ(two->atk, 0);
    EXPECT_EQ(t->getDataByID(3)->name, "C");
    EXPECT_EQ(t->getDataByLevel(0), nullptr);
    EXPECT_EQ(t->getDataByID(0), nullptr);
    EXPECT_EQ(t->getDataByID(5), nullptr);
}

TEST_F(MagicTables, AMissingWeaponGroupLeavesNoRowsAndLevelZero) {
    // The tables already read are dropped along with both files of the group, so that init()
    // cannot find the old rows. SetUp() had loaded six, so an empty list also shows that init()
    // clears before it reads.
    BinTable::Clear();
    std::filesystem::remove(m_dir.file("Data/fabao.bin"));
    std::filesystem::remove(m_dir.file("Data/fabao.str"));
    CMagicWeaponConfig* t = CMagicWeaponConfig::instance();
    t->init();
    EXPECT_TRUE(t->getDatas().empty());
    EXPECT_EQ(t->getMaxLevel(), 0);
    EXPECT_EQ(t->getDataByLevel(1), nullptr);
}

// The second recast row, all nines, is there to show that the settings come from the first row
// alone.
TEST_F(MagicTables, CardsAndTheRecastRowAreRead) {
    writeGroup(R"({"group": "recast", "tables": [{"name": "Sheet1",
        "columns": ["addBlessValue", "costItem", "costItemCnt", "costGold", "blessing1", "blessing10",
                    "drop_out1", "drop_out10"],
        "rows": [[3, 5001, 2, 800, 10, 100, 50, 5], [9, 9, 9, 9, 9, 9, 9, 9]]}]})");
    // The card config also loads the recast settings, and SetUp() ran it before this group was
    // written, hence the second init().
    CMagicCardConfig* t = CMagicCardConfig::instance();
    t->init();
    ASSERT_EQ(t->getDatas().size(), 2u);
    const CMagicCardData* owl = t->getDataByID(302);
    ASSERT_NE(owl, nullptr);
    EXPECT_EQ(owl->name, "Owl Card");
    EXPECT_EQ(owl->describe_gold, "Sees far");
    EXPECT_EQ(owl->go_up, 10);
    EXPECT_EQ(owl->position2, 2);
    EXPECT_EQ(t->getDataByID(0), nullptr);
    const SRecastConfig* r = t->getRecastConfig();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->addBlessValue, 3);
    EXPECT_EQ(r->costItem, 5001);
    EXPECT_EQ(r->costItemCnt, 2);
    EXPECT_EQ(r->costGold, 800);
    EXPECT_EQ(r->blessing[0], 10);
    EXPECT_EQ(r->blessing[9], 100);
    // Only blessing1 and blessing10 are in the table; the entries between them read 0.
    EXPECT_EQ(r->blessing[4], 0);
    EXPECT_EQ(r->drop_out[0], 50);
    EXPECT_EQ(r->drop_out[9], 5);
}

TEST_F(MagicTables, WithoutRecastDataEveryRecastFieldIsZero) {
    // The earlier test's values must not survive a load without the group.
    writeGroup(
        R"({"group": "recast", "tables": [{"name": "Sheet1", "columns": ["costGold"], "rows": [[5]]}]})");
    CMagicCardConfig::instance()->init();
    // Proves that a value was loaded first; without this the zeros below could simply mean that
    // nothing had ever been read.
    ASSERT_EQ(CMagicCardConfig::instance()->getRecastConfig()->costGold, 5);
    BinTable::Clear();
    std::filesystem::remove(m_dir.file("Data/recast.bin"));
    std::filesystem::remove(m_dir.file("Data/recast.str"));
    CMagicCardConfig::instance()->init();
    const SRecastConfig* r = CMagicCardConfig::instance()->getRecastConfig();
    // The settings record exists even without the group, so callers get zeros and not a null
    // pointer.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->costGold, 0);
    EXPECT_EQ(r->costItem, 0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(r->blessing[i], 0);
        EXPECT_EQ(r->drop_out[i], 0);
    }
}

// A row with position 1 sorts before one with 2, and a null on either side gives false. The rows
// differ only in position, which does not put a before b in the page order.
TEST_F(MagicTables, PositionOrderNeedsBothRows) {
    CMagicCardData a, b;
    a.position = 1;
    b.position = 2;
    EXPECT_TRUE(compare_position(&a, &b));
    EXPECT_FALSE(compare_position(&b, &a));
    EXPECT_FALSE(compare_position(nullptr, &b));
    EXPECT_FALSE(compare_position(&a, nullptr));
    EXPECT_FALSE(compare_position_page(&a, &b));
}

}  // namespace
