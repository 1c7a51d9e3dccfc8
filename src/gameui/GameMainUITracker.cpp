// The quest tracker ("TaskShortCutUI.ui"): nine drawn entries of the quests to deliver, one
// acceptable main quest, the daily entry and the quests in progress. A tap runs the quest.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/DailyCfg.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Map/Routing.h"
#include "game/Task/Task.h"
#include "game/Task/TaskMgr.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/Friend/FriendUI.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/MissionUI.h"
#include "gameui/NPCMissionUI.h"
#include "gameui/ResolveEquipment.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoUI.h"
#include "gameui/ZORUI/ZORUI.h"
#include "graphics/Animation.h"
#include "protocol/player.h"

namespace {

constexpr const char* kTracker = "TaskShortCutUI.ui";
constexpr const char* kSlotFile = "TaskShortCutElement.ui";
constexpr int kSlots = 10;
// The loops test c before raising it, so the highest number they can pass on is 10; placeSlot
// decides whether that number is drawn.
constexpr int kLastFilled = 9;  // entries go to slots up to c + 1 while c <= 9
constexpr int kGuideMaxLevel = 15;
constexpr int kDungeonMapType = 2;
constexpr int kDungeonTip = 2432;
constexpr int kLevelGapTitle = 36;
constexpr int kLevelGapText = 2681;
constexpr int kDailyLeftText = 2682;
constexpr int kDailyDoneText = 2683;
constexpr int kLabelSize = 18;
constexpr int kLabelAlign = 34;
constexpr const char* kFocus = "FocusRectAnimation";
constexpr const char* kGuide = "guideAnimation";

// The slots in order (the list's widget children).
std::vector<UI*> slotsOf(UI* list) {
    // Children that are no UI widgets are skipped, so an index in the result is a slot number less
    // one and not a child index.
    std::vector<UI*> out;
    for (eng::Node* n : list->getChildren()) {
        if (UI* ui = dynamic_cast<UI*>(n)) out.push_back(ui);
    }
    return out;
}

// Slots are reused from one update to the next, so an old decoration has to go before a new one is
// added under the same name.
void removeChildNamed(UI* parent, const char* name) {
    if (UI* old = parent->findUI(name)) parent->removeChild(old, true);
}

UIAnimation* addAnimation(UI* parent, const char* name, int anim) {
    UIAnimation* a = UIAnimation::node();
    // The name is how removeChildNamed and showTaskAnima find the animation again.
    a->setName(name);
    // A decoration: a touch on it belongs to the entry beneath.
    a->setIgnoreTouch(true);
    parent->addChild(a);
    a->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, anim, 1.0f, -1, 0, 1);
    return a;
}

void setLabel(UI* label, const std::string& text) {
    label->setVisible(true);
    // A rich text widget takes size and alignment through separate setters, given before the text;
    // other widgets take all three in one call.
    if (auto* rich = dynamic_cast<UIText*>(label)) {
        rich->setTextSize(static_cast<float>(kLabelSize));
        rich->setTextAlignType(kLabelAlign);
        rich->setText(text);
    } else {
        label->setText(text, kLabelSize, kLabelAlign);
    }
}

// Text 2682 holds a two-character backslash-n where the line break goes, then two counts.
std::string dailyLeftText(int done, int total) {
    std::string format = CText::GetText(kDailyLeftText);
    // The marker is swapped for %s and the real line break is passed as the first argument. In
    // "ab\n%d/%d" it is found at 2, the text from 4 on is kept, and the result is "ab%s%d/%d" with
    // the two counts following.
    const size_t at = format.find("\\n");
    if (at != std::string::npos) format = format.substr(0, at) + "%s" + format.substr(at + 2);
    return SafeFormat(format.c_str(), "\n", done, total);
}

void openDailyWindow() {
    // The daily window opens on panel 2 and the daily button's highlight stops.
    CDailyUI* daily = CDailyUI::instance();
    daily->show(true, -1, true);
    daily->setCurPanel(2);
    daily->updateUI(2);
    CGameMainUI::object().hideDailyConvertNotify();
}

void onConfirmEnterDailyTask(enMSG answer, void*, void*) {
    // Any other answer leaves things as they are; the quest is not run either.
    if (answer == enMSG_Yes) openDailyWindow();
}

void walkToNpc(int npcId) {
    // An NPC without a known position, or one on map 0, starts no walk.
    const ObjectPos* pos = MapCfg::instance()->getNpcPosByID(npcId);
    if (pos && pos->mapId != 0)
        CRouting::instance()->runNavigation(
            pos->mapId, eng::Point(static_cast<float>(pos->x), static_cast<float>(pos->y)));
}

bool autoPlayRunning() {
    return CGameHangUp::GetInstance()->getGuaji();
}

// The panel a quest's first aim asks for; true when the tap opened one instead of running.
bool openAimPanel(const CTask& task) {
    const int id = task.id;
    // This id range is decided before the general rules: a quest ready to deliver, or one whose
    // first aim is of type 30, opens the HUDONG page, and the others run as usual.
    if (id >= 1500 && id <= 2000) {
        if (task.getTaskState() == TASKSTATE_READY || (!task.aims.empty() && task.aims[0].type == 30)) {
            CGameMainUI::object().OnBtnMenuButton(3);
            ZORUI::instance()->switchPage(ZOR_PAGE_HUDONG);
            return true;
        }
        return false;
    }
    // Quests in this range always run, whatever their first aim says.
    if (id >= 1084 && id <= 1115) return false;
    // With no aims there is nothing to choose a panel by, and a finished quest has to be run so it
    // can be delivered.
    if (task.aims.empty() || task.isTaskFinish()) return false;
    const CTaskAim& aim = task.aims[0];
    switch (aim.type) {
        case 33:
            // Here no panel opens but a walk to NPC 120 starts. The case still returns true, so
            // the caller does not start the quest's own run over it.
            if (aim.targetId == 4) {
                walkToNpc(120);
            } else if (aim.targetId == 1) {
                CChampionMainUI* hub = CChampionMainUI::instance();
                hub->ShowMainUI();
                hub->SwithPage(2);
            } else {
                // The prison, friends, the companion interaction, the guild, equipment resolve
                // and change, mount growth and the daily activities by the aim's parameter.
                switch (aim.targetId) {
                    case 0:
                        CShenMiTianLaoUI::instance()->SendToOpenShenMiTianLao();
                        break;
                    case 3:
                        CFriendUI::instance()->load();
                        break;
                    case 6:
                    case 7:
                        CGameMainUI::object().OnBtnMenuButton(3);
                        ZORUI::instance()->switchPage(ZOR_PAGE_HUDONG);
                        break;
                    case 8:
                        CGuildUI::instance()->show(true);
                        break;
                    case 17:
                        EquipmentMainUI::instance()->showEquipMainUI();
                        CResolveEquipment::object().IsShowResolveUI(true);
                        break;
                    case 18:
                        EquipmentMainUI::instance()->showEquipMainUI();
                        EquipChangeUIZOR::object().IsShowEquipChangeMainUI(true);
                        EquipChangeUIZOR::object().SwicthPageShow(0);
                        break;
                    case 19:
                    case 20:
                    case 21:
                    case 22:
                        CHorseGrowUI::instance()->Show(true);
                        break;
                    default: {
                        // Other parameters are looked up as a daily activity of this quest. If
                        // none is found nothing opens, yet the tap still counts as handled.
                        const std::pair<int, int> daily = DailyCfg::instance()->getIDByTask(id);
                        if (daily.second > 0)
                            CDailyUI::instance()->openSelectActivity(daily.first, daily.second);
                        break;
                    }
                }
            }
            return true;
        case 35:
        case 19: {
            // The equipment window, then the page of its first (35) or second (19) tab.
            EquipmentMainUI* window = EquipmentMainUI::instance();
            window->showEquipMainUI();
            OnBtnShowPlayerEquipZOR(aim.type == 35 ? window->getTagBtn1() : window->getTagBtn2(), nullptr);
            return true;
        }
        case 37:
            // The page is chosen before the window is shown, unlike in the case above, which shows
            // the window first and then presses a tab.
            EquipmentMainUI::instance()->setCurrentPage(3);
            EquipmentMainUI::instance()->showEquipMainUI();
            return true;
        case 36:
            CConSalesBank::instance()->Open();
            return true;
        case 20: {
            ZORUI* companions = ZORUI::instance();
            companions->open();
            companions->switchPage(ZOR_PAGE_CHANGE);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

// Finds the list for the other tracker methods. A tracker that is not loaded gives null without a
// message, while a layout with a missing or wrong list is logged under the caller's name. The type
// check is what allows loadTracker its static_cast.
UI* CGameMainUI::trackerList(const char* where) {
    UI* root = UIManager::Instance()->findUI(kTracker);
    if (!root) return nullptr;
    UI* list = root->findUI("TaskShortCutList");
    if (!list) {
        Log::GetInstance()->error_out("%s: the quest tracker has no TaskShortCutList", where);
        return nullptr;
    }
    if (!dynamic_cast<UIScrollView*>(list)) {
        Log::GetInstance()->error_out("%s: the quest tracker's TaskShortCutList is no scroll view", where);
        return nullptr;
    }
    return list;
}

void CGameMainUI::loadTracker() {
    UI* root = UIManager::Instance()->loadUI(kTracker, false, -1);
    if (!root) return;
    root->setPenetrateTouch(true);
    root->setVisible(true);
    root->setIgnoreTouch(false);
    UI* list = trackerList("loadTracker");
    if (!list) return;
    auto* view = static_cast<UIScrollView*>(list);
    view->SetEndSpace(-10);
    view->setPenetrateTouch(true);
    // The list moves 30 to the left and its slots are placed at x 30, so the rows stay where they
    // were while the list's box begins further left.
    view->setPositionX(view->getPosition().x - 30.f, false);
    view->SetScrollType(ScrollViewType_Vertical);
    view->setVisible(true);
    view->setIgnoreTouch(false);
    // Taken before any fitting, this is the full height that restoreTrackerList returns to.
    m_iTrackerListHeight = view->getHeight();
    // The ten slots come from one read of their layout.
    UIDataGroup slotLayout;
    slotLayout.Load(kSlotFile);
    for (int i = 0; i < kSlots; ++i) {
        UI* slot = view->loadChild(slotLayout);
        // The slots start hidden and deaf to touches; placeSlot gives them their real height and
        // wakes them when an entry needs one.
        slot->setPosition(30, 0);
        slot->setVisible(false);
        slot->setIgnoreTouch(true);
    }
    // The quest window calls this to have the tracker redrawn. The lambda captures nothing and
    // fetches the main UI object when it runs.
    CNPCMissionUI::setTrackerRefresher([] { CGameMainUI::object().UpdateTaskShortCut(); });
}

namespace {

// Moves the list's bottom edge by dh (positive grows it) and keeps its top edge and its rows in place.
void resizeFromBottom(UI* list, int dh) {
    // Positions count from the bottom edge, so a change in height needs two corrections. Shrinking
    // a 300 high list at y 0 by 100 makes it 200 high at y 100, with its top still at 300; each
    // row's y drops by 100 to stay in place on screen.
    if (dh == 0) return;
    list->setSize(list->getWidth(), list->getHeight() + dh);
    list->setPositionY(list->getPosition().y - static_cast<float>(dh), false);
    for (UI* slot : slotsOf(list)) slot->setPositionY(slot->getPosition().y + static_cast<float>(dh), false);
}

}  // namespace

void CGameMainUI::restoreTrackerList(UI* list) {
    // Only grows the list. It has to run before rows are placed, because their y is computed from
    // the list's height.
    if (m_iTrackerListHeight > list->getHeight())
        resizeFromBottom(list, m_iTrackerListHeight - list->getHeight());
}

// The list's box takes every touch inside it, so its empty part below the last row would keep
// taps from the world: the box ends at the lowest shown row. Rows that overflow keep the full
// height, and with it the scrolling.
void CGameMainUI::fitTrackerList(UI* list) {
    const float top = static_cast<float>(list->getHeight());
    // Starting at the top edge means a list without visible rows needs height 0 and so takes no
    // touches.
    float bottom = top;
    for (UI* slot : slotsOf(list)) {
        if (!slot->isVisible()) continue;
        for (eng::Node* n : slot->getChildren()) {
            UI* w = UI::asUI(n);
            if (!w || !w->isVisible()) continue;
            // The lower edge comes from the visible children, not the slot itself. In a 300 high
            // list, a slot at y 120 with a child at y 10 gives 130, so 170 is needed and the list
            // shrinks by 130.
            bottom = std::min(bottom, slot->getPosition().y + w->getPosition().y);
        }
    }
    // A row below the bottom edge has a negative y; raising it to 0 makes the needed height equal
    // to the full one, so nothing shrinks. Rounding up keeps a fraction of a row inside the box.
    const int needed = static_cast<int>(std::ceil(top - std::max(bottom, 0.f)));
    if (needed < list->getHeight()) resizeFromBottom(list, needed - list->getHeight());
}

// Redraws the tracker from scratch. With 3 of 10 daily runs done, one ready side quest and two
// side quests in progress, slot 1 is the daily entry, slot 2 the ready quest, slot 3 an acceptable
// main quest if there is one, and slots 4 and 5 the two in progress.
void CGameMainUI::UpdateTaskShortCut() {
    if (!UIManager::Instance()->findUI(kTracker)) return;
    UI* list = trackerList("UpdateTaskShortCut");
    if (!list) return;
    restoreTrackerList(list);
    // Every slot is cleared first, so entries left over from a longer list do not stay visible or
    // tappable.
    for (UI* slot : slotsOf(list)) {
        slot->setVisible(false);
        slot->setIgnoreTouch(true);
    }
    int done = 0, total = 0;
    getDailyTaskNum(&done, &total);
    int c = 0;
    // An unfinished daily entry leads the list; a finished one comes further down, after the ready
    // quests. A total of 0 gives no entry at all.
    if (done < total && total > 0) DailyTaskInfo(++c, done, total);

    CTaskMgr* tasks = CTaskMgr::instance();
    std::list<int> ready, running;
    tasks->UpdateDisplayTask(&ready, TASKSTATE_READY);
    tasks->UpdateDisplayTask(&running, TASKSTATE_IN_PROGRESS);
    // Kind 0 marks a main quest; an id without a quest counts as not main.
    const auto mainQuest = [](int id) {
        const CTask* t = CTaskMgr::GetTask(id);
        return t && t->kind == 0;
    };
    bool mainUnderWay = false;
    for (int id : ready) {
        if (c > kLastFilled) break;
        TaskShortAnimAndInfo(++c, id);
        if (mainQuest(id)) mainUnderWay = true;
    }
    // Looks ahead without drawing: k counts the slots the quests in progress would take from here.
    // With c at 3 it examines at most seven of them, for k from 3 to 9.
    int k = c;
    for (auto it = running.begin(); it != running.end() && k <= kLastFilled; ++it, ++k) {
        if (mainQuest(*it)) {
            mainUnderWay = true;
            break;
        }
    }
    // An acceptable main quest is offered only when none was met among the ready and running ones
    // examined, and the search stops after the first.
    if (!mainUnderWay) {
        std::list<int> acceptable;
        tasks->InitialCanAcceptTask(&acceptable);
        for (int id : acceptable) {
            if (mainQuest(id)) {
                TaskShortAnimAndInfo(++c, id);
                break;
            }
        }
    }
    // This call and the one for the acceptable quest do not test c first; a number past the drawn
    // slots is turned away by placeSlot.
    if (done == total && total > 0) DailyTaskInfo(++c, done, total);
    for (int id : running) {
        if (c > kLastFilled) break;
        TaskShortAnimAndInfo(++c, id);
    }
    // Has to wait until the last row is placed, since it measures the visible rows and moves them
    // along with the list's edge.
    fitTrackerList(list);
    const std::vector<UI*> shown = slotsOf(list);
    // For the log only: the tag of the first row is a quest id, or 1 or 0 when that row is the
    // daily entry, and 0 is also used for an empty tracker.
    const int first = !shown.empty() && shown[0]->isVisible() && shown[0]->findUI("taskShortCut")
                          ? shown[0]->findUI("taskShortCut")->getTag()
                          : 0;
    Log::GetInstance()->info_out("CGameMainUI::UpdateTaskShortCut %d entries, first %d",
                                 c < kSlots ? c : kSlots, first);
}

namespace {

// Slot n shown and placed, or null when n is not drawn.
UI* placeSlot(UI* list, int n) {
    const std::vector<UI*> slots = slotsOf(list);
    // Numbers start at 1, and the last child of the list is never used: with ten slots, 9 takes
    // index 8 and 10 is refused.
    if (n < 1 || n > kSlots || n >= static_cast<int>(slots.size())) return nullptr;
    UI* slot = slots[static_cast<size_t>(n - 1)];
    slot->setVisible(true);
    slot->setIgnoreTouch(false);
    // The y depends on the list's height at this moment, so the list must be at its full height by
    // now.
    slot->setPosition(30.f, CGameMainUI::trackerSlotY(n, static_cast<float>(list->getHeight())), false);
    return slot;
}

}  // namespace

// Fills slot n with one quest. The children are checked along the way and a missing one ends the
// filling there, so what has been set up to that point stays.
void CGameMainUI::TaskShortAnimAndInfo(int n, int taskId) {
    UI* list = trackerList("TaskShortAnimAndInfo");
    UI* slot = list ? placeSlot(list, n) : nullptr;
    if (!slot) return;
    UI* button = slot->findUI("taskShortCut");
    if (!button) return;
    button->setVisible(true);
    button->setIgnoreTouch(false);
    if (!slot->findUI("taskShortCutIcon")) return;
    const CTask* task = CTaskMgr::GetTask(taskId);
    if (!task) return;
    // The tag is how the quest id reaches OnBtnTaskShortCut, which gets no other data; the
    // teleport button carries the same id for its own handler.
    button->setTag(taskId);
    button->setEvent(TEventType_TouchEnded, &OnBtnTaskShortCut, nullptr);
    UI* teleport = slot->findUI("Map_Teleporter");
    if (!teleport) return;
    // The slot may have held the daily entry before, which leaves its teleport button disabled.
    teleport->setEnable(true);
    teleport->setVisible(true);
    teleport->setTag(taskId);
    teleport->setEvent(TEventType_TouchEnded, &OnBtnTaskShortCutTeleporte, nullptr);
    UI* label = slot->findUI("taskShortCutLabel");
    if (!label) return;
    setLabel(label, CTaskMgr::instance()->getTaskName(task));

    // Removed for each quest, not only main ones; otherwise a side quest that moves into this slot
    // would inherit the frame.
    removeChildNamed(button, kFocus);
    if (task->kind == 0) {
        UIAnimation* focus = addAnimation(button, kFocus, 63);
        eng::Rect r;
        if (Animation* a = focus->getAnimation();
            a && a->GetAnimRect(r, 63, AnimPart_Body) && r.size.width > 0.f && r.size.height > 0.f) {
            focus->setScaleX(static_cast<float>(button->getWidth()) / r.size.width);
            focus->setScaleY(static_cast<float>(button->getHeight()) / r.size.height);
        }
        focus->setPosition(button->getWidth() / 2, button->getHeight() / 2);
    }
    removeChildNamed(button, kGuide);
    CHero* hero = currentHero();
    // The pointing animation is for heroes up to and including level 15. It is removed just
    // before, so it goes away at the first update after level 16.
    if (hero && hero->getLevel() <= kGuideMaxLevel) {
        UIAnimation* guide = addAnimation(button, kGuide, 36);
        guide->setPosition(button->getWidth() / 2 + 50, button->getHeight() / 2);
    }
}

void CGameMainUI::DailyTaskInfo(int n, int done, int total) {
    UI* list = trackerList("DailyTaskInfo");
    UI* slot = list ? placeSlot(list, n) : nullptr;
    if (!slot) return;
    UI* button = slot->findUI("taskShortCut");
    if (!button || !slot->findUI("taskShortCutIcon")) return;
    UI* teleport = slot->findUI("Map_Teleporter");
    UI* label = slot->findUI("taskShortCutLabel");
    if (!teleport || !label) return;
    button->setVisible(true);
    button->setIgnoreTouch(false);
    teleport->setVisible(true);
    // The daily entry has no quest to teleport to, so the button stays visible but disabled.
    teleport->setEnable(false);
    if (done < total) {
        setLabel(label, dailyLeftText(done, total));
        // The tag tells OnBtnDailyTask what a tap does: 1 opens the daily window, and the 0 of a
        // finished day makes the tap do nothing.
        button->setTag(1);
    } else {
        setLabel(label, CText::GetText(kDailyDoneText));
        button->setTag(0);
    }
    button->setEvent(TEventType_TouchEnded, &OnBtnDailyTask, nullptr);
    // The slot may have shown a main quest in an earlier update, and its frame does not belong on
    // the daily entry.
    removeChildNamed(button, kFocus);
}

void CGameMainUI::getDailyTaskNum(int* done, int* total) {
    *done = 0;
    *total = 0;
    // The daily window sums (done, maximum) over the activities of its panel 2 open at the
    // hero's level, except activities 4, 5 and 22.
    CHero* hero = currentHero();
    // Both counts are already 0 here, and a total of 0 makes the tracker leave out the daily
    // entry.
    if (!hero) return;
    CDailyUI* daily = CDailyUI::instance();
    std::vector<int> ids;
    daily->dailyListFilter(2, ids, false);
    for (int id : ids) {
        if (id == 4 || id == 5 || id == 22) continue;
        const DailyData* row = DailyCfg::instance()->findDailyDataByID(id);
        // Activities without a row, or above the hero's level, add to neither count. Two open ones
        // at 2 of 5 and 1 of 1 give 3 of 6.
        if (!row || row->level > hero->getLevel()) continue;
        int rowDone = 0;
        int rowMax = 0;
        daily->getTimes(row, &rowDone, &rowMax);
        *done += rowDone;
        *total += rowMax;
    }
}

// Only switches guide animations that already exist; TaskShortAnimAndInfo is what creates them.
void CGameMainUI::showTaskAnima(bool show) {
    UI* list = trackerList("showTaskAnima");
    if (!list) return;
    for (UI* slot : slotsOf(list)) {
        UI* button = slot->findUI("taskShortCut");
        panelroot::setShown(button, kGuide, show);
    }
}

void CGameMainUI::OnBtnTaskShortCut(UI* widget, void*) {
    if (!widget) return;
    const int taskId = widget->getTag();
    CHero* hero = currentHero();
    if (hero) {
        const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(hero->getCurMap());
        // In a dungeon the tip is only shown; the tap still goes on to the steps below.
        if (row && row->type == kDungeonMapType)
            MessageTips::instance()->showMessageTips(CText::GetText(kDungeonTip));
    }
    // Running auto play is stopped first, unless the quest window reports its map state. The later
    // level test asks again, so it sees the result of this stop.
    if (autoPlayRunning() && !CNPCMissionUI::object().getMapState()) OnBtnStopHangUp(nullptr, nullptr);
    const CTask* task = CTaskMgr::GetTask(taskId);
    // True also when the quest is unknown, in which case the id still goes to dealTaskAutoRun.
    bool autoRun = !(task && openAimPanel(*task));
    if (autoRun && hero && !autoPlayRunning() && task && !task->aims.empty()) {
        const CTaskAim& aim = task->aims[0];
        // For an aim of type 1 the target is a level. A hero at 28 with a target of 30 is asked
        // whether to open the daily window instead, and the quest does not run. A target of 0 or
        // less skips the question.
        if (aim.type == 1 && aim.targetId > 0 && hero->getLevel() < aim.targetId) {
            MessageBoxUI::UIMessageBox(CText::GetText(kLevelGapTitle),
                                       SafeFormat(CText::GetText(kLevelGapText).c_str(), aim.targetId),
                                       MessageBoxUI::kYesNo, &onConfirmEnterDailyTask, nullptr, nullptr,
                                       kLabelAlign);
            autoRun = false;
        }
    }
    if (autoRun) CNPCMissionUI::object().dealTaskAutoRun(taskId);
}

void CGameMainUI::OnBtnTaskShortCutTeleporte(UI* widget, void*) {
    if (widget) CMissionUI::object().taskTeleporte(widget->getTag());
}

void CGameMainUI::OnBtnDailyTask(UI* widget, void*) {
    // Only the unfinished entry carries tag 1, so tapping a finished one has no effect.
    if (widget && widget->getTag() == 1) openDailyWindow();
}

void pk::OnGS2U_ActiveCount(pk::GS2U_ActiveCount* msg) {
    // The daily window keeps the counts of the activities.
    CDailyUI::instance()->updateAcitve(msg);
    // Must follow the update above, because the tracker reads its counts back from the daily
    // window through getDailyTaskNum.
    CGameMainUI::object().UpdateTaskShortCut();
}
