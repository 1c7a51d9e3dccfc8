#pragma once
// Writes quest table files ("Data/task[_<language>].bin") from readable records.

#include <string>
#include <vector>

namespace testsupport {

struct TaskAimSpec {
    int type = 0, targetId = 0, needCount = 0, sourceId = 0;
    int param5 = 0, param6 = 0, param7 = 0, showNumber = 0, grade = 0, copyMapId = 0, param15 = 0;
    int mapId = 0, x = 0, y = 0, talkFlag = 0;
};

struct TaskSpec {
    int id = 0, acceptNpcId = 0, acceptMapId = 0, acceptX = 0, acceptY = 0;
    int deliverNpcId = -1, deliverMapId = 0, deliverX = 0, deliverY = 0;
    int kind = 0, camp = -1, minLevel = 0, maxLevel = 0, acceptLock = 0, faction = -1;
    std::string preTasks, name, acceptDesc, commitDesc;
    std::vector<TaskAimSpec> aims;
    std::vector<std::pair<int, int>> rewards;  // kind or item id, amount
    std::vector<std::pair<std::string, std::string>> acceptStory, commitStory;
    int storyValue = 0;
    std::string scenes, triggers;
    int boundMapId = 0, stars = 0;
};

std::string writeTaskRecord(const TaskSpec& t);
std::string writeTaskFile(const std::vector<TaskSpec>& tasks);

}  // namespace testsupport
