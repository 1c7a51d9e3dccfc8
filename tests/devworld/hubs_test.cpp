// One client in the development world through the hubs' windows: Idris opens the gameplay
// menu's first panel from the main screen, its coolie entry the coolie window; the menu's second
// panel and its events entry the activity hub, its seven-day entry the seven-day gift window with
// the days the server reports and its claim of day 2, which the pushed notice opens again; the daily window
// from the map corner, its liveness tab (with the server's points) and the opening of box 2, the liveness
// window's challenge tab (the challenge hub on its field boss page) and the hub's item-map tab (the item-map
// dungeon list the server fills). No development chat command plays a part.

#include <string>

#include "DevWorldRun.h"

namespace {

TEST(DevWorldHubs, TheMenusDailyWindowAndChallengeHubOpenTheirPages) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    const testsupport::CommandResult r =
        testsupport::runCommand(std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " +
                                TOLVANE_TEST_BINARY_DIR + " --run " + run + " --account devhubs1 --input " +
                                scripts + "road.input --input " + scripts + "hubs.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    EXPECT_TRUE(devworld::inOrder(
        server, {"account \"devhubs1\" gets its preset character \"Idris\"",
                 "coolie list 0 for \"Idris\": 0 row(s)", "seven-day gift: \"Idris\" claims day 2: given",
                 "seven-day gift of \"Idris\": 2 day(s) reached, 2 claimed",
                 "liveness: \"Idris\" opens box 2: given"}))
        << server;
    EXPECT_EQ(server.find("command: @"), std::string::npos) << server;
    EXPECT_EQ(server.find("refused ("), std::string::npos) << server;
    EXPECT_EQ(server.find("no reply for message"), std::string::npos) << server;

    const std::string client = devworld::clientLog(run);
    EXPECT_TRUE(devworld::inOrder(client, {"gameplay menu shown panel=1",
                                           "gameplay menu button=4",
                                           "coolie: hero record arrived, status 2",
                                           "coolie: list 0 arrived with 0 players",
                                           "coolie: window opened",
                                           "gameplay menu shown panel=2",
                                           "gameplay menu button=20",
                                           "activity hub shown",
                                           "seven-day gift: window opened",
                                           "seven-day gift: 2 day(s) reached, day 2 shown",
                                           "seven-day gift: day 2 result 1",
                                           "window Main_hd.ui closed",
                                           "seven-day gift: window opened",
                                           "daily window opened",
                                           "liveness window shown rows=",
                                           "liveness: 45 point(s), 1 box(es) claimed",
                                           "liveness box result=2",
                                           "liveness: 45 point(s), 2 box(es) claimed",
                                           "challenge hub shown page=7",
                                           "item map: list asked",
                                           "item map: list shown rows="}))
        << client;
    // The pushed notice took the seven-day row (the first by weight) when the main screen was built.
    EXPECT_LT(client.find("pushed notice takes index=1"), client.find("OnChangeMap completed")) << client;
    // Nothing of these opened at world entry: the first window comes after the first tap.
    const size_t entered = client.find("OnChangeMap completed");
    ASSERT_NE(entered, std::string::npos) << client;
    for (const char* line :
         {"gameplay menu shown", "coolie: window opened", "activity hub shown", "daily window opened",
          "liveness window shown", "challenge hub shown", "item map: list shown"})
        EXPECT_GT(client.find(line), entered) << line;

    devworld::expectScreens(
        run,
        {"hubs-world.png", "hubs-menu1.png", "hubs-coolie.png", "hubs-coolie-closed.png", "hubs-menu2.png",
         "hubs-activity.png", "hubs-sevenday.png", "hubs-sevenday-claimed.png", "hubs-activity-closed.png",
         "hubs-notice.png", "hubs-daily.png", "hubs-liveness.png", "hubs-liveness-claimed.png",
         "hubs-fieldboss.png", "hubs-itemmap.png", "last.png"},
        r.output);
    // Each window changes the screen it opens on, and closing one changes it back.
    const auto changed = [&](const char* a, const char* b) {
        return devworld::changed(run + "/" + a, run + "/" + b);
    };
    EXPECT_GT(changed("hubs-world.png", "hubs-menu1.png"), 0.02);
    EXPECT_GT(changed("hubs-menu1.png", "hubs-coolie.png"), 0.2);
    EXPECT_GT(changed("hubs-coolie.png", "hubs-coolie-closed.png"), 0.2);
    EXPECT_GT(changed("hubs-coolie-closed.png", "hubs-menu2.png"), 0.02);
    EXPECT_GT(changed("hubs-menu2.png", "hubs-activity.png"), 0.1);
    EXPECT_GT(changed("hubs-activity.png", "hubs-sevenday.png"), 0.1);
    // The claim hides the claim button and shows the claimed marks; the box's claimed label
    // takes the place of its button.
    EXPECT_GT(changed("hubs-sevenday.png", "hubs-sevenday-claimed.png"), 0.002);
    EXPECT_GT(changed("hubs-activity.png", "hubs-activity-closed.png"), 0.1);
    EXPECT_GT(changed("hubs-activity-closed.png", "hubs-notice.png"), 0.1);
    EXPECT_GT(changed("hubs-activity-closed.png", "hubs-daily.png"), 0.2);
    EXPECT_GT(changed("hubs-daily.png", "hubs-liveness.png"), 0.05);
    EXPECT_GT(changed("hubs-liveness.png", "hubs-liveness-claimed.png"), 0.002);
    EXPECT_GT(changed("hubs-liveness-claimed.png", "hubs-fieldboss.png"), 0.05);
    EXPECT_GT(changed("hubs-fieldboss.png", "hubs-itemmap.png"), 0.05);
}

}  // namespace
