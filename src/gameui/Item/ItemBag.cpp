/*
 * Keeps the client's view of the hero's items in step with the server: the message handlers
 * create, move, recount and delete items, then tell quests and other panels through events.
 * ItemMgr's registry owns the items, while the pages, indexed by location, hold pointers to them
 * in cells and lists. A page therefore has to let go of an item before the registry deletes it. An
 * item's server record names its location and cell, and it is written before the page is asked to
 * show the item. The hero has to exist before the bag contents arrive.
 */
#include "gameui/Item/ItemBag.h"

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/Events/ModelEvents.h"
#include "common/ItemCfg.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Item/ItemEvents.h"
#include "game/Item/ItemMgr.h"
#include "game/Map/Map.h"
#include "game/Task/TaskMgr.h"
#include "gameui/WorldLife/WorldLife.h"
#include "graphics/ActorType.h"
#include "protocol/player.h"

namespace {

// Destroy reason that leaves the item where it is.
constexpr int kKeepItemReason = 11;
// Item data ids whose destruction shows the text kTextNotice; onDestroyItem compares against them.
constexpr int kTextNoticeItems[] = {5048, 5049, 5050};
constexpr int kTextNotice = 2157;
constexpr int kTextOrderTitle = 36, kTextOrderFailed = 139, kTextOrdered = 725;

Log* itemLog() {
    return Log::GetInstance();
}

// Handlers that call this do so before their checks, so the waiting display closes even when the
// message is then dropped.
void closeWaiting() {
    CWaitingUI::instance()->Close();
}

int rowType(const ClientItem& item) {
    const ItemData* row = item.getItemData();
    return row ? row->itemType : 0;
}

// A missing config row gives -1 and not 0, because 0 is the weapon slot and resetHeroLook would
// take the item for a weapon.
int slotType(const ClientItem& item) {
    const ItemData* row = item.getItemData();
    return row ? row->detailedType : -1;
}

// The hero's weapon and body looks are kept on this map whatever is worn.
constexpr int kFixedLookMap = 600;
// Compared with the detailedType of a hero equipment row.
constexpr int kSlotWeapon = 0, kSlotBody = 2;

// Gives 0 while there is no actor manager or map, which resetHeroLook treats like a map other than
// kFixedLookMap.
int currentMapId() {
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    return map ? map->getMapID() : 0;
}

// Taking a weapon or body piece off shows the hero's plain look of that slot again.
void resetHeroLook(int slot) {
    CHero* hero = currentHero();
    if (!hero || currentMapId() == kFixedLookMap) return;
    if (slot == kSlotWeapon) {
        // A wing above level 799 of the hero's camp gives the weapon layer its look instead.
        int artifact = 0;
        // The listener may fill artifact during the emit, so the sprite has to be added
        // afterwards; left at 0, look 1 is used.
        itemEvents().weaponLook.emit(hero->getCamp(), artifact);
        hero->addAnimationSprite(hero->getCamp(), ACTORTYPE_WEAPON, hero->getSex(), artifact ? artifact : 1,
                                 true, -1);
    } else if (slot == kSlotBody) {
        hero->addAnimationSprite(hero->getCamp(), ACTORTYPE_HERO, hero->getSex(), 1, true, -1);
    }
}

// The count is what was added, not what the stack now holds: a stack going from 5 to 8 reports 3.
void gainNotice(int itemDataId, int count) {
    itemEvents().gained.emit(itemDataId, count);
}

}  // namespace

// The pages exist from construction on, before init builds their widgets, so getItemPage gives a
// page for a valid location even when the panel was not built.
ItemBag::ItemBag() {
    for (auto& page : m_pages) page = std::make_unique<ItemPage>();
}

ItemBag::~ItemBag() {
    release();
}

namespace {

// The hero's money changed: the bag page shows it (subscribed while the bag is built).
void onMoneyShown() {
    // Looks the bag up with existing(), since a change of money is no reason to make one.
    if (ItemBag* bag = ItemBag::existing()) bag->getBagPage()->updateMoneyUI();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

// Gives four locations a cell grid. The other pages get no cell count here, and
// onLocationCellChanged relies on that: a page whose count is 0 takes a slot number without the
// cell range check.
bool ItemBag::init() {
    m_initialised = true;
    g_listening.add(modelevents::moneyShown(), &onMoneyShown);
    const std::pair<int, int> grids[] = {{ItemLocation_Bag, kBagCells},
                                         {ItemLocation_Storage, kStorageCells},
                                         {ItemLocation_TempBag, kTempBagCells},
                                         {ItemLocation_ZORBag, kZORBagCells}};
    for (const auto& [location, cells] : grids) {
        m_pages[size_t(location)]->setMaxCellCount(cells);
        m_pages[size_t(location)]->setLocation(location);
        m_pages[size_t(location)]->loadUI();
    }
    createGetItemUI();
    return true;
}

void ItemBag::showGetItemUI(bool show) {
    for (UI* w : {m_getItemEdit, m_getItemBox, m_getItemButton})
        if (w) w->setVisible(show);
}

// The word "help" is answered on the client with a text; whatever else was typed goes to the
// server unchanged as a RequestGM.
void ItemBag::sendGetItem() {
    if (!m_getItemEdit || !m_getItemButton) return;
    const std::string command = m_getItemEdit->getText();
    if (command == "help") {
        MessageTips::instance()->showMessageTips(ANSI2UTF8(CText::GetText(67)));
        return;
    }
    pk::RequestGM ask;
    ask.command = command;
    ask.Send();
}

void OnBtnPlayerBagSendGetItem(UI*, void*) {
    ItemBag::instance()->sendGetItem();
}

// The flag starts as hidden, so the first press shows the widgets, the second hides them, and so
// on.
void OnBtnPlayerBagGetItem(UI*, void*) {
    static bool shown = false;
    shown = !shown;
    ItemBag::instance()->showGetItemUI(shown);
}

// Undoes init but keeps the page objects, so the panel can be built again. The subscriptions go
// first, so a money change no longer reaches a page whose widgets are gone. The items themselves
// stay in the registry; the pages just forget their pointers.
void ItemBag::release() {
    m_initialised = false;
    g_listening.clear();
    for (auto& page : m_pages) {
        page->release();
        page->forgetItems();
    }
}

// Locations in server messages pass through here, so callers have to expect null for one that is
// out of range.
ItemPage* ItemBag::getItemPage(int location) {
    return isValidLocation(location) ? m_pages[size_t(location)].get() : nullptr;
}

ItemCell* ItemBag::getItemCell(int location, int cell) {
    ItemPage* page = getItemPage(location);
    return page ? page->getCell(cell) : nullptr;
}

int ItemBag::getItemCountInBag(int itemDataId) {
    return BagState::getItemCountInBag(itemDataId);
}

// Takes the client's identifier, not the server id that findClientItemByDBID uses. The item's
// record says where to look, but the cell counts only if it shows this very item: when another one
// has been laid over it, the result is null.
ItemCell* ItemBag::findItemCell(int identifier) {
    const ClientItem* item = ItemMgr::instance()->findClientItem(identifier);
    ItemBag* bag = existing();
    if (!item || !bag) return nullptr;
    ItemPage* page = bag->getItemPage(item->getServerItem().location);
    ItemCell* cell = page ? page->getCell(item->getServerItem().cell) : nullptr;
    return cell && cell->getIdentifier() == identifier ? cell : nullptr;
}

namespace {

// The registry deletes every item: the cells that show them empty and the lists forget them
// first, so nothing points at a deleted item.
const ModelListener kClearing(itemEvents().clearing, [] {
    ItemBag* bag = ItemBag::existing();
    if (!bag) return;
    // Walks the registry while its items are still alive, because their records are needed to find
    // the cells to reset.
    for (const auto& [key, item] : ItemMgr::instance()->getClientItemListByIdentifier()) {
        const ClientItem::ServerItem& s = item->getServerItem();
        if (ItemPage* page = bag->getItemPage(s.location))
            if (page->getCell(s.cell)) page->resetCell(s.cell);
    }
    bag->forgetItems();
});

}  // namespace

// Acts only when the item's type matches the worn location it lies in; a hero piece in the bag
// passes through untouched. A worn piece is marked as bound before the event, so listeners already
// see it that way. Callers must have written the final location into the record.
void ItemBag::handOverWorn(ClientItem& item) {
    ClientItem::ServerItem& s = item.getServerItem();
    const int type = rowType(item);
    if ((type == ItemType_HeroEquip && s.location == ItemLocation_HeroEquip) ||
        (type == ItemType_MountEquip && s.location == ItemLocation_MountEquip) ||
        (type == ItemType_PetEquip && s.location == ItemLocation_PetEquip)) {
        s.binded = true;
        itemEvents().worn.emit(type, &item);
    }
}

// Drops the pages' item pointers without deleting items, which belong to the registry.
void ItemBag::forgetItems() {
    for (auto& page : m_pages) page->forgetItems();
}

// Empties the four grids and opens the cells this hero owns: with 40 enabled bag cells, cells 0 to
// 39 open and those from 40 on close. The temporary bag and the ZORBag page open completely.
// Because the cells are reset here, bag contents must come after this call.
void ItemBag::onHeroCreated() {
    const CHero* hero = currentHero();
    if (!hero) return;
    for (ItemPage* page : {getBagPage(), getStoragePage(), getTempBagPage(), getZORBagPage()})
        page->resetAllCell();
    auto enableBelow = [](ItemPage* page, int n) {
        for (int i = 0; i < page->getMaxCellCount(); ++i) page->setCellEnable(i, i < n);
    };
    enableBelow(getBagPage(), hero->getmaxEnabledBagCells());
    enableBelow(getStoragePage(), hero->getmaxEnabledStorageBagCells());
    enableBelow(getTempBagPage(), kTempBagCells);
    enableBelow(getZORBagPage(), kZORBagCells);
}

// Only items of the task type that an accepted task needs get past the first check. The callers
// must have updated the record or the registry already, since the held amount is counted anew.
// With 3 left after losing 2, the task hears 3; with none left after losing 5, it hears -5.
void ItemBag::questProgress(const ClientItem& item, int lost) {
    const int id = item.getServerItem().item_data_id;
    if (rowType(item) != ItemType_Task || !CTaskMgr::instance()->ItemIsAcceptTaskNeed(id)) return;
    // What bag and temporary bag hold together, so several stacks add up; when nothing is
    // left the amount that went is taken off.
    const int held = getItemCountInBag(id);
    if (held > 0)
        CTaskMgr::instance()->updateTaskProgress(id, held);
    else if (lost > 0)
        CTaskMgr::instance()->updateTaskProgress(id, -lost);
}

void ItemBag::refreshOwnedAmounts() {
    // The panels that show owned amounts listen while they are built.
    modelevents::itemsChanged().emit();
}

// The temporary bag counts as empty when its free cells equal its full size. A page other than the
// temporary bag is ignored, so callers can pass whichever page an item left.
void ItemBag::hideEmptyTempBag(const ItemPage* page) {
    if (page != getTempBagPage() || page->getBagSurplusCells() != kTempBagCells) return;
    if (UI* root = getTempBagPage()->getRootUI()) root->setVisible(false);
}

// Items for the ZORBag page raise no gain notice, but quests and the panels with owned amounts
// still hear of them.
void ItemBag::onGetedItem(ClientItem* item) {
    if (!item || !item->getItemData()) return;
    const ClientItem::ServerItem& s = item->getServerItem();
    if (s.location != ItemLocation_ZORBag) {
        gainNotice(s.item_data_id, s.amount);
    }
    questProgress(*item, 0);
    refreshOwnedAmounts();
}

// The record must already hold the new amount; oldAmount is the one before. Going from 5 to 8
// gives a notice of 3 and no loss; going from 8 to 5 gives no notice and a loss of 3 for the
// quest.
void ItemBag::onItemAmountChanged(ClientItem* item, int oldAmount, int) {
    if (!item) return;
    const ClientItem::ServerItem& s = item->getServerItem();
    if (s.amount > oldAmount && item->getItemData() && s.location != ItemLocation_ZORBag) {
        gainNotice(s.item_data_id, s.amount - oldAmount);
    }
    ItemPage* page = getItemPage(s.location);
    if (!page) return;
    // The item's cell redraws its count, and an open tooltip on it follows.
    if (ItemCell* cell = page->getCell(s.cell)) cell->updateUI();
    if (page->getCurrentBagTab() != 0) page->onShowEquip();
    itemEvents().amountShown.emit(*item);
    questProgress(*item, oldAmount > s.amount ? oldAmount - s.amount : 0);
    refreshOwnedAmounts();
}

// The order matters: the cell and the lists release the item, then the registry deletes it, then
// the quest counts what is left.
void ItemBag::doneDestroyItem(ClientItem* item, int) {
    if (!item) return;
    ItemPage* page = getItemPage(item->getServerItem().location);
    if (!page) return;
    page->onDestroyItem(item);
    // Items that left a page stay in its list: every list lets go of the deleted item.
    for (auto& p : m_pages) p->delClientCell(item);
    if (page->getCurrentBagTab() != 0) page->onShowEquip();
    hideEmptyTempBag(page);
    // The counts come from the registry: the quest hears them once the item has left it.
    const ClientItem gone = *item;
    // From here on the item pointer is dead, which is why questProgress below works from the copy.
    ItemMgr::instance()->destroyClientItem(item->getIdentifier());
    questProgress(gone, gone.getServerItem().amount);
}

// Finishes what createClientItem began by laying the registered item into its page. On failure the
// item is deleted and the caller's pointer set to null, so it must not be used after a false
// result.
bool ItemBag::placeNewItem(ClientItem*& item, const char* what) {
    ClientItem::ServerItem& s = item->getServerItem();
    ItemPage* page = getItemPage(s.location);
    // A new item never covers another one the page still shows: it takes the first free open
    // cell, so no item drops out of the counts. The same server id again replaces the old copy.
    ClientItem* covered = page ? page->getCellItem(s.cell) : nullptr;
    if (covered && covered->getServerItem().id != s.id && page->getCurrentBagTab() == 0) {
        const int free = page->getFirstFreeCell();
        itemLog()->error_out("%s item[%lld] cell[%d:%d] taken, placed in %d", what, s.id, s.location, s.cell,
                             free);
        // s refers to the item's own record, so setClientItem and the checks below already work
        // with the new cell.
        if (free >= 0) s.cell = free;
    }
    // setClientItem runs inside this expression, and only when the page exists; a null fault means
    // the item has been laid in its cell.
    const char* fault = !page ? "location" : !page->setClientItem(item) ? "cell" : nullptr;
    if (!fault) handOverWorn(*item);
    if (fault) {
        itemLog()->error_out("%s item[%lld] error %s[%d:%d]", what, s.id, fault, s.location, s.cell);
        // The item was registered before it was placed; left there, it would be counted although
        // no page shows it.
        ItemMgr::instance()->destroyClientItem(item->getIdentifier());
        item = nullptr;
        return false;
    }
    page->addClientCell(item);
    // The copy it replaced leaves the page and the registry, which the counts read.
    if (covered && covered != item && covered->getServerItem().id == s.id &&
        page->getCellItem(s.cell) == item) {
        // Reached only when the page really shows the new copy in that cell, so the old one is no
        // longer displayed when it is deleted. Without this, a stack of 5 sent twice would count
        // as 10.
        page->delClientCell(covered);
        ItemMgr::instance()->destroyClientItem(covered->getIdentifier());
    }
    return true;
}

namespace {

// True means the record is to be dropped. An amount of 0 passes.
bool badAmount(const char* what, const pk::ItemInfo& info) {
    if (info.amount >= 0) return false;
    Log::GetInstance()->error_out("%s item[%lld] error amount[%d]", what, static_cast<long long>(info.id),
                                  info.amount);
    return true;
}

}  // namespace

// Fills the pages quietly: no gain notices, quest progress or arrival events, unlike onGetItem.
// Contents that come before the hero are dropped, because onHeroCreated resets the cells and would
// wipe them.
void ItemBag::onBagInit(const pk::PlayerBagInit& msg) {
    if (!currentHero()) {
        itemLog()->error_out("OnPlayerBagInit before the hero exists: %d items dropped",
                             int(msg.items.size()));
        return;
    }
    for (const pk::ItemInfo& info : msg.items) {
        // A bad record costs only itself; the rest of the list is still placed.
        if (badAmount("OnPlayerBagInit", info)) continue;
        ClientItem* item = ItemMgr::instance()->createClientItem(info);
        if (item) placeNewItem(item, "OnPlayerBagInit");
    }
}

// An item that could not be placed ends the handler, since placeNewItem has already deleted it.
// One for the ZORBag page stops after onGetedItem, so newPiece and arrived are not raised for it.
void ItemBag::onGetItem(const pk::PlayerGetItem& msg) {
    closeWaiting();
    if (badAmount("OnPlayerGetItem", msg.info)) return;
    ClientItem* item = ItemMgr::instance()->createClientItem(msg.info);
    if (CHero* hero = currentHero()) {
        hero->setBuckHome(false);
        hero->setpetDrugBuy(false);
    }
    if (item) {
        if (!placeNewItem(item, "OnPlayerGetItem")) return;
        ItemPage* page = getItemPage(item->getServerItem().location);
        if (page->getCurrentBagTab() != 0) page->onShowEquip();
        onGetedItem(item);
        if (item->getServerItem().location == ItemLocation_ZORBag) return;
        itemEvents().newPiece.emit(item);
    }
    if (item) itemEvents().arrived.emit(*item);
}

// With kKeepItemReason the waiting display still closes, but the item stays. Otherwise the notice
// comes first, because doneDestroyItem deletes the item whose data id it reads.
void ItemBag::onDestroyItem(const pk::PlayerDestroyItem& msg) {
    closeWaiting();
    if (msg.reason == kKeepItemReason) return;
    ClientItem* item = ItemMgr::instance()->findClientItemByDBID(msg.id);
    if (!item) {
        itemLog()->error_out("OnPlayerDestroyItem unknown item[%lld]", static_cast<long long>(msg.id));
        // The equipment tooltips close all the same.
        itemEvents().placesChanged.emit();
        return;
    }
    for (int id : kTextNoticeItems)
        if (item->getServerItem().item_data_id == id)
            MessageTips::instance()->showMessageTips(CText::GetText(kTextNotice));
    doneDestroyItem(item);
    itemEvents().placesChanged.emit();
}

// Moves an item between pages, cells and worn slots. Everything is checked before the first
// change, so a refused message leaves the item where it was. The old place is cleared and the
// taking off announced while the record still names it; then the record is rewritten, the item
// laid down, and the putting on announced.
void ItemBag::onLocationCellChanged(const pk::PlayerItemLocationCellChanged& msg) {
    ClientItem* item = ItemMgr::instance()->findClientItemByDBID(msg.id);
    if (!item) {
        itemLog()->error_out("OnPlayerItemLocationCellChanged unknown item[%lld]",
                             static_cast<long long>(msg.id));
        return;
    }
    ItemPage* to = getItemPage(msg.location);
    // A page with cells takes only its own cells; worn equipment names a slot.
    if (!to || msg.cell < 0 || (to->getMaxCellCount() > 0 && !to->isValidCell(msg.cell))) {
        itemLog()->error_out("OnPlayerItemLocationCellChanged item[%lld] error location[%d] cell[%d]",
                             static_cast<long long>(msg.id), msg.location, msg.cell);
        return;
    }
    ItemPage* bag = getBagPage();
    const bool equipTab = bag->getCurrentBagTab() == 1;
    // The move is carried out on the view of all items; the equipment tab is brought back at the
    // end.
    if (equipTab) bag->onShowAllItem();
    ClientItem::ServerItem& s = item->getServerItem();
    ItemPage* from = getItemPage(s.location);
    // The old cell is cleared only if the target cell is free. In a swap of A in cell 3 with B in
    // cell 7, A's message finds B in 7 and leaves 3 alone, then B's message finds A in 3 and
    // leaves 7 alone, so neither wipes the other.
    if (from && !to->getCellItem(msg.cell)) {
        const ItemCell* old = from->getCell(s.cell);
        // The old cell may already show another item, which must stay.
        if (!old || old->getIdentifier() == item->getIdentifier()) from->clearCell(s.cell);
    }
    const int type = rowType(*item);
    const int slot = slotType(*item);
    // Taking worn equipment off into the bag: the worn store lets go of the piece.
    int tookOff = 0;
    // These tests compare the old location in the record with the new one in the message, so they
    // have to run before the record is rewritten below.
    if (msg.location == ItemLocation_Bag) {
        if (type == ItemType_HeroEquip && s.location == ItemLocation_HeroEquip) {
            resetHeroLook(slot);
            // Remembers the slot number the piece was worn in. It stays set until putOn next
            // handles a worn piece, redraws that bag cell and puts the value back to -1.
            bag->setChangedCellPosition(s.cell);
            itemEvents().takenOff.emit(ItemType_HeroEquip, slot, item);
            if (ItemCell* cell = to->getCell(s.cell)) cell->updateUI();
            bag->updateSelectedEquipStateInBag(ItemType_HeroEquip);
            tookOff = ItemType_HeroEquip;
        } else if (type == ItemType_MountEquip && s.location == ItemLocation_MountEquip) {
            itemEvents().takenOff.emit(ItemType_MountEquip, slot, item);
            bag->updateSelectedEquipStateInBag(ItemType_MountEquip);
            tookOff = ItemType_MountEquip;
        } else if (type == ItemType_PetEquip && s.location == ItemLocation_PetEquip) {
            itemEvents().takenOff.emit(ItemType_PetEquip, slot, item);
            bag->updateSelectedEquipStateInBag(ItemType_PetEquip);
            tookOff = ItemType_PetEquip;
        }
    }
    // The record has to change before setClientItem and handOverWorn, which are given only the
    // item and no place.
    s.location = msg.location;
    s.cell = msg.cell;
    if (to->setClientItem(item) && msg.location == ItemLocation_Bag) to->addClientCell(item);
    handOverWorn(*item);
    itemEvents().laidOut.emit();
    // takenOff went out while the record still named the worn slot; this second event follows once
    // the piece has its new place.
    if (tookOff) itemEvents().takenOffShown.emit(tookOff);
    if (to->getCurrentBagTab() != 0) to->onShowEquip();
    // Checked after the old cell was cleared, so moving the last item out of the temporary bag
    // hides it.
    hideEmptyTempBag(from);
    putOn(*item);
    itemEvents().placesChanged.emit();
    if (equipTab) bag->onShowEquip();
    itemEvents().moved.emit(item);
}

// Does nothing unless the item lies in the worn location of its own type, so the move handler can
// call it for every move. Without a hero the level sent is 0.
void ItemBag::putOn(const ClientItem& item) {
    const ClientItem::ServerItem& s = item.getServerItem();
    const int type = rowType(item);
    const int slot = slotType(item);
    const CHero* hero = currentHero();
    const int level = hero ? hero->getLevel() : 0;
    if ((type == ItemType_HeroEquip && s.location == ItemLocation_HeroEquip) ||
        (type == ItemType_PetEquip && s.location == ItemLocation_PetEquip) ||
        (type == ItemType_MountEquip && s.location == ItemLocation_MountEquip)) {
        itemEvents().putOn.emit(type, slot, level);
    } else {
        return;
    }
    ItemPage* bag = getBagPage();
    bag->updateSelectedEquipStateInBag(type);
    // -1 means that no cell waits to be redrawn.
    if (bag->getChangedCellPosition() != -1) {
        if (ItemCell* cell = bag->getCell(bag->getChangedCellPosition())) cell->updateUI();
        bag->setChangedCellPosition(-1);
    }
}

// A negative amount is dropped like an unknown item. An amount of 0 is accepted and the item stays
// registered; removing it is left to onDestroyItem.
void ItemBag::onAmountChanged(const pk::PlayerItemAmountChanged& msg) {
    closeWaiting();
    ClientItem* item = ItemMgr::instance()->findClientItemByDBID(msg.id);
    if (!item || msg.amount < 0) {
        itemLog()->error_out("OnPlayerItemAmountChanged item[%lld] amount[%d] dropped",
                             static_cast<long long>(msg.id), msg.amount);
        return;
    }
    const int old = item->getServerItem().amount;
    // Written before onItemAmountChanged, which reads the new amount from the record and gets the
    // old one as an argument.
    item->getServerItem().amount = msg.amount;
    onItemAmountChanged(item, old, msg.param);
    // onItemAmountChanged refreshes the page the item lies in; this covers the bag when the item
    // lies elsewhere.
    if (getBagPage()->getCurrentBagTab() != 0) getBagPage()->onShowEquip();
    itemEvents().amountChanged.emit(*item);
}

void ItemBag::onParamChanged(const pk::PlayerItemParamChanged& msg) {
    ClientItem* item = ItemMgr::instance()->findClientItemByDBID(msg.id);
    if (!item) return;
    item->getServerItem().param1 = msg.param1;
    item->getServerItem().param2 = msg.param2;
    if (getBagPage()->getCurrentBagTab() != 0) getBagPage()->onShowEquip();
}

// The count is stored in the hero as well as shown, because onHeroCreated opens the cells from the
// hero's numbers. Other locations are ignored.
void ItemBag::onCellEnableChanged(const pk::PlayerBagCellEnableChanged& msg) {
    CHero* hero = currentHero();
    if (!hero) return;
    if (msg.location == ItemLocation_Bag) {
        hero->setmaxEnabledBagCells(msg.enabledCells);
        getBagPage()->onEnableChanged(msg.enabledCells);
    } else if (msg.location == ItemLocation_Storage) {
        hero->setmaxEnabledStorageBagCells(msg.enabledCells);
        getStoragePage()->onEnableChanged(msg.enabledCells);
    }
}

void ItemBag::onOrderResult(const pk::PlayerBagOrderResult& msg) {
    closeWaiting();
    // Cleared whatever the result, so a failed ordering does not leave the page waiting for its
    // answer.
    if (ItemPage* page = getItemPage(msg.location)) page->setWaitingForServerAckBagOrder(false);
    if (msg.result < 0)
        MessageBoxUI::UIMessageBox(CText::GetText(kTextOrderTitle), CText::GetText(kTextOrderFailed), 1);
    else
        MessageTips::instance()->showMessageTips(CText::GetText(kTextOrdered));
    itemEvents().laidOut.emit();
}

void ItemBag::onCellOpenResult(const pk::PlayerBagCellOpenResult& msg) {
    // Results other than 1, -1 and -2 give 0 and show no message.
    const int text = msg.result == 1 ? 617 : msg.result == -1 ? 618 : msg.result == -2 ? 619 : 0;
    if (text) MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Applies a list of cell contents, one entry at a time; a bad entry or an unknown item is skipped
// and the rest still count. An id of 0 empties the cell. The loop does not clear the cell an item
// had before, so that cell changes only if the list names it too. The layout event goes out once,
// after the whole list.
void ItemBag::onCellSet(const pk::ItemBagCellSet& msg) {
    for (const pk::ItemBagCellSetData& e : msg.cells) {
        ItemPage* page = getItemPage(e.location);
        if (!page || !page->getCell(e.cell)) {
            itemLog()->error_out("OnItemBagCellSet error location[%d] cell[%d]", e.location, e.cell);
            continue;
        }
        if (e.id == 0) {
            page->clearCell(e.cell);
            continue;
        }
        ClientItem* item = ItemMgr::instance()->findClientItemByDBID(e.id);
        if (!item) continue;
        item->getServerItem().location = e.location;
        item->getServerItem().cell = e.cell;
        if (page->setClientItem(item) && e.location == ItemLocation_Bag) page->addClientCell(item);
        handOverWorn(*item);
    }
    itemEvents().laidOut.emit();
}

void ItemBag::onStoragePassWordChanged(const pk::PlayerStorageBagPassWordChanged& msg) {
    getStoragePage()->setStorageBagPassWordSuccess(msg.result);
}

void ItemBag::onUnlockTimesChanged(const pk::PlayerUnlockTimesChanged& msg) {
    getStoragePage()->setUnlocktimer(msg.minutes);
}

// The bag is looked up when the button is pressed, not when it is registered.
void ItemBag::addMenuButtons() {
    worldlife::addMenuButton(1, "ItemBag", [] { ItemBag::instance()->getBagPage()->show(true); });
}

// This subscription belongs to the world's listeners and not to g_listening, so release does not
// end it; the lookup in every frame covers the time without a bag.
void ItemBag::listenToModels() {
    // The storage page's forced-unlock countdown runs in the hero's frame.
    worldlife::listening().add(heroEvents().frame, [](float dt) {
        if (ItemBag* bag = ItemBag::existing()) bag->getStoragePage()->updateUnlockingTime(dt);
    });
}
