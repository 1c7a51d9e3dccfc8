#pragma once
// The intro comic: five pages built up picture by picture (slide in, fade in, or shown), with
// a button to turn the page and one to close the comic on the last page. A screen object of
// its own: the owner that runs it calls EnterState once and OnUpdate every frame.

#include <string>

#include "engine/Geometry.h"

class UI;

enum CARTOON_EFFECT_TYPE {
    CARTOON_EFFECT_NEXT_BUTTON = 0,   // "button31" shown; waits for a click
    CARTOON_EFFECT_CLOSE_BUTTON = 1,  // "button32" shown; waits for a click
    CARTOON_EFFECT_SHOW = 2,
    CARTOON_EFFECT_MOVE = 3,
    CARTOON_EFFECT_FADE_IN_OUT = 4,
    CARTOON_EFFECT_FADE_IN = 5,
};

enum CARTOON_STATE {
    CARTOON_STATE_NEXT_STEP = 0,
    CARTOON_STATE_NEXT_PAGE = 1,
    CARTOON_STATE_END = 2,
};

enum CARTOON_MOVE_DIR {
    CARTOON_MOVE_UP = 1,
    CARTOON_MOVE_DOWN = 2,
    CARTOON_MOVE_RIGHT = 3,
    CARTOON_MOVE_LEFT = 4,
};

enum CARTOON_START_POS {
    CARTOON_START_GIVEN = 0,
    CARTOON_START_1 = 1,
    CARTOON_START_2 = 2,
    CARTOON_START_3 = 3,
    CARTOON_START_4 = 4,
};

class CCartoonPart {
public:
    CCartoonPart(std::string image, eng::Point position, eng::Point offset, float duration,
                 CARTOON_START_POS startPos, CARTOON_EFFECT_TYPE effect, CARTOON_STATE state,
                 CARTOON_MOVE_DIR direction, float speed);
    // Start and end from the widget's size and the window (pages centred on 960 x 640).
    void initUI();

    std::string m_strImage;
    UI* m_pUI = nullptr;
    std::string m_strUIName;  // the widget's root name with the UI manager
    eng::Point m_Position;    // the given place (design points)
    eng::Point m_Start;
    eng::Point m_End;
    eng::Point m_Offset;
    CARTOON_EFFECT_TYPE m_eEffect;
    float m_fDuration;
    CARTOON_STATE m_eState;
    CARTOON_MOVE_DIR m_eDirection;
    float m_fSpeed;
    CARTOON_START_POS m_eStartPos;
};

constexpr int kCartoonPageCount = 5;
// The parts of a page and their count.
CCartoonPart* CartoonPage(int page, int* count);

class CartoonState {
public:
    static CartoonState* instance();
    virtual void EnterState();
    virtual void OnUpdate(float dt);
    virtual void OnDraw() {}
    virtual void OnDestroy() {}
    virtual ~CartoonState();

    void ForceSwitch();
    void LeavePart();
    void LeaveState();
    void MakeCartoonUI();
    void ReleaseUI();
    void Fade(float dt);
    void MoveTo(CARTOON_MOVE_DIR direction, float dt);

    bool isActive() const { return m_iActive == 1; }
    int getPage() const { return m_iPage; }
    int getStep() const { return m_iStep; }
    int getAlpha() const { return m_iAlpha; }
    UI* getBackdrop() const { return m_pBack; }
    UI* getButtons() const { return m_pButtons; }

private:
    CartoonState() = default;
    CCartoonPart* currentPart();

    UI* m_pBack = nullptr;
    UI* m_pButtons = nullptr;
    int m_iActive = 0;
    int m_iPage = 0;
    int m_iStep = 0;
    float m_fElapsed = 0.0f;
    int m_iAlpha = 0;
    int m_iFadePhase = 0;
    float m_fHoldTime = 0.0f;
    int m_iPicture = 0;
};

void ClickForceButton(UI* ui, void* data);
