#pragma once
// The ladder page of the arena hub, the ladder challenge with its duel, and the duel's end.
#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "game/Duel/DuelSides.h"
#include "protocol/toplist.h"

class UI;
class AnimSFX;

// The page is built into the arena hub; the ladder's state (the running duel's sides, its
// timers) lives on the one object, made with `new` and kept for the run, and is read through
// `ladder()` whether or not the page is built.
class CChampionRankUI
    : public panelroot::Life<CChampionRankUI, panelroot::Rebuild::Never, panelroot::Keep::Forever> {
    friend struct panelroot::LifeAccess;

public:
    // The page's fixed numbers.
    static constexpr int kFreeFights = 10;
    static constexpr int kRows = 6;
    static constexpr int kDuelMap = 44;
    static constexpr float kRefreshSeconds = 5.f;
    static constexpr float kStartCountdown = 4.f;
    static constexpr float kEndCountdown = 5.f;

    // The player's own ladder record on the page.
    class MySelfInfo {
    public:
        explicit MySelfInfo(UI* root);
        void Init(UI* root);
        void SetInfo(const pk::GS2U_MyLaddersInfo* msg);
        void UpdateInfo();
        void Update(float dt);
        void ClearCDTime();
        void AddFightCount();
        std::string IntToTime(int seconds) const;
        int fightsLeft() const { return m_info.fightsBought - m_info.fightsUsed + kFreeFights; }
        const pk::GS2U_MyLaddersInfo& info() const { return m_info; }

    private:
        void drawFightsLeft();
        UI* m_text[5] = {};
        float m_countdown = 0;
        pk::GS2U_MyLaddersInfo m_info{};
    };

    // One of the six challenge targets.
    class ChallengeRankPlayerInfo {
    public:
        ChallengeRankPlayerInfo(UI* root, int index);
        void Init(UI* root, int index);
        void SetInfo(const pk::TargetLaddersInfo& info);
        void Clear();
        void UpdateInfo();
        void LoadAnimation();
        void RemoveAmination();
        void SendToFight();
        void SendToFightReady();
        void SendToFightStart();
        const pk::TargetLaddersInfo& info() const { return m_info; }
        bool hasInfo() const { return m_has; }

    private:
        int m_index = 1;
        UI* m_rank = nullptr;
        UI* m_fight = nullptr;
        UI* m_pic = nullptr;
        UI* m_name = nullptr;
        UI* m_challenge = nullptr;
        UI* m_model = nullptr;
        bool m_has = false;
        pk::TargetLaddersInfo m_info{};
    };

    static CChampionRankUI* Instance() { return instance(); }
    // The ladder as it stands, page built or not; never builds the page.
    static CChampionRankUI* ladder() { return &object(); }
    virtual ~CChampionRankUI();
    virtual long long getHeroId() const { return m_heroId; }
    virtual void setHeroId(long long id) { m_heroId = id; }
    virtual int getRankOrder() const { return m_rankOrder; }
    virtual void setRankOrder(int order) { m_rankOrder = order; }
    // Per frame, from the hub: every timer of the ladder hangs on it.
    virtual void update(float dt);

    void Init();
    bool isInit() const { return m_initialised; }
    void OpenChampionRankUI();
    void CloseChampionRankUI();
    void UnInit();
    void unInit() { UnInit(); }

    void ShowMySelfInfo(const pk::GS2U_MyLaddersInfo* msg);
    void ShowTargetLaddersInfo(const pk::GS2U_TargetLaddersInfo* msg);
    void ChampionRankBtnFun(int tag);
    void SendToReFreshPanel();
    void ShowRankRulesUI(bool show);
    void OpenHistoryRecord();
    void AddFightCount();
    void ClearCDTime();
    void SendToAddFightCount();
    void SendToClearTime();
    int GetFightMoney() const;
    int GetTimeMoney() const;
    void ClearMySelfInfoCDTime();
    void AddMySelfInfoFightCount();
    void ClearAnimation();
    MySelfInfo* myself() const { return m_myself; }
    ChallengeRankPlayerInfo* row(int index) const;
    UI* pageRoot() const { return m_root; }

    // Challenge and duel.
    void SendToFight(int index);
    bool IsCanChallenge();
    void SendToFightReady();
    void LoadBlockScreen(bool on);
    void ShowPanelIcon(bool show);
    void SetPetHeadVisible(bool show);
    void setMySet(const pk::GS2U_LadderstChallengeReadyResult* msg);
    void SetSpeed(int speed) { m_heroSpeed = speed; }
    void setTimer(bool on) { m_startRunning = on; }
    void LoadHorseAnimition();
    void UnLoadHorseAnimition();
    void LoadMyHead();
    void LoadEnemyHead();
    void UpdatePerSecond(float dt);
    void SendToFightStart();
    void ShowEnemyHp(long long id, bool on);
    void UpdateMyHp(float fraction);
    void UpdateEnemyHp(float fraction);
    void UpdateBuff(float dt);
    static void StopHeroAtk();
    int selectedTarget() const { return m_selected; }
    float startCountdown() const { return m_startCountdown; }
    bool startRunning() const { return m_startRunning; }
    // The picture the start countdown shows now.
    const std::string& startImageName() const { return m_startImageName; }
    const std::vector<std::string>& hiddenNames() const { return m_hidden; }

    // The fighters of the running ladder duel, 0 outside a duel (the duel's state, which combat
    // and the actors read directly).
    long long GetAttactID() const { return LadderDuelState::get().GetAttactID(); }
    long long GetTargetID() const { return LadderDuelState::get().GetTargetID(); }
    long long GetAttactPetID() const { return LadderDuelState::get().GetAttactPetID(); }
    long long GetTargetPetID() const { return LadderDuelState::get().GetTargetPetID(); }
    // A marked player's life fraction changed: the bar of its side follows.
    void onFighterLife(long long actorId, float fraction);

    // Duel end.
    void ShowFightEndUI(const pk::GS2U_LaddersChallengeResult* msg, bool show);
    void SendToLeaveMap();
    void onLeaveMapResult(const pk::GS2U_LaddersLeaveMapResult* msg);
    UI* endPanel() const { return m_endPanel; }
    bool endRunning() const { return m_endRunning; }
    float endCountdown() const { return m_endCountdown; }
    const std::string& endText() const { return m_endText; }

private:
    CChampionRankUI() = default;
    static constexpr auto kBuildStep = &CChampionRankUI::Init;
    static constexpr auto kReleaseStep = &CChampionRankUI::UnInit;
    // Shows the numbered text as a floating tip.
    static void tip(int text);
    // Closes the result panel; true when a panel was there (the leave request then went out).
    bool closeFightEnd();
    void buffStrip(UI* head, long long fighterId);

    long long m_heroId = 0;
    int m_rankOrder = 0;
    UI* m_root = nullptr;
    UI* m_rules = nullptr;
    UI* m_buttons[8] = {};
    UI* m_endPanel = nullptr;
    UI* m_rankChange = nullptr;
    UI* m_startImage = nullptr;
    UI* m_enemyHp = nullptr;
    UI* m_myHp = nullptr;
    int m_selected = -1;
    bool m_startRunning = false;
    float m_startCountdown = -2.f;
    std::string m_startImageName;
    std::vector<std::string> m_hidden;
    std::string m_endText;
    bool m_endRunning = false;
    float m_endCountdown = 0;
    MySelfInfo* m_myself = nullptr;
    ChallengeRankPlayerInfo* m_rows[kRows] = {};
    int m_prices[20] = {};
    int m_heroSpeed = 0;
    float m_refreshTimer = 0;
    bool m_refreshLock = false;
    AnimSFX* m_myMount = nullptr;
    AnimSFX* m_enemyMount = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CChampionRankUI::UnInit, panelroot::When::Always>;
};

void gChampionRankUIBtn(UI* widget, void* data);
void gCloseRankRulesPanel(UI* widget, void* data);
void gChampionAddFightCount(enMSG answer, void* a, void* b);
void gChampionClearTime(enMSG answer, void* a, void* b);
void onLookInfo(UI* widget, void* data);
bool gSortTarget(const pk::TargetLaddersInfo& a, const pk::TargetLaddersInfo& b);
void gCloseTianTiHistroy(UI* widget, void* data);
void gChampionFightUIBtn(UI* widget, void* data);
void MessageSendToRankUI(enMSG answer, void* row, void* b);
void gBlockRankScreen(UI* widget, void* data);
void gLeaveRankPkMap(UI* widget, void* data);
void OnLeavePKMapAsk(enMSG answer, void* a, void* b);
void gTTLeaveTeam(enMSG answer, void* a, void* b);
void gCloseRankEndUI(UI* widget, void* data);
