/*
 * Builds each fight's state on first use and keeps it for good.
 */
#include "game/Duel/DuelSides.h"

LadderDuelState& LadderDuelState::get() {
    static LadderDuelState* state = new LadderDuelState;
    return *state;
}

CoolieFightState& CoolieFightState::get() {
    static CoolieFightState* state = new CoolieFightState;
    return *state;
}
