#pragma once
// The kung-fu master contest page of the arena hub and its in-map key, banner and arrows: the
// five titled seats with their holders, worship and entry, the registration, reward and rule
// windows, the two champion statues, and on the contest maps (54 to 58) the key carrier's
// banner, the arrow to him, the friend and foe name colours and the key pick-up rule.
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "game/Contest/ContestState.h"
#include "protocol/player.h"

class UI;

class ChampionUI : public panelroot::Life<ChampionUI> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    static constexpr int kSeats = 5;
    static constexpr int kFirstTitle = 1101;
    static constexpr int kRegistrationNpc = 113;

    virtual ~ChampionUI() = default;
    // The contest page's layout, loaded by the hub into its root.
    void SetUI(UI* page);
    void init();
    void ShowChampionUI(bool show);
    // On a contest map (ids 54 to 58), and whether the hero takes part in the running contest
    // (the contest's state, which the actors and the gather action read directly).
    static bool isInWuLinMap() { return ContestState::isInWuLinMap(); }
    static bool isJoinWuLin() { return ContestState::get().isJoinWuLin(); }
    void update(float dt);
    void unInit();

    void updateWuLinInfo(const pk::GS2U_KungFuMasterInfoReslut* msg);
    // The seat record of seat 0 to 4, null outside.
    const pk::kungFuMasterPlayerInfo* getWuLinPlayerData(int seat) const;
    void worshipResult(int titleId, int result);
    void enterMapResult(int result);
    void setRewardSelect(int option);
    void showReward(bool show, int value);
    void wuLinReward();
    void rewardRuesut(const pk::GS2U_KungFuMasterAwardResult* msg);
    void showApply(bool show, int index);
    void applyWuLin();
    void updateApply(const pk::GS2U_KungFuMasterRegisterInfo* msg);
    void applyWuLinResult(int result);
    void showRule(bool show);
    void updateStatueInfo(const pk::GS2U_StatueResult* msg);
    const pk::Statue& getChampionState() const { return ContestState::get().getChampionState(); }
    const pk::Statue& getWuLingState() const { return ContestState::get().getWuLingState(); }
    // The statue of a kind (1 the champion, 2 the master) for the statue NPCs, null for others.
    const pk::Statue* statueOf(int kind) const { return ContestState::get().statueOf(kind); }
    void setWuLinOpen(bool open) { ContestState::get().setWuLinOpen(open); }
    bool isWuLinOpen() const { return ContestState::get().isWuLinOpen(); }

    // The in-map side.
    bool canCollectKey() { return ContestState::get().canCollectKey(); }
    void updateKeyInfo(const pk::GS2U_KungFuMasterTime* msg);
    void setArrowWay(const pk::GS2U_KungFuMasterFlagPos* msg);
    void hideArrow(int n);
    float keyCountdown() const { return m_keyCountdown; }
    long long keyHolder() const { return m_keyHolder; }
    int rewardOption() const { return m_rewardOption; }
    int winnerValue() const { return m_winnerValue; }
    int applyIndex() const { return m_applyIndex; }
    const std::vector<pk::kungFuMasterRegisterInfo>& applyList() const { return m_applyList; }
    UI* page() const { return m_page; }
    UI* banner() const { return m_banner; }
    UI* arrows() const { return m_arrows; }
    UI* rewardWindow() const { return m_reward; }
    UI* applyWindow() const { return m_apply; }
    UI* ruleWindow() const { return m_rule; }

private:
    ChampionUI() = default;
    void dressSeat(int position, const pk::kungFuMasterPlayerInfo& rec);
    // The figure and the entry or worship button of one rank: a vacant figure for a player id of 0
    // or less.
    void dressFigure(int position, const pk::kungFuMasterPlayerInfo& rec);

    UI* m_page = nullptr;
    UI* m_reward = nullptr;
    UI* m_banner = nullptr;
    UI* m_apply = nullptr;
    UI* m_arrows = nullptr;
    UI* m_rule = nullptr;
    UI* m_models[kSeats] = {};
    pk::kungFuMasterPlayerInfo m_seats[kSeats];
    int m_rewardOption = 1;
    float m_keyCountdown = 0.f;
    long long m_keyHolder = 0;
    int m_winnerValue = 0;
    int m_bannerMinutes = -1;  // what "null23" shows, -1 before the first frame
    int m_applyIndex = 1;
    std::vector<pk::kungFuMasterRegisterInfo> m_applyList;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&ChampionUI::update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&ChampionUI::unInit, panelroot::When::Always>;
};

void onShowRule(UI* widget, void* data);
void onCloseRule(UI* widget, void* data);
void onGotoApply(UI* widget, void* data);
void onWorship(UI* widget, void* data);
void onEnterMap(UI* widget, void* data);
void onSelectMoney(UI* widget, void* data);
void onCloseReward(UI* widget, void* data);
void onWuLinReward(UI* widget, void* data);
void onCloseApply(UI* widget, void* data);
void onWuLinApply(UI* widget, void* data);
