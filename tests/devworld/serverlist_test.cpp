// The server list off the road, for a first-time player: its list panel, the back key over it
// (a box that asks whether to leave; no keeps the list), a server chosen from the list, and a
// repair from the server list's main screen, which runs the update screen again and returns to
// the login screen.

#include "DevWorldRun.h"

namespace {

TEST(DevWorldServerList, TheListChoosesAServerAndARepairReturnsToTheLoginScreen) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const testsupport::CommandResult r = testsupport::runCommand(
        std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " + TOLVANE_TEST_BINARY_DIR +
        " --run " + run + " --input " + TOLVANE_SOURCE_DIR + "/content/scripts/serverlist.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string log = devworld::clientLog(run);
    // The list opened and closed on the choice; between them the back key asked to leave.
    EXPECT_TRUE(devworld::inOrder(
        log, {"window denglu1.ui open", "message box", "Leave the game?", "window denglu1.ui closed"}))
        << log;
    // The repair went from the server list to the update screen and from there to the login
    // screen.
    EXPECT_TRUE(
        devworld::inOrder(log, {"ChangeState m_eGameState:4 eState:5", "ChangeState m_eGameState:5 eState:1",
                                "ChangeState m_eGameState:1 eState:4"}))
        << log;
    for (const char* missing : {"missing layout", "not found"})
        EXPECT_EQ(log.find(missing), std::string::npos) << missing << "\n" << log;
    devworld::expectScreens(
        run,
        {"serverlist-panel.png", "serverlist-back.png", "serverlist-chosen.png", "serverlist-repaired.png"},
        r.output);
    // The list covers the main screen; the box lies over the list; the repair ends on the start
    // screen, not on the server list.
    EXPECT_GT(devworld::changed(run + "/serverlist-panel.png", run + "/serverlist-chosen.png"), 0.1);
    EXPECT_GT(devworld::changed(run + "/serverlist-panel.png", run + "/serverlist-back.png"), 0.02);
    EXPECT_GT(devworld::changed(run + "/serverlist-chosen.png", run + "/serverlist-repaired.png"), 0.02);
}

}  // namespace
