// The market object's life cycle, the market window with its three filter menus and the
// category tree, and the helpers the lists share.
#include "gameui/ConSalesBank/ConSalesBank.h"

#include <cstdint>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITree.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/TradingCfg.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "gameui/ConSalesBank/ConSalesBankParts.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "protocol/player.h"

namespace consales {

// Kinds 0, 1 and 2 last 8, 12 and 24 hours. An unknown kind lasts 0 seconds, so remainingText
// treats such an order as ending at its start time.
int durationSeconds(int kind) {
    switch (kind) {
        case 0:
            return 28800;
        case 1:
            return 43200;
        case 2:
            return 86400;
        default:
            return 0;
    }
}

// Rounds up, so one order more than a full page opens another page. A zero or negative total gives
// 0 pages, not 1.
int pageCount(int total) {
    if (total <= 0) return 0;
    return total / kOrdersPerPage + (total % kOrdersPerPage ? 1 : 0);
}

// Shows whole units, rounded down. With 7300 seconds left it gives 2 and text 115; with exactly
// 3600 it gives 60 and text 116, since the first test asks for more than an hour. The last minute
// shows 0, as does an order that has run out. The end time is added in 64 bits so that a late
// start time cannot overflow.
std::string remainingText(const OrderItem& order, int64_t now) {
    const int64_t end = static_cast<int64_t>(order.startTime) + durationSeconds(order.durationKind);
    int64_t left = end - now;
    if (left > 3600) return SafeFormat("%d%s", static_cast<int>(left / 3600), CText::GetText(115));
    if (left < 0) left = 0;
    return SafeFormat("%d%s", static_cast<int>(left / 60), CText::GetText(116));
}

// The fee is the price times the rate for the duration, with the fraction cut off: price 250 with
// kind 1 and currency 0 is 3.75, so 3. Currency 1 multiplies the price by 10000 first. Prices
// below 1 cost nothing, and a kind outside 0 to 2 uses the first rate.
int sellFee(int price, int durationKind, int currency) {
    if (price < 1) return 0;
    static constexpr float kRates[3] = {0.01f, 0.015f, 0.02f};
    const float rate = kRates[durationKind >= 0 && durationKind < 3 ? durationKind : 0];
    const float multiplier = currency == 1 ? 10000.f : 1.f;
    // Single precision as the server computes it; a gold price far above the money range
    // saturates instead of overflowing.
    const float fee = static_cast<float>(price) * multiplier * rate;
    // As a float the limit rounds up to 2147483648, so every value that passes this test fits an
    // int. Converting a larger one would be undefined.
    if (fee >= 2147483647.f) return 2147483647;
    return static_cast<int>(fee);
}

OrderItem fromRecord(const pk::ConSalesItem& rec) {
    OrderItem o;
    o.orderId = rec.orderId;
    o.price = rec.price;
    o.startTime = rec.startTime;
    o.durationKind = rec.durationKind;
    o.extra1 = rec.extra1;
    o.sellerName = rec.sellerName;
    o.extra2 = rec.extra2;
    o.itemDataId = rec.itemDataId;
    o.count = rec.count;
    o.itemType = rec.itemType;
    o.quality = rec.quality;
    o.level = rec.level;
    o.extra3 = rec.extra3;
    o.currency = rec.currency;
    // The name comes from the local item table and not from the record. For an id the table lacks,
    // itemName keeps its default.
    if (const ItemData* row = ItemCfg::instance()->findItemDataByID(rec.itemDataId)) o.itemName = row->name;
    return o;
}

std::string qualityName(const ItemData* row) {
    return row ? itemrow::colouredOrWhite(row->quality, row->name) : std::string();
}

}  // namespace consales

namespace {

using namespace consales;

// The menu numbers 0, 1 and 2 stand for level, occ and quality, and m_menus and m_menuButtons use
// the same order.
void onLevelSelectBtnDown(UI*, void*) {
    CConSalesBank::instance()->toggleMenu(0);
}
void onOccSelectBtnDown(UI*, void*) {
    CConSalesBank::instance()->toggleMenu(1);
}
void onQualitySelectBtnDown(UI*, void*) {
    CConSalesBank::instance()->toggleMenu(2);
}
void onLevelBtnDown(UI*, void* d) {
    CConSalesBank::instance()->onLevelOption(static_cast<BankLevelData*>(d));
}
void onOccBtnDown(UI*, void* d) {
    CConSalesBank::instance()->onOccOption(static_cast<BankData*>(d));
}
void onQualityBtnDown(UI*, void* d) {
    CConSalesBank::instance()->onQualityOption(static_cast<BankData*>(d));
}
// Passes the row itself and not its data, because onCategory also has to set the arrows of the
// tapped row. It gets the data back from the row's event.
void onTypeBtnUp(UI* w, void*) {
    CConSalesBank::instance()->onCategory(dynamic_cast<UITreeItem*>(w));
}
void onResetBtnDown(UI*, void*) {
    CConSalesBank::instance()->ResetFindData();
}
void onFindBtnDown(UI*, void*) {
    CConSalesBank::instance()->onFindBtn();
}
void onBankTrunPage(UI*, void* d) {
    CConSalesBank::instance()->onTurnPage(dataInt(d));
}
void onBuyBtnDown(UI*, void*) {
    CConSalesBank::instance()->onBuyBtn();
}
void onSellBtnDown(UI*, void*) {
    CConSalesBank::instance()->openSellPage();
}
void onSellingBtnDown(UI*, void*) {
    CConSalesBank::instance()->openSelfSellUI();
}
void onCloseBtnDown(UI*, void*) {
    itemrow::hideEquipmentTips();
    CConSalesBank::instance()->Close();
}

void setArrows(UITreeItem* item) {
    UI* closed = item->findUI("Ah_CloseList1");
    UI* open = item->findUI("Ah_OpenList1");
    // Rows without both arrows are left as they are, so onCategory can call this for big and small
    // rows alike.
    if (!closed || !open) return;
    open->setVisible(item->getIsSpread());
    closed->setVisible(!item->getIsSpread());
}

}  // namespace

namespace consales {

std::string iconPath(const ItemData& row, bool byType) {
    return byType ? itemrow::iconPath(row) : itemrow::iconPathByFile(row);
}

void showFloatingTip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace consales

CConSalesBank::CConSalesBank() = default;

CConSalesBank::~CConSalesBank() {
    // The rows went with the UI layer by now; only the records are ours.
    m_rowPool.clear();
    for (OrderItem* o : m_found) delete o;
    for (OrderItem* o : m_selfOrders) delete o;
    clearOptionData();
}

// The rows of the menus and of the category tree hold these records as event data, so they may be
// deleted only once those rows take no more taps. The level options are not among them, as
// m_levels holds those by value.
void CConSalesBank::clearOptionData() {
    for (BankData* d : m_options) delete d;
    m_options.clear();
    for (BankTypeData* d : m_categories) delete d;
    m_categories.clear();
}

void CConSalesBank::init() {
    m_initialised = true;
    m_selectedCell = -1;
    buildMainWindow();
    buildSellPage();
    buildSelfSellWindow();
    buildCheckWindow();
}

void CConSalesBank::buildMainWindow() {
    m_root = UIManager::Instance()->loadUIOrNull("AHMainUI.ui", true, 0);
    // If the window does not load, m_root stays null and Open returns at once. The later steps
    // here can therefore use m_root without testing it.
    if (!m_root) return;
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);
    m_root->setMonopolizeTouch(false);
    m_root->setVisible(false);
    m_root->Top();

    m_pageLabel = m_root->findUI("PageInfo");
    if (m_pageLabel) m_pageLabel->setText("0/0", 16);
    // The two buttons share one handler and differ in the number packed into their event data,
    // which onTurnPage receives as 0 or 1.
    bindEvent(m_root, "Button24", TEventType_TouchBegan, &onBankTrunPage, intData(0));
    bindEvent(m_root, "Button23", TEventType_TouchBegan, &onBankTrunPage, intData(1));
    bindEvent(m_root, "Ah_MenuButton1", TEventType_TouchBegan, &onLevelSelectBtnDown, nullptr);
    bindEvent(m_root, "Ah_MenuButton2", TEventType_TouchBegan, &onOccSelectBtnDown, nullptr);
    bindEvent(m_root, "Ah_MenuButton3", TEventType_TouchBegan, &onQualitySelectBtnDown, nullptr);
    bindEvent(m_root, "Button21", TEventType_TouchEnded, &onFindBtnDown, nullptr);
    bindEvent(m_root, "Button22", TEventType_TouchBegan, &onResetBtnDown, nullptr);
    bindEvent(m_root, "Button12", TEventType_TouchBegan, &onSellBtnDown, nullptr);
    bindEvent(m_root, "Button13", TEventType_TouchBegan, &onSellingBtnDown, nullptr);
    bindEvent(m_root, "Button11", TEventType_TouchBegan, &onBuyBtnDown, nullptr);
    if (UI* close = m_root->findUI("WorldScenceClose")) {
        close->setEvent(TEventType_TouchEnded, &onCloseBtnDown, nullptr);
        close->setUIEffectType(UIMusicEffect_Close);
    }
    // Fills slots 0 to 2 with Ah_MenuButton1 to Ah_MenuButton3. This has to come before buildMenu,
    // which reads the buttons' positions to place the menus.
    for (int i = 0; i < 3; ++i) m_menuButtons[i] = m_root->findUI(SafeFormat("Ah_MenuButton%d", i + 1));
    m_categoryView = dynamic_cast<UIScrollView*>(m_root->findUI("AH_LeftList1"));
    if (m_categoryView) m_categoryView->SetScrollType(4);
    m_searchBox = dynamic_cast<UIEditNew*>(m_root->findUI("Ah_SearchInput1"));
    m_resultView = dynamic_cast<UIScrollView*>(m_root->findUI("List"));

    // The vector must be complete before the level menu is built. The menu rows keep pointers to
    // its elements, and a later push_back could move them in memory.
    m_levels.clear();
    if (auto* rows = CTradingMenuCfg::GetInstance()->getTradinglItem(1)) {
        for (const TradingMenuItem& r : *rows)
            m_levels.push_back({r.smallTypename, r.smallLevel, r.largeLevel});
    }
    buildMenu(1, 0);
    buildMenu(2, 1);
    buildMenu(3, 2);
    buildCategories();

    if (m_resultView) {
        m_resultTree = UITree::node();
        m_resultTree->setSelectUI("TargetLock.png", 645, 80);
        m_resultTree->setPosition(5, 0);
        m_resultView->addChild(m_resultTree);
    }
}

// Builds one hidden drop-down menu. The group is the number in the menu config, 1 to 3, and which
// is the slot in m_menus, 0 to 2. Level options have a range and live in m_levels; the other two
// groups have a single value and get a record of their own.
void CConSalesBank::buildMenu(int group, int which) {
    UITree* tree = UITree::node();
    if (group == 1) {
        for (BankLevelData& option : m_levels) {
            if (tree->addBtnItemByImageFile("button_3.png", option.name) < 0) continue;
            tree->getAllItemList().back()->setEvent(TEventType_TouchEnded, &onLevelBtnDown, &option);
        }
    } else if (auto* rows = CTradingMenuCfg::GetInstance()->getTradinglItem(group)) {
        for (const TradingMenuItem& r : *rows) {
            auto* option = new BankData{r.smallTypename, r.smallTypeid};
            // The record is stored before the row is tried, so it is freed by clearOptionData even
            // when no row could be made for it.
            m_options.push_back(option);
            if (tree->addBtnItemByImageFile("button_3.png", option->name) < 0) continue;
            tree->getAllItemList().back()->setEvent(TEventType_TouchEnded,
                                                    group == 2 ? &onOccBtnDown : &onQualityBtnDown, option);
        }
    }
    tree->updateChild();
    tree->setVisible(false);
    m_root->addChild(tree);
    if (UI* button = m_menuButtons[which]) {
        const eng::Point p = button->getHomePos();
        // Centres the menu on its button: a button 120 wide and a menu 100 wide give an offset of
        // 10. Taking the height from 165 keeps the menu's top there however many options it has.
        tree->setPosition(p.x + static_cast<float>((button->getWidth() - tree->getWidth()) / 2),
                          165.f - static_cast<float>(tree->getHeight()));
    }
    m_menus[which] = tree;
}

// Builds the two-level category tree: a foldable row per big type, with its small types as
// children. Each row's event data is the category that a tap on it selects.
void CConSalesBank::buildCategories() {
    m_categoryTree = UITree::node();
    const bool hideMounts = Variant::instance()->getWorldVariantFlag(1, 5) != 0;
    int shown = 0;
    if (auto* lists = CTradingCfg::GetInstance()->getTradingList()) {
        for (auto& [sequence, list] : *lists) {
            (void)sequence;
            // A nonzero variant flag leaves big type 13 out of the tree. It is skipped before the
            // count, so it leaves no gap.
            if (hideMounts && list.bigType == 13) continue;
            if (m_categoryTree->addItemByUiFile("AhLeftList.ui", 189, 68) < 0 ||
                m_categoryTree->getAllItemList().empty())
                continue;
            ++shown;
            UITreeItem* big = m_categoryTree->getAllItemList().back();
            big->setText(list.bigTypeName, 18, 34);
            // A small type of -1 marks a big row, so tapping one selects the big type with no
            // small type chosen.
            auto* bigData = new BankTypeData{list.bigType, -1};
            m_categories.push_back(bigData);
            big->setEvent(TEventType_TouchEnded, &onTypeBtnUp, bigData);
            setArrows(big);
            for (const TradingListItem& row : list.items) {
                if (big->addItemByString(row.smitem, 24, 34, 189, 68) < 0 || big->getChildList().empty())
                    continue;
                auto* smallData = new BankTypeData{row.bigitemid, row.smitemid};
                m_categories.push_back(smallData);
                big->getChildList().back()->setEvent(TEventType_TouchEnded, &onTypeBtnUp, smallData);
            }
            big->updateChild();
        }
    }
    m_categoryTree->setSelectUI("TargetLock.png", 189, 66);
    m_categoryTree->updateChild();
    // Counts the rows actually made, so the top stays at 420: three rows give 420 - 204 = 216.
    m_categoryTree->setPosition(7, 420 - 68 * shown);
    if (m_categoryView) {
        m_categoryView->addChild(m_categoryTree);
        m_categoryView->resetStartPos();
    }
}

// Puts the object back to its state before init so that the windows can be built again. The found
// orders, the own orders and the option records are released first, then the widget pointers are
// cleared. With m_root null, Open does nothing until init has run again.
void CConSalesBank::unInit() {
    m_initialised = false;
    m_levels.clear();
    releaseOrder();
    releaseRowPool();
    releaseSelfSellOrder();
    clearOptionData();
    m_viewed.clear();
    // Makes the first Open after a rebuild send a search by itself.
    m_searchOnOpen = true;
    m_lastFind = 0;  // a fresh window's first search goes out
    m_lastTapped = nullptr;
    // The duration and currency choices too: a rebuilt page shows the first of each.
    m_sell = BankSellData{};
    m_selectedCell = -1;
    for (ItemCell& c : m_cells) c = ItemCell();
    // The widgets go with the other panels.
    m_root = m_pageLabel = nullptr;
    for (auto& b : m_menuButtons) b = nullptr;
    for (auto& t : m_menus) t = nullptr;
    m_categoryTree = m_resultTree = m_durationTree = m_selfTree = nullptr;
    m_categoryView = m_resultView = m_sellCellsView = m_selfList = m_checkGrid = nullptr;
    m_searchBox = nullptr;
    m_sellPage = m_priceBox = m_feeBox = m_durationLabel = m_sellIcon = m_sellSelected = nullptr;
    m_moneyLabel = m_boundMoneyLabel = nullptr;
    for (auto& m : m_currencyMarks) m = nullptr;
    m_selfWindow = m_checkWindow = m_checkName = m_checkFrame = nullptr;
}

// Shows the window with nothing selected and all filters reset. The reset comes before the search,
// so the automatic first search runs without filters. Later openings reset the filters too, but do
// not search from here.
void CConSalesBank::Open() {
    if (!m_root) return;
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    if (m_sellPage) {
        updateMoneyLabels();
        // Moves the selection mark away from the cells, in step with m_selectedCell being set to
        // -1 below.
        if (m_sellSelected) m_sellSelected->setPosition(1000, 1000);
    }
    m_selectedCell = -1;
    resetSellData();
    ResetFindData();
    if (m_searchOnOpen) {
        onFindItems();
        m_searchOnOpen = false;
    }
    if (m_categoryView) m_categoryView->resetStartPos();
    if (m_resultView) m_resultView->resetStartPos();
}

// The sell page and the own orders window are closed along with the market, and this happens even
// when the main window was not loaded.
void CConSalesBank::Close() {
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    closeSellPage();
    closeSelfSellUI();
    if (m_root) CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
}

// Resets each filter together with the caption of its button, so the two cannot disagree. For occ,
// quality and category -1 means no choice; the level filter uses the range 0 to 0. It starts no
// search, so the results on show stay until the next one.
void CConSalesBank::ResetFindData() {
    if (m_menuButtons[2]) m_menuButtons[2]->setText(CText::GetText(175));
    m_qualityFilter = -1;
    if (m_menuButtons[1]) m_menuButtons[1]->setText(CText::GetText(174));
    m_occFilter = -1;
    if (m_menuButtons[0]) m_menuButtons[0]->setText(CText::GetText(173));
    m_levelFilter = {CText::GetText(173), 0, 0};
    if (m_searchBox) m_searchBox->setText(std::string());
    m_category = {-1, -1};
    if (m_categoryTree) {
        m_categoryTree->setAllSpread(false);
        // Folding the tree does not switch the arrows, so each big row's arrows are set again from
        // its new state.
        for (UITreeItem* item : m_categoryTree->getAllItemList()) setArrows(item);
    }
    for (UITree* t : m_menus)
        if (t) t->setVisible(false);
}

// A menu that was not built is ignored. Opening one does not close the others, so several can be
// open at once.
void CConSalesBank::toggleMenu(int which) {
    if (which < 0 || which > 2 || !m_menus[which]) return;
    m_menus[which]->setVisible(!m_menus[which]->isVisible());
}

void CConSalesBank::onLevelOption(const BankLevelData* option) {
    if (!option) return;
    // The option is copied, so the chosen filter does not depend on m_levels staying as it is. The
    // choice takes effect with the next search, as nothing is requested here.
    m_levelFilter = *option;
    if (m_menus[0]) m_menus[0]->setVisible(false);
    if (m_menuButtons[0]) m_menuButtons[0]->setText(option->name);
}

void CConSalesBank::onOccOption(const BankData* option) {
    if (!option) return;
    m_occFilter = option->value;
    if (m_menuButtons[1]) m_menuButtons[1]->setText(option->name);
    if (m_menus[1]) m_menus[1]->setVisible(false);
}

void CConSalesBank::onQualityOption(const BankData* option) {
    if (!option) return;
    m_qualityFilter = option->value;
    if (m_menuButtons[2]) m_menuButtons[2]->setText(option->name);
    if (m_menus[2]) m_menus[2]->setVisible(false);
}

void CConSalesBank::onCategory(UITreeItem* item) {
    if (!item) return;
    EventFunData* ev = item->getUIEvent(TEventType_TouchEnded);
    const auto* data = ev ? static_cast<const BankTypeData*>(ev->data) : nullptr;
    // Both levels of the tree end up here: a big row sets its type with -1, a small row sets both
    // numbers. A row without event data leaves the previous category as it was.
    if (data) m_category = *data;
    setArrows(item);
}

void CConSalesBank::addMenuButtons() {
    // The market object is fetched when the button is pressed, not when it is added. A press
    // before init has loaded the window does nothing, because Open tests m_root.
    worldlife::addMenuButton(8, "CConSalesBank", [] { CConSalesBank::instance()->Open(); });
}
