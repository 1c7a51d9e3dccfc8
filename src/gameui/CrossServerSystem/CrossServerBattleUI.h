#pragma once
// The cross-server battlefield window: matching, the hero's standing, the reward intervals of
// each dan grade, the daily and weekly reward claims and the openers of the two rankings.
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
class UIScrollView;
struct CrossServerAreaData;

namespace pk {
struct GS2U_PlayerCrossRankInfo;
struct GS2U_MatchState;
}  // namespace pk

class CDanAwardItem {
public:
    void init();
    void setData(int index, const CrossServerAreaData* area);
    UI* getRoot() const { return m_root; }
    int getIndex() const { return m_index; }
    int height() const { return m_height; }

private:
    UI* m_root = nullptr;
    int m_index = 0;
    int m_height = 0;
};

class CCrossServerBattleUI : public panelroot::Life<CCrossServerBattleUI> {
public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    static constexpr int kTopTitle = 3001;
    virtual ~CCrossServerBattleUI();
    virtual int getMatchState() const { return m_matchState; }
    virtual void setMatchState(int state) { m_matchState = state; }

    void show(bool show);
    bool isShow() const;
    void setIsCrossServerOpen(bool open);
    // Above level 79 the open switch follows bit 23 of world variable 1 (base info and variable
    // changes call it).
    static void followOpenSwitch();
    bool isOpen() const { return m_open; }
    void updateBattleInfo(pk::GS2U_PlayerCrossRankInfo* msg);
    void updateMatchState(pk::GS2U_MatchState* msg);
    void updateUI();
    void update(float dt);
    void showDanAward(int grade);
    void unInit();

    int displayedGrade() const { return m_grade; }
    int rank() const { return m_rank; }
    float matchingTime() const { return m_matchTime; }
    UI* getRoot() const { return m_root; }
    UI* infoPage() const { return m_info; }
    UI* matchPage() const { return m_match; }
    const std::vector<CDanAwardItem*>& awardRows() const { return m_rows; }
    // Claims are open from 8:00 to 22:59 of the server's local time.
    static bool isClaimHour(int hour) { return hour >= 8 && hour <= 22; }

private:
    CCrossServerBattleUI() = default;
    friend struct panelroot::LifeAccess;
    void init();
    int m_matchState = 0;
    UI* m_root = nullptr;
    UI* m_info = nullptr;
    UI* m_match = nullptr;
    UIScrollView* m_list = nullptr;
    std::vector<CDanAwardItem*> m_rows;
    int m_grade = 0;
    int m_rank = 0;
    float m_matchTime = 0.f;
    bool m_open = false;
    int m_shownSeconds = -1;
    bool m_packHeld = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CCrossServerBattleUI::update>;
};
