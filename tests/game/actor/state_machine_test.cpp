/*
 * Checks a state machine that asks its owner whether a change is allowed, then tells the owner of
 * the exit from the old state and the entry into the new one. A recording owner passes on the
 * characters' table and keeps the hooks in call order, so a test can compare the whole sequence at
 * once. The tests go from the table itself to the setters that obey or bypass it, then to timed
 * states, which updateMachine() ends by switching to a follow-up state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Actor/StateMachine.h"

namespace {

// An owner with the characters' table that records its hooks as "x<state>,<param>" and
// "e<state>,<param>".
struct Owner : ITransationInfo {
    // Hooks in the order they ran, so an entry reported before its exit fails the comparison.
    std::vector<std::string> calls;
    int getStateTransitionInfo(int from, int to) override {
        return CharacterStateTransTable::instance().allowed(from, to);
    }
    void onStateExit(int s, int p) override {
        calls.push_back("x" + std::to_string(s) + "," + std::to_string(p));
    }
    void onStateEnter(int s, int p) override {
        calls.push_back("e" + std::to_string(s) + "," + std::to_string(p));
    }
};

// Puts a machine into a chosen state before the test proper. The owner is declared ahead of the
// machine, which takes its address and must not outlive it.
struct Fixture {
    Owner owner;
    StateMachine m{&owner};
    explicit Fixture(int state, int param = 0) {
        // Forced, because the table lets the start state -1 go to no other. A negative argument
        // leaves the machine as it was constructed.
        if (state >= 0) m.setStateForce(state, param);
        // The forced change has already run the hooks; without this they would show up in the
        // test's own sequence.
        owner.calls.clear();
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(StateMachine, TableAllowsWhatCharactersMayDo) {
    const auto& t = CharacterStateTransTable::instance();
    // From Dead only revive; from Sit only attack; from Vanish and Wedding nothing.
    for (int to = 0; to < CharactorState_Count; ++to) {
        EXPECT_EQ(t.allowed(CharactorState_Dead, to), to == CharactorState_Idle) << to;
        EXPECT_EQ(t.allowed(CharactorState_Sit, to), to == CharactorState_Attack) << to;
        EXPECT_EQ(t.allowed(CharactorState_Vanish, to), 0) << to;
        EXPECT_EQ(t.allowed(CharactorState_Wedding, to), 0) << to;
    }
    EXPECT_EQ(t.allowed(CharactorState_Idle, CharactorState_Sit), 1);
    EXPECT_EQ(t.allowed(CharactorState_Move, CharactorState_Sit), 0);
    // A state outside the table gives 0 on either side; 8 is one past Wedding, which is 7.
    EXPECT_EQ(t.allowed(-1, 0), 0);
    EXPECT_EQ(t.allowed(0, 8), 0);
}

// The setters differ in three checks: the table, a running timer, and what counts as the same
// state. The plain setters compare state and parameter, those ending in 2 the state alone. So from
// state 1 with parameter 3, setState to 1 with 4 is made, while setState2 refuses it.
TEST(StateMachine, SettersRefuseByTheirOwnRules) {
    enum Setter { Set, Promptly, Force, Always, Set2, Promptly2, Force2 };
    struct Case {
        const char* name;
        int from, fromParam;
        bool timed;
        Setter setter;
        int to, toParam;
        bool made;
    } cases[] = {
        {"same state and parameter", 0, 3, false, Set, 0, 3, false},
        {"same state, other parameter where it may follow itself", 1, 3, false, Set, 1, 4, true},
        {"same state, other parameter in Hurt", 3, 3, false, Set, 3, 4, false},
        {"during a timed state", 2, 1, true, Set, 0, 0, false},
        {"promptly through a timed state", 2, 1, true, Promptly, 0, 0, true},
        {"promptly still asks the table", 4, 0, false, Promptly, 1, 0, false},
        {"force ignores table and timer", 6, 0, true, Force, 1, 0, true},
        {"force refuses the same state and parameter", 5, 2, false, Force, 5, 2, false},
        {"always re-enters the same state", 0, 3, false, Always, 0, 3, true},
        {"always refuses during a timed state", 2, 1, true, Always, 2, 1, false},
        {"set2 refuses the same state whatever the parameter", 1, 3, false, Set2, 1, 4, false},
        {"promptly2 through a timed state", 3, 0, true, Promptly2, 2, 5, true},
        {"promptly2 refuses the same state", 3, 0, true, Promptly2, 3, 5, false},
        {"force2 from Wedding", 7, 1, false, Force2, 0, 0, true},
        {"force2 refuses the same state", 7, 1, false, Force2, 7, 2, false},
        {"revive from Dead", 4, 0, false, Set, 0, 2, true},
        {"move while seated", 5, 0, false, Set, 1, 0, false},
    };
    for (const Case& c : cases) {
        Fixture f(c.from, c.fromParam);
        if (c.timed) {
            // The fixture has already entered this state untimed, and setStateForce refuses the
            // same state and parameter. A detour through another state lets the timed entry
            // succeed: for 2 with parameter 1 the machine goes 2, 0, then 2 again for one second.
            f.m.setStateForce2(c.from == 0 ? 1 : 0, 0);
            f.m.setStateForce(c.from, c.fromParam, 1.f, 0, 0, 0);
            f.owner.calls.clear();
        }
        bool made = false;
        switch (c.setter) {
            case Set:
                made = f.m.setState(c.to, c.toParam);
                break;
            case Promptly:
                made = f.m.setStatePromptly(c.to, c.toParam);
                break;
            case Force:
                made = f.m.setStateForce(c.to, c.toParam);
                break;
            case Always:
                made = f.m.setStateAlways(c.to, c.toParam);
                break;
            case Set2:
                made = f.m.setState2(c.to, c.toParam);
                break;
            case Promptly2:
                made = f.m.setStatePromptly2(c.to, c.toParam);
                break;
            case Force2:
                made = f.m.setStateForce2(c.to, c.toParam);
                break;
        }
        EXPECT_EQ(made, c.made) << c.name;
        if (made) {
            // Exactly one exit and one entry, each with its own parameter, even when the state
            // stays the same: 1 with 3 to 1 with 4 gives "x1,3" and "e1,4".
            EXPECT_EQ(f.owner.calls, (Calls{"x" + std::to_string(c.from) + "," + std::to_string(c.fromParam),
                                            "e" + std::to_string(c.to) + "," + std::to_string(c.toParam)}))
                << c.name;
            EXPECT_EQ(f.m.getCurrentState(), c.to) << c.name;
            EXPECT_FALSE(f.m.isTimed()) << c.name;  // the new state was untimed
        } else {
            EXPECT_TRUE(f.owner.calls.empty()) << c.name;
            EXPECT_EQ(f.m.getCurrentState(), c.from) << c.name;
            // A refused call must not disturb the timer that was running.
            EXPECT_EQ(f.m.isTimed(), c.timed) << c.name;
        }
    }
}

TEST(StateMachine, TimedAttackFallsBackToItsFollowUp) {
    Fixture f(CharactorState_Idle, 2);
    // Attack with parameter 7 for half a second, then Idle with parameter 2; the last 0 gives the
    // follow-up no duration, so it is untimed.
    ASSERT_TRUE(f.m.setState(CharactorState_Attack, 7, 0.5f, CharactorState_Idle, 2, 0));
    // The animation-end rule cannot cut the attack short.
    EXPECT_FALSE(f.m.setState(CharactorState_Idle, 2));
    EXPECT_FALSE(f.m.updateMachine(0.25f));
    // 0.25 + 0.25 reaches 0.5 exactly, and reaching the duration is enough to end the state.
    EXPECT_TRUE(f.m.updateMachine(0.25f));
    EXPECT_EQ(f.m.getCurrentState(), CharactorState_Idle);
    EXPECT_EQ(f.m.getCurrentStateParam(), 2);
    EXPECT_FALSE(f.m.isTimed());
    EXPECT_EQ(f.owner.calls, (Calls{"x0,2", "e2,7", "x2,7", "e0,2"}));
    EXPECT_FALSE(f.m.updateMachine(1.f));
}

TEST(StateMachine, FollowUpWithItsOwnDurationEndsInIdle) {
    Fixture f(CharactorState_Idle);
    ASSERT_TRUE(f.m.setState(CharactorState_Dead, 0, 0.3f, CharactorState_Vanish, 4, 2.f));
    // One long frame switches once; the left-over time is not carried on.
    EXPECT_TRUE(f.m.updateMachine(0.5f));
    EXPECT_EQ(f.m.getCurrentState(), CharactorState_Vanish);
    EXPECT_TRUE(f.m.isTimed());
    // The frame ran 0.2 s past the 0.3 s, yet Vanish starts with its full 2 s, not 1.8.
    EXPECT_FLOAT_EQ(f.m.getRemainingTime(), 2.f);
    EXPECT_FALSE(f.m.updateMachine(1.9f));
    // Vanish was given no follow-up of its own, so its end leads to Idle with parameter 0, again
    // past the table.
    EXPECT_TRUE(f.m.updateMachine(0.2f));
    EXPECT_EQ(f.m.getCurrentState(), CharactorState_Idle);
    EXPECT_EQ(f.m.getCurrentStateParam(), 0);
    EXPECT_FALSE(f.m.isTimed());
}

TEST(StateMachine, PromptlyDropsTheRunningFollowUp) {
    Fixture f(CharactorState_Idle);
    ASSERT_TRUE(f.m.setState(CharactorState_Attack, 1, 1.f, CharactorState_Hurt, 0, 0));
    ASSERT_TRUE(f.m.setStatePromptly(CharactorState_Move, 3));
    // Five seconds would have ended the one-second attack, so a follow-up left behind would switch
    // the machine to Hurt here.
    EXPECT_FALSE(f.m.updateMachine(5.f));
    EXPECT_EQ(f.m.getCurrentState(), CharactorState_Move);
}

TEST(StateMachine, AfterResetOnlyForcedSettersLeaveMinusOne) {
    Fixture f(-1);
    EXPECT_EQ(f.m.getCurrentState(), -1);
    EXPECT_EQ(f.m.getCurrentStateParam(), -1);
    EXPECT_FALSE(f.m.setState(CharactorState_Idle, 0));
    EXPECT_FALSE(f.m.setStatePromptly2(CharactorState_Idle, 0));
    EXPECT_TRUE(f.m.setStateForce(CharactorState_Idle, 0));
    // Leaving -1 runs the exit hook too, so an owner must cope with a state and parameter of -1.
    EXPECT_EQ(f.owner.calls, (Calls{"x-1,-1", "e0,0"}));
    f.m.resetMachine();
    EXPECT_EQ(f.m.getCurrentState(), -1);
    EXPECT_TRUE(f.m.canBeSetPromptly2(-1) == false);
}
