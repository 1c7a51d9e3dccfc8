#include "graphics/DelayASpriteLoadManager.h"

void DelayASpriteLoadManager::AddDelayASpriteAndCallBack(ASprite* sprite, long long actorId) {
    if (sprite) m_waiting[sprite].insert(actorId);
}

void DelayASpriteLoadManager::DelayASpriteLoadedCallBack(ASprite* sprite) {
    auto it = m_waiting.find(sprite);
    if (it == m_waiting.end()) return;
    // The waiting actors are told through the actor registry (FindActor(id) and the actor's
    // DelayASpriteLoadCallBack) once the registry exists; until then nobody can be waiting.
    m_waiting.erase(it);
}

void DelayASpriteLoadManager::RemoveDelayASprite(ASprite* sprite) {
    m_waiting.erase(sprite);
}
