/*
 * Turns the answer to an item use into what the player sees, and starts the walk for guild-zone
 * prize items. The answer handler finds the cell named in the message, reads the item from it and
 * picks a tip by result code and item. Whatever the result, it then clears the cell's lock and
 * writes the log. The confirmation callback works apart from this: it asks to enter the guild zone
 * if the hero is elsewhere and queues a navigation task to the prize point.
 */
#include "gameui/Item/ItemUseResult.h"

#include <algorithm>
#include <iterator>

#include "BaseModule/Navigation/AutoDialogTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MapCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Item/ItemMgr.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "gameui/Item/ItemBag.h"
#include "graphics/ActorType.h"
#include "protocol/player.h"

namespace {

constexpr int kGuildPrizeType = 37;
constexpr int kGuildZoneMap = 520;
constexpr int kPrizePile = 284;
// This result is missing from the table below because its text has placeholders, which the answer
// handler fills with an item name.
constexpr int kNameFormatResult = -43, kTextNameFormat = 3391;

struct ResultText {
    int result;
    int text;
};
// Results not listed show nothing (-10 and -26 among them).
constexpr ResultText kResultTexts[] = {
    {1, 1130},   {-1, 537},   {-2, 538},   {-3, 539},   {-4, 540},   {-5, 541},   {-6, 542},
    {-7, 543},   {-8, 544},   {-9, 545},   {-11, 560},  {-12, 578},  {-13, 644},  {-14, 1131},
    {-15, 2158}, {-16, 2159}, {-17, 2160}, {-18, 2161}, {-19, 1822}, {-20, 1823}, {-21, 1841},
    {-22, 2114}, {-23, 2165}, {-24, 1057}, {-25, 2166}, {-27, 1623}, {-28, 2156}, {-29, 1799},
    {-30, 2344}, {-31, 2345}, {-32, 2465}, {-33, 2508}, {-34, 2514}, {-35, 2577}, {-36, 2979},
    {-37, 3108}, {-38, 3248}, {-39, 3254}, {-40, 3266}, {-41, 3387}, {-42, 3388},
};

// A return of 0 means no tip. The id test comes first, so 5048 to 5050 get text 2157 whatever
// their type, while other rows of type 2 with use type 26 or 3 succeed silently. A null row gets
// the general text 2452.
int successText(const ItemData* row) {
    if (!row) return 2452;
    if (row->id == 5048 || row->id == 5049 || row->id == 5050) return 2157;
    if (row->itemType == 2 && (row->useType == 26 || row->useType == 3)) return 0;
    return 2452;
}

// Gives 0 without an actor manager or map, which differs from the guild zone's id, so the caller
// then takes the hero to be outside it.
int currentMapId() {
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    return map ? map->getMapID() : 0;
}

}  // namespace

// Result 0 depends on the item and skips the table. Others are searched there: -9 gives 545, while
// -10 runs to the end and gives 0.
int itemUseResultText(int result, const ClientItem* item) {
    if (result == 0) return successText(item ? item->getItemData() : nullptr);
    const auto* end = std::end(kResultTexts);
    const auto* it = std::find_if(std::begin(kResultTexts), end,
                                  [result](const ResultText& r) { return r.result == result; });
    return it == end ? 0 : it->text;
}

bool isUseGuildPrizeItem(const ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    return row && row->itemType == kGuildPrizeType;
}

void pk::OnPlayerUseItemResult(pk::PlayerUseItemResult* msg) {
    // Closed before the early returns, so a null message or an unknown cell can't leave the
    // overlay up.
    CWaitingUI::instance()->Close();
    if (!msg) return;
    ItemBag* bag = ItemBag::instance();
    ItemCell* cell = bag->getItemCell(msg->location, msg->cell);
    if (!cell) return;
    // A cell whose identifier is not above 0 yields a null item, and a success then shows the
    // general text.
    const ClientItem* item =
        cell->getIdentifier() > 0 ? ItemMgr::instance()->findClientItem(cell->getIdentifier()) : nullptr;
    if (msg->result == kNameFormatResult) {
        // The text names the row that the item's first use parameter points at, twice.
        const ItemData* row = item ? item->getItemData() : nullptr;
        const ItemData* named = row ? ItemCfg::instance()->findItemDataByID(row->useParam1) : nullptr;
        if (named)
            MessageTips::instance()->showMessageTips(
                SafeFormat(CText::GetText(kTextNameFormat).c_str(), named->name, named->name));
    } else if (const int text = itemUseResultText(msg->result, item)) {
        MessageTips::instance()->showMessageTips(CText::GetText(text));
    }
    cell->setLockID(0);
    // A page on tab 0 is not refreshed.
    if (ItemPage* page = bag->getBagPage(); page && page->getCurrentBagTab() != 0) page->onShowEquip();
    Log::GetInstance()->debug_out("OnPlayerUseItemResult [%s] result[%d]", cell->getLogString(false),
                                  msg->result);
    Log::GetInstance()->info_out("bag: use of cell %d/%d answered: %d", msg->location, msg->cell,
                                 msg->result);
}

void AgreeToUseItemInGuildZone(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    const ObjectPos* point = MapCfg::instance()->getPilePosByID(kPrizePile);
    if (!point) return;
    // The request is sent without waiting for its answer; the task queued below carries the target
    // map's id as well as the position.
    if (currentMapId() != kGuildZoneMap) {
        CRouting::instance()->ClearMapPath();
        pk::U2GS_EnterGuildLand enter;
        enter.Send();
    }
    NavigationModule* nav = NavigationModule::current();
    if (!nav) return;
    // Cancelled before the new task is added, so that the cancel meets the old navigation and not
    // this walk.
    nav->CancelNavigation();
    auto* task = new AutoDialogTask(nav);
    task->SetFirstMapID(point->mapId);
    task->SetFirstTaskPosition(eng::Point(static_cast<float>(point->x), static_cast<float>(point->y)));
    task->SetActorType(ACTORTYPE_NPC);
    task->SetDataID(0);
    nav->AddTask(task);
}
