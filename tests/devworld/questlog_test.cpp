// The quest log in the development world: the main menu's quest entry opens it, its second tab lists the
// quest the hero can take in Greenvale with its conditions and rewards, and the walk button closes it and
// walks the hero to the quest's NPC, who is talked to.

#include <gtest/gtest.h>

#include <string>

#include "DevWorldRun.h"
#include "support/TempDir.h"

namespace {

using namespace devworld;

TEST(DevWorldQuestLog, TheLogListsTheOfferedQuestAndItsWalkButtonSendsTheHero) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "questlog.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(contains(statesOf(r.output), 8)) << r.output;
    expectScreens(run, {"questlog-world.png", "questlog.png", "questlog-offers.png", "questlog-walk.png"},
                  r.output);
    // The window covers most of the world.
    EXPECT_GT(changed(run + "/questlog-world.png", run + "/questlog.png"), 0.5);
    // The second tab fills the list, the detail pane and the reward strip; the frame stays.
    const double offers = changed(run + "/questlog.png", run + "/questlog-offers.png");
    EXPECT_GT(offers, 0.01);
    EXPECT_LT(offers, 0.5);
    // Closed, the log hands the walk to the navigation: the hero reaches the quest's NPC
    // (Elder Maren, NPC 1, beside the square) and talks to it, and the picture changed.
    const std::string server = devserverLog(run);
    EXPECT_NE(server.find("talks to "), std::string::npos) << server;
    EXPECT_GT(changed(run + "/questlog-world.png", run + "/questlog-walk.png"), 0.0);
    // Every layout and picture of the window is there.
    const std::string log = clientLog(run);
    for (const char* missing : {"missing", "not found", "can not find"})
        EXPECT_EQ(log.find(missing), std::string::npos) << missing << "\n" << log;
}

}  // namespace
