/*
 * Keeps the client's picture of one trade: two offers of six slots, plus a money sum, a lock flag
 * and an affirm flag per side. The handlers in PlayerTradeHandlers.cpp reach the shared object
 * through object(): they call startTrade once the server has created the trade, pass on item,
 * money, lock and affirm messages, and call endTrade when the server cancels. An item the player
 * offers takes a round trip, out through onSeifInputItemToServer and back through
 * onSeifInputItemToServerResult. LeaveStep ties unInit to the end of the world's life.
 */
#pragma once
// Face-to-face trade between the hero and one other player: the trade window with both offers,
// and the invitation. The server decides every step; the window shows what it reports.
#include <array>
#include <cstdint>
#include <string>

#include "UI/UI/PanelLife.h"
#include "game/Item/ClientItem.h"
#include "gameui/Item/ItemCell.h"
#include "protocol/player_fwd.h"

class UI;
class UIScrollView;

// One slot of an offer; empty while itemDataId is 0.
struct TradeItemCell {
    int64_t itemId = 0;
    int32_t itemDataId = 0;
    int32_t count = 0;
    UI* cellWidget = nullptr;
    UI* iconWidget = nullptr;
    UI* qualityWidget = nullptr;

    // Emptiness hangs on itemDataId alone; itemId and count are not looked at, so code that fills
    // or clears a slot must write itemDataId.
    bool empty() const { return itemDataId == 0; }
    void reset();
    void updateUI();
};

class CPlayerTrade : public panelroot::Life<CPlayerTrade> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kBagCells = 140;
    static constexpr int kSlots = 6;

    virtual ~CPlayerTrade() = default;

    // Invites a player (a player menu's "trade").
    static void InviteTrade(int64_t playerId, const std::string& name);

    void unInit();
    bool getSelfLock() const { return m_selfLocked; }
    bool getSelfAffirm() const { return m_selfAffirmed; }
    bool getOtherLock() const { return m_otherLocked; }
    bool getOtherAffirm() const { return m_otherAffirmed; }
    bool isOpen() const { return m_open; }

    void startTrade(const std::string& partnerName, int64_t partnerId);
    // For a trade cancelled by the server, endedBy receives the message's side and reason its
    // reason code.
    void endTrade(int endedBy, int reason);
    void cancelTrade(int reason);
    void setOtherPlayer(const std::string& name, int64_t id);
    void setSelfPlayer(const std::string& name, int64_t id);

    void onSeifInputItemToServer(const ClientItem::ServerItem& item, int count);
    void onSeifInputItemToServerResult(const pk::TradeInputItemResult_S2C* msg);
    void selfInputItem(int bagCell, int64_t itemId, int itemDataId, int count);
    void onOtherInputItem(const pk::TradeInputItem_S2C* msg);
    // success is the result field of the server's reply, passed on unchanged.
    void onSelfTakeOutItem(int bagCell, int64_t itemId, int success);
    void onOtherTakeOutItem(int64_t itemId);

    void onSelect(int bagCell);
    void onSelfSelect(int slot);
    void onOtherSelect(int slot);
    void updateItemList();

    void onLockTrade(int side, int lock);
    void onAffrimTrade(int side, int affirm);
    void setSelfLock(bool v);
    void setOtherLock(bool v);
    void setSelfAffirm(bool v);
    void setOtherAffirm(bool v);
    // The reply handler calls this after testing the accepted flag, so a refused change leaves the
    // previous sum standing.
    void setSelfMoney(int m);
    void setOtherMoney(int m);
    void unlocktrade();
    bool isHaveItem() const;

    // Buttons.
    void onInputBtn();
    void onLockBtn();
    void onAffirmBtn();
    void onSelfMoneyTouch();
    void onMoneyInput(int value);
    void onItemAbout();
    void inputCount(const ClientItem* item, int count);

    int selfMoney() const { return m_selfMoney; }
    int otherMoney() const { return m_otherMoney; }
    const std::string& otherName() const { return m_otherName; }
    int64_t otherId() const { return m_otherId; }
    // The index is not checked: i must be 0 to 5. A value of -1 would turn into a huge size_t and
    // read outside the array.
    const TradeItemCell& selfSlot(int i) const { return m_selfSlots[static_cast<size_t>(i)]; }
    const TradeItemCell& otherSlot(int i) const { return m_otherSlots[static_cast<size_t>(i)]; }
    // Also unchecked, with a range of 0 to 139; the reference is mutable, so callers can change
    // the cell in place.
    ItemCell& bagCell(int i) { return m_bagCells[static_cast<size_t>(i)]; }
    UI* window() const { return m_window; }
    // The offers' panel inside the window.
    UI* panel() const { return m_panel; }
    int selectedBagCell() const { return m_selectedBagCell; }

private:
    // Private, so outside code cannot create a second trade; panelroot::LifeAccess is a friend and
    // can.
    CPlayerTrade() = default;
    void buildWindow();
    // slots and frame are references, which lets one routine fill the widgets of either offer and
    // hand the frame back to its caller.
    void buildSlots(UI* panel, const char* file, float x, float y, std::array<TradeItemCell, kSlots>& slots,
                    UI*& frame, bool own);
    void showLockButton(bool v);
    void showSlotTips(const TradeItemCell& slot);

    bool m_bagLocked = false;
    bool m_windowBuilt = false;
    bool m_open = false;
    // Index 0 is a real cell or slot, so the three selections start at -1, outside the valid
    // range.
    int m_selectedBagCell = -1;
    int m_selectedSelfSlot = -1;
    int m_selectedOtherSlot = -1;
    bool m_selfLocked = false;
    bool m_otherLocked = false;
    int32_t m_selfMoney = 0;
    int32_t m_otherMoney = 0;
    std::string m_otherName;
    int64_t m_otherId = 0;
    std::string m_selfName;
    int64_t m_selfId = 0;
    bool m_selfAffirmed = false;
    bool m_otherAffirmed = false;

    UI* m_window = nullptr;
    UI* m_panel = nullptr;
    UI* m_selected = nullptr;
    UI* m_selfFrame = nullptr;
    UI* m_otherFrame = nullptr;
    UI* m_lockButton = nullptr;
    UI* m_affirmButton = nullptr;
    UI* m_marks[4] = {};  // PlayerTrade_Lock1, PlayerTrade_UnLock1, PlayerTrade_Lock2, PlayerTrade_UnLock2
    UI* m_selfCover = nullptr;   // TradeLock2
    UI* m_otherCover = nullptr;  // TradeLock1
    UI* m_selfMoneyLabel = nullptr;
    UI* m_otherMoneyLabel = nullptr;
    UI* m_selfNameLabel = nullptr;
    UI* m_otherNameLabel = nullptr;
    std::array<ItemCell, kBagCells> m_bagCells{};
    std::array<TradeItemCell, kSlots> m_selfSlots{};
    std::array<TradeItemCell, kSlots> m_otherSlots{};

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    // The window is built on the first invitation.
    using LeaveStep = panelroot::Step<&CPlayerTrade::unInit, panelroot::When::Always>;
};
