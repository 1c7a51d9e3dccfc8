// One client in the development world on the camp battlefield through its windows: Maelis
// enrols from Elder Maren's dialogue, the main screen's battlefield button shows the enrolment,
// the entry question's yes takes her onto the battlefield map, three scores fill the score bar,
// the same button shows the result list during the fight, and the end's result list and its
// leave button bring her back. Only the server's scripted clock (standing for its schedule)
// moves the battlefield from state to state; no development chat command plays a part.

#include <string>

#include "DevWorldRun.h"

namespace {

TEST(DevWorldCamp, TheBattlefieldRunsItsStatesAndScoresThroughItsWindows) {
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
         "camp battle score 0:0 for \"Maelis\"", "camp battle score 1:0 for \"Maelis\"",
         "camp battle score 3:2 for \"Maelis\"", "camp battle result list for \"Maelis\": 2 row(s)",
         "camp battle state 4: the battle is over for \"Maelis\"",
         "camp battle result list for \"Maelis\": 2 row(s)",
         "camp battle state 0: \"Maelis\" leaves for map 1"}))
        << server;
    EXPECT_EQ(server.find("command: @"), std::string::npos) << server;
    EXPECT_EQ(server.find("refused ("), std::string::npos) << server;
    EXPECT_EQ(server.find("may not enter"), std::string::npos) << server;
    // The client's battlefield follows the same states, and its windows asked for each step.
    const std::string client = devworld::clientLog(run);
    EXPECT_TRUE(devworld::inOrder(
        client, {"CNPCMissionUI::Load npc 1", "camp battle state 1", "camp battle state 2",
                 "camp battle state 3", "camp battle score 0:0", "camp battle score 1:0",
                 "camp battle score 3:2", "camp battle result list 2", "camp battle state 4",
                 "camp battle result list 2", "camp battle state 0"}))
        << client;
    devworld::expectScreens(run,
                            {"camp-world.png", "camp-elder.png", "camp-enrolled.png", "camp-enrol-info.png",
                             "camp-question.png", "camp-battle.png", "camp-countdown.png", "camp-score.png",
                             "camp-fight-list.png", "camp-end.png", "camp-left.png", "last.png"},
                            r.output);
    // The dialogue, the enrolment window, the entry question and the result list each change
    // the screen they open on; the score bar comes up with the start countdown and then scores;
    // the battlefield is another map than the village, both ways.
    EXPECT_GT(devworld::changed(run + "/camp-world.png", run + "/camp-elder.png"), 0.2);
    EXPECT_GT(devworld::changed(run + "/camp-enrolled.png", run + "/camp-enrol-info.png"), 0.05);
    EXPECT_GT(devworld::changed(run + "/camp-enrol-info.png", run + "/camp-question.png"), 0.04);
    EXPECT_GT(devworld::changed(run + "/camp-question.png", run + "/camp-battle.png"), 0.3);
    EXPECT_GT(devworld::changed(run + "/camp-battle.png", run + "/camp-countdown.png"), 0.01);
    // The start countdown's number stands above the chat box once it has shrunk to its place.
    EXPECT_GT(devworld::changed(run + "/camp-battle.png", run + "/camp-countdown.png", 530, 535, 590, 585),
              0.05);
    // The scores change on the bar (the countdown may have gone already).
    EXPECT_GT(devworld::changed(run + "/camp-countdown.png", run + "/camp-score.png", 140, 205, 280, 250),
              0.02);
    EXPECT_GT(devworld::changed(run + "/camp-score.png", run + "/camp-fight-list.png"), 0.2);
    EXPECT_GT(devworld::changed(run + "/camp-end.png", run + "/camp-left.png"), 0.3);
}

}  // namespace
