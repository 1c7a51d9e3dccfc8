// The suit table, the strengthen bonus lookup and the attribute lines the tooltips build from them.

#include <gtest/gtest.h>

#include "EquipTipsEnv.h"
#include "support/WorldStep.h"

namespace equiptipstest {
namespace {

using SuitTable = EquipTipsTest;

// The key is the suit id times 100 plus the piece count, so suit 7 with 5 pieces is 705. Both rows
// with that key load, and the second overwrites the first.
TEST_F(SuitTable, RowsAreKeyedBySuitAndPieceCountAndTheLaterRowWins) {
    // The group has its own name while the table inside is still called "itemsuit"; init() is
    // given the group's name.
    writeGroup(R"({"group": "suits2", "tables": [{"name": "itemsuit",
      "columns": ["id", "numberid", "name", "atk", "effect"],
      "rows": [[7, 5, "First", 1, 3], [7, 5, "Second", 2, 4], [7, 3, "", 5, 0], [1, 105, "Low", 8, 0],
               [2, 5, "High", 9, 0]]}]})");
    CPlayerEquipSuitCfg table;  // reads "itemsuit" (the sample of SetUp)
    table.init("suits2");
    const EquipSuitData* five = table.getSuitDataByIndex(705);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->name, "Second");
    EXPECT_EQ(five->atk, 2);
    EXPECT_EQ(five->effect, 4);
    EXPECT_EQ(five->def, 0);  // a column the table lacks
    // The lookup is exact: 4 pieces find nothing, although a row for 3 exists. Falling back to a
    // lower count is left to the caller.
    EXPECT_EQ(table.getSuitDataByIndex(704), nullptr);
    ASSERT_NE(table.getSuitDataByIndex(703), nullptr);
    EXPECT_EQ(table.getSuitDataByIndex(703)->name, "");
    // 1 * 100 + 105 and 2 * 100 + 5 share a key: the later row holds it.
    ASSERT_NE(table.getSuitDataByIndex(205), nullptr);
    EXPECT_EQ(table.getSuitDataByIndex(205)->name, "High");
    // Copies are values.
    EquipSuitData copy = *five;
    // Loading again may replace the rows that five points at, so only the copy is read from here
    // on.
    table.init("suits2");
    EXPECT_EQ(copy.name, "Second");
}

TEST_F(SuitTable, AMissingGroupEmptiesTheTableAndNullKeepsIt) {
    CPlayerEquipSuitCfg table;
    table.init("itemsuit");
    ASSERT_NE(table.getSuitDataByIndex(708), nullptr);
    table.init(nullptr);
    // A null name leaves the loaded rows alone, whereas an unknown group name drops them all.
    EXPECT_NE(table.getSuitDataByIndex(708), nullptr);
    table.init("no_such_group");
    EXPECT_EQ(table.getSuitDataByIndex(708), nullptr);
    EXPECT_EQ(table.getSuitDataByIndex(703), nullptr);
}

// Level 0 gets the 500 of the level 1 row, while level 3, which has no row, and level -1 give 0.
// Slots -1 and 16 are out of range and give -1, so a caller must not take every result for a
// bonus.
TEST_F(SuitTable, StrengthenBonusByLevelAndSlot) {
    EquipStrengthUIZOR* s = EquipStrengthUIZOR::instance();
    const struct {
        int level, slot, expected;
    } cases[] = {{0, 0, 500}, {1, 0, 500}, {7, 0, 1500}, {7, 2, 1000},
                 {3, 0, 0},   {5, 16, -1}, {5, -1, -1},  {-1, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(s->CaculateEquipEnhanceAddByLevel(c.level, c.slot), c.expected) << c.level << " " << c.slot;
    EXPECT_EQ(s->GetEquipEnhanceInfoByType(0), nullptr);
    pk::PlayerEquipEnhanceInIt m;
    // The first number is the slot that the record is looked up by and the second its level.
    m.enhanceInfos.push_back({2, 7, 3, 0});
    pk::OnPlayerEquipEnhanceInIt(&m);
    ASSERT_NE(s->GetEquipEnhanceInfoByType(2), nullptr);
    EXPECT_EQ(s->GetEquipEnhanceInfoByType(2)->level, 7);
    // The window's release keeps the records; leaving the world forgets them.
    s->Uninit();
    EXPECT_NE(s->GetEquipEnhanceInfoByType(2), nullptr);
    EXPECT_EQ(testsupport::runWorldStep(WorldPhase::Leave, "FightPointState"), 1);
    EXPECT_EQ(s->GetEquipEnhanceInfoByType(2), nullptr);
}

using AttributeLines = EquipTipsTest;

// The bonus is a share in ten thousand of base plus extra, rounded down: level 7 gives 1500, so
// (120 + 30) * 1500 / 10000 = 22.5 shows as +22. Location 6 is a worn piece and 0 one in the bag,
// which gets no bonus. Level 0 shows none either, although the lookup itself answers 500 for it.
TEST_F(AttributeLines, TheBonusNeedsANonZeroBaseAndAWornPiece) {
    const std::string white = "<C=255,255,255>";
    const struct {
        bool extraLine;
        int base, extra, location, level;
        const char* name;
        const char* value;
    } cases[] = {
        {false, 0, 7, 6, 7, "<C=255,255,255>    Atk:\n</C>", "<C=255,255,255><C=255,255,255>7</C>\n</C>"},
        {true, 0, 7, 6, 7, "<C=58,179,255>    Atk:\n</C>", "<C=255,255,255><C=58,179,255>7</C>\n</C>"},
        {false, 120, 30, 6, 0, "<C=255,255,255>    Atk:\n</C>", "<C=255,255,255>150 \n</C>"},
        {false, 120, 30, 6, 7, "<C=255,255,255>    Atk:\n</C>",
         "<C=255,255,255>150 <C=0,255,0>(+22)</C>\n</C>"},
        {true, 120, 30, 6, 7, "<C=58,179,255>    Atk:\n</C>",
         "<C=255,255,255><C=58,179,255>150</C> <C=0,255,0>(+22)</C>\n</C>"},
        {false, 120, 30, 0, 7, "<C=255,255,255>    Atk:\n</C>",
         "<C=255,255,255><C=255,255,255>150</C>\n</C>"},
        // A level without a row gives no bonus.
        {true, 120, 30, 6, 3, "<C=58,179,255>    Atk:\n</C>", "<C=255,255,255><C=58,179,255>150</C>\n</C>"},
    };
    for (const auto& c : cases) {
        // Fresh strings for each case, because the line builders append to what they are given.
        std::string names, values;
        if (c.extraLine)
            SetScrollViewInfoForExtraAbiInfo(names, values, c.base, c.extra, c.location, "Atk", 0, c.level,
                                             0);
        else
            SetScrollViewInfoForTips(names, values, c.base, c.extra, c.location, "Atk", 0, c.level, 0);
        EXPECT_EQ(names, c.name) << c.base << " " << c.location << " " << c.level;
        EXPECT_EQ(values, c.value) << c.base << " " << c.location << " " << c.level;
    }
    // Starting from "x" and "y" proves that the text is appended and not assigned. A mount line
    // takes a single value and shows no strengthen bonus.
    std::string names = "x", values = "y";
    SetScrollViewInfoForMountEquip(names, values, 9, "Def");
    EXPECT_EQ(names, "x<C=58,179,255>    Def:\n</C>");
    EXPECT_EQ(values, "y<C=255,255,255><C=58,179,255>9</C>\n</C>");
}

TEST_F(AttributeLines, SuitBonusLineIsGreenWhenActiveAndGreyOtherwise) {
    // Both calls write into the same pair of strings. Each adds one line to either column, which
    // keeps a name level with its value.
    std::string left, right;
    SetScrollViewInfoForEquipSuit(left, right, 25, "Atk", true);
    SetScrollViewInfoForEquipSuit(left, right, 50, "Def", false);
    EXPECT_EQ(left, "<C=0,255,0>    Atk\n</C><C=192,192,192>    Def\n</C>");
    EXPECT_EQ(right, "<C=255,255,255><C=0,255,0>+25</C>\n</C><C=255,255,255><C=192,192,192>+50</C>\n</C>");
}

}  // namespace
}  // namespace equiptipstest
