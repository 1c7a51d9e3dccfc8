// Automatic play in the development world: the settings page is reached through the main menu, the
// pick-up panel changes what is picked up, and the start button sends the settings and the
// running state; the hunt then finds the wolf near the village square by itself and kills it, and
// the server picks up its loot by the kinds chosen.

#include <string>

#include "DevWorldRun.h"

namespace {

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(DevWorldAutoPlay, TheHuntStartedFromTheSettingsPageKillsTheWolfByItself) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const devworld::RoadRun r = devworld::runRoad(run, {"road.input", "autoplay.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    // The settings arrive before the state, with equipment (bit 4) dropped from the defaults.
    const size_t settings = server.find("automatic-play settings: range 1, pick up 1 (kinds 15, level 0");
    const size_t on = server.find("automatic play on");
    ASSERT_NE(settings, std::string::npos) << server;
    ASSERT_NE(on, std::string::npos) << server;
    EXPECT_LT(settings, on);
    // Nobody tapped the wolf: every blow after the start is the hunt's, and it falls.
    EXPECT_EQ(server.find("target(s)"), server.find("target(s)", on)) << server;
    EXPECT_GE(count(server, "target(s)"), 3u) << server;
    EXPECT_GE(count(server, " dies"), 1u) << server;
    // The kill's loot is picked up by those settings: the potion and the pelt, not the sword.
    const size_t dies = server.find(" dies", on);
    EXPECT_NE(server.find("picks up item 1001 (kind 1)", dies), std::string::npos) << server;
    EXPECT_NE(server.find("picks up item 3001 (kind 8)", dies), std::string::npos) << server;
    EXPECT_NE(server.find("leaves item 2001 (kind 16)", dies), std::string::npos) << server;
    EXPECT_EQ(server.find("picks up item 2001"), std::string::npos) << server;
    // The main screen's marker stops it and its hang-up button starts it again.
    const size_t off = server.find("automatic play off", dies);
    ASSERT_NE(off, std::string::npos) << server;
    EXPECT_NE(server.find("automatic play on", off), std::string::npos) << server;
    devworld::expectScreens(
        run,
        {"settings-game.png", "settings-potions.png", "autoplay-page.png", "autoplay-pickup.png",
         "autoplay-end.png", "autoplay-hud-stopped.png", "autoplay-hud-running.png"},
        r.output);
    EXPECT_GT(devworld::changed(run + "/autoplay-hud-stopped.png", run + "/autoplay-hud-running.png"), 0.0);
    // The page's toggles read on or off at a glance: "Use skills" (on) shows a ticked box and
    // "Use secret skills" (off) an empty one at the left end of its button (the boxes' places
    // on the 1280 x 720 picture).
    const std::string page = run + "/autoplay-page.png";
    const auto gold = [](int r, int g, int b) { return r > 180 && g > 140 && b < 140; };
    const auto rim = [](int r, int g, int b) { return r > 150 && g > 160 && b > 180 && r < 230; };
    const auto dark = [](int r, int g, int b) { return std::max({r, g, b}) < 40; };
    EXPECT_GT(devworld::countPixels(page, 270, 258, 299, 286, gold), 85) << "the on mark is no ticked box";
    EXPECT_EQ(devworld::countPixels(page, 523, 258, 552, 286, gold), 0) << "the off toggle shows a tick";
    EXPECT_GT(devworld::countPixels(page, 523, 258, 552, 286, rim), 40) << "the off toggle has no box";
    EXPECT_GT(devworld::countPixels(page, 523, 258, 552, 286, dark), 200)
        << "the off toggle's box is not empty";
}

}  // namespace
