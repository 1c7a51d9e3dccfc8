/*
 * Builds the dialogue's event set and state on first use, runs the click lock's clock and clears
 * the state.
 */
#include "game/Task/NpcDialogState.h"

NpcDialogEvents& npcDialogEvents() {
    static NpcDialogEvents* events = new NpcDialogEvents;
    return *events;
}

NpcDialogState& NpcDialogState::get() {
    static NpcDialogState* state = new NpcDialogState;
    return *state;
}

void NpcDialogState::update(float dt) {
    if (!m_clickLockRunning) return;
    m_clickLockTimer += dt;
    // The timer stays above kClickLock, which isClickLocked reads as unlocked.
    if (m_clickLockTimer > kClickLock) m_clickLockRunning = false;
}

void NpcDialogState::reset() {
    m_npcActorId = 0;
    m_uiNpcId = 0;
    m_autoRunTaskId = 0;
    m_shown = false;
    m_clickLockTimer = 0.f;
    m_clickLockRunning = false;
}
