// Two clients in the development world on the market and trade path: both sign in from the
// welfare centre that opens at world entry; Sella (the first client) buys from the bazaar and
// lists ten pelts on the market; Tamsin (the second) buys them; then Sella invites Tamsin to
// trade, Tamsin accepts, and the trade window takes over: Tamsin offers 1000 money through its
// keypad, both lock and affirm with its buttons, and the server swaps the offers. The bazaar,
// the market and the invitation still go as the development server's chat commands; the game
// server keeps the money, the orders and the bags and logs every step.

#include <string>

#include "DevWorldRun.h"

namespace {

testsupport::CommandResult runMarket(const std::string& runDir) {
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    return testsupport::runCommand(std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " +
                                   TOLVANE_TEST_BINARY_DIR + " --run " + runDir +
                                   " --account devmarket1 --input " + scripts + "road.input --input " +
                                   scripts + "market.input --second-account devmarket2" + " --second-input " +
                                   scripts + "road.input --second-input " + scripts + "market2.input");
}

TEST(DevWorldMarket, SignInBazaarMarketAndTradeBetweenTwoClients) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const testsupport::CommandResult r = runMarket(run);
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    EXPECT_NE(server.find("account \"devmarket1\" gets its preset character \"Sella\""), std::string::npos)
        << server;
    EXPECT_NE(server.find("account \"devmarket2\" gets its preset character \"Tamsin\""), std::string::npos)
        << server;
    EXPECT_TRUE(devworld::inOrder(
        server,
        {"\"Sella\" bazaar buys 1 of entry 101: 0", "\"Sella\" market listed 10 of item 3001 for 500 money",
         "\"Tamsin\" market bought order ", "(10 of item 3001) from \"Sella\" for 500 money",
         "\"Sella\" asks \"Tamsin\" to trade", "\"Tamsin\" trades with \"Sella\"",
         "\"Sella\" locks its trade offer", "\"Tamsin\" locks its trade offer",
         "trade done: \"Sella\" gives 0 item(s) and 0 money, \"Tamsin\" gives 0 item(s) and 1000 money"}))
        << server;
    EXPECT_EQ(server.find("refused ("), std::string::npos) << server;
    // Both sign in from the welfare centre that opens at world entry, not by a chat command.
    EXPECT_NE(server.find("\"Sella\" signs in day "), std::string::npos) << server;
    EXPECT_NE(server.find("\"Tamsin\" signs in day "), std::string::npos) << server;
    EXPECT_EQ(server.find("command: @sign"), std::string::npos) << server;
    EXPECT_EQ(server.find("command: @store"), std::string::npos) << server;
    // The offers, the locks and the affirms went through the trade window.
    EXPECT_EQ(server.find("command: @trade money"), std::string::npos) << server;
    EXPECT_EQ(server.find("command: @trade lock"), std::string::npos) << server;
    EXPECT_EQ(server.find("command: @trade affirm"), std::string::npos) << server;
    const std::string seller = devworld::clientLog(run);
    // Sella locks only once Tamsin's sum has come (a new sum unlocks) and affirms once both are
    // locked.
    EXPECT_TRUE(devworld::inOrder(
        seller, {"sign-in: result 0", "trade: started with Tamsin", "trade: partner's money 1000",
                 "trade: locked", "trade: partner locked", "trade: affirmed", "trade: done (ended by ",
                 "floating tip ", " shown: <C=255,255,255>The trade went through.</C>"}))
        << seller;
    const std::string buyer = devworld::clientLogOf(run, "sdcard2");
    EXPECT_TRUE(devworld::inOrder(buyer, {"trade: own money 1000", "trade: done (ended by ", "floating tip ",
                                          " shown: <C=255,255,255>The trade went through.</C>"}))
        << buyer;
    // A trade that went through never reads as cancelled on either side.
    EXPECT_EQ(seller.find("cancelled"), std::string::npos) << seller;
    EXPECT_EQ(buyer.find("cancelled"), std::string::npos) << buyer;
    devworld::expectScreens(
        run,
        {"market-a-world.png", "market-b-world.png", "market-a-listed.png", "market-b-market.png",
         "market-b-bought.png", "market-a-asked.png", "market-a-trade.png", "market-b-offered.png",
         "market-a-locked.png", "market-b-locked.png", "market-a-affirmed.png", "market-b-done.png",
         "market-a-done.png", "last.png", "last2.png"},
        r.output);
}

}  // namespace
