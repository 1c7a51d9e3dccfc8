#pragma once
// The node that shows the current map and answers questions about it. One for the whole run:
// GameScene makes it, and the map-change handler calls initialize with each new map's
// settings row. It keeps the map's walk grid, shows the background as 256 x 256 tiles around
// the camera (released as they leave it), owns the camera, holds the ground, actor and air
// layers, creates the scene decorations, plays the map's music, and is the delegate of the
// shared bus-station path seeker.
//
// Coordinates: world pixels, origin at the map's bottom-left corner, y upwards; walk cells are
// 32 x 32 pixels, counted from the bottom; tile rows are counted from the top.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/base/LifeStep.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "game/Map/PathSeeker.h"

class ActorManager;
class CBusPathSeeker;
class CCamera;
class MapTile;
class SceneObj;
struct MapData;
struct MapSettingData;

namespace eng {
class Event;
class Texture2D;
class Touch;
}  // namespace eng
class Charactor;

// The map calls the camp battlefield's state (BattleState), the weather, the registry's transport
// timer and a swipe's sit and mount requests (game/Actor/HeroSit.h) directly; what it only tells
// the modules above it goes through mapEvents() (MapEvents.h).

enum MapTypeValue {
    MAP_TYPE_FIELD = 1,
    MAP_TYPE_COPY = 2,
    MAP_TYPE_BATTLEFIELD = 4,
    MAP_TYPE_FREE_PK = 5,
    MAP_TYPE_INSTANCE_OTHER = 7,
};

enum BattleStateValue {
    BATTLE_STATE_NONE = 0,
    BATTLE_STATE_SIGNED = 1,
    BATTLE_STATE_CAN_ENTER = 2,
    BATTLE_STATE_FIGHTING = 3,
    BATTLE_STATE_END = 4,
};

class Map : public eng::Node, public CPathSeekerDelegate {
public:
    static constexpr int kTilePixels = 256;
    static constexpr int kCellPixels = 32;

    static Map* create();
    // The map of the world's actor registry, or null outside the world.
    static Map* current();
    Map();
    ~Map() override;

    virtual int getMapID() const { return m_iMapID; }
    virtual void setMapID(int id) { m_iMapID = id; }
    virtual int getMapType() const { return m_iMapType; }
    virtual void setMapType(int type) { m_iMapType = type; }
    virtual const std::string& getMapName() const { return m_strMapName; }
    virtual void setMapName(std::string name) { m_strMapName = std::move(name); }

    // Path-seeker delegate: the current map's stations and cells.
    std::map<int, BusStation>* getStations() override;
    int getCost(int x, int y) override;
    void getTileSize(int* w, int* h) override;
    int getUseBusPathMinDis() override { return 0; }
    int getMaxStationId() override;

    // Enters the map of `row` (null: nothing).
    void initialize(const MapSettingData* row);
    void unInitialize();
    void update(float dt) override;
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using FrameStep = panelroot::Step<panelroot::frameMethod(&Map::update)>;
    using LeaveStep = panelroot::Step<&Map::unInitialize>;
    void visit() override;

    long long getServerMapID() const { return m_llServerMapID; }
    void setServerMapID(long long id) { m_llServerMapID = id; }
    const MapSettingData* getMapSettingData() const { return m_pMapSettingData; }
    MapData* getMapData() const { return m_pMapCfgData; }
    int getHeightInPixel() const;

    CCamera* GetCamera() const { return m_pCamera; }
    float getSceneScale() const;
    void SetCameraTarget(const eng::Point& p);
    void SetCameraType(int mode);
    // The camera's bounds: the row's view bounds (in tiles) times 256.
    int getStartX() const;
    int getEndX() const;
    int getStartY() const;
    int getEndY() const;

    void setActorManager(ActorManager* manager) { m_pActorManager = manager; }
    ActorManager* getActorManager() const { return m_pActorManager; }
    // Actors and the decorations drawn among them are engine nodes of the actor layer.
    void addActorToMap(eng::Node* actor);
    void delActorFromMap(eng::Node* actor);
    void addActorToGroundNode(eng::Node* node);
    void addActorToAirNode(eng::Node* node);
    void removeActorFromGroundNode(eng::Node* node);
    void removeActorFromAirNode(eng::Node* node);
    void addToNoEffectNode(eng::Node* node);
    void removeFromNoEffectNode(eng::Node* node);

    // ---- touches ----
    static constexpr float kTouchRepeatSeconds = 0.3f;
    static constexpr float kSwipeSeconds = 0.5f;
    static constexpr float kSwipeDistance = 50.f;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    bool onTouchMoved(eng::Touch* touch, eng::Event* event);
    // endFlag: true for a lifted finger, false for the repeat of a held touch.
    bool onTouchEnd(eng::Touch* touch, eng::Event* event, bool endFlag);
    // The same with view points (origin top-left, y down).
    bool touchBeganAt(const eng::Point& view);
    void touchMovedAt(const eng::Point& view) { m_touchPos = view; }
    bool touchEndAt(const eng::Point& view, bool endFlag);
    float getHoldTime() const { return m_holdTime; }
    void restHoldTime() { m_repeatTimer = m_holdTime = -1.f; }
    // The walkable point nearest to `to` on the straight line back to `from` (from itself
    // when the whole line is blocked).
    eng::Point GetAccessPosByStep(const eng::Point& from, const eng::Point& to) const;
    // Finds a path from start to goal with the bus-station seeker and hands its cell centres
    // to the character's routing module, one RoutingCMD per cell.
    void GetPlayerPath(Charactor* player, const eng::Point& start, const eng::Point& goal);
    void stepTouchTimers(float dt);

    // Walk cells, y from the bottom; everything outside the grid (or without a map) is blocked
    // and opaque.
    bool CanWalkThrough(int x, int y) const;
    bool CanWalkThrough(float x, float y) const;
    bool IsTransparent(int x, int y) const;

    // True when the map's first tile ("Map/<res>/0_0.wen") is missing.
    bool isMapPackgeNeedUpdate() const;
    // Unloads every live tile's picture; the tiles reload themselves.
    void doReleaseMemory();

    static void EnableSimpleAlpha(bool enable) { m_EnableSimpleAlpha = enable; }
    static bool isSimpleAlphaEnabled() { return m_EnableSimpleAlpha; }

    // The window of tile columns and rows around the camera (rows from the top; the bottom
    // row may lie one below the map).
    struct TileWindow {
        int firstColumn = 0;
        int columns = 0;
        int firstRow = 0;
        int rows = 0;
    };
    TileWindow currentTileWindow() const;
    static TileWindow tileWindowFor(const eng::Point& cameraPos, const eng::Size& screenSize,
                                    int heightInTile);

    // Inspection.
    MapTile* getTile(int column, int row) const;
    size_t liveTileCount() const;
    size_t tileSlotCount() const { return m_ppTiles.size(); }
    eng::Texture2D* getPlaceholderPicture() const { return m_pPlaceholder; }
    eng::Node* getBottomLayer() const { return m_pBottomLayer; }
    eng::Node* getGroundLayer() const { return m_pGroundLayer; }
    eng::Node* getAirLayer() const { return m_pAirLayer; }
    eng::Node* getActorLayer() const { return m_pActorLayer; }
    const std::vector<SceneObj*>& getSceneObjects() const { return m_SceneObjs; }
    const eng::Point& getLastCutPos() const { return m_lastCutPos; }

    // Per-frame steps, in update's order.
    void UpdateCamera(float dt);
    void updateDynamicLoad();
    void UpdateSceneObjects(float dt);

    // The floating tip of a map's PK rule ("pkFlag_Kill"), 0 for none.
    static int pkTipTextFor(int pkFlagKill);

private:
    void LoadMapSceneObjects(MapData* data);
    void ReleaseMapSceneObjects();
    void updateTileVisibility();
    void releaseTiles();
    void releasePlaceholder();
    void drawActorLayer();
    std::string minimapPath(const MapSettingData* row) const;

    static bool m_EnableSimpleAlpha;

    CCamera* m_pCamera = nullptr;
    CBusPathSeeker* m_pPathSeeker = nullptr;
    ActorManager* m_pActorManager = nullptr;
    const MapSettingData* m_pMapSettingData = nullptr;
    MapData* m_pMapCfgData = nullptr;
    int m_iMapID = 0;
    int m_iMapType = 0;
    std::string m_strMapName;
    long long m_llServerMapID = 0;
    std::vector<MapTile*> m_ppTiles;
    eng::Texture2D* m_pPlaceholder = nullptr;
    std::string m_strPlaceholderPath;
    std::vector<SceneObj*> m_SceneObjs;
    eng::Point m_lastCutPos;
    eng::Node* m_pBottomLayer = nullptr;
    eng::Node* m_pGroundLayer = nullptr;
    eng::Node* m_pMiddleLayer = nullptr;
    eng::Node* m_pAirLayer = nullptr;
    eng::Node* m_pActorLayer = nullptr;
    bool m_bActorLayerAttached = false;
    eng::Point m_touchPos;
    eng::Point m_touchBegin;
    float m_repeatTimer = -1.f;
    float m_holdTime = -1.f;
    float m_touchDuration = 0.f;
    std::set<eng::Node*> m_NoEffectNodes;
};
