/*
 * Fills and sends one look request; nothing here waits for the answer.
 */
#include "game/Actor/PlayerLook.h"

#include "protocol/player.h"

void askPlayerLook(long long playerId, int lookType) {
    pk::RequestLookPlayer ask;
    ask.playerId = playerId;
    ask.lookType = static_cast<decltype(ask.lookType)>(lookType);
    ask.Send();
}
