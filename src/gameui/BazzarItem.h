#pragma once
// The quick-buy prompt for a lacking item. The bazaar's price service is not there yet, so the
// prompt goes straight to the where-to-get panel when the item has ways to get it; the
// player's quick-buy choice is kept in the user settings.
class CBazzarItem {
public:
    static constexpr const char* kDefaultKey = "bazzar_default";

    static CBazzarItem* instance();
    // Remembers the count and opens the where-to-get panel of the item (when it has ways).
    void Open(int itemDataId, int count);
    // The quick-buy page (comes with the bazaar).
    void show();
    // Whether a lacking item should open on the quick-buy page.
    static bool isBazzarDefault();
    // Stores the choice and shows or hides the tick "dot21" of "itemyindao.ui".
    static void setBazzarDefault(bool on);

    int getItemId() const { return m_itemId; }
    int getCount() const { return m_count; }

private:
    int m_itemId = 0;
    int m_count = 0;
};
