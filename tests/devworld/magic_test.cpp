// The magic-weapon window in the development world: the menu's entry opens it on its base-info
// page for a new hero, a passive skill opens its tips, the card page shows the cards and the
// close button closes the window.

#include <string>

#include "DevWorldRun.h"

namespace {

using namespace devworld;

TEST(DevWorldMagic, TheMenuOpensTheMagicWeaponWithItsTipsAndCards) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "magic.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    expectScreens(run, {"magic.png", "magic-tips.png", "magic-cards.png", "magic-closed.png"}, r.output);
    EXPECT_GT(changed(run + "/magic.png", run + "/magic-tips.png"), 0.0);
    EXPECT_GT(changed(run + "/magic.png", run + "/magic-cards.png"), 0.0);
    EXPECT_GT(changed(run + "/magic.png", run + "/magic-closed.png"), 0.05);
    const std::string log = clientLog(run);
    EXPECT_EQ(log.find("missing layout"), std::string::npos) << log;
}

}  // namespace
