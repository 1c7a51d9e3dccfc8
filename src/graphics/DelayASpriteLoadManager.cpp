#include "graphics/DelayASpriteLoadManager.h"

#include "game/Actor/Actor.h"
#include "game/Actor/ActorWorld.h"

void DelayASpriteLoadManager::AddDelayASpriteAndCallBack(ASprite* sprite, long long actorId) {
    if (sprite) m_waiting[sprite].insert(actorId);
}

void DelayASpriteLoadManager::DelayASpriteLoadedCallBack(ASprite* sprite) {
    auto it = m_waiting.find(sprite);
    if (it == m_waiting.end()) return;
    // Taken out first: a callback may queue the sprite again or destroy it.
    const std::set<long long> ids = std::move(it->second);
    m_waiting.erase(it);
    // Actors are found again by id: one that left the registry meanwhile is skipped.
    for (long long id : ids)
        if (Actor* actor = world::findActor(id)) actor->DelayASpriteLoadCallBack();
}

void DelayASpriteLoadManager::RemoveDelayASprite(ASprite* sprite) {
    m_waiting.erase(sprite);
}
