#pragma once
// The one floating item tooltip, with its use-confirmation panel: a bag cell's item (with the
// use, destroy and sell buttons on the bag), any table row, and buy-back entries.
#include "engine/Geometry.h"

class UI;
class ItemCell;
struct ItemData;
struct BuffData;

class ItemTipsUI {
public:
    static ItemTipsUI* instance();
    void init();
    void unInit();
    void show(bool visible);
    // The tooltip of a cell's item; null closes it.
    void setSelectedCell(ItemCell* cell, bool withButtons);
    // A table row's tooltip at a rectangle; item id 0 closes it.
    void setSelectedCell(int itemDataId, const eng::Rect& rect, int seconds);
    void showItemTips(const ItemData* row, UI* anchor);
    void showIteminfoBackBuyList(int itemDataId, const eng::Rect& rect, int price, int expiry);
    void showBuffTips(const BuffData* buff, UI* anchor);
    ItemCell* getSelectedCell();
    int getSelectedItemIdentifier() const { return m_nSelectedItemIdentifier; }
    void update() {}
    void updatefloat(float dt);
    void ShowSecUI(ItemCell* cell);
    UI* getSecUI() const { return m_pSecUI; }

private:
    ItemTipsUI() = default;
    int m_nSelectedItemIdentifier = 0;
    UI* m_pSecUI = nullptr;
    bool m_bInited = false;
};

// Hides the tooltip.
void onTipsColse(UI* widget, void* data);
// Shows in the chat input the item of the tooltip.
void OnBtnShowItem(UI* widget, void* data);
// An item icon's tooltip: the item id is the user data, or the widget's own when null.
void OnShowItemTips(UI* widget, void* data);
