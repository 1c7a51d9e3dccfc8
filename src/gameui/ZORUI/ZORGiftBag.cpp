// The companion gift bag: the item picker's give button sends the clicked item to the
// fighting companion.
#include "gameui/ZORUI/ZORGiftBag.h"

#include "UI/UI/UI.h"
#include "common/ItemCfg.h"
#include "game/Item/BagState.h"
#include "game/Item/ClientItem.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ZORUI/ZORUI.h"
#include "gameui/ZORUI/ZORUIParts.h"
#include "protocol/player.h"

CZORGiftBag* CZORGiftBag::instance() {
    static CZORGiftBag bag;
    return &bag;
}

void CZORGiftBag::SetUIBtn() {
    UI* main = getMainBagUI();
    if (!main) return;
    zorui::bind(main->findUI("itembuttontwo1"), TEventType_TouchBegan, &OnPutDownItem_ZOR_HD, nullptr);
}

void OnPutDownItem_ZOR_HD(UI*, void*) {
    CZORGiftBag* bag = CZORGiftBag::instance();
    // A click id of 0 means nothing is chosen. The item is looked up afresh at the press, so the
    // gift rests on what the bag holds now.
    const ClientItem* item = bag->getClickItem() != 0
                                 ? BagState::getClientItemByDBID(ItemLocation_Bag, bag->getClickItem())
                                 : nullptr;
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) {
        // The tip for a missing item appears only while the companion window is showing; otherwise
        // the press passes silently.
        ZORUI* window = ZORUI::existing();
        if (window && window->IsMainUIOnShow()) zorui::tip(1614);
        return;
    }
    pk::U2GS_PetGift gift;
    gift.petId = ZORUI::instance()->getPetId();
    // The request carries the item's table id, not the database id used to find it.
    gift.itemDataId = static_cast<int16_t>(row->id);
    gift.Send();
    // Cleared after sending, so the next press doesn't reuse this choice.
    bag->ClearSelectItem();
    OnCloseBag(nullptr, nullptr);
}
