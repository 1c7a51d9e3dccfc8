// Finishing a daily activity at once for gold: the offer box "onekey.ui" and the results.

#include <type_traits>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/DailyCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Task/TaskMgr.h"
#include "gameui/DailyUI/DailyUI.h"
#include "protocol/player.h"
#include "protocol/task.h"

namespace {
constexpr const char* kLayout = "onekey.ui";
// Must agree with the row of kRows that pairs daily 3 with type 6. This type is confirmed through
// a task request instead of the common completion message.
constexpr int kTeaTaskType = 6;
constexpr int kTeaTaskDaily = 3;

// Ties a daily activity's id to the type number used in the messages, and to the text ids its
// offer box shows.
struct OneKeyRow {
    int dailyId, type, descText, qualityText, yieldText;
};
// Searched by dailyId and by type, the first match winning, so both must stay unique.
constexpr OneKeyRow kRows[] = {
    {1, 1, 2524, 2538, 2522},  {8, 2, 2527, 2571, 2572},  {15, 3, 2525, 2537, 2523},
    {13, 4, 2528, 2571, 2572}, {18, 5, 2526, 2571, 2573}, {3, 6, 2926, 2571, 2572},
};

const OneKeyRow* rowOfType(int type) {
    for (const OneKeyRow& r : kRows)
        if (r.type == type) return &r;
    return nullptr;
}

// Result texts by type 1-5 and code 0..-6 (0: none).
constexpr int kResultTexts[5][7] = {
    {2564, 2565, 2566, 2567, 2568, 2569, 0}, {2557, 2558, 2559, 2560, 2561, 2562, 2563},
    {2551, 2552, 2553, 2554, 2555, 2556, 0}, {2539, 2540, 2541, 2542, 2543, 2544, 0},
    {2545, 2546, 2547, 2548, 2549, 2550, 0},
};

using panelroot::setText;
}  // namespace

// 0 is the answer for an activity without a one-key finish; askOneKeyFinish relies on no row
// having type 0.
int CDailyUI::oneKeyTypeOf(int dailyId) {
    for (const OneKeyRow& r : kRows)
        if (r.dailyId == dailyId) return r.type;
    return 0;
}

// Type picks the row and the negated result the column: type 2 with -6 reads row 1, column 6,
// giving 2563. Type 1 with -6 gives 0, no text. Type 6 has no row and is turned away by the range
// check, which also guards the index.
int CDailyUI::oneKeyResultText(int type, int result) {
    if (type < 1 || type > 5 || result > 0 || result < -6) return 0;
    return kResultTexts[type - 1][-result];
}

// Only asks for the offer. The box opens later, when the server's answer reaches
// OpenOneKeyFinishUI. False means the activity has no such offer and nothing was sent.
bool CDailyUI::askOneKeyFinish(int dailyId) {
    const int type = oneKeyTypeOf(dailyId);
    if (type == 0) return false;
    pk::U2GS_OnekeyCompleteInfo ask;
    ask.kind = static_cast<int8_t>(type);
    ask.Send();
    Log::GetInstance()->info_out("one-key finish offer asked type=%d", type);
    return true;
}

void CDailyUI::onBtnFinshOneKey(UI*, void*) {
    askOneKeyFinish(instance()->getSelectedActivity());
}

// Loads the box hidden and registers it with the open/close handler, through which it is later
// shown and closed. "FlyTo" and "Close" both cancel; only "TraceTo" agrees.
void CDailyUI::InitOneKeyFinishUI() {
    UI* root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!root) return;
    root->setVisible(false);
    root->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, false);
    panelroot::bindTouch(root, "TraceTo", &OnOneKetFinishAgreeBtnUP);
    for (const char* name : {"FlyTo", "Close"}) panelroot::bindTouch(root, name, &OnOneKetFinishCancelBtnUP);
}

void CDailyUI::OpenOneKeyFinishUI(pk::GS2U_OnekeyCompleteInfo* info) {
    if (!info) return;
    // A kind without a row is dropped before the layout is loaded, since there would be no texts
    // to fill it with.
    const OneKeyRow* row = rowOfType(info->kind);
    if (!row) return;
    UI* root = UIManager::Instance()->findUI(kLayout);
    if (!root) {
        InitOneKeyFinishUI();
        // The loader returns nothing, so the box is looked up again by name; it is still null if
        // loading failed.
        root = UIManager::Instance()->findUI(kLayout);
    }
    if (!root) return;
    m_oneKeyFinishUI = root;
    // The pool texts are formats with one number: checked, never trusted.
    setText(root, "miaoshu", SafeFormat(CText::GetText(row->descText).c_str(), info->descValue));
    setText(root, "pingzhi", CText::GetText(row->qualityText));
    setText(root, "shouyi", CText::GetText(row->yieldText));
    setText(root, "cishu", SafeFormat("%d", info->times));
    setText(root, "yuanbao", SafeFormat("%d", info->goldCost));
    setText(root, "exp", SafeFormat("%d", info->exp));
    // The box itself remembers which type is on offer. The agree handler reads it back from here,
    // so it has to be set before the box opens.
    root->setParam64(row->type);
    CMainUIOpenCloseHandle::instance()->OpenUI(root);
    Log::GetInstance()->info_out("one-key finish offer shown type=%d cost=%d", row->type, info->goldCost);
}

void CDailyUI::ColseOneKetFinishUI() {
    if (UI* root = UIManager::Instance()->findUI(kLayout)) CMainUIOpenCloseHandle::instance()->CloseUI(root);
}

// Takes the type from the box, not from the current selection, so the player confirms the offer
// that was shown even if another activity has been picked since.
void CDailyUI::OnOneKetFinishAgreeBtnUP(UI*, void*) {
    UI* root = UIManager::Instance()->findUI(kLayout);
    if (!root) return;
    const int type = static_cast<int>(root->getParam64());
    CDailyUI* window = instance();
    if (type == kTeaTaskType) {
        const TaskDailyRecord* tea = CTaskMgr::instance()->getCurrentTeaTask();
        // Needs the daily row and a running tea task with an id. Otherwise nothing is sent and the
        // box stays open.
        if (!DailyCfg::instance()->findDailyDataByID(kTeaTaskDaily) || !tea || tea->taskId == 0) return;
        pk::U2GS_OneKeyAcceptTaskRequest ask;
        ask.mode = 1;
        ask.taskId = tea->taskId;
        ask.Send();
        // Only the tea task hides the daily window; the other types leave it open so that the
        // result can refresh it.
        window->show(false, -1, true);
    } else {
        pk::U2GS_OnekeyComplete ask;
        ask.kind = static_cast<int8_t>(type);
        ask.Send();
    }
    Log::GetInstance()->info_out("one-key finish confirmed type=%d", type);
    window->ColseOneKetFinishUI();
}

void CDailyUI::OnOneKetFinishCancelBtnUP(UI*, void*) {
    instance()->ColseOneKetFinishUI();
}

void CDailyUI::OnekeyCompleteResult(pk::GS2U_OnekeyComplete* msg) {
    if (!msg) return;
    // Codes are negative on failure, so the byte is read as signed: 255 becomes -1.
    const int result = static_cast<int8_t>(msg->result);
    const int text = oneKeyResultText(msg->kind, result);
    Log::GetInstance()->info_out("one-key finish result type=%d result=%d", static_cast<int>(msg->kind),
                                 result);
    // The current page is rebuilt only on success with a known text. Failures show their tip and
    // leave the page alone; a type without texts does neither.
    if (result == 0 && text) this->updateUI(this->getCurPanel());
    if (text) MessageTips::instance()->showMessageTips(CText::GetText(text));
}

namespace pk {
void OnGS2U_OnekeyCompleteInfo(GS2U_OnekeyCompleteInfo* msg) {
    CDailyUI::instance()->OpenOneKeyFinishUI(msg);
}

void OnGS2U_OnekeyComplete(GS2U_OnekeyComplete* msg) {
    CDailyUI::instance()->OnekeyCompleteResult(msg);
}

// Answers the tea task's request, which has no row in the result table. Success is silent, -1 and
// -2 have their own texts, and other codes show their number, as in "Error:-3".
void OnGS2U_OneKeyAcceptTastAck(GS2U_OneKeyAcceptTastAck* msg) {
    if (!msg) return;
    const int result = static_cast<int8_t>(msg->result);
    if (result == 0) return;
    if (result == -1)
        MessageTips::instance()->showMessageTips(CText::GetText(2152));
    else if (result == -2)
        MessageTips::instance()->showMessageTips(CText::GetText(2153));
    else
        MessageTips::instance()->showMessageTips(SafeFormat("Error:%d", result));
}
}  // namespace pk
