// The spirits page in the development world: the skill window's Spirits tab shows the new
// hero's five spirits, each cell playing its spirit's model (the ring sheet
// Sprite/otherSFX5/otherSFX5), the first chosen with its name and sums.

#include "DevWorldRun.h"

namespace {

using namespace devworld;

TEST(DevWorldSpirits, TheFiveSpiritsOfANewHeroShowInTheirCells) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "spirits.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    expectScreens(run, {"spirits.png"}, r.output);
    const std::string shot = run + "/spirits.png";
    // Each of the five cells down the page's left side holds a bright ring, not the bare cell.
    for (int k = 0; k < 5; ++k) {
        const int top = 182 + 97 * k;
        const long bright =
            countPixels(shot, 250, top, 322, top + 72, [](int r, int g, int b) { return r + g + b > 480; });
        EXPECT_GT(bright, 300) << "cell " << k + 1 << " is empty";
    }
    const std::string client = clientLog(run);
    for (const char* missing : {"missing", "not found", "can not find"})
        EXPECT_EQ(client.find(std::string("otherSFX5") + " " + missing), std::string::npos) << client;
}

}  // namespace
