#pragma once
// The guild boss event: the event window ("Guild_boss.ui", opened from the NPC), the point
// ranking with its two pages and award button ("Guild_boss1.ui", one "Guild_boss2.ui" row per
// entry), the in-map timer with minutes and points ("Guild_boss3.ui") and the live ranking
// ("Guild_boss4.ui", "Guild_boss5.ui" rows). Function-local singletons pointing into the UI
// tree, which owns the widgets. Main thread only.

#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/guild_fwd.h"

class UI;
class UIScrollView;
class UITree;

enum GuildBossRankType {
    GuildBossRank_First = 0,   // the award ranking, award button shown
    GuildBossRank_Second = 1,  // the other ranking, award buttons hidden
    GuildBossRank_None = 2,    // nothing drawn yet
};

class CGuildBossRankUI : public panelroot::Life<CGuildBossRankUI> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    // Forgets the widgets, then resets the other three panels.
    void UnInit();
    void ShowMainUI(bool show);
    UI* getRoot() const { return root; }

private:
    CGuildBossRankUI() = default;
    UI* rankButton = nullptr;
    UI* startButton = nullptr;
    UI* root = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CGuildBossRankUI::UnInit, panelroot::When::Always>;
};

// One row of the point ranking: a free-standing tree built from "Guild_boss2.ui".
class CGuildRankList {
public:
    CGuildRankList();
    ~CGuildRankList() = default;
    void SetData(const pk::guildPoint& entry, int rank);
    UI* getUI() const { return root; }

private:
    UI* root = nullptr;
};

class CGuildBossRankInfoUI : public panelroot::Life<CGuildBossRankInfoUI> {
    friend struct panelroot::LifeAccess;

public:
    virtual ~CGuildBossRankInfoUI();
    virtual GuildBossRankType getcurrenType() const { return currenType; }
    virtual void setcurrenType(GuildBossRankType t) { currenType = t; }
    virtual int getownPoint() const { return ownPoint; }
    virtual void setownPoint(int p) { ownPoint = p; }
    virtual bool getAwaredBtnTag() const { return awaredBtnTag; }
    virtual void setAwaredBtnTag(bool taken) { awaredBtnTag = taken; }

    void init();
    void UnInit();
    void ShowUI(bool show);
    void SetRankList(const pk::GS2U_GuildPointRank* msg);
    void UpdateRankListByType(GuildBossRankType type);
    void SetAwaredBtn(bool taken);
    void RealseList();
    UI* getRoot() const { return root; }
    const std::vector<CGuildRankList*>& getRows() const { return rows; }

private:
    CGuildBossRankInfoUI();
    GuildBossRankType currenType = GuildBossRank_None;
    int ownPoint = 0;
    bool awaredBtnTag = false;
    UI* root = nullptr;
    UI* pageButtons[2] = {};
    UI* awardButton = nullptr;
    UI* awardTaken = nullptr;
    std::vector<pk::guildPoint> listA;
    std::vector<pk::guildPoint> listB;
    std::vector<CGuildRankList*> rows;
};

class CGuildBossTimeUI : public panelroot::Life<CGuildBossTimeUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr float kMinute = 60.f;

    virtual ~CGuildBossTimeUI() = default;
    virtual bool getisTime() const { return isTime; }
    virtual void setisTime(bool on) { isTime = on; }
    virtual int getleftTime() const { return leftTime; }
    virtual void setleftTime(int minutes) { leftTime = minutes; }

    void init();
    void UnInit();
    void ShowUI(bool show);
    void SetLeftTime(int minutes);
    void SetExp(int points);
    void Update(float dt);
    UI* getRoot() const { return root; }
    float getAccumulated() const { return accumulated; }

private:
    CGuildBossTimeUI() = default;
    bool isTime = false;
    int leftTime = 0;
    UI* root = nullptr;
    UI* timeText = nullptr;
    UI* pointText = nullptr;
    float accumulated = 0.f;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CGuildBossTimeUI::Update>;
};

class CNowGuildBossRankList : public panelroot::Life<CNowGuildBossRankList> {
    friend struct panelroot::LifeAccess;

public:
    virtual ~CNowGuildBossRankList();
    virtual int getmyPoint() const { return myPoint; }
    virtual void setmyPoint(int p) { myPoint = p; }

    void init();
    void UnInit();
    void ShowUI(bool show);
    void SetList(const pk::GS2U_NowGuildPointRank* msg);
    void UpdateList();
    UI* getRoot() const { return root; }
    UITree* getTree() const { return tree; }

private:
    CNowGuildBossRankList();
    int myPoint = 0;
    UI* root = nullptr;
    std::vector<pk::guildPoint> list;
    UIScrollView* scroll = nullptr;
    UITree* tree = nullptr;
};

void OnBtnToGetGuildRank(UI* widget, void* data);
void OnBtnToOpenGuildBossActive(UI* widget, void* data);
void OnBtnSwitchPage(UI* widget, void* data);
void OnBtnAwared(UI* widget, void* data);
void OnBtnToOpenNowRankList(UI* widget, void* data);
void OnBtnCloseGuildBossUI(UI* widget, void* data);
