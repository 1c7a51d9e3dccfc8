// The quest log's teleport: the hero is moved to where the quest goes on (the accept NPC,
// the next unfinished aim or the deliver NPC). The server checks and charges the request.
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/HangUp/HangUpState.h"
#include "game/Item/BagState.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "game/Task/TaskMgr.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/GameMainUI.h"
#include "gameui/MissionUI.h"

namespace {

// A destination that no case fills stays all zero, and taskTeleporte then looks up map 0 like any
// other id.
struct Destination {
    int mapId = 0;
    int x = 0;
    int y = 0;
};

// The quest's state picks the place. A quest in progress uses its first aim still short of its
// count: with aims at 5 of 5 and 2 of 3, the second aim's place is returned. If no aim is short,
// the result stays zero.
Destination destinationOf(const CTask& task) {
    Destination d;
    switch (task.getTaskState()) {
        case TASKSTATE_IN_PROGRESS:
            for (const CTaskAim& aim : task.aims) {
                if (aim.haveCount < aim.needCount) {
                    d = {aim.mapId, aim.x, aim.y};
                    break;
                }
            }
            break;
        case TASKSTATE_READY:
            d = {task.deliverMapId, task.deliverX, task.deliverY};
            break;
        case TASKSTATE_CAN_ACCEPT:
            d = {task.acceptMapId, task.acceptX, task.acceptY};
            break;
        default:
            break;
    }
    // The pass-the-gate quest goes to its gate keeper, wherever the table puts him.
    if (!task.aims.empty() && task.aims[0].type == 33 && task.aims[0].targetId == 4) {
        // This runs after the switch, so a found gate keeper replaces whatever the state chose. If
        // the lookup gives null, the earlier choice stands.
        if (const ObjectPos* npc = MapCfg::instance()->getNpcPosByID(120)) d = {npc->mapId, npc->x, npc->y};
    }
    return d;
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

void CMissionUI::taskTeleporte(int taskId) {
    // The map path is dropped before any check, so a request refused further down has still
    // cleared it.
    CRouting::instance()->ClearMapPath();
    if (ConvoySystem::Instance()->getConvoyFlag()) {
        tip(715);
        return;
    }
    ActorManager* actors = ActorManager::current();
    auto* hero = actors ? dynamic_cast<CHero*>(actors->GetHero()) : nullptr;
    if (!hero) return;
    const int scrolls = BagState::getItemCountInBag(kTeleportItem);
    // One scroll or a VIP level above 0 is enough. The level is read as a signed byte, so a stored
    // 200 becomes -56 and counts as no VIP. Nothing is taken from the bag here.
    if (scrolls <= 0 && static_cast<signed char>(hero->getVIPLevel()) <= 0) {
        tip(577);
        return;
    }
    CTask* task = CTaskMgr::GetTask(taskId);
    if (!task) return;
    const Destination d = destinationOf(*task);

    const MapSettingCfg* settings = MapSettingCfg::instance();
    Map* current = actors->getMap();
    const MapSettingData* dest = settings->getMapSettingCfgData(d.mapId);
    const MapSettingData* here = current ? settings->getMapSettingCfgData(current->getMapID()) : nullptr;
    // Both rows are needed below: the destination's for the entry rule, the current map's for its
    // type. A hero without a loaded map ends here too, without a tip.
    if (!dest || !here) return;
    // The refusal is itself the text id to show; 0 means the hero may enter.
    if (const int refused = mapEntryRefusal(*dest, hero->getLevel(), hero->getFaction())) {
        tip(refused);
        return;
    }
    // This tests the map the hero is leaving, not the one he is going to.
    if (here->type == MAP_TYPE_COPY) {
        tip(559);
        return;
    }
    if (HangUpState& hangUp = HangUpState::get(); hangUp.getGuaji()) {
        // Automatic play stops before the hero leaves.
        hangUp.StopAuto();
    } else if (NavigationModule* nav = NavigationModule::current()) {
        NavigationTask* cur = nav->GetCurTask();
        // Without automatic play, a running navigation is cancelled only if its task could turn
        // into a hang-up fight; other navigation tasks are left running.
        if (cur && cur->CheckFSMCanTransitionTo(eNavigationAction_HangUpFight)) nav->CancelNavigation();
    }
    // The flight is requested before the walk to the same quest is started.
    CRouting::instance()->flyTo(d.mapId, d.x, d.y, true);
    missionWalkToTask(taskId);
}
