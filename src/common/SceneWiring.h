#pragma once
// Where the root hands the lower layers what they need of the scene itself: the UI framework's
// layer, game state and effect list (UIManagerHooks) and its touch-hub delegates that are not
// states of their own (the direction pad), and the rating table's operation platform. The
// scene calls it once at start-up.

void installSceneWiring();
