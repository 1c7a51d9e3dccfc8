/*
 * Draws map tiles and whole maps into a 256 x 256 GL surface and compares the pixels read back
 * with the colours expected there. The pictures are generated in memory, encoded as PNG and
 * written below the test directory, so a test controls which loads can succeed. A tile's own
 * picture arrives through the resource thread, and finishLoads decides when; until then the tile
 * shows its part of the overview picture. Beside the pixels, several tests compare the texture
 * cache count with a baseline to check that tiles and maps give their pictures back.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MapFixture.h"
#include "PlatformInterface/MemoryMonitor.h"
#include "engine/ParticleSystem.h"
#include "engine/ResourceThread.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "game/Map/Camera.h"
#include "game/Map/Map.h"
#include "game/Map/MapTile.h"
#include "game/SceneObj/SceneObj.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"

using testsupport::GLTestContext;
using testsupport::RGBA;

namespace {

constexpr RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// A w x h picture of `fill` with the rectangle (x, y, rw, rh), counted from the top-left, in `mark`.
std::string picture(int w, int h, RGBA fill, int x, int y, int rw, int rh, RGBA mark) {
    // Four bytes per pixel, rows from the top. The first factor is widened so that the whole
    // product is computed in size_t.
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // The right and bottom edges are exclusive, so a rectangle of width 0 marks nothing;
            // callers that want one plain colour pass 0, 0, 0, 0.
            const bool in = i >= x && i < x + rw && j >= y && j < y + rh;
            const RGBA c = in ? mark : fill;
            uint8_t* p = &px[(static_cast<size_t>(j) * w + i) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    return testsupport::encodePng(w, h, px);
}

// Pairs the map fixture with a surface on which one world unit is one pixel, so a single tile of
// 256 x 256 units covers it exactly.
class MapTileGLTest : public MapNodeTest {
protected:
    void SetUp() override {
        // The window first: setting it up resets the viewport and the projection, which the
        // GL context then sets for its 256 x 256 surface.
        MapNodeTest::SetUp();
        glContext = std::make_unique<GLTestContext>(256, 256);
        ASSERT_TRUE(gl().ok()) << gl().error();
        glViewport(0, 0, 256, 256);
        // Well above the amount at which a tile holds back its load (5 is too little, 6 is
        // enough), so loads start at once unless a test lowers it.
        MemoryMonitor::sharedMemoryMonitor()->setAvailableMemory(100);
        gl().clear(0, 0, 0, 1);
    }
    // Pending loads are completed first, while the map fixture and the context still exist. The
    // context goes last, so the base teardown still runs with it alive.
    void TearDown() override {
        finishLoads();
        MemoryMonitor::sharedMemoryMonitor()->setAvailableMemory(MemoryMonitor::kUnreportedMB);
        MapNodeTest::TearDown();
        glContext.reset();
    }
    // Without a resource thread there is nothing to finish. The wait must precede the drain:
    // draining first could miss a load that the worker is still busy with.
    static void finishLoads() {
        if (eng::ResourceThread* t = eng::ResourceThread::peekInstance()) {
            t->waitIdle();
            t->drain();
        }
    }
    // The file is written below the test directory but requested by its bare name. The caller
    // holds a reference to the result and must release it; null means the picture could not be
    // loaded.
    eng::Texture2D* loadPicture(const std::string& name, const std::string& bytes) {
        testsupport::writeFile(dir.file(name), bytes);
        eng::Texture2D* tex = eng::TextureCache::getInstance()->addImage(name);
        // Unsmoothed sampling keeps neighbouring colours from blending in when a small part is
        // stretched, so pixels can be compared exactly.
        if (tex) tex->setAliasTexParameters();
        return tex;
    }
    // The caller owns the new tile and ends with release().
    MapTile* newTile() {
        auto* tile = new MapTile();
        tile->init();
        return tile;
    }
    // Clearing to black first means that a node which draws nothing reads back as kBlack. The read
    // must follow the visit, because pixel() reports the surface as last read.
    void draw(eng::Node* n) {
        gl().clear(0, 0, 0, 1);
        n->visit();
        gl().read();
    }
    // Samples both diagonals near the corners and around the middle, for instance (8, 8) and (8,
    // 247). The colour must match at all of them, so it does not matter whether rows count from
    // the top or the bottom.
    void expectFilled(RGBA c) {
        for (int p : {8, 128, 248}) {
            EXPECT_EQ(gl().pixel(p, p), c) << p << " " << toString(gl().pixel(p, p));
            EXPECT_EQ(gl().pixel(p, 255 - p), c) << p << " " << toString(gl().pixel(p, 255 - p));
        }
    }

    GLTestContext& gl() { return *glContext; }
    std::unique_ptr<GLTestContext> glContext;
};

}  // namespace

TEST_F(MapTileGLTest, AnUnloadedTileDrawsItsPartOfTheOverviewStretched) {
    // Column 3 of 8, row 0 of 4 on a 256 x 128 overview: its part is (96, 0, 32, 32).
    eng::Texture2D* mini = loadPicture("Minimap/m.wen", picture(256, 128, kBlue, 96, 0, 32, 32, kRed));
    ASSERT_NE(mini, nullptr);
    MapTile* tile = newTile();
    tile->setUsingTextureWhenUnloaded(mini);
    tile->setIndexingData(3, 0, 8, 4);
    // No picture was written under this name, so the tile stays in state 0 and keeps no file name
    // to retry.
    tile->Load("Map/none/3_0.wen", eng::Rect(0, 0, 256, 256));
    EXPECT_EQ(tile->getState(), 0);
    EXPECT_EQ(tile->getFileName(), "");
    const eng::Rect src = tile->placeholderRect();
    EXPECT_EQ(src.origin, eng::Point(96, 0));
    EXPECT_EQ(src.size, eng::Size(32, 32));
    // The 32 x 32 part is enlarged eight times to fill the tile. A part taken from a neighbouring
    // column would show blue at the sampled points.
    draw(tile);
    expectFilled(kRed);
    tile->release();

    // Without an overview picture an unloaded tile draws nothing.
    MapTile* bare = newTile();
    bare->setIndexingData(0, 0, 1, 1);
    bare->Load(nullptr, eng::Rect(0, 0, 256, 256));
    draw(bare);
    expectFilled(kBlack);
    bare->release();
    mini->release();
}

TEST_F(MapTileGLTest, ThePictureArrivesAsynchronouslyAndReloadsAfterAnUnload) {
    eng::Texture2D* mini = loadPicture("Minimap/m.wen", picture(64, 64, kRed, 0, 0, 0, 0, kRed));
    testsupport::writeFile(dir.file("Map/r/0_0.wen"), picture(256, 256, kGreen, 0, 0, 0, 0, kGreen));
    // Taken after the overview was loaded, so the baseline already includes it and only the tile's
    // own picture can change the count.
    const size_t cached = eng::TextureCache::getInstance()->count();
    // The request counter is shared by all tiles, so only the difference from this starting value
    // is meaningful.
    const int requests = MapTile::requestCount();

    MapTile* tile = newTile();
    tile->setUsingTextureWhenUnloaded(mini);
    tile->setIndexingData(0, 0, 1, 1);
    tile->Load("Map/r/0_0.wen", eng::Rect(0, 0, 256, 256));
    // Load only files the request and returns in state 1; the picture cannot show before the
    // completion runs in finishLoads.
    EXPECT_EQ(tile->getState(), 1);
    EXPECT_EQ(MapTile::requestCount(), requests + 1);
    EXPECT_FALSE(tile->isShowingPicture());
    draw(tile);
    expectFilled(kRed);  // the placeholder while loading

    finishLoads();
    EXPECT_TRUE(tile->isShowingPicture());
    EXPECT_EQ(eng::TextureCache::getInstance()->count(), cached + 1);
    draw(tile);
    expectFilled(kGreen);

    // A memory warning drops the picture; the tile retries on its 2-second timer.
    tile->unLoad();
    EXPECT_EQ(tile->getState(), 0);
    // Unloading takes the picture out of the cache as well, so the next load has to request it
    // again.
    EXPECT_EQ(eng::TextureCache::getInstance()->count(), cached);
    draw(tile);
    expectFilled(kRed);
    tile->tick(1.5f);
    EXPECT_EQ(tile->getState(), 0);
    // 1.5 + 0.6 = 2.1 s, past the 2-second limit, so this tick sends the second request.
    tile->tick(0.6f);
    EXPECT_EQ(tile->getState(), 1);
    EXPECT_EQ(MapTile::requestCount(), requests + 2);
    finishLoads();
    draw(tile);
    expectFilled(kGreen);

    tile->release();
    EXPECT_EQ(eng::TextureCache::getInstance()->count(), cached);
    mini->release();
}

TEST_F(MapTileGLTest, LowMemoryHoldsTheLoadUntilARetryFindsEnough) {
    testsupport::writeFile(dir.file("Map/r/1_0.wen"), picture(256, 256, kGreen, 0, 0, 0, 0, kGreen));
    MemoryMonitor::sharedMemoryMonitor()->setAvailableMemory(5);
    const int requests = MapTile::requestCount();
    MapTile* tile = newTile();
    tile->Load("Map/r/1_0.wen", eng::Rect(0, 0, 256, 256));
    EXPECT_EQ(tile->getState(), 0);
    // Unlike a missing file, a load held back by low memory keeps its name, which is what the
    // later retry loads.
    EXPECT_EQ(tile->getFileName(), "Map/r/1_0.wen");
    // 2.5 s is past the limit, so the tile tries again, still finds too little memory and starts
    // counting anew. No request is sent.
    tile->tick(2.5f);
    EXPECT_EQ(tile->getState(), 0);
    EXPECT_EQ(MapTile::requestCount(), requests);
    MemoryMonitor::sharedMemoryMonitor()->setAvailableMemory(6);
    tile->tick(1.0f);  // within 2 s of the last try
    EXPECT_EQ(tile->getState(), 0);
    tile->tick(1.0f);  // exactly 2 s after it: not yet
    EXPECT_EQ(tile->getState(), 0);
    // 1.0 + 1.0 + 0.5 = 2.5 s since the failed try, and 6 is now enough memory.
    tile->tick(0.5f);
    EXPECT_EQ(tile->getState(), 1);
    finishLoads();
    EXPECT_TRUE(tile->isShowingPicture());
    tile->release();
}

TEST_F(MapTileGLTest, ATileReleasedBeforeItsPictureArrivesGoesQuietly) {
    testsupport::writeFile(dir.file("Map/r/2_0.wen"), picture(256, 256, kGreen, 0, 0, 0, 0, kGreen));
    testsupport::writeFile(dir.file("Map/r/3_0.wen"), "not a picture");
    const size_t cached = eng::TextureCache::getInstance()->count();
    MapTile* tile = newTile();
    tile->Load("Map/r/2_0.wen", eng::Rect(0, 0, 256, 256));
    tile->release();  // the load keeps it until its completion
    MapTile* broken = newTile();
    broken->Load("Map/r/3_0.wen", eng::Rect(0, 0, 256, 256));
    finishLoads();
    // Neither the picture that arrived for a released tile nor the undecodable file leaves an
    // entry behind.
    EXPECT_EQ(eng::TextureCache::getInstance()->count(), cached);
    EXPECT_EQ(broken->getState(), 0);  // retried later by its timer
    EXPECT_FALSE(broken->isShowingPicture());
    broken->release();
}

TEST_F(MapTileGLTest, TheMapDrawsItsTilesFromTheCameraPosition) {
    // Two tiles across, one down; the overview is red on the left half and green on the right.
    MapSettingData* row = addMap(90, openScene(2, 1));
    // Released at once, because the map fetches the picture itself under the name that carries its
    // id, 90.
    loadPicture("Minimap/mini90.wen", picture(64, 32, kRed, 32, 0, 32, 32, kGreen))->release();
    Map* map = Map::create();
    map->retain();
    map->initialize(row);
    ASSERT_NE(map->getPlaceholderPicture(), nullptr);
    map->getPlaceholderPicture()->setAliasTexParameters();
    map->SetCameraType(99);
    // Screen x is world x minus 128. The overview's 64 pixels span 512 units, so its colour change
    // at pixel 32 lies at world 256, which is screen 128: 120 must be red and 136 green.
    map->GetCamera()->setCurPos(eng::Point(128, 0));
    map->update(0.025f);
    // The view spans world x 128 to 384 and so touches both tiles.
    EXPECT_EQ(map->liveTileCount(), 2u);
    draw(map);
    EXPECT_EQ(gl().pixel(20, 128), kRed) << toString(gl().pixel(20, 128));
    EXPECT_EQ(gl().pixel(120, 128), kRed) << toString(gl().pixel(120, 128));
    EXPECT_EQ(gl().pixel(136, 128), kGreen) << toString(gl().pixel(136, 128));
    EXPECT_EQ(gl().pixel(250, 20), kGreen) << toString(gl().pixel(250, 20));

    // The actor layer is drawn over the tiles, in the map's coordinates; the ground layer's
    // nodes of the frame are gone after the drawing.
    eng::Texture2D* blue = loadPicture("blue.png", picture(16, 16, kBlue, 0, 0, 0, 0, kBlue));
    eng::Sprite* actor = eng::Sprite::createWithTexture(blue);
    actor->setAnchorPoint(eng::Point(0, 0));
    actor->setPosition(eng::Point(200, 100));
    map->addActorToMap(actor);
    eng::Node* mark = eng::Node::create();
    map->addActorToGroundNode(mark);
    draw(map);
    // The actor covers world x 200 to 216 and y 100 to 116. Less the camera's 128 its middle is at
    // screen x 80, and height 108 becomes row 255 - 108 from the top. At x 60 the tile shows
    // beside it.
    EXPECT_EQ(gl().pixel(80, 255 - 108), kBlue) << toString(gl().pixel(80, 255 - 108));
    EXPECT_EQ(gl().pixel(60, 255 - 108), kRed) << toString(gl().pixel(60, 255 - 108));
    EXPECT_EQ(map->getGroundLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(mark->getParent(), nullptr);
    EXPECT_EQ(actor->getParent(), map->getActorLayer());
    map->delActorFromMap(actor);
    blue->release();

    map->unInitialize();
    EXPECT_EQ(map->getPlaceholderPicture(), nullptr);
    map->release();
}

TEST_F(MapTileGLTest, TheOverviewPictureLeavesWithItsMapEvenWithoutTiles) {
    // Four cells square: smaller than one tile, so the map has no tile slots at all.
    testsupport::SceneSpec tiny;
    // Four cells of 32 units make 128, half the side of a tile.
    tiny.rows.assign(4, std::string(4, '.'));
    MapSettingData* row = addMap(91, tiny);
    testsupport::writeFile(dir.file("Minimap/mini91.wen"), picture(8, 8, kRed, 0, 0, 0, 0, kRed));
    const size_t cached = eng::TextureCache::getInstance()->count();
    Map* map = Map::create();
    map->retain();
    // Each round initializes again without unInitialize in between. A reference left over from the
    // previous round would raise the count from 2 to 3.
    for (int i = 0; i < 3; ++i) {
        map->initialize(row);
        EXPECT_EQ(map->tileSlotCount(), 0u);
        ASSERT_NE(map->getPlaceholderPicture(), nullptr);
        EXPECT_EQ(map->getPlaceholderPicture()->getReferenceCount(), 2u);  // the cache and the map
    }
    map->unInitialize();
    EXPECT_EQ(map->getPlaceholderPicture(), nullptr);
    EXPECT_EQ(eng::TextureCache::getInstance()->count(), cached);
    map->initialize(row);
    map->release();  // a map dropped while on a map lets its picture go as well
    // The pool still holds the reference from create(), so the map is only destroyed, and its
    // picture dropped, when the pool is cleared.
    eng::PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(eng::TextureCache::getInstance()->count(), cached);
}

TEST_F(MapTileGLTest, DecorationsShowTheirParticleEffect) {
    testsupport::writeFile(dir.file("Particle/dot.png"), picture(4, 4, kRed, 0, 0, 0, 0, kRed));
    // The texture is named without a folder and has to be found beside the plist in Particle/.
    testsupport::writeFile(dir.file("Particle/glow.plist"),
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist><dict>"
                           "<key>maxParticles</key><real>5</real><key>particleLifespan</key><real>1</real>"
                           "<key>startParticleSize</key><real>8</real><key>startColorRed</key><real>1</real>"
                           "<key>startColorAlpha</key><real>1</real><key>finishColorRed</key><real>1</real>"
                           "<key>finishColorAlpha</key><real>1</real>"
                           "<key>textureFileName</key><string>dot.png</string></dict></plist>");
    SceneObjCfg::instance()->insert(SceneObjData{9101, 0, "glow", 0, 1.0f, 1});
    testsupport::SceneSpec s = openScene(1, 1);
    // Object positions count from the top: 256 - 216 = 40 units above the bottom edge.
    s.objects = {{16, 9101, 40, 216, {}}};  // 40 from the left, 40 from the bottom
    MapSettingData* row = addMap(92, s);
    Map* map = Map::create();
    map->retain();
    map->initialize(row);
    ASSERT_EQ(map->getSceneObjects().size(), 1u);
    SceneObj* glow = map->getSceneObjects()[0];
    ASSERT_TRUE(glow->hasParticle());
    map->SetCameraType(99);
    // Half a second is shorter than the particles' life of 1 s, so those emitted here are still
    // alive for the drawing.
    map->update(0.5f);
    EXPECT_GT(glow->getParticleSystem()->getParticleCount(), 0);
    draw(map);
    EXPECT_EQ(gl().pixel(40, 255 - 40), kRed) << toString(gl().pixel(40, 255 - 40));
    map->release();
}
