// Look-info lists bring actors into view through the classes' makers; the disappear list and
// the talisman broadcast take them out again. Plus the hero's walk reported to a real server
// in pieces.
#include <chrono>
#include <thread>

#include "CharFixture.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "common/Net/Net.h"
#include "game/Actor/ActorView.h"
#include "support/NetTestServer.h"

using namespace chartest;

namespace {
// The makers below go through the free function makeChar, which has no fixture at hand, so the
// running test's registry is reached through this pointer. SetUp points it at the current fixture.
ActorManager* g_reg = nullptr;

Actor* makeChar(long long id, ACTORTYPE type) {
    auto* c = new TestChar(id, type);
    g_reg->AddActor(c);
    // Drops the reference that came with new, so the registry alone keeps the actor. The returned
    // pointer is borrowed and good only while the registry holds that actor.
    c->release();
    return c;
}

class View : public CharFixture {
protected:
    void SetUp() override {
        CharFixture::SetUp();
        g_reg = &registry;
        setActorViewRegistry(&registry);
        ActorViewMakers& m = actorViewMakers();
        // Starts from an empty set, so a maker installed elsewhere can't run here; only the three
        // set below are filled in.
        m = ActorViewMakers{};
        m.player = [](const pk::LookInfoPlayer& e) { return makeChar(e.playerId, ACTORTYPE_PLAYER); };
        m.monster = [](const pk::LookInfoMonster& e) { return makeChar(e.monsterId, ACTORTYPE_MONSTER); };
        // The follower's id is built from the owner's id and its current talisman id, so the owner
        // must already carry its talisman when this runs. The cast needs an owner that is a
        // Charactor.
        m.talismanFollower = [](Actor* owner) {
            auto* ch = static_cast<Charactor*>(owner);
            makeChar(g_reg->talismanFollowerID(owner->getActorID(), ch->getTalismanId()), ACTORTYPE_MONSTER);
        };
    }
    // The view's registry pointer and the makers are global and outlive the test, so they are
    // cleared before the base fixture tears down.
    void TearDown() override {
        setActorViewRegistry(nullptr);
        actorViewMakers() = ActorViewMakers{};
        CharFixture::TearDown();
    }
};
}  // namespace

TEST_F(View, PlayerListsSkipTheHeroAndBringFollowers) {
    TestChar* hero = add(1, ACTORTYPE_HERO);
    hero->setCleanFlag(false);
    registry.SetHero(hero);
    pk::LookInfoPlayerList list;
    pk::LookInfoPlayer p;
    p.playerId = 1;  // the hero's own entry
    list.players.push_back(p);
    p.playerId = 42;
    p.talismanId = 3;
    list.players.push_back(p);
    pk::OnLookInfoPlayerList(&list);
    EXPECT_EQ(registry.FindActor(1), hero);
    // The hero, player 42 and the follower of talisman 3. The hero's own entry adds nothing, or
    // the count would be higher.
    EXPECT_EQ(registry.GetMapActors().size(), 3u);
    EXPECT_NE(registry.FindActor(42), nullptr);
    EXPECT_NE(registry.FindActor(registry.findTalismanFollowerID(42, 3)), nullptr);
    // The same entry again replaces the player.
    list.players.erase(list.players.begin());
    list.players[0].talismanId = 0;
    Actor* before = registry.FindActor(42);
    pk::OnLookInfoPlayerList(&list);
    EXPECT_NE(registry.FindActor(42), nullptr);
    (void)before;
}

TEST_F(View, DisappearListsRemoveActorsButNeverTheHero) {
    TestChar* hero = add(1, ACTORTYPE_HERO);
    registry.SetHero(hero);
    pk::LookInfoMonsterList monsters;
    for (long long id : {10, 11, 12}) {
        pk::LookInfoMonster m;
        m.monsterId = id;
        monsters.monsters.push_back(m);
    }
    pk::OnLookInfoMonsterList(&monsters);
    ASSERT_EQ(registry.GetMapActors().size(), 4u);
    pk::ActorDisapearList gone;
    // Mixes the hero's id, two monsters that exist and an id no actor has. Monster 11 is left out
    // and has to survive.
    gone.actorIds = {1, 10, 12, 999};
    pk::OnActorDisapearList(&gone);
    EXPECT_EQ(registry.FindActor(1), hero);
    EXPECT_EQ(registry.FindActor(10), nullptr);
    EXPECT_NE(registry.FindActor(11), nullptr);
    EXPECT_EQ(registry.FindActor(12), nullptr);
}

TEST_F(View, TalismanBroadcastsShowAndWithdrawFollowers) {
    // The cases share one registry and run in order, each starting from what the one before left,
    // so moving a row changes the expected counts. actorsAfter counts the whole registry, with the
    // hero and player 42 included.
    struct Case {
        const char* name;
        long long player;
        int action;
        size_t actorsAfter;
    };
    const Case cases[] = {
        {"withdraw without a follower changes nothing", 42, 1, 2},
        {"show makes the follower", 42, 0, 3},
        {"withdraw removes it", 42, 1, 2},
        {"the hero's own id is ignored", 1, 0, 2},
        {"an unknown player is ignored", 77, 0, 2},
    };
    TestChar* hero = add(1, ACTORTYPE_HERO);
    registry.SetHero(hero);
    add(42, ACTORTYPE_PLAYER);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        pk::GS2U_BroadcastTalisman msg;
        msg.playerId = k.player;
        msg.talismanId = 5;
        msg.action = static_cast<int8_t>(k.action);
        pk::OnGS2U_BroadcastTalisman(&msg);
        EXPECT_EQ(registry.GetMapActors().size(), k.actorsAfter);
    }
}

TEST_F(View, TheHerosWalkIsReportedInPiecesUnderTheRateLimit) {
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    TestChar* hero = add(1, ACTORTYPE_HERO, eng::Point(0, 0));
    registry.SetHero(hero);
    hero->setSpeed(1000);
    // Twelve points 10 px apart: a piece of ten, then a piece of two.
    for (int i = 1; i <= 12; ++i) {
        // Each point takes one routing command and one target point, pushed as a pair.
        hero->GetGameCMDSystem()->PushGameCMD(new RoutingCMD(1));
        hero->GetRoutingModule()->AddTargetPath(eng::Point(10.f * static_cast<float>(i), 0));
    }
    hero->update(0.5f);  // the first piece: timer 0.5 s, reported
    ASSERT_TRUE(server.waitForFrames(1));
    // 25 steps of 0.01 s make 0.25 s, which is inside the 0.3 s limit, so the points 110 and 120
    // are walked but not sent.
    for (int i = 0; i < 25; ++i) hero->update(0.01f);  // walked; the second piece within 0.3 s
    EXPECT_NEAR(hero->getPositionX(), 120.f, 1e-3);
    hero->GetRoutingModule()->ClientStopMove();  // nothing moves: no stop report
    // A far point is reported at once.
    hero->GetGameCMDSystem()->PushGameCMD(new RoutingCMD(1));
    // From 120 to 300 is 180 px. Only 0.26 s of steps followed the first report, so the distance
    // lets this one out, not the time.
    hero->GetRoutingModule()->AddTargetPath(eng::Point(300, 0));
    hero->update(0.01f);
    ASSERT_TRUE(server.waitForFrames(2));
    server.settle();
    const auto frames = server.frames();
    // The count is exact: a report for the short second piece or for the stop would make it three.
    ASSERT_EQ(frames.size(), 2u);
    pk::PlayerMoveTo first, second;
    pk::Reader r1(frames[0].body.data(), static_cast<int>(frames[0].body.size()));
    ASSERT_TRUE(pk::ReadPlayerMoveTo(r1, first));
    EXPECT_EQ(frames[0].id, pk::PlayerMoveTo::kId);
    EXPECT_EQ(first.points.size(), 10u);
    // Index 9 is the tenth point, 10 * 10 = 100, the end of the first piece.
    EXPECT_EQ(first.points[9].x, 100);
    pk::Reader r2(frames[1].body.data(), static_cast<int>(frames[1].body.size()));
    ASSERT_TRUE(pk::ReadPlayerMoveTo(r2, second));
    // The report starts where the hero stood, and its only point is the far one; 110 and 120 are
    // not sent afterwards.
    EXPECT_EQ(second.x, 120);
    ASSERT_EQ(second.points.size(), 1u);
    EXPECT_EQ(second.points[0].x, 300);

    // Within the 0.3 s after that report: a point 95 px off is walked unreported, one 96 px
    // off is reported.
    hero->setSpeed(10000);
    // These three steps and the three for each hop below total 0.09 s, so both hops fall inside
    // the 0.3 s and only their length decides.
    for (int i = 0; i < 3; ++i) hero->update(0.01f);
    ASSERT_EQ(hero->getPositionX(), 300.f);
    // 395 - 300 = 95 stays silent and 491 - 395 = 96 is sent, the two sides of the bound.
    for (float x : {395.f, 491.f}) {
        hero->GetGameCMDSystem()->PushGameCMD(new RoutingCMD(1));
        hero->GetRoutingModule()->AddTargetPath(eng::Point(x, 0));
        for (int i = 0; i < 3; ++i) hero->update(0.01f);
        ASSERT_EQ(hero->getPositionX(), x);
    }
    ASSERT_TRUE(server.waitForFrames(3));
    server.settle();
    const auto later = server.frames();
    ASSERT_EQ(later.size(), 3u);
    pk::PlayerMoveTo third;
    pk::Reader r3(later[2].body.data(), static_cast<int>(later[2].body.size()));
    ASSERT_TRUE(pk::ReadPlayerMoveTo(r3, third));
    EXPECT_EQ(third.x, 395);
    ASSERT_EQ(third.points.size(), 1u);
    EXPECT_EQ(third.points[0].x, 491);
    // g_Net is global, so the connection is closed here, before the local server goes out of
    // scope.
    g_Net.closeSocket();
}
