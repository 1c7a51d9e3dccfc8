#pragma once
// The hit-stop of one character: while it runs, nothing else of the character moves.

class CombatFreezeModule {
public:
    // Holds the character still for `seconds` (a longer running stop is kept).
    void Freeze(float seconds) {
        if (seconds > m_remaining) m_remaining = seconds;
    }
    void Cancel() { m_remaining = 0.f; }
    bool isFreezing() const { return m_remaining > 0.f; }
    // Advances by dt; true while the character stays frozen in this frame.
    bool Update(float dt) {
        if (m_remaining <= 0.f) return false;
        m_remaining -= dt;
        return true;
    }

private:
    float m_remaining = 0.f;
};
