#include "game/Actor/MotionModule.h"

#include <cmath>

#include "BaseModule/Navigation/NavigationModule.h"
#include "common/base/Log.h"
#include "engine/Clock.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Charactor.h"
#include "game/Actor/Hero.h"
#include "game/HangUp/HangUpState.h"
#include "game/Map/Map.h"
#include "protocol/player.h"

namespace {
int16_t wire(float v) {
    return static_cast<int16_t>(static_cast<int>(v));
}

float distance(const eng::Point& a, const eng::Point& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The unit vector of a direction value (y up); values outside the table stand still.
eng::Point unitOf(int direction) {
    if (direction < 0 || direction >= 15) return eng::Point(0.f, 0.f);
    return DirectionModule::m_sDirVec[direction];
}

constexpr float kDiagonal = 0.7071f;
}  // namespace

eng::Point DirectionModule::m_sDirVec[15];

void DirectionModule::initDirectionVec() {
    for (eng::Point& p : m_sDirVec) p = eng::Point(0.f, 0.f);
    m_sDirVec[eDirection_Left] = eng::Point(-1.f, 0.f);
    m_sDirVec[eDirection_Right] = eng::Point(1.f, 0.f);
    m_sDirVec[eDirection_Up] = eng::Point(0.f, 1.f);
    m_sDirVec[eDirection_Down] = eng::Point(0.f, -1.f);
    m_sDirVec[eDirection_Left | eDirection_Up] = eng::Point(-kDiagonal, kDiagonal);
    m_sDirVec[eDirection_Right | eDirection_Up] = eng::Point(kDiagonal, kDiagonal);
    m_sDirVec[eDirection_Left | eDirection_Down] = eng::Point(-kDiagonal, -kDiagonal);
    m_sDirVec[eDirection_Right | eDirection_Down] = eng::Point(kDiagonal, -kDiagonal);
}

namespace {
// Tools and tests move characters without a scene: the table holds its values from the start.
[[maybe_unused]] const bool g_dirVecFilled = (DirectionModule::initDirectionVec(), true);
}  // namespace

void sendHeroStop(Charactor* hero) {
    const eng::Point& p = hero->getPosition();
    pk::PlayerStopMove msg;
    msg.x = wire(p.x);
    msg.y = wire(p.y);
    msg.Send();
    if (RoutingModule* r = hero->GetRoutingModule()) r->NoteStopSent(msg.x, msg.y);
}

int motionCellOf(float v) {
    return static_cast<int>(v) / 32;
}

bool motionHasMap() {
    return world::hasMap();
}

bool motionCanWalk(int cellX, int cellY) {
    return world::canWalk(cellX, cellY);
}

void SET_DIR_BY_TWOPOINT(const eng::Point& from, const eng::Point& to, int& direction) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    constexpr float kNearZero = 1.1920929e-7f;  // single-precision epsilon
    if (std::fabs(dx) < kNearZero && std::fabs(dy) < kNearZero) return;
    // Sideways wins a little past the diagonal (up to about 48 degrees).
    if (std::fabs(dx) >= 0.9f * std::fabs(dy))
        direction = dx < 0.f ? eDirection_Left : eDirection_Right;
    else
        direction = dy < 0.f ? eDirection_Down : eDirection_Up;
}

void SET_PET_DIR_BY_TWOPOINT(const eng::Point& from, const eng::Point& to, int& direction) {
    direction = to.x > from.x ? eDirection_Right : eDirection_Left;
}

// ---- RoutingModule ----

bool RoutingModule::IsNear(const eng::Point& p, float d) const {
    return distance(m_owner->getPosition(), p) < d;
}

void RoutingModule::CleanPath() {
    m_path.clear();
    if (IsInMovingState()) ResetNextPos();
}

void RoutingModule::faceToward(const eng::Point& to) {
    int dir = m_owner->getDir();
    if (m_owner->getActorType() == ACTORTYPE_PET)
        SET_PET_DIR_BY_TWOPOINT(m_owner->getPosition(), to, dir);
    else
        SET_DIR_BY_TWOPOINT(m_owner->getPosition(), to, dir);
    m_owner->setState(CharactorState_Move, dir);
}

void RoutingModule::UpdateMotion(float dt) {
    const float step = static_cast<float>(m_owner->getSpeed()) * dt;
    if (IsInMovingState()) {
        MoveToNextPos(step);
        return;
    }
    if (!m_path.empty()) {
        m_next = m_path.front();
        m_path.pop_front();
        if (IsNear(m_next, step)) {
            m_owner->SetNewPos(m_next);
            ResetNextPos();
        } else {
            faceToward(m_next);
        }
        return;
    }
    m_owner->setState(CharactorState_Idle, m_owner->getDir());
}

void RoutingModule::MoveToNextPos(float step) {
    for (;;) {
        if (!IsInMovingState()) return;
        const eng::Point p = m_owner->getPosition();
        const float d = distance(p, m_next);
        if (d < 0.0001f) {
            m_owner->SetNewPos(m_next);
            if (m_path.empty()) {
                ResetNextPos();
                return;
            }
            m_next = m_path.front();
            m_path.pop_front();
            continue;  // the same step toward the new point
        }
        eng::Point pos(p.x + (m_next.x - p.x) / d * step, p.y + (m_next.y - p.y) / d * step);
        bool ended = false;
        if (m_owner->isHero() && step > d) {
            // The rest of the step is spent on the following points.
            pos = m_next;
            float rest = step - d;
            for (;;) {
                if (m_path.empty()) {
                    ResetNextPos();
                    ended = true;
                    break;
                }
                const eng::Point f = m_path.front();
                const float df = distance(pos, f);
                if (df >= rest) {
                    pos = eng::Point(pos.x + (f.x - pos.x) / df * rest, pos.y + (f.y - pos.y) / df * rest);
                    m_next = f;
                    m_path.pop_front();
                    break;
                }
                rest -= df;
                pos = f;
                m_path.pop_front();
                if (m_path.empty()) {
                    ResetNextPos();
                    ended = true;
                    break;
                }
                m_next = m_path.front();
            }
        }
        m_owner->SetNewPos(pos);
        if (ended) return;
        // Others stop short of a point within a step of it. The hero walks on, and its next
        // step lands on the point and carries on: a step carried past one point could stop
        // the hero almost a whole step short of the next, and on a slow client that left a
        // walk more than 32 pixels off the point it was sent to, which never counts as
        // arrived.
        if (!m_owner->isHero() && IsNear(m_next, step))
            ResetNextPos();
        else
            faceToward(m_next);
        return;
    }
}

// ---- HeroRoutingModule ----

void HeroRoutingModule::AddTargetPath(const eng::Point& p) {
    if (m_pieces.empty()) m_pieces.emplace_back();
    HeroPathPiece& last = m_pieces.back();
    const eng::Point from = last.points.empty() ? m_owner->getPosition() : last.points.back();
    const int dist = static_cast<int>(distance(from, p));
    HeroPathPiece* into = &last;
    if (!(static_cast<int>(last.points.size()) < kPiecePoints &&
          (last.points.empty() || last.length + dist <= kPieceLength))) {
        m_pieces.emplace_back();
        into = &m_pieces.back();
    }
    into->points.push_back(p);
    into->length += dist;
}

void HeroRoutingModule::UpdatePathByPathList() {
    if (m_owner->isDead() || IsInMovingState() || !m_path.empty() || m_pieces.empty()) return;
    const eng::Point hero = m_owner->getPosition();
    pk::PlayerMoveTo msg;
    msg.x = wire(hero.x);
    msg.y = wire(hero.y);
    const HeroPathPiece& piece = m_pieces.front();
    msg.points.reserve(piece.points.size());
    int farthest = 0;
    const int hx = static_cast<int>(hero.x), hy = static_cast<int>(hero.y);
    for (const eng::Point& p : piece.points) {
        pk::PosInfo pos;
        pos.x = wire(p.x);
        pos.y = wire(p.y);
        msg.points.push_back(pos);
        m_path.push_back(p);
        const int dx = static_cast<int>(p.x) - hx, dy = static_cast<int>(p.y) - hy;
        if (dx * dx + dy * dy > farthest) farthest = dx * dx + dy * dy;
    }
    m_pieces.pop_front();
    if (m_reportTimer >= kReportInterval || farthest > kFarSquared) {
        msg.Send();
        NoteMoveSent(msg.x, msg.y);
        m_reportTimer = 0.f;
    }
    if (m_owner->getSitDownSate() != 0) m_owner->setSitDownState(0);
}

void HeroRoutingModule::UpdateMotion(float dt) {
    m_reportTimer += dt;
    const bool walking = IsInMovingState() || !m_path.empty() || !m_pieces.empty();
    UpdatePathByPathList();
    RoutingModule::UpdateMotion(dt);
    const bool over = !IsInMovingState() && m_path.empty() && m_pieces.empty();
    if (walking && over) {
        // The last point of the path is reached (a stopped walk has no path left to get here).
        const eng::Point at = m_owner->getPosition();
        Log::GetInstance()->info_out("hero: walk ended at %d,%d", static_cast<int>(at.x),
                                     static_cast<int>(at.y));
    }
    // The hero's routing flag lives with the hero class; a set router means a cross-map walk.
    if (m_router && over) m_router->onArriveNextPos();
}

void HeroRoutingModule::ExitMotion() {
    RoutingModule::ExitMotion();
    // The walk is over: the scene map stops drawing its line.
    if (auto* hero = dynamic_cast<CHero*>(m_owner)) hero->setIsRouting(false);
    m_pieces.clear();
}

void HeroRoutingModule::CleanPath() {
    RoutingModule::CleanPath();
    m_pieces.clear();
}

void HeroRoutingModule::CheckTargetPosition() {
    if (!m_hasPending) return;
    const eng::Point target = m_pending;
    CleanTargetPosition();
    SetTargetPosAtOnce(target);
}

void HeroRoutingModule::SetTargetPosAtOnce(const eng::Point& p) {
    if (!m_owner->canMove() || !motionHasMap()) return;
    CleanPath();
    // The map's path finding pushes one RoutingCMD per cell and hands the cell centres to
    // AddTargetPath.
    ActorManager* actors = ActorManager::current();
    if (Map* map = actors ? actors->getMap() : nullptr)
        map->GetPlayerPath(m_owner, m_owner->getPosition(), p);
}

void HeroRoutingModule::ClientStopMove() {
    if (!IsInMovingState() && !m_hasPending && m_path.empty()) return;
    CleanPath();
    ResetNextPos();
    sendHeroStop(m_owner);
    CleanTargetPosition();
    ExitMotion();
}

void HeroRoutingModule::NoteStopSent(int x, int y) {
    // A new stop replaces the one before: the server's word on that one no longer matters.
    m_stopSent = true;
    m_stopX = x;
    m_stopY = y;
    m_stopAt = eng::Clock::now();
}

void HeroRoutingModule::NoteMoveSent(int x, int y) {
    // A move that sets out from the stop (the walk a tap starts right after it) leaves the answer
    // due; one from elsewhere tells the server the hero has left that point, so a stop there
    // afterwards is an order.
    if (m_stopSent && (x != m_stopX || y != m_stopY)) m_stopSent = false;
}

bool HeroRoutingModule::TakeStopAnswer(int x, int y) {
    // The server answers a stop with the hero's stop position. That answer may arrive after the
    // hero has set out on a new walk (a tap that ends a quest's walk stops, then walks at once):
    // taken as an order it would send the hero back and drop the new walk. Only the first
    // stop from the server after ours, soon after it, can be its answer; any other stop is the
    // server's word (a server that never answers stops still places the hero there later).
    const bool answer =
        m_stopSent && x == m_stopX && y == m_stopY && eng::Clock::now() - m_stopAt <= kStopAnswerWait;
    m_stopSent = false;
    return answer;
}

void HeroRoutingModule::SeverStopMove() {
    CleanPath();
    ExitMotion();
}

// ---- DirectionModule ----

void DirectionModule::EnterMotion() {
    // A walk by direction ends the hero's navigation task.
    if (!m_owner->isHero()) return;
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
}

void DirectionModule::ExitMotion() {
    if (m_owner->isHero()) sendHeroStop(m_owner);
}

static bool isWalkDirection(int d) {
    return d == 1 || d == 2 || d == 4 || d == 5 || d == 6 || d == 8 || d == 9 || d == 10;
}

void DirectionModule::UpdateMotion(float dt) {
    if (isWalkDirection(m_direction))
        UpdateDirection(m_direction, static_cast<float>(m_owner->getSpeed()) * dt, true);
    else if (m_lastDirection != 0 && m_direction == 0)
        m_owner->setState(CharactorState_Idle, m_owner->getDir());
    m_lastDirection = m_direction;
}

bool DirectionModule::UpdateDirection(int direction, float step, bool allowSlide) {
    if (!motionHasMap() || !m_owner->isPlayerKind() || !m_owner->canMove()) return false;
    const eng::Point p = m_owner->getPosition();
    const eng::Point u = unitOf(direction);
    const eng::Point moved(p.x + u.x * step, p.y + u.y * step);
    int cx = motionCellOf(moved.x), cy = motionCellOf(moved.y);
    if (direction == m_direction) {
        cx = static_cast<int>((static_cast<float>(static_cast<int>(p.x)) + u.x * 16.f) / 32.f);
        cy = static_cast<int>((static_cast<float>(static_cast<int>(p.y)) + u.y * 16.f) / 32.f);
    }
    bool blocked = !motionCanWalk(cx, cy);
    if (!blocked && step > 5.f) {
        const int samples = static_cast<int>(step / 5.f);
        for (int i = 1; i <= samples && !blocked; ++i) {
            const float s = 5.f * static_cast<float>(i);
            blocked = !motionCanWalk(motionCellOf(p.x + u.x * s), motionCellOf(p.y + u.y * s));
        }
    }
    if (!blocked) {
        m_lastSuccess = direction;
        m_owner->setState(CharactorState_Move, direction);
        m_owner->SetNewPos(moved);
        return true;
    }
    if (!allowSlide) return false;
    if (m_lastSuccess != 0 && m_lastSuccess != m_direction && UpdateDirection(m_lastSuccess, step, false))
        return true;
    int first = 4, second = 8;
    switch (direction) {
        case 1:
            first = 4, second = 8;
            break;
        case 2:
            first = 8, second = 4;
            break;
        case 4:
            first = 2, second = 1;
            break;
        case 5:
            first = 4, second = 1;
            break;
        case 6:
            first = 2, second = 4;
            break;
        case 8:
            first = 1, second = 2;
            break;
        case 9:
            first = 1, second = 8;
            break;
        case 10:
            first = 8, second = 2;
            break;
        default:
            break;
    }
    if (UpdateDirection(first, step, false)) return true;
    return UpdateDirection(second, step, false);
}

// ---- TeleportModule ----

void TeleportModule::SetTargetPos(const eng::Point& target) {
    const eng::Point p = m_owner->getPosition();
    const eng::Point delta(target.x - p.x, target.y - p.y);
    const float len = std::hypot(delta.x, delta.y);
    if (len > 0.f && len <= kMaxLength) {
        m_unit = eng::Point(delta.x / len, delta.y / len);
        m_length = len;
        m_target = target;
    } else {
        m_unit = eng::Point(0.f, 0.f);
        m_length = 0.f;
        m_target = p;
    }
}

void TeleportModule::EnterMotion() {
    m_previous = m_owner->GetMotionManager() ? m_owner->GetMotionManager()->GetCurMotion() : MotionType_None;
    // The hero's teleport pauses automatic play (it starts again on arrival) or ends the
    // navigation task.
    if (m_owner->isHero()) {
        if (HangUpState& hangUp = HangUpState::get(); hangUp.getGuaji()) {
            m_resumeAuto = true;
            hangUp.StopAuto();
        } else if (NavigationModule* nav = NavigationModule::current()) {
            nav->CancelNavigation();
        }
    }
    m_owner->EnableTail(true);
    m_owner->SetTailNum(10);
    m_start = m_owner->getPosition();
    m_cancellable = false;
}

void TeleportModule::UpdateMotion(float dt) {
    const eng::Point p = m_owner->getPosition();
    const float step = dt * kSpeed;
    const eng::Point moved(p.x + m_unit.x * step, p.y + m_unit.y * step);
    const float gx = moved.x - m_start.x, gy = moved.y - m_start.y;
    bool over = m_length * m_length <= gx * gx + gy * gy;
    if (motionHasMap()) {
        if (!motionCanWalk(motionCellOf(moved.x), motionCellOf(moved.y))) {
            over = true;
        } else {
            int dir = 0;
            SET_DIR_BY_TWOPOINT(p, moved, dir);
            m_owner->setState(CharactorState_Move, dir);
            m_owner->SetNewPos(moved);
        }
    }
    if (over) {
        m_cancellable = true;
        m_owner->setState(CharactorState_Idle, m_owner->getDir());
        if (m_previous == MotionType_Routing) m_previous = MotionType_None;
        if (MotionManager* m = m_owner->GetMotionManager()) m->ChangeToMotion(m_previous);
    }
}

void TeleportModule::ExitMotion() {
    m_owner->startDisableTail();
    const bool resume = m_resumeAuto;
    m_resumeAuto = false;
    if (resume) HangUpState::get().StartAuto(true);
}

// ---- MotionManager ----

MotionManager::MotionManager(Charactor* owner) : m_routing(owner), m_direction(owner), m_teleport(owner) {
    if (owner->isHero()) m_heroRouting = new HeroRoutingModule(owner);
    m_modules[MotionType_Routing] = m_heroRouting ? static_cast<MotionModule*>(m_heroRouting) : &m_routing;
    m_modules[MotionType_Direction] = &m_direction;
    m_modules[MotionType_Teleport] = &m_teleport;
}

MotionManager::~MotionManager() {
    delete m_heroRouting;
}

MotionModule* MotionManager::GetMotionModule(int type) const {
    return type >= MotionType_Routing && type <= MotionType_Teleport ? m_modules[type] : nullptr;
}

bool MotionManager::IsCurMotionCanExit() {
    MotionModule* cur = GetMotionModule(m_current);
    return !cur || cur->CanBeCancel();
}

bool MotionManager::ChangeToMotion(int type) {
    if (!IsCurMotionCanExit()) return false;
    m_requested = type;
    return true;
}

void MotionManager::StopMotion() {
    if (MotionModule* cur = GetMotionModule(m_current)) cur->ExitMotion();
    m_current = m_requested = MotionType_None;
}

void MotionManager::Update(float dt) {
    if (m_requested != m_current) {
        if (MotionModule* cur = GetMotionModule(m_current)) cur->ExitMotion();
        if (MotionModule* next = GetMotionModule(m_requested)) next->EnterMotion();
        m_current = m_requested;
    }
    if (MotionModule* cur = GetMotionModule(m_current)) cur->UpdateMotion(dt);
}
