#pragma once
// The hit-stop of a character: while frozen it does not advance at all.

class CombatFreezeModule {
public:
    // A new freeze replaces a running one (0 or less ends it at once).
    void setCombatFreeze(float seconds) { m_remaining = seconds; }
    // Lowers the remaining time while there is some; it may end below 0.
    void update(float dt) {
        if (m_remaining > 0.f) m_remaining -= dt;
    }
    bool isInCombatFreeze() const { return m_remaining > 0.f; }

private:
    float m_remaining = 0.f;
};
