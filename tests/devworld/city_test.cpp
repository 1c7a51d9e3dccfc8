// The main city in the development world: the map window's "Main city" on Greenvale asks the game
// server for map 7 at the city's entry point, and the map change puts the hero there.

#include <string>

#include "DevWorldRun.h"

namespace {

using namespace devworld;

TEST(DevWorldCity, TheMapWindowsMainCityTakesTheHeroToTheCity) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "world.input", "city.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    expectScreens(run, {"city.png", "city-square.png"}, r.output);
    // The request names the city's row: its entry point, in pixels.
    const std::string server = devserverLog(run);
    EXPECT_NE(server.find("flies to 784,496 of map 7"), std::string::npos) << server;
    EXPECT_EQ(server.find("cannot fly to"), std::string::npos) << server;
    const std::string client = clientLog(run);
    EXPECT_TRUE(inOrder(client, {"OnChangeMap from map 1 ", " to map 7 (server ", "OnChangeMap completed"}))
        << client;
}

}  // namespace
