#pragma once
// The hero's marriage: proposals, the wedding procession along its route, and the state other
// features read while the procession runs.

class WedingSystem {
public:
    static WedingSystem* instance();

    // True while the hero's wedding procession runs.
    static bool isInWedding();

    void update(float dt);
    void UniInit();
};
