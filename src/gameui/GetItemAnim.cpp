#include "gameui/GetItemAnim.h"

#include "UI/FlySFX/FlySFX.h"

CGetItemAnim* CGetItemAnim::instance() {
    static CGetItemAnim anim;
    return &anim;
}

void CGetItemAnim::PushBack(int itemDataId) {
    m_queue.push_back(itemDataId);
}

void CGetItemAnim::Update(float dt) {
    if (m_queue.empty()) return;
    m_gathered += dt;
    if (m_gathered <= kInterval) return;
    const int id = m_queue.front();
    m_queue.pop_front();
    m_gathered = 0.f;
    // The scene's effect list owns the effect, also when it fails to start.
    auto* fly = new CFlyItemSFX();
    fly->Initialize(id);
}

void CGetItemAnim::UnInit() {
    m_queue.clear();
    m_gathered = 0.f;
}
