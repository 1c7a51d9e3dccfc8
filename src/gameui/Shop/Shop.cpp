// The bazaar shop window: its six currency tabs, their grids of cells, the selection and the
// tooltip, the currency labels and the gold refresh button.
#include "gameui/Shop/Shop.h"

#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroHandlers.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/SystemSetUI.h"
#include "gameui/TodayPanicBuying/TodayPanicBuying.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

using panelroot::dataInt;
using panelroot::intData;

// Builds the shop window, fills one page per currency tab and routes touches to the page and cell
// they belong to. Init loads the layout, creates the pages and requests their lists; a list comes
// in through AddItemToTabelPage, which replaces the page's rows and rebuilds its cells. Callbacks
// find their target from the widget's tag and, for cells, the page type in the callback data. The
// hero's currency and frame events drive the labels and the refresh cool-down. Widget pointers are
// fetched in Init and dropped in UnInit, so methods in between test for null.
constexpr const char* kLayout = "Shop.ui";
constexpr const char* kCellLayout = "ShopList2.ui";
constexpr int kColumns = 3;
constexpr int kCellDx = 270, kCellDy = 135, kCellX = 30, kCellTop = 272;
// Counted down with the dt of the hero's frame event, so it only runs while those events arrive.
constexpr float kRefreshCoolDown = 60.f;

using panelroot::setShown;

// A widget the layout lacks is skipped, so a missing button just stays unbound.
void bind(UI* w, TEventType type, UIEventFun fn, void* data) {
    if (w) w->setEvent(type, fn, data);
}
void setLabel(UI* w, const std::string& text) {
    if (w) w->setText(text);
}
std::string number(int v) {
    return std::to_string(v);
}
std::string ofCap(int value, int cap) {
    return SafeFormat("%d/%d", value, cap);
}
// Guards each index into m_pages that comes from a tag or a packet; the "no tab" value -1 fails it
// too.
bool validTab(int tab) {
    return tab >= 0 && tab < ShopTagPagType_Count;
}
// Fills rows from left to right and downwards, with y shrinking by row. Index 4 is row 1, column
// 1, so x = 270 + 30 = 300 and y = 272 - 135 = 137; from index 9 on y is negative.
eng::Point cellPlace(int index) {
    const int row = index / kColumns, column = index % kColumns;
    return eng::Point(static_cast<float>(column * kCellDx + kCellX),
                      static_cast<float>(kCellTop - row * kCellDy));
}

}  // namespace

const char* shopCurrencyIcon(int pageType) {
    switch (pageType) {
        case ShopTagPagType_BoundGold:
            return "lijin.png";
        case ShopTagPagType_Honor:
            return "rongyu.png";
        case ShopTagPagType_Guild:
            return "Guild_StoneIcon.png";
        case ShopTagPagType_CrossServer:
            return "Kfzc_LPIcom.png";
        default:
            // Covers the gold tabs and any page type without a case of its own, so a new currency
            // tab shows the gold icon until it is given one.
            return "GameGold1.png";
    }
}

CShop::~CShop() {
    // The pages are owned through raw pointers. The loop takes each slot by reference so it can be
    // nulled, as UnInit does, and running both deletes nothing twice.
    for (ShopTagPage*& page : m_pages) {
        delete page;
        page = nullptr;
    }
}

// Gives null both for a tab out of range and for a page that is not built, so callers need a
// single check.
CShop::ShopTagPage* CShop::getPage(int tab) const {
    return validTab(tab) ? m_pages[tab] : nullptr;
}

UI* CShop::find(const char* name) const {
    return panelroot::child(m_root, name);
}

namespace {

// What the hero tells this panel (subscribed while it is built).
void onCurrenciesChanged() {
    // Uses existing() and not instance(), so a currency event finds the panel only if there is
    // one.
    if (CShop* shop = CShop::existing()) shop->UpdataGold();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CShop::Init() {
    m_root = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    m_currentTab = -1;
    // Without the layout nothing is subscribed or built and m_initialised is not set; the other
    // methods then stop at their null checks.
    if (!m_root) return;
    g_listening.add(heroEvents().currenciesChanged, &onCurrenciesChanged);
    m_initialised = true;
    m_root->setMonopolizeTouch(true);
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);
    for (int tab = 0; tab < ShopTagPagType_Count; ++tab) {
        // Frees a page left from an earlier Init before its slot is overwritten.
        delete m_pages[tab];
        auto* page = new ShopTagPage(tab);
        m_pages[tab] = page;
        // Widget names count from 1 while tabs count from 0: tab 0 owns "PageButton1" and
        // "Shoplist_1".
        const std::string n = number(tab + 1);
        page->tabButton = m_root->findUI("PageButton" + n);
        if (page->tabButton) {
            // The tag is how gShopPageBtn learns which tab was touched.
            page->tabButton->setTag(tab);
            page->tabButton->setEvent(TEventType_TouchBegan, &gShopPageBtn, nullptr);
        }
        // The cast leaves view null if the widget is missing or is no scroll view; the page then
        // still keeps its rows but draws no cells.
        page->view = dynamic_cast<UIScrollView*>(m_root->findUI("Shoplist_" + n));
        if (page->view) page->view->SetScrollType(ScrollViewType_Vertical);
    }
    bind(find("CloseButton1"), TEventType_TouchBegan, &gCloseShopUI, nullptr);
    bind(find("PassWord"), TEventType_TouchBegan, &PlayerGoldPassWordManage, nullptr);
    bind(find("Key_Button"), TEventType_TouchBegan, &onOpenActiveCodeBtnUP, nullptr);
    bind(find("MoneyButton"), TEventType_TouchBegan, &BazzarRechargeBtnUP, nullptr);
    // The platform's own recharge and the order refresh are not offered in this shop.
    bind(find("MoneyButton2"), TEventType_TouchBegan, &onBtnRecharge, nullptr);
    setShown(find("MoneyButton2"), false);
    m_updateGoldBtn = find("MoneyButton3");
    bind(m_updateGoldBtn, TEventType_TouchBegan, &onBtnUpdateGold, nullptr);
    setShown(m_updateGoldBtn, false);
    m_numGold = find("NumGold");
    m_lijin = find("lijin");
    m_banggong = find("banggong");
    m_rongyu = find("rongyu");
    m_lingpai = find("lingpai1");
    m_inputBox1 = find("InputBox1");
    m_inputBox2 = find("InputBox2");
    m_null3 = find("null3");
    // Must follow the loop above, because it walks m_pages. The lists are requested while the
    // window is still hidden, and ShowShopUI picks its opening tab by whether one of them has
    // rows.
    SendToAllRefresh();
    InitGoldPassWordManage();
    InitActiveCodeUI();
}

void CShop::ShowShopUI(bool show) {
    UI* root = UIManager::Instance()->findUI(kLayout);
    if (!root) {
        Log::GetInstance()->info_out("bazaar: no shop window (initialised %d, root %d)",
                                     m_initialised ? 1 : 0, m_root ? 1 : 0);
        return;
    }
    if (show) Log::GetInstance()->info_out("bazaar: shop window opened");
    if (!show) {
        CMainUIOpenCloseHandle::instance()->CloseUI(root);
        return;
    }
    CMainUIOpenCloseHandle::instance()->OpenUI(root);
    const ShopTagPage* first = m_pages[ShopTagPagType_GoldFirst];
    // Opens on the GoldFirst tab only if its list has rows; an empty or not yet received list
    // falls back to the Gold tab.
    SwichTabelPage(first && !first->items.empty() ? ShopTagPagType_GoldFirst : ShopTagPagType_Gold);
    // Has to come after OpenUI, since UpdataGold does nothing while the root is hidden.
    UpdataGold();
    CTodayPanicBuying::instance()->RandomOpenUI(3);
}

// Resets every page to the unselected look first and then turns on the chosen one, so it doesn't
// need to know which tab was open before.
void CShop::SwichTabelPage(int tab) {
    if (!validTab(tab) || !m_root) return;
    m_currentTab = tab;
    for (ShopTagPage* page : m_pages) {
        if (!page) continue;
        if (page->tabButton) page->tabButton->setImage("PageButton.png", false);
        setShown(page->view, false);
        setShown(page->selectFrame, false);
    }
    setShown(m_inputBox1, false);
    setShown(m_inputBox2, false);
    setShown(m_null3, false);
    const char* goldButtons[] = {"Key_Button", "MoneyButton", "MoneyButton2", "MoneyButton3", "PassWord"};
    CHero* hero = currentHero();
    GlobalSetup* setup = GlobalSetup::instance();
    // Relies on the enum order: Honor and the page types after it hide the gold buttons, the ones
    // before it show them. A new page type must be placed on the right side of Honor.
    if (tab >= ShopTagPagType_Honor) {
        for (const char* name : goldButtons) setShown(find(name), false);
    } else {
        setShown(find("Key_Button"), true);
        setShown(find("MoneyButton"), true);
        setShown(find("PassWord"), true);
    }
    if (tab == ShopTagPagType_Honor) {
        // Written as value/cap, so 120 of 500 reads "120/500". Without a hero the box is still
        // shown, with the text it had.
        if (hero) setLabel(m_inputBox1, ofCap(hero->getshengyuHonor(), setup->GetMaxHonor()));
        setShown(m_inputBox1, true);
        setShown(m_null3, true);
    } else if (tab == ShopTagPagType_Guild) {
        if (hero) setLabel(m_inputBox2, ofCap(hero->getuseshengyuContribute(), setup->GetMaxBangGong()));
        setShown(m_inputBox2, true);
        setShown(m_null3, true);
    }
    ShopTagPage* page = m_pages[tab];
    if (!page) return;
    // Only a page without rows is requested again here; a filled page shows the list it received
    // last.
    if (page->items.empty()) page->SendToRefresh();
    if (page->tabButton) page->tabButton->setImage("PageButton_down.png", false);
    if (page->view) {
        page->view->resetStartPos();
        page->view->setVisible(true);
    }
}

// The new list replaces the page's rows instead of adding to them. The page type is checked
// because it becomes an array index, and the page is rebuilt even when its tab is not the one on
// display.
void CShop::AddItemToTabelPage(pk::BazzarItemList* list) {
    if (!list || !validTab(list->pageType)) return;
    ShopTagPage* page = m_pages[list->pageType];
    if (!page) return;
    page->items = list->items;
    page->built = 0;
    page->UpdatePanel();
}

// Asks the server for the open tab's list again and redraws nothing itself; the cells change when
// the list arrives. Before a first tab is chosen m_currentTab is -1 and nothing is sent.
void CShop::UpdatePanel() {
    if (ShopTagPage* page = getPage(m_currentTab)) page->SendToRefresh();
}

void CShop::SendToAllRefresh() {
    for (ShopTagPage* page : m_pages)
        if (page) page->SendToRefresh();
}

void CShop::UpdataGold() {
    CHero* hero = currentHero();
    // Currency events that arrive while the window is hidden are dropped here, which is why
    // ShowShopUI calls this on opening.
    if (!m_root || !m_root->isVisible() || !hero) return;
    GlobalSetup* setup = GlobalSetup::instance();
    setLabel(m_numGold, number(hero->getgold()));
    setLabel(m_lijin, number(hero->getgoldBinded()));
    setLabel(m_banggong, number(hero->getguildContribute()));
    setLabel(m_rongyu, number(hero->gethonor()));
    setLabel(m_lingpai, number(hero->getCrossToken()));
    setLabel(m_inputBox1, ofCap(hero->getshengyuHonor(), setup->GetMaxHonor()));
    setLabel(m_inputBox2, ofCap(hero->getuseshengyuContribute(), setup->GetMaxBangGong()));
}

// Affects only the tab button: the page behind it, tab 5, still exists and its list is still
// requested.
void CShop::isOpenCrossServerShop(bool open) {
    setShown(find("PageButton6"), open);
}

void CShop::OnSelect(int tab, int cell, bool showTips) {
    if (ShopTagPage* page = getPage(tab)) page->OnSelect(cell, showTips);
}

void CShop::OnBuyItem(int tab, int cell) {
    if (ShopTagPage* page = getPage(tab)) page->OnBuyItem(cell);
}

void CShop::OnrRecharge() {
    CRechargeUI::instance()->ShowUI(true);
}

void CShop::setUpdateGoldEnable(bool enable) {
    if (m_updateGoldBtn) m_updateGoldBtn->setEnable(enable);
}

void CShop::updateBtnEnableTime(float dt) {
    if (getBtnEnableTime() <= 0.f) return;
    setBtnEnableTime(getBtnEnableTime() - dt);
    if (getBtnEnableTime() <= 0.f) {
        setUpdateGoldEnable(true);
        setBtnEnableTime(0.f);
    }
}

void CShop::onUpdateGold() {
    MessageTips::instance()->showMessageTips(CText::GetText(2454));
    CHero* hero = currentHero();
    const int serverId = Session::get().gameServerId();
    const std::string& serverName = Session::get().gameServerName();
    const std::string id = SafeFormat("%d", serverId);
    // Without a hero the order query is still sent, with role "0".
    const std::string role = hero ? SafeFormat("%lld", hero->getActorID()) : std::string("0");
    Log::GetInstance()->info_out("=====GameServerID=%s,GameServerName=%s,RoleId=%s,RoleName=%s", id.c_str(),
                                 serverName.c_str(), role.c_str(), hero ? hero->GetName().c_str() : "");
    CPlatformInterface::instance()->getOrderList(id, role);
    // The time and the disabling belong together: updateBtnEnableTime enables the button only when
    // a positive time runs out, so disabling it without a time would leave it disabled.
    setBtnEnableTime(kRefreshCoolDown);
    setUpdateGoldEnable(false);
    UpdataGold();
}

void CShop::UnInit() {
    // Unsubscribed first, so that no currency event reaches the panel while it is being taken
    // apart.
    g_listening.clear();
    CShopBuyItem::object().UnInit();
    for (ShopTagPage*& page : m_pages) {
        delete page;
        page = nullptr;
    }
    // Only the pointers are dropped here, the widgets themselves are not released. They must all
    // be nulled, since the null checks elsewhere are what keeps later calls off old widgets.
    m_root = nullptr;
    m_numGold = m_lijin = m_banggong = m_rongyu = m_lingpai = nullptr;
    m_inputBox1 = m_inputBox2 = m_null3 = m_updateGoldBtn = nullptr;
    UnInitGoldPassWord();
    UnInitActiveCodeUI();
    // The frame listener is not part of g_listening and keeps running after this, so a cool-down
    // left over would go on counting.
    m_btnEnableTime = 0.f;
    m_currentTab = -1;
    m_initialised = false;
}

// --- pages ---

void CShop::ShopTagPage::SendToRefresh() {
    pk::BazzarListRequest ask;
    ask.pageType = pageType;
    ask.Send();
}

void CShop::ShopTagPage::CloneListToShopList() {
    cells.clear();
    // Sized in full before the loop, so the references taken below stay valid. A cell's index is
    // its row's position in items, and touches come back with that index.
    cells.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        ShopItemList& cell = cells[i];
        cell.item = items[i];
        cell.pageType = pageType;
        cell.Init(view, static_cast<int>(i));
    }
}

void CShop::ShopTagPage::UpdatePanel() {
    if (!view) return;
    view->removeAllChildrenWithCleanup(true);
    // The selection frame is a child of the view and was removed with the cells; a kept pointer
    // would make OnSelect remove a dead widget.
    selectFrame = nullptr;
    CloneListToShopList();
    built = 1;
    for (ShopItemList& cell : cells) {
        if (cell.root) cell.root->setPosition(cellPlace(cell.index));
        cell.UpdateList();
    }
    view->GetScrollMax();
}

// The first touch marks a cell and a second touch on the same cell shows its tooltip: 4 then 4
// opens it, 4 then 5 only moves the frame. The frame is made anew each time and added at order
// 10000 to lie above the cells.
void CShop::ShopTagPage::OnSelect(int cell, bool showTips) {
    if (!view) return;
    if (selectFrame) view->removeChild(selectFrame, true);
    selectFrame = panelroot::plainWidget("ItemSelect", 257, 129, UIType_Plain);
    if (selectFrame) {
        selectFrame->setImage("ItemSelect.png", false);
        selectFrame->setIgnoreTouch(true);
        view->addChild(selectFrame, 10000);
    }
    if (cell >= 0 && cell < static_cast<int>(cells.size())) {
        if (selectFrame) {
            selectFrame->setPosition(cellPlace(cell));
            selectFrame->setVisible(true);
        }
        const ItemData* row = ItemCfg::instance()->findItemDataByID(cells[cell].item.itemDataId);
        if (showTips && cell == selected && row) {
            // Without a frame there is no rectangle to place the tooltip by; only equipment rows
            // still get one then.
            if (selectFrame || itemrow::isEquipment(*row))
                itemrow::showTips(*row, nullptr, itemrow::screenRect(selectFrame));
        } else {
            ItemTipsUI::instance()->setSelectedCell(nullptr, false);
        }
    }
    // Stored last, because the test above needs the previous selection.
    selected = cell;
}

void CShop::ShopTagPage::OnBuyItem(int cell) {
    // The index comes from a widget's tag, so it is checked against the cells of the current list.
    if (cell < 0 || cell >= static_cast<int>(cells.size())) return;
    cells[cell].OnBuyItem();
}

// --- cells ---

void CShop::ShopItemList::Init(UIScrollView* view, int cellIndex) {
    // Set before the early returns, so a cell without widgets still knows its place. Its widget
    // pointers then stay unset and the Show methods pass over them.
    index = cellIndex;
    if (!view) return;
    root = view->loadChild(kCellLayout);
    if (!root) return;
    root->Top();
    root->setName(number(cellIndex));
    icon = root->findUI("icon");
    xianliang = root->findUI("xianliang");
    xianliangPic = root->findUI("xianliangPic");
    yuanjia = root->findUI("yuanjia");
    yuanjiaPic = root->findUI("yuanjiaPic");
    zhekouPic = root->findUI("zhekouPic");
    hotPic = root->findUI("hotPic");
    buyButton = root->findUI("BuyButton");
    itemName = root->findUI("ItemName");
    price = root->findUI("price");
    abiPanel = root->findUI("AbiPanel11");
    itemIcon = root->findUI("ItemIcon");
    frame = root->findUI("frame");
    // The list price and its marks draw their texts in their own layers, over the cell's.
    if (yuanjia) yuanjia->setLevel(1);
    if (yuanjiaPic) yuanjiaPic->setLevel(2);
    if (zhekouPic) zhekouPic->setLevel(2);
    if (buyButton) {
        // Tag and callback data together name the cell as index and page type. No pointer to the
        // cell is stored, as the cells are thrown away whenever a new list arrives.
        buyButton->setTag(cellIndex);
        buyButton->setEvent(TEventType_TouchBegan, &gShopPageListBtn, intData(pageType));
    }
    if (frame) {
        frame->setTag(cellIndex);
        frame->setEvent(TEventType_TouchBegan, &gShopSelectItemBtn, intData(pageType));
        frame->setUIEffectType(UIMusicEffect_Select);
    }
}

void CShop::ShopItemList::UpdateList() {
    ShowXiangLiang(item.limitCount > 0);
    // The tag combines two marks: 1 is hot, 2 is discount, 3 is both, and any other value shows
    // neither.
    ShowHot(item.tag == 1 || item.tag == 3);
    // The list price appears only when it is above the selling price: 80 against 100 shows it, 100
    // against 100 does not.
    ShowYuanJia(item.price < item.listPrice);
    ShowZheKou(item.tag == 2 || item.tag == 3);
    ShowItem();
    ShowPrice();
    ShowIcon();
}

void CShop::ShopItemList::ShowXiangLiang(bool show) {
    setLabel(xianliang, number(item.limitCount));
    setShown(xianliang, show);
    setShown(xianliangPic, show);
    // A limit of 0 means unlimited and never counts as reached; with a limit of 5 the button text
    // changes at the fifth purchase. Only the text changes, the button still takes touches.
    const bool reached = item.limitCount != 0 && item.boughtCount >= item.limitCount;
    setLabel(buyButton, CText::GetText(reached ? 2473 : 2474));
}

void CShop::ShopItemList::ShowHot(bool show) {
    setShown(hotPic, show);
}

void CShop::ShopItemList::ShowYuanJia(bool show) {
    setLabel(yuanjia, number(item.listPrice));
    setShown(yuanjia, show);
    setShown(abiPanel, show);
    setShown(yuanjiaPic, show);
}

void CShop::ShopItemList::ShowZheKou(bool show) {
    setShown(zhekouPic, show);
}

void CShop::ShopItemList::ShowPrice() {
    setLabel(price, number(item.price));
}

void CShop::ShopItemList::ShowItem() {
    const ItemData* row = ItemCfg::instance()->findItemDataByID(item.itemDataId);
    // For an item id without a row the cell keeps the name and picture it had from the layout.
    if (!itemIcon || !row) return;
    UI* picture = itemIcon->findUI("Itemicon");
    // The picture is looked up by name and created only if absent, so a repeated call reuses it
    // instead of stacking another.
    if (!picture) {
        picture = panelroot::plainWidget("Itemicon", 64, 64, UIType_Plain);
        if (picture) {
            picture->setPosition(6, 6);
            itemIcon->addChild(picture, 0);
        }
    }
    if (picture) {
        picture->setImageByFullPath(itemrow::iconPathByFile(*row), false);
        picture->setIgnoreTouch(true);
    }
    setLabel(itemName, itemrow::colouredOrPlain(row->quality, row->name));
    if (row->quality != 0) SetQualityAnim(itemIcon, nullptr, row, 1, 1.0f, 1.0f);
}

void CShop::ShopItemList::ShowIcon() {
    if (icon) icon->setImage(shopCurrencyIcon(pageType), false);
}

// --- callbacks ---

void gShopPageBtn(UI* ui, void*) {
    if (!ui) return;
    CShop* shop = CShop::instance();
    // Opening comes first because ShowShopUI selects a tab of its own, which the touched tab then
    // has to override.
    if (shop->getRoot() && !shop->getRoot()->isVisible()) shop->ShowShopUI(true);
    shop->SwichTabelPage(ui->getTag());
}

void gShopPageListBtn(UI* ui, void* data) {
    if (!ui) return;
    // The bought cell is also marked as selected, with tips off so that buying the same cell twice
    // does not open its tooltip.
    CShop::instance()->OnBuyItem(dataInt(data), ui->getTag());
    CShop::instance()->OnSelect(dataInt(data), ui->getTag(), false);
}

void gShopSelectItemBtn(UI* ui, void* data) {
    if (ui) CShop::instance()->OnSelect(dataInt(data), ui->getTag(), true);
}

void gCloseShopUI(UI*, void*) {
    CShop::instance()->ShowShopUI(false);
    // The tooltip panel is separate from the shop window, so its selected cell is reset on its
    // own.
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
}

void BazzarRechargeBtnUP(UI*, void*) {
    CShop::instance()->OnrRecharge();
}

void onBtnUpdateGold(UI*, void*) {
    CShop::instance()->onUpdateGold();
}

void CShop::addMenuButtons() {
    worldlife::addMenuButton(14, "CShop", [] { CShop::instance()->ShowShopUI(true); });
}

void CShop::listenToModels() {
    // The refresh cool-down and the gold-password unlock wait run in the hero's frame.
    worldlife::listening().add(heroEvents().frame, [](float dt) {
        // This subscription is kept outside the panel's own list and UnInit does not end it, so
        // each frame checks that a shop exists and does not create one.
        if (CShop* shop = CShop::existing()) {
            shop->updateBtnEnableTime(dt);
            shop->updateUnlockingTime(dt);
        }
    });
}
