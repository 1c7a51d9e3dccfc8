/*
 * Turns a finger drag near the screen corner into one of eight walking directions for the hero. A
 * touch is captured on begin, or on a move into the square, and its id is kept so that other
 * fingers are ignored. Each move places the knob, reduces the drag to a unit vector and passes the
 * direction on; the end of the touch sends direction 0 and hides the pad. init must have found the
 * widgets before moves have an effect, and the handle state must be 1 for a touch to be captured.
 */
#include "gameui/DirectHandleUI.h"

#include <cmath>
#include <string>

#include "BaseModule/Guide/GuideModule.h"
#include "InputSystem/InputSystem.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "engine/FileUtils.h"
#include "engine/Touch.h"
#include "game/Actor/ActorManager.h"
#include "game/Map/Map.h"
#include "game/Map/MapEvents.h"
#include "gameui/GameHangUp.h"
#include "gameui/GameMainUI.h"
#include "gameui/Marriage/WedingSystem.h"
#include "protocol/player.h"

// Optional replacements for the InputSystem calls; while a pointer is null, the InputSystem
// function is used.
HeroSitStateFn CDirectHandleUI::s_heroSitState = nullptr;
PushHeroDirectionFn CDirectHandleUI::s_pushDirection = nullptr;

namespace {

// Positions refer to a widget's corner, so half its size is taken off: a widget 100 wide centred
// at x 200 is placed at 150.
eng::Point centredAt(UI* ui, const eng::Point& p) {
    return eng::Point(p.x - ui->getWidth() / 2, p.y - ui->getHeight() / 2);
}

// A touch on the map ended: the pad goes back to rest.
void onMapTouchEnded() {
    if (CDirectHandleUI* pad = CDirectHandleUI::existing()) pad->ChangeDirection(static_cast<eDirection>(0));
}

ModelSubscriptions g_listening;  // what the pad hears while it is built

}  // namespace

void CDirectHandleUI::init() {
    // A missing layout registers no empty root; the next access tries again.
    if (!panelroot::layoutExists(kFile)) return;
    UI* root = UIManager::Instance()->loadUI(kFile, false, -1);
    if (!root) return;
    m_pRoot = root;
    m_pBase = root->findUI("Control_Back1");
    m_pKnob = root->findUI("Control_Move1");
    // The layout must hold both; without them the pad stays unbuilt.
    if (!m_pBase || !m_pKnob) return;
    // The knob's layout position defines the centre for both widgets. It is in the root's
    // coordinates, which is why moves are converted to them before comparing.
    const eng::Point at = m_pKnob->getHomePos();
    m_Centre = eng::Point(at.x + m_pKnob->getWidth() / 2, at.y + m_pKnob->getHeight() / 2);
    m_pBase->setPosition(centredAt(m_pBase, m_Centre));
    m_pKnob->setPosition(centredAt(m_pKnob, m_Centre));
    m_initialised = true;
    g_listening.add(mapEvents().touchEnded, &onMapTouchEnded);
}

// Stops listening first, so a map touch that ends during teardown no longer reaches the pad. The
// pointers are cleared because the widgets go with the removed layout.
void CDirectHandleUI::unInit() {
    g_listening.clear();
    m_iTouchId = -1;
    m_eCurDirection = static_cast<eDirection>(0);
    m_initialised = false;
    m_bTouching = false;
    UIManager::Instance()->removeUI(kFile);
    m_pRoot = m_pBase = m_pKnob = nullptr;
}

void CDirectHandleUI::setMainUIVisible(bool visible) {
    if (m_pRoot) m_pRoot->setVisible(visible);
}

// States 0 and 1 both hide the pad. In state 1 it can still capture a touch, and appears with the
// first accepted move.
void CDirectHandleUI::ChangeHandleState(int8_t state) {
    m_cHandleState = state;
    if (state == 0 || state == 1) setMainUIVisible(false);
}

// A touch on another widget is left to that widget. The square's bounds are exclusive and in
// screen coordinates, unlike the knob's position.
bool CDirectHandleUI::canCapture(eng::Touch* touch) const {
    if (m_cHandleState != 1 || !touch) return false;
    if (UIManager::Instance()->getTouchUI(touch)) return false;
    const eng::Point p = touch->getLocation();
    return p.x > kSquareMin && p.x < kSquareMax && p.y > kSquareMin && p.y < kSquareMax;
}

bool CDirectHandleUI::onTouchBegin(eng::Touch* touch) {
    if (!canCapture(touch)) return false;
    m_iTouchId = touch->getID();
    m_bTouching = true;
    return true;
}

// Expects a unit vector and sorts it by height. The codes add up: 1 left, 2 right, 4 up, 8 down,
// so up-right is 6. (0.6, 0.8) gives 4, (0.8, 0.6) gives 6 and (-0.8, -0.6) gives 9. At x 0 the
// height is 1 or -1, so the side does not matter.
eDirection CDirectHandleUI::directionOf(const eng::Point& v) {
    const bool right = v.x > 0.f;
    int dir;
    if (v.y < -0.75f)
        dir = 8;
    else if (v.y < -0.25f)
        dir = right ? 10 : 9;
    else if (v.y < 0.25f)
        dir = right ? 2 : 1;
    else if (v.y < 0.75f)
        dir = right ? 6 : 5;
    else
        dir = 4;
    return static_cast<eDirection>(dir);
}

// Positive means seated and sends the request to stand; 0 needs nothing, and callers stop at
// negative values themselves.
void CDirectHandleUI::standUpIfSeated(int sitState) {
    if (sitState <= 0) return;
    pk::CSRequestSit req;
    req.action = 2;
    req.partnerId = 0;
    req.Send();
}

bool CDirectHandleUI::onTouchMoved(eng::Touch* touch) {
    if (!touch) return false;
    // The pad stays still while the hero is in a wedding ceremony.
    if (WedingSystem::isInWedding()) return false;
    // Lets a drag that began outside the square take the pad when it moves in, provided no other
    // finger holds it.
    if (m_iTouchId == -1 && canCapture(touch)) {
        m_iTouchId = touch->getID();
        m_bTouching = true;
    }
    if (m_cHandleState != 1 || !m_bTouching || touch->getID() != m_iTouchId) return false;
    // A drag of the pad is no hold on the map.
    if (ActorManager* actors = ActorManager::current())
        if (Map* map = actors->getMap()) map->restHoldTime();
    setMainUIVisible(true);
    // Walking by pad stops automatic play.
    if (CGameHangUp::GetInstance()->getGuaji()) OnBtnStopHangUp(nullptr, nullptr);
    if (!m_pRoot || !m_pKnob) return false;
    eng::Point p = m_pRoot->convertToNodeSpace(touch->getLocation());
    m_iTouchId = touch->getID();
    const eng::Point d(p.x - m_Centre.x, p.y - m_Centre.y);
    const float dist = std::sqrt(d.x * d.x + d.y * d.y);
    // A finger right on the centre keeps the last vector and direction: there is none to take.
    if (dist > 0.f) {
        // A drag of (30, 40) has length 50 and becomes (0.6, 0.8). Beyond kKnobRadius the knob
        // stays on the circle's edge in that direction; the walking direction does not depend on
        // the length.
        m_DirVector = eng::Point(d.x / dist, d.y / dist);
        if (dist > kKnobRadius)
            p = eng::Point(m_Centre.x + m_DirVector.x * kKnobRadius,
                           m_Centre.y + m_DirVector.y * kKnobRadius);
        m_pKnob->setPosition(centredAt(m_pKnob, p));
        ChangeDirection(directionOf(m_DirVector));
        GuideModule::instance()->finish(GuideFinish_ShortCutGesture, 101);
    } else {
        m_pKnob->setPosition(centredAt(m_pKnob, m_Centre));
    }
    // Repeated here because ChangeDirection returns early on an unchanged direction, and a seated
    // hero must still stand up then.
    const int sit = s_heroSitState ? s_heroSitState() : InputSystem::heroSitState();
    if (sit < 0) return false;
    standUpIfSeated(sit);
    return true;
}

// Only the finger that holds a visible pad ends the drag; lifting another one changes nothing.
bool CDirectHandleUI::onTouchEnd(eng::Touch* touch) {
    if (!touch || !m_pRoot || !m_pRoot->isVisible() || touch->getID() != m_iTouchId) return false;
    m_iTouchId = -1;
    if (m_pKnob) m_pKnob->setPosition(centredAt(m_pKnob, m_Centre));
    ChangeDirection(static_cast<eDirection>(0));
    setMainUIVisible(false);
    m_DirVector = eng::Point(0.f, 0.f);
    m_bTouching = false;
    return true;
}

void CDirectHandleUI::ChangeDirection(eDirection direction) {
    // Moves within one direction's band stop here, so the hero gets a new order only when the
    // direction changes.
    if (direction == m_eCurDirection) return;
    const int sit = s_heroSitState ? s_heroSitState() : InputSystem::heroSitState();
    // Leaves the stored direction as it was, so the same direction is tried again on the next call
    // instead of being taken for already sent.
    if (sit < 0) return;
    standUpIfSeated(sit);
    m_eCurDirection = direction;
    if (s_pushDirection)
        s_pushDirection(direction);
    else
        InputSystem::pushHeroDirection(direction);
}
