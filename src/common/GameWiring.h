#pragma once
// The one place where the root fills the hook tables through which lower modules reach the
// higher ones (the map, the actors, the rich text, the direction pad). The scene calls it once
// at start-up, after it made the map and the actor registry.

void installGameWiring();
