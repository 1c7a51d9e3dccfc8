#pragma once
// What a panel kept in a function-local static lets go of when the process exits. Such a panel
// is destroyed among the exit handlers, so a test cannot look after its destructor in-process:
// the check runs in a child of the test program (a death test), which exits normally, and an
// exit handler installed before any panel existed looks at what is left.
//
//   EXPECT_EXIT(testsupport::exitAndWatch(row->root()), testing::ExitedWithCode(0), "");
//
// The child ends with status 1 when the watched widget kept every reference through the
// panels' destruction, 0 when one was let go. The exit handlers the program installed first
// (the leak checker's among them) are skipped, so the result does not depend on the build.
// Death tests of this kind use the "threadsafe" style (a fresh program): `useFreshChild()`.
//
// Objects that hold no widget show only to the leak checker: `exitAndCheckLeaks()` runs its
// recoverable check in the same place, in builds with LeakSanitizer turned on
// (`leakCheckAtExit()`; elsewhere a test skips with a message).
//
//   if (!testsupport::leakCheckAtExit()) GTEST_SKIP() << testsupport::kNoLeakCheck;
//   EXPECT_EXIT(testsupport::exitAndCheckLeaks(), testing::ExitedWithCode(0), "");

class UI;

namespace testsupport {

// Selects the death-test style that starts the child as a fresh program.
void useFreshChild();
// Holds a reference to `widget` (null ends the child with status 2), then exits the process
// normally; never returns.
[[noreturn]] void exitAndWatch(UI* widget);

// Whether this build has LeakSanitizer and it is not turned off (detect_leaks=0).
bool leakCheckAtExit();
inline constexpr const char* kNoLeakCheck =
    "needs LeakSanitizer (the sanitizer build, with detect_leaks on): what leaks here holds no widget";
// Exits the process normally; after the panels' destruction the leak checker looks at the heap:
// the child ends with status 0 when nothing leaked, 1 when something did (the report is on
// standard error), 3 when the build has no leak checker. Never returns.
[[noreturn]] void exitAndCheckLeaks();

}  // namespace testsupport
