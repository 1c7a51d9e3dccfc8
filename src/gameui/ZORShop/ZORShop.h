#pragma once
// The companion shop: the shop page's cells ("ZORStorelist.ui") and their purchase, the
// all-items view ("ZORStore_yulan.ui"), the lucky-draw panel ("ZORStore2.ui") with its milestone
// gifts, the lucky-draw result window ("ZORStore_jiesuan.ui") and the gift page of the companion
// window ("ZOR_ZLMain.ui"). Main thread only.

#include <map>
#include <utility>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
class UIScrollView;
struct ItemData;

// One cell of the shop page; the page owns the object, its list owns the widget.
class CZORShopItem {
public:
    CZORShopItem();
    ~CZORShopItem();
    void setData(int index, int shopRowId);
    void setIsBuyed(bool bought);
    UI* getRoot() const { return root; }
    int getShopRowId() const { return shopRowId; }

private:
    void init();
    UI* root = nullptr;
    int shopRowId = 0;
};

void onBuyZORItem(UI* widget, void* shopRowId);
void MsgBuyItem(enMSG answer, void*, void* shopRowId);

// Every shop row marked for display, six to a row.
class CZORShopView : public panelroot::Life<CZORShopView> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kPerRow = 6;

    void unInit();
    void show(bool show);
    void loadItem();
    UI* getRoot() const { return root; }
    const std::map<int, UI*>& getCells() const { return cells; }

private:
    void init();
    bool m_failed = false;  // the layout could not be read: not again until unInit
    UI* root = nullptr;
    UIScrollView* list = nullptr;
    std::map<int, UI*> cells;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CZORShopView::unInit, panelroot::When::Always>;
};

// The lucky-draw panel: shop type 0 (bound money, free draws) or 1 (gold, milestones).
class CZORShop : public panelroot::Life<CZORShop> {
    friend struct panelroot::LifeAccess;

public:
    void unInit();
    void show(bool show, int shopType);
    void updateShopInfo();
    // The labels follow player variable 52 for the whole run.
    static void listenToModels();
    void update(float dt);
    void setBonusItem(int slot, int itemId, int count);
    int getShopType() const { return shopType; }
    UI* getRoot() const { return root; }
    UI* getMilestones() const { return milestones; }
    // The draw kind sent to the server and the buy type the companion window keeps.
    static int drawKind(int shopType) { return shopType == 0 ? 1 : 2; }
    static int buyType(int shopType, int button);
    // What the milestone label n (1 to 4) shows for progress v: filled and segment size.
    static void milestone(int n, int v, int& filled, int& size);

private:
    void init();
    bool m_failed = false;
    UI* root = nullptr;
    UI* milestones = nullptr;
    int shopType = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CZORShop::update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&CZORShop::unInit, panelroot::When::Always>;
};

void onCloseZORShop(UI*, void*);
void onZORShopBuy(UI* widget, void* button);
void MsgZORShopBuy(enMSG answer, void*, void* button);

// The items a lucky draw won, flying into their cells.
class CShopItemGetUI : public panelroot::Life<CShopItemGetUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr float kFlyTime = 1.5f;

    struct ItemIconData {
        float targetX = 0.f;
        float targetY = 0.f;
        UI* cell = nullptr;
        int order = 0;
        bool placed = true;
    };

    void unInit();
    void updateItemInfo(pk::GS2U_LuckyDrawGift* msg);
    void update(float dt);
    void show(bool show);
    int getShopStytle() const { return shopStyle; }
    bool isShown() const { return shown; }
    float getTimer() const { return timer; }
    UI* getRoot() const { return root; }
    const std::vector<ItemIconData>& getIcons() const { return icons; }

private:
    void init();
    void drawItem(UI* cell, int itemId, int count, int order, bool fly);
    bool m_failed = false;
    UI* root = nullptr;
    std::vector<ItemIconData> icons;
    float timer = 0.f;
    bool shown = false;
    int shopStyle = 1;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CShopItemGetUI::update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&CShopItemGetUI::unInit, panelroot::When::Always>;
};

void onCloseShopItemGet(UI*, void*);
void onBuyAgain(UI*, void*);

struct GiftItemData {
    int itemId = 0;
    int petDataId = 0;
    int giftLevel = 0;
};

// One gift item kind on the gift page.
class CPetGiftItem {
public:
    CPetGiftItem();
    ~CPetGiftItem();
    void setData(int index, const GiftItemData* data);
    UI* getRoot() const { return root; }
    const GiftItemData& getData() const { return data; }

private:
    void init();
    UI* root = nullptr;
    GiftItemData data;
};

// The gift page of the companion window: gifts raise a companion's gift level.
class CPetGiftUI : public panelroot::Life<CPetGiftUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kFirstGift = 7051;
    static constexpr int kLastGift = 7056;
    static constexpr int kAutoGiveMax = 10;

    virtual ~CPetGiftUI();
    virtual int getSelectPetID() const { return selectPetId; }
    virtual void setSelectPetID(int id) { selectPetId = id; }
    void unInit();
    void setPet(int petDataId);
    void updatePetData();
    void giveGiftAuto();
    // What an automatic give sends for the bag counts of the six gift items: (item, count)
    // pairs, lower item ids first, ten items at most.
    static std::vector<std::pair<int, int>> autoGiveList(const int (&counts)[6]);
    bool isInit() const { return m_initialised; }
    UI* getPage() const { return page; }
    const std::vector<CPetGiftItem*>& getCells() const { return cellItems; }

private:
    CPetGiftUI() = default;
    void init();
    void clearCells();
    int selectPetId = 0;
    UI* page = nullptr;
    UIScrollView* list = nullptr;
    std::vector<GiftItemData> gifts;
    std::vector<CPetGiftItem*> cellItems;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CPetGiftUI::unInit, panelroot::When::Always>;
};

void onGiveGiftAuto(UI*, void*);
void onShowAllPet(UI*, void*);
void onGiveGift(UI*, void* itemId);
