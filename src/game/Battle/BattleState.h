#pragma once
// The camp battlefield's state (0 none, 1 enrolled, 2 may enter, 3 fighting, 4 ended): moved by
// the battle's messages, its timers and the map as maps of type 4 are entered and left. The map
// reads and sets it directly; the battle panel (CBattleUI) draws each change, heard through
// battleEvents() before the map load goes on. Main thread only.
#include "common/Events/ModelEvents.h"
#include "common/base/LifeStep.h"

struct BattleEvents {
    // The state was set (also to the value it had): the panel's buttons, score and result
    // windows follow.
    ModelEvent<int> stateChanged;
};

// The one set of events; never destroyed.
BattleEvents& battleEvents();

class BattleState {
public:
    static constexpr int kNone = 0;
    static constexpr int kEnd = 4;

    // The one state, for the whole run.
    static BattleState& get();

    int getState() const { return m_state; }
    // Stores the state and tells the panel; values outside 0..4 change nothing.
    void ChangeState(int state);
    // Back to none without telling anyone (the world was left).
    void reset() { m_state = kNone; }
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using LeaveStep = panelroot::Step<&BattleState::reset, panelroot::When::Always>;

private:
    BattleState() = default;
    int m_state = kNone;
};
