#pragma once
// Quest records of the task table file: one CTask per quest with its aims, rewards and story
// lines. Static fields come from the file; the run-time fields (state, aim progress) are the
// only ones that change.

#include <string>
#include <vector>

enum TASKSTATE {
    TASKSTATE_CAN_ACCEPT = 0,
    TASKSTATE_READY = 1,
    TASKSTATE_DONE = 3,
    TASKSTATE_IN_PROGRESS = 4,
};

struct CTaskAim {
    int type = 0;
    int targetId = 0;
    int needCount = 0;
    int haveCount = 0;
    int sourceId = 0;
    int param5 = 0;
    int param6 = 0;
    int param7 = 0;
    int showNumber = 0;
    int grade = 0;
    int copyMapId = 0;
    int mapId = 0;
    int x = 0;
    int y = 0;
    int talkFlag = 0;
    int param15 = 0;
};

struct CTaskBouns {
    int kindOrItemId = 0;
    int amount = 0;
};

struct CTaskStoryDesc {
    std::string text;
    std::string subText;
};

class CTask {
public:
    int id = 0;
    int acceptNpcId = 0;
    int acceptMapId = 0;
    int acceptX = 0;
    int acceptY = 0;
    int deliverNpcId = 0;
    int deliverMapId = 0;
    int deliverX = 0;
    int deliverY = 0;
    int kind = 0;
    std::string name;
    std::string acceptDesc;
    std::string commitDesc;
    int camp = 0;
    int minLevel = 0;
    int maxLevel = 0;
    int acceptLock = 0;
    int faction = 0;
    std::vector<int> preTasks;
    int storyValue = 0;
    int stars = 0;
    std::vector<CTaskStoryDesc> commitStory;
    std::vector<CTaskStoryDesc> acceptStory;
    int scenarioIds[2] = {0, 0};
    int scenarioTriggers[2] = {0, 0};
    // Set by the dialogue when the finish story hands over to one of the scenes.
    bool hasScenario = false;
    int boundMapId = 0;
    std::vector<CTaskAim> aims;
    std::vector<CTaskBouns> rewards;
    TASKSTATE state = TASKSTATE_CAN_ACCEPT;
    int lastAimIndex = 0;

    TASKSTATE getTaskState() const { return state; }
    void setTaskState(TASKSTATE s) { state = s; }
    // Every aim fulfilled (activity aims by their bit of player variable 49).
    bool isTaskFinish() const;
    // Leading aims that reached their count: the first unfinished aim's index.
    int getAimIndex() const;
    void initAim();
    // 0 may accept, 1 may not, 2 may not while 20 quests are accepted (CTaskMgr::canAccept).
    int CanAccept() const;
    std::string getAcceptTaskDesc() const;
    std::string getCommitTaskDesc() const;
};
