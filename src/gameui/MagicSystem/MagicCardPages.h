#pragma once
// The magic-card pages of the magic-weapon window: the equip page, the recast page and the
// card upgrade window.

#include <cstdint>
#include <functional>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

enum enMSG : int;
class UI;
class ItemCell;
struct CMagicCardData;
struct CMagicWeaponData;
struct SRecastConfig;

// Where the card pages read the magic weapon's state, the card table and their layouts. The
// defaults ask the magic-weapon window, the card table and getUIByName; an empty entry set
// by setMagicCardSource falls back to its default.
struct MagicCardSource {
    std::function<pk::GS2U_TrumpDetail*()> magicInfo;
    std::function<CMagicWeaponData*()> levelRow;
    std::function<bool(int cardId)> isActive;
    std::function<int(int cardId)> progress;
    std::function<const std::vector<CMagicCardData*>&()> cards;
    std::function<CMagicCardData*(int cardId)> cardById;
    std::function<const SRecastConfig*()> recast;
    std::function<UI*(const char* layout)> layout;
};
void setMagicCardSource(const MagicCardSource& source);
const MagicCardSource& magicCardSource();

class CMagicCardEquipUI : public panelroot::Life<CMagicCardEquipUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kSlots = 6;
    static constexpr int kTabs = 6;
    static constexpr int kMinCells = 20;

    void init();
    void uninit();
    UI* getUI();
    void onShow(bool show);
    void updateUI();
    void setSubPage(int page);
    void updateInfo();
    UI* add_card_to(CMagicCardData* card, int index, bool active);
    void onSelect_Slot(UI* slot, void* card);
    void onSelect_Card(UI* cell, void* card, bool allowTips);
    void OnSelect_TabPage(UI* tab, void* data);
    void onClick_equip(UI* w, void* data);
    void onClick_upgrade(UI* w, void* data);
    bool isUnlock(int slot) const { return slot >= 1 && slot <= getUnlockedNumber(); }
    int getUnlockedNumber() const { return kSlots; }

    UI* getRoot() const { return m_root; }
    UI* getTabArea() const { return m_tabs; }
    int getSubPage() const { return m_page; }
    int getSelectedCard() const { return m_selectedCard; }
    int getSlotCard() const { return m_slotCard; }
    UI* getSelectedCell() const { return m_selectedCell; }
    UI* getSelectedSlot() const { return m_selectedSlot; }

private:
    CMagicCardEquipUI() = default;
    static void moveMarker(UI* from, UI* to);

    UI* m_root = nullptr;
    UI* m_tabs = nullptr;
    UI* m_selectedCell = nullptr;
    UI* m_selectedSlot = nullptr;
    int m_page = 0;
    int m_slotCard = 0;
    int m_selectedCard = 0;
};

class CMagicCardRecastUI : public panelroot::Life<CMagicCardRecastUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kResults = 10;
    static constexpr int kMaterialItem = 8999;
    static constexpr int kMinBagCells = 24;

    void init();
    void uninit();
    UI* getUI();
    void updateUI();
    void dispCardInBag(bool open);
    void onSelectBagCard(UI* cell, void* itemCell);
    void replace_src_card(UI* cell, void* itemCell);
    void onSetSrcCard(int itemDataId);
    void recast_result(const std::vector<int64_t>& cards);
    void onSelectRecastCard(UI* card, bool showTips);
    static void comfirm_replace_callback(enMSG answer, void* cell, void* itemCell);

    void onRecvRecast(pk::GS2U_CardRecastResult* msg);
    void onRecvBatchRecast(pk::GS2U_BatchCardRecastResult* msg);
    void onRecvTransform(pk::GS2U_TransformResult* msg);
    void requestRecast(bool batch);
    void requestTransform();
    void toggleAutoBuy();

    UI* getRoot() const { return m_root; }
    UI* getBagList() const { return m_bagList; }
    int64_t getSourceCard() const { return m_srcCard; }
    int64_t getChosenCard() const { return m_newCard; }
    const std::vector<int64_t>& getResults() const { return m_results; }
    bool isAutoBuy() const { return m_autoBuy; }

private:
    CMagicCardRecastUI() = default;
    // The bag cell a bag-list widget stands for (its tag is the cell index + 1), or null.
    static ItemCell* bagCellOf(UI* cell);
    void emptyAfterTransform();

    // A replacement waiting for the player's answer, held by value: the box's answer may come
    // after the bag list was redrawn or the item has left the bag.
    struct PendingReplace {
        bool waiting = false;
        int bagCell = -1;  // -1: the empty cell
        long long itemId = 0;
    };

    UI* m_root = nullptr;
    UI* m_bagList = nullptr;
    UI* m_selectedResult = nullptr;
    int m_selectedBagCell = -1;  // bag cell index of the once-tapped list cell
    int64_t m_newCard = 0;
    int64_t m_srcCard = 0;
    std::vector<int64_t> m_results;
    bool m_autoBuy = false;
    PendingReplace m_pending;
};

class CMagicCardUpgradeUI : public panelroot::Life<CMagicCardUpgradeUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kCell = 70;
    static constexpr int kGap = 8;
    static constexpr int kMinCells = 5;

    void init();
    void unInit();
    void open(int cardId);
    void update();
    void close();
    void reset_card(int cardId);
    void on_merge_Click(UI* w, void* data);
    void on_merge_stack_Click(UI* w, void* data);
    void on_card_item_Click(UI* w, void* itemCell);
    void on_recv_result(pk::GSU2_RequestGoldCard* msg);

    UI* getRoot() const { return m_root; }
    bool isOpen() const { return m_open; }
    int getCardId() const { return m_cardId; }
    int getRequestCount() const { return m_count; }
    int64_t getSelectedServerId() const { return m_serverId; }
    // Bag cell index of the selected material, -1 when none.
    int getSelectedBagCell() const { return m_curSel; }
    const std::vector<UI*>& getCells() const { return m_cells; }

private:
    CMagicCardUpgradeUI() = default;
    ItemCell* selectedCell() const;

    UI* m_root = nullptr;
    CMagicCardData* m_card = nullptr;
    int m_prevSel = -1;  // bag cell indexes: the bag's cells outlive any redraw of the row
    int m_curSel = -1;
    int64_t m_serverId = 0;
    int m_count = 0;
    int m_cardId = 0;
    int m_barWidth = 0;
    bool m_open = false;
    std::vector<UI*> m_cells;
};

// Free click callbacks of the upgrade window.
void onBtn_merge_Click(UI* w, void* data);
void onBtn_merge_stack_Click(UI* w, void* data);
void onBtn_close_Click(UI* w, void* data);
void onBtn_CardItem_Click(UI* w, void* data);
void onBtn_Card_Click(UI* w, void* data);
