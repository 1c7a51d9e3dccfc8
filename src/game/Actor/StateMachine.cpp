/*
 * Runs a character's current state and its timed follow-up. Each setter applies its own refusal
 * tests and then goes through change(), which drops a pending follow-up, reports the exit, stores
 * the new state and reports the enter. updateMachine() counts a timed state down and makes the
 * same two reports when it runs out. The transition table is a separate lookup; the machine itself
 * asks its owner.
 */
#include "game/Actor/StateMachine.h"

const CharacterStateTransTable& CharacterStateTransTable::instance() {
    static const CharacterStateTransTable table;
    return table;
}

CharacterStateTransTable::CharacterStateTransTable() {
    // The columns for Vanish and Wedding are all 0, so an owner that answers from this table lets
    // them in through the force setters alone.
    static const unsigned char rows[CharactorState_Count][CharactorState_Count] = {
        {1, 1, 1, 1, 1, 1, 0, 0},  // Idle
        {1, 1, 1, 1, 1, 0, 0, 0},  // Move
        {1, 1, 1, 0, 1, 0, 0, 0},  // Attack
        {1, 1, 1, 0, 1, 0, 0, 0},  // Hurt
        {1, 0, 0, 0, 0, 0, 0, 0},  // Dead: revive only
        {0, 0, 1, 0, 0, 0, 0, 0},  // Sit: attack only
        {0, 0, 0, 0, 0, 0, 0, 0},  // Vanish
        {0, 0, 0, 0, 0, 0, 0, 0},  // Wedding
    };
    for (int f = 0; f < CharactorState_Count; ++f)
        for (int t = 0; t < CharactorState_Count; ++t) m_table[f][t] = rows[f][t];
}

// The row is the state being left: allowed(4, 0) is 1, allowed(4, 1) is 0. From -1, the state
// after a reset, every target gives 0.
int CharacterStateTransTable::allowed(int from, int to) const {
    if (from < 0 || from >= CharactorState_Count || to < 0 || to >= CharactorState_Count) return 0;
    return m_table[from][to];
}

StateMachine::StateMachine(ITransationInfo* owner) : m_owner(owner) {
    resetMachine();
}

void StateMachine::resetMachine() {
    m_state = -1;
    m_param = -1;
    m_timed = false;
    m_remaining = 0;
    m_nextTime = 0;
    m_nextState = 0;
    m_nextParam = 0;
}

void StateMachine::cancelTransitionState() {
    m_timed = false;
    m_remaining = 0;
    m_nextState = 0;
    m_nextParam = 0;
}

// The exit report goes out while the getters still give the old state (-1 and -1 after a reset);
// the timer is filled before the enter report, so the owner can read it there.
bool StateMachine::change(int state, int param, float time, int nextState, int nextParam, float nextTime) {
    cancelTransitionState();
    if (m_owner) m_owner->onStateExit(m_state, m_param);
    m_state = state;
    m_param = param;
    // A zero time means no countdown. With time 0.5, follow-up 3 and nextTime 0.2, the new state
    // lasts 0.5, state 3 lasts 0.2, then state 0 follows.
    if (time != 0) {
        m_timed = true;
        m_remaining = time;
        m_nextState = nextState;
        m_nextParam = nextParam;
        m_nextTime = nextTime;
    }
    if (m_owner) m_owner->onStateEnter(m_state, m_param);
    return true;
}

// A running countdown refuses the change here, but not in the promptly variants. Without an owner
// ownerAllows() is false, so just the two force setters can succeed.
bool StateMachine::canBeSet(int state, int param) const {
    return !same(state, param) && !m_timed && ownerAllows(state);
}

bool StateMachine::canBeSetPromptly(int state, int param) const {
    return !same(state, param) && ownerAllows(state);
}

bool StateMachine::canBeSetPromptly2(int state) const {
    return state != m_state && ownerAllows(state);
}

bool StateMachine::setState(int state, int param, float time, int nextState, int nextParam, float nextTime) {
    if (!canBeSet(state, param)) return false;
    return change(state, param, time, nextState, nextParam, nextTime);
}

bool StateMachine::setStatePromptly(int state, int param, float time, int nextState, int nextParam,
                                    float nextTime) {
    if (!canBeSetPromptly(state, param)) return false;
    return change(state, param, time, nextState, nextParam, nextTime);
}

bool StateMachine::setStateForce(int state, int param, float time, int nextState, int nextParam,
                                 float nextTime) {
    if (same(state, param)) return false;
    return change(state, param, time, nextState, nextParam, nextTime);
}

// Has no sameness test, so it can restart the current state with the same parameter.
bool StateMachine::setStateAlways(int state, int param, float time, int nextState, int nextParam,
                                  float nextTime) {
    if (m_timed || !ownerAllows(state)) return false;
    return change(state, param, time, nextState, nextParam, nextTime);
}

// Compares the state alone: a different parameter for the current state is still refused.
bool StateMachine::setState2(int state, int param, float time, int nextState, int nextParam, float nextTime) {
    if (state == m_state || m_timed || !ownerAllows(state)) return false;
    return change(state, param, time, nextState, nextParam, nextTime);
}

bool StateMachine::setStatePromptly2(int state, int param, float time, int nextState, int nextParam,
                                     float nextTime) {
    if (!canBeSetPromptly2(state)) return false;
    return change(state, param, time, nextState, nextParam, nextTime);
}

bool StateMachine::setStateForce2(int state, int param, float time, int nextState, int nextParam,
                                  float nextTime) {
    if (state == m_state) return false;
    return change(state, param, time, nextState, nextParam, nextTime);
}

bool StateMachine::updateMachine(float dt) {
    if (!m_timed) return false;
    m_remaining -= dt;
    if (m_remaining > 0) return false;
    if (m_owner) m_owner->onStateExit(m_state, m_param);
    // Overshoot is not carried over: with 0.1 left and a dt of 0.3, the follow-up still gets its
    // full time.
    m_remaining = m_nextTime;
    m_timed = m_nextTime != 0;
    m_nextTime = 0;
    m_state = m_nextState;
    m_param = m_nextParam;
    if (m_owner) m_owner->onStateEnter(m_state, m_param);
    m_nextState = 0;
    m_nextParam = 0;
    return true;
}
