// Answers of the equipment upgrade requests: quality up and refine (the decompose answer is
// with the crafting answers).
#include "gameui/EquipUpgradeHandlers.h"

#include "common/EquipmentZORCfg.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipRefineText.h"
#include "gameui/EquipUpgradeLists.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/EquipmentPropup.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "protocol/player.h"

// All three widgets are fetched and checked before the first effect starts, so the animation and
// the sound play together or not at all.
void PlayEquipUpgradeSuccess(const char* sound) {
    EquipmentMainUI* window = EquipmentMainUI::instance();
    UI* centre = window->GetAnimationUI();
    UI* left = window->GetLeftAnimationUI();
    UI* right = window->GetRightAnimationUI();
    if (!centre || !left || !right) return;
    SetAnimationForPet_Player_Mount(centre, left, right, window->GetAnimationTime(),
                                    window->GetAnimationTime1(), 22);
    eng::AudioEngine::getInstance()->playEffect(sound);
}

// The sum is formed in long long, so adding two large positive ints cannot overflow before it is
// compared with the cap. With value 40, delta 15 and cap 50 the sum 55 becomes 50; with value 10
// and delta -25 the result is -15.
int ClampRefinedValue(int value, int delta, int cap) {
    // Only the cap: a negative total lowers the value as far as it goes.
    const long long sum = static_cast<long long>(value) + delta;
    return sum > cap ? cap : static_cast<int>(sum);
}

void pk::OnQueryPlayerEquipResultNew(pk::QueryPlayerEquipResultNew*) {}

// A non-zero result only clears the page. On success the item keeps its server id and gets a new
// table id, which arrives in msg->quality. The copies held by the bag or the wearer and by ItemMgr
// are updated before the page is redrawn.
void pk::OnEquipQualityUPBack(pk::EquipQualityUPBack* msg) {
    if (!msg) return;
    EquipQualityUpUIZOR* page = &EquipQualityUpUIZOR::object();
    if (msg->result != 0) {
        page->ClearAllUIData();
        return;
    }
    PlayEquipUpgradeSuccess("Music/zor_6.spd");
    ClientItem* copy = page->GetNeedQualityUpItem();
    const int kind = page->getcurPage();
    // The item on the page may no longer be the one this reply names; in that case no item data is
    // touched, but the page below is still refreshed.
    if (copy->getServerItem().id == msg->itemId) {
        ItemPage* bag = ItemBag::instance()->getItemPage(ItemLocation_Bag);
        if (ClientItem* inBag = bag ? bag->getClientItemByDBID(msg->itemId) : nullptr) {
            inBag->getServerItem().item_data_id = msg->quality;
        } else {
            // An item that is not in the bag is taken as worn: the page's copy is changed first
            // and then handed to the owner of list `kind`. For the bag kind replaceWorn does
            // nothing.
            copy->getServerItem().item_data_id = msg->quality;
            copy->getServerItem().binded = true;
            equiplists::replaceWorn(kind, copy);
        }
        if (ClientItem* known = ItemMgr::instance()->findClientItemByDBID(msg->itemId)) {
            known->getServerItem().item_data_id = msg->quality;
            known->getServerItem().binded = true;
            // Runs after the new id and the bound flag are set, so processItem sees the upgraded
            // item.
            EquipmentPropup::object().processItem(known);
        }
    }
    page->SwicthPageShow(kind, true);
    page->IsShowBtnPutEquipOnce(false);
    page->UpdateAfterQualityUpUI();
    Log::GetInstance()->info_out("quality up: item %lld now item %d", static_cast<long long>(msg->itemId),
                                 msg->quality);
}

void pk::OnEquipRefineBack(pk::EquipRefineBack* msg) {
    if (!msg || msg->result != 0) return;
    EquipChangeUIZOR* page = &EquipChangeUIZOR::object();
    ClientItem* item = ItemMgr::instance()->findClientItemByDBID(msg->itemId);
    if (!item) item = page->GetNeedChangeItem();
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    // The cast drops the fraction: a refine level of 60 gives 2.4 and so step 2. Without refine
    // data for the row at that step, the handler leaves before it changes the item or starts the
    // reels.
    const int step = static_cast<int>(getEquipRefineLevel(item) / 25.0);
    if (!CEquipmentZORCfg::GetInstance()->GetEquipRefineData(row->id, step)) return;
    item->getServerItem().binded = true;
    const int sum = msg->roll1 + msg->roll2 + msg->roll3 + msg->roll4 + msg->roll5;
    page->SetReineMessage(msg->attrType, sum, msg->bonus);
    page->ShowScroll(msg);
    Log::GetInstance()->info_out("refine: reels started");
    const int total = sum + msg->bonus;
    // Each cap is the width of the row's range, so refine_values count from zero rather than from
    // the minimum. With a range of 20 to 50 the cap is 30, and a stored 25 plus a total of 8 ends
    // at 30. The order must match attrType 1 to 6.
    const int caps[6] = {row->Damage_Add_Max - row->Damage_Add_Min,
                         row->Def_Add_Max - row->Def_Add_Min,
                         row->MDamage_Add_Max - row->MDamage_Add_Min,
                         row->Mdef_Add_Max - row->Mdef_Add_Min,
                         row->BaseCritical_Value_Max - row->BaseCritical_Value_Min,
                         row->BasePhysic_Res_Max - row->BasePhysic_Res_Min};
    auto& values = item->getServerItem().refine_values;
    if (msg->attrType >= 1 && msg->attrType <= 6) {
        const size_t a = static_cast<size_t>(msg->attrType - 1);
        values[a] = ClampRefinedValue(values[a], total, caps[a]);
    }
    // The owner's worn list may hold another object for the same item, so the new values are
    // copied there too. The id check keeps a different piece in that slot unchanged.
    ClientItem* worn = equiplists::wornItem(page->getcurPage(), row->detailedType);
    if (worn && worn->getServerItem().id == item->getServerItem().id)
        worn->getServerItem().refine_values = values;
    page->SetNeedChangItem(item);
}
