#pragma once
// The daily activity table ("daily"): one row per activity, keyed by its id. Only the columns
// the timed events read are kept so far: the list kind, the entry level, the name, the
// reminder icon and the destination NPC (the quiz's row is -1, the bath's 18).

#include <map>
#include <string>

struct DailyData {
    int id = 0;
    int type = 0;
    int level = 0;
    int dstDataID = 0;  // the NPC an activity's walk and fly go to
    std::string name;
    std::string icon;  // ".png" appended on loading
};

class DailyCfg {
public:
    static DailyCfg* instance();
    DailyCfg();  // loads "daily"
    bool init(const char* groupName);
    const DailyData* findDailyDataByID(int id) const;
    // Replaces the rows (tables made in code).
    void setRows(const std::map<int, DailyData>& rows) { m_rows = rows; }

private:
    std::map<int, DailyData> m_rows;
};
