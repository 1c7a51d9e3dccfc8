/*
 * Decides which quests the hero may take and keeps the list of accepted ones. canAccept is the
 * centre: it first applies the rules of special id ranges, using the daily, guild, companion and
 * holiday records that the server's messages fill, then the common rules. The request, the list of
 * quests on offer and the NPC marks all rest on its answer. Adding a quest to m_accepted also sets
 * its starting state from its first aim, so list and state change together. Most queries need a
 * current hero and give an empty or negative answer without one.
 */
#include <algorithm>

#include "common/OpenFunctionConfig.h"
#include "common/ShopCfg.h"
#include "common/Variant.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Task/TaskMgr.h"

namespace {

// The companion-quest function of the function-unlock table.
constexpr int kCompanionQuestFunction = 28;

bool inRange(int id, int lo, int hi) {
    return id >= lo && id <= hi;
}

// 0 stands for a quest without aims. Any other result means aims[0] exists, which callers rely on
// when they read it without a further test.
int firstAimType(const CTask& t) {
    return t.aims.empty() ? 0 : t.aims[0].type;
}

// Quests with these first aims are refused by the common rules. The list differs from noMark in
// two types: 13 is refused here but can still show a hand-in mark, while 34 can be taken but wears
// no mark.
bool neverOffered(int aimType) {
    switch (aimType) {
        case 11:
        case 13:
        case 14:
        case 15:
        case 23:
        case 24:
        case 31:
        case 32:
            return true;
        default:
            return false;
    }
}

// Quests of these first aims wear no mark (type 13 still shows a quest to hand in).
bool noMark(int aimType) {
    switch (aimType) {
        case 11:
        case 14:
        case 15:
        case 23:
        case 24:
        case 31:
        case 32:
        case 34:
            return true;
        default:
            return false;
    }
}

}  // namespace

int CTask::CanAccept() const {
    return CTaskMgr::instance()->canAccept(*this);
}

// Returns TASK_ACCEPT_OK, TASK_ACCEPT_NO or TASK_ACCEPT_FULL. An OK from one of the id ranges
// returns at once and so skips the common tests of camp, faction, earlier quests and list size.
int CTaskMgr::canAccept(const CTask& t) const {
    const CHero* hero = currentHero();
    if (!hero) return TASK_ACCEPT_NO;
    const int level = hero->getLevel();
    const Variant* var = Variant::instance();
    if (inRange(t.id, 1001, 1050)) {
        // Only the quest named in the daily record passes, and only from level 20.
        if (t.id != m_daily.taskId || level <= 19) return TASK_ACCEPT_NO;
        if (t.state == TASKSTATE_CAN_ACCEPT) return TASK_ACCEPT_OK;
    } else if (inRange(t.id, 1084, 1115)) {
        if (t.id != m_guild.taskId) return TASK_ACCEPT_NO;
        if (t.state == TASKSTATE_CAN_ACCEPT) return TASK_ACCEPT_OK;
    } else if (t.id == 7500) {
        // The bit values 4 of world variable 1 and 2 of player variable 3 (bits 2 and 1).
        const bool open = var->getWorldVariantFlag(1, 2) && var->getPlayerVariantFlag(3, 1) && level > 30 &&
                          t.state == TASKSTATE_CAN_ACCEPT;
        return open ? TASK_ACCEPT_OK : TASK_ACCEPT_NO;
    } else if (t.id == 6000 || t.id == 6001) {
        // Two runs a day, plus the VIP functions 11 and 12 of the hero's VIP level.
        const vipFunData* bonus =
            CVIPFunCfg::instance()->getVIPFunCfgData(t.id == 6000 ? 11 : 12, hero->getVIPLevel());
        // Runs left today: a bonus of 1 gives 1 + 2 = 3 runs, so with 3 already counted nothing is
        // left and the quest is refused. Without a row for the VIP level the bonus is 0.
        const int left = (bonus ? bonus->value : 0) + 2 - var->getPlayerVariant(t.id == 6000 ? 4 : 5);
        const bool open =
            left > 0 && t.minLevel <= level && level <= t.maxLevel && t.state == TASKSTATE_CAN_ACCEPT;
        return open ? TASK_ACCEPT_OK : TASK_ACCEPT_NO;
    } else if (inRange(t.id, 1500, 2000)) {
        // Companion quests wait for their function to unlock.
        if (!OpenFunctionConfig::instance()->isFunctionOpen(kCompanionQuestFunction)) return TASK_ACCEPT_NO;
        if (t.id == m_pet.words[0] || t.id == m_pet.words[2]) return TASK_ACCEPT_OK;
    } else if (inRange(t.id, 4500, 5999) && !m_holiday.empty()) {
        // While the holiday list has entries, these quests are settled here: one needs an entry
        // with its id whose bit is set in world variable 9. Only an empty list lets them reach the
        // common rules.
        for (const TaskHolidayEntry& e : m_holiday)
            if (e.taskId == t.id && var->getWorldVariantFlag(9, e.flagBit) && t.state == TASKSTATE_CAN_ACCEPT)
                return TASK_ACCEPT_OK;
        return TASK_ACCEPT_NO;
    }
    // Named daily, guild and companion quests already taken go on with the common rules.
    const int aimType = firstAimType(t);
    if (neverOffered(aimType)) return TASK_ACCEPT_NO;
    // The bit of world variable 9 given by the aim's targetId settles this aim type, before the
    // common tests are reached.
    if (aimType == 38)
        return var->getWorldVariantFlag(9, t.aims[0].targetId) ? TASK_ACCEPT_OK : TASK_ACCEPT_NO;
    if (t.state != TASKSTATE_CAN_ACCEPT) return TASK_ACCEPT_NO;
    // -1 opens the quest to all camps; the faction test below works the same way.
    if (t.camp != -1 && t.camp != hero->getCamp()) return TASK_ACCEPT_NO;
    if (t.minLevel > 0 && t.minLevel > level) return TASK_ACCEPT_NO;
    if (t.acceptLock > 0) return TASK_ACCEPT_NO;
    if (t.faction != -1 && t.faction != hero->getFaction()) return TASK_ACCEPT_NO;
    // One finished quest out of preTasks is enough, not all of them, and an id missing from
    // m_tasks does not count as finished. Quests 13510 to 22044 skip this test.
    if (!t.preTasks.empty() && !inRange(t.id, 13510, 22044)) {
        bool anyDone = false;
        for (int pre : t.preTasks) {
            auto it = m_tasks.find(pre);
            if (it != m_tasks.end() && it->second.state == TASKSTATE_DONE) anyDone = true;
        }
        if (!anyDone) return TASK_ACCEPT_NO;
    }
    // Tested last, so TASK_ACCEPT_FULL means that only the full list stands in the way. If
    // kMaxAccepted were 20, 19 accepted quests would still give OK and 20 would give FULL.
    return GetAcceptTaskCount() > kMaxAccepted - 1 ? TASK_ACCEPT_FULL : TASK_ACCEPT_OK;
}

int CTaskMgr::CanAcceptTask(int id) {
    const CTask* t = findTask(id);
    return t ? canAccept(*t) : TASK_ACCEPT_NO;
}

bool CTaskMgr::getTaskIsDone(int id) {
    const CTask* t = findTask(id);
    return t && t->state == TASKSTATE_DONE;
}

// Adds the quest only while it is still acceptable, so calling this for one already in progress or
// done changes nothing.
void CTaskMgr::AddTaskToList1(int id) {
    const CTask* t = findTask(id);
    AddTaskToList1(id, t && t->state == TASKSTATE_CAN_ACCEPT);
}

void CTaskMgr::AddTaskToList1(int id, bool add) {
    CTask* t = findTask(id);
    if (!t || !add) return;
    m_accepted.push_back(id);
    // Types 1, 8, 9 and 18 are ready as soon as they are taken. The middle group depends on the
    // counts, so a quest whose aims are already met starts ready. Types not listed keep the state
    // they came with.
    switch (firstAimType(*t)) {
        case 1:
        case 8:
        case 9:
        case 18:
            t->state = TASKSTATE_READY;
            break;
        case 2:
        case 3:
        case 4:
        case 5:
        case 15:
        case 16:
        case 17:
        case 19:
        case 20:
        case 21:
        case 30:
        case 33:
        case 35:
        case 36:
        case 37:
            t->state = t->isTaskFinish() ? TASKSTATE_READY : TASKSTATE_IN_PROGRESS;
            break;
        case 10:
            t->state = TASKSTATE_IN_PROGRESS;
            break;
        default:
            break;
    }
}

void CTaskMgr::RemoveTaskFromList1(int id) {
    if (!findTask(id)) return;
    m_accepted.erase(std::remove(m_accepted.begin(), m_accepted.end(), id), m_accepted.end());
}

// Replaces the contents of out. A quest refused only because the list is full is left out too,
// since the answer must be exactly TASK_ACCEPT_OK.
void CTaskMgr::InitialCanAcceptTask(std::list<int>* out) const {
    out->clear();
    for (const auto& [id, t] : m_tasks)
        if (t.acceptNpcId != kNoOfferNpc && canAccept(t) == TASK_ACCEPT_OK) out->push_back(id);
}

// Adds to out without clearing it, unlike InitialCanAcceptTask, so calls for several states can
// fill one list.
void CTaskMgr::UpdateDisplayTask(std::list<int>* out, TASKSTATE state) {
    for (int id : m_accepted) {
        const CTask* t = findTask(id);
        if (t && t->state == state) out->push_back(id);
    }
}

// Filters the NPC's quests by camp alone; the second argument is ignored. Without a hero or a list
// for this NPC, out stays as it was.
void CTaskMgr::GetTaskListByNpcIDAndCareer(int npcId, int, std::vector<int>* out) {
    const CHero* hero = currentHero();
    const std::vector<int>* list = getNpcTasks(npcId);
    if (!hero || !list) return;
    const int camp = hero->getCamp();
    for (int id : *list) {
        const CTask* t = findTask(id);
        if (t && (t->camp == camp || t->camp == -1)) out->push_back(id);
    }
}

// Returns 3 when a quest can be handed in to this NPC, 1 when the NPC has one to offer and -1 for
// no mark.
int CTaskMgr::getNpcIcon(int npcId) {
    const CHero* hero = currentHero();
    const std::vector<int>* list = getNpcTasks(npcId);
    if (!hero || !list) return -1;
    int mark = -1;
    for (int id : *list) {
        const CTask* t = findTask(id);
        if (!t) continue;
        const int type = firstAimType(*t);
        if (noMark(type)) continue;
        // For a type 1 aim targetId is the level to reach: with a target of 30, a hero of level 29
        // gets no hand-in mark although the quest is already ready.
        const bool levelMet = type != 1 || hero->getLevel() >= t->aims[0].targetId;
        if (t->state == TASKSTATE_READY && t->deliverNpcId == npcId && levelMet)
            mark = 3;
        else if (canAccept(*t) != TASK_ACCEPT_NO && t->acceptNpcId == npcId)
            mark = std::max(mark, 1);
        // Nothing ranks above 3, so the rest of the list cannot change the result.
        if (mark == 3) break;
    }
    return mark;
}

void CTaskMgr::refreshMarks() {
    // Without a current ActorManager there are no icons to update and the call does nothing.
    if (ActorManager* reg = ActorManager::current()) reg->updateAllNpcIcon();
}
