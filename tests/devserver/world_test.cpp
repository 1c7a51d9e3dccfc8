// The game server's world: the actors of the map sources, walking, transports between maps and
// what other clients see of it.

#include <set>

#include "DevServerFixture.h"

namespace devtest {
namespace {

constexpr int kCells = 40;
int px(int cell) {
    return cell * 32 + 16;
}
int pyFromTop(int cell) {  // world pixels count y from the bottom
    return (kCells - 1 - cell) * 32 + 16;
}

class WorldTest : public DevServerTest {
protected:
    void writeMaps() {
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("maps/map1.json"),
                                           mapSource(1, kCells,
                                                     {{"npc", 5, 30, 8},
                                                      {"monster", 7, 3, 36},
                                                      {"sceneObject", 1, 4, 4},
                                                      {"collection", 1, 10, 10},
                                                      {"transport", 2, 36, 20, 2, 6, 6}})));
        ASSERT_TRUE(testsupport::writeFile(
            m_dir.file("maps/map2.json"),
            mapSource(2, kCells, {{"npc", 6, 12, 12}, {"transport", 2, 2, 2, 1, 33, 20}})));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("maps/start.json"), "{\"map\": 1}"));
    }
    bool startWithMaps() {
        devserver::Options o = options();
        o.maps = m_dir.file("maps");
        return startServer(o);
    }
};

TEST_F(WorldTest, EnteringShowsTheActorsOfTheMapSource) {
    writeMaps();
    ASSERT_TRUE(startWithMaps());
    std::string key;
    const auto chosen = loginRoad("walker", key);
    FrameClient gs(ports().game, key);
    gameLogin(gs, chosen);
    pk::ChangeMap map;
    ASSERT_NE(enter(gs, "Walker", map), 0);
    EXPECT_EQ(map.mapDataId, 1);

    pk::LookInfoNpcList npcs;
    ASSERT_TRUE(gs.receive(npcs));
    ASSERT_EQ(npcs.npcs.size(), 1u);
    EXPECT_EQ(npcs.npcs[0].npcDataId, 5);
    EXPECT_EQ(npcs.npcs[0].x, px(30));
    EXPECT_EQ(npcs.npcs[0].y, pyFromTop(8));
    pk::LookInfoMonsterList monsters;
    ASSERT_TRUE(gs.receive(monsters));
    ASSERT_EQ(monsters.monsters.size(), 1u);
    EXPECT_EQ(monsters.monsters[0].monsterDataId, 7);
    EXPECT_EQ(monsters.monsters[0].x, px(3));
    EXPECT_EQ(monsters.monsters[0].y, pyFromTop(36));
    EXPECT_EQ(monsters.monsters[0].lifePercent, 100);
    // Scene decorations come with the map file; gatherables and transports are objects, a
    // transport's parameter is its destination map.
    pk::LookInfoObjectList objects;
    ASSERT_TRUE(gs.receive(objects));
    ASSERT_EQ(objects.objects.size(), 2u);
    EXPECT_EQ(objects.objects[0].objectDataId, 1);
    EXPECT_EQ(objects.objects[0].param, 0);
    EXPECT_EQ(objects.objects[1].objectDataId, 2);
    EXPECT_EQ(objects.objects[1].param, 2);
    EXPECT_EQ(objects.objects[1].x, px(36));
    EXPECT_EQ(objects.objects[1].y, pyFromTop(20));
    // Ids are the same on every run and never those of characters.
    std::set<int64_t> ids = {npcs.npcs[0].npcId, monsters.monsters[0].monsterId, objects.objects[0].objectId,
                             objects.objects[1].objectId};
    EXPECT_EQ(ids.size(), 4u);
    for (int64_t id : ids) EXPECT_GT(id, 1000000);
}

TEST_F(WorldTest, WalkingIsEchoedAndATransportLeadsToTheOtherMapWhereOthersSeeTheArrival) {
    writeMaps();
    ASSERT_TRUE(startWithMaps());
    // Two clients of one account, each with a character of its own.
    std::string key;
    const auto chosen = loginRoad("family", key);
    FrameClient a(ports().game, key);
    gameLogin(a, chosen);
    pk::ChangeMap map;
    const int64_t anna = enter(a, "Anna", map, 2, 1);
    pk::LookInfoObjectList objects;
    ASSERT_TRUE(a.receive(objects));
    const pk::LookInfoObject transport = objects.objects.back();
    ASSERT_EQ(transport.objectDataId, 2);

    std::string key2;
    const auto chosen2 = loginRoad("family", key2);
    FrameClient b(ports().game, key2);
    gameLogin(b, chosen2);
    const int64_t bert = enter(b, "Bert", map);
    ASSERT_NE(bert, 0);
    pk::LookInfoPlayerList seen;
    ASSERT_TRUE(b.receive(seen));
    ASSERT_EQ(seen.players.size(), 1u);
    EXPECT_EQ(seen.players[0].playerId, anna);
    EXPECT_EQ(seen.players[0].lookFlags, 1 << 1 | 2 << 2);  // sex 1, class 2
    ASSERT_TRUE(a.receive(seen));

    // Far from the transport its use is refused and nothing moves.
    a.send(pk::U2GS_InteractObject{transport.objectId});
    pk::GS2U_EnterMapResult refused;
    ASSERT_TRUE(a.receive(refused));
    EXPECT_EQ(refused.result, -1);
    // Neither is an object that is no transport, or one of another map.
    for (int64_t id : {objects.objects.front().objectId, int64_t(42)}) {
        a.send(pk::U2GS_InteractObject{id});
        ASSERT_TRUE(a.receive(refused));
        EXPECT_EQ(refused.result, -1);
    }

    // The walk: the other client sees the path, the walker gets its stop confirmed; a stop off
    // the map puts it back where the server has it.
    pk::PlayerMoveTo walk;
    walk.x = static_cast<int16_t>(map.x);
    walk.y = static_cast<int16_t>(map.y);
    walk.points = {pk::PosInfo{static_cast<int16_t>(transport.x - 40), transport.y}};
    a.send(walk);
    pk::PlayerMoveInfo moving;
    ASSERT_TRUE(b.receive(moving));
    ASSERT_EQ(moving.moves.size(), 1u);
    EXPECT_EQ(moving.moves[0].actorId, anna);
    EXPECT_EQ(moving.moves[0].points, walk.points);
    a.send(pk::PlayerStopMove{static_cast<int16_t>(transport.x - 40), transport.y});
    pk::PlayerStopMove_S2C stopped;
    ASSERT_TRUE(a.receive(stopped));
    EXPECT_EQ(stopped.actorId, anna);
    EXPECT_EQ(stopped.x, transport.x - 40);
    ASSERT_TRUE(b.receive(stopped));
    EXPECT_EQ(stopped.actorId, anna);
    a.send(pk::PlayerStopMove{static_cast<int16_t>(kCells * 32 + 5), transport.y});
    ASSERT_TRUE(a.receive(stopped));
    EXPECT_EQ(stopped.x, transport.x - 40);
    EXPECT_EQ(stopped.y, transport.y);

    // Next to it the transport takes Anna to map 2; Bert sees her go.
    a.send(pk::U2GS_InteractObject{transport.objectId});
    pk::ChangeMap there;
    ASSERT_TRUE(a.receive(there));
    EXPECT_EQ(there.mapDataId, 2);
    EXPECT_EQ(there.mapId, 2);
    EXPECT_EQ(there.x, px(6));
    EXPECT_EQ(there.y, pyFromTop(6));
    pk::LookInfoNpcList npcs;
    ASSERT_TRUE(a.receive(npcs));
    ASSERT_EQ(npcs.npcs.size(), 1u);
    EXPECT_EQ(npcs.npcs[0].npcDataId, 6);
    pk::ActorDisapearList gone;
    ASSERT_TRUE(b.receive(gone));
    EXPECT_EQ(gone.actorIds, std::vector<int64_t>{anna});

    // Bert follows through map 1's transport and finds Anna there; she sees him arrive.
    b.send(pk::PlayerStopMove{transport.x, transport.y});
    b.send(pk::U2GS_InteractObject{transport.objectId});
    ASSERT_TRUE(b.receive(there));
    EXPECT_EQ(there.mapDataId, 2);
    ASSERT_TRUE(b.receive(seen));
    ASSERT_EQ(seen.players.size(), 1u);
    EXPECT_EQ(seen.players[0].playerId, anna);
    EXPECT_EQ(seen.players[0].x, px(6));
    ASSERT_TRUE(a.receive(seen));
    ASSERT_EQ(seen.players.size(), 1u);
    EXPECT_EQ(seen.players[0].playerId, bert);

    // The new map and position are kept for the next visit.
    a.send(pk::U2GS_HeartBeat{});
    pk::GS2U_HeartBeatAck ack;
    ASSERT_TRUE(a.receive(ack));
    stopServer();
    ASSERT_TRUE(startWithMaps());
    const auto again = loginRoad("family", key);
    FrameClient c(ports().game, key);
    gameLogin(c, again);
    c.send(pk::U2GS_SelPlayerEnterGame{anna});
    ASSERT_TRUE(c.receive(there));
    EXPECT_EQ(there.mapDataId, 2);
    EXPECT_EQ(there.x, px(6));
}

TEST_F(WorldTest, MistakesInTheMapSourcesNameTheirLine) {
    struct Case {
        std::vector<PlacedObject> objects;
        const char* error;
    };
    const Case cases[] = {
        {{{"transport", 2, 3, 3, 9, 1, 1}}, "the transport leads to map 9, which has no source"},
        {{{"transport", 2, 3, 3, 1, 1, 99}}, "the transport's destination lies outside map 1"},
        {{{"npc", 1, 3, 50}}, "the object lies outside the map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("bad/map1.json"), mapSource(1, kCells, c.objects)));
        devserver::World world;
        std::vector<std::string> errors;
        EXPECT_FALSE(world.load(m_dir.file("bad"), errors));
        ASSERT_EQ(errors.size(), 1u);
        // The object's line: the header, the rows, the objects' opening line.
        EXPECT_NE(errors[0].find("map1.json:" + std::to_string(kCells + 6) + ": " + c.error),
                  std::string::npos)
            << errors[0];
        EXPECT_EQ(world.mapCount(), 0u);
    }
    // The build's check and the server refuse them alike.
    devserver::Options o = options();
    o.maps = m_dir.file("bad");
    std::vector<std::string> errors;
    EXPECT_FALSE(devserver::checkFiles(o, errors));
    EXPECT_FALSE(startServer(o));
}

TEST_F(WorldTest, SkillRequestsHitMonstersInReachWhichDieAtZeroAndStandUpAgain) {
    writeMaps();
    devserver::Options o = options();
    o.maps = m_dir.file("maps");
    o.respawnMs = 300;
    ASSERT_TRUE(startServer(o));
    std::string key;
    const auto chosen = loginRoad("fighter", key);
    FrameClient gs(ports().game, key);
    gameLogin(gs, chosen);
    pk::ChangeMap map;
    const int64_t hero = enter(gs, "Fighter", map);
    ASSERT_NE(hero, 0);
    pk::LookInfoMonsterList monsters;
    ASSERT_TRUE(gs.receive(monsters));
    ASSERT_EQ(monsters.monsters.size(), 1u);
    const int64_t wolf = monsters.monsters[0].monsterId;
    gs.send(pk::PlayerStopMove{static_cast<int16_t>(px(3) + 40), static_cast<int16_t>(pyFromTop(36))});
    pk::PlayerStopMove_S2C stopped;
    ASSERT_TRUE(gs.receive(stopped));

    auto request = [&](int combatId, std::vector<int64_t> targets) {
        pk::U2GS_UseSkillRequest use;
        use.skillId = 101;
        use.targetIds = targets;
        use.combatId = combatId;
        use.direction = 1;
        gs.send(use);
    };
    // Three blows of 30 take the 90 life; an unknown target in the list is left out.
    for (int blow = 1; blow <= 3; ++blow) {
        SCOPED_TRACE(blow);
        request(10 + blow, {wolf, 424242});
        pk::GS2U_UseSkillToObject use;
        ASSERT_TRUE(gs.receive(use));
        EXPECT_EQ(use.attackerId, hero);
        EXPECT_EQ(use.combatId, 10 + blow);
        EXPECT_EQ(std::vector<int64_t>(use.targetIds.begin(), use.targetIds.end()),
                  std::vector<int64_t>{wolf});
        pk::GS2U_AttackDamage damage;
        ASSERT_TRUE(gs.receive(damage));
        EXPECT_EQ(damage.targetId, wolf);
        EXPECT_EQ(damage.damage, 30);
        EXPECT_EQ(damage.life, 90 - 30 * blow);
        EXPECT_EQ(damage.lifeMax, 90);
    }
    pk::GS2U_CharactorDead dead;
    ASSERT_TRUE(gs.receive(dead));
    EXPECT_EQ(dead.deadId, wolf);
    EXPECT_EQ(dead.killerId, hero);
    EXPECT_EQ(dead.combatId, 13);
    // A fresh look comes after the wait, at full life.
    pk::ActorDisapearList gone;
    ASSERT_TRUE(gs.receive(gone));
    EXPECT_EQ(std::vector<int64_t>(gone.actorIds.begin(), gone.actorIds.end()), std::vector<int64_t>{wolf});
    pk::LookInfoMonsterList back;
    ASSERT_TRUE(gs.receive(back));
    ASSERT_EQ(back.monsters.size(), 1u);
    EXPECT_EQ(back.monsters[0].monsterId, wolf);
    EXPECT_EQ(back.monsters[0].lifePercent, 100);

    // Out of reach: no answer at all (the next frame is the heartbeat's).
    gs.send(pk::PlayerStopMove{static_cast<int16_t>(px(30)), static_cast<int16_t>(pyFromTop(5))});
    ASSERT_TRUE(gs.receive(stopped));
    request(20, {wolf});
    gs.send(pk::U2GS_HeartBeat{});
    EXPECT_EQ(gs.nextId(), pk::GS2U_HeartBeatAck::kId);
}

// The client reports a walk's start and points but not its natural end: a blow struck where
// the walk ends counts from where the walk has got by then, never from its start.
TEST_F(WorldTest, ABlowAtTheEndOfAWalkCountsFromWhereTheWalkHasGot) {
    writeMaps();
    devserver::Options o = options();
    o.maps = m_dir.file("maps");
    // So fast that the walk is over by the time a round trip has been made.
    o.walkPixelsPerSecond = 1'000'000'000;
    ASSERT_TRUE(startServer(o));
    std::string key;
    const auto chosen = loginRoad("walker", key);
    FrameClient gs(ports().game, key);
    gameLogin(gs, chosen);
    pk::ChangeMap map;
    ASSERT_NE(enter(gs, "Walker", map), 0);
    pk::LookInfoMonsterList monsters;
    ASSERT_TRUE(gs.receive(monsters));
    const int64_t wolf = monsters.monsters.at(0).monsterId;
    auto blow = [&](int combatId) {
        pk::U2GS_UseSkillRequest use;
        use.skillId = 101;
        use.targetIds = {wolf};
        use.combatId = combatId;
        use.direction = 1;
        gs.send(use);
    };
    // Far from the wolf (more than its reach on both axes), then a walk there with a turn.
    const int16_t farX = static_cast<int16_t>(px(30)), farY = static_cast<int16_t>(pyFromTop(5));
    gs.send(pk::PlayerStopMove{farX, farY});
    pk::PlayerStopMove_S2C stopped;
    ASSERT_TRUE(gs.receive(stopped));
    pk::PlayerMoveTo walk;
    walk.x = farX;
    walk.y = farY;
    walk.points = {pk::PosInfo{static_cast<int16_t>(px(3) + 40), farY},
                   pk::PosInfo{static_cast<int16_t>(px(3) + 40), static_cast<int16_t>(pyFromTop(36))}};
    gs.send(walk);
    gs.send(pk::U2GS_HeartBeat{});
    ASSERT_EQ(gs.nextId(), pk::GS2U_HeartBeatAck::kId);
    blow(31);
    pk::GS2U_UseSkillToObject use;
    ASSERT_TRUE(gs.receive(use));
    EXPECT_EQ(use.combatId, 31);
    EXPECT_EQ(std::vector<int64_t>(use.targetIds.begin(), use.targetIds.end()), std::vector<int64_t>{wolf});
    pk::GS2U_AttackDamage damage;
    ASSERT_TRUE(gs.receive(damage));
    EXPECT_EQ(damage.life, 60);
    // A stop far away puts the hero there again: the same blow is out of reach.
    gs.send(pk::PlayerStopMove{farX, farY});
    ASSERT_TRUE(gs.receive(stopped));
    blow(32);
    gs.send(pk::U2GS_HeartBeat{});
    EXPECT_EQ(gs.nextId(), pk::GS2U_HeartBeatAck::kId);
}

TEST(WalkedTo, APointOnThePathAtThePaceOrItsEnd) {
    using ms = std::chrono::milliseconds;
    const std::vector<std::pair<int, int>> path = {{100, 0}, {100, 200}};
    const struct {
        std::vector<std::pair<int, int>> path;
        ms elapsed;
        int pace;
        std::pair<int, int> at;
    } cases[] = {
        {path, ms(0), 200, {0, 0}},                      // just set off
        {path, ms(250), 200, {50, 0}},                   // half the first leg
        {path, ms(500), 200, {100, 0}},                  // at the turn
        {path, ms(1000), 200, {100, 100}},               // along the second leg
        {path, ms(1500), 200, {100, 200}},               // the end, exactly
        {path, ms(90000), 200, {100, 200}},              // long since there: it stays at the end
        {{}, ms(1000), 200, {0, 0}},                     // no walk: where it was
        {path, ms(1000), 0, {0, 0}},                     // no pace: nowhere
        {{{0, 0}, {30, -40}}, ms(100), 250, {15, -20}},  // a repeated point, then a slant leg
    };
    for (const auto& c : cases) {
        EXPECT_EQ(devserver::walkedTo(0, 0, c.path, c.elapsed, c.pace), c.at)
            << c.elapsed.count() << " ms at " << c.pace;
    }
}

}  // namespace
}  // namespace devtest
