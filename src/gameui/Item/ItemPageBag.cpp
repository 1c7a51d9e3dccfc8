/*
 * Builds the item windows of the bag, storage, temporary bag and wheel bag and answers their
 * buttons. loadUI picks a loader by m_location; the bag grid is built cell by cell, and each
 * ItemCell is handed the widgets it later draws on. Button handlers are free functions that find
 * their page again through ItemBag, from the parent panel's tag, the widget's user data or a fixed
 * location, so a loader must set tag and user data before a tap can work. Requests to the server
 * go out without changing items here; the storage, for one, opens when
 * OnVIPPlayerOpenStorageResult reports success.
 */
#include <cstdint>
#include <string>

#include "UI/UI/CProgressBar.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Variant.h"
#include "common/base/Language.h"
#include "game/Actor/Hero.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/HelpDesc.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/SmallBag.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "gameui/ZORGiftPack/ZORGiftPack.h"
#include "protocol/player.h"

namespace {

constexpr int kGridCells = 140;
constexpr int kGridColumns = 5;
// 140 cells in 5 columns make 28 rows, so this height leaves 2464 / 28 = 88 for each row.
constexpr int kGridHeight = 2464;
constexpr int kGridTop = 2099;
constexpr int kIconSize = 64;
constexpr int kBadgeSize = 24;
constexpr int kCDBarSize = 68;
constexpr int kSelectedSize = 80;
constexpr int kHelpText = 3515;
// The temporary bag opens along with the bag when it has fewer free cells than this: 29 free opens
// it, 30 does not.
constexpr int kTempBagFreeWhenEmpty = 30;
constexpr const char* kGridLayout = "ItemCell1.ui";

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Carries a plain integer through the void* slots of widgets and message boxes. The result is
// never a real address and must go back through fromData, not be dereferenced.
void* asData(intptr_t v) {
    return reinterpret_cast<void*>(v);
}

intptr_t fromData(const void* p) {
    return reinterpret_cast<intptr_t>(p);
}

// Uses existing(), so the result is null while there is no bag; callers have to check it.
ItemPage* page(int location) {
    ItemBag* bag = ItemBag::existing();
    return bag ? bag->getItemPage(location) : nullptr;
}

// Works for direct children of a panel whose tag holds the location. A button nested one level
// deeper would yield the tag of the wrong widget.
ItemPage* pageOfParent(UI* widget) {
    auto* parent = widget ? dynamic_cast<UI*>(widget->getParent()) : nullptr;
    return parent ? page(parent->getTag()) : nullptr;
}

using panelroot::bindTouch;

// A plain child widget of the grid cell: no text, touches pass through.
UI* plainWidget(const char* name, int w, int h, int type, int anchor) {
    UIData record;
    record.name = name;
    record.type = static_cast<int16_t>(type);
    record.width = w;
    record.height = h;
    record.anchor = static_cast<int16_t>(anchor);
    UI* ui = record.createUI();
    if (ui) ui->setIgnoreTouch(true);
    return ui;
}

// Both refusals share this box and differ in the body text alone. YES leads to
// OnBtnVIPLevelNotEnoughBuyVIPYES, which opens the VIP window.
void buyVipBox(int text) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(text), MessageBoxUI::kYesNo,
                               &OnBtnVIPLevelNotEnoughBuyVIPYES, CText::GetText(835), CText::GetText(666),
                               nullptr, nullptr, 34);
}

// Back to all items with the all-items tab down and sorting on.
void bagToAllItems() {
    // The tab handler uses neither argument, so it can be called without a widget.
    OnBtnPlayerOpenBag(nullptr, nullptr);
}

}  // namespace

// Returns false when a required part of the panel is missing. The pointers are cleared first, so a
// failed load leaves null rather than widgets of the earlier layer.
bool ItemPage::loadUI() {
    // Widgets of an earlier game entry went with its layer.
    m_rootUI = nullptr;
    m_cellScrollView = nullptr;
    m_bagTabBtn = m_equipTabBtn = m_orderBtn = m_rechargeBtn = m_storeHouseBtn = nullptr;
    switch (m_location) {
        case ItemLocation_Bag:
            return loadBagPanel();
        case ItemLocation_Storage:
            return loadStoragePanel();
        case ItemLocation_TempBag:
            return loadTempBagPanel();
        case ItemLocation_ZORBag:
            // The grid goes into the wheel bag window's list, so the window is built first.
            CZORGiftPack::instance();
            loadZORPageItemCells();
            return true;
        default:
            // A location without a panel of its own counts as loaded.
            return true;
    }
}

// The panel, its close, sort and recharge buttons and the "FS" button are required, and the load
// stops at the first one missing. Widgets bound inside an if, and those whose result is dropped,
// may be absent from the layout.
bool ItemPage::loadBagPanel() {
    m_rootUI = UIManager::Instance()->loadUI("BagUI.ui", true, 0);
    if (!m_rootUI) return false;
    // OnBtnPlayerBagClose finds its page by this tag on the button's parent.
    m_rootUI->setTag(m_location);
    m_rootUI->setMonopolizeTouch(false);
    m_rootUI->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_rootUI, 16, false);

    UI* close = bindTouch(m_rootUI, "Close", &OnBtnPlayerBagClose);
    if (!close) return false;
    close->setUIEffectType(UIMusicEffect_Close);
    if (!(m_orderBtn = bindTouch(m_rootUI, "Order", &OnBtnPlayerBagOrder))) return false;
    // The sort and destroy handlers read the location from the button's user data instead of the
    // panel's tag, so both buttons need it set.
    m_orderBtn->setUserData(asData(m_location));
    if (!(m_rechargeBtn = bindTouch(m_rootUI, "Button14", &OnBtnPlayerBagRecharge))) return false;
    if (!(m_storeHouseBtn = bindTouch(m_rootUI, "FS", &OnBtnStoreHouseBtn))) return false;

    if (UI* destroy = bindTouch(m_rootUI, "DestroyItem", &OnBtnPlayerBagDestroyItem))
        destroy->setUserData(asData(m_location));
    bindTouch(m_rootUI, "ItemInfo", &OnBtnPlayerBagDetail);
    bindTouch(m_rootUI, "UseItem", &OnBtnPlayerBagUseItem);
    bindTouch(m_rootUI, "TempBag", &OnBtnPlayerOpenTempBag);
    // These states last until the first opening: show(true) runs the all-items handler, which puts
    // this tab down and releases the other.
    if ((m_bagTabBtn = bindTouch(m_rootUI, "PageButton1", &OnBtnPlayerOpenBag))) m_bagTabBtn->setDown(false);
    if ((m_equipTabBtn = bindTouch(m_rootUI, "PageButton2", &OnBtnPlayerOpenEquip)))
        m_equipTabBtn->setDown(true);
    if (UI* help = bindTouch(m_rootUI, "help1", &SetHelpDesc)) help->setTag(kHelpText);

    static const char* const kVipParts[] = {"Button1c11", "Button1c21", "VIP3Tittle1"};
    if (UI* vip = bindTouch(m_rootUI, "ButtonSV", &OnBtnPlayerOpenpVIPStore)) {
        // A non-zero flag hides the store button together with its three decorations, which are
        // separate widgets and would otherwise stay on screen.
        const bool hidden = Variant::instance()->getWorldVariantFlag(1, 5) != 0;
        vip->setVisible(!hidden);
        for (const char* name : kVipParts)
            if (UI* w = m_rootUI->findUI(name)) w->setVisible(!hidden);
        for (const char* name : kVipParts)
            if (UI* w = m_rootUI->findUI(name)) w->setIgnoreTouch(true);
    }
    loadBagPageItemCells();
    // Closing right after loading also clears the item tip and the equipment tips, and closes the
    // temporary bag if its panel is already there.
    show(false);
    return true;
}

bool ItemPage::loadStoragePanel() {
    m_rootUI = UIManager::Instance()->loadUI("StorageUI.ui", true, 0);
    if (!m_rootUI) return false;
    m_rootUI->setPosition(0, 0);
    // When the trade window is loaded, the storage becomes its child. The extra reference keeps
    // the panel alive between leaving the old parent and joining the new one; without it
    // removeChild could free it.
    if (UI* frame = UIManager::Instance()->findUI("TradeMainBag.ui")) {
        m_rootUI->retain();
        if (eng::Node* parent = m_rootUI->getParent()) parent->removeChild(m_rootUI, false);
        frame->addChild(m_rootUI);
        m_rootUI->release();
    }
    // The password button is required; the storage page binds it, the sort button ("button31")
    // and the four password dialogs with its grid. A storage left incomplete stays closed: open,
    // it would take the bag's taps as moves.
    const bool complete = m_rootUI->findUI("Button11") != nullptr;
    if (complete) loadStorageBagPageItemCells();
    show(false);
    // The dialogs are checked after the grid call because that call binds them. An incomplete
    // panel skips the check and fails at once.
    return complete && passwordDialogsComplete();
}

bool ItemPage::loadTempBagPanel() {
    m_rootUI = UIManager::Instance()->loadUI("TempBag.ui", true, 0);
    if (!m_rootUI) return false;
    m_rootUI->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_rootUI, 2, false);
    // Both the close button and the take-all button find the page by this tag.
    m_rootUI->setTag(m_location);
    UI* close = bindTouch(m_rootUI, "CloseButton1", &OnBtnPlayerBagClose);
    if (!close) return false;
    close->setUIEffectType(UIMusicEffect_Close);
    if (!bindTouch(m_rootUI, "button31", &OnBtnPlayerTempBagAllPutInBag)) return false;
    loadTempBagPageItemCells();
    show(false);
    return true;
}

// Failure is not reported: without the scroll view or the grid layout the method returns early,
// and the bag opens with no cells.
void ItemPage::loadBagPageItemCells() {
    if (!m_rootUI) return;
    m_clientItems.clear();
    m_cellScrollView = dynamic_cast<UIScrollView*>(m_rootUI->findUI("ItemCellsBack"));
    if (!m_cellScrollView) return;
    // A press on the background beside the cells drops the item tip.
    m_cellScrollView->setEvent(TEventType_TouchBegan, &onItemCellsBackDown, nullptr);
    m_cellScrollView->SetScrollType(4);
    m_cellScrollView->setUserData(m_rootUI);

    UI* grid = getUI(kGridLayout);
    if (!grid) return;
    const int viewW = m_cellScrollView->getWidth();
    const int viewH = m_cellScrollView->getHeight();
    grid->setContentSize(eng::Size(static_cast<float>(viewW), static_cast<float>(kGridHeight)));
    grid->setSize(viewW, kGridHeight);
    grid->setAlign(0);
    // The offset follows the height of the view: a view 500 high puts the grid at 500 - 2099 =
    // -1599.
    grid->setPosition(10, viewH - kGridTop);
    m_cellScrollView->addChild(grid);

    const std::string cdImage = _fixPathByLanguage("Origin/NPCCover2.pvr.ccz");
    for (int n = 0; n < kGridCells; ++n) {
        // Widget names count from 1 and cells from 0, so "GridBase1" is cell 0. The first missing
        // name ends the loop, and later cells stay without widgets.
        const std::string name = "GridBase" + std::to_string(n + 1);
        UI* back = grid->findUI(name);
        if (!back) break;
        // Packs location and cell index into one number, the location above bit 16. Location 2
        // with cell 7 gives 2 * 65536 + 7 = 131079, which the tap and drag code splits again with
        // >> 16 and & 0xFFFF.
        back->setUserData(asData((intptr_t(m_location) << 16) | n));
        back->setEvent(TEventType_TouchEnded, &onPlayerBagItemCellClick, nullptr);
        back->setPlayEffect(true);
        back->setUIEffectType(UIMusicEffect_Select);

        UI* icon = plainWidget(name.c_str(), kIconSize, kIconSize, UIType_Plain, 4);
        icon->setImage("Null.png", false);
        icon->setText("");
        icon->setAlign(2);
        // Centres the icon in its cell: a cell 80 wide leaves (80 - 64) / 2 = 8 on each side.
        icon->setPosition((back->getWidth() - kIconSize) / 2, (back->getHeight() - kIconSize) / 2);
        back->addChild(icon);
        // The cast gives null if the created widget is not an animation, and the cell is then
        // handed a null quality widget.
        auto* quality = dynamic_cast<UIAnimation*>(
            plainWidget("ItemQualityIcon", kIconSize, kIconSize, UIType_Animation, 0));
        if (quality) {
            quality->setPosition(0, 0);
            icon->addChild(quality);
        }
        UI* bind = plainWidget("ItemBindLockIcon", kBadgeSize, kBadgeSize, UIType_Plain, 4);
        bind->setImageByFullPath("UI/LRes/lock1.png", true);
        bind->setPosition(4, 4);
        icon->addChild(bind);
        UI* arrow = plainWidget("ArrowIcon", kBadgeSize, kBadgeSize, UIType_Plain, 4);
        arrow->setPosition(40, 4);
        icon->addChild(arrow);
        // Has the same name and place as the arrow before it, so a lookup by name cannot tell the
        // two apart; the cell keeps a pointer to each. At x 40 a badge 24 wide ends at 64, the
        // icon's width.
        UI* badge = plainWidget("ArrowIcon", kBadgeSize, kBadgeSize, UIType_Plain, 4);
        badge->setPosition(40, 4);
        icon->addChild(badge);

        ItemCell* cell = getCell(n);
        // Without a cell object the widgets stay in the grid, and a tap on them reaches
        // onSelectedChange with null, which clears the selection.
        if (!cell) continue;
        cell->setUIBack(back);
        cell->setIcon(icon);
        cell->setQualityAnim(quality);
        cell->setBindMark(bind);
        cell->setArrow(arrow);
        cell->setLimitBadge(badge);
        CProgressBar* cd = CProgressBar::initPB(cdImage, eng::Size(kCDBarSize, kCDBarSize), 1, false);
        if (cd) {
            cd->setType(0);
            cd->setPosition(0, 0);
            // The bar hangs on the cell's background instead of the icon, as it is 68 wide against
            // the icon's 64.
            back->addChild(cd);
            cell->setCDBar(cd);
        }
        back->setUpdateFunc(&ItemCDUpdateFun);
        // Drawn last, once the cell holds its widgets.
        cell->updateUI();
    }
    // Moves the selection frame from the panel into the grid, so that it scrolls with the cells
    // and showSelUI finds it there. The retain keeps it alive while it has no parent.
    if (UI* selected = m_rootUI->findUI("Selected")) {
        selected->retain();
        m_rootUI->removeChild(selected, false);
        selected->setSize(kSelectedSize, kSelectedSize);
        grid->addChild(selected);
        selected->setIgnoreTouch(true);
        selected->release();
    }
    showSelUI(nullptr);
}

// The storage is shown and hidden directly, because its loader never registers it with the
// open/close handler; the other pages go through that handler. A page without a panel ignores the
// call.
void ItemPage::show(bool open) {
    if (!m_rootUI) return;
    CMainUIOpenCloseHandle* handler = CMainUIOpenCloseHandle::instance();
    if (open) {
        if (m_location == ItemLocation_Storage) {
            SmallBag::instance()->showSamllBag_State(0);
            m_rootUI->setVisible(true);
            if (m_cellScrollView) m_cellScrollView->resetStartPos();
        } else {
            if (m_cellScrollView) m_cellScrollView->resetStartPos();
            // Resets the main bag's filter and tabs even when another page is being opened, as the
            // handler looks up the bag itself.
            bagToAllItems();
            handler->OpenUI(m_rootUI);
            ItemPage* temp = page(ItemLocation_TempBag);
            // Brings the temporary bag up beside the bag when it holds enough. The test against
            // this stops the temporary bag from opening itself again, and the call is skipped for
            // the wheel bag and while the character window is open.
            if (temp && temp != this && temp->getBagSurplusCells() < kTempBagFreeWhenEmpty &&
                !temp->isVisable() && m_location != ItemLocation_ZORBag &&
                !CPlayerEquipAtrUI::object().IsMainUIVisiable())
                temp->show(true);
        }
        // Has to follow the opening, since updateMoneyUI does nothing for a hidden panel.
        updateMoneyUI();
        return;
    }
    // The temporary bag closes with the main bag. Its panel is closed directly through the
    // handler, without a nested show(false).
    if (m_location == ItemLocation_Bag)
        if (ItemPage* temp = page(ItemLocation_TempBag); temp && temp->getRootUI())
            handler->CloseUI(temp->getRootUI());
    if (m_location == ItemLocation_Storage)
        m_rootUI->setVisible(false);
    else
        handler->CloseUI(m_rootUI);
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    OnEquipTipsCloseUp(nullptr, nullptr);
}

bool ItemPage::isVisable() const {
    return m_rootUI && m_rootUI->isVisible();
}

// Refreshes the amounts of an open panel; with the panel hidden or no hero, the horse window's
// money is not refreshed either.
void ItemPage::updateMoneyUI() {
    const CHero* hero = currentHero();
    if (!m_rootUI || !m_rootUI->isVisible() || !hero) return;
    const std::pair<const char*, int> lines[] = {
        {"GameGoldUnlock", hero->getgold()},
        {"GameGoldLock", hero->getgoldBinded()},
        {"GameMoneyUnlock", hero->getmoney()},
        {"GameMoneyLock", hero->getmoneyBinded()},
    };
    // A panel may lack some of these lines; those are skipped.
    for (const auto& [name, value] : lines)
        if (UI* w = m_rootUI->findUI(name)) w->setText(std::to_string(value), 24, 33);
    CHorseGrowUI::instance()->UpdateMoney();
}

// Returns true if a sort was requested now or is still pending, and false if a locked cell
// prevents it. The pending test comes first, so repeated taps send one request and a lock set
// meanwhile does not change the answer.
bool ItemPage::orderAllCell() {
    if (m_waitingForServerAckBagOrder) return true;
    for (const ItemCell& c : m_cells)
        if (c.isLocked()) return false;
    pk::RequestPlayerBagOrder req;
    req.location = m_location;
    req.Send();
    CWaitingUI::instance()->Open();
    m_waitingForServerAckBagOrder = true;
    return true;
}

// Asks for one free cell in the main bag, not for room for everything; with none free the player
// gets a tip and nothing is sent.
void ItemPage::onTempBagAllPutInBag() {
    ItemPage* bag = page(ItemLocation_Bag);
    if (!bag || bag->getBagSurplusCells() <= 0) return tip(545);
    pk::RequestMoveAllTempBagItem req;
    req.reserved = 0;
    req.Send();
}

// Works on the temporary bag's own selection, whichever page it is called on. Identifier 0 marks
// an empty cell, which sends nothing.
void ItemPage::onTempBagPutInBag() {
    ItemPage* temp = page(ItemLocation_TempBag);
    ItemCell* cell = temp ? temp->getSelectedCell() : nullptr;
    if (!cell || cell->getIdentifier() == 0) return;
    pk::RequestMoveTempBagItem req;
    req.cell = cell->getCell();
    req.Send();
}

void ItemPage::onTempBagClear() {
    pk::RequestClearTempBag req;
    req.reserved = 0;
    req.Send();
}

// The button pointers stay null on a page whose panel has no such button, so this and the next
// three setters then do nothing.
void ItemPage::setBagBtnDown(bool down) {
    if (m_bagTabBtn) m_bagTabBtn->setDown(down);
}

void ItemPage::setEquipBtnDown(bool down) {
    if (m_equipTabBtn) m_equipTabBtn->setDown(down);
}

void ItemPage::setOrderEnable(bool enable) {
    if (m_orderBtn) m_orderBtn->setEnable(enable);
}

void ItemPage::showOrderBtn(bool show) {
    if (m_orderBtn) m_orderBtn->setVisible(show);
}

// Serves both the bag and the temporary bag. The filter goes back to all items after closing, so
// the equipment view does not survive into the next opening.
void OnBtnPlayerBagClose(UI* widget, void*) {
    ItemPage* p = pageOfParent(widget);
    if (!p) return;
    p->show(false);
    p->onShowAllItem();
}

void onItemCellsBackDown(UI*, void*) {
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
}

void OnBtnPlayerBagOrder(UI* widget, void*) {
    if (ItemPage* p = widget ? page(static_cast<int>(fromData(widget->getUserData()))) : nullptr)
        p->orderAllCell();
}

void OnBtnPlayerBagRecharge(UI*, void*) {
    CRechargeUI::instance()->ShowUI(true);
}

// Only asks; the storage window stays closed until the server's result arrives.
void OnBtnStoreHouseBtn(UI*, void*) {
    pk::VIPPlayerOpenStorageRequest req;
    req.param = 0;
    req.Send();
}

void OnBtnPlayerBagDetail(UI*, void*) {
    ItemPage* bag = page(ItemLocation_Bag);
    if (ItemCell* cell = bag ? bag->getSelectedCell() : nullptr)
        ItemTipsUI::instance()->setSelectedCell(cell, true);
}

void OnBtnPlayerOpenTempBag(UI*, void*) {
    if (ItemPage* temp = page(ItemLocation_TempBag)) temp->show(true);
}

// Also called by bagToAllItems with null arguments, so it must not touch its widget. It undoes
// everything OnBtnPlayerOpenEquip sets.
void OnBtnPlayerOpenBag(UI*, void*) {
    ItemPage* bag = page(ItemLocation_Bag);
    if (!bag) return;
    bag->onShowAllItem();
    bag->setBagBtnDown(true);
    bag->setEquipBtnDown(false);
    bag->setOrderEnable(true);
    bag->showOrderBtn(true);
}

// The equipment view both disables and hides sorting, and OnBtnPlayerOpenBag has to restore the
// two together.
void OnBtnPlayerOpenEquip(UI*, void*) {
    ItemPage* bag = page(ItemLocation_Bag);
    if (!bag) return;
    bag->onShowEquip();
    bag->setBagBtnDown(false);
    bag->setEquipBtnDown(true);
    bag->setOrderEnable(false);
    bag->showOrderBtn(false);
}

void OnBtnPlayerOpenpVIPStore(UI*, void*) {
    // The store list the server answers with opens the NPC store as any other.
    pk::VIPPlayerOpenVIPStoreRequest req;
    req.storeType = 1;
    req.Send();
}

void OnBtnPlayerTempBagAllPutInBag(UI* widget, void*) {
    if (ItemPage* p = pageOfParent(widget)) p->onTempBagAllPutInBag();
}

void OnBtnPlayerTempBagPutInBag(UI* widget, void*) {
    if (ItemPage* p = pageOfParent(widget)) p->onTempBagPutInBag();
}

void OnBtnPlayerTempBagClear(UI* widget, void*) {
    ItemPage* p = pageOfParent(widget);
    if (!p) return;
    // The box carries the location instead of a page pointer, so the page is looked up afresh when
    // the answer comes.
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(803), MessageBoxUI::kYesNo,
                               &onMsgBoxTempBagClear, asData(p->getLocation()), nullptr, 34);
}

void onMsgBoxTempBagClear(enMSG answer, void* data1, void*) {
    if (answer != enMSG_Yes) return;
    if (ItemPage* p = page(static_cast<int>(fromData(data1)))) p->onTempBagClear();
}

void OnBtnVIPLevelNotEnoughBuyVIPYES(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    VIPZORUI::instance()->IsShowUI(true, VIPPanel_Welfare);
}

// Passes a tap on the scroll view to the cell under the point where the touch began. The
// comparison with the view keeps it from sending the event back to itself.
void onPlayerBagItemCellBackClick(UI* widget, void*) {
    auto* view = dynamic_cast<UIScrollView*>(widget);
    if (!view) return;
    const eng::Point start = view->getStartPos();
    eng::Touch touch;
    touch.setTouchInfo(0, start.x, start.y);
    if (UI* child = view->getTouchUI(&touch); child && child != view)
        child->OnEvent(TEventType_TouchEnded, &touch);
}

void onItemBagScrollViewBackMoveTouch(UI*, void*) {}

void ItemDragEnd(UI*, void*) {}

// Makes a new icon for the item in the dragged cell and gives it to the caller without a parent.
// An empty cell, an unknown page or a failed widget gives null.
UI* CreateDragItemIconUI(UI* widget) {
    if (!widget) return nullptr;
    const auto data = reinterpret_cast<intptr_t>(widget->getUserData());
    ItemPage* owner = page(static_cast<int>(data >> 16));
    const ItemCell* cell = owner ? owner->getCell(static_cast<int>(data & 0xFFFF)) : nullptr;
    const ItemData* row = cell ? cell->getItemData() : nullptr;
    if (!row) return nullptr;
    UIData record;
    record.width = 64;
    record.height = 64;
    record.anchor = 4;
    record.image = "null.png";
    UI* icon = record.createUI();
    if (!icon) return nullptr;
    icon->setImageByFullPath("Icon/ItemIcon/" + row->iconFile, true);
    icon->setPosition(0, 0);
    return icon;
}

void pk::OnVIPPlayerOpenStorageResult(pk::VIPPlayerOpenStorageResult* msg) {
    if (!msg) return;
    // Any result but 0 is a refusal and offers VIP instead of opening the storage.
    if (msg->result != 0) return buyVipBox(1663);
    bagToAllItems();
    if (ItemPage* storage = page(ItemLocation_Storage)) storage->show(true);
}

void pk::OnVIPPlayerOpenVIPStoreFail(pk::VIPPlayerOpenVIPStoreFail* msg) {
    if (msg) buyVipBox(826);
}
