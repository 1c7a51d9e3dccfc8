#pragma once
// The hang-up maps: the chosen map and its start point, and the flight there.

struct GuaJiMapInfo {
    int mapId = 0;
    int x = 0;
    int y = 0;
};

class CKnightIsland {
public:
    static CKnightIsland* instance();
    static CKnightIsland* existing();
    static void releaseIfBuilt();
    void SetMapInfo(GuaJiMapInfo& info);
    const GuaJiMapInfo& getMapInfo() const;
    void FlytoMap();
};
