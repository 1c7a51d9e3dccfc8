/*
 * Keeps one SFXModule for the scene and sorts its effects by location at drawing time. Update ages
 * them, the two UI passes draw matching effects directly, and the two map passes attach them as
 * children of a layer node, which then draws them.
 */
#include "graphics/SceneInstance.h"

#include "common/base/Log.h"
#include "engine/Node.h"

SceneInstance::SceneInstance() : m_pSFXModule(new SFXModule()) {
    m_pSFXModule->Initialize(-1);
}

SceneInstance::~SceneInstance() {
    // Set before the delete, so that code run while the effects are destroyed already reads
    // isClosing() as true.
    s_closing = true;
    delete m_pSFXModule;
}

void SceneInstance::Initialize() {
    Log::PrintAndroidErrorLog("SceneInstance::instance().Initialize()");
}

void SceneInstance::UnInitialize() {
    if (m_pSFXModule) m_pSFXModule->UnInitialize();
}

void SceneInstance::Update(float dt) {
    if (m_pSFXModule) m_pSFXModule->Update(dt);
}

void SceneInstance::render(SFXLocation where) {
    if (!m_pSFXModule) return;
    for (ISFX* s : m_pSFXModule->GetSFXContainer()) {
        if (s->GetSFXLocation() != where) continue;
        // The origin overwrites the position before every draw, so a lasting move has to change
        // the origin.
        s->SetPosition(s->GetOriginPosition().x, s->GetOriginPosition().y);
        s->draw();
    }
}

void SceneInstance::push(SFXLocation where, eng::Node* node) {
    if (!m_pSFXModule || !node) return;
    for (ISFX* s : m_pSFXModule->GetSFXContainer()) {
        if (s->GetSFXLocation() != where) continue;
        s->SetPosition(s->GetOriginPosition().x, s->GetOriginPosition().y);
        // An effect still in another layer from an unfinished pass moves over.
        if (s->getParent() && s->getParent() != node) s->removeFromParentAndCleanup(false);
        // An effect already under this node stays as it is, so repeating the pass does not add it
        // twice.
        if (!s->getParent()) node->addChild(s);
    }
}

void SceneInstance::RenderFrontUI() {
    render(SFXLocation_UIFront);
}
void SceneInstance::RenderBackUI() {
    render(SFXLocation_UIBack);
}
void SceneInstance::PushSFXToGroundNode(eng::Node* ground) {
    push(SFXLocation_Ground, ground);
}
void SceneInstance::PushSFXToAirNode(eng::Node* air) {
    push(SFXLocation_Air, air);
}
