/*
 * Moves and animates a talisman follower tick by tick, steering by the master that the registry
 * finds under the stored id. node() builds the object, and setTalisman() gives it its id and
 * sprite, registers it and puts it on the master's position. From then on update() chooses between
 * jumping, starting a move and carrying one on. A change of movement goes through OnEnterState(),
 * which picks the anim from the master's state and facing, and ChangeAnimation(), which applies
 * it.
 */
#include "gameui/TalismanFollowSystem.h"

#include <cmath>

#include "common/TalismanCfg.h"
#include "engine/Director.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Player.h"
#include "game/Actor/StateMachine.h"

namespace {

constexpr float kRestReach = 100.f;  // the follower waits within this distance
constexpr float kArrived = 20.f;     // a move ends this close to its target
const eng::Point kJumpOffset(100.f, 20.f);

float distance(const eng::Point& a, const eng::Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Follower anim for the master's state and facing; -1 keeps the current one.
int animFor(int state, int dir) {
    // Facings 1 and 2 share the side anims: an idle master facing 4 gives 2, a moving one facing 1
    // gives 4. For these two states a facing other than 1, 2, 4 or 8 gives -1.
    const bool side = dir == 1 || dir == 2;
    switch (state) {
        case CharactorState_Idle:
            return side ? 1 : dir == 8 ? 0 : dir == 4 ? 2 : -1;
        case CharactorState_Move:
            return side ? 4 : dir == 8 ? 3 : dir == 4 ? 5 : -1;
        case CharactorState_Attack:
            return 5;
        case CharactorState_Sit:
            return 0;
        default:
            return -1;
    }
}

}  // namespace

CTalismanFollowSystem::~CTalismanFollowSystem() = default;

CTalismanFollowSystem* CTalismanFollowSystem::node(Charactor* owner) {
    if (!owner) return nullptr;
    auto* f = new CTalismanFollowSystem();
    f->setActorType(ACTORTYPE_TALISMAN);
    f->init();
    f->autorelease();
    f->m_master = owner;
    f->m_masterID = owner->getActorID();
    return f->setTalisman(owner->getTalismanId()) ? f : nullptr;
}

void CTalismanFollowSystem::remove(long long masterId, int talismanId) {
    if (ActorManager* reg = ActorManager::current()) reg->DelTalismanFollower(masterId, talismanId);
}

Charactor* CTalismanFollowSystem::findMaster() const {
    ActorManager* reg = ActorManager::current();
    // A master gone from the registry and an actor that is no CPlayer both come out as null, which
    // the callers take as nothing to follow.
    return reg ? dynamic_cast<CPlayer*>(reg->FindActor(m_masterID)) : nullptr;
}

bool CTalismanFollowSystem::setTalisman(int talismanId) {
    ActorManager* reg = ActorManager::current();
    Charactor* master = findMaster();
    // The checks come before the first change, so a false result leaves both the follower and the
    // master as they were.
    if (!reg || !master) return false;
    // The id comes from the network: a talisman the table does not know gets no follower.
    const TalismanInfo* row = CTailsmanConfig::Instance()->getTalismanInfoById(talismanId);
    if (!row) return false;
    Animation* anim = GetAnimation();
    anim->setAnim(0, 0, -1, 0);
    setTargetIconSheild(false);
    // The id has to be set before AddActor() below, since it is the key of this master and
    // talisman pair in the registry.
    setActorID(reg->talismanFollowerID(m_masterID, talismanId));
    setDataID(talismanId);
    // Survives map changes with its master.
    setCleanFlag(false);
    master->setTalimanID(talismanId);
    anim->SetHostEventHandler(this);
    anim->LoadASprite(row->mod, ACTORTYPE_TALISMAN, 0, 1, false, nullptr, -1);
    reg->AddActor(this);
    setPosition(master->getPosition());
    return true;
}

void CTalismanFollowSystem::update(float dt) {
    Charactor* master = findMaster();
    if (!master) return;
    // A shielded master hides the follower and freezes it: neither the move nor
    // Charactor::update() runs, and a move under way keeps its target and step.
    if (master->isSheild()) {
        setIsSheild(true);
        return;
    }
    setIsSheild(false);
    const eng::Point to = master->getPosition();
    const float d = distance(to, getPosition());
    if (d > eng::Director::getInstance()->getWinSize().width) {
        setPosition(eng::Point(to.x + kJumpOffset.x, to.y + kJumpOffset.y));
        m_isMoving = false;
        OnEnterState();
    } else if (d > kRestReach && !m_isMoving) {
        m_isMoving = true;
        m_targetPos = to;
        // The whole gap serves as the speed per second. With the master 300 points to the right
        // the step is (300, 0), a tick of 0.1 s covers 30 points, and the move ends after about
        // 280.
        m_stepVector = eng::Point(to.x - getPositionX(), to.y - getPositionY());
        OnEnterState();
    }
    if (m_isMoving) updte_position(dt);
    Charactor::update(dt);
}

void CTalismanFollowSystem::draw() {
    if (isSheild()) return;
    Charactor::draw();
}

void CTalismanFollowSystem::OnEnterState() {
    Charactor* master = findMaster();
    if (!master) return;
    const int anim =
        animFor(master->GetStateMachine() ? master->getState() : CharactorState_Idle, master->getDir());
    if (anim >= 0) ChangeAnimation(anim, 0, 0, 0);
}

void CTalismanFollowSystem::ChangeAnimation(int anim, int, int, int) {
    Charactor* master = findMaster();
    if (!master) return;
    Animation* a = GetAnimation();
    a->setAnimID(anim);
    a->SetFlipFlag(1, getPositionX() > master->getPositionX());
}

void CTalismanFollowSystem::move_down() {
    m_isMoving = false;
    OnEnterState();
}

void CTalismanFollowSystem::updte_position(float dt) {
    setPosition(eng::Point(getPositionX() + m_stepVector.x * dt, getPositionY() + m_stepVector.y * dt));
    // Arrival is measured to the point stored when the move began, not to the master. If he has
    // walked on by more than kRestReach, the next update() starts a fresh move.
    if (distance(m_targetPos, getPosition()) < kArrived) move_down();
}
