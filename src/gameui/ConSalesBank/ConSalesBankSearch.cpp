// The market's search with its 4-second limit, page turns, the result page and buying an order.
#include <chrono>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITree.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "gameui/ConSalesBank/ConSalesBankParts.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "protocol/player.h"

using namespace consales;

namespace {

// The cast gives null for a widget that is not a tree row, and onOrderSelect ignores null.
void onOrderItemSelect(UI* w, void*) {
    CConSalesBank::instance()->onOrderSelect(dynamic_cast<UITreeItem*>(w));
}

void onBankBuyItemAsk(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CConSalesBank::instance()->onBuyItem();
}

// The result row's layout, read once: a page builds a hundred rows from it.
UIDataGroup& rowLayout() {
    static UIDataGroup s_group;
    if (s_group.getRecords().empty()) s_group.Load("AHItemList.ui");
    return s_group;
}

// The row is autoreleased, so a caller that wants to keep it must retain it, as addOderToPage does
// for its pool. The layout's records all become direct children of the row.
UITreeItem* newRow(UIDataGroup& group, int width, int height) {
    auto* row = new UITreeItem();
    row->autorelease();
    row->setSize(width, height);
    for (const UIData& record : group.getRecords()) row->addChild(record.createUI());
    return row;
}

unsigned int deviceSeconds() {
    using namespace std::chrono;
    return static_cast<unsigned int>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

// The pointer belongs to m_found and is valid only until the next releaseOrder.
const OrderItem* orderOf(UITreeItem* row) {
    EventFunData* ev = row ? row->getUIEvent(TEventType_TouchEnded) : nullptr;
    return ev ? static_cast<const OrderItem*>(ev->data) : nullptr;
}

bool goldShopClosed(const OrderItem& order) {
    return order.currency == 1 && Variant::instance()->getWorldVariantFlag(1, 9) != 0;
}

}  // namespace

void CConSalesBank::onFindBtn() {
    const unsigned int now = deviceSeconds();
    // A search at second 100 blocks taps up to and including 104; 105 passes. If the device clock
    // is set back, the unsigned difference wraps to a huge number and the search goes through
    // instead of being blocked for long.
    if (now - m_lastFind <= static_cast<unsigned int>(kFindInterval)) {
        showFloatingTip(645);
        return;
    }
    onFindItems();
    // Set only for an accepted search, so refused taps don't lengthen the wait.
    m_lastFind = now;
}

// Sends the current filters and asks for page 0. It has no time limit of its own; that check is in
// onFindBtn. The answer arrives in addOderToPage.
void CConSalesBank::onFindItems() {
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    pk::ConSales_FindItems m{};
    const std::string text = m_searchBox ? m_searchBox->getText() : std::string();
    if (!text.empty()) {
        // Set even if no item name matches, so a search without matches can be told from one with
        // an empty box.
        m.byName = 1;
        // The map is ordered by template id.
        for (const auto& [id, row] : ItemCfg::instance()->getItemCfgMap()) {
            // Matches any part of the name, with upper and lower case kept apart: "Sword" finds
            // "Long Sword" but not "Longsword".
            if (row.name.find(text) != std::string::npos) m.itemDataIds.push_back(id);
        }
    }
    m.page = 0;
    m.minLevel = m_levelFilter.smallLevel;
    m.maxLevel = m_levelFilter.largeLevel;
    m.occupation = m_occFilter;
    m.bigType = static_cast<int8_t>(m_category.bigType);
    m.smallType = static_cast<int8_t>(m_category.smallType);
    m.quality = m_qualityFilter;
    // Becomes 1 only when all five conditions hold at once. Quality 5 with everything else
    // unchanged already gives 0.
    m.defaultFilters = (m_levelFilter.largeLevel == 0 && m_occFilter == 0 && m_category.bigType == 18 &&
                        m_qualityFilter == 6 && text.empty())
                           ? 1
                           : 0;
    // Stays open until addOderToPage closes it, whatever the result.
    CWaitingUI::instance()->Open();
    m.Send();
}

// Sends only the direction, with any nonzero value becoming 1. The page to show is taken from the
// answer.
void CConSalesBank::onTurnPage(int direction) {
    CWaitingUI::instance()->Open();
    pk::ConSales_TrunPage m{};
    m.direction = direction ? 1 : 0;
    m.Send();
}

void CConSalesBank::releaseRowPool() {
    // Gives back the reference that addOderToPage took when it put the row into the pool.
    for (UITreeItem* row : m_rowPool) row->release();
    m_rowPool.clear();
}

void CConSalesBank::releaseOrder() {
    // Rows must leave the tree before the orders are deleted, because their event data points at
    // them.
    if (m_resultTree) m_resultTree->clearChildItem();
    // Pooled rows are used again for other orders. With the old pointer kept, the first tap on a
    // new order could count as the second tap on its row.
    m_lastTapped = nullptr;
    for (OrderItem* o : m_found) delete o;
    m_found.clear();
}

// Fills rows of both lists: withTime is true for search results, which show remaining time and
// seller, and false for the hero's own orders. Widgets missing from a layout are skipped.
void CConSalesBank::fillOrderRow(UI* row, const OrderItem& order, bool withTime, int64_t now) {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(order.itemDataId);
    if (UI* w = row->findUI("GameMoney11")) w->setVisible(order.currency == 0);
    if (UI* w = row->findUI("GameGold11")) w->setVisible(order.currency == 1);
    // An order of an item the table lacks still shows its count, level, price and seller.
    const std::string name =
        item ? itemrow::colouredOrWhite(item->quality, item->name) : SafeFormat("%d", order.itemDataId);
    if (UI* w = row->findUI("ItemName")) w->setText(name, 20);
    if (UI* w = row->findUI("ItemLevel")) w->setText(SafeFormat("Lv %d", order.level), 20);
    if (withTime) {
        if (UI* w = row->findUI("ItemNumber")) w->setText(remainingText(order, now), 20);
        if (UI* w = row->findUI("SellerName")) w->setText(order.sellerName, 20);
    } else if (UI* w = row->findUI("ItemNum")) {
        w->setText(SafeFormat("%d", order.count), 20);
    }
    if (UI* w = row->findUI("ItemPrice")) w->setText(SafeFormat("<C=255,255,0>%d</C>", order.price), 20);
    UI* frame = row->findUI("FrameBase1");
    if (!frame) return;
    UI* icon = frame->findUI("ItemIcon");
    // The icon is created on the first fill and found by name on later ones, so a reused row
    // doesn't collect several.
    if (!icon) {
        UIData d;
        d.name = "ItemIcon";
        d.width = d.height = 58;
        d.image = "Null.png";
        icon = d.createUI();
        if (!icon) return;
        icon->setPosition(5, 5);
        frame->addChild(icon);
    }
    if (!item) {
        icon->setVisible(false);
        // Forgets the item last drawn, so that the next known item in this row loads its picture
        // even if it is the same one as before.
        icon->setParam64(0);
        return;
    }
    icon->setVisible(true);
    // A reused row that showed this item already has its picture and quality frame.
    if (icon->getParam64() != item->id) {
        icon->setImageByFullPath(iconPath(*item, withTime), true);
        SetQualityAnim(icon, nullptr, item, 1, 1.f, 1.f);
        icon->setParam64(item->id);
    }
    icon->setText(SafeFormat("%d ", order.count), withTime ? 18 : 24, 68);
}

void CConSalesBank::addOderToPage(const pk::ConSales_FindItems_Result* msg) {
    CWaitingUI::instance()->Close();
    if (!msg) return;
    // The server's refusal shows the same text as the limit in onFindBtn. This and other nonzero
    // results leave the page on screen untouched.
    if (msg->result == 1) {
        showFloatingTip(645);
        return;
    }
    if (msg->result != 0) return;
    m_total = msg->totalCount;
    m_page = msg->page;
    releaseOrder();
    const int64_t now = deviceSeconds();
    if (m_pageLabel) m_pageLabel->setText(SafeFormat("%d/%d", m_page, pageCount(m_total)), 16);
    for (const pk::ConSalesItem& rec : msg->orders) {
        auto* order = new OrderItem(fromRecord(rec));
        // The list owns the order even when no row can be shown for it.
        m_found.push_back(order);
        if (!m_resultTree) continue;
        // Rows of the previous page are filled again: a page turn builds no widgets.
        const size_t index = m_found.size() - 1;
        // The pool grows only when a page needs more rows than any before it. After a page of 12,
        // a page of 7 reuses the first 7 rows and builds none.
        if (index == m_rowPool.size()) {
            UITreeItem* fresh = newRow(rowLayout(), 598, 68);
            // This reference keeps the row alive while clearChildItem has it out of the tree
            // between pages.
            fresh->retain();
            m_rowPool.push_back(fresh);
        }
        UITreeItem* row = m_rowPool[index];
        if (m_resultTree->addChildItem(row) < 0) continue;
        // Must be set anew on each fill, since a reused row still carries the pointer to an order
        // that releaseOrder has deleted.
        row->setEvent(TEventType_TouchEnded, &onOrderItemSelect, order);
        fillOrderRow(row, *order, true, now);
    }
    Log::GetInstance()->info_out("market: page %d of %d order(s) shown, %zu on it", m_page, m_total,
                                 m_found.size());
    if (!m_resultTree) return;
    m_resultTree->updateChild();
    const int listHeight = m_resultView ? m_resultView->getHeight() : 0;
    // Keeps the top of the tree 10 below the top of the view: a view 500 high and a tree 816 high
    // give y = -326.
    m_resultTree->setPosition(0, listHeight - static_cast<int>(m_resultTree->getHeight()) - 10);
    if (m_resultView) m_resultView->resetStartPos();
}

void CConSalesBank::onOrderSelect(UITreeItem* row) {
    if (!row) return;
    // The first tap on a row only closes open tips and remembers the row. Details appear when the
    // same row is tapped again.
    if (row != m_lastTapped) {
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
        m_lastTapped = row;
        return;
    }
    const OrderItem* order = orderOf(row);
    if (!order) return;
    const ItemData* item = ItemCfg::instance()->findItemDataByID(order->itemDataId);
    if (!item) return;
    // Types 15 to 17 go to the equipment tips, whose kind depends on whether suitid is set. Other
    // types use the general item tips.
    if (order->itemType >= 15 && order->itemType <= 17) {
        EquipmentTipsShowZOR::Instance()->ShowEquipmentItem(item, row,
                                                            item->suitid != 0 ? Tips_Suit : Tips_Common);
    } else {
        ItemTipsUI::instance()->setSelectedCell(
            item->id,
            eng::Rect(0, 0, static_cast<float>(row->getWidth()), static_cast<float>(row->getHeight())), 0);
    }
}

// Shows the item, count and price for confirmation; onBuyItem sends the request after a yes. The
// price label is text 195 for money and 1384 otherwise.
void CConSalesBank::onBuyBtn() {
    const OrderItem* order = m_resultTree ? orderOf(m_resultTree->getSelect()) : nullptr;
    if (!order) {
        showFloatingTip(196);
        return;
    }
    const std::string text = SafeFormat(
        "%s\n%s\n%s:%d", CText::GetText(194),
        itemrow::colouredOrWhite(order->quality, SafeFormat("%sx%d", order->itemName, order->count)),
        CText::GetText(order->currency == 0 ? 195 : 1384), order->price);
    MessageBoxUI::UIMessageBox(CText::GetText(36), text, 3, &onBankBuyItemAsk, nullptr, nullptr, 34);
}

void CConSalesBank::onBuyItem() {
    // Looked up again after the answer, because a page that arrived while the box was open has
    // freed the orders shown before.
    const OrderItem* order = m_resultTree ? orderOf(m_resultTree->getSelect()) : nullptr;
    if (!order) {
        showFloatingTip(196);
        return;
    }
    if (goldShopClosed(*order)) {
        MessageTips::instance()->showMessageTips("Gold Shop Is Closed ! ");
        return;
    }
    pk::ConSales_BuyItem m{};
    m.orderId = order->orderId;
    m.Send();
}

void CConSalesBank::onBuyItemResult(int result) {
    static constexpr int kTexts[5] = {207, 208, 209, 1386, 3500};
    Log::GetInstance()->info_out("market: buy result %d", result);
    // Guards the table lookup below, which has entries for 0 to 4 only.
    if (result < 0 || result > 4) return;
    showFloatingTip(kTexts[result]);
    if (result == 0) {
        Log::GetInstance()->info_out("market: bought");
        // After a purchase the other player's open window is requested again, so that it shows the
        // orders still left.
        if (m_checkWindow && m_checkWindow->isVisible()) onCheckPlayerItems(m_viewId, m_viewName);
    }
}
