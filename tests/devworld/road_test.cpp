// The development world end to end: the servers on 127.0.0.1, the app package and the desktop
// host driven through the login road by the same script run.sh uses, twice on one run folder
// (the first run updates and creates the character, the second finds both done); and on into
// the world, its walk and the transport to the second map; and a run refused on a run folder
// another run holds.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DevWorldRun.h"
#include "engine/Image.h"
#include "support/TempDir.h"

namespace {

using namespace devworld;

// Where the lobby's pedestal stands (found by its gold rim: the rows of the right half, between a
// third and four fifths of the height, with 100 or more gold pixels) and how many pixels of a
// figure lie in the band above the rim's middle half: saturated, or brighter than the dark
// backdrop and its grey glow ever are there (at most 136).
struct LobbyPedestal {
    int left = -1, right = -1, top = -1;
    size_t figureAbove = 0;
};

LobbyPedestal lobbyPedestalOf(const std::string& png) {
    LobbyPedestal p;
    eng::Image image;
    if (!image.initWithImageFile(png)) return p;
    const int w = image.getWidth(), h = image.getHeight();
    const unsigned char* px = image.getData();
    auto at = [&](int x, int y) { return px + (static_cast<size_t>(y) * w + x) * 4; };
    for (int y = h / 3; y < h * 4 / 5; ++y) {
        int n = 0, lo = w, hi = -1;
        for (int x = w / 2; x < w; ++x) {
            const unsigned char* c = at(x, y);
            if (c[0] > 150 && c[1] > 110 && c[2] < 110 && c[1] - c[2] > 50 && c[0] - c[1] < 80) {
                ++n;
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        }
        if (n < 100) continue;
        if (p.top < 0) p.top = y;
        p.left = p.left < 0 ? lo : std::min(p.left, lo);
        p.right = std::max(p.right, hi);
    }
    if (p.top < 0) return p;
    const int mid = (p.left + p.right) / 2, quarter = (p.right - p.left) / 4;
    for (int y = std::max(0, p.top - 150); y < p.top; ++y)
        for (int x = mid - quarter; x < mid + quarter; ++x) {
            const unsigned char* c = at(x, y);
            const int hiC = std::max({c[0], c[1], c[2]}), loC = std::min({c[0], c[1], c[2]});
            if (hiC - loC > 70 || hiC > 160) ++p.figureAbove;
        }
    return p;
}

// A run folder in use (its lock held, as a running script and what it started hold it) refuses
// a second run before it starts a server or writes anything of its own.
TEST(DevWorldRoad, ASecondRunOnAFolderInUseIsRefusedBeforeItStarts) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    std::filesystem::create_directories(run);
    const int lock = ::open((run + "/.lock").c_str(), O_CREAT | O_RDWR, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const RoadRun refused = runRoad(run);
    ::close(lock);
    EXPECT_EQ(refused.status, 3) << refused.output;
    EXPECT_NE(refused.output.find("is in use by another run"), std::string::npos) << refused.output;
    EXPECT_FALSE(std::filesystem::exists(run + "/devserver.log"));
    EXPECT_FALSE(std::filesystem::exists(run + "/devserver-ports.json"));
}

// A script that is not there would leave a run of no steps, which ends at once and well: the run
// is refused before it starts a server.
TEST(DevWorldRoad, ARunOfAScriptThatIsNotThereIsRefusedBeforeItStarts) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun refused = runRoad(run, {"road.input", "no-such-run.input"});
    EXPECT_EQ(refused.status, 2) << refused.output;
    EXPECT_NE(refused.output.find("cannot read the input script"), std::string::npos) << refused.output;
    EXPECT_NE(refused.output.find("no-such-run.input"), std::string::npos) << refused.output;
    EXPECT_FALSE(std::filesystem::exists(run + "/devserver.log"));
}

TEST(DevWorldRoad, FirstRunUpdatesAndCreatesTheSecondFindsBoth) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");

    const RoadRun first = runRoad(run);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::vector<int> states = statesOf(first.output);
    for (int s : {2, 1, 4, 5, 7, 9})
        EXPECT_TRUE(contains(states, s)) << "state " << s << "\n" << first.output;
    // Each state reached gives its longest frame when the run leaves it or ends in it.
    EXPECT_EQ(framesLinesOf(first.output), states.size()) << first.output;
    // The patch was fetched, checked and applied; the login went through the servers.
    EXPECT_NE(updateLog(run).find("update success  from 1.0.0 to 1.0.1"), std::string::npos)
        << updateLog(run);
    EXPECT_NE(devserverLog(run).find("patch_1.0.0_1.0.1.pkg"), std::string::npos) << devserverLog(run);
    const std::string log = clientLog(run);
    for (const char* line :
         {"OnLS2U_LoginResult result:0", "eState:7", "ChangeState m_eGameState:7 eState:9"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    expectScreens(run, {"login.png", "serverlist.png", "create.png", "last.png"}, first.output);

    // The second run: resources up to date, the character made in the first run is in the lobby.
    const RoadRun second = runRoad(run);
    ASSERT_EQ(second.status, 0) << second.output;
    const std::vector<int> again = statesOf(second.output);
    EXPECT_TRUE(contains(again, 6)) << second.output;
    EXPECT_FALSE(contains(again, 7)) << second.output;
    EXPECT_TRUE(contains(again, 9)) << second.output;
    EXPECT_EQ(devserverLog(run).find("patch_1.0.0_1.0.1.pkg"), std::string::npos) << devserverLog(run);
    expectScreens(run, {"lobby.png", "last.png"}, second.output);
    // The chosen figure has run in and stands on the pedestal, not beside it (a figure at the
    // pedestal's edge leaves no pixel of it above the middle).
    const LobbyPedestal pedestal = lobbyPedestalOf(run + "/lobby.png");
    ASSERT_GE(pedestal.top, 0) << "no pedestal in lobby.png";
    EXPECT_GT(pedestal.figureAbove, 1000u)
        << "pedestal " << pedestal.left << ".." << pedestal.right << " at y " << pedestal.top;
}

TEST(DevWorldRoad, TheHeroEntersTheSampleMapWalksAndTakesTheTransport) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "world.input", "travel.input"});
    const std::vector<int> states = statesOf(r.output);
    const std::string log = clientLog(run);
    // The server's side of entering: the character is put on map 1 and shown what stands there.
    EXPECT_NE(devserverLog(run).find("enters map 1 at 1040,1040"), std::string::npos) << devserverLog(run);
    ASSERT_TRUE(contains(states, 9)) << r.output;
    // The world's handlers of the hero's base info (730) and the map change (756) take the
    // client out of the loading state: a run that stops there has lost one of them.
    ASSERT_TRUE(contains(states, 8)) << "the client stopped in the loading state (9)"
                                     << (log.find("OnPlayerBaseInfo") == std::string::npos
                                             ? " without the hero's base info"
                                             : "")
                                     << "\n"
                                     << r.output;
    ASSERT_EQ(r.status, 0) << r.output;
    expectScreens(run, {"world.png", "walk.png", "riverside.png"}, r.output);
    // The world's frame with nothing open goes out in few GL draws: textures and clips share
    // draws and texts wait for what could cover them (it took 85 when each texture change
    // ended one, 30 when each clip that cut and each text did).
    const int draws = drawsAt(r.output, "world.png");
    EXPECT_GT(draws, 0) << r.output;
    EXPECT_LE(draws, 23) << r.output;
    // The walk moved the camera with the hero, and its requests reached the server.
    EXPECT_NE(pixelsOf(run + "/world.png"), pixelsOf(run + "/walk.png"));
    const std::string server = devserverLog(run);
    EXPECT_NE(server.find("walks from 1040,1040"), std::string::npos) << server;
    EXPECT_NE(server.find("takes the transport of map 1 to map 2"), std::string::npos) << server;
    // Every file the world loads is there, and every request of the world entry is answered.
    for (const char* missing : {"missing", "not found", "can not find"})
        EXPECT_EQ(log.find(missing), std::string::npos) << missing << "\n" << log;
    EXPECT_EQ(server.find("no reply for message"), std::string::npos) << server;
}

}  // namespace
