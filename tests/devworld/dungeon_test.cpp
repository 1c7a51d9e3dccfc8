// One client in the development world through the dungeon windows: Corwin opens the daily
// window from the main screen, enters the Wolf Den from its dungeon page, the den's automatic
// play fells its monsters (the progress bar follows them), the clearance panel shows its rating
// and then its chests, two chests are drawn and its leave button brings him back; the daily
// window's sweep panel sweeps the den once; Elder Maren's spire entry opens the tower panel,
// whose challenge takes him onto the first storey and, once it is cleared, on to the second,
// cleared too; the panel's leave brings him back; the main menu's ranking window asks for each tab's list.
// No development chat command plays a part.

#include <string>

#include "DevWorldRun.h"

namespace {

TEST(DevWorldDungeon, DailyWindowDungeonSweepTowerAndRankingsThroughTheirWindows) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    const testsupport::CommandResult r = testsupport::runCommand(
        std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " + TOLVANE_TEST_BINARY_DIR +
        " --run " + run + " --account devdungeon1 --input " + scripts + "road.input --input " + scripts +
        "dungeon.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    EXPECT_TRUE(devworld::inOrder(server, {"account \"devdungeon1\" gets its preset character \"Corwin\"",
                                           "dungeon 501 entered by \"Corwin\" (2 entries left)",
                                           "dungeon 501 progress 25% (1 of 4)",
                                           "dungeon 501 progress 50% (2 of 4)",
                                           "dungeon 501 progress 75% (3 of 4)",
                                           "dungeon 501 progress 100% (4 of 4)",
                                           "dungeon 501 cleared rating ",
                                           " by \"Corwin\" in ",
                                           " s (first clear)",
                                           "chest 1 drawn by \"Corwin\": item ",
                                           "chest 2 drawn by \"Corwin\": item ",
                                           "dungeon 501 left by \"Corwin\" for map 1",
                                           "sweep of 501 done (1) for \"Corwin\"",
                                           "tower floor 1 entered by \"Corwin\"",
                                           "tower floor 1 progress 100% (2 of 2)",
                                           "tower floor 1 passed by \"Corwin\"",
                                           "tower floor 2 entered by \"Corwin\"",
                                           "tower floor 2 passed by \"Corwin\"",
                                           "dungeon 511 left by \"Corwin\" for map 1",
                                           "rank list 1 (level) sent to \"Corwin\"",
                                           "rank list 2 (fighting) sent to \"Corwin\"",
                                           "rank list 3 (money) sent to \"Corwin\"",
                                           "rank list 6 (tower) sent to \"Corwin\"",
                                           "rank list 8 (companion) sent to \"Corwin\"",
                                           "rank list 9 (mount) sent to \"Corwin\"",
                                           "rank list 7 (charm) sent to \"Corwin\""}))
        << server;
    // Twice out of the world (the connection dropped) and into it again through the reconnect
    // before the daily window.
    EXPECT_TRUE(devworld::inOrder(
        server, {"\"Corwin\" leaves the world, the connection goes", "\"Corwin\" enters map",
                 "\"Corwin\" leaves the world, the connection goes", "\"Corwin\" enters map",
                 "dungeon 501 entered by \"Corwin\""}))
        << server;
    // Every other step came from a window: no chat command but the drop, no refusal, no
    // monster standing up again inside the den or on a storey.
    const std::string drop = "command: @drop";
    for (size_t at = server.find("command: @"); at != std::string::npos;
         at = server.find("command: @", at + 1))
        EXPECT_EQ(server.compare(at, drop.size(), drop), 0) << server.substr(at, 40);
    EXPECT_EQ(server.find("refused"), std::string::npos) << server;
    EXPECT_EQ(server.find("cannot use object"), std::string::npos) << server;
    for (const char* map : {"stands up on map 501", "stands up on map 510", "stands up on map 511"})
        EXPECT_EQ(server.find(map), std::string::npos) << map << "\n" << server;

    const std::string client = devworld::clientLog(run);
    // Each stay in the world was left whole and the next entry built the main screen again.
    EXPECT_TRUE(devworld::inOrder(
        client, {"main menu: ", "CGameState::OnDestroy end", "main menu: ", "CGameState::OnDestroy end",
                 "main menu: ", "daily window opened"}))
        << client;
    EXPECT_TRUE(devworld::inOrder(client, {"daily window opened",
                                           "dungeon: enter map 501",
                                           "to map 501",
                                           "dungeon: progress 25",
                                           "dungeon: progress 50",
                                           "dungeon: progress 75",
                                           "dungeon: progress 100",
                                           "dungeon: cleared map 501 grade",
                                           "dungeon: clearance panel map 501",
                                           "dungeon: clearance rating",
                                           "dungeon: chest 1 opened item",
                                           "dungeon: chest 2 opened item",
                                           "dungeon: leave map 501",
                                           "to map 1 ",
                                           "daily window opened",
                                           "dungeon: sweep done map 501",
                                           "CNPCMissionUI::Load npc 1",
                                           "tower: floor 1 of tower 1 passed 0",
                                           "to map 510",
                                           "tower: floor 1 of tower 1 passed 1",
                                           "to map 511",
                                           "tower: floor 2 of tower 1 passed 1",
                                           "to map 1 ",
                                           "ranking window opened",
                                           "ranking list arrived tab=level",
                                           "ranking list arrived tab=fight",
                                           "ranking list arrived tab=money",
                                           "ranking list arrived tab=tower",
                                           "ranking list arrived tab=companion",
                                           "ranking list arrived tab=mount",
                                           "ranking list arrived tab=charm"}))
        << client;
    devworld::expectScreens(run, {"dungeon-world.png",    "dungeon-world2.png",
                                  "dungeon-world3.png",   "dungeon-daily.png",
                                  "dungeon-page.png",     "dungeon-inside.png",
                                  "dungeon-progress.png", "dungeon-gain.png",
                                  "dungeon-rating.png",   "dungeon-chests.png",
                                  "dungeon-drawn.png",    "dungeon-left.png",
                                  "dungeon-sweep.png",    "dungeon-swept.png",
                                  "dungeon-closed.png",   "tower-panel.png",
                                  "tower-floor1.png",     "tower-passed.png",
                                  "tower-next.png",       "tower-floor2.png",
                                  "tower-left.png",       "last.png"},
                            r.output);
    devworld::expectScreens(run,
                            {"rank-level.png", "rank-power.png", "rank-wealth.png", "rank-tower.png",
                             "rank-companion.png", "rank-mount.png", "rank-charm.png", "rank-closed.png"},
                            r.output);
    // The daily window opens over the world; the den is another map than the village, both
    // ways; the rating page and the chests page each change the screen; the sweep panel opens
    // over the daily window and closes with it; the tower panel opens in the village and the
    // storeys are other maps; the ranking window opens and closes over the world and its tabs draw
    // other lists.
    struct Pair {
        const char* before;
        const char* after;
        double least;
    } const pairs[] = {
        {"dungeon-world.png", "dungeon-daily.png", 0.3},
        {"dungeon-page.png", "dungeon-inside.png", 0.3},
        {"dungeon-progress.png", "dungeon-rating.png", 0.05},
        {"dungeon-rating.png", "dungeon-chests.png", 0.05},
        {"dungeon-drawn.png", "dungeon-left.png", 0.3},
        {"dungeon-page2.png", "dungeon-sweep.png", 0.03},
        {"dungeon-swept.png", "dungeon-closed.png", 0.3},
        {"dungeon-closed.png", "tower-panel.png", 0.2},
        {"tower-panel.png", "tower-floor1.png", 0.3},
        {"tower-next.png", "tower-floor2.png", 0.2},
        {"tower-floor2.png", "tower-left.png", 0.3},
        {"tower-left.png", "rank-level.png", 0.3},
        {"rank-level.png", "rank-power.png", 0.01},
        {"rank-power.png", "rank-wealth.png", 0.01},
        {"rank-wealth.png", "rank-tower.png", 0.01},
        {"rank-tower.png", "rank-companion.png", 0.01},
        {"rank-companion.png", "rank-mount.png", 0.01},
        {"rank-mount.png", "rank-charm.png", 0.01},
        {"rank-charm.png", "rank-closed.png", 0.3},
    };
    for (const Pair& p : pairs)
        EXPECT_GT(devworld::changed(run + "/" + p.before, run + "/" + p.after), p.least)
            << p.before << " -> " << p.after;
    // Back in the world after the lobby, the screen is the one of the first entry (the corner,
    // the mini-map, the function row at rest, the short buttons): only the world behind moves.
    for (const char* again : {"dungeon-world2.png", "dungeon-world3.png"})
        EXPECT_LT(devworld::changed(run + "/dungeon-world.png", run + "/" + again), 0.1) << again;
}

}  // namespace
