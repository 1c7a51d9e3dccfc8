#pragma once
// The weekly loop task panel ("ZhouHuanMain.ui"): the three tasks the server offers (with their
// stars and ring numbers), the six ring milestones of the hero's level, the stock items that
// refresh or finish a task at once, and the ring progress of the week (up to 300 rings).
// The tasks are ordinary quests of the task manager; the server's weekly report names them.

#include <memory>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
class CTask;
namespace pk {
struct GS2U_WeekTaskInfo;
}

// One offered task (slot 1 to 3) and its widgets; its buttons' requests are in
// ZhouHuanRenWuData.cpp.
class CZhouHuanRenWuData {
public:
    static constexpr int kRefreshTag = 5;
    static constexpr int kMaxRefreshStars = 4;  // five-star tasks are not re-rolled

    void Init(int slot);
    void UpdateInfo();
    void UnInit() {}

    // Button tags 0 and 1 deliver or start, 2 finishes at once, 3 says it is done, 5 re-rolls.
    static void ZhouHuanRenWuDataBtn(UI* ui, void* data);
    void SendToRefresh();
    void SendToImmediatelyComplete();
    void SendToCompleteTast();

    int slot() const { return m_slot; }
    int taskId() const { return m_taskId; }
    bool finished() const { return m_finished; }
    bool serverFinished() const { return m_serverFinished; }
    int stars() const { return m_stars; }
    int ringNumber() const { return m_ringNumber; }
    // Keeps a server report's entry; the ring number is the panel's to set.
    void setReport(int taskId, bool finished, int stars) {
        m_taskId = taskId;
        m_serverFinished = finished;
        m_stars = stars;
    }
    void setRingNumber(int n) { m_ringNumber = n; }

    // The aim line of a task as the entry shows it (texts from the pool through the checked
    // formatter).
    static std::string aimText(const CTask& task);
    // The stem of a weekly task's icon under "Icon/laohujiicon/", empty for none.
    static std::string iconFile(int taskId);

private:
    UI* part(const char* format, int a) const;
    UI* part(const char* format, int a, int b) const;

    int m_slot = 0;
    int m_taskId = 0;
    bool m_finished = false;
    bool m_serverFinished = false;
    int m_stars = 0;
    int m_ringNumber = 0;
    UI* m_root = nullptr;
};

// One milestone (index 1 to 6): its two reward cells and the reached mark.
class ZhouHuanRenWuListData {
public:
    void Init(int index);
    void UpdateInfo();
    void UnInit() {}
    int threshold() const { return m_threshold; }
    bool filled() const { return m_filled; }

private:
    UI* m_cells[2] = {};
    UI* m_reached = nullptr;
    int m_index = 0;
    int m_threshold = 0;
    bool m_filled = false;
};

// The stock items: the instant-completion item and the refresh item with their bag counts.
class ZhouHuanRenWuItem {
public:
    void Init();
    void UpdateInfo();
    void UnInit() {}

private:
    UI* m_completeCount = nullptr;
    UI* m_refreshCount = nullptr;
};

class CZhouHuanRenWuUI : public panelroot::Life<CZhouHuanRenWuUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kRefreshItem = 5127;
    static constexpr int kCompleteItem = 5128;
    static constexpr int kMaxRings = 300;
    static constexpr int kSlots = 3;
    static constexpr int kMilestones = 6;
    // The NPC whose talk opens the panel, and the task whose level it asks for.
    static constexpr int kNpc = 152;
    static constexpr int kLevelTask = 4030;

    // The NPC dialogue asks this on a talk result: true when the NPC opens the weekly panel for
    // the hero (NPC 152, hero level at least the level task's minimum); it then calls open().
    static bool opensForNpc(int npcDataId);
    static void open() { instance()->ShowUI(true); }

    void init();
    void ShowUI(bool visible);
    void UpdateInfo();
    void SetData(const pk::GS2U_WeekTaskInfo* report);
    void UpdateSroll();
    int getStartNum() const { return m_ringCount; }
    static void ZhouHuanRenWuUIBtn(UI* ui, void* data);
    // The in-game state's teardown: entries gone, the dialogs built afresh next time.
    static void UnInit();

    bool isInit() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    CZhouHuanRenWuData* entry(int slot) const;
    const ZhouHuanRenWuListData* milestone(int index) const;
    // The bag count of an item (0 until the bag answers).
    static int bagCount(int itemId);

    ~CZhouHuanRenWuUI();

private:
    CZhouHuanRenWuUI() = default;

    int m_ringCount = 0;
    UI* m_root = nullptr;
    std::unique_ptr<ZhouHuanRenWuItem> m_item;
    std::vector<std::unique_ptr<ZhouHuanRenWuListData>> m_milestones;
    std::vector<std::unique_ptr<CZhouHuanRenWuData>> m_entries;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CZhouHuanRenWuUI::UnInit>;
};

// The weekly task messages' handlers are free functions (ZhouHuanRenWuMsg.cpp); this class
// only marks the module.
class CZhouHuanRenWuMsg {
public:
    CZhouHuanRenWuMsg() = default;
    ~CZhouHuanRenWuMsg() = default;
};
