// The player module's item messages: each record goes to the bag.

#include "common/base/Log.h"
#include "gameui/Item/ItemBag.h"
#include "protocol/player.h"

// Passes the player module's item messages to the ItemBag singleton, one handler per message, and
// keeps no state between calls. A null message is dropped before the bag is touched. The handlers
// for destroyed and moved items also write a log line, after the bag has done its part.
void pk::OnPlayerBagInit(pk::PlayerBagInit* msg) {
    if (msg) ItemBag::instance()->onBagInit(*msg);
}

void pk::OnPlayerGetItem(pk::PlayerGetItem* msg) {
    if (msg) ItemBag::instance()->onGetItem(*msg);
}

void pk::OnPlayerDestroyItem(pk::PlayerDestroyItem* msg) {
    if (!msg) return;
    ItemBag::instance()->onDestroyItem(*msg);
    // The identifier comes from the message and not from the item, which may no longer exist once
    // the bag has handled the record. The cast matches the %lld format.
    Log::GetInstance()->info_out("bag: destroyed item %lld", static_cast<long long>(msg->id));
}

void pk::OnPlayerItemLocationCellChanged(pk::PlayerItemLocationCellChanged* msg) {
    if (msg) ItemBag::instance()->onLocationCellChanged(*msg);
    // Logs what the message says, whatever the bag made of it: item 42 sent to location 1, cell 7
    // reads "bag: item 42 now in 1/7".
    if (msg)
        Log::GetInstance()->info_out("bag: item %lld now in %d/%d", static_cast<long long>(msg->id),
                                     msg->location, msg->cell);
}

void pk::OnPlayerItemAmountChanged(pk::PlayerItemAmountChanged* msg) {
    if (msg) ItemBag::instance()->onAmountChanged(*msg);
}

void pk::OnPlayerItemParamChanged(pk::PlayerItemParamChanged* msg) {
    if (msg) ItemBag::instance()->onParamChanged(*msg);
}

void pk::OnPlayerBagCellEnableChanged(pk::PlayerBagCellEnableChanged* msg) {
    if (msg) ItemBag::instance()->onCellEnableChanged(*msg);
}

void pk::OnItemBagCellSet(pk::ItemBagCellSet* msg) {
    if (msg) ItemBag::instance()->onCellSet(*msg);
}

void pk::OnPlayerBagOrderResult(pk::PlayerBagOrderResult* msg) {
    if (msg) ItemBag::instance()->onOrderResult(*msg);
}

void pk::OnPlayerBagCellOpenResult(pk::PlayerBagCellOpenResult* msg) {
    if (msg) ItemBag::instance()->onCellOpenResult(*msg);
}

void pk::OnPlayerStorageBagPassWordChanged(pk::PlayerStorageBagPassWordChanged* msg) {
    if (msg) ItemBag::instance()->onStoragePassWordChanged(*msg);
}

void pk::OnPlayerUnlockTimesChanged(pk::PlayerUnlockTimesChanged* msg) {
    if (msg) ItemBag::instance()->onUnlockTimesChanged(*msg);
}
