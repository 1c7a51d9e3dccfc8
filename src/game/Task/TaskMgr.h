#pragma once
// The quest table: every record of "Data/task[_<language>].bin" by id, the quests of each
// NPC (giver and taker) in load order, the hero's accepted quests and the special quest
// lines the server names, the acceptance rules, the quest texts and the progress the client
// follows itself (quest items in the bag, the activity variable, bound maps).

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "common/base/Language.h"
#include "game/Task/Task.h"

namespace pk {
struct GS2U_AcceptedTaskList;
struct GS2U_CompletedTaskIDList;
struct GS2U_PlayerTaskProgressChanged;
struct GS2U_AcceptTaskResult;
struct GS2U_TalkToNpcResult;
struct GS2U_CompleteTaskResult;
struct GS2U_GiveUpTaskResult;
struct GS2U_TellRandomDailyInfo;
struct GS2U_TellReputationTask;
struct GS2U_TellPetTask;
struct GS2U_HolidayTaskInfoList;
}  // namespace pk

// Result of the acceptance test.
enum { TASK_ACCEPT_OK = 0, TASK_ACCEPT_NO = 1, TASK_ACCEPT_FULL = 2 };

struct TaskDailyRecord {
    int taskId = 0;
    int reserved = 0;
    int doneCount = 0;
};
struct TaskGuildRecord {
    int taskId = 0;
    int doneCount = 0;
};
// Words 0 and 2 are the two companion quest ids; words 1 and 3 carry each quest's two bytes
// (low byte first).
struct TaskPetRecord {
    int32_t words[4] = {0, 0, 0, 0};
};
struct TaskHolidayEntry {
    int flagBit = 0;
    int taskId = 0;
    int extra1 = 0;
    int extra2 = 0;
};

class CTaskMgr {
public:
    static constexpr int kMaxAccepted = 20;
    static constexpr int kNoOfferNpc = 152;

    static CTaskMgr* instance();
    static CTaskMgr* Instance() { return instance(); }
    static CTask* GetTask(int id) { return instance()->findTask(id); }

    bool Init();
    // Empties the accepted list and returns every record to its loaded state without reading
    // the file again.
    void unLoad();
    // Erases every record.
    void Uninit();
    // Reads the table of the run's language; 1 (an unreadable file gives no quests).
    int LoadAllTasks();
    // Parses a table image; stops at a record that the data cannot hold.
    int LoadFromData(const unsigned char* data, size_t size);

    // Splits at "&" and stores the first two numbers; missing numbers leave the slots alone.
    static void getAnimAction(const std::string& text, int* values);
    void AddMapping(int npcId, int taskId);

    CTask* findTask(int id);
    const std::map<int, CTask>& getAllTasks() const { return m_tasks; }
    // Quests of an NPC data id, or null.
    const std::vector<int>* getNpcTasks(int npcId) const;

    static std::string taskFile(Language language);

    // ---- accepted quests and offers ----
    const std::vector<int>& GetAcceptedTask() const { return m_accepted; }
    int GetAcceptTaskCount() const { return static_cast<int>(m_accepted.size()); }
    // 0 may accept, 1 may not, 2 may not while 20 quests are accepted.
    int canAccept(const CTask& task) const;
    int CanAcceptTask(int id);
    bool getTaskIsDone(int id);
    void AddTaskToList1(int id);
    void AddTaskToList1(int id, bool add);
    void RemoveTaskFromList1(int id);
    void InitialCanAcceptTask(std::list<int>* out) const;
    void UpdateDisplayTask(std::list<int>* out, TASKSTATE state);
    const std::vector<int>* GetTaskListByNpcID(int npcId) const { return getNpcTasks(npcId); }
    // Appends the NPC's quests open to the hero's camp; the second argument is not read.
    void GetTaskListByNpcIDAndCareer(int npcId, int, std::vector<int>* out);
    // -1 none, 1 a quest to accept here, 3 a quest to hand in here.
    int getNpcIcon(int npcId);

    TaskDailyRecord* getCurrentTeaTask() { return &m_daily; }
    TaskGuildRecord* getGuildTask() { return &m_guild; }
    int32_t* getTellPetTask() { return m_pet.words; }
    // One of the two companion quests the server named.
    bool isCompanionTask(int taskId) const {
        return taskId != 0 && (m_pet.words[0] == taskId || m_pet.words[2] == taskId);
    }
    std::vector<TaskHolidayEntry>* getHolidayTask() { return &m_holiday; }
    void ReleaseAllTasks() { Uninit(); }

    // ---- quest texts ----
    // The tracker line of a quest.
    std::string getTaskName(const CTask* task) const;
    // One line of progress per aim.
    std::string getDescByTask(const CTask* task) const;

    // ---- progress the client follows ----
    void updateTaskProgress(int itemId, int value);
    bool ItemIsAcceptTaskNeed(int itemId);
    int canCollectGoods(int objectDataId);
    void updateActivityTask(int value);
    // Scenes of accepted quests bound to this map that start on entry; returns their ids.
    std::vector<int> MatchTaskMapID(int mapId, int);

    // ---- requests ----
    // Sends the accept request when the quest may be accepted; otherwise its refusal code.
    int _AcceptTask(int id);
    void _CompleteTask(int id);
    void _DropTask(int id);

    // ---- messages ----
    void msg_onGMRefreshAllTask();
    void msg_onGS2U_AcceptedTaskList(const pk::GS2U_AcceptedTaskList* msg);
    void msg_onGS2U_CompletedTaskIDList(const pk::GS2U_CompletedTaskIDList* msg);
    void msg_onGS2U_PlayerTaskProgressChanged(const pk::GS2U_PlayerTaskProgressChanged* msg);
    void msg_onGS2U_AcceptTaskResult(const pk::GS2U_AcceptTaskResult* msg);
    void msg_onGS2U_TalkToNpcResult(const pk::GS2U_TalkToNpcResult* msg);
    void msg_onGS2U_CompleteTaskResult(const pk::GS2U_CompleteTaskResult* msg);
    void msg_onGS2U_GiveUpTaskResult(const pk::GS2U_GiveUpTaskResult* msg);
    void msg_onGS2U_TellRandomDailyInfo(const pk::GS2U_TellRandomDailyInfo* msg);
    void msg_onGS2U_TellReputationTask(const pk::GS2U_TellReputationTask* msg);
    void msg_onGS2U_TellPetTask(const pk::GS2U_TellPetTask* msg);
    void msg_onGS2U_HolidayTaskInfoList(const pk::GS2U_HolidayTaskInfoList* msg);
    void msg_onGS2U_ItemDailyCount() {}

    // The text number of a refused accept or hand-in result, 0 for none.
    static int acceptResultText(int result);
    static int completeResultText(int result);
    static int talkResultText(int result);
    static int dropRefusalText(const CTask& task);

private:
    void refreshMarks();
    void followFinished(CTask& task);

    std::map<int, CTask> m_tasks;
    std::map<int, std::vector<int>> m_npcTasks;
    std::vector<int> m_accepted;
    TaskDailyRecord m_daily;
    TaskGuildRecord m_guild;
    TaskPetRecord m_pet;
    std::vector<TaskHolidayEntry> m_holiday;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CTaskMgr::unLoad, panelroot::When::Always>;
};

bool _IsLanguageEnable_LocaledTask(Language language);
bool _ReloadLocaledTask();
