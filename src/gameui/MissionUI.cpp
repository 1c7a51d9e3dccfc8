/*
 * Shows the quest log: a page of accepted quests and a page of quests on offer, each listed under
 * three groups that open and close. Load is both the first build and the refresh; it picks a
 * quest, then redraws the detail panel and the list from CTaskMgr. Click handlers change the page,
 * the open groups or the selected quest on the shared CMissionUI object and then redraw. The list
 * is rebuilt from nothing each time, and each row carries its quest id as its tag, which the
 * action buttons read back through the list's selection.
 */
#include "gameui/MissionUI.h"

#include <list>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "engine/FileUtils.h"
#include "game/Actor/Actor.h"
#include "game/Task/NpcDialogState.h"
#include "game/Task/TaskMgr.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

constexpr const char* kFile = "MissionUI.ui";
constexpr const char* kHeaderFile = "MissionListBtn.ui";
// Rows are 64 high in steps of 70, which leaves a gap of 6 between them.
constexpr int kRowStep = 70;
constexpr int kRowHeight = 64;

struct Group {
    int caption;
    // This group's flag in the task list type; a set flag means the group is open.
    int bit;
    UIEventFun handler;
    // Compared with a quest's own kind to decide which group lists it.
    int kind;
};

// The kind is not the position in this table: the third group takes quests of kind 4. A quest
// whose kind is not here appears in no group.
const Group kGroups[] = {{901, CMissionUI::kGroupMain, &OnBtnClickMainTask, 0},
                         {902, CMissionUI::kGroupBranch, &OnBtnClickSubTask, 1},
                         {903, CMissionUI::kGroupLoop, &OnBtnClickLoopTask, 4}};

// Companion quests never show in the log.
bool hiddenQuest(int id) {
    // Both ends are included, so 1500 and 2000 are hidden too.
    return id >= 1500 && id <= 2000;
}

// Quests of the weekly loop NPC and the event range are not offered here.
bool hiddenOffer(const CTask& task) {
    return task.acceptNpcId == CTaskMgr::kNoOfferNpc || (task.id >= 11000 && task.id <= 11200);
}

// Copies the manager's list into a vector so that rebuildList can treat offers and accepted quests
// alike.
std::vector<int> canAcceptIds() {
    std::list<int> ids;
    CTaskMgr::instance()->InitialCanAcceptTask(&ids);
    return std::vector<int>(ids.begin(), ids.end());
}

// Gives null when the node is not a scroll view, so callers must check the result.
UIScrollView* scrollOf(eng::Node* node) {
    return dynamic_cast<UIScrollView*>(UI::asUI(node));
}

void bindClick(UI* ui, UIEventFun fn, UIMusicEffect_Type sound) {
    ui->setEvent(TEventType_TouchEnded, fn, nullptr);
    ui->setPlayEffect(true);
    ui->setUIEffectType(sound);
}

}  // namespace

CMissionUI::CMissionUI() {
    m_vecA.clear();
    m_vecB.clear();
}

CMissionUI::~CMissionUI() {
    m_vecA.clear();
    m_vecB.clear();
}

// Looked up by name on each call instead of being kept, so no stale pointer can stay behind. Null
// means the log is not built.
UI* CMissionUI::root() {
    return UIManager::Instance()->findUI(kFile);
}

// Opens the window if it exists, otherwise builds, registers and wires it. Either way it then
// chooses a quest and redraws the current page, so handlers call it simply to refresh.
void CMissionUI::Load() {
    setIsShowInfo(false);
    if (UI* r = root()) {
        CMainUIOpenCloseHandle::instance()->OpenUI(r);
    } else {
        // A newly built log starts with only the main group open. On a refresh the open groups are
        // kept, which toggleGroup relies on.
        setTaskListType(kGroupMain);
        // Without the layout the log stays unbuilt and every redraw does nothing.
        if (!panelroot::layoutExists(kFile)) return;
        UI* r2 = UIManager::Instance()->loadUI(kFile, true, 0);
        if (!r2) return;
        r2->setMonopolizeTouch(true);
        r2->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(r2, 2, true);
        CMainUIOpenCloseHandle::instance()->OpenUI(r2);
        UI* quit = r2->findUI("btnQuit");
        UI* accepted = r2->findUI("acceptedBtn");
        UI* canAccept = r2->findUI("canAcceptBtn");
        // The three buttons are wired together or not at all.
        if (quit && accepted && canAccept) {
            bindClick(quit, &OnBtnCancel, UIMusicEffect_Close);
            accepted->setDown(true);
            accepted->setEvent(TEventType_TouchEnded, &OnBtnAcceptedTask, nullptr);
            canAccept->setEvent(TEventType_TouchEnded, &OnBtnCanAcceptTask, nullptr);
        }
    }
    buildBonusStrip();

    const std::vector<int> offers = canAcceptIds();
    const int page = getTaskPanelType();
    // The first quest of the current page is chosen, or 0 if it has none. Each list is checked for
    // content before front(), which is undefined on an empty vector.
    int chosen = 0;
    CTaskMgr* mgr = CTaskMgr::instance();
    if (page == 0 && mgr->GetAcceptTaskCount() >= 1)
        chosen = mgr->GetAcceptedTask().front();
    else if (page == 1 && !offers.empty())
        chosen = offers.front();
    setPanelLabel(page);
    updateTaskPanel(page, chosen);
    updateTaskList(page, chosen);
    m_currentTask = chosen;
}

void CMissionUI::Show(bool show) {
    if (show) {
        // Load can leave the log unbuilt, so the root is looked up again and checked afterwards.
        // Hiding never builds the window.
        if (!root()) Load();
        UI* r = root();
        if (!r) return;
        CMainUIOpenCloseHandle::instance()->OpenUI(r);
        updateTaskPanel(0, m_currentTask);
        updateTaskList(0, m_currentTask);
        return;
    }
    if (UI* r = root()) CMainUIOpenCloseHandle::instance()->CloseUI(r);
}

bool CMissionUI::IsVisible() {
    // Asking never opens the window: an unbuilt log is not shown.
    UI* r = root();
    return r && r->isVisible();
}

// Puts the log back to its starting state: accepted page, no selected quest, all groups closed.
// The next Load that builds the window opens the main group again.
void CMissionUI::unInit() {
    m_vecA.clear();
    m_vecB.clear();
    setTaskPanelType(0);
    setDstMapID(0);
    setIsShowInfo(false);
    setTaskListType(0);
    setSelectedTask(0);
    // The strip goes with the in-game state's widgets; the next Load builds it again.
    m_pBonusStrip = nullptr;
}

// 0 is the accepted page and 1 the offers; any other type is ignored, here and in updateTaskList.
void CMissionUI::updateTaskPanel(int panelType, int taskId) {
    if (panelType == 0)
        updateAcceptPanel(taskId);
    else if (panelType == 1)
        updateCanAcceptPanel(taskId);
}

void CMissionUI::updateTaskList(int panelType, int taskId) {
    if (panelType == 0)
        updateAcceptList(taskId);
    else if (panelType == 1)
        updateCanAcceptList(taskId);
}

void CMissionUI::updateAcceptList(int taskId) {
    rebuildList(0, taskId);
}

void CMissionUI::updateCanAcceptList(int taskId) {
    rebuildList(1, taskId);
}

// Redraws the action buttons and the whole quest list for one page: 0 takes the accepted quests,
// any other value the offers. taskId becomes the list's selection, while the highlight follows
// getSelectedTask.
void CMissionUI::rebuildList(int page, int taskId) {
    UI* r = root();
    if (!r) return;
    CTaskMgr* mgr = CTaskMgr::instance();
    const std::vector<int> ids = page == 0 ? mgr->GetAcceptedTask() : canAcceptIds();

    UI* giveUp = r->findUI("taskOpGiveUp");
    UI* findPath = r->findUI("taskOpFindPath");
    UI* deliver = r->findUI("taskOpDeliver");
    if (giveUp && findPath && deliver) {
        // Hidden first and shown again only if the page has quests, so the buttons can't act on an
        // empty list.
        giveUp->setVisible(false);
        findPath->setVisible(false);
        deliver->setVisible(false);
        const bool any = page == 0 ? mgr->GetAcceptTaskCount() > 0 : !ids.empty();
        if (any) {
            struct Action {
                UI* button;
                int text;
                UIEventFun fn;
            };
            const Action actions[] = {{giveUp, 33, &OnBtnTaskDrop},
                                      {findPath, 34, &OnBtnTaskFindPath},
                                      {deliver, 35, &OnBtnTaskDeliver}};
            // The offers page has nothing to give up.
            for (const Action& a : actions) {
                // Skipping is enough, because the button was hidden above.
                if (page == 1 && a.button == giveUp) continue;
                a.button->setVisible(true);
                a.button->setAlign(1);
                a.button->setText(CText::GetText(a.text), page == 0 ? 18 : 16, 34);
                a.button->setEvent(TEventType_TouchEnded, a.fn, nullptr);
            }
        }
    }

    UIScrollView* list = dynamic_cast<UIScrollView*>(r->findUI("taskListPanel"));
    if (!list) return;
    list->removeAllChildrenWithCleanup(true);
    list->SetScrollType(ScrollViewType_Vertical);
    list->resetStartPos();

    // Positions start near the top and fall by one step per header or row. With a list 400 high
    // the first header starts from 324 and the next entry from 254.
    int y = list->getHeight() - 6 - kRowStep;
    for (const Group& g : kGroups) {
        UI* header = list->loadChild(kHeaderFile);
        // A header that fails to load takes its group's rows with it, and the next group moves up
        // into its place.
        if (!header) continue;
        UI* base = header->findUI("BtnTaskTypeBase");
        UI* closed = header->findUI("IconTaskTypeClose");
        UI* open = header->findUI("IconTaskTypeOpen");
        panelroot::setShown(closed, true);
        panelroot::setShown(open, false);
        // The open and closed icons let touches through to the header button that toggles the
        // group.
        if (closed) closed->setIgnoreTouch(true);
        if (open) open->setIgnoreTouch(true);
        const int bw = base ? base->getWidth() : 0;
        const int bh = base ? base->getHeight() : 0;
        header->setPosition(bw / 2 + 5, bh / 2 + y);
        y -= kRowStep;
        if (base) {
            bindClick(base, g.handler, UIMusicEffect_Select);
            base->setText(CText::GetText(g.caption));
        }
        // A closed group shows its header alone.
        if (!(getTaskListType() & g.bit)) continue;
        panelroot::setShown(closed, false);
        panelroot::setShown(open, true);
        for (int id : ids) {
            CTask* task = mgr->findTask(id);
            // An id the manager has no quest for is skipped, as are quests of other groups and
            // hidden ones. No step is used up, so the list has no holes.
            if (!task || task->kind != g.kind || hiddenQuest(id)) continue;
            if (page == 1 && hiddenOffer(*task)) continue;
            UI* row = UI::node();
            row->setType(2);
            row->setImage("null.png", false);
            row->setSize(list->getWidth() - 8, kRowHeight);
            row->setAlign(1);
            if (page == 0) {
                // Accepted quests show their state after the name: one word when ready, another
                // for every other state. Offers show the name only.
                const int word = task->getTaskState() == TASKSTATE_READY ? 54 : 55;
                row->setText(CMissionUI::cutText(task->name + "[" + CText::GetText(word) + "]", kMaxText));
            } else {
                row->setText(CMissionUI::cutText(task->name, kMaxText));
            }
            row->setPosition(5, y);
            bindClick(row, &OnBtnViewTask, UIMusicEffect_Select);
            // The quest id is the row's tag; OnBtnViewTask reads it back to know which quest was
            // clicked.
            list->addChild(row, 0, id);
            y -= kRowStep;
            if (id == getSelectedTask()) {
                UI* mark = UI::node();
                mark->setType(0);
                mark->setImage("TargetLock.png", false);
                mark->setSize(row->getWidth(), row->getHeight());
                // The highlight covers the whole row, so it must let touches pass or the selected
                // row could not be clicked.
                mark->setIgnoreTouch(true);
                row->addChild(mark);
            }
        }
    }
    // The drop, path and deliver buttons act on this tag. With 0 the selection is left as it was.
    if (taskId != 0) list->setSelectTag(taskId);
}

// ---- click handlers ----

void OnBtnCancel(UI*, void*) {
    UI* r = CMissionUI::root();
    if (!r) return;
    // Works as a toggle: a hidden but loaded window is opened again.
    if (r->isVisible())
        CMainUIOpenCloseHandle::instance()->CloseUI(r);
    else
        CMainUIOpenCloseHandle::instance()->OpenUI(r);
}

namespace {

void switchPage(int page) {
    UI* r = CMissionUI::root();
    if (!r) return;
    if (UI* accepted = r->findUI("acceptedBtn")) accepted->setDown(page == 0);
    if (UI* canAccept = r->findUI("canAcceptBtn")) canAccept->setDown(page == 1);
    CMissionUI* log = &CMissionUI::object();
    // The selection and the page must be set before Load, which reads the page to choose its quest
    // and to draw the list. Clearing the selection keeps a quest of the other page from being
    // highlighted.
    log->setSelectedTask(0);
    log->setTaskPanelType(page);
    log->Load();
}

void toggleGroup(UI* header, int bit) {
    if (header && header->getParent()) {
        // The clicked button sits inside the header layout, so the list is looked for two levels
        // up. If that node is not a scroll view, the selection simply stays.
        if (UIScrollView* list = scrollOf(header->getParent()->getParent())) list->setSelectTag(0);
    }
    CMissionUI* log = &CMissionUI::object();
    // Flips this group's flag alone, so groups open independently: with main open, a click on
    // branch leaves both open, and another on main leaves only branch.
    log->setTaskListType(log->getTaskListType() ^ bit);
    log->Load();
}

UIScrollView* questList() {
    UI* r = CMissionUI::root();
    return panelroot::childAs<UIScrollView>(r, "taskListPanel");
}

}  // namespace

void OnBtnAcceptedTask(UI*, void*) {
    switchPage(0);
}
void OnBtnCanAcceptTask(UI*, void*) {
    switchPage(1);
}
void OnBtnClickMainTask(UI* ui, void*) {
    toggleGroup(ui, CMissionUI::kGroupMain);
}
void OnBtnClickSubTask(UI* ui, void*) {
    toggleGroup(ui, CMissionUI::kGroupBranch);
}
void OnBtnClickLoopTask(UI* ui, void*) {
    toggleGroup(ui, CMissionUI::kGroupLoop);
}

void OnBtnViewTask(UI* ui, void*) {
    if (!ui) return;
    UIScrollView* list = scrollOf(ui->getParent());
    if (!list) return;
    // Read before the redraw, because updateTaskList removes all rows, the clicked one included.
    // The button must not be used after that.
    const int tag = ui->getTag();
    list->setSelectTag(tag);
    CMissionUI* log = &CMissionUI::object();
    // Stored before the list is rebuilt, since rebuildList compares each id with it to place the
    // highlight.
    log->setSelectedTask(tag);
    log->updateTaskPanel(log->getTaskPanelType(), tag);
    log->updateTaskList(log->getTaskPanelType(), tag);
}

void OnBtnTaskDrop(UI*, void*) {
    UIScrollView* list = questList();
    if (!list) return;
    CTaskMgr::instance()->_DropTask(list->getSelectTag());
    // Chooses a quest again and redraws, so the list reflects the manager's state after the drop.
    CMissionUI::object().Load();
}

void OnBtnTaskFindPath(UI*, void*) {
    UIScrollView* list = questList();
    if (!list) return;
    CMissionUI::object().Show(false);
    // The tag is read after the window closes, so closing has to leave the list widget in place.
    // The deliver handler depends on the same.
    missionWalkToTask(list->getSelectTag());
}

void OnBtnTaskDeliver(UI*, void*) {
    UIScrollView* list = questList();
    if (!list) return;
    CMissionUI::object().Show(false);
    CMissionUI::object().taskTeleporte(list->getSelectTag());
}

void missionWalkToTask(int taskId) {
    // The dialogue's auto-run sends the hero on: accept NPC, deliver NPC or the current aim.
    NpcDialogState::get().dealTaskAutoRun(taskId);
}

void CMissionUI::addMenuButtons() {
    // The callback captures nothing and fetches the log object when the button is pressed.
    worldlife::addMenuButton(12, "CMissionUI", [] { CMissionUI::object().Load(); });
}
