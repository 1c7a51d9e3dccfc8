// The camp battlefield follows the map loading: the map moves the battle's state as maps of
// type 4 are entered and left, and the panel draws each state it hears.

#include <gtest/gtest.h>

#include "BattleEnv.h"
#include "common/MapCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Battle/BattleState.h"
#include "game/Map/Map.h"

namespace {

class BattleMapTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        MapCfg::instance()->init(&MapSettingCfg::instance()->getMap());
        registry.makeCurrent();
    }
    void TearDown() override {
        for (Map* m : maps) {
            if (registry.getMap() == m) registry.setMap(nullptr);
            m->release();
        }
        registry.onGameStateLeave();
        BattleTest::TearDown();
    }
    // A fresh map node (no previous map) or the same node moving on to the next map.
    void load(int mapId, bool fresh = false) {
        if (fresh || maps.empty()) {
            Map* map = Map::create();
            map->retain();
            map->setActorManager(&registry);
            registry.setMap(map);
            maps.push_back(map);
        }
        maps.back()->initialize(MapSettingCfg::instance()->getMapSettingCfgData(mapId));
    }
    ActorManager registry;
    std::vector<Map*> maps;
};

TEST_F(BattleMapTest, EnteringAndLeavingTheBattlefieldMap) {
    const int field = 1, battlefield = kMap;
    // The first map of play keeps "may enter" and clears every other state.
    const struct {
        int before, after;
    } first[] = {{CBattleUI::BATTLE_STATE_CAN_ENTER, CBattleUI::BATTLE_STATE_CAN_ENTER},
                 {CBattleUI::BATTLE_STATE_ENROLLED, CBattleUI::BATTLE_STATE_NONE},
                 {CBattleUI::BATTLE_STATE_END, CBattleUI::BATTLE_STATE_NONE}};
    for (const auto& c : first) {
        ui->ChangeState(c.before);
        load(field, true);
        EXPECT_EQ(ui->getState(), c.after) << c.before;
    }
    // In, fighting; out during the fight: may enter again.
    ui->ChangeState(CBattleUI::BATTLE_STATE_CAN_ENTER);
    load(battlefield);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_FIGHTING);
    load(field);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_CAN_ENTER);
    // In again, the battle ends, out: nothing left.
    load(battlefield);
    pk::GS2U_BattleEnd end;
    pk::OnGS2U_BattleEnd(&end);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_END);
    // The panel draws the state the map set: leaving puts the score bar away.
    ASSERT_NE(ui->scoreRoot(), nullptr);
    ui->scoreRoot()->setVisible(true);
    load(field);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_NONE);
    EXPECT_EQ(BattleState::get().getState(), CBattleUI::BATTLE_STATE_NONE);
    EXPECT_FALSE(ui->scoreRoot()->isVisible());
    // Moving between ordinary maps leaves an enrolment alone.
    enrolled();
    load(field);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_ENROLLED);
}

}  // namespace
