/*
 * Handles what follows a tap on a grid cell: choosing it, showing its tip, offering to open locked
 * cells and destroying the chosen item. onPlayerBagItemCellClick unpacks the page and cell from
 * the widget and calls onSelectedChange, which stores m_selectedIndex and decides between a
 * storage move, equipment tips and an item tip. The frame, the name line and the requests read
 * that index later. Message box answers arrive in free functions that carry a number, not a
 * pointer, and look up the page or item again before sending anything.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/ShopCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipmentPropup.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/SmallBag.h"
#include "gameui/ZORGiftPack/ZORGiftPack.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"

namespace {

constexpr int kTextTitle = 36;
constexpr int kTextDestroy = 28;
constexpr int kTextNoDiscard = 697;
constexpr int kTextOpenAll = 61, kTextOpenBuy = 62, kTextOpenSome = 63;
// The id of a row in the price table, not an amount.
constexpr int kOpenCellPrice = 8;
constexpr int kCentred = 34;

void* asData(intptr_t v) {
    return reinterpret_cast<void*>(v);
}

intptr_t fromData(void* p) {
    return reinterpret_cast<intptr_t>(p);
}

ItemPage* pageAt(int location) {
    ItemBag* bag = ItemBag::existing();
    return bag ? bag->getItemPage(location) : nullptr;
}

// These types get the equipment panels in onSelectedChange; other items use the plain item tip.
bool isEquipment(int itemType) {
    return itemType == ItemType_HeroEquip || itemType == ItemType_PetEquip || itemType == ItemType_MountEquip;
}

// Accepts null and treats it as a common item, so the data of a worn piece can be passed
// unchecked.
TipsType suitKind(const ItemData* row) {
    return row && row->suitid != 0 ? Tips_Suit : Tips_Common;
}

// uint8_t is a character type; widening it hands SafeFormat a plain int for %d.
int asInt(uint8_t v) {
    return v;
}

}  // namespace

// The name under which showSelUI looks for the grid inside the scroll view, so it must match the
// layout the loader added there. Null means the location has no frame to move.
const char* ItemPage::gridContainerName(int location) {
    switch (location) {
        case ItemLocation_Bag:
            return "ItemCell1.ui";
        case ItemLocation_Storage:
            return "StorageCellUI.ui";
        case ItemLocation_TempBag:
            return "TempBagCell1.ui";
        case ItemLocation_ZORBag:
            return "ZOR_ZPBG2.ui";
        default:
            return nullptr;
    }
}

ItemCell* ItemPage::getSelectedCell() {
    return getCell(m_selectedIndex);
}

// Null clears the selection, the frame and the tip. For a cell, the tip part is skipped when the
// tip already shows that cell, but the opening offer and the frame are still handled.
void ItemPage::onSelectedChange(ItemCell* cell) {
    ItemTipsUI* tips = ItemTipsUI::instance();
    if (!cell) {
        m_selectedIndex = -1;
        showSelUI(nullptr);
        tips->setSelectedCell(nullptr, false);
        return;
    }
    // Rejects a cell of another page: the cell at the same index here must be this very object.
    if (getCell(cell->getCell()) != cell) return;
    if (tips->getSelectedCell() != cell) {
        // Set before any box or tip opens, because MSGBoxOnExpandBag and the destroy request read
        // the selection afterwards.
        m_selectedIndex = cell->getCell();
        SmallBag::instance()->setSelectedIndex(m_selectedIndex);
        // The wheel bag window takes the chosen cell of its page.
        if (m_location == ItemLocation_ZORBag) CZORGiftPack::object().setSelectedCell(m_selectedIndex);
        ClientItem* item = cell->getClientItem();
        const ItemData* row = item ? item->getItemData() : nullptr;
        ItemPage* storage = pageAt(ItemLocation_Storage);
        if (!row) {
            // An empty cell: nothing to show.
        } else if (storage && storage->isVisable()) {
            // A tap beside the open storage moves the item through the storage's lock check.
            storage->startStorageMove(cell);
        } else if (isEquipment(row->itemType)) {
            EquipmentTipsShowZOR* equipTips = EquipmentTipsShowZOR::Instance();
            // One piece at a time: the earlier piece's panel of the other kind and its worn
            // piece would stay on screen behind this one.
            OnEquipTipsCloseUp(nullptr, nullptr);
            if (m_location == ItemLocation_ZORBag) {
                equipTips->ShowEquipmentItem(row, cell->getIcon(), suitKind(row));
            } else {
                equipTips->ShowTipsForCommon(item, cell->getUIBack(), EquipInBag_Bag, nullptr, suitKind(row),
                                             0);
                // The piece being worn is shown next to the tapped one; without a counterpart the
                // tapped piece stands alone.
                if (const ClientItem* worn = EquipmentPropup::counterpartOf(*row))
                    equipTips->ShowEquipmentCompareTips(worn, cell->getUIBack(), EquipInBag_Compare,
                                                        suitKind(worn->getItemData()));
            }
            tips->showItemTips(nullptr, nullptr);
        } else {
            if (m_location == ItemLocation_ZORBag) {
                // The wheel bag's tip is given an item id and a screen rectangle instead of the
                // cell. Without an icon the rectangle keeps its default value.
                eng::Rect rect;
                if (UI* icon = cell->getIcon()) {
                    const eng::Point p = icon->getRealPos();
                    rect = eng::Rect(p.x, p.y, static_cast<float>(icon->getWidth()),
                                     static_cast<float>(icon->getHeight()));
                }
                tips->setSelectedCell(row->id, rect, 0);
            } else {
                tips->setSelectedCell(cell, m_location == ItemLocation_Bag);
            }
            OnEquipTipsCloseUp(nullptr, nullptr);
        }
    }
    if (!cell->getEnable()) offerCellOpening(*cell);
    if (m_location == ItemLocation_Storage) {
        // The small bag drops its own choice; its name line shows this cell.
        SmallBag::instance()->CloseSmallBagSelected();
        SmallBag::instance()->updateItemShortInfoUI(cell);
    }
    showSelUI(cell);
}

// Offers to open every locked cell up to and including the tapped one, paid with opener items
// first and money for the rest. Locations other than bag and storage are ignored.
void ItemPage::offerCellOpening(const ItemCell& cell) {
    const CHero* hero = currentHero();
    if (!hero || (m_location != ItemLocation_Bag && m_location != ItemLocation_Storage)) return;
    const bool bag = m_location == ItemLocation_Bag;
    const int enabled = bag ? hero->getmaxEnabledBagCells() : hero->getmaxEnabledStorageBagCells();
    const GlobalData* global = GlobalSetup::instance()->geGlobalSetupData();
    if (cell.getCell() < enabled || !global) return;
    const int opener = bag ? global->bagCellLockItem : global->storageCellLockItem;
    const ItemData* row = ItemCfg::instance()->findItemDataByID(opener);
    // The storage needs the opener's data row; the bag goes on without it, with an empty name.
    if (!bag && !row) return;
    ItemPage* bagPage = pageAt(ItemLocation_Bag);
    // Cells count from 0: with 40 open, tapping cell 44 needs 44 + 1 - 40 = 5. Three openers in
    // the bag cover 3, and the missing 2 are charged at twice the single price.
    const int need = cell.getCell() + 1 - enabled;
    // Openers are counted in the main bag even when the storage is being extended.
    const int have = bagPage ? bagPage->getItemCount(opener) : 0;
    const int use = std::min(need, have);
    const int lack = std::max(need - have, 0);
    const ColorData* colour = ColorCfg::instance()->getQualityColorCfgData(row ? row->quality : 0);
    const int r = colour ? asInt(colour->red) : 255, g = colour ? asInt(colour->green) : 255,
              b = colour ? asInt(colour->blue) : 255;
    const std::string name = row ? row->name : std::string();
    // A missing price row (-1) prices nothing rather than a negative sum.
    const int price = std::max(0, CLanguagePrice::instance()->GetPriceById(kOpenCellPrice)) * lack;
    std::string text;
    // need is at least 1 here, so the cases are enough openers, some openers plus money, and no
    // openers with the whole price in money.
    if (use >= 1 && lack == 0)
        text = SafeFormat(CText::GetText(kTextOpenAll).c_str(), need, use, r, g, b, name);
    else if (use >= 1)
        text = SafeFormat(CText::GetText(kTextOpenSome).c_str(), need, use, r, g, b, name, price);
    else
        text = SafeFormat(CText::GetText(kTextOpenBuy).c_str(), need, price);
    // The storage's own YES handler asks for storage cells.
    MessageBoxUI::UIMessageBox(CText::GetText(kTextTitle), text, MessageBoxUI::kYesNo,
                               bag ? &MSGBoxOnExpandBag : &MSGStorageBagOnExpandBag, asData(m_location),
                               nullptr, kCentred);
}

void ItemPage::showSelUI(ItemCell* cell) {
    if (!m_cellScrollView) return;
    const char* containerName = gridContainerName(m_location);
    UI* container = containerName ? m_cellScrollView->findUI(containerName) : nullptr;
    UI* frame = panelroot::child(container, "Selected");
    if (!frame) return;
    // The frame lies over the cell; letting touches through keeps the chosen cell tappable.
    frame->setPenetrateTouch(true);
    UI* back = cell ? cell->getUIBack() : nullptr;
    if (!cell) {
        frame->setVisible(false);
    } else if (back) {
        // Centres the frame on the cell: a frame 80 wide over a cell 70 wide at x 100 goes to 100
        // - 10 / 2 = 95.
        const float x = back->getPositionX() - static_cast<float>(frame->getWidth() - back->getWidth()) / 2.f;
        const float y =
            back->getPositionY() - static_cast<float>(frame->getHeight() - back->getHeight()) / 2.f;
        frame->setPosition(x, y);
        frame->setVisible(true);
    }
    updateItemShortInfoUI();
}

// Without a chosen cell the line is hidden; for an empty cell it stays visible with no text.
void ItemPage::updateItemShortInfoUI() {
    UI* line = panelroot::child(m_rootUI, "ItemName");
    if (!line) return;
    const ItemCell* cell = getCell(m_selectedIndex);
    if (!cell) {
        line->setVisible(false);
        return;
    }
    const ItemData* row = cell->getItemData();
    std::string text;
    if (row) {
        const ColorData* c = ColorCfg::instance()->getEqyipPropertyColorCfgData(row->quality);
        text = SafeFormat("<C=%d,%d,%d>%s</C>", c ? asInt(c->red) : 255, c ? asInt(c->green) : 255,
                          c ? asInt(c->blue) : 255, row->name);
    }
    line->setText(text);
    line->setVisible(true);
}

// Sends nothing itself: a locked or empty cell is ignored, otherwise the player is asked and
// MSGBoxOnDestroySelItem does the rest.
void ItemPage::requestDestroySelItem() {
    const ItemCell* cell = getSelectedCell();
    if (!cell || cell->isLocked()) return;
    const ClientItem* item = cell->getClientItem();
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(row->quality);
    const std::string text =
        SafeFormat("%s\n<C=%d,%d,%d>%s</C>", CText::GetText(kTextDestroy), c ? asInt(c->red) : 255,
                   c ? asInt(c->green) : 255, c ? asInt(c->blue) : 255, row->name);
    // The box keeps the item's identifier: the item may be gone when the answer comes.
    MessageBoxUI::UIMessageBoxForBag(CText::GetText(kTextTitle), text, MessageBoxUI::kYesNo,
                                     &MSGBoxOnDestroySelItem, asData(item->getIdentifier()), nullptr);
}

// Finds the item's cell, scrolls its page there and returns the cell's background. Null means the
// item, its cell, the page or the widget is not there.
UI* ItemPage::getClientItemBackUIByItemID(int itemDataId) {
    const ClientItem* item = getClientItemByItemID(itemDataId);
    ItemCell* cell = item ? getCell(item->getServerItem().cell) : nullptr;
    if (!cell || !cell->getItemData()) return nullptr;
    ItemPage* page = pageAt(cell->getPage());
    UI* back = cell->getUIBack();
    if (!page || !back) return nullptr;
    if (page->m_cellScrollView) {
        // Five cells make a row, with a gap of 5 between rows: for backgrounds 83 high, cell 23
        // lies in row 4 and the offset is 4 * 88 = 352.
        const int row = cell->getCell() / 5;
        page->m_cellScrollView->setInitPos(
            eng::Point(0.f, static_cast<float>(row * (back->getHeight() + 5))));
    }
    return back;
}

void onPlayerBagItemCellClick(UI* widget, void*) {
    if (!widget) return;
    // Unsigned, so that the right shift brings in no sign bits. The upper half is the location,
    // the lower 16 bits the cell index.
    const auto data = static_cast<unsigned>(fromData(widget->getUserData()));
    if (ItemPage* page = pageAt(static_cast<int>(data >> 16)))
        page->onSelectedChange(page->getCell(static_cast<int>(data & 0xFFFF)));
}

void MSGBoxOnExpandBag(enMSG answer, void* data1, void*) {
    if (answer != enMSG_Yes) return;
    ItemPage* page = pageAt(static_cast<int>(fromData(data1)));
    const ItemCell* cell = page ? page->getSelectedCell() : nullptr;
    if (!cell) return;
    pk::RequestPlayerBagCellOpen req;
    // The total that should be open, not the number added: choosing cell 44 asks for 45, however
    // many are open already. The cell is the one selected when the answer comes.
    req.cellCount = cell->getCell() + 1;
    req.location = ItemLocation_Bag;
    req.Send();
}

void OnBtnPlayerBagDestroyItem(UI* widget, void*) {
    // A call without a widget means the main bag.
    const int location = widget ? static_cast<int>(fromData(widget->getUserData())) : ItemLocation_Bag;
    if (ItemPage* page = pageAt(location)) page->requestDestroySelItem();
}

void MSGBoxOnDestroySelItem(enMSG answer, void* data1, void*) {
    if (answer != enMSG_Yes) return;
    const ClientItem* item = ItemMgr::instance()->findClientItem(static_cast<int>(fromData(data1)));
    // The item may have been used or moved out while the box was open; then nothing is sent.
    if (!item) return;
    const ClientItem::ServerItem& s = item->getServerItem();
    // Checked after the player's YES, so an item that cannot be discarded still brings up the
    // question first and the refusal as a tip.
    if (!ItemCfg::instance()->isCanDiscard(s.item_data_id)) {
        MessageTips::instance()->showMessageTips(CText::GetText(kTextNoDiscard));
        return;
    }
    pk::RequestDestroyItem req;
    req.id = s.id;
    req.Send();
}

// Both outputs are written on every call: with no page, cell or item, item becomes null, bound
// becomes false and the result is false.
bool selectedBagItemForBox(const ItemData*& item, bool& bound) {
    ItemPage* page = pageAt(ItemLocation_Bag);
    const ItemCell* cell = page ? page->getSelectedCell() : nullptr;
    const ClientItem* selected = cell ? cell->getClientItem() : nullptr;
    item = selected ? selected->getItemData() : nullptr;
    bound = selected && selected->getServerItem().binded;
    return item != nullptr;
}
