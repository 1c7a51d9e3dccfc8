// The camp battlefield follows the map loading: the map's battle hooks, set as the game's
// wiring sets them, move the state machine as maps of type 4 are entered and left.

#include <gtest/gtest.h>

#include "BattleEnv.h"
#include "common/MapCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Map/Map.h"

namespace {

class BattleMapTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        saved = Map::hooks();
        MapHooks h = saved;
        h.getBattleState = [] { return CBattleUI::instance()->getState(); };
        h.changeBattleState = [](int state) { CBattleUI::instance()->ChangeState(state); };
        Map::setHooks(h);
        MapCfg::instance()->init(&MapSettingCfg::instance()->getMap());
        registry.makeCurrent();
    }
    void TearDown() override {
        for (Map* m : maps) {
            if (registry.getMap() == m) registry.setMap(nullptr);
            m->release();
        }
        Map::setHooks(saved);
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
    MapHooks saved;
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
    load(field);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_NONE);
    // Moving between ordinary maps leaves an enrolment alone.
    enrolled();
    load(field);
    EXPECT_EQ(ui->getState(), CBattleUI::BATTLE_STATE_ENROLLED);
}

}  // namespace
