// The contest and territory war through the game's wiring: the name colours of players who
// come into view or change state during the war, the war flag's gathering rule, the contest's
// open switch from the world variable, the statue NPCs dressed from the statue message and the
// territory war's revive box.

#include <gtest/gtest.h>

#include "../contest/ContestEnv.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "common/GameWiring.h"
#include "common/MonsterCfg.h"
#include "common/Variant.h"
#include "game/Actor/HeroHandlers.h"
#include "game/Actor/Npc.h"
#include "game/Contest/ContestState.h"
#include "gameui/GameMainUI.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

// These tests send server messages through the pk handlers with the game's wiring installed and
// read the results from actors, pages and sent frames. The wiring goes in after the contest set-up
// and is released before its tear-down. The navigation hooks and the world life listeners are
// static, so TearDown clears them too; otherwise they would carry over into the next test.
class WarWiringTest : public contesttest::ContestTest {
protected:
    void SetUp() override {
        ContestTest::SetUp();
        installGameWiring();
    }
    void TearDown() override {
        releaseGameWiring();
        NavigationModule::setHooks(NavigationHooks{});
        worldlife::listening().clear();
        ContestTest::TearDown();
    }
    // Drives the war through its real handler. State 1 starts it and 0 ends it, and holder is the
    // guild that has the flag; the name and minutes are mere filling.
    void warState(int state, long long holder) {
        pk::GS2U_OccupiedFlagResult r;
        r.state = state;
        r.guildId = holder;
        r.guildName = "Holders";
        r.minutesLeft = 2;
        pk::OnGS2U_OccupiedFlagResult(&r);
    }
    // Brings a player into view from a look message. Afterwards the registry finds him by this id,
    // which the state change below depends on.
    CPlayer* playerInView(long long id, long long guild) {
        pk::LookInfoPlayer look;
        look.playerId = id;
        look.name = "P" + std::to_string(id);
        look.guildId = guild;
        CPlayer* p = CPlayer::node();
        p->onLookInfoPlayer(look);
        return p;
    }
};

TEST_F(WarWiringTest, PlayersComingIntoViewDuringTheWarAreColouredByGuild) {
    warPage();
    // Guild 80 becomes the hero's partner, so its players must get the same style 16 as guild 70,
    // while guild 91 gets 10.
    hero->setParnterID(80);
    CPlayer* before = playerInView(2, 90);
    EXPECT_EQ(before->getNameStyle(), 3);
    warState(1, 90);
    EXPECT_EQ(playerInView(3, 70)->getNameStyle(), 16);
    EXPECT_EQ(playerInView(4, 80)->getNameStyle(), 16);
    EXPECT_EQ(playerInView(5, 91)->getNameStyle(), 10);
    // A state change keeps the guild colour while the war runs, and the ordinary one after it.
    pk::ActorStateFlagSet_Broad flags;
    flags.actorId = 5;
    flags.flags = 0x4000;
    pk::OnActorStateFlagSet_Broad(&flags);
    EXPECT_EQ(dynamic_cast<CPlayer*>(registry.FindActor(5))->getNameStyle(), 10);
    // The very same flags message now gives style 2 instead of 10, so the colour is worked out
    // from the war state at that moment and not kept from before.
    warState(0, 0);
    pk::OnActorStateFlagSet_Broad(&flags);
    EXPECT_EQ(dynamic_cast<CPlayer*>(registry.FindActor(5))->getNameStyle(), 2);
}

TEST_F(WarWiringTest, TheGatherActionReadsTheFlagAndKeyRulesOfTheStateThePagesSet) {
    warPage();
    // A reference to the shared state, so the changes made by the messages below are visible
    // through it. The query itself can show a tip, hence the clearing before each check of the
    // tips.
    const ContestState& state = ContestState::get();
    clearTips();
    EXPECT_FALSE(state.canCollectFlag());
    EXPECT_EQ(tips(), std::vector<std::string>{"T2338"});
    // The war page takes the war's start and the flag's holder.
    warState(1, 90);
    EXPECT_TRUE(state.isInTerriorWarState());
    EXPECT_EQ(state.holderGuild(), 90);
    EXPECT_TRUE(state.canCollectFlag());
    world->setId(60);
    clearTips();
    // Unlike the flag's refusal before the war, this one is silent.
    EXPECT_FALSE(state.canCollectKey());
    EXPECT_TRUE(tips().empty());
}

TEST_F(WarWiringTest, WorldVariableBitElevenOpensAndClosesTheContest) {
    pk::GS2U_VariantDataSet set;
    set.kind = 2;
    // Bits count from zero, so 1 << 11 is 2048. The later value 1 has bit 0 set and bit 11 clear,
    // which must close the contest: a test for any non-zero value would leave it open.
    set.variants = {{1, 1 << 11}};
    pk::OnGS2U_VariantDataSet(&set);
    EXPECT_TRUE(ChampionUI::object().isWuLinOpen());
    EXPECT_TRUE(ChampionUI::isJoinWuLin());
    set.variants = {{1, 1}};
    pk::OnGS2U_VariantDataSet(&set);
    EXPECT_FALSE(ChampionUI::object().isWuLinOpen());
}

TEST_F(WarWiringTest, ReviveInPlaceDuringTheWarAsksAndRevivesInTown) {
    connect();
    warPage();
    // A field map: war maps of type 6 refuse reviving in place before any box.
    world->setId(60);
    hero->setCurMap(60);
    warState(1, 90);
    CGameMainUI::RebornByPos(nullptr, nullptr);
    UI* box = nullptr;
    // The box is found by the start of its name, since rfind with position 0 matches at the
    // beginning only. Hidden boxes are skipped, and if several are visible the last one in the map
    // is taken.
    for (const auto& [name, ui] : UIManager::Instance()->GetUIMap())
        if (name.rfind("MessageBoxUI", 0) == 0 && ui && ui->isVisible()) box = ui;
    ASSERT_NE(box, nullptr);
    // Nothing may be sent before the player agrees; pressing YES then sends one message, whose
    // first byte must be 0.
    EXPECT_TRUE(sentOf(829).empty());
    press(box->findUI("YES"));
    const auto reborn = sentOf(829, 1);
    ASSERT_EQ(reborn.size(), 1u);
    EXPECT_EQ(contesttest::readLE<int8_t>(reborn[0].body, 0), 0);
}

TEST_F(WarWiringTest, TheStatueNpcsShowTheHoldersOfTheStatueMessage) {
    // The table must be loaded before the NPC list arrives, because the titles Pedestal and Plinth
    // and the data ids 253 and 254 come from it.
    writeGroup(R"({"group": "npc", "tables": [{"name": "npc",
        "columns": ["id", "name", "type", "animation", "title"],
        "rows": [[253, "Champion", "npc", 1, "Pedestal"], [254, "Master", "npc", 1, "Plinth"]]}]})");
    ASSERT_TRUE(NpcCfg::instance()->init("npc"));
    pk::GS2U_StatueResult statues;
    pk::Statue empty, master;
    // This statue has a kind but no player, so its NPC must keep mode 0 and its title from the
    // table.
    empty.kind = 1;
    master.kind = 2;
    master.playerId = 9;
    master.name = "Ann";
    master.figure = 1;
    master.guildName = "Oak";
    master.guildRank = 3;
    statues.statues = {empty, master};
    // The statues come before the NPCs exist, so the data must be held and applied when the list
    // creates them.
    pk::OnGS2U_StatueResult(&statues);
    pk::LookInfoNpcList list;
    list.npcs.resize(2);
    list.npcs[0].npcId = 501;
    list.npcs[0].npcDataId = 253;
    list.npcs[1].npcId = 502;
    list.npcs[1].npcDataId = 254;
    pk::OnLookInfoNpcList(&list);
    auto* champion = dynamic_cast<CNpc*>(registry.FindActor(501));
    auto* masterStatue = dynamic_cast<CNpc*>(registry.FindActor(502));
    ASSERT_NE(champion, nullptr);
    ASSERT_NE(masterStatue, nullptr);
    EXPECT_EQ(champion->getStatueMode(), 0);
    EXPECT_EQ(champion->getShownTitle(), "<Pedestal>");
    EXPECT_EQ(masterStatue->getStatueMode(), 2);
    // The holder's guild line replaces the table's title Plinth, while the name label below shows
    // the holder in place of Master.
    EXPECT_EQ(masterStatue->getShownTitle(), "<Oak T658 T257>");
    auto* name = dynamic_cast<UI*>(masterStatue->getChildByTag(Actor::kTagNameLabel));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getText(), "<C=0,255,0>Ann</C>");
}

}  // namespace
