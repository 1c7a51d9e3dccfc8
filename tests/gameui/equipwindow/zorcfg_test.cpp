// The enhance and refine tables: rows keyed by their (level, slot type) and (item, stage) pairs,
// the material entries and the missing-table paths.

#include <memory>

#include "WindowFixture.h"
#include "common/services/LogLines.h"

namespace {

// Writes small enhance and refine tables as JSON groups, then builds a CEquipmentZORCfg, whose
// constructor does the loading, so the groups have to be written first. Lookups return a pointer
// to the row, or null when no row has that key. The later tests leave out a group or a table and
// check the logged line together with what the lookups and load calls return.
class ZORCfg : public paneltest::PanelTest {};

TEST_F(ZORCfg, EnhanceRowsAreKeyedByLevelAndSlotType) {
    // Levels are out of order and (1, 0) comes twice. The later row replaces the earlier one, so
    // cost 444 is expected and 333 is gone.
    writeGroup(R"({"group": "equipmentenhance", "tables": [{"name": "equipmentenhance",
        "columns": ["Level", "Equipment_Type", "EnhanceCost", "itemnumber", "extra_times_max", "luckly_max",
                    "Point_factor"],
        "rows": [[1, 10, 111, 2, 3, 50, 10100], [2, 0, 222, 1, 1, 60, 10200], [1, 0, 333, 4, 5, 70, 10300],
                 [1, 0, 444, 4, 5, 70, 10400], [1, 15, 555, 0, 0, 0, 0]]}]})");
    writeGroup(R"({"group": "equipmentrefine", "tables": [{"name": "equipmentrefine",
        "columns": ["itemID", "refineLevel", "money", "con1_ID", "con1_Num", "con2_ID", "con2_Num"],
        "rows": [[2101, 0, 500, 7011, 2, 7012, 1], [2101, 3, 900, 7013, 4, 0, 0], [210, 13, 1, 0, 0, 0, 0]]}]})");
    CEquipmentZORCfg cfg;
    // Cost -1 stands for a null row. A key of level * 10 + type would give 20 for both (1, 10) and
    // (2, 0), so these two must return different rows.
    struct Case {
        int level, type, cost;
    } cases[] = {{1, 10, 111}, {2, 0, 222}, {1, 0, 444}, {1, 15, 555}, {3, 0, -1}, {1, 16, -1}, {26, 0, -1}};
    for (const Case& c : cases) {
        const SEquipmentEnhanceZOR* row = cfg.GetByLevel(c.level, c.type);
        EXPECT_EQ(row ? row->EnhanceCost : -1, c.cost) << c.level << "/" << c.type;
    }
    // 20 is itemnumber 4 times extra_times_max 5 of the last (1, 0) row.
    EXPECT_EQ(cfg.GetByLevel(1, 0)->materialTotal, 20);
    EXPECT_EQ(cfg.GetByLevel(1, 0)->Point_factor, 10400);
    // The last row has level 1, so the highest level seen has to be kept, not the latest.
    EXPECT_EQ(cfg.maxEnhanceLevel(), 2);

    // (2101, 3) and (210, 13) would share the key 21013 if packed into one number.
    const SEquipmentRefineZOR* step3 = cfg.GetEquipRefineData(2101, 3);
    ASSERT_NE(step3, nullptr);
    EXPECT_EQ(step3->money, 900);
    ASSERT_EQ(step3->materials.size(), 4u);  // the unset third and fourth are there with id 0
    EXPECT_EQ(step3->materials.at(0).itemId, 7013);
    EXPECT_EQ(step3->materials.at(0).count, 4);
    EXPECT_EQ(step3->materials.at(3).itemId, 0);
    EXPECT_EQ(cfg.GetEquipRefineData(210, 13)->money, 1);
    EXPECT_EQ(cfg.GetEquipRefineData(2101, 0)->materials.at(1).itemId, 7012);
    EXPECT_EQ(cfg.GetEquipRefineData(2101, 4), nullptr);
}

TEST_F(ZORCfg, AMissingEnhanceGroupLogsOnceAndLeavesBothTablesEmpty) {
    // The refine group is valid, so its empty lookup below comes from the enhance group failing
    // first.
    writeGroup(R"({"group": "equipmentrefine", "tables": [{"name": "equipmentrefine",
        "columns": ["itemID", "refineLevel", "money"], "rows": [[2101, 0, 500]]}]})");
    std::unique_ptr<CEquipmentZORCfg> cfg;
    // Construction happens inside the callable because the constructor itself logs.
    const auto lines = logLinesOf([&] { cfg = std::make_unique<CEquipmentZORCfg>(); });
    int groupLines = 0, tableLines = 0;
    for (const std::string& l : lines) {
        groupLines += l.find("CEquipmentCfg::LoadCfg false GetTalbeGroup pszItemCfgName[equipmentenhance]") !=
                      std::string::npos;
        tableLines += l.find("GetTable") != std::string::npos && l.find("GetTalbeGroup") == std::string::npos;
    }
    EXPECT_EQ(groupLines, 1);
    EXPECT_EQ(tableLines, 0);
    EXPECT_EQ(cfg->GetEquipRefineData(2101, 0), nullptr);
    EXPECT_EQ(cfg->GetByLevel(1, 0), nullptr);
    EXPECT_FALSE(cfg->init("equipmentenhance", "equipmentrefine"));
}

TEST_F(ZORCfg, AGroupWithoutItsTableLogsTheTableLine) {
    // The group is found but holds only a table of another name, so the failure comes one step
    // later than in the test above.
    writeGroup(R"({"group": "equipmentenhance", "tables": [{"name": "other",
        "columns": ["Level"], "rows": [[1]]}]})");
    // Built outside the capture, which keeps the constructor's own log lines out of the count.
    CEquipmentZORCfg cfg;
    const auto lines = logLinesOf([&] { EXPECT_FALSE(cfg.LoadEnhanceCfg("equipmentenhance")); });
    int tableLines = 0;
    for (const std::string& l : lines)
        tableLines += l.find("CEquipmentCfg::LoadCfg false GetTable pszItemCfgName[equipmentenhance]") !=
                      std::string::npos;
    EXPECT_EQ(tableLines, 1);
}

}  // namespace
