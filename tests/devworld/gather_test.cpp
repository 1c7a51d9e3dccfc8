// Gathering in the development world: after the wolves, the elder's crystal quest is taken from
// the tracker's walk, the tracker sends the hero to the glowing crystals, the main screen's action
// bar runs each gathering to its end, the server counts three shards, and the elder takes them in.

#include <string>

#include "DevWorldRun.h"

namespace {

using devworld::inOrder;

TEST(DevWorldGather, TheActionBarGathersThreeShardsThatTheElderTakesIn) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const devworld::RoadRun r = devworld::runRoad(run, {"road.input", "wolves.input", "gather.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    devworld::expectScreens(run, {"gather-bar.png", "gather-done.png", "gather-end.png"}, r.output);
    const std::string server = devworld::devserverLog(run);
    EXPECT_TRUE(
        inOrder(server, {"hands in quest 2: 0", "accepts quest 3: 0", "gathers object 1: item 3002, now 1",
                         "quest 3 progress 1", "gathers object 1: item 3002, now 2", "quest 3 progress 2",
                         "gathers object 1: item 3002, now 3", "quest 3 progress 3", "talks to 1000010001: 0",
                         "hands in quest 3: 0"}))
        << server;
    // The bar's picture is taken while the bar runs, not while the hero still rides up to it.
    const std::string client = devworld::clientLog(run);
    EXPECT_TRUE(inOrder(client, {"state 4 -> 6", "gather bar shown: ", "CNPCMissionUI::Load npc 1"}))
        << client;
}

}  // namespace
