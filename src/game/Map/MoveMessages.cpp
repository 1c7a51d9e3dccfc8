// The server moves every actor the client shows: paths, stops, placements, turns, dashes and
// speed. Each handler looks the actor up in the registry and does nothing when it is absent or
// of another kind.
#include <string>

#include "InputSystem/GameCMD/GameCMD.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/Monster.h"
#include "protocol/player.h"

namespace {

constexpr int kTeleportRefusedText = 915;

// The cast turns an actor of another class into null too, so callers test a single pointer.
Charactor* charactorOf(long long id) {
    return dynamic_cast<Charactor*>(world::findActor(id));
}

Charactor* playerOf(long long id) {
    Charactor* c = charactorOf(id);
    return c && c->isPlayerKind() ? c : nullptr;
}

Charactor* monsterOf(long long id) {
    Charactor* c = charactorOf(id);
    return c && c->getActorType() == ACTORTYPE_MONSTER ? c : nullptr;
}

Charactor* petOf(long long id) {
    Charactor* c = charactorOf(id);
    return c && c->getActorType() == ACTORTYPE_PET ? c : nullptr;
}

// The command carries only the actor's id; the points to walk are held by the routing module.
void pushRouting(Charactor* c) {
    if (GameCMDSystem* cmds = c->GetGameCMDSystem()) cmds->PushGameCMD(new RoutingCMD(c->getActorID()));
}

// `accept` is the look-up that decides which kind of actor may be moved. An entry it turns down is
// skipped and the rest of the list still runs. An entry without points still clears the actor's
// old path.
void walkPaths(const std::vector<pk::MoveInfo>& moves, Charactor* (*accept)(long long)) {
    for (const pk::MoveInfo& move : moves) {
        Charactor* c = accept(move.actorId);
        RoutingModule* routing = c ? c->GetRoutingModule() : nullptr;
        if (!routing) continue;
        // Points are added one at a time, so the old path has to go before the first new one.
        routing->CleanPath();
        pushRouting(c);
        for (const pk::PosInfo& p : move.points) routing->AddTargetPath(eng::Point(p.x, p.y));
    }
}

}  // namespace

void pk::OnPlayerMoveInfo(pk::PlayerMoveInfo* msg) {
    walkPaths(msg->moves, &playerOf);
}

void pk::OnMonsterMoveInfo(pk::MonsterMoveInfo* msg) {
    walkPaths(msg->moves, &monsterOf);
}

void pk::OnPetMoveInfo(pk::PetMoveInfo* msg) {
    walkPaths(msg->moves, &petOf);
}

// Unless the routing module takes the message as a stop answer, the stop point becomes a new path
// of one point, so the player is routed there instead of being placed.
void pk::OnPlayerStopMove_S2C(pk::PlayerStopMove_S2C* msg) {
    Charactor* c = playerOf(msg->actorId);
    RoutingModule* routing = c ? c->GetRoutingModule() : nullptr;
    if (!routing) return;
    if (routing->TakeStopAnswer(msg->x, msg->y)) return;
    routing->CleanPath();
    pushRouting(c);
    routing->AddTargetPath(eng::Point(msg->x, msg->y));
}

// Unlike a player's stop, this queues no command: the path is cleared only while the monster is
// moving, and the stop point is set as its next position.
void pk::OnMonsterStopMove(pk::MonsterStopMove* msg) {
    Charactor* c = monsterOf(msg->actorId);
    RoutingModule* routing = c ? c->GetRoutingModule() : nullptr;
    if (!routing) return;
    if (routing->IsInMovingState()) routing->CleanPath();
    routing->SetNextPos(eng::Point(msg->x, msg->y));
}

void pk::OnPetStopMove(pk::PetStopMove*) {}

// Works for every kind of character, the hero included. The path is dropped before the placement
// so that no old points remain to be walked from the new spot; a character without a routing
// module is still placed.
void pk::OnActorSetPos(pk::ActorSetPos* msg) {
    Charactor* c = charactorOf(msg->actorId);
    if (!c) return;
    if (RoutingModule* routing = c->GetRoutingModule()) routing->CleanPath();
    c->SetNewPos(eng::Point(static_cast<float>(msg->x), static_cast<float>(msg->y)));
}

void pk::OnPetJumpTo(pk::PetJumpTo* msg) {
    Charactor* c = petOf(msg->petId);
    if (!c) return;
    if (RoutingModule* routing = c->GetRoutingModule()) routing->CleanPath();
    // With x below 1 the pet only loses its path: (0, 40) leaves it where it stands, (1, 40)
    // places it.
    if (msg->x >= 1) c->SetNewPos(eng::Point(static_cast<float>(msg->x), static_cast<float>(msg->y)));
}

void pk::OnPlayerDirMove_S2C(pk::PlayerDirMove_S2C* msg) {
    Charactor* c = charactorOf(msg->actorId);
    // The hero's own direction moves are not applied from the server.
    if (!c || c->isHero()) return;
    auto* cmd = new DirectionCMD(c->getActorID());
    cmd->SetDirection(msg->direction);
    c->SetNewPos(eng::Point(msg->x, msg->y));
    // The queue takes over the command; without a queue it must be deleted here.
    if (GameCMDSystem* cmds = c->GetGameCMDSystem())
        cmds->PushGameCMD(cmd);
    else
        delete cmd;
}

void pk::OnPlayerTeleportMove_S2C(pk::PlayerTeleportMove_S2C* msg) {
    Charactor* c = charactorOf(msg->actorId);
    if (!c) return;
    // Both coordinates must be -1 to mean a refusal; (-1, 5) still goes on as a target.
    if (msg->x == -1 && msg->y == -1) {
        MessageTips::instance()->showMessageTips(CText::GetText(kTeleportRefusedText));
        return;
    }
    // The queue is checked before the command is created, so an early return has nothing to free.
    GameCMDSystem* cmds = c->GetGameCMDSystem();
    if (!cmds) return;
    auto* cmd = new TeleportCMD(c->getActorID());
    cmd->SetIsHost(false);
    cmd->SetTargetPos(eng::Point(msg->x, msg->y));
    cmds->PushGameCMD(cmd);
}

void pk::OnChangeFlyState_S2C(pk::ChangeFlyState_S2C* msg) {
    if (Charactor* c = playerOf(msg->actorId)) c->ChangeFlyState(msg->flyState);
}

void pk::OnActorMoveSpeedUpdate(pk::ActorMoveSpeedUpdate* msg) {
    if (Charactor* c = charactorOf(msg->actorId)) c->setSpeed(msg->speed);
}

// `monsterOf` checks the actor's type and the cast its class; a null from the first passes through
// the cast as null.
void pk::OnGS2U_MonsterEnterWildState(pk::GS2U_MonsterEnterWildState* msg) {
    if (auto* monster = dynamic_cast<CMonster*>(monsterOf(msg->actorId))) monster->ChangeWildState(1);
}

void pk::OnGS2U_MonsterLeaveWildState(pk::GS2U_MonsterLeaveWildState* msg) {
    if (auto* monster = dynamic_cast<CMonster*>(monsterOf(msg->actorId))) monster->ChangeWildState(0);
}
