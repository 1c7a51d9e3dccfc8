/*
 * Routes the bag's item events to the fight-point state, the equipment windows and the bless
 * reminder. An event about a worn piece reaches the handlers of every equipment kind, and each one
 * acts only on its own type, so a new kind needs its own handler and its own line in listen().
 * Taking a piece off comes in two stages: the takenOff handlers drop it from the stored equipment,
 * and the takenOffShown handlers redraw later. No state is kept here.
 */
#include "gameui/WorldLife/ItemListeners.h"

#include "common/ItemCfg.h"
#include "game/Item/ClientItem.h"
#include "game/Item/FightPointState.h"
#include "game/Item/ItemEvents.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/HotActiveTip/HotActiveTip.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/WorldLife/WorldLife.h"
#include "gameui/ZORUI/ZORUI.h"

namespace itemlisteners {

namespace {
// A piece put on below this level opens its window (the mount's, the companions' first page).
constexpr int kWindowOpensBelow = 50;
// The bless stones of the mount and of the equipment.
constexpr int kMountBless = 4007;
constexpr int kEquipBless = 4008;
}  // namespace

void fightPointWorn(int type, const ClientItem* item) {
    // The fight-point setters take the piece by reference, so a null must stop here; the window
    // handlers below pass the pointer on as it is.
    if (!item) return;
    if (type == ItemType_HeroEquip) FightPointState::get().setPlayerEquipInfo(*item);
    if (type == ItemType_MountEquip) FightPointState::get().SetHorseEquipments(*item);
}
void heroEquipWorn(int type, const ClientItem* item) {
    if (type == ItemType_HeroEquip) CPlayerEquipAtrUI::object().setPlayerEquipInfo(item);
}
void mountEquipWorn(int type, const ClientItem* item) {
    if (type == ItemType_MountEquip) CHorseGrowUI::instance()->SetHorseEquipments(item);
}
void petEquipWorn(int type, const ClientItem* item) {
    if (type == ItemType_PetEquip) ZORUI::instance()->setEquip(item);
}

// The slot alone picks the entry to drop, so the piece is not looked at.
void fightPointTakenOff(int type, int slot, const ClientItem*) {
    if (type == ItemType_HeroEquip) FightPointState::get().DeletePlayerEquipmentByType(slot);
    if (type == ItemType_MountEquip) FightPointState::get().DeleteMountEquipByType(slot);
}
void heroEquipTakenOff(int type, int slot, const ClientItem*) {
    if (type == ItemType_HeroEquip) CPlayerEquipAtrUI::object().DeletePlayerEquipmentByType(slot);
}
void mountEquipTakenOff(int type, int slot, const ClientItem*) {
    if (type == ItemType_MountEquip) CHorseGrowUI::instance()->DeleteMountEquipByType(slot);
}
// Unlike the hero's and the mount's handlers, this one finds the entry by the piece and ignores
// the slot.
void petEquipTakenOff(int type, int, const ClientItem* item) {
    if (type == ItemType_PetEquip) ZORUI::instance()->delEquip(item);
}

void heroEquipTakenOffShown(int type) {
    if (type == ItemType_HeroEquip) CPlayerEquipAtrUI::object().UpdatePlayerEquipUI();
}
void mountEquipTakenOffShown(int type) {
    if (type == ItemType_MountEquip) CHorseGrowUI::instance()->UpdateMountEquipUI();
}
void petEquipTakenOffShown(int type) {
    if (type == ItemType_PetEquip) ZORUI::instance()->UpdatePage();
}

void heroEquipPutOn(int type, int slot, int) {
    if (type != ItemType_HeroEquip) return;
    CPlayerEquipAtrUI::object().UpdatePlayerEquipUI();
    CPlayerEquipAtrUI::object().SetSFXPutOnEquip(slot);
}
void petEquipPutOn(int type, int slot, int level) {
    if (type != ItemType_PetEquip) return;
    ZORUI* window = ZORUI::instance();
    // At level 49 the window opens on page 0 before the effect plays; at level 50 it is left as it
    // stands and only the effect is asked for.
    if (level < kWindowOpensBelow) {
        window->open();
        window->setCurrentPage(0);
        window->switchPage(0);
    }
    window->SetSFXPutOnEquip(slot);
}
void mountEquipPutOn(int type, int slot, int level) {
    if (type != ItemType_MountEquip) return;
    // Level 50 only refreshes the equipment, while level 49 shows the whole window; the slot's
    // effect follows either way.
    if (level >= kWindowOpensBelow)
        CHorseGrowUI::instance()->UpdateMountEquipUI();
    else
        CHorseGrowUI::instance()->Show(true);
    CHorseGrowUI::instance()->SetSFXPutOnEquip(slot);
}

void petPageAmountChanged(const ClientItem&) {
    ZORUI::instance()->UpdatePage();
}
void blessCheck(const ClientItem& item) {
    const ItemData* data = item.getItemData();
    // An item without a table row is skipped, and of the rest only ids 4007 and 4008 go on to the
    // reminder.
    if (data && (data->id == kMountBless || data->id == kEquipBless))
        CHotActiveTip::instance()->checkForBless(data->id);
}

void listen(ModelSubscriptions& run) {
    ItemEvents& items = itemEvents();
    run.add(items.worn, &fightPointWorn);
    run.add(items.worn, &heroEquipWorn);
    run.add(items.worn, &mountEquipWorn);
    run.add(items.worn, &petEquipWorn);
    run.add(items.takenOff, &fightPointTakenOff);
    run.add(items.takenOff, &heroEquipTakenOff);
    run.add(items.takenOff, &mountEquipTakenOff);
    run.add(items.takenOff, &petEquipTakenOff);
    run.add(items.takenOffShown, &heroEquipTakenOffShown);
    run.add(items.takenOffShown, &mountEquipTakenOffShown);
    run.add(items.takenOffShown, &petEquipTakenOffShown);
    run.add(items.putOn, &heroEquipPutOn);
    run.add(items.putOn, &petEquipPutOn);
    run.add(items.putOn, &mountEquipPutOn);
    run.add(items.arrived, &blessCheck);
    run.add(items.amountChanged, &petPageAmountChanged);
    // The same check also hangs on arrived, so both a new stack and a changed one are judged.
    run.add(items.amountChanged, &blessCheck);
}

void listenToModels() {
    listen(worldlife::listening());
}

}  // namespace itemlisteners
