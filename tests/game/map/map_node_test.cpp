/*
 * Drives the Map node through entering, updating and leaving maps and checks what it sets up
 * around itself. A test writes a scene and a settings row through the fixture, passes the row to
 * initialize, places the camera and calls update, which moves the node and keeps tiles only near
 * the view. Map changes also reach the path seeker, the music, the HUD events, the battlefield
 * state and the actor registry. Several of these are shared by the whole process, so tests reset
 * what they change. Maps are measured in cells of 32 pixels and in tiles of 256.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapFixture.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorManager.h"
#include "game/Battle/BattleState.h"
#include "game/Map/BusPathSeeker.h"
#include "game/Map/Camera.h"
#include "game/Map/Map.h"
#include "game/Map/MapEvents.h"
#include "game/Map/MapTile.h"
#include "game/SceneObj/SceneObj.h"
#include "graphics/ScreenShake.h"

namespace {

// A mode the camera does not know: it stays where a test puts it.
constexpr int kCameraHeld = 99;

// The listeners are plain functions with nowhere to keep state, so their calls are collected here.
// A test has to clear the list before the steps it wants to measure.
std::vector<std::string> s_hudCalls;
void hudShow() {
    s_hudCalls.push_back("show");
}
void hudHide() {
    s_hudCalls.push_back("hide");
}
// The HUD's two copy-map events, recorded while `hud` holds them.
void listenAsHud(ModelSubscriptions& hud) {
    hud.add(mapEvents().instanceLeft, &hudShow);
    hud.add(mapEvents().instanceEntered, &hudHide);
}

// The states heard by the battle listener, in order; cleared by the test that uses it.
std::vector<int> s_battleChanges;
void changeBattle(int s) {
    s_battleChanges.push_back(s);
}

// The extra reference keeps the map alive for the whole test, so each caller must end with
// release.
Map* newMap() {
    Map* map = Map::create();
    map->retain();
    return map;
}

// The mode is set first, so that the updates that follow neither pull the camera to a target nor
// clamp it to the bounds.
void place(Map* map, float x, float y) {
    map->SetCameraType(kCameraHeld);
    map->GetCamera()->setCurPos(eng::Point(x, y));
}

}  // namespace

// Columns and rows are the screen in tiles, rounded up, plus one for a view that starts inside a
// tile: 960 / 256 gives 4 + 1 = 5. Rows count from the top while the camera's y counts from the
// bottom. In the third case 2560 - 1100 = 1460 pixels lie above the view's lower edge, 5 whole
// tiles, and 5 less 3 screen tiles makes row 2 the first.
TEST(MapTileWindow, ColumnsAndRowsAroundTheCamera) {
    struct Case {
        const char* name;
        eng::Point cam;
        eng::Size screen;
        int heightInTile;
        Map::TileWindow expected;
    } cases[] = {
        {"960 x 640 at the origin", {0, 0}, {960, 640}, 10, {0, 5, 7, 4}},
        {"1024 x 768: whole tiles across", {0, 0}, {1024, 768}, 10, {0, 5, 7, 4}},
        {"camera inside the map", {600, 1100}, {960, 640}, 10, {2, 5, 2, 4}},
        {"zoomed in to 480 x 320", {256, 256}, {480, 320}, 8, {1, 3, 5, 3}},
    };
    for (const Case& c : cases) {
        const Map::TileWindow w = Map::tileWindowFor(c.cam, c.screen, c.heightInTile);
        EXPECT_EQ(w.firstColumn, c.expected.firstColumn) << c.name;
        EXPECT_EQ(w.columns, c.expected.columns) << c.name;
        EXPECT_EQ(w.firstRow, c.expected.firstRow) << c.name;
        EXPECT_EQ(w.rows, c.expected.rows) << c.name;
    }
}

// Flags 1 and 2 map to 1853 and 1852, so the text id cannot be computed by adding the flag to a
// base. Flags outside 0 to 4 give 0.
TEST(MapPkTip, TextByKillFlag) {
    const int expected[][2] = {{0, 1851}, {1, 1853}, {2, 1852}, {3, 1854}, {4, 1855}, {5, 0}, {-1, 0}};
    for (const auto& e : expected) EXPECT_EQ(Map::pkTipTextFor(e[0]), e[1]) << e[0];
}

// Queries can come before any map is entered, so each needs an answer without map data. Cost -1
// means blocked, and the size reported by getTileSize is that of a cell, known even now.
TEST_F(MapNodeTest, BeforeTheFirstMapEveryCellIsBlocked) {
    Map* map = newMap();
    EXPECT_FALSE(map->CanWalkThrough(0, 0));
    EXPECT_FALSE(map->IsTransparent(0, 0));
    EXPECT_EQ(map->getCost(3, 3), -1);
    EXPECT_EQ(map->getStations(), nullptr);
    EXPECT_EQ(map->getMaxStationId(), 0);
    EXPECT_EQ(map->getHeightInPixel(), 0);
    EXPECT_FALSE(map->isMapPackgeNeedUpdate());
    int w = 0, h = 0;
    map->getTileSize(&w, &h);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 32);
    map->update(0.025f);  // nothing to do, nothing fails
    EXPECT_EQ(map->tileSlotCount(), 0u);
    map->release();
}

// Row i of the text is cell row 7 - i. A transparent cell can be walked through and costs 1, like
// an open one.
TEST_F(MapNodeTest, WalkAndTransparencyCountRowsFromTheBottom) {
    testsupport::SceneSpec s = openScene(1, 1);  // 8 x 8 cells
    s.rows[0] = "#.......";                      // top row: cell (0, 7) blocked
    s.rows[4] = ".~#.....";                      // row y = 3: (1, 3) transparent, (2, 3) blocked
    s.rows[7] = "...#....";                      // bottom row: (3, 0) blocked
    MapSettingData* row = addMap(41, s);
    Map* map = newMap();
    map->initialize(row);
    struct Case {
        float x, y;
        bool walk;
    } walk[] = {
        {0, 7, false},  {0, 0, true},        {3, 0, false}, {2, 3, false},
        {1, 3, true},   {-0.5f, 3.0f, true},  // truncated towards zero: cell (0, 3)
        {-1, 3, false}, {8, 0, false},       {0, 8, false}, {2.9f, 3.5f, false},
    };
    for (const Case& c : walk) {
        EXPECT_EQ(map->CanWalkThrough(c.x, c.y), c.walk) << c.x << "," << c.y;
        // Whole coordinates are asked a second time through the integer overload, which has to
        // agree with the float one. Fractions are left out because the cast would change the
        // question.
        if (c.x == static_cast<int>(c.x) && c.y == static_cast<int>(c.y)) {
            EXPECT_EQ(map->CanWalkThrough(static_cast<int>(c.x), static_cast<int>(c.y)), c.walk)
                << c.x << "," << c.y;
        }
    }
    EXPECT_TRUE(map->IsTransparent(1, 3));
    EXPECT_FALSE(map->IsTransparent(1, 4));
    EXPECT_FALSE(map->IsTransparent(-1, 3));
    EXPECT_EQ(map->getCost(1, 3), 1);
    EXPECT_EQ(map->getCost(2, 3), -1);
    EXPECT_EQ(map->getHeightInPixel(), 256);

    // Leaving the map keeps answering for it until the next one replaces it.
    map->unInitialize();
    EXPECT_FALSE(map->CanWalkThrough(2, 3));
    EXPECT_TRUE(map->CanWalkThrough(1, 3));
    map->release();
}

// Six by five tiles are 48 by 40 cells and 30 tile slots. The settings row is filled with bounds
// that need repair, to show which of them initialize corrects.
TEST_F(MapNodeTest, EnteringAMapSetsUpSeekerTilesBoundsAndMusic) {
    MapSettingData* row = addMap(42, openScene(6, 5));
    row->X_StartIndex = -2;
    row->X_EndIndex = 0;
    row->Y_StartIndex = 1;
    row->Y_EndIndex = 3;
    testsupport::writeFile(dir.file("Music/none.spd"), "x");
    Map* map = newMap();
    map->initialize(row);

    EXPECT_EQ(map->getMapID(), 42);
    EXPECT_EQ(map->getMapName(), "map42");
    EXPECT_EQ(map->getMapType(), 1);
    EXPECT_EQ(map->getMapSettingData(), row);
    EXPECT_EQ(CBusPathSeeker::instance()->getDelegate(), map);
    EXPECT_EQ(CBusPathSeeker::instance()->getSeekWidth(), 48);
    EXPECT_EQ(CBusPathSeeker::instance()->getSeekHeight(), 40);
    EXPECT_EQ(map->tileSlotCount(), 30u);
    EXPECT_EQ(map->liveTileCount(), 0u);  // tiles come with the first update
    // The start value is 64 pixels from the origin on both axes, so a camera at (0, 0) still
    // triggers its first visibility pass.
    EXPECT_FLOAT_EQ(map->getLastCutPos().x, 64.f);
    EXPECT_FLOAT_EQ(map->getLastCutPos().y, 64.f);

    // The corrections are written back into the row itself: start -2 becomes 0, and end 0 becomes
    // the map's 6 tiles. The y bounds were valid and stay, giving 256 and 768 pixels.
    EXPECT_EQ(row->X_StartIndex, 0);
    EXPECT_EQ(row->X_EndIndex, 6);
    EXPECT_EQ(map->getStartX(), 0);
    EXPECT_EQ(map->getEndX(), 6 * 256);
    EXPECT_EQ(map->getStartY(), 256);
    EXPECT_EQ(map->getEndY(), 3 * 256);

    EXPECT_EQ(eng::AudioEngine::getInstance()->currentBackgroundMusic(), "Music/none.spd");
    EXPECT_TRUE(eng::AudioEngine::getInstance()->isLooping());
    // The package counts as missing until the first tile picture, 0_0, is in the map's resource
    // folder. The answer is looked up anew on each call, since writing the file changes it without
    // another initialize.
    EXPECT_TRUE(map->isMapPackgeNeedUpdate());
    testsupport::writeFile(dir.file("Map/res42/0_0.wen"), "x");
    EXPECT_FALSE(map->isMapPackgeNeedUpdate());

    // A second map whose music is missing falls back; a smaller map shrinks the seeker.
    MapSettingData* second = addMap(43, openScene(2, 2));
    second->Music = "missing";
    // There is no unInitialize in between: entering the next map has to replace the slots and the
    // seeker's size by itself, here 2 x 8 = 16 cells and 4 slots.
    map->initialize(second);
    EXPECT_EQ(eng::AudioEngine::getInstance()->currentBackgroundMusic(), "Music/m_yewai.spd");
    EXPECT_EQ(CBusPathSeeker::instance()->getSeekWidth(), 16);
    EXPECT_EQ(map->tileSlotCount(), 4u);
    map->release();
}

// The start is kept and the end becomes start + 1, even where that lies past the map: 5 gives 6 on
// a map 4 tiles wide. The camera bounds therefore never have zero or negative size here.
TEST_F(MapNodeTest, ViewBoundsThatStayCrossedAreWidenedToOneTile) {
    MapSettingData* row = addMap(44, openScene(4, 4));
    row->X_StartIndex = 5;
    row->X_EndIndex = 2;
    row->Y_StartIndex = 3;
    row->Y_EndIndex = 3;
    Map* map = newMap();
    map->initialize(row);
    EXPECT_EQ(row->X_EndIndex, 6);
    EXPECT_EQ(row->Y_EndIndex, 4);
    EXPECT_LT(map->getStartX(), map->getEndX());
    EXPECT_LT(map->getStartY(), map->getEndY());
    map->release();
}

// The HUD event depends only on the types of the two rows, 1 and then 2, so it is sent even though
// the new map cannot be entered. Id and settings stay those of map 45, and a null row changes
// nothing.
TEST_F(MapNodeTest, ARowWithoutMapDataOnlyChangesTheHud) {
    ModelSubscriptions hud;
    listenAsHud(hud);
    s_hudCalls.clear();
    MapSettingData* field = addMap(45, openScene(2, 2), 1);
    Map* map = newMap();
    map->initialize(field);
    map->initialize(addRowWithoutData(46, 2));
    EXPECT_EQ(s_hudCalls, (std::vector<std::string>{"hide"}));
    EXPECT_EQ(map->getMapID(), 45);  // the previous map stays
    EXPECT_EQ(map->getMapSettingData(), field);
    map->initialize(nullptr);
    EXPECT_EQ(map->getMapID(), 45);
    map->release();
}

// Types 2 and 7 are the instance kinds. Each step is judged against the map entered just before
// it, so the order of the rows matters. Moving between two different kinds counts as leaving one
// and entering the other, in that order, while the same type again sends nothing.
TEST_F(MapNodeTest, InstanceMapsHideAndShowTheCopyButtons) {
    ModelSubscriptions hud;
    listenAsHud(hud);
    struct Step {
        int type;
        std::vector<std::string> calls;
    } steps[] = {
        {1, {}},                // the first map: no previous row
        {2, {"hide"}},          // field to copy
        {2, {}},                // copy to copy
        {1, {"show"}},          // copy to field
        {7, {"hide"}},          // field to the other instance kind
        {2, {"show", "hide"}},  // one instance kind to the other
        {5, {"show"}},
    };
    Map* map = newMap();
    int id = 50;
    for (const Step& s : steps) {
        s_hudCalls.clear();
        map->initialize(addMap(id, openScene(1, 1), s.type));
        EXPECT_EQ(s_hudCalls, s.calls) << "map " << id << " type " << s.type;
        ++id;
    }
    map->release();
}

TEST_F(MapNodeTest, TheBattlefieldStateFollowsMapsOfTypeFour) {
    // Set before the panel listens, so this change is not part of the recorded list.
    BattleState::get().ChangeState(BATTLE_STATE_SIGNED);
    // What the battle panel hears while it is built.
    ModelSubscriptions panel;
    panel.add(battleEvents().stateChanged, &changeBattle);
    s_battleChanges.clear();
    Map* map = newMap();
    map->initialize(addMap(60, openScene(1, 1), 1));  // first map, not "may enter": none
    map->initialize(addMap(61, openScene(1, 1), 4));  // the battlefield: fighting
    map->initialize(addMap(62, openScene(1, 1), 1));  // leaving while fighting: may enter
    EXPECT_EQ(s_battleChanges,
              (std::vector<int>{BATTLE_STATE_NONE, BATTLE_STATE_FIGHTING, BATTLE_STATE_CAN_ENTER}));
    EXPECT_EQ(BattleState::get().getState(), BATTLE_STATE_CAN_ENTER);
    // Both the listeners and the state outlive this test unless they are removed, so the
    // subscription is cleared and checked, and the state is reset.
    panel.clear();
    EXPECT_EQ(battleEvents().stateChanged.listeners(), 0u);
    BattleState::get().reset();
    map->release();
}

TEST_F(MapNodeTest, TilesExistInTheWindowAroundTheCameraAndLeaveWithIt) {
    MapSettingData* row = addMap(70, openScene(10, 10));
    Map* map = newMap();
    map->initialize(row);
    place(map, 0, 0);
    map->update(0.025f);
    // Columns 0..4; rows 7..10 of which row 10 lies below the map.
    EXPECT_EQ(map->liveTileCount(), 15u);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(map->getTile(i, j) != nullptr, i <= 4 && j >= 7) << i << "," << j;
    MapTile* corner = map->getTile(0, 9);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->getParent(), map);
    EXPECT_FLOAT_EQ(corner->getPosition().x, 0.f);
    EXPECT_FLOAT_EQ(corner->getPosition().y, 0.f);
    EXPECT_FLOAT_EQ(map->getTile(3, 7)->getPosition().x, 768.f);
    // Row 7 has two of the ten rows below it, so its lower edge is at 2 x 256 = 512.
    EXPECT_FLOAT_EQ(map->getTile(3, 7)->getPosition().y, 512.f);
    EXPECT_EQ(map->getTile(3, 7)->getContentSize(), eng::Size(256, 256));
    EXPECT_EQ(map->getTile(3, 7)->getFileName(), "");  // no picture file: never loads

    // Keeps the tile readable after the map lets go of it. The count of 1 further down then proves
    // that neither the slot nor the child list still holds a reference.
    corner->retain();
    place(map, 1024, 1024);
    map->update(0.025f);
    // Columns 4..8, rows 3..6.
    EXPECT_EQ(map->liveTileCount(), 20u);
    EXPECT_EQ(map->getTile(0, 9), nullptr);
    EXPECT_EQ(corner->getParent(), nullptr);
    EXPECT_EQ(corner->getReferenceCount(), 1u);  // only this test holds it now
    corner->release();
    EXPECT_NE(map->getTile(4, 3), nullptr);
    EXPECT_NE(map->getTile(8, 6), nullptr);
    EXPECT_EQ(map->getTile(9, 6), nullptr);
    EXPECT_EQ(map->getTile(4, 7), nullptr);

    // The same window again creates nothing new.
    MapTile* kept = map->getTile(5, 5);
    // The pointer must be the same one: a tile that stays inside the window is neither released
    // nor built again.
    map->update(0.025f);
    EXPECT_EQ(map->getTile(5, 5), kept);

    map->unInitialize();
    EXPECT_EQ(map->liveTileCount(), 0u);
    EXPECT_EQ(map->tileSlotCount(), 0u);
    map->release();
}

// Travel is measured from the camera position of the last pass, not from the previous frame. The
// step from 20 to 40 is only 20 pixels, but 40 from the last pass at 0, so it starts a new one.
TEST_F(MapNodeTest, TheVisibilityPassWaitsForThirtyTwoPixelsOfTravel) {
    MapSettingData* row = addMap(71, openScene(20, 10));
    Map* map = newMap();
    map->initialize(row);
    place(map, 0, 0);
    map->update(0.025f);  // (0, 0) is 64 px from the start value: a pass
    EXPECT_FLOAT_EQ(map->getLastCutPos().x, 0.f);
    place(map, 20, 0);
    map->update(0.025f);
    EXPECT_FLOAT_EQ(map->getLastCutPos().x, 0.f);
    place(map, 40, 0);
    map->update(0.025f);
    EXPECT_FLOAT_EQ(map->getLastCutPos().x, 40.f);

    // A jump far to the right: the pass hides every tile outside the widened view before the
    // tile window releases them.
    MapTile* left = map->getTile(0, 9);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->isVisible());
    place(map, 3000, 0);
    // Called instead of update so that the tile window does not run yet and the tile is still
    // there to look at. It covers x 0 to 256, far left of the view's widened edge at 3000 - 256 =
    // 2744.
    map->UpdateCamera(0.025f);
    EXPECT_FALSE(left->isVisible());
    // The map node is placed at minus the camera position.
    EXPECT_FLOAT_EQ(map->getPosition().x, -3000.f);
    map->release();
}

// The limit is inclusive and each axis is compared by itself. At (0.5, 63.5) both differences from
// (32, 32) are 31.5, so nothing happens although the diagonal is about 44.5 pixels. When one axis
// reaches 32, both coordinates are stored.
TEST_F(MapNodeTest, ExactlyThirtyTwoPixelsOnEitherAxisStartAPass) {
    MapSettingData* row = addMap(72, openScene(20, 10));
    Map* map = newMap();
    map->initialize(row);
    place(map, 0, 0);
    map->update(0.025f);
    struct Step {
        float x, y;
        float cutX, cutY;  // the last cut position after the frame
    } steps[] = {
        {31.99f, 0, 0, 0}, {32, 0, 32, 0},        {32, 31.5f, 32, 0},
        {32, 32, 32, 32},  {0.5f, 63.5f, 32, 32}, {0, 64, 0, 64},
    };
    for (const Step& s : steps) {
        place(map, s.x, s.y);
        map->update(0.025f);
        EXPECT_FLOAT_EQ(map->getLastCutPos().x, s.cutX) << s.x << "," << s.y;
        EXPECT_FLOAT_EQ(map->getLastCutPos().y, s.cutY) << s.x << "," << s.y;
    }
    map->release();
}

TEST_F(MapNodeTest, ZoomPlacesAndScalesTheMapNode) {
    MapSettingData* row = addMap(72, openScene(10, 10));
    Map* map = newMap();
    map->initialize(row);
    place(map, 300, 200);
    map->GetCamera()->setScreenScale(2.0f);
    EXPECT_FLOAT_EQ(map->getSceneScale(), 2.0f);
    map->update(0.025f);
    // The node's position is in screen pixels, so the camera position is multiplied by the zoom:
    // 300 x 2 and 200 x 2, both negated.
    EXPECT_FLOAT_EQ(map->getPosition().x, -600.f);
    EXPECT_FLOAT_EQ(map->getPosition().y, -400.f);
    EXPECT_FLOAT_EQ(map->getScaleX(), 2.0f);
    // 480 x 320 world pixels: 3 columns by 3 rows (rows 8 and 9: row 9 is the lowest).
    const Map::TileWindow w = map->currentTileWindow();
    EXPECT_EQ(w.columns, 3);
    EXPECT_EQ(w.rows, 3);
    map->release();
}

namespace {
// The camera hook captures nothing, so the test hands its camera over through this pointer. It has
// to be set before a shake can ask for it.
CCamera* s_shakeCamera = nullptr;
CCamera* shakeCamera() {
    return s_shakeCamera;
}
}  // namespace

// A shake adds an offset to where the node is drawn, while the camera position that selects the
// tiles stays at 512.
TEST_F(MapNodeTest, AShakeMovesTheMapButNotTheTileWindow) {
    MapSettingData* row = addMap(73, openScene(10, 10));
    Map* map = newMap();
    map->initialize(row);
    place(map, 512, 512);
    s_shakeCamera = map->GetCamera();
    CShakeHooks shake;
    shake.camera = []() -> IShakeView* { return shakeCamera(); };
    CShake::setHooks(shake);
    // The shake object is shared, so a shake left running elsewhere must not mix into the offsets
    // measured here.
    CShake::instance().StopShake();
    CShake::instance().StartShake(eShake_Horizontal, eng::Point());
    map->update(0.03f);
    // The first step of the horizontal shake shifts the view by 14 pixels in x and leaves y alone.
    EXPECT_FLOAT_EQ(map->getPosition().x, -(512.f + 14.f));
    EXPECT_FLOAT_EQ(map->getPosition().y, -512.f);
    const Map::TileWindow w = map->currentTileWindow();
    EXPECT_EQ(w.firstColumn, 2);
    EXPECT_NE(map->getTile(2, 5), nullptr);
    map->update(0.03f);  // the rest step
    EXPECT_FLOAT_EQ(map->getPosition().x, -512.f);
    CShake::instance().StopShake();
    map->update(0.03f);
    EXPECT_FLOAT_EQ(map->getPosition().x, -512.f);
    // Empty hooks go in before the map is released, because the old hook would still hand out that
    // map's camera.
    CShake::setHooks(CShakeHooks());
    map->release();
}

// Joining doubles the node's scale, 1.5 to 3.0, and leaving halves it again. A second join or a
// second leave has to be ignored, or the scale would end at 6.0 or 0.75.
TEST_F(MapNodeTest, NoEffectNodesAreScaledOnceAndBack) {
    Map* map = newMap();
    eng::Node* n = eng::Node::create();
    n->setScale(1.5f);
    map->addToNoEffectNode(n);
    map->addToNoEffectNode(n);
    EXPECT_FLOAT_EQ(n->getScaleX(), 3.0f);
    map->removeFromNoEffectNode(n);
    map->removeFromNoEffectNode(n);
    EXPECT_FLOAT_EQ(n->getScaleX(), 1.5f);
    map->release();
}

// The last value of a decoration's table row is its layer: 1 is the ground, 2 the air, and 0 sends
// it to the actor registry so that it can pass in front of or behind actors.
TEST_F(MapNodeTest, SceneDecorationsJoinTheirLayersEveryFrameAndLayerZeroSortsAmongTheActors) {
    SceneObjCfg* cfg = SceneObjCfg::instance();
    SceneObjData ground{9001, 0, "smoke", 0, 1.5f, 1};
    SceneObjData air{9002, 0, "birds", 0, 1.0f, 2};
    SceneObjData actors{9003, 0, "fire", 0, 1.0f, 0};
    cfg->insert(ground);
    cfg->insert(air);
    cfg->insert(actors);
    cfg->insert(SceneObjData{9001, 0, "second", 0, 1.0f, 2});  // the first row of an id wins
    EXPECT_EQ(cfg->findSceneObjDataByID(9001)->name, "smoke");

    testsupport::SceneSpec s = openScene(2, 2);
    s.objects = {{16, 9001, 100, 10, {}},  {16, 9002, 200, 20, {}}, {16, 9003, 300, 30, {}},
                 {16, 9003, 310, 400, {}}, {16, 9999, 1, 1, {}},  // not in the table: skipped
                 {2, 9001, 5, 5, {}}};                            // an NPC, not a decoration
    MapSettingData* row = addMap(80, s);
    Map* map = newMap();
    ActorManager registry;
    // The registry needs its map and must be the current one before initialize runs, since that
    // call hands it the layer-0 decorations.
    registry.setMap(map);
    registry.makeCurrent();
    // An actor between the two layer-0 decorations in depth.
    Actor* walker = Actor::node();
    walker->setActorID(5);
    registry.AddActor(walker);
    // At y 312 the walker stands between the decorations at 512 - 30 = 482 and 512 - 400 = 112.
    walker->SetNewPos(eng::Point(305.f, 512.f - 200.f));
    map->initialize(row);

    // Layers 1 and 2 stay the map's; layer 0 joins the registry as actors of kind 16.
    ASSERT_EQ(map->getSceneObjects().size(), 2u);
    SceneObj* g = map->getSceneObjects()[0];
    EXPECT_EQ(g->getDataID(), 9001);
    EXPECT_EQ(g->getActorType(), ACTORTYPE_SCENE_OBJECT);
    EXPECT_FLOAT_EQ(g->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(g->getPosition().x, 100.f);
    EXPECT_FLOAT_EQ(g->getPosition().y, 512.f - 10.f);  // y from the bottom
    EXPECT_EQ(g->getParticlePath(), "Particle/smoke.plist");
    std::vector<Actor*> decorations;
    registry.getActors(ACTORTYPE_SCENE_OBJECT, decorations);
    ASSERT_EQ(decorations.size(), 2u);
    for (Actor* d : decorations) {
        EXPECT_EQ(d->getParent(), map->getActorLayer());
        EXPECT_EQ(d->getZOrder(), d->GetZOrder()) << d->getPosition().y;  // placed by depth
    }
    // Drawn in depth order: the far decoration, the walker, then the near one.
    map->getActorLayer()->sortAllChildren();
    std::vector<float> drawnY;
    // After sorting, the child order is the drawing order, so a larger y, farther up the map,
    // comes first and is covered by what follows.
    for (eng::Node* child : map->getActorLayer()->getChildren()) drawnY.push_back(child->getPosition().y);
    EXPECT_EQ(drawnY, (std::vector<float>{512.f - 30.f, 512.f - 200.f, 512.f - 400.f}));

    place(map, 0, 0);
    map->update(0.025f);
    // The map's own decorations are checked for a parent only after update, which is what puts
    // them into their layers.
    EXPECT_EQ(g->getParent(), map->getGroundLayer());
    EXPECT_EQ(map->getSceneObjects()[1]->getParent(), map->getAirLayer());

    // A map change takes the registry's decorations away with the map's own.
    registry.onChangeMap();
    map->unInitialize();
    EXPECT_TRUE(map->getSceneObjects().empty());
    decorations.clear();
    registry.getActors(ACTORTYPE_SCENE_OBJECT, decorations);
    EXPECT_TRUE(decorations.empty());
    EXPECT_EQ(map->getGroundLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(map->getAirLayer()->getChildrenCount(), 0u);
    registry.onGameStateLeave();
    EXPECT_EQ(map->getActorLayer()->getChildrenCount(), 0u);
    // The registry is a local that is destroyed after the map is released, so it is detached
    // first.
    registry.setMap(nullptr);
    map->release();
}

TEST_F(MapNodeTest, ActorsJoinAndLeaveTheActorLayer) {
    std::vector<eng::Node*> left;
    // The listener is a lambda without captures, so it reaches the local list through a static
    // pointer, set again on each run of the test.
    static std::vector<eng::Node*>* s_left = nullptr;
    s_left = &left;
    ModelSubscriptions listening;
    listening.add(mapEvents().actorLeaving, [](eng::Node* n) { s_left->push_back(n); });
    Map* map = newMap();
    eng::Node* actor = eng::Node::create();
    map->addActorToMap(actor);
    // Adding null is ignored.
    map->addActorToMap(nullptr);
    EXPECT_EQ(actor->getParent(), map->getActorLayer());
    // Removal takes the node out of the layer and announces it once through actorLeaving, with the
    // node itself as the argument.
    map->delActorFromMap(actor);
    EXPECT_EQ(actor->getParent(), nullptr);
    EXPECT_EQ(left, (std::vector<eng::Node*>{actor}));
    map->release();
}
