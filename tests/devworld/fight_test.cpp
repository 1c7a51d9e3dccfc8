// A fight in the development world: the hero strikes the wolf next to the village square until
// it falls, with the damage numbers on screen, and the wolf stands up again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "engine/Image.h"
#include "support/Command.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string readIn(const std::string& dir, const char* name) {
    if (!fs::exists(dir)) return "";
    for (const auto& e : fs::directory_iterator(dir)) {
        const fs::path file = e.path() / name;
        if (e.is_directory() && fs::exists(file)) return testsupport::readFile(file.string());
    }
    return "";
}

size_t colours(const std::string& png) {
    eng::Image image;
    if (!image.initWithImageFile(png)) return 0;
    const unsigned char* px = image.getData();
    const size_t n = static_cast<size_t>(image.getWidth()) * image.getHeight();
    std::set<uint32_t> seen;
    for (size_t i = 0; i < n && seen.size() < 64; i += 7) {
        const unsigned char* p = px + i * 4;
        seen.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
    return seen.size();
}

// Pixels that differ between two screenshots inside a rectangle (screen pixels, top left).
size_t changedIn(const std::string& a, const std::string& b, int x0, int y0, int x1, int y1) {
    eng::Image ia, ib;
    if (!ia.initWithImageFile(a) || !ib.initWithImageFile(b) || ia.getWidth() != ib.getWidth() ||
        ia.getHeight() != ib.getHeight())
        return 0;
    size_t n = 0;
    const int w = ia.getWidth();
    for (int y = y0; y < y1 && y < ia.getHeight(); ++y)
        for (int x = x0; x < x1 && x < w; ++x) {
            const size_t at = (static_cast<size_t>(y) * w + x) * 4;
            if (std::memcmp(ia.getData() + at, ib.getData() + at, 3) != 0) ++n;
        }
    return n;
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(DevWorldFight, TheHeroStrikesTheWolfUntilItFallsAndTheWolfStandsUpAgain) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const std::string scripts = std::string(TOLVANE_SOURCE_DIR) + "/content/scripts/";
    const auto r = testsupport::runCommand(std::string(TOLVANE_SOURCE_DIR) + "/scripts/devworld.sh --build " +
                                           TOLVANE_TEST_BINARY_DIR + " --run " + run + " --input " + scripts +
                                           "road.input --input " + scripts + "fight.input");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = testsupport::readFile(run + "/devserver.log");
    const std::string client = readIn(run + "/sdcard", "zorawen_log.txt");
    // The hero's basic attack comes with the skill list it gets on entering.
    EXPECT_EQ(client.find("combat: the hero has no skill for combo step 1"), std::string::npos) << client;
    // Three requests, each hitting the wolf once, the last one fatal, then its return. What comes
    // after the return is left alone: a client far behind the server (a loaded machine) may
    // still be at the fight when the wolf stands up, and fight it again.
    const size_t dies = server.find(" dies");
    ASSERT_NE(dies, std::string::npos) << server;
    const std::string fight = server.substr(0, dies);
    EXPECT_EQ(count(fight, "on 1 target(s)"), 3u) << server;
    EXPECT_NE(fight.find("takes 30, life 60"), std::string::npos) << server;
    EXPECT_NE(fight.find("takes 30, life 30"), std::string::npos) << server;
    EXPECT_NE(fight.find("takes 30, life 0"), std::string::npos) << server;
    EXPECT_NE(server.find("stands up on map 1", dies), std::string::npos) << server;
    // Every blow before the death lands; one the hero began as the wolf fell may find it gone.
    EXPECT_EQ(fight.find("cannot hit"), std::string::npos) << server;
    for (const char* shot : {"fight-start.png", "fight-30.png", "fight-end.png"})
        EXPECT_GT(colours(run + "/" + shot), 20u) << shot;
    // The damage number floats over the wolf (five cells left of the hero, a row below), where the
    // grass was before the first blow, in one of the pictures taken frame by frame after the
    // server's first blow (when depends on the class: projectiles fly).
    size_t most = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        char shot[32];
        std::snprintf(shot, sizeof shot, "/fight-%02d.png", frame);
        most = std::max(most, changedIn(run + "/fight-start.png", run + shot, 400, 30, 540, 150));
    }
    EXPECT_GT(most, 20u);
}

}  // namespace
