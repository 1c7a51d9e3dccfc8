// The award rows: filed by rank type into four lists in table order, the first row holding a
// rank wins, and the waterway's open-ended rows (highest -1).
#include <gtest/gtest.h>

#include "PanelEnv.h"
#include "gameui/ExpActivity/ExpActivity.h"

namespace {

class AwardRowsTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Types 301 to 304 go to the waterway list, 401 and 402 to the guild list, 1 to the rank
        // list, and 250 and 399 to the overview list. They are interleaved so that filing by
        // position would fail. The column name "item " carries a trailing space, which the fixture
        // has to keep.
        writeGroup(R"({"group": "rank_Award", "tables": [{"name": "guanka_monsterborn",
            "columns": ["ranktype", "rankmin", "rankmax", "item ", "count"],
            "rows": [[1, 1, 3, 100, 1], [301, 1, 1, 201, 5], [302, 2, 5, 202, 3], [250, 1, 10, 300, 2],
                     [303, 6, -1, 203, 1], [401, 1, 2, 401, 9], [402, 1, 5, 402, 8], [304, 7, 9, 204, 1],
                     [399, 11, 20, 301, 4]]}]})");
        module = CExpActivity::instance();
        module->initAwardcfg();
    }
    CExpActivity* module = nullptr;
};

TEST_F(AwardRowsTest, RowsAreFiledByRankTypeInTableOrder) {
    module->initAwardcfg();  // read again: no row twice
    ASSERT_EQ(module->GetLuoYangShuiDaoCfg().size(), 4u);
    EXPECT_EQ(module->GetLuoYangShuiDaoCfg()[0].item, 201);
    EXPECT_EQ(module->GetLuoYangShuiDaoCfg()[3].item, 204);
    EXPECT_EQ(module->GetLuoYangShuiDaoCfg()[0].kind, 2);
    EXPECT_EQ(module->rankListAwards().size(), 1u);
    EXPECT_EQ(module->overviewAwards().size(), 2u);
    EXPECT_EQ(module->guildAwards().size(), 2u);
}

TEST_F(AwardRowsTest, TheFirstRowHoldingTheRankWins) {
    struct Case {
        // A guild value of 0 stands for no row at all, while the waterway list is expected to
        // answer for each rank tried.
        int rank, waterway, guild;
    };
    // Rank 7 reaches the open-ended row before the later 7..9 row.
    for (const Case& c : {Case{1, 201, 401}, Case{2, 202, 401}, Case{5, 202, 402}, Case{6, 203, 0},
                          Case{7, 203, 0}, Case{0, 203, 0}}) {
        // Rank 0 lies outside 1..1 and 2..5 and still gets 203, so the lower bound of 6 does not
        // keep it off the open-ended row.
        const AwardData* w = module->GetData(c.rank);
        ASSERT_NE(w, nullptr) << c.rank;
        EXPECT_EQ(w->item, c.waterway) << c.rank;
        const AwardData* g = module->getGuildRankItem(c.rank);
        EXPECT_EQ(g ? g->item : 0, c.guild) << c.rank;
    }
    // Rank 12 misses 1..10 and falls in 11..20. Here 301 is that row's item id, not a rank type.
    EXPECT_EQ(module->vfinditembyrank(12), 301);
    EXPECT_EQ(module->vfinditemcountbyrank(12), 4);
    // This lookup reports a miss as -1, where the pointer lookups give null.
    EXPECT_EQ(module->vfinditembyrank(30), -1);
    EXPECT_EQ(module->findRankPointItem(2)->item, 100);
    EXPECT_EQ(module->findRankPointItem(4), nullptr);
}

TEST_F(AwardRowsTest, WithoutTheTableThereAreNoAwards) {
    // SetUp has already filled the lists, so the null results also show that a read without the
    // table drops the earlier rows.
    writeGroup(R"({"group": "rank_Award", "tables": [{"name": "other", "columns": ["x"], "rows": []}]})");
    module->initAwardcfg();
    EXPECT_EQ(module->GetData(1), nullptr);
    EXPECT_EQ(module->getGuildRankItem(1), nullptr);
}

}  // namespace
