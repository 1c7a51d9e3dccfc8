#pragma once
// The quest log ("MissionUI.ui"): two pages (accepted quests, quests that can be accepted
// now), each grouped into main, branch and loop quests under collapsible headers; the detail
// pane with the description and the conditions of the chosen quest; the reward strip
// ("MissionUIList.ui") and three actions: give up, walk there, teleport there. The log keeps
// no quest data of its own: every redraw reads the quest manager.

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

class CTask;
class UI;

class CMissionUI : public panelroot::Life<CMissionUI> {
    friend struct panelroot::LifeAccess;

public:
    // The groups of both pages, in list order: their expand bits in the task list type.
    static constexpr int kGroupMain = 2;
    static constexpr int kGroupBranch = 4;
    static constexpr int kGroupLoop = 8;
    // Item that allows a teleport (a VIP level does too).
    static constexpr int kTeleportItem = 5002;
    // Longest row, description and condition text.
    static constexpr size_t kMaxText = 511;

    CMissionUI();
    virtual ~CMissionUI();
    CMissionUI(const CMissionUI&) = delete;
    CMissionUI& operator=(const CMissionUI&) = delete;

    // Adds its main-menu buttons (the world's life table runs this once).

    static void addMenuButtons();

    virtual int getTaskPanelType() const { return m_taskPanelType; }
    virtual void setTaskPanelType(int type) { m_taskPanelType = type; }
    virtual int getDstMapID() const { return m_dstMapID; }
    virtual void setDstMapID(int id) { m_dstMapID = id; }
    virtual bool getIsShowInfo() const { return m_isShowInfo; }
    virtual void setIsShowInfo(bool on) { m_isShowInfo = on; }
    virtual int getTaskListType() const { return m_taskListType; }
    virtual void setTaskListType(int bits) { m_taskListType = bits; }
    virtual int getSelectedTask() const { return m_selectedTask; }
    virtual void setSelectedTask(int id) { m_selectedTask = id; }

    // Builds the window on first use, opens it and redraws the current page.
    void Load();
    // true: opens the window and shows the accepted page for the current quest; false: closes it.
    void Show(bool show);
    bool IsVisible();
    // The in-game state's tear-down: the next Load starts with only the main group expanded.
    void unInit();
    // Left whether or not it was ever loaded.
    using LeaveStep = panelroot::Step<&CMissionUI::unInit, panelroot::When::Always>;

    void setPanelLabel(int) {}
    void updateTaskPanel(int panelType, int taskId);
    void updateTaskList(int panelType, int taskId);
    void updateAcceptList(int taskId);
    void updateCanAcceptList(int taskId);
    int getCurrentTask() const { return m_currentTask; }

    // ---- detail pane ----
    void panelInit();
    void updateAcceptPanel(int taskId);
    void updateCanAcceptPanel(int taskId);
    void updateTaskCondition(int taskId);
    // The condition lines of a quest, as "completeDesc" shows them.
    static std::string conditionText(const CTask& task);
    // The description line: "<accept NPC>: <first part>" when the description has parts
    // joined by "_" and the NPC has a row, else the whole description.
    static std::string descriptionLine(const CTask& task);

    // ---- reward strip ----
    void ClearTaskBounds();
    void UIReSetBonus(CTask* task);
    void UISetItemBonus(CTask* task, int count, bool show);
    UI* getBonusStrip() const { return m_pBonusStrip; }

    // ---- teleport ----
    void taskTeleporte(int taskId);

    // At most max bytes of text, never ending inside a UTF-8 sequence.
    static std::string cutText(const std::string& text, size_t max);
    // The log's root when it is loaded.
    static UI* root();

private:
    void buildBonusStrip();
    void rebuildList(int page, int taskId);
    void fillPanel(int page, int taskId);

    int m_taskPanelType = 0;
    int m_dstMapID = 0;
    bool m_isShowInfo = false;
    int m_taskListType = 0;
    int m_selectedTask = 0;
    std::vector<int> m_vecA;
    std::vector<int> m_vecB;
    int m_currentTask = 0;
    UI* m_pBonusStrip = nullptr;
};

// Click handlers of the window (UI::setEvent, click).
void OnBtnCancel(UI* ui, void* data);
void OnBtnAcceptedTask(UI* ui, void* data);
void OnBtnCanAcceptTask(UI* ui, void* data);
void OnBtnClickMainTask(UI* ui, void* data);
void OnBtnClickSubTask(UI* ui, void* data);
void OnBtnClickLoopTask(UI* ui, void* data);
void OnBtnViewTask(UI* ui, void* data);
void OnBtnTaskDrop(UI* ui, void* data);
void OnBtnTaskFindPath(UI* ui, void* data);
void OnBtnTaskDeliver(UI* ui, void* data);
// The walk button's effect: the hero goes to the quest's next point.
void missionWalkToTask(int taskId);
