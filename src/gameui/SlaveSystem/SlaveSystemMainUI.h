#pragma once
// The coolie window: masters, coolies, interaction, history and the fight flow on map 888.

#include <cstdint>
#include <string>

class CSlaveSystemMainUI {
public:
    static constexpr int kFightMap = 888;
    static CSlaveSystemMainUI* instance();
    static CSlaveSystemMainUI* existing();
    static void releaseIfBuilt();
    void ShowMainUI(bool show);
    // Once a frame from the main screen.
    void Update(float dt);
    // The map-change handler on the fight map.
    void SendToFightReady();
    // The actor the coolie fight is against.
    int64_t GetAttactID() const;
};

// The player the latest coolie action aimed at.
extern int64_t gSlaveSystemTargetID;
extern std::string gSlaveTargetName;
