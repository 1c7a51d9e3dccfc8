// The magic-weapon window in the development world: the menu's entry opens it on its base-info
// page for a new hero, a passive skill opens its tips, the card page shows the cards, the recast
// page stands inside the window's frame and the close button closes the window.

#include <string>

#include "DevWorldRun.h"

namespace {

using namespace devworld;

TEST(DevWorldMagic, TheMenuOpensTheMagicWeaponWithItsTipsAndCards) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "magic.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    expectScreens(run,
                  {"magic.png", "magic-tips.png", "magic-cards.png", "magic-recast.png", "magic-closed.png"},
                  r.output);
    EXPECT_GT(changed(run + "/magic.png", run + "/magic-tips.png"), 0.0);
    EXPECT_GT(changed(run + "/magic.png", run + "/magic-cards.png"), 0.0);
    EXPECT_GT(changed(run + "/magic-cards.png", run + "/magic-recast.png"), 0.0);
    // The recast page's blue Transform button ends inside the window's right frame (x 1135 at
    // 1280 x 720): it ran past it before.
    const auto blue = [](int red, int, int b) { return b > 180 && red < 120; };
    EXPECT_GT(countPixels(run + "/magic-recast.png", 1000, 600, 1135, 680, blue), 500);
    EXPECT_EQ(countPixels(run + "/magic-recast.png", 1137, 600, 1150, 680, blue), 0);
    EXPECT_GT(changed(run + "/magic.png", run + "/magic-closed.png"), 0.05);
    const std::string log = clientLog(run);
    EXPECT_EQ(log.find("missing layout"), std::string::npos) << log;
}

}  // namespace
