#pragma once
// The footprint trail of a mounted player: while the player shows footprints, a small
// particle effect is left on the map's floor every 0.2 s near its feet. One per CPlayer.

class CPlayer;

class FootPrint {
public:
    static constexpr float kInterval = 0.2f;
    static constexpr const char* kEffect = "Particle/footprint.plist";

    explicit FootPrint(CPlayer* player) : m_player(player) {}
    void Update(float dt);
    float timer() const { return m_timer; }

private:
    CPlayer* m_player;
    float m_timer = 0.f;
};
