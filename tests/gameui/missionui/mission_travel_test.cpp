// The quest log's walk and teleport buttons: the walk hands the list's selection to the
// quest auto-run, the teleport checks the scroll or VIP
// level, the destination by the quest's state and the maps' entry rules, and sends the
// teleport request to a real server.
#include <tuple>

#include "MissionEnv.h"
#include "UI/UI/MessageTips.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "game/Task/NpcDialogState.h"
#include "protocol_server/player.h"
#include "support/BagItems.h"
#include "support/SceneFileWriter.h"

using namespace missiontest;

namespace {

// Extends the quest log fixture with what a journey needs: a map the hero can stand on, swapped
// through enterMap and leaveMap, and a list of the quest ids for which the dialogue's auto-run
// event fired. SetUp joins the listener and the tip texts, and TearDown undoes them before the
// base fixture goes.
class MissionTravel : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        g_autoRuns = &autoRuns;
        // The handler captures nothing and reaches the list through the static pointer, so the
        // pointer has to be set before the event can fire.
        walks.add(npcDialogEvents().dealTaskAutoRun, [](int id) { g_autoRuns->push_back(id); });
        setTexts(
            {{577, "no scroll"}, {581, "too low"}, {582, "too high"}, {535, "faction"}, {559, "dungeon"}});
    }
    void TearDown() override {
        testsupport::clearItems();
        leaveMap();
        // The subscription ends before the pointer is nulled, since the handler dereferences it
        // unchecked.
        walks.clear();
        g_autoRuns = nullptr;
        MissionTest::TearDown();
    }
    // Replaces the current map, if there is one. The retain is balanced by the release in
    // leaveMap, and actor manager and map are linked both ways before initialize runs.
    void enterMap(int id) {
        leaveMap();
        map = Map::create();
        map->retain();
        map->setActorManager(&registry);
        registry.setMap(map);
        map->initialize(MapSettingCfg::instance()->getMapSettingCfgData(id));
    }
    void leaveMap() {
        // With no map this does nothing, so both the first enterMap and a TearDown after a test
        // without maps can call it.
        if (!map) return;
        registry.setMap(nullptr);
        map->unInitialize();
        map->release();
        map = nullptr;
    }
    // Joins the queued tips without a separator, so callers check for emptiness or search for a
    // part.
    std::string tips() {
        std::string out;
        for (const std::string& t : MessageTips::instance()->getPendingTexts()) out += t;
        return out;
    }

    // The dialogue's walks the log asks for, heard on the dialogue's model.
    static inline std::vector<int>* g_autoRuns = nullptr;
    ModelSubscriptions walks;
    std::vector<int> autoRuns;
    Map* map = nullptr;
};

TEST_F(MissionTravel, TheWalkButtonClosesTheLogAndRunsTheListsSelection) {
    makeHero();
    load({quest(10, 0), quest(11, 0)});
    accept({10, 11});
    log()->Load();
    tick();
    // Row 11 is not the page's first quest, so the expected id can only come from the selection.
    click(row(11));
    click(find("taskOpFindPath"));
    tick();
    EXPECT_FALSE(CMissionUI::root()->isVisible());
    EXPECT_EQ(autoRuns, std::vector<int>{11});
}

TEST_F(MissionTravel, TeleportChecksTheScrollTheMapsAndTheQuestsState) {
    testsupport::SceneSpec scene;
    scene.rows.assign(16, std::string(16, '.'));
    ASSERT_TRUE(testsupport::writeFile(m_dir.file("Map/Map1.scn"), testsupport::writeSceneFile(scene)));
    // With a level 30 hero the limits are tested at their edges: minimum 30 admits, minimum 31 and
    // maximum 29 refuse. Each row names scene 1, so the single scene file serves them all.
    writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
        "columns": ["id", "type", "name", "MapScn", "PlayerEnter_MinLevel", "PlayerEnter_MaxLevel", "MapFaction"],
        "rows": [[1, 1, "Field", 1, 1, 99, -1], [5, 1, "Hills", 1, 1, 99, -1], [7, 1, "Pass", 1, 30, 99, -1],
                 [8, 1, "Peak", 1, 31, 99, -1], [9, 1, "Nursery", 1, 1, 29, -1],
                 [10, 1, "Keep", 1, 1, 99, 5], [11, 1, "Home", 1, 1, 99, 0], [6, 2, "Cave", 1, 1, 99, -1]]}]})");
    ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
    // The map table is built once a run, maybe before these rows were written.
    MapCfg::instance()->init(&MapSettingCfg::instance()->getMap());
    connect();
    CHero* hero = makeHero(30);
    CRouting::instance()->init(hero);

    // Quest 20 is offered (accept point on map k), 21 ready (deliver point), 22 in progress.
    auto offered = [](int map) {
        TaskSpec t = quest(20, 0);
        t.acceptMapId = map;
        t.acceptX = 40;
        t.acceptY = 50;
        return t;
    };
    TaskSpec ready = quest(21, 0);
    ready.deliverMapId = 5;
    ready.deliverX = 70;
    ready.deliverY = 80;
    TaskSpec going = quest(22, 0);
    // The needs are 1 and 3: counts of 1 and 0 leave the second aim open, while 1 and 3 leave
    // none.
    going.aims = {{2, 501, 1}, {2, 501, 3}};
    going.aims[0].mapId = 1;
    going.aims[0].x = 11;
    going.aims[0].y = 12;
    going.aims[1].mapId = 5;
    going.aims[1].x = 21;
    going.aims[1].y = 22;

    // A questMap of 0 marks the cases for quests 21 and 22, whose destinations come from their own
    // deliver point or aims.
    struct Case {
        const char* name;
        int scrolls, vip, here, questMap, quest;
        int firstAimHave, secondAimHave;
        std::string tip;
        int sentMap;  // 0: nothing sent
        int x, y;
    } cases[] = {
        {"no scroll, no VIP", 0, 0, 1, 5, 20, 0, 0, "no scroll", 0, 0, 0},
        {"one scroll, same map", 1, 0, 1, 1, 20, 0, 0, "", 1, 40, 50},
        {"VIP without a scroll", 0, 2, 1, 5, 20, 0, 0, "", 5, 40, 50},
        {"ready: the deliver point", 1, 0, 1, 0, 21, 0, 0, "", 5, 70, 80},
        {"first aim done: the second's point", 1, 0, 1, 0, 22, 1, 0, "", 5, 21, 22},
        {"first aim under way", 1, 0, 1, 0, 22, 0, 0, "", 1, 11, 12},
        {"every aim done: map 0 has no row", 1, 0, 1, 0, 22, 1, 3, "", 0, 0, 0},
        {"entry level met", 1, 0, 1, 7, 20, 0, 0, "", 7, 40, 50},
        {"entry level above the hero", 1, 0, 1, 8, 20, 0, 0, "too low", 0, 0, 0},
        {"top level below the hero", 1, 0, 1, 9, 20, 0, 0, "too high", 0, 0, 0},
        {"another faction's map", 1, 0, 1, 10, 20, 0, 0, "faction", 0, 0, 0},
        {"the hero's faction's map", 1, 0, 1, 11, 20, 0, 0, "", 11, 40, 50},
        {"out of a dungeon", 1, 0, 6, 5, 20, 0, 0, "dungeon", 0, 0, 0},
    };
    // Teleports within a map and between maps arrive as different messages, so the expectations
    // are kept apart, each in sending order.
    std::vector<std::tuple<int, int, int>> same, other;
    std::vector<int> runs;
    for (const Case& c : cases) {
        // Quests are reloaded for each case because states and aim counts are changed below.
        CTaskMgr::instance()->unLoad();
        CTaskMgr::instance()->Uninit();
        load({offered(c.questMap == 0 ? 1 : c.questMap), ready, going});
        // Quest 20 is left unaccepted, which keeps its accept point as the destination.
        accept({21, 22});
        CTaskMgr::GetTask(21)->setTaskState(TASKSTATE_READY);
        CTaskMgr::GetTask(22)->aims[0].haveCount = c.firstAimHave;
        CTaskMgr::GetTask(22)->aims[1].haveCount = c.secondAimHave;
        enterMap(c.here);
        // The scrolls lie in the bag of the item model.
        testsupport::clearItems();
        hero->setmaxEnabledBagCells(10);
        if (c.scrolls > 0) {
            ASSERT_TRUE(testsupport::layItem(1, CMissionUI::kTeleportItem, c.scrolls));
        }
        // Set in every case, also to 0, so the VIP level of an earlier case does not carry over.
        hero->setVIPLevel(static_cast<signed char>(c.vip));
        // Drops the tips of the previous case, which would otherwise be read as this one's.
        MessageTips::instance()->unInit();
        // The list grows over all cases, so each one compares against its size beforehand.
        const size_t before = autoRuns.size();
        log()->taskTeleporte(c.quest);
        if (c.tip.empty())
            EXPECT_EQ(tips(), "") << c.name;
        else
            EXPECT_NE(tips().find(c.tip), std::string::npos) << c.name << ": " << tips();
        if (c.sentMap != 0) {
            (c.sentMap == c.here ? same : other).emplace_back(c.sentMap, c.x, c.y);
            // A teleport that is sent also starts the quest's auto-run; a refused one must start
            // none.
            runs.push_back(c.quest);
            EXPECT_EQ(autoRuns.size(), before + 1) << c.name;
        } else {
            EXPECT_EQ(autoRuns.size(), before) << c.name;
        }
    }
    // Over the whole table the runs are 20, 20, 21, 22, 22, 20, 20: two teleports within map 1 and
    // five to other maps.
    EXPECT_EQ(autoRuns, runs);
    const auto sameSent = m_server->received<pk::srv::U2GS_TransForSameScence>(same.size());
    const auto otherSent = m_server->received<pk::srv::U2GS_TransByWorldMap>(other.size());
    // The sizes are asserted first because the loops below index the received requests by the
    // expected count.
    ASSERT_EQ(sameSent.size(), same.size());
    ASSERT_EQ(otherSent.size(), other.size());
    for (size_t i = 0; i < same.size(); ++i)
        EXPECT_EQ(std::make_tuple(sameSent[i].mapDataId, sameSent[i].x, sameSent[i].y), same[i]) << i;
    for (size_t i = 0; i < other.size(); ++i) {
        EXPECT_EQ(std::make_tuple(otherSent[i].mapDataId, otherSent[i].x, otherSent[i].y), other[i]) << i;
        EXPECT_EQ(otherSent[i].transType, 0);
    }
    // Takes the hero back out of the routing singleton, which was given the pointer above.
    CRouting::instance()->init(nullptr);
}

}  // namespace
