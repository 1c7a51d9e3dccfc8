/*
 * Stores the battle state before emitting it, so a listener that calls getState() reads the new
 * value.
 */
#include "game/Battle/BattleState.h"

BattleEvents& battleEvents() {
    static BattleEvents* events = new BattleEvents;
    return *events;
}

BattleState& BattleState::get() {
    static BattleState* state = new BattleState;
    return *state;
}

void BattleState::ChangeState(int state) {
    if (state < kNone || state > kEnd) return;
    m_state = state;
    battleEvents().stateChanged.emit(state);
}
