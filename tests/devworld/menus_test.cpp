// The map window's buttons and the gameplay menu's entries in the development world, each
// answered by the game server: the line chooser on two lines, the unstick tip on a free cell,
// the teleport onto Greenvale's arrival point, the prison-boss panel on the server's progress
// with the next boss locked, the level gift refused for the new hero, the month card not bought,
// the rebate window's recharge gifts and the sign-in page with its prizes.

#include "DevWorldRun.h"

namespace {

using namespace devworld;

TEST(DevWorldMenus, EveryEntryOfTheMapWindowAndTheGameplayMenusGetsItsAnswer) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "menus.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    expectScreens(run,
                  {"menus-lines.png", "menus-unstuck.png", "menus-teleport.png", "menus-prison.png",
                   "menus-stronger.png", "menus-levelgift.png", "menus-levelgift-refused.png",
                   "menus-monthcard.png", "menus-rebate.png", "menus-signin.png", "menus-notice.png"},
                  r.output);
    const std::string server = devserverLog(run);
    const std::string client = clientLog(run);
    // The first sign-in state waits at world entry, so no welfare centre opens there; then each
    // entry's request and its answer, in the order the script taps them.
    EXPECT_TRUE(inOrder(server, {"the sign-in state waits for the sign-in page", "map 1 has 2 lines for ",
                                 "flies to 1040,1008 of map 1", "prison boss progress of ",
                                 "level gift 1 for ", "(level 1): -1", "month card of "}))
        << server;
    EXPECT_TRUE(inOrder(
        client, {"You are standing on the spot already.", "You have not reached the level of this gift."}))
        << client;
    // No filler text reached a screen.
    EXPECT_EQ(client.find(">#"), std::string::npos) << client;
    // Each window changes the screen it opens on.
    EXPECT_GT(changed(run + "/menus-teleport.png", run + "/menus-prison.png"), 0.3);
    EXPECT_GT(changed(run + "/menus-teleport.png", run + "/menus-rebate.png"), 0.3);
    EXPECT_GT(changed(run + "/menus-prison.png", run + "/menus-stronger.png"), 0.3);
    // The second card's boss is beyond the progress: its head is the locked one, a shadow with a
    // padlock, and no one's face.
    const auto skin = [](int r, int g, int b) { return r > 220 && g > 180 && g < 225 && b > 140 && b < 190; };
    const auto padlock = [](int r, int g, int b) { return r > 170 && g > 120 && b < 110 && r > b + 80; };
    EXPECT_EQ(countPixels(run + "/menus-prison.png", 390, 185, 575, 330, skin), 0);
    EXPECT_GT(countPixels(run + "/menus-prison.png", 390, 185, 575, 330, padlock), 300);
}

}  // namespace
