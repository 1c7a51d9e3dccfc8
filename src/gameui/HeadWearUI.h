#pragma once
// The headwear panel ("shizhuang.ui"): the headwear the hero's camp can wear, owned levels, the
// bonuses of the current and next level, wearing, taking off and upgrading. It keeps the index
// of the worn headwear, from which the hero's head look is drawn.
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

// One headwear of the strip ("shizhuang_list.ui").
class CHeadWearItem {
public:
    CHeadWearItem();
    ~CHeadWearItem();
    void init();
    void uninit() {}
    void setSelect(bool on);
    void setData(int position, int index, int level);
    UI* widget() const { return m_widget; }
    int position() const { return m_position; }
    int index() const { return m_index; }
    int width() const { return m_width; }

private:
    UI* m_widget = nullptr;
    int m_position = 0;
    int m_index = 0;
    int m_width = 0;
};

class CHeadWearUI : public panelroot::Life<CHeadWearUI> {
    friend struct panelroot::LifeAccess;

public:
    // The rows go with the panel at exit: each gives back its hold on its widget, which the UI
    // tree (never destroyed) still owns while it is in the list.
    ~CHeadWearUI();
    void init();
    void uninit();
    void show(bool on);
    bool isInitialised() const { return m_initialised; }
    UI* root() const { return m_root; }
    const std::vector<CHeadWearItem*>& rows() const { return m_rows; }
    void loadWearList();
    void selectHead(int index);
    // Material counts follow the bag.
    void updateUI();
    void updatePlayerData(int index);
    void updatePlayerWear(UI* container, int index, int level);
    // The worn headwear index (0 for none) and the owned record of an index, or null.
    int getEquipHead() const { return m_equipHead; }
    int getSelectHead() const { return m_selectHead; }
    const pk::Clothes* getHeadServerData(int index) const;
    void updatePlayerHeadList(const pk::GS2U_ClothesList* msg);
    void updatePlayerHead(const pk::Clothes* record);
    void equipHead(const pk::GS2U_EquipClothesResult* msg);
    void updateHeroHeadAnimation();

private:
    void showChosen();

    UI* m_root = nullptr;
    std::vector<CHeadWearItem*> m_rows;
    UI* m_list = nullptr;
    int m_selectHead = -1;
    int m_equipHead = 0;
    std::vector<pk::Clothes> m_owned;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CHeadWearUI::uninit, panelroot::When::Always>;
};

void onCloseHeadWear(UI* button, void* data);
void onChangeWear(UI* button, void* data);
void onTakeOffWear(UI* button, void* data);
void onUpWear(UI* button, void* data);
void onSelectHead(UI* button, void* data);
