#pragma once
// What the engine calls back into the game it runs under, so that platform/ needs nothing of
// the game's code:
// - the pre-draw hook: every engine drawing call (sprites, and so the glyphs of text labels;
//   text fields, progress timers, particles, solid rectangles, texture quads) runs it right
//   before its own GL draw. The game flushes the quads it batches there (its UI batch), so
//   engine nodes placed among widgets land over what was queued before them instead of under
//   every widget drawn later;
// - the error sink: where the engine's error lines go (standard error until the game hands
//   over its run log).
// The game's wiring installs both at start-up; an empty entry restores the default.

#include <functional>
#include <string>

namespace eng {

struct EngineHooks {
    std::function<void()> preDraw;                    // owner: src/graphics/UIBatchRenderer
    std::function<void(const char* line)> errorSink;  // owner: src/common/base/Log
};
// Main thread; reporters on other threads see the table whole, before or after.
void setHooks(const EngineHooks& hooks);
EngineHooks hooks();
void runPreDrawHook();

// One error line (printf-style, no newline needed). Any thread.
void logError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The same, only the first time for `key` in the run: a file that stays missing is named once
// however often it is asked for. These are the missing and damaged resources, so the line also
// goes to the system log (tag "resources"), where a device's user or the desktop host's
// standard error sees it. Any thread.
void logErrorOnce(const std::string& key, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// True once `key` was reported: a caller may skip building the line's arguments.
bool errorReported(const std::string& key);
// Forgets which keys were reported (tests).
void resetReportedErrors();
// Moves on with every resetReportedErrors: a caller that skips a reported key's look-up
// altogether knows to ask again.
unsigned reportedErrorsResets();

}  // namespace eng
