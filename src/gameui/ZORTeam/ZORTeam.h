#pragma once
// Up to three companion teams and their power.

#include <vector>

#include "protocol/player_fwd.h"

struct PetTeamItem {
    int team = 0;
    std::vector<int> members;
};

struct petTeamData {
    int index = 0;
    std::vector<int> members;
    int power = 0;
    std::vector<int> combinations;
};

class CZORTeam {
public:
    static CZORTeam* Instace();
    virtual ~CZORTeam() = default;
    void unInit();
    void show(bool visible);
    const petTeamData* getPetTeamData(int teamIndex) const;
    // Team numbers 1 to 3 from the roster.
    void setPetTeamInfo(const std::vector<PetTeamItem>& teams);
    void setPetTeamInfo(pk::GS2U_SetPetTeamResult* reply);
};
