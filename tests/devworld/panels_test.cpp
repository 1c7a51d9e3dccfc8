// The quest and team tab in the development world: the tab row stands above the quest
// tracker, open on the quests (that tab drawn pressed); the new hero is below level 20, so the
// team tab and the collapse button are refused and the row stays as it was.

#include <gtest/gtest.h>

#include <string>

#include "DevWorldRun.h"
#include "engine/Image.h"
#include "support/TempDir.h"

namespace {

using namespace devworld;

struct Region {
    double orange = -1.0;  // share of the pixels in the orange of the tab buttons
    double red = 0.0;      // mean red component (the pressed frame is darker)
};

Region regionOf(const std::string& png, int x0, int y0, int x1, int y1) {
    eng::Image image;
    Region r;
    if (!image.initWithImageFile(png)) return r;
    const unsigned char* px = image.getData();
    int orange = 0;
    int all = 0;
    double red = 0.0;
    for (int y = y0; y < y1 && y < image.getHeight(); ++y)
        for (int x = x0; x < x1 && x < image.getWidth(); ++x) {
            const unsigned char* p = px + (static_cast<size_t>(y) * image.getWidth() + x) * 4;
            ++all;
            red += p[0];
            if (p[0] > 150 && p[1] > 60 && p[0] > p[2] + 60) ++orange;
        }
    if (all) {
        r.orange = static_cast<double>(orange) / all;
        r.red = red / all;
    }
    return r;
}

TEST(DevWorldPanels, TheTabRowStandsOpenOnTheQuestsAndRefusesALowLevelHero) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "panels.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    expectScreens(run, {"tab.png", "tab-refused.png", "panels-wheel.png"}, r.output);
    // Left edge, below the player head: the quest tab (pressed) and the team tab.
    for (const char* shot : {"tab.png", "tab-refused.png"}) {
        const Region quests = regionOf(run + "/" + shot, 8, 148, 100, 170);
        const Region team = regionOf(run + "/" + shot, 128, 148, 208, 170);
        EXPECT_GT(quests.orange, 0.5) << shot;
        EXPECT_GT(team.orange, 0.5) << shot;
        EXPECT_LT(quests.red + 8.0, team.red) << shot << ": the quest tab is drawn pressed";
    }
    const std::string log = clientLog(run);
    for (const char* missing : {"missing", "not found", "can not find"})
        EXPECT_EQ(log.find(missing), std::string::npos) << missing << "\n" << log;
}

}  // namespace
