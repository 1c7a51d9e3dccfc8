#pragma once
// The where-to-get item panel ("itemyindao.ui"): the ways to get an item, each with a jump
// button, and the quick-buy tab.
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;
class UIScrollView;

// One way of the list, built from "itemyindao1.ui"; the list view owns the widget.
class CGetWayItem {
public:
    // Builds the row for way id; no widget for a way the table lacks.
    void creatItemUI(int id);
    UI* getUI() const { return m_ui; }

private:
    UI* m_ui = nullptr;
};

class CItemGetWayPanel : public panelroot::Life<CItemGetWayPanel> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    // Items whose quick-buy tab never shows (bound money and the like).
    static bool hidesBuyTab(int itemDataId);

    // The game's name for the accessor.
    static CItemGetWayPanel* Instace() { return instance(); }

    ~CItemGetWayPanel();
    void init();
    void uninit();
    // Fills and opens the panel; nothing for an item without a row or without ways.
    void show(int itemDataId, bool showBuyTab);
    // Rebuilds the rows for a way mask (bit i: way i, from 1).
    void addItemList(int mask);

    UI* getRoot() const { return m_root; }
    const std::vector<CGetWayItem*>& getRows() const { return m_rows; }
    int getItemId() const { return m_itemId; }

private:
    void clearRows();

    UI* m_root = nullptr;
    UI* m_wayTab = nullptr;
    UI* m_buyTab = nullptr;
    UIScrollView* m_list = nullptr;
    std::vector<CGetWayItem*> m_rows;
    int m_itemId = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CItemGetWayPanel::uninit, panelroot::When::Always>;
};

void OnBtnCloseItemGetWay(UI* widget, void* data);
void OnSelectShowUI(UI* widget, void* data);
void OnBtnShowBazzar(UI* widget, void* data);
void onOpenUI(UI* widget, void* wayId);
void openDaily(UI* widget, void* dailyId);
