#pragma once
// Per sprite, the actors waiting for its data (by actor id): once the sprite has loaded, each
// waiting id is handed to the actors' module, which tells the actor if the registry still
// knows it. Main thread only.

#include <functional>
#include <map>
#include <set>

#include "common/Singleton.h"

class ASprite;

struct DelayASpriteLoadManagerHooks {
    // The body sprite of the actor with this id has its data.
    std::function<void(long long actorId)> actorSpriteLoaded;  // owner: src/game/Actor
};

class DelayASpriteLoadManager {
public:
    static void setHooks(const DelayASpriteLoadManagerHooks& hooks);
    static const DelayASpriteLoadManagerHooks& hooks();

    // Adds the pair; adding it again changes nothing.
    void AddDelayASpriteAndCallBack(ASprite* sprite, long long actorId);
    // The sprite's data has loaded: its waiting actors are told and its entry forgotten.
    void DelayASpriteLoadedCallBack(ASprite* sprite);
    void RemoveDelayASprite(ASprite* sprite);
    bool IsWaiting(const ASprite* sprite) const { return m_waiting.count(const_cast<ASprite*>(sprite)) != 0; }

private:
    std::map<ASprite*, std::set<long long>> m_waiting;
};
