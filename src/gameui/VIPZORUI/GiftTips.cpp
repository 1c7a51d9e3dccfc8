/*
 * Picks the item row that a gift window shows for a reward and opens its tooltip, with the worn
 * piece of the same slot beside it on request.
 */
#include "gameui/VIPZORUI/GiftTips.h"

#include "UI/UI/UI.h"
#include "common/ItemCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "game/Actor/Hero.h"
#include "game/Item/ClientItem.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ZORUI/ZORUI.h"

namespace giftui {

const ItemData* campRow(const ItemData* row) {
    // A null row also passes through here, so callers have to expect null in any case.
    if (!row || row->itemType != 15) return row;
    // Without a hero the lookup runs for camp 0. A result of 0 means no piece and gives null, not
    // the original row.
    CHero* hero = currentHero();
    const int id =
        TackEquipChangeCfg::Instance()->GetTaskEquipItemByCamp(row->id, hero ? hero->getCamp() : 0);
    return id ? ItemCfg::instance()->findItemDataByID(id) : nullptr;
}

void showRewardTips(const ItemData& row, UI* frame, bool compare) {
    if (!frame) return;
    itemrow::showTips(row, frame, itemrow::screenRect(frame));
    if (!compare || !itemrow::isEquipment(row)) return;
    const ClientItem* worn = nullptr;
    if (row.itemType == 15)
        worn = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(row.detailedType);
    else if (row.itemType == 16)
        worn = ZORUI::instance()->get_ZOR_Equip_by_Type(row.detailedType);
    else
        worn = CHorseGrowUI::instance()->getMonutEquipInfoByType(row.detailedType);
    // The reward's own tooltip is already open, so an empty slot only leaves out the comparison.
    if (!worn) return;
    // A worn piece without item data, or with suitid 0, gets the common style.
    const ItemData* wornRow = worn->getItemData();
    EquipmentTipsShowZOR::Instance()->ShowEquipmentCompareTips(
        worn, frame, EquipInBag_Compare, wornRow && wornRow->suitid != 0 ? Tips_Suit : Tips_Common);
}

}  // namespace giftui
