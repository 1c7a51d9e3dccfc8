#pragma once
// What a character is doing now (one state and one integer parameter, as a rule the facing
// direction or the attack's action number), with optional timed states that move on to a
// follow-up by themselves. The owner decides which changes are allowed and hears every exit
// and enter.

enum CharactorState {
    CharactorState_Idle = 0,
    CharactorState_Move = 1,
    CharactorState_Attack = 2,
    CharactorState_Hurt = 3,
    CharactorState_Dead = 4,
    CharactorState_Sit = 5,
    CharactorState_Vanish = 6,
    CharactorState_Wedding = 7,
    CharactorState_Count = 8,
};

class ITransationInfo {
public:
    virtual ~ITransationInfo() = default;
    // Non-zero when the change from `from` to `to` is allowed.
    virtual int getStateTransitionInfo(int from, int to) = 0;
    virtual void onStateExit(int state, int param) = 0;
    virtual void onStateEnter(int state, int param) = 0;
};

// The transitions characters allow, shared by all of them.
class CharacterStateTransTable {
public:
    static const CharacterStateTransTable& instance();
    // 0 for a state outside 0 to 7 on either side.
    int allowed(int from, int to) const;

private:
    CharacterStateTransTable();
    unsigned char m_table[CharactorState_Count][CharactorState_Count] = {};
};

class StateMachine {
public:
    explicit StateMachine(ITransationInfo* owner);

    void resetMachine();
    void cancelTransitionState();
    int getCurrentState() const { return m_state; }
    int getCurrentStateParam() const { return m_param; }
    bool isTimed() const { return m_timed; }
    float getRemainingTime() const { return m_remaining; }

    // Each returns true when the change was made; they differ only in what refuses it.
    bool setState(int state, int param, float time = 0, int nextState = 0, int nextParam = 0,
                  float nextTime = 0);
    bool setStatePromptly(int state, int param, float time = 0, int nextState = 0, int nextParam = 0,
                          float nextTime = 0);
    bool setStateForce(int state, int param, float time = 0, int nextState = 0, int nextParam = 0,
                       float nextTime = 0);
    bool setStateAlways(int state, int param, float time = 0, int nextState = 0, int nextParam = 0,
                        float nextTime = 0);
    bool setState2(int state, int param, float time = 0, int nextState = 0, int nextParam = 0,
                   float nextTime = 0);
    bool setStatePromptly2(int state, int param, float time = 0, int nextState = 0, int nextParam = 0,
                           float nextTime = 0);
    bool setStateForce2(int state, int param, float time = 0, int nextState = 0, int nextParam = 0,
                        float nextTime = 0);

    bool canBeSet(int state, int param) const;
    bool canBeSetPromptly(int state, int param) const;
    bool canBeSetPromptly2(int state) const;

    // Once per frame; true when it switched to the follow-up state.
    bool updateMachine(float dt);

private:
    bool same(int state, int param) const { return state == m_state && param == m_param; }
    bool ownerAllows(int state) const {
        return m_owner && m_owner->getStateTransitionInfo(m_state, state) != 0;
    }
    bool change(int state, int param, float time, int nextState, int nextParam, float nextTime);

    ITransationInfo* m_owner;
    float m_remaining = 0;
    float m_nextTime = 0;
    int m_state = -1;
    int m_param = -1;
    bool m_timed = false;
    int m_nextState = 0;
    int m_nextParam = 0;
};
