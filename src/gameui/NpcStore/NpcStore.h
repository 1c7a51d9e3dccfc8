#pragma once
// The NPC store inside the small bag: the store page (a two-column grid of the NPC's goods,
// bought for money through a count dialog) and the buy-back page (the last ten items the hero
// sold). Its purchase result handler also answers the token and item stores.
#include <cstdint>
#include <memory>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
class ClientItem;
struct ItemData;
enum enMSG : int;

// One grid cell of either page. It holds its widget tree and takes it out of the grid when it
// goes.
class NpcStoreItemCell {
public:
    NpcStoreItemCell() = default;
    ~NpcStoreItemCell();
    NpcStoreItemCell(const NpcStoreItemCell&) = delete;
    NpcStoreItemCell& operator=(const NpcStoreItemCell&) = delete;

    bool loadUI(int index);
    void loadItemInfo(int itemId, int price, int flag);
    void loadBackItemInfo(ClientItem* item);

    int itemId = 0;
    int price = 0;       // unit price, or amount x the table price for a buy-back entry
    int remainTime = 0;  // the buy-back item's expiry (0 none)
    const ItemData* row = nullptr;
    int64_t serverId = 0;  // buy-back entries only
    int amount = 0;
    UI* root = nullptr;
    UI* icon = nullptr;
};

class NpcStore : public panelroot::Life<NpcStore> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kBuyBackCells = 10;
    static constexpr int kPageStore = 0;
    static constexpr int kPageBuyBack = 1;

    int init();
    int loadUI();
    void loadNpcStoreUI();
    void unInit();

    // Asks the server for the store's goods; the window opens when they arrive.
    void updateUI(int storeId);
    void selectCell(int index);
    void backBuyselectCell(int index);
    void updateItemInfo();
    void CloseSelected();
    void showItemTips();
    void showM_buyNumberUI();
    void changeNumberOfBuy();
    void buyBack();
    // The confirm button's checks and request.
    void confirmBuy();
    void hideBuyNumberUI();
    void showStorePage();
    void showBuyBackPage();

    void SetSelectItmId(int id) { m_selectItemId = id; }
    int GetSelectItemId() const { return m_selectItemId; }
    void initCellArray(int n);
    void deleteItemCellArray();

    void onStoreList(const pk::GetNpcStoreItemListAck& msg);
    void onBuyBackList(const pk::GetNpcStoreBackBuyItemListAck& msg);
    void onBuyResult(int result);

    int getStoreId() const { return m_storeId; }
    void setStoreId(int id) { m_storeId = id; }
    int getBuyCount() const { return m_buyCount; }
    int getPage() const { return m_page; }
    int getSelectedIndex() const { return m_selected; }
    int getSelectedBackIndex() const { return m_selectedBack; }
    int getCellCount() const { return m_cellCount; }
    NpcStoreItemCell* getCell(int i);
    NpcStoreItemCell* getBackCell(int i);
    UI* getRoot() const { return m_root; }
    UI* getNumberRoot() const { return m_numRoot; }

    NpcStore(const NpcStore&) = delete;
    NpcStore& operator=(const NpcStore&) = delete;

private:
    NpcStore() = default;
    ~NpcStore();
    void placeFrame(UI* frame, const NpcStoreItemCell& cell);
    void dropBackItems();

public:
    // The selection frame of a page (0 store, 1 buy-back), inside its grid.
    UI* chooseFrame(int page) const;

private:
    int m_storeId = 0;
    UI* m_root = nullptr;
    UI* m_numRoot = nullptr;
    int m_buyCount = 1;
    int m_page = kPageStore;
    std::unique_ptr<NpcStoreItemCell[]> m_cells;
    int m_cellCount = 0;
    std::unique_ptr<NpcStoreItemCell[]> m_backCells;
    int m_selected = -1;
    int m_selectedBack = -1;
    UI* m_numIcon = nullptr;
    int m_shownCount = -1;  // the count the dialog's texts show
    int m_selectItemId = 0;
    // The registry's items made for the buy-back list, dropped with the next list.
    std::vector<int> m_backItemIds;
};

void onSelectCellDown(UI* widget, void* index);
void OnBtnNpcStoreShowBuyBackPage(UI* widget, void* data);
void OnBtnNpcStoreShowStorePage(UI* widget, void* data);
void OnBtnShowM_buyNumberUI(UI* widget, void* data);
void OnBtnNpcStoreBuy(UI* widget, void* data);
void OnbBitCloseM_buyNumberUI(UI* widget, void* data);
bool OnBtnNpcStoreScrollDrag(UI* widget, float dt);

namespace pk {
void OnGetNpcStoreItemListAck(GetNpcStoreItemListAck* msg);
void OnBuyItemAck(BuyItemAck* msg);
void OnGetNpcStoreBackBuyItemListAck(GetNpcStoreBackBuyItemListAck* msg);
}  // namespace pk
