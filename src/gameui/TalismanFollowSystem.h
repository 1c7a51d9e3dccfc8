#pragma once
// The world actor of a fighting talisman: it follows its master (any player character, the
// hero too), waits within 100 points, catches up beyond that in about a second, jumps beside
// the master when left more than a screen width behind, and mirrors its look when it stands
// right of the master. The registry updates, draws and deletes it like every other actor.
//
// Registry key: one client actor id per (master, talisman) pair
// (ActorManager::talismanFollowerID), so ids never overflow and never meet a server id.

#include "engine/Geometry.h"
#include "game/Actor/Charactor.h"

class CTalismanFollowSystem : public Charactor {
public:
    ~CTalismanFollowSystem() override;
    // Builds, sets up and registers a follower for the owner's current talisman; null when the
    // owner is no player character or the talisman has no table row.
    static CTalismanFollowSystem* node(Charactor* owner);
    // Deletes the follower of the (master, talisman) pair when one is registered.
    static void remove(long long masterId, int talismanId);

    bool setTalisman(int talismanId);
    void update(float dt) override;
    void draw() override;

    void OnEnterState();
    void ChangeAnimation(int anim, int dir, int flag, int param);
    void move_down();
    void updte_position(float dt);

    virtual long long getMasterID() const { return m_masterID; }
    virtual void setMasterID(long long id) { m_masterID = id; }

    bool isMoving() const { return m_isMoving; }

private:
    CTalismanFollowSystem() = default;
    Charactor* findMaster() const;

    long long m_masterID = 0;
    Charactor* m_master = nullptr;  // not owned; looked up again by id before every use
    eng::Point m_targetPos;
    eng::Point m_stepVector;
    bool m_isMoving = false;
};
