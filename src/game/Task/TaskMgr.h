#pragma once
// The quest table: every record of "Data/task[_<language>].bin" by id, and the quests of
// each NPC (giver and taker) in load order.

#include <map>
#include <string>
#include <vector>

#include "common/base/Language.h"
#include "game/Task/Task.h"

class CTaskMgr {
public:
    static CTaskMgr* instance();

    bool Init();
    // Returns every record to its loaded state without reading the file again.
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

private:
    std::map<int, CTask> m_tasks;
    std::map<int, std::vector<int>> m_npcTasks;
};

bool _IsLanguageEnable_LocaledTask(Language language);
bool _ReloadLocaledTask();
