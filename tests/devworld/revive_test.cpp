// A death and a revive in the development world: on Riverside the hero attacks the Wolf
// Chieftain, whose blow back kills it; the revive box opens with the killer and the countdown,
// its town button asks for a revive in town and the hero stands again on Greenvale's square.

#include "DevWorldRun.h"

namespace {

using namespace devworld;

TEST(DevWorldRevive, TheHeroDiesTheBoxOpensAndTheTownButtonRevivesIt) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "world.input", "travel.input", "revive.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    expectScreens(run, {"revive-box.png", "revive-town.png"}, r.output);
    const std::string server = devserverLog(run);
    const std::string client = clientLog(run);
    // The blow back, the death and the revive in town, in that order on the server.
    EXPECT_TRUE(inOrder(server, {"strikes \"", "\" dies", "revives in town"})) << server;
    // The client opened the box for that death, asked once and closed it on the revive.
    EXPECT_TRUE(inOrder(client, {"revive box: opened, slain by Wolf Chieftain on map 2",
                                 "revive box: asks to revive in town", "revive box: closed"}))
        << client;
    EXPECT_EQ(client.find("revive box: asks to revive in place"), std::string::npos) << client;
    // The box covers the middle of the screen; after the revive the square shows there.
    EXPECT_GT(changed(run + "/revive-box.png", run + "/revive-town.png"), 0.3);
}

}  // namespace
