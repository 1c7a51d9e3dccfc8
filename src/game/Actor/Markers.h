#pragma once
// Client-made actors: the tap marker played where the player taps the ground, the ring under
// the current target's feet, the (hidden) area marker and a skill's flying projectile. Their
// ids come from the registry's client range, so they never collide with server actors.

#include <functional>

#include "game/Actor/Actor.h"

class Click : public Actor {
public:
    static constexpr int kTag = 1004;
    static constexpr int kAnim = 1;
    static Click* node();
    ~Click() override;
    virtual bool initMarker();
    virtual void PlayClick();
    void update(float dt) override;
    float getRemaining() const { return m_remaining; }
    Animation* marker() { return m_marker; }

private:
    Animation* m_marker = nullptr;
    float m_remaining = 0.f;
};

class Pick : public Actor {
public:
    static constexpr int kTag = 1006;
    static constexpr int kAnim = 16;
    static Pick* node();
    ~Pick() override;
    virtual bool initMarker();
    void update(float dt) override;
    int GetZOrder() override;
    void changepoint(long long id);
    long long getTargetId() const { return m_targetId; }
    bool isFollowing() const { return m_following != 0; }

private:
    Animation* m_marker = nullptr;
    long long m_targetId = -1;
    int m_following = 0;
};

class AOEpick : public Actor {
public:
    static constexpr int kTag = 1007;
    static AOEpick* node();
    ~AOEpick() override;
    virtual bool initMarker();
    // Stays as made: nothing in play shows it.
    void update(float) override {}

private:
    Animation* m_marker = nullptr;
};

// Hidden at its place off the map.
inline const eng::Point kMarkerParking(-1000.f, -1000.f);

struct SkillInfo;
class Actor;

// A skill's projectile: launched at its start point on the first update, it flies towards
// its target (re-aiming when the target has moved), and on arrival, or when the target has
// left the view, lands the hit of its attack's combat record once (the combat module) and asks
// the registry to remove it.
class FlySkillEffect : public Actor {
public:
    enum State { State_Ready = 0, State_Flying = 1, State_Arrived = 2, State_Done = 3 };

    static FlySkillEffect* node(const SkillInfo* skill, long long casterId, long long targetId, int kind,
                                const eng::Point& start, float speed);
    void update(float dt) override;
    void draw() override;
    int getState() const { return m_state; }
    const eng::Point& getDirection() const { return m_dir; }

private:
    void aim(const eng::Point& target);

    const SkillInfo* m_skill = nullptr;
    int m_state = State_Ready;
    long long m_casterId = 0;
    long long m_targetId = 0;
    int m_kind = 0;
    eng::Point m_start;
    float m_speed = 1000.f;
    eng::Point m_dir;
    eng::Point m_lastTarget;
};
