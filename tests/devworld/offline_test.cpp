// The client alone, as ./run.sh --no-servers starts it: the app package as the development world
// makes it, pointed at ports where nothing listens. The first run copies the shipped resources,
// the update finds no server and says so with its way on, the skip button leads to the login
// screen, and the login screen says that the login server cannot be reached.

#include "DevWorldRun.h"

namespace {

TEST(DevWorldOffline, WithoutServersTheClientReachesTheLoginScreenAndSaysNoServerAnswers) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const testsupport::CommandResult r = testsupport::runCommand(
        std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " + TOLVANE_TEST_BINARY_DIR +
        " --run " + run + " --no-servers --input " + TOLVANE_SOURCE_DIR + "/content/scripts/offline.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::vector<int> states = devworld::statesOf(r.output);
    EXPECT_TRUE(devworld::contains(states, 1)) << r.output;
    EXPECT_TRUE(devworld::contains(states, 4)) << r.output;
    EXPECT_FALSE(devworld::contains(states, 5)) << r.output;
    // No server ran, and the shipped resources were copied from the package.
    EXPECT_FALSE(devworld::fs::exists(run + "/devserver.log"));
    EXPECT_NE(r.output.find("copied "), std::string::npos) << r.output;
    const std::string log = devworld::clientLog(run);
    EXPECT_TRUE(
        devworld::inOrder(log, {"update screen: error", "message box", "Cannot reach the login server"}))
        << log;
    for (const char* missing : {"missing layout", "not found"})
        EXPECT_EQ(log.find(missing), std::string::npos) << missing << "\n" << log;
    devworld::expectScreens(run, {"offline-update.png", "offline-login.png"}, r.output);
    EXPECT_GT(devworld::changed(run + "/offline-update.png", run + "/offline-login.png"), 0.02);
}

}  // namespace
