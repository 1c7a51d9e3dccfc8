// The companion run in the development world: Pell (account devpet1) owns three companions, one
// fighting beside her; she changes the fighting card (the cool-down refuses a second change),
// feeds a card until it climbs a step, draws once in the companion shop, sends a team on a
// treasure hunt and collects it, and turns the wheel, which stops on the cell the server chose.
// The game server logs every step; the screenshots show each window.

#include <filesystem>
#include <string>

#include "DevWorldRun.h"

namespace {

namespace fs = std::filesystem;

TEST(DevWorldCompanion, PellsCompanionsFightClimbDrawHuntAndTurnTheWheel) {
    // The run taps the companion windows by their layouts' widget names.
    if (!fs::exists(std::string(TOLVANE_SOURCE_DIR) + "/content/ui/layouts/ZOR_BASE.json"))
        GTEST_SKIP() << "the companion window's layouts are not in this tree";
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    const testsupport::CommandResult r =
        testsupport::runCommand(std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " +
                                TOLVANE_TEST_BINARY_DIR + " --run " + run + " --account devpet1 --input " +
                                scripts + "road.input --input " + scripts + "companion.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    EXPECT_TRUE(devworld::inOrder(
        server,
        {"account \"devpet1\" gets its preset character \"Pell\"", "\"Pell\" has 3 companion(s), 101 fights",
         "\"Pell\" puts companion", "\"Pell\" raises companion 101 from 100 to",
         "\"Pell\" draws 1 from lucky draw 1", "\"Pell\" sends team 1 hunting on map 21: 0",
         "\"Pell\" collects the hunt on map 21", "\"Pell\" turns the wheel: cell 7"}))
        << server;
    // One change only: the second is refused before it reaches the server, or by it.
    EXPECT_EQ(server.find("\"Pell\" puts companion", server.find("\"Pell\" puts companion") + 1),
              std::string::npos)
        << server;
    devworld::expectScreens(
        run,
        {"companion-beside.png", "companion-window.png", "companion-cooldown.png", "companion-levelup.png",
         "companion-draw.png", "companion-hunt.png", "companion-wheel.png"},
        r.output);
}

}  // namespace
