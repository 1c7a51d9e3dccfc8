/*
 * Runs a compact copy of the player's bag in its own frame, shown beside the storage, the npc
 * store, the token store or the npc item store. init() makes the cells and loads the frame,
 * showSamllBag_State() picks the host panel and refreshes the contents, and closeSmallBag() hides
 * it all again. The cells take their item identifiers from the bag page, index for index, so a
 * selection here also names a cell of the real bag. Taps arrive in free functions that go back to
 * the singleton, and m_state decides which neighbour and which text line they work with.
 */
#include "gameui/SmallBag.h"

#include <cstdint>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemEvents.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemGridBuild.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/NpcStore/NpcItemStore.h"
#include "gameui/NpcStore/NpcStore.h"
#include "gameui/TokenStore/TokenStore.h"
#include "protocol/player.h"

namespace {

using panelroot::child;

const char* const kFrame = "TradeMainBag.ui";
const char* const kCellLayout = "TradeMainBagCell.ui";
const char* const kMoney = "MoneySmallBag.ui";
const char* const kToken = "TokenSmallBag.ui";
const char* const kItemLine = "ItemShortInfoBack_Text";
constexpr int kTextTitle = 36;

// Gives null while there is no bag, so callers must test the result.
ItemPage* page(int location) {
    ItemBag* bag = ItemBag::existing();
    return bag ? bag->getItemPage(location) : nullptr;
}

using panelroot::setShown;

// "free/enabled" of a page into a label.
void writeFreeCells(UI* label, const ItemPage* p) {
    if (!label || !p) return;
    label->setText(SafeFormat("%d/%d", p->getBagSurplusCells(), p->getBagEnableCells()), 24, 34);
}

// Sends the server's item id, not the local identifier the cells hold. The item must not be null,
// and it is not taken out of the bag here: this is just the request.
void sendSell(const ClientItem* item) {
    pk::RequestSellItem msg;
    msg.id = item->getServerItem().id;
    msg.Send();
    Log::GetInstance()->info_out("small bag: selling item %lld", static_cast<long long>(msg.id));
}

// Shows the store panel of the state and hides the other two.
void showStorePanel(int state) {
    NpcStore* npc = NpcStore::existing();
    TokenStore* token = TokenStore::existing();
    CNpcItemStore* items = CNpcItemStore::existing();
    // Beside the storage none of the three states matches, so all the store panels are hidden.
    if (UI* r = npc ? npc->getRoot() : nullptr) r->setVisible(state == SmallBagState_NpcStore);
    if (UI* r = token ? token->getRoot() : nullptr) r->setVisible(state == SmallBagState_TokenStore);
    if (UI* r = items ? items->getRoot() : nullptr) r->setVisible(state == SmallBagState_NpcItemStore);
}

void closeAllTips() {
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    OnEquipTipsCloseUp(nullptr, nullptr);
}

}  // namespace

SmallBag::~SmallBag() {
    m_initialised = false;
    release();
}

// Lowers the sheet when its first row would stick out above the view less a gap of 8. With a view
// of 400 the limit is 392, so a row whose top edge is at 410 moves the sheet down by 18. A row
// already below the limit leaves the sheet where it is.
void keepSheetsFirstRowInView(UI* sheet, int viewHeight) {
    if (!sheet) return;
    UI* first = sheet->findUI("Cell_1");
    if (!first) return;
    constexpr float kTopGap = 8.f;
    const float top = sheet->getPositionY() + first->getPositionY() + first->getHeight();
    const float over = top - (static_cast<float>(viewHeight) - kTopGap);
    if (over > 0.f) sheet->setPosition(sheet->getPositionX(), sheet->getPositionY() - over);
}

void SmallBag::init() {
    m_initialised = true;
    // The cells must exist before loadUI(), which binds them to the widgets of the grid.
    m_itemCells = std::make_unique<ItemCell[]>(kCells);
    for (int i = 0; i < kCells; ++i) m_itemCells[i].reset(ItemLocation_Bag, i);
    m_isShown = false;
    m_selectedIndex = -1;
    loadUI();
}

// Forgets the widgets without removing them from the tree. With the cells freed, getCell() returns
// null until init() runs again.
void SmallBag::release() {
    m_itemCells.reset();
    m_rootUI = m_tokenUI = m_moneyUI = nullptr;
    m_isShown = false;
    m_initialised = false;
}

ItemCell* SmallBag::getCell(int i) {
    return isValidCell(i) && m_itemCells ? &m_itemCells[i] : nullptr;
}

bool SmallBag::loadUI() {
    // Without the scene's UI layer a root would not outlive the frame.
    if (!UIManager::uiLayer()) return false;
    UIManager* ui = UIManager::Instance();
    m_rootUI = ui->loadUI(kFrame, true, 0);
    if (!m_rootUI) return false;
    // The storage page built first: its panel comes into the frame now.
    if (UI* storage = ui->findUI("StorageUI.ui"); storage && storage->getParent() != m_rootUI) {
        // The extra reference keeps the panel alive while it has no parent: removeChild() gives up
        // the old parent's hold, and addChild() takes a new one before release().
        storage->retain();
        if (eng::Node* parent = storage->getParent()) parent->removeChild(storage, false);
        storage->setPosition(0, 0);
        m_rootUI->addChild(storage);
        storage->release();
    }
    // Loads a header and moves it under the frame with the same reference held in between. A
    // header that fails to load is null, so code that uses it later has to test for that.
    auto header = [&](const char* name) -> UI* {
        UI* h = ui->loadUI(name, false, 0);
        if (!h) return nullptr;
        h->retain();
        if (eng::Node* parent = h->getParent()) parent->removeChild(h, false);
        h->setPosition(0, 0);
        m_rootUI->addChild(h);
        h->release();
        return h;
    };
    m_tokenUI = header(kToken);
    m_moneyUI = header(kMoney);
    m_rootUI->setVisible(false);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_rootUI->setPosition(win.width / 2, win.height / 2);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_rootUI, 2, true);
    UI* close = child(m_rootUI, "CloseButton1");
    UI* detail = child(m_rootUI, "Button13");
    UI* order = child(m_rootUI, "Button14");
    if (close) {
        close->setEvent(TEventType_TouchBegan, OnBtnCloseSmallBag, nullptr);
        close->setUIEffectType(UIMusicEffect_Close);
    }
    if (detail) detail->setEvent(TEventType_TouchBegan, OnBtnPlayerSmallBagDetail, nullptr);
    if (order) order->setEvent(TEventType_TouchBegan, OnBtnPlayerSmallBagOrder, nullptr);
    // When one of the three buttons is missing the load counts as failed and the item grid is not
    // built.
    if (!close || !detail || !order) return false;
    // The frame starts closed and waits for showSamllBag_State() to open it.
    CMainUIOpenCloseHandle::instance()->CloseUI(m_rootUI);
    loadBagPageItemCells();
    return true;
}

void SmallBag::loadBagPageItemCells() {
    auto* scroll = dynamic_cast<UIScrollView*>(child(m_rootUI, "ItemCellsBack"));
    if (!scroll) return;
    scroll->setEvent(TEventType_TouchBegan, onItemCellsBackDown, m_rootUI);
    scroll->SetScrollType(4);
    // The layout is loaded once; a later call finds it in the scroll view and just places and
    // binds it again.
    if (!scroll->findUI(kCellLayout)) {
        UI* tree = UIManager::Instance()->loadUI(kCellLayout, false, 0);
        if (!tree) return;
        tree->retain();
        if (eng::Node* parent = tree->getParent()) parent->removeChild(tree, false);
        scroll->addChild(tree);
        tree->release();
    }
    UI* tree = scroll->findUI(kCellLayout);
    tree->setContentSize(eng::Size(float(scroll->getWidth()), 3150));
    // Puts the upper edge of the 3150 high tree 10 below that of the view: with a view of 500 the
    // tree sits at -2660, and -2660 + 3150 = 490.
    tree->setPosition(8, scroll->getHeight() - 3160);
    // The shared builder makes the same icon, quality frame and bound mark; the small bag's
    // cells have no arrows, no cool-down cover and no click sound.
    itemgrid::GridLook look;
    look.cellName = "Cell_%d";
    look.count = kCells;
    look.location = -1;
    look.bindResized = false;
    look.arrowsAndCD = false;
    look.playEffect = false;
    itemgrid::bindGrid(tree, m_itemCells.get(), kCells, look, onPlayerSmallBagItemCellClick);
    itemgrid::addItemLine(dynamic_cast<UIScrollView*>(child(m_rootUI, "ItemInfo1")));
    itemgrid::moveSelectionFrame(m_rootUI, tree, true);
}

UI* SmallBag::cellTree() const {
    return child(child(m_rootUI, "ItemCellsBack"), kCellLayout);
}

// Beside the storage, descriptions go to the storage page's line, otherwise to the frame's own.
// The choice rests on m_state, so the state must be set before a text is written.
UI* SmallBag::itemLine() const {
    if (m_state == SmallBagState_Storage) {
        ItemPage* storage = page(ItemLocation_Storage);
        return child(child(storage ? storage->getRootUI() : nullptr, "8ItemInfo2"), kItemLine);
    }
    return child(child(m_rootUI, "ItemInfo1"), kItemLine);
}

void SmallBag::showSamllBag_State(int state) {
    // Both fields have to be set first: updateBagItemInfo() returns while m_isShown is false, and
    // itemLine() chooses by m_state.
    m_isShown = true;
    m_state = state;
    if (m_moneyUI && state <= SmallBagState_NpcStore) m_moneyUI->setVisible(state == SmallBagState_NpcStore);
    UI* sell = child(m_rootUI, "Button12");
    if (!sell) return;
    // Clears the old text, refreshes the cells and then writes the line again from the cell that
    // is still selected, so it describes what the cell holds now.
    updateItemShortInfoUI(nullptr);
    updateBagItemInfo();
    if (ItemCell* selected = getSelectedCell()) updateItemShortInfoUI(selected);
    ItemPage* bag = page(ItemLocation_Bag);
    if (!bag) return;
    if (auto* scroll = dynamic_cast<UIScrollView*>(child(m_rootUI, "ItemCellsBack"))) scroll->resetStartPos();
    ItemPage* storage = page(ItemLocation_Storage);
    const int title = state == SmallBagState_Storage      ? 1182
                      : state == SmallBagState_NpcStore   ? 1179
                      : state == SmallBagState_TokenStore ? 1181
                                                          : 1180;
    // The stores move their panels into the frame when they are built; the state shows the
    // host's panel and hides the other two.
    showStorePanel(state);
    UI* count = child(m_rootUI, "Num2");
    UI* detail = child(m_rootUI, "Button13");
    setShown(m_rootUI, "ItemInfo1", state != SmallBagState_Storage);
    if (count) count->setVisible(state == SmallBagState_Storage);
    if (state == SmallBagState_Storage) {
        bag->show(true);
        sell->setVisible(false);
        writeFreeCells(count, bag);
        // Written after the small bag's own selection, so a selected storage item wins the shared
        // line.
        if (ItemCell* selected = storage ? storage->getSelectedCell() : nullptr)
            updateItemShortInfoUI(selected);
    } else {
        if (state == SmallBagState_NpcStore) {
            if (storage) storage->show(false);
            bag->show(true);
            if (UI* tab = child(m_rootUI, "ChatUI_InsertUI_PageButton1")) tab->setDown(true);
            if (UI* tab = child(m_rootUI, "ChatUI_InsertUI_PageButton2")) tab->setDown(false);
        } else {
            // Beside the token store and the npc item store the real bag page stays hidden and
            // this grid alone shows the items.
            bag->show(false);
        }
        sell->setText(CText::GetText(124));
        sell->setEvent(TEventType_TouchEnded, OnBtnHandleEvents, nullptr);
        sell->setVisible(state != SmallBagState_NpcItemStore);
        if (state == SmallBagState_NpcItemStore && m_moneyUI) m_moneyUI->setVisible(false);
        if (detail) {
            detail->setEvent(TEventType_TouchBegan, OnBtnPlayerSmallBagDetail, nullptr);
            detail->setVisible(true);
        }
    }
    if (UI* caption = child(m_rootUI, "TittleP1")) caption->setText(CText::GetText(title), 20, 34);
    // Opened before the amounts are written, because updateTokenUI() and updateMoneyUI() return
    // while the frame is not visible.
    CMainUIOpenCloseHandle::instance()->OpenUI(m_rootUI);
    if (state == SmallBagState_TokenStore)
        updateTokenUI();
    else
        updateMoneyUI();
    m_rootUI->Top();
}

void SmallBag::closeSmallBag() {
    if (m_rootUI) CMainUIOpenCloseHandle::instance()->CloseUI(m_rootUI);
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    m_isShown = false;
    // m_state still names the host the window was opened with and so decides what is closed along
    // with it: the storage with its password dialogs, or the npc store with its number box and
    // selection.
    if (m_state == SmallBagState_Storage) {
        if (ItemPage* storage = page(ItemLocation_Storage)) {
            storage->show(false);
            storage->closePasswordDialogs();
        }
    } else if (m_state == SmallBagState_NpcStore) {
        if (NpcStore* store = NpcStore::existing()) {
            if (UI* r = store->getRoot()) r->setVisible(false);
            store->hideBuyNumberUI();
            store->CloseSelected();
        }
    }
}

void SmallBag::updateBagItemInfo() {
    if (!m_isShown || !m_itemCells) return;
    ItemPage* bag = page(ItemLocation_Bag);
    if (!bag) return;
    writeFreeCells(child(m_rootUI, "Num2"), bag);
    if (ItemPage* storage = page(ItemLocation_Storage)) storage->updateFreeCellLabel();
    for (int i = 0; i < kCells; ++i) {
        ItemCell& cell = m_itemCells[i];
        // Each cell is emptied and then enabled like its counterpart before it is filled, as
        // setSmallClientItem() refuses a disabled cell. An index the bag page has no cell for ends
        // up empty and disabled.
        cell.setIdentifier(0, true);
        const ItemCell* from = bag->getCell(i);
        cell.setEnable(from && from->getEnable());
        if (from) setSmallClientItem(from->getClientItem());
    }
}

void SmallBag::updateMoneyUI() {
    // A hidden frame is not updated, so the figures must be written again on opening, as
    // showSamllBag_State() does.
    if (!m_rootUI || !m_rootUI->isVisible()) return;
    const CHero* hero = currentHero();
    if (!hero) return;
    if (m_tokenUI) m_tokenUI->setVisible(false);
    if (UI* w = child(m_moneyUI, "GameMoneyUnlock")) w->setText(SafeFormat("%d", hero->getmoney()), 24, 33);
    if (UI* w = child(m_moneyUI, "GameMoneyLock"))
        w->setText(SafeFormat("%d", hero->getmoneyBinded()), 24, 33);
}

// The reverse of updateMoneyUI(): hides the money header and shows the token header in its place.
void SmallBag::updateTokenUI() {
    if (!m_rootUI || !m_rootUI->isVisible()) return;
    if (m_moneyUI) m_moneyUI->setVisible(false);
    if (!m_tokenUI) return;
    m_tokenUI->setVisible(true);
    ItemPage* bag = page(ItemLocation_Bag);
    const GlobalData* g = GlobalSetup::instance()->geGlobalSetupData();
    const std::pair<const char*, int> tokens[] = {
        {"Token_Sky", g->tokenSkyId}, {"Token_Land", g->tokenLandId}, {"Token_Man", g->tokenManId}};
    // The amounts are counted in the bag page by item id and read 0 while there is no bag.
    for (const auto& [name, id] : tokens)
        if (UI* w = child(m_tokenUI, name))
            w->setText(SafeFormat("%d", bag ? bag->getItemCount(id) : 0), 24, 36);
}

bool SmallBag::setSmallClientItem(ClientItem* item) {
    if (!item) return false;
    // The item's own server cell decides where it goes. An index out of range or a disabled cell
    // gives false and changes nothing.
    ItemCell* cell = getCell(item->getServerItem().cell);
    if (!cell || !cell->getEnable()) return false;
    ItemTipsUI* tips = ItemTipsUI::instance();
    // Compared before the new identifier is written, since the old one is what the open tip would
    // match. An empty cell, with identifier 0, does not count as shown.
    const bool shownInTips =
        cell->getIdentifier() > 0 && cell->getIdentifier() == tips->getSelectedItemIdentifier();
    cell->setIdentifier(item->getIdentifier(), true);
    if (m_selectedIndex == item->getServerItem().cell && shownInTips) tips->setSelectedCell(cell, false);
    return true;
}

// Null clears the selection, another cell takes it over, and a further tap on the selected cell
// may move its stack to the storage.
void SmallBag::SmallonSelectedChange(ItemCell* cell) {
    ItemCell* selected = getSelectedCell();
    if (!cell) {
        if (selected) selected->setSelected(false);
        m_selectedIndex = -1;
        smallShowSelUI(nullptr);
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
        return;
    }
    if (cell != selected) {
        if (selected) selected->setSelected(false);
        updateItemShortInfoUI(nullptr);
        // An empty cell can be selected too: it gets the index and the frame, but no text and no
        // selected flag.
        m_selectedIndex = cell->getCell();
        if (cell->getItemData()) {
            updateItemShortInfoUI(cell);
            cell->setSelected(true);
        }
        smallShowSelUI(cell);
        return;
    }
    // A second tap beside the storage moves the stack into it.
    if (cell == ItemTipsUI::instance()->getSelectedCell() || !cell->getItemData()) return;
    if (m_state != SmallBagState_Storage) return;
    ItemPage* storage = page(ItemLocation_Storage);
    // At least one free storage cell is needed before the request goes out; otherwise a message
    // box says so.
    if (!storage || storage->getBagSurplusCells() < 1) {
        MessageBoxUI::UIMessageBox(CText::GetText(kTextTitle), CText::GetText(93), 1);
        return;
    }
    const ClientItem* item = cell->getClientItem();
    pk::RequestMoveBagItemToStorage msg;
    // The whole stack is asked for: a cell holding 20 pieces sends its index and a count of 20.
    msg.cell = cell->getCell();
    msg.count = item ? item->getServerItem().amount : 0;
    msg.Send();
    updateItemShortInfoUI(nullptr);
}

void SmallBag::smallShowSelUI(ItemCell* cell) {
    UI* frame = child(cellTree(), "Selected");
    if (!frame) return;
    if (cell) {
        UI* back = cell->getUIBack();
        if (!back) return;
        // Centres the frame on the cell: a frame 90 wide over a cell 80 wide at x 100 goes to 100
        // - 5 = 95.
        frame->setPosition(back->getPositionX() - (frame->getWidth() - back->getWidth()) / 2,
                           back->getPositionY() - (frame->getHeight() - back->getHeight()) / 2);
        frame->setVisible(true);
    } else {
        frame->setVisible(false);
    }
    // Choosing or clearing here also drops the marks of the storage and the stores, so that one
    // selection holds across the panels.
    if (ItemPage* storage = page(ItemLocation_Storage)) storage->CloseStorageSelected();
    if (NpcStore* store = NpcStore::existing()) store->CloseSelected();
    if (TokenStore* store = TokenStore::existing()) store->CloseSelected();
    if (CNpcItemStore* store = CNpcItemStore::existing()) store->CloseSelected();
}

// Drops the frame and the index but leaves the neighbours' selections alone, unlike
// smallShowSelUI().
void SmallBag::CloseSmallBagSelected() {
    UI* frame = child(cellTree(), "Selected");
    if (!frame) return;
    frame->setVisible(false);
    m_selectedIndex = -1;
}

void SmallBag::updateItemShortInfoUI(ItemCell* cell) {
    UI* line = itemLine();
    if (!line) return;
    // Null hides the line, whereas a cell without item data leaves it visible with empty text.
    if (!cell) {
        line->setVisible(false);
        return;
    }
    const ItemData* row = cell->getItemData();
    line->setText(row ? SafeFormat("%s    %s%d    %s    %s", row->name, CText::GetText(14), row->level,
                                   getItemTypeName(row->itemType), row->desc)
                      : std::string());
    line->setVisible(true);
}

void OnBtnCloseSmallBag(UI* widget, void*) {
    if (!widget || !widget->getParent()) return;
    SmallBag::instance()->closeSmallBag();
    closeAllTips();
}

void OnBtnPlayerSmallBagDetail(UI*, void*) {
    SmallBag* small = SmallBag::instance();
    ItemCell* cell = small->getSelectedCell();
    // The small bag's own selected item comes first. Without one, the storage's selected cell or
    // the open store's selection is shown instead.
    if (cell && cell->getClientItem()) {
        ItemTipsUI::instance()->setSelectedCell(cell, false);
        return;
    }
    if (small->getState() == SmallBagState_Storage) {
        ItemPage* storage = page(ItemLocation_Storage);
        if (ItemCell* s = storage ? storage->getSelectedCell() : nullptr)
            ItemTipsUI::instance()->setSelectedCell(s, false);
    }
    switch (small->getState()) {
        case SmallBagState_NpcStore:
            if (NpcStore* store = NpcStore::existing()) store->showItemTips();
            break;
        case SmallBagState_TokenStore:
            if (TokenStore* store = TokenStore::existing()) store->showItemTips();
            break;
        case SmallBagState_NpcItemStore:
            if (CNpcItemStore* store = CNpcItemStore::existing()) store->showItemTips();
            break;
        default:
            break;
    }
}

void OnBtnPlayerSmallBagOrder(UI*, void*) {
    SmallBag* small = SmallBag::instance();
    // Text and selections are dropped before the sorting, since an index kept across it could name
    // a different item afterwards.
    small->updateItemShortInfoUI(nullptr);
    small->CloseSmallBagSelected();
    ItemPage* storage = page(ItemLocation_Storage);
    if (storage) storage->CloseStorageSelected();
    if (ItemPage* bag = page(ItemLocation_Bag)) bag->orderAllCell();
    // The storage is sorted along with the bag just while it is the host.
    if (storage && small->getState() == SmallBagState_Storage) storage->orderAllCell();
}

void onPlayerSmallBagItemCellClick(UI* widget, void*) {
    if (!widget) return;
    // The low 16 bits of the widget's user data hold the cell index: 0x20005 & 0xffff gives 5.
    const int index = int(reinterpret_cast<intptr_t>(widget->getUserData()) & 0xffff);
    SmallBag* small = SmallBag::instance();
    ItemCell* cell = small->getCell(index);
    if (!cell) return;
    cell->setCell(index);
    small->SmallonSelectedChange(cell);
}

void OnBtnHandleEvents(UI*, void*) {
    ItemPage* bag = page(ItemLocation_Bag);
    SmallBag* small = SmallBag::instance();
    // Beside a store the small bag's selection names the bag cell (the two grids mirror each
    // other); elsewhere the bag's own selection does.
    const bool besideStore = small->isShown() && small->getState() != SmallBagState_Storage;
    const int index = besideStore ? small->getSelectedIndex() : bag ? bag->getSelectedIndex() : -1;
    // Even where the index comes from the bag page, the small bag must have a selection of its own
    // for the sale to go on.
    if (small->getSelectedIndex() == -1 || !bag || index == -1) {
        MessageTips::instance()->showMessageTips(CText::GetText(196));
        return;
    }
    ItemCell* cell = bag->getCell(index);
    const ClientItem* item = cell ? cell->getClientItem() : nullptr;
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    // Quality 2 and above is confirmed in a box first, while 1 and below is sold at once.
    if (row->quality > 1) {
        // Without a colour row for this quality the name is written plain.
        const ColorData* colour = ColorCfg::instance()->getQualityColorCfgData(row->quality);
        const std::string text =
            colour ? SafeFormat("%s\n<C=%d,%d,%d>%s</C>", CText::GetText(166), int(colour->red),
                                int(colour->green), int(colour->blue), row->name)
                   : SafeFormat("%s\n%s", CText::GetText(166), row->name);
        // The box carries the item's local identifier: the item may be gone by the answer.
        MessageBoxUI::UIMessageBoxForItem(row, item->getServerItem().binded, text, 3, MSGBoxOnSellItem,
                                          CText::GetText(MessageBoxUI::kYesText),
                                          CText::GetText(MessageBoxUI::kNoText),
                                          reinterpret_cast<void*>(intptr_t(item->getIdentifier())), nullptr);
    } else {
        sendSell(item);
        ItemTipsUI::instance()->showItemTips(nullptr, nullptr);
        EquipmentTipsShowZOR::Instance()->ShowEquipmentItem(nullptr, nullptr, Tips_Common);
        EquipmentTipsShowZOR::Instance()->ShowEquipmentItem(nullptr, nullptr, Tips_Suit);
        if (UI* line = child(child(SmallBag::instance()->getRootUI(), "ItemInfo1"), kItemLine))
            line->setText(std::string());
    }
    // Reached on both paths, so the tips close even while the question is still open.
    closeAllTips();
}

void MSGBoxOnSellItem(enMSG answer, void* item, void*) {
    if (answer != enMSG_Yes) return;
    // The identifier is looked up anew, so the sale ends here when the item has gone while the box
    // was open.
    const ClientItem* sold = ItemMgr::instance()->findClientItem(int(reinterpret_cast<intptr_t>(item)));
    if (!sold) return;
    // The item table can still bar the sale after a Yes; a tip is shown then and no request is
    // sent.
    if (!ItemCfg::instance()->isCanSell(sold->getServerItem().item_data_id)) {
        MessageTips::instance()->showMessageTips(CText::GetText(700));
        return;
    }
    sendSell(sold);
    if (UI* line = child(child(SmallBag::instance()->getRootUI(), "ItemInfo1"), kItemLine))
        line->setText(std::string());
}

namespace {

// A static object that keeps the small bag in step with the item cells each time they are laid
// out. The refresh returns at once while the window is not shown, so it costs little then.
const ModelListener kSmallBagLaidOut(itemEvents().laidOut, [] { SmallBag::instance()->updateBagItemInfo(); });

}  // namespace
