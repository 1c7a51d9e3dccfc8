// One client in the development world on the camp battlefield: Maelis enrols, the server opens
// the battlefield on its scripted clock, she enters the battlefield map, three scores arrive,
// the battle ends with the result list, and her leave request brings her back. The game
// server logs each state in order.

#include <string>

#include "DevWorldRun.h"

namespace {

TEST(DevWorldCamp, TheBattlefieldRunsItsStatesAndScoresOnTheServersClock) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    const testsupport::CommandResult r =
        testsupport::runCommand(std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " +
                                TOLVANE_TEST_BINARY_DIR + " --run " + run + " --account devcamp1 --input " +
                                scripts + "road.input --input " + scripts + "camp.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    EXPECT_TRUE(devworld::inOrder(
        server,
        {"camp battle state 1: \"Maelis\" enrolled for map 45",
         "camp battle state 2: \"Maelis\" may enter map 45", "camp battle state 3: \"Maelis\" enters map 45",
         "camp battle score 1:0 for \"Maelis\"", "camp battle score 3:2 for \"Maelis\"",
         "camp battle score 5:9 for \"Maelis\"", "camp battle state 4: the battle is over for \"Maelis\"",
         "camp battle result list for \"Maelis\": 2 row(s)",
         "camp battle state 0: \"Maelis\" leaves for map 1"}))
        << server;
    devworld::expectScreens(run,
                            {"camp-world.png", "camp-enrolled.png", "camp-battle.png", "camp-score.png",
                             "camp-end.png", "camp-left.png", "last.png"},
                            r.output);
    EXPECT_GT(devworld::changed(run + "/camp-world.png", run + "/camp-battle.png"), 0.3);
}

}  // namespace
