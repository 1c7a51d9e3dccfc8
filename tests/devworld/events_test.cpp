// One client in the development world through the timed events: Wren spins the lucky wheel
// three times (the server stops it on its own cells and keeps the prizes in the wheel bag),
// takes the prizes into the main bag, plays the quiz's phases and answers, flies to the boss
// hollow and strikes the world boss, then asks for its damage list. The game server logs each
// step in order.

#include <string>

#include "DevWorldRun.h"

namespace {

TEST(DevWorldEvents, WheelQuizAndWorldBossFromTheServersLines) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    const testsupport::CommandResult r =
        testsupport::runCommand(std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " +
                                TOLVANE_TEST_BINARY_DIR + " --run " + run + " --account devevent1 --input " +
                                scripts + "road.input --input " + scripts + "events.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    EXPECT_TRUE(devworld::inOrder(
        server,
        {"account \"devevent1\" gets its preset character \"Wren\"", "clock of \"Wren\" at 12:10",
         "wheel spun cell 7: \"Wren\"", "wheel spun cell 12: \"Wren\"", "wheel spun cell 17: \"Wren\"",
         "wheel bag: \"Wren\" takes item", "quiz phase 1: started by \"Wren\"",
         "quiz phase 2: question 1 of 3", "quiz: \"Wren\" answers question 1 right",
         "quiz phase 2: question 2 of 3", "quiz: \"Wren\" help 2 granted",
         "quiz: \"Wren\" answers question 2 right", "quiz phase 2: question 3 of 3",
         "quiz phase 3: ended, best \"Wren\"", "world boss map 46: 6 small monster(s) left for \"Wren\"",
         "world boss takes 30 from \"Wren\"", "world boss rank list of map 46 for \"Wren\": 1 row(s)"}))
        << server;
    EXPECT_EQ(server.find("refused ("), std::string::npos) << server;
    devworld::expectScreens(run,
                            {"events-world.png", "events-wheel1.png", "events-wheelbag.png",
                             "events-quiz1.png", "events-quiz2.png", "events-quiz-end.png", "events-boss.png",
                             "events-boss-hit.png", "events-end.png", "last.png"},
                            r.output);
    // The boss hollow is another map than the village.
    EXPECT_GT(devworld::changed(run + "/events-quiz-end.png", run + "/events-boss.png"), 0.3);
}

}  // namespace
