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
    // The hero's mount level as last received (0 until the mount messages report one).
    int getHorseLevel() const { return m_horseLevel; }
    void setHorseLevel(int level) { m_horseLevel = level; }
    // Redraws the window's fighting capacity (the window comes with the mount subsystem).
    void updateMountFightingCapacity() {}
    void clear() {
        m_equips.clear();
        m_horseLevel = 0;
    }

private:
    std::map<int, ClientItem> m_equips;
    int m_horseLevel = 0;
};
