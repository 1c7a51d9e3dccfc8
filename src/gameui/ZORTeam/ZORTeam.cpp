#include "gameui/ZORTeam/ZORTeam.h"

// Stubs until the module is built.
CZORTeam* CZORTeam::Instace() {
    static CZORTeam s;
    return &s;
}
void CZORTeam::unInit() {}
void CZORTeam::show(bool) {}
const petTeamData* CZORTeam::getPetTeamData(int) const {
    return nullptr;
}
void CZORTeam::setPetTeamInfo(const std::vector<PetTeamItem>&) {}
void CZORTeam::setPetTeamInfo(pk::GS2U_SetPetTeamResult*) {}
