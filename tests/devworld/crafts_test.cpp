// The crafts and ties run in the development world: Brannoc (account devkin1) composes four
// gems at the acupoint panel, accepts the alliance the kept guild Oakshield proposed from the
// main screen's notice, makes a medicine at the cauldron, picks a recipe in the crafting window,
// trains a guild formation for a tempered shard and offers Wynn, who is not on line, from the mentor
// finder to be her mentor. The game server logs each step; the screenshots show each window open.

#include <string>

#include "DevWorldRun.h"

namespace {

TEST(DevWorldCrafts, BrannocComposesGemsAlliesAndTrainsAFormation) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    const testsupport::CommandResult r =
        testsupport::runCommand(std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " +
                                TOLVANE_TEST_BINARY_DIR + " --run " + run + " --account devkin1 --input " +
                                scripts + "road.input --input " + scripts + "crafts.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    EXPECT_TRUE(devworld::inOrder(
        server,
        {"the server keeps the guild \"Oakshield\" (level 2)",
         "account \"devkin2\" gets its preset character \"Wynn\"",
         "account \"devkin1\" gets its preset character \"Brannoc\"",
         "\"Brannoc\" founds the guild \"Thornwall\"", "\"Oakshield\" asks \"Thornwall\" for an alliance",
         "\"Brannoc\" composes 4 of gem 6101 into gem 6102: 1",
         "\"Brannoc\" alliance 2 of guild 4294967297: formed with \"Oakshield\"",
         "\"Brannoc\" opens the medicine making (locked to 0)",
         "\"Brannoc\" locks the making to medicine 7401 (12 of item 7450, 10 gold): 2",
         "\"Brannoc\" makes medicine 7401 from 12 of item 7450 (rate 100%): 1",
         "\"Brannoc\" formation levels 0 and 0", "\"Brannoc\" pays 1 of item 7012 for formation 1",
         "\"Brannoc\" trains formation 1 to level 1: 0"}))
        << server;
    const std::string client = devworld::clientLog(run);
    EXPECT_EQ(client.find("missing layout"), std::string::npos) << client;
    EXPECT_TRUE(devworld::inOrder(
        client, {"window Compound.ui open", "window Compound.ui closed", "guild: window opened on page"}))
        << client;
    devworld::expectScreens(run,
                            {"crafts-world.png", "crafts-compose.png", "crafts-compose-placed.png",
                             "crafts-composed.png", "crafts-alliance-box.png", "crafts-allied.png",
                             "crafts-medicine.png", "crafts-medicine-locked.png", "crafts-medicine-made.png",
                             "crafts-crafting.png", "crafts-crafting-recipe.png", "crafts-crafting-group.png",
                             "crafts-guild.png", "crafts-formation.png", "crafts-formation-trained.png"},
                            r.output);
    // Each window changes the screen it opens on; the gems placed and composed change the page.
    EXPECT_GT(devworld::changed(run + "/crafts-world.png", run + "/crafts-compose.png"), 0.05);
    EXPECT_GT(devworld::changed(run + "/crafts-compose.png", run + "/crafts-compose-placed.png"), 0.0);
    EXPECT_GT(devworld::changed(run + "/crafts-compose-placed.png", run + "/crafts-composed.png"), 0.0);
    EXPECT_GT(devworld::changed(run + "/crafts-allied.png", run + "/crafts-guild.png"), 0.05);
    EXPECT_GT(devworld::changed(run + "/crafts-guild.png", run + "/crafts-formation.png"), 0.0);
    EXPECT_GT(devworld::changed(run + "/crafts-formation.png", run + "/crafts-formation-trained.png"), 0.0);
    EXPECT_GT(devworld::changed(run + "/crafts-allied.png", run + "/crafts-medicine.png"), 0.05);
    EXPECT_GT(devworld::changed(run + "/crafts-medicine.png", run + "/crafts-medicine-locked.png"), 0.0);
    // The recipe fills the panel; the group opens to its recipe.
    EXPECT_GT(devworld::changed(run + "/crafts-crafting.png", run + "/crafts-crafting-recipe.png"), 0.0);
    EXPECT_GT(devworld::changed(run + "/crafts-crafting-recipe.png", run + "/crafts-crafting-group.png"),
              0.0);
}

}  // namespace
