/*
 * Turns a tapped bag cell into a worn piece in two steps. The cell callback stores the tapped
 * item's database id in the shared picker; the button callback reads it back, finds the item in
 * the bag page, sends the requests, then closes the picker and clears the id. An id of 0 stands
 * for no choice.
 */
#include "gameui/EquipmentBagForPlayer.h"

#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "protocol/player.h"

namespace {

constexpr int kPutOnText = 329;
constexpr int kNothingChosenText = 2386;

void sendPutOn(long long id, bool on) {
    pk::RequestPlayerEquipPutOnNew req;
    req.itemId = id;
    req.putOn = on ? 1 : 0;
    req.Send();
}

}  // namespace

EquipmentBagForPlayer* EquipmentBagForPlayer::instance() {
    static EquipmentBagForPlayer picker;
    return &picker;
}

void EquipmentBagForPlayer::SetUIBtn() {
    UI* main = getMainBagUI();
    if (!main) return;
    if (UI* put = main->findUI("itembuttontwo1")) {
        put->setText(CText::GetText(kPutOnText));
        put->setEvent(TEventType_TouchBegan, &OnBtnPutOnEquip, nullptr);
    }
    if (UI* tab = main->findUI("PageButton1")) tab->setVisible(false);
    if (UI* tab = main->findUI("PageButton2")) tab->setTag(1);
}

void onBagEqiupItemCellClick1(UI* cell, void*) {
    if (!cell) return;
    EquipmentBagForPlayer* picker = EquipmentBagForPlayer::instance();
    const long long id = picker->GetBagItemDBID(cell->getTag());
    if (id == 0) return;
    picker->ClickItemSet(id);
    picker->OnShwoSelectTag(cell->getTag(), true);
}

void OnBtnPutOnEquip(UI*, void*) {
    EquipmentBagForPlayer* picker = EquipmentBagForPlayer::instance();
    ItemPage* bag = ItemBag::instance()->getBagPage();
    const long long id = picker->getClickItem();
    // The item is looked up again by id at this moment, so a piece that can no longer be found in
    // the bag ends in the nothing-chosen message instead of a request.
    const ClientItem* chosen = bag && id ? bag->getClientItemByDBID(id) : nullptr;
    const ItemData* row = chosen ? chosen->getItemData() : nullptr;
    if (!row) {
        MessageTips::instance()->showMessageTips(CText::GetText(kNothingChosenText));
        return;
    }
    // Taking off goes out before putting on; with an empty slot only the put-on request is sent.
    if (const ClientItem* worn = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(row->detailedType))
        sendPutOn(worn->getServerItem().id, false);
    sendPutOn(id, true);
    picker->close();
    picker->ClickItemSet(0);
}
