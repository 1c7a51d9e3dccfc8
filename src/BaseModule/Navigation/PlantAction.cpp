/*
 * Acts on the plant once, in Enter, choosing by its growth stage between a panel, a timed harvest
 * and a message. Afterwards the action only looks the plant up again each step and asks for a new
 * target once it is gone. The chosen plant and collect type pass through PlantState, which the
 * bar's completion function uses to send the harvest.
 */
#include "BaseModule/Navigation/PlantAction.h"

#include <cassert>

#include "BaseModule/Navigation/GatherState.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelFunctions.h"
#include "common/CText.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Plant.h"

// Ownership is tested first, so the owner gets 1 second even with few fruits. For others 10 fruits
// give 0 and 11 give 3 or 7. Two guild ids of 0 do not count as a shared guild.
float PlantAction::harvestSeconds(const CHero& hero, const CPlant& plant) {
    if (plant.getActorBelong() == hero.getActorID()) return 1.f;
    if (plant.getFruitCount() <= 10) return 0.f;
    return plant.getGuildId() != 0 && plant.getGuildId() == hero.getGuildID() ? 3.f : 7.f;
}

void PlantAction::Enter() {
    assert(mHostManager && "mHostManager");
    m_hero = nav::hero();
    m_plant = dynamic_cast<CPlant*>(nav::findActor(GetTargetID()));
    if (!m_plant || !m_hero) return;
    const bool own = m_plant->getActorBelong() == m_hero->getActorID();
    switch (m_plant->getPlantNowType()) {
        case PlantType_Growing:
            // A growing plant is open to its owner and to heroes with the same guild id.
            if (m_plant->getGuildId() != m_hero->getGuildID() && !own) {
                MessageTips::instance()->showMessageTips(CText::GetText(kNotYoursText));
                return;
            }
            PlantState::get().setSelectPlantId(m_plant->getActorID());
            PlantState::get().setOwn(own && m_plant->getGuildId() != 0);
            panelfunctions::open(panelfunctions::kWaterPlant);
            return;
        case PlantType_Ripe: {
            const float seconds = harvestSeconds(*m_hero, *m_plant);
            if (seconds <= 0.f) {
                MessageTips::instance()->showMessageTips(CText::GetText(kTooFewText));
                return;
            }
            // 1 marks the hero's own plant, 2 someone else's.
            m_collectType = own ? 1 : 2;
            if (GatherBar& bar = GatherBar::get(); bar.isDrawn()) {
                bar.setBarCompleteFun(&sendCollectInfoToSever);
                bar.setAutoRun(true);
                bar.startProgress(seconds, 0.f);
            }
            PlantState::get().setPlantInfoAndCollectType(m_plant->getActorID(), m_collectType);
            return;
        }
        default:
            return;
    }
}

// The cached pointer could outlive the actor, so it is resolved from the id each time.
void PlantAction::PreUpdateVPtr() {
    m_plant = dynamic_cast<CPlant*>(nav::findActor(GetTargetID()));
}

void PlantAction::CheckTransition(TransitionParam& param) {
    if (!IsTargetValid()) requestIfHas(param, eNavigationAction_FindTarget);
}

void sendCollectInfoToSever() {
    PlantState::get().sendCollectToServer();
}
