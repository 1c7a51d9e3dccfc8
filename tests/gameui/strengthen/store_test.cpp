// The strengthen store and the enhance computations: table lookups by the (level, slot type)
// pair, message 724 and the page's tear-down.

#include "StrengthenFixture.h"
#include "game/Item/FightPointState.h"
#include "support/WorldStep.h"

namespace {

using strengthentest::StrengthenTest;
using Store = StrengthenTest;

TEST_F(Store, ComputationsLookUpTheLevelAndSlotPair) {
    const struct {
        int level, type, add, next, point;
    } cases[] = {
        {0, 0, 100, 0, 0},           // level 0 reads level 1 for the bonus only
        {1, 0, 100, 100, 10001},     //
        {4, 0, 500, 500, 10004},     //
        {25, 0, 2500, 2500, 10025},  //
        {26, 0, 0, 0, 0},            // past the table
        {1, 10, 777, 777, 20001},    // slot 10 at level 1 is not slot 0 at level 2
        {2, 0, 200, 200, 10002},     //
        {-1, 0, 0, 0, 0},            // negative levels are looked up as they are
        {5, 16, -1, 0, 0},           // slot types outside 0..15
        {5, -1, -1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(page->CaculateEquipEnhanceAddByLevel(c.level, c.type), c.add) << c.level << "," << c.type;
        EXPECT_EQ(page->CaculateNextEquipEnhanceByLevel(c.level, c.type), c.next) << c.level << "," << c.type;
        EXPECT_EQ(page->CaculateEquipEnhancePoint(c.level, c.type), c.point) << c.level << "," << c.type;
    }
}

TEST_F(Store, EntryReplacesListedSlotsAndKeepsTheOthers) {
    EXPECT_EQ(page->InitEnhanceData(nullptr), 0);
    enter({{0, 3, 1, 0}, {2, 1, 0, 0}});
    enter({{2, 5, 4, 9}, {2, 6, 2, 7}, {9, 1, 0, 0}});
    ASSERT_NE(page->GetEquipEnhanceInfoByType(0), nullptr);
    EXPECT_EQ(page->GetEquipEnhanceInfoByType(0)->level, 3);
    const pk::PlayerEquipEnhanceInfo* coat = page->GetEquipEnhanceInfoByType(2);
    ASSERT_NE(coat, nullptr);
    EXPECT_EQ(coat->level, 6);  // the later record of a type wins
    EXPECT_EQ(coat->progress, 2);
    EXPECT_EQ(coat->extra1, 7);
    EXPECT_EQ(page->GetEquipEnhanceInfoByType(5), nullptr);
    // The entry selects slot 0.
    EXPECT_EQ(page->getEquipType(), 0);
    EXPECT_EQ(page->GetLevel(), 3);
    EXPECT_EQ(page->GetProcess(), 1);
}

TEST_F(Store, ReleaseEmptiesTheShownSlotAndTheWorldsLeaveTheStore) {
    enter({{0, 4, 2, 0}, {1, 7, 0, 0}});
    EXPECT_EQ(page->getEquipEnhanceLevel(), 4);
    for (int t = 0; t < EquipStrengthUIZOR::kShownSlots; ++t)
        EXPECT_NE(page->GetEquipCellByType(t), nullptr) << t;
    EXPECT_EQ(page->GetEquipCellByType(10), nullptr);
    EXPECT_EQ(page->GetEquipCellByType(-1), nullptr);
    page->Uninit();
    // The records are the world's: the release keeps them, the world's leave forgets them.
    EXPECT_NE(page->GetEquipEnhanceInfoByType(0), nullptr);
    EXPECT_NE(page->GetEquipEnhanceInfoByType(1), nullptr);
    EXPECT_EQ(testsupport::runWorldStep(WorldPhase::Leave, "FightPointState"), 1);
    for (int t = 0; t <= EquipStrengthUIZOR::kMaxSlotType; ++t)
        EXPECT_EQ(page->GetEquipEnhanceInfoByType(t), nullptr);
    EXPECT_EQ(page->getEquipEnhanceLevel(), 0);
    EXPECT_EQ(page->getEquipType(), 0);
    EXPECT_EQ(page->GetProcess(), 0);
    EXPECT_FALSE(page->isBuilt());
    EXPECT_EQ(page->GetEquipCellByType(0), nullptr);
    // The window loads itself again on its next use, and the page's next access builds it again.
    EquipmentMainUI::instance()->UnInit();
    EXPECT_EQ(page->init(), 1);
    EXPECT_TRUE(EquipStrengthUIZOR::instance()->isBuilt());
    root = page->getRoot();
}

TEST_F(Store, TotalLevelIsTheLowestOfTheTenShownSlots) {
    std::vector<pk::PlayerEquipEnhanceInfo> all;
    for (int t = 0; t < 10; ++t) all.push_back({t, 12 + t, 0, 0});
    all.push_back({10, 1, 0, 0});  // slot 10 does not count
    enter(all);
    EXPECT_EQ(page->computeTotalLevel(), 12);
    enter({{4, 9, 0, 0}});
    EXPECT_EQ(page->computeTotalLevel(), 9);
    page->Uninit();
    EquipmentMainUI::instance()->UnInit();
    // The records are the world's: the windows' releases keep them, the world's leave does not.
    EXPECT_EQ(FightPointState::get().enhanceRecords().size(), 11u);
    EXPECT_EQ(testsupport::runWorldStep(WorldPhase::Leave, "FightPointState"), 1);
    EquipmentMainUI::instance()->Load();
    page = EquipStrengthUIZOR::instance();
    root = page->getRoot();
    enter({{0, 5, 0, 0}});  // the other nine have no record: level 0
    EXPECT_EQ(page->computeTotalLevel(), 0);
}

}  // namespace
