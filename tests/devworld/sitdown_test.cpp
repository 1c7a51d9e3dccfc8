// Sitting down in the development world: the HUD's sit-down button asks the server, which seats
// the hero and tells the map; the same button stands the hero up again, and walking away does too.

#include <string>

#include "DevWorldRun.h"

namespace {

TEST(DevWorldSitDown, TheSitButtonSeatsTheHeroAndStandsItUpAgain) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const devworld::RoadRun r = devworld::runRoad(run, {"road.input", "sitdown.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string server = devworld::devserverLog(run);
    const size_t sits = server.find("sits down");
    ASSERT_NE(sits, std::string::npos) << server;
    EXPECT_NE(server.find("stands up", sits), std::string::npos) << server;
    devworld::expectScreens(run,
                            {"sitdown-before.png", "sitdown-seated.png", "sitdown-standing.png",
                             "sitdown-guide.png", "sitdown-walked.png"},
                            r.output);
    // The stand-up guide starts with the marker each time; the button finishes it, walking
    // away (the marker hides) ends it.
    EXPECT_TRUE(devworld::inOrder(devworld::clientLog(run), {"GuideModule start 2", "GuideModule finish 2",
                                                             "GuideModule start 2", "GuideModule end 2"}))
        << devworld::clientLog(run);
}

}  // namespace
