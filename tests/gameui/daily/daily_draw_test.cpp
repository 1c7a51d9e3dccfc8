// The daily window as drawn: the activity page shows its entries in the list area and its
// points strip; the dungeon page swaps the list and drops the strip, the tabs staying.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DrawnPanel.h"
#include "PanelEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "common/DailyCfg.h"
#include "common/Session/Session.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/DailyUI/DailyUI.h"
#include "support/TestHero.h"

namespace {

class DailyPageTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3000);
        hero = testsupport::enterTestHero(registry, 20);
        Session::get().setServerTime(1798538400.0);
        std::map<int, DailyData> rows;
        for (int id = 1; id <= 6; ++id) {
            DailyData d;
            d.id = id;
            d.type = 1;
            d.level = 1;
            d.name = "Activity " + std::to_string(id);
            d.image = "Icon/UIIcon/daily_escort.wen";
            d.time1 = "00:00--24:00";
            d.maxtimes = 3;
            d.expstar = id;
            rows[id] = d;
        }
        DailyCfg::instance()->setRows(rows);
    }
    void TearDown() override {
        CDailyUI::releaseIfBuilt();
        Session::get().setServerTime(0);
        DailyCfg::instance()->setRows({});
        registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    static void settle() {
        for (int i = 0; i < 30; ++i) CMainUIOpenCloseHandle::instance()->Update(0.05f);
    }
    ActorManager registry;
    CHero* hero = nullptr;
};

using DailyDrawTest = gameuitest::DrawnPanelTest<DailyPageTest>;

TEST_F(DailyDrawTest, TheDungeonPageSwapsTheListAndDropsThePointsStrip) {
    const auto empty = frame("daily_closed");
    CDailyUI* w = CDailyUI::instance();
    w->show(true, 2, true);
    settle();
    ASSERT_EQ(w->allActItems().size(), 6u);
    const auto activities = frame("daily_activities");
    // The window covers the screen's middle; its list holds six entries.
    EXPECT_GT(changed(empty, activities, 60, 130, 590, 240), 20000);
    w->updateUI(5);
    settle();
    const auto dungeons = frame("daily_dungeons");
    EXPECT_GT(changed(activities, dungeons, 60, 130, 590, 240), 5000);
    // The convert button of the points strip goes.
    EXPECT_GT(changed(activities, dungeons, 470, 540, 590, 584), 2000);
    // The tab strip keeps its place; only the pressed tabs differ.
    EXPECT_LT(changed(activities, dungeons, 860, 40, 910, 84), 200);
}

}  // namespace
