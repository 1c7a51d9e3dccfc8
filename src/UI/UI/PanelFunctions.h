#pragma once
// The windows that an NPC's talk or a quest's moment opens, by the function they serve: the
// panels register what they open (the life table's NPC function lines, WorldLife.cpp) and the
// quest code asks for the function, naming no panel. A function is an NPC's data id (a talk to
// it opens the window instead of the quest dialogue) or one of the named moments below.
// Main thread only.

namespace panelfunctions {

// The functions that no NPC's talk names: a quest's moment opens them.
constexpr int kCompanionInteraction = -1;  // a companion quest's aim is done
constexpr int kGuildWindow = -2;           // a guild quest's aim is done
constexpr int kStaminaPurchase = -3;       // a quest was refused for lack of stamina
constexpr int kWaterPlant = -4;            // the hero came to a growing plant (PlantState)

using Opener = void (*)();

// Registers the panel that opens `function`; a second registration of one function replaces the
// first. A null opener is ignored.
void add(int function, const char* panel, Opener open);
// A panel opens this function.
bool has(int function);
// The panel that opens it, or null.
const char* panelOf(int function);
// Opens the function's panel; false, with a log line, when no panel registered it.
bool open(int function);
// Forgets every registration (tests).
void clear();

}  // namespace panelfunctions
