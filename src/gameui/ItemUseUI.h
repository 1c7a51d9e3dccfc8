#pragma once
// The modal use-count dialog: how many pieces of a stack an action takes. It calls the
// caller back with the count and does no item action itself.

#include "UI/UI/PanelLife.h"

class ClientItem;
class UI;

using ItemUseCallback = int (*)(const ClientItem* item, int count, void* userData);

class ItemUseUI : public panelroot::Life<ItemUseUI> {
    friend struct panelroot::LifeAccess;

public:
    // False (nothing shown) for a null item.
    static bool show(const ClientItem* item, int amount, int limit, ItemUseCallback callback, void* userData,
                     bool ignoreLimit);
    // The maximum count, 0 when negative.
    static int GetMaxNum();
    // Calls back with the shown item when it is still known; an item destroyed meanwhile
    // is not handed on.
    static void onUseItemFun(int count);
    static void Close();
    // The count the field shows.
    static int getCount();

private:
    ItemUseUI() = default;
    ~ItemUseUI() { m_max = 0; }
    ItemUseCallback m_callback = nullptr;
    int m_itemIdentifier = 0;  // resolved through the item registry when the count is confirmed
    int m_max = 0;
    void* m_userData = nullptr;
};

void OnItemUseUIClose(UI* widget, void* data);
void OnItemUseUIYes(UI* widget, void* data);
void OnSetMax(UI* widget, void* data);
void OnAddItem(UI* widget, void* data);
void OnReduceItem(UI* widget, void* data);
