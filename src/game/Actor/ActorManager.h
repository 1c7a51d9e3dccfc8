#pragma once
// The registry of every actor in the world scene, by 64-bit actor id. Registered actors are
// children of the map's actor layer, which keeps them alive; the registry holds plain
// pointers. Besides the look-ups it runs the per-frame pass over all actors, decides what a
// tap hits, picks the nearest enemy, checks transports after every hero move and removes the
// actors whose clean flag is set on a map change. One per run, created by GameScene.

#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "common/base/LifeStep.h"
#include "engine/Geometry.h"
#include "graphics/ActorType.h"

class Actor;
class AOEpick;
class Click;
class Map;
class Pick;

class ActorManager {
public:
    // Actors by id, ascending ids, one block for them all: a crowd's arrival adds hundreds,
    // and the frame walks them in id order.
    using ActorList = std::vector<std::pair<long long, Actor*>>;

    static constexpr long long kFirstClientActorID = 255LL * (1LL << 51) + 1;
    static constexpr float kTransportReach = 64.f;
    static constexpr int kTransportSeconds = 4;

    ActorManager() = default;
    virtual ~ActorManager();
    ActorManager(const ActorManager&) = delete;
    ActorManager& operator=(const ActorManager&) = delete;

    // The run's registry: the one world::findActor and world::hero ask, and that hears the
    // hero's moves; null before the scene made one.
    void makeCurrent();
    static ActorManager* current();

    void SetHero(Actor* hero) { m_hero = hero; }
    Actor* GetHero() const { return m_hero; }
    void setMap(Map* map) { m_map = map; }
    Map* getMap() const { return m_map; }

    Actor* FindActor(long long id) const;
    const ActorList& GetMapActors() const { return m_actors; }
    void getActors(ActorList& out) const { out = m_actors; }
    void getActors(int type, std::vector<Actor*>& out) const;
    void getActors(int type, int dataId, std::vector<Actor*>& out) const;
    void AddActor(Actor* actor);
    // Shows or hides the faction names of every registered player (the settings' faction-name
    // shield; players registered later read it as they come).
    void showFactionNames(bool show);
    void DelActor(long long id);
    void DelayDelActor(long long id) { m_delayed.push_back(id); }
    long long incClientActorID() { return ++m_clientId; }
    // The registry id of the talisman follower of a (master, talisman) pair: a client id made
    // on first use and kept for the pair, so no product of the two can overflow or meet a
    // server id. The find form answers 0 for a pair never keyed.
    long long talismanFollowerID(long long masterId, int talismanId);
    long long findTalismanFollowerID(long long masterId, int talismanId) const;
    // Deletes the pair's follower when one is registered.
    void DelTalismanFollower(long long masterId, int talismanId);

    virtual void update(float dt);
    // The tap at a GL point: true when an actor took it.
    bool onTouchAt(const eng::Point& glPoint);
    // Under memory pressure, while the hero exists: other players show lighter sprites.
    void doReleaseMemory();
    void onChangeMap();
    // Registers the tap, target and area markers (kept across map changes) unless they are there.
    void onGameStateEnter();
    void onGameStateLeave();
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using EnterStep = panelroot::Step<&ActorManager::onGameStateEnter>;
    using FrameStep = panelroot::Step<panelroot::frameMethod(&ActorManager::update)>;
    using LeaveStep = panelroot::Step<&ActorManager::onGameStateLeave>;
    Click* GetClick() const { return m_click; }
    Pick* Getpick() const { return m_pick; }
    void setPick(Pick* pick) { m_pick = pick; }
    AOEpick* GetAOEpick() const { return m_aoe; }
    // An id of the client range (above every server id), from the run's registry when there
    // is one.
    static long long nextClientActorID();
    static bool isClientActorID(long long id) { return id > kFirstClientActorID; }
    // Quest icons over every NPC.
    void updateAllNpcIcon();
    Actor* AutoSelectTarget() const;
    // Wall-clock seconds come in for the transport check's rate limit.
    void onHeroPosSet();
    void onHeroPosSetAt(long long nowSeconds);
    void cleartimeNonce() { m_lastTransport = 0; }
    // Wall-clock seconds of the last transport interaction, 0 for none since the last clear.
    long long lastTransportTime() const { return m_lastTransport; }
    size_t transportCount() const { return m_transports.size(); }

private:
    void removeFromMap(Actor* actor);
    // The actors of one kind (ACTORTYPE) by id, as registered; null for kinds out of range.
    const ActorList* kindIndex(int type) const;
    // The entry of `id` in a list, or where it goes.
    static ActorList::iterator lowerBound(ActorList& list, long long id);
    static ActorList::const_iterator lowerBound(const ActorList& list, long long id);
    static bool eraseId(ActorList& list, long long id);
    void unindex(long long id, Actor* actor);
    int currentMapId() const;
    static bool isShowAllMap(int mapId) {
        return mapId == 44 || mapId == 888 || (mapId >= 3500 && mapId <= 3700);
    }

    long long m_clientId = kFirstClientActorID;
    Actor* m_hero = nullptr;
    ActorList m_actors;
    // Counts the additions and removals of m_actors: the frame's pass finds its place again
    // after an actor's step changed the list.
    unsigned m_actorsChanged = 0;
    std::map<long long, Actor*> m_transports;
    // m_actors split by the kind each had when it was added, so the kind look-ups the frame
    // makes (buff objects under the hero, targets) walk only that kind.
    ActorList m_byKind[ACTORTYPE_COUNT];
    std::vector<long long> m_delayed;
    std::vector<long long> m_delayedRunning;
    long long m_lastTransport = 0;
    Map* m_map = nullptr;
    Click* m_click = nullptr;
    Pick* m_pick = nullptr;
    AOEpick* m_aoe = nullptr;
    int m_shownPlayers = 0;
    std::vector<Actor*> m_hits;  // reused by taps
    std::map<std::pair<long long, int>, long long> m_followerIds;
};
