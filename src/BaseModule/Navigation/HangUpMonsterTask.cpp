/*
 * Sets up the hunt as four actions that start by finding a target, with the actor filter copied
 * onto an actor target. Each frame runs the ordinary state step first and then decides whether the
 * hunt still makes sense here. When it does not, the whole queue is dropped and one walk task,
 * filled from the map's setting row, takes its place.
 */
#include "BaseModule/Navigation/HangUpMonsterTask.h"

#include "BaseModule/Navigation/ActorTarget.h"
#include "BaseModule/Navigation/HangUpInCopyRoutTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationWorld.h"
#include "BaseModule/Target/TargetState.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Map/Map.h"

namespace {
// The two ids are tested separately: currentMap against the inclusive range 109 to 131, heroMap
// against the listed ids. So currentMap 132 is exempt only if heroMap is, say, 620.
bool exemptMap(int currentMap, int heroMap) {
    if (currentMap >= 109 && currentMap <= 131) return true;
    return heroMap == 121 || heroMap == 122 || heroMap == 123 || heroMap == 620 || heroMap == 621;
}
}  // namespace

void HangUpMonsterTask::Initialize() {
    for (eNavigationAction k : {eNavigationAction_FindTarget, eNavigationAction_RoutingTarget,
                                eNavigationAction_HangUpFight, eNavigationAction_RoutingPosition})
        AddTransitionAction(k);
    SetStartAction(eNavigationAction_FindTarget);
    ChangeTarget(NavigationTargetType_Actor);
    if (ActorTarget* t = actorTarget()) {
        t->SetActorType(m_actorType);
        t->SetDataID(m_dataId);
        t->SetSkillID(m_skillId);
        t->SetActorID(0);
    }
    // Comes last because the base binds only the actions already registered above.
    NavigationTask::Initialize();
}

bool HangUpMonsterTask::ProcessEvent(NavigationEvent&) {
    return true;
}

void HangUpMonsterTask::Update(float dt) {
    NavigationTask::Update(dt);
    ActorManager* registry = ActorManager::current();
    Map* map = registry ? registry->getMap() : nullptr;
    const MapSettingData* row = map ? map->getMapSettingData() : nullptr;
    if (!row || !GetCurAction()) return;
    // The hand-over needs all three: nothing attackable, no exempt map, and a row of type 2.
    if (nav::anyAttackable() || exemptMap(map->getMapID(), nav::mapId()) || row->type != 2) return;
    NavigationModule* module = GetModule();
    if (!module) return;
    // Cancelling deletes this task: nothing of it is touched afterwards.
    module->CancelNavigation();
    TargetState::get().clearTarget();
    auto* walk = new HangUpInCopyRoutTask(module);
    walk->SetFirstMapID(row->id);
    walk->SetFirstTaskPosition(eng::Point(static_cast<float>(row->AutoFightInCopyMapRoutPosX),
                                          static_cast<float>(row->AutoFightInCopyMapRoutPosY)));
    module->AddTask(walk);
}
