#include "gameui/HeadWearUI.h"

CHeadWearUI* CHeadWearUI::instance() {
    static CHeadWearUI panel;
    return &panel;
}

// Skeleton: the headwear panel comes with its own change.
void CHeadWearUI::init() {}
void CHeadWearUI::uninit() {}
void CHeadWearUI::show(bool) {}
void CHeadWearUI::updateUI() {}
const pk::Clothes* CHeadWearUI::getHeadServerData(int) const {
    return nullptr;
}
void CHeadWearUI::updatePlayerHeadList(const pk::GS2U_ClothesList*) {}
void CHeadWearUI::updatePlayerHead(const pk::Clothes*) {}
void CHeadWearUI::equipHead(const pk::GS2U_EquipClothesResult*) {}
void CHeadWearUI::updateHeroHeadAnimation() {}
