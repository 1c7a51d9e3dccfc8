#pragma once
// Gathers the task's world object with the main screen's progress bar; when the bar is full the
// module hears a gather-done event and the task sends the request. Mining, contest keys and war
// flags ask the server first (pk::OnGS2U_BeforeCollecte starts the bar then).

#include <vector>

#include "BaseModule/Navigation/NavigationAction.h"

class Actor;
class CHero;
class CObject;

class CollectAction : public NavigationAction {
public:
    static constexpr float kReachSq = 1296.f;  // 36 pixels
    static constexpr int kBagsFullText = 545;
    static constexpr int kBarText = 272;
    static constexpr const char* kSound = "Music/ui_13.spd";
    static constexpr int kFreeGatherMap = 126;

    CollectAction();

    void Initialize() override {}
    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void CheckTransition(TransitionParam& param) override;
    void PreUpdateVPtr() override;

    bool IsTargetValid() const { return m_object != nullptr; }
    bool IsTargetInDistance() const;
    long long GetTargetID() const { return taskActorTargetID(); }
    int GetCollectCode() const { return m_code; }

    // The object a pre-check or map 126 is waiting for; cleared when a gathering completes.
    static Actor* pendingObject();
    static void setPendingObject(Actor* object);
    // Starts the bar for the object's gather time; with both bags full shows the full-bag tip instead.
    // True either way (the caller plays the miss sound on false).
    static bool startGatherBar(CObject* object);

private:
    CHero* m_hero = nullptr;
    CObject* m_object = nullptr;
    int m_code = 0;
    std::vector<int> m_freeDataIds;
};
