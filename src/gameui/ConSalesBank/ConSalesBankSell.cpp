// The market's sell page: the copy of the bag, the chosen item, price, duration and currency,
// the fee, and the order sent to the server.
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/NumberInputBox.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UITree.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Item/ClientItem.h"
#include "gameui/ConSalesBank/ConSalesBank.h"
#include "gameui/ConSalesBank/ConSalesBankParts.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/ItemUseUI.h"
#include "gameui/SmallBag.h"
#include "protocol/player.h"

using namespace consales;

namespace {

// The index that buildSellPage packed into the event's data pointer with intData comes back
// through dataInt. onSelfCellSelect checks its range.
void onSellCellDown(UI*, void* d) {
    CConSalesBank::instance()->onSelfCellSelect(dataInt(d));
}
void onSellTimeSelect(UI*, void* d) {
    CConSalesBank::instance()->onSellDuration(dataInt(d));
}
void onSellTimeBtnDown(UI*, void*) {
    CConSalesBank::instance()->toggleDurationList();
}
void onSellItemBtnDown(UI*, void*) {
    CConSalesBank::instance()->onSellItem();
}
void onSellResetBtnDown(UI*, void*) {
    CConSalesBank::instance()->resetSellData();
}
void onSelfSellBtnDown(UI*, void*) {
    CConSalesBank::instance()->onSelfSell();
}
void onItemAboutBtnDown(UI*, void*) {
    CConSalesBank::instance()->onBankItemAboutBtn();
}
// Currency is a plain 0 or 1: 0 lights the first two marks in updateSellUI and 1 the last two.
void onChooseMoney(UI*, void*) {
    CConSalesBank::instance()->onChooseCurrency(0);
}
void onChooseGold(UI*, void*) {
    CConSalesBank::instance()->onChooseCurrency(1);
}
void onInputMoney(UI*, void*) {
    CConSalesBank::instance()->onSellPriceBox();
}
// Called back by the number box that onSellPriceBox opens. The value goes on unchanged, and
// updateSellUI does the lower clamping.
void onSellInputBoxOut(UI*, int value) {
    CConSalesBank::instance()->onSellPrice(value);
}
void onSellCloseBtnDown(UI*, void*) {
    CConSalesBank::instance()->closeSellPage();
}

// Called back by the count dialog that onSelfSell opens for stacks. It only records the choice;
// nothing goes to the server until onSellItem.
int itemSellIFunc(const ClientItem* item, int count, void*) {
    CConSalesBank::instance()->takeItem(item, count);
    return 0;
}

// Returns null when the widget can't be created, so callers test the result before placing it.
// Touch is ignored so that a press on the picture reaches the cell beneath, which holds the event.
UI* imageWidget(const char* name, const char* image, int size) {
    UIData d;
    d.name = name;
    d.image = image;
    d.width = d.height = size;
    UI* w = d.createUI();
    if (w) {
        w->setAlign(2);
        w->setIgnoreTouch(true);
    }
    return w;
}

// Id 0 stands for "nothing chosen" and is answered without a search. The result is also null when
// the bag page is absent or no longer holds the item.
ClientItem* bagItem(int64_t id) {
    if (id == 0) return nullptr;
    ItemPage* bag = ItemBag::instance()->getBagPage();
    return bag ? bag->getClientItemByDBID(id) : nullptr;
}

}  // namespace

// Only the id is kept in m_sell and the item is looked up on each call, so an item that leaves the
// bag shows up as null instead of a stale pointer.
ClientItem* CConSalesBank::sellItem() const {
    return bagItem(m_sell.itemId);
}

// Widgets missing from the layout are tolerated: each pointer is tested where it is used. Without
// the page itself the build stops, and openSellPage then does nothing.
void CConSalesBank::buildSellPage() {
    m_sellPage = UIManager::Instance()->loadUIOrNull("AHSellUI.ui", true, 0);
    if (!m_sellPage) return;
    m_sellPage->setMonopolizeTouch(true);
    m_sellPage->setVisible(false);
    if (UI* w = m_sellPage->findUI("null2")) w->setVisible(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_sellPage, 2, false);

    m_durationTree = UITree::node();
    // Row i carries i as its event data and text 191 + i, so the rows 0, 1 and 2 show texts 191,
    // 192 and 193. onSellDuration uses the same base for the label, so the two must change
    // together.
    for (int i = 0; i < 3; ++i) {
        // A row that could not be added is skipped, because back() would then return the previous
        // row, or read an empty list if it was the first.
        if (m_durationTree->addItemByImageFullPath("PanelBase2.png", 184, 55) < 0) continue;
        UITreeItem* item = m_durationTree->getAllItemList().back();
        item->setText(CText::GetText(191 + i), 18, 34);
        item->setEvent(TEventType_TouchEnded, &onSellTimeSelect, intData(i));
    }
    m_durationTree->setSelectUI("UI/LRes/Ah_TimeButtonChoose.png");
    m_durationTree->updateChild();
    m_durationTree->setVisible(false);
    // The height is read after the rows are added, since the offset depends on it: a list 165 high
    // lands at y = -265.
    m_durationTree->setPosition(-245, -100 - static_cast<int>(m_durationTree->getHeight()));
    m_sellPage->addChild(m_durationTree);

    m_priceBox = m_sellPage->findUI("Ah_SellInputGrid1");
    if (m_priceBox) m_priceBox->setEvent(TEventType_TouchBegan, &onInputMoney, nullptr);
    m_feeBox = m_sellPage->findUI("Ah_SellInputGrid2");
    m_durationLabel = m_sellPage->findUI("Ah_SellInputGrid3");
    if (m_durationLabel) m_durationLabel->setText(CText::GetText(191));
    bindEvent(m_sellPage, "AH_DownButton1", TEventType_TouchEnded, &onSellTimeBtnDown, nullptr);
    bindEvent(m_sellPage, "Button11", TEventType_TouchBegan, &onSellItemBtnDown, nullptr);
    bindEvent(m_sellPage, "Button15", TEventType_TouchEnded, &onSellResetBtnDown, nullptr);
    bindEvent(m_sellPage, "Button12", TEventType_TouchBegan, &onSelfSellBtnDown, nullptr);
    bindEvent(m_sellPage, "Button13", TEventType_TouchBegan, &onItemAboutBtnDown, nullptr);
    bindEvent(m_sellPage, "chooseMoney", TEventType_TouchEnded, &onChooseMoney, nullptr);
    bindEvent(m_sellPage, "chooseGold", TEventType_TouchEnded, &onChooseGold, nullptr);
    if (UI* close = m_sellPage->findUI("CloseButton1")) {
        close->setEvent(TEventType_TouchEnded, &onSellCloseBtnDown, nullptr);
        close->setUIEffectType(UIMusicEffect_Close);
    }
    m_moneyLabel = m_sellPage->findUI("GameMoneyUnlock");
    m_boundMoneyLabel = m_sellPage->findUI("GameMoneyLock");
    // Order matters: updateSellUI shows indices 0 and 1 for currency 0, and 2 and 3 for currency
    // 1.
    static constexpr const char* kMarks[4] = {"ChooseUI11", "GameMoney12", "ChooseUI12", "GameGold11"};
    for (int i = 0; i < 4; ++i) m_currencyMarks[i] = m_sellPage->findUI(kMarks[i]);

    if (UI* frame = m_sellPage->findUI("FrameBase1")) {
        m_sellIcon = imageWidget("ItemIcon", "Null.png", 64);
        if (m_sellIcon) {
            m_sellIcon->setPosition(4, 4);
            m_sellIcon->setVisible(false);
            frame->addChild(m_sellIcon);
        }
    }

    m_sellSelected = m_sellPage->findUI("Selected");
    // A missing widget or one of another type gives null and ends the build here. The cells then
    // have no back widget, which the code that fills and selects them tests for.
    m_sellCellsView = dynamic_cast<UIScrollView*>(m_sellPage->findUI("ItemCellsBack"));
    if (!m_sellCellsView) return;
    m_sellCellsView->SetScrollType(4);
    UI* grid = m_sellCellsView->loadChild("TradeMainBagCell.ui");
    if (!grid) return;
    grid->setSize(m_sellCellsView->getWidth(), 2975);
    // The offset follows the view's height: a view 400 high puts the grid at y = -2495.
    grid->setPosition(-10, m_sellCellsView->getHeight() - 2895);
    keepSheetsFirstRowInView(grid, m_sellCellsView->getHeight());
    if (m_sellSelected) {
        // The extra reference keeps the mark alive between leaving its old parent and joining the
        // grid; without it removeFromParent could free it. It is dropped once the grid holds the
        // mark. Being a child of the grid, the mark shares the cells' coordinates and scrolls with
        // them.
        m_sellSelected->retain();
        m_sellSelected->removeFromParent();
        grid->addChild(m_sellSelected, 100);
        m_sellSelected->release();
        m_sellSelected->setIgnoreTouch(true);
    }
    for (int i = 0; i < kBagCells; ++i) {
        // Widget names count from 1 and cells from 0, so cell 0 lives in "Cell_1". A missing
        // widget leaves that cell without a back, and the loop goes on.
        UI* back = grid->findUI(SafeFormat("Cell_%d", i + 1));
        if (!back) continue;
        ItemCell& cell = m_cells[static_cast<size_t>(i)];
        cell.setUIBack(back);
        if (UI* icon = imageWidget(SafeFormat("Cell_%d", i + 1).c_str(), "Null.png", 64)) {
            icon->setPosition(4, 4);
            back->addChild(icon);
            cell.setIcon(icon);
        }
        if (UI* cover = imageWidget("lock", "NPCCover2.png", 64)) {
            cover->setPosition(6.5f, 6.5f, false);
            cover->setVisible(false);
            back->addChild(cover);
            cell.setLockMark(cover);
        }
        if (UI* quality = imageWidget("ItemQualityIcon", "Null.png", 64)) back->addChild(quality);
        cell.setCell(i);
        cell.setEnable(true);
        back->setEvent(TEventType_TouchEnded, &onSellCellDown, intData(i));
        back->setIsEnlarge(true);
        back->setUIEffectType(static_cast<UIMusicEffect_Type>(2));
    }
}

// Each opening starts with no cell selected and no item chosen, because updateSelfBag clears both
// before it fills the grid.
void CConSalesBank::openSellPage() {
    if (!m_sellPage) return;
    CMainUIOpenCloseHandle::instance()->OpenUI(m_sellPage);
    if (m_sellCellsView) m_sellCellsView->resetStartPos();
    updateSelfBag();
}

// The tips, the count dialog and the number box can all be opened from this page, so they are
// closed with it; otherwise a late answer could still change the order behind a closed page.
void CConSalesBank::closeSellPage() {
    itemrow::hideEquipmentTips();
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    ItemUseUI::Close();
    CNumberInputBox::instance()->Close();
    if (m_sellPage) CMainUIOpenCloseHandle::instance()->CloseUI(m_sellPage);
}

void CConSalesBank::updateMoneyLabels() {
    CHero* hero = currentHero();
    if (!hero) return;
    if (m_moneyLabel) m_moneyLabel->setText(SafeFormat("%d", hero->getmoney()));
    if (m_boundMoneyLabel) m_boundMoneyLabel->setText(SafeFormat("%d", hero->getmoneyBinded()));
}

// Rebuilds the page's copy of the bag and drops the current order. Unbound items are packed
// together, so a cell index is not a bag slot: with slot 0 bound, slot 1 free to sell, slot 2
// empty and slot 3 free to sell, the items land in cells 0 and 1. Run it again after the bag
// changes.
void CConSalesBank::updateSelfBag() {
    updateMoneyLabels();
    if (m_sellSelected) m_sellSelected->setPosition(1000, 1000);
    m_selectedCell = -1;
    resetSellData();
    // All cells are emptied first, since the loop below writes only as many as there are unbound
    // items. This also leaves the grid empty when the bag page is absent.
    for (ItemCell& c : m_cells) c.setIdentifier(0, c.getUIBack() != nullptr);
    ItemPage* bag = ItemBag::instance()->getItemPage(0);
    if (!bag) return;
    size_t next = 0;
    for (int i = 0; i < kBagCells && next < m_cells.size(); ++i) {
        ClientItem* item = bag->getCellItem(i);
        if (!item || item->getServerItem().binded) continue;
        // next advances only for an item that is shown, which is what closes the gaps.
        ItemCell& c = m_cells[next++];
        c.setIdentifier(item->getIdentifier(), c.getUIBack() != nullptr);
    }
}

// The first press on a cell selects it; a second press on the same cell acts like the sell button
// unless the cell is locked. onSelfSell can rely on m_selectedCell there, because it already
// equals index.
void CConSalesBank::onSelfCellSelect(int index) {
    if (index < 0 || index >= kBagCells) return;
    ItemCell& cell = m_cells[static_cast<size_t>(index)];
    if (index == m_selectedCell) {
        if (cell.getLockID() == 0) onSelfSell();
    } else if (m_sellSelected && cell.getUIBack()) {
        const eng::Point p = cell.getUIBack()->getHomePos();
        // The mark starts 4 units before the cell on both axes: a cell at (100, 200) puts it at
        // (96, 196).
        m_sellSelected->setPosition(p.x - 4, p.y - 4);
    }
    m_selectedCell = index;
}

// Shows the tips of the selected cell without choosing it for sale. The index needs only the test
// for -1, because onSelfCellSelect stores none outside the grid. An empty cell has no item row and
// ends quietly.
void CConSalesBank::onBankItemAboutBtn() {
    if (m_selectedCell < 0) return;
    ItemCell& cell = m_cells[static_cast<size_t>(m_selectedCell)];
    if (m_sellSelected && cell.getUIBack()) {
        const eng::Point p = cell.getUIBack()->getHomePos();
        m_sellSelected->setPosition(p.x - 4, p.y - 4);
    }
    const ItemData* row = cell.getItemData();
    if (!row) return;
    // Equipment has its own tips, placed by the selection mark, while other items go through the
    // shared tips window. closeSellPage therefore dismisses both kinds.
    if (itemrow::isEquipment(*row)) {
        itemrow::showTips(*row, m_sellSelected, eng::Rect());
    } else {
        ItemTipsUI::instance()->setSelectedCell(&cell, false);
    }
}

// Turns the selected cell into the item to sell. A stack goes through the count dialog and comes
// back by itemSellIFunc; a single item goes straight to takeItem with a count of 1. No selection
// gives tip 199, an empty cell does nothing.
void CConSalesBank::onSelfSell() {
    if (m_selectedCell < 0) {
        showFloatingTip(199);
        return;
    }
    ClientItem* item = m_cells[static_cast<size_t>(m_selectedCell)].getClientItem();
    if (!item) return;
    const int amount = item->getServerItem().amount;
    if (amount > 1) {
        const ItemData* row = item->getItemData();
        // The dialog itself allows the whole stack while the market window is up.
        ItemUseUI::show(item, amount, row ? row->useMaxCount : amount, &itemSellIFunc, nullptr, false);
        return;
    }
    takeItem(item, 1);
}

// Both routes, dialog and single item, end here. A count of zero or less leaves the earlier choice
// as it was. The redraw with false clears the price, so a price entered for one item can't carry
// over to the next.
void CConSalesBank::takeItem(const ClientItem* item, int count) {
    if (!item || count <= 0) return;
    m_sell.itemId = item->getServerItem().id;
    m_sell.count = count;
    updateSellUI(false);
}

// Any nonzero value becomes 1. With an item chosen the price is cleared too, because the two
// currencies have different upper limits.
void CConSalesBank::onChooseCurrency(int8_t currency) {
    m_sell.currency = currency ? 1 : 0;
    updateSellUI(false);
}

// The limit depends on the currency at the moment of opening: 99999 for currency 1 and 99999999
// for currency 0. Later changes of currency or item clear the price, which keeps it within its
// limit.
void CConSalesBank::onSellPriceBox() {
    CNumberInputBox::instance()->Open(m_sell.currency == 1 ? 99999 : 99999999, &onSellInputBoxOut);
}

// Redraws with true so that the price just stored survives and the fee is worked out from it.
void CConSalesBank::onSellPrice(int value) {
    m_sell.price = value;
    updateSellUI(true);
}

void CConSalesBank::toggleDurationList() {
    if (m_durationTree) m_durationTree->setVisible(!m_durationTree->isVisible());
}

// The kind is both the row index and an input to sellFee, so the fee is recalculated here. Passing
// true keeps the price already entered.
void CConSalesBank::onSellDuration(int kind) {
    if (kind < 0 || kind > 2) return;
    m_sell.durationKind = kind;
    if (m_durationLabel) m_durationLabel->setText(CText::GetText(191 + kind));
    if (m_durationTree) m_durationTree->setVisible(false);
    updateSellUI(true);
}

void CConSalesBank::resetSellData() {
    m_sell.reset();
    updateSellUI(false);
}

// Draws the order and also settles its price and fee. Pass false when the item or currency
// changed, which restarts both at zero; pass true when the price or duration changed, which keeps
// the price and recomputes the fee. The currency marks come first, so they are right even with no
// item chosen.
void CConSalesBank::updateSellUI(bool showPrice) {
    const bool gold = m_sell.currency == 1;
    for (int i = 0; i < 4; ++i)
        if (m_currencyMarks[i]) m_currencyMarks[i]->setVisible((i >= 2) == gold);
    if (m_sell.itemId == 0) {
        if (m_sellIcon) m_sellIcon->setVisible(false);
        if (m_priceBox) m_priceBox->setText("0");
        if (m_feeBox) m_feeBox->setText("0");
        return;
    }
    ClientItem* item = sellItem();
    if (!item) {
        // The item left the bag while it was chosen: nothing is left to sell.
        m_sell.reset();
        if (m_sellIcon) m_sellIcon->setVisible(false);
        if (m_priceBox) m_priceBox->setText("0");
        if (m_feeBox) m_feeBox->setText("0");
        return;
    }
    if (m_sellIcon) m_sellIcon->setVisible(true);
    const ItemData* row = item->getItemData();
    if (!row) return;
    if (m_sellIcon) {
        m_sellIcon->setImageByFullPath(iconPath(*row, false), true);
        // The earlier quality child is taken off before a new one is set, so that one item's
        // effect does not stay on the next item's icon.
        if (UI* old = m_sellIcon->findUI("qualityIcon")) m_sellIcon->removeChild(old, true);
        SetQualityAnim(m_sellIcon, nullptr, row, 1, 1.f, 1.f);
        m_sellIcon->setText(SafeFormat("%d", m_sell.count), 18, 68);
    }
    if (!showPrice) {
        m_sell.price = 0;
        m_sell.fee = 0;
        if (m_feeBox) m_feeBox->setText("0");
        // Left blank to invite a price, unlike the "0" shown when no item is chosen.
        if (m_priceBox) m_priceBox->setText(std::string());
        return;
    }
    // A price below 1 becomes 0, the value onSellItem refuses with tip 201.
    if (m_sell.price < 1) m_sell.price = 0;
    // The fee is kept for the money check in onSellItem. It is not part of the order sent to the
    // server.
    m_sell.fee = sellFee(m_sell.price, m_sell.durationKind, m_sell.currency);
    if (m_feeBox) m_feeBox->setText(SafeFormat("%d", m_sell.fee));
    if (m_priceBox) m_priceBox->setText(SafeFormat("%d", m_sell.price));
}

// Checks run from the player's own choices to the outside conditions, and the first failure shows
// its tip and stops. A refusal leaves the order untouched, so it can be corrected and sent again.
// Sending changes nothing locally either; the page is rebuilt when onGroundItemResult receives 0.
void CConSalesBank::onSellItem() {
    ClientItem* item = sellItem();
    if (m_sell.itemId == 0 || !item) {
        showFloatingTip(199);
        return;
    }
    if (m_sell.count == 0) {
        showFloatingTip(200);
        return;
    }
    if (m_sell.price == 0) {
        showFloatingTip(201);
        return;
    }
    CHero* hero = currentHero();
    // The money is tested against the fee, not the price. A missing hero gives the same tip.
    if (!hero || !hero->canUseBindedMoney(m_sell.fee)) {
        showFloatingTip(149);
        return;
    }
    // Asked by the item's table id, since permission belongs to the kind of item and not to this
    // one piece.
    if (!ItemCfg::instance()->isCanSale(item->getServerItem().item_data_id)) {
        showFloatingTip(699);
        return;
    }
    // The world flag stops only listings in currency 1; currency 0 goes on regardless.
    if (m_sell.currency == 1 && Variant::instance()->getWorldVariantFlag(1, 9) != 0) {
        MessageTips::instance()->showMessageTips("Gold Shop Is Closed ! ");
        return;
    }
    pk::ConSales_GroundingItem m{};
    m.itemId = m_sell.itemId;
    m.count = m_sell.count;
    m.price = m_sell.price;
    m.durationKind = m_sell.durationKind;
    m.currency = m_sell.currency;
    m.Send();
}

// The code indexes the text table directly: 0 shows text 202, 5 shows 643 and 6 shows 2398. Codes
// outside 0 to 6 are logged and go no further. Only 0 rebuilds the bag copy and clears the order,
// so after a failure the player's entries remain.
void CConSalesBank::onGroundItemResult(int result) {
    static constexpr int kTexts[7] = {202, 203, 204, 205, 206, 643, 2398};
    Log::GetInstance()->info_out("market: sell result %d", result);
    if (result < 0 || result > 6) return;
    showFloatingTip(kTexts[result]);
    if (result == 0) {
        Log::GetInstance()->info_out("market: listed");
        updateSelfBag();
    }
}
