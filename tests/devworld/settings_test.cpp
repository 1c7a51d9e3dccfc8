// The settings window's account page in the development world: the title bar's close button
// closes the window, and the page's log-out button asks first and then takes the game back to
// the login.

#include <string>

#include "DevWorldRun.h"

namespace {

using namespace devworld;

TEST(DevWorldSettings, TheAccountPageLogsOutAndTheTitleBarCloses) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "settings.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    expectScreens(run, {"settings-account.png", "settings-logout.png"}, r.output);
    const std::string client = clientLog(run);
    EXPECT_TRUE(inOrder(client, {"window OptionUIBase.ui open", "window OptionUIBase.ui closed",
                                 "window OptionUIBase.ui open"}))
        << client;
    // After the game (8) the login (4) again.
    const std::vector<int> states = statesOf(r.output);
    ASSERT_TRUE(contains(states, 8)) << r.output;
    bool loginAfterGame = false, inGame = false;
    for (int s : states) {
        inGame = inGame || s == 8;
        loginAfterGame = loginAfterGame || (inGame && s == 4);
    }
    EXPECT_TRUE(loginAfterGame) << r.output;
}

}  // namespace
