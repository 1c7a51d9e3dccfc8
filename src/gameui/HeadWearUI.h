#pragma once
// The headwear panel ("shizhuang.ui"): the headwear the hero's camp can wear, owned levels, the
// bonuses of the current and next level, wearing, taking off and upgrading. It keeps the index
// of the worn headwear, from which the hero's head look is drawn.
#include <vector>

#include "protocol/player.h"

class UI;

class CHeadWearUI {
public:
    static CHeadWearUI* instance();

    void init();
    void uninit();
    void show(bool on);
    // Material counts follow the bag.
    void updateUI();
    // The worn headwear index (0 for none) and the owned record of an index, or null.
    int getEquipHead() const { return m_equipHead; }
    int getSelectHead() const { return m_selectHead; }
    const pk::Clothes* getHeadServerData(int index) const;
    void updatePlayerHeadList(const pk::GS2U_ClothesList* msg);
    void updatePlayerHead(const pk::Clothes* record);
    void equipHead(const pk::GS2U_EquipClothesResult* msg);
    void updateHeroHeadAnimation();

private:
    bool m_inited = false;
    int m_equipHead = 0;
    int m_selectHead = 0;
    std::vector<pk::Clothes> m_owned;
};
