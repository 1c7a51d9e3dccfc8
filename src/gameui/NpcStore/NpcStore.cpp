/*
 * Runs the shop that sells for money, with a second page for buying goods back, and holds helpers
 * shared by the other store windows. updateUI asks for a list, and onStoreList filters and sorts
 * it into cells. A touch selects a cell, showM_buyNumberUI offers a count, and confirmBuy sends
 * the request. The current page decides which cell array an index refers to and what the buy
 * button does. onBuyResult handles the purchase answers for the token and item stores too, and
 * closes the waiting window.
 */
#include "gameui/NpcStore/NpcStore.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScroll.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "game/Item/BagState.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/NpcStore/NpcItemStore.h"
#include "gameui/NpcStore/NpcStoreParts.h"
#include "gameui/SmallBag.h"
#include "gameui/TokenStore/TokenStore.h"
#include "protocol/player.h"

namespace {

const char* const kLayout = "NpcTradeUI.ui";
const char* const kNumLayout = "NpcTradeNum.ui";
const char* const kCellLayout = "NpcTradeUI_Item.ui";
// Ids for CText::GetText: the title of the message boxes and two of their messages.
constexpr int kTitle = 36;
constexpr int kTextNoMoney = 149;
constexpr int kTextBagFull = 150;

// Adds bound and unbound money in 64 bits, so the sum cannot overflow an int. Without a hero it is
// 0, which makes a priced good unaffordable.
int64_t heroMoney() {
    const CHero* hero = currentHero();
    return hero ? int64_t(hero->getmoney()) + int64_t(hero->getmoneyBinded()) : 0;
}

void box(int text) {
    MessageBoxUI::UIMessageBox(CText::GetText(kTitle), CText::GetText(text), MessageBoxUI::kYesOnly);
}

using panelroot::childAs;

// Cell i of a two-column grid of height h: rows 116 apart, the first at the top.
void placeInGrid(UI* w, int i, int h) {
    // With h = 500, cells 0 and 1 sit at y 379, one at x 10 and the other at 216, and cell 2
    // starts the next row at 263.
    w->setPosition(i % 2 == 0 ? 10 : 216, h - 121 - 116 * (i / 2));
}

}  // namespace

namespace npcstore {

bool bagFull() {
    return BagState::freeCells(ItemLocation_Bag) <= 0;
}

// Empties the frame first, so calling it again replaces the old icon. Anything else that belongs
// in the frame must therefore be added afterwards, and an icon returned earlier for the same frame
// is no longer valid.
UI* makeIcon(UI* frame, const ItemData* row) {
    if (!frame) return nullptr;
    frame->removeAllChildrenWithCleanup(true);
    // Leaves a margin of 4 on each side: a frame 72 wide gets an icon of 64. A frame smaller than
    // 8 gives size 0, not a negative one.
    UI* icon = panelroot::plainWidget("tips_icon", std::max(0, frame->getWidth() - 8),
                                      std::max(0, frame->getHeight() - 8), UIType_Plain, "Item.png");
    if (!icon) return nullptr;
    icon->setIgnoreTouch(true);
    frame->addChild(icon);
    icon->setPosition(4, 4);
    // Without a row the blank picture stays.
    if (row) icon->setImageByFullPath(itemrow::iconPathByFile(*row), false);
    return icon;
}

std::string describe(const ItemData& row) {
    return SafeFormat("%s    %s%d    %s    %s", row.name, CText::GetText(14), row.level,
                      getItemTypeName(row.itemType), row.desc);
}

// The description line belongs to the small bag, so it is looked up at each use and can be null.
UI* itemLine() {
    UI* root = SmallBag::instance()->getRootUI();
    UI* info = panelroot::child(root, "ItemInfo1");
    return panelroot::child(info, "ItemShortInfoBack_Text");
}

// Every store window gets the id, whichever list arrived, so a request from one of them names the
// store opened last.
void copyStoreId(int storeId) {
    NpcStore::instance()->setStoreId(storeId);
    TokenStore::instance()->setStoreId(storeId);
    CNpcItemStore::instance()->setStoreId(storeId);
}

void showNameAndPrice(UI* cell, const std::string& name, int price) {
    if (UI* label = cell->findUI("item_name")) label->setText(SafeFormat("<C=255,255,255> %s</C>", name), 20);
    if (UI* money = cell->findUI("money")) money->setText(SafeFormat("<C=255,255,255>  %d</C>", price), 20);
}

// Moves a store panel into the small bag's frame, when that is loaded.
void intoSmallBag(UI* root) {
    UI* bag = UIManager::Instance()->findUI("TradeMainBag.ui");
    // Does nothing when the panel is already in place, so it can be called again.
    if (!root || !bag || root->getParent() == bag) return;
    // Keeps the panel alive between leaving its old parent and joining the bag; the release below
    // hands it over to the new parent.
    root->retain();
    if (eng::Node* parent = root->getParent()) parent->removeChild(root, false);
    bag->addChild(root);
    // The position counts from the new parent, so it is set after the move.
    root->setPosition(0, 0);
    root->release();
}

}  // namespace npcstore

// ---- cells ----

NpcStoreItemCell::~NpcStoreItemCell() {
    if (!root) return;
    // The grid may have gone first: a node then has no parent and removes nothing.
    root->removeFromParentAndCleanup(true);
    // Gives back the reference taken in loadUI.
    root->release();
}

// Builds the widget once. A second call keeps the first root, and with it the index bound to its
// touch area.
bool NpcStoreItemCell::loadUI(int index) {
    if (root) return true;
    root = getUI(kCellLayout);
    if (!root) return false;
    root->retain();
    panelroot::bindTouch(root, "pitch_on", onSelectCellDown, reinterpret_cast<void*>(intptr_t(index)));
    return true;
}

// Id, price and row are set even without a widget, because the purchase reads them from the cell.
// An unknown id leaves row null and the name empty.
void NpcStoreItemCell::loadItemInfo(int id, int unitPrice, int) {
    row = ItemCfg::instance()->findItemDataByID(id);
    itemId = id;
    price = unitPrice;
    if (!root) return;
    UI* frame = root->findUI("FrameBase1");
    icon = npcstore::makeIcon(frame, row);
    // makeIcon gives an icon only for an existing frame, so the frame needs no check of its own in
    // here.
    if (icon && row) {
        SetQualityAnim(icon, nullptr, row, 1, 1.0f, 1.0f);
        // The quality rim lies over the icon in the frame, not inset again inside the icon.
        if (UI* mark =
                panelroot::plainWidget("level_mark", icon->getWidth(), icon->getHeight(), UIType_Plain)) {
            mark->setIgnoreTouch(true);
            frame->addChild(mark);
            mark->setPosition(icon->getPositionX(), icon->getPositionY());
            // Quality 3 loads ItemLevel3.png; quality 0 leaves the rim without a picture.
            if (row->quality != 0)
                mark->setImageByFullPath(SafeFormat("UI/LRes/ItemLevel%d.png", row->quality), false);
        }
    }
    npcstore::showNameAndPrice(root, row ? row->name : std::string(), price);
}

// ---- the window ----

NpcStore::~NpcStore() {
    // At process end the item registry may be gone already: its items are its own to free.
    m_backItemIds.clear();
    unInit();
}

// Resets the selection and the count, then returns the result of loadUI: 1 when the needed widgets
// were found, otherwise 0.
int NpcStore::init() {
    m_initialised = true;
    m_buyCount = 1;
    m_selected = m_selectedBack = -1;
    m_page = kPageStore;
    return loadUI();
}

// Loads the store panel and the number window, stopping with 0 at the first missing part. Both are
// left hidden.
int NpcStore::loadUI() {
    if (!UIManager::uiLayer()) return 0;
    UIManager* ui = UIManager::Instance();
    m_root = ui->loadUIOrNull(kLayout, false, 0);
    if (!m_root) return 0;
    m_root->setPosition(0, 0);
    npcstore::intoSmallBag(m_root);
    // Beside the store the small bag's money line moves down to the foot of its frame.
    if (ui->findUI("TradeMainBag.ui"))
        if (UI* money = ui->findUI("MoneySmallBag.ui")) money->setPosition(0, -410);
    m_root->setVisible(false);
    UI* storeTab = m_root->findUI("ChatUI_InsertUI_PageButton1");
    UI* backTab = m_root->findUI("ChatUI_InsertUI_PageButton2");
    UI* buy = m_root->findUI("Button11");
    if (!storeTab || !backTab || !buy) return 0;
    // The first tab is the store page: its handler calls showStorePage, whatever its name
    // suggests.
    storeTab->setEvent(TEventType_TouchBegan, OnBtnNpcStoreShowBuyBackPage, nullptr);
    backTab->setEvent(TEventType_TouchBegan, OnBtnNpcStoreShowStorePage, nullptr);
    // One button serves both pages; the handler looks at the current page.
    buy->setEvent(TEventType_TouchEnded, OnBtnShowM_buyNumberUI, nullptr);

    m_numRoot = ui->loadUIOrNull(kNumLayout, true, 0);
    if (!m_numRoot) return 0;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_numRoot->setPosition(win.width / 2, win.height / 2);
    m_numRoot->setMonopolizeTouch(true);
    UI* confirm = m_numRoot->findUI("Button11");
    UI* cancel = m_numRoot->findUI("Button12");
    UI* close = m_numRoot->findUI("CloseButton1");
    auto* slider = dynamic_cast<UIScroll*>(m_numRoot->findUI("NpcTrade_NumSlider1"));
    if (!confirm || !cancel || !close || !slider) return 0;
    confirm->setEvent(TEventType_TouchEnded, OnBtnNpcStoreBuy, nullptr);
    cancel->setEvent(TEventType_TouchEnded, OnbBitCloseM_buyNumberUI, nullptr);
    close->setEvent(TEventType_TouchEnded, OnbBitCloseM_buyNumberUI, nullptr);
    // The texts follow the slider by polling: the knob's update calls changeNumberOfBuy, which
    // reads the slider's current number.
    if (UI* knob = slider->getBar()) knob->setUpdateFunc(OnBtnNpcStoreScrollDrag);
    m_numRoot->setVisible(false);
    loadNpcStoreUI();
    return 1;
}

// Prepares both grids, moves the selection frames into them and builds the fixed set of buy-back
// cells.
void NpcStore::loadNpcStoreUI() {
    const char* grids[2] = {"ItemCellsBack1", "ItemCellsBack2"};
    const char* frames[2] = {"NpcTrade_Choose1", "NpcTrade_Choose2"};
    for (int k = 0; k < 2; ++k) {
        UIScrollView* grid = childAs<UIScrollView>(m_root, grids[k]);
        if (!grid) return;
        grid->setEvent(TEventType_TouchBegan, onItemCellsBackDown, nullptr);
        grid->SetScrollType(4);
        // Inside the grid the frame shares the cells' coordinates, which placeFrame relies on, and
        // chooseFrame looks for it there. The reference keeps it alive during the move.
        if (UI* frame = m_root->findUI(frames[k]); frame && frame->getParent() != grid) {
            frame->retain();
            if (eng::Node* parent = frame->getParent()) parent->removeChild(frame, false);
            grid->addChild(frame, 10000);
            frame->release();
            frame->setIgnoreTouch(true);
            frame->setVisible(false);
        }
    }
    // Not null here, since the loop above returns when either grid is missing.
    UIScrollView* back = childAs<UIScrollView>(m_root, grids[1]);
    back->setVisible(false);
    // These cells are made once and stay hidden, whereas the store's cells are rebuilt for each
    // list.
    m_backCells = std::make_unique<NpcStoreItemCell[]>(kBuyBackCells);
    for (int i = kBuyBackCells - 1; i >= 0; --i) {
        NpcStoreItemCell& cell = m_backCells[i];
        // A cell that fails to load stays in the array without a root, so the other indices do not
        // shift.
        if (!cell.loadUI(i)) continue;
        placeInGrid(cell.root, i, back->getHeight());
        back->addChild(cell.root);
        cell.root->setVisible(false);
    }
}

// The cells are destroyed before the widget pointers are cleared, and each detaches its own root.
// The panels themselves are only forgotten here.
void NpcStore::unInit() {
    deleteItemCellArray();
    dropBackItems();
    m_backCells.reset();
    m_root = m_numRoot = m_numIcon = nullptr;
    m_selected = m_selectedBack = -1;
    m_selectItemId = 0;
    m_initialised = false;
}

// Gives null for an index out of range, including -1 for no selection, so callers check the result
// and not the index.
NpcStoreItemCell* NpcStore::getCell(int i) {
    return m_cells && i >= 0 && i < m_cellCount ? &m_cells[i] : nullptr;
}

NpcStoreItemCell* NpcStore::getBackCell(int i) {
    return m_backCells && i >= 0 && i < kBuyBackCells ? &m_backCells[i] : nullptr;
}

// The old cells always go first; with n of 0 or less the store is left without cells.
void NpcStore::initCellArray(int n) {
    deleteItemCellArray();
    if (n <= 0) return;
    m_cells = std::make_unique<NpcStoreItemCell[]>(size_t(n));
    m_cellCount = n;
}

// Destroying the cells also takes their widgets out of the grid. The count is reset with the array
// because getCell checks against it.
void NpcStore::deleteItemCellArray() {
    m_cells.reset();
    m_cellCount = 0;
}

// Only sends the question; the cells change when the answer reaches onStoreList.
void NpcStore::updateUI(int storeId) {
    pk::RequestGetNpcStoreItemList req;
    req.storeId = storeId;
    req.Send();
}

// Clears the old goods before any early return, so an empty list, a missing hero or a list with
// nothing suitable leaves no stale cells.
void NpcStore::onStoreList(const pk::GetNpcStoreItemListAck& msg) {
    npcstore::copyStoreId(msg.storeId);
    SmallBag::instance()->showSamllBag_State(SmallBagState_NpcStore);
    deleteItemCellArray();
    m_selected = -1;
    if (UI* frame = chooseFrame(0)) frame->setVisible(false);
    const CHero* hero = currentHero();
    if (msg.items.empty() || !hero) return;
    // Points into the message's own list, so it must not outlive this call.
    std::vector<const pk::NpcStoreItemData*> kept;
    for (const pk::NpcStoreItemData& e : msg.items) {
        const ItemData* row = ItemCfg::instance()->findItemDataByID(e.itemDataId);
        // Goods without an item row or above the hero's level are left out: a hero of level 20
        // does not see a good of level 21.
        if (row && row->level <= hero->getLevel()) kept.push_back(&e);
    }
    if (kept.empty()) return;
    // By ascending item id; a stable sort also keeps a repeated id in list order.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto* a, const auto* b) { return a->itemDataId < b->itemDataId; });
    initCellArray(int(kept.size()));
    UIScrollView* grid = childAs<UIScrollView>(m_root, "ItemCellsBack1");
    if (grid) {
        grid->resetStartPos();
        grid->setVisible(true);
    }
    if (UIScrollView* back = childAs<UIScrollView>(m_root, "ItemCellsBack2")) back->setVisible(false);
    // Runs from last to first, so cell 0 is added to the grid last. The index still gives the
    // place: cell 0 is at the top left.
    for (int i = m_cellCount - 1; i >= 0; --i) {
        NpcStoreItemCell& cell = m_cells[i];
        if (grid && cell.loadUI(i)) {
            placeInGrid(cell.root, i, grid->getHeight());
            grid->addChild(cell.root);
        }
        // Filled in even when the widget could not be made, so the array matches the sorted list.
        cell.loadItemInfo(kept[size_t(i)]->itemDataId, kept[size_t(i)]->price, kept[size_t(i)]->flag);
    }
    // Comes last because it describes the selection through the cells built above.
    showStorePage();
    Log::GetInstance()->info_out("npc store: list of store %d with %d goods", msg.storeId, m_cellCount);
}

// Page 0 is the store and any other value the buy-back page. The search goes through the grid,
// where loadNpcStoreUI put the frame.
UI* NpcStore::chooseFrame(int page) const {
    UI* grid = panelroot::child(m_root, page == 0 ? "ItemCellsBack1" : "ItemCellsBack2");
    return panelroot::child(grid, page == 0 ? "NpcTrade_Choose1" : "NpcTrade_Choose2");
}

void NpcStore::placeFrame(UI* frame, const NpcStoreItemCell& cell) {
    UI* touch = panelroot::child(cell.root, "pitch_on");
    if (!frame || !touch) return;
    frame->setVisible(true);
    frame->Top();
    // Centres the frame on the cell's touch area with a small correction: a frame 210 wide over an
    // area 200 wide in a cell at x 10 lands at 5.5.
    frame->setPosition(cell.root->getPositionX() - (frame->getWidth() - touch->getWidth()) / 2.f + 0.5f,
                       cell.root->getPositionY() - (frame->getHeight() - touch->getHeight()) / 2.f + 3.f);
}

// The first touch selects and describes a good; touching the same item again opens its tips.
void NpcStore::selectCell(int index) {
    NpcStoreItemCell* cell = getCell(index);
    if (!cell) return;
    m_selected = index;
    placeFrame(chooseFrame(0), *cell);
    // Compares item ids, not indices, and must run before m_selectItemId takes the new id, or the
    // first touch would already open the tips.
    if (m_selectItemId == cell->itemId && cell->root) {
        UI* touch = cell->root->findUI("pitch_on");
        if (touch)
            ItemTipsUI::instance()->showIteminfoBackBuyList(cell->itemId, touch->getGlobalRect(), cell->price,
                                                            0);
    }
    m_selectItemId = cell->itemId;
    updateItemInfo();
}

// Writes the selected item's description into the small bag's line. With nothing selected on
// either page the line is left alone.
void NpcStore::updateItemInfo() {
    if (m_selected < 0 && m_selectedBack < 0) return;
    SmallBag::instance()->CloseSmallBagSelected();
    UI* line = npcstore::itemLine();
    if (!line) return;
    // Emptied first, so a cell without an item row does not leave the previous description
    // standing.
    line->setText(std::string());
    const NpcStoreItemCell* cell = m_page == kPageStore ? getCell(m_selected) : getBackCell(m_selectedBack);
    if (!cell || !cell->row) return;
    line->setVisible(true);
    line->setText(npcstore::describe(*cell->row));
}

// Forgets the item id as well, so the next touch counts as a first one and does not open tips.
void NpcStore::CloseSelected() {
    if (m_root) {
        if (UI* f = chooseFrame(0)) f->setVisible(false);
        if (UI* f = chooseFrame(1)) f->setVisible(false);
    }
    m_selected = m_selectedBack = -1;
    m_selectItemId = 0;
}

void NpcStore::showItemTips() {
    const NpcStoreItemCell* cell = m_page == kPageStore ? getCell(m_selected) : getBackCell(m_selectedBack);
    UI* touch = panelroot::child(cell ? cell->root : nullptr, "pitch_on");
    // The touch area can only come from a cell, so cell is not null from here on.
    if (!touch) return;
    if (m_page == kPageStore)
        ItemTipsUI::instance()->setSelectedCell(cell->itemId, touch->getGlobalRect(), 0);
    else
        ItemTipsUI::instance()->showIteminfoBackBuyList(cell->itemId, touch->getGlobalRect(), cell->price,
                                                        cell->remainTime);
}

void NpcStore::showStorePage() {
    // Set before updateItemInfo runs, which picks the cell array by page.
    m_page = kPageStore;
    if (!m_root) return;
    if (UIScrollView* g = childAs<UIScrollView>(m_root, "ItemCellsBack1")) g->setVisible(true);
    if (UIScrollView* g = childAs<UIScrollView>(m_root, "ItemCellsBack2")) g->setVisible(false);
    if (UI* tab = m_root->findUI("ChatUI_InsertUI_PageButton1")) tab->setDown(true);
    if (UI* tab = m_root->findUI("ChatUI_InsertUI_PageButton2")) tab->setDown(false);
    updateItemInfo();
}

// Offers a count from 1 to what the stack size and the hero's money allow. It does nothing without
// a selected store cell.
void NpcStore::showM_buyNumberUI() {
    const NpcStoreItemCell* cell = getCell(m_selected);
    if (!cell || m_page != kPageStore || !m_numRoot) return;
    // A free good is limited by its stack size alone.
    const int64_t affordable = cell->price > 0 ? heroMoney() / cell->price : INT32_MAX;
    if (affordable <= 0) {
        box(kTextNoMoney);
        return;
    }
    const int stack = cell->row ? std::max(1, cell->row->maxAmount) : 1;
    // With 1000 money, a price of 300 and a stack of 99, three are affordable and the largest
    // count is 3. The minimum is taken in 64 bits, and the stack bound makes it fit an int.
    const int largest = int(std::min<int64_t>(stack, affordable));
    // With only one possible count there is nothing to choose, so the number window is skipped and
    // the purchase goes straight on.
    if (largest == 1) {
        m_buyCount = 1;
        confirmBuy();
        return;
    }
    if (auto* slider = dynamic_cast<UIScroll*>(m_numRoot->findUI("NpcTrade_NumSlider1"))) {
        // The slider counts from 0 and changeNumberOfBuy adds 1, so a largest count of 3 gives
        // slider values 0 to 2.
        slider->setMaxNum(largest - 1);
        slider->setCurrentNum(0);
        slider->setShowAddAndReduce(true);
    }
    m_numRoot->setVisible(true);
    m_numRoot->Top();
    // No real count is -1, so the texts are written again even if the count equals the one shown
    // last time.
    m_shownCount = -1;
    UI* frame = m_numRoot->findUI("FrameBase1");
    m_numIcon = npcstore::makeIcon(frame, cell->row);
    // Beside the icon the frame holds a second picture of its size that keeps the blank look.
    if (frame && m_numIcon) {
        if (UI* blank = panelroot::plainWidget("tips_back", m_numIcon->getWidth(), m_numIcon->getHeight(),
                                               UIType_Plain, "Item.png")) {
            blank->setIgnoreTouch(true);
            frame->addChild(blank);
            blank->setPosition(4, 4);
        }
    }
    if (frame && cell->row) SetQualityAnim(frame, nullptr, cell->row, 1, 1.0f, 1.0f);
    if (UI* name = m_numRoot->findUI("ItemName"))
        name->setText(SafeFormat("<C=255,255,255> %s</C>", cell->row ? cell->row->name : std::string()), 20,
                      34);
    if (UI* unit = m_numRoot->findUI("GoldNum"))
        unit->setText(SafeFormat("<C=255,255,255>  %d</C>", cell->price), 20, 33);
    // Fills in count and total at once instead of waiting for the knob's next update.
    changeNumberOfBuy();
}

// Takes the count from the slider into m_buyCount, which confirmBuy sends, and updates the count
// and total texts.
void NpcStore::changeNumberOfBuy() {
    if (!m_numRoot) return;
    auto* slider = dynamic_cast<UIScroll*>(m_numRoot->findUI("NpcTrade_NumSlider1"));
    const NpcStoreItemCell* cell = getCell(m_selected);
    if (!slider || !cell) return;
    const int count = slider->getCurrentNum() + 1;
    m_buyCount = count;
    // The knob runs this every frame: the texts change only with the count.
    if (count == m_shownCount) return;
    m_shownCount = count;
    if (UI* w = m_numRoot->findUI("NpcTrade_NumText1"))
        w->setText(SafeFormat("<C=255,255,255>  %d</C>", count));
    if (UI* w = m_numRoot->findUI("GoldNum1"))
        w->setText(
            SafeFormat("<C=255,255,255>  %lld</C>", static_cast<long long>(int64_t(cell->price) * count)), 20,
            33);
}

void NpcStore::hideBuyNumberUI() {
    if (m_numRoot) m_numRoot->setVisible(false);
}

// Reached from the number window or directly for a single piece. Money is compared again here with
// the full total, since it may have changed while the window was open.
void NpcStore::confirmBuy() {
    const NpcStoreItemCell* cell = getCell(m_selected);
    if (!cell || m_buyCount < 1) return;
    const int64_t total = int64_t(cell->price) * m_buyCount;
    if (heroMoney() < total) {
        box(kTextNoMoney);
        hideBuyNumberUI();
        return;
    }
    // One free cell is enough for the whole count, because the count never exceeds one stack.
    if (npcstore::bagFull()) {
        box(kTextBagFull);
        hideBuyNumberUI();
        return;
    }
    pk::RequestBuyItem req;
    req.itemDataId = cell->itemId;
    req.count = m_buyCount;
    req.storeId = m_storeId;
    req.Send();
    CWaitingUI::instance()->Open();
}

// Shared by the store windows: the result code decides which one is refreshed or which message
// appears. Codes without a case of their own go to the token store.
void NpcStore::onBuyResult(int result) {
    SmallBag* small = SmallBag::instance();
    switch (result) {
        case 0:
            hideBuyNumberUI();
            m_buyCount = 1;
            small->updateBagItemInfo();
            small->updateMoneyUI();
            // The buy-back list is asked for again, as the purchase may have changed it.
            if (m_page == kPageBuyBack) {
                pk::GetNpcStoreBackBuyItemList ask;
                ask.reserved = 0;
                ask.Send();
            }
            break;
        case 1:
            small->updateBagItemInfo();
            small->updateTokenUI();
            break;
        // Codes 2 and 3 only show a message; the number window and the chosen count stay as they
        // are.
        case 2:
            box(kTextBagFull);
            break;
        case 3:
            box(kTextNoMoney);
            break;
        case 7:
            box(1175);
            break;
        // This code belongs to the item store, whose cells show how many paying items are left.
        case 8:
            small->updateBagItemInfo();
            CNpcItemStore::instance()->updataUseItemNumber();
            npcstore::tip(1176);
            break;
        default:
            TokenStore::instance()->OnBuyTonkenItemAck(result);
            break;
    }
    // Stands after the switch so that every result, failures included, ends the wait begun in
    // confirmBuy.
    CWaitingUI::instance()->Close();
    Log::GetInstance()->info_out("npc store: purchase result %d", result);
}

// ---- callbacks and handlers ----

void onSelectCellDown(UI*, void* index) {
    const int i = int(reinterpret_cast<intptr_t>(index));
    NpcStore* store = NpcStore::instance();
    // Cells of both grids bind this handler with indices that start at 0, so only the page tells
    // which array is meant.
    if (store->getPage() == NpcStore::kPageBuyBack)
        store->backBuyselectCell(i);
    else
        store->selectCell(i);
}

// Opens the store page; it is bound to the first tab.
void OnBtnNpcStoreShowBuyBackPage(UI*, void*) {
    NpcStore::instance()->showStorePage();
}

// On the store page the button asks for a count; on the buy-back page it buys the selected good
// back.
void OnBtnShowM_buyNumberUI(UI*, void*) {
    NpcStore* store = NpcStore::instance();
    if (store->getPage() == NpcStore::kPageStore)
        store->showM_buyNumberUI();
    else
        store->buyBack();
}

void OnBtnNpcStoreBuy(UI* widget, void*) {
    if (!widget) return;
    NpcStore::instance()->confirmBuy();
}

void OnbBitCloseM_buyNumberUI(UI*, void*) {
    NpcStore::instance()->hideBuyNumberUI();
}

bool OnBtnNpcStoreScrollDrag(UI*, float) {
    // A frame never builds the store: an old root may tick after its release.
    if (NpcStore* store = NpcStore::existing()) store->changeNumberOfBuy();
    return false;
}

void pk::OnGetNpcStoreItemListAck(pk::GetNpcStoreItemListAck* msg) {
    if (msg) NpcStore::instance()->onStoreList(*msg);
}

// Item store purchases are also answered through here, since both windows send the same request
// type.
void pk::OnBuyItemAck(pk::BuyItemAck* msg) {
    if (msg) NpcStore::instance()->onBuyResult(msg->result);
}
