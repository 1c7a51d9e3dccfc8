#pragma once
// The companion shop's cells, all-items view and exchange shop, the lucky-draw result window and
// the gift page.

#include "protocol/player_fwd.h"

class UI;

class CZORShopItem {
public:
    CZORShopItem();
    ~CZORShopItem();
    void setData(int index, int shopRowId);
    void setIsBuyed(bool bought);
    UI* getRoot() const { return root; }

private:
    UI* root = nullptr;
};

class CZORShopView {
public:
    static CZORShopView* Instace();
    void unInit();
    void show(bool show);
};

class CZORShop {
public:
    static CZORShop* Instace();
    void unInit();
    void show(bool show, int shopType);
    void updateShopInfo();
    void update(float dt);
};

class CShopItemGetUI {
public:
    static CShopItemGetUI* Instace();
    void unInit();
    void updateItemInfo(pk::GS2U_LuckyDrawGift* msg);
    void update(float dt);
};

class CPetGiftUI {
public:
    static CPetGiftUI* Instace();
    void unInit();
    void setPet(int petDataId);
    void updatePetData();
};
