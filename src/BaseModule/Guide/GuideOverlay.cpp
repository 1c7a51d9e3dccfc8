// The guide overlay: the template with its focus rectangle and frame animation, the director
// beside the rectangle, the two bobbing arrow panels and the gesture host.
#include <cstddef>

#include "BaseModule/Guide/GuideModule.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/PlayerLayerCfg.h"
#include "engine/Director.h"
#include "graphics/Animation.h"

namespace {

// Played in LoadUITemplate and measured in FocusRect; both must name the same animation, or the
// frame would be scaled by another one's box.
constexpr int kFrameAnim = 63;
constexpr float kArrowStep = 0.5f;
constexpr float kArrowSwing = 20.f;
constexpr const char* kArrowLabel = "null11";
constexpr const char* kDirectionNames[4] = {"Left", "Right", "Up", "Down"};

eng::Size winSize() {
    return eng::Director::getInstance()->getWinSize();
}

void show(UI* ui, bool on) {
    if (ui) ui->setVisible(on);
}

// An arrow panel of its window: the window, the label and the panel start hidden.
UI* loadArrowPanel(const char* file, const char* panelName) {
    UI* window = UIManager::Instance()->loadUI(file, false, 0);
    UI* panel = panelroot::child(window, panelName);
    if (!panel) return nullptr;
    window->setVisible(false);
    // UseArrowPoint later turns on the panel alone, so the window and the label keep the hidden
    // state set here until a caller shows them.
    show(GuideModule::ArrowLabel(panel), false);
    panel->setVisible(false);
    panel->setIgnoreTouch(true);
    return panel;
}

UIAnimation* makeAnimation(const char* name) {
    UIAnimation* a = UIAnimation::node();
    a->setName(name);
    a->setType(7);
    a->setSize(0, 0);
    a->init();
    return a;
}

}  // namespace

// The label is looked up from the panel's window, not inside the panel, so code that moves a panel
// has to place its label as well, as FocusRect and UpdateArrowMove do.
UI* GuideModule::ArrowLabel(UI* panel) {
    UI* window = panel ? UI::asUI(panel->getParent()) : nullptr;
    return panelroot::child(window, kArrowLabel);
}

// Drops the pointers and deletes nothing. LoadUITemplate calls it first so that a failed load
// leaves no pointer to an earlier overlay; the arrow timer and anchor keep their values.
void GuideModule::forgetOverlay() {
    m_pLeftArrow = m_pRightArrow = m_pGestureHost = m_pTemplate = m_pFocusRect = nullptr;
    for (UI*& d : m_pDirections) d = nullptr;
    m_pFocusAnim = m_pDirector = nullptr;
}

// Returns 1 whether or not the template loaded, so callers learn the outcome from HasOverlay. The
// rectangle, directions, arrows and gesture host may each be null afterwards, which is why later
// code tests them one by one.
int GuideModule::LoadUITemplate() {
    forgetOverlay();
    UIManager* ui = UIManager::Instance();
    m_pTemplate = ui->loadUI("Guide.ui", false, 0);
    if (!m_pTemplate) return 1;
    m_pFocusRect = m_pTemplate->findUI("GuideRect");
    for (size_t i = 0; i < 4; ++i) m_pDirections[i] = m_pTemplate->findUI(kDirectionNames[i]);
    m_pRightArrow = loadArrowPanel("yindao2.ui", "yindao_panel11");
    m_pLeftArrow = loadArrowPanel("yindao3.ui", "yindao_panel31");
    m_pGestureHost = ui->loadUI("yindaoAnim.ui", true, 0);
    show(m_pGestureHost, false);
    for (UI* d : m_pDirections) show(d, false);
    m_pFocusAnim = makeAnimation("FocusRectAnimation");
    m_pFocusAnim->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, kFrameAnim, 1.f, -1, 0, 1);
    if (m_pFocusRect) m_pFocusRect->addChild(m_pFocusAnim);
    m_pDirector = makeAnimation("DirectorAnimation");
    m_pTemplate->addChild(m_pDirector);
    if (m_pFocusRect) {
        m_pFocusRect->setEvent(TEventType_TouchEnded, &GuideModule::onClickButton, this);
        m_pFocusRect->setPenetrateTouch(true);
    } else {
        // Without a rectangle to hold it the frame animation has no place on screen.
        m_pFocusAnim = nullptr;
    }
    m_pTemplate->setVisible(false);
    return 1;
}

// The casts cut toward zero: 10.9 becomes 10 and -10.9 becomes -10.
void GuideModule::FocusRect(float left, float right, float bottom, float top) {
    FocusRect(static_cast<int>(left), static_cast<int>(right), static_cast<int>(bottom),
              static_cast<int>(top));
}

// Turns screen coordinates into ones centred on the window by taking off half its size. In a 960 x
// 640 window, left 100, right 200, bottom 50, top 90 gives a 100 x 40 rectangle at (-380, -270).
void GuideModule::FocusRect(int left, int right, int bottom, int top) {
    const eng::Size win = winSize();
    const float halfW = win.width / 2.f;
    const float halfH = win.height / 2.f;
    if (m_pFocusRect) {
        m_pFocusRect->setSize(right - left, top - bottom);
        m_pFocusRect->setPosition(left - halfW, bottom - halfH);
        Animation* anim = m_pFocusAnim ? m_pFocusAnim->getAnimation() : nullptr;
        eng::Rect measured;
        // A box without width or height would divide by zero below. A measured box of 50 x 50
        // around a 100 x 40 rectangle gives scales 2 and 0.8; the position is the rectangle's
        // local centre, because the animation is its child.
        if (anim && anim->GetAnimRect(measured, kFrameAnim, AP_BODY) && measured.size.width > 0.f &&
            measured.size.height > 0.f) {
            m_pFocusAnim->setAnimScaleX(static_cast<float>(right - left) / measured.size.width);
            m_pFocusAnim->setAnimScaleY(static_cast<float>(top - bottom) / measured.size.height);
            m_pFocusAnim->setPosition((right - left) / 2, (top - bottom) / 2);
        }
    }
    if (m_pDirector) {
        m_pDirector->setPositionY(-halfH + static_cast<float>((bottom + top) / 2), false);
        // The director goes on the side with more room. For 100 to 200 in a 960 wide window the
        // middle, 150, is left of 480, so it stands at the right edge, x = -280; past the middle
        // it is mirrored and stands at the left edge.
        if (static_cast<float>((left + right) / 2) < halfW) {
            m_pDirector->setScaleX(1.f);
            m_pDirector->setPositionX(-halfW + static_cast<float>(right), false);
        } else {
            m_pDirector->setScaleX(-1.f);
            m_pDirector->setPositionX(-halfW + static_cast<float>(left), false);
        }
    }
    const eng::Point rectPos =
        m_pFocusRect ? m_pFocusRect->getPosition() : eng::Point(left - halfW, bottom - halfH);
    const float rectW = static_cast<float>(right - left);
    // UpdateArrowMove swings the panels around this anchor. Its x is set only for a visible panel,
    // so the arrows must be shown before FocusRect is called.
    m_arrowAnchor.y = rectPos.y;
    if (m_pLeftArrow && m_pLeftArrow->isVisible()) {
        m_arrowAnchor.x = rectPos.x + rectW;
        m_pLeftArrow->setPosition(m_arrowAnchor.x, m_arrowAnchor.y);
        if (UI* label = ArrowLabel(m_pLeftArrow))
            label->setPosition(m_arrowAnchor.x + 40, m_arrowAnchor.y + 5);
    }
    if (m_pRightArrow && m_pRightArrow->isVisible()) {
        m_arrowAnchor.x = rectPos.x - static_cast<float>(m_pRightArrow->getWidth());
        m_pRightArrow->setPosition(m_arrowAnchor.x, m_arrowAnchor.y);
        if (UI* label = ArrowLabel(m_pRightArrow))
            label->setPosition(m_arrowAnchor.x + 5, m_arrowAnchor.y + 5);
    }
    if (m_pGestureHost && m_pGestureHost->isVisible()) m_pGestureHost->setPosition(left, bottom);
}

void GuideModule::UseArrowPoint() {
    show(m_pFocusRect, false);
    show(m_pDirector, false);
    show(m_pFocusAnim, false);
    show(m_pLeftArrow, true);
    show(m_pRightArrow, true);
}

void GuideModule::UseOtherPoint() {
    show(m_pFocusRect, false);
    show(m_pDirector, false);
    show(m_pFocusAnim, false);
    show(m_pLeftArrow, false);
    show(m_pRightArrow, false);
}

// Moves the visible panels once per half second. The timer restarts from the full step, so a long
// frame causes one move and not several.
void GuideModule::UpdateArrowMove(float dt) {
    m_arrowTimer -= dt;
    if (m_arrowTimer > 0.f) return;
    m_arrowTimer = kArrowStep;
    const float ax = m_arrowAnchor.x;
    const float ay = m_arrowAnchor.y;
    struct Step {
        UI* panel;
        float labelDx;
    };
    for (const Step& s : {Step{m_pLeftArrow, 40.f}, Step{m_pRightArrow, 5.f}}) {
        if (!s.panel || !s.panel->isVisible()) continue;
        // The current position is the only state of the swing: with the anchor at -280, a panel at
        // -280 goes to -260, and the next step finds it right of the anchor and puts it back.
        const bool back = s.panel->getPosition().x > ax;
        const float x = back ? ax : ax + kArrowSwing;
        s.panel->setPosition(x, ay);
        if (UI* label = ArrowLabel(s.panel)) label->setPosition(x + s.labelDx, ay + 5);
    }
}
