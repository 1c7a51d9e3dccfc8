// The function-unlock table: sorting and grouping by type, the columns read, and the unlock rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelEnv.h"
#include "common/OpenFunctionConfig.h"

namespace {

struct Grouping {
    const char* rows;      // "[id, type]" cells
    std::vector<int> ids;  // ids in position order
    std::vector<GroupProppertyData> groups;
};

std::string table(const std::string& rows) {
    return R"({"group": "gongneng", "tables": [{"name": "gongneng", "columns": ["id", "type"], "rows": [)" +
           rows + "]}]}";
}

class UnlockTable : public paneltest::PanelTest {
protected:
    void TearDown() override {
        OpenFunctionConfig::instance()->init("");
        PanelTest::TearDown();
    }
    static OpenFunctionConfig* cfg() { return OpenFunctionConfig::instance(); }
};

TEST_F(UnlockTable, RowsSortByTypeInFileOrderAndGroupByRunsOfOneType) {
    const Grouping cases[] = {
        {"[1, 2], [2, 1], [3, 2], [4, 3]", {2, 1, 3, 4}, {{1, 0, 0}, {2, 1, 2}, {3, 3, 3}}},
        {"[7, 5]", {7}, {{5, 0, 0}}},
        {"", {}, {}},
        // Rows of one type keep their file order whatever their ids.
        {"[9, 4], [3, 2], [8, 4], [1, 4], [5, 2]", {3, 5, 9, 8, 1}, {{2, 0, 1}, {4, 2, 4}}},
    };
    for (const Grouping& c : cases) {
        writeGroup(table(c.rows));
        ASSERT_TRUE(cfg()->init("gongneng")) << c.rows;
        cfg()->groupOrderData();
        std::vector<int> ids;
        for (int p = 0; p < cfg()->getCount(); ++p) ids.push_back(cfg()->getOpenFunctionItem(p)->id);
        EXPECT_EQ(ids, c.ids) << c.rows;
        const auto& groups = cfg()->getGroupProppertyList();
        ASSERT_EQ(groups.size(), c.groups.size()) << c.rows;
        for (size_t i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].type, c.groups[i].type) << c.rows;
            EXPECT_EQ(groups[i].first, c.groups[i].first) << c.rows;
            EXPECT_EQ(groups[i].last, c.groups[i].last) << c.rows;
        }
    }
    // The last table: types 2 and 4.
    EXPECT_EQ(cfg()->getGroupProppertyItem(3), nullptr);
    ASSERT_NE(cfg()->getGroupProppertyItem(4), nullptr);
    EXPECT_EQ(cfg()->getGroupProppertyItem(4)->first, 2);
    // Enough rows for the sort to leave insertion sort: still the file order within a type.
    std::string rows;
    std::vector<int> expected;
    for (int type = 0; type < 3; ++type)
        for (int id = 0; id < 60; ++id)
            if ((id * 7) % 3 == 2 - type) expected.push_back(id);
    for (int id = 0; id < 60; ++id)
        rows += (id ? ", [" : "[") + std::to_string(id) + ", " + std::to_string(2 - (id * 7) % 3) + "]";
    writeGroup(table(rows));
    ASSERT_TRUE(cfg()->init("gongneng"));
    cfg()->groupOrderData();
    std::vector<int> ids;
    for (int p = 0; p < cfg()->getCount(); ++p) ids.push_back(cfg()->getOpenFunctionItem(p)->id);
    EXPECT_EQ(ids, expected);
    ASSERT_EQ(cfg()->getGroupProppertyList().size(), 3u);
    EXPECT_EQ(cfg()->getGroupProppertyList()[1].first, 20);
    EXPECT_EQ(cfg()->getGroupProppertyList()[1].last, 39);
}

TEST_F(UnlockTable, ColumnsAreReadIntoTheRowAndLookupsOutsideTheRowsAnswerNothing) {
    writeGroup(R"({"group": "gongneng", "tables": [{"name": "gongneng",
        "columns": ["id", "type", "isShowPanel", "level", "taskid1", "taskid2", "taskid3", "taskid4", "targetx",
                    "targety", "name", "describe", "iconPath", "viplevel", "UiName", "UiBitBten", "RootUIName",
                    "ChildName", "closemassage", "UIdescribe", "arrowstext"],
        "rows": [[11, 3, 2, 25, 101, 102, 103, 104, 400, 300, "Wings", "Wings are open.", "gn_wing.png", 4,
                  "Main_Map.ui", "hd1", "Main_Map.ui", "hd2", "Opens at level 25.", "Fly higher.", "Tap"]]}]})");
    ASSERT_TRUE(cfg()->init("gongneng"));
    cfg()->groupOrderData();
    ASSERT_EQ(cfg()->getCount(), 1);
    const OpenFunctionItemData& r = *cfg()->getOpenFunctionItem(0);
    EXPECT_EQ(r.id, 11);
    EXPECT_EQ(r.isShowPanel, 2);
    EXPECT_EQ(r.level, 25);
    EXPECT_EQ(std::vector<int>(r.taskid, r.taskid + 4), (std::vector<int>{101, 102, 103, 104}));
    EXPECT_EQ(r.targetx, 400);
    EXPECT_EQ(r.targety, 300);
    EXPECT_EQ(r.viplevel, 4);
    EXPECT_EQ(r.iconPath, "gn_wing.png");
    EXPECT_EQ(r.UiBitBten, "hd1");
    EXPECT_EQ(r.ChildName, "hd2");
    EXPECT_EQ(r.arrowstext, "Tap");
    EXPECT_FALSE(r.isOpen);
    EXPECT_FALSE(r.isQueued);
    EXPECT_EQ(cfg()->getOpenFunctionItemMassage(0), "Opens at level 25.");
    for (int outside : {-1, 1, 99}) {
        EXPECT_EQ(cfg()->getOpenFunctionItemMassage(outside), "") << outside;
        EXPECT_EQ(cfg()->getOpenFunctionItem(outside), nullptr) << outside;
    }
    // A missing table leaves no rows and no groups.
    EXPECT_FALSE(cfg()->init("nosuchgroup"));
    cfg()->groupOrderData();
    EXPECT_EQ(cfg()->getCount(), 0);
    EXPECT_TRUE(cfg()->getGroupProppertyList().empty());
    EXPECT_FALSE(cfg()->init(nullptr));
}

TEST(UnlockRule, LevelWithTheCampsQuestOrTheVipLevelOpensAFunction) {
    OpenFunctionItemData row;
    row.level = 10;
    row.taskid[0] = 100;
    row.taskid[1] = 101;
    row.taskid[2] = 102;
    row.taskid[3] = 103;
    row.viplevel = 3;
    struct Case {
        int camp, level, vip;
        int doneQuest;  // the one quest handed in
        bool open;
    };
    const Case cases[] = {
        {2, 10, 0, 102, true},   // camp 2 needs its own quest
        {2, 10, 0, 100, false},  // not the first camp's
        {2, 9, 0, 102, false},   // below the level
        {-1, 10, 0, 100, true},  // no hero: the first quest
        {7, 10, 0, 100, true},   // a camp out of range: the first quest
        {0, 1, 3, 0, true},      // the VIP route needs neither level nor quest
        {0, 1, 2, 0, false},
    };
    for (const Case& c : cases) {
        const bool open = OpenFunctionConfig::ruleHolds(row, {c.camp, c.level, c.vip},
                                                        [&](int quest) { return quest == c.doneQuest; });
        EXPECT_EQ(open, c.open) << c.camp << " " << c.level << " " << c.vip << " " << c.doneQuest;
    }
    // A row without a quest opens on level alone; without a VIP level never by VIP.
    OpenFunctionItemData plain;
    plain.level = 5;
    const auto never = [](int) { return false; };
    EXPECT_TRUE(OpenFunctionConfig::ruleHolds(plain, {1, 5, 0}, never));
    EXPECT_FALSE(OpenFunctionConfig::ruleHolds(plain, {1, 4, 10}, never));
}

}  // namespace
