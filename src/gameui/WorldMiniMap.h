#pragma once
// The scene map of the map window: one map at a quarter of its size with marks, the hero, its
// team mates and its walking path; a tap in it walks the hero there, across maps when another
// map is shown. This part holds the window's state and the geometry between world pixels and
// the scene map's scroll content; the widgets are built from "Map_Base.ui" and
// "Map_Sence.ui".

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"

struct HeroPathPiece;
struct MapSettingData;
struct MapData;
struct MapObject;
class UI;

struct TransPos {
    int mapId = 0;
    int x = 0;
    int y = 0;
    TransPos() = default;
    void unInit() { mapId = x = y = 0; }
};

// Where a map's visible window sits in its overview picture (a quarter of the map) and how
// world points move into the scene map.
struct SceneMapGeometry {
    int width = 0;     // map pixels
    int height = 0;    // map pixels
    int offX = 0;      // world pixels left of the visible window
    int offY = 0;      // world pixels below it (negative for a window cut at the top)
    int clickX = 0;    // picture pixels cut at the left, for taps
    int clickY = 0;    // picture pixels cut at the top, for taps
    eng::Rect source;  // the picture's visible part, y from the picture's top

    // The map's settings row and scene data; false (nothing changed) without either.
    bool build(const MapSettingData* row, const MapData* data);
    // A world point in the scroll content of height viewH (integer arithmetic, for marks).
    eng::Point sceneOf(int wx, int wy, int viewH) const;
    // The same in floats, for the path line and team marks.
    eng::Point sceneOfF(float wx, float wy, float viewH) const;
    // The world point under a touch (view points, y down): view origin (vx, vy) on screen in GL
    // points, content offset (ox, oy), window height winH and the view's height viewH.
    eng::Point worldOfTouch(const eng::Point& touch, const eng::Point& viewOrigin, const eng::Point& offset,
                            float winH, float viewH) const;
};

// A team mate as the team keeps it: player id, the map it stands on and its position there.
struct SceneMapMember {
    int64_t playerId = 0;
    int mapId = 0;
    float x = 0.f;
    float y = 0.f;
};

// The scene panel's travel buttons: teleport to the shown map (the last tapped point there, else
// its entry point), back to the main city (map 7), free a hero stuck on a blocked cell.
void OnBtnMapTeleporter(UI* button, void* data);
void OnBtnBackCity(UI* button, void* data);
void _BackFangKa(UI* button, void* data);

// Its window is built by its first opening (load()).
class CWorldMiniMap : public panelroot::Life<CWorldMiniMap> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kDungeonRefusedText = 559;
    static constexpr int kMainCity = 7;

    virtual int getMiniMapPanelType() const { return m_panelType; }
    virtual void setMiniMapPanelType(int t) { m_panelType = t; }
    virtual int getSelectType() const { return m_selectType; }
    virtual void setSelectType(int t) { m_selectType = t; }
    virtual int getSelectedMapID() const { return m_selectedMap; }
    virtual void setSelectedMapID(int id) { m_selectedMap = id; }
    virtual ~CWorldMiniMap() = default;

    // Opens the window on the scene map of the current map, or closes it.
    void show(bool open);
    bool isShow() const;
    void load();
    // The tab captions of a panel type: the selected caption on its tab, the plain one on the
    // other; on the world map the scene tab comes back to lead there and the world tab is held.
    void setPanelLabel(int type);
    // A tab was tapped: that panel on the hero's map, releasing the other panel's picture.
    void selectMiniMapType(int type);
    // Type 0 builds the scene panel once and shows that map.
    void updateBasePanel(int type, int mapId);
    // The picture, the marks and the hero mark of a map.
    void updateMiniScene(int tab, int mapId);
    // Keeps the hero mark on the hero (every frame while the window is shown).
    void updateHeroScenePos();
    // Places the team marks on the selected map: the first four members other than the hero
    // that stand there; the other marks are hidden.
    void updateTeamMemberScenePos();
    void placeTeamMarks(const std::vector<SceneMapMember>& members, int64_t heroId);
    static constexpr int kTeamMarks = 4;
    UI* getTeamMark(int slot) const { return slot >= 0 && slot < kTeamMarks ? m_teamMarks[slot] : nullptr; }
    // The path layer's drawing: the hero's remaining walk from where it stands, in the layer's
    // own coordinates (nothing unless the selected map is the hero's); moves the hero mark.
    void drawPathLine(UI* layer);
    // The path layer's points of the path line after the hero's position (hx, hy), as drawn.
    const std::vector<eng::Point>& pathLinePoints(const SceneMapGeometry& g, float hx, float hy);
    UI* getWorldScenceUI() const { return m_scenePanel; }
    // The world panels (1 "Map_World.ui", 2 "Map_World2.ui"), the one in use and its flag.
    UI* getWorldPanel(int n) const { return n == 2 ? m_worldPanel2 : m_worldPanel; }
    UI* getCurWorldPanel() const { return m_curWorldPanel; }
    UI* getCurFlag() const { return m_curFlag; }
    UI* getFlag(int n) const { return n == 2 ? m_flag2 : m_flag; }

    // The object list of the scene map: tab 0 NPCs, 1 monsters, 2 gathering points; each data id
    // once, at its first placement. An entry walks the hero there.
    void updateObjectList(int tab, int mapId, bool resetScroll);
    // Whether a placement belongs in the tab; records its data id.
    bool objectFilter(int tab, int type, int dataId, int mapId);
    void setCurSelect(int tab);
    // A mark or its label was tapped: the hero stops; an NPC's is walked to. Refused inside a
    // dungeon while another map is shown.
    void clickObjectOnScene(const MapObject& placement);
    // An entry was chosen (its tag is the data id).
    void chooseObject(const MapObject& placement, int tag);
    // The world map: one spot "MapScence<id>" per map and a flag on the hero's map; a spot
    // shows that map on the scene map when the hero's level lets it enter.
    void updateWorldMap();
    void switchWorldMap();
    // Back from the scene map: its picture goes unless the map node still shows it.
    void returnWorldMap();
    void selectScene(int mapId, const std::string& caption);
    const char* getWorldMapRes() const { return m_worldImage.c_str(); }
    const char* getScenceMapRes() const { return m_sceneImage.c_str(); }
    // The tip that refuses a map to a hero of `level`: 581 below its entry level, 582 above its
    // maximum, 0 when it may enter, -1 without a row.
    static int worldMapEntryRefusal(const MapSettingData* row, int level);
    static constexpr const char* kWorldLayout = "Map_World.ui";
    // The second world panel: loaded, bound and kept hidden (nothing offers it yet).
    static constexpr const char* kWorldLayout2 = "Map_World2.ui";
    static constexpr const char* kWorldImage = "Minimap/WorldMap.wen";
    static constexpr int kMaxSpot = 500;
    static constexpr const char* kBaseLayout = "Map_Base.ui";
    static constexpr const char* kSceneLayout = "Map_Sence.ui";

    // A tap in the scene map (Map_Sence.ui "ScenePanel"): walks the hero to the world point
    // under it on the selected map; refused with a tip inside a dungeon while another map is
    // shown. True when the walk was ordered.
    bool clickScene(const eng::Point& touch, const eng::Point& viewOrigin, const eng::Point& offset,
                    float winH, float viewH);

    // The path line: a copy of the hero's remaining walk points that loses one point a frame as
    // the hero passes them; emptied while the hero does not route.
    void stepPathLine(const std::deque<HeroPathPiece>& pieces, bool routing);
    const std::vector<eng::Point>& getPathLine() const { return m_pathLine; }
    void cleanPathLine() { m_pathLine.clear(); }

    void setTranPos(int mapId, int x, int y);
    TransPos* getTranPos() { return &m_tranPos; }
    void Uninitialize();

private:
    CWorldMiniMap() = default;
    static constexpr auto kReleaseStep = &CWorldMiniMap::Uninitialize;
    UI* scrollView() const;
    static std::string sceneImageOf(const MapSettingData* row);
    void releaseSceneImage();
    // A placement's name label (and an NPC's title label) beside its mark.
    void addLabels(UI* view, UI* mark, MapObject& o, int kind, bool centreName);

    UI* m_scenePanel = nullptr;
    UI* m_worldPanel = nullptr;   // "Map_World.ui"
    UI* m_worldPanel2 = nullptr;  // "Map_World2.ui"
    UI* m_curWorldPanel = nullptr;
    UI* m_flag = nullptr;  // one per world panel
    UI* m_flag2 = nullptr;
    UI* m_curFlag = nullptr;
    std::string m_worldImage;
    std::string m_sceneImage;
    int m_panelType = 0;
    int m_selectType = 0;
    int m_selectedMap = 0;
    std::vector<eng::Point> m_pathLine;
    std::vector<eng::Point> m_drawnPath;  // reused by every drawing of the path layer
    SceneMapGeometry m_pathGeometry;
    int m_pathGeometryMap = -1;
    UI* m_teamMarks[kTeamMarks] = {};
    std::vector<int> m_npcIds, m_monsterIds, m_collectIds;
    TransPos m_tranPos;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CWorldMiniMap::Uninitialize, panelroot::When::Always>;
};
