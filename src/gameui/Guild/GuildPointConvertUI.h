#pragma once
// The guild point exchange ("Guild_fubendh.ui"): the goods bought with guild dungeon points, one
// "Guild_fubendh1.ui" row each, and the points the dungeon page keeps. The list comes from the
// server each time the window is asked for. Main thread only.

#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/guild_fwd.h"

class UI;
class UIScrollView;

// One row of the exchange list.
class CGuildConvertItemListUI {
public:
    static constexpr int kEquipmentTypes[3] = {15, 16, 17};

    CGuildConvertItemListUI();
    ~CGuildConvertItemListUI();
    void InitUI();
    void setData(const pk::GuildShopItem* item);
    UI* getRoot() const { return root; }

private:
    UI* root = nullptr;
    UI* exchangeButton = nullptr;
    UI* iconCell = nullptr;
    UI* priceText = nullptr;
};

class CGuildPointConvertUI : public panelroot::Life<CGuildPointConvertUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kRowGap = 10;

    // The rows go with the window at exit; their widgets stay with the UI tree.
    ~CGuildPointConvertUI();

    void init();
    void UnInit();
    void ShowMainUI(bool show);
    void UpdateList(const pk::GS2U_GuildExchangeShop* msg);
    void UpdatePoints(int points);
    void RelaseActsList();

    UI* getRoot() const { return root; }
    const std::vector<CGuildConvertItemListUI*>& getRows() const { return rows; }

private:
    CGuildPointConvertUI() = default;
    UI* root = nullptr;
    UI* pointsText = nullptr;
    UIScrollView* list = nullptr;
    std::vector<CGuildConvertItemListUI*> rows;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CGuildPointConvertUI::UnInit, panelroot::When::Always>;
};

void OnBtnToConvertGuildItem(UI* widget, void* data);
