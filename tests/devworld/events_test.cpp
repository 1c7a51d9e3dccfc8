// One client in the development world through the timed events' windows: Wren reads the
// server's notice of the boss in the system message strip; opens the quiz from its reminder
// icon, spends the double-score help and answers right; spins the lucky wheel from its
// main-screen button twice (the light stops on the cells the server picked) and takes the
// prizes from the wheel bag's page; opens the world boss's join panel from its reminder icon,
// flies to the boss hollow, strikes the boss and opens its damage ranking from the same icon.
// The only development chat command is the quiz's start, which stands for the server's
// schedule.

#include <regex>
#include <string>
#include <vector>

#include "DevWorldRun.h"

namespace {

// The numbers a pattern's first group matches, in order.
std::vector<int> numbersOf(const std::string& text, const std::regex& pattern) {
    std::vector<int> out;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        out.push_back(std::stoi((*it)[1]));
    return out;
}

TEST(DevWorldEvents, QuizWheelAndWorldBossThroughTheirWindows) {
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
         "notice for \"Wren\": The Hollow Warlord", "\"Wren\" command: @quiz 1",
         "quiz phase 1: started by \"Wren\"", "quiz phase 2: question 1 of 1",
         "quiz: \"Wren\" help 2 granted", "quiz: \"Wren\" answers question 1 right",
         "quiz phase 3: ended, best \"Wren\"", "wheel spun cell 7: \"Wren\"", "wheel spun cell 12: \"Wren\"",
         "wheel bag: \"Wren\" takes item", "\"Wren\" flies to",
         "world boss map 46: 6 small monster(s) left for \"Wren\"", "world boss takes 30 from \"Wren\"",
         "world boss rank list of map 46 for \"Wren\": 1 row(s)"}))
        << server;
    EXPECT_EQ(server.find("refused ("), std::string::npos) << server;
    // The quiz's start is the one chat command: every other step came from a window.
    const size_t command = server.find("command: @");
    EXPECT_NE(command, std::string::npos) << server;
    EXPECT_EQ(server.find("command: @", command + 1), std::string::npos) << server;

    const std::string client = devworld::clientLog(run);
    EXPECT_TRUE(devworld::inOrder(
        client, {"quiz phase 0 question 0", "quiz phase 1 question 1", "quiz help 2 granted",
                 "quiz phase 2 question 1", "COMMIT:1\t1\t", "COMMIT RET: RIGHT", "quiz phase 4 question 0",
                 "lucky wheel: opened", "lucky wheel: spin to cell 7", "lucky wheel stopped on cell 7",
                 "lucky wheel: spin to cell 12", "lucky wheel stopped on cell 12", "wheel bag: take all sent",
                 "world boss join panel opened", "world boss ranking received entries=1"}))
        << client;
    // The notice crossed the system message strip at the top and left it before the quiz.
    EXPECT_TRUE(devworld::inOrder(
        client, {"system message strip: line shown: The Hollow Warlord",
                 "system message strip: line at the left edge: The Hollow Warlord",
                 "system message strip: line gone: The Hollow Warlord", "quiz phase 0 question 0"}))
        << client;
    // The quiz's icon opened its window; on a slow client after the count-down's end.
    EXPECT_TRUE(
        devworld::inOrder(client, {"quiz phase 0 question 0", "quiz window opened", "quiz help 2 granted"}))
        << client;
    // The light stops on the server's cells, spin for spin.
    const std::vector<int> spun = numbersOf(server, std::regex(R"(wheel spun cell (\d+):)"));
    EXPECT_EQ(spun, (std::vector<int>{7, 12})) << server;
    EXPECT_EQ(numbersOf(client, std::regex(R"(lucky wheel stopped on cell (\d+))")), spun) << client;
    // The prizes' gain notices find their icons.
    EXPECT_EQ(client.find("not found"), std::string::npos) << client;

    devworld::expectScreens(run,
                            {"events-world.png",
                             "events-notice.png",
                             "events-quiz-icon.png",
                             "events-quiz-open.png",
                             "events-quiz-read.png",
                             "events-quiz-answer.png",
                             "events-quiz-result.png",
                             "events-quiz-end.png",
                             "events-quiz-closed.png",
                             "events-mentor.png",
                             "events-wheel.png",
                             "events-wheel1.png",
                             "events-wheel2.png",
                             "events-wheelbag.png",
                             "events-wheelbag-taken.png",
                             "events-wheel-closed.png",
                             "events-boss-join.png",
                             "events-boss.png",
                             "events-boss-hit.png",
                             "events-boss-rank.png",
                             "events-end.png",
                             "last.png"},
                            r.output);
    // Each window changes the screen it opens or closes on; the boss hollow is another map.
    const struct {
        const char *before, *after;
        double least;
    } pairs[] = {{"events-quiz-icon", "events-quiz-open", 0.2},
                 {"events-quiz-end", "events-quiz-closed", 0.2},
                 {"events-quiz-closed", "events-mentor", 0.1},
                 {"events-mentor", "events-wheel", 0.3},
                 {"events-quiz-closed", "events-wheel", 0.3},
                 {"events-wheel", "events-wheel1", 0.002},
                 {"events-wheel2", "events-wheelbag", 0.1},
                 {"events-wheelbag-taken", "events-wheel-closed", 0.3},
                 {"events-wheel-closed", "events-boss-join", 0.1},
                 {"events-boss-join", "events-boss", 0.3},
                 {"events-boss-hit", "events-boss-rank", 0.1},
                 {"events-boss-rank", "events-end", 0.1}};
    for (const auto& p : pairs)
        EXPECT_GT(devworld::changed(run + "/" + p.before + ".png", run + "/" + p.after + ".png"), p.least)
            << p.before << " -> " << p.after;
}

}  // namespace
