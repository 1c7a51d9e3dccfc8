#pragma once
// The companion expedition: the window with its stages page and matched-fight page, the
// companion selection for the two five-slot teams, and the overlay of the fight on the
// expedition maps (countdown, HP bars, win and fail windows). The server keeps all progress;
// the window shows its last replies and sends requests. Main thread only.

#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class Actor;
class UI;

enum ZORExpeditionType {
    ZORExpedition_PVE = 0,  // the stages page
    ZORExpedition_PVP = 1,  // the matched-fight page
};

class CZORExpedition : public panelroot::Life<CZORExpedition> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kSlots = 5;
    static constexpr int kFirstStageMap = 3500;
    static constexpr int kMatchMap = 3700;
    static constexpr int kMatchChallenges = 5;
    static constexpr int kMaxPurchases = 10;
    static constexpr int kOpponentRows = 6;
    static constexpr float kRefreshCooldown = 5.f;
    static constexpr float kStartCountdown = 4.f;
    // Maps 3500 to 3700: the stages and the matched fight.
    static bool isExpeditionMap(int mapId) { return mapId >= kFirstStageMap && mapId <= kMatchMap; }
    // The portrait of a matched opponent by class (0..3) and sex; others, monsters included,
    // show the first.
    static std::string opponentHead(int job, int sex);
    // The text shown for an operation result (a numbered text, or "MessageError:<n>").
    static std::string operResultText(int result);

    void init();
    void UnInit();
    bool isLoaded() const { return m_initialised; }

    // Once per frame: the start countdown, the refresh cooldown and the fight's HP bars.
    void update(float dt);

    // ---- window and stages ----
    // Asks the server to open the window: false from a menu, true on leaving a fight map.
    void SendToOpen(bool second);
    void SetPVEData(const pk::GS2U_ExpeditionUi* reply);
    void ShowUI(bool show);
    bool isShow() const;
    void SwichPage(ZORExpeditionType page);
    ZORExpeditionType getCurPage() const { return m_page; }
    // Redraws the current page of the open window.
    void UpdateCurPage();
    void UpdatePVE();
    void SendToEnterMap();
    void SendToReset();
    // 0..1: the stage reply's HP on the stages page, full on the matched-fight page.
    float getPetHpPrecent(int petID) const;
    // The sum of the ambit points of the hero's companions in the team.
    static int teamPoints(const int (&team)[kSlots + 1]);
    bool isStageMode() const { return m_stageMode; }

    // ---- companion selection ----
    void InitSelectZORUI();
    void ShowSelectZOR(bool show);
    void UpdateSelectHead();
    void SelectZOR(int petID);
    // Takes the current slot's companion off the current page's team.
    void TakeOff();
    bool isShangZhang(int petID) const;
    int getCurSlot() const { return m_curSlot; }
    void setCurSlot(int slot) { m_curSlot = slot; }
    // Slot 1..5 of the stage team (stage true) or the match team; 0 for empty or out of range.
    int teamMember(bool stage, int slot) const;
    void setTeamMember(bool stage, int slot, int petID);

    // ---- matched fights ----
    void UpdatePVP();
    void SendToRefresh(bool startCooldown);
    void SetPVPData(const pk::GS2U_expeditionMatchUI* reply);
    void SendToChallenge(long long targetId);
    void SendAddChallengeTime();
    // The "Add" button: the purchase box, or the tip saying why not.
    void BuyChallenge();
    float getRefreshCooldown() const { return m_refreshCooldown; }

    // ---- the fight on the map ----
    // Builds (true) or removes (false) the fight overlay.
    void PingBi(bool on);
    void SendToFightStart();
    void ShowFailUI();
    void ShowWinUI(const std::vector<pk::itemInfo>& awards);
    bool isInFight() const { return m_inFight; }
    bool isCountingDown() const { return m_countdownRunning; }
    float getStartCountdown() const { return m_startCountdown; }
    const std::vector<std::string>& getHiddenWindows() const { return m_hidden; }
    // A change away from an expedition map restores the screen.
    void onMapChanged(int lastMapId);

    UI* getWindow() const { return m_window; }
    UI* getStagePage() const { return m_stagePage; }
    UI* getMatchPage() const { return m_matchPage; }
    UI* getSelectPanel() const { return m_selectPanel; }
    UI* getFightHpPanel() const { return m_hpPanel; }
    UI* getWinWindow() const { return m_winUI; }
    UI* getFailWindow() const { return m_failUI; }

    // Click callbacks.
    static void ZORExpeditionBtn(UI* widget, void* data);
    static void ZORSelectUIShowBtn(UI* widget, void* data);
    static void ZORSelectBtn(UI* widget, void* data);
    static void ZORCloseBtn(UI* widget, void* data);
    static void ZORXiaZhen(UI* widget, void* data);
    static void ZORSendToFight(UI* widget, void* data);
    static void ZORCloseFailBtn(UI* widget, void* data);
    static void ZORCloseWinBtn(UI* widget, void* data);
    static void ZORSendToLiveMap(UI* widget, void* data);
    static void OnResetTimes(enMSG answer, void* data1, void* data2);
    static void OnBuyYuanZhengAsk(enMSG answer, void* data1, void* data2);

private:
    CZORExpedition() = default;
    int (&team(bool stage))[kSlots + 1] { return stage ? m_stageTeam : m_matchTeam; }
    const int (&team(bool stage) const)[kSlots + 1] { return stage ? m_stageTeam : m_matchTeam; }
    std::vector<pk::teamPetData> teamList(bool stage) const;
    // Tips and says no when the team is empty or none of it has life left.
    bool teamCanFight(const std::vector<pk::teamPetData>& team) const;
    void saveTeam();
    void drawSlot(UI* page, int slot, int petID, bool withHp, const char* imageName);
    void drawOpponent(int row, pk::pvpPetTeam& foe);
    void setHpClip(UI* bar, float fraction);
    void updateFightHp();

    bool m_failed = false;
    UI* m_window = nullptr;
    UI* m_stagePage = nullptr;
    UI* m_matchPage = nullptr;
    UI* m_failUI = nullptr;
    UI* m_winUI = nullptr;
    UI* m_countdownImage = nullptr;
    UI* m_selectPanel = nullptr;
    UI* m_hpPanel = nullptr;
    bool m_fromMap = false;
    float m_startCountdown = 0.f;
    bool m_countdownRunning = false;
    bool m_inFight = false;
    float m_refreshCooldown = 0.f;
    ZORExpeditionType m_page = ZORExpedition_PVE;
    pk::GS2U_ExpeditionUi m_stageData;
    pk::GS2U_expeditionMatchUI m_matchData;
    std::vector<std::string> m_hidden;
    int m_curSlot = 0;
    bool m_stageMode = true;
    int m_stageTeam[kSlots + 1] = {};
    int m_matchTeam[kSlots + 1] = {};
    std::vector<Actor*> m_actors;  // reused every frame
public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CZORExpedition::update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CZORExpedition::UnInit, panelroot::When::Always>;
};
