#include "graphics/DelayASpriteLoadManager.h"

namespace {
DelayASpriteLoadManagerHooks g_hooks;
}  // namespace

void DelayASpriteLoadManager::setHooks(const DelayASpriteLoadManagerHooks& hooks) {
    g_hooks = hooks;
}
const DelayASpriteLoadManagerHooks& DelayASpriteLoadManager::hooks() {
    return g_hooks;
}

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
    if (!g_hooks.actorSpriteLoaded) return;
    for (long long id : ids) g_hooks.actorSpriteLoaded(id);
}

void DelayASpriteLoadManager::RemoveDelayASprite(ASprite* sprite) {
    m_waiting.erase(sprite);
}
