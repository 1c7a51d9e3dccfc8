#pragma once
// The life of the world's panels and modules, as one ordered table of steps (WorldLife.cpp):
// what each does when the world is entered, on each frame of the world, on each frame of the
// main screen and when the world is left, and the line by which each panel adds its main-menu
// buttons; beside it, the panel function lines (the window each NPC's talk or quest moment
// opens). The in-game state and the main screen walk it, and tests and benchmarks that build the
// world's panels leave it the same way. A new panel adds its lines to the table, in the place the
// order of the world gives it.

#include <cstddef>

#include "common/Events/ModelEvents.h"

enum class WorldPhase {
    Enter,        // the in-game state's entry: the scene-wide effects and the registry, then the panels
    Frame,        // each frame of the world while no loading screen is up
    ScreenFrame,  // each frame of the main screen (CGameMainUI::update)
    Leave,        // the in-game state's end, before the UI layer is emptied
    MenuButtons,  // once, before the main menu's first look-up: the panels add their buttons
    Listen,       // once, with the game's wiring: modules join the models' events for the run
    MapLoaded,    // a loading screen of the world ended: the entry's and each map change's
};

// Which frame time a step gets: the plain one, or the slow-motion one (the scene's slow
// scenes scale it) that the map and the actors run on.
enum class WorldClock { Plain, SlowMotion };

struct WorldStep {
    WorldPhase phase;
    const char* module;  // the class or module the step belongs to
    void (*run)(float dt);
    WorldClock clock = WorldClock::Plain;
};

// A main-menu button of a panel: its id (the menu table's "buttonID") and what a tap opens.
struct MenuButton {
    int buttonId;
    const char* module;
    void (*open)();
};

namespace worldlife {

// The table, in its order.
const WorldStep* steps(std::size_t* count);
// Runs every step of one phase, in table order (dt is 0 outside the frames); a slow-motion step
// gets slowDt, every other step dt.
void run(WorldPhase phase, float dt, float slowDt);
inline void run(WorldPhase phase, float dt = 0.f) {
    run(phase, dt, dt);
}
// Called before each step that runs, with the time it gets (tests record the order); null for none.
void setStepObserver(void (*observer)(const WorldStep& step, float dt));
// A panel's main-menu button (a second one with the same id replaces the first).
void addMenuButton(int buttonId, const char* module, void (*open)());
// The main-menu button with this id, or null.
const MenuButton* menuButton(int buttonId);
// What the Listen steps subscribe: the listeners of the panels that act on the models' events
// whether or not they are built (a popup, a reminder, a countdown).
ModelSubscriptions& listening();
// Leaves what the Listen steps joined and runs them again, in table order, then registers the
// panel function lines (the game's wiring calls it once; a second call changes nothing).
void listen();
// Registers the table's panel function lines (panelfunctions): the windows the NPCs' talks and
// the quests' moments open.
void addPanelFunctions();

}  // namespace worldlife
