// Two clients in the development world on the ladder through the arena hub: Kestrel opens it
// from the main menu first and holds rank 1; Lorn opens it, taps the challenge of Kestrel's row,
// is moved to the duel map, readies, fights and loses, and the result panel's close button sends
// his one leave request, which brings him back. Kestrel then opens the top ten, claims the daily
// rank gift and reads the fight history from the ladder page's buttons, opens the contest page
// with the seats the server reports and worships the first seat's holder, and registers for the
// first seat through Elder Maren's contest entry. No development chat command plays a part.

#include <string>

#include "DevWorldRun.h"

namespace {

std::string secondClientLog(const std::string& runDir) {
    for (const auto& e : devworld::fs::directory_iterator(runDir + "/sdcard2")) {
        const devworld::fs::path log = e.path() / "zorawen_log.txt";
        if (e.is_directory() && devworld::fs::exists(log)) return testsupport::readFile(log.string());
    }
    return "";
}

TEST(DevWorldLadder, ADuelBetweenTwoClientsThroughTheArenaHubAndTheLoserLeavesTheDuelMap) {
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
        {"ladder: \"Kestrel\" has rank 1, 5 challenger(s)", "ladder: \"Lorn\" has rank 2, 5 challenger(s)",
         "ladder: \"Lorn\" challenges \"Kestrel\" (rank 1) on duel map 44",
         "ladder duel ready: \"Lorn\" against \"Kestrel\"",
         "ladder: \"Kestrel\" stands on the duel map at 784,432", "ladder duel starts: \"Lorn\"",
         "ladder duel won by \"Kestrel\" over \"Lorn\": rank 2 -> 2",
         "ladder: \"Lorn\" leaves the duel map for map 1", "ladder top ten for \"Kestrel\": 2 row(s)",
         "ladder: \"Kestrel\" rank 1 gift taken",
         "contest: \"Kestrel\" worships title 1101: done (1 of 3 today)",
         "contest: registrations for seat 1: 1", "contest: \"Kestrel\" registers for seat 1: done"}))
        << server;
    // One leave per duel, and every request came from a window.
    EXPECT_EQ(server.find("is on no duel map"), std::string::npos) << server;
    EXPECT_EQ(server.find("refused ("), std::string::npos) << server;
    EXPECT_EQ(server.find("command: @"), std::string::npos) << server;
    EXPECT_EQ(server.find("no reply for message"), std::string::npos) << server;
    const std::string loser = secondClientLog(run);
    EXPECT_TRUE(devworld::inOrder(
        loser, {"arena: hub opened", "ladder: 6 target(s) shown", "ladder: challenge sent to",
                "ladder: challenge verdict 0", "ladder: duel started, ready step against",
                "ladder: duel result lose, rank 2 to 2", "ladder: leave sent"}))
        << loser;
    const size_t leave = loser.find("ladder: leave sent");
    EXPECT_EQ(loser.find("ladder: leave sent", leave + 1), std::string::npos) << loser;
    const std::string winner = devworld::clientLog(run);
    EXPECT_TRUE(devworld::inOrder(
        winner, {"arena: hub opened", "arena: hub opened", "ladder: top ten of 2 row(s)",
                 "ladder: daily gift result 0", "ladder: history of 1 line(s)", "contest: seats 5",
                 "contest: worship of title 1101 result 0", "contest: seats 5", "CNPCMissionUI::Load npc 1",
                 "contest: registration result 0"}))
        << winner;
    devworld::expectScreens(
        run,
        {"ladder-a-world.png", "ladder-b-world.png", "ladder-a-ranked.png", "ladder-a-closed.png",
         "ladder-b-ladder.png", "ladder-b-duel.png", "ladder-b-result.png", "ladder-b-left.png",
         "ladder-a-top.png", "ladder-a-gift.png", "ladder-a-gift-taken.png", "ladder-a-history.png",
         "ladder-a-contest.png", "ladder-a-worship.png", "ladder-a-end.png", "ladder-a-roll.png",
         "ladder-a-registered.png", "last.png", "last2.png"},
        r.output);
    // The hub opens and closes over the village; the duel map is another map, both ways; the
    // result panel covers the duel; the top ten, gift and history windows change the page.
    const struct {
        const char *before, *after;
        double least;
    } pairs[] = {{"ladder-a-world", "ladder-a-ranked", 0.3},
                 {"ladder-a-ranked", "ladder-a-closed", 0.3},
                 {"ladder-b-ladder", "ladder-b-duel", 0.3},
                 {"ladder-b-duel", "ladder-b-result", 0.05},
                 {"ladder-b-result", "ladder-b-left", 0.3},
                 {"ladder-a-top", "ladder-a-gift", 0.05},
                 {"ladder-a-gift-taken", "ladder-a-history", 0.05},
                 {"ladder-a-history", "ladder-a-contest", 0.05},
                 // the worship count and popularity; the registration window; the registered name
                 {"ladder-a-contest", "ladder-a-worship", 0.0005},
                 {"ladder-a-end", "ladder-a-roll", 0.05},
                 {"ladder-a-roll", "ladder-a-registered", 0.0005}};
    for (const auto& p : pairs)
        EXPECT_GT(devworld::changed(run + "/" + p.before + ".png", run + "/" + p.after + ".png"), p.least)
            << p.before << " -> " << p.after;

    // The contest page at 1280 x 720: the 960-wide layout is drawn 1.125 times and 89 units in.
    const auto px = [](int units) { return static_cast<int>(units * 1280.0 / 1138.0); };
    const auto seatLeft = [&](int seat) { return px(89 + 80 + 164 * (seat - 1)); };
    // Under each seat's title plaque (the top 30 of its frame at y 140) the frame stays empty:
    // the figure below it keeps clear of the plaque.
    const auto bright = [](int r, int g, int b) { return std::max({r, g, b}) > 110; };
    for (int seat = 1; seat <= 5; ++seat) {
        const int x = seatLeft(seat) + px(75);
        EXPECT_EQ(devworld::countPixels(run + "/ladder-a-contest.png", x - px(30), px(172), x + px(30),
                                        px(182), bright),
                  0)
            << "seat " << seat << ": the figure touches its plaque";
    }
    // Both Worship buttons (the first just tapped) are drawn at one size: as many orange pixels
    // around each.
    const auto orange = [](int r, int g, int b) { return r > 150 && g > 60 && r > b + 60; };
    long buttons[2] = {};
    for (int seat = 1; seat <= 2; ++seat)
        buttons[seat - 1] = devworld::countPixels(run + "/ladder-a-worship.png", seatLeft(seat) - 10, px(420),
                                                  seatLeft(seat) + px(150) + 10, px(495), orange);
    EXPECT_GT(buttons[1], 2000);
    EXPECT_NEAR(static_cast<double>(buttons[0]), static_cast<double>(buttons[1]), buttons[1] * 0.05)
        << "the tapped Worship button is drawn larger than the other";
}

}  // namespace
