/*
 * Plans and drives the hero's walk across maps, through one shared object that holds a single
 * request: target map, target point and the maps still to cross. navigate fills these,
 * moveToDestMap uses up one map of the chain per call, and onArriveNextPos ends the route once the
 * chain is empty and the point is back at (0, 0), which stands for nothing left to walk. init has
 * to bind a hero first, since navigate refuses without one.
 */
#include "game/Map/Routing.h"

#include <algorithm>
#include <cmath>

#include "InputSystem/GameCMD/GameCMD.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/Session/GameStates.h"
#include "common/Session/Session.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroMount.h"
#include "game/Map/Map.h"
#include "protocol/player.h"

namespace {

// The hero's routing flag (shown by the scene map's path line).
void setHeroRouting(bool on) {
    if (CHero* hero = currentHero()) hero->setIsRouting(on);
}

// Null also when the map has no map data, so callers may use getMapData() without a check of their
// own.
Map* currentMap() {
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    return map && map->getMapData() ? map : nullptr;
}
}  // namespace

CRouting* CRouting::instance() {
    static CRouting routing;
    return &routing;
}

void CRouting::init(Charactor* hero) {
    m_hero = hero;
    m_destMap = 0;
    m_destPos = eng::Point(0, 0);
    m_chain.clear();
    // routing() needs m_hero set and the hero already in the registry; otherwise no module is
    // found and this binding is skipped.
    if (auto* r = dynamic_cast<HeroRoutingModule*>(routing())) r->SetNavigation(this);
}

RoutingModule* CRouting::routing() const {
    // The hero pointer is borrowed: it counts only while the registry still holds it.
    if (!m_hero || world::hero() != m_hero) return nullptr;
    // A result other than null also vouches for m_hero, which navigate, flyTo and
    // isNeedContinueDestMap then use without a check.
    return m_hero->GetRoutingModule();
}

int CRouting::currentMapId() const {
    Map* map = currentMap();
    return map ? map->getMapID() : 0;
}

void CRouting::askToMount(bool wedding) const {
    Map* map = currentMap();
    if (!map || map->getMapType() == MAP_TYPE_COPY) return;
    if (!wedding && map->getMapID() == kNoMountMap) return;
    CHeroMount::instance()->MountUpRequest();
}

bool CRouting::runNavigation(int mapId, const eng::Point& p) {
    // No walk or teleport while a wedding procession runs.
    if (Session::get().inWedding()) return false;
    return navigate(mapId, p, false);
}

bool CRouting::WeddingrunNavigation(int mapId, const eng::Point& p) {
    return navigate(mapId, p, true);
}

bool CRouting::navigate(int mapId, const eng::Point& p, bool wedding) {
    RoutingModule* module = routing();
    if (!module) return false;
    m_destMap = mapId;
    m_destPos = p;
    m_chain.clear();
    if (GameCMDSystem* cmds = m_hero->GetGameCMDSystem())
        cmds->PushGameCMD(new RoutingCMD(m_hero->getActorID()));

    const int cur = currentMapId();
    if (mapId == 0 || mapId == cur) {
        module->SetTargetPos(p);
        m_destPos = eng::Point(0, 0);
        setHeroRouting(true);
        const eng::Point h = m_hero->getPosition();
        // Each axis is measured alone: an offset of (500, 0) asks for the mount, (400, 400) does
        // not.
        if (std::fabs(h.x - p.x) >= kMountDistance || std::fabs(h.y - p.y) >= kMountDistance)
            askToMount(wedding);
        return true;
    }
    std::vector<int> best;
    _SeekMapPath(cur, mapId, cur, {}, best);
    if (best.empty()) return false;
    m_chain = best;
    askToMount(wedding);
    moveToDestMap();
    return true;
}

// `path` is passed by value, so each branch extends its own copy. With transports 1 to 2, 2 to 3
// and 1 to 3, a search from 1 to 3 that meets map 2 first finds {2, 3}, then replaces it by {3},
// since 0 + 1 < 2. Of two chains equally long the first found stays.
void CRouting::_SeekMapPath(int from, int dest, int cur, std::vector<int> path, std::vector<int>& best) {
    MapData* data = MapCfg::instance()->getMapCfgData(cur);
    if (!data) return;
    for (const TransportData& t : data->transports) {
        const int d = t.getDestMapId();
        if (d == cur) continue;
        if (std::find(path.begin(), path.end(), d) != path.end()) continue;
        if (d == dest) {
            if (best.empty() || path.size() + 1 < best.size()) {
                best = path;
                best.push_back(dest);
            }
            continue;
        }
        // Going on from here could only give chains longer than best, so the remaining transports
        // are skipped too.
        if (!best.empty() && path.size() >= best.size()) return;
        std::vector<int> next = path;
        next.push_back(d);
        _SeekMapPath(from, dest, d, std::move(next), best);
    }
}

void CRouting::moveToDestMap() {
    RoutingModule* module = routing();
    Map* map = currentMap();
    if (!module || !map) return;
    // Chain {2, 3} from map 1: the first call heads for the transport to 2 and leaves {3}, the
    // call on map 2 heads for the one to 3 and leaves {}, and the call on map 3 comes here.
    if (m_chain.empty()) {
        module->SetTargetPos(m_destPos);
        m_destPos = eng::Point(0, 0);
        return;
    }
    if (Session::get().gameState() == GAME_STATE_LOADING) return;
    for (const TransportData& t : map->getMapData()->transports) {
        if (t.getDestMapId() != m_chain.front()) continue;
        module->SetTargetPos(eng::Point(static_cast<float>(t.x), static_cast<float>(t.y)));
        setHeroRouting(true);
        m_chain.erase(m_chain.begin());
        return;
    }
}

void CRouting::onArriveNextPos() {
    // On the last transport leg the chain is already empty but the point is still set, so the
    // routing flag stays on.
    if (!m_chain.empty() || m_destPos.x != 0 || m_destPos.y != 0) return;
    setHeroRouting(false);
    // The route is done: forgetting its map keeps the next map change from handing (0, 0) to
    // the hero as a walking target.
    m_destMap = 0;
}

bool CRouting::isNeedContinueDestMap() const {
    if (!routing() || m_destMap == 0) return false;
    const int cur = currentMapId();
    if (cur == 0) return false;
    if (cur != m_destMap) return true;
    const eng::Point h = m_hero->getPosition();
    return h.x != m_destPos.x || h.y != m_destPos.y;
}

void CRouting::flyTo(int mapId, int x, int y, bool flag) {
    if (Session::get().inWedding()) return;
    m_chain.clear();
    RoutingModule* module = routing();
    if (module) module->ClientStopMove();
    if (module && m_hero->getSitDownSate() != 0) {
        pk::CSRequestSit up;
        up.action = 2;
        up.partnerId = 0;
        up.Send();
    }
    const int transType = flag ? 0 : 1;
    if (mapId == currentMapId()) {
        pk::U2GS_TransForSameScence req;
        req.mapDataId = mapId;
        req.x = x;
        req.y = y;
        req.transType = transType;
        req.Send();
    } else {
        pk::U2GS_TransByWorldMap req;
        req.mapDataId = mapId;
        req.x = x;
        req.y = y;
        req.transType = transType;
        req.Send();
    }
}

void CRouting::ClearMapPath() {
    m_chain.clear();
    if (RoutingModule* module = routing()) module->ClientStopMove();
    m_destMap = 0;
    m_destPos = eng::Point(0, 0);
}

int CRouting::flyRefusal(int from, int to, int level, int faction) {
    constexpr int kMapTypeNoFly = 2;
    const MapSettingCfg* maps = MapSettingCfg::instance();
    const MapSettingData* there = maps->getMapSettingCfgData(to);
    if (!there) return -1;
    // The target's own refusal comes before 559 when both apply, and a `from` map without a row
    // forbids nothing.
    if (const int refused = mapEntryRefusal(*there, level, faction)) return refused;
    const MapSettingData* here = maps->getMapSettingCfgData(from);
    return here && here->type == kMapTypeNoFly ? 559 : 0;
}
