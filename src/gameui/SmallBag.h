#pragma once
// The compact copy of the bag shown beside the storage and the NPC, token and NPC item
// stores, in the shared frame "TradeMainBag.ui".
class UI;
class ItemCell;
class ClientItem;
enum enMSG : int;

class SmallBag {
public:
    static SmallBag* instance();
    void init();
    void release();
    // 0 storage, 1 NPC store, 2 token store, 3 NPC item store.
    void showSamllBag_State(int state);
    void closeSmallBag();
    void updateBagItemInfo();
    void updateMoneyUI();
    void updateTokenUI();
    void CloseSmallBagSelected();
    void setSelectedIndex(int index) { m_selectedIndex = index; }
    int getSelectedIndex() const { return m_selectedIndex; }
    bool isShown() const { return m_isShown; }

private:
    SmallBag() = default;
    bool m_initialised = false;
    bool m_isShown = false;
    int m_selectedIndex = -1;
};

// The sell action: also the sell button of the item and equipment tooltips.
void OnBtnHandleEvents(UI* widget, void* data);
void MSGBoxOnSellItem(enMSG answer, void* item, void* data);
