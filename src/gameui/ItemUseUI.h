#pragma once
// The modal use-count dialog: how many pieces of a stack an action takes. It calls the
// caller back with the count and does no item action itself.
class ClientItem;
class UI;

using ItemUseCallback = int (*)(const ClientItem* item, int count, void* userData);

class ItemUseUI {
public:
    // False (nothing shown) for a null item.
    static bool show(const ClientItem* item, int amount, int limit, ItemUseCallback callback, void* userData,
                     bool ignoreLimit);
    static int GetMaxNum();
    static void onUseItemFun(int count);
    static void Close();
};

void OnItemUseUIClose(UI* widget, void* data);
void OnItemUseUIYes(UI* widget, void* data);
void OnSetMax(UI* widget, void* data);
void OnAddItem(UI* widget, void* data);
void OnReduceItem(UI* widget, void* data);
