/*
 * Keeps the held direction keys as bits and turns a change of them into one pad update and one
 * hero command per frame. The press and release methods only edit m_held; Update compares it with
 * m_last, the bits it handled before, and does the rest. The hooks are shared by the whole
 * program, and an unset chatOpen counts as a closed chat.
 */
#include "InputSystem/InputSystem.h"

#include <cmath>

#include "InputSystem/GameCMD/GameCMD.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Charactor.h"
#include "gameui/DirectHandleUI.h"

namespace {
InputSystemHooks g_inputHooks;
}  // namespace

void InputSystem::setHooks(const InputSystemHooks& hooks) {
    g_inputHooks = hooks;
}
const InputSystemHooks& InputSystem::hooks() {
    return g_inputHooks;
}

namespace {
constexpr int kHorizontal = eDirection_Left | eDirection_Right;
constexpr int kVertical = eDirection_Up | eDirection_Down;

Charactor* heroCharacter() {
    ActorManager* actors = ActorManager::current();
    return actors ? dynamic_cast<Charactor*>(actors->GetHero()) : nullptr;
}
constexpr eDirection kEachDirection[] = {eDirection_Left, eDirection_Right, eDirection_Up, eDirection_Down};
constexpr bool same(eDirection a, eng::KeypadDirection b) {
    return static_cast<int>(a) == static_cast<int>(b);
}
// Key bits arrive as a plain int and are tested against eDirection without conversion, so a
// mismatch between the two enums has to stop the build.
static_assert(same(eDirection_Left, eng::kDirectionLeft) && same(eDirection_Right, eng::kDirectionRight) &&
              same(eDirection_Up, eng::kDirectionUp) && same(eDirection_Down, eng::kDirectionDown));
}  // namespace

void InputSystem::keyDirectionPressed(int direction) {
    // A mask may carry several bits. They are applied in array order, so Left and Right in one
    // call end as Right.
    for (eDirection d : kEachDirection)
        if (direction & d) OnDirectionActive(d);
}

void InputSystem::keyDirectionReleased(int direction) {
    for (eDirection d : kEachDirection)
        if (direction & d) OnDirectionDisactive(d);
}

void InputSystem::OnDirectionActive(eDirection d) {
    // The whole axis is cleared before the new bit is set. With Left held, pressing Right forgets
    // Left, and releasing Right then leaves no horizontal direction even if Left is still down.
    if (d & kVertical) m_held &= ~kVertical;
    if (d & kHorizontal) m_held &= ~kHorizontal;
    m_held |= d;
}

void InputSystem::OnDirectionDisactive(eDirection d) {
    m_held &= ~static_cast<int>(d);
}

void InputSystem::Update() {
    // A key pressed and released between two updates leaves the bits equal and has no effect.
    if (m_held == m_last) return;
    if (!(g_inputHooks.chatOpen && g_inputHooks.chatOpen())) {
        float x = (m_held & eDirection_Left) ? -1.f : (m_held & eDirection_Right) ? 1.f : 0.f;
        float y = (m_held & eDirection_Up) ? 1.f : (m_held & eDirection_Down) ? -1.f : 0.f;
        // Scales a diagonal to length 1: Left with Up goes from (-1, 1) to about (-0.71, 0.71).
        // The test keeps a zero vector from being divided by zero.
        if (x != 0.f || y != 0.f) {
            const float len = std::sqrt(x * x + y * y);
            x /= len;
            y /= len;
        }
        CDirectHandleUI* pad = CDirectHandleUI::instance();
        pad->ChangeDirection(static_cast<eDirection>(m_held));
        pad->SetCurDirVector(eng::Point(x, y));
        // Also runs when the last key is released; direction 0 is then the order to stop.
        pushHeroDirection(static_cast<eDirection>(m_held));
    }
    // Set even while the chat is open, so the change is not made up for when the chat closes.
    m_last = m_held;
}

void InputSystem::pushHeroDirection(eDirection d) {
    Charactor* hero = heroCharacter();
    if (!hero || !hero->GetGameCMDSystem()) return;
    auto* cmd = new DirectionCMD(hero->getActorID());
    cmd->SetIsHost(true);
    cmd->SetDirection(d);
    hero->GetGameCMDSystem()->PushGameCMD(cmd);
}

int InputSystem::padDirection() {
    return CDirectHandleUI::object().GetCurDirection();
}

int InputSystem::heroSitState() {
    Charactor* hero = heroCharacter();
    return hero ? hero->getSitDownSate() : -1;
}
