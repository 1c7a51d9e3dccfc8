// One client in the development world through the shop windows: Sella signs in from the welfare
// centre that opens at world entry, buys a potion in Merchant Oda's store, sells her boots from
// the bag beside it and buys them back, recharges 1200 gold from the VIP window's recharge window
// through the host's payment stand-in (the receipt goes to the game server, which credits the
// gold and raises her to VIP 1) and claims the VIP level-1 gift, whose claim button is then
// greyed out beside the claimed mark. The game server keeps the money, the bag and the sign-in
// and logs every step; the client logs each window's answer.

#include <string>

#include "DevWorldRun.h"

namespace {

TEST(DevWorldShop, SignInStoreBuyBackRechargeAndVipGiftThroughTheWindows) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const testsupport::CommandResult r = testsupport::runCommand(
        std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " + TOLVANE_TEST_BINARY_DIR +
        " --run " + run + " --account devmarket1 --input " + TOLVANE_SOURCE_DIR +
        "/content/scripts/road.input --input " + TOLVANE_SOURCE_DIR + "/content/scripts/shop.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    EXPECT_TRUE(devworld::inOrder(
        server,
        {"account \"devmarket1\" gets its preset character \"Sella\"", "\"Sella\" signs in day ",
         "(kind 0): 0", "\"Sella\" opens store 1 (6 items)", "\"Sella\" store 1 buys 1 of item 1001: 0",
         "\"Sella\" sells ", ": 0, money ", "\"Sella\" buys back 1 of item 2102 for 40",
         "\"Sella\" recharged 1200 gold (bill dev-tolvane.gold1200-", "gold 6200, total 1200, VIP 1",
         "\"Sella\" claims recharge gift 1: 0"}))
        << server;
    // The windows sent the requests: no development chat command stands in for them.
    EXPECT_EQ(server.find("command: @"), std::string::npos) << server;
    EXPECT_EQ(server.find("refused ("), std::string::npos) << server;
    const std::string client = devworld::clientLog(run);
    EXPECT_TRUE(devworld::inOrder(
        client,
        {"sign-in: result 0", "npc store: list of store 1 with 6 goods", "npc store: purchase result 0",
         "small bag: selling item", "npc store: buy-back list of 1 items", "npc store: buying back item",
         "npc store: buy-back list of 0 items", "Recharge window opened entries=9",
         "PAY start item=tolvane.gold1200", "=====payCallback order=dev-",
         "Recharge server answer order=dev-", "result=0", "VIP gift 1: claim sent",
         "recharge gift claim answered: 0"}))
        << client;
    devworld::expectScreens(
        run,
        {"market-signin.png", "market-signed.png", "market-oda.png", "market-store.png",
         "market-store-count.png", "market-store-sell.png", "market-buyback.png", "market-boughtback.png",
         "market-vip.png", "market-recharge.png", "market-recharged.png", "market-vip1.png",
         "market-vip-claimed.png", "market-shop-end.png", "last.png"},
        r.output);
    // The centre covers the world before the sign-in and is gone after it; the store's count
    // dialog and the VIP window change the screen they open on.
    EXPECT_GT(devworld::changed(run + "/market-signin.png", run + "/market-signed.png"), 0.3);
    EXPECT_GT(devworld::changed(run + "/market-store.png", run + "/market-store-count.png"), 0.05);
    // The count dialog lays a blank cell picture over its icon: the potion's red shows through it.
    EXPECT_GT(devworld::countPixels(run + "/market-store-count.png", 440, 205, 516, 281,
                                    [](int r, int g, int b) { return r > 150 && g < 90 && b < 90; }),
              200);
    EXPECT_GT(devworld::changed(run + "/market-vip.png", run + "/market-recharge.png"), 0.2);
    EXPECT_GT(devworld::changed(run + "/market-vip-claimed.png", run + "/market-shop-end.png"), 0.3);
    // The claim button's place, left of the recharge button: lit gold while the gift waits, and
    // once it is claimed a greyed-out button beside the claimed mark, lit neither gold nor blue.
    const auto lit = [](int r, int g, int b) {
        return (b > 150 && r < 190) || (r > 180 && g > 110 && b < 120);
    };
    const long claimArea = (896 - 732) * (686 - 632);
    EXPECT_GT(devworld::countPixels(run + "/market-vip1.png", 732, 632, 896, 686, lit), claimArea / 2);
    EXPECT_LT(devworld::countPixels(run + "/market-vip-claimed.png", 732, 632, 896, 686, lit), claimArea / 20)
        << "the claimed gift's button is drawn lit";
}

}  // namespace
