// The quest messages of the server and the three quest requests.

#include <algorithm>
#include <cstdint>

#include "BaseModule/Guide/GuideModule.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelFunctions.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "game/HangUp/HangUpState.h"
#include "game/Item/BagState.h"
#include "game/Task/NpcDialogState.h"
#include "game/Task/TaskEvents.h"
#include "game/Task/TaskMgr.h"
#include "graphics/ActorType.h"
#include "graphics/AnimSFX.h"
#include "graphics/Animation.h"
#include "graphics/SFXModule.h"
#include "graphics/SceneInstance.h"
#include "protocol/player.h"
#include "protocol/task.h"

namespace {

// The planting NPC: its talk opens the seed panel.
constexpr int kSeedNpc = 230;
constexpr int kAcceptAnim = 14, kCompleteAnim = 15;

// An id of 0 or less shows nothing, which lets the result mappers below return 0 for a result that
// has no text.
void tip(int textId) {
    if (textId > 0) MessageTips::instance()->showMessageTips(CText::GetText(textId));
}

NpcDialogState& dialog() {
    return NpcDialogState::get();
}

// Only the first aim decides, and the emptiness test has to come first because aims[0] is read
// right after it.
bool isEscortQuest(const CTask& t) {
    return !t.aims.empty() && (t.aims[0].type == 8 || t.aims[0].type == 9);
}

bool autoPlay() {
    return HangUpState::get().getGuaji();
}

// The NPC id sent with an accept or hand-in request is the one the dialogue state holds, not the
// quest's own acceptNpcId or deliverNpcId.
long long dialogNpc() {
    return dialog().getNpcActorID();
}

// The accept, hand-in and talk answers call this before any early return, so the waiting window
// goes away on a refusal as well.
void closeWaiting() {
    CWaitingUI::instance()->Close();
}

// Both ends belong to the range. canAccept tests the same 1084 to 1115 when it compares a quest
// with the guild record, so the two ranges have to change together.
bool isGuildTask(int id) {
    return id >= 1084 && id <= 1115;
}

// Quests with a reminder icon of their own once accepted.
bool hasReminder(int id) {
    return id >= 11000 && id <= 11200;
}

// The accept (anim 14) and hand-in (anim 15) flourish: in front of the UI, centred, 150 below
// the window's top, for the animation's length.
void playQuestEffect(int anim) {
    SFXModule* effects = SceneInstance::instance()->getSFXModule();
    // Tested before the effect is allocated, so nothing is created when there is no module to hand
    // it to.
    if (!effects) return;
    auto* fx = new AnimSFX();
    fx->Initialize();
    fx->GetAnimation()->LoadASprite(0, ACTORTYPE_OTHER_SFX1, 0, 1, false, nullptr, -1);
    fx->GetAnimation()->setAnim(anim, 0, 1, 0);
    fx->SetSFXLocation(SFXLocation_UIFront);
    fx->SetLifeStyle(LifeStyle_Timed);
    // The length is read from the animation itself, so the sprite has to be loaded before this
    // line.
    fx->SetLifeTime(fx->GetAnimation()->getAnimTime(anim));
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The y axis points up, so the offset is taken from the window height: a 960 by 640 window
    // gives (480, 490).
    fx->SetPosition(win.width / 2.f, win.height - 150.f);
    effects->AddSFX(fx);
}

}  // namespace

// ---- requests ----

int CTaskMgr::_AcceptTask(int id) {
    // The local rules run first, and a refusal is returned without sending anything.
    // TASK_ACCEPT_OK only means the request went out: the quest enters m_accepted when
    // msg_onGS2U_AcceptTaskResult brings result 0.
    const int code = CanAcceptTask(id);
    if (code != TASK_ACCEPT_OK) return code;
    pk::U2GS_AcceptTaskRequest req;
    req.taskId = static_cast<int16_t>(id);
    req.npcActorId = dialogNpc();
    req.Send();
    return TASK_ACCEPT_OK;
}

// No local test is made here. The server decides, and the quest's state changes only in
// msg_onGS2U_CompleteTaskResult.
void CTaskMgr::_CompleteTask(int id) {
    pk::U2GS_CompleteTaskRequest req;
    req.npcActorId = dialogNpc();
    req.taskId = id;
    req.Send();
}

// Returns the text id that explains why a quest cannot be dropped, or 0 when it can. A guild quest
// without an offering NPC gets 2872, since that test comes first.
int CTaskMgr::dropRefusalText(const CTask& task) {
    if (task.acceptNpcId == kNoOfferNpc) return 2872;
    if (isGuildTask(task.id)) return 3562;
    return 0;
}

// Sends the request and leaves the list alone. The quest stays in m_accepted until
// msg_onGS2U_GiveUpTaskResult arrives with result 0.
void CTaskMgr::_DropTask(int id) {
    const CTask* t = findTask(id);
    if (!t) return;
    if (const int text = dropRefusalText(*t)) {
        tip(text);
        return;
    }
    pk::U2GS_GiveUpTaskRequest req;
    req.taskId = id;
    req.Send();
}

// ---- result texts ----

int CTaskMgr::acceptResultText(int result) {
    // Results are negative, so subtracting counts upwards: -1 gives 1771 and -15 gives 1785. The
    // texts for -17 and -18 lie outside this run and need lines of their own.
    if (result >= -15 && result <= -1) return 1770 - result;
    if (result == -16) return 1786;
    if (result == -17) return 2858;
    if (result == -18) return 2859;
    return 0;
}

int CTaskMgr::completeResultText(int result) {
    if (result == -1) return 545;
    // -2 gives 1803 and -7 gives 1808. A result outside the known ones yields 0, on which the
    // hand-in answer hides the dialogue instead of showing a tip.
    if (result >= -7 && result <= -2) return 1801 - result;
    return 0;
}

int CTaskMgr::talkResultText(int result) {
    // -1 gives 1865 and -5 gives 1869; anything else gives 0 and so no tip.
    return result >= -5 && result <= -1 ? 1864 - result : 0;
}

// ---- messages ----

void CTaskMgr::msg_onGMRefreshAllTask() {
    for (auto& [id, t] : m_tasks) t.state = TASKSTATE_CAN_ACCEPT;
}

void CTaskMgr::msg_onGS2U_AcceptedTaskList(const pk::GS2U_AcceptedTaskList* msg) {
    for (const pk::AcceptTask& e : msg->tasks) {
        CTask* t = findTask(e.taskId);
        if (!t) continue;
        bool reached = true;
        // The shorter of the two lengths bounds the loop, so neither the message's progress nor
        // the quest's aims are read past their end.
        const size_t n = std::min(e.progress.size(), t->aims.size());
        for (size_t i = 0; i < n; ++i) {
            t->aims[i].haveCount = e.progress[i].count;
            if (t->aims[i].haveCount < t->aims[i].needCount) reached = false;
        }
        t->state = reached ? TASKSTATE_READY : TASKSTATE_IN_PROGRESS;
        // The flag must be passed as true: the one-argument form adds only quests in
        // TASKSTATE_CAN_ACCEPT, and the line above has just set another state. The call may then
        // replace that state by the first aim's type; a type 10 quest, for example, ends up in
        // progress even with its counts met.
        AddTaskToList1(t->id, true);
    }
    taskEvents().questsUpdated.emit();
}

void CTaskMgr::msg_onGS2U_CompletedTaskIDList(const pk::GS2U_CompletedTaskIDList* msg) {
    for (int16_t id : msg->taskIds)
        if (CTask* t = findTask(id)) t->state = TASKSTATE_DONE;
    // Second pass, over the accepted quests: aims of type 3 and 4 take their count from the bag,
    // and a quest whose aims are all met becomes ready. A quest still short of something keeps the
    // state it had.
    for (int id : m_accepted) {
        CTask* t = findTask(id);
        if (!t) continue;
        bool all = true;
        for (CTaskAim& a : t->aims) {
            if (a.type == 3 || a.type == 4)
                a.haveCount = std::min(BagState::getItemCountInBag(a.targetId), a.needCount);
            if (a.haveCount < a.needCount) all = false;
        }
        if (all) t->state = TASKSTATE_READY;
    }
    taskEvents().acceptedQuestsChanged.emit();
    taskEvents().questsUpdated.emit();
    taskEvents().completedListArrived.emit();
}

void CTaskMgr::msg_onGS2U_PlayerTaskProgressChanged(const pk::GS2U_PlayerTaskProgressChanged* msg) {
    CTask* t = findTask(msg->taskId);
    if (!t) return;
    // Entries are matched to aims by position, up to the shorter of the two lists.
    const size_t n = std::min(msg->progress.size(), t->aims.size());
    bool aimDone = false;  // an aim's count now equals its need exactly
    for (size_t i = 0; i < n; ++i) {
        CTaskAim& a = t->aims[i];
        // The client counts quest items itself.
        if (a.type == 3 || a.type == 4) continue;
        a.haveCount = msg->progress[i].count;
        if (a.haveCount == a.needCount) aimDone = true;
    }
    // Taken after the counts are written, and used again at the end for the guide trigger, so both
    // places judge the same progress.
    const bool finished = t->isTaskFinish();
    if (currentHero()) {
        // Without auto play the dialogue hears of each progress message. With auto play it is
        // called only when the quest is finished or its aim index has moved.
        if (!autoPlay()) {
            if (finished) t->state = TASKSTATE_READY;
            dialog().processTaskDialogAck(t->id);
        } else if (finished) {
            t->state = TASKSTATE_READY;
            dialog().processTaskDialogAck(t->id);
            // An item aim's quest waits while a guide runs: the guide shows the item first.
            const bool itemAim = !t->aims.empty() && t->aims[0].type == 5;
            if (!(itemAim && GuideModule::instance()->IsInGuide())) dialog().dealTaskAutoRun(t->id);
        } else if (t->getAimIndex() != t->lastAimIndex) {
            // Remembering the index keeps auto play from starting the same aim again: while
            // messages only raise the count of the current aim, the index stays equal and nothing
            // is called.
            t->lastAimIndex = t->getAimIndex();
            dialog().dealAcceptTaskAim(t->id);
        }
    }
    taskEvents().acceptedQuestsChanged.emit();
    refreshMarks();
    // An aim just done opens the companion window for a companion quest, the guild window
    // for the guild quest; guide trigger 7 follows a finished quest.
    if (aimDone && isCompanionTask(t->id))
        panelfunctions::open(panelfunctions::kCompanionInteraction);
    else if (aimDone && isGuildTask(t->id))
        panelfunctions::open(panelfunctions::kGuildWindow);
    taskEvents().companionAndGuildPagesStale.emit();
    taskEvents().questsUpdated.emit();
    if (finished) GuideModule::instance()->trigger(GuideTrigger_TaskEnd, t->id);
}

void CTaskMgr::msg_onGS2U_AcceptTaskResult(const pk::GS2U_AcceptTaskResult* msg) {
    closeWaiting();
    dialog().canClickTaskItem();
    if (msg->result != 0) {
        // -16 shows its text, 1786, and also opens the stamina purchase; the other refusals only
        // show their text, if they have one.
        tip(acceptResultText(msg->result));
        if (msg->result == -16) panelfunctions::open(panelfunctions::kStaminaPurchase);
        dialog().hide();
    } else if (CTask* t = findTask(msg->taskId)) {
        // This comes first because it gives the quest its starting state, which the test for
        // TASKSTATE_READY below relies on. It adds the quest only if its state was still
        // TASKSTATE_CAN_ACCEPT.
        AddTaskToList1(t->id);
        refreshMarks();
        taskEvents().acceptedQuestsChanged.emit();
        // A quest that is ready at once but handed in to a different NPC has no further use for
        // this dialogue.
        if (t->state == TASKSTATE_READY && t->acceptNpcId != t->deliverNpcId) dialog().hide();
        // Read after the possible hide above, so a quest whose dialogue was just closed can go to
        // dealTaskAutoRun instead of the dialogue's answer.
        const bool dialogShown = dialog().IsVisible();
        // Quest 30 skips the dialogue's answer even while the dialogue is open. A quest with
        // kNoOfferNpc and no open dialogue gets neither call.
        if (dialogShown && t->id != 30)
            dialog().processTaskDialogAck(t->id);
        else if (t->acceptNpcId != kNoOfferNpc)
            dialog().dealTaskAutoRun(t->id);
        eng::AudioEngine::getInstance()->playEffect("Music/MissionAccpet.spd");
        playQuestEffect(kAcceptAnim);
        GuideModule::instance()->trigger(GuideTrigger_TaskAccept, t->id);
        if (hasReminder(t->id)) taskEvents().reminderQuestAccepted.emit(t->id);
    }
    // Whatever the result, the companion and guild pages and the weekly panel follow.
    taskEvents().companionAndGuildPagesStale.emit();
    taskEvents().questsUpdated.emit();
}

void CTaskMgr::msg_onGS2U_CompleteTaskResult(const pk::GS2U_CompleteTaskResult* msg) {
    closeWaiting();
    dialog().canClickTaskItem();
    // Whatever the answer, the weekly panel follows and the companion gift bag closes.
    struct AnswerEnd {
        // The destructor runs at each return below: refusal, unknown quest and success. On success
        // its events therefore come last, after the state, the list and the effects are done.
        ~AnswerEnd() {
            taskEvents().questsUpdated.emit();
            taskEvents().handInAnswered.emit();
        }
    } end;
    if (msg->result != 0) {
        // A result with a text shows the tip and leaves the dialogue open; one without a text
        // hides it.
        const int text = completeResultText(msg->result);
        if (text)
            tip(text);
        else
            dialog().hide();
        return;
    }
    CTask* t = findTask(msg->taskId);
    if (!t) return;
    if (isEscortQuest(*t)) taskEvents().escortEnded.emit(t->id);
    t->state = TASKSTATE_DONE;
    RemoveTaskFromList1(t->id);
    refreshMarks();
    taskEvents().acceptedQuestsChanged.emit();
    // The dialogue is told while the state is still TASKSTATE_DONE. The loop quest reset below has
    // to stay after this call, or the dialogue would meet the quest as acceptable again.
    dialog().processTaskDialogAck(t->id);
    // Loop quests can be taken again.
    if (t->kind == 4) {
        t->state = TASKSTATE_CAN_ACCEPT;
        t->initAim();
    }
    taskEvents().questCompleted.emit(msg->taskId);
    eng::AudioEngine::getInstance()->playEffect("Music/MissionComplete.spd");
    playQuestEffect(kCompleteAnim);
    GuideModule::instance()->trigger(GuideTrigger_TaskFinish, msg->taskId);
    eng::AudioEngine::getInstance()->playEffect("Music/ui_17.spd");
}

void CTaskMgr::msg_onGS2U_GiveUpTaskResult(const pk::GS2U_GiveUpTaskResult* msg) {
    // A refusal changes nothing and shows nothing.
    if (msg->result != 0) return;
    if (CTask* t = findTask(msg->taskId)) {
        t->state = TASKSTATE_CAN_ACCEPT;
        t->initAim();
        if (isEscortQuest(*t)) taskEvents().escortEnded.emit(t->id);
    }
    // Runs even when the quest table does not know the id, and removes each occurrence of it.
    m_accepted.erase(std::remove(m_accepted.begin(), m_accepted.end(), msg->taskId), m_accepted.end());
    refreshMarks();
    taskEvents().acceptedQuestsChanged.emit();
    // The event carries the first quest still accepted, or 0 when none is left. With 101 and 205
    // accepted, giving up 101 sends 205.
    taskEvents().questGivenUp.emit(m_accepted.empty() ? 0 : m_accepted.front());
    taskEvents().questsUpdated.emit();
}

void CTaskMgr::msg_onGS2U_TalkToNpcResult(const pk::GS2U_TalkToNpcResult* msg) {
    closeWaiting();
    // NPCs that open a feature window instead of the quest dialogue.
    // The planting NPC's talk ends here even when no seed panel is registered.
    if (msg->npcId == kSeedNpc) {
        panelfunctions::open(kSeedNpc);
        return;
    }
    // Like the planting NPC, these NPCs open their window before the result is looked at, so a
    // refusal does not stop them.
    if (panelfunctions::has(msg->npcId)) {
        panelfunctions::open(msg->npcId);
        return;
    }
    if (msg->result == 0)
        dialog().Load(msg->npcId);
    else
        tip(talkResultText(msg->result));
}

void CTaskMgr::msg_onGS2U_TellRandomDailyInfo(const pk::GS2U_TellRandomDailyInfo* msg) {
    m_daily = TaskDailyRecord{msg->taskId, msg->reservedByte, msg->doneCount};
}

void CTaskMgr::msg_onGS2U_TellReputationTask(const pk::GS2U_TellReputationTask* msg) {
    // Stored before the event and the marks, because canAccept compares guild quests with this
    // record.
    m_guild = TaskGuildRecord{msg->taskId, msg->doneCount};
    taskEvents().guildQuestArrived.emit();
    refreshMarks();
}

void CTaskMgr::msg_onGS2U_TellPetTask(const pk::GS2U_TellPetTask* msg) {
    // Packs two bytes into one word, lo in bits 0 to 7 and hi in bits 8 to 15: 3 done of 10
    // becomes 3 + 10 * 256 = 2563. Going through uint8_t keeps a negative int8_t from spreading
    // its sign over the upper bits.
    auto pair = [](int8_t lo, int8_t hi) { return int32_t(uint8_t(lo) | uint32_t(uint8_t(hi)) << 8); };
    // Words 0 and 2 are the quest ids that canAccept compares; words 1 and 3 are the packed
    // counts.
    m_pet = TaskPetRecord{{msg->firstTaskId, pair(msg->firstDone, msg->firstLimit), msg->secondTaskId,
                           pair(msg->secondDone, msg->secondLimit)}};
    taskEvents().companionQuestArrived.emit();
}

void CTaskMgr::msg_onGS2U_HolidayTaskInfoList(const pk::GS2U_HolidayTaskInfoList* msg) {
    // Each message replaces the whole list. After an empty one, canAccept judges quests 4500 to
    // 5999 by the common rules.
    m_holiday.clear();
    for (const pk::holidayTaskInfo& h : msg->holidays)
        m_holiday.push_back(TaskHolidayEntry{h.holidayIndex, h.taskId, h.extra1, h.extra2});
}

// ---- handlers ----

void pk::OnGMTaskStateChange(pk::GMTaskStateChange*) {}
void pk::OnGMRefreshAllTask(pk::GMRefreshAllTask*) {
    CTaskMgr::instance()->msg_onGMRefreshAllTask();
}
// The handlers from here on hold no logic of their own: they pass the message to the single
// CTaskMgr, where the method of the same name does the work.
void pk::OnGS2U_AcceptedTaskList(pk::GS2U_AcceptedTaskList* msg) {
    CTaskMgr::instance()->msg_onGS2U_AcceptedTaskList(msg);
}
void pk::OnGS2U_CompletedTaskIDList(pk::GS2U_CompletedTaskIDList* msg) {
    CTaskMgr::instance()->msg_onGS2U_CompletedTaskIDList(msg);
}
void pk::OnGS2U_PlayerTaskProgressChanged(pk::GS2U_PlayerTaskProgressChanged* msg) {
    CTaskMgr::instance()->msg_onGS2U_PlayerTaskProgressChanged(msg);
}
void pk::OnGS2U_AcceptTaskResult(pk::GS2U_AcceptTaskResult* msg) {
    CTaskMgr::instance()->msg_onGS2U_AcceptTaskResult(msg);
}
void pk::OnGS2U_TalkToNpcResult(pk::GS2U_TalkToNpcResult* msg) {
    CTaskMgr::instance()->msg_onGS2U_TalkToNpcResult(msg);
}
void pk::OnGS2U_CompleteTaskResult(pk::GS2U_CompleteTaskResult* msg) {
    CTaskMgr::instance()->msg_onGS2U_CompleteTaskResult(msg);
}
void pk::OnGS2U_GiveUpTaskResult(pk::GS2U_GiveUpTaskResult* msg) {
    CTaskMgr::instance()->msg_onGS2U_GiveUpTaskResult(msg);
}
void pk::OnGS2U_NoteTask(pk::GS2U_NoteTask*) {}
void pk::OnGS2U_TellRandomDailyInfo(pk::GS2U_TellRandomDailyInfo* msg) {
    CTaskMgr::instance()->msg_onGS2U_TellRandomDailyInfo(msg);
}
void pk::OnGS2U_TellReputationTask(pk::GS2U_TellReputationTask* msg) {
    CTaskMgr::instance()->msg_onGS2U_TellReputationTask(msg);
}
void pk::OnGS2U_TellPetTask(pk::GS2U_TellPetTask* msg) {
    CTaskMgr::instance()->msg_onGS2U_TellPetTask(msg);
}
void pk::OnGS2U_HolidayTaskInfoList(pk::GS2U_HolidayTaskInfoList* msg) {
    CTaskMgr::instance()->msg_onGS2U_HolidayTaskInfoList(msg);
}
void pk::OnGS2U_ItemDailyCount(pk::GS2U_ItemDailyCount* msg) {
    // The tip text is downloadable: formatted through the checked formatter.
    MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(554).c_str(), msg->count));
    CTaskMgr::instance()->msg_onGS2U_ItemDailyCount();
}
