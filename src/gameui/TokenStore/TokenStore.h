/*
 * Holds the state of the store window in parallel arrays indexed by tab, so goods, widgets and
 * selection of one tab share an index from 0 to 2. The cells are owned here and hold a reference
 * to their widgets, while the other widget pointers are merely borrowed from the window.
 */
#pragma once
// The token store inside the small bag: three tabs of goods, each paid with one of the three
// token items; one piece per purchase, confirmed in a question box.
#include <memory>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
struct ItemData;
enum enMSG : int;

class TokenStoreItemCell {
public:
    TokenStoreItemCell() = default;
    ~TokenStoreItemCell();
    // The destructor releases the widget, so a copy would release the same reference a second
    // time.
    TokenStoreItemCell(const TokenStoreItemCell&) = delete;
    TokenStoreItemCell& operator=(const TokenStoreItemCell&) = delete;
    bool loadUI(int index);
    void loadItemInfo(int itemId, int price, int kind, int flag);

    int itemId = 0;
    int price = 0;
    int kind = 0;
    bool flag = false;
    // Null until loadItemInfo finds the item; a cell without it can't be bought.
    const ItemData* row = nullptr;
    UI* widget = nullptr;
    // A child inside the widget, without a reference of its own.
    UI* icon = nullptr;
};

class TokenStore : public panelroot::Life<TokenStore> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kTabs = 3;

    void init();
    void unInit();
    bool loadUI();
    void onList(const pk::GetTokenStoreItemListAck& msg);
    void showTokenItemListPage(int tab);
    void selectCell(int index);
    void updateItemInfo();
    void CloseSelected();
    void showItemTips();
    void buyTonkenItem();
    void confirmBuy();
    void OnBuyTonkenItemAck(int result);

    int getStoreId() const { return m_storeId; }
    void setStoreId(int id) { m_storeId = id; }
    int getCurrentTab() const { return m_currentTab; }
    int getSelectedIndex(int tab) const { return validTab(tab) ? m_selectedIndex[tab] : -1; }
    int getCellCount(int tab) const { return validTab(tab) ? m_counts[tab] : 0; }
    TokenStoreItemCell* getCell(int tab, int i);
    int getBuyItemId() const { return m_buyItemId; }
    UI* getRoot() const { return m_window; }
    // The item id of the token that pays for a tab's goods.
    static int tokenOfTab(int tab);

    TokenStore(const TokenStore&) = delete;
    TokenStore& operator=(const TokenStore&) = delete;

private:
    TokenStore() = default;
    ~TokenStore();
    // Also filters the token types that come in with the server's list, before they are used as an
    // index.
    static bool validTab(int tab) { return tab >= 0 && tab < kTabs; }
    void freeCells();
    void shortOfTokens(int tab);

    int m_storeId = 0;
    // The item the question box asks about; confirmBuy sends this one.
    int m_buyItemId = 0;
    UI* m_window = nullptr;
    int m_buyCount = 1;
    // The array type knows no length, so m_counts must change together with it.
    std::unique_ptr<TokenStoreItemCell[]> m_cells[kTabs];
    int m_counts[kTabs] = {0, 0, 0};
    UI* m_lists[kTabs] = {nullptr, nullptr, nullptr};
    UI* m_tabButtons[kTabs] = {nullptr, nullptr, nullptr};
    UI* m_chooseFrames[kTabs] = {nullptr, nullptr, nullptr};
    bool m_hasSelection[kTabs] = {false, false, false};
    // -1 goes together with a false m_hasSelection; the code sets both in the same place.
    int m_selectedIndex[kTabs] = {-1, -1, -1};
    int m_currentTab = 0;
};

void OnBtnTokenStoreShowPage(UI* widget, void* data);
void onSelectTokenCellDown(UI* widget, void* index);
void OnBtntokenStoreBuyItem(UI* widget, void* data);
void MSGBoxOnBuyItemByToken(enMSG answer, void* data1, void* data2);

namespace pk {
void OnGetTokenStoreItemListAck(GetTokenStoreItemListAck* msg);
}  // namespace pk
