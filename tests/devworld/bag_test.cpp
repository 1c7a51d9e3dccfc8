// The bag in the development world: the hero, struck twice by the wolf by the square's gate as
// he strikes it down, opens the bag from its portrait on the new hero's kit, drinks a potion (the server
// heals it and the stack shrinks), puts the training sword on from its equipment tooltip, sees the fang blade
// in the cell the sword left, its tooltip beside the worn sword, and the wolfhide vest's suit tooltip; then
// Merchant Oda's item store takes two pelts for a growth pellet, and the market's sell page opens on a copy
// of the bag.

#include <gtest/gtest.h>

#include <string>

#include "DevWorldRun.h"
#include "support/TempDir.h"

namespace {

using namespace devworld;

TEST(DevWorldBag, APotionFromTheBagHealsAndAnEquipmentTooltipPutsTheSwordOn) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "bag.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(contains(statesOf(r.output), 8)) << r.output;
    expectScreens(run,
                  {"bag.png", "bag-potion.png", "bag-used.png", "bag-sword.png", "bag-compare.png",
                   "bag-suit.png", "bag-pelts.png", "bag-pelts-ask.png", "bag-consign.png"},
                  r.output);
    // The bag over the character panel goes out in few GL draws: textures and clips share
    // draws and texts wait for what could cover them (it took 139 when each texture change
    // ended one, 51 when each clip that cut and each text did). It takes 39 or so; the map
    // behind it, where the blows' numbers still float and fade on a slow machine, may add a
    // few.
    const int draws = drawsAt(r.output, "bag.png");
    EXPECT_GT(draws, 0) << r.output;
    EXPECT_LE(draws, 45) << r.output;
    const std::string server = testsupport::readFile(run + "/devserver.log");
    // Two blows back, then the potion of cell 5 heals the 16 they took.
    const size_t struck = server.find("for 8, life 104");
    ASSERT_NE(struck, std::string::npos) << server;
    const size_t used = server.find("uses 1 of cell 0/5 (item 1001): 0, life 120", struck);
    EXPECT_NE(used, std::string::npos) << server;
    // The equip button of the sword's tooltip put the first stack (the class weapon) on.
    // It went as the client swaps, take-off then put-on, and the fang blade taken off ended in
    // the cell the sword left, not after the last stack.
    const size_t off = server.find("takes off 5000000010: 0");
    ASSERT_NE(off, std::string::npos) << server;
    const size_t on = server.find("puts on 5000000000: 0", off);
    ASSERT_NE(on, std::string::npos) << server;
    EXPECT_NE(server.find("has 5000000010 in bag cell 0", on), std::string::npos) << server;
    // Merchant Oda's item store took two of the three pelts for a growth pellet.
    const size_t store = server.find("opens store 2 (3 items)", on);
    ASSERT_NE(store, std::string::npos) << server;
    EXPECT_NE(server.find("store 2 buys 1 of item 8001: 8", store), std::string::npos) << server;
    // The bag opened over the world; the potion's count and the bar changed with the use; the
    // sword's tooltip gave way to the blade's beside the worn sword.
    EXPECT_GT(changed(run + "/bag-potion.png", run + "/bag-used.png"), 0.0);
    EXPECT_GT(changed(run + "/bag-sword.png", run + "/bag-compare.png"), 0.0);
    EXPECT_GT(changed(run + "/bag-compare.png", run + "/bag-suit.png"), 0.0);
    const std::string log = clientLog(run);
    EXPECT_EQ(log.find("missing layout"), std::string::npos) << log;
}

}  // namespace
