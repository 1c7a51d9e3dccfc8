// A new character's first minutes in the development world: the road creates the character on
// a fresh run folder and the guide run takes its pictures on the first map.

#include <string>

#include "DevWorldRun.h"

namespace {

TEST(DevWorldGuide, ANewCharactersFirstMinutesOnTheFirstMap) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const devworld::RoadRun r = devworld::runRoad(run, {"road.input", "guide.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    // The character is new: made on this run, not found in the lobby.
    EXPECT_TRUE(devworld::contains(devworld::statesOf(r.output), 7)) << r.output;
    const std::string server = devworld::devserverLog(run);
    EXPECT_NE(server.find("enters map 1"), std::string::npos) << server;
    devworld::expectScreens(run,
                            {"guide-frame.png", "guide-arrow.png", "guide-scene.png", "guide-scene2.png",
                             "unlock-panel.png", "unlock-arrow.png"},
                            r.output);
    // The two guides start and finish in turn, the scene plays two lines and is skipped before
    // its last, and the function opened at level 3 is announced and opened, raising the guide's
    // function trigger.
    const std::string client = devworld::clientLog(run);
    EXPECT_TRUE(devworld::inOrder(
        client, {"GuideModule start 1", "GuideModule finish 1", "GuideModule start 2", "GuideModule finish 2",
                 "ScenarioModule enter 100", "ScenarioModule line 1 of 4 shown",
                 "ScenarioModule line 2 of 4 shown", "ScenarioModule exit 100", "announcing function 2",
                 "arrow of function 2", "function 2 (Growth) open, guide trigger 3"}))
        << client;
    EXPECT_EQ(client.find("ScenarioModule line 4 of 4 shown"), std::string::npos) << client;
}

}  // namespace
