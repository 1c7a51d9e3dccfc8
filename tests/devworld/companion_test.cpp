// The companion run in the development world: Pell (account devpet1) owns three companions, one
// fighting beside her; she opens the companion window from the companion head, opens the card
// list of the fighting place, feeds the fighting card (Brindle's, once she fights) until it climbs a step,
// wins Wisp's card with the sweet berries its way asks for, which leave her bag (the card-obtained
// window announces it), while Quill (account devpet2), without the feather Brindle's way names, is
// refused Brindle's card,
// draws once in the companion shop, sends a team on a treasure hunt and collects it, turns the wheel, which
// stops on the cell the server chose, and fights the expedition's first stage to its result window. Between,
// she puts Brindle at the fighting place, and the cool-down refuses a second change. The game server and the
// client log every step; the screenshots show each window.

#include <filesystem>
#include <regex>
#include <string>

#include "DevWorldRun.h"

namespace {

namespace fs = std::filesystem;

// The number after the first match of the pattern's group, -1 when there is none.
int firstNumber(const std::string& text, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) return -1;
    return std::stoi(m[1]);
}

TEST(DevWorldCompanion, PellsCompanionsFightClimbDrawHuntTurnTheWheelAndGoOnTheExpedition) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    const testsupport::CommandResult r = testsupport::runCommand(
        std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " + TOLVANE_TEST_BINARY_DIR +
        " --run " + run + " --account devpet1 --input " + scripts + "road.input --input " + scripts +
        "companion.input" + " --second-account devpet2 --second-input " + scripts +
        "road.input --second-input " + scripts + "companion2.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    EXPECT_TRUE(devworld::inOrder(
        server,
        {"account \"devpet1\" gets its preset character \"Pell\"", "\"Pell\" has 3 companion(s), 101 fights",
         "\"Pell\" puts companion 102 at location 1", "\"Pell\" raises companion 102 from 100 to 101",
         "\"Pell\" gives 5 of item 7052 for companion 104", "\"Pell\" activates companion 104: 0",
         "\"Pell\" draws 1 from lucky draw 1", "\"Pell\" sends team 1 hunting on map 21: 0",
         "\"Pell\"'s hunt on map 21 is over", "\"Pell\" collects the hunt on map 21",
         "\"Pell\" turns the wheel: cell", "\"Pell\" opens the expedition",
         "\"Pell\" enters expedition map 3500 with 3 companion(s)", "\"Pell\" fights on expedition map 3500",
         "won", "\"Pell\" leaves the expedition for map 1"}))
        << server;
    // One change only: the second, inside the minute, is refused before it reaches the server.
    const size_t put = server.find("\"Pell\" puts companion");
    ASSERT_NE(put, std::string::npos) << server;
    EXPECT_EQ(server.find("\"Pell\" puts companion", put + 1), std::string::npos) << server;
    EXPECT_EQ(server.find("cannot send companion"), std::string::npos) << server;
    // Quill, without the spirit feather Brindle's way names, is refused and gives nothing.
    EXPECT_TRUE(devworld::inOrder(server, {"account \"devpet2\" gets its preset character \"Quill\"",
                                           "\"Quill\" activates companion 102: -3"}))
        << server;
    EXPECT_EQ(server.find("\"Quill\" gives"), std::string::npos) << server;
    EXPECT_EQ(server.find("\"Quill\" activates companion 102: 0"), std::string::npos) << server;

    const std::string client = devworld::clientLog(run);
    EXPECT_TRUE(devworld::inOrder(
        client,
        {"main menu: entry 3", "companion window: card position 1 tapped",
         "companion window: card position 1 tapped", "companion window: the fighting place is cooling down",
         "companion card level-up answer 1", "companion card level-up window drawn at step",
         "shown: Notice: Draw once for a chance at", "lucky draw result: 1 items",
         "gain flight: item 7012 landed", "companion wheel: spin to cell", "companion wheel: stopped on cell",
         "expedition fight ready", "expedition fight start sent", "expedition fight won"}))
        << client;
    // The wheel stops on the cell the server chose, and that cell is lit.
    const int chosen = firstNumber(server, R"("Pell" turns the wheel: cell (\d+))");
    ASSERT_GE(chosen, 0) << server;
    EXPECT_EQ(firstNumber(client, R"(companion wheel: spin to cell (\d+))"), chosen) << client;
    EXPECT_EQ(firstNumber(client, R"(companion wheel: stopped on cell (\d+))"), chosen) << client;
    EXPECT_EQ(firstNumber(client, R"(companion wheel: stopped on cell \d+ \(lit (\d+)\))"), chosen) << client;

    devworld::expectScreens(run, {"companion-beside.png",         "companion-window.png",
                                  "companion-cardlist.png",       "companion-cooldown.png",
                                  "companion-material.png",       "companion-levelup.png",
                                  "companion-allcards.png",       "companion-cardinfo.png",
                                  "companion-cardget.png",        "companion-cardowned.png",
                                  "companion-draw-ask.png",       "companion-draw.png",
                                  "companion-hunt.png",           "companion-wheel.png",
                                  "companion-expedition.png",     "companion-expedition-ready.png",
                                  "companion-expedition-won.png", "companion-b-cardinfo.png",
                                  "companion-b-refused.png",      "companion-b-unowned.png"},
                            r.output);
    // The companion window covers the world where the first picture shows the hero's side.
    EXPECT_GT(devworld::changed(run + "/companion-beside.png", run + "/companion-window.png"), 0.3);
    // The card announcement stands over the card information, and is gone again after its touch.
    EXPECT_GT(devworld::changed(run + "/companion-cardinfo.png", run + "/companion-cardget.png"), 0.05);
    EXPECT_GT(devworld::changed(run + "/companion-cardget.png", run + "/companion-cardowned.png"), 0.05);
    // The refusal's tip comes over Brindle's card information and goes again.
    EXPECT_GT(devworld::changed(run + "/companion-b-cardinfo.png", run + "/companion-b-refused.png"), 0.02);
    EXPECT_GT(devworld::changed(run + "/companion-b-refused.png", run + "/companion-b-unowned.png"), 0.02);
    // Still unowned, the card information keeps its way and the activation button.
    EXPECT_LT(devworld::changed(run + "/companion-b-cardinfo.png", run + "/companion-b-unowned.png"), 0.01);
}

}  // namespace
