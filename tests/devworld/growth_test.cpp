// The growth run in the development world: Gryn (account devgrow1) opens the mount window from
// the become-stronger window, grows the mount to a star, feeds it, learns a mount skill and
// rides (the hero's look changes); awakens, wears, raises and socket a gem into the Dawn Wings
// (the rider shows them, and the fight points change); and feeds a magic card. The game server
// and the client log every step; the screenshots show the mount and wing windows and the hero
// riding with wings.

#include <string>

#include "DevWorldRun.h"

namespace {

TEST(DevWorldGrowth, GrynRidesGrowsAndFeedsTheMountWearsAndRaisesWingsAndFeedsACard) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    const testsupport::CommandResult r =
        testsupport::runCommand(std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " +
                                TOLVANE_TEST_BINARY_DIR + " --run " + run + " --account devgrow1 --input " +
                                scripts + "road.input --input " + scripts + "growth.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    EXPECT_TRUE(devworld::inOrder(
        server, {"account \"devgrow1\" gets its preset character \"Gryn\"",
                 "\"Gryn\" grows its mount: level 10, bless 10",
                 "\"Gryn\" grows its mount: level 11, bless 0", "\"Gryn\" feeds its mount from step 1000: 0",
                 "\"Gryn\" studies skill 20211", "\"Gryn\" rides its mount (model 11)",
                 "\"Gryn\" activates wing 1: 0", "\"Gryn\" wears wing", "\"Gryn\" raises wing",
                 "to level 101: 0", "\"Gryn\" raises gem 0 of wing", "\"Gryn\" feeds magic card"}))
        << server;
    const std::string client = devworld::clientLog(run);
    EXPECT_EQ(client.find("missing layout"), std::string::npos) << client;
    // The beginners' first guide is for a new hero: a level-60 hero entering the first map gets none.
    EXPECT_EQ(client.find("GuideModule start 1"), std::string::npos) << client;
    devworld::expectScreens(
        run,
        {"growth-world.png", "growth-stronger.png", "growth-mount.png", "growth-mount-star.png",
         "growth-mount-feed.png", "growth-mount-skill.png", "growth-riding.png", "growth-wings.png",
         "growth-wing-new.png", "growth-wing-worn.png", "growth-wing-levelup.png", "growth-wing-gem.png",
         "growth-riding-wings.png", "growth-magic.png", "growth-magic-card.png"},
        r.output);
    // Riding changes the hero's look; the wings change it again.
    EXPECT_GT(devworld::changed(run + "/growth-world.png", run + "/growth-riding.png"), 0.0);
    EXPECT_GT(devworld::changed(run + "/growth-riding.png", run + "/growth-riding-wings.png"), 0.0);
}

}  // namespace
