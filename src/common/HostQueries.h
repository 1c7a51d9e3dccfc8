#pragma once
// Read-only questions the desktop host's scripted input asks the game, on the GL thread
// between frames (class com.brelmonto.tolvane.HostQueries): the current game state, where a
// widget is on the screen, the run's log file and the resource folder of the first-run copy;
// and the one thing a script may hold, the hero's idle sit. A device's Java side never asks them.

#include <string>

namespace hostq {

// The scene's GAME_STATE number; -1 before the scene exists.
int gameState();
// A short lower-case name of a game state ("login", "server-list", ...); "unknown" otherwise.
const char* gameStateName(int state);

// Where a visible widget lies on the surface, in view pixels with the origin at the top left
// (what the touch natives take). `path` is a widget name, or names joined by "/" where each
// one is searched below the one before (for names that occur in several panels). The roots
// of the UI layer are searched from the top one down, each depth first; hidden widgets and
// everything below them are skipped. False when no such widget is shown.
struct ScreenRect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
};
bool widgetRect(const std::string& path, ScreenRect& out);

// Where the place of the world that a 1280 x 720 surface shows at pixel (x, y) lies on this
// surface: at the same distance from the view's centre in design units, the centre being where
// the camera keeps the hero away from a map's edge. Scripts made on one screen tap the same NPC
// on a 4:3 one so. False before the view exists.
bool fromWideScreen(float x, float y, float& outX, float& outY);

// Where the middle of the touch box of a shown, touchable world actor with that name (or shown
// name) lies on the surface, in view pixels, while the camera shows it: a script taps an NPC
// or a monster where it really is, wherever the camera stands at a map's edge. False when no
// such actor is in view.
bool actorPoint(const std::string& name, float& outX, float& outY);

// Puts the hero's idle timer back to its start (the script step "idle-sit off", before every
// frame): a scripted run that stands still between its steps is not seated by the minute's
// automatic sit. The game's own rule is untouched; a run without the step keeps it.
void holdIdleSit();

// The run's log file; empty until the log is open.
std::string logPath();

// The folder the shipped resources are copied into on a first run: the updater's resource
// root, the local resource path and "/". Empty while the updater has no root.
std::string resourceFolder();

// Why the resources cannot be read at all (the file utility's resource root), or empty.
std::string resourceProblem();

}  // namespace hostq
