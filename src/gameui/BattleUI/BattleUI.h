#pragma once
// The camp battlefield: enrolment, the entry question, the main screen's battlefield button,
// the start countdown, both camps' scores, the sortable result list and the leave countdown,
// driven by a small state machine that the map loading and the server's messages move on.
//
// Widgets are looked up through their roots, and a root is used only while the UI manager
// still holds it, so that a torn-down interface never leaves a dangling widget behind.

#include <cstdint>
#include <list>
#include <string>

#include "UI/UI/PanelLife.h"
#include "game/Battle/BattleState.h"

class UI;
struct MapSettingData;
namespace pk {
struct BattleResultList;
struct GS2U_BattleGatherObj;
}  // namespace pk

struct BattleMember {
    BattleMember() = default;
    BattleMember(const BattleMember& other) = default;
    BattleMember& operator=(const BattleMember& other) = default;

    int64_t playerId = 0;
    std::string name;
    int8_t camp = 0;
    int16_t kills = 0;
    int16_t deaths = 0;
    int32_t damage = 0;
    int32_t extra = 0;  // sent by the server, not shown
};

// Greatest first; the name column sorts by player id.
bool compare_playerID(const BattleMember& a, const BattleMember& b);
bool compare_Camp(const BattleMember& a, const BattleMember& b);
bool compare_Kill(const BattleMember& a, const BattleMember& b);
bool compare_beenKiil(const BattleMember& a, const BattleMember& b);
bool compare_Damage(const BattleMember& a, const BattleMember& b);

class CBattleUI : public panelroot::Life<CBattleUI> {
public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    enum eBattleState : int {
        BATTLE_STATE_NONE = 0,
        BATTLE_STATE_ENROLLED = 1,
        BATTLE_STATE_CAN_ENTER = 2,
        BATTLE_STATE_FIGHTING = 3,
        BATTLE_STATE_END = 4,
    };
    static constexpr int kRows = 50;
    static constexpr float kLeaveSeconds = 30.f;
    static constexpr int kTournamentMap = 120;

    virtual ~CBattleUI() = default;

    // The battle's state (BattleState, which the map reads and sets directly).
    int getState() const { return BattleState::get().getState(); }
    // Values outside 0..4 change nothing; the state's event redraws the panel.
    void ChangeState(int state);
    // Draws a state just set: the buttons, the score, the enrolment and result windows.
    void onStateChanged(int state);
    void OnBattleBtnCheck();
    void ShowBattleMainBtn(bool show);
    void ShowScoreUI(bool show);
    void UpdateScoreUI();
    void OpenEnrollUI(int second, int first);
    void CloseEnrollUI();
    void Update(float dt);
    void unInit();

    void OnGS2U_sendEnrollInfo(int first, int second);
    void OnGS2U_BattleEnrollResult(int result, int mapId);
    void OnGS2U_NowCanEnterBattle(int mapId);
    void OnGS2U_EnterBattleResult(int result);
    void OnGS2U_BattleScore(int a, int b);
    void OnGS2U_BattleEnd();
    void OnGS2U_LeftOpenTime(int seconds);

    // The result list.
    void OnBattleResultList(pk::BattleResultList* msg);
    void UpdateResultUI();
    void ShowResultUI(bool show);
    void sortBy(bool (*greater)(const BattleMember&, const BattleMember&));
    void highlightRow(UI* row);
    // The leave steps shared by the list's buttons and questions.
    void leaveBattle();
    void askEntry();

    // For the panels' owners and tests.
    int getMapId() const { return m_mapId; }
    int getFirstScore() const { return m_firstScore; }
    int getSecondScore() const { return m_secondScore; }
    float getStartCountdown() const { return m_startSeconds; }
    float getLeaveCountdown() const { return m_leaveSeconds; }
    const std::list<BattleMember>& getMembers() const { return members; }
    bool isInitialised() const { return m_initialised; }
    UI* scoreRoot();
    UI* resultRoot();
    UI* startRoot();
    UI* enrollRoot();
    UI* row(int i);
    UI* highlight();
    bool hasBattleRow() const { return battleRow() != nullptr; }
    std::string getBattleName() const { return battleName(); }

private:
    CBattleUI() = default;
    friend struct panelroot::LifeAccess;
    void init();
    void buildResultList();
    const MapSettingData* battleRow() const;
    std::string battleName() const;
    void setLeaveText(const std::string& text);
    void forgetWidgets();

    UI* m_highlight = nullptr;
    std::list<BattleMember> members;
    int m_mapId = 0;
    UI* m_scoreRoot = nullptr;
    int m_firstScore = 0;
    int m_secondScore = 0;
    UI* m_resultRoot = nullptr;
    UI* m_rows[kRows] = {};
    float m_startSeconds = 0.f;
    float m_leaveSeconds = 0.f;
    UI* m_startRoot = nullptr;
    UI* m_enrollRoot = nullptr;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CBattleUI::unInit>;
};

// The score root's per-frame callback: the countdowns run while the score bar is up.
bool BattleUpdateFunc(UI* root, float dt);

// Click callbacks of the result list and the enrolment dialog.
void onNameTitleUP(UI* widget, void* data);
void onCampTitleUP(UI* widget, void* data);
void onSkillTitleUP(UI* widget, void* data);
void onDeadTitleUP(UI* widget, void* data);
void onDamageTitleUP(UI* widget, void* data);
void onResultCloseBtnUP(UI* widget, void* data);
void onResultLeaveBattleBtnUP(UI* widget, void* data);
void OnResultUIMemberCheck(UI* widget, void* data);
void OnBattleEnrollUIYes(UI* widget, void* data);
void OnBattleEnrollUINO(UI* widget, void* data);
// The main screen's "Battle1" button: the master tournament's on map 120, the battlefield's elsewhere.
void OnBtnBattleField(UI* widget, void* data);
