#pragma once
// Asking the server for another player's details, which the check-player window then shows.

// `playerId`'s look; `lookType` 0 is the whole look, 1 the ladder's.
void askPlayerLook(long long playerId, int lookType = 0);
