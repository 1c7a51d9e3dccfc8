// A statue on Riverside in the development world: the map window's NPC list walks the hero to
// the Hero's Statue, whose talk shows the statue's own stone face (NPC icon 4), not the elder's.

#include <cstdlib>

#include "DevWorldRun.h"

namespace {

using namespace devworld;

TEST(DevWorldStatue, TheStatueTalksWithItsOwnStoneFace) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "world.input", "travel.input", "statue.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    expectScreens(run, {"statue-talk.png"}, r.output);
    const std::string client = clientLog(run);
    EXPECT_NE(client.find("CNPCMissionUI::Load npc 253"), std::string::npos) << client;
    // The face beside the words: the stone bust's greys, none of the elder's skin tone.
    const std::string shot = run + "/statue-talk.png";
    const long stone = countPixels(shot, 270, 150, 350, 230, [](int r, int g, int b) {
        return r > 150 && r < 215 && std::abs(r - g) < 10 && b >= g && b - g < 12;
    });
    const long skin = countPixels(shot, 270, 150, 350, 230, [](int r, int g, int b) {
        return r > 225 && g > 180 && g < 215 && b > 150 && b < 180;
    });
    EXPECT_GT(stone, 400) << "no stone face";
    EXPECT_LT(skin, 50) << "the face has skin";
}

}  // namespace
