/*
 * Keeps one state per id in a map and, for each, up to two looping effects in the host actor's
 * effect list. The module decides whether a state is worth creating, and the state then builds its
 * effects from the host's size at that moment. Deleting a state takes its effects off the host
 * through its destructor, so removing one id and clearing the module share one path.
 */
#include "BaseModule/AbnormalState/AbnormalStateModule.h"

#include "game/Actor/Actor.h"
#include "graphics/AnimSFX.h"
#include "graphics/Animation.h"
#include "graphics/SFXModule.h"

AnimSFX* AbnormalState::makeEffect(int anim, SFXBodyLoaction where, bool front, int path, float hostWidth,
                                   float hostHeight) {
    Actor* host = m_module->GetHostActor();
    auto* fx = new AnimSFX();
    fx->Initialize();
    Animation* a = fx->GetAnimation();
    a->LoadASprite(0, path ? ACTORTYPE_OTHER_SFX6 : ACTORTYPE_OTHER_SFX2, 0, 1, false, nullptr, -1);
    a->setAnim(anim, 0, -1, 0);
    fx->SetSFXLocation(front ? SFXLocation_Front : SFXLocation_Back);
    fx->SetLifeStyle(LifeStyle_Forever);
    eng::Rect frame;
    float scale = 1.f;
    if (a->GetAnimRect(frame, anim, AnimPart_Body) && frame.size.width > 0.f) {
        // Effects are only ever enlarged: a host 120 wide with a frame 80 wide gives 1.5, while a
        // host 60 wide keeps 1. The width test above also prevents a division by zero.
        const float s = hostWidth / frame.size.width;
        if (s > 1.f) scale = s;
    }
    fx->setScale(scale);
    const float y = where == SFXBodyLoaction_Top    ? hostHeight
                    : where == SFXBodyLoaction_Feet ? 0.f
                                                    : hostHeight / 2.f;
    fx->SetPosition(0.f, y);
    if (SFXModule* list = host->GetSFXModule()) list->AddSFX(fx);
    return fx;
}

void AbnormalState::Initialize(int id, int frontAnim, SFXBodyLoaction frontLoc, int backAnim,
                               SFXBodyLoaction backLoc, int path) {
    if (!m_module || !m_module->GetHostActor()) return;
    m_id = id;
    m_frontAnim = frontAnim;
    m_frontLoc = frontLoc;
    m_backAnim = backAnim;
    m_backLoc = backLoc;
    const eng::Rect rect = m_module->GetHostActor()->getSelectRect();
    // A zero animation or location leaves that side without an effect, and its pointer stays null.
    if (backAnim != 0 && backLoc != 0)
        m_back = makeEffect(backAnim, backLoc, false, path, rect.size.width, rect.size.height);
    if (frontAnim != 0 && frontLoc != 0)
        m_front = makeEffect(frontAnim, frontLoc, true, path, rect.size.width, rect.size.height);
}

void AbnormalState::UnInitialize() {
    Actor* host = m_module ? m_module->GetHostActor() : nullptr;
    SFXModule* list = host ? host->GetSFXModule() : nullptr;
    if (list) {
        if (m_front) list->DelSFX(m_front);
        if (m_back) list->DelSFX(m_back);
    }
    // Clearing the pointers makes a second call harmless, such as the one from the destructor.
    m_front = m_back = nullptr;
}

AbnormalState* AbnormalStateModule::AddAbnormalState(int id, int frontAnim, SFXBodyLoaction frontLoc,
                                                     int backAnim, SFXBodyLoaction backLoc, int path) {
    const bool front = frontAnim != 0 && frontLoc != 0, back = backAnim != 0 && backLoc != 0;
    // The same test as in Initialize, so a state that would show nothing never enters the map.
    if (!front && !back) return nullptr;
    if (AbnormalState* old = GetAbnormalState(id)) return old;
    auto* state = new AbnormalState(this);
    state->Initialize(id, frontAnim, frontLoc, backAnim, backLoc, path);
    m_states[id] = state;
    return state;
}

void AbnormalStateModule::DelAbnormalState(int id) {
    auto it = m_states.find(id);
    if (it == m_states.end()) return;
    // The destructor removes the effects; the entry is erased afterwards because the iterator is
    // still needed here.
    delete it->second;
    m_states.erase(it);
}

AbnormalState* AbnormalStateModule::GetAbnormalState(int id) {
    auto it = m_states.find(id);
    return it == m_states.end() ? nullptr : it->second;
}

void AbnormalStateModule::Update(float dt) {
    for (auto& [id, s] : m_states) s->Update(dt);
}

void AbnormalStateModule::UnInitialize() {
    for (auto& [id, s] : m_states) delete s;
    m_states.clear();
}
