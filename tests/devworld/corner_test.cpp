// The main screen's small windows in the development world: the nearby list from the magnifier
// beside the tracker's tabs, the card window from the calendar disc under the map name, the
// first-recharge gifts, the passive skill's tip and the map corner's gameplay menu with its
// captioned buttons.

#include <string>

#include "DevWorldRun.h"

namespace {

using namespace devworld;

TEST(DevWorldCorner, TheMainScreensSmallWindowsReadWhole) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "corner.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    expectScreens(run,
                  {"corner-nearby.png", "corner-nearby-npcs.png", "corner-card.png", "corner-firstgift.png",
                   "corner-passive.png", "corner-play1.png"},
                  r.output);
    // The NPC page lists the square's NPCs where the players' page is empty.
    EXPECT_GT(changed(run + "/corner-nearby.png", run + "/corner-nearby-npcs.png"), 0.005);
    // With the month card's information in, one button stands where the three lay over each
    // other: the yellow buy button, no blue claimed one over it.
    const auto blue = [](int red, int, int b) { return b > 180 && red < 120; };
    const auto yellow = [](int red, int g, int b) { return red > 200 && g > 120 && b < 100; };
    EXPECT_EQ(countPixels(run + "/corner-card.png", 544, 528, 736, 588, blue), 0);
    EXPECT_GT(countPixels(run + "/corner-card.png", 544, 528, 736, 588, yellow), 3000);
    // The first gift's count "10" stands on one line at the cell's lower right: its "1" stood
    // above the "0" before.
    const auto white = [](int red, int g, int b) { return red > 230 && g > 230 && b > 230; };
    EXPECT_EQ(countPixels(run + "/corner-firstgift.png", 350, 280, 381, 306, white), 0);
    EXPECT_GT(countPixels(run + "/corner-firstgift.png", 340, 312, 381, 338, white), 20);
    // The passive kind reads light blue on the tip's navy, not the dark blue it was wrapped in.
    const auto light = [](int red, int g, int b) {
        return b > 220 && red > 90 && red < 170 && g > 140 && g < 210;
    };
    EXPECT_GT(countPixels(run + "/corner-passive.png", 560, 100, 680, 140, light), 30);
    const std::string log = clientLog(run);
    EXPECT_NE(log.find("gameplay menu shown panel=1"), std::string::npos) << log;
    EXPECT_EQ(log.find("missing layout"), std::string::npos) << log;
}

}  // namespace
