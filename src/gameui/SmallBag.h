#pragma once
// The compact copy of the bag shown beside the storage and the NPC, token and NPC item
// stores, in the shared frame "TradeMainBag.ui".
#include <memory>

#include "UI/UI/PanelLife.h"

class UI;
class ItemCell;
class ClientItem;
enum enMSG : int;

enum SmallBagState {
    SmallBagState_Storage = 0,
    SmallBagState_NpcStore = 1,
    SmallBagState_TokenStore = 2,
    SmallBagState_NpcItemStore = 3,
};

// The bag's cell sheet ("TradeMainBagCell.ui") in another window's scroll view of viewHeight sits
// lower there than in the small bag: a first row left above the view's top could never be
// scrolled to, so the sheet comes down until that row (and the selection frame around it) is
// inside.
void keepSheetsFirstRowInView(UI* sheet, int viewHeight);

class SmallBag : public panelroot::Life<SmallBag> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kCells = 140;
    void init();
    void release();
    bool loadUI();
    void loadBagPageItemCells();
    // 0 storage, 1 NPC store, 2 token store, 3 NPC item store.
    void showSamllBag_State(int state);
    void closeSmallBag();
    // Copies the bag page into the cells (only while shown).
    void updateBagItemInfo();
    void updateMoneyUI();
    void updateTokenUI();
    bool setSmallClientItem(ClientItem* item);
    void SmallonSelectedChange(ItemCell* cell);
    void smallShowSelUI(ItemCell* cell);
    void CloseSmallBagSelected();
    // The selected item's one-line summary; null hides it.
    void updateItemShortInfoUI(ItemCell* cell);
    void setSelectedIndex(int index) { m_selectedIndex = index; }
    int getSelectedIndex() const { return m_selectedIndex; }
    bool isShown() const { return m_isShown; }
    int getState() const { return m_state; }
    bool isValidCell(int i) const { return i >= 0 && i < kCells; }
    ItemCell* getCell(int i);
    ItemCell* getSelectedCell() { return getCell(m_selectedIndex); }
    UI* getRootUI() const { return m_rootUI; }
    UI* getMoneyUI() const { return m_moneyUI; }
    UI* getTokenUI() const { return m_tokenUI; }

    SmallBag(const SmallBag&) = delete;
    SmallBag& operator=(const SmallBag&) = delete;

private:
    SmallBag() = default;
    ~SmallBag();
    UI* cellTree() const;
    UI* itemLine() const;

    UI* m_rootUI = nullptr;
    UI* m_tokenUI = nullptr;
    UI* m_moneyUI = nullptr;
    int m_selectedIndex = -1;
    int m_state = SmallBagState_Storage;
    bool m_isShown = false;
    std::unique_ptr<ItemCell[]> m_itemCells;
    static constexpr auto kReleaseStep = &SmallBag::release;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&SmallBag::release, panelroot::When::BuildFirst>;
};

void OnBtnCloseSmallBag(UI* widget, void* data);
void OnBtnPlayerSmallBagDetail(UI* widget, void* data);
void OnBtnPlayerSmallBagOrder(UI* widget, void* data);
void onPlayerSmallBagItemCellClick(UI* widget, void* data);
// The sell action: also the sell button of the item and equipment tooltips.
void OnBtnHandleEvents(UI* widget, void* data);
void MSGBoxOnSellItem(enMSG answer, void* item, void* data);
