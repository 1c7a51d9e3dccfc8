// The map window in the development world: after entering Greenvale the main menu's map entry
// opens the scene map, a tap in it walks the hero there (the walk reaches the game server) and
// draws the path line, and its close button and the menu key give the world back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "DevWorldRun.h"
#include "support/TempDir.h"

namespace {

using namespace devworld;

size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(DevWorldMiniMap, TheMapWindowOpensAndATapInItWalksTheHero) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "world.input", "minimap.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(contains(statesOf(r.output), 8)) << r.output;
    expectScreens(run,
                  {"walk.png", "minimap.png", "minimap-tap.png", "minimap-walk.png", "minimap-world.png",
                   "minimap-weekly.png"},
                  r.output);
    // The window covers most of the world.
    EXPECT_GT(changed(run + "/walk.png", run + "/minimap.png"), 0.5);
    // The tap draws the path line on the scene map; nothing else there changes much.
    const double line = changed(run + "/minimap.png", run + "/minimap-tap.png");
    EXPECT_GT(line, 0.0);
    EXPECT_LT(line, 0.2);
    // The tap's walk reached the server after the one of the world script.
    const std::string server = devserverLog(run);
    EXPECT_GE(occurrences(server, "walks from"), 2u) << server;
    // Closed again, the world shows the hero moved on: the camera followed it.
    EXPECT_GT(changed(run + "/minimap.png", run + "/minimap-walk.png"), 0.5);
    EXPECT_GT(changed(run + "/walk.png", run + "/minimap-walk.png"), 0.0);
    // Every picture of the window is there.
    const std::string log = clientLog(run);
    for (const char* missing : {"missing", "not found", "can not find"})
        EXPECT_EQ(log.find(missing), std::string::npos) << missing << "\n" << log;
}

}  // namespace
