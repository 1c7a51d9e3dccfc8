// Whom the hero may attack and whose names show as enemies: PK mode, the map's PK flags,
// guilds, protection, ladder fights and the hatred list.
#include "HeroFixture.h"
#include "UI/UI/MessageBoxUI.h"
#include "common/ColorCfg.h"
#include "common/DungeonCfg.h"
#include "game/Team/TeamLogicCfg.h"
#include "protocol/team.h"
#include "support/SoundRequests.h"

using namespace herotest;

namespace {
// Adds no state of its own: the world, the registry, the temporary directory and the makers of
// heroes and players come from HeroFixture, so each test sets up its map, mode and flags itself.
class PKRules : public HeroFixture {};

// One row of the player table. The mode belongs to the hero; the flags, level and guild belong to
// the target, and hated puts the target's id in the hero's hatred list before the question is
// asked.
struct PlayerCase {
    const char* what;
    int map;  // 1: hatred counts for everyone; 2: no player PK; 3: free PK; 4: hatred only when flagged
    int mode;
    bool hated;
    unsigned flags;
    int level;
    long long guild;
    bool attackable;
};
}  // namespace

// Neighbouring rows mostly differ in the one input under test. The level 19 and level 20 rows are
// both hated on the free PK map, so only the level can turn false into true, and protection is
// seen to beat both hatred and free PK. Likewise the allied guild is spared on map 3, where even
// peace mode attacks.
TEST_F(PKRules, PlayersFollowTheModeTheMapAndTheHatredList) {
    CHero* hero = makeHero();
    // The guild rows lean on these two ids: 7 is the hero's own guild and 8 the allied one, which
    // leaves 9 as a stranger's.
    hero->setGuildID(7);
    hero->setParnterID(8);
    const PlayerCase cases[] = {
        {"peace, attacker on a hatred map", 1, PKMode_Peace, true, 0, 30, 0, true},
        {"peace, someone else", 1, PKMode_Peace, false, 0, 30, 0, false},
        {"all, map without player PK", 2, PKMode_All, false, 0, 30, 0, false},
        {"all, free PK map", 3, PKMode_All, false, 0, 30, 0, true},
        {"peace, free PK map", 3, PKMode_Peace, false, 0, 30, 0, true},
        {"below level 20 is protected", 3, PKMode_All, true, 0, 19, 0, false},
        {"level 20 is not", 3, PKMode_All, true, 0, 20, 0, true},
        {"guild mode spares the own guild", 1, PKMode_Guild, false, 0, 30, 7, false},
        {"guild mode spares the allied guild", 3, PKMode_Guild, false, 0, 30, 8, false},
        {"guild mode attacks other guilds", 1, PKMode_Guild, false, 0, 30, 9, true},
        {"flagged mode needs the flag", 1, PKMode_Flagged, false, 0, 30, 0, false},
        {"flagged mode with the flag", 1, PKMode_Flagged, false, ActorState_PK1, 30, 0, true},
        {"hatred counts only when flagged", 4, PKMode_Peace, true, 0, 30, 0, false},
        {"hatred with a PK flag", 4, PKMode_Peace, true, ActorState_PK2, 30, 0, true},
        {"map without settings", 77, PKMode_All, false, 0, 30, 0, false},
    };
    // The ids start at 101 and are not reused. The hatred list is not emptied between rows, so a
    // repeated id would carry an earlier row's hatred into a row that expects none.
    long long id = 100;
    for (const PlayerCase& c : cases) {
        world->setId(c.map);
        hero->setPKMode(c.mode);
        CPlayer* p = makePlayer(++id, c.level);
        p->setStateFlag(c.flags);
        p->setGuildID(c.guild);
        if (c.hated) hero->addHatred(p->getActorID());
        EXPECT_EQ(hero->canAttackTarget(p), c.attackable) << c.what;
    }
}

TEST_F(PKRules, LadderFightsAttackEveryLivingPlayerAndNobodyAttacksTheDead) {
    CHero* hero = makeHero();
    // Map 2 allows no player PK and a level 10 target is below the protection limit of 20, so only
    // the ladder fight can make the first expectation true.
    world->setId(2);
    CPlayer* young = makePlayer(5, 10);
    hero->setTianTiFight(true);
    EXPECT_TRUE(hero->canAttackTarget(young));
    young->setStateFlag(ActorState_Dead);
    EXPECT_FALSE(hero->canAttackTarget(young));
    // A null target and the hero itself are valid arguments and get a plain refusal, even while
    // the ladder fight is on.
    EXPECT_FALSE(hero->canAttackTarget(nullptr));
    EXPECT_FALSE(hero->canAttackTarget(hero));
}

TEST_F(PKRules, MonstersByTheirRows) {
    CHero* hero = makeHero();
    // The two answers are kept apart because they may differ: 52 with flag 0x40 can't be attacked,
    // yet its name still shows as an enemy's.
    struct Case {
        int dataId;
        unsigned flags;
        bool attackable, enemyName;
    };
    const Case cases[] = {{50, 0, true, false},
                          {51, 0, false, false},
                          {52, 0, true, true},
                          {52, 0x40, false, true},
                          {999, 0, true, false}};
    long long id = 200;
    for (const Case& c : cases) {
        auto* m = new CPlayer();  // any character of the monster kind
        m->setActorType(ACTORTYPE_MONSTER);
        m->setActorID(++id);
        m->setDataID(c.dataId);
        m->init();
        m->setStateFlag(c.flags);
        registry.AddActor(m);
        // Gives up the creator's reference only after AddActor, since the registry's own reference
        // has to keep the monster alive for the two expectations below.
        m->release();
        EXPECT_EQ(hero->canAttackTarget(m), c.attackable) << c.dataId;
        EXPECT_EQ(hero->canAttackTargetForNameColor(m), c.enemyName) << c.dataId;
    }
}

TEST_F(PKRules, TheDuelPartnersNameIsAnEnemysButTheAttackRuleIgnoresIt) {
    CHero* hero = makeHero();
    world->setId(2);
    CPlayer* partner = makePlayer(9);
    // The name rule compares the target's id with this one. Player 10, on the same map and without
    // the duel, shows that nothing else colours player 9.
    hero->setQieCuoPlayerID(9);
    EXPECT_TRUE(hero->canAttackTargetForNameColor(partner));
    EXPECT_FALSE(hero->canAttackTarget(partner));
    CPlayer* other = makePlayer(10);
    EXPECT_FALSE(hero->canAttackTargetForNameColor(other));
    // On the free PK map the name is an enemy's with no duel at all.
    world->setId(3);
    EXPECT_TRUE(hero->canAttackTargetForNameColor(other));
}

TEST_F(PKRules, ATeamMatesNameIsNoEnemysExceptOnFreeAndBattleMaps) {
    CHero* hero = makeHero();
    hero->setFaction(0);
    CPlayer* mate = makePlayer(400);
    mate->setFaction(1);
    mate->setStateFlag(ActorState_PK1);  // flagged: an enemy's name on a PK map, were it not a mate
    pk::addTeamMember joined;
    joined.member.playerId = 400;
    // The mate joins through the handler of the server's message, so the name rule reads the team
    // as the game would hold it.
    gTeamLogicCfg->OnaddTeamMember(joined);
    const struct {
        int map;
        bool enemy;
    } cases[] = {{1, false}, {3, true}};  // a map with player PK; the free PK map
    for (const auto& c : cases) {
        world->setId(c.map);
        EXPECT_EQ(hero->canAttackTargetForNameColor(mate), c.enemy) << c.map;
    }
    gTeamLogicCfg->OnteamDisbanded(pk::teamDisbanded{});
    // The loop ends on map 3, where even a mate shows as an enemy. Back on map 1 the same flagged
    // player turns from false to true only because the team is gone.
    world->setId(1);
    EXPECT_TRUE(hero->canAttackTargetForNameColor(mate));
}

TEST_F(PKRules, ARevivedHeroRecoloursTheOtherPlayersOnACampMap) {
    CHero* hero = makeHero();
    CPlayer* red = makePlayer(501);
    red->setStateFlag(ActorState_PK2);
    CPlayer* flagged = makePlayer(502);
    flagged->setStateFlag(ActorState_PK1);
    CPlayer* plain = makePlayer(503);
    CPlayer* mate = makePlayer(504);
    pk::addTeamMember joined;
    joined.member.playerId = 504;
    gTeamLogicCfg->OnaddTeamMember(joined);
    // Each row gives the name style expected after the revive. Map 1 leaves the 7 set beforehand;
    // on map 5 the PK2 flag gives 2, the PK1 flag 1 and no flag 3.
    const struct {
        int map;
        int red, flagged, plain;
    } cases[] = {{1, 7, 7, 7}, {5, 2, 1, 3}};  // map 5 marks camps
    for (const auto& c : cases) {
        world->setId(c.map);
        // Style 7 is a marker that differs from the results 1, 2 and 3, so finding it afterwards
        // means the revive did not touch that name. It is set again for each map because the
        // previous round may have changed it.
        for (CPlayer* p : {red, flagged, plain, mate}) p->setNameColor(7);
        hero->onDead();
        hero->onRevive(100, 100);
        EXPECT_EQ(red->getNameStyle(), c.red) << c.map;
        EXPECT_EQ(flagged->getNameStyle(), c.flagged) << c.map;
        EXPECT_EQ(plain->getNameStyle(), c.plain) << c.map;
        EXPECT_EQ(mate->getNameStyle(), 7) << c.map;  // the team is left alone
    }
    gTeamLogicCfg->OnteamDisbanded(pk::teamDisbanded{});
    MessageBoxUI::deleteAllBox();  // the revive box of a hero without potions
}

TEST_F(PKRules, HostileFactionsShowAsEnemiesOnlyWhereTheMapMarksCamps) {
    // Row n is faction n - 1; its columns its relation to factions 0 and 1.
    ASSERT_TRUE(tw::writeGroup(
        dir.path(), tw::Group{"faction",
                              {tw::Table{"faction",
                                         {"tianji", "xuanzong", "normal_monster", "shouhu_monster"},
                                         {{1, -1, 0, 0}, {-1, 1, 0, 0}}}}}));
    ASSERT_TRUE(FactionCfg::instance()->init("faction"));
    CHero* hero = makeHero();
    hero->setFaction(0);
    // The hero is of faction 0, whose row holds -1 for faction 1: hostile, so an enemy on map 5.
    // Faction 0 has 1 and faction 3 has 0, and neither is an enemy. The last row repeats the
    // hostile pair on a map without camps.
    const struct {
        int map, faction;
        bool enemy;
    } cases[] = {{5, 1, true}, {5, 0, false}, {5, 3, false}, {2, 1, false}};
    long long id = 300;
    for (const auto& c : cases) {
        world->setId(c.map);
        CPlayer* p = makePlayer(++id);
        p->setFaction(c.faction);
        EXPECT_EQ(hero->canAttackTargetForNameColor(p), c.enemy) << c.map << " " << c.faction;
        // Hostility changes the name only; the attack rule refuses in all four rows.
        EXPECT_FALSE(hero->canAttackTarget(p));
    }
    FactionCfg::instance()->init("none");  // empties the table for the other tests
}

TEST_F(PKRules, HatredHoldsEachIdOnceAndTheServerMessagesChangeIt) {
    CHero* hero = makeHero();
    pk::GS2U_AddOrRemoveHatred msg;
    msg.actorId = 42;
    msg.add = 1;
    pk::OnGS2U_AddOrRemoveHatred(&msg);
    pk::OnGS2U_AddOrRemoveHatred(&msg);
    EXPECT_EQ(hero->getHatredList().size(), 1u);
    msg.add = 0;
    // One removal is enough because the repeated add stored the id once; a second copy would leave
    // the actor hated.
    pk::OnGS2U_AddOrRemoveHatred(&msg);
    EXPECT_FALSE(hero->isActorInHatred(42));
}

TEST_F(PKRules, DeathOnAnArenaMapOpensNoDialogAndKillerNamesAreBounded) {
    CHero* hero = makeHero();
    world->setId(110);
    EXPECT_FALSE(hero->isCanOpenDeahUI());
    world->setId(1);
    EXPECT_TRUE(hero->isCanOpenDeahUI());
    CPlayer* killer = makePlayer(77);
    killer->SetName(std::string(300, 'k'));
    hero->setKiller(killer);
    // A name of 300 characters is cut to the limit rather than dropped, so the stored length
    // equals the limit exactly.
    EXPECT_EQ(hero->getKiller().size(), CHero::kMaxKillerName);
}

TEST_F(PKRules, TheHerosDeathPlaysItsSoundAndKeepsTheCombatId) {
    CHero* hero = makeHero();
    // The whole list is compared, so a second request or a different sound would fail as well. The
    // 31 passed along is the combat id read back below.
    EXPECT_EQ(testsupport::soundsAskedWhile([&] { hero->setStateForce(CharactorState_Dead, 31); }),
              std::vector<std::string>{CHero::kDeathSound});
    EXPECT_EQ(hero->getCurCombatID(), 31);
    EXPECT_TRUE(testsupport::soundsAskedWhile([&] { hero->setStateForce(CharactorState_Idle, 8); }).empty());
}

// Another player's name takes the can-attack colour (row 1) or the cannot-attack colour
// (row 20) on every call; while the hero is dead the hero-dead colour (row 9), once.
TEST_F(PKRules, OtherPlayersNamesAreColouredByWhetherTheHeroMayAttackThem) {
    ASSERT_TRUE(tw::writeGroup(
        dir.path(), tw::Group{"color",
                              {tw::Table{"color",
                                         {"id", "red", "green", "blue"},
                                         {{1, 250, 10, 10}, {9, 90, 90, 90}, {20, 240, 240, 240}}}}}));
    eng::ResourceThread::getInstance()->waitCallbackIdle();
    ASSERT_TRUE(ColorCfg::instance()->init("color"));
    CHero* hero = makeHero();
    world->setId(2);  // no player PK: only the duel partner's name is an enemy's
    CPlayer* partner = makePlayer(9);
    hero->setQieCuoPlayerID(9);
    CPlayer* other = makePlayer(10);
    CPlayer* unlabelled = makePlayer(11);
    for (CPlayer* p : {partner, other}) {
        // Setting the shown name creates the label that the recolouring needs; player 11 is left
        // without one for the check further down.
        p->SetShowName(p->GetName());
        ASSERT_NE(p->getChildByTag(Actor::kTagNameLabel), nullptr);
    }
    // The colour is read from the shown name itself, which carries it as an opening tag such as
    // <C=250,10,10>.
    auto colouredBy = [](CPlayer* p, const char* rgb) {
        return p->GetShowName().find(std::string("<C=") + rgb + ">") != std::string::npos;
    };

    partner->checkCanBeenAttackByHero_DrawName();
    other->checkCanBeenAttackByHero_DrawName();
    EXPECT_EQ(partner->getNameColorState(), 1);
    EXPECT_TRUE(colouredBy(partner, "250,10,10")) << partner->GetShowName();
    EXPECT_EQ(other->getNameColorState(), 0);
    EXPECT_TRUE(colouredBy(other, "240,240,240")) << other->GetShowName();
    // Every call colours again.
    other->SetShowName("plain");
    other->checkCanBeenAttackByHero_DrawName();
    EXPECT_TRUE(colouredBy(other, "240,240,240")) << other->GetShowName();

    // No label, the hero itself: nothing.
    unlabelled->setNameColorState(5);
    unlabelled->checkCanBeenAttackByHero_DrawName();
    EXPECT_EQ(unlabelled->getNameColorState(), 5);
    hero->SetShowName("Hero");
    const std::string heroName = hero->GetShowName();
    hero->setNameColorState(5);
    hero->checkCanBeenAttackByHero_DrawName();
    EXPECT_EQ(hero->getNameColorState(), 5);
    EXPECT_EQ(hero->GetShowName(), heroName);

    // From here the hero's own death decides the colour, and the state becomes 2 whatever the
    // target.
    hero->addStateFlag(ActorState_Dead);
    other->checkCanBeenAttackByHero_DrawName();
    EXPECT_EQ(other->getNameColorState(), 2);
    EXPECT_TRUE(colouredBy(other, "90,90,90")) << other->GetShowName();
    other->SetShowName("plain");
    other->checkCanBeenAttackByHero_DrawName();  // already in the dead colour: left alone
    EXPECT_EQ(other->GetShowName(), "plain");
    hero->removeStateFlag(ActorState_Dead);
    // Leaving state 2 colours again: the name was plain after the skipped call, and it regains the
    // cannot-attack colour with state 0.
    other->checkCanBeenAttackByHero_DrawName();
    EXPECT_EQ(other->getNameColorState(), 0);
    EXPECT_TRUE(colouredBy(other, "240,240,240")) << other->GetShowName();
}
