#pragma once
// Tends or harvests the task's planted crop: a growing plant opens the planting panel, a ripe
// one runs the harvest bar (1 s own, 3 s same guild, 7 s else).

#include "BaseModule/Navigation/NavigationAction.h"

class CHero;
class CPlant;

class PlantAction : public NavigationAction {
public:
    static constexpr int kNotYoursText = 3232;
    static constexpr int kTooFewText = 3243;

    PlantAction() : NavigationAction(eNavigationAction_Plant) {}

    void Initialize() override {}
    void Enter() override;
    void Update(float) override {}
    void Exit() override {}
    void CheckTransition(TransitionParam& param) override;
    void PreUpdateVPtr() override;

    bool IsTargetValid() const { return m_plant != nullptr; }
    bool IsTargetInDistance() const { return true; }
    long long GetTargetID() const { return taskActorTargetID(); }
    int GetCollectType() const { return m_collectType; }
    // The harvest bar's seconds for this hero and plant; 0 when it may not be harvested.
    static float harvestSeconds(const CHero& hero, const CPlant& plant);

private:
    CHero* m_hero = nullptr;
    CPlant* m_plant = nullptr;
    int m_collectType = 0;
};

// The harvest bar's completion: the planting panel sends the harvest.
void sendCollectInfoToSever();
