/*
 * Walks a route on maps of type 2 until something attackable appears, then replaces itself with a
 * monster hunt. Update drives the change: it cancels the current navigation, clears the old aim,
 * and hands a new task to the module before announcing automatic play.
 */
#include "BaseModule/Navigation/HangUpInCopyRoutTask.h"

#include "BaseModule/Navigation/HangUpMonsterTask.h"
#include "BaseModule/Navigation/NavigationEvents.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "BaseModule/Target/TargetState.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/HangUp/HangUpState.h"
#include "game/Map/Map.h"
#include "graphics/ActorType.h"

void HangUpInCopyRoutTask::Initialize() {
    ActorManager* registry = ActorManager::current();
    Map* map = registry ? registry->getMap() : nullptr;
    const MapSettingData* row = map ? map->getMapSettingData() : nullptr;
    // On other maps no actions or position target are set, but the base initialization still runs.
    if (row && row->type == 2) {
        for (eNavigationAction k : {eNavigationAction_RoutingPosition, eNavigationAction_FindTarget,
                                    eNavigationAction_RoutingTarget, eNavigationAction_HangUpFight})
            AddTransitionAction(k);
        SetStartAction(eNavigationAction_RoutingPosition);
        makePositionTarget();
    }
    NavigationTask::Initialize();
}

bool HangUpInCopyRoutTask::ProcessEvent(NavigationEvent&) {
    return true;
}

void HangUpInCopyRoutTask::Update(float dt) {
    NavigationTask::Update(dt);
    if (!nav::hero() || !nav::anyAttackable()) return;
    // Held in a local because it is still needed after the cancellation below.
    NavigationModule* module = GetModule();
    if (!module) return;
    // Cancelling deletes this task: nothing of it is touched afterwards.
    module->CancelNavigation();
    TargetState::get().clearTarget();
    auto* hunt = new HangUpMonsterTask(module);
    // Data id 0 leaves the hunt open to monsters of every data id, as FindTargetAction then
    // filters by kind alone.
    hunt->SetDataID(0);
    hunt->SetActorType(ACTORTYPE_MONSTER);
    hunt->SetSkillID(HangUpState::get().GetHangUpDefualtSkill());
    module->AddTask(hunt);
    navigationEvents().hangUpShown.emit();
}
