#pragma once
// Panel open and close animation: a panel registers its root once, then opens and closes
// through the manager, which fades, grows and slides it into place (and back out) over a few
// frames. Exclusive panels close each other. Also the drag-to-slide group CMainUIMove.

#include <list>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"
#include "engine/TouchDispatcher.h"

class UI;

// Slide styles; the first bit present wins, tested in this order. Any other value (16) fades
// and grows without a slide.
enum UIHandleStyle {
    UIHandle_FromTop = 1,
    UIHandle_FromBottom = 2,
    UIHandle_FromLeft = 4,
    UIHandle_FromRight = 8,
    UIHandle_NoSlide = 16,
};

// One registered panel; points are in the coordinates of the panel's parent.
struct UIHandleData {
    int m_iHandleState = 0;
    UI* m_pUI = nullptr;  // not owned
    eng::Point m_OpenPos;
    eng::Point m_ClosePos;
    eng::Point m_MoveDir;
    int m_iAlpha = 254;
    float m_fMoveDis = 100.f;
    float m_fMoveSpeed = 800.f;
    float m_fMoveAddSpeed = -200.f;
    float m_fCurSpeed = 800.f;
    bool m_bOpen = false;
    bool m_bExclusive = false;
    float m_fScale = 1.f;
};

class CMainUIOpenCloseHandle {
public:
    // Opacity change per second and scale change per second of every fade.
    static constexpr float kAlphaSpeed = 1500.f;
    static constexpr float kScaleSpeed = 5.f;

    static CMainUIOpenCloseHandle* instance();
    virtual ~CMainUIOpenCloseHandle() = default;

    // Register the panel where it rests when open, before it is first opened. Null is ignored.
    void AddHandleUI(UI* ui, int style, bool exclusive);
    void DelHandleUI(UI* ui);
    UIHandleData* getUIHandleData(UI* ui);

    // Also takes the soft keyboard away from the text input holding it.
    void OpenUI(UI* ui);
    // As OpenUI, leaving the soft keyboard where it is.
    void OpenUI_Ex(UI* ui);
    void CloseUI(UI* ui);
    void Update(float dt);

    void SetHanleState(UI* ui, int style);
    void SetMoveDis(UI* ui, float dis);
    void SetMoveSpeed(UI* ui, float speed);
    void SetMoveAddSpeed(UI* ui, float accel);
    // Forgets every record (the in-game state's teardown).
    void UnInit() { m_HandleList.clear(); }

    const std::list<UIHandleData>& getHandleList() const { return m_HandleList; }

private:
    CMainUIOpenCloseHandle() = default;
    void open(UI* ui, bool takeKeyboard);
    static void _UpdateMoveData(UIHandleData& data);

    std::list<UIHandleData> m_HandleList;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CMainUIOpenCloseHandle::UnInit, panelroot::When::Always>;
};

// Where one widget of a CMainUIMove group rests in each of its two states.
struct UIMovePos {
    eng::Point m_RestPos1;
    eng::Point m_RestPos0;
    eng::Point m_Dir;  // unit vector from m_RestPos1 toward m_RestPos0
    float m_fDis = 0.f;
};

// Slides up to twelve widgets between two resting positions by a finger drag: a drag of 400
// pixels covers the whole way, a release past 80 pixels switches the state, and update()
// glides the widgets to the state's resting place. The owner fills the slots.
class CMainUIMove : public eng::TouchDelegate {
public:
    static constexpr int kSlots = 12;

    CMainUIMove();
    ~CMainUIMove() override = default;

    // The current drag distance, signed, in pixels.
    void setNonceDis(float dis);
    // The drag ended (the argument is not used).
    void endMove(float dis);
    void update(float dt);
    void unInit();

    bool m_bMoving = false;
    float m_fStartDis = 0.f;
    float m_fNonceDis = 0.f;
    UI* m_pUI[kSlots];
    UIMovePos m_MovePos[kSlots];
    int m_iState = 1;
};
