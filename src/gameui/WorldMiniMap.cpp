#include "gameui/WorldMiniMap.h"

#include <algorithm>
#include <cstdint>

#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Map/Map.h"
#include "game/Map/MapCfg.h"
#include "game/Map/Routing.h"

bool SceneMapGeometry::build(const MapSettingData* row, const MapData* data) {
    if (!row || !data) return false;
    width = data->width;
    height = data->height;
    const int th = data->heightInTile, tw = data->widthInTile;
    offX = row->X_StartIndex >= 1 ? row->X_StartIndex * 256 : 0;
    offY = row->Y_EndIndex >= 1 ? (row->Y_EndIndex - th) * 256 : 0;
    clickX = row->X_StartIndex >= 1 ? row->X_StartIndex * 64 : 0;
    clickY = row->Y_EndIndex >= 1 ? (th - row->Y_EndIndex) * 64 : 0;
    const int sx = std::max(row->X_StartIndex, 0) * 64;
    const int sy = row->Y_EndIndex >= 1 ? (th - row->Y_EndIndex) * 64 : 0;
    const int sw = row->X_EndIndex >= 1 ? (row->X_EndIndex - row->X_StartIndex) * 64 : tw * 64;
    const int sh = row->Y_EndIndex >= 1 ? (row->Y_EndIndex - row->Y_StartIndex) * 64 : th * 64;
    source = eng::Rect(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sw),
                       static_cast<float>(sh));
    return true;
}

eng::Point SceneMapGeometry::sceneOf(int wx, int wy, int viewH) const {
    return eng::Point(static_cast<float>((wx - offX) / 4),
                      static_cast<float>(viewH - height / 4 + (wy - offY) / 4));
}

eng::Point SceneMapGeometry::sceneOfF(float wx, float wy, float viewH) const {
    return eng::Point((wx - static_cast<float>(offX)) / 4.f,
                      viewH - static_cast<float>(height / 4) + (wy - static_cast<float>(offY)) / 4.f);
}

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

CWorldMiniMap* CWorldMiniMap::instance() {
    static CWorldMiniMap map;
    return &map;
}

bool CWorldMiniMap::clickScene(const eng::Point& touch, const eng::Point& viewOrigin,
                               const eng::Point& offset, float winH, float viewH) {
    const int s = m_selectedMap;
    SceneMapGeometry g;
    if (!g.build(MapSettingCfg::instance()->getMapSettingCfgData(s), MapCfg::instance()->getMapCfgData(s)))
        return false;
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    const int c = map ? map->getMapID() : 0;
    if (map && map->getMapType() == MAP_TYPE_COPY && s != c) {
        MessageTips::instance()->showMessageTips(CText::GetText(kDungeonRefusedText));
        return false;
    }
    if (auto* hero = dynamic_cast<Charactor*>(world::hero()))
        if (RoutingModule* routing = hero->GetRoutingModule()) routing->ClientStopMove();
    // Automatic play stops, or the target is cleared and the navigation task cancelled.
    // owner: src/BaseModule/HangUp
    const eng::Point to = g.worldOfTouch(touch, viewOrigin, offset, winH, viewH);
    const bool walks = CRouting::instance()->runNavigation(s, to);
    setTranPos(s, static_cast<int>(to.x), static_cast<int>(to.y));
    cleanPathLine();
    return walks;
}

void CWorldMiniMap::stepPathLine(const std::deque<HeroPathPiece>& pieces, bool routing) {
    if (!routing) m_pathLine.clear();
    if (!m_pathLine.empty() &&
        static_cast<uint32_t>(m_pathLine.size()) - static_cast<uint32_t>(pieces.size()) > 1u)
        m_pathLine.erase(m_pathLine.begin());
    if (m_pathLine.empty())
        for (const HeroPathPiece& piece : pieces)
            m_pathLine.insert(m_pathLine.end(), piece.points.begin(), piece.points.end());
}

void CWorldMiniMap::setTranPos(int mapId, int x, int y) {
    m_tranPos.mapId = mapId;
    m_tranPos.x = x;
    m_tranPos.y = y;
}

void CWorldMiniMap::Uninitialize() {
    m_pathLine.clear();
    m_tranPos.unInit();
    m_panelType = m_selectType = m_selectedMap = 0;
}
