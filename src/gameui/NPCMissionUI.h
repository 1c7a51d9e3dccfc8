#pragma once
// The NPC dialogue window ("Npc_Dialog.ui"): the hub through which quests are accepted and
// handed in and NPC functions are reached. It shows the NPC's greeting or the selected quest's
// text, the list of entries (quests to hand in, quests to accept, function entries), the
// rewards of the selected quest ("Npc_DialogList.ui" in the "null1" strip) and carries an entry
// out when the selected entry is tapped again. It also sends the hero on to a quest's next
// step (dealTaskAutoRun) and serves the main screen's quest tracker refreshes at most once a
// second. The dialogue's state (whom it talks to, the NPC it lists, shown, the click lock, the
// walk pending) is NpcDialogState, which the quest manager reads and sets; the window draws it
// and answers its events (listenToModels for the whole run, the close while its window is
// built). One object for the run; main thread only.

#include <cstdint>
#include <vector>

#include "BaseModule/Scenario/ScenarioModule.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "game/Task/NpcDialogState.h"

class CTask;
class UI;

class CNPCMissionUI : public IScenarioEventHandler, public panelroot::Life<CNPCMissionUI> {
    friend struct panelroot::LifeAccess;

public:
    // Entry tags that are no quest.
    static constexpr int kTagClose = 100001;
    static constexpr int kTagFinishStory = 100002;
    static constexpr int kTagAcceptStory = 100003;
    static constexpr int kMaxPendingRefreshes = 30;
    static constexpr float kRefreshInterval = 1.f;
    static constexpr float kClickLock = NpcDialogState::kClickLock;
    static constexpr int kRewardCells = 10;

    void HandleScenarioEvent(ScenarioEventType event) override;
    virtual int getUINpcID() { return NpcDialogState::get().getUINpcID(); }
    virtual void setUINpcID(int id) { NpcDialogState::get().setUINpcID(id); }
    virtual int getAutoRunTaskID() { return NpcDialogState::get().getAutoRunTaskID(); }
    virtual void setAutoRunTaskID(int id) { NpcDialogState::get().setAutoRunTaskID(id); }
    virtual bool getIsShowInfo() { return m_isShowInfo; }
    virtual void setIsShowInfo(bool on) { m_isShowInfo = on; }
    virtual int getStoryTaskID() { return m_storyTaskId; }
    virtual void setStoryTaskID(int id) { m_storyTaskId = id; }
    virtual int getAcceptStoryID() { return m_acceptStoryId; }
    virtual void setAcceptStoryID(int id) { m_acceptStoryId = id; }
    virtual long long getNpcActorID() { return NpcDialogState::get().getNpcActorID(); }
    virtual void setNpcActorID(long long id) { NpcDialogState::get().setNpcActorID(id); }
    virtual int getStoryCounter() { return m_storyCounter; }
    virtual void setStoryCounter(int n) { m_storyCounter = n; }
    virtual int getSelectedDialog() { return m_selectedDialog; }
    virtual void setSelectedDialog(int tag) { m_selectedDialog = tag; }
    virtual ~CNPCMissionUI() = default;

    bool getMapState() const { return m_mapState; }
    void setMapState(bool on) { m_mapState = on; }

    // Joins the dialogue's events for the whole run: the loads, the quest changes, the walks and
    // the scenes (the life table's Listen step).
    static void listenToModels();

    // ---- the window ----
    void Load(int npcId);
    // Forgets the widgets (the in-game state's teardown empties the UI layer after it).
    void UnLoad();
    void update(float dt);
    void addRec_task_short_cut();
    void Show(bool show);
    bool IsVisible();
    const std::vector<int>& OrderNpcDialogList(int npcId);
    void UpdateTaskList(int taskId, bool greet, bool selectClose);
    void setDownUI(UI* ui);
    void hideDownUI();
    // Ends the click lock at once (an accept or hand-in result arrived).
    void canClickTaskItem() { NpcDialogState::get().canClickTaskItem(); }
    bool isClickLocked() const { return NpcDialogState::get().isClickLocked(); }

    const std::vector<int>& getDialogList() const { return m_dialogList; }
    int getPendingRefreshes() const { return m_pendingRefreshes; }
    UI* getRoot();
    UI* getRewardPanel() const { return m_rewardPanel; }

    // The rebuild of the main screen's quest tracker that update() serves.
    using TrackerRefresher = void (*)();
    static void setTrackerRefresher(TrackerRefresher fn);

    // ---- entries, answers and stories ----
    void processDialog(int tag);
    void processTaskDialog(int taskId);
    void processTaskDialogAck(int taskId);
    void processAcceptStoryDialog(int taskId);
    void processCompleteStoryDialog(int taskId);
    void GoAction(int sceneId);
    void dealTaskAutoRun(int taskId);
    void dealAcceptTaskAim(int taskId);
    bool isFilterTask(CTask* task);
    bool digongFilter(CTask* task);
    bool digong_team_Filter(CTask* task);
    // The party members' levels that the party guard filter reads.
    using PartyLevels = std::vector<int> (*)();
    static void setPartyLevels(PartyLevels fn);

    // ---- rewards ----
    void UIReSetBonus(CTask* task);
    void UISetItemBonus(CTask* task, int count, bool draw);

private:
    CNPCMissionUI() = default;
    void buildRewardPanel(UI* host);
    void forgetGoneWidgets();
    // The model takes the window's shown state.
    void syncShown();
    void showWindow(bool show);
    static NpcDialogState& state() { return NpcDialogState::get(); }
    void processFunction34(int param);
    void showStoryLine(int taskId, bool accept);
    void storyDone(int taskId, bool accept);
    friend void onChooseAcceptStory(UI*, void*);
    friend void onChooseFinishStory(UI*, void*);

    bool m_isShowInfo = false;
    int m_storyTaskId = 0;
    int m_acceptStoryId = 0;
    int m_storyCounter = 0;
    int m_selectedDialog = 0;
    bool m_scenePlayed = false;
    UI* m_rewardPanel = nullptr;
    bool m_mapState = false;
    float m_refreshTimer = 0.f;
    int m_pendingRefreshes = 0;
    std::vector<int> m_dialogList;
    UI* m_downUI = nullptr;
    float m_downDelay = 0.f;
    bool m_downOn = false;

    friend void listDownEffect(UI*, void*);
    friend void listBtnDrag(UI*, void*);
    friend void onChooseDialog(UI*, void*);
    friend void OnBtnNPCCancel(UI*, void*);

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CNPCMissionUI::update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CNPCMissionUI::UnLoad, panelroot::When::Always>;
};

void CloseAllTips();
void listDownEffect(UI* entry, void*);
void listBtnDrag(UI* list, void*);
void onChooseDialog(UI* entry, void*);
void OnBtnNPCCancel(UI*, void*);
void onChooseAcceptStory(UI* button, void*);
void onChooseFinishStory(UI* button, void*);
void onBoundsItemCellClick(UI* cell, void*);
// The answer of the cross-server waterway box: 1 (yes) sends the request.
void MsgJoinMelee(enMSG answer, void*, void*);
