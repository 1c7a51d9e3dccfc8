#pragma once
// The cross-server melee map's panels (score, point ranking, lottery chests, lottery result)
// and the cross-server boss countdown banner. Roots are used only while the UI manager still
// holds them; a panel whose root has gone is built again on its next access.

#include "UI/UI/PanelRoot.h"
#include "protocol/player.h"

class UI;
enum enMSG : int;

class CCrossMeleeScore : public panelroot::MapPanel<CCrossMeleeScore> {
public:
    virtual ~CCrossMeleeScore() = default;
    virtual int getScore() const { return m_score; }
    virtual void setScore(int score) { m_score = score; }
    virtual int getCount() const { return m_count; }
    virtual void setCount(int count) { m_count = count; }

    void update(float dt);
    void unInit();
    void updateScore(pk::GS2U_PlayerCrossWaterInfo* msg);
    void updatePlayerScore(pk::GS2U_PlayerCrossPointChanged* msg);
    void updateMeleeScore(pk::GS2U_CrossRaffleTimes* msg);
    float getTimeLeft() const { return m_timeLeft; }
    UI* getRoot();

private:
    friend struct panelroot::LifeAccess;
    void init();
    int m_score = 0;
    int m_count = 0;
    float m_timeLeft = 0.f;
    panelroot::ShownSecond m_shown;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CCrossMeleeScore::update>;
    using LeaveStep = panelroot::Step<&CCrossMeleeScore::unInit>;
};

class CCrossMeleeRank : public panelroot::MapPanel<CCrossMeleeRank> {
public:
    static constexpr int kRanks = 5;

    void show(bool show);
    void unInit();
    void loadAwardItem();
    void updateRankInfo(pk::GS2U_CrossPointRankInfo* msg);
    void updateUI();
    UI* getRoot();

private:
    friend struct panelroot::LifeAccess;
    void init();
    pk::GS2U_CrossPointRankInfo m_rank;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CCrossMeleeRank::unInit>;
};

class CCrossMeleeAward : public panelroot::MapPanel<CCrossMeleeAward> {
public:
    static constexpr int kChests = 4;

    void unInit();
    void openMeleeAward(int chest);
    void updateUI();
    UI* getRoot();

private:
    friend struct panelroot::LifeAccess;
    void init();

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CCrossMeleeAward::unInit>;
};

class CMeleeAwardResult : public panelroot::MapPanel<CMeleeAwardResult> {
public:
    void update(float dt);
    void unInit();
    void awardResultInfo(pk::GS2U_CrossRaffleResult* msg);
    UI* getRoot();

private:
    friend struct panelroot::LifeAccess;
    void init();

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CMeleeAwardResult::update>;
    using LeaveStep = panelroot::Step<&CMeleeAwardResult::unInit>;
};

class CCrossBossTime : public panelroot::MapPanel<CCrossBossTime> {
public:
    void update(float dt);
    void unInit();
    void updateCrossBossTime(pk::GS2U_CrossBossTime* msg);
    float getTimeLeft() const { return m_timeLeft; }
    UI* getRoot();

private:
    friend struct panelroot::LifeAccess;
    void init();
    float m_timeLeft = 0.f;
    panelroot::ShownSecond m_shown;
    bool m_shownGreen = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CCrossBossTime::update>;
    using LeaveStep = panelroot::Step<&CCrossBossTime::unInit>;
};

void onScoreRank(UI* widget, void* data);
void onScoreAward(UI* widget, void* data);
void onExitCrossMelee(UI* widget, void* data);
void MsgExitMelee(enMSG answer, void* data1, void* data2);
void onClossMeleeRank(UI* widget, void* data);
void onCloseMeleeAward(UI* widget, void* data);
void onOpenMeleeAward(UI* widget, void* data);
void msgOpenMeleeAward(enMSG answer, void* data1, void* data2);
void onCloseMeleeResult(UI* widget, void* data);
void onExitCrossBoss(UI* widget, void* data);
