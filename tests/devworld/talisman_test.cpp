// The talismans in the development world: the fighting talisman follows the hero from the
// start and lends its skill to the combat bar; the menu's talisman entry opens the panel on the
// server's list, and sending the second talisman to fight replaces the follower and the skill,
// which a tap on the button then casts.
// The same run then opens the guild window of the guildless hero on the guild list.

#include <gtest/gtest.h>

#include <string>

#include "DevWorldRun.h"
#include "support/TempDir.h"

namespace {

using namespace devworld;

TEST(DevWorldTalisman, TheFightingTalismanFollowsTheHeroAndTheSecondTakesItsPlace) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "talisman.input", "guild.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(contains(statesOf(r.output), 8)) << r.output;
    expectScreens(run,
                  {"talisman-world.png", "talisman.png", "talisman-switched.png", "talisman-follower.png"},
                  r.output);
    const std::string server = testsupport::readFile(run + "/devserver.log");
    EXPECT_NE(server.find("sends talisman 2051 to fight: done"), std::string::npos) << server;
    // The panel opened over the world; the new follower stands where the first one stood.
    EXPECT_GT(changed(run + "/talisman-world.png", run + "/talisman.png"), 0.0);
    EXPECT_GT(changed(run + "/talisman-world.png", run + "/talisman-follower.png"), 0.0);
    const std::string log = clientLog(run);
    EXPECT_EQ(log.find("missing layout"), std::string::npos) << log;

    // The combat bar's talisman button shows the fighting talisman's skill: the bell of the
    // first, then the mirror of the second once it fights.
    const auto gold = [](int r, int g, int b) { return r > 200 && g > 150 && b < 110; };
    const auto jade = [](int r, int g, int b) { return g > 150 && b > 90 && g > b + 30 && r < 150; };
    const auto onButton = [&](const std::string& shot, auto take) {
        return countPixels(run + "/" + shot, 876, 453, 941, 518, take);
    };
    EXPECT_GT(onButton("talisman-world.png", gold), 500) << "no bell on the talisman button";
    EXPECT_GT(onButton("talisman-follower.png", jade), 400) << "no mirror on the talisman button";
    EXPECT_LT(onButton("talisman-follower.png", gold), 50) << "the bell stayed on the talisman button";
    // A tap on the button casts the mirror's skill at the wolf; its cool-down covers the button.
    EXPECT_NE(server.find("uses skill 20311 on 1 target(s)"), std::string::npos) << server;
    expectScreens(run, {"talisman-skill.png"}, r.output);
    EXPECT_LT(onButton("talisman-skill.png", jade), 100) << "no cool-down over the talisman button";

    // The guild list of a hero without a guild: the server's page, the window over the world.
    EXPECT_NE(server.find("\" lists guild page 0: 1 guild(s)"), std::string::npos) << server;
    EXPECT_NE(log.find("guild: window opened on page 0"), std::string::npos) << log;
    EXPECT_NE(log.find("guild: list page 1, 1 guilds"), std::string::npos) << log;
    expectScreens(run, {"guild-list.png", "guild-closed.png"}, r.output);
    EXPECT_GT(changed(run + "/guild-closed.png", run + "/guild-list.png"), 0.05);
}

}  // namespace
