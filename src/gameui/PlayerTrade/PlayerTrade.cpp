// The trade window: the hero's tradeable bag, both offers with their money, locks and
// affirmations, and the end of a trade.
#include "gameui/PlayerTrade/PlayerTrade.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/NumberInputBox.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/ItemUseUI.h"
#include "gameui/SmallBag.h"
#include "protocol/player.h"

namespace {

// Packs a cell index into the pointer-sized user data of a touch event; intOf unpacks it, so index
// 7 comes back as 7. The pointer refers to no memory, so there is nothing to free.
void* dataOf(int v) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(v));
}
int intOf(void* d) {
    return static_cast<int>(reinterpret_cast<intptr_t>(d));
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Events take plain function pointers, so these free functions hand each touch to the one
// CPlayerTrade object. The close button only sends a cancel with reason 0; the window itself is
// closed in endTrade.
void onTradeCloseBtnDown(UI*, void*) {
    CPlayerTrade::object().cancelTrade(0);
}
void onItemAboutBtnDown(UI*, void*) {
    CPlayerTrade::object().onItemAbout();
}
void onInputBtnDown(UI*, void*) {
    CPlayerTrade::object().onInputBtn();
}
void onLockTradeBtnDown(UI*, void*) {
    CPlayerTrade::object().onLockBtn();
}
void onAffirmTradeBtnDown(UI*, void*) {
    CPlayerTrade::object().onAffirmBtn();
}
void onSelfMoneyUIDown(UI*, void*) {
    CPlayerTrade::object().onSelfMoneyTouch();
}
void onCellDown(UI*, void* d) {
    CPlayerTrade::object().onSelect(intOf(d));
}
void onSelfCellDown(UI*, void* d) {
    CPlayerTrade::object().onSelfSelect(intOf(d));
}
void onOtherCellDown(UI*, void* d) {
    CPlayerTrade::object().onOtherSelect(intOf(d));
}
void onMoneyInput(UI*, int value) {
    CPlayerTrade::object().onMoneyInput(value);
}
int itemUseUIFunc(const ClientItem* item, int count, void*) {
    CPlayerTrade::object().inputCount(item, count);
    return 0;
}

// Makes a 64 by 64 image widget in code. It has no parent yet: the caller places it, adds it to a
// cell and has to allow for a null result.
UI* imageRecord(const std::string& name, const char* image) {
    UIData d;
    d.name = name;
    d.image = image;
    d.width = d.height = 64;
    d.type = 0;
    return d.createUI();
}

using panelroot::bindEvent;

bool isEquipment(const ItemData* row) {
    return row && itemrow::isEquipment(*row);
}

}  // namespace

// Empties the slot's data and hides the icon, but keeps the widgets, so the same slot can be
// filled again in this trade or the next.
void TradeItemCell::reset() {
    itemId = 0;
    itemDataId = 0;
    count = 0;
    if (iconWidget) iconWidget->setVisible(false);
}

void TradeItemCell::updateUI() {
    if (!iconWidget) return;
    // A data id of 0 or one without a config row hides the icon, so calling this after reset() is
    // harmless and leaves the slot blank.
    const ItemData* row = itemDataId ? ItemCfg::instance()->findItemDataByID(itemDataId) : nullptr;
    if (!row) {
        iconWidget->setVisible(false);
        return;
    }
    iconWidget->setImageByFullPath(itemrow::iconPath(*row), false);
    SetQualityAnim(iconWidget, nullptr, row, 1, 1.f, 1.f);
    iconWidget->setText(SafeFormat("%d ", count), 24, 68);
    iconWidget->setVisible(true);
}

// Only forgets the widgets, without destroying them. With m_windowBuilt cleared, the next
// startTrade loads the layout again; until then the null checks throughout this class turn the
// drawing steps into no-ops.
void CPlayerTrade::unInit() {
    m_windowBuilt = false;
    m_open = false;
    m_window = m_panel = m_selected = m_selfFrame = m_otherFrame = m_lockButton = m_affirmButton = nullptr;
    for (auto& m : m_marks) m = nullptr;
    m_selfCover = m_otherCover = m_selfMoneyLabel = m_otherMoneyLabel = nullptr;
    m_selfNameLabel = m_otherNameLabel = nullptr;
    for (ItemCell& c : m_bagCells) c = ItemCell();
    for (TradeItemCell& s : m_selfSlots) s = TradeItemCell();
    for (TradeItemCell& s : m_otherSlots) s = TradeItemCell();
}

void CPlayerTrade::InviteTrade(int64_t playerId, const std::string& name) {
    // An invitation needs both an id and a name; without either nothing is sent and no tip
    // appears. Inviting oneself is refused with a tip before any request goes out.
    if (playerId == 0 || name.empty()) return;
    CHero* hero = currentHero();
    if (hero && hero->getActorID() == playerId) {
        tip(164);
        return;
    }
    pk::TradeAsk m{};
    m.playerId = playerId;
    m.name = name;
    m.Send();
}

// Fills one side's offer view: loads the cell page into the scroll view, hands its selection frame
// back through `frame` and ties widgets to the slots. Both sides share this code; `own` only
// decides which touch handler the cells get.
void CPlayerTrade::buildSlots(UI* panel, const char* file, float x, float y,
                              std::array<TradeItemCell, kSlots>& slots, UI*& frame, bool own) {
    auto* view = dynamic_cast<UIScrollView*>(panel);
    if (!view) return;
    view->SetScrollType(4);
    UI* page = view->loadChild(file);
    if (!page) return;
    page->setPosition(x, y);
    frame = page->findUI("ItemSelect1");
    for (int j = 0; j < kSlots; ++j) {
        // The layout counts cells from 1 while slots and handlers count from 0, so Cell_1 belongs
        // to slot 0 and reports index 0 when touched. A cell missing from the layout leaves its
        // slot without widgets, which the users of cellWidget and iconWidget check for.
        const std::string name = SafeFormat("Cell_%d", j + 1);
        UI* cell = page->findUI(name);
        if (!cell) continue;
        TradeItemCell& slot = slots[static_cast<size_t>(j)];
        slot.cellWidget = cell;
        cell->setEvent(TEventType_TouchEnded, own ? &onSelfCellDown : &onOtherCellDown, dataOf(j));
        cell->setPlayEffect(true);
        cell->setUIEffectType(UIMusicEffect_Select);
        slot.iconWidget = imageRecord(name, "Null.png");
        if (!slot.iconWidget) continue;
        slot.iconWidget->setPosition(5, 5);
        // The icon stays hidden until updateUI finds a config row for the item in the slot.
        slot.iconWidget->setVisible(false);
        cell->addChild(slot.iconWidget);
        slot.qualityWidget = imageRecord("ItemQualityIcon", "Null.png");
        if (slot.qualityWidget) slot.iconWidget->addChild(slot.qualityWidget);
    }
}

// Loads the window once and keeps pointers to its widgets for later trades. It fills in nothing
// about a particular trade; startTrade does that each time. A widget missing from the layout
// leaves a null pointer, so the setters test theirs before use.
void CPlayerTrade::buildWindow() {
    m_window = UIManager::Instance()->loadUIOrNull("TradeMainBag1.ui", true, 0);
    if (!m_window) return;
    m_window->setVisible(false);
    m_window->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_window, 2, false);
    auto* bagView = dynamic_cast<UIScrollView*>(m_window->findUI("ItemCellsBack"));
    m_selected = m_window->findUI("Selected");
    if (UI* close = m_window->findUI("CloseButton1")) {
        close->setEvent(TEventType_TouchBegan, &onTradeCloseBtnDown, nullptr);
        close->setUIEffectType(UIMusicEffect_Close);
    }
    bindEvent(m_window, "Button13", TEventType_TouchBegan, &onItemAboutBtnDown);
    if (UI* input = m_window->findUI("Button12")) {
        input->setEvent(TEventType_TouchBegan, &onInputBtnDown, nullptr);
        input->setText(CText::GetText(123));
    }
    if (bagView) {
        bagView->SetScrollType(4);
        if (UI* page = bagView->loadChild("TradeMainBagCell.ui")) {
            page->setSize(bagView->getWidth(), 2975);
            page->setPosition(-10, bagView->getHeight() - 2895);
            keepSheetsFirstRowInView(page, bagView->getHeight());
            if (m_selected) {
                // Moves the selection frame from the window onto the scrolled page, so that it
                // travels with the cells. The extra reference keeps it alive between leaving the
                // old parent and joining the new one; without it, removeFromParent could free the
                // widget.
                m_selected->retain();
                m_selected->removeFromParent();
                page->addChild(m_selected, 100);
                m_selected->release();
                m_selected->setIgnoreTouch(true);
            }
            for (int i = 0; i < kBagCells; ++i) {
                const std::string name = SafeFormat("Cell_%d", i + 1);
                UI* back = page->findUI(name);
                if (!back) continue;
                ItemCell& cell = m_bagCells[static_cast<size_t>(i)];
                cell.setUIBack(back);
                if (UI* icon = imageRecord(name, "Null.png")) {
                    icon->setPosition(4, 4);
                    back->addChild(icon);
                    cell.setIcon(icon);
                    if (UI* q = imageRecord("ItemQualityIcon", "Null.png")) icon->addChild(q);
                }
                if (UI* lock = imageRecord(name, "NPCCover2.png")) {
                    lock->setVisible(false);
                    lock->setPosition(6.5f, 6.5f, false);
                    back->addChild(lock);
                    cell.setLockMark(lock);
                }
                cell.setCell(i);
                cell.setEnable(true);
                // The handler gets the position in m_bagCells, not the item's cell in the bag. The
                // two differ as soon as updateItemList has skipped an empty cell or a bound item.
                back->setEvent(TEventType_TouchEnded, &onCellDown, dataOf(i));
                back->setPlayEffect(true);
                back->setUIEffectType(UIMusicEffect_Select);
            }
        }
    }
    UI* trade = m_window->loadChild("PlayerTradeUI.ui");
    m_panel = trade;
    if (!trade) return;
    m_lockButton = trade->findUI("LockTrade");
    if (m_lockButton) m_lockButton->setEvent(TEventType_TouchBegan, &onLockTradeBtnDown, nullptr);
    m_affirmButton = trade->findUI("AffirmTrade");
    if (m_affirmButton) {
        m_affirmButton->setEvent(TEventType_TouchBegan, &onAffirmTradeBtnDown, nullptr);
        m_affirmButton->setVisible(false);
    }
    buildSlots(trade->findUI("PlayerTrade_Panel11"), "PlayerTradeUICell.ui", 5, -85, m_selfSlots, m_selfFrame,
               true);
    buildSlots(trade->findUI("PlayerTrade_Panel12"), "PlayerTradeUICell2.ui", 0, -80, m_otherSlots,
               m_otherFrame, false);
    // The order is fixed by index: setSelfLock switches marks 0 and 1, setOtherLock marks 2 and 3,
    // with the locked mark before the unlocked one in each pair.
    static constexpr const char* kMarks[4] = {"PlayerTrade_Lock1", "PlayerTrade_UnLock1", "PlayerTrade_Lock2",
                                              "PlayerTrade_UnLock2"};
    for (int i = 0; i < 4; ++i) m_marks[i] = trade->findUI(kMarks[i]);
    // The numbers in the layout names run crosswise: the hero's side has the marks ending in 1 but
    // the cover TradeLock2 and the name label Player2. Go by the member names when changing either
    // side.
    m_selfCover = trade->findUI("TradeLock2");
    m_otherCover = trade->findUI("TradeLock1");
    for (UI* cover : {m_selfCover, m_otherCover}) {
        if (!cover) continue;
        // The covers lie above the offers to show lock and affirmation, and ignore touches so that
        // the slots beneath can still be tapped.
        cover->Top();
        cover->setIgnoreTouch(true);
    }
    m_selfMoneyLabel = trade->findUI("SelfMoney");
    if (m_selfMoneyLabel) m_selfMoneyLabel->setEvent(TEventType_TouchBegan, &onSelfMoneyUIDown, nullptr);
    m_otherMoneyLabel = trade->findUI("OtherMoney");
    m_selfNameLabel = trade->findUI("Player2");
    m_otherNameLabel = trade->findUI("Player1");
    trade->Top();
}

// Opens the window for a new trade and clears what the last one left: selections, slots, locks,
// affirmations and money. The bag list is filled last.
void CPlayerTrade::startTrade(const std::string& partnerName, int64_t partnerId) {
    if (!m_windowBuilt) {
        // Set before building, so a layout that fails to load is not tried again at each trade,
        // only after unInit.
        m_windowBuilt = true;
        buildWindow();
    }
    setOtherPlayer(partnerName, partnerId);
    if (CHero* hero = currentHero()) setSelfPlayer(hero->GetName(), hero->getActorID());
    // Parks the three selection frames at 1000, 1000, away from the cells, as nothing is selected
    // yet. The same position is used later to put a frame away.
    for (UI* f : {m_selected, m_selfFrame, m_otherFrame})
        if (f) f->setPosition(1000, 1000);
    if (m_window) CMainUIOpenCloseHandle::instance()->OpenUI(m_window);
    m_open = true;
    if (m_lockButton) m_lockButton->setVisible(false);
    m_selectedBagCell = m_selectedSelfSlot = m_selectedOtherSlot = -1;
    for (TradeItemCell& s : m_selfSlots) s.reset();
    for (TradeItemCell& s : m_otherSlots) s.reset();
    setSelfLock(false);
    setOtherLock(false);
    setSelfAffirm(false);
    setOtherAffirm(false);
    // The money comes after the affirmations because setOtherAffirm(false) shows the lock button.
    // By now the slots are empty, so once both sums are 0 isHaveItem() is false and the last call
    // leaves the button hidden.
    setSelfMoney(0);
    setOtherMoney(0);
    if (m_window) m_window->Top();
    updateItemList();
    Log::GetInstance()->info_out("trade: started with %s", partnerName.c_str());
}

void CPlayerTrade::setOtherPlayer(const std::string& name, int64_t id) {
    // The name is stored as received, since endTrade puts it into a message. Only the label gets
    // the escaped form, so that characters in a player's name are not read as rich-text markup.
    m_otherName = name;
    m_otherId = id;
    if (m_otherNameLabel) m_otherNameLabel->setText(StringUtil::escapeRichText(name));
}

void CPlayerTrade::setSelfPlayer(const std::string& name, int64_t id) {
    m_selfName = name;
    m_selfId = id;
    if (m_selfNameLabel) m_selfNameLabel->setText(StringUtil::escapeRichText(name));
}

void CPlayerTrade::updateItemList() {
    // Empties every cell and lifts its lock first, so nothing from an earlier list remains behind
    // the items filled in below.
    for (ItemCell& c : m_bagCells) {
        c.setIdentifier(0, c.getUIBack() != nullptr);
        c.setLockID(0);
    }
    ItemPage* bag = ItemBag::instance()->getBagPage();
    if (!bag) return;
    size_t next = 0;
    for (int i = 0; i < kBagCells && next < m_bagCells.size(); ++i) {
        ClientItem* item = bag->getCellItem(i);
        // Bound items cannot be traded and are left out, and the rest close up. With a bound item
        // in bag cell 0 and free ones in cells 1 and 3, the window shows the free ones in its
        // cells 0 and 1.
        if (!item || item->getServerItem().binded) continue;
        ItemCell& c = m_bagCells[next++];
        c.setIdentifier(item->getIdentifier(), c.getUIBack() != nullptr);
    }
}

// The first tap on a cell selects it, a second tap on the same cell offers its item. A single
// piece is sent at once; for a stack of two or more ItemUseUI asks for the count and answers
// through itemUseUIFunc.
void CPlayerTrade::onSelect(int i) {
    if (i < 0 || i >= kBagCells) return;
    ItemCell& cell = m_bagCells[static_cast<size_t>(i)];
    if (i == m_selectedBagCell) {
        ClientItem* item = cell.getClientItem();
        if (cell.getLockID() == 0 && item) {
            const int amount = item->getServerItem().amount;
            if (amount < 2) {
                onSeifInputItemToServer(item->getServerItem(), 1);
            } else {
                const ItemData* row = item->getItemData();
                ItemUseUI::show(item, amount, row ? row->useMaxCount : amount, &itemUseUIFunc, nullptr,
                                false);
            }
        }
    } else if (m_selected && cell.getUIBack()) {
        const eng::Point p = cell.getUIBack()->getHomePos();
        m_selected->setPosition(p.x - 4, p.y - 4);
    }
    m_selectedBagCell = i;
}

void CPlayerTrade::onInputBtn() {
    // The button works on the selected cell and does nothing while the hero's side is locked, when
    // no cell is selected, or when the item is already in the offer.
    if (m_bagLocked || m_selectedBagCell < 0) return;
    ItemCell& cell = m_bagCells[static_cast<size_t>(m_selectedBagCell)];
    ClientItem* item = cell.getClientItem();
    if (cell.getLockID() != 0 || !item) return;
    const int amount = item->getServerItem().amount;
    if (amount < 2) {
        onSeifInputItemToServer(item->getServerItem(), 1);
        return;
    }
    const ItemData* row = item->getItemData();
    ItemUseUI::show(item, amount, row ? row->useMaxCount : amount, &itemUseUIFunc, nullptr, true);
}

void CPlayerTrade::inputCount(const ClientItem* item, int count) {
    if (item) onSeifInputItemToServer(item->getServerItem(), count);
}

// Checks an offer and asks the server to accept it. Neither bag nor slots change here; that waits
// for the answer in onSeifInputItemToServerResult.
void CPlayerTrade::onSeifInputItemToServer(const ClientItem::ServerItem& item, int count) {
    if (!ItemCfg::instance()->isCanTrade(item.item_data_id)) {
        tip(696);
        return;
    }
    // The count must lie between 1 and the stack size: with 5 pieces, 1 to 5 are sent, while 0 and
    // 6 are dropped without a tip.
    if (count <= 0 || item.amount < count) return;
    pk::TradeInputItem_C2S m{};
    m.cell = item.cell;
    m.itemId = item.id;
    m.count = count;
    m.Send();
}

void CPlayerTrade::onSeifInputItemToServerResult(const pk::TradeInputItemResult_S2C* msg) {
    if (!msg) return;
    // Results 0 to 3 are refusals with texts 159 to 162, so result 2 shows text 161. Only result 4
    // puts the item into the hero's offer; other values are ignored.
    if (msg->result >= 0 && msg->result <= 3) {
        tip(159 + msg->result);
    } else if (msg->result == 4) {
        tip(163);
        selfInputItem(msg->cell, msg->itemId, msg->itemDataId, msg->count);
        Log::GetInstance()->info_out("trade: put in %d of item %d", static_cast<int>(msg->count),
                                     static_cast<int>(msg->itemDataId));
    }
}

// Marks the bag cell as used and shows the item in the first empty slot. The item stays in its bag
// cell, where the lock id keeps it from being offered a second time.
void CPlayerTrade::selfInputItem(int bagCell, int64_t itemId, int itemDataId, int count) {
    for (ItemCell& c : m_bagCells) {
        const ClientItem* item = c.getClientItem();
        // Both the id and the bag cell have to match the server's answer. The loop index would not
        // do, as the window's cells are closed up and do not follow the bag's numbering.
        if (item && item->getServerItem().id == itemId && item->getServerItem().cell == bagCell) {
            c.setLockID(1);
            break;
        }
    }
    for (TradeItemCell& s : m_selfSlots) {
        if (!s.empty()) continue;
        s.itemId = itemId;
        s.itemDataId = itemDataId;
        s.count = count;
        s.updateUI();
        break;
    }
    showLockButton(isHaveItem());
}

void CPlayerTrade::onOtherInputItem(const pk::TradeInputItem_S2C* msg) {
    if (!msg) return;
    for (TradeItemCell& s : m_otherSlots) {
        if (!s.empty()) continue;
        // A change to the partner's items withdraws the hero's lock, so the hero has to look at
        // the new offer and lock again. Nothing is sent if the hero had not locked.
        unlocktrade();
        s.itemId = msg->itemId;
        s.itemDataId = msg->itemDataId;
        s.count = msg->count;
        s.updateUI();
        showLockButton(isHaveItem());
        return;
    }
}

// Undoes selfInputItem once the server has agreed: the bag cell is released, so the item can be
// offered again, and its slot is emptied. A result of 0 leaves everything as it was.
void CPlayerTrade::onSelfTakeOutItem(int, int64_t itemId, int success) {
    if (success == 0) {
        MessageTips::instance()->showMessageTips("take out item failed!");
        return;
    }
    for (ItemCell& c : m_bagCells) {
        const ClientItem* item = c.getClientItem();
        if (item && item->getServerItem().id == itemId) {
            c.setLockID(0);
            break;
        }
    }
    for (TradeItemCell& s : m_selfSlots) {
        if (s.empty() || s.itemId != itemId) continue;
        s.reset();
        s.updateUI();
        break;
    }
    showLockButton(isHaveItem());
}

void CPlayerTrade::onOtherTakeOutItem(int64_t itemId) {
    for (TradeItemCell& s : m_otherSlots) {
        if (s.empty() || s.itemId != itemId) continue;
        // As when an item is added, taking one away withdraws the hero's lock. An id found in no
        // slot changes nothing and sends nothing.
        unlocktrade();
        s.reset();
        s.updateUI();
        showLockButton(isHaveItem());
        return;
    }
}

// Equipment has its own tip without an anchor; other items open theirs beside the slot, using a 76
// by 76 area from the cell's corner on the screen. Empty slots and items without a config row show
// nothing.
void CPlayerTrade::showSlotTips(const TradeItemCell& slot) {
    if (slot.empty()) return;
    const ItemData* row = ItemCfg::instance()->findItemDataByID(slot.itemDataId);
    if (!row) return;
    if (isEquipment(row)) {
        itemrow::showTips(*row, nullptr, eng::Rect());
    } else if (slot.cellWidget) {
        const eng::Rect r = slot.cellWidget->getGlobalRect();
        ItemTipsUI::instance()->setSelectedCell(row->id, eng::Rect(r.origin.x, r.origin.y, 76, 76), 0);
    }
}

void CPlayerTrade::onSelfSelect(int j) {
    if (j < 0 || j >= kSlots) return;
    const TradeItemCell& slot = m_selfSlots[static_cast<size_t>(j)];
    // The first tap on a slot moves the frame there and shows the item's tip; a second tap asks
    // the server to take the item out. While the hero's side is locked each tap only shows the
    // tip, so a locked offer cannot be changed from here.
    if (j != m_selectedSelfSlot || m_bagLocked) {
        if (m_selfFrame && slot.cellWidget) {
            m_selfFrame->setPosition(slot.cellWidget->getHomePos());
            m_selfFrame->setIgnoreTouch(true);
        }
        showSlotTips(slot);
    } else if (slot.itemId != 0) {
        pk::TradeTakeOutItem_C2S m{};
        m.itemId = slot.itemId;
        m.Send();
    }
    // Only one side has a selection at a time. Clearing the partner's index makes the next tap
    // over there count as a first one, which shows its tip again.
    if (m_otherFrame) m_otherFrame->setPosition(1000, 1000);
    m_selectedOtherSlot = -1;
    m_selectedSelfSlot = j;
}

// The partner's slots can only be looked at: a repeated tap does nothing, and no request is ever
// sent from here.
void CPlayerTrade::onOtherSelect(int j) {
    if (j < 0 || j >= kSlots) return;
    const TradeItemCell& slot = m_otherSlots[static_cast<size_t>(j)];
    if (j != m_selectedOtherSlot) {
        if (m_otherFrame && slot.cellWidget) {
            m_otherFrame->setPosition(slot.cellWidget->getHomePos());
            m_otherFrame->setIgnoreTouch(true);
        }
        showSlotTips(slot);
    }
    if (m_selfFrame) m_selfFrame->setPosition(1000, 1000);
    m_selectedSelfSlot = -1;
    m_selectedOtherSlot = j;
}

void CPlayerTrade::onItemAbout() {
    // Needs a selected bag cell that holds an item with a config row. Equipment is shown by its
    // row alone, other items by their cell.
    if (m_selectedBagCell < 0) return;
    ItemCell& cell = m_bagCells[static_cast<size_t>(m_selectedBagCell)];
    const ItemData* row = cell.getItemData();
    if (!row || !cell.getClientItem()) return;
    if (isEquipment(row)) {
        itemrow::showTips(*row, nullptr, eng::Rect());
    } else {
        ItemTipsUI::instance()->setSelectedCell(&cell, false);
    }
}

void CPlayerTrade::onSelfMoneyTouch() {
    if (m_selfLocked) return;
    CHero* hero = currentHero();
    // The :: picks the free function above; inside this class the plain name would find the member
    // of the same name.
    CNumberInputBox::instance()->Open(hero ? hero->getmoney() : 0, &::onMoneyInput);
}

void CPlayerTrade::onMoneyInput(int value) {
    CHero* hero = currentHero();
    // The sum must be from 0 to what the hero owns: with 500, both 0 and 500 are sent and 501 is
    // dropped. The label stays as it is until setSelfMoney is called.
    if (!hero || value < 0 || hero->getmoney() < value) return;
    pk::TradeChangeMoney_C2S m{};
    m.money = value;
    m.Send();
}

void CPlayerTrade::showLockButton(bool v) {
    if (m_lockButton) m_lockButton->setVisible(v);
}

// There is something to lock as soon as either side offers an item or money. Changes to slots or
// money must therefore be stored before this is asked, as the setters do.
bool CPlayerTrade::isHaveItem() const {
    for (const TradeItemCell& s : m_selfSlots)
        if (!s.empty()) return true;
    for (const TradeItemCell& s : m_otherSlots)
        if (!s.empty()) return true;
    return m_selfMoney != 0 || m_otherMoney != 0;
}

void CPlayerTrade::setSelfMoney(int m) {
    // Logged only on a change, so resetting a sum that is already 0 adds no line.
    if (m != m_selfMoney) Log::GetInstance()->info_out("trade: own money %d", m);
    m_selfMoney = m;
    if (m_selfMoneyLabel) m_selfMoneyLabel->setText(SafeFormat("%d", m));
    showLockButton(isHaveItem());
}

void CPlayerTrade::setOtherMoney(int m) {
    // The server keeps the locks through a change of money; only items unlock the hero.
    if (m != m_otherMoney) Log::GetInstance()->info_out("trade: partner's money %d", m);
    m_otherMoney = m;
    if (m_otherMoneyLabel) m_otherMoneyLabel->setText(SafeFormat("%d", m));
    showLockButton(isHaveItem());
}

// Sends an unlock only if the hero is locked. The flag itself stays set until setSelfLock is
// called, normally through onLockTrade.
void CPlayerTrade::unlocktrade() {
    if (!m_selfLocked) return;
    pk::TradeLock_C2S m{};
    m.lock = 0;
    m.Send();
}

void CPlayerTrade::onLockBtn() {
    pk::TradeLock_C2S m{};
    // Asks for the opposite of the present state and changes nothing locally. A second press
    // before the state has changed therefore sends the same request again.
    m.lock = m_selfLocked ? 0 : 1;
    m.Send();
}

void CPlayerTrade::onAffirmBtn() {
    pk::TradeAffirm_C2S m{};
    m.affirm = m_selfAffirmed ? 0 : 1;
    m.Send();
}

// Takes over a lock state: side 0 is the hero, side 1 the partner, and other values are ignored.
// onAffrimTrade counts the sides in the same way.
void CPlayerTrade::onLockTrade(int side, int lock) {
    if (side == 0) {
        setSelfLock(lock != 0);
        if (lock) Log::GetInstance()->info_out("trade: locked");
    } else if (side == 1) {
        setOtherLock(lock != 0);
        if (lock) Log::GetInstance()->info_out("trade: partner locked");
    }
}

void CPlayerTrade::onAffrimTrade(int side, int affirm) {
    if (side == 0) {
        setSelfAffirm(affirm != 0);
        if (affirm) Log::GetInstance()->info_out("trade: affirmed");
    } else if (side == 1) {
        setOtherAffirm(affirm != 0);
        if (affirm) Log::GetInstance()->info_out("trade: partner affirmed");
    }
}

void CPlayerTrade::setSelfLock(bool v) {
    // The two flags move together: m_selfLocked guards the money and the requests, m_bagLocked the
    // offering and taking out of items.
    m_selfLocked = m_bagLocked = v;
    if (m_marks[0]) m_marks[0]->setVisible(v);
    if (m_selfCover) m_selfCover->setVisible(v);
    if (m_marks[1]) m_marks[1]->setVisible(!v);
    if (m_lockButton) m_lockButton->setText(CText::GetText(v ? 146 : 145));
    // Affirming is possible only when both sides are locked. Both lock setters work this out
    // again, so the order of locking does not matter: after the first lock the button stays
    // hidden, the second shows it, and any unlock hides it.
    if (m_affirmButton) m_affirmButton->setVisible(m_selfLocked && m_otherLocked);
}

void CPlayerTrade::setOtherLock(bool v) {
    m_otherLocked = v;
    if (m_marks[2]) m_marks[2]->setVisible(v);
    if (m_otherCover) m_otherCover->setVisible(v);
    if (m_marks[3]) m_marks[3]->setVisible(!v);
    if (m_affirmButton) m_affirmButton->setVisible(m_selfLocked && m_otherLocked);
}

void CPlayerTrade::setSelfAffirm(bool v) {
    m_selfAffirmed = v;
    // Once the hero has affirmed, the lock button goes away and the affirm button changes its
    // text, as its next press withdraws the affirmation. Withdrawing brings the lock button back
    // if anything is on offer.
    if (v) {
        if (m_selfCover) m_selfCover->setText(CText::GetText(165), 40);
        if (m_affirmButton) m_affirmButton->setText(CText::GetText(148));
        showLockButton(false);
    } else {
        if (m_selfCover) m_selfCover->setText(std::string());
        if (m_affirmButton) m_affirmButton->setText(CText::GetText(147));
        showLockButton(isHaveItem());
    }
}

void CPlayerTrade::setOtherAffirm(bool v) {
    m_otherAffirmed = v;
    showLockButton(!v);
    if (m_otherCover) m_otherCover->setText(v ? CText::GetText(165) : std::string(), 40);
}

// Only tells the server. Window, slots and flags stay as they are until endTrade is called.
void CPlayerTrade::cancelTrade(int reason) {
    pk::CancelTrade_C2S m{};
    m.reason = static_cast<int8_t>(reason);
    m.Send();
}

// Shows why the trade ended, then empties the offers and the bag list and closes the window with
// its popups. The widgets are kept, so the next startTrade can open them again.
void CPlayerTrade::endTrade(int endedBy, int reason) {
    // Beyond the two sides the ender is unknown: the tip names nobody.
    const std::string ender = endedBy == 0 ? CText::GetText(144) : endedBy == 1 ? m_otherName : std::string();
    // Indexed by reason: 0 gives text 152, 6 gives 158 and 7 gives 151. Reasons outside 0 to 7
    // show no tip, but the trade is still cleared up below.
    static constexpr int kTexts[8] = {152, 153, 154, 155, 156, 157, 158, 151};
    if (reason >= 0 && reason <= 7) {
        const std::string text = CText::GetText(kTexts[reason]);
        // The text for reason 1 is shown as it stands; the others serve as format strings that
        // receive the ender's name.
        MessageTips::instance()->showMessageTips(reason == 1 ? text : SafeFormat(text.c_str(), ender));
    }
    Log::GetInstance()->info_out("trade: done (ended by %d, reason %d)", endedBy, reason);
    for (TradeItemCell& s : m_selfSlots) s.reset();
    for (TradeItemCell& s : m_otherSlots) s.reset();
    for (ItemCell& c : m_bagCells) {
        c.setIdentifier(0, c.getUIBack() != nullptr);
        c.setLockID(0);
    }
    // The tip, the number box and the count dialog may still be open for an item or sum of this
    // trade, so they are closed along with the window.
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    CNumberInputBox::instance()->Close();
    ItemUseUI::Close();
    if (m_window) CMainUIOpenCloseHandle::instance()->CloseUI(m_window);
    m_open = false;
}
