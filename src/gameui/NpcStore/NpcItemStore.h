#pragma once
// The NPC item store inside the small bag: goods paid with another item, on up to two pages
// of a two-column grid; each good is bought one piece at a time after a question.
#include <memory>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;
struct ItemData;
enum enMSG : int;

struct NpcItemStoreItemData {
    int payItemId = 0;
    int itemId = 0;
    int price = 0;
    int flag = 0;
};

struct NpcItemStorePageData {
    int key = 0;  // the paying item of the page's first entry; 0: no page
    std::vector<NpcItemStoreItemData> entries;
};

class CNpcItemStoreCell {
public:
    CNpcItemStoreCell() = default;
    ~CNpcItemStoreCell();
    CNpcItemStoreCell(const CNpcItemStoreCell&) = delete;
    CNpcItemStoreCell& operator=(const CNpcItemStoreCell&) = delete;
    // Builds and fills the cell; whether the paying item's icon could be shown.
    bool loadItemInfo(int index, int itemId, int price, int flag, int payItemId);

    UI* root = nullptr;
    int payItemId = 0;
    int itemId = 0;
    int price = 0;
    bool flag = false;
    const ItemData* row = nullptr;
    UI* frame = nullptr;
};

class CNpcItemStore : public panelroot::Life<CNpcItemStore> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kPages = 2;

    int init();
    void unInit();
    void GetNPCItemStoreItemList(const pk::GetNPCItemStoreItemListAck& msg);
    void loadData(int page);
    void deleteStorePageData();
    void showSelectedCell(int index);
    void buyItemIntItemStore();
    // Sends the purchase the question box asked for.
    void confirmBuy();
    int getBuyItemId() const;
    int getSelectedCell() const { return m_selected; }
    int getShownPage() const { return m_shownPage; }
    void showItemTips();
    void CloseSelected();
    void updataUseItemNumber();
    int getStoreId() const { return m_storeId; }
    void setStoreId(int id) { m_storeId = id; }
    const NpcItemStorePageData& getPage(int p) const { return m_pages[p < 0 || p >= kPages ? 0 : p]; }
    int getCellCount() const { return int(m_cells.size()); }
    CNpcItemStoreCell* getCell(int i) {
        return i >= 0 && i < getCellCount() ? m_cells[size_t(i)].get() : nullptr;
    }
    UI* getRoot() const { return m_root; }
    UI* getFrame() const { return m_frame; }

    CNpcItemStore(const CNpcItemStore&) = delete;
    CNpcItemStore& operator=(const CNpcItemStore&) = delete;

private:
    CNpcItemStore() = default;
    ~CNpcItemStore();
    void clearGrid();
    const CNpcItemStoreCell* selectedEntry() const;

    NpcItemStorePageData m_pages[kPages];
    int m_shownPage = -1;
    int m_selected = -1;
    int m_storeId = 0;
    UI* m_root = nullptr;
    UI* m_grid = nullptr;
    UI* m_frame = nullptr;
    std::vector<std::unique_ptr<CNpcItemStoreCell>> m_cells;
};

void OnBtnShowStorePage(UI* widget, void* data);
void onSelectCellDownInItemStore(UI* widget, void* index);
void onSelectItemInItemStore(UI* widget, void* index);
void onPlayerBuyItemInItemStore(UI* widget, void* index);
void OnBtnBuyItemInItemStoreYES(enMSG answer, void* data1, void* data2);

namespace pk {
void OnGetNPCItemStoreItemListAck(GetNPCItemStoreItemListAck* msg);
}  // namespace pk
