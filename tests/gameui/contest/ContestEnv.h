#pragma once
// The contest and territory war windows on the widget harness: the sample layouts, map,
// territory and item tables written by the tests, a text pool whose entry n reads "T<n>" (with
// the formats the windows fill), a hero on a chosen map with a guild, other players around him,
// and a game-server stand-in on 127.0.0.1.

#include <memory>
#include <string>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/CrossServerCfg.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Player.h"
#include "game/Contest/ContestState.h"
#include "gameui/ChampionUI/ChampionSituation.h"
#include "gameui/ChampionUI/ChampionUI.h"
#include "gameui/ChampionUI/KillRank.h"
#include "gameui/ChampionUI/LYBattleUI.h"
#include "support/TestHero.h"
#include "support/TestMap.h"

namespace contesttest {

inline std::string poolText(int n) {
    switch (n) {
        case 1703:
            return "%d/%d %d:%02d-%d:%02d %s";
        case 980:
            return "%d min";
        case 1704:
            return "Lv%d";
        case 2618:
            return "%d/%d";
        case 1139:
            return "#%d";
        default:
            return "T" + std::to_string(n);
    }
}

// Maps: 54 a contest map, 60 a plain field, 171 the guard map (rewards 500, 999 unknown, 501, 0),
// 8001 and 8002 territory maps (type 6), 8003 a territory row without map settings.
inline const char* kMaps = R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
    "columns": ["id", "type", "name", "descript", "DropItem1", "DropItem2", "DropItem3", "DropItem4"],
    "rows": [[54, 2, "Arena", "", 0, 0, 0, 0], [60, 1, "Field", "", 0, 0, 0, 0],
             [171, 2, "Gate", "", 500, 999, 501, 0],
             [8001, 6, "North Keep", "The north keep", 0, 0, 0, 0],
             [8002, 6, "South Keep", "The south keep", 0, 0, 0, 0]]}]})";

inline const char* kTerritory = R"({"group": "territoryWar", "tables": [{"name": "territoryWar",
    "columns": ["mapid", "revive_x1", "revive_y1", "revive_x2", "revive_y2", "level", "awardItem", "awardCount"],
    "rows": [[8001, 1, 1, 2, 2, 40, 500, 3], [8002, 1, 1, 2, 2, 60, 501, 1], [8003, 1, 1, 2, 2, 10, 500, 1]]}]})";

inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[500, "Banner", 3, 1, 2, 500, 0, 99], [501, "Seal", 3, 1, 3, 501, 0, 99]]}]})";

using gameuitest::readLE;

class ContestTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        writeGroup(kMaps);
        writeGroup(kTerritory);
        writeGroup(kItems);
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        ASSERT_GT(TerritoryWarCfg::instance()->init("territoryWar"), 0);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        registry.makeCurrent();
        world = std::make_unique<testsupport::TestMap>(registry, 54);
        hero = testsupport::makeTestHero(50, 1);
        hero->setActorID(1);
        hero->setGuildID(70);
        hero->setguildRank(2);
        registry.AddActor(hero);
        registry.SetHero(hero);
        MessageTips::instance()->unInit();
    }
    void TearDown() override {
        ChampionUI::object().unInit();
        // The owners outlive the page and the world by design: an empty list clears them, so
        // that the next test starts without the owners this one was sent.
        pk::GS2U_MapOwnerInfoList noOwners;
        CChampionSituation::object().updateGuildInfo(&noOwners);
        CChampionSituation::object().unInit();
        CKillRank::object().unInit();
        ContestState::get().reset();
        LYBattleUI::object().uninit();
        registry.onGameStateLeave();
        world.reset();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // A hub page loaded as a root of its own.
    UI* loadPage(const char* name) {
        UI* page = UIManager::Instance()->loadUI(name, true, 0);
        EXPECT_NE(page, nullptr) << name;
        return page;
    }
    ChampionUI* contestPage() {
        ChampionUI* c = &ChampionUI::object();
        c->SetUI(loadPage("wulindashi_mengzhu.ui"));
        return ChampionUI::instance();
    }
    CChampionSituation* warPage() {
        CChampionSituation* s = &CChampionSituation::object();
        s->SetUI(loadPage("wulindashi_zhengduo.ui"));
        s->init();
        return s;
    }
    CPlayer* addPlayer(long long id, long long guild, unsigned stateFlags = 0) {
        CPlayer* p = CPlayer::node();
        p->setActorID(id);
        p->setGuildID(guild);
        p->SetName("P" + std::to_string(id));
        if (stateFlags) p->setStateFlag(stateFlags);
        registry.AddActor(p);
        return p;
    }
    std::vector<testsupport::SentFrame> sentOf(int id, size_t expected) {
        return gameuitest::framesWithId(*m_server, id, expected);
    }
    std::vector<testsupport::SentFrame> sentOf(int id) { return gameuitest::framesWithId(*m_server, id); }
    static std::string textOf(UI* root, const char* name) {
        UI* w = root ? root->findUI(name) : nullptr;
        return w ? w->getText() : std::string("<none>");
    }
    static bool shown(UI* root, const char* name) {
        UI* w = root ? root->findUI(name) : nullptr;
        return w && w->isVisible();
    }
    ActorManager registry;
    // The registry's map, id 54 unless a case changes it.
    std::unique_ptr<testsupport::TestMap> world;
    CHero* hero = nullptr;
};

}  // namespace contesttest
