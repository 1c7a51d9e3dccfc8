// Two clients in the development world on the ladder: Kestrel opens it first and holds rank 1;
// Lorn opens it, challenges Kestrel, is moved to the duel map, readies, fights and loses, and
// his one leave request brings him back. Kestrel then looks at the top ten, takes the daily
// rank gift and reads the fight history. The game server logs each step in order.

#include <string>

#include "DevWorldRun.h"

namespace {

TEST(DevWorldLadder, ADuelBetweenTwoClientsAndTheLoserLeavesTheDuelMap) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    const testsupport::CommandResult r = testsupport::runCommand(
        std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " + TOLVANE_TEST_BINARY_DIR +
        " --run " + run + " --account devladder1 --input " + scripts + "road.input --input " + scripts +
        "ladder.input --second-account devladder2 --second-input " + scripts + "road.input --second-input " +
        scripts + "ladder2.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    EXPECT_TRUE(devworld::inOrder(
        server,
        {"ladder: \"Kestrel\" has rank 1, 0 challenger(s)", "ladder: \"Lorn\" has rank 2, 1 challenger(s)",
         "ladder: \"Lorn\" challenges \"Kestrel\" (rank 1) on duel map 44",
         "ladder duel ready: \"Lorn\" against \"Kestrel\"", "ladder duel starts: \"Lorn\"",
         "ladder duel won by \"Kestrel\" over \"Lorn\": rank 2 -> 2",
         "ladder: \"Lorn\" leaves the duel map for map 1", "ladder top ten for \"Kestrel\": 2 row(s)",
         "ladder: \"Kestrel\" rank 1 gift taken"}))
        << server;
    // One leave per duel.
    EXPECT_EQ(server.find("is on no duel map"), std::string::npos) << server;
    EXPECT_EQ(server.find("refused ("), std::string::npos) << server;
    devworld::expectScreens(run,
                            {"ladder-a-world.png", "ladder-b-world.png", "ladder-a-ranked.png",
                             "ladder-b-duel.png", "ladder-b-left.png", "ladder-a-end.png", "last.png"},
                            r.output);
    EXPECT_GT(devworld::changed(run + "/ladder-b-duel.png", run + "/ladder-b-left.png"), 0.3);
}

}  // namespace
