// The server's movement messages: each reaches only actors of its kind, paths replace the
// walk in progress, and placements, turns and dashes go through the character's own queue.
#include <gtest/gtest.h>

#include "InputSystem/GameCMD/GameCMD.h"
#include "RouteFixture.h"
#include "protocol/player.h"

using namespace routetest;

namespace {

// One actor of each kind on an open map, so that a message sent to the wrong kind shows up as a
// changed walk, queue or position on a known actor.
class MoveMessages : public RouteFixture {
protected:
    void SetUp() override {
        RouteFixture::SetUp();
        addMap(1, {});
        loadWorld(1);
        hero = addHero(eng::Point(100, 100));
        player = add(10, ACTORTYPE_PLAYER);
        monster = add(20, ACTORTYPE_MONSTER);
        pet = add(30, ACTORTYPE_PET);
    }
    // The registry keeps its own reference, so the creator's is released here. The returned
    // pointer is borrowed and lasts only as long as the actor stays registered.
    Walker* add(long long id, ACTORTYPE type) {
        auto* c = new Walker(id, type);
        c->setPosition(eng::Point(200, 200));
        c->setSpeed(100);
        registry.AddActor(c);
        c->release();
        return c;
    }
    // Message positions are 16-bit, so coordinates outside -32768 to 32767 would not survive the
    // casts. An empty list gives an entry without points.
    static pk::MoveInfo move(long long id, std::vector<std::pair<int, int>> points) {
        pk::MoveInfo m;
        m.actorId = id;
        for (auto [x, y] : points) {
            pk::PosInfo p;
            p.x = static_cast<int16_t>(x);
            p.y = static_cast<int16_t>(y);
            m.points.push_back(p);
        }
        return m;
    }
    static size_t queued(Walker* c) { return c->GetGameCMDSystem()->queuedCount(); }
    static size_t walkLength(Walker* c) { return c->GetRoutingModule()->GetWalkList().size(); }

    Walker* hero = nullptr;
    Walker* player = nullptr;
    Walker* monster = nullptr;
    Walker* pet = nullptr;
};

}  // namespace

TEST_F(MoveMessages, PathsReachOnlyActorsOfTheirKind) {
    monster->GetRoutingModule()->AddTargetPath(eng::Point(9, 9));  // an old walk, replaced
    pk::PlayerMoveInfo players;
    // Only the first entry fits: 20 is a monster and 999 is nobody.
    players.moves = {move(10, {{300, 200}, {300, 260}}), move(20, {{1, 1}}), move(999, {{1, 1}})};
    pk::OnPlayerMoveInfo(&players);
    pk::MonsterMoveInfo monsters;
    // The player's id must be ignored here; otherwise its two-point walk would be replaced by (5,
    // 5).
    monsters.moves = {move(10, {{5, 5}}), move(20, {})};
    pk::OnMonsterMoveInfo(&monsters);
    pk::PetMoveInfo pets;
    pets.moves = {move(30, {{250, 250}}), move(20, {{5, 5}})};
    pk::OnPetMoveInfo(&pets);

    EXPECT_EQ(walkLength(player), 2u);
    EXPECT_EQ(player->GetRoutingModule()->GetWalkList().back(), eng::Point(300, 260));
    // The whole path takes one routing command, not one per point.
    EXPECT_EQ(queued(player), 1u);
    // An entry without points still stops the old walk and queues a routing command.
    EXPECT_EQ(walkLength(monster), 0u);
    EXPECT_EQ(queued(monster), 1u);
    // The pet message also named monster 20, whose walk was still empty above, so that entry was
    // ignored.
    EXPECT_EQ(walkLength(pet), 1u);
}

TEST_F(MoveMessages, StopsPlacementsTurnsAndDashes) {
    pk::PlayerStopMove_S2C stop;
    stop.actorId = 10;
    stop.x = 220;
    stop.y = 240;
    pk::OnPlayerStopMove_S2C(&stop);
    // A stop is not a jump: the stop position becomes a walk of a single point.
    ASSERT_EQ(walkLength(player), 1u);
    EXPECT_EQ(player->GetRoutingModule()->GetWalkList().front(), eng::Point(220, 240));

    pk::MonsterStopMove mstop;
    mstop.actorId = 20;
    mstop.x = 210;
    mstop.y = 205;
    pk::OnMonsterStopMove(&mstop);
    EXPECT_EQ(monster->GetRoutingModule()->GetNextPos(), eng::Point(210, 205));

    pk::ActorSetPos set;
    set.actorId = 20;
    set.x = 640;
    set.y = 320;
    pk::OnActorSetPos(&set);
    EXPECT_EQ(monster->getPosition(), eng::Point(640, 320));

    pk::PetJumpTo jump;
    jump.petId = 30;
    jump.x = 0;
    jump.y = 50;
    pk::OnPetJumpTo(&jump);
    EXPECT_EQ(pet->getPosition(), eng::Point(200, 200));  // x 0: only stops
    // Only x changes; y is still 50, so the same message now places the pet at (64, 50).
    jump.x = 64;
    pk::OnPetJumpTo(&jump);
    EXPECT_EQ(pet->getPosition(), eng::Point(64, 50));

    pk::PlayerDirMove_S2C turn;
    turn.actorId = 1;  // the hero's own id changes nothing
    turn.x = 500;
    turn.y = 500;
    turn.direction = 2;
    pk::OnPlayerDirMove_S2C(&turn);
    EXPECT_EQ(hero->getPosition(), eng::Point(100, 100));
    EXPECT_EQ(queued(hero), 0u);
    turn.actorId = 10;
    pk::OnPlayerDirMove_S2C(&turn);
    // For another player the turn message also sets the position, without any update in between.
    EXPECT_EQ(player->getPosition(), eng::Point(500, 500));

    // The earlier stop and placement may have left commands in this queue, so only the growth is
    // compared.
    const size_t before = queued(monster);
    pk::PlayerTeleportMove_S2C dash;
    // Despite its name the message also reaches a monster.
    dash.actorId = 20;
    dash.x = -1;
    dash.y = -1;  // refused: a tip, no dash
    pk::OnPlayerTeleportMove_S2C(&dash);
    EXPECT_EQ(queued(monster), before);
    // Only the pair (-1, -1) is refused; a single -1 is not enough, so one command is added.
    dash.y = 5;  // (-1, 5) is a real target
    pk::OnPlayerTeleportMove_S2C(&dash);
    EXPECT_EQ(queued(monster), before + 1);

    pk::ActorMoveSpeedUpdate speed;
    speed.actorId = 30;
    speed.speed = 275;
    pk::OnActorMoveSpeedUpdate(&speed);
    EXPECT_EQ(pet->getSpeed(), 275);
}
