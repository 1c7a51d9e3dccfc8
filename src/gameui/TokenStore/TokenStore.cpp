/*
 * Runs a shop whose goods are split over three tabs, each paid with its own token item. loadUI
 * builds the window and wires the buttons; the server's list then reaches onList, which throws
 * away the old cells, builds new ones and returns to the first tab. Touches arrive in free
 * functions that forward to the single TokenStore, where the current tab and its selected index
 * decide which cell is meant. Buying takes two steps: buyTonkenItem checks the tokens and
 * remembers the item, and confirmBuy sends the request after the player's Yes.
 */
#include "gameui/TokenStore/TokenStore.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Item/BagState.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/NpcStore/NpcStoreParts.h"
#include "gameui/SmallBag.h"
#include "protocol/player.h"

namespace {

const char* const kLayout = "WandTrade.ui";
const char* const kCellLayout = "WandTrade_Item1.ui";

// Gives an empty name when the token has no config row, so the messages built from it still
// appear, just without the name.
std::string tokenName(int tab) {
    const ItemData* row = ItemCfg::instance()->findItemDataByID(TokenStore::tokenOfTab(tab));
    return row ? npcstore::qualityName(*row) : std::string();
}

}  // namespace

// Returns 0 both for a tab outside 0 to 2 and while the global table is not available.
int TokenStore::tokenOfTab(int tab) {
    const GlobalData* g = GlobalSetup::instance()->geGlobalSetupData();
    if (!g) return 0;
    switch (tab) {
        case 0:
            return g->tokenManId;
        case 1:
            return g->tokenLandId;
        case 2:
            return g->tokenSkyId;
        default:
            return 0;
    }
}

// Gives back the reference taken in loadUI. That reference keeps the widget valid up to this point
// even if the list around it has already gone.
TokenStoreItemCell::~TokenStoreItemCell() {
    if (!widget) return;
    widget->removeFromParentAndCleanup(true);
    widget->release();
}

bool TokenStoreItemCell::loadUI(int index) {
    widget = getUI(kCellLayout);
    if (!widget) return false;
    widget->retain();
    // The data pointer carries a plain number, the cell's place within its tab, which
    // onSelectTokenCellDown turns back into an int. It must not be dereferenced.
    if (UI* touch = widget->findUI("pitch_on"))
        touch->setEvent(TEventType_TouchEnded, onSelectTokenCellDown,
                        reinterpret_cast<void*>(intptr_t(index)));
    // All three token marks start hidden; loadItemInfo then shows the one that fits the cell's
    // kind.
    for (int k = 1; k <= 3; ++k)
        if (UI* mark = widget->findUI(SafeFormat("token_%d", k))) mark->setVisible(false);
    return true;
}

void TokenStoreItemCell::loadItemInfo(int id, int cost, int k, int f) {
    row = ItemCfg::instance()->findItemDataByID(id);
    // For an unknown item the widget stays in the list but row remains null, and that is what
    // makes buyTonkenItem and updateItemInfo pass over the cell.
    if (!row || !widget) return;
    itemId = id;
    price = cost;
    kind = k;
    flag = f != 0;
    // Kinds count from 0 and the marks from 1, so kind 0 shows "token_1".
    if (UI* mark = widget->findUI(SafeFormat("token_%d", kind + 1))) mark->setVisible(true);
    UI* frame = widget->findUI("FrameBase1");
    // The icon is made once and reused on later calls. It leaves a border of 4 on each side: a
    // frame 60 wide gets an icon 52 wide at x 4. The max keeps the size from going negative in a
    // frame narrower than 8.
    if (frame && !icon) {
        icon = panelroot::plainWidget("tips_icon", std::max(0, frame->getWidth() - 8),
                                      std::max(0, frame->getHeight() - 8), UIType_Plain, "Item.png");
        if (icon) {
            frame->addChild(icon);
            icon->setPosition(4, 4);
        }
    }
    if (icon) {
        icon->setImageByFullPath("Icon/ItemIcon/" + row->iconFile, false);
        icon->setSubImage(
            1, row->quality != 0 ? SafeFormat("UI/LRes/ItemLevel%d.png", row->quality) : std::string());
        icon->setIgnoreTouch(true);
    }
    npcstore::showNameAndPrice(widget, row->name, price);
}

TokenStore::~TokenStore() {
    unInit();
}

void TokenStore::init() {
    // Set before loading and left true even if the layout can't be loaded, so the other methods
    // have to test the widget pointers they use.
    m_initialised = true;
    m_buyCount = 1;
    for (int t = 0; t < kTabs; ++t) {
        m_selectedIndex[t] = -1;
        m_hasSelection[t] = false;
    }
    loadUI();
}

bool TokenStore::loadUI() {
    if (!UIManager::uiLayer()) return false;
    m_window = UIManager::Instance()->loadUIOrNull(kLayout, false, 0);
    if (!m_window) return false;
    m_window->setPosition(0, 0);
    npcstore::intoSmallBag(m_window);
    m_window->setVisible(false);
    for (int t = 0; t < kTabs; ++t) {
        m_tabButtons[t] = m_window->findUI(SafeFormat("tokenButton_%d", t + 1));
        if (m_tabButtons[t]) {
            m_tabButtons[t]->setTag(t);
            m_tabButtons[t]->setEvent(TEventType_TouchBegan, OnBtnTokenStoreShowPage, nullptr);
        }
        // The cast gives null when the widget is missing or isn't a scroll view, so m_lists needs
        // a check before each use.
        auto* list =
            dynamic_cast<UIScrollView*>(m_window->findUI(SafeFormat("tokenItemCellsBack_%d", t + 1)));
        m_lists[t] = list;
        if (list) {
            list->setEvent(TEventType_TouchBegan, onItemCellsBackDown, m_window);
            list->SetScrollType(4);
            list->setVisible(true);
        }
        UI* frame = m_window->findUI(SafeFormat("TokenItem_Choose_%d", t + 1));
        m_chooseFrames[t] = frame;
        if (frame && list) {
            // The choose frame moves from the window into the list, so that it shares the cells'
            // coordinates, which selectCell relies on. The extra reference keeps it alive between
            // removeChild and addChild, when no parent holds it.
            frame->retain();
            if (eng::Node* parent = frame->getParent()) parent->removeChild(frame, false);
            // The high order value draws the frame above the cells, which are added to the same
            // list without one.
            list->addChild(frame, 10000);
            frame->release();
            frame->setIgnoreTouch(true);
            frame->setVisible(false);
        }
    }
    panelroot::bindTouch(m_window, "Button11", OnBtntokenStoreBuyItem);
    return true;
}

void TokenStore::freeCells() {
    for (int t = 0; t < kTabs; ++t) {
        // Resetting the array runs the cell destructors, which take the widgets out of the lists.
        // The count goes to 0 with it, so getCell refuses old indices.
        m_cells[t].reset();
        m_counts[t] = 0;
    }
}

void TokenStore::unInit() {
    m_initialised = false;
    freeCells();
    for (int t = 0; t < kTabs; ++t) {
        // These widgets belong to the window's tree, so the pointers are forgotten here and not
        // released.
        m_lists[t] = m_tabButtons[t] = m_chooseFrames[t] = nullptr;
        m_selectedIndex[t] = -1;
        m_hasSelection[t] = false;
    }
    m_window = nullptr;
}

// Returns null for a bad tab or index. The pointer is good only until the next freeCells, which a
// new list triggers.
TokenStoreItemCell* TokenStore::getCell(int tab, int i) {
    if (!validTab(tab) || i < 0 || i >= m_counts[tab] || !m_cells[tab]) return nullptr;
    return &m_cells[tab][i];
}

void TokenStore::onList(const pk::GetTokenStoreItemListAck& msg) {
    npcstore::copyStoreId(msg.storeId);
    SmallBag::instance()->showSamllBag_State(SmallBagState_TokenStore);
    // Sorts pointers instead of the message itself. They point into msg.items, so they must not
    // outlive this call.
    std::vector<const pk::TokenStoreItemData*> goods;
    for (const pk::TokenStoreItemData& e : msg.items) goods.push_back(&e);
    // Goods are laid out by rising item id; equal ids keep the order in which the server sent
    // them.
    std::stable_sort(goods.begin(), goods.end(),
                     [](const auto* a, const auto* b) { return a->itemDataId < b->itemDataId; });
    // Counted first because each tab's array is allocated at its exact size. The placing loop
    // below must skip the same token types as this one, or its index would run past the array.
    int counts[kTabs] = {0, 0, 0};
    for (const auto* e : goods)
        if (validTab(e->tokenType)) ++counts[e->tokenType];
    freeCells();
    for (int t = 0; t < kTabs; ++t) {
        if (counts[t] > 0) m_cells[t] = std::make_unique<TokenStoreItemCell[]>(size_t(counts[t]));
        m_counts[t] = counts[t];
        // A selection keeps its place only while the new list still has that cell.
        if (m_selectedIndex[t] >= counts[t]) {
            // Cells run from 0 to counts[t] - 1: index 4 survives a list of five goods and is
            // dropped with four.
            m_selectedIndex[t] = -1;
            m_hasSelection[t] = false;
        }
        if (m_chooseFrames[t] && !m_hasSelection[t]) m_chooseFrames[t]->setVisible(false);
        if (m_lists[t]) m_lists[t]->setVisible(t == 0);
        if (m_tabButtons[t]) m_tabButtons[t]->setDown(t == 0);
    }
    m_currentTab = 0;
    const int top = m_lists[0] ? m_lists[0]->getHeight() - 101 : 0;
    int placed[kTabs] = {0, 0, 0};
    for (const auto* e : goods) {
        const int t = e->tokenType;
        if (!validTab(t)) continue;
        const int n = placed[t]++;
        TokenStoreItemCell& cell = m_cells[t][n];
        if (!cell.loadUI(n)) continue;
        // Two columns, filled left to right and then downwards in steps of 91. With a list 400
        // high, top is 299, so the fourth cell of tab 0 (n = 3) goes to x 236, y 208. A cell whose
        // layout failed to load has already used up its n, and its place stays empty.
        cell.widget->setPosition(n % 2 == 0 ? 10 : (t == 0 ? 236 : 226), top - 91 * (n / 2));
        if (m_lists[t]) m_lists[t]->addChild(cell.widget);
        cell.loadItemInfo(e->itemDataId, e->price, e->tokenType, e->flag);
    }
    Log::GetInstance()->info_out("token store: list of store %d with %d goods", msg.storeId,
                                 int(goods.size()));
}

// Each tab keeps its own selection, so coming back to a tab brings its item text back through
// updateItemInfo.
void TokenStore::showTokenItemListPage(int tab) {
    if (!validTab(tab)) return;
    m_currentTab = tab;
    for (int t = 0; t < kTabs; ++t) {
        if (m_lists[t]) m_lists[t]->setVisible(t == tab);
        if (m_tabButtons[t]) m_tabButtons[t]->setDown(t == tab);
    }
    updateItemInfo();
}

void TokenStore::selectCell(int index) {
    TokenStoreItemCell* cell = getCell(m_currentTab, index);
    if (!cell || !cell->widget) return;
    UI* frame = m_chooseFrames[m_currentTab];
    if (frame) {
        UI* touch = cell->widget->findUI("pitch_on");
        // Half the difference in size goes on each side, which centres the frame on the touch
        // area: a frame 20 wider than it, for a cell at x 10, lands at 10 - 10 + 0.125. Without a
        // touch area the frame takes the cell's own position.
        const float dw = touch ? float(frame->getWidth() - touch->getWidth()) : 0.f;
        const float dh = touch ? float(frame->getHeight() - touch->getHeight()) : 0.f;
        frame->setPosition(cell->widget->getPositionX() - dw / 2 + 0.125f,
                           cell->widget->getPositionY() - dh / 2 + 0.125f);
        frame->setVisible(true);
        frame->Top();
    }
    m_hasSelection[m_currentTab] = true;
    m_selectedIndex[m_currentTab] = index;
    updateItemInfo();
}

void TokenStore::updateItemInfo() {
    UI* line = npcstore::itemLine();
    // Cleared before anything else, so the text of an earlier item doesn't remain when the current
    // tab has no selection.
    if (line) line->setText(std::string());
    SmallBag::instance()->CloseSmallBagSelected();
    const TokenStoreItemCell* cell =
        m_hasSelection[m_currentTab] ? getCell(m_currentTab, m_selectedIndex[m_currentTab]) : nullptr;
    if (!line || !cell || !cell->row) return;
    line->setVisible(true);
    line->setText(npcstore::describe(*cell->row));
}

void TokenStore::CloseSelected() {
    for (int t = 0; t < kTabs; ++t) {
        if (m_chooseFrames[t]) m_chooseFrames[t]->setVisible(false);
        m_hasSelection[t] = false;
        m_selectedIndex[t] = -1;
    }
}

void TokenStore::showItemTips() {
    if (!m_hasSelection[m_currentTab]) return;
    const TokenStoreItemCell* cell = getCell(m_currentTab, m_selectedIndex[m_currentTab]);
    if (!cell || !cell->widget) return;
    UI* frame = cell->widget->findUI("FrameBase1");
    UI* name = cell->widget->findUI("item_name");
    // The tip is given the width of icon frame and name together less 80: 60 and 150 make 130. A
    // missing widget counts as 0.
    const float w = float((frame ? frame->getWidth() : 0) + (name ? name->getWidth() : 0) - 80);
    ItemTipsUI::instance()->setSelectedCell(cell->itemId, eng::Rect(cell->widget->getPositionX(), 130, w, 0),
                                            0);
}

void TokenStore::shortOfTokens(int tab) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), tokenName(tab) + CText::GetText(729),
                               MessageBoxUI::kYesOnly);
}

// Asks before buying one piece of the selected item. The call ends silently without a selection or
// a config row, and with a message box when the bag holds too few tokens; holding exactly the
// price is enough.
void TokenStore::buyTonkenItem() {
    m_buyCount = 1;
    if (!m_hasSelection[m_currentTab]) return;
    const TokenStoreItemCell* cell = getCell(m_currentTab, m_selectedIndex[m_currentTab]);
    if (!cell || !cell->row) return;
    const int held = BagState::getItemCount(ItemLocation_Bag, tokenOfTab(m_currentTab));
    if (held < cell->price) {
        shortOfTokens(m_currentTab);
        return;
    }
    // Kept apart from the selection, so that changing the selection while the question is open
    // does not change what Yes buys.
    m_buyItemId = cell->itemId;
    const std::string body = SafeFormat(CText::GetText(728).c_str(), cell->price) + tokenName(m_currentTab) +
                             SafeFormat(CText::GetText(731).c_str(), m_buyCount) +
                             npcstore::qualityName(*cell->row);
    MessageBoxUI::UIMessageBox(CText::GetText(730), body, MessageBoxUI::kYesNo, MSGBoxOnBuyItemByToken,
                               nullptr, nullptr, 34);
}

void TokenStore::confirmBuy() {
    pk::RequestBuyItem req;
    // The request carries no price, just the item, the count and the store id that setStoreId last
    // stored.
    req.itemDataId = m_buyItemId;
    req.count = m_buyCount;
    req.storeId = m_storeId;
    req.Send();
}

void TokenStore::OnBuyTonkenItemAck(int result) {
    // Results 4, 5 and 6 mean too few tokens of tab 0, 1 and 2. The tab comes from the result and
    // not from m_currentTab, since the player may have switched meanwhile. Other results show
    // nothing here.
    if (result >= 4 && result <= 6) shortOfTokens(result - 4);
}

void OnBtnTokenStoreShowPage(UI* widget, void*) {
    // The tag is the tab number that loadUI gave the button.
    if (widget) TokenStore::instance()->showTokenItemListPage(widget->getTag());
}

void onSelectTokenCellDown(UI*, void* index) {
    TokenStore::instance()->selectCell(int(reinterpret_cast<intptr_t>(index)));
}

void OnBtntokenStoreBuyItem(UI*, void*) {
    TokenStore::instance()->buyTonkenItem();
}

void MSGBoxOnBuyItemByToken(enMSG answer, void*, void*) {
    // Any answer other than Yes leaves the remembered item unsent; the next buyTonkenItem that
    // gets as far as the question overwrites it.
    if (answer == enMSG_Yes) TokenStore::instance()->confirmBuy();
}

void pk::OnGetTokenStoreItemListAck(pk::GetTokenStoreItemListAck* msg) {
    if (msg) TokenStore::instance()->onList(*msg);
}
