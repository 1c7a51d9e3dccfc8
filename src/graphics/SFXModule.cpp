/*
 * Owns a list of effects, updates and draws them by location, and destroys those that have
 * expired. Each entry stands for one reference, which destroy gives back.
 */
#include "graphics/SFXModule.h"

#include <algorithm>

#include "common/Session/Session.h"

void ISFX::Update(float dt) {
    if (m_eLifeStyle == LifeStyle_Timed) m_fLifeTime -= dt;
}

void SFXModule::destroy(ISFX* sfx) {
    // UnInitialize comes first, while the effect is still attached to its parent; our reference
    // goes last, so the effect stays valid throughout.
    sfx->UnInitialize();
    // Ground and air effects are children of a map node, which holds a reference of its own.
    if (sfx->getParent()) sfx->removeFromParentAndCleanup(true);
    sfx->release();
}

void SFXModule::AddSFX(ISFX* sfx) {
    // Takes over the caller's reference without a retain and doesn't check for duplicates, so an
    // effect must be added only once.
    if (sfx) m_effects.push_back(sfx);
}

void SFXModule::DelSFX(ISFX* sfx) {
    auto it = std::find(m_effects.begin(), m_effects.end(), sfx);
    if (it == m_effects.end()) return;
    m_effects.erase(it);
    destroy(sfx);
}

// Unlike DelSFX, neither uninitializes nor releases: the reference passes back to the caller.
void SFXModule::RemoveSFX(ISFX* sfx) {
    auto it = std::find(m_effects.begin(), m_effects.end(), sfx);
    if (it != m_effects.end()) m_effects.erase(it);
}

template <typename Pred>
void SFXModule::deleteIf(Pred pred) {
    std::vector<ISFX*> kept;
    std::vector<ISFX*> gone;
    for (ISFX* s : m_effects) (pred(s) ? gone : kept).push_back(s);
    // The list is already final before anything is destroyed, so code run by destroy never meets a
    // doomed effect in it.
    m_effects.swap(kept);
    for (ISFX* s : gone) destroy(s);
}

void SFXModule::UnInitialize() {
    std::vector<ISFX*> all;
    all.swap(m_effects);
    for (ISFX* s : all) destroy(s);
}

void SFXModule::CleanMapSFX() {
    deleteIf([](ISFX* s) {
        return s->GetSFXLocation() != SFXLocation_UIFront && s->GetSFXLocation() != SFXLocation_UIBack;
    });
}

void SFXModule::CleanUnderUISFX() {
    deleteIf([](ISFX* s) { return s->GetSFXLocation() == SFXLocation_UIFront; });
}

void SFXModule::Update(float dt) {
    const Session& scene = Session::get();
    const bool paused = scene.scenePaused();
    const float realDt = paused ? scene.realFrameTime() : dt;
    m_expired.clear();
    // An effect's update may add effects to this list: walk by index.
    for (size_t i = 0; i < m_effects.size(); ++i) {
        ISFX* s = m_effects[i];
        // During a pause only UIFront effects advance by real frame time; the others get the dt
        // passed in.
        s->Update(paused && s->GetSFXLocation() == SFXLocation_UIFront ? realDt : dt);
        if (s->isExpired()) m_expired.push_back(s);
    }
    // Deleting waits until the walk is over, since erasing would shift the indices. DelSFX ignores
    // an effect that has already left the list.
    for (ISFX* s : m_expired) DelSFX(s);
    m_expired.clear();
}

void SFXModule::RenderBack() {
    for (ISFX* s : m_effects)
        if (s->GetSFXLocation() == SFXLocation_Back) s->draw();
}

void SFXModule::RenderFront() {
    for (ISFX* s : m_effects)
        if (s->GetSFXLocation() == SFXLocation_Front) s->draw();
}

void SFXModule::ShowAllISFX(bool show) {
    for (ISFX* s : m_effects) s->setVisible(show);
}
