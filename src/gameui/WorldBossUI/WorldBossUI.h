#pragma once
// The world boss: once a day, on a map and at a time set by the weekday. The join panel keeps
// the reminder icon on the strip while the event is near or running and takes the hero there;
// the ranking panel shows the server's list; the banner counts the event's small monsters on
// the boss's map.

#include <vector>

#include "common/Singleton.h"
#include "protocol/player.h"

class UI;

// One row of "party_boss": today's row has the id weekday * 100 + 1 (Sunday 7).
struct bossActiveCfg {
    int id = 0, week = 0, stage = 0, mapid = 0, posx = 0, posy = 0, starttime = 0, overtime = 0,
        incident1 = 0, incnum1 = 0;
};

class ActiveWorldBossJoinUI : public Singleton<ActiveWorldBossJoinUI, Tag_Singleton_Auto> {
public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    virtual ~ActiveWorldBossJoinUI() = default;

    int getConfigIDToday() const;
    const bossActiveCfg* getConfigToday() const;
    int getTargetMap() const;
    int getActiveBeginTime() const;
    int getActiveEndTime() const;
    int getSmallMonsterID() const;

    void LoadUIifNotExist();
    void Show(bool show);
    void updateUI();
    void update(float dt);
    void TraceTo();
    void FlyTo();
    void OnClose();
    void AddWorldBossIcon();
    void RemoveWorldBossIcon();
    // The reminder icon's tap: the join panel off the boss's map, else the ranking request.
    void onIconTap();
    bool isShown() const;
    // The panels are looked up by layout name each time: the UI manager drops them when the
    // in-game state ends, and no pointer outlives that.
    UI* root() const;
    // Rows made in code replace the table.
    void setRows(const std::vector<bossActiveCfg>& rows) { m_vecConfig = rows; }

    static void OnBtnTraceTo(UI*, void*);
    static void OnBtnFlyTo(UI*, void*);
    static void OnBtnBossClose(UI*, void*);

private:
    std::vector<bossActiveCfg> m_vecConfig;
};

class ActiveWorldBossRank : public Singleton<ActiveWorldBossRank, Tag_Singleton_Auto> {
public:
    virtual ~ActiveWorldBossRank() = default;
    void Load();
    void SetRankData(const pk::GS2U_RankList_New& msg);
    void Show(bool show);
    void OnClose();
    void update(float) {}
    bool IsActiveEnd() const { return true; }
    UI* root() const;
    const std::vector<pk::bossRank>& rankList() const { return m_rankList; }

    static void OnBtnRankClose(UI*, void*);

private:
    std::vector<pk::bossRank> m_rankList;
};

class woldBossMonsterKill : public Singleton<woldBossMonsterKill, Tag_Singleton_Auto> {
public:
    void Load();
    void Show(bool show);
    void update(float dt);
    void updateMonsterKill(int leftNum);
    UI* root() const;
};
