// One client in the development world on an escort through its windows: Ysolde picks the
// escort quest in Elder Maren's dialogue, the convoy panel opens, its free refresh raises the
// carriage a quality and its start button (with the question of the hours outside the bonus
// hours) starts the escort; the carriage appears beside her and walks after her each time she
// stops, the escort prompt counts the minutes down and the escort ends on the server's clock.
// No development chat command plays a part.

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

TEST(DevWorldConvoy, TheCarriageFollowsItsOwnerThroughTheEscort) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    const testsupport::CommandResult r =
        testsupport::runCommand(std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " +
                                TOLVANE_TEST_BINARY_DIR + " --run " + run + " --account devconvoy1 --input " +
                                scripts + "road.input --input " + scripts + "convoy.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    EXPECT_TRUE(devworld::inOrder(
        server, {"account \"devconvoy1\" gets its preset character \"Ysolde\"", "convoy panel for \"Ysolde\"",
                 "carriage of \"Ysolde\" refreshed: quality 3 (0), 2 free",
                 "escort quest 6200 taken by \"Ysolde\": 0",
                 "escort started carriage 3 by \"Ysolde\" (quest 6200, 120 s)",
                 "escort of \"Ysolde\" finished (carriage 3)"}))
        << server;
    EXPECT_EQ(server.find("command: @"), std::string::npos) << server;
    EXPECT_EQ(server.find("refused ("), std::string::npos) << server;

    const std::string client = devworld::clientLog(run);
    EXPECT_TRUE(devworld::inOrder(
        client,
        {"CNPCMissionUI::Load npc 1", "convoy: escort quest 6200 chosen type=1", "convoy: panel shown type=1",
         "convoy: refresh result=0 quality=3 free=2", "convoy: start asked task=6200 type=1 quality=3",
         "convoy: escort started type=1 quality=3 ms=120000", "convoy: carriage ", " walks after ",
         "convoy: escort finished", "convoy: escort time over", "convoy: carriage of "}))
        << client;
    // Each tap walks: the first one ends the quest's own walk and opens no dialogue, and the
    // quest's walk and the two taps' walks start from three places (a lost walk leaves the next
    // one starting where it started).
    EXPECT_EQ(numbersOf(client, std::regex(R"(CNPCMissionUI::Load npc (1)\b)")).size(), 1u) << client;
    const size_t escort = server.find("escort started");
    ASSERT_NE(escort, std::string::npos) << server;
    const std::string afterStart = server.substr(escort);
    const std::regex walkFrom(R"("Ysolde" walks from (-?\d+,-?\d+) along)");
    std::vector<std::string> starts;
    for (std::sregex_iterator it(afterStart.begin(), afterStart.end(), walkFrom), end; it != end; ++it)
        if (starts.empty() || starts.back() != (*it)[1]) starts.push_back((*it)[1]);
    EXPECT_GE(starts.size(), 3u) << server;
    // The carriage is the hero's (its owner is the hero's id) and takes an id of the client's own
    // range, never one the server may give an actor.
    std::smatch made;
    ASSERT_TRUE(std::regex_search(client, made, std::regex(R"(convoy: carriage (\d+) follows (\d+))")))
        << client;
    EXPECT_GT(std::stoll(made[1]), 1LL << 40) << made[0];
    EXPECT_NE(client.find("convoy: carriage of " + made[2].str() + " released"), std::string::npos) << client;
    // It walked after her at both stops, each time to where she stood.
    const std::vector<int> walks =
        numbersOf(client, std::regex("convoy: carriage " + made[1].str() +
                                     R"( walks after \d+ to -?\d+,-?\d+ \(walk (\d+)\))"));
    ASSERT_GE(walks.size(), 2u) << client;
    for (size_t i = 0; i < walks.size(); ++i) EXPECT_EQ(walks[i], static_cast<int>(i) + 1) << client;
    // The prompt counts down: each notice's minutes are at most the one's before.
    const std::vector<int> minutes = numbersOf(client, std::regex(R"(convoy: prompt (\d+) minutes kind=0)"));
    ASSERT_GE(minutes.size(), 3u) << client;
    EXPECT_EQ(minutes.front(), 2) << client;
    EXPECT_EQ(minutes.back(), 0) << client;
    for (size_t i = 1; i < minutes.size(); ++i) EXPECT_LE(minutes[i], minutes[i - 1]) << client;
    // The carriage finds its sprite and the panel its texts.
    EXPECT_EQ(client.find("not found"), std::string::npos) << client;
    EXPECT_EQ(client.find("monster_null"), std::string::npos) << client;

    devworld::expectScreens(
        run,
        {"convoy-world.png", "convoy-elder.png", "convoy-panel.png", "convoy-refreshed.png",
         "convoy-question.png", "convoy-carriage.png", "convoy-walk1.png", "convoy-walk2.png",
         "convoy-prompt.png", "convoy-end.png", "last.png"},
        r.output);
    // The dialogue, the panel and the question box each change the screen they open on; the
    // refresh moves the panel's highlight; the carriage beside the hero and the prompt come
    // with the start; both walks move the map; the end takes the prompt away.
    const auto changed = [&](const char* a, const char* b) {
        return devworld::changed(run + "/" + a, run + "/" + b);
    };
    EXPECT_GT(changed("convoy-world.png", "convoy-elder.png"), 0.2);
    EXPECT_GT(changed("convoy-elder.png", "convoy-panel.png"), 0.2);
    EXPECT_GT(changed("convoy-panel.png", "convoy-refreshed.png"), 0.005);
    EXPECT_GT(changed("convoy-refreshed.png", "convoy-question.png"), 0.04);
    EXPECT_GT(changed("convoy-question.png", "convoy-carriage.png"), 0.2);
    EXPECT_GT(changed("convoy-carriage.png", "convoy-walk1.png"), 0.1);
    EXPECT_GT(changed("convoy-walk1.png", "convoy-walk2.png"), 0.1);
    EXPECT_GT(changed("convoy-prompt.png", "convoy-end.png"), 0.002);
}

}  // namespace
