// The scene's map node: made with the scene under the interface, reached through GameScene,
// ticked by the in-game state while no loading screen is up, emptied when the world is left.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameHarness.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "common/GameState.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "game/Login/UnreadableFiles.h"
#include "game/Map/Camera.h"
#include "game/Map/Map.h"
#include "support/SceneFileWriter.h"
#include "support/TempDir.h"

using gametest::frames;
using gametest::startGame;

// The static getters and the scene's own accessor must give the same map, and the camera is the
// one that map owns. The map is a child of the scene with a lower z order than the interface, so
// the interface is drawn over it.
TEST(WorldMap, TheSceneOwnsOneMapUnderTheInterface) {
    GameScene* scene = startGame();
    Map* map = GameScene::GetCurMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(scene->GetMap(), map);
    EXPECT_EQ(GameScene::GetCamera(), map->GetCamera());
    EXPECT_EQ(map->getParent(), scene);
    EXPECT_LT(map->getZOrder(), GameScene::GetUI()->getZOrder());
}

// Builds a small map in a temporary folder and follows its tiles from waiting behind the loading
// screen, through ticking, to release. The resource root belongs to a shared object, so it is
// saved here and put back at the end.
TEST(WorldMap, TheInGameStateTicksTheMapAndLeavingTheWorldEmptiesIt) {
    GameScene* scene = startGame();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string root = files->getResourceRoot();
    testsupport::TempDir dir;
    files->setResourceRoot(dir.path());
    testsupport::SceneSpec spec;
    spec.rows.assign(64, std::string(64, '.'));  // 8 x 8 tiles
    testsupport::writeFile(dir.file("Map/Map9001.scn"), testsupport::writeSceneFile(spec));
    // The table is static because its address is passed to MapCfg, a singleton that outlives the
    // test body; a local map would be gone when the test returns.
    static std::map<int, MapSettingData> rows;
    rows[9001].id = 9001;
    rows[9001].mapScnFile = "Map9001.scn";
    rows[9001].res = "w";
    MapCfg::instance()->init(&rows);

    scene->ChangeState(GAME_STATE_GAME);
    auto* game = dynamic_cast<CGameState*>(scene->GetState());
    ASSERT_NE(game, nullptr);
    Map* map = GameScene::GetCurMap();
    map->initialize(&rows[9001]);
    map->SetCameraTarget(eng::Point(1000, 1000));

    frames(1);  // the loading screen is up: the map waits
    EXPECT_EQ(map->liveTileCount(), 0u);
    // The loading needs a draw as well as frames to finish, and the test makes that draw itself.
    // Two more frames then end it and tick the map.
    game->OnDraw();
    frames(2);
    ASSERT_FALSE(game->isLoading());
    EXPECT_GT(map->liveTileCount(), 0u);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The camera position is the left edge of the view, not its centre, so a target at x 1000 puts
    // it half a window width to the left.
    EXPECT_FLOAT_EQ(map->GetCamera()->getCurPos().x, 1000.f - win.width / 2);

    scene->ChangeState(GAME_STATE_LOGIN);
    // Leaving must drop the slots as well as the live tiles; a count of zero live tiles alone
    // could still leave the old map's grid in place.
    EXPECT_EQ(map->liveTileCount(), 0u);
    EXPECT_EQ(map->tileSlotCount(), 0u);
    files->setResourceRoot(root);
}

// A scene file larger than a map can be is refused, and the loading's end offers the repair the
// other damaged files have.
TEST(WorldMap, AMapRefusedAsDamagedOffersTheRepairOnceItsLoadingEnds) {
    GameScene* scene = startGame();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string root = files->getResourceRoot();
    testsupport::TempDir dir;
    files->setResourceRoot(dir.path());
    testsupport::SceneSpec spec;
    // Each row is one cell wider than the limit, so the width alone makes the file too large.
    spec.rows.assign(24, std::string(kMaxMapCells + 1, '.'));
    testsupport::writeFile(dir.file("Map/Map9002.scn"), testsupport::writeSceneFile(spec));
    static std::map<int, MapSettingData> rows;
    rows[9002].id = 9002;
    rows[9002].mapScnFile = "Map9002.scn";
    rows[9002].res = "w";
    MapCfg::instance()->init(&rows);
    // The row is already marked damaged before any map is initialized from it.
    ASSERT_TRUE(MapCfg::instance()->getMapCfgData(9002)->damaged);

    scene->ChangeState(GAME_STATE_GAME);
    auto* game = dynamic_cast<CGameState*>(scene->GetState());
    ASSERT_NE(game, nullptr);
    Map* map = GameScene::GetCurMap();
    map->initialize(&rows[9002]);
    EXPECT_EQ(map->tileSlotCount(), 0u);
    const std::string notice = login::UnreadableText("Map/Map9002.scn");
    // Counts only the boxes that carry this file's notice, so an unrelated message box can't
    // change the result.
    auto noticesShown = [&] {
        size_t n = 0;
        for (MessageBoxUI* box : MessageBoxUI::getBoxs())
            if (box->getContentText() && box->getContentText()->getText().find(notice) != std::string::npos)
                ++n;
        return n;
    };
    // The refusal has happened by now, but the notice must wait until the loading screen has gone.
    EXPECT_EQ(noticesShown(), 0u);
    game->OnDraw();
    frames(2);
    ASSERT_FALSE(game->isLoading());
    EXPECT_EQ(noticesShown(), 1u);
    MessageBoxUI::deleteAllBox();
    scene->ChangeState(GAME_STATE_LOGIN);
    // The mark sits in the shared table's entry and does not end with the test, so it is cleared
    // by hand.
    MapCfg::instance()->getMapCfgData(9002)->damaged = false;
    files->setResourceRoot(root);
}
