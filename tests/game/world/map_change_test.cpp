// Entering the world and changing maps through the game server's messages: the base info
// makes the hero and enters the in-game state, each map change loads the map and places the
// hero, raises the loading screen after the first, removes the old map's actors, goes on with
// a cross-map walk and keeps the dungeon flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "TableWriter.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "common/BinTable.h"
#include "common/CText.h"
#include "common/GameState.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/PetCfg.h"
#include "common/WorldEntry.h"
#include "engine/FileUtils.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "game/Login/LoadingState.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/NPCMissionUI.h"
#include "gameui/OnlineSurveyUI/OnlineSurveyUI.h"
#include "gameui/TaskTeamTabUI.h"
#include "gameui/shouHuUI/shouHuUI.h"
#include "protocol/player.h"
#include "support/SceneFileWriter.h"
#include "support/SoundRequests.h"
#include "support/TempDir.h"

namespace tw = tablewriter;

namespace {

class Walker : public Charactor {
public:
    Walker(long long id, ACTORTYPE type) {
        setActorID(id);
        setActorType(type);
        Charactor::init();
        setStateForce(CharactorState_Idle, eDirection_Down);
    }
};

class MapChange : public ::testing::Test {
protected:
    void SetUp() override {
        scene = gametest::startGame();
        files = eng::FileUtils::getInstance();
        savedRoot = files->getResourceRoot();
        files->setResourceRoot(dir.path());
        // Field maps 1 and 2 joined by transports, dungeon 30 and map 56 (titles hidden).
        addMap(1, 1, {{2, 400, 400}});
        addMap(2, 1, {{1, 100, 100}});
        addMap(30, 2, {});
        addMap(56, 1, {});
        addMap(88, 2, {});
        addMap(109, 2, {});  // guard maps
        addMap(110, 2, {});
        std::vector<std::vector<tw::Cell>> table;
        for (const auto& [id, type] : types)
            table.push_back({id, type, "map" + std::to_string(id), id, "r", "m", "none", id == 2 ? 1 : 0});
        BinTable::Clear();
        ASSERT_TRUE(tw::writeGroup(
            dir.path(),
            tw::Group{"worldmaps",
                      {tw::Table{"mapsetting",
                                 {"id", "type", "name", "MapScn", "res", "MiniMap", "Music", "petsound"},
                                 table}}}));
        ASSERT_TRUE(MapSettingCfg::instance()->init("worldmaps"));
        MapCfg::instance()->init(&MapSettingCfg::instance()->getMap());

        CTaskTeamTabUI::instance()->setShowType(CTaskTeamTabUI::kShowQuests);
    }
    void TearDown() override {
        scene->ChangeState(GAME_STATE_LOGIN);
        gametest::frames(1);  // the in-game state object goes with this frame
        // No login server runs here: the login screen's connection-failure box goes.
        MessageBoxUI::deleteAllBox();
        BinTable::Clear();
        files->setResourceRoot(savedRoot);
    }

    struct Link {
        int dest, x, y;
    };
    void addMap(int id, int type, std::vector<Link> links) {
        testsupport::SceneSpec s;
        s.rows.assign(32, std::string(32, '.'));  // 4 x 4 tiles
        for (const Link& l : links)
            s.objects.push_back(
                testsupport::SceneObjectSpec{8, 900 + l.dest, l.x, 1024 - l.y, {l.dest, 100, 100, 0}});
        testsupport::writeFile(dir.file("Map/Map" + std::to_string(id) + ".scn"),
                               testsupport::writeSceneFile(s));
        types[id] = type;
    }
    CHero* enterWorld(int level = 30) {
        pk::PlayerBaseInfo info;
        info.playerId = 77;
        info.name = "Aster";
        info.level = static_cast<int16_t>(level);
        // As the enter-game answer leaves it: the loading state, load kind 0.
        GameScene::GetScene()->ChangeState(GAME_STATE_LOADING);
        CLoadingState::setLoadType(0);
        pk::OnPlayerBaseInfo(&info);
        CHero* hero = dynamic_cast<CHero*>(GameScene::GetActorManager()->GetHero());
        if (hero) hero->setSpeed(400);
        return hero;
    }
    // Layouts of the sample content under the resource root.
    void useLayouts(std::initializer_list<const char*> names) {
        std::filesystem::create_directories(dir.file("UI"));
        for (const char* name : names)
            std::filesystem::copy_file(std::string(WORLD_FIXTURE_DIR) + "/plain/UI/" + name + ".ui",
                                       dir.file(std::string("UI/") + name + ".ui"));
    }
    static int tabShowType() { return CTaskTeamTabUI::instance()->getShowType(); }
    static void changeMap(int m, long long server, int x, int y) {
        pk::ChangeMap msg;
        msg.mapDataId = m;
        msg.mapId = server;
        msg.x = static_cast<int16_t>(x);
        msg.y = static_cast<int16_t>(y);
        pk::OnChangeMap(&msg);
    }
    static CGameState* game() { return dynamic_cast<CGameState*>(GameScene::GetScene()->GetState()); }

    GameScene* scene = nullptr;
    eng::FileUtils* files = nullptr;
    std::string savedRoot;
    testsupport::TempDir dir;
    std::map<int, int> types;
};

}  // namespace

TEST_F(MapChange, TheBaseInfoEntersTheWorldOnlyForARealId) {
    pk::PlayerBaseInfo none;
    none.playerId = 0;
    pk::OnPlayerBaseInfo(&none);
    EXPECT_NE(scene->GetCurState(), GAME_STATE_GAME);
    EXPECT_EQ(GameScene::GetActorManager()->GetHero(), nullptr);

    CHero* hero = enterWorld();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_GAME);
    EXPECT_EQ(hero->GetName(), "Aster");
    EXPECT_EQ(hero->getActorID(), 77);
    EXPECT_EQ(GameScene::GetActorManager()->FindActor(77), hero);
    EXPECT_EQ(CRouting::instance()->getHero(), hero);
    // The base info sets up the online survey and the daily window (hidden), not the entry.
    EXPECT_NE(OnlineSurveyUI::existing(), nullptr);
    EXPECT_NE(CDailyUI::existing(), nullptr);
}

// The holiday short button, which the main screen shows before the hero exists, waits for a
// hero of level 30.
TEST_F(MapChange, TheHolidayButtonWaitsForAHeroOfLevelThirty) {
    useLayouts({"PlayerHead", "Main_Map"});  // the main screen's head and map corner
    struct Case {
        int level;
        bool shown;
    } cases[] = {{29, false}, {30, true}};
    for (const Case& c : cases) {
        ASSERT_NE(enterWorld(c.level), nullptr);
        const UI* button = CGameMainUI::object().shortButton(CGameMainUI::eMainShortBtn_Hdbf).widget;
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), c.shown) << "level " << c.level;
        scene->ChangeState(GAME_STATE_LOGIN);
        gametest::frames(1);
        MessageBoxUI::deleteAllBox();
    }
}

// The first map of an entry that no table knows leaves no world without a map: the entry
// fails with the box of a refused entry and the login screen.
TEST_F(MapChange, AnUnknownFirstMapEndsTheEntryAtTheLoginScreen) {
    useLayouts({"MessageBoxUI"});
    gametest::inFreshProcess([&] {
        ASSERT_EQ(GameScene::GetCurMap()->getMapData(), nullptr);  // no map loaded yet
        // Numbered texts "T<n>", so that the box shows which text it holds.
        std::string pool;
        for (int i = 0; i < 200; ++i) pool += "T" + std::to_string(i) + "^";
        ASSERT_TRUE(testsupport::writeFile(dir.file("Data/Config/gameUTF8.text"), pool));
        CText::Instance()->Uninit();
        ASSERT_TRUE(CText::Instance()->Init());
        ASSERT_NE(enterWorld(), nullptr);
        MessageBoxUI::deleteAllBox();
        const size_t logBefore = gametest::logText().size();
        changeMap(999, 5003, 10, 10);
        const std::string added = gametest::logText().substr(logBefore);
        EXPECT_NE(added.find("OnChangeMap: map 999 (server 5003) has no settings row; refused\n"),
                  std::string::npos)
            << added;
        EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOGIN);
        // The box of the refused entry (the login screen adds its own about the missing
        // login layouts of this fixture).
        const auto& boxes = MessageBoxUI::getBoxs();
        ASSERT_FALSE(boxes.empty());
        ASSERT_NE(boxes.front()->getContentText(), nullptr);
        EXPECT_EQ(boxes.front()->getContentText()->getText(), "T120");
        EXPECT_EQ(GameScene::GetActorManager()->GetHero(), nullptr);
    });
}

TEST_F(MapChange, EachArrivalLoadsTheMapPlacesTheHeroAndLaterOnesShowTheLoadingScreen) {
    // The scene's map lives for the process and keeps what an earlier test loaded.
    const MapData* before = GameScene::GetCurMap()->getMapData();
    const auto serverBefore = GameScene::GetCurMap()->getServerMapID();
    ASSERT_NE(serverBefore, 5001);
    changeMap(1, 5001, 200, 200);  // no hero yet: nothing
    EXPECT_EQ(GameScene::GetCurMap()->getMapData(), before);
    EXPECT_EQ(GameScene::GetCurMap()->getServerMapID(), serverBefore);

    CHero* hero = enterWorld();
    ASSERT_NE(hero, nullptr);
    game()->OnDraw();
    gametest::frames(2);  // the first loading ends
    ASSERT_FALSE(game()->isLoading());

    auto* other = new Walker(500, ACTORTYPE_MONSTER);
    GameScene::GetActorManager()->AddActor(other);
    other->release();

    changeMap(1, 5001, 200, 300);
    Map* map = GameScene::GetCurMap();
    EXPECT_EQ(map->getMapID(), 1);
    EXPECT_EQ(map->getServerMapID(), 5001);
    EXPECT_EQ(hero->getPosition(), eng::Point(200, 300));
    EXPECT_TRUE(hero->isVisible());
    EXPECT_EQ(worldentry::curMapId(), 1);
    EXPECT_EQ(hero->getCurMap(), 1);
    EXPECT_EQ(CLoadingState::getLoadType(), 1);
    EXPECT_FALSE(game()->isLoading());  // the first map came with the loading state's screen
    EXPECT_EQ(GameScene::GetActorManager()->FindActor(500), nullptr);  // the old map's actors left
    EXPECT_EQ(GameScene::GetActorManager()->FindActor(77), hero);

    changeMap(2, 5002, 150, 150);
    EXPECT_EQ(map->getMapID(), 2);
    EXPECT_EQ(worldentry::lastMapId(), 1);
    EXPECT_EQ(hero->getCurMap(), 2);
    EXPECT_EQ(hero->getLastMapID(), 1);
    EXPECT_TRUE(game()->isLoading());  // a later map change raises the in-game loading

    // A map no table knows is refused with one log line: the hero, the current map and the
    // loaded map stay as they were.
    game()->OnDraw();
    gametest::frames(2);
    const size_t logBefore = gametest::logText().size();
    changeMap(999, 5003, 10, 10);
    EXPECT_EQ(map->getMapID(), 2);
    EXPECT_EQ(map->getServerMapID(), 5002);
    EXPECT_EQ(worldentry::curMapId(), 2);
    EXPECT_EQ(worldentry::lastMapId(), 1);
    EXPECT_EQ(hero->getCurMap(), 2);
    EXPECT_EQ(hero->getLastMapID(), 1);
    EXPECT_EQ(hero->getPosition(), eng::Point(150, 150));
    EXPECT_FALSE(game()->isLoading());
    const std::string added = gametest::logText().substr(logBefore);
    const std::string refused = "OnChangeMap: map 999 (server 5003) has no settings row; refused\n";
    ASSERT_NE(added.find(refused), std::string::npos) << added;
    EXPECT_EQ(added.find(refused, added.find(refused) + 1), std::string::npos) << added;
    EXPECT_EQ(added.find("OnChangeMap from map"), std::string::npos) << added;
}

// The end of a loading screen on a map whose settings ask for it lets the fighting companion
// greet the arrival with one of its sounds, once the hero is above level 10.
TEST_F(MapChange, TheFightingCompanionGreetsAMapThatAsksForItAtTheLoadingsEnd) {
    ASSERT_TRUE(tw::writeGroup(
        dir.path(),
        tw::Group{"companions",
                  {tw::Table{"petinitial",
                             {"petID", "petName", "sound1", "sound2", "sound3", "sound4", "sound5"},
                             {{100, "Pup", "yip", "yip", "yip", "yip", "yip"}}}}}));
    ASSERT_TRUE(PetInitialCfg::instance()->init("companions"));
    CHero* hero = enterWorld();
    ASSERT_NE(hero, nullptr);
    game()->OnDraw();
    gametest::frames(2);  // the first loading ends
    pk::PetProperty roster;
    pk::AssistantPetInfo card;
    card.petId = 900;
    card.petDataId = 100;
    card.location = 1;
    roster.pets = {card};
    CHeroPet::instance()->onPlayerAllPetInfo(roster);
    hero->setPetID(900);
    const struct {
        int map, level;
        bool greets;
    } cases[] = {{2, 30, true}, {1, 30, false}, {2, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map * 100 + c.level);
        hero->setLevel(c.level);
        changeMap(c.map == 2 ? 1 : 2, 6000, 100, 100);  // from the other map
        game()->OnDraw();
        gametest::frames(2);
        changeMap(c.map, 6001, 100, 100);
        const auto sounds = testsupport::soundsAskedWhile([&] {
            game()->OnDraw();
            gametest::frames(2);
        });
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Music/yip.spd"), c.greets ? 1 : 0);
        ASSERT_FALSE(game()->isLoading());
    }
    hero->setPetID(0);
    CHeroPet::instance()->unInit();
    PetInitialCfg::instance()->init("petinitial");
}

TEST_F(MapChange, ACrossMapWalkGoesOnAfterTheMapChangeAndEndsThere) {
    CHero* hero = enterWorld();
    ASSERT_NE(hero, nullptr);
    changeMap(1, 1, 100, 100);
    CRouting* router = CRouting::instance();
    ASSERT_TRUE(router->runNavigation(2, eng::Point(700, 600)));
    auto* routing = static_cast<HeroRoutingModule*>(hero->GetRoutingModule());
    routing->CheckTargetPosition();
    ASSERT_FALSE(routing->GetPathList()->empty());
    EXPECT_EQ(routing->GetPathList()->back().points.back(),
              eng::Point(400 / 32 * 32 + 16, 400 / 32 * 32 + 16));

    changeMap(2, 2, 120, 120);  // the server moved the hero through the transport
    routing->CheckTargetPosition();
    ASSERT_FALSE(routing->GetPathList()->empty());
    EXPECT_EQ(routing->GetPathList()->back().points.back(),
              eng::Point(700 / 32 * 32 + 16, 600 / 32 * 32 + 16));
    for (int i = 0; i < 400; ++i) {
        routing->CheckTargetPosition();
        hero->update(0.05f);
    }
    ASSERT_TRUE(routing->GetPathList()->empty());

    // Back on map 1 by other means: the finished route sends the hero nowhere.
    changeMap(1, 1, 300, 300);
    routing->CheckTargetPosition();
    EXPECT_TRUE(routing->GetPathList()->empty());
    EXPECT_EQ(hero->getPosition(), eng::Point(300, 300));
}

TEST_F(MapChange, ADungeonHidesTheTrackerAndLeavingItShowsItAndClearsTheRouteOnce) {
    CHero* hero = enterWorld();
    ASSERT_NE(hero, nullptr);
    changeMap(1, 1, 100, 100);
    EXPECT_EQ(tabShowType(), CTaskTeamTabUI::kShowQuests);
    changeMap(30, 3, 100, 100);
    EXPECT_EQ(tabShowType(), CTaskTeamTabUI::kCollapsed);
    EXPECT_TRUE(worldentry::trackerHidden());
    EXPECT_TRUE(worldentry::clearPathPending());
    ASSERT_TRUE(CRouting::instance()->runNavigation(0, eng::Point(500, 500)));
    EXPECT_NE(CRouting::instance()->getHero(), nullptr);
    changeMap(1, 1, 100, 100);
    EXPECT_EQ(tabShowType(), CTaskTeamTabUI::kShowQuests);
    EXPECT_FALSE(worldentry::trackerHidden());
    EXPECT_FALSE(worldentry::clearPathPending());
    hero->GetRoutingModule()->CheckTargetPosition();
    EXPECT_TRUE(static_cast<HeroRoutingModule*>(hero->GetRoutingModule())->GetPathList()->empty());
    // Only the first other map opens the tab again: a team page chosen meanwhile stays.
    CTaskTeamTabUI::instance()->setShowType(CTaskTeamTabUI::kShowTeam);
    changeMap(2, 2, 100, 100);
    EXPECT_EQ(tabShowType(), CTaskTeamTabUI::kShowTeam);
}

TEST_F(MapChange, DungeonsThatStartAutomaticPlayHoldTheQuestAutoRun) {
    ASSERT_NE(enterWorld(), nullptr);
    struct Case {
        int map;
        bool held;
    } cases[] = {{30, true}, {1, false}, {88, false}, {30, true}, {2, false}};
    for (const Case& c : cases) {
        changeMap(c.map, c.map, 100, 100);
        EXPECT_EQ(CNPCMissionUI::object().getMapState(), c.held) << "map " << c.map;
    }
}

// A revive in town marks the hero for one map change only, wherever it leads; a potion bought on
// the way home holds the potions back only until the next map.
TEST_F(MapChange, TheDeathMarkAndThePurchaseHoldLastOneMapChange) {
    CHero* hero = enterWorld();
    ASSERT_NE(hero, nullptr);
    changeMap(1, 1, 100, 100);
    hero->setGangGangDead(true);
    hero->setBuckHome(true);
    changeMap(2, 2, 100, 100);
    EXPECT_FALSE(hero->getGangGangDead());
    EXPECT_FALSE(hero->getBuckHome());
}

TEST_F(MapChange, TitlesHideOnTheArenaMapsAndComeBackAfterThem) {
    CHero* hero = enterWorld();
    ASSERT_NE(hero, nullptr);
    changeMap(1, 1, 100, 100);
    EXPECT_TRUE(hero->isTitleVisible());
    changeMap(56, 56, 100, 100);
    EXPECT_FALSE(hero->isTitleVisible());
    changeMap(1, 1, 100, 100);
    EXPECT_TRUE(hero->isTitleVisible());
}

TEST_F(MapChange, RefusedEntriesPickTheirTip) {
    struct Case {
        int code;
        int text;
    };
    const Case cases[] = {{-1, 447}, {-8, 508}, {-12, 669}, {-15, 1556}, {-19, 2076}, {-36, 3319},
                          {14, 794}, {0, 0},    {1, 0},     {-13, 0},    {-27, 0},    {-34, 0}};
    for (const Case& c : cases) EXPECT_EQ(worldentry::enterMapFailText(c.code), c.text) << c.code;
}

// The guard banner hides on every map change, to another guard map too, until the next wave's
// result shows it again.
TEST_F(MapChange, TheGuardBannerHidesOnEveryMapChange) {
    useLayouts({"Guard_Tips"});
    ASSERT_NE(enterWorld(), nullptr);
    changeMap(109, 109, 100, 100);
    shouHuUI* guard = shouHuUI::Instance();
    ASSERT_NE(guard, nullptr);
    ASSERT_NE(guard->getBanner(), nullptr);
    for (int next : {110, 109, 1}) {
        guard->updateGuardTipText(1, 30, 5, 60);
        ASSERT_TRUE(guard->getBanner()->isVisible()) << next;
        changeMap(next, next, 100, 100);
        EXPECT_FALSE(guard->getBanner()->isVisible()) << next;
    }
}
