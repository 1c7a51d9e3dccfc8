#pragma once
// Whether the hero escorts a carriage now: set by the convoy's messages and its escort's end
// (ConvoySystem), asked by the hero's teleport rule and by the panels that refuse flights,
// mounting, duels and coolie actions during an escort. Main thread only.

class EscortState {
public:
    // The one state, for the whole run.
    static EscortState& get();

    bool getConvoyFlag() const { return m_escorting; }
    void setConvoyFlag(bool on) { m_escorting = on; }

private:
    EscortState() = default;
    bool m_escorting = false;
};
