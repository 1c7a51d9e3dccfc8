// Walking along paths with explicit frame times, the hero's path pieces, the character's frame
// order under hit-stop, the registry's look-ups, removals and target choice, and the hero's dash
// pausing automatic play.
#include <cmath>

#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Navigation/NavigationTask.h"
#include "CharFixture.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/Net/Net.h"
#include "game/Actor/Hero.h"
#include "game/Contest/ContestState.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/HangUp/HangUpState.h"
#include "game/Settings/GameSettings.h"
#include "protocol/player.h"
#include "support/NetTestServer.h"
#include "support/TestHero.h"

using namespace chartest;

namespace {
class Motion : public CharFixture {};
class Registry : public CharFixture {};

void walk(TestChar* c, std::initializer_list<eng::Point> points) {
    for (const eng::Point& p : points) {
        c->GetGameCMDSystem()->PushGameCMD(new RoutingCMD(c->getActorID()));
        c->GetRoutingModule()->AddTargetPath(p);
    }
}
}  // namespace

TEST_F(Motion, AWalkerTurnsWithoutMovingAndPausesAtEveryPoint) {
    TestChar* c = add(5, ACTORTYPE_MONSTER, eng::Point(100, 100));
    walk(c, {eng::Point(150, 100), eng::Point(150, 130)});
    c->update(0.12f);  // takes the first point and turns to it
    EXPECT_FLOAT_EQ(c->getPositionX(), 100.f);
    EXPECT_EQ(c->getState(), CharactorState_Move);
    EXPECT_EQ(c->GetStateMachine()->getCurrentStateParam(), eDirection_Right);
    for (int i = 0; i < 4; ++i) c->update(0.12f);  // 12 px each: 148 is within a step, stops short
    EXPECT_NEAR(c->getPositionX(), 148.f, 1e-3);
    EXPECT_FALSE(c->GetRoutingModule()->IsInMovingState());
    c->update(0.12f);  // takes the next point and turns up
    EXPECT_NEAR(c->getPositionX(), 148.f, 1e-3);
    EXPECT_EQ(c->GetStateMachine()->getCurrentStateParam(), eDirection_Up);
}

// A path fed while it is walked (the server's positions arrive as the walker goes) gives its
// points back in order however long it runs, dropping walked points as it goes.
TEST(WalkList, PointsFedWhileWalkedComeBackInOrder) {
    PointQueue path;
    EXPECT_TRUE(path.empty());
    int fed = 0, taken = 0;
    for (int round = 0; round < 300; ++round) {
        for (int k = 0; k < (round % 3 == 0 ? 2 : 1); ++k) {
            path.push_back(eng::Point(static_cast<float>(fed), 0.f));
            ++fed;
        }
        ASSERT_EQ(path.back().x, static_cast<float>(fed - 1));
        ASSERT_EQ(path.front().x, static_cast<float>(taken)) << "round " << round;
        path.pop_front();
        ++taken;
        ASSERT_EQ(path.size(), static_cast<size_t>(fed - taken));
    }
    while (!path.empty()) {
        ASSERT_EQ(path.front().x, static_cast<float>(taken));
        path.pop_front();
        ++taken;
    }
    EXPECT_EQ(taken, fed);
    path.push_back(eng::Point(7.f, 8.f));
    EXPECT_EQ(path.front(), eng::Point(7.f, 8.f));
    path.clear();
    EXPECT_TRUE(path.empty());
}

TEST_F(Motion, AHeroStepCarriesOnAlongTheFollowingPoints) {
    TestChar* hero = add(1, ACTORTYPE_HERO, eng::Point(0, 0));
    registry.SetHero(hero);
    hero->setSpeed(1000);
    walk(hero, {eng::Point(10, 0), eng::Point(10, 10), eng::Point(20, 10)});
    hero->update(0.001f);  // hands the piece over and turns to the first point
    hero->update(0.02f);   // 20 px: past the first point, on along the second
    EXPECT_NEAR(hero->getPositionX(), 10.f, 1e-3);
    EXPECT_NEAR(hero->getPositionY(), 10.f, 1e-3);
    hero->update(0.5f);  // the path is used up: ends exactly on the last point
    EXPECT_NEAR(hero->getPositionX(), 20.f, 1e-3);
    EXPECT_NEAR(hero->getPositionY(), 10.f, 1e-3);
    EXPECT_FALSE(hero->GetRoutingModule()->IsInMovingState());
}

// A step carried past a point of a diagonal path (cells 45 pixels apart, 40 pixels a step):
// a monster stops short of the next point by what is left of the step; the hero walks on and
// ends its walk exactly on its last point.
TEST_F(Motion, AStepCarriedPastAPointLeavesOnlyOtherWalkersShort) {
    for (ACTORTYPE type : {ACTORTYPE_HERO, ACTORTYPE_MONSTER}) {
        SCOPED_TRACE(type);
        TestChar* c = add(1, type, eng::Point(0, 0));
        c->setSpeed(200);
        walk(c, {eng::Point(32, 32), eng::Point(64, 64), eng::Point(96, 96)});
        for (int i = 0; i < 20; ++i) c->update(0.2f);
        EXPECT_FALSE(c->GetRoutingModule()->IsInMovingState());
        const float off = std::hypot(c->getPositionX() - 96.f, c->getPositionY() - 96.f);
        if (type == ACTORTYPE_HERO)
            EXPECT_LT(off, 1e-3f);
        else
            EXPECT_GT(off, 1.f);
        registry.DelActor(1);
    }
}

TEST_F(Motion, TheHerosPathIsCutIntoPieces) {
    struct Case {
        const char* name;
        int points;
        float spacing;
        std::vector<size_t> pieces;
    };
    const Case cases[] = {
        {"eleven short points make 10 and 1", 11, 10.f, {10, 1}},
        {"a piece stops before 800 pixels", 5, 300.f, {2, 2, 1}},
        {"ten points fit one piece", 10, 50.f, {10}},
        {"a piece of exactly 800 pixels takes its point", 3, 400.f, {2, 1}},
        {"four legs make exactly 800 pixels", 5, 200.f, {4, 1}},
        {"each leg is truncated before it is added", 3, 400.9f, {2, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestChar* hero = add(1, ACTORTYPE_HERO, eng::Point(0, 0));
        auto* r = static_cast<HeroRoutingModule*>(hero->GetRoutingModule());
        for (int i = 1; i <= k.points; ++i)
            r->AddTargetPath(eng::Point(k.spacing * static_cast<float>(i), 0));
        std::vector<size_t> sizes;
        for (const HeroPathPiece& p : *r->GetPathList()) sizes.push_back(p.points.size());
        EXPECT_EQ(sizes, k.pieces);
        registry.DelActor(1);
    }
}

TEST_F(Motion, DirectionWalkingSlidesAlongWalls) {
    struct Case {
        const char* name;
        std::set<std::pair<int, int>> blocked;
        float x, y;
    };
    // The player stands near the top of cell (3, 3) and walks left at 10 px a frame.
    const Case cases[] = {
        {"free way", {}, 90.f, 120.f},
        {"wall on the left slides up", {{2, 3}}, 100.f, 130.f},
        {"walls left and up slide down", {{2, 3}, {3, 4}}, 100.f, 110.f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        setBlocked(k.blocked);
        TestChar* p = add(2, ACTORTYPE_PLAYER, eng::Point(100, 120));
        p->GetDirectionModule()->SetDirection(eDirection_Left);
        p->GetDirectionModule()->UpdateMotion(0.1f);
        EXPECT_NEAR(p->getPositionX(), k.x, 1e-3);
        EXPECT_NEAR(p->getPositionY(), k.y, 1e-3);
        registry.DelActor(2);
    }
}

TEST_F(Motion, DashesAreLimitedTo350PixelsAndStopAtWalls) {
    struct Case {
        float target;
        float length;
    };
    const Case cases[] = {{450.f, 350.f}, {451.f, 0.f}, {100.f, 0.f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.target);
        TestChar* c = add(3, ACTORTYPE_MONSTER, eng::Point(100, 100));
        c->GetTeleportModule()->SetTargetPos(eng::Point(k.target, 100));
        EXPECT_FLOAT_EQ(c->GetTeleportModule()->GetLength(), k.length);
        registry.DelActor(3);
    }
    // A wall in cell 5 ends the dash before it; the previous motion (none) is asked for again.
    setBlocked({{5, 3}});
    TestChar* c = add(3, ACTORTYPE_MONSTER, eng::Point(100, 100));
    auto* t = new TeleportCMD(3);
    t->SetTargetPos(eng::Point(400, 100));
    c->GetGameCMDSystem()->PushGameCMD(t);
    for (int i = 0; i < 20; ++i) c->update(0.025f);
    EXPECT_LT(c->getPositionX(), 160.f);
    EXPECT_GE(c->getPositionX(), 150.f);
    EXPECT_EQ(c->GetMotionManager()->GetCurMotion(), MotionType_None);
}

TEST_F(Motion, AFrozenCharacterNeitherRunsCommandsNorMovesNorCountsDown) {
    TestChar* c = add(5, ACTORTYPE_MONSTER, eng::Point(100, 100));
    c->GetStateMachine()->setStateForce(CharactorState_Hurt, 0, 0.5f, CharactorState_Idle, 0, 0);
    walk(c, {eng::Point(200, 100)});
    c->GetCombatFreezeModule()->setCombatFreeze(0.3f);
    c->update(0.1f);
    EXPECT_EQ(c->GetGameCMDSystem()->queuedCount(), 1u);
    EXPECT_FLOAT_EQ(c->GetStateMachine()->getRemainingTime(), 0.5f);
    c->update(0.1f);
    c->update(0.1f);
    c->update(0.1f);
    c->update(0.1f);  // the stop is over
    EXPECT_EQ(c->GetGameCMDSystem()->queuedCount(), 0u);
    EXPECT_LT(c->GetStateMachine()->getRemainingTime(), 0.5f);
}

// Dying mid-walk drops the path: the body stays where it fell, and a revival does not walk on.
TEST_F(Motion, ACharacterThatDiesWhileWalkingDropsItsPath) {
    TestChar* c = add(5, ACTORTYPE_MONSTER, eng::Point(100, 100));
    walk(c, {eng::Point(200, 100), eng::Point(200, 150)});
    c->update(0.12f);  // takes the first point
    c->update(0.12f);  // one step along
    ASSERT_TRUE(c->GetRoutingModule()->IsInMovingState());
    ASSERT_FALSE(c->GetRoutingModule()->GetWalkList().empty());
    const float x = c->getPositionX();
    ASSERT_GT(x, 100.f);
    c->onDead();
    EXPECT_TRUE(c->GetRoutingModule()->GetWalkList().empty());
    for (int i = 0; i < 10; ++i) c->update(0.12f);
    EXPECT_FLOAT_EQ(c->getPositionX(), x);
    c->onRevive(30, 60);
    for (int i = 0; i < 10; ++i) c->update(0.12f);
    EXPECT_FLOAT_EQ(c->getPositionY(), 100.f);  // never walks on to the second point
    EXPECT_LT(c->getPositionX(), 200.f);
}

TEST_F(Motion, StaleLifeFractionsAreIgnored) {
    TestChar* c = add(5, ACTORTYPE_MONSTER);
    const int older = c->GetGuidHp();
    const int newer = c->GetGuidHp();
    c->setperlife(0.4f, newer);
    c->setperlife(0.9f, older);
    EXPECT_FLOAT_EQ(c->getperlife(), 0.4f);
    c->setperlife(0.7f, newer);  // the same number is no older
    EXPECT_FLOAT_EQ(c->getperlife(), 0.7f);
    c->onDead();
    EXPECT_TRUE(c->isDead());
    EXPECT_FLOAT_EQ(c->getperlife(), 0.f);
    c->onRevive(30, 60);
    EXPECT_FALSE(c->isDead());
    EXPECT_FLOAT_EQ(c->getperlife(), 0.5f);
    c->onRevive(30, 0);
    EXPECT_FLOAT_EQ(c->getperlife(), 0.f);
}

TEST_F(Motion, AHitDuringAFlashShowsTheHitTintThenTheFlashAgain) {
    TestChar* c = add(5, ACTORTYPE_MONSTER);
    c->enableFlashEffect(eng::Color4F(1, 1, 1, 0));
    for (int i = 0; i < 5; ++i) c->update(0.025f);
    c->setHurtEffect(eng::Color4F(1, 1, 1, 1));
    eng::Color4F col;
    float in = 0;
    ASSERT_TRUE(c->currentTint(&col, &in));
    EXPECT_FLOAT_EQ(in, 1.f);
    for (int i = 0; i < 7; ++i) c->update(0.025f);
    ASSERT_TRUE(c->currentTint(&col, &in));
    EXPECT_NEAR(in, 0.025f / 0.2f, 1e-3);  // the hit tint fades
    c->update(0.05f);
    ASSERT_TRUE(c->currentTint(&col, &in));
    EXPECT_NEAR(in, 13.f / 20.f, 1e-3);  // back to the flash, which ran on meanwhile
}

TEST_F(Motion, ABuffArrivingTwiceKeepsOneEntry) {
    TestChar* c = add(5, ACTORTYPE_MONSTER);
    CharactorBuff b;
    b.id = 77;
    b.duration = 5;
    c->UpdateBuff(b);  // no table row needed
    b.duration = 9;
    c->UpdateBuff(b);
    ASSERT_EQ(c->getBuffList().size(), 1u);
    EXPECT_EQ(c->FindBuff(77)->duration, 9);
    c->DelBuff(77);
    EXPECT_EQ(c->FindBuff(77), nullptr);
}

TEST_F(Registry, AddFindAndRemoveBy64BitId) {
    const long long big = 0x123456789ALL;
    add(big, ACTORTYPE_MONSTER);
    add(big + 1, ACTORTYPE_NPC);
    EXPECT_NE(registry.FindActor(big), nullptr);
    EXPECT_EQ(world::findActor(big + 1), registry.FindActor(big + 1));
    std::vector<Actor*> npcs;
    registry.getActors(ACTORTYPE_NPC, npcs);
    EXPECT_EQ(npcs.size(), 1u);
    registry.DelActor(big);
    EXPECT_EQ(registry.FindActor(big), nullptr);
    registry.DelActor(big);  // not registered: nothing
    EXPECT_EQ(registry.GetMapActors().size(), 1u);
}

TEST_F(Registry, ADuplicateIdReplacesTheOldActor) {
    TestChar* first = add(9, ACTORTYPE_MONSTER);
    (void)first;
    TestChar* second = add(9, ACTORTYPE_MONSTER);
    EXPECT_EQ(registry.FindActor(9), second);
    EXPECT_EQ(registry.GetMapActors().size(), 1u);
}

TEST_F(Registry, RemovingAPlayerRemovesItsTalismanFollowerAndConvoy) {
    CPlayer* p = testsupport::addTestPlayer(registry, 12, 0);
    p->setTalismanId(3);
    p->setConvoyActorID(500);
    const long long follower = registry.talismanFollowerID(12, 3);
    add(follower, ACTORTYPE_MONSTER);
    add(500, ACTORTYPE_CONVOY);
    add(501, ACTORTYPE_MONSTER);
    registry.DelActor(12);
    EXPECT_EQ(registry.FindActor(follower), nullptr);
    EXPECT_EQ(registry.FindActor(500), nullptr);
    EXPECT_NE(registry.FindActor(501), nullptr);
}

TEST_F(Registry, AMapChangeRemovesOnlyActorsWithTheCleanFlag) {
    TestChar* hero = add(1, ACTORTYPE_HERO);
    hero->setCleanFlag(false);
    registry.SetHero(hero);
    add(2, ACTORTYPE_MONSTER);
    add(3, ACTORTYPE_PLAYER);
    registry.onChangeMap();
    EXPECT_EQ(registry.GetMapActors().size(), 1u);
    EXPECT_EQ(registry.FindActor(1), hero);
}

TEST_F(Registry, DelayedDeletionsHappenAfterTheFramePass) {
    add(2, ACTORTYPE_MONSTER);
    registry.DelayDelActor(2);
    EXPECT_NE(registry.FindActor(2), nullptr);
    registry.update(0.025f);
    EXPECT_EQ(registry.FindActor(2), nullptr);
}

TEST_F(Registry, TheNearestLivingVisibleMonsterIsChosen) {
    TestChar* hero = add(1, ACTORTYPE_HERO, eng::Point(0, 0));
    registry.SetHero(hero);
    EXPECT_EQ(registry.AutoSelectTarget(), nullptr);
    TestChar* far = add(2, ACTORTYPE_MONSTER, eng::Point(100, 0));
    TestChar* dead = add(3, ACTORTYPE_MONSTER, eng::Point(10, 0));
    dead->addStateFlag(ActorState_Dead);
    TestChar* hidden = add(4, ACTORTYPE_MONSTER, eng::Point(5, 0));
    hidden->setVisible(false);
    add(5, ACTORTYPE_PLAYER, eng::Point(1, 0));  // not attackable without the hero's PK rules
    TestChar* tie = add(6, ACTORTYPE_MONSTER, eng::Point(-100, 0));
    (void)tie;
    EXPECT_EQ(registry.AutoSelectTarget(), far);  // a tie keeps the lower id
}

TEST_F(Registry, APlayerIsAChoiceWhenTheHerosPKRulesLetItBeAttacked) {
    CHero* hero = testsupport::makeTestHero();
    hero->setPosition(eng::Point(0, 0));
    registry.AddActor(hero);
    registry.SetHero(hero);
    add(2, ACTORTYPE_MONSTER, eng::Point(100, 0));
    CPlayer* near = testsupport::addTestPlayer(registry, 5, 1);
    near->setPosition(eng::Point(1, 0));
    EXPECT_EQ(registry.AutoSelectTarget()->getActorID(), 2);
    hero->setTianTiFight(true);  // a ladder fight: every living player may be attacked
    EXPECT_EQ(registry.AutoSelectTarget()->getActorID(), 5);
}

TEST_F(Registry, ClientIdsStartAt255Times2To51Plus2) {
    EXPECT_EQ(registry.incClientActorID(), 574208952489738242LL);
    EXPECT_EQ(registry.incClientActorID(), 574208952489738243LL);
}

TEST_F(Registry, TransportsAreInteractedWithAtMostOnceInFiveSeconds) {
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    TestChar* hero = add(1, ACTORTYPE_HERO, eng::Point(0, 0));
    registry.SetHero(hero);
    add(8, ACTORTYPE_TRANSPORT, eng::Point(64, -64));  // 64 pixels in both axes: in reach
    EXPECT_EQ(registry.transportCount(), 1u);
    registry.onHeroPosSetAt(1000);  // sent
    registry.onHeroPosSetAt(1004);  // 4 s later: nothing
    registry.onHeroPosSetAt(1005);  // 5 s later: sent
    registry.cleartimeNonce();
    registry.onHeroPosSetAt(1006);         // after the reset: sent at once
    hero->setPosition(eng::Point(-1, 0));  // 65 pixels off in x
    registry.onHeroPosSetAt(2000);
    hero->setPosition(eng::Point(0, 1));  // 65 pixels off in y
    registry.onHeroPosSetAt(3000);
    const auto sent = server.received<pk::U2GS_InteractObject>(0);
    ASSERT_EQ(sent.size(), 3u);
    for (const auto& m : sent) EXPECT_EQ(m.objectId, 8);
    registry.DelActor(8);
    EXPECT_EQ(registry.transportCount(), 0u);
    g_Net.closeSocket();
}

TEST_F(Registry, TheFramePassHidesPlayersByLimitGuildAndMap) {
    struct Case {
        const char* name;
        bool limit;
        int mapId;
        bool hideOtherGuilds;
        std::vector<bool> hidden;  // players 10 to 16
    };
    // Players 10 and 11 are in the hero's guild.
    const Case cases[] = {
        {"no option: all shown", false, 5, false, {false, false, false, false, false, false, false}},
        {"limit 5: the five lowest ids stay",
         true,
         5,
         false,
         {false, false, false, false, false, true, true}},
        {"limit off on map 888", true, 888, false, {false, false, false, false, false, false, false}},
        {"map 24 hides every player", false, 24, false, {true, true, true, true, true, true, true}},
        {"other guilds hidden first, then the limit counts the rest",
         true,
         5,
         true,
         {false, false, true, true, true, true, true}},
    };
    testsupport::enterTestHero(registry)->setguildName("Oak");
    for (long long id = 10; id <= 16; ++id)
        testsupport::addTestPlayer(registry, id, 0)->setguildName(id <= 11 ? "Oak" : "Elm");
    // The player's shields, as the settings panel leaves them.
    GameSettings* settings = GameSettings::instance();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        settings->setShieldValueByIndex(ShieldSet_OtherGuild, k.hideOtherGuilds ? 1 : 0);
        settings->setShieldValueByIndex(ShieldSet_DisplayLimit, k.limit ? 5 : 100);
        world->setId(k.mapId);
        registry.update(0.f);
        std::vector<bool> hidden;
        for (long long id = 10; id <= 16; ++id) hidden.push_back(registry.FindActor(id)->isSheild());
        EXPECT_EQ(hidden, k.hidden);
    }
    settings->Uninitialize();
}

// The frame pass names a player still under his plain name with his guild line, and a guild
// member under the camp-name shield by his plain name.
TEST_F(Registry, TheFramePassNamesPlayersByTheirGuild) {
    enum Fight { kNone, kTerritoryWar, kCrossGuildMap };
    struct Case {
        const char* name;
        bool factionShown;
        long long guild;
        int rank;
        unsigned flags;
        Fight fight;
        bool composedBefore;  // under a label of its own, not the plain name
        int style;            // 0: the plain name afterwards; -1: the label stays as it was
    };
    constexpr long long kHerosGuild = 7, kAlly = 8;
    const Case cases[] = {
        {"plain name, PK flag 0x4000", true, 9, 1, ActorState_PK2, kNone, false, 2},
        {"plain name, PK flag 0x8000", true, 9, 1, ActorState_PK1, kNone, false, 1},
        {"plain name, both flags: 0x4000 wins", true, 9, 1, ActorState_PK2 | ActorState_PK1, kNone, false, 2},
        {"plain name, no flag", true, 9, 2, 0, kNone, false, 3},
        {"rank 4 takes its own word", true, 9, 4, 0, kNone, false, 3},
        {"territory war, the hero's guild", true, kHerosGuild, 1, ActorState_PK2, kTerritoryWar, false, 16},
        {"territory war, the allied guild", true, kAlly, 1, 0, kTerritoryWar, false, 16},
        {"territory war, another guild", true, 9, 1, ActorState_PK1, kTerritoryWar, false, 10},
        {"cross-server guild map, another guild", true, 9, 1, 0, kCrossGuildMap, false, 10},
        {"a composed label is left alone", true, 9, 1, 0, kNone, true, -1},
        {"shielded guild member: plain name", false, 9, 1, ActorState_PK2, kNone, true, 0},
        {"shielded guild member already plain", false, 9, 1, 0, kNone, false, 0},
        {"shielded without a guild: the label stays", false, 0, 0, 0, kNone, true, -1},
    };
    CHero* hero = testsupport::enterTestHero(registry);
    hero->setGuildID(kHerosGuild);
    hero->setParnterID(kAlly);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ContestState::get().setTerriorWarState(k.fight == kTerritoryWar);
        CrossServerState::get().setIsInCrossGuildMap(k.fight == kCrossGuildMap);
        CPlayer* p = testsupport::addTestPlayer(registry, 20, 0);
        p->setGuildID(k.guild);
        p->setguildName("Oak");
        p->setguildRank(static_cast<signed char>(k.rank));
        p->setStateFlag(k.flags);
        p->SetShowName(k.composedBefore ? p->composeName(3) : p->GetName());
        p->showFactionName(k.factionShown);
        const std::string before = p->GetShowName();
        registry.update(0.f);
        const std::string rank = CText::GetText(k.rank == 4 ? 2981 : 254 + k.rank);
        const std::string expected = k.style < 0    ? before
                                     : k.style == 0 ? std::string("P20")
                                                    : "<O=" + std::to_string(k.style) +
                                                          ">P20</O>\n<O=" + std::to_string(k.style) +
                                                          ">Oak " + CText::GetText(658) + " " + rank + "</O>";
        EXPECT_EQ(p->GetShowName(), expected);
        registry.DelActor(20);
    }
    ContestState::get().setTerriorWarState(false);
    CrossServerState::get().setIsInCrossGuildMap(false);
}

// Shielding the camp names and lifting the shield again: the guild member goes by his plain
// name, then gets his guild line back from the next pass.
TEST_F(Registry, AGuildMemberShownAgainGetsHisGuildLineBack) {
    testsupport::enterTestHero(registry);
    CPlayer* p = testsupport::addTestPlayer(registry, 20, 0);
    p->setGuildID(9);
    p->setguildName("Oak");
    p->setNameColor(1);
    p->showFactionName(false);
    registry.update(0.f);
    EXPECT_EQ(p->GetShowName(), "P20");
    EXPECT_EQ(p->getNameLabel()->getText(), "P20");
    p->showFactionName(true);
    registry.update(0.f);
    EXPECT_NE(p->GetShowName().find("Oak"), std::string::npos) << p->GetShowName();
    EXPECT_EQ(p->GetShowName().find("<O=3>P20</O>\n<O=3>Oak "), 0u) << p->GetShowName();
    EXPECT_EQ(p->getNameLabel()->getText(), p->GetShowName());
}

TEST_F(Motion, TheHerosDashPausesAutomaticPlayUntilItArrives) {
    // Automatic play is the real state; its stops and starts are counted where the panels hear
    // them.
    static int stops, starts;
    stops = starts = 0;
    ModelSubscriptions heard;
    heard.add(hangUpEvents().stopped, [] { ++stops; });
    heard.add(hangUpEvents().starting, [] { ++starts; });
    HangUpState& autoPlay = HangUpState::get();
    autoPlay.UnInit();
    NavigationModule nav;
    nav.makeCurrent();
    CHero* hero = testsupport::makeTestHero();
    hero->setPosition(eng::Point(100, 100));
    registry.AddActor(hero);
    registry.SetHero(hero);
    TeleportModule* dash = hero->GetTeleportModule();

    // Without automatic play the dash ends the navigation task and starts nothing.
    nav.AddTask(new NavigationActorTask(NavigationTaskType_FixFight, &nav));
    dash->EnterMotion();
    dash->ExitMotion();
    EXPECT_TRUE(nav.TaskListEmpty());
    EXPECT_EQ(stops + starts, 0);
    EXPECT_FALSE(autoPlay.getGuaji());

    // While it runs it stops for the dash and starts again once, on arrival.
    autoPlay.setGuaji(true);
    dash->EnterMotion();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(autoPlay.getGuaji());
    dash->ExitMotion();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(autoPlay.getGuaji());
    dash->ExitMotion();
    EXPECT_EQ(starts, 1);

    // Another character's dash leaves automatic play alone.
    TestChar* other = add(2, ACTORTYPE_MONSTER, eng::Point(200, 100));
    other->GetTeleportModule()->EnterMotion();
    other->GetTeleportModule()->ExitMotion();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(autoPlay.getGuaji());
    nav.CancelNavigation();
    autoPlay.UnInit();
}
