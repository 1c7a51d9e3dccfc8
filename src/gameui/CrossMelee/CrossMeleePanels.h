#pragma once
// The cross-server melee map's panels (score, point ranking, lottery chests, lottery result)
// and the cross-server boss countdown banner. Roots are used only while the UI manager still
// holds them; a panel whose root has gone is built again on its next access.

#include "protocol/player.h"

class UI;
namespace panelroot {
struct PanelStore;
}
enum enMSG : int;

class CCrossMeleeScore {
public:
    static CCrossMeleeScore* Instace();
    // The panel once built, else null; never builds it.
    static CCrossMeleeScore* existing();
    virtual ~CCrossMeleeScore() = default;
    virtual int getScore() const { return m_score; }
    virtual void setScore(int score) { m_score = score; }
    virtual int getCount() const { return m_count; }
    virtual void setCount(int count) { m_count = count; }

    void show(bool show);
    void update(float dt);
    void unInit();
    void updateScore(pk::GS2U_PlayerCrossWaterInfo* msg);
    void updatePlayerScore(pk::GS2U_PlayerCrossPointChanged* msg);
    void updateMeleeScore(pk::GS2U_CrossRaffleTimes* msg);
    float getTimeLeft() const { return m_timeLeft; }
    UI* getRoot();

private:
    friend struct panelroot::PanelStore;
    void init();
    int m_score = 0;
    int m_count = 0;
    bool m_initialised = false;
    UI* m_root = nullptr;
    float m_timeLeft = 0.f;
    UI* m_shownRoot = nullptr;  // identity only: where m_shownSeconds was written
    int m_shownSeconds = -1;
};

class CCrossMeleeRank {
public:
    static constexpr int kRanks = 5;

    static CCrossMeleeRank* Instace();
    // The panel once built, else null; never builds it.
    static CCrossMeleeRank* existing();
    void show(bool show);
    void unInit();
    void loadAwardItem();
    void updateRankInfo(pk::GS2U_CrossPointRankInfo* msg);
    void updateUI();
    UI* getRoot();

private:
    friend struct panelroot::PanelStore;
    void init();
    bool m_initialised = false;
    UI* m_root = nullptr;
    pk::GS2U_CrossPointRankInfo m_rank;
};

class CCrossMeleeAward {
public:
    static constexpr int kChests = 4;

    static CCrossMeleeAward* Instace();
    // The panel once built, else null; never builds it.
    static CCrossMeleeAward* existing();
    void show(bool show);
    void unInit();
    void openMeleeAward(int chest);
    void updateUI();
    UI* getRoot();

private:
    friend struct panelroot::PanelStore;
    void init();
    bool m_initialised = false;
    UI* m_root = nullptr;
};

class CMeleeAwardResult {
public:
    static CMeleeAwardResult* Instace();
    // The panel once built, else null; never builds it.
    static CMeleeAwardResult* existing();
    void show(bool show);
    void update(float dt);
    void unInit();
    void awardResultInfo(pk::GS2U_CrossRaffleResult* msg);
    UI* getRoot();

private:
    friend struct panelroot::PanelStore;
    void init();
    bool m_initialised = false;
    UI* m_root = nullptr;
};

class CCrossBossTime {
public:
    static CCrossBossTime* instance();
    // The panel once built, else null; never builds it.
    static CCrossBossTime* existing();
    void show(bool show);
    void update(float dt);
    void unInit();
    void updateCrossBossTime(pk::GS2U_CrossBossTime* msg);
    float getTimeLeft() const { return m_timeLeft; }
    UI* getRoot();

private:
    friend struct panelroot::PanelStore;
    void init();
    bool m_initialised = false;
    UI* m_root = nullptr;
    float m_timeLeft = 0.f;
    UI* m_shownRoot = nullptr;  // identity only: where the shown time was written
    int m_shownSeconds = -1;
    bool m_shownGreen = false;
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
