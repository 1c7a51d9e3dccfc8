/*
 * Drives the map window: a scene map with marks, labels, an object list and the hero's route, and
 * a world map whose spots open the scene maps. load() creates the base layout and
 * updateBasePanel() fills it, loading each inner panel on first use and then rebuilding the scene
 * from the map tables. SceneMapGeometry converts between world units and the picture, which is
 * drawn at a quarter of their size. Free functions bound as touch handlers forward to the one
 * window object, which turns taps into walks, navigation tasks or teleport requests. m_selectedMap
 * is the map shown and may differ from the hero's, so most actions compare the two first. While
 * the window is drawn, the path layer's callback moves the hero mark and redraws the route.
 */
#include "gameui/WorldMiniMap.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "BaseModule/Navigation/AutoCollectTask.h"
#include "BaseModule/Navigation/AutoDialogTask.h"
#include "BaseModule/Navigation/AutoFightTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "engine/DrawPrimitives.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/Hero.h"
#include "game/Actor/MotionModule.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "game/Task/TaskMgr.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/MapLineUI.h"
#include "gameui/Target.h"
#include "gameui/WorldLife/WorldLife.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"
#include "protocol/player.h"

namespace {

// A walk the player orders from a map ends automatic play; otherwise it replaces the current
// navigation task (and, with `clearTarget`, the target).
void stopHangUpOrNavigation(bool clearTarget) {
    // With automatic play on, this stop is all that happens: the early return leaves the target as
    // it is, even when clearTarget is true.
    if (CGameHangUp::GetInstance()->getGuaji()) {
        OnBtnStopHangUp(nullptr, nullptr);
        return;
    }
    if (clearTarget) Target::object().clearTarget();
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
}

}  // namespace

// Works out how a map's cropped picture lies in the world, and leaves the fields untouched when
// either table entry is null. A tile is 256 world units and 64 picture pixels, which is where the
// factor 4 elsewhere comes from. A start or end index below 1 means that side is not cropped.
bool SceneMapGeometry::build(const MapSettingData* row, const MapData* data) {
    if (!row || !data) return false;
    width = data->width;
    height = data->height;
    const int th = data->heightInTile, tw = data->widthInTile;
    offX = row->X_StartIndex >= 1 ? row->X_StartIndex * 256 : 0;
    // Zero or negative as long as the end index is at most the tile height. With 10 tiles and
    // Y_EndIndex 8 it is -512, so subtracting it raises a point by the two tiles cut from the top
    // of the picture.
    offY = row->Y_EndIndex >= 1 ? (row->Y_EndIndex - th) * 256 : 0;
    clickX = row->X_StartIndex >= 1 ? row->X_StartIndex * 64 : 0;
    clickY = row->Y_EndIndex >= 1 ? (th - row->Y_EndIndex) * 64 : 0;
    // The picture's rows run from the top while the tile indexes run from the bottom, so the crop
    // begins at the tiles cut above it: 10 tiles with Y_EndIndex 8 start at pixel 128. Without an
    // X_EndIndex the full tile width is taken.
    const int sx = std::max(row->X_StartIndex, 0) * 64;
    const int sy = row->Y_EndIndex >= 1 ? (th - row->Y_EndIndex) * 64 : 0;
    const int sw = row->X_EndIndex >= 1 ? (row->X_EndIndex - row->X_StartIndex) * 64 : tw * 64;
    const int sh = row->Y_EndIndex >= 1 ? (row->Y_EndIndex - row->Y_StartIndex) * 64 : th * 64;
    source = eng::Rect(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sw),
                       static_cast<float>(sh));
    return true;
}

// Aligns the top of the cropped picture with the top of the view. With height 2560, offY -512 and
// viewH 400, the crop's top edge at world y 2048 gives 400 - 640 + 640 = 400. The divisions are
// whole-number ones, so the result falls on whole pixels.
eng::Point SceneMapGeometry::sceneOf(int wx, int wy, int viewH) const {
    return eng::Point(static_cast<float>((wx - offX) / 4),
                      static_cast<float>(viewH - height / 4 + (wy - offY) / 4));
}

// The same mapping kept in fractions, used for team mates; only height / 4 is still a whole-number
// division, so both forms share one origin.
eng::Point SceneMapGeometry::sceneOfF(float wx, float wy, float viewH) const {
    return eng::Point((wx - static_cast<float>(offX)) / 4.f,
                      viewH - static_cast<float>(height / 4) + (wy - static_cast<float>(offY)) / 4.f);
}

// The inverse of sceneOf for a tap. touch.y counts down from the window's top, so the view's top
// edge, winH - (viewH + vy), is taken off before the axis is flipped. A tap on that edge with no
// scroll offset, clickY 128 and height 2560 gives (640 - 128) * 4 = 2048. The result is always a
// multiple of 4, as pixels are cut to whole numbers first.
eng::Point SceneMapGeometry::worldOfTouch(const eng::Point& touch, const eng::Point& viewOrigin,
                                          const eng::Point& offset, float winH, float viewH) const {
    const float vx = static_cast<float>(static_cast<int>(viewOrigin.x));
    const float vy = static_cast<float>(static_cast<int>(viewOrigin.y));
    const int px = static_cast<int>(touch.x + static_cast<float>(clickX) - vx - offset.x);
    const int py =
        static_cast<int>(static_cast<float>(height / 4) -
                         (offset.y + (touch.y + static_cast<float>(clickY) - (winH - (viewH + vy)))));
    return eng::Point(static_cast<float>(px * 4), static_cast<float>(py * 4));
}

// Turns a tap on the ground into a walk, and returns whether the router accepted it. The refusals
// come before anything is stopped, so a refused tap leaves the current walk and the automatic play
// running.
bool CWorldMiniMap::clickScene(const eng::Point& touch, const eng::Point& viewOrigin,
                               const eng::Point& offset, float winH, float viewH) {
    const int s = m_selectedMap;
    SceneMapGeometry g;
    if (!g.build(MapSettingCfg::instance()->getMapSettingCfgData(s), MapCfg::instance()->getMapCfgData(s)))
        return false;
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    const int c = map ? map->getMapID() : 0;
    // From inside a dungeon a walk to another map is refused, while a tap on the dungeon's own map
    // goes on.
    if (map && map->getMapType() == MAP_TYPE_COPY && s != c) {
        MessageTips::instance()->showMessageTips(CText::GetText(kDungeonRefusedText));
        return false;
    }
    if (auto* hero = dynamic_cast<Charactor*>(world::hero()))
        if (RoutingModule* routing = hero->GetRoutingModule()) routing->ClientStopMove();
    // Automatic play stops, or the target is cleared and the navigation task cancelled.
    stopHangUpOrNavigation(true);
    const eng::Point to = g.worldOfTouch(touch, viewOrigin, offset, winH, viewH);
    const bool walks = CRouting::instance()->runNavigation(s, to);
    // The tapped point is kept even when no route was found, because the teleport button uses it
    // as its destination on this map.
    setTranPos(s, static_cast<int>(to.x), static_cast<int>(to.y));
    cleanPathLine();
    Log::GetInstance()->info_out("map window: walk to %d,%d: %d", static_cast<int>(to.x),
                                 static_cast<int>(to.y), walks);
    return walks;
}

// Keeps the drawn line in step with the remaining route. The line is filled from the pieces when
// it is empty, and later calls shorten it from the front by at most one point each, so it shrinks
// over several frames rather than at once.
void CWorldMiniMap::stepPathLine(const std::deque<HeroPathPiece>& pieces, bool routing) {
    if (!routing) m_pathLine.clear();
    // Compares points with pieces: 5 points against 3 pieces drop one, 4 against 3 drop none. The
    // subtraction is unsigned, so fewer points than pieces wraps to a huge number and also drops
    // one.
    if (!m_pathLine.empty() &&
        static_cast<uint32_t>(m_pathLine.size()) - static_cast<uint32_t>(pieces.size()) > 1u)
        m_pathLine.erase(m_pathLine.begin());
    if (m_pathLine.empty())
        for (const HeroPathPiece& piece : pieces)
            m_pathLine.insert(m_pathLine.end(), piece.points.begin(), piece.points.end());
}

// Remembers the last chosen point in world units. The map id matters as much as the coordinates:
// OnBtnMapTeleporter uses the point only while that same map is selected.
void CWorldMiniMap::setTranPos(int mapId, int x, int y) {
    m_tranPos.mapId = mapId;
    m_tranPos.x = x;
    m_tranPos.y = y;
}

namespace {

constexpr const char* kHeroMark = "miniMapHeroIcon";
constexpr int kScrollBothWays = 6;

Map* currentMap() {
    ActorManager* actors = ActorManager::current();
    return actors ? actors->getMap() : nullptr;
}

// Gives 0 when there is no actor manager or no map yet, so callers can compare ids without a null
// check.
int currentMapId() {
    Map* map = currentMap();
    return map ? map->getMapID() : 0;
}

// The hero's own map with its line, another map by its table name.
std::string sceneTitle(int mapId) {
    Map* map = currentMap();
    if (map && map->getMapID() == mapId) {
        std::string text = map->getMapName();
        if (CMapLineUI::currentLine() > 0)
            text +=
                SafeFormat(CText::GetText(CMapLineUI::kLineFormatText).c_str(), CMapLineUI::currentLine());
        return text;
    }
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
    return row ? row->name : std::string();
}

// Null means the kind has no picture; addMark then makes a node without an image, which still has
// a position for the label to hang on.
const char* markImage(int kind) {
    switch (kind) {
        case ACTORTYPE_MONSTER:
            return "UI/MiniMapRes/Map_Monster.png";
        case ACTORTYPE_NPC:
            return "UI/MiniMapRes/Map_NpcIcon.png";
        case ACTORTYPE_COLLECTION:
            return "UI/MiniMapRes/Map_Pick.png";
        case ACTORTYPE_WAR_FLAG:
            return "UI/MiniMapRes/Map_flag.png";
        default:
            return nullptr;
    }
}

// Depth 1 puts marks over the map picture (depth 0) and under the hero's mark (depth 2).
UI* addMark(UI* panel, const char* image, const eng::Point& at, int tag) {
    UI* mark = UI::node();
    if (image) mark->setImageByFullPath(image, true);
    mark->setPosition(at);
    panel->addChild(mark, 1, tag);
    return mark;
}

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void onClickObject(UI*, void* placement) {
    if (placement) CWorldMiniMap::object().clickObjectOnScene(*static_cast<const MapObject*>(placement));
}

// The label keeps the bare placement pointer for its touch event, so the placement has to outlive
// the label. Callers pass references into the map table's own lists; a pointer to a loop copy
// would dangle at the first tap.
UI* addLabel(UI* panel, const std::string& text, int tag, MapObject* placement) {
    UIText* label = UIText::initUITextWithString(text, false);
    label->setIgnoreTouch(false);
    label->setEvent(TEventType_TouchEnded, &onClickObject, placement);
    panel->addChild(label, 1, tag);
    return label;
}

void pathLineDraw(UI* layer) {
    CWorldMiniMap::object().drawPathLine(layer);
}

void onClose(UI*, void*) {
    CWorldMiniMap::object().show(false);
    onBtnCloseMapLineUI(nullptr, nullptr);
}

void onOpenMapLines(UI*, void*) {
    CMapLineUI::requestLines();
}

// Collects what worldOfTouch needs from the view: the tap, the view's place in the window, its
// scroll offset and its height. The window height comes along because the tap is measured from the
// top.
void onClickScene(UI* view, void*) {
    auto* scroll = dynamic_cast<UIScrollView*>(view);
    if (!scroll) return;
    const eng::Point origin = scroll->getRealPos();
    const float winH = eng::Director::getInstance()->getWinSize().height;
    CWorldMiniMap::object().clickScene(scroll->getCurPos(), origin, scroll->getStartPos(), winH,
                                       static_cast<float>(scroll->getHeight()));
}

// The tag is the map id that bindSpot stored; the caption goes along for spots whose id has no map
// row.
void onSelectScene(UI* spot, void*) {
    CWorldMiniMap::object().selectScene(spot->getTag(), spot->getText());
}

void onSwitchWorldMap(UI*, void*) {
    CWorldMiniMap::object().switchWorldMap();
}

void onReturnWorldMap(UI*, void*) {
    CWorldMiniMap::object().returnWorldMap();
}

void onSelectPanelType(UI* tab, void*) {
    if (tab) CWorldMiniMap::object().selectMiniMapType(tab->getTag());
}

// Found by name at each call rather than kept, so no pointer to the base panel can go stale here.
UI* basePanel() {
    UI* root = UIManager::Instance()->findUI(CWorldMiniMap::kBaseLayout);
    return panelroot::child(root, "MiniMapBasePanel");
}

void placeAtHalf(UI* child, UI* base) {
    // The widget's own box: a plain panel's node keeps no content size.
    child->setPosition(
        eng::Point(static_cast<float>(base->getWidth() / 2), static_cast<float>(base->getHeight() / 2)));
}

}  // namespace

// Returns 0 when the map may be opened, -1 when it has no row, and otherwise the id of the text to
// show. Both level bounds are allowed: for 30 to 60, level 29 gives 581, 30 and 60 give 0, and 61
// gives 582.
int CWorldMiniMap::worldMapEntryRefusal(const MapSettingData* row, int level) {
    if (!row) return -1;
    if (level < row->PlayerEnter_MinLevel) return 581;
    if (level > row->PlayerEnter_MaxLevel) return 582;
    return 0;
}

// Opens the scene map of a tapped world-map spot. It calls updateBasePanel itself instead of
// selectMiniMapType, which would put the hero's own map on show and lose the chosen one.
void CWorldMiniMap::selectScene(int mapId, const std::string& caption) {
    auto* hero = dynamic_cast<Charactor*>(world::hero());
    if (!hero) return;
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
    const int refusal = worldMapEntryRefusal(row, hero->getLevel());
    // A spot without a map row has no level limits to report, so its own caption is shown in red.
    if (refusal < 0) {
        MessageTips::instance()->showMessageTips(caption, eng::Color3B(255, 0, 0));
        return;
    }
    if (refusal > 0) {
        MessageTips::instance()->showMessageTips(CText::GetText(refusal));
        return;
    }
    m_panelType = 0;
    setPanelLabel(0);
    updateBasePanel(0, mapId);
}

namespace {

// The name has to match the layout letter for letter, spelling included. Ids may be negative: -3
// looks for "MapScence-3". The longest int still fits in the buffer.
UI* spotOf(UI* panel, int mapId) {
    if (!panel) return nullptr;
    char name[32];
    std::snprintf(name, sizeof name, "MapScence%d", mapId);
    return panel->findUI(name);
}

void showWorldImage(UI* panel, const std::string& image) {
    ImageCenter::instance()->LoadResource(image.c_str());
    if (UI* land = panelroot::child(panel, "LandScenePanel")) land->setImageByFullPath(image, false);
}

}  // namespace

// Swaps the scene panel for the world panel and puts the flag on the hero's map. The scene panel
// is hidden even when no world panel could be loaded.
void CWorldMiniMap::updateWorldMap() {
    if (m_curWorldPanel) m_curWorldPanel->setVisible(true);
    if (m_scenePanel) m_scenePanel->setVisible(false);
    if (!m_curWorldPanel) return;
    if (!spotOf(m_curWorldPanel, m_selectedMap)) switchWorldMap();
    UI* spot = spotOf(m_curWorldPanel, currentMapId());
    if (m_curFlag) {
        // The hero may stand on a map the world map has no spot for, such as one outside the drawn
        // land; the flag is then hidden instead of staying at its last place.
        m_curFlag->setVisible(spot != nullptr);
        if (spot) {
            const eng::Size s(static_cast<float>(spot->getWidth()), static_cast<float>(spot->getHeight())),
                f(static_cast<float>(m_curFlag->getWidth()), static_cast<float>(m_curFlag->getHeight()));
            // Centres the flag across the spot and sets it over the spot's top edge. A spot at
            // (100, 200) of 80 by 40 with a flag of 30 by 50 puts the flag at x 100 + 25 = 125 and
            // y 200 + 40 - 25 = 215.
            m_curFlag->setPosition(eng::Point(
                spot->getPositionX() +
                    static_cast<float>((static_cast<int>(s.width) - static_cast<int>(f.width)) / 2),
                spot->getPositionY() + s.height - static_cast<float>(static_cast<int>(f.height) / 2)));
        }
    }
    m_worldImage = kWorldImage;
    showWorldImage(m_curWorldPanel, m_worldImage);
}

// Brings the first world panel to the front, together with its own flag. m_curWorldPanel and
// m_curFlag have to change as a pair, since updateWorldMap places the flag by the spots of that
// panel.
void CWorldMiniMap::switchWorldMap() {
    m_curWorldPanel = m_worldPanel;
    m_curFlag = m_flag;
    if (m_worldPanel) m_worldPanel->setVisible(true);
    if (m_worldPanel2) m_worldPanel2->setVisible(false);
    if (m_flag2) m_flag2->setVisible(false);
    if (m_flag) m_flag->setVisible(true);
    if (!m_worldImage.empty()) ImageCenter::instance()->UnLoadResource(m_worldImage.c_str());
    m_worldImage = kWorldImage;
    showWorldImage(m_worldPanel, m_worldImage);
    // Overrides the plain setVisible(true) above: the flag stays only when the hero's map has a
    // spot on this panel.
    if (m_flag) m_flag->setVisible(spotOf(m_worldPanel, currentMapId()) != nullptr);
}

// The map id passed here is 0 because the world-map branch of updateBasePanel does not read it.
void CWorldMiniMap::returnWorldMap() {
    releaseSceneImage();
    updateBasePanel(1, 0);
    // The captions follow the panel shown; the stored panel type stays.
    setPanelLabel(1);
}

namespace {

void tipText(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Asks for a move to the main city's own arrival point. Both the direct button path and the
// confirmed one end here, and nothing is sent when the city has no row.
void sendToCity() {
    const MapSettingData* city = MapSettingCfg::instance()->getMapSettingCfgData(CWorldMiniMap::kMainCity);
    if (!city) return;
    pk::U2GS_TransByWorldMap req;
    req.mapDataId = CWorldMiniMap::kMainCity;
    req.x = city->initPosX;
    req.y = city->initPosY;
    req.transType = 1;
    req.Send();
}

void gOnBtnBackCity(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) sendToCity();
}

}  // namespace

// Teleports the hero to the map shown in the window, at the point last chosen there or else at the
// map's arrival point. The router's path is cleared before the checks, so even a refused teleport
// ends a walk across maps.
void OnBtnMapTeleporter(UI*, void*) {
    CRouting* routing = CRouting::instance();
    routing->ClearMapPath();
    if (ConvoySystem::Instance()->getConvoyFlag()) {
        tipText(715);
        return;
    }
    CWorldMiniMap* window = &CWorldMiniMap::object();
    const int s = window->getSelectedMapID();
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(s);
    auto* hero = dynamic_cast<Charactor*>(world::hero());
    if (!row || !hero) return;
    // -1 marks a map open to all factions; any other value has to equal the hero's.
    if (row->MapFaction != -1 && row->MapFaction != hero->getFaction()) {
        tipText(535);
        return;
    }
    // The hero stops, the router's path goes again, and a seat ends before the request.
    routing->ClearMapPath();
    // The request to stand up must go out before the teleport request, which is why it is sent
    // here and not after the destination is worked out.
    if (hero->getSitDownSate() != 0) {
        pk::CSRequestSit up;
        up.action = 2;
        up.partnerId = 0;
        up.Send();
    }
    const TransPos* dest = window->getTranPos();
    // A point chosen on map 12 is ignored when map 15 is shown: the hero then arrives at the init
    // position in map 15's row.
    const bool tapped = dest->mapId == s;
    const int x = tapped ? dest->x : row->initPosX;
    const int y = tapped ? dest->y : row->initPosY;
    // The flag word is 0, as the router's teleports of a chosen point send it.
    auto send = [&](auto req) {
        req.mapDataId = s;
        req.x = x;
        req.y = y;
        req.transType = 0;
        req.Send();
    };
    // The two requests are different types with the same fields, hence the generic lambda; a move
    // within the map and one between maps take different messages.
    if (s == currentMapId())
        send(pk::U2GS_TransForSameScence{});
    else
        send(pk::U2GS_TransByWorldMap{});
}

// Returns the hero to the main city. Being there already and standing on map 39 are refused with
// texts of their own, and dungeons ask for confirmation first.
void OnBtnBackCity(UI*, void*) {
    Map* map = currentMap();
    const MapSettingData* row = map ? map->getMapSettingData() : nullptr;
    if (!row || !MapSettingCfg::instance()->getMapSettingCfgData(CWorldMiniMap::kMainCity)) return;
    if (row->id == CWorldMiniMap::kMainCity) {
        tipText(2494);
        return;
    }
    if (row->id == 39) {
        tipText(2493);
        return;
    }
    // Covers every dungeon by type, and maps 537, 538 and 539 by id. Nothing is sent until the box
    // is answered; gOnBtnBackCity sends the request on Yes.
    if (row->type == MAP_TYPE_COPY || (row->id > 536 && row->id <= 539)) {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2495), MessageBoxUI::kYesNo,
                                   &gOnBtnBackCity, nullptr, nullptr, 34);
        return;
    }
    // Automatic play stops, or the navigation task is cancelled.
    stopHangUpOrNavigation(false);
    sendToCity();
}

// Asks the server to reposition a hero who is stuck.
void _BackFangKa(UI*, void*) {
    Map* map = currentMap();
    Actor* hero = world::hero();
    if (!map || !hero) return;
    // World units become grid cells of 32, so x 100 is cell coordinate 3.125. A hero on walkable
    // ground is not stuck: he gets a tip and no request goes out.
    if (map->CanWalkThrough(hero->getPositionX() / 32.f, hero->getPositionY() / 32.f)) {
        tipText(3138);
        return;
    }
    pk::U2GS_fixPosition fix;
    fix.Send();
}

namespace {

void onChooseTab(UI* tab, void*) {
    CWorldMiniMap* window = &CWorldMiniMap::object();
    window->setSelectType(tab->getTag());
    window->updateObjectList(tab->getTag(), window->getSelectedMapID(), true);
}

// The entry's tag travels with the placement because it is what marks the selection, and it is not
// always the data id: run-time objects are tagged with their value.
void onChooseObject(UI* entry, void* placement) {
    if (entry && placement)
        CWorldMiniMap::object().chooseObject(*static_cast<const MapObject*>(placement), entry->getTag());
}

// The NPC's quest mark: a quest to hand in or one to accept.
void addQuestMark(UI* entry, int npcId) {
    // Only the quest states 3 (complete) and 1 (on offer) have a picture; any other state leaves
    // the entry without a mark.
    const int icon = CTaskMgr::instance()->getNpcIcon(npcId);
    const char* image = icon == 3 ? "QuestComplete1.png" : icon == 1 ? "QuestON.png" : nullptr;
    if (!image) return;
    UI* mark = UI::node();
    mark->setImage(image, true);
    mark->setIgnoreTouch(true);
    mark->setPosition(eng::Point(0, 0));
    entry->addChild(mark, 0);
}

std::string entryText(int tab, MapObject& o, bool* skip) {
    *skip = false;
    if (tab == 1) {
        const MonsterData* m = MonsterCfg::instance()->getMonsterCfgData(o.dataId);
        // Hidden and unknown monsters are reported through skip rather than by an empty text, so
        // that an object with an empty name can still be listed.
        if (!m || m->isShow == 0) {
            *skip = true;
            return {};
        }
        return SafeFormat("%s\n[Lv%d]", m->name, m->level);
    }
    // An NPC without a table row falls through to the placement's own name below.
    if (tab == 0)
        if (const NpcData* n = NpcCfg::instance()->getNpcCfgData(o.dataId))
            return n->title.empty() ? n->name : SafeFormat("%s\n[%s]", n->name, n->title);
    return o.GetName();
}

// Entries are 68 high and 70 apart, which leaves a gap of 2 between them.
constexpr float kEntryW = 204.f, kEntryH = 68.f, kEntryStep = 70.f;

// An entry's caption: a label of its own, broken into the box and placed at the entry's right.
void addEntryLabel(UI* entry, const std::string& text, float size, const eng::Size& box, int align) {
    UIText* label = UIText::initUITextWithString(text, size, box, align, true);
    label->setIgnoreTouch(true);
    // The width is read from the finished label, so the caption ends at the entry's right edge
    // whatever its length: a label 120 wide starts at 84.
    label->setPosition(eng::Point(kEntryW - static_cast<float>(label->getWidth()), 0));
    entry->addChild(label, 1);
}
constexpr int kVerticalList = 4;

}  // namespace

void CWorldMiniMap::setCurSelect(int tab) {
    if (!m_scenePanel) return;
    UI* marks[3] = {m_scenePanel->findUI("ChooseUI11"), m_scenePanel->findUI("ChooseUI12"),
                    m_scenePanel->findUI("ChooseUI13")};
    // All three marks are needed; with one missing, none is changed.
    if (!marks[0] || !marks[1] || !marks[2]) return;
    for (int i = 0; i < 3; ++i) marks[i]->setVisible(i == tab);
}

// Decides whether a placement gets an entry under the tab, and records its data id when it does.
// Asking twice therefore gives true and then false: three placements of monster 501 make one
// entry. The id lists must be empty before a new pass, which updateObjectList sees to.
bool CWorldMiniMap::objectFilter(int tab, int type, int dataId, int mapId) {
    std::vector<int>* ids = nullptr;
    if (tab == 0 && type == ACTORTYPE_NPC) {
        ids = &m_npcIds;
    } else if (tab == 1 && type == ACTORTYPE_MONSTER) {
        ids = &m_monsterIds;
    } else if (tab == 2 && type == ACTORTYPE_COLLECTION) {
        const ObjectData* row = ObjectCfg::instance()->findObjectDataByID(dataId);
        const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
        // Gathering points from the file are left out on battlefields, where the run-time list
        // supplies them instead.
        if (!row || row->minimapshow == 0 || (map && map->type == MAP_TYPE_BATTLEFIELD)) return false;
        ids = &m_collectIds;
    }
    if (!ids || std::find(ids->begin(), ids->end(), dataId) != ids->end()) return false;
    ids->push_back(dataId);
    return true;
}

// Rebuilds the list beside the map for one tab: 0 for NPCs, 1 for monsters, 2 for gathering
// objects. The old entries go before the map data is looked up, so a map without data shows an
// empty list and not the previous map's.
void CWorldMiniMap::updateObjectList(int tab, int mapId, bool resetScroll) {
    if (!m_scenePanel) return;
    setCurSelect(tab);
    auto* list = dynamic_cast<UIScrollView*>(m_scenePanel->findUI("SceneObjectList"));
    if (!list) return;
    list->removeAllChildrenWithCleanup(true);
    list->SetScrollType(kVerticalList);
    if (resetScroll) list->resetStartPos();
    MapData* data = MapCfg::instance()->getMapCfgData(mapId);
    if (!data) return;
    m_npcIds.clear();
    m_monsterIds.clear();
    m_collectIds.clear();
    // Entries are placed from the top down: in a list 420 high the first sits at 350, the next at
    // 280.
    float y = static_cast<float>(list->getHeight()) - kEntryStep;
    // Taken by reference on purpose, as the address of the entry goes into the touch event and has
    // to stay valid after the loop.
    for (MapObject& o : data->objects) {
        if (!objectFilter(tab, o.kind, o.dataId, mapId)) continue;
        bool skip = false;
        const std::string text = entryText(tab, o, &skip);
        if (skip) continue;
        UI* entry = UI::node();
        entry->setImage("PanelBase2.png", false);
        entry->setSize(static_cast<int>(kEntryW), static_cast<int>(kEntryH));
        entry->setPosition(eng::Point(3, y));
        entry->setEvent(TEventType_TouchEnded, &onChooseObject, &o);
        addEntryLabel(entry, text, 18.f, eng::Size(200, 58), 34);
        // The selected tag belongs to the list and not to an entry, so the frame can be drawn
        // again after each rebuild.
        if (list->getSelectTag() == o.dataId) {
            UI* lock = UI::node();
            lock->setImage("TargetLock.png", false);
            lock->setSize(static_cast<int>(kEntryW) + 10, static_cast<int>(kEntryH) + 13);
            lock->setIgnoreTouch(true);
            lock->setPosition(eng::Point(-5, -7));
            entry->addChild(lock, 0);
        }
        if (tab == 0) addQuestMark(entry, o.dataId);
        list->addChild(entry, 0, o.dataId);
        y -= kEntryStep;
    }
    // Tab 2 also lists the gathering objects a battlefield places at run time, after the file's.
    if (tab != 2) return;
    // These entries skip objectFilter, so two objects of one kind are both listed. They are tagged
    // and matched by value, where the file's entries use the data id.
    for (DanamicMapObject& o : data->dynamicObjects) {
        UI* entry = UI::node();
        entry->setImage("PanelBase2.png", false);
        entry->setSize(static_cast<int>(kEntryW), static_cast<int>(kEntryH));
        entry->setPosition(eng::Point(3, y));
        entry->setUIEffectType(UIMusicEffect_Button);
        entry->setEvent(TEventType_TouchEnded, &onChooseObject, &o);
        addEntryLabel(entry, o.GetName(), 24.f, eng::Size(140, 58), 33);
        if (list->getSelectTag() == o.value) {
            UI* lock = UI::node();
            lock->setImage("TargetLock.png", false);
            lock->setSize(static_cast<int>(kEntryW), static_cast<int>(kEntryH));
            lock->setIgnoreTouch(true);
            lock->setPosition(eng::Point(0, 0));
            entry->addChild(lock, 0);
        }
        list->addChild(entry, 0, o.value);
        y -= kEntryStep;
    }
}

namespace {
// Hands the walk to the navigation: a talk at an NPC, a hunt at a monster, a gathering at an
// object.
void queuePlacementTask(int kind, int dataId, int mapId, const eng::Point& at) {
    // Without a navigation module the choice is dropped silently. Any kind other than NPC or
    // monster becomes a gathering task.
    NavigationModule* nav = NavigationModule::current();
    if (!nav) return;
    NavigationPointTask* task = nullptr;
    if (kind == ACTORTYPE_NPC)
        task = new AutoDialogTask(nav);
    else if (kind == ACTORTYPE_MONSTER)
        task = new AutoFightTask(nav);
    else
        task = new AutoCollectTask(nav);
    // The task is filled in completely before AddTask, and is not touched after it has been handed
    // over.
    task->SetFirstMapID(mapId);
    task->SetFirstTaskPosition(at);
    task->SetActorType(kind);
    task->SetDataID(dataId);
    nav->AddTask(task);
}
}  // namespace

// Acts on a tap in the object list: stops the hero, queues the task for the tab, and marks the
// entry as chosen. The tab, not the placement's own kind, decides which task is made.
void CWorldMiniMap::chooseObject(const MapObject& placement, int tag) {
    const int s = m_selectedMap;
    Map* map = currentMap();
    const int c = map ? map->getMapID() : 0;
    // Stricter than a tap on the map itself: battlefields refuse targets on other maps too, not
    // only dungeons.
    if (map && (map->getMapType() == MAP_TYPE_COPY || map->getMapType() == MAP_TYPE_BATTLEFIELD) && s != c) {
        MessageTips::instance()->showMessageTips(CText::GetText(kDungeonRefusedText));
        return;
    }
    if (auto* hero = dynamic_cast<Charactor*>(world::hero()))
        if (RoutingModule* routing = hero->GetRoutingModule()) routing->ClientStopMove();
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
    auto* list = panelroot::childAs<UIScrollView>(m_scenePanel, "SceneObjectList");
    if (list) list->setSelectTag(tag);
    // A talk, hunt or gathering by the tab. A talk goes to the map that places the NPC, and an
    // NPC no map places gets none.
    const eng::Point at(static_cast<float>(placement.x), static_cast<float>(placement.y));
    // For an NPC the map comes from the NPC position table. If the window shows map 12 but the
    // table places the NPC on map 7, the task starts with map 7.
    int firstMap = s;
    int kind = m_selectType == 1 ? ACTORTYPE_MONSTER : ACTORTYPE_COLLECTION;
    bool go = true;
    if (m_selectType == 0) {
        const ObjectPos* npc = MapCfg::instance()->getNpcPosByID(placement.dataId);
        kind = ACTORTYPE_NPC;
        go = npc != nullptr;
        if (npc) firstMap = npc->mapId;
    }
    if (go) queuePlacementTask(kind, placement.dataId, firstMap, at);
    // Recorded under the map shown, so the teleport button can go straight to this object.
    setTranPos(s, placement.x, placement.y);
    // The rebuild moves the selection frame to the tapped entry; false keeps the list scrolled
    // where the player left it.
    updateObjectList(m_selectType, s, false);
}

UI* CWorldMiniMap::scrollView() const {
    return panelroot::child(m_scenePanel, "ScenePanel");
}

// The layout existing is not enough, as it stays loaded but hidden after the window closes.
bool CWorldMiniMap::isShow() const {
    UI* root = UIManager::Instance()->findUI(kBaseLayout);
    return root && root->isVisible();
}

// Makes the window on first use and refreshes it on later calls. The close button is bound and the
// panel registered only in the creating branch, so reopening does not register it twice.
void CWorldMiniMap::load() {
    UIManager* ui = UIManager::Instance();
    UI* root = ui->findUI(kBaseLayout);
    if (root) {
        CMainUIOpenCloseHandle::instance()->OpenUI(root);
    } else if ((root = ui->loadUI(kBaseLayout, true, 0)) != nullptr) {
        root->setMonopolizeTouch(true);
        root->setVisible(false);
        // Registration comes before OpenUI, which is given the same root right after.
        CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, false);
        CMainUIOpenCloseHandle::instance()->OpenUI(root);
        panelroot::bindTouch(root, "WorldScenceClose", &onClose);
    }
    if (!root) return;
    m_initialised = true;
    UI* scene = root->findUI("SceneCurScene");
    UI* world = root->findUI("SceneWorldMap");
    if (scene && world) {
        UI* tabs[2] = {scene, world};
        for (int i = 0; i < 2; ++i) {
            // The tags 0 and 1 are the panel types selectMiniMapType receives: scene map and world
            // map.
            tabs[i]->setTag(i);
            tabs[i]->setEvent(TEventType_TouchEnded, &onSelectPanelType, nullptr);
            tabs[i]->setDown(i == 0);
        }
        // Every opening starts on the scene map.
        m_panelType = 0;
    }
    updateBasePanel(m_panelType, currentMapId());
    setPanelLabel(m_panelType);
}

// Sets captions and tabs for a panel type without changing m_panelType, which lets returnWorldMap
// show the world map's captions while the stored type stays.
void CWorldMiniMap::setPanelLabel(int type) {
    UI* root = UIManager::Instance()->findUI(kBaseLayout);
    if (!root) return;
    // The labels are numbered from 1 and the types from 0: type 1 shows SelectedLabel2 and Label1
    // and hides the other two. Labels ignore touches so that the tap reaches the tab.
    for (int i = 1; i <= 2; ++i) {
        if (UI* selected = root->findUI(SafeFormat("SelectedLabel%d", i))) {
            selected->setVisible(i == type + 1);
            selected->setIgnoreTouch(true);
        }
        if (UI* plain = root->findUI(SafeFormat("Label%d", i))) {
            plain->setVisible(i != type + 1);
            plain->setIgnoreTouch(true);
        }
    }
    UI* scene = root->findUI("SceneCurScene");
    UI* world = root->findUI("SceneWorldMap");
    if (!scene || !world || (type != 0 && type != 1)) return;
    // The scene tab is offered only while the world map is shown.
    scene->setVisible(type == 1);
    world->setDown(type == 1);
}

// Switches between the two maps by tab and lets go of the picture of the one being left. The world
// image's name is cleared with it, so closing the window does not unload it a second time.
void CWorldMiniMap::selectMiniMapType(int type) {
    setMiniMapPanelType(type);
    setPanelLabel(type);
    if (type == 1) {
        releaseSceneImage();
    } else if (type == 0 && !m_worldImage.empty()) {
        ImageCenter::instance()->UnLoadResource(m_worldImage.c_str());
        m_worldImage.clear();
    }
    // The scene map always comes back to the hero's map.
    updateBasePanel(type, currentMapId());
}

void CWorldMiniMap::show(bool open) {
    // Runs first in both cases because it creates the root; on a first opening the look-up below
    // would otherwise find nothing.
    load();
    UI* root = UIManager::Instance()->findUI(kBaseLayout);
    if (!root) return;
    if (open) {
        CMainUIOpenCloseHandle::instance()->OpenUI(root);
        // On a cross-server map there is no way back to the city or the world map, and its
        // battle maps have no lines to choose.
        const CCrossServerSystem* cross = CCrossServerSystem::Instace();
        // Looks the panel up at each call and passes over missing widgets, so a layout without one
        // of the buttons still works.
        const auto showChild = [this](const char* name, bool shown) {
            if (UI* w = m_scenePanel ? m_scenePanel->findUI(name) : nullptr) w->setVisible(shown);
        };
        const bool anyCross = cross->isInCross();
        showChild("ReturnWorldMap2", !anyCross);
        showChild("ReturnWorldMap", !anyCross);
        showChild("button31",
                  !(cross->isInCrossGuildMap() || cross->isInCrossServerMap() || cross->isInCrossMeleeMap()));
        return;
    }
    // Closing gives up both pictures, except that releaseSceneImage may keep the hero's own map.
    // The panels themselves stay loaded for the next opening.
    CMainUIOpenCloseHandle::instance()->CloseUI(root);
    root->setVisible(false);
    if (!m_worldImage.empty()) ImageCenter::instance()->UnLoadResource(m_worldImage.c_str());
    m_worldImage.clear();
    releaseSceneImage();
}

// A row whose MiniMap is "plain1" gives "Minimap/plain1.wen". Without a row the name is empty.
std::string CWorldMiniMap::sceneImageOf(const MapSettingData* row) {
    return row ? "Minimap/" + row->MiniMap + ".wen" : std::string();
}

void CWorldMiniMap::releaseSceneImage() {
    // The current map's picture stays: the map node keeps drawing it while its tiles load.
    Map* map = currentMap();
    // When the picture is kept, its name is kept too, so a later call can still release it once
    // the hero has moved to another map.
    if (m_sceneImage.empty() || (map && m_sceneImage == sceneImageOf(map->getMapSettingData()))) return;
    ImageCenter::instance()->UnLoadResource(m_sceneImage.c_str());
    m_sceneImage.clear();
}

namespace {

// Ids without a spot in the layout are passed over, which lets the callers walk whole id ranges.
// The tag set here is the map id onSelectScene reads back.
void bindSpot(UI* panel, int mapId) {
    if (UI* spot = spotOf(panel, mapId)) {
        spot->setTag(mapId);
        spot->setEvent(TEventType_TouchEnded, &onSelectScene, nullptr);
    }
}

// The panel's flag on the hero's map, and its switch button.
UI* makeFlag(UI* panel) {
    UI* flag = UI::node();
    flag->setImageByFullPath("UI/LRes/Flag.png", true);
    panel->addChild(flag, 1);
    panelroot::bindTouch(panel, "Change1", &onSwitchWorldMap);
    return flag;
}

}  // namespace

// Shows the world map for type 1 and the scene map of mapId for any other type. Layouts are loaded
// once and then only shown or hidden; the null panel pointers are what trigger the loading, so
// they must be reset whenever the UI tree goes away.
void CWorldMiniMap::updateBasePanel(int type, int mapId) {
    UI* base = basePanel();
    if (!base) return;
    if (type == 1) {
        if (!m_worldPanel && (m_worldPanel = base->loadChild(kWorldLayout)) != nullptr) {
            m_worldPanel->setVisible(true);
            placeAtHalf(m_worldPanel, base);
            for (int n = 1; n <= kMaxSpot; ++n) bindSpot(m_worldPanel, n);
            m_flag = makeFlag(m_worldPanel);
        }
        // Every return to the world map starts on the first panel, even if the second was the
        // current one.
        m_curWorldPanel = m_worldPanel;
        m_curFlag = m_flag;
        if (!m_worldPanel2 && (m_worldPanel2 = base->loadChild(kWorldLayout2)) != nullptr) {
            m_worldPanel2->setVisible(false);
            placeAtHalf(m_worldPanel2, base);
            // The second panel has its own id ranges: -1 to -9, and 110 up to kMaxSpot.
            for (int n = -1; n >= -9; --n) bindSpot(m_worldPanel2, n);
            for (int n = 110; n <= kMaxSpot; ++n) bindSpot(m_worldPanel2, n);
            m_flag2 = makeFlag(m_worldPanel2);
        }
        updateWorldMap();
        return;
    }
    if (m_worldPanel) m_worldPanel->setVisible(false);
    if (m_worldPanel2) m_worldPanel2->setVisible(false);
    // If the layout cannot be loaded, the function ends before the selected map changes.
    if (!m_scenePanel) {
        m_scenePanel = base->loadChild(kSceneLayout);
        if (!m_scenePanel) return;
        placeAtHalf(m_scenePanel, base);
        // The map's labels are drawn with the view (text layer 0 under layer 1), the buttons'
        // captions over it (layer 1 under layer 2).
        UI* back = m_scenePanel->findUI("ReturnWorldMap");
        UI* city = m_scenePanel->findUI("ReturnWorldMap2");
        UI* view = m_scenePanel->findUI("ScenePanel");
        if (back && city && view && m_scenePanel->findUI("Map_Teleporter1")) {
            view->setLevel(1);
            back->setLevel(2);
            city->setLevel(2);
        }
        if (UI* stuck = m_scenePanel->findUI("ReturnWorldMap3")) stuck->setLevel(2);
        panelroot::bindTouch(m_scenePanel, "ReturnWorldMap", &onReturnWorldMap);
        panelroot::bindTouch(m_scenePanel, "button31", &onOpenMapLines);
        const std::pair<const char*, UIEventFun> buttons[] = {{"Map_Teleporter1", &OnBtnMapTeleporter},
                                                              {"ReturnWorldMap2", &OnBtnBackCity},
                                                              {"ReturnWorldMap3", &_BackFangKa}};
        for (const auto& [name, fn] : buttons) panelroot::bindTouch(m_scenePanel, name, fn);
        const char* tabs[3] = {"ChooseButtonNpc", "ChooseButtonMonster", "ChooseButtonTransport"};
        // The tags 0, 1 and 2 are the tab numbers used by objectFilter and chooseObject, so the
        // order of the names matters.
        for (int i = 0; i < 3; ++i) panelroot::bindTagged(m_scenePanel, tabs[i], &onChooseTab, i);
    }
    // Has to come before the updates below, as the hero's mark and the team marks are placed by
    // m_selectedMap. The scene is in turn rebuilt before the team update, because the rebuild
    // creates the marks that the update moves.
    setSelectedMapID(mapId);
    // The title names the map shown, which a world-map spot may have chosen.
    if (UI* title = m_scenePanel->findUI("null2")) title->setText(sceneTitle(mapId));
    updateObjectList(m_selectType, mapId, true);
    updateMiniScene(m_selectType, mapId);
    updateTeamMemberScenePos();
}

// Rebuilds the contents of the scroll view from nothing: picture, team marks, path layer,
// teleporters, placements and the hero's mark. Each tappable mark keeps a pointer into the map
// table, so the loops run over references.
void CWorldMiniMap::updateMiniScene(int, int mapId) {
    if (!m_scenePanel) return;
    m_scenePanel->setVisible(true);
    // No teleport out of a dungeon.
    if (UI* teleport = m_scenePanel->findUI("Map_Teleporter1")) {
        Map* map = currentMap();
        teleport->setVisible(!map || map->getMapType() != MAP_TYPE_COPY);
    }
    if (UI* frame = m_scenePanel->findUI("ScenePanel1")) frame->setIgnoreTouch(true);
    auto* view = dynamic_cast<UIScrollView*>(scrollView());
    if (!view) return;
    view->removeAllChildrenWithCleanup(true);
    view->SetScrollType(kScrollBothWays);
    // Another map starts unscrolled; the hero's own map is centred on him further down.
    if (mapId != currentMapId()) view->resetStartPos();
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
    MapData* data = MapCfg::instance()->getMapCfgData(mapId);
    SceneMapGeometry g;
    if (!g.build(row, data)) return;
    const int viewH = view->getHeight();

    const std::string image = sceneImageOf(row);
    // Showing the same map again keeps the picture, while a change releases the old one before its
    // name is overwritten and could no longer be found.
    if (m_sceneImage != image) releaseSceneImage();
    m_sceneImage = image;
    ImageCenter::instance()->LoadResource(m_sceneImage.c_str());
    UI* picture = UI::node();
    picture->setImageByFullPath(m_sceneImage, true);
    picture->setImageVisibleRect(static_cast<int>(g.source.origin.x), static_cast<int>(g.source.origin.y),
                                 static_cast<int>(g.source.size.width),
                                 static_cast<int>(g.source.size.height));
    // Puts the picture's top edge at the top of the view, the same origin sceneOf uses: a picture
    // 640 high in a view of 400 sits at -240.
    picture->setPosition(eng::Point(0, static_cast<float>(viewH) - static_cast<float>(picture->getHeight())));
    picture->setIgnoreTouch(true);
    view->addChild(picture, 0);

    // Made hidden and in a fixed number, so that placeTeamMarks only has to move and show them
    // when team positions change.
    for (int i = 0; i < kTeamMarks; ++i) {
        UI* mark = UI::node();
        mark->setImageByFullPath("UI/MiniMapRes/Map_TeamPlayer.png", false);
        mark->setSize(20, 20);
        mark->setIgnoreTouch(true);
        mark->setVisible(false);
        view->addChild(mark, 1);
        m_teamMarks[i] = mark;
    }

    UIDrawable* path = UIDrawable::node();
    path->setSize(g.width / 4, g.height / 4);
    // The layer's own origin carries the viewH - height / 4 part of sceneOf, which is why
    // pathLinePoints leaves that term out.
    path->setPosition(eng::Point(0, static_cast<float>(viewH - g.height / 4)));
    path->setIgnoreTouch(true);
    path->SetDrawCallBack(&pathLineDraw);
    view->addChild(path, 1);
    // Makes the next drawn frame build the cached path geometry afresh.
    m_pathGeometryMap = -1;

    for (TransportData& t : data->transports) {
        if (t.kind != ACTORTYPE_TRANSPORT) continue;
        const MapSettingData* dest = MapSettingCfg::instance()->getMapSettingCfgData(t.getDestMapId());
        // A teleporter to a map without a row has no name to show, so it gets neither mark nor
        // label.
        if (!dest) continue;
        UI* mark =
            addMark(view, "UI/MiniMapRes/MiniMap_Teleporter.png", g.sceneOf(t.x, t.y, viewH), t.dataId);
        mark->setEvent(TEventType_TouchEnded, &onClickObject, &t);
        UI* label = addLabel(view, dest->name, t.dataId, &t);
        label->setPosition(
            eng::Point(mark->getPositionX() + static_cast<float>(mark->getWidth()), mark->getPositionY()));
    }
    const bool battlefield = row->type == MAP_TYPE_BATTLEFIELD;
    // Each kind keeps its own list: an NPC or a gathering point sharing a monster's data id
    // must not hide it.
    std::vector<int> monsterIds, collectIds;
    for (MapObject& o : data->objects) {
        if (o.kind == ACTORTYPE_TRANSPORT) continue;
        if (o.kind == ACTORTYPE_MONSTER) {
            // One mark per kind of monster, at its first placement; some are never shown.
            const MonsterData* m = MonsterCfg::instance()->getMonsterCfgData(o.dataId);
            // Later placements of a monster already marked are dropped. NPCs have no such check
            // and get a mark at each placement.
            if (!m || m->isShow == 0 || contains(monsterIds, o.dataId)) continue;
            monsterIds.push_back(o.dataId);
        } else if (o.kind == ACTORTYPE_COLLECTION) {
            const ObjectData* obj = ObjectCfg::instance()->findObjectDataByID(o.dataId);
            if (!obj || obj->minimapshow == 0 || battlefield || contains(collectIds, o.dataId)) continue;
            collectIds.push_back(o.dataId);
        }
        // A kind without a mark image still gets its (empty) mark and its label.
        UI* mark = addMark(view, markImage(o.kind), g.sceneOf(o.x, o.y, viewH), o.dataId);
        mark->setEvent(TEventType_TouchEnded, &onClickObject, &o);
        addLabels(view, mark, o, o.kind, false);
    }
    // Objects a battlefield places at run time are all shown.
    for (DanamicMapObject& o : data->dynamicObjects) {
        const char* image = o.kind == ACTORTYPE_TRANSPORT  ? "UI/MiniMapRes/MiniMap_Teleporter.png"
                            : o.kind == ACTORTYPE_WAR_FLAG ? nullptr
                                                           : markImage(o.kind);
        UI* mark = addMark(view, image, g.sceneOf(o.x, o.y, viewH), o.dataId);
        mark->setEvent(TEventType_TouchEnded, &onClickObject, &o);
        addLabels(view, mark, o, o.kind, true);
    }

    if (mapId == currentMapId()) {
        if (Actor* hero = world::hero()) {
            UI* mark = UI::node();
            mark->setName(kHeroMark);
            mark->setImageByFullPath("UI/MiniMapRes/Map_PlayerIcon.png", true);
            mark->setIgnoreTouch(true);
            view->addChild(mark, 2);
            const int hx = static_cast<int>(hero->getPositionX()),
                      hy = static_cast<int>(hero->getPositionY());
            const int viewW = view->getWidth();
            // Scrolls so that the hero is in the middle. With a view 600 wide and the hero at
            // picture x 500, the offset is 300 - 500 = -200. Vertically, this offset added to his
            // sceneOf position leaves viewH / 2.
            view->setInitPos(eng::Point(static_cast<float>(viewW / 2 - (hx - g.offX) / 4),
                                        static_cast<float>(g.height / 4 - (hy - g.offY) / 4 - viewH / 2)));
            // Needs the mark to be in the view already, as it finds it by name.
            updateHeroScenePos();
        }
        view->setEvent(TEventType_TouchEnded, &onClickScene, nullptr);
    }
}

// Moves the hero's mark to his present position, or hides it while another map is shown. It runs
// on each drawn frame as well as after a rebuild, and does nothing when the mark is not in the
// view.
void CWorldMiniMap::updateHeroScenePos() {
    UI* view = scrollView();
    UI* mark = panelroot::child(view, kHeroMark);
    if (!mark) return;
    const int cur = currentMapId();
    if (m_selectedMap != cur) {
        mark->setVisible(false);
        return;
    }
    SceneMapGeometry g;
    Actor* hero = world::hero();
    if (!hero || !g.build(MapSettingCfg::instance()->getMapSettingCfgData(cur),
                          MapCfg::instance()->getMapCfgData(cur)))
        return;
    const int hx = static_cast<int>(hero->getPositionX()), hy = static_cast<int>(hero->getPositionY());
    const int w = mark->getWidth(), h = mark->getHeight();
    const int viewH = view->getHeight();
    mark->setVisible(true);
    // Half the mark's size is taken off so that its centre, not its corner, is on the hero. At hx
    // 2000 with offX 512 and a mark 24 wide, x is 372 - 12 = 360.
    mark->setPosition(eng::Point(static_cast<float>((hx - g.offX) / 4 - w / 2),
                                 static_cast<float>(-g.height / 4 + viewH + (hy - g.offY) / 4 - h / 2)));
}

// Puts the window back to its state before load(). The nodes belong to the UI tree, so the
// pointers are only forgotten here, and the null panels make updateBasePanel load the layouts
// again.
void CWorldMiniMap::Uninitialize() {
    m_initialised = false;
    m_scenePanel = m_worldPanel = m_worldPanel2 = m_curWorldPanel = nullptr;
    m_flag = m_flag2 = m_curFlag = nullptr;
    m_worldImage.clear();
    m_sceneImage.clear();
    m_pathLine.clear();
    m_pathGeometryMap = -1;
    // The marks go with the UI tree; nothing may reach them before the next scene build.
    for (UI*& mark : m_teamMarks) mark = nullptr;
    m_npcIds.clear();
    m_monsterIds.clear();
    m_collectIds.clear();
    m_tranPos.unInit();
    m_panelType = m_selectType = m_selectedMap = 0;
}

// Names a mark, and adds a title line for an NPC that has one. Both labels carry the same
// placement, so tapping either acts like tapping the mark. A monster or war flag without a row
// gets an empty label.
void CWorldMiniMap::addLabels(UI* view, UI* mark, MapObject& o, int kind, bool centreName) {
    // Run-time objects go by their own names; the map file's monsters and war flags by their rows.
    std::string name;
    if (centreName) {
        name = o.GetName();
    } else if (kind == ACTORTYPE_MONSTER) {
        if (const MonsterData* m = MonsterCfg::instance()->getMonsterCfgData(o.dataId))
            name = SafeFormat("%s[Lv%d]", m->name, m->level);
    } else if (kind == ACTORTYPE_WAR_FLAG) {
        if (const ObjectData* row = ObjectCfg::instance()->findObjectDataByID(o.dataId)) name = row->name;
    } else {
        name = o.GetName();
    }
    const float right = mark->getPositionX() + static_cast<float>(mark->getWidth());
    const float y = mark->getPositionY();
    UI* label = addLabel(view, name, o.dataId, &o);
    const float nameW = static_cast<float>(label->getWidth());
    // For run-time objects half the name's width is added: with the mark's right edge at 120 and a
    // name 60 wide, the label goes to 150 instead of 120.
    label->setPosition(eng::Point(centreName ? right + nameW / 2 : right, y));
    if (kind != ACTORTYPE_NPC) return;
    const NpcData* npc = NpcCfg::instance()->getNpcCfgData(o.dataId);
    if (!npc || npc->title.empty()) return;
    // Name above, title below, the narrower one centred under the wider.
    UI* title = addLabel(view, SafeFormat("[%s]", npc->title), o.dataId, &o);
    const float titleW = static_cast<float>(title->getWidth());
    const float nameX = label->getPositionX();
    // With a name 40 wide and a title 60 wide, the name moves right by 10 and the title stays at
    // the left edge. Vertically they part by half of their own heights around the mark's y.
    label->setPosition(eng::Point(nameX + (nameW < titleW ? (titleW - nameW) / 2 : 0.f),
                                  y + static_cast<float>(label->getHeight()) / 2));
    title->setPosition(eng::Point(nameX + (titleW < nameW ? (nameW - titleW) / 2 : 0.f),
                                  y - static_cast<float>(title->getHeight()) / 2));
}

// Handles a tap on a mark or its label. Whatever was tapped, the present walk ends; an NPC then
// also gets a talk task on the map shown.
void CWorldMiniMap::clickObjectOnScene(const MapObject& placement) {
    Map* map = currentMap();
    if (map && map->getMapType() == MAP_TYPE_COPY && m_selectedMap != map->getMapID()) {
        MessageTips::instance()->showMessageTips(CText::GetText(kDungeonRefusedText));
        return;
    }
    // The hero stops (with any walk across maps) and the navigation's task is given up.
    CRouting::instance()->ClearMapPath();
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
    if (placement.kind != ACTORTYPE_NPC) return;
    // The talk at the NPC.
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
    const eng::Point at(static_cast<float>(placement.x), static_cast<float>(placement.y));
    queuePlacementTask(placement.kind, placement.dataId, m_selectedMap, at);
}

// Copies the team's data into plain records for placeTeamMarks. Without a hero the id is 0, which
// only excludes an entry whose player id is 0.
void CWorldMiniMap::updateTeamMemberScenePos() {
    std::vector<SceneMapMember> mates;
    const auto& members = gTeamLogicCfg->getMemberDatas();
    mates.reserve(members.size());
    for (const TeamMemberData& m : members)
        mates.push_back(
            SceneMapMember{m.playerID, m.mapID, static_cast<float>(m.posX), static_cast<float>(m.posY)});
    Actor* hero = world::hero();
    placeTeamMarks(mates, hero ? hero->getActorID() : 0);
}

// Gives the ready-made marks to the mates standing on the map shown, and hides those left over.
// Mates beyond the number of marks are not drawn.
void CWorldMiniMap::placeTeamMarks(const std::vector<SceneMapMember>& members, int64_t heroId) {
    UI* view = scrollView();
    SceneMapGeometry g;
    if (!view || !g.build(MapSettingCfg::instance()->getMapSettingCfgData(m_selectedMap),
                          MapCfg::instance()->getMapCfgData(m_selectedMap)))
        return;
    const float viewH = static_cast<float>(view->getHeight());
    size_t next = 0;
    // Marks and members advance separately. With map 3 shown and the members hero, A on 3, B on 5
    // and C on 3, the first mark goes to A, the second to C and the rest are hidden.
    for (UI* mark : m_teamMarks) {
        if (!mark) continue;
        // The hero's own entry and mates on other maps take no mark.
        while (next < members.size() &&
               (members[next].playerId == heroId || members[next].mapId != m_selectedMap))
            ++next;
        if (next >= members.size()) {
            mark->setVisible(false);
            continue;
        }
        const SceneMapMember& m = members[next++];
        const int w = mark->getWidth(), h = mark->getHeight();
        const eng::Point at = g.sceneOfF(m.x, m.y, viewH);
        mark->setPosition(eng::Point(at.x - static_cast<float>(w / 2), at.y - static_cast<float>(h / 2)));
        mark->setVisible(true);
        mark->Top();
    }
}

// Converts the route to the path layer's coordinates. The returned list is the reused member
// m_drawnPath, so it holds only until the next call.
const std::vector<eng::Point>& CWorldMiniMap::pathLinePoints(const SceneMapGeometry& g, float hx, float hy) {
    m_drawnPath.clear();
    if (m_pathLine.empty()) return m_drawnPath;
    const eng::Point o(static_cast<float>(g.offX), static_cast<float>(g.offY));
    // The hero's position goes first, so the line starts at him, and a single remaining route
    // point still makes a drawable segment.
    m_drawnPath.emplace_back((hx - o.x) / 4.f, (hy - o.y) / 4.f);
    for (const eng::Point& p : m_pathLine) m_drawnPath.emplace_back((p.x - o.x) / 4.f, (p.y - o.y) / 4.f);
    return m_drawnPath;
}

void CWorldMiniMap::drawPathLine(UI*) {
    // The hero mark follows the hero on every drawn frame of the window.
    updateHeroScenePos();
    const int cur = currentMapId();
    auto* hero = dynamic_cast<CHero*>(world::hero());
    if (!hero || m_selectedMap != cur) return;
    // The geometry is built once per map instead of on each frame. The id is stored only after a
    // successful build, so a failed one is tried again on the next frame.
    if (m_pathGeometryMap != cur) {
        if (!m_pathGeometry.build(MapSettingCfg::instance()->getMapSettingCfgData(cur),
                                  MapCfg::instance()->getMapCfgData(cur)))
            return;
        m_pathGeometryMap = cur;
    }
    // Stands in when the hero's routing module is of another type; it is static because
    // stepPathLine takes a reference.
    static const std::deque<HeroPathPiece> kNoPieces;
    auto* routing = dynamic_cast<HeroRoutingModule*>(hero->GetRoutingModule());
    stepPathLine(routing ? *routing->GetPathList() : kNoPieces, hero->getIsRouting());
    const std::vector<eng::Point>& points =
        pathLinePoints(m_pathGeometry, static_cast<float>(static_cast<int>(hero->getPositionX())),
                       static_cast<float>(static_cast<int>(hero->getPositionY())));
    if (points.size() < 2) return;
    // Widgets batched so far must be drawn before the line, which bypasses the batch; without the
    // flush the map picture could come out on top of it.
    UIBatchRenderer::instance()->flush();
    eng::DrawPrimitives::drawLineStrip(points.data(), points.size(), eng::Color4F(1.f, 0.85f, 0.2f, 1.f));
}
