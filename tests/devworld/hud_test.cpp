// The main screen in the development world: the bars show the hero's level and experience, the
// tracker lists the hero's quest, and a tap on its entry walks the hero to the quest's NPC.

#include <string>

#include "DevWorldRun.h"

namespace {

using namespace devworld;

TEST(DevWorldHud, TheBarsAndTheTrackerShowTheHeroAndItsQuest) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const RoadRun r = runRoad(run, {"road.input", "hud.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    expectScreens(run, {"hud.png", "hud-tracker-walk.png", "hud-elder.png"}, r.output);

    const std::string log = clientLog(run);
    // The player head's first fill: the experience bar drawn for the hero's level, then the level.
    EXPECT_TRUE(
        inOrder(log, {"CGameMainUI::setMainUIExp 0 of 100", "CGameMainUI::OnHerofirstLoadData level 1"}))
        << log;
    // The tracker lists the first quest of the chain (the elder's, acceptable at level 1).
    EXPECT_NE(log.find("CGameMainUI::UpdateTaskShortCut 1 entries, first 1"), std::string::npos) << log;
    // The tap on it walked the hero to the elder, whose dialogue opened.
    EXPECT_TRUE(inOrder(log, {"CGameMainUI::UpdateTaskShortCut", "CNPCMissionUI::Load npc 1"})) << log;
    EXPECT_NE(devserverLog(run).find("walks from"), std::string::npos) << devserverLog(run);
    // The walk moved the camera: the world behind the HUD changed.
    EXPECT_GT(changed(run + "/hud.png", run + "/hud-elder.png"), 0.0);
    // Every layout and picture of the main screen is there.
    for (const char* missing : {"missing", "not found", "can not find"})
        EXPECT_EQ(log.find(missing), std::string::npos) << missing << "\n" << log;
}

}  // namespace
