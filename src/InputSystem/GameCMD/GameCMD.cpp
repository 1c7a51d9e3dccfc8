/*
 * Runs the commands of a character. UpdateCMDSystem takes the queue, asks each command whether it
 * can run, makes it the current one through Enter and Execute, and repeats Execute in later frames
 * until finish() has marked it done. Commands look their character up by id at each step instead
 * of holding a pointer, so each step has to cope with null. Movement commands change the
 * character's motion and report to the server when the host flag is set, while attack commands go
 * through the function table of gameCMDCombat().
 */
#include "InputSystem/GameCMD/GameCMD.h"

#include "BaseModule/Guide/GuideModule.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Target/TargetState.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/MotionModule.h"
#include "game/HangUp/HangUpState.h"
#include "protocol/player.h"

namespace {
// Drops the fraction towards zero, so 123.9 is sent as 123. Coordinates have to lie between -32768
// and 32767 to arrive unchanged.
int16_t wire(float v) {
    return static_cast<int16_t>(static_cast<int>(v));
}

void cancelHeroNavigation() {
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
}
}  // namespace

// The cast gives null both for an id that finds no actor and for an actor that is not a Charactor.
Charactor* GameCMD::GetHost() const {
    return dynamic_cast<Charactor*>(world::findActor(m_hostId));
}

GameCMDCombat& gameCMDCombat() {
    static GameCMDCombat combat;
    return combat;
}

// The queue takes ownership; a null pointer is ignored, so UpdateCMDSystem can use its entries
// untested.
void GameCMDSystem::PushGameCMD(GameCMD* cmd) {
    if (cmd) m_queue.push_back(cmd);
}

// Pushing A and then B this way leaves B in front. Being first gives no precedence: a runnable
// command behind it in the same frame takes its place as the current one.
void GameCMDSystem::PushFirstCMD(GameCMD* cmd) {
    if (cmd) m_queue.insert(m_queue.begin(), cmd);
}

// Commands are deleted here without a call to Exit.
void GameCMDSystem::CleanGameCMD() {
    delete m_current;
    m_current = nullptr;
    for (GameCMD* c : m_queue) delete c;
    m_queue.clear();
}

void GameCMDSystem::UpdateCMDSystem() {
    // Tells a command carried over from an earlier frame from one installed below. The new one has
    // already had its Execute in the loop and must not get a second in the same frame.
    GameCMD* atStart = m_current;
    // Commands may push new ones while they run; those wait for the next frame.
    m_running.swap(m_queue);
    for (GameCMD* cmd : m_running) {
        if (!cmd->CanBeExecute()) {
            delete cmd;
            continue;
        }
        // The newcomer wins even when the current command is unfinished. Exit runs before the
        // delete, so the old command can still look at its successor.
        if (m_current) {
            m_current->Exit(cmd);
            delete m_current;
        }
        m_current = cmd;
        cmd->Enter();
        cmd->Execute();
    }
    // Drops only the pointers: by now each command was either deleted or passed through m_current,
    // which owns the last one installed.
    m_running.clear();
    if (m_current && m_current == atStart) m_current->Execute();
    // Deletion waits until the loop is over, so a command that finished during Enter remains
    // current for the commands queued behind it.
    if (m_current && m_current->GetGameCMDState() == GameCMDState_Finished) {
        delete m_current;
        m_current = nullptr;
    }
}

// ---- RoutingCMD ----

bool RoutingCMD::CanBeExecute() {
    Charactor* host = GetHost();
    return host && host->IsAbleToMove();
}

void RoutingCMD::Enter() {
    // This command only starts the routing motion. Its Execute is empty, so without finish() here
    // it would stay current until another command replaced it.
    if (Charactor* host = GetHost())
        if (MotionManager* m = host->GetMotionManager()) m->ChangeToMotion(MotionType_Routing);
    finish();
}

// ---- DirectionCMD ----

bool DirectionCMD::CanBeExecute() {
    Charactor* host = GetHost();
    if (!host || host->isDead()) return false;
    // Characters of the player kind must also pass canMove(); for others being alive is enough.
    return !host->isPlayerKind() || host->canMove();
}

void DirectionCMD::Enter() {
    Charactor* host = GetHost();
    if (!host || !host->isHero()) return;
    // The player takes the hero over: automatic play stops, or the fight-back and the aim go.
    HangUpState& hangUp = HangUpState::get();
    if (hangUp.getGuaji()) {
        hangUp.StopAuto();
    } else {
        hangUp.setFanJi(false);
        TargetState::get().clearTarget();
    }
    cancelHeroNavigation();
}

void DirectionCMD::Execute() {
    Charactor* host = GetHost();
    if (!host) return;
    MotionManager* motion = host->GetMotionManager();
    // Returning without finish() keeps the command current, so it tries again each frame until the
    // motion can change or another command replaces it.
    if (!motion || !host->IsAbleToMove() || !motion->IsCurMotionCanExit()) return;
    motion->ChangeToMotion(MotionType_Direction);
    if (DirectionModule* d = host->GetDirectionModule()) d->SetDirection(m_direction);
    if (GetIsHost()) SynchrToSever(host);
    finish();
}

void DirectionCMD::SynchrToSever(Charactor* host) {
    if (m_direction == 0) {
        sendHeroStop(host);
    } else {
        const eng::Point& p = host->getPosition();
        pk::PlayerDirMove msg;
        msg.x = wire(p.x);
        msg.y = wire(p.y);
        msg.direction = static_cast<int8_t>(m_direction);
        msg.Send();
        // The routing module gets the same truncated coordinates that went into the message, not
        // the exact position.
        if (RoutingModule* r = host->GetRoutingModule()) r->NoteMoveSent(msg.x, msg.y);
    }
    // A seated walker stands up.
    if (host->getSitDownSate() != 0) host->setSitDownState(0);
}

// ---- TeleportCMD ----

bool TeleportCMD::CanBeExecute() {
    Charactor* host = GetHost();
    if (!host || host->isDead()) return false;
    return !host->isPlayerKind() || host->canTeleport();
}

void TeleportCMD::Execute() {
    Charactor* host = GetHost();
    if (!host) return;
    if (GetIsHost()) {
        // The dash itself starts with the server's answer.
        SynchrToSever(host);
        finish();
        return;
    }
    // A command without the host flag waits here, unfinished, until the character can move.
    if (!host->IsAbleToMove()) return;
    if (MotionManager* m = host->GetMotionManager()) m->ChangeToMotion(MotionType_Teleport);
    if (TeleportModule* t = host->GetTeleportModule()) t->SetTargetPos(m_target);
    finish();
}

void TeleportCMD::SynchrToSever(Charactor* host) {
    pk::PlayerTeleportMove msg;
    msg.x = wire(m_target.x);
    msg.y = wire(m_target.y);
    msg.Send();
    // The message carries the target, but the routing module is told the present position, because
    // this path does not move the character.
    if (RoutingModule* r = host->GetRoutingModule()) {
        const eng::Point& p = host->getPosition();
        r->NoteMoveSent(wire(p.x), wire(p.y));
    }
    GuideModule::instance()->finish(GuideFinish_ShortCutGesture, 102);
}

// ---- attacks: they act for the hero whatever the host ----

namespace {
Charactor* heroCharactor() {
    return dynamic_cast<Charactor*>(world::hero());
}

// One step of an attack command with `skillId`: true when the command is done; false to try
// again next step.
bool attackStepDone(int skillId, bool commonAttack) {
    Charactor* hero = heroCharactor();
    const GameCMDCombat& c = gameCMDCombat();
    // Having no hero, skill 0 or no attack function counts as done, so a command that cannot act
    // is removed instead of being held for ever.
    if (!hero || skillId == 0 || !c.attackStep) return true;
    return c.attackStep(skillId, commonAttack);
}
}  // namespace

bool UseSkillCMD::CanBeExecute() {
    Charactor* host = GetHost();
    if (!host || host->isDead()) return false;
    return !host->isPlayerKind() || host->canAttack();
}

void UseSkillCMD::Enter() {
    if (!heroCharactor()) return;
    const GameCMDCombat& c = gameCMDCombat();
    // Skill 0 makes the Execute that follows in the same update finish at once, without an attack.
    if (!c.skillUsable || !c.skillUsable(m_skillId)) m_skillId = 0;
}

void UseSkillCMD::Execute() {
    if (attackStepDone(m_skillId, false)) finish();
}

bool CommonAtkCMD::CanBeExecute() {
    Charactor* host = GetHost();
    if (!host || host->isDead()) return false;
    if (host->isPlayerKind() && !host->canAttack()) return false;
    // A normal attack is refused while another is current, and the queue then deletes it. Two
    // pushed in one frame therefore lead to one attack.
    GameCMD* running = host->GetGameCMDSystem()->GetCurGameCMD();
    return !(running && running->GetGameCMDType() == GameCMDType_CommonAttack);
}

void CommonAtkCMD::Enter() {
    Charactor* hero = heroCharactor();
    if (!hero) return;
    const GameCMDCombat& c = gameCMDCombat();
    // The combo step is chosen once; if the attack has to be retried, later frames use the same
    // skill.
    m_skillId = c.nextComboSkill ? c.nextComboSkill() : 0;
    if (GetHost() == hero) cancelHeroNavigation();
}

void CommonAtkCMD::Execute() {
    if (attackStepDone(m_skillId, true)) finish();
}
