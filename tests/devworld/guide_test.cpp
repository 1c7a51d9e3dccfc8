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
    devworld::expectScreens(run, {"guide-scene.png", "guide-start.png", "guide-step1.png"}, r.output);
}

}  // namespace
