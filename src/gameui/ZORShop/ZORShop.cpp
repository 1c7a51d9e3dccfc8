// The shop page's cells, the all-items view and the lucky-draw panel.
#include "gameui/ZORShop/ZORShop.h"

#include <cstdint>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/ShopCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/ZORShop/ShopIcon.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"

namespace {

constexpr const char* kCellLayout = "ZORStorelist.ui";
constexpr const char* kViewLayout = "ZORStore_yulan.ui";
constexpr const char* kViewCellLayout = "ZORStore_yulanlist.ui";
constexpr const char* kShopLayout = "ZORStore2.ui";
constexpr const char* kMilestoneLayout = "ZORStore2_list.ui";
constexpr const char* kLockedMoney = "UI/HRes/GameMoneyLock.png";
constexpr const char* kGold = "UI/HRes/GameGold1.png";

// Packs a small number into the pointer-sized event data. Nothing is allocated, so nobody has to
// free it, and fromData must be used to read it back; the result must not be dereferenced.
void* asData(int v) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(v));
}

int fromData(void* p) {
    return static_cast<int>(reinterpret_cast<intptr_t>(p));
}

// Null when the setup object is absent; callers test the result before reading fields.
GlobalData* globals() {
    GlobalSetup* g = GlobalSetup::instance();
    return g ? g->geGlobalSetupData() : nullptr;
}

std::string price(int id) {
    return CUtil::bigNumberToSimple2(CLanguagePrice::instance()->GetPriceById(id));
}

// Kind 2's second button costs 5/9 until the server marks the discount used.
bool discounted() {
    return CActiVariant::instance().getActVariantFlag(19, 2) == 0;
}

using panelroot::setShown;
using panelroot::setText;

void setImage(UI* root, const char* name, const char* path) {
    if (UI* w = panelroot::child(root, name)) w->setImageByFullPath(path, false);
}

// A root that m_failed to come from its layout is dropped again.
UI* loadRoot(const char* layout) {
    // A root the manager already holds under this layout name is reused, so leaving and entering
    // again does not build a second one. Null is returned only after a failed load, which is
    // logged.
    UIManager* manager = UIManager::Instance();
    if (UI* held = manager->findUI(layout)) return held;
    UI* root = manager->loadUIOrNull(layout, true, 0);
    if (!root) Log::GetInstance()->error_out("companion shop: layout %s could not be read", layout);
    return root;
}

}  // namespace

// ---- shop cell ----

CZORShopItem::CZORShopItem() {
    init();
}

CZORShopItem::~CZORShopItem() {
    // The page's list owns the widget.
    root = nullptr;
}

void CZORShopItem::init() {
    root = getUI(kCellLayout);
    shopRowId = 0;
    if (!root) return;
    if (UI* panel = root->findUI("panel_21")) root->setSize(panel->getWidth(), panel->getHeight());
    // setIsBuyed puts this mark on top of the cell. It ignores touches so that a tap still reaches
    // null1, whose handler then answers with tip 2906.
    if (UI* bought = root->findUI("goumai")) {
        bought->setIgnoreTouch(true);
        bought->setVisible(false);
    }
}

// The row id is stored before the checks, so getShopRowId answers even when the row, hero, item or
// frame is missing and nothing is drawn. The first argument is not used.
void CZORShopItem::setData(int, int id) {
    shopRowId = id;
    const ZORShopData* row = CZORShopCfg::instance()->getShopData(id);
    if (!row || !root || !currentHero()) return;
    const ItemData* item = zorshop::shownItem(row->itemID);
    UI* frame = root->findUI("GridBase1");
    if (!item || !frame) return;
    zorshop::putIcon(frame, item);
    setText(root, "mingcheng", SafeFormat("%sX%d", item->name, row->num));
    setText(root, "shumu", SafeFormat("%d", row->money));
    // A row type other than 1 or 2 leaves the currency picture as it was; onBuyZORItem refuses
    // such a row.
    if (row->type == 1) setImage(root, "huobi", kLockedMoney);
    if (row->type == 2) setImage(root, "huobi", kGold);
    // The row's id is bound rather than its address, and the handler looks the row up again at the
    // tap.
    panelroot::bindTouch(root, "null1", &onBuyZORItem, asData(row->ID));
}

void CZORShopItem::setIsBuyed(bool bought) {
    if (!root) return;
    UI* mark = root->findUI("goumai");
    if (!mark) return;
    // Last child, so that the mark draws above the cell.
    mark->retain();
    // The retain above keeps the mark alive while it has no parent; the release after addChild
    // gives that reference back. Removing the mark without it could destroy the widget before it
    // is added again.
    root->removeChild(mark, false);
    mark->setLevel(1);
    root->addChild(mark);
    mark->release();
    mark->setVisible(bought);
    // This tag is what onBuyZORItem reads to tell a bought row, so the mark and the tag must
    // change together.
    if (UI* buy = root->findUI("null1")) buy->setTag(bought ? 1 : 0);
}

// Checks the row, then asks; the purchase itself is sent by MsgBuyItem. The bought test needs the
// tapped widget, so a call with a null widget goes straight on to the currency check.
void onBuyZORItem(UI* widget, void* data) {
    const ZORShopData* row = CZORShopCfg::instance()->getShopData(fromData(data));
    if (!row) return;
    const ItemData* item = ItemCfg::instance()->findItemDataByID(row->itemID);
    if (!item) return;
    if (widget && widget->getTag() == 1) return zorshop::tip(2906);
    if (row->type != 1 && row->type != 2) {
        // A currency the shop does not know: nothing to ask for.
        Log::GetInstance()->error_out("companion shop: row %d has currency %d", row->ID, row->type);
        return;
    }
    const std::string currency = CText::GetText(row->type == 1 ? 809 : 810);
    MessageBoxUI::UIMessageBox(
        CText::GetText(36),
        SafeFormat(CText::GetText(2903).c_str(), row->money, currency, item->name, row->num),
        MessageBoxUI::kYesNo, &MsgBuyItem, nullptr, asData(row->ID), 34);
}

// Any answer but yes ends here without a message. Only the row id is sent; price and count are not
// part of the request.
void MsgBuyItem(enMSG answer, void*, void* data) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_buyLuckyShopItem m;
    m.shopRowId = fromData(data);
    m.Send();
}

// ---- all-items view ----

void onCloseShopView(UI*, void*) {
    CZORShopView::instance()->show(false);
}

void CZORShopView::init() {
    root = loadRoot(kViewLayout);
    if (!root) {
        m_failed = true;
        return;
    }
    root->setVisible(false);
    panelroot::bindTouch(root, "button_31", &onCloseShopView);
    // Null if "list" is missing or is no scroll view. The view then still opens, and loadItem and
    // unInit both skip their list work.
    list = dynamic_cast<UIScrollView*>(root->findUI("list"));
    if (list) {
        list->SetScrollType(4);
        list->resetStartPos();
    }
    loadItem();
    m_initialised = true;
}

// Rebuilds the whole list, so it can be called repeatedly. The cells map holds plain pointers to
// the list's children and is emptied before those children are destroyed.
void CZORShopView::loadItem() {
    if (!currentHero() || !list) return;
    cells.clear();
    list->removeAllChildrenWithCleanup(true);
    const std::map<int, ZORShopData> rows = CZORShopCfg::instance()->getMap();
    // Counts placed cells, not rows, so a row that is not for display or whose layout fails leaves
    // no gap in the grid.
    int n = 0;
    for (const auto& [id, row] : rows) {
        if (row.show != 1) continue;
        UI* cell = getUI(kViewCellLayout);
        if (!cell) continue;
        // The cell takes its frame's size here because the position below is computed from the
        // cell's width and height.
        if (UI* grid = cell->findUI("GridBase1")) cell->setSize(grid->getWidth(), grid->getHeight());
        list->addChild(cell);
        const ItemData* item = zorshop::shownItem(row.itemID);
        UI* tapArea = cell->findUI("null1");
        if (item) {
            if (tapArea) tapArea->setImageByFullPath(zorshop::iconPath(item), false);
            if (UI* grid = cell->findUI("GridBase1")) SetQualityAnim(grid, nullptr, item, 1, 1.f, 1.f);
        }
        if (tapArea) tapArea->setEvent(TEventType_TouchEnded, &gShowShenMiTips, const_cast<ItemData*>(item));
        const int w = cell->getWidth();
        const int h = cell->getHeight();
        // Columns repeat after kPerRow cells and each new row lowers y. For 100 by 120 cells in a
        // list 500 high, n = 0 lands at (10, 368) and n = 7, second row and second column, at
        // (114, 246).
        cell->setPosition((w + 4) * (n % kPerRow) + 10, list->getHeight() - (h + 2) * (n / kPerRow + 1) - 10);
        cells[id] = cell;
        ++n;
    }
}

void CZORShopView::show(bool on) {
    if (root) root->setVisible(on);
}

// The children must go while the list pointer is still held. The root is only forgotten, and
// loadRoot picks it up again if the manager still has it.
void CZORShopView::unInit() {
    cells.clear();
    if (list) list->removeAllChildrenWithCleanup(true);
    list = nullptr;
    root = nullptr;
    m_initialised = m_failed = false;
}

// ---- lucky-draw panel ----

int CZORShop::buyType(int type, int button) {
    if (drawKind(type) == 1) return button == 1 ? 0 : 1;
    return button == 1 ? 2 : 3;
}

// Cuts the progress into consecutive segments that start at 0, 5, 10 and 20, and clamps each to
// its own size. Progress 12 reads 5/5, 5/5, 2/10 and 0/20 for n = 1 to 4. An n outside that range
// gives 0 for both results.
void CZORShop::milestone(int n, int v, int& filled, int& size) {
    static constexpr int kStart[4] = {0, 5, 10, 20};
    static constexpr int kSize[4] = {5, 5, 10, 20};
    filled = size = 0;
    if (n < 1 || n > 4) return;
    size = kSize[n - 1];
    const int over = v - kStart[n - 1];
    filled = over < 0 ? 0 : (over < size ? over : size);
}

void CZORShop::init() {
    root = loadRoot(kShopLayout);
    if (!root) {
        m_failed = true;
        return;
    }
    // A root kept from an earlier stay already holds its milestone child.
    milestones = root->findUI(kMilestoneLayout);
    // May still be null if the child cannot be loaded; the panel then works without milestones,
    // which is why each later use tests the pointer.
    if (!milestones) milestones = root->loadChild(kMilestoneLayout);
    if (milestones) milestones->setVisible(false);
    root->setVisible(false);
    if (UI* w = root->findUI("zorshop11")) w->setIgnoreTouch(true);
    panelroot::bindTouch(root, "CloseButton1", &onCloseZORShop);
    // The numbers 1 and 2 name the button. They pass unchanged through onZORShopBuy and the
    // confirmation box and end up as the option in the request.
    panelroot::bindTouch(root, "itembutton_f1", &onZORShopBuy, asData(1));
    panelroot::bindTouch(root, "itembutton_f2", &onZORShopBuy, asData(2));
    m_initialised = true;
}

void CZORShop::listenToModels() {
    // The panel is looked up at each change instead of being captured, so the listener may outlast
    // it. Index 52 is the variable whose flag chooses between the two hint labels in
    // updateShopInfo.
    worldlife::listening().add(heroEvents().playerVariableChanged, [](int index) {
        if (index != 52) return;
        if (CZORShop* shop = existing()) shop->updateShopInfo();
    });
}

void CZORShop::unInit() {
    m_initialised = m_failed = false;
    root = milestones = nullptr;
}

// The type is stored before the refresh, because updateShopInfo branches on it. Hiding returns
// earlier and keeps the old type, so a repeat purchase from the result window still knows which
// shop it belongs to.
void CZORShop::show(bool on, int type) {
    if (!root) return;
    root->setVisible(on);
    if (!on) return;
    shopType = type;
    updateShopInfo();
}

void CZORShop::setBonusItem(int slot, int itemId, int count) {
    if (!currentHero() || !milestones) return;
    UI* cell = milestones->findUI(SafeFormat("GridBase%d", slot));
    if (!cell) return;
    const ItemData* item = zorshop::shownItem(itemId);
    // An item without a row clears the slot, so the gift of an earlier refresh does not stay
    // visible.
    if (!item) return zorshop::removeIcon(cell);
    UI* icon = zorshop::putIcon(cell, item);
    // A count of zero or less leaves the new icon without a number.
    if (icon && count > 0) icon->setText(SafeFormat("%d", count), 0, 68);
}

// Redraws what depends on the shop type; the countdowns and prices are left to update. One root
// serves both types, so each branch also has to undo what the other one showed.
void CZORShop::updateShopInfo() {
    GlobalData* g = globals();
    if (!g || !currentHero() || !root) return;
    if (shopType == 1) {
        setImage(root, "moneyIcom1", kGold);
        setImage(root, "moneyIcom2", kGold);
        setImage(root, "null1", "Origin/zor_shop1.png");
        const bool hint = Variant::instance()->getPlayerVariantFlag(52, 18) != 0;
        setShown(root, "zor_shoptxt21", hint);
        setShown(root, "zor_shoptxt61", !hint);
        setShown(root, "zorshop12", discounted());
        setShown(root, "zorshop11", !discounted());
        const std::vector<pk::giftItemInfo> gifts = ZORUI::instance()->getShopGiftItem();
        for (const pk::giftItemInfo& gift : gifts) setBonusItem(gift.cell, gift.itemId, gift.count);
        if (milestones) {
            const int v = CActiVariant::instance().getActVariant(20);
            UI* bar = milestones->findUI("S_jy1");
            UI* frame = milestones->findUI("InputBox1");
            // The width comes from the frame, not from the bar's current width, so repeated
            // refreshes do not add up. 40 is the end of the fourth milestone: progress 10 in a
            // frame 200 wide gives a bar of 50.
            if (bar && frame) bar->setSize(static_cast<int>(frame->getWidth() * v / 40.0), bar->getHeight());
            for (int n = 1; n <= 4; ++n) {
                int filled = 0, size = 0;
                milestone(n, v, filled, size);
                setText(milestones, SafeFormat("null1%d", n).c_str(), SafeFormat("%d/%d", filled, size));
            }
            milestones->setVisible(true);
        }
    } else {
        setImage(root, "moneyIcom1", kLockedMoney);
        setImage(root, "moneyIcom2", kLockedMoney);
        setImage(root, "null1", "Origin/zor_shop2.png");
        setShown(root, "zor_shoptxt21", false);
        setShown(root, "zor_shoptxt61", false);
        if (milestones) milestones->setVisible(false);
        setShown(root, "zorshop12", false);
    }
    // The same split by shop type as in onZORShopBuy, so picture and question refer to the same
    // configured item.
    const ItemData* item = zorshop::shownItem(shopType == 0 ? g->petShopItem1 : g->petShopItem2);
    if (UI* cell = root->findUI("GridBase1"); cell && item) zorshop::putIcon(cell, item);
}

// Rewrites the time and price labels from the companion window's timers on every call. In type 1
// each button has its own timer: while it runs the price is shown, and at zero both of its labels
// switch to text 2913.
void CZORShop::update(float) {
    if (!root) return;
    ZORUI* window = ZORUI::instance();
    if (shopType == 1) {
        const int t2 = static_cast<int>(window->getShopTime2());
        const int t3 = static_cast<int>(window->getShopTime3());
        if (t2 > 0) {
            // Split into hours, minutes and seconds: 3725 gives 1, 2 and 5.
            setText(root, "time1",
                    SafeFormat(CText::GetText(2932).c_str(), t2 / 3600, t2 % 3600 / 60, t2 % 60));
            setText(root, "money1", price(4));
        } else {
            setText(root, "time1", CText::GetText(2913));
            setText(root, "money1", CText::GetText(2913));
        }
        if (t3 > 0) {
            // From one day up only whole days are shown, so 200000 seconds reads as 2; 86399
            // seconds reads 23:59:59.
            if (t3 / 86400 > 0)
                setText(root, "time2", SafeFormat(CText::GetText(2929).c_str(), t3 / 86400));
            else
                setText(root, "time2", SafeFormat("%02d:%02d:%02d", t3 / 3600, t3 % 3600 / 60, t3 % 60));
            int p = CLanguagePrice::instance()->GetPriceById(5);
            // Integer division comes first and drops the remainder: 900 becomes 500 and 1000
            // becomes 555. This changes the label only, as the purchase message carries no price.
            if (discounted()) p = p / 9 * 5;
            setText(root, "money2", CUtil::bigNumberToSimple2(p));
        } else {
            setText(root, "time2", CText::GetText(2913));
            setText(root, "money2", CText::GetText(2913));
        }
        return;
    }
    // The second button has no countdown in this shop type. It is labelled before the global data
    // is fetched, so it does not depend on it.
    if (root->findUI("money2") && root->findUI("time2")) {
        setText(root, "money2", price(7));
        if (UI* label = panelroot::child(root, "time2")) label->setText("");
    }
    GlobalData* g = globals();
    if (!g) return;
    const int t1 = static_cast<int>(window->getShopTime1());
    const int used = window->getFreeUsedCount();
    const int limit = g->petShopFreeCount;
    // Three states: free draws remain but the wait is running, a free draw is ready, or the limit
    // is reached. Only the ready state replaces the price with text 2913. Minutes are not folded
    // into hours, so a wait of 3700 seconds shows 61 and 40.
    if (t1 > 0 && used < limit) {
        setText(root, "money1", price(6));
        setText(root, "time1", SafeFormat(CText::GetText(2931).c_str(), t1 / 60, t1 % 60));
    } else if (used < limit) {
        setText(root, "time1", SafeFormat(CText::GetText(2910).c_str(), used, limit));
        setText(root, "money1", CText::GetText(2913));
    } else {
        setText(root, "time1", CText::GetText(2925));
        setText(root, "money1", price(6));
    }
}

void onCloseZORShop(UI*, void*) {
    // The type argument has no effect when hiding.
    CZORShop::instance()->show(false, 0);
}

// Only asks; MsgZORShopBuy sends the request. Without global data or the item's row no box
// appears, because the question needs the item's name.
void onZORShopBuy(UI*, void* button) {
    GlobalData* g = globals();
    if (!g) return;
    const int kind = CZORShop::drawKind(CZORShop::instance()->getShopType());
    const ItemData* item =
        ItemCfg::instance()->findItemDataByID(kind == 1 ? g->petShopItem1 : g->petShopItem2);
    if (!item) return;
    const int question = fromData(button) == 1 ? 3322 : 3323;
    MessageBoxUI::UIMessageBox(CText::GetText(36), SafeFormat(CText::GetText(question).c_str(), item->name),
                               MessageBoxUI::kYesNo, &MsgZORShopBuy, nullptr, button, 34);
}

void MsgZORShopBuy(enMSG answer, void*, void* data) {
    if (answer != enMSG_Yes) return;
    const int button = fromData(data);
    // The shop type is read when the answer arrives, not when the question was asked.
    const int type = CZORShop::instance()->getShopType();
    pk::U2GS_buyLuckyGift m;
    m.kind = CZORShop::drawKind(type);
    m.option = button;
    m.Send();
    // The result window reads this buy type when it opens, to price its repeat button, so it is
    // stored now rather than with the result.
    ZORUI::instance()->setZORBuyType(CZORShop::buyType(type, button));
    // Closes the window of an earlier draw and lands its cells; it opens again when updateItemInfo
    // receives the new result.
    CShopItemGetUI::instance()->show(false);
}
