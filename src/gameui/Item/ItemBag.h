#pragma once
// The hero's item containers, one page per item location (0 bag, 140 cells; 1 storage, 110;
// 2 temporary bag, 30; 9 companion bag, 49; 6 to 8 worn equipment and 3 to 5 unused, no
// cells), and the entry through which the server's item messages change them. The items
// themselves are the registry's (game/Item/ItemMgr) and what the containers hold is read from
// BagState; the pages draw them and act on taps.

#include <array>
#include <memory>

#include "UI/UI/PanelLife.h"
#include "game/Item/BagState.h"
#include "gameui/Item/ItemPage.h"

namespace pk {
struct PlayerBagInit;
struct PlayerGetItem;
struct PlayerDestroyItem;
struct PlayerItemLocationCellChanged;
struct PlayerItemAmountChanged;
struct PlayerItemParamChanged;
struct PlayerBagCellEnableChanged;
struct ItemBagCellSet;
struct PlayerBagOrderResult;
struct PlayerBagCellOpenResult;
struct PlayerStorageBagPassWordChanged;
struct PlayerUnlockTimesChanged;
}  // namespace pk

// instance() builds the pages whenever the bag is not built (again after release());
// existing() is the bag once built, else null, and never builds it.
class ItemBag : public panelroot::Life<ItemBag, panelroot::Rebuild::Never, panelroot::Keep::UntilExitOnUse> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    static constexpr int kPageCount = 10;
    static constexpr int kBagCells = BagState::kBagCells;
    static constexpr int kStorageCells = BagState::kStorageCells;
    static constexpr int kTempBagCells = BagState::kTempBagCells;
    static constexpr int kZORBagCells = BagState::kZORBagCells;

    // Adds its main-menu buttons (the world's life table runs this once).
    static void addMenuButtons();
    ~ItemBag();

    bool init();
    void release();
    bool isInitialized() const { return m_initialised; }

    static bool isValidLocation(int location) { return location >= 0 && location < kPageCount; }
    ItemPage* getItemPage(int location);
    ItemPage* getBagPage() { return getItemPage(ItemLocation_Bag); }
    ItemPage* getStoragePage() { return getItemPage(ItemLocation_Storage); }
    ItemPage* getTempBagPage() { return getItemPage(ItemLocation_TempBag); }
    ItemPage* getZORBagPage() { return getItemPage(ItemLocation_ZORBag); }
    ItemCell* getItemCell(int location, int cell);
    // The cell that shows this registered item now, or null (also when the bag was never built).
    static ItemCell* findItemCell(int identifier);
    // Bag plus temporary bag, expired stacks left out.
    int getItemCountInBag(int itemDataId);
    // Every page forgets its items (the registry is deleting them).
    void forgetItems();

    // Worn equipment (hero 6, mount 7, companion 8) goes, marked bound, to the store of the
    // panel that shows it; other items are left alone.
    static void handOverWorn(ClientItem& item);

    void onHeroCreated();
    void onGetedItem(ClientItem* item);
    void onItemAmountChanged(ClientItem* item, int oldAmount, int unused = 0);
    void doneDestroyItem(ClientItem* item, int unused = 0);

    // The item messages (their handlers pass the records on).
    void onBagInit(const pk::PlayerBagInit& msg);
    void onGetItem(const pk::PlayerGetItem& msg);
    void onDestroyItem(const pk::PlayerDestroyItem& msg);
    void onLocationCellChanged(const pk::PlayerItemLocationCellChanged& msg);
    void onAmountChanged(const pk::PlayerItemAmountChanged& msg);
    void onParamChanged(const pk::PlayerItemParamChanged& msg);
    void onCellEnableChanged(const pk::PlayerBagCellEnableChanged& msg);
    void onCellSet(const pk::ItemBagCellSet& msg);
    void onOrderResult(const pk::PlayerBagOrderResult& msg);
    void onCellOpenResult(const pk::PlayerBagCellOpenResult& msg);
    void onStoragePassWordChanged(const pk::PlayerStorageBagPassWordChanged& msg);
    void onUnlockTimesChanged(const pk::PlayerUnlockTimesChanged& msg);

    // The game-master command box is not part of the player's client: it builds no widgets, and
    // without them showing it does nothing and no command is ever sent.
    void createGetItemUI() {}
    // Shows or hides each widget of the box that exists.
    void showGetItemUI(bool show);
    // The edit field's text as a game-master command; "help" only shows text 67.
    void sendGetItem();

private:
    static constexpr auto kReleaseStep = &ItemBag::release;

    ItemBag();
    ItemBag(const ItemBag&) = delete;
    ItemBag& operator=(const ItemBag&) = delete;

    // Puts a new item on the page of its location; a refused item is destroyed again.
    bool placeNewItem(ClientItem*& item, const char* what);
    // A collect aim counts what the bags hold now; `lost` is an amount that just left them.
    void questProgress(const ClientItem& item, int lost);
    void refreshOwnedAmounts();
    void hideEmptyTempBag(const ItemPage* page);
    // A piece now worn: its panel, its effect and the bag's better/worse marks.
    void putOn(const ClientItem& item);

    std::array<std::unique_ptr<ItemPage>, kPageCount> m_pages;
    // The command box: its edit field and two more widgets, null while it is not built.
    UI* m_getItemEdit = nullptr;
    UI* m_getItemBox = nullptr;
    UI* m_getItemButton = nullptr;
};

// The command box's send button.
void OnBtnPlayerBagSendGetItem(UI* button, void* data);
// The bag's toggle of the command box.
void OnBtnPlayerBagGetItem(UI* button, void* data);
