#pragma once
// Treasure hunts: the hunt page, choosing a team for a hunt and the results.

#include "protocol/player_fwd.h"

class CZORDiscovery {
public:
    static CZORDiscovery* Instace();
    void unInit();
    void update();
};

class CChooseZORTeam {
public:
    static CChooseZORTeam* Instace();
    void unInit();
    void updateTeamInfo();
};

class CDiscoveryResult {
public:
    static CDiscoveryResult* Instace();
    void unInit();
    void updateDiscoveryResult(pk::GS2U_TreasureInfoList* msg);
    void setDiscoveryResult(pk::GS2U_teamTreasureList* msg);
};
