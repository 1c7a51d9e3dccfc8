#pragma once
// One entry of the daily window's lists: an activity (a daily row) or a dungeon (a map row),
// with its own small widget tree from "Daily_list.ui".

#include <cstdint>
#include <string>

class UI;
struct DailyData;
struct MapSettingData;

class CListItem {
public:
    // isCando answers.
    enum { CANDO = 0, NOT_OPEN = 1, NO_COUNT = 2, LEVEL_OUT = 3, NO_HERO = 4 };

    CListItem();
    // A free-standing widget tree from a layout file (not registered with the UI manager).
    static UI* getUI(const char* file);
    void initUI();
    void setData(const DailyData* row, int panel);
    void setData(const MapSettingData* row, int panel);
    void updateUI(int panel);
    void setSelect(bool selected);
    // 0 can be done now, 1 not open, 2 no count left, 3 level does not fit, 4 no hero.
    int isCando(std::string* windowText, int* doneOut) const;
    int doneTime() const;
    // Whether a join notice is due for this activity now (never for dungeons).
    bool check_notify(int64_t& lastNotifyTime);

    bool isFromActivity = true;
    const DailyData* dailyData = nullptr;
    const MapSettingData* mapData = nullptr;
    UI* rowUI = nullptr;
    UI* hitArea = nullptr;
    UI* nameText = nullptr;
    UI* timeText = nullptr;
    UI* countText = nullptr;
    UI* costText = nullptr;
    UI* iconImage = nullptr;
    UI* lockMark = nullptr;
    UI* levelText = nullptr;
    UI* selectMark = nullptr;
    int listIndex = 0;

private:
    void setImage(const std::string& path);
};
