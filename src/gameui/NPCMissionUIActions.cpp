// What the dialogue does with a carried-out entry, how it follows the server's answers, the
// story lines, and the walk to a quest's next step.
#include <string>

#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Navigation/AutoCollectTask.h"
#include "BaseModule/Navigation/AutoDialogTask.h"
#include "BaseModule/Navigation/AutoFightTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/MapCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/HangUp/HangUpState.h"
#include "game/Map/Map.h"
#include "game/Task/TaskMgr.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/ChampionUI/ChampionUI.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "gameui/CrossGuild/CrossGuildPanels.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/ExpActivity/ExpActivity.h"
#include "gameui/Faction.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/GaoShouRankListUI/GaoShouDuiZhanBiaoUI.h"
#include "gameui/GaoShouRankListUI/GaoShouTopUi.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/JzfbUI/JzfbUI.h"
#include "gameui/LuoYangShuiDao/LuoYangShuiDao.h"
#include "gameui/Mentor/shituUI.h"
#include "gameui/NPCMissionUI.h"
#include "gameui/NPCMissionUIParts.h"
#include "gameui/NpcStore/NpcStore.h"
#include "gameui/RealRoom/RealRoom.h"
#include "gameui/Target.h"
#include "gameui/ZORUI/ZORUI.h"
#include "gameui/ZhouHuanRenWuUI.h"
#include "gameui/ZhuXianTaUI/ZhuXianTaUI.h"
#include "gameui/shouHuUI/shouHuUI.h"
#include "graphics/ActorType.h"
#include "protocol/player.h"

using namespace npcdialog;

namespace {

// Stays null until setPartyLevels runs; digong_team_Filter reads a null pointer as a party with no
// members.
CNPCMissionUI::PartyLevels g_partyLevels = nullptr;

// While this holds, dealTaskAutoRun and dealAcceptTaskAim start no walk, and GoAction stops the
// auto play before its scene.
bool autoPlayRunning() {
    return HangUpState::get().getGuaji();
}

// A set bit in world variant 11 turns an entry away: processFunction34 tests bits 10, 11 and 12
// for its parameters 13, 14 and 15.
bool worldFlag(int bit) {
    return Variant::instance()->getWorldVariantFlag(11, bit) != 0;
}

// What every walk to a quest step does first.
void resetForWalk() {
    // The cancel has to come before walkTo adds its task, or the old walk would still be pending
    // when the new one is queued. Callers that return after this reset have still dropped the
    // target and the running walk.
    CGameHangUp::GetInstance()->setFanJi(false);
    Target::object().clearTarget();
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
}

// Quest records place their NPCs and aims by tile (y from the top); the walk takes map pixels,
// y from the bottom, at the middle of the tile. A map without data keeps the numbers.
eng::Point tileToMap(int mapId, int x, int y) {
    const MapData* map = MapCfg::instance()->getMapCfgData(mapId);
    if (!map || map->heightInCell <= 0) return eng::Point(static_cast<float>(x), static_cast<float>(y));
    const int half = Map::kCellPixels / 2;
    // Row 0 is the top row, hence height - 1 - y, and the half cell moves the point from the
    // tile's corner to its middle. If a cell were 32 pixels and the map 100 cells high, tile (10,
    // 20) would give x = 10 * 32 + 16 = 336 and y = 79 * 32 + 16 = 2544.
    return eng::Point(static_cast<float>(x * Map::kCellPixels + half),
                      static_cast<float>((map->heightInCell - 1 - y) * Map::kCellPixels + half));
}

// TaskType decides what happens on arrival (talk, fight or collect); the map, the position, the
// kind of actor and its data id describe the goal. x and y are tiles, converted here, so callers
// must not pass pixels.
template <typename TaskType>
void walkTo(int mapId, int x, int y, int actorType, int dataId) {
    NavigationModule* nav = NavigationModule::current();
    if (!nav) return;
    // The task is created after the navigation check, so nothing is allocated without a module. It
    // is filled in completely before AddTask hands it over, and no pointer to it is kept here.
    auto* task = new TaskType(nav);
    task->SetFirstMapID(mapId);
    task->SetFirstTaskPosition(tileToMap(mapId, x, y));
    task->SetActorType(actorType);
    task->SetDataID(dataId);
    nav->AddTask(task);
}

// The scene reports its end back to HandleScenarioEvent; false when it was not taken (played
// already in this run, or another scene plays), and the step goes on as without a scene.
bool startScene(int scene) {
    return ScenarioModule::instance()->EnterScenario(scene, &CNPCMissionUI::object(), false);
}

// The scene slot of a state: the first slot whose state is s, or -1.
int sceneSlot(const CTask& t, int s) {
    // The index found serves scenarioIds as well as scenarioTriggers, so the two arrays must stay
    // paired. If both slots name the same state, the first one wins.
    for (int i = 0; i < 2; ++i) {
        if (t.scenarioTriggers[i] == s) return i;
    }
    return -1;
}

// The first line alone decides: a story whose first text is empty counts as absent, even when
// later lines have text.
bool storyStarts(const std::vector<CTaskStoryDesc>& story) {
    return !story.empty() && !story.front().text.empty();
}

// Gives the level needed for one of three quest ids, in rising order, or 0 when the id is none of
// them. Callers read 0 as "no level rule for this quest", so a real requirement must never be 0.
int guardLevel(int id, int a, int b, int c) {
    if (id == a) return 50;
    if (id == b) return 60;
    if (id == c) return 70;
    return 0;
}

}  // namespace

// The pointer is kept as given and called again at each team check, so the function must stay
// callable; null brings back the empty party.
void CNPCMissionUI::setPartyLevels(PartyLevels fn) {
    g_partyLevels = fn;
}

// The three constants are tested first and any other tag is taken as a quest id, so quest ids must
// stay clear of 100001 to 100003.
void CNPCMissionUI::processDialog(int tag) {
    if (tag == kTagClose) {
        Show(false);
    } else if (tag == kTagFinishStory) {
        processCompleteStoryDialog(tag);
    } else if (tag == kTagAcceptStory) {
        processAcceptStoryDialog(tag);
    } else {
        processTaskDialog(tag);
    }
}

// The type of the first aim picks the action. Function entries finish inside the switch; the types
// that leave it are accepted or handed in by the quest's state at the end. A quest without aims
// does nothing here. A return without Show(false) keeps the dialogue open on purpose of that
// entry, for instance after a refusal.
void CNPCMissionUI::processTaskDialog(int taskId) {
    CTask* t = CTaskMgr::GetTask(taskId);
    if (!t || t->aims.empty()) return;
    const CTaskAim& aim = t->aims[0];
    const int param = aim.targetId;
    switch (aim.type) {
        case 8:
        case 9:
            // An escort quest in any other state leaves the switch, so one that is ready is handed
            // in like an ordinary quest.
            if (t->state != TASKSTATE_CAN_ACCEPT) break;
            {
                // A carriage refreshed for the other type refuses (its tip) and the dialogue stays.
                const NpcData* dest = NpcCfg::instance()->getNpcCfgData(t->deliverNpcId);
                if (!ConvoySystem::Instance()->chooseEscortQuest(t->id, aim.type, getUINpcID(),
                                                                 dest ? &dest->name : nullptr))
                    return;
            }
            Show(false);
            return;
        case 11:
            NpcStore::instance()->updateUI(param);
            Show(false);
            return;
        case 14:
            // The dialogue is not closed here, so it stays open along with the storage page.
            ItemBag::instance()->getStoragePage()->show(true);
            return;
        case 15:
            CopyMapUI::instance()->show(true, param);
            Show(false);
            return;
        case 20:
            ZORUI::instance()->open();
            ZORUI::instance()->switchPage(ZOR_PAGE_CHANGE);
            Show(false);
            return;
        case 22: {
            // The request carries the actor id of the NPC being talked to, not its configuration
            // id. The aim's parameter is narrowed to 16 bits, so it has to fit that range.
            pk::U2GS_EnRollCampusBattle enrol;
            enrol.npcActorId = state().getNpcActorID();
            enrol.aimParam = static_cast<int16_t>(param);
            enrol.Send();
            Show(false);
            return;
        }
        case 23:
            CFaction::object().showFactionBoxUI();
            Show(false);
            return;
        case 24:
            CZhuXianTaUI::instance()->sendRequestMessage();
            Show(false);
            return;
        case 25:
        case 26: {
            // Alone (25) or as a team: the difficulty and the guard map follow the hero's level.
            shouHuUI* guard = shouHuUI::Instance();
            // The type is set before the level check, so it changes even when the entry is then
            // refused: 25 gives 0 and 26 gives 1.
            guard->setShouHuType(aim.type != 25 ? 1 : 0);
            // A refusal has already shown its tip inside the filter, so this just returns and the
            // dialogue stays open.
            if (isFilterTask(t)) return;
            guard->setDisplayText();
            const Charactor* h = hero();
            if (!h) return;
            {
                // One reading of the level feeds both the difficulty sent and the map remembered,
                // which keeps the two in step.
                const int level = h->getLevel();
                pk::U2GS_EnterShouHu ask;
                ask.guardKind = aim.type;
                ask.difficulty = static_cast<int8_t>(shouHuUI::getDiffcultyByLevel(level));
                ask.Send();
                guard->setCurrentSoHuMapId(shouHuUI::getMapIdBylevel(level, aim.type));
            }
            Show(false);
            return;
        }
        case 27:
            Show(false);
            CGaoShouDuiZhanBiaoUI::instance()->btnApplyDuiZhanMaster(getNpcActorID());
            return;
        case 28:
            Show(false);
            CGaoShouTopUi::instance()->asktheRankList();
            return;
        case 29: {
            Show(false);
            pk::U2GS_MasterPlayerRelationList ask;
            ask.Send();
            return;
        }
        case 31:
            Show(false);
            CJzfbUI::instance()->Show(true);
            return;
        case 32:
            // The master contest's registration for the title of the entry's parameter.
            Show(false);
            ChampionUI::instance()->showApply(true, param);
            return;
        case 36:
            CConSalesBank::instance()->Open();
            Show(false);
            return;
        case 37:
            // The equipment window on the tab last chosen.
            EquipmentMainUI::instance()->showEquipMainUI();
            Show(false);
            return;
        case 34:
            // Whether the dialogue closes is decided per parameter in there, so no Show(false)
            // follows here.
            processFunction34(param);
            return;
        case 35:
            // The equipment window from its first tab; the dialogue stays.
            EquipmentMainUI::instance()->setCurrentPage(0);
            EquipmentMainUI::instance()->showEquipMainUI();
            return;
        case 38: {
            pk::U2GS_RequestEnterHolidayMap enter;
            enter.taskId = taskId;
            enter.Send();
            Show(false);
            return;
        }
        default:
            break;
    }
    // Reached by aim types without a case of their own and by escort quests that cannot be
    // accepted. Neither call closes the dialogue; processTaskDialogAck decides what follows from
    // the quest's new state. In other states the tap has no effect.
    if (t->state == TASKSTATE_CAN_ACCEPT) {
        CTaskMgr::instance()->_AcceptTask(taskId);
    } else if (t->state == TASKSTATE_READY) {
        CTaskMgr::instance()->_CompleteTask(taskId);
    }
}

// The aim's targetId selects the function. Parameters 0 and 1 open their window and leave the
// dialogue up, and an unknown value is ignored without closing anything.
void CNPCMissionUI::processFunction34(int param) {
    switch (param) {
        case 0:
            CshituUI::object().open();
            return;
        case 1:
            CshituUI::object().openJG();
            return;
        case 3:
        case 4:
        case 5:
        case 6: {
            pk::U2GS_DrewMozeAward award;
            // Parameters 3 to 6 become award kinds 1 to 4.
            award.awardKind = param - 2;
            award.Send();
            Show(false);
            return;
        }
        case 7:
            Show(false);
            CLuoYangShuiDao::instance()->ShowMainUI(true);
            return;
        case 8:
            Show(false);
            CZhouHuanRenWuUI::open();
            return;
        case 11: {
            pk::U2GS_RequestEnterTempleMap enter;
            enter.Send();
            Show(false);
            return;
        }
        case 9:
        case 10: {
            // The arena hub: the master contest or the ladder.
            CChampionMainUI* hub = CChampionMainUI::instance();
            hub->ShowMainUI();
            // Parameter 9 opens page 0 and 10 opens page 2. The hub is shown first and then
            // switched to its page.
            hub->SwithPage(param == 9 ? 0 : 2);
            Show(false);
            return;
        }
        case 2:
            CExpActivity::instance()->showEnterMapUI(true);
            Show(false);
            return;
        case 12: {
            // The guessing room.
            RealRoom* room = RealRoom::instance();
            room->enterRoom(room->gtOriginGuess());
            Show(false);
            return;
        }
        case 13:
            // A set flag shows the tip and returns before anything is opened or closed; the next
            // two entries follow the same pattern with their own bits.
            if (worldFlag(10)) {
                tip(1547);
                return;
            }
            CCrossGuildUI::instance()->show(true);
            Show(false);
            return;
        case 14: {
            if (worldFlag(11)) {
                tip(1547);
                return;
            }
            pk::U2GS_enterCrossBoss enter;
            enter.Send();
            Show(false);
            return;
        }
        case 15:
            if (worldFlag(12)) {
                tip(1547);
                return;
            }
            // The dialogue closes without waiting for the answer. MsgJoinMelee gets null for both
            // of its arguments and needs nothing from the dialogue, so it can run after the window
            // is gone.
            MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3535), MessageBoxUI::kYesNo,
                                       &MsgJoinMelee, nullptr, nullptr, 34);
            Show(false);
            return;
        default:
            return;
    }
}

void MsgJoinMelee(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_EnterCrossWaterMap enter;
    enter.Send();
}

// Picks the follow-up from the state the quest has now: done after a hand-in, in progress or ready
// after an accept. A scene or story comes first, then actions tied to the first aim's type, then
// either the walk to the next step or a redrawn entry list.
void CNPCMissionUI::processTaskDialogAck(int taskId) {
    CTask* t = CTaskMgr::GetTask(taskId);
    if (!t) return;
    const int s = t->state;
    const int slot = sceneSlot(*t, s);
    const int scene = slot >= 0 ? t->scenarioIds[slot] : 0;
    // Starts the scene if the slot belongs to the given state and m_scenePlayed is not set. The
    // flag is set only when the scene really started, so a refused scene lets the steps below go
    // on.
    auto play = [&](int state) {
        if (scene && !m_scenePlayed && slot >= 0 && t->scenarioTriggers[slot] == state && startScene(scene)) {
            m_scenePlayed = true;
            return true;
        }
        return false;
    };
    if (s == TASKSTATE_DONE) {
        // Once a scene runs, nothing more is done here; HandleScenarioEvent rebuilds or closes the
        // dialogue when it ends.
        if (play(TASKSTATE_DONE)) return;
        if (storyStarts(t->commitStory)) {
            m_storyCounter = 0;
            processCompleteStoryDialog(taskId);
            return;
        }
        if (OrderNpcDialogList(state().getUINpcID()).empty()) {
            Show(false);
            return;
        }
    } else if (s == TASKSTATE_IN_PROGRESS || s == TASKSTATE_READY) {
        // The slot was chosen for the current state, so at most one of these two calls can start a
        // scene. Their results are ignored: unlike after a hand-in, the story and list steps go on
        // at once.
        if (s == TASKSTATE_IN_PROGRESS) play(TASKSTATE_IN_PROGRESS);
        play(TASKSTATE_READY);
        if (storyStarts(t->acceptStory)) {
            // showStoryLine draws the line this counter points at, so it must be reset before a
            // new story starts.
            m_storyCounter = 0;
            processAcceptStoryDialog(taskId);
            return;
        }
        // 0 stands for a quest without aims, so the branch for type 18 below can read aims[0].
        const int type = t->aims.empty() ? 0 : t->aims[0].type;
        if (type == 5 && s == TASKSTATE_IN_PROGRESS) {
            Show(false);
            // The bag opens (or closes) for the item the aim asks for.
            if (ItemPage* bag = ItemBag::instance()->getBagPage()) bag->show(!bag->isVisable());
            return;
        }
        // These aim types just close the dialogue; no walk is started for them.
        if (type == 16 || type == 17 || type == 19 || type == 20) {
            Show(false);
            return;
        }
        if (type == 18) {
            Show(false);
            NpcStore::instance()->updateUI(t->aims[0].targetId);
            return;
        }
        // A reference, not a copy: nothing between here and the loop below may reorder the
        // entries.
        const std::vector<int>& list = OrderNpcDialogList(state().getUINpcID());
        bool doneHere = list.empty();
        // An empty list already means there is nothing left to do here. Otherwise a finished quest
        // delivered to this same NPC also counts as done, unless the check below finds a reason to
        // stay.
        if (!doneHere && t->isTaskFinish() && t->deliverNpcId == state().getUINpcID()) {
            doneHere = true;
            // Another accepted quest still gathering the same target keeps the dialogue here.
            const int source = t->aims.empty() ? 0 : t->aims[0].sourceId;
            for (int other : CTaskMgr::instance()->GetAcceptedTask()) {
                const CTask* o = CTaskMgr::GetTask(other);
                if (!o || o == t || o->aims.empty()) continue;
                // Only first aims are compared. If this quest used source 200 and another accepted
                // one has 3 of 10 from source 200, then 3 < 10 and the dialogue stays.
                if (o->aims[0].sourceId == source && o->aims[0].haveCount < o->aims[0].needCount) {
                    doneHere = false;
                    break;
                }
            }
        }
        if (doneHere) {
            Show(false);
            dealTaskAutoRun(taskId);
            return;
        }
        // A quest in progress keeps the dialogue open only if at least one listed quest can be
        // accepted now; otherwise the hero is sent on. A ready quest skips this test and falls
        // through to the redraw.
        if (s == TASKSTATE_IN_PROGRESS) {
            bool canAcceptOne = false;
            for (int id : list) {
                const CTask* o = CTaskMgr::GetTask(id);
                if (o && o->CanAccept() == TASK_ACCEPT_OK) canAcceptOne = true;
            }
            if (!canAcceptOne) {
                Show(false);
                dealTaskAutoRun(taskId);
                return;
            }
        }
    } else {
        return;
    }
    // The list was refreshed by OrderNpcDialogList above, and its first entry becomes the selected
    // one.
    UpdateTaskList(m_dialogList.empty() ? 0 : m_dialogList.front(), false, false);
}

// Shows one story line at a time: the text goes into the description and a single answer button
// replaces the entry list. The button's tag carries the quest id to the tap handler, which calls
// storyDone and so comes back here for the next line.
void CNPCMissionUI::showStoryLine(int taskId, bool accept) {
    UI* root = dialogRoot();
    const CTask* t = CTaskMgr::GetTask(taskId);
    if (!root || !t) return;
    const std::vector<CTaskStoryDesc>& story = accept ? t->acceptStory : t->commitStory;
    // A counter outside the story leaves the window as it is, since this runs before any widget is
    // cleared.
    if (m_storyCounter < 0 || m_storyCounter >= static_cast<int>(story.size())) return;
    const CTaskStoryDesc& line = story[static_cast<size_t>(m_storyCounter)];
    if (UIScrollView* desc = childAs<UIScrollView>(root, "MissionDesc")) {
        desc->removeAllChildrenWithCleanup(true);
        richBlock(desc, line.text, 10);
    }
    UIScrollView* list = childAs<UIScrollView>(root, "tasklist");
    if (!list) return;
    // The old entries go, so the answer is the only thing left to tap in this list.
    list->removeAllChildrenWithCleanup(true);
    list->SetScrollType(ScrollViewType_Vertical);
    UI* button = plainWidget("story", "tittle_line.png", 455, 62);
    if (!button) return;
    button->setText(line.subText);
    if (UIText* label = button->getUIText()) label->setTxShadowType(TXT_SHODOW_NONE);
    // Measured up from the bottom of the list: with a list 300 high, y is 300 - 6 - 60 = 234.
    button->setPosition(0, list->getHeight() - 6 - 60);
    button->setEvent(TEventType_TouchEnded, accept ? &onChooseAcceptStory : &onChooseFinishStory, nullptr);
    list->addChild(button, 0, taskId);
    button->setTag(taskId);
}

void CNPCMissionUI::processAcceptStoryDialog(int taskId) {
    showStoryLine(taskId, true);
}

void CNPCMissionUI::processCompleteStoryDialog(int taskId) {
    showStoryLine(taskId, false);
}

// Runs when a story's answer is tapped. While lines remain it shows the next one; after the last,
// a hand-in story tries its scenes, and then the dialogue lists what is left at this NPC or closes
// and sends the hero on.
void CNPCMissionUI::storyDone(int taskId, bool accept) {
    CTask* t = CTaskMgr::GetTask(taskId);
    if (!t) return;
    const std::vector<CTaskStoryDesc>& story = accept ? t->acceptStory : t->commitStory;
    // Checked before counting up, so the counter never passes the last line. With 3 lines it goes
    // 0, 1, 2, and the third tap finds 3 < 3 false and ends the story.
    if (m_storyCounter + 1 < static_cast<int>(story.size())) {
        ++m_storyCounter;
        showStoryLine(taskId, accept);
        return;
    }
    if (!accept) {
        // Tries the quest's scene ids in order, without looking at their triggers or at
        // m_scenePlayed, and stops at the first that starts. HandleScenarioEvent then takes over
        // when that scene ends.
        for (int scene : t->scenarioIds) {
            if (scene && startScene(scene)) {
                t->hasScenario = true;
                return;
            }
        }
    }
    // The test on the returned list also guards front() on the next line, which relies on
    // OrderNpcDialogList refilling m_dialogList.
    if (!OrderNpcDialogList(state().getUINpcID()).empty()) {
        UpdateTaskList(m_dialogList.front(), false, false);
    } else {
        Show(false);
        // After an accepted quest this starts the next walk. dealTaskAutoRun has no case for a
        // done quest, so after a hand-in the dialogue merely closes.
        dealTaskAutoRun(taskId);
    }
}

void onChooseAcceptStory(UI* button, void*) {
    // The tag is read before storyDone runs, because showing the next line removes this button
    // from the list. Nothing may use the button after the call.
    if (button) CNPCMissionUI::object().storyDone(button->getTag(), true);
}

void onChooseFinishStory(UI* button, void*) {
    if (button) CNPCMissionUI::object().storyDone(button->getTag(), false);
}

// Other scene events are ignored. At the end the entries are rebuilt for the NPC the state names
// at that moment; with none left the window closes, and unlike storyDone no walk is started.
void CNPCMissionUI::HandleScenarioEvent(ScenarioEventType event) {
    if (event != ScenarioEvent_End) return;
    if (!OrderNpcDialogList(state().getUINpcID()).empty()) {
        UpdateTaskList(m_dialogList.front(), false, false);
    } else {
        Show(false);
    }
}

void CNPCMissionUI::GoAction(int sceneId) {
    // Goes through the stop button's own handler, so the auto play ends the same way as by a tap.
    if (autoPlayRunning()) OnBtnStopHangUp(nullptr, nullptr);
    startScene(sceneId);
}

// Sends the hero to the NPC that gives the quest, to the NPC that takes it back, or to its current
// aim, depending on state. Nothing happens while m_mapState is set, during auto play, or for a
// quest without aims.
void CNPCMissionUI::dealTaskAutoRun(int taskId) {
    if (m_mapState || autoPlayRunning()) return;
    const CTask* t = CTaskMgr::GetTask(taskId);
    if (!t || t->aims.empty()) return;
    switch (t->state) {
        case TASKSTATE_CAN_ACCEPT:
            resetForWalk();
            walkTo<AutoDialogTask>(t->acceptMapId, t->acceptX, t->acceptY, ACTORTYPE_NPC, t->acceptNpcId);
            return;
        case TASKSTATE_READY:
            resetForWalk();
            // -1 means there is no NPC to walk to. The reset has already run, so the earlier walk
            // and target are gone even though no new walk starts.
            if (t->deliverNpcId == -1) return;
            walkTo<AutoDialogTask>(t->deliverMapId, t->deliverX, t->deliverY, ACTORTYPE_NPC, t->deliverNpcId);
            return;
        case TASKSTATE_IN_PROGRESS:
            dealAcceptTaskAim(taskId);
            return;
        default:
            return;
    }
}

// Can also be called directly, so it checks the state and the auto play again, but not m_mapState.
// Talk, fight and collect aims each get their own kind of walk; for other aims the reset is all
// that happens.
void CNPCMissionUI::dealAcceptTaskAim(int taskId) {
    const CTask* t = CTaskMgr::GetTask(taskId);
    if (!t || t->state != TASKSTATE_IN_PROGRESS || autoPlayRunning()) return;
    resetForWalk();
    SkillFilterModule::instance().FilterFinish();
    // The current aim may be a later one, so the index is checked against the list instead of
    // taking the first aim as the dialogue code does.
    const int index = t->getAimIndex();
    if (index < 0 || index >= static_cast<int>(t->aims.size())) return;
    const CTaskAim& aim = t->aims[static_cast<size_t>(index)];
    if (aim.talkFlag == 1 || aim.type == 21) {
        // Without a dungeon map the hero walks to an NPC: for type 21 back to the one who gave the
        // quest, otherwise to the NPC whose id is in param15 at the aim's own position. A hero
        // already on the dungeon's map is left where he is.
        if (aim.copyMapId == 0) {
            if (aim.type == 21) {
                walkTo<AutoDialogTask>(t->acceptMapId, t->acceptX, t->acceptY, ACTORTYPE_NPC, t->acceptNpcId);
            } else {
                walkTo<AutoDialogTask>(aim.mapId, aim.x, aim.y, ACTORTYPE_NPC, aim.param15);
            }
        } else if (world::mapId() != aim.copyMapId) {
            // The daily window opens on the dungeon (page 5 alone, 6 for a party).
            const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(aim.copyMapId);
            CDailyUI* daily = CDailyUI::instance();
            // A limit of 2 or more players gives page 6; a limit of 1, or a map without a record,
            // gives page 5. The window is shown before the dungeon is selected and its details are
            // filled in.
            daily->show(true, map && map->maxPlayerCount >= 2 ? 6 : 5, false);
            daily->setSelectedCopyMap(aim.copyMapId);
            daily->updateCopyMapDetailUI(aim.copyMapId);
        }
        return;
    }
    if (aim.type == 2 || aim.type == 4) {
        Show(false);
        // A fulfilled count still closes the dialogue but starts no walk. The monster's id comes
        // from sourceId for type 4 and from targetId for type 2.
        if (aim.haveCount < aim.needCount)
            walkTo<AutoFightTask>(aim.mapId, aim.x, aim.y, ACTORTYPE_MONSTER,
                                  aim.type == 4 ? aim.sourceId : aim.targetId);
        return;
    }
    if (aim.type == 3) {
        Show(false);
        // As with the fight aims, the walk starts only while something is still to be collected.
        if (aim.haveCount < aim.needCount)
            walkTo<AutoCollectTask>(aim.mapId, aim.x, aim.y, ACTORTYPE_COLLECTION, aim.sourceId);
    }
}

// True means refused, with the tip already shown. The two filters cover different quest ids, so at
// most one of them can speak up for a quest.
bool CNPCMissionUI::isFilterTask(CTask* task) {
    return digongFilter(task) || digong_team_Filter(task);
}

// Checks the hero alone. For quest 4011 the need is 60, so level 55 is refused with a tip naming
// 60, while level 60 passes. Without a hero it returns false, so callers must test for the hero
// themselves.
bool CNPCMissionUI::digongFilter(CTask* task) {
    if (!task) return false;
    const int need = guardLevel(task->id, 4008, 4011, 4012);
    const Charactor* h = hero();
    if (!need || !h || h->getLevel() >= need) return false;
    MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(2003).c_str(), need));
    return true;
}

// Every member level supplied must reach the need. For quest 4013 the need is 60, so a party of 65
// and 58 is refused because of the 58. The hero's own level counts only if g_partyLevels includes
// it.
bool CNPCMissionUI::digong_team_Filter(CTask* task) {
    if (!task) return false;
    const int need = guardLevel(task->id, 4009, 4013, 4014);
    if (!need) return false;
    const std::vector<int> members = g_partyLevels ? g_partyLevels() : std::vector<int>();
    // A party of nobody passes the first guard dungeon only.
    bool refused = members.empty() && need != 50;
    for (int level : members) {
        if (level < need) refused = true;
    }
    // Placed after the loop, so the tip appears once however many members are too low.
    if (refused) MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(2004).c_str(), need));
    return refused;
}
