#pragma once
// The one place where the root fills the hook tables through which lower modules reach the
// higher ones: the language pools, the actors, the sprite loader, the effects and the screen
// shake, the direction pad, the rich text and the login states. Every hook entry names its
// owner ("// owner: <path>"); once that path exists in the tree, the entry is installed here
// (tools/checks/hook_owners.py checks it). The scene calls it once at start-up; tests that need
// the game's wiring call it too.

void installGameWiring();
// The scene is going: the entries that point into its own objects (the UI batch's flush) are
// emptied.
void releaseGameWiring();
