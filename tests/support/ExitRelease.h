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

class UI;

namespace testsupport {

// Selects the death-test style that starts the child as a fresh program.
void useFreshChild();
// Holds a reference to `widget` (null ends the child with status 2), then exits the process
// normally; never returns.
[[noreturn]] void exitAndWatch(UI* widget);

}  // namespace testsupport
