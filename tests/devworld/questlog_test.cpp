// The quest log in the development world: the main menu's quest entry opens it, its second tab lists the
// quest the hero can take in Greenvale with its conditions and rewards, the first tab again shows the empty
// page it opened on, and the walk button closes it and walks the hero to the quest's NPC, who is talked to.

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
    expectScreens(run,
                  {"questlog-world.png", "questlog.png", "questlog-offers.png", "questlog-back.png",
                   "questlog-walk.png"},
                  r.output);
    // The window covers most of the world.
    EXPECT_GT(changed(run + "/questlog-world.png", run + "/questlog.png"), 0.5);
    // The second tab fills the list, the detail pane and the reward strip; the frame stays.
    const double offers = changed(run + "/questlog.png", run + "/questlog-offers.png");
    EXPECT_GT(offers, 0.01);
    EXPECT_LT(offers, 0.5);
    // Back on the first tab, which lists nothing, the detail pane (right of the list) keeps
    // nothing of the offered quest: it is drawn as the log opened. The offered quest's headings
    // and condition line alone change about 3 in 100 of its pixels.
    EXPECT_LT(changed(run + "/questlog.png", run + "/questlog-back.png", 668, 110, 1122, 606), 0.005)
        << "the first tab shows what the second showed";
    // The tab just tapped is drawn at its own size, not caught growing back from its press over
    // its neighbour: the chosen second tab shows as many golden pixels as the chosen first one.
    // The 960 x 640 layout is drawn 1.125 times and 89 units in; the tabs lie at x 70..210 and
    // 220..360, y 96..136, and 14 units around each take in a tab drawn larger.
    const auto px = [](int units) { return static_cast<int>(units * 1280.0 / 1138.0); };
    const auto gold = [](int r, int g, int b) { return r > 150 && g > 90 && b < 120 && r > b + 80; };
    const long first = countPixels(run + "/questlog.png", px(89 + 70 - 14), px(96 - 14), px(89 + 210 + 14),
                                   px(136 + 14), gold);
    const long second = countPixels(run + "/questlog-offers.png", px(89 + 220 - 14), px(96 - 14),
                                    px(89 + 360 + 14), px(136 + 14), gold);
    EXPECT_GT(first, 2000);
    EXPECT_NEAR(static_cast<double>(second), static_cast<double>(first), first * 0.08)
        << "the tapped tab is drawn larger than a chosen tab at rest";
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
