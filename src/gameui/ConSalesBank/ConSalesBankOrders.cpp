// The hero's own market orders and another player's orders.
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/NumberInputBox.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITree.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "gameui/ConSalesBank/ConSalesBankParts.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "protocol/player.h"

using namespace consales;

namespace {

// The callbacks in this group get no panel pointer from their buttons, so they fetch the panel
// through instance() and leave the work to its methods.
void onTakeDownBtnDown(UI*, void*) {
    CConSalesBank::instance()->onTakeDownBtn();
}
void onAllTakeDownBtnDown(UI*, void*) {
    CConSalesBank::instance()->onAllTakeDownBtn();
}
void onSellingCloseBtnDown(UI*, void*) {
    CConSalesBank::instance()->closeSelfSellUI();
}
void onTakeItemAsk(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CConSalesBank::instance()->onTakeDownItem();
}
void onAllTakeItemAsk(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CConSalesBank::instance()->onAllTakeDownItem();
}
// Both values were bound to the cell's "select" widget in onCheckPlayerItemsResult: the place in
// the answer as event data, the order id as its 64-bit parameter. A null widget passes order id 0.
void onCheckPlayerItemSelect(UI* w, void* d) {
    CConSalesBank::instance()->SetCheckPlayerItemsSelect(dataInt(d), w ? w->getParam64() : 0);
}
void onCheckPlayerItemCloseBtnUP(UI*, void*) {
    CConSalesBank::instance()->showCheckPlayerItemsUI(false);
}

// Reads the order back from the event data that addSelfSellOderToPage stored on the row. The
// pointer is borrowed from m_selfOrders and is dead after releaseSelfSellOrder. A null row, such
// as an empty selection, gives null.
const OrderItem* orderOf(UITreeItem* row) {
    EventFunData* ev = row ? row->getUIEvent(TEventType_TouchEnded) : nullptr;
    return ev ? static_cast<const OrderItem*>(ev->data) : nullptr;
}

void sendGetSelfSell() {
    pk::ConSales_GetSelfSell m{};
    m.page = 0;
    m.Send();
}

// A widget that keeps a row's order without a click of its own: the tree selects the row.
void noClick(UI*, void*) {}

}  // namespace

// Each widget may be missing from the layout. Without the window the other members stay null, and
// without "List" no tree is made, so later methods test these pointers before use.
void CConSalesBank::buildSelfSellWindow() {
    m_selfWindow = UIManager::Instance()->loadUIOrNull("AHSellHistoryUI.ui", true, 0);
    if (!m_selfWindow) return;
    m_selfWindow->setMonopolizeTouch(true);
    m_selfWindow->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_selfWindow, 2, false);
    m_selfList = dynamic_cast<UIScrollView*>(m_selfWindow->findUI("List"));
    bindEvent(m_selfWindow, "Button12", TEventType_TouchBegan, &onTakeDownBtnDown, nullptr);
    bindEvent(m_selfWindow, "Button11", TEventType_TouchBegan, &onAllTakeDownBtnDown, nullptr);
    if (UI* close = m_selfWindow->findUI("CloseButton1")) {
        close->setEvent(TEventType_TouchBegan, &onSellingCloseBtnDown, nullptr);
        close->setUIEffectType(UIMusicEffect_Close);
    }
    if (!m_selfList) return;
    m_selfList->SetScrollType(4);
    m_selfTree = UITree::node();
    m_selfTree->setPosition(-4, 0);
    m_selfTree->setSelectUI("TargetLock.png", 620, 75);
    m_selfList->addChild(m_selfTree);
}

// The window opens before the server has answered. Rows of an earlier visit stay on screen until
// addSelfSellOderToPage replaces them.
void CConSalesBank::openSelfSellUI() {
    if (!m_selfWindow) return;
    CMainUIOpenCloseHandle::instance()->OpenUI(m_selfWindow);
    if (m_selfList) m_selfList->resetStartPos();
    sendGetSelfSell();
}

void CConSalesBank::closeSelfSellUI() {
    CNumberInputBox::instance()->Close();
    if (m_selfWindow) CMainUIOpenCloseHandle::instance()->CloseUI(m_selfWindow);
}

void CConSalesBank::releaseSelfSellOrder() {
    // The rows go first because their event data points at the orders deleted next.
    if (m_selfTree) m_selfTree->clearChildItem();
    for (OrderItem* o : m_selfOrders) delete o;
    m_selfOrders.clear();
}

// Replaces the whole list with the received one. The waiting window is closed and the old orders
// are dropped even when the message is null, which leaves an empty list.
void CConSalesBank::addSelfSellOderToPage(const pk::ConSales_GetSelfSell_Result* msg) {
    CWaitingUI::instance()->Close();
    releaseSelfSellOrder();
    if (!msg) return;
    for (const pk::ConSalesItem& rec : msg->orders) {
        auto* order = new OrderItem(fromRecord(rec));
        // The list owns the order from here on, before any row exists. If the row below can't be
        // made, the order is still freed by releaseSelfSellOrder.
        m_selfOrders.push_back(order);
        if (!m_selfTree || m_selfTree->addItemByUiFile("AHSellHistoryList.ui", 449, 68) < 0 ||
            m_selfTree->getAllItemList().empty())
            continue;
        // The item just added is the last one in the tree's list.
        UITreeItem* row = m_selfTree->getAllItemList().back();
        // The order travels as event data, which is where orderOf looks for it when the player
        // presses a take-down button.
        row->setEvent(TEventType_TouchEnded, &noClick, order);
        // Without the time the row shows the count in "ItemNum" and no seller, so the 0 passed as
        // the current second is not used.
        fillOrderRow(row, *order, false, 0);
    }
    if (!m_selfTree) return;
    m_selfTree->updateChild();
    const int h = m_selfList ? m_selfList->getHeight() : 0;
    // Puts the tree's top edge 5 below the top of the list, whatever its length. A list 400 high
    // with a tree 680 high gives y = 400 - 680 - 5 = -285, and the top lies at 395.
    m_selfTree->setPosition(-4, h - static_cast<int>(m_selfTree->getHeight()) - 5);
    if (m_selfList) m_selfList->resetStartPos();
}

// Only asks for confirmation. The request itself is sent by onTakeDownItem once the player answers
// yes.
void CConSalesBank::onTakeDownBtn() {
    const OrderItem* order = m_selfTree ? orderOf(m_selfTree->getSelect()) : nullptr;
    if (!order) {
        showFloatingTip(196);
        return;
    }
    const std::string text = SafeFormat(
        "%s%s", CText::GetText(197),
        itemrow::colouredOrWhite(order->quality, SafeFormat("%sx%d", order->itemName, order->count)));
    MessageBoxUI::UIMessageBox(CText::GetText(36), text, 3, &onTakeItemAsk, nullptr, nullptr, 34);
}

void CConSalesBank::onTakeDownItem() {
    // The selection is read again instead of being handed through the message box, because a new
    // answer from the server may have freed the old orders while the box was open.
    const OrderItem* order = m_selfTree ? orderOf(m_selfTree->getSelect()) : nullptr;
    if (!order) {
        showFloatingTip(196);
        return;
    }
    // Gold orders can't be taken down here while this world flag is set; money orders are not
    // affected.
    if (order->currency == 1 && Variant::instance()->getWorldVariantFlag(1, 9) != 0) {
        MessageTips::instance()->showMessageTips("Gold Shop Is Closed ! ");
        return;
    }
    pk::ConSales_TakeDown m{};
    m.orderId = order->orderId;
    m.Send();
}

void CConSalesBank::onAllTakeDownBtn() {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(198), 3, &onAllTakeItemAsk, nullptr,
                               nullptr, 34);
}

// Uses the same message as a single take-down, with order id 0 in place of one order. The window
// closes at once, without waiting for the result.
void CConSalesBank::onAllTakeDownItem() {
    pk::ConSales_TakeDown m{};
    m.orderId = 0;
    m.Send();
    closeSelfSellUI();
}

void CConSalesBank::onAllTakeDownItemResult(int first, int result) {
    static constexpr int kTexts[5] = {210, 211, 211, 212, 213};
    // The result is an index into the five texts, so values outside 0 to 4 are dropped before the
    // lookup.
    if (result < 0 || result > 4) return;
    showFloatingTip(kTexts[result]);
    // The list is requested again only when both values are 0. A result of 3, for example, shows
    // text 212 and leaves the list as it is.
    if (result == 0 && first == 0) sendGetSelfSell();
}

void CConSalesBank::buildCheckWindow() {
    m_checkWindow = UIManager::Instance()->loadUIOrNull("SaleUI.ui", true, 0);
    if (!m_checkWindow) return;
    m_checkWindow->setVisible(false);
    m_checkWindow->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_checkWindow, 2, false);
    m_checkGrid = dynamic_cast<UIScrollView*>(m_checkWindow->findUI("FrameType21"));
    if (m_checkGrid) m_checkGrid->SetScrollType(4);
    m_checkName = m_checkWindow->findUI("NameText");
    bindEvent(m_checkWindow, "btnQuit", TEventType_TouchEnded, &onCheckPlayerItemCloseBtnUP, nullptr);
}

// Sends the request only. The window is filled and opened by onCheckPlayerItemsResult when the
// answer arrives.
void CConSalesBank::onCheckPlayerItems(long long playerId, std::string name) {
    pk::U2GS_CheckPlayerConSalesItem m{};
    m.playerId = playerId;
    m.playerName = std::move(name);
    m.Send();
}

// Rebuilds the grid from the answer, then opens the window. The name and id are kept so that
// onBuyItemResult can ask for the same player again.
void CConSalesBank::onCheckPlayerItemsResult(const pk::GS2U_CheckPlayerConSalesItem_Result* msg) {
    if (!msg) return;
    m_viewName = msg->playerName;
    m_viewId = msg->playerId;
    m_viewed.clear();
    m_viewSelected = 0;
    // The old frame is a child of the grid and goes away with the other children below, so the
    // pointer is cleared before that.
    m_checkFrame = nullptr;
    // The player's name is escaped so that markup characters in it are shown as text and don't
    // change the label.
    if (m_checkName)
        m_checkName->setText(SafeFormat(CText::GetText(944).c_str(), StringUtil::escapeRichText(m_viewName)));
    if (!m_checkGrid) return;
    m_checkGrid->removeAllChildrenWithCleanup(true);
    UIData frame;
    frame.name = "select_frame";
    frame.image = "TargetLock.png";
    frame.width = 283;
    frame.height = 112;
    m_checkFrame = frame.createUI();
    if (m_checkFrame) {
        m_checkFrame->setVisible(false);
        // The frame will lie above the cells, so it must let touches through to them.
        m_checkFrame->setIgnoreTouch(true);
    }
    int y = m_checkGrid->getHeight() - 5;
    int i = 0;
    for (const pk::ConSalesItem& rec : msg->items) {
        const int index = i++;
        const ItemData* row = ItemCfg::instance()->findItemDataByID(rec.itemDataId);
        if (!row) continue;  // the place stays empty
        m_viewed.push_back(fromRecord(rec));
        // This reference holds only until the next push_back, which may move the vector's
        // contents. That is why the cell is given the index and the order id, not a pointer.
        const OrderItem& order = m_viewed.back();
        UI* cell = m_checkGrid->loadChild("SaleItemUI.ui");
        if (!cell) continue;
        int x = 287;
        if (index % 2 == 0) {
            x = 10;
            y -= 103;
        }
        cell->setPosition(x, y);
        if (UI* w = cell->findUI("ItemName")) w->setText(itemrow::colouredOrWhite(row->quality, row->name));
        if (UI* w = cell->findUI("GameMoney11")) w->setVisible(order.currency == 0);
        if (UI* w = cell->findUI("GameGold11")) w->setVisible(order.currency == 1);
        if (UI* w = cell->findUI("NumGridBase1")) w->setText(SafeFormat("<C=255,255,0>%d</C>", order.price));
        if (UI* base = cell->findUI("FrameBase1")) {
            UIData d;
            d.name = "ItemIcon";
            d.image = "Null.png";
            d.width = base->getWidth();
            d.height = base->getHeight();
            if (UI* icon = d.createUI()) {
                icon->setIgnoreTouch(true);
                base->addChild(icon);
                icon->setImageByFullPath(iconPath(*row, false), true);
                // Centres the icon in its base: a base 70 wide and an icon 58 wide give x = 6.
                icon->setPosition((base->getWidth() - icon->getWidth()) / 2,
                                  (base->getHeight() - icon->getHeight()) / 2);
                SetQualityAnim(icon, nullptr, row, 1, 1.f, 1.f);
                icon->setText(SafeFormat("<C=255,255,0>%d</C>", order.count), 0, 68);
            }
        }
        if (UI* select = cell->findUI("select")) {
            select->setEvent(TEventType_TouchEnded, &onCheckPlayerItemSelect, intData(index));
            select->setParam64(order.orderId);
        }
    }
    // Added with a high order value so that the selection frame is drawn over the cells.
    if (m_checkFrame) m_checkGrid->addChild(m_checkFrame, 10000);
    m_checkGrid->resetStartPos();
    showCheckPlayerItemsUI(true);
}

// The first tap on an order moves the frame there, and another tap on the same order shows its
// item tips. A new answer resets the remembered id to 0, so the count starts afresh.
void CConSalesBank::SetCheckPlayerItemsSelect(int index, long long orderId) {
    if (index < 0) return;
    if (m_checkFrame && m_checkGrid) {
        m_checkFrame->setVisible(true);
        // Two columns, with rows 103 apart. With a grid 400 high, index 3 is in the right column
        // of row 1: x = 277, y = 400 - 100 - 103 = 197.
        m_checkFrame->setPosition(index % 2 == 0 ? 0 : 277,
                                  m_checkGrid->getHeight() - 100 - 103 * (index / 2));
    }
    if (orderId == m_viewSelected) {
        for (const OrderItem& o : m_viewed) {
            if (o.orderId != orderId || o.itemDataId == 0) continue;
            const ItemData* row = ItemCfg::instance()->findItemDataByID(o.itemDataId);
            if (!row) break;
            // The frame's screen rectangle anchors the tips. Without a frame only equipment gets
            // tips, with an empty rectangle.
            if (itemrow::isEquipment(*row) || m_checkFrame)
                itemrow::showTips(*row, nullptr, m_checkFrame ? m_checkFrame->getGlobalRect() : eng::Rect());
            break;
        }
    }
    // Stored last, since the comparison above needs the order of the previous tap.
    m_viewSelected = orderId;
}

void CConSalesBank::showCheckPlayerItemsUI(bool show) {
    if (!m_checkWindow) return;
    if (show) {
        CMainUIOpenCloseHandle::instance()->OpenUI(m_checkWindow);
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_checkWindow);
        // Tips opened from a cell would otherwise stay on screen after the window is gone.
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    }
}
