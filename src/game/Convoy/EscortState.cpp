/*
 * Hands out one heap object that is made on first use and never deleted.
 */
#include "game/Convoy/EscortState.h"

EscortState& EscortState::get() {
    static EscortState* state = new EscortState;
    return *state;
}
