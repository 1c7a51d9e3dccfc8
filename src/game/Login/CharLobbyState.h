#pragma once
// Game state 6, the character lobby: the account's characters on the chosen game server,
// entering the game, deleting a character after typing its name, renaming, and the way to
// character creation. Also the game-server answers that lead into and out of the lobby.

#include <string>
#include <vector>

#include "common/GameState.h"
#include "common/RunState.h"
#include "protocol/player_fwd.h"

class UI;
class UIScrollView;
class CreatePlayerInfo;
enum enMSG : int;

struct RolePlayerRunPosition {
    int x = 0;
    int y = 0;
    void addX() { x += 10; }
};

enum RolePlayerAnimPosition {
    RolePlayerAnimPosition_Start = 0,
    RolePlayerAnimPosition_Stand = 1,
    RolePlayerAnimPosition_Exit = 2,
};

// One slot of the list ("login_ZORList.ui"); the widgets belong to the slot's root.
class CCharLobbySelectPlayer {
public:
    void IsClick(bool selected);
    void UnInit();
    void UpdateInfo() {}

    UI* m_pButton = nullptr;
    UI* m_pName = nullptr;
    UI* m_pClass = nullptr;
    UI* m_pHead = nullptr;
    UI* m_pPortrait = nullptr;
    UI* m_pLevel = nullptr;
    UI* m_pBack = nullptr;
    UI* m_pSelectBack = nullptr;
    UI* m_pRename = nullptr;
    UI* m_pRoot = nullptr;
    bool m_bSelected = false;
    pk::UserPlayerData* m_pPlayer = nullptr;
};

class CCharLobbyState : public CRunState {
public:
    CCharLobbyState();
    ~CCharLobbyState() override;
    void EnterState() override {}
    void OnUpdate(float dt) override;
    void OnDraw() override {}
    void OnDestroy() override { UnInit(); }

    void SetUserPlayerData(const std::vector<pk::UserPlayerData>& players);
    void Init();
    void UnInit();
    void SetSelectPlayer(int index, bool fromTap);
    void LoginGame();
    void OpenDeletePlayerUI();
    void DeletePlayer();
    void DeletePlayerResult(long long id, int result);
    void ChangePlayerName(CCharLobbySelectPlayer* slot);
    void ChangeNameSucc(long long id);
    void GoBackUI();
    void RunSreen() { m_bCut = true; }
    void SetCut(bool on) { m_bCut = on; }
    bool GetCut() const { return m_bCut; }
    void OpenEnterBtn();
    const RolePlayerRunPosition& GetRolePlayerRunPosition(RolePlayerAnimPosition p) const {
        return m_RunPos[p];
    }

    std::vector<pk::UserPlayerData>& getUserPlaysers() { return m_Players; }
    UI* getConfimDeleteActor() const { return m_pDeletePanel; }
    const std::string& getToDeleteActorStr() const { return m_strDeleteText; }
    const std::string& getNameToDelete() const { return m_strDeleteName; }
    int getSelectedIndex() const { return m_iSelected; }
    const std::vector<CCharLobbySelectPlayer*>& getSlots() const { return m_Slots; }
    UI* getRoot() const { return m_pRoot; }
    UI* getButton(int i) const { return (i >= 0 && i < 3) ? m_pButtons[i] : nullptr; }
    static constexpr int kFigureSlots = 8;
    // The running figures (null where free) and the one of the selected character.
    CreatePlayerInfo* getFigure(int i) const { return (i >= 0 && i < kFigureSlots) ? m_Figures[i] : nullptr; }
    CreatePlayerInfo* getCurrentFigure() const { return m_pCurFigure; }

private:
    std::string m_strDeleteName;
    std::vector<pk::UserPlayerData> m_Players;
    int m_iSelected = -1;
    UI* m_pDeletePanel = nullptr;
    std::string m_strDeleteText;
    RolePlayerRunPosition m_RunPos[3];
    UI* m_pRoot = nullptr;
    UI* m_pButtons[3] = {nullptr, nullptr, nullptr};
    UI* m_pStage = nullptr;
    UIScrollView* m_pSlotList = nullptr;
    std::vector<CCharLobbySelectPlayer*> m_Slots;
    bool m_bCut = false;
    CreatePlayerInfo* m_Figures[kFigureSlots] = {};  // owned
    CreatePlayerInfo* m_pCurFigure = nullptr;
    void clearFigures();
    UI* m_pBackground = nullptr;
};

bool gSortUserPlayerData(const pk::UserPlayerData& a, const pk::UserPlayerData& b);
void gCharLobbyBtnFun(UI* ui, void* data);
void gSelectRolePlayerBtnFun(UI* ui, void* data);
void onBtnChangePlayerName(UI* ui, void* data);
void OnMsgBoxConfimDel(UI* ui, void* data);
void OnMsgBoxCancelDel(UI* ui, void* data);
void OnMsgBoxIsDelPlayer(CCharLobbyState* lobby);
void LoginResultAsk(enMSG msg, void* a, void* b);
void onMsgBoxConvertRMB(enMSG msg, void* a, void* b);
void MainCallBack_ChangeToCreatePlayerState(int);
void MainCallBack_ChangeToLoginState(int);
// The body text of a refused game-server login; 0 when the result shows no box.
int GameLoginResultText(int result);
// Sends the enter-game request for a character and remembers it for the reconnect.
void SendEnterGame(long long playerId);
// The creation screen's back button: its stored characters shown as the character list would
// show them, an empty list included.
void ShowStoredCharacterList(pk::GS2U_UserPlayerList* msg);
