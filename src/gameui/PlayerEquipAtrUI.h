#pragma once
// The character panel's store of the hero's worn equipment: a copy of each worn piece by its
// slot type. The panel itself (attributes, cells) comes with the character subsystem; the bag
// and the equipment tooltips read and fill the store now.
#include <map>

#include "gameui/Item/ClientItem.h"

class CPlayerEquipAtrUI {
public:
    static constexpr int kSlotCount = 11;
    static CPlayerEquipAtrUI* instance();
    // Stores a copy under the row's slot type (detailedType); items without a row are ignored.
    void setPlayerEquipInfo(const ClientItem* item);
    // Null when the slot is empty, its item has no row, or the type is 11 or more.
    ClientItem* GetPlayerEquipInfoByType(int slotType);
    void DeletePlayerEquipmentByType(int slotType);
    void UpdatePlayerEquipUI();
    void SetSFXPutOnEquip(int slotType);
    bool IsMainUIVisiable() const { return false; }
    // Opens the character panel on that page (the panel comes with the character subsystem).
    void ShowMainUI(int) {}
    // The in-game state ends.
    void clear() { m_equips.clear(); }

private:
    std::map<int, ClientItem> m_equips;
};
