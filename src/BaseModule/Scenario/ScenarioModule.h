#pragma once
// Scripted dialogue scenes: the scene layout, starting a scene for a caller, playing it frame
// by frame with the interface hidden and the hero still, and telling the caller when it ends.

#include "common/Singleton.h"

enum ScenarioEventType {
    ScenarioEvent_End = 1,
};

// The starter of a scene hears its end through this.
class IScenarioEventHandler {
public:
    virtual ~IScenarioEventHandler() = default;
    virtual void HandleScenarioEvent(ScenarioEventType type) = 0;
};

class ScenarioModule : public Singleton<ScenarioModule, Tag_Singleton_Auto> {
public:
    void Initialize();
    void UnInitialize();
    void Update(float dt);
    void EnterScenario(int sceneId, IScenarioEventHandler* handler, bool questionMode);
    void ExitScenario();
    bool IsInScenario() const { return m_inScenario; }

private:
    friend class Singleton<ScenarioModule, Tag_Singleton_Auto>;
    ScenarioModule();
    ~ScenarioModule();

    bool m_inScenario = false;

    // ---- module members ----
};
