// The character panel and the equipment window in the development world: the portrait's
// character panel shows the worn wolf fang blade with the model and the fight points, its
// picker puts the wolfhide vest on, its attribute page shows the server's properties; the
// equipment window then strengthens the blade's slot once and with one key, raises the worn
// blade's quality, and refines the emberforged blade of the bag (refining takes only pieces
// above level 20) once and with one key until the materials run out.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "DevWorldRun.h"
#include "support/TempDir.h"

// Own names: the folder's sources are compiled together.
namespace devworld_character_test {

namespace {

using namespace devworld;

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(DevWorldCharacter, TheCharacterPanelShowsTheWornGearAndTheWindowUpgradesTheBlade) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "character.input", "equip.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(contains(statesOf(r.output), 8)) << r.output;
    expectScreens(
        run,
        {"character-open.png", "character-picker.png", "character.png", "character-suit.png",
         "character-attributes.png", "strengthen.png", "strengthen-star.png", "strengthen-level.png",
         "refine.png", "refine-spin.png", "refine-onekey.png", "quality.png", "quality-up.png",
         "quality-bag-ask.png", "quality-bag.png", "quality-bag-chosen.png"},
        r.output);
    const std::string server = testsupport::readFile(run + "/devserver.log");
    // The picker put the vest on, and the panel asked for the properties on opening and on its
    // tab.
    EXPECT_GE(count(server, "\" puts on "), 1u) << server;
    EXPECT_GE(count(server, "asks for its properties"), 2u) << server;
    // One strengthening gave a star; one key then ran to level 1.
    EXPECT_NE(server.find("strengthens slot 0: 0, level 0 stars 1"), std::string::npos) << server;
    EXPECT_NE(server.find("strengthens slot 0 with one key: 0, level 1 stars 0"), std::string::npos)
        << server;
    // One refine, then one key refined until the client's checks found the materials short. The
    // one-key loop sends a request every 0.1 s without waiting for the answers, so on a loaded
    // machine one may leave before the answer that used the materials up: the server refuses it
    // for the materials (2), and only after the last refine.
    std::vector<int> results;
    static const std::regex refine(R"re(" refines \d+: (-?\d+), attribute)re");
    for (std::sregex_iterator it(server.begin(), server.end(), refine), end; it != end; ++it)
        results.push_back(std::stoi((*it)[1]));
    const size_t refined = static_cast<size_t>(std::count(results.begin(), results.end(), 0));
    EXPECT_GE(refined, 2u) << server;
    for (size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i], i < refined ? 0 : 2) << "refine " << i << "\n" << server;
    // The worn fang blade rose to the next quality.
    EXPECT_NE(server.find("now item 2006"), std::string::npos) << server;
    // The panel and the pages changed the screen at each step.
    EXPECT_GT(changed(run + "/character-open.png", run + "/character.png"), 0.0);
    // The vest's fight points reach the open panel's Power (its value right of the caption) as
    // they reach the portrait's (under its caption at the top).
    EXPECT_GT(changed(run + "/character-open.png", run + "/character.png", 390, 22, 520, 50), 0.01);
    EXPECT_GT(changed(run + "/character-open.png", run + "/character.png", 840, 178, 960, 212), 0.01)
        << "the panel's Power stayed as it was before the vest";
    EXPECT_GT(changed(run + "/character.png", run + "/character-attributes.png"), 0.0);
    EXPECT_GT(changed(run + "/character.png", run + "/character-suit.png"), 0.0);
    EXPECT_GT(changed(run + "/strengthen.png", run + "/strengthen-star.png"), 0.0);
    EXPECT_GT(changed(run + "/refine.png", run + "/refine-spin.png"), 0.0);
    EXPECT_GT(changed(run + "/quality.png", run + "/quality-up.png"), 0.0);
    // The bag's piece, once taken, fills the emptied page.
    EXPECT_GT(changed(run + "/quality-bag.png", run + "/quality-bag-chosen.png"), 0.0);
    const std::string log = clientLog(run);
    EXPECT_EQ(log.find("missing layout"), std::string::npos) << log;
}

}  // namespace

}  // namespace devworld_character_test
