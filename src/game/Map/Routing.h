#pragma once
// Sends the hero to a point on any map. On the current map the hero's routing module walks
// there with the map's path finding; for another map a chain of maps linked by transports is
// searched, the hero walks to the transport of the first map and, after every map change, to
// the transport of the next one, until it reaches the destination map and walks to the point.
// flyTo asks the server to teleport instead.

#include <functional>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"
#include "game/Actor/MotionModule.h"

class Charactor;

// Far walks ask the hero's mount to mount first, directly; the wedding gate is the session's.
class CRouting : public HeroRouter {
public:
    static constexpr float kMountDistance = 500.f;
    static constexpr int kNoMountMap = 124;

    static CRouting* instance();

    // Binds the hero (on entering the world): the request is forgotten and the hero's routing
    // module reports its arrivals here.
    void init(Charactor* hero);
    Charactor* getHero() const { return m_hero; }

    // mapId 0 means the current map. False when refused or when no chain of transports
    // reaches the map.
    bool runNavigation(int mapId, const eng::Point& p);
    bool WeddingrunNavigation(int mapId, const eng::Point& p);
    // The next walking target after a map change.
    void moveToDestMap();
    void onArriveNextPos() override;
    bool isNeedContinueDestMap() const;
    void flyTo(int mapId, int x, int y, bool flag);
    // The text of why a hero of `level` in `faction` on map `from` may not fly to map `to`: the
    // map's entry refusal, else 559 when `from` forbids flying out; -1 for a map the table
    // lacks; 0 when he may.
    static int flyRefusal(int from, int to, int level, int faction);
    void ClearMapPath();

    int getDestMapId() const { return m_destMap; }
    const eng::Point& getDestPos() const { return m_destPos; }
    const std::vector<int>& getMapChain() const { return m_chain; }

    // The depth-first chain search over the transports of MapCfg (path and best exclude the
    // start map).
    static void _SeekMapPath(int from, int dest, int cur, std::vector<int> path, std::vector<int>& best);

private:
    bool navigate(int mapId, const eng::Point& p, bool wedding);
    void askToMount(bool wedding) const;
    RoutingModule* routing() const;
    int currentMapId() const;

    int m_destMap = 0;
    eng::Point m_destPos{0, 0};
    Charactor* m_hero = nullptr;
    std::vector<int> m_chain;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CRouting::ClearMapPath, panelroot::When::Always>;
};
