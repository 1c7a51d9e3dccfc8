// The quest road in the development world: the tracker's entry walks the hero to the village
// elder's talking place and opens the dialogue; the first quest is accepted, its line read and
// handed in, the second accepted, and when the dialogue closes the hero is sent off to the
// wolves.

#include <string>
#include <vector>

#include "DevWorldRun.h"

namespace {

using devworld::inOrder;

// Share of the pixels in [x0, x1) x [y0, y1) of the parchment behind the dialogue's text.
double parchmentShare(const std::string& png, int x0, int y0, int x1, int y1) {
    eng::Image image;
    if (!image.initWithImageFile(png)) return -1.0;
    const unsigned char* px = image.getData();
    int hits = 0, all = 0;
    for (int y = y0; y < y1 && y < image.getHeight(); ++y)
        for (int x = x0; x < x1 && x < image.getWidth(); ++x) {
            const unsigned char* p = px + (static_cast<size_t>(y) * image.getWidth() + x) * 4;
            ++all;
            if (p[0] > 200 && p[1] > 180 && p[2] > 140 && p[2] < 190) ++hits;
        }
    return all ? static_cast<double>(hits) / all : -1.0;
}

TEST(DevWorldQuest, TheElderOffersTheChainAndTheDialogueSendsTheHeroOn) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const devworld::RoadRun r = devworld::runRoad(run, {"road.input", "quest.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    devworld::expectScreens(
        run, {"quest-dialog.png", "quest-ready.png", "quest-scene.png", "quest-next.png", "quest-hunt.png"},
        r.output);

    const std::string server = devworld::devserverLog(run);
    EXPECT_TRUE(inOrder(
        server, {"talks to ", ": 0", "accepts quest 1: 0", "hands in quest 1: 0", "accepts quest 2: 0"}))
        << server;
    // The hand-in played the quest's scene before the dialogue went on.
    EXPECT_TRUE(inOrder(devworld::clientLog(run), {"CNPCMissionUI::Load npc 1", "ScenarioModule enter 100",
                                                   "ScenarioModule exit 100"}));

    // The description's parchment while the dialogue is open, the map once it closed.
    const int x0 = 400, y0 = 230, x1 = 1000, y1 = 290;
    for (const char* open : {"quest-dialog.png", "quest-ready.png", "quest-next.png"})
        EXPECT_GT(parchmentShare(run + "/" + open, x0, y0, x1, y1), 0.8) << open;
    EXPECT_LT(parchmentShare(run + "/quest-hunt.png", x0, y0, x1, y1), 0.1);
    // The closed dialogue sent the hero off to the wolves' place, and the hunt's picture waited
    // for the ride's end there.
    EXPECT_TRUE(inOrder(server, {"accepts quest 2: 0", "walks from"})) << server;
    EXPECT_TRUE(inOrder(devworld::clientLog(run),
                        {"window Npc_Dialog.ui closed", "navigation: task 3 state 3 -> 4"}));
}

}  // namespace
