// The weekly task entries' buttons, their two requests and the handlers of the weekly
// messages.

#include <cstdint>
#include <cstdio>
#include <string>

#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "game/Task/TaskMgr.h"
#include "gameui/Faction.h"
#include "gameui/JzfbUI/JzfbUI.h"
#include "gameui/NPCMissionUI.h"
#include "gameui/ZhouHuanRenWuEnd.h"
#include "gameui/ZhouHuanRenWuRefresh.h"
#include "gameui/ZhouHuanRenWuUI.h"
#include "protocol/player.h"
#include "protocol/task.h"

namespace {

void tip(int textId) {
    MessageTips::instance()->showMessageTips(CText::GetText(textId));
}

// Shows a code the handlers have no text for. The longest int, -2147483648, takes 11 characters,
// so prefix, number and terminator need 26 of the 32 bytes.
void unknownResult(int result) {
    char text[32];
    std::snprintf(text, sizeof text, "MessageResult:%d", result);
    MessageTips::instance()->showMessageTips(text);
}

void sendRefresh(int slot, int kind) {
    pk::U2GS_RefreshWeekTaskInfo req;
    req.slot = static_cast<int8_t>(slot);
    req.costType = static_cast<int8_t>(kind);
    req.Send();
}

// The task id travels as 16 bits, so it must not exceed 32767; ids such as 12001 fit.
void sendComplete(int taskId, int kind) {
    pk::U2GS_CompleteWeekTask req;
    req.taskId = static_cast<int16_t>(taskId);
    req.costType = static_cast<int8_t>(kind);
    req.Send();
}

}  // namespace

// The tags come from Init, which gives button b the tag b - 1, so tag 2 is the third button. The
// data pointer is the entry itself.
void CZhouHuanRenWuData::ZhouHuanRenWuDataBtn(UI* ui, void* data) {
    auto* entry = static_cast<CZhouHuanRenWuData*>(data);
    if (!ui || !entry) return;
    switch (ui->getTag()) {
        case 0:
        case 1:
            entry->SendToCompleteTast();
            break;
        case 2:
            entry->SendToImmediatelyComplete();
            break;
        case 3:
            tip(1781);
            break;
        case kRefreshTag:
            entry->SendToRefresh();
            break;
        default:
            break;
    }
}

// A task past the acceptable state is refused before any item is counted; an id unknown to the
// task manager passes on. With an item the request goes out at once as kind 1. Without one, the
// dialog's GetTishi() decides between sending kind 2 straight away and opening the dialog.
void CZhouHuanRenWuData::SendToRefresh() {
    const CTask* task = CTaskMgr::instance()->findTask(m_taskId);
    if (task && task->state != TASKSTATE_CAN_ACCEPT) {
        tip(2871);
        return;
    }
    const int n = CZhouHuanRenWuUI::bagCount(CZhouHuanRenWuUI::kRefreshItem);
    CZhouHuanRenWuRefresh* dialog = CZhouHuanRenWuRefresh::instance();
    if (n > 0) {
        sendRefresh(m_slot, 1);
    } else if (dialog->GetTishi()) {
        sendRefresh(m_slot, 2);
    } else {
        // The slot must be stored first, since the dialog's confirm() sends whatever slot it
        // holds.
        dialog->setSlot(m_slot);
        dialog->ShowUI(true);
    }
}

// Takes the same three paths as SendToRefresh, but counts the completion item and names the task
// by id, without looking at its state.
void CZhouHuanRenWuData::SendToImmediatelyComplete() {
    const int n = CZhouHuanRenWuUI::bagCount(CZhouHuanRenWuUI::kCompleteItem);
    CZhouHuanRenWuEnd* dialog = CZhouHuanRenWuEnd::instance();
    if (n > 0) {
        sendComplete(m_taskId, 1);
    } else if (dialog->GetTishi()) {
        sendComplete(m_taskId, 2);
    } else {
        dialog->setTask(m_slot, m_taskId);
        dialog->ShowUI(true);
    }
}

void CZhouHuanRenWuData::SendToCompleteTast() {
    CTaskMgr* tasks = CTaskMgr::instance();
    const CTask* task = tasks->findTask(m_taskId);
    if (!task) return;
    // An empty aim list counts as type 0, which matches no case and goes on to the accept or
    // complete step.
    const int type = task->aims.empty() ? 0 : task->aims.front().type;
    switch (type) {
        case 23:
            CFaction::object().showFactionBoxUI();
            CNPCMissionUI::object().Show(false);
            return;
        // Escort, store, storage, dungeon, campus battle, tower, guard dungeon, master duel and
        // ranks, mentor, the contest registration and the feature NPCs start as the NPC
        // dialogue starts them.
        case 8:
        case 9:
        case 11:
        case 14:
        case 15:
        case 22:
        case 24:
        case 25:
        case 26:
        case 27:
        case 28:
        case 29:
        case 32:
            CNPCMissionUI::object().processTaskDialog(m_taskId);
            return;
        // front() can be read here because type 34 can only have come from a first aim. Targets 0
        // to 7 open the dialogue; other targets do nothing, not even accept.
        case 34: {
            const int param = task->aims.front().targetId;
            if (param >= 0 && param <= 7) CNPCMissionUI::object().processTaskDialog(m_taskId);
            return;
        }
        case 31:
            CJzfbUI::instance()->Show(true);
            CNPCMissionUI::object().Show(false);
            return;
        default:
            break;
    }
    // Reached only by aim types without a case above. A task in progress matches neither state, so
    // nothing is sent.
    if (task->state == TASKSTATE_CAN_ACCEPT)
        tasks->_AcceptTask(m_taskId);
    else if (task->state == TASKSTATE_READY)
        tasks->_CompleteTask(m_taskId);
}

// ---- handlers ----

void pk::OnGS2U_WeekTaskInfo(pk::GS2U_WeekTaskInfo* msg) {
    CZhouHuanRenWuUI::instance()->SetData(msg);
}

// The panel is redrawn before the message is looked at, so even a null message refreshes it.
void pk::OnGS2U_RefreshWeekTaskInfoResult(pk::GS2U_RefreshWeekTaskInfoResult* msg) {
    CZhouHuanRenWuUI::instance()->UpdateInfo();
    if (!msg) return;
    switch (msg->result) {
        case 0:
            return tip(2861);
        case -1:
        case -2:
        case -3:
        case -4:
            // Subtracting a negative code counts upward: -1 gives 2851 and -4 gives 2854.
            return tip(2850 - msg->result);
        case -6:
            return tip(2862);
        case -7:
            return tip(2871);
        default:
            return unknownResult(msg->result);
    }
}

void pk::OnGS2U_CompleteWeekTaskResult(pk::GS2U_CompleteWeekTaskResult* msg) {
    CZhouHuanRenWuUI::instance()->UpdateInfo();
    if (!msg) return;
    switch (msg->result) {
        case 0:
            return;
        case -1:
        case -2:
        case -3:
            // By the same sum, -1 gives 2855 and -3 gives 2857.
            return tip(2854 - msg->result);
        default:
            return unknownResult(msg->result);
    }
}
