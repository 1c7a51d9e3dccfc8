/*
 * Runs the current map: loads its data on entry, keeps the tiles near the camera alive, draws the
 * layers in order and turns touches into walks. initialize has to come first, since the walk
 * queries and the frame update give up without the map data it stores. An update moves the camera
 * before the tile window is worked out from it, and visit then draws with the position and scale
 * the update left. A touch is offered to the actors first and otherwise becomes a walk goal,
 * checked on the same cell grid that serves the path seeker.
 */
#include "game/Map/Map.h"

#include <cmath>
#include <cstdio>

#include "BaseModule/Scenario/ScenarioModule.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/Session/Session.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/MatrixStack.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/HeroSit.h"
#include "game/Actor/Markers.h"
#include "game/Battle/BattleState.h"
#include "game/HangUp/HangUpState.h"
#include "game/Map/BusPathSeeker.h"
#include "game/Map/Camera.h"
#include "game/Map/MapEvents.h"
#include "game/Map/MapTile.h"
#include "game/Map/Routing.h"
#include "game/SceneObj/SceneObj.h"
#include "graphics/SceneInstance.h"
#include "graphics/ScreenShake.h"
#include "graphics/VisualEffect.h"
#include "graphics/WeatherSystem.h"

bool Map::m_EnableSimpleAlpha = false;

namespace {

constexpr const char* kDefaultMusic = "Music/m_yewai.spd";
// The visibility pass waits for this much camera travel on an axis.
constexpr double kCutDistance = 32.0;

bool fileExists(const std::string& relative) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    return files->isFileExist(files->fullPathForFilename(relative));
}

}  // namespace

Map* Map::current() {
    ActorManager* actors = ActorManager::current();
    return actors ? actors->getMap() : nullptr;
}

Map* Map::create() {
    auto* map = new Map();
    map->autorelease();
    return map;
}

Map::Map() {
    init();
    m_pCamera = new CCamera();
    m_pPathSeeker = CBusPathSeeker::instance();
    m_pPathSeeker->setDelegate(this);
    m_pBottomLayer = eng::Node::create();
    m_pGroundLayer = eng::Node::create();
    m_pMiddleLayer = eng::Node::create();
    m_pAirLayer = eng::Node::create();
    addChild(m_pBottomLayer, 0);
    addChild(m_pGroundLayer, 1);
    addChild(m_pMiddleLayer, 2);
    addChild(m_pAirLayer, 3);
    m_pActorLayer = eng::Node::create();
    // The layer joins the map only at the first visit, so until then this reference is what keeps
    // it alive; the destructor gives it back.
    m_pActorLayer->retain();
}

Map::~Map() {
    releaseTiles();
    releasePlaceholder();
    ReleaseMapSceneObjects();
    // The seeker is shared, and a newer map may already have made itself the delegate. Clearing it
    // without this test would cut that map off from path finding.
    if (m_pPathSeeker && m_pPathSeeker->getDelegate() == this) m_pPathSeeker->setDelegate(nullptr);
    if (m_pActorLayer) {
        if (m_pActorLayer->getParent() == this) removeChild(m_pActorLayer, true);
        m_pActorLayer->release();
    }
    delete m_pCamera;
}

// ---- walk queries ----

bool Map::CanWalkThrough(int x, int y) const {
    if (!m_pMapCfgData) return false;
    const int w = m_pMapCfgData->widthInCell, h = m_pMapCfgData->heightInCell;
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    // The grid is stored top row first while y counts from the bottom, so y is flipped. On a grid
    // 10 wide and 5 high, cell (3, 1) is at 3 + 10 * 3 = 33.
    const size_t i = static_cast<size_t>(x) + static_cast<size_t>(w) * static_cast<size_t>(h - 1 - y);
    // Guards against a grid shorter than width times height; a cell without data counts as
    // blocked.
    if (i >= m_pMapCfgData->grid.size()) return false;
    return (m_pMapCfgData->grid[i] & 1) == 0;
}

bool Map::CanWalkThrough(float x, float y) const {
    // Truncation towards zero: -0.5 reads cell 0.
    return CanWalkThrough(static_cast<int>(x), static_cast<int>(y));
}

// Uses the same index as CanWalkThrough but tests bit 1 instead of bit 0, so the two are
// independent: a cell value of 3 is both blocked and transparent. A cell off the grid is not
// transparent.
bool Map::IsTransparent(int x, int y) const {
    if (!m_pMapCfgData) return false;
    const int w = m_pMapCfgData->widthInCell, h = m_pMapCfgData->heightInCell;
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const size_t i = static_cast<size_t>(x) + static_cast<size_t>(w) * static_cast<size_t>(h - 1 - y);
    if (i >= m_pMapCfgData->grid.size()) return false;
    return (m_pMapCfgData->grid[i] & 2) != 0;
}

int Map::getCost(int x, int y) {
    return CanWalkThrough(x, y) ? 1 : -1;
}

void Map::getTileSize(int* w, int* h) {
    if (w) *w = kCellPixels;
    if (h) *h = kCellPixels;
}

std::map<int, BusStation>* Map::getStations() {
    return m_pMapCfgData ? &m_pMapCfgData->stations : nullptr;
}

int Map::getMaxStationId() {
    return m_pMapCfgData ? m_pMapCfgData->maxStationId : 0;
}

int Map::getHeightInPixel() const {
    return m_pMapCfgData ? m_pMapCfgData->heightInCell * kCellPixels : 0;
}

bool Map::isMapPackgeNeedUpdate() const {
    if (!m_pMapCfgData) return false;
    // One tile picture, column 0 and row 0, stands for the whole set; if it is there, the others
    // are not looked for.
    return !fileExists("Map/" + m_pMapCfgData->res + "/0_0.wen");
}

// ---- camera ----

float Map::getSceneScale() const {
    return m_pCamera->getScreenScale();
}

void Map::SetCameraTarget(const eng::Point& p) {
    // Camera targets are ignored while a scene plays.
    if (ScenarioModule::instance()->IsInScenario()) return;
    m_pCamera->setTargetPos(p);
}

void Map::SetCameraType(int mode) {
    m_pCamera->setCameraType(mode);
}

int Map::getStartX() const {
    // The bounds are whole tile indexes turned into pixels. initialize has already replaced
    // unusable values in the row, so the end lies beyond the start once a map is entered.
    return m_pMapSettingData ? m_pMapSettingData->X_StartIndex * kTilePixels : 0;
}
int Map::getEndX() const {
    return m_pMapSettingData ? m_pMapSettingData->X_EndIndex * kTilePixels : 0;
}
int Map::getStartY() const {
    return m_pMapSettingData ? m_pMapSettingData->Y_StartIndex * kTilePixels : 0;
}
int Map::getEndY() const {
    return m_pMapSettingData ? m_pMapSettingData->Y_EndIndex * kTilePixels : 0;
}

// ---- layers ----

void Map::addActorToMap(eng::Node* actor) {
    if (actor) m_pActorLayer->addChild(actor);
}

void Map::delActorFromMap(eng::Node* actor) {
    if (!actor) return;
    // Listeners are told before the removal, while the actor still has its parent and can be read.
    // The signal goes out even if the actor hangs somewhere else.
    mapEvents().actorLeaving.emit(actor);
    if (actor->getParent() == m_pActorLayer) m_pActorLayer->removeChild(actor, true);
}

void Map::addActorToGroundNode(eng::Node* node) {
    // A node that already has a parent is left alone, so a repeated call in the same frame is
    // harmless. visit empties this layer after drawing, so a node has to be added again for each
    // frame.
    if (node && !node->getParent()) m_pGroundLayer->addChild(node);
}

void Map::addActorToAirNode(eng::Node* node) {
    if (node && !node->getParent()) m_pAirLayer->addChild(node);
}

void Map::removeActorFromGroundNode(eng::Node* node) {
    if (node && node->getParent() == m_pGroundLayer) m_pGroundLayer->removeChild(node, false);
}

void Map::removeActorFromAirNode(eng::Node* node) {
    if (node && node->getParent() == m_pAirLayer) m_pAirLayer->removeChild(node, false);
}

void Map::addToNoEffectNode(eng::Node* node) {
    // Membership keeps doubling and halving in pairs. Without this test, two adds and one removal
    // would leave the node at twice its scale.
    if (!node || m_NoEffectNodes.count(node)) return;
    node->setScale(node->getScaleX() * 2.f, node->getScaleY() * 2.f);
    m_NoEffectNodes.insert(node);
}

void Map::removeFromNoEffectNode(eng::Node* node) {
    auto it = m_NoEffectNodes.find(node);
    if (it == m_NoEffectNodes.end()) return;
    node->setScale(node->getScaleX() * 0.5f, node->getScaleY() * 0.5f);
    m_NoEffectNodes.erase(it);
}

// ---- entering and leaving ----

int Map::pkTipTextFor(int pkFlagKill) {
    // The text ids do not run in step with the flag (1 gives 1853, 2 gives 1852), so they cannot
    // be computed from it. 0 means there is no message, and initialize then shows none.
    switch (pkFlagKill) {
        case 0:
            return 1851;
        case 1:
            return 1853;
        case 2:
            return 1852;
        case 3:
            return 1854;
        case 4:
            return 1855;
        default:
            return 0;
    }
}

std::string Map::minimapPath(const MapSettingData* row) const {
    return "Minimap/" + row->MiniMap + ".wen";
}

void Map::initialize(const MapSettingData* row) {
    if (!row) return;
    MapData* data = MapCfg::instance()->getMapCfgData(row->id);

    // Must run while the old row is still in place. The two tests are separate: going from
    // MAP_TYPE_COPY to MAP_TYPE_INSTANCE_OTHER emits both left and entered, while the first map
    // after start-up emits neither.
    if (m_pMapSettingData) {
        const int oldType = m_pMapSettingData->type, newType = row->type;
        if ((oldType == MAP_TYPE_COPY && newType != MAP_TYPE_COPY) ||
            (oldType == MAP_TYPE_INSTANCE_OTHER && newType != MAP_TYPE_INSTANCE_OTHER)) {
            mapEvents().instanceLeft.emit();
        }
        if ((oldType != MAP_TYPE_COPY && newType == MAP_TYPE_COPY) ||
            (oldType != MAP_TYPE_INSTANCE_OTHER && newType == MAP_TYPE_INSTANCE_OTHER)) {
            mapEvents().instanceEntered.emit();
        }
    }
    if (!data) return;

    {
        BattleState& battle = BattleState::get();
        const int state = battle.getState();
        // Leaving a battlefield in mid-fight keeps the right to go back in; leaving it in another
        // state clears the battle. On the first map, a state of can-enter survives and anything
        // else is reset. The entry into a new battlefield is recorded further down, so moving
        // between two battlefields ends in fighting.
        if (m_pMapSettingData) {
            if (m_pMapSettingData->type == MAP_TYPE_BATTLEFIELD)
                battle.ChangeState(state == BATTLE_STATE_FIGHTING ? BATTLE_STATE_CAN_ENTER
                                                                  : BATTLE_STATE_NONE);
        } else if (state != BATTLE_STATE_CAN_ENTER) {
            battle.ChangeState(BATTLE_STATE_NONE);
        }
    }

    // Gives up the old map's picture, tiles and decorations before the fields below are
    // overwritten. It also has to precede LoadMapSceneObjects, because it would release the new
    // decorations as well.
    unInitialize();

    m_pMapSettingData = row;
    setMapID(row->id);
    setMapName(row->name);
    setMapType(row->type);
    m_pMapCfgData = data;

    LoadMapSceneObjects(data);

    if (row->type == MAP_TYPE_BATTLEFIELD) BattleState::get().ChangeState(BATTLE_STATE_FIGHTING);

    // The seeker outlives maps, so it has to be resized to this grid before a walk is requested on
    // it.
    m_pPathSeeker->setSeekSize(data->widthInCell, data->heightInCell);

    // Negative counts become 0 before the cast to size_t, which would turn -1 into an enormous
    // allocation.
    const int tw = data->widthInTile > 0 ? data->widthInTile : 0,
              th = data->heightInTile > 0 ? data->heightInTile : 0;
    m_ppTiles.assign(static_cast<size_t>(tw) * static_cast<size_t>(th), nullptr);

    m_strPlaceholderPath = minimapPath(row);
    m_pPlaceholder = eng::TextureCache::getInstance()->addImage(m_strPlaceholderPath);

    // With the camera at the origin, the distance to this point is 64 on both axes, over the 32
    // needed, so the first frame there runs the visibility pass.
    m_lastCutPos = eng::Point(64.f, 64.f);

    // The view bounds are normalised in the table's row itself: everything that reads the row
    // later sees the bounds the camera uses.
    auto* bounds = const_cast<MapSettingData*>(row);
    if (bounds->X_StartIndex < 0) bounds->X_StartIndex = 0;
    if (bounds->Y_StartIndex < 0) bounds->Y_StartIndex = 0;
    // An end below 1 means the whole map: for a map 8 tiles wide, 0 to 0 becomes 0 to 8.
    if (bounds->X_EndIndex < 1) bounds->X_EndIndex = tw;
    if (bounds->Y_EndIndex < 1) bounds->Y_EndIndex = th;
    // Catches a start at or past the end, including the 0 to 0 left by a map without tiles. The
    // result is a strip one tile wide: start 5 with end 3 becomes 5 to 6.
    if (!(bounds->X_StartIndex < bounds->X_EndIndex)) {
        Log::GetInstance()->error_out(
            "m_pMapSettingData->X_StartIndex < m_pMapSettingData->X_EndIndex map %d", row->id);
        bounds->X_EndIndex = bounds->X_StartIndex + 1;
    }
    if (!(bounds->Y_StartIndex < bounds->Y_EndIndex)) {
        Log::GetInstance()->error_out(
            "m_pMapSettingData->Y_StartIndex < m_pMapSettingData->Y_EndIndex map %d", row->id);
        bounds->Y_EndIndex = bounds->Y_StartIndex + 1;
    }

    std::string music = "Music/" + row->Music + ".spd";
    if (!fileExists(music)) music = kDefaultMusic;
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->stopBackgroundMusic(true);
    audio->playBackgroundMusic(music, true);

    if (row->type != MAP_TYPE_COPY) {
        // A flag without a text returns 0, which is false here, so no tip appears.
        if (const int text = pkTipTextFor(row->pkFlag_Kill))
            MessageTips::instance()->showMessageTips(CText::GetText(text));
    }
}

void Map::releaseTiles() {
    for (MapTile*& tile : m_ppTiles) {
        if (!tile) continue;
        tile->removeFromParentAndCleanup(true);
        // The tile's creation reference, held by the slot, goes here; removal from the parent has
        // just dropped the other. The slot is emptied but the list keeps its size, which getTile
        // and updateDynamicLoad index by.
        tile->release();
        tile = nullptr;
    }
}

void Map::releasePlaceholder() {
    if (!m_pPlaceholder) return;
    eng::Texture2D* picture = m_pPlaceholder;
    m_pPlaceholder = nullptr;
    // The overview picture leaves with its map unless someone else shows it.
    if (picture->getReferenceCount() == 2) eng::TextureCache::getInstance()->removeTexture(picture);
    picture->release();
}

void Map::unInitialize() {
    // Also for a map too small for a whole tile, whose tile list is empty: the picture's
    // reference would otherwise pile up with every entry.
    releasePlaceholder();
    releaseTiles();
    m_pBottomLayer->removeAllChildrenWithCleanup(true);
    // Only after releaseTiles: clearing first would lose the pointers and leak the tiles, which
    // are children of the map itself and not of the bottom layer emptied above.
    m_ppTiles.clear();
    if (ActorManager* actors = ActorManager::current()) actors->cleartimeNonce();
    ReleaseMapSceneObjects();
}

// ---- per frame ----

void Map::update(float dt) {
    if (!m_pMapCfgData) return;
    // The camera moves first because the tile window and the weather read its position; in another
    // order they would lag a frame behind.
    UpdateCamera(dt);
    updateDynamicLoad();
    UpdateSceneObjects(dt);
    stepTouchTimers(dt);
    for (MapTile* tile : m_ppTiles) {
        if (tile) tile->tick(dt);
    }
    WeatherSystemManager::GetInstance()->UpdateEffect(dt, m_pCamera->getCurPos());
}

void Map::UpdateCamera(float dt) {
    m_pCamera->update(dt, this);
    const eng::Point& cur = m_pCamera->getCurPos();
    const double dx =
        std::fabs(std::fabs(static_cast<double>(cur.x)) - std::fabs(static_cast<double>(m_lastCutPos.x)));
    const double dy =
        std::fabs(std::fabs(static_cast<double>(cur.y)) - std::fabs(static_cast<double>(m_lastCutPos.y)));
    // Skipping the pass for small moves is possible because the view rectangle is a whole tile
    // wider on each side, far more than 32 pixels.
    if (dx >= kCutDistance || dy >= kCutDistance) {
        m_lastCutPos = cur;
        updateTileVisibility();
    }
    eng::Point shown = cur;
    CShake& shake = CShake::instance();
    if (shake.IsShake()) {
        shake.Update(dt);
        // Only the drawn position follows the shake. The weather and the tile window go on reading
        // the camera's own position.
        shown = shake.getCurPos();
    }
    const float scale = m_pCamera->getScreenScale();
    // Puts the camera's world point at the screen's corner: at 100 with a scale of 2 the map sits
    // at -200, and world point 100 is drawn at 100 * 2 - 200 = 0.
    setPosition(eng::Point(-shown.x * scale, -shown.y * scale));
    setScale(scale);
}

void Map::updateTileVisibility() {
    const eng::Rect& view = m_pCamera->getCurRectInWindow();
    for (MapTile* tile : m_ppTiles) {
        if (!tile) continue;
        const eng::Rect r(tile->getPosition(), tile->getContentSize());
        tile->setVisible(r.intersectsRect(view));
    }
}

Map::TileWindow Map::tileWindowFor(const eng::Point& cameraPos, const eng::Size& screenSize,
                                   int heightInTile) {
    const int sw = static_cast<int>(screenSize.width), sh = static_cast<int>(screenSize.height);
    TileWindow w;
    // One extra tile because the camera can stand part-way into one, and one more for a remainder.
    // With 256-pixel tiles, a width of 1280 gives 5 + 1 = 6 columns and 1300 gives 7.
    w.columns = sw / kTilePixels + 1 + (sw % kTilePixels != 0 ? 1 : 0);
    w.rows = sh / kTilePixels + 1 + (sh % kTilePixels != 0 ? 1 : 0);
    w.firstColumn = static_cast<int>(cameraPos.x / kTilePixels);
    // Rows count from the top, so the camera's height is subtracted. With 8 rows of 256 pixels and
    // the camera at 300, 8 - 1.17 truncates to row 6; four rows then start at row 3. At height 0
    // this gives 8, one past the last row, so users of the window must check against real rows.
    const int bottomRow = static_cast<int>(static_cast<float>(heightInTile) - cameraPos.y / kTilePixels);
    w.firstRow = bottomRow - w.rows + 1;
    return w;
}

Map::TileWindow Map::currentTileWindow() const {
    const int th = m_pMapCfgData ? m_pMapCfgData->heightInTile : 0;
    return tileWindowFor(m_pCamera->getCurPos(), m_pCamera->getScreenSize(), th);
}

void Map::updateDynamicLoad() {
    if (m_ppTiles.empty() || !m_pMapCfgData) return;
    const int cols = m_pMapCfgData->widthInTile, rows = m_pMapCfgData->heightInTile;
    // The loop walks real columns and rows and tests them against the window, so parts of the
    // window beyond the map need no handling.
    const TileWindow w = currentTileWindow();
    char path[512];
    for (int i = 0; i < cols; ++i) {
        const bool colIn = i >= w.firstColumn && i < w.firstColumn + w.columns;
        for (int j = 0; j < rows; ++j) {
            MapTile*& slot =
                m_ppTiles[static_cast<size_t>(i) + static_cast<size_t>(cols) * static_cast<size_t>(j)];
            const bool in = colIn && j >= w.firstRow && j < w.firstRow + w.rows;
            if (!in) {
                // A tile is destroyed as soon as it leaves the window, which keeps the number
                // alive tied to the screen size and not to the map size.
                if (slot) {
                    slot->removeFromParentAndCleanup(true);
                    slot->release();
                    slot = nullptr;
                }
                continue;
            }
            if (slot) continue;
            std::snprintf(path, sizeof path, "Map/%s/%d_%d.wen", m_pMapCfgData->res.c_str(), i, j);
            auto* tile = new MapTile();
            tile->init();
            tile->setUsingTextureWhenUnloaded(m_pPlaceholder);
            tile->setIndexingData(i, j, cols, rows);
            tile->Load(path, eng::Rect(0.f, 0.f, kTilePixels, kTilePixels));
            tile->setAnchorPoint(eng::Point(0.f, 0.f));
            // Row 0 is the top of the picture but world y grows upwards: of 8 rows, row 0 is
            // placed 7 tiles up and row 7 at 0.
            tile->setPosition(eng::Point(static_cast<float>(i * kTilePixels),
                                         static_cast<float>((rows - j - 1) * kTilePixels)));
            addChild(tile, 0);
            slot = tile;
        }
    }
}

void Map::doReleaseMemory() {
    for (MapTile* tile : m_ppTiles) {
        // The objects stay in their slots, so updateDynamicLoad regards them as present and does
        // not create them again.
        if (tile) tile->unLoad();
    }
}

MapTile* Map::getTile(int column, int row) const {
    // Null also comes back for a valid index whose tile lies outside the current window, so
    // callers must test the result.
    if (!m_pMapCfgData || column < 0 || row < 0 || column >= m_pMapCfgData->widthInTile ||
        row >= m_pMapCfgData->heightInTile)
        return nullptr;
    const size_t i = static_cast<size_t>(column) + static_cast<size_t>(m_pMapCfgData->widthInTile) * row;
    return i < m_ppTiles.size() ? m_ppTiles[i] : nullptr;
}

size_t Map::liveTileCount() const {
    size_t n = 0;
    for (MapTile* tile : m_ppTiles) n += tile ? 1 : 0;
    return n;
}

// ---- scene decorations ----

void Map::LoadMapSceneObjects(MapData* data) {
    if (!data) return;
    const SceneObjCfg* cfg = SceneObjCfg::instance();
    for (const MapObject& o : data->objects) {
        if (o.kind != MapObject_SceneObject) continue;
        const SceneObjData* row = cfg->findSceneObjDataByID(o.dataId);
        if (!row) continue;
        const eng::Point pos(static_cast<float>(o.x), static_cast<float>(o.y));
        if (row->layer == 0) {
            // Among the actors: the registry owns it from here and removes it with the map.
            SceneObj* obj = SceneObj::node();
            obj->setOwnerMap(this);
            obj->onLookInfoSceneObject(o.dataId, pos, row);
            continue;
        }
        // These carry their creation reference in m_SceneObjs. The map steps them itself and
        // ReleaseMapSceneObjects gives the reference back, unlike the layer 0 objects above, which
        // never enter this list.
        auto* obj = new SceneObj();
        obj->init();
        obj->setOwnerMap(this);
        obj->onLookInfoSceneObject(o.dataId, pos, row);
        m_SceneObjs.push_back(obj);
    }
}

void Map::UpdateSceneObjects(float dt) {
    for (SceneObj* obj : m_SceneObjs) obj->update(dt);
}

void Map::ReleaseMapSceneObjects() {
    for (SceneObj* obj : m_SceneObjs) {
        const SceneObjData* row = obj->GetSceneObjData();
        const int layer = row ? row->layer : 0;
        // Detached before the release so that the layer does not keep drawing it. The helpers
        // check the parent, so an object not attached at the moment passes through unchanged.
        if (layer == 2) {
            removeActorFromAirNode(obj);
        } else if (layer == 1) {
            removeActorFromGroundNode(obj);
        }
        obj->release();
    }
    m_SceneObjs.clear();
}

// ---- drawing ----

void Map::drawActorLayer() {
    eng::MatrixStack* ms = eng::MatrixStack::getInstance();
    // This runs outside Node::visit, which would have applied the map's position and scale, so the
    // transform is applied here by hand and undone by the pop. Without it the actors would not
    // line up with the tiles.
    ms->push(eng::MatrixMode::ModelView);
    transform();
    m_pActorLayer->setVisible(true);
    Actor::drawLayer(m_pActorLayer, this);
    ms->pop(eng::MatrixMode::ModelView);
}

void Map::visit() {
    if (!isVisible()) return;
    SceneInstance* scene = SceneInstance::instance();
    // Effects fill the two layers just before they are drawn; the end of this method empties them
    // for the next frame.
    scene->PushSFXToGroundNode(m_pGroundLayer);
    scene->PushSFXToAirNode(m_pAirLayer);

    VisualEffect* fx = VisualEffect::Peek();
    const EPostEffect effect = fx ? fx->GetPostEffect() : EPostEffect_None;
    if (fx) fx->BeginPostEffect();

    // The actor layer stays a child (so actors keep running) but is hidden while the map
    // draws its tiles and layers; it is drawn on its own below.
    if (!m_bActorLayerAttached) {
        addChild(m_pActorLayer, 4);
        m_bActorLayerAttached = true;
    }
    m_pActorLayer->setVisible(false);
    eng::Node::visit();
    // This test and its opposite further down draw the weather once per visit: beneath the actors
    // and inside the effect for compose, otherwise on top of both.
    if (effect == EPostEffect_Compose)
        WeatherSystemManager::GetInstance()->DrawEffect(m_pCamera->getCurPos());

    // For gray and compose the actors are drawn before the effect ends, so it covers them as well.
    // For other effects it is closed first and the actors keep their normal look.
    const bool actorsInEffect = effect == EPostEffect_Gray || effect == EPostEffect_Compose;
    if (actorsInEffect) {
        drawActorLayer();
        if (fx) fx->EndPostEffect();
    } else {
        if (fx) fx->EndPostEffect();
        drawActorLayer();
    }
    if (effect != EPostEffect_Compose)
        WeatherSystemManager::GetInstance()->DrawEffect(m_pCamera->getCurPos());

    // The nodes are taken off without cleanup, as they belong to others and come back next frame.
    // Left attached, they would be refused by addActorToGroundNode and addActorToAirNode.
    m_pGroundLayer->removeAllChildrenWithCleanup(false);
    m_pAirLayer->removeAllChildrenWithCleanup(false);
    scene->RenderBackUI();
}

// ---- touches ----

namespace {
bool heroInLadderDuel() {
    ActorManager* actors = ActorManager::current();
    Actor* hero = actors ? actors->GetHero() : nullptr;
    return hero && hero->getTianTiFight();
}
}  // namespace

bool Map::onTouchBegan(eng::Touch* touch, eng::Event*) {
    return touch && touchBeganAt(touch->getLocationInView());
}

bool Map::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (touch) touchMovedAt(touch->getLocationInView());
    return true;
}

bool Map::onTouchEnd(eng::Touch* touch, eng::Event*, bool endFlag) {
    return touch && touchEndAt(touch->getLocationInView(), endFlag);
}

bool Map::touchBeganAt(const eng::Point& view) {
    if (heroInLadderDuel()) return false;
    m_touchPos = view;
    // Zero starts the timers, since stepTouchTimers advances the repeat and hold timers only while
    // they are not negative.
    m_repeatTimer = m_holdTime = m_touchDuration = 0.f;
    m_touchBegin = view;
    return true;
}

void Map::stepTouchTimers(float dt) {
    m_touchDuration += dt;
    if (m_repeatTimer >= 0.f) {
        m_repeatTimer += dt;
        if (m_repeatTimer >= kTouchRepeatSeconds) {
            // Repeats the walk order for the last touch position. Passing false keeps it from
            // being taken for a swipe, which needs a finished touch.
            touchEndAt(m_touchPos, false);
            m_repeatTimer = 0.f;
        }
    }
    if (m_holdTime >= 0.f) m_holdTime += dt;
}

bool Map::touchEndAt(const eng::Point& v, bool endFlag) {
    if (Session::get().inWedding()) return false;
    if (heroInLadderDuel()) return false;
    mapEvents().touchEnded.emit();
    if (!m_pMapCfgData) return false;

    // View y grows downwards, so the subtraction is turned round to make an upward swipe positive:
    // from 500 to 380 gives 120.
    const float mx = v.x - m_touchBegin.x, my = m_touchBegin.y - v.y;
    // A swipe has to be finished, quick and long enough on at least one axis; a slow drag falls
    // through and walks.
    if (endFlag && m_touchDuration <= kSwipeSeconds &&
        (std::fabs(mx) > kSwipeDistance || std::fabs(my) > kSwipeDistance)) {
        ActorManager* actors = ActorManager::current();
        auto* hero = dynamic_cast<Charactor*>(actors ? actors->GetHero() : nullptr);
        if (hero && hero->canMove()) {
            const float len = std::sqrt(mx * mx + my * my);
            const float dx = mx / len, dy = my / len;
            // Only a mainly vertical swipe acts, with true for upwards. A sideways one is still
            // used up.
            if (std::fabs(dx) < std::fabs(dy)) swipeSitOrMount(dy > 0);
        }
        return true;  // a swipe never walks
    }

    const eng::Point touched = m_pCamera->ScreenToWorldPos(v);
    // Actors are asked before the ground, so touching one does not also send the hero walking to
    // the spot beneath it. They take the point with y turned upwards, hence the conversion.
    if (m_pActorManager && m_pActorManager->onTouchAt(eng::Director::getInstance()->convertToGL(v))) {
        HangUpState::get().onWalkOrder(false);
        return true;
    }
    eng::Point goal = touched;
    if (!CanWalkThrough(goal.x / kCellPixels, goal.y / kCellPixels)) {
        Actor* hero = m_pActorManager ? m_pActorManager->GetHero() : nullptr;
        // A blocked spot is moved back along the line to the hero. Without a hero there is nothing
        // to move towards and the goal stays as touched.
        if (hero) goal = GetAccessPosByStep(hero->getPosition(), goal);
    }
    HangUpState::get().onWalkOrder(true);
    CRouting::instance()->runNavigation(0, goal);
    // The marker shows where the finger went down, not the pulled-back goal.
    if (Click* click = m_pActorManager ? m_pActorManager->GetClick() : nullptr) {
        click->setPosition(touched);
        click->PlayClick();
    }
    return true;
}

eng::Point Map::GetAccessPosByStep(const eng::Point& from, const eng::Point& to) const {
    constexpr float kEpsilon = 1.1920929e-7f;
    // Walks from the goal back towards the start and returns the first walkable point after at
    // least one step, so the goal itself is not tested; callers do that first.
    eng::Point q = to;
    // Each pass moves at least a 32-pixel step or lands on `from`; the cap guards against
    // points far outside any map.
    for (int guard = 0; guard < 100000 && !(q.x == from.x && q.y == from.y); ++guard) {
        const float dx = from.x - q.x, dy = from.y - q.y;
        if (std::fabs(dx) < kEpsilon && std::fabs(dy) < kEpsilon) break;
        const float len = std::sqrt(dy * dy + dx * dx);
        // One cell's length split along the direction: 300 across and 400 up gives len 500, so
        // with 32-pixel cells sx is 19.2 and sy 25.6.
        const float sy = std::fabs(dy) * kCellPixels / len, sx = std::fabs(dx) * kCellPixels / len;
        q.y += q.y > from.y ? -sy : sy;
        // Landing exactly on the start once within a step lets the loop end; otherwise the point
        // would swing back and forth across it.
        if (std::fabs(q.y - from.y) <= sy) q.y = from.y;
        q.x += q.x > from.x ? -sx : sx;
        if (std::fabs(q.x - from.x) <= sx) q.x = from.x;
        if (CanWalkThrough(q.x / kCellPixels, q.y / kCellPixels)) break;
    }
    return q;
}

void Map::GetPlayerPath(Charactor* player, const eng::Point& start, const eng::Point& goal) {
    if (!player || !m_pPathSeeker) return;
    eng::Point g = goal;
    if (!CanWalkThrough(g.x / kCellPixels, g.y / kCellPixels)) {
        g = GetAccessPosByStep(start, goal);
        // Tested again because the search can end on the start point, which may itself be blocked.
        // No path is requested then.
        if (!CanWalkThrough(g.x / kCellPixels, g.y / kCellPixels)) return;
    }
    const TileCoord from{static_cast<int>(start.x / kCellPixels), static_cast<int>(start.y / kCellPixels)};
    const TileCoord to{static_cast<int>(g.x / kCellPixels), static_cast<int>(g.y / kCellPixels)};
    CPathSeeker::Pathway path;
    m_pPathSeeker->SeekPath(from, to, &path, nullptr, nullptr, false, nullptr);
    RoutingModule* routing = player->GetRoutingModule();
    GameCMDSystem* cmds = player->GetGameCMDSystem();
    if (!routing) return;
    for (const TileCoord& c : path) {
        // One command is queued for each target added, so the two stay equal in number. If the
        // search leaves the path empty, neither is queued.
        if (cmds) cmds->PushGameCMD(new RoutingCMD(player->getActorID()));
        // Targets are cell centres: with 32-pixel cells, column 3 becomes 3 * 32 + 16 = 112. Using
        // the corner would send the player along cell borders.
        routing->AddTargetPath(eng::Point(static_cast<float>(c.x * kCellPixels + kCellPixels / 2),
                                          static_cast<float>(c.y * kCellPixels + kCellPixels / 2)));
    }
}
