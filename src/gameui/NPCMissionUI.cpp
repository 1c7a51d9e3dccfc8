/*
 * Runs the window in which an NPC greets the hero, describes a quest with its reward and lists
 * what can be chosen there. Load stores the NPC, has OrderNpcDialogList collect the entries, opens
 * or builds the window and lets UpdateTaskList fill it. A touch on an entry ends in
 * onChooseDialog: the entry already selected is carried out, another one becomes selected and the
 * list is refilled. The window's visibility is copied into the shared dialogue state by syncShown,
 * which has to follow each change. The highlight and the reward panel live inside the window, so
 * their pointers are dropped when it goes.
 */
#include "gameui/NPCMissionUI.h"

#include <map>
#include <string>

#include "BaseModule/Guide/GuideModule.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/DungeonCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/base/Log.h"
#include "engine/Director.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Task/TaskMgr.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/Mail/MailFriendListUI.h"
#include "gameui/Mail/MailItemUI.h"
#include "gameui/NPCMissionUIParts.h"
#include "gameui/Shop/Shop.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/WorldMiniMap.h"
#include "gameui/ZhouHuanRenWuUI.h"

namespace {

// Null until setTrackerRefresher is called; update checks it before each use.
CNPCMissionUI::TrackerRefresher g_refreshTracker = nullptr;

// What the dialogue hears while its window is built: the close.
ModelSubscriptions s_whileBuilt;

// Closes through Show, so the rule in showWindow that can keep the window open applies to this
// event as well.
void hideDialog() {
    CNPCMissionUI::object().Show(false);
}

constexpr int kEntryWidth = 455;
constexpr int kEntryHeight = 62;
// The step is 2 less than the entry height, so neighbouring entries overlap slightly.
constexpr int kEntryStep = 60;

// Dungeon entries 4116-4199 are offered only while the rumour quest that leads there runs.
bool rumourEntryOpen(int taskId) {
    if (taskId < 4116 || taskId > 4199) return true;
    // The dungeon entry's id leads to the quest linked with it, and that quest's state decides.
    const int linked = CJiangHuCfg::instance()->getTaskbyCopyMap(taskId);
    const CTask* t = CTaskMgr::GetTask(linked);
    return t && t->state == TASKSTATE_IN_PROGRESS;
}

}  // namespace

namespace npcdialog {

// The root is looked up by file name on each call and never stored, so a window that was removed
// gives null here and not a stale pointer.
UI* dialogRoot() {
    return UIManager::Instance()->findUI(kDialogFile);
}

Charactor* hero() {
    return dynamic_cast<Charactor*>(world::hero());
}

void tip(int textId) {
    MessageTips::instance()->showMessageTips(CText::GetText(textId));
}

// Places the block from its measured height so that topGap stays free above it: in a view 200
// high, a block of 60 with a gap of 10 is put at y = 130.
UIText* richBlock(UI* view, const std::string& text, int topGap) {
    const eng::Size box(static_cast<float>(view->getWidth() - 2), 0.f);
    UIText* block = UIText::initUITextWithString(text, 0.f, box, 33, true);
    if (!block) return nullptr;
    block->setTxShadowType(TXT_SHODOW_NONE);
    block->setPosition(2, view->getHeight() - block->getHeight() - topGap);
    view->addChild(block);
    return block;
}

UI* plainWidget(const std::string& name, const std::string& image, int w, int h) {
    UIData rec;
    rec.name = name;
    rec.width = w;
    rec.height = h;
    rec.image = image;
    return rec.createUI();
}

}  // namespace npcdialog

using namespace npcdialog;

// These handlers stay registered for the whole run, unlike the close handler in s_whileBuilt,
// which exists only while the window does. The first one is what creates the window.
void CNPCMissionUI::listenToModels() {
    ModelSubscriptions& run = worldlife::listening();
    NpcDialogEvents& events = npcDialogEvents();
    run.add(events.loadDialog, [](int npcId) {
        object().Load(npcId);
        // A talk begun from the map window's list leaves the map window behind the dialogue.
        if (CWorldMiniMap::object().isShow()) CWorldMiniMap::object().show(false);
    });
    run.add(events.processTaskDialogAck, [](int taskId) { object().processTaskDialogAck(taskId); });
    run.add(events.dealTaskAutoRun, [](int taskId) { object().dealTaskAutoRun(taskId); });
    run.add(events.dealAcceptTaskAim, [](int taskId) { object().dealAcceptTaskAim(taskId); });
    run.add(events.goAction, [](int sceneId) { object().GoAction(sceneId); });
}

void CNPCMissionUI::syncShown() {
    state().setShown(IsVisible());
}

void CNPCMissionUI::setTrackerRefresher(TrackerRefresher fn) {
    g_refreshTracker = fn;
}

UI* CNPCMissionUI::getRoot() {
    return dialogRoot();
}

bool CNPCMissionUI::IsVisible() {
    UI* root = dialogRoot();
    return root && root->isVisible();
}

// Serves both the first talk, which builds the window, and later ones, which reuse it. The NPC id
// has to be stored first because UpdateTaskList reads it back from the state.
void CNPCMissionUI::Load(int npcId) {
    Log::GetInstance()->info_out("CNPCMissionUI::Load npc %d", npcId);
    state().setUINpcID(npcId);
    // Forgets the quest of an earlier talk, which OnBtnNPCCancel would otherwise continue when
    // this window is closed.
    state().setAutoRunTaskID(0);
    m_isShowInfo = false;
    const bool empty = OrderNpcDialogList(npcId).empty();
    CloseAllTips();

    UI* root = dialogRoot();
    if (root) {
        // For such an NPC the other window opens in place of the dialogue, whose contents are
        // still filled in below.
        if (CZhouHuanRenWuUI::opensForNpc(npcId)) {
            CZhouHuanRenWuUI::open();
        } else {
            Show(true);
        }
        const CTask* guide = CTaskMgr::GetTask(161);
        if (guide && guide->state == TASKSTATE_IN_PROGRESS && npcId == 92) {
            GuideModule::instance()->trigger(GuideTrigger_Special, 581);
        }
    } else {
        root = UIManager::Instance()->loadUI(kDialogFile, true, 0);
        // On a failed load the shown flag is still brought up to date, and no close handler is
        // registered.
        if (!root) {
            syncShown();
            return;
        }
        // Hidden before it is handed to the open/close handler, so that opening it is left to the
        // branch below.
        root->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, false);
        if (CZhouHuanRenWuUI::opensForNpc(npcId)) {
            CZhouHuanRenWuUI::open();
        } else {
            CMainUIOpenCloseHandle::instance()->OpenUI(root);
        }
        if (UI* close = root->findUI("ctr5")) {
            const eng::Size win = eng::Director::getInstance()->getWinSize();
            root->setPosition(win.width / 2, win.height / 2);
            close->setEvent(TEventType_TouchEnded, &OnBtnNPCCancel, nullptr);
            close->setPlayEffect(true);
            close->setUIEffectType(static_cast<UIMusicEffect_Type>(1));
        }
        // One highlight serves all entries. It hangs on the root and not on the list, so emptying
        // the list does not destroy it, and it ignores touches so that they reach the entry
        // beneath.
        m_downUI = plainWidget("BtnDownEffect", "Npc_ChooseButton_down.png", kEntryWidth, kEntryHeight);
        if (m_downUI) {
            m_downUI->setVisible(false);
            m_downUI->setIgnoreTouch(true);
            root->addChild(m_downUI);
        }
    }

    // Built: the window hears the model's close until it is released.
    if (s_whileBuilt.size() == 0) s_whileBuilt.add(npcDialogEvents().hideDialog, &hideDialog);
    if (UIScrollView* list = childAs<UIScrollView>(root, "tasklist")) list->resetStartPos();
    if (UIScrollView* desc = childAs<UIScrollView>(root, "MissionDesc")) {
        desc->SetScrollType(ScrollViewType_Vertical);
        desc->resetStartPos();
    }
    UIScrollView* strip = childAs<UIScrollView>(root, "null1");
    if (strip) {
        strip->SetScrollType(ScrollViewType_Horizontal);
        strip->resetStartPos();
    }
    // An existing reward panel is reused; one is built only when none is found and the layout has
    // its strip.
    if (UI* panel = UIManager::Instance()->findUI(kRewardFile)) {
        panel->setVisible(true);
        m_rewardPanel = panel;
    } else if (strip) {
        buildRewardPanel(strip);
    }
    // With entries, the first one is selected and described. Without any, the NPC just greets and
    // the list's close tag is selected.
    UpdateTaskList(empty ? 0 : m_dialogList.front(), empty, empty);
    syncShown();
}

// Has to run before m_downUI is used, since the pointer does not notice that its window is gone.
// Nothing is deleted here.
void CNPCMissionUI::forgetGoneWidgets() {
    // The UI manager emptied without UnLoad (a state change): the widgets went with the roots.
    if (dialogRoot()) return;
    m_downUI = nullptr;
    m_rewardPanel = nullptr;
    s_whileBuilt.clear();
    state().setShown(false);
}

void CNPCMissionUI::UnLoad() {
    s_whileBuilt.clear();
    state().setShown(false);
    m_downUI = nullptr;
    // The UI layer is emptied after this: the strip's panel goes with it.
    m_rewardPanel = nullptr;
}

void CNPCMissionUI::update(float dt) {
    m_refreshTimer += dt;
    // Queued refreshes run one at a time, each after more than kRefreshInterval. The timer keeps
    // growing while nothing is queued, so the first request after a quiet spell is served on the
    // next update.
    if (m_refreshTimer > kRefreshInterval && m_pendingRefreshes > 0) {
        if (g_refreshTracker) g_refreshTracker();
        m_refreshTimer = 0.f;
        --m_pendingRefreshes;
    }
    state().update(dt);
    // Another panel or the back key may have closed the window.
    syncShown();
}

void CNPCMissionUI::addRec_task_short_cut() {
    // Requests beyond the limit are dropped, so a burst cannot queue refreshes without end.
    if (m_pendingRefreshes < kMaxPendingRefreshes) ++m_pendingRefreshes;
}

// showWindow has several early exits; wrapping it here means the shown flag is updated after each
// of them.
void CNPCMissionUI::Show(bool show) {
    showWindow(show);
    syncShown();
}

void CNPCMissionUI::showWindow(bool show) {
    UI* root = dialogRoot();
    if (!root) return;
    hideDownUI();
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    if (show) {
        // A scripted scene keeps the window closed.
        if (ScenarioModule::instance()->IsInScenario()) return;
        handle->OpenUI(root);
        return;
    }
    // With no entry or a single one, hiding closes the window at once. With two or more it closes
    // only if one of them has kind 3, 4 or 5 or a first aim of type 38; two quests of kind 1
    // without such an aim keep it open.
    if (m_dialogList.size() < 2) {
        handle->CloseUI(root);
        return;
    }
    for (int id : m_dialogList) {
        const CTask* t = CTaskMgr::GetTask(id);
        if (!t) continue;
        const bool special = t->kind == 3 || t->kind == 4 || t->kind == 5;
        if (special || (!t->aims.empty() && t->aims[0].type == 38)) {
            handle->CloseUI(root);
            return;
        }
    }
}

// Rebuilds m_dialogList as quests to deliver, then quests to accept, then functions. The returned
// reference is to that member, so the next call changes what the caller sees.
const std::vector<int>& CNPCMissionUI::OrderNpcDialogList(int npcId) {
    m_dialogList.clear();
    std::vector<int> ids;
    CTaskMgr* mgr = CTaskMgr::instance();
    mgr->GetTaskListByNpcIDAndCareer(npcId, 0, &ids);
    const Charactor* h = hero();
    std::vector<int> deliver, accept, functions;
    // "filtrate" group -> task id -> the dungeon's minimum level.
    std::map<int, std::map<int, int>> groups;
    for (int id : ids) {
        const CTask* t = mgr->findTask(id);
        if (!t) continue;
        // Delivery is tested first, and each match moves on to the next id, so a quest enters one
        // list at most.
        if (t->state == TASKSTATE_READY && t->deliverNpcId == npcId) {
            deliver.push_back(id);
            continue;
        }
        if (t->CanAccept() != TASK_ACCEPT_NO && t->acceptNpcId == npcId) {
            accept.push_back(id);
            continue;
        }
        // From here on only kind 5 entries count. Quests that can be neither delivered nor
        // accepted at this NPC drop out.
        if (t->kind != 5) continue;
        if (!t->aims.empty() && t->aims[0].type == 15) {
            const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(t->aims[0].targetId);
            if (!row || !h) continue;
            const int level = h->getLevel();
            // Both level limits are inclusive.
            if (level < row->PlayerEnter_MinLevel || level > row->PlayerEnter_MaxLevel) continue;
            // A negative MapFaction leaves the dungeon open to any faction.
            if (row->MapFaction >= 0 && row->MapFaction != h->getFaction()) continue;
            if (row->filtrate != 0) {
                // Dungeons sharing a filtrate value are not listed yet; they compete below for a
                // single entry.
                groups[row->filtrate][id] = row->PlayerEnter_MinLevel;
            } else if (rumourEntryOpen(id)) {
                functions.push_back(id);
            }
            continue;
        }
        if (!h) continue;
        const int level = h->getLevel();
        // A pair of zero limits means no level limit at all.
        if ((t->minLevel <= level && level <= t->maxLevel) || (t->minLevel == 0 && t->maxLevel == 0))
            functions.push_back(id);
    }
    const int level = h ? h->getLevel() : 0;
    // Each group offers the dungeon with the highest minimum level the hero reaches: with minimums
    // of 20, 30 and 40 in one table group, a hero of level 35 is offered the one for 30.
    for (const auto& [group, entries] : groups) {
        int best = 0, bestLevel = -1;
        for (const auto& [id, minLevel] : entries) {
            // Ascending ids: an equal level later in the map is the higher id and wins.
            if (minLevel <= level && minLevel >= bestLevel) {
                best = id;
                bestLevel = minLevel;
            }
        }
        if (best) functions.push_back(best);
    }
    m_dialogList = deliver;
    m_dialogList.insert(m_dialogList.end(), accept.begin(), accept.end());
    m_dialogList.insert(m_dialogList.end(), functions.begin(), functions.end());
    for (int id : m_dialogList) {
        const CTask* t = mgr->findTask(id);
        if (!t) continue;
        for (const CTaskAim& aim : t->aims) {
            if (aim.type == 34 && aim.targetId == 8) {
                // A quest with such an aim takes over the whole dialogue. The assignment replaces
                // the vector being walked, so the function must return at once and not continue
                // the loop.
                m_dialogList.assign(1, id);
                return m_dialogList;
            }
        }
    }
    return m_dialogList;
}

// Refills the text, the reward and the entries for the selected quest. greet replaces the quest
// text with the NPC's greeting and leaves the list without entries; selectClose puts the list's
// selection on the close tag.
void CNPCMissionUI::UpdateTaskList(int taskId, bool greet, bool selectClose) {
    m_scenePlayed = false;
    const NpcData* npc = NpcCfg::instance()->getNpcCfgData(state().getUINpcID());
    if (!npc) return;
    // An empty list turns any call into a greeting.
    if (m_dialogList.empty()) greet = true;
    m_selectedDialog = taskId;
    UI* root = dialogRoot();
    if (!root) return;

    if (UI* head = root->findUI("NpcHead"); head && npc->npcico > 0)
        head->setSubImage(1, "Icon/NpcIcon/nh" + std::to_string(npc->npcico) + ".png");

    UIScrollView* desc = childAs<UIScrollView>(root, "MissionDesc");
    UIScrollView* list = childAs<UIScrollView>(root, "tasklist");
    if (!desc || !list) return;
    list->removeAllChildrenWithCleanup(true);
    list->SetScrollType(ScrollViewType_Vertical);
    list->setEvent(TEventType_TouchMoved, &listBtnDrag, nullptr);
    // The first entry leaves 6 free at the top: in a list 300 high it lies at 234 and the next at
    // 174.
    int y = list->getHeight() - 6 - kEntryStep;

    // With no quest selected, the first entry is described without being marked as selected.
    const int described = (taskId == 0 && !m_dialogList.empty()) ? m_dialogList.front() : taskId;
    desc->removeAllChildrenWithCleanup(true);
    if (greet) {
        // The greeting is written only while the NPC's actor can be found in the world.
        if (world::findActor(state().getNpcActorID())) richBlock(desc, npc->commonTalk, 5);
    } else if (const CTask* t = CTaskMgr::GetTask(described)) {
        // A quest in progress shows its accept text again; the commit text waits until the quest
        // is ready.
        const bool accepting = t->state == TASKSTATE_CAN_ACCEPT || t->state == TASKSTATE_IN_PROGRESS;
        if (accepting || t->state == TASKSTATE_READY) {
            const Charactor* h = hero();
            const std::string text = exchangeText(accepting ? t->getAcceptTaskDesc() : t->getCommitTaskDesc(),
                                                  npc->name, h ? h->GetName() : std::string(), accepting);
            richBlock(desc, text, 10);
        }
    }

    // Runs for a greeting too, and the task handed over may be null.
    UIReSetBonus(CTaskMgr::GetTask(described));

    if (!greet) {
        bool first = true;
        for (int id : m_dialogList) {
            const CTask* t = CTaskMgr::GetTask(id);
            // A skipped id takes up no row, because y moves down only after an entry was added.
            if (!t) continue;
            UI* entry = plainWidget("task" + std::to_string(id),
                                    id == taskId ? "tittle_line.png" : "null.png", kEntryWidth, kEntryHeight);
            if (!entry) continue;
            entry->setPosition(-20, y);
            entry->setText(t->name, 6, 34);
            if (UIText* label = entry->getUIText()) label->setTxShadowType(TXT_SHODOW_NONE);
            entry->setEvent(TEventType_TouchBegan, &listDownEffect, nullptr);
            entry->setEvent(TEventType_TouchEnded, &onChooseDialog, nullptr);
            entry->setPlayEffect(true);
            entry->setUIEffectType(static_cast<UIMusicEffect_Type>(0));
            const Charactor* h = hero();
            // The pointing hand for new players, not while a guide runs.
            if (first && h && h->getLevel() <= 15 && !GuideModule::instance()->IsInGuide()) {
                if (UI* old = entry->findUI("guideAnimation")) entry->removeChild(old, true);
                if (UIAnimation* hand = UIAnimation::node()) {
                    hand->setName("guideAnimation");
                    hand->setAnimationInfo(0, static_cast<ACTORTYPE>(22), 36, 1.f, -1, 0, 1);
                    hand->setPosition(kEntryWidth / 2 + 70, kEntryHeight / 2);
                    hand->setIgnoreTouch(true);
                    entry->addChild(hand);
                }
            }
            // Cleared after the first entry drawn, so at most one entry carries the pointing hand.
            first = false;
            list->addChild(entry, 0, id);
            // onChooseDialog reads the quest id back from this tag.
            entry->setTag(id);
            y -= kEntryStep;
        }
    }
    if (selectClose) list->setSelectTag(kTagClose);
}

void CNPCMissionUI::setDownUI(UI* ui) {
    forgetGoneWidgets();
    if (m_downUI && ui) m_downUI->setVisible(true);
}

// Clears the delay and the flag as well as the picture, so a highlight armed by listDownEffect is
// cancelled too.
void CNPCMissionUI::hideDownUI() {
    forgetGoneWidgets();
    if (m_downUI) m_downUI->setVisible(false);
    m_downDelay = 0.f;
    m_downOn = false;
}

// Splits a quest text at underscores into the NPC's line and the hero's: "Hello_Hi_Bye" gives
// "Hello" to the NPC and "Hi" to the hero, and "Bye" is dropped. A text without an underscore is
// returned whole, in one colour and without names.
std::string npcdialog::exchangeText(const std::string& desc, const std::string& npcName,
                                    const std::string& heroName, bool accept) {
    const size_t cut = desc.find('_');
    if (cut == std::string::npos) return "<C=91,41,0>" + desc + "</C>";
    // Only the first two parts are spoken.
    const size_t next = desc.find('_', cut + 1);
    const std::string npcLine = desc.substr(0, cut);
    // Without a second underscore the hero's line runs to the end. In "Hello_Hi_Bye" the
    // underscores are at 5 and 8, so 8 - 5 - 1 = 2 characters are taken.
    const std::string heroLine =
        desc.substr(cut + 1, next == std::string::npos ? std::string::npos : next - cut - 1);
    return "<C=255,237,88>" + npcName + ":</C> <C=91,41,0>" + npcLine + "</C>\n<C=255,237,88>" + heroName +
           (accept ? ": </C><C=91,41,0>" : ":</C> <C=91,41,0>") + heroLine + "</C>";
}

void CloseAllTips() {
    OnEquipTipsCloseUp(nullptr, nullptr);
    // The item tooltip closes here.
    ItemTipsUI::instance()->show(false);
    // The shop's buy box, the recharge box, the storage page's password dialogs and the shop's
    // gold-password manager close through the open/close handler, which leaves alone a root it
    // does not hold.
    CMainUIOpenCloseHandle* handle = CMainUIOpenCloseHandle::instance();
    // The shop may not exist yet. Its two dialogs are looked up only when it does.
    CShop* shop = CShop::existing();
    if (UI* dialog = shop ? CShopBuyItem::object().getRoot() : nullptr) handle->CloseUI(dialog);
    if (UI* box = UIManager::Instance()->findUI("MassageChongZhi.ui")) handle->CloseUI(box);
    if (ItemBag* bag = ItemBag::existing()) bag->getStoragePage()->closePasswordDialogs();
    if (UI* manage = shop ? shop->GetGoldPassWordManageUI() : nullptr) handle->CloseUI(manage);
    // The mail item and friend-list panels.
    CMailItemUI::object().Show(false);
    if (CFriendListUI::object().isShow()) CFriendListUI::object().Show(false);
}

// Arms the highlight under the touched entry: position, delay and flag are set, but it is not made
// visible here. A drag or the end of the touch cancels it.
void listDownEffect(UI* entry, void*) {
    CNPCMissionUI* w = &CNPCMissionUI::object();
    auto* view = entry ? dynamic_cast<UIScrollView*>(entry->getParent()) : nullptr;
    if (!view || !w->m_downUI) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const eng::Point at = view->getRealPos();
    const eng::Point& offset = view->getStartPos();
    // The entry's position is relative to the scrolled list, while the highlight belongs to the
    // root centred in the window. With a window 960 wide, the list at x = 300 and no scroll
    // offset, an entry at x = -20 gives -20 - 480 + 300 = -200.
    w->m_downUI->setPosition(entry->getPosition().x - win.width / 2 + (at.x + offset.x),
                             entry->getPosition().y - win.height / 2 + (at.y + offset.y));
    w->m_downDelay = 0.05f;
    w->m_downOn = true;
}

// Moving the finger means scrolling, not choosing, so the pressed look is taken back.
void listBtnDrag(UI*, void*) {
    CNPCMissionUI* w = &CNPCMissionUI::object();
    w->m_downOn = false;
    w->hideDownUI();
}

void onChooseDialog(UI* entry, void*) {
    if (!entry) return;
    CNPCMissionUI* w = &CNPCMissionUI::object();
    // Copied now because the refill at the end removes this entry from the list.
    const int tag = entry->getTag();
    // While clicks are locked, an entry gives only a tip, but the close tag still works.
    if (w->isClickLocked() && tag != CNPCMissionUI::kTagClose) {
        tip(557);
        return;
    }
    w->m_downOn = false;
    w->hideDownUI();
    if (!dynamic_cast<UIScrollView*>(entry->getParent())) return;
    if (tag == w->getSelectedDialog()) {
        w->processDialog(tag);
        // The lock starts after the entry was carried out, so a quick second touch is refused at
        // the top of this handler.
        NpcDialogState::get().lockClicks();
    } else if (tag == CNPCMissionUI::kTagClose) {
        w->Show(false);
    } else {
        // This empties the list that holds entry, so entry must not be used after the call.
        w->UpdateTaskList(tag, false, false);
    }
}

// Closes through the handler directly and not through Show(false), so the window closes even where
// showWindow would keep it open.
void OnBtnNPCCancel(UI*, void*) {
    CNPCMissionUI* w = &CNPCMissionUI::object();
    if (UI* root = dialogRoot()) {
        CMainUIOpenCloseHandle::instance()->CloseUI(root);
        w->syncShown();
        // A quest set to run by itself goes on once the window is closed, provided the task
        // manager still has it.
        if (CTaskMgr::GetTask(w->getAutoRunTaskID())) w->dealTaskAutoRun(w->getAutoRunTaskID());
    }
    w->m_downOn = false;
    w->hideDownUI();
}
