// Progress the client follows without a quest message: quest items in the bag, the activity
// variable and maps that start a quest's scenes.

#include <algorithm>

#include "BaseModule/Guide/GuideModule.h"
#include "UI/UI/PanelFunctions.h"
#include "common/Variant.h"
#include "game/Actor/Hero.h"
#include "game/HangUp/HangUpState.h"
#include "game/Task/NpcDialogState.h"
#include "game/Task/TaskEvents.h"
#include "game/Task/TaskMgr.h"

namespace {

bool autoPlay() {
    return HangUpState::get().getGuaji();
}

NpcDialogState& dialog() {
    return NpcDialogState::get();
}

void refreshTracker() {
    taskEvents().acceptedQuestsChanged.emit();
}

// Aims whose count comes from items in the bag. Both name the item in targetId; canCollectGoods
// also uses the sourceId of type 3, the object that is gathered.
bool collectAim(const CTaskAim& a) {
    return a.type == 3 || a.type == 4;
}

}  // namespace

// Applies a change of one item to the accepted quests that collect it. A positive value is the new
// count; zero or a negative value is added to the old one. With 5 counted, a value of 3 leaves 3,
// and a value of -2 also leaves 3.
void CTaskMgr::updateTaskProgress(int itemId, int value) {
    // A copy: the walks the dialogue answers may change the list.
    const std::vector<int> accepted = m_accepted;
    for (int id : accepted) {
        CTask* t = findTask(id);
        if (!t) continue;
        bool matched = false;
        for (CTaskAim& a : t->aims) {
            if (!collectAim(a) || a.targetId != itemId) continue;
            matched = true;
            if (value > 0)
                a.haveCount = value;
            else
                a.haveCount += value;
            if (a.haveCount >= a.needCount && isCompanionTask(t->id))
                panelfunctions::open(panelfunctions::kCompanionInteraction);
        }
        // Tested for each accepted quest, not just those that collect this item; matched only
        // decides about the walk below.
        if (t->isTaskFinish()) {
            t->state = TASKSTATE_READY;
            refreshMarks();
            refreshTracker();
            // The walk starts only for a quest that collects the item, with auto play off and a
            // value that is not negative, so using items up never sends the hero off.
            if (currentHero() && !autoPlay() && matched && value >= 0) dialog().dealTaskAutoRun(id);
            GuideModule::instance()->trigger(GuideTrigger_TaskEnd, id);
        } else if (matched) {
            // Looks for the first aim still short and stops there, so the dialogue gets at most
            // one call per quest. Setting the state here also takes a ready quest back to in
            // progress when its items are lost.
            for (const CTaskAim& a : t->aims) {
                if (a.haveCount >= a.needCount) continue;
                t->state = TASKSTATE_IN_PROGRESS;
                refreshMarks();
                refreshTracker();
                dialog().dealAcceptTaskAim(id);
                break;
            }
            refreshTracker();
        }
    }
    taskEvents().companionAndGuildPagesStale.emit();
}

// Neither the quest's state nor its count matters: an item whose aim is already met still counts
// as needed.
bool CTaskMgr::ItemIsAcceptTaskNeed(int itemId) {
    for (int id : m_accepted) {
        const CTask* t = findTask(id);
        if (!t) continue;
        for (const CTaskAim& a : t->aims)
            if (collectAim(a) && a.targetId == itemId) return true;
    }
    return false;
}

// Returns the id of the first accepted quest, in list order, that gathers from this object, or 0
// if there is none. Quests already ready are passed over, so their objects stop being collectable
// for them.
int CTaskMgr::canCollectGoods(int objectDataId) {
    for (int id : m_accepted) {
        const CTask* t = findTask(id);
        if (!t || t->state != TASKSTATE_IN_PROGRESS) continue;
        for (const CTaskAim& a : t->aims)
            if (a.type == 3 && a.sourceId == objectDataId) return id;
    }
    return 0;
}

// The argument is not used. Instead, each bit from 0 to 31 is matched with the first accepted
// quest whose first aim has type 33 and that bit as its targetId.
void CTaskMgr::updateActivityTask(int) {
    for (int bit = 0; bit < 32; ++bit) {
        CTask* t = nullptr;
        for (int id : m_accepted) {
            CTask* c = findTask(id);
            if (c && !c->aims.empty() && c->aims[0].type == 33 && c->aims[0].targetId == bit) {
                t = c;
                break;
            }
        }
        if (!t) continue;
        if (currentHero()) {
            const bool finished = t->isTaskFinish();
            if (finished) t->state = TASKSTATE_READY;
            if (!autoPlay()) {
                dialog().processTaskDialogAck(t->id);
            } else if (finished) {
                dialog().processTaskDialogAck(t->id);
                // Type-5 first aims wait while a guide runs.
                const bool held =
                    !t->aims.empty() && t->aims[0].type == 5 && GuideModule::instance()->IsInGuide();
                if (!held) dialog().dealTaskAutoRun(t->id);
            } else if (t->getAimIndex() != t->lastAimIndex) {
                // The stored index lets auto play call the dialogue once per aim rather than on
                // each update.
                t->lastAimIndex = t->getAimIndex();
                dialog().dealAcceptTaskAim(t->id);
            }
        }
        refreshTracker();
        refreshMarks();
    }
    // Sent once after all bits, even when no quest matched.
    taskEvents().questsUpdated.emit();
}

// Starts the scenes of accepted quests bound to this map and returns their ids in the order they
// were started. The second argument is ignored, and the quest's state is not looked at.
std::vector<int> CTaskMgr::MatchTaskMapID(int mapId, int) {
    std::vector<int> started;
    for (int id : m_accepted) {
        const CTask* t = findTask(id);
        if (!t || t->boundMapId != mapId) continue;
        // At most two scene slots are read, and no more than the quest has aims. The template
        // argument is needed because the literal 2 is an int while size() is not.
        const size_t slots = std::min<size_t>(2, t->aims.size());
        for (size_t i = 0; i < slots; ++i) {
            // A slot counts only if it has a scene id and its trigger is 2.
            if (t->scenarioIds[i] == 0 || t->scenarioTriggers[i] != 2) continue;
            started.push_back(t->scenarioIds[i]);
            dialog().GoAction(t->scenarioIds[i]);
        }
    }
    return started;
}
