// The sample quest chain in the development world, played through the dialogues: the talk is
// handed in at once, the dialogue's auto-run hunts three wolves and walks the hero back to the
// elder, the crystals are gathered for him, the quest log's walk button takes the hero across to
// the river map, and the ferryman's hunt ends back at the ferryman, who takes the last quest in.

#include <string>

#include "DevWorldRun.h"

namespace {

using devworld::inOrder;

TEST(DevWorldQuestChain, TheChainIsWalkedHuntedAndHandedInToItsEnd) {
    testsupport::TempDir tmp;
    const std::string run = tmp.file("run");
    const devworld::RoadRun r =
        devworld::runRoad(run, {"road.input", "wolves.input", "gather.input", "questchain.input"});
    ASSERT_EQ(r.status, 0) << r.output;
    devworld::expectScreens(run,
                            {"chain-elder.png", "chain-hunt.png", "chain-wolves-done.png", "chain-log.png",
                             "chain-ferryman.png", "chain-end.png", "chain-ferryman-idle.png"},
                            r.output);

    const std::string server = devworld::devserverLog(run);
    // Every step in order: each kill counted by the server, each hand-in after a talk to the NPC
    // that takes it (the elder on map 1, the ferryman on map 2).
    EXPECT_TRUE(inOrder(
        server, {"accepts quest 1: 0", "hands in quest 1: 0", "accepts quest 2: 0", "quest 2 progress 1",
                 "quest 2 progress 2", "quest 2 progress 3", "talks to 1000010001: 0", "hands in quest 2: 0",
                 "accepts quest 3: 0", "hands in quest 3: 0", "accepts quest 4: 0", "talks to 1000020001: 0",
                 "hands in quest 4: 0", "accepts quest 5: 0", "quest 5 progress 1", "quest 5 progress 2",
                 "talks to 1000020001: 0", "hands in quest 5: 0"}))
        << server;
    // The hunts were the hero's own: its skills struck the wolves between accepting and handing in.
    EXPECT_TRUE(inOrder(server, {"accepts quest 2: 0", "uses skill", "dies", "hands in quest 2: 0"}))
        << server;
    EXPECT_TRUE(inOrder(server, {"accepts quest 5: 0", "uses skill", "dies", "hands in quest 5: 0"}))
        << server;

    // The dialogue opened for the elder for each of his quests and for the ferryman twice.
    EXPECT_TRUE(
        inOrder(devworld::clientLog(run), {"CNPCMissionUI::Load npc 1", "CNPCMissionUI::Load npc 1",
                                           "CNPCMissionUI::Load npc 2", "CNPCMissionUI::Load npc 2"}));
    // The river map is not the village: the last picture differs from the first almost everywhere.
    EXPECT_GT(devworld::changed(run + "/chain-elder.png", run + "/chain-end.png"), 0.5);
}

}  // namespace
