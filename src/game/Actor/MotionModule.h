#pragma once
// How a character moves: along a list of points (a found path or positions the server
// reports), along a held direction, or in a straight dash. The MotionManager holds one module
// of each kind and runs at most one per frame; a requested switch happens at the next Update.
// The hero's routing module cuts its path into pieces and reports each with PlayerMoveTo.

#include <deque>
#include <vector>

#include "engine/Geometry.h"

class Charactor;

enum MotionType {
    MotionType_None = 0,
    MotionType_Routing = 1,
    MotionType_Direction = 2,
    MotionType_Teleport = 3,
};

// The cell of a map point (32-pixel cells, truncated toward zero).
int motionCellOf(float v);
// Sends the hero's stop (746) at its position, and tells its routing module, which takes the
// server's answer to it for what it is.
void sendHeroStop(Charactor* hero);
// A 32-pixel cell is walkable on the current map (false without a map).
bool motionCanWalk(int cellX, int cellY);
bool motionHasMap();
// Direction 1, 2, 4 or 8 from one point toward another; unchanged for a zero vector.
void SET_DIR_BY_TWOPOINT(const eng::Point& from, const eng::Point& to, int& direction);
// Companions face only left (1) or right (2).
void SET_PET_DIR_BY_TWOPOINT(const eng::Point& from, const eng::Point& to, int& direction);

class MotionModule {
public:
    explicit MotionModule(Charactor* owner) : m_owner(owner) {}
    virtual ~MotionModule() = default;
    virtual bool CanBeCancel() { return true; }
    virtual void EnterMotion() {}
    virtual void ExitMotion() {}
    virtual void UpdateMotion(float dt) = 0;
    Charactor* getOwner() const { return m_owner; }

protected:
    Charactor* m_owner;
};

// The points still to walk, first first. An empty queue holds no memory: most actors on a map
// are never given a path.
class PointQueue {
public:
    bool empty() const { return m_head == m_points.size(); }
    size_t size() const { return m_points.size() - m_head; }
    const eng::Point& front() const { return m_points[m_head]; }
    const eng::Point& back() const { return m_points.back(); }
    void push_back(const eng::Point& p) { m_points.push_back(p); }
    void pop_front() {
        if (++m_head == m_points.size()) {
            clear();
        } else if (m_head >= kCompactAt && m_head * 2 >= m_points.size()) {
            // A path fed while it is walked drops its walked points now and then.
            m_points.erase(m_points.begin(), m_points.begin() + static_cast<std::ptrdiff_t>(m_head));
            m_head = 0;
        }
    }
    void clear() {
        m_points.clear();
        m_head = 0;
    }

private:
    static constexpr size_t kCompactAt = 64;
    std::vector<eng::Point> m_points;
    size_t m_head = 0;
};

class RoutingModule : public MotionModule {
public:
    using MotionModule::MotionModule;
    void ExitMotion() override { CleanPath(); }
    void UpdateMotion(float dt) override;

    bool IsInMovingState() const { return m_next.x >= 0; }
    void ResetNextPos() { m_next = eng::Point(-1, -1); }
    const eng::Point& GetNextPos() const { return m_next; }
    void SetNextPos(const eng::Point& p) { m_next = p; }
    bool IsNear(const eng::Point& p, float d) const;
    const PointQueue& GetWalkList() const { return m_path; }

    virtual void AddTargetPath(const eng::Point& p) { m_path.push_back(p); }
    virtual void CleanPath();
    // Only the hero's module acts on these.
    virtual void CleanTargetPosition() {}
    virtual void CheckTargetPosition() {}
    virtual void SetTargetPos(const eng::Point&) {}
    virtual void ClientStopMove() {}
    virtual void SeverStopMove() {}
    virtual void SetTargetPosAtOnce(const eng::Point&) {}
    // A stop or another move (walk, direction walk, dash) the hero reported from a wire
    // position, and whether a stop from the server is the answer to the hero's stop.
    virtual void NoteStopSent(int, int) {}
    virtual void NoteMoveSent(int, int) {}
    virtual bool TakeStopAnswer(int, int) { return false; }

protected:
    void MoveToNextPos(float step);
    void faceToward(const eng::Point& to);

    PointQueue m_path;
    eng::Point m_next{-1, -1};
};

// One piece of the hero's path, reported to the server in one PlayerMoveTo.
struct HeroPathPiece {
    std::vector<eng::Point> points;
    int length = 0;
};

// The cross-map router hears about every arrival of the hero.
struct HeroRouter {
    virtual ~HeroRouter() = default;
    virtual void onArriveNextPos() = 0;
};

class HeroRoutingModule : public RoutingModule {
public:
    static constexpr int kPiecePoints = 10;
    static constexpr int kPieceLength = 800;
    static constexpr float kReportInterval = 0.3f;
    static constexpr int kFarSquared = 9215;
    // How long a stop the hero sent waits for its answer (engine seconds): a round trip on a slow
    // mobile link and the frame that reads it take well under this; past it, a stop from the
    // server is the server's word.
    static constexpr double kStopAnswerWait = 2.0;

    using RoutingModule::RoutingModule;
    void AddTargetPath(const eng::Point& p) override;
    void UpdateMotion(float dt) override;
    void ExitMotion() override;
    void CleanPath() override;
    void SetTargetPos(const eng::Point& p) override {
        m_pending = p;
        m_hasPending = true;
    }
    void CleanTargetPosition() override {
        m_pending = eng::Point(-1, -1);
        m_hasPending = false;
    }
    void CheckTargetPosition() override;
    void SetTargetPosAtOnce(const eng::Point& p) override;
    void ClientStopMove() override;
    void SeverStopMove() override;
    void SetNavigation(HeroRouter* router) { m_router = router; }
    void NoteStopSent(int x, int y) override;
    void NoteMoveSent(int x, int y) override;
    bool TakeStopAnswer(int x, int y) override;
    const std::deque<HeroPathPiece>* GetPathList() const { return &m_pieces; }

    void UpdatePathByPathList();

private:
    std::deque<HeroPathPiece> m_pieces;
    eng::Point m_pending{-1, -1};
    // Any point may be a target: one off the map, left of and below it, is pulled back to the
    // map as a blocked goal is, or ends where the hero stands.
    bool m_hasPending = false;
    float m_reportTimer = 0.f;
    HeroRouter* m_router = nullptr;
    bool m_stopSent = false;
    int m_stopX = 0;
    int m_stopY = 0;
    double m_stopAt = 0.0;
};

class DirectionModule : public MotionModule {
public:
    // The unit vector of each direction value (y up): the eight walk directions, (0, 0) for the
    // rest. Filled when the game scene is created (and at start, for runs without a scene).
    static eng::Point m_sDirVec[15];
    static void initDirectionVec();

    using MotionModule::MotionModule;
    void EnterMotion() override;
    void ExitMotion() override;
    void UpdateMotion(float dt) override;
    void SetDirection(int direction) { m_direction = direction; }
    int GetDirection() const { return m_direction; }
    bool UpdateDirection(int direction, float step, bool allowSlide);

private:
    int m_direction = 0;
    int m_lastDirection = 0;
    int m_lastSuccess = 0;
};

class TeleportModule : public MotionModule {
public:
    static constexpr float kMaxLength = 350.f;
    static constexpr float kSpeed = 1000.f;

    using MotionModule::MotionModule;
    bool CanBeCancel() override { return m_cancellable; }
    void EnterMotion() override;
    void ExitMotion() override;
    void UpdateMotion(float dt) override;
    void SetTargetPos(const eng::Point& target);
    eng::Point AdjustNextPositionByTerrain(const eng::Point&, const eng::Point& to) { return to; }
    float GetLength() const { return m_length; }
    const eng::Point& GetTargetPos() const { return m_target; }

private:
    eng::Point m_unit;
    eng::Point m_target;
    eng::Point m_start;
    float m_length = 0.f;
    int m_previous = MotionType_None;
    bool m_cancellable = true;
    bool m_resumeAuto = false;
};

class MotionManager {
public:
    explicit MotionManager(Charactor* owner);
    ~MotionManager();
    MotionManager(const MotionManager&) = delete;
    MotionManager& operator=(const MotionManager&) = delete;

    bool ChangeToMotion(int type);
    bool IsCurMotionCanExit();
    void StopMotion();
    int GetCurMotion() const { return m_current; }
    int GetRequestedMotion() const { return m_requested; }
    MotionModule* GetMotionModule(int type) const;
    void Update(float dt);

private:
    // Every character has all three, kept in the manager; only the hero's routing module, of
    // another kind, is a block of its own.
    RoutingModule m_routing;
    DirectionModule m_direction;
    TeleportModule m_teleport;
    HeroRoutingModule* m_heroRouting = nullptr;
    MotionModule* m_modules[4] = {nullptr, nullptr, nullptr, nullptr};
    int m_current = MotionType_None;
    int m_requested = MotionType_None;
};
