#pragma once
// The LuoYang guard battle page of the arena hub (the next battle date, the guard map's four
// rewards, the rules notice and the join button) and its in-map progress panel.
#include <string>

#include "UI/UI/PanelLife.h"

class UI;

class LYBattleUI : public panelroot::Life<LYBattleUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kGuardMap = 171;
    static constexpr int kMaxStars = 4;
    static constexpr int kCounterCap = 26;
    static constexpr int kBattleMinutes = 30;

    virtual ~LYBattleUI() = default;
    void init();
    void uninit();
    void unInit() { uninit(); }
    void setvisible(bool visible);
    void setDateSt(const std::string& text);
    void showInmap(bool show);
    void showNoticeUI(bool show);
    void setInMapData(int stars, int first, int second);
    int rewardId(int k) const { return k >= 0 && k < 4 ? m_rewards[k] : 0; }
    UI* page() const { return m_page; }
    UI* inMap() const { return m_inMap; }
    UI* notice() const { return m_notice; }

private:
    LYBattleUI() = default;
    int m_rewards[4] = {};
    UI* m_page = nullptr;
    UI* m_inMap = nullptr;
    UI* m_notice = nullptr;
    UI* m_date = nullptr;
    UI* m_stars[kMaxStars] = {};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using EnterStep = panelroot::Step<&LYBattleUI::init, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&LYBattleUI::uninit, panelroot::When::Always>;
};

void OnBtnOpenNTUI(UI* widget, void* data);
void OnBtnCloseNTUI(UI* widget, void* data);
void OnBtnJoinMap(UI* widget, void* data);
void OnBtnQuitMap(UI* widget, void* data);
void addEffectToUI(UI* cell, const std::string& icon, int quality, int itemId);
void _drawQualityEffect(UI* widget, int quality);
