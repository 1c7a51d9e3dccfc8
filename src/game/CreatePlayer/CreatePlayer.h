#pragma once
// Game state 7, character creation: a carousel of job cards (table "playjianli"), a name (typed
// or random) and the centre card's class and sex go to the game server; its next character
// list enters the game with the new character.

#include <memory>
#include <string>
#include <vector>

#include "UI/UI/UIManager.h"
#include "common/GameState.h"
#include "common/RunState.h"
#include "engine/Geometry.h"
#include "game/CreatePlayer/CreatePlayerCfg.h"
#include "protocol/player_fwd.h"

class UI;
class UIEditNew;
namespace eng {
class Touch;
}

// The client's rule for character names: 1 acceptable, -1 too long, -2 too short, -3 a
// forbidden character (the character test comes first; lengths are GBK bytes).
int CheckName(const char* name);

// The carousel's stops in the card area (x); the ring of positions runs from left - 200 to
// right + 200.
struct CreatePlayerStops {
    float centre = 0.f;
    float left = -400.f;
    float right = 400.f;
    static constexpr float kHalfSpacing = 200.f;
};

enum CreatePlayerPostionState {
    CreatePlayerPostionState_Moving = 0,  // shown, dragged
    CreatePlayerPostionState_Placed = 1,  // shown at a stop
    CreatePlayerPostionState_Parked = 2,  // hidden
};

// One job card: a plain root in the card area holding "ZOR_JLList.ui".
class CreatePlayerUIData {
public:
    // Builds the card's widgets under `area`; `main` is the creation layout (dots, "Job1/2").
    bool LoadUI(UI* main, UI* area, bool openBaiHuo, const CreatePlayerStops& stops);
    void SetData(const CreatePlayerCfgData& row) { m_Data = row; }
    const CreatePlayerCfgData& GetData() const { return m_Data; }
    UI* GetMainUI() const { return m_pRoot; }
    UI* GetMainHeadUI() const { return m_pLayout; }
    UI* GetTouchUI() const { return m_pTouch; }
    void SetScale(float scale);
    void SetBaseSize(int w, int h);
    void SetPositionX(float x);
    void SetPositionMoveX(float dx);
    void SetMoveX(float dx) { SetPositionMoveX(dx); }
    float GetX() const { return m_fX; }

private:
    // Scale, size, x, the card layout's shift and the background's alpha.
    void applyLook(float scale, float x, int alpha);

    UI* m_pRoot = nullptr;
    UI* m_pLayout = nullptr;
    UI* m_pHead = nullptr;
    UI* m_pBJ = nullptr;
    UI* m_pTouch = nullptr;
    UI* m_pDot = nullptr;
    UI* m_pJob1 = nullptr;
    UI* m_pJob2 = nullptr;
    int m_iBaseWidth = 0;
    int m_iBaseHeight = 0;
    float m_fX = 0.f;
    CreatePlayerStops m_Stops;
    CreatePlayerCfgData m_Data;
};

// One node of the carousel ring; owns its card.
class CreatePlayerUIDataList {
public:
    bool Init(const CreatePlayerCfgData& row, UI* main, UI* area, bool openBaiHuo,
              const CreatePlayerStops& stops);
    void UnInit() { m_pCard.reset(); }
    void SetState(CreatePlayerPostionState state);
    CreatePlayerPostionState GetState() const { return m_eState; }
    void SetPositionX(float x) {
        if (m_pCard) m_pCard->SetPositionX(x);
    }
    void SetMoveX(float dx) {
        if (m_pCard) m_pCard->SetMoveX(dx);
    }
    void SetData(const CreatePlayerCfgData& row) {
        if (m_pCard) m_pCard->SetData(row);
    }
    const CreatePlayerCfgData* GetData() const { return m_pCard ? &m_pCard->GetData() : nullptr; }
    UI* GetMainUI() const { return m_pCard ? m_pCard->GetMainUI() : nullptr; }
    UI* GetMainHeadUI() const { return m_pCard ? m_pCard->GetMainHeadUI() : nullptr; }
    CreatePlayerUIData* GetCard() const { return m_pCard.get(); }

    CreatePlayerUIDataList* m_pNext = nullptr;
    CreatePlayerUIDataList* m_pPrev = nullptr;

private:
    std::unique_ptr<CreatePlayerUIData> m_pCard;
    CreatePlayerPostionState m_eState = CreatePlayerPostionState_Parked;
};

class CCreatePlayer : public CRunState, public UITouchHubDelegate {
public:
    // Adds itself to the UI manager's touch hub for state 7: its carousel hears every touch.
    CCreatePlayer();
    ~CCreatePlayer() override;
    void EnterState() override {
        m_bUnreadableShown = false;
        Init();
    }
    void OnUpdate(float dt) override;
    void OnDraw() override {}
    void OnDestroy() override { UnInit(); }

    void Init();
    void UnInit();
    bool onTouchBegin(eng::Touch* touch);
    bool onTouchMoved(eng::Touch* touch);
    bool onTouchEnd(eng::Touch* touch);
    // The hub's calls while this is the scene's current state; they never take the touch.
    bool hubTouchBegan(eng::Touch* touch) override;
    bool hubTouchMoved(eng::Touch* touch) override;
    bool hubTouchEnded(eng::Touch* touch) override;
    void UpdateMovePositon();
    void UpdateEndPosion();
    void SetEndPositon();
    void RandomName();
    void SendToCreatePlayer();
    void GoBackLogin();

    void setPlayers(const std::vector<pk::UserPlayerData>& players);
    const std::vector<pk::UserPlayerData>& getPlayers() const { return m_Players; }
    // Selects the first card of that class and sex as a tap does; false without one.
    bool setSelectedCard(int camp, int sex);
    UI* getMainUI() const { return m_pMain; }
    UI* getCardArea() const { return m_pArea; }
    UIEditNew* getNameInput() const { return m_pInput; }
    CreatePlayerUIDataList* getRingHead() const { return m_pHead; }
    CreatePlayerUIDataList* getSelected() const { return m_pSelected; }
    const CreatePlayerStops& getStops() const { return m_Stops; }

    static void CCreatePlayerBtnFun(UI* ui, void* data);
    static void SelectBtnFun(UI* ui, void* data);

private:
    // Every node once, from the one after the head, the head last.
    template <class F>
    void forEachNode(F f) const;
    CreatePlayerUIDataList* nearestCentre() const;
    void bringToFront(CreatePlayerUIDataList* node);
    void snapLayout();
    // A new selection: a random name when the sex changes.
    void select(CreatePlayerUIDataList* node);

    std::vector<pk::UserPlayerData> m_Players;
    bool m_bDragging = false;
    bool m_bTouchInArea = false;
    bool m_bReleased = false;
    bool m_bTapAllowed = true;
    bool m_bUnreadableShown = false;  // a layout or the class table could not be read, and that was said
    eng::Point m_LastTouch;
    UI* m_pMain = nullptr;
    UI* m_pArea = nullptr;
    UIEditNew* m_pInput = nullptr;
    float m_fMoveStep = 0.f;
    std::unique_ptr<CreatePlayerCfg> m_pCfg;
    CreatePlayerUIDataList* m_pHead = nullptr;
    CreatePlayerUIDataList* m_pSelected = nullptr;
    CreatePlayerStops m_Stops;
    int m_iFrontZ = 0;
};

void MainCallBack_GoBackToLobbyState(int);
