// The NPC store's buy-back page: the last ten items the hero sold, bought back whole.
#include <algorithm>
#include <cstdint>
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Item/ClientItem.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/NpcStore/NpcStore.h"
#include "gameui/NpcStore/NpcStoreParts.h"
#include "gameui/SmallBag.h"
#include "protocol/player.h"

namespace {

// Fills the ten buy-back cells from the server's list and sends the request to buy one entry back.
// Showing the page only asks for the list; the reply handler then rebuilds the cells, making a
// registry item for each entry shown and remembering its identifier so that the next list can
// destroy it. Each cell copies what it needs from its item, and the selected index links a tapped
// cell to the later purchase. The purchase checks money first, then bag space, and sends the
// entry's server id, with no amount, because an entry is bought back whole.
UI* plain(const std::string& name, int w, int h) {
    UI* ui = panelroot::plainWidget(name, w, h, UIType_Plain);
    if (ui) ui->setIgnoreTouch(true);
    return ui;
}

}  // namespace

void npcstore::tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

std::string npcstore::qualityName(const ItemData& row) {
    return itemrow::colouredOrPlain(row.quality, "[" + row.name + "]");
}

// Copies the item's values into the cell, which keeps no pointer to the item itself. The data is
// set before the check for a widget tree, so a cell without widgets still holds a valid price and
// server id. A null item leaves the cell as it was.
void NpcStoreItemCell::loadBackItemInfo(ClientItem* item) {
    if (!item) return;
    row = item->getItemData();
    const ClientItem::ServerItem& s = item->getServerItem();
    serverId = s.id;
    itemId = s.item_data_id;
    remainTime = s.remain_time;
    amount = s.amount;
    // The product is taken in 64 bits and capped to fit the int field: 100000 pieces at 30000
    // would be 3000000000 and are stored as 2147483647. Without a table row the price is 0.
    price = int(std::min<int64_t>(INT32_MAX, int64_t(s.amount) * (row ? row->price : 0)));
    if (!root) return;
    icon = npcstore::makeIcon(root->findUI("FrameBase1"), row);
    if (icon) {
        if (remainTime != 0)
            if (UI* mark = plain("xian", 0, 0)) {
                mark->setImageByFullPath("UI/LRes/xian.png", true);
                icon->addChild(mark);
                mark->setPosition(0, 0);
            }
        if (row) SetQualityAnim(icon, nullptr, row, 1, 1.0f, 1.0f);
        if (UI* lock = plain("lock", 24, 24)) {
            lock->setImageByFullPath("UI/LRes/lock1.png", false);
            icon->addChild(lock);
            lock->setPosition(4, 4);
        }
        icon->setText(SafeFormat("%d ", amount), 18, 68);
    }
    if (UI* name = root->findUI("item_name"))
        name->setText(SafeFormat("<C=255,255,255> %s</C>", row ? row->name : std::string()), 20);
    if (UI* money = root->findUI("money")) money->setText(SafeFormat("<C=255,255,255>  %d</C>", price), 20);
}

// Switches the grids and tabs at once, before the reply, so until onBuyBackList runs the cells
// still show the previous list.
void NpcStore::showBuyBackPage() {
    if (!m_root) return;
    if (UI* g = m_root->findUI("ItemCellsBack1")) g->setVisible(false);
    if (UI* g = m_root->findUI("ItemCellsBack2")) g->setVisible(true);
    m_page = kPageBuyBack;
    updateItemInfo();
    if (UI* tab = m_root->findUI("ChatUI_InsertUI_PageButton1")) tab->setDown(false);
    if (UI* tab = m_root->findUI("ChatUI_InsertUI_PageButton2")) tab->setDown(true);
    pk::GetNpcStoreBackBuyItemList ask;
    ask.reserved = 0;
    ask.Send();
}

// Destroys the items made for the previous list. It must run before new identifiers are gathered,
// or the old items would stay in the registry.
void NpcStore::dropBackItems() {
    for (int id : m_backItemIds) ItemMgr::instance()->destroyClientItem(id);
    m_backItemIds.clear();
}

void NpcStore::onBuyBackList(const pk::GetNpcStoreBackBuyItemListAck& msg) {
    dropBackItems();
    const int n = int(msg.items.size());
    // Cell i takes entry n - 1 - i: with three entries cell 0 shows entry 2, cell 2 shows entry 0,
    // and cells 3 to 9 are hidden. With twelve entries, cell 9 shows entry 2 and the first two are
    // left out.
    for (int i = kBuyBackCells - 1; i >= 0; --i) {
        NpcStoreItemCell* cell = getBackCell(i);
        if (!cell) continue;
        if (i >= n) {
            if (cell->root) cell->root->setVisible(false);
            continue;
        }
        // Cell 0 shows the list's last entry.
        ClientItem* item = ItemMgr::instance()->createClientItem(msg.items[size_t(n - 1 - i)]);
        if (!item) continue;
        m_backItemIds.push_back(item->getIdentifier());
        if (cell->root) cell->root->setVisible(true);
        cell->loadBackItemInfo(item);
    }
    // The selection is kept as an index, not as an item. It survives while the list still reaches
    // that cell, and -1 passes here too; with index 4 and four entries left it is cleared below.
    if (m_selectedBack < n) {
        updateItemInfo();
        return;
    }
    if (m_root) {
        if (auto* grid = dynamic_cast<UIScrollView*>(m_root->findUI("ItemCellsBack2"))) grid->resetStartPos();
        if (UI* frame = chooseFrame(1)) frame->setVisible(false);
    }
    m_selectedBack = -1;
    if (UI* line = npcstore::itemLine()) line->setText(std::string());
    updateItemInfo();
}

void NpcStore::backBuyselectCell(int index) {
    NpcStoreItemCell* cell = getBackCell(index);
    // Cells beyond the end of the list are only hidden, so the visibility test keeps their old
    // contents from being selected.
    if (!cell || !cell->root || !cell->root->isVisible()) return;
    m_selectedBack = index;
    placeFrame(chooseFrame(1), *cell);
    UI* touch = cell->root->findUI("pitch_on");
    if (cell->row && touch) {
        if (itemrow::isEquipment(*cell->row))
            EquipmentTipsShowZOR::Instance()->ShowEquipmentItem(
                cell->row, touch, cell->row->suitid != 0 ? Tips_Suit : Tips_Common);
        else
            ItemTipsUI::instance()->showIteminfoBackBuyList(cell->itemId, touch->getGlobalRect(), cell->price,
                                                            cell->remainTime);
    }
    updateItemInfo();
}

void NpcStore::buyBack() {
    const NpcStoreItemCell* cell = getBackCell(m_selectedBack);
    if (!cell) return;
    const CHero* hero = currentHero();
    // Both kinds of money count together, added in 64 bits so that the sum cannot overflow.
    // Without a hero the sum is 0, which refuses any price above 0.
    const int64_t money = hero ? int64_t(hero->getmoney()) + hero->getmoneyBinded() : 0;
    if (money < cell->price) {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(149), MessageBoxUI::kYesOnly);
        return;
    }
    if (npcstore::bagFull()) {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(150), MessageBoxUI::kYesOnly);
        return;
    }
    pk::RequestBackBuyItem req;
    req.id = cell->serverId;
    req.Send();
    Log::GetInstance()->info_out("npc store: buying back item %lld", (long long)cell->serverId);
}

void OnBtnNpcStoreShowStorePage(UI*, void*) {
    NpcStore::instance()->showBuyBackPage();
}

void pk::OnGetNpcStoreBackBuyItemListAck(pk::GetNpcStoreBackBuyItemListAck* msg) {
    if (!msg) return;
    NpcStore::instance()->onBuyBackList(*msg);
    Log::GetInstance()->info_out("npc store: buy-back list of %d items", int(msg->items.size()));
}
