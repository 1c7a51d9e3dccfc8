// The main menu's unlocking in the development world: the new hero's menu shows the entries of
// its level; the mail entry of the social row brings the server's level grant, the rebuilt menu
// holds the crafting entry, and that entry opens the crafting window.

#include <gtest/gtest.h>

#include <string>

#include "DevWorldRun.h"
#include "support/TempDir.h"

namespace {

using namespace devworld;

TEST(DevWorldLevelUp, ALevelGrantUnlocksAMenuEntryThatOpensItsPanel) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "levelup.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(contains(statesOf(r.output), 8)) << r.output;
    expectScreens(run,
                  {"levelup-menu.png", "levelup-social.png", "levelup-unlocked.png", "levelup-crafting.png"},
                  r.output);
    const std::string log = clientLog(run);
    // The level-1 menu first, then the rebuild at level 3 with two entries more (the crafting one
    // and the quit entry, which stands in no group).
    const size_t first = log.find("main menu: 13 entries at level 1");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find("main menu: 15 entries at level 3", first), std::string::npos) << log;
    // The social row folded out beside the social button, and the crafting entry's button came in:
    // the pictures differ; the panel then covers much of the screen.
    EXPECT_GT(changed(run + "/levelup-menu.png", run + "/levelup-social.png"), 0.0);
    EXPECT_GT(changed(run + "/levelup-menu.png", run + "/levelup-unlocked.png"), 0.0);
    EXPECT_GT(changed(run + "/levelup-unlocked.png", run + "/levelup-crafting.png"), 0.2);
    for (const char* missing : {"missing layout", "not found"})
        EXPECT_EQ(log.find(missing), std::string::npos) << missing << "\n" << log;
}

}  // namespace
