#pragma once
// The daily activity table ("daily"): one row per activity, keyed by its id (-1 is the quiz,
// 1 the escort, 18 the bath, 22 the weekly loop). Besides lookups it answers two clock
// questions against the server's time: is an activity open now, and is a join notice due.

#include <cstdint>
#include <map>
#include <string>
#include <utility>

struct DailyData {
    int id = 0;
    int type = 0;   // only rows of type 1 become rows of the activity list
    int level = 0;  // minimum hero level
    int partyguide = 0;
    int guideinterval = 0;  // seconds between two join notices
    int maxtimes = 0;
    int activity = 0;
    int phyPower = 0;
    int dstType = 0;
    int dstDataID = 0;  // NPC id (dstType 1), pile id (2) or dungeon map id (6)
    int flying = 0;
    int walking = 0;
    int openui = 0;
    int bonus[8] = {};
    std::string name;
    std::string time1;
    std::string time2;
    std::string time3;
    std::string partytime1;
    std::string partytime2;
    std::string briefDesc;
    std::string icon;  // ".png" appended on loading
    int onekeyfinsh = 0;
    int vip_fun_type = 0;
    int expstar = 0;
    int zorstar = 0;
    int moneystar = 0;
    int itemstar = 0;
    int taskID = 0;
    int filtrate = 0;
    std::string image;  // "Icon/UIIcon/<cell>" with its extension turned into ".wen"
    // Second of the server day at which the join-notice window last found open ends; 0 after
    // loading.
    int64_t notifyEndTime = 0;

    // Whether one of the three opening windows holds the server's time of day now; the
    // outputs (each may be null) get the sum of the last window's start and end in minutes,
    // the window text that applies and the notice text (2240 ahead, 2241 over).
    bool getTimeIsAvailable(int* spanOut, std::string* windowOut, std::string* noticeOut) const;
    bool getTimeIsAvailable(int minuteOfDay, int* spanOut, std::string* windowOut,
                            std::string* noticeOut) const;
};

class DailyCfg {
public:
    static DailyCfg* instance();
    DailyCfg();  // loads "daily"
    bool init(const char* groupName);
    const DailyData* findDailyDataByID(int id) const;
    DailyData* findDailyDataByID(int id);
    // The table itself, for scans over its rows (ascending id).
    DailyCfg* getObjectCfgMap() { return this; }
    const std::map<int, DailyData>& rows() const { return m_rows; }
    // Replaces the rows (tables made in code).
    void setRows(const std::map<int, DailyData>& rows) { m_rows = rows; }

    // (panel, daily id) of the activity a quest belongs to; (2, 0) when none names it.
    std::pair<int, int> getIDByTask(int taskId) const;
    // Whether a join notice is due for the row now. `lastNotifyTime` is the second of the server
    // day of the caller's last notice (shared over all rows it tests); a due notice moves it to
    // now and sets the row's `notifyEndTime` to the end (second of the day) of the open window.
    bool isNotifyAble(int64_t& lastNotifyTime, DailyData* row) const;
    bool isNotifyAble(int64_t& lastNotifyTime, DailyData* row, int64_t now, int heroMap) const;
    // The smallest positive guideinterval of rows with partyguide 1, at most 15 seconds.
    float getMinNotifyInternal() const;

    // The session's server clock, whole seconds.
    static int64_t serverNow();

private:
    std::map<int, DailyData> m_rows;
};

namespace daily {
// A window text "HH:MM--HH:MM" as minutes of the day; false for "0", empty or a text without
// both times.
bool parseWindow(const std::string& text, int& startMinute, int& endMinute);
// Local time of day of an absolute second, in seconds.
int secondOfDay(int64_t absolute);
}  // namespace daily
