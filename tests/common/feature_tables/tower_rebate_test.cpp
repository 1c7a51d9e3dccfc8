/*
 * Loads small JSON fixtures and checks the config readers built on them: tower stages and rank
 * awards by their keys, and rebate rows joined with a pay list. The pay list comes in through the
 * static CRebateCfg::setHooks, so it has to be set before a config is built and emptied again
 * before the test ends. The last test carries the same rebate data one step on and checks the
 * goods that the store makes from it.
 */
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "PlatformInterface/IAPGoodsManager.h"
#include "common/RebateCfg.h"
#include "common/ZXTCfg.h"
#include "common/services/LogLines.h"

namespace {

using TowerRebateTest = FeatureFixture;

TEST_F(TowerRebateTest, StagesByFloor) {
    loadFixture("tower_rebate");
    ZXTCfg tower;
    struct Case {
        int floor, stage;
        const char* name;  // null: no row
    } cases[] = {{1, 1, "Gate"},  {1, 2, "Hall"},  {7, 1, "Top"},  {1, 3, nullptr},
                 {0, 1, nullptr}, {8, 1, nullptr}, {2, 1, nullptr}};
    for (const Case& c : cases) {
        const ZXTData* d = tower.getZXTData(c.floor, c.stage);
        if (!c.name) {
            EXPECT_EQ(d, nullptr) << c.floor << "/" << c.stage;
        } else {
            // The next line reads d, so a missing row has to end the test here.
            ASSERT_NE(d, nullptr) << c.floor << "/" << c.stage;
            EXPECT_EQ(d->name, c.name);
        }
    }
    const ZXTData* gate = tower.getZXTData(1, 1);
    EXPECT_EQ(gate->rewards[0].item, 500);
    EXPECT_EQ(gate->rewards[0].bind, 1);
    EXPECT_EQ(gate->rewards[5].item, 506);
    EXPECT_EQ(gate->expRadio, 15000);
    // Floor 1 holds three rows, although the cases above name just the stages 1 and 2 and find no
    // stage 3.
    EXPECT_EQ(tower.getFloor(1).size(), 3u);

    struct Map {
        int map;
        bool copy;
    } maps[] = {{3001, true}, {3009, true}, {0, true}, {3100, false}, {3200, false}, {42, false}};
    for (const Map& m : maps) EXPECT_EQ(tower.isZXTCopyMap(m.map), m.copy) << m.map;

    ZXTAwardCfg awards;
    struct Rank {
        int rank, item;
    } ranks[] = {{1, 901}, {3, 930}, {2, -1}, {4, -1}};
    for (const Rank& r : ranks) {
        const ZXTAwardData* a = awards.getZXTAwardData(r.rank);
        // A missing row becomes -1, so one comparison serves both kinds: rank 3 gives 930, rank 2
        // has no row and gives -1.
        EXPECT_EQ(a ? a->item[0] : -1, r.item) << r.rank;
    }
    EXPECT_EQ(awards.getZXTAwardData(1)->itemCount[0], 2);
}

TEST_F(TowerRebateTest, RebateRowsTakeThePayList) {
    loadFixture("tower_rebate");
    // The lambda is called on the spot, so setHooks receives a finished object. The list names 600
    // before 60, yet the amounts below read 60, 600: the list's own order does not carry over.
    CRebateCfg::setHooks([&] {
        CRebateCfgHooks h;
        h.payList = [] {
            return std::vector<RebatePayEntry>{{"", 600, 60.f},
                                               {"MONTH_CARD", 1, 30.9f},
                                               {"", 60, 6.f},
                                               {"HONOR_CARD", 1, 98.f},
                                               {"OTHER", 5, 1.f}};
        };
        return h;
    }());
    // The config is built inside the lambda so that its log lines are caught. An ASSERT in here
    // leaves the lambda alone, and the checks after it still run.
    std::vector<std::string> lines = logLinesOf([] {
        CRebateCfg rebate;
        const RebateCfgData* d = rebate.GetData(1);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->monthCardPrice, 30);  // truncated
        EXPECT_EQ(d->honorCardPrice, 98);
        EXPECT_EQ(d->ammount[0], 60);  // plain products, ascending
        EXPECT_EQ(d->ammount[1], 600);
        EXPECT_EQ(d->ammount[2], 33);  // the rest from the columns
        EXPECT_EQ(d->ammount[9], 100);
        EXPECT_EQ(d->monthcardgold, 300);
        EXPECT_EQ(d->ShowNum, 6);
        EXPECT_EQ(d->rebate[0], 5);
        EXPECT_EQ(d->first[9], 9);
        EXPECT_EQ(rebate.GetData(2)->monthCardPrice, 30);  // in every row
        EXPECT_EQ(rebate.GetData(3), nullptr);
    });
    bool month = false, honour = false;
    for (const std::string& l : lines) {
        month = month || l.find("====monthcard price=30.900000") != std::string::npos;
        honour = honour || l.find("====zhizuncard price=98.000000") != std::string::npos;
    }
    EXPECT_TRUE(month);
    EXPECT_TRUE(honour);

    // With the hooks emptied, a new config shows the columns untouched: price 0 and a first amount
    // of 11 instead of 60.
    CRebateCfg::setHooks(CRebateCfgHooks{});
    CRebateCfg plain;
    EXPECT_EQ(plain.GetData(1)->monthCardPrice, 0);
    EXPECT_EQ(plain.GetData(1)->ammount[0], 11);
}

}  // namespace

namespace {

TEST_F(TowerRebateTest, TheStoreListsTheProductsOfTheRechargePlatformsRebateRow) {
    // Without a scene the recharge platform is 0.
    writeJson(R"({"group": "rebate", "tables": [{"name": "rebate",
        "columns": ["type", "ammount1", "ammount2", "monthcardgold", "forevercardgold", "ShowNum"],
        "rows": [[0, 65, 300, 300, 980, 2], [1, 10, 20, 0, 0, 2]]}]})");
    CRebateCfg::setHooks([&] {
        CRebateCfgHooks h;
        h.payList = [] {
            return std::vector<RebatePayEntry>{{"MONTH_CARD", 1, 30.f}, {"HONOR_CARD", 1, 98.f}};
        };
        return h;
    }());
    CIAPGoodsManager* store = CIAPGoodsManager::instance();
    store->init();
    // The hooks are static. They are emptied before the checks, since the ASSERT below can leave
    // the test early.
    CRebateCfg::setHooks(CRebateCfgHooks{});
    std::vector<std::string> ids;
    for (const CIOSBuyData& d : store->goods()) ids.push_back(d.m_productId);
    // The cards come first with their prices 30 and 98. The row's amounts 65 and 300 follow as 6
    // and 30, so one id stands twice.
    EXPECT_EQ(ids, (std::vector<std::string>{"com.tencent.brightwren.30", "com.tencent.brightwren.98",
                                             "com.tencent.brightwren.6", "com.tencent.brightwren.30"}));
    ASSERT_EQ(store->goods().size(), 4u);
    EXPECT_EQ(store->goods()[0].m_gold, 300);  // the month card's gold
    EXPECT_EQ(store->goods()[1].m_gold, 980);
    EXPECT_EQ(store->goods()[2].m_gold, 65);
}

}  // namespace
