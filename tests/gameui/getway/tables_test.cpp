// The camp-variant table of hero equipment and the equipment-level effect table.

#include <gtest/gtest.h>

#include "PanelEnv.h"
#include "common/ItemCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "game/EquipSFXCfg/EquipSFXCfg.h"

namespace {

class EquipTables : public paneltest::PanelTest {};

TEST_F(EquipTables, CampVariantsByTheLastColumn) {
    // Two rows share key 600: the later one counts.
    writeGroup(R"({"group": "equipzhuanhuan", "tables": [{"name": "equipzhuanhuan",
        "columns": ["equip1", "equip2", "equip3", "equip4", "equip5", "equip6"],
        "rows": [[100, 101, 102, 103, 104, 500], [1, 2, 3, 4, 5, 600], [610, 611, 612, 613, 614, 600]]}]})");
    TackEquipChangeCfg cfg;
    ASSERT_TRUE(cfg.init("equipzhuanhuan"));
    struct Case {
        int item, camp, expected;
    } cases[] = {
        {500, 0, 100}, {500, 4, 104},  {500, 10, 500},  // camp 10 gives the key back
        {500, 5, 0},   {500, 9, 0},                     // camps 5..9 have no column
        {100, 0, 0},                                    // an equip1 id is no key
        {600, 1, 611}, {600, 10, 600},                  // the later row of key 600
        {999, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cfg.GetTaskEquipItemByCamp(c.item, c.camp), c.expected) << c.item << " camp " << c.camp;
}

TEST_F(EquipTables, MissingCampTableAnswersZeroAndRewardsKeepTheirRow) {
    TackEquipChangeCfg cfg;  // no group written
    EXPECT_EQ(cfg.GetTaskEquipItemByCamp(500, 10), 0);
    writeGroup(R"({"group": "item", "tables": [{"name": "item", "columns": ["id", "itemType"],
        "rows": [[500, 15], [101, 15], [7, 1]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    const ItemData* piece = ItemCfg::instance()->findItemDataByID(500);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(cfg.campVariant(*piece, 1), piece);
    writeGroup(R"({"group": "equipzhuanhuan", "tables": [{"name": "equipzhuanhuan",
        "columns": ["equip1", "equip2", "equip3", "equip4", "equip5", "equip6"],
        "rows": [[100, 101, 102, 103, 104, 500]]}]})");
    ASSERT_TRUE(cfg.init("equipzhuanhuan"));
    EXPECT_EQ(cfg.campVariant(*piece, 1)->id, 101);
    EXPECT_EQ(cfg.campVariant(*piece, 0), piece);  // variant 100 has no item row
    const ItemData* potion = ItemCfg::instance()->findItemDataByID(7);
    EXPECT_EQ(cfg.campVariant(*potion, 1), potion);
}

TEST_F(EquipTables, EffectLevelsOutsideTheRangeAreSkipped) {
    // Level 30 and -2 are broken rows: they are left out and the other rows still load.
    writeGroup(R"({"group": "Equiplevel", "tables": [{"name": "equiplevel",
        "columns": ["EquipAllLevel", "EffectID"],
        "rows": [[0, 11], [30, 99], [3, 33], [-2, 98], [3, 34]]}]})");
    EquipSFXCfg cfg;
    struct Case {
        int level, expected;
    } cases[] = {{0, 11}, {3, 34}, {24, 0}, {1, 0}, {25, -1}, {-1, -1}, {30, -1}};
    for (const Case& c : cases) EXPECT_EQ(cfg.getEquipSFXIdByLevel(c.level), c.expected) << c.level;
}

}  // namespace
