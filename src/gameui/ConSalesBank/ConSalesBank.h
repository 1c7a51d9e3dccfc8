#pragma once
// The consignment market: the market window with its filters and result pages, the sell page,
// the hero's own orders and another player's orders. The server keeps every order and does the
// paging; the client browses, lays out the page on screen and sends requests.
#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "gameui/Item/ItemCell.h"
#include "protocol/player_fwd.h"

class UI;
class UITree;
class UITreeItem;
class UIScrollView;
class UIEditNew;
class ClientItem;

struct BankLevelData {
    std::string name;
    int smallLevel = 0;
    int largeLevel = 0;  // 0: no level filter
};

struct BankData {
    std::string name;
    int value = 0;
};

struct BankTypeData {
    int bigType = -1;
    int smallType = -1;  // -1: the whole big category
};

// The client's copy of one order of any of the market's lists.
struct OrderItem {
    int64_t orderId = 0;
    int price = 0;
    int startTime = 0;  // server seconds
    int durationKind = 0;
    int64_t extra1 = 0;
    std::string sellerName;
    int64_t extra2 = 0;
    int itemDataId = 0;
    int count = 0;
    int itemType = 0;
    int quality = 0;
    int level = 0;
    int extra3 = 0;
    std::string itemName;
    int8_t currency = 0;  // 0 money, 1 gold
};

// The order being prepared on the sell page. The bag item is kept by its server id and looked
// up again when used: the bag may free the item while the page is open.
struct BankSellData {
    int64_t itemId = 0;
    int count = 0;
    int price = 0;
    int fee = 0;
    int durationKind = 0;
    int8_t currency = 0;
    // Keeps the duration and the currency.
    void reset() { itemId = 0, count = 0, price = 0, fee = 0; }
};

namespace consales {
constexpr int kOrdersPerPage = 12;
constexpr int kBagCells = 140;
constexpr int kFindInterval = 4;  // seconds between two searches with the find button
// Seconds an order of that duration runs; 0 for an unknown duration.
int durationSeconds(int kind);
// Pages of that many orders (12 a page).
int pageCount(int total);
// The remaining-time text of an order at that device-clock second ("%d" and text 115 for hours,
// 116 for minutes).
std::string remainingText(const OrderItem& order, int64_t now);
// The fee in money of a price for a duration (single precision, as the server computes it).
int sellFee(int price, int durationKind, int currency);
// The order record of a received one; the name comes from the item table.
OrderItem fromRecord(const pk::ConSalesItem& rec);
}  // namespace consales

class CConSalesBank : public panelroot::Life<CConSalesBank> {
    friend struct panelroot::LifeAccess;

public:
    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();
    virtual ~CConSalesBank();

    void init();
    void unInit();
    void Open();
    void Close();
    void ResetFindData();
    UI* GetMainUI() const { return m_root; }
    bool isInit() const { return m_initialised; }

    // Filters.
    void onLevelOption(const BankLevelData* option);
    void onOccOption(const BankData* option);
    void onQualityOption(const BankData* option);
    void onCategory(UITreeItem* item);
    void toggleMenu(int which);  // 0 level, 1 occupation, 2 quality

    // Search, result pages and buying.
    void onFindBtn();
    void onFindItems();
    void onTurnPage(int direction);
    void addOderToPage(const pk::ConSales_FindItems_Result* msg);
    void releaseOrder();
    void onOrderSelect(UITreeItem* row);
    void onBuyBtn();
    void onBuyItem();
    void onBuyItemResult(int result);

    // Sell page.
    void openSellPage();
    // The hero's money and bound money on the sell page.
    void updateMoneyLabels();
    void updateSelfBag();
    void onSelfCellSelect(int index);
    void onBankItemAboutBtn();
    void onSelfSell();
    void takeItem(const ClientItem* item, int count);
    void onChooseCurrency(int8_t currency);
    void onSellPriceBox();
    void onSellPrice(int value);
    void onSellDuration(int kind);
    void toggleDurationList();
    void updateSellUI(bool showPrice);
    void resetSellData();
    void onSellItem();
    void onGroundItemResult(int result);
    void closeSellPage();

    // Own orders.
    void openSelfSellUI();
    void addSelfSellOderToPage(const pk::ConSales_GetSelfSell_Result* msg);
    void releaseSelfSellOrder();
    void onTakeDownBtn();
    void onTakeDownItem();
    void onAllTakeDownBtn();
    void onAllTakeDownItem();
    void onAllTakeDownItemResult(int first, int result);
    void closeSelfSellUI();

    // Another player's orders.
    void onCheckPlayerItems(long long playerId, std::string name);
    void onCheckPlayerItemsResult(const pk::GS2U_CheckPlayerConSalesItem_Result* msg);
    void SetCheckPlayerItemsSelect(int index, long long orderId);
    void showCheckPlayerItemsUI(bool show);

    // State for the callers and tests.
    const BankLevelData& levelFilter() const { return m_levelFilter; }
    int occFilter() const { return m_occFilter; }
    int qualityFilter() const { return m_qualityFilter; }
    BankTypeData categoryFilter() const { return m_category; }
    int currentPage() const { return m_page; }
    int totalOrders() const { return m_total; }
    const std::list<OrderItem*>& foundOrders() const { return m_found; }
    const std::list<OrderItem*>& selfOrders() const { return m_selfOrders; }
    const std::vector<OrderItem>& viewedOrders() const { return m_viewed; }
    const BankSellData& sellData() const { return m_sell; }
    int selectedSellCell() const { return m_selectedCell; }
    int64_t selectedViewedOrder() const { return m_viewSelected; }
    const std::vector<BankLevelData>& levelOptions() const { return m_levels; }
    const std::vector<BankData*>& optionData() const { return m_options; }
    const std::vector<BankTypeData*>& categoryData() const { return m_categories; }
    UITree* resultTree() const { return m_resultTree; }
    UITree* selfOrderTree() const { return m_selfTree; }
    UI* sellPage() const { return m_sellPage; }
    UI* selfSellWindow() const { return m_selfWindow; }
    UI* checkWindow() const { return m_checkWindow; }
    // The bag item the sell data names, looked up again in the bag (null when gone).
    ClientItem* sellItem() const;
    ItemCell& sellCell(int i) { return m_cells[static_cast<size_t>(i)]; }

private:
    CConSalesBank();
    void buildMainWindow();
    void buildMenu(int group, int which);
    void buildCategories();
    void buildSellPage();
    void buildSelfSellWindow();
    void buildCheckWindow();
    void clearOptionData();
    void releaseRowPool();
    void fillOrderRow(UI* row, const OrderItem& order, bool withTime, int64_t now);

    bool m_searchOnOpen = true;
    UI* m_root = nullptr;
    UI* m_pageLabel = nullptr;
    UI* m_menuButtons[3] = {};
    UITree* m_menus[3] = {};
    UITree* m_categoryTree = nullptr;
    UIScrollView* m_categoryView = nullptr;
    UITree* m_resultTree = nullptr;
    UIScrollView* m_resultView = nullptr;
    UIEditNew* m_searchBox = nullptr;
    std::vector<BankLevelData> m_levels;
    BankLevelData m_levelFilter;
    int m_qualityFilter = -1;
    int m_occFilter = -1;
    BankTypeData m_category;
    std::vector<BankTypeData*> m_categories;
    std::vector<BankData*> m_options;

    int m_page = 0;
    int m_total = 0;
    std::list<OrderItem*> m_found;
    std::vector<UITreeItem*> m_rowPool;  // result rows, kept (retained) across pages
    unsigned int m_lastFind = 0;
    UITreeItem* m_lastTapped = nullptr;

    // Sell page.
    UI* m_sellPage = nullptr;
    UI* m_priceBox = nullptr;
    UI* m_feeBox = nullptr;
    UI* m_durationLabel = nullptr;
    UI* m_sellIcon = nullptr;
    UI* m_sellSelected = nullptr;
    UI* m_moneyLabel = nullptr;
    UI* m_boundMoneyLabel = nullptr;
    UI* m_currencyMarks[4] = {};  // ChooseUI11, GameMoney12, ChooseUI12, GameGold11
    UITree* m_durationTree = nullptr;
    UIScrollView* m_sellCellsView = nullptr;
    std::array<ItemCell, consales::kBagCells> m_cells{};
    int m_selectedCell = -1;
    BankSellData m_sell;

    // Own orders.
    UI* m_selfWindow = nullptr;
    UIScrollView* m_selfList = nullptr;
    UITree* m_selfTree = nullptr;
    std::list<OrderItem*> m_selfOrders;

    // Another player's orders.
    UI* m_checkWindow = nullptr;
    UI* m_checkName = nullptr;
    UIScrollView* m_checkGrid = nullptr;
    UI* m_checkFrame = nullptr;
    int64_t m_viewSelected = 0;
    std::string m_viewName;
    int64_t m_viewId = 0;
    std::vector<OrderItem> m_viewed;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CConSalesBank::unInit>;
};
