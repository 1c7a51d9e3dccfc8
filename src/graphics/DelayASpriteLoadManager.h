#pragma once
// Per sprite, the actors waiting for its data: once the sprite has loaded, each waiting actor
// that the actor registry still knows is told. Main thread only.

#include <map>
#include <set>

#include "common/Singleton.h"

class ASprite;

class DelayASpriteLoadManager {
public:
    // Adds the pair; adding it again changes nothing.
    void AddDelayASpriteAndCallBack(ASprite* sprite, long long actorId);
    // The sprite's data has loaded: its waiting actors are told and its entry forgotten.
    void DelayASpriteLoadedCallBack(ASprite* sprite);
    void RemoveDelayASprite(ASprite* sprite);
    bool IsWaiting(const ASprite* sprite) const { return m_waiting.count(const_cast<ASprite*>(sprite)) != 0; }

private:
    std::map<ASprite*, std::set<long long>> m_waiting;
};
