#pragma once
// The scene's own visual effects (banners and numbers over the interface, fireworks, effects
// on the map's ground or in its air), updated every frame and handed to their drawing layer.

#include "common/Singleton.h"
#include "common/base/LifeStep.h"
#include "graphics/SFXModule.h"

namespace eng {
class Node;
}

class SceneInstance : public Singleton<SceneInstance, Tag_Singleton_Auto> {
public:
    SceneInstance();
    ~SceneInstance();

    SFXModule* getSFXModule() { return m_pSFXModule; }
    // True once the scene's destruction has begun, which happens only as the process ends: the
    // effects still in the list are deleted then, and the game objects their ending would reach
    // may already be gone.
    static bool isClosing() { return s_closing; }
    // The world entered (its log line tells the start of play).
    void Initialize();
    void UnInitialize();
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using EnterStep = panelroot::Step<&SceneInstance::Initialize, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&SceneInstance::UnInitialize, panelroot::When::Always>;
    void Update(float dt);
    // Effects over the interface (location 2), in screen coordinates, after the UI.
    void RenderFrontUI();
    // Effects over the world and under the interface (location 3), after the map.
    void RenderBackUI();
    // Effects on the ground (4) and in the air (5) join the map's layer nodes for one pass.
    void PushSFXToGroundNode(eng::Node* ground);
    void PushSFXToAirNode(eng::Node* air);

private:
    void render(SFXLocation where);
    void push(SFXLocation where, eng::Node* node);

    SFXModule* m_pSFXModule = nullptr;
    static inline bool s_closing = false;
};
