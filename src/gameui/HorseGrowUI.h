#pragma once
// The mount window's store of the mount's worn equipment (slot types 0 to 4), a copy per slot.
// The window itself comes with the mount subsystem.
#include <map>

#include "gameui/Item/ClientItem.h"

class CHorseGrowUI {
public:
    static constexpr int kSlotCount = 5;
    static CHorseGrowUI* instance();
    void SetHorseEquipments(const ClientItem* item);
    // Null when the slot is empty or the type is 5 or more.
    ClientItem* getMonutEquipInfoByType(int slotType);
    void DeleteMountEquipByType(int slotType);
    void UpdateMountEquipUI();
    void SetSFXPutOnEquip(int slotType);
    void Show(bool open);
    // The window's per-frame step (the window comes with the mount subsystem).
    void Update(float) {}
    void UpdateItem();
    void UpdateMoney();
    void clear() { m_equips.clear(); }

private:
    std::map<int, ClientItem> m_equips;
};
