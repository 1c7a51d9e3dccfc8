#pragma once
// What the hero's fight point reads of its equipment: the hero's and the mount's worn pieces (by
// slot type, as the bag reports them worn and taken off) and the strengthen record of each
// equipment slot type (as the server reports it). The hero computes its fight point from here;
// the character, strengthen and mount windows write what the server reports and draw it. All of
// it is the world's: it goes at the world's leave step (leaveWorld), not with a window.
// Main thread only.

#include <map>

#include "common/base/LifeStep.h"
#include "game/Item/ClientItem.h"
#include "protocol/player.h"

class FightPointState {
public:
    // The worn slots the equipment and mount shares count.
    static constexpr int kEquipCountedSlots = 10;
    static constexpr int kMountSlots = 5;         // mount slot types kept (0 to 4)
    static constexpr int kMountCountedSlots = 4;  // the ones the mount share counts

    static FightPointState& get();

    // The world is left: the worn pieces, the mount's and the strengthen records go.
    void leaveWorld();
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using LeaveStep = panelroot::Step<&FightPointState::leaveWorld, panelroot::When::Always>;

    // ---- the hero's worn equipment ----
    // Keeps a copy under its row's detailed type (an item without a row is not kept).
    void setPlayerEquipInfo(const ClientItem& item);
    ClientItem* GetPlayerEquipInfoByType(int slotType);
    void DeletePlayerEquipmentByType(int slotType);
    std::map<int, ClientItem>& playerEquips() { return m_equips; }

    // ---- the mount's worn equipment ----
    // Keeps a copy under its row's detailed type, whatever the type.
    void SetHorseEquipments(const ClientItem& item);
    ClientItem* getMonutEquipInfoByType(int slotType);
    void DeleteMountEquipByType(int slotType);
    std::map<int, ClientItem>& mountEquips() { return m_mountEquips; }

    // ---- the strengthen records ----
    // Message 724: each listed record replaces the one of its type.
    void InitEnhanceData(const pk::PlayerEquipEnhanceInIt& msg);
    // The record of a slot type, or null. Valid until the records are cleared.
    pk::PlayerEquipEnhanceInfo* GetEquipEnhanceInfoByType(int slotType);
    std::map<int, pk::PlayerEquipEnhanceInfo>& enhanceRecords() { return m_records; }
    // Point_factor (ten-thousandths) of the enhance row (level, slot type); 0 without one.
    static int CaculateEquipEnhancePoint(int level, int slotType);

    // ---- the shares of the fight point ----
    // A piece's own points: its row's base points plus its refine values (the last two count
    // twice).
    static int CaculateFightPoint(const ClientItem* item);
    // The worn equipment's share: each worn piece of slots 0 to 9 with a strengthen record, its
    // points scaled by the record level's factor (level 0: unscaled).
    int CaculatePlayerEquipFightPoint() const;
    // The mount's share: the mount level's row points plus the base points of the pieces worn
    // in slots 0 to 3; 0 without a row or without any piece.
    int CaculateMountPoint(int mountLevel) const;

private:
    std::map<int, ClientItem> m_equips;
    std::map<int, ClientItem> m_mountEquips;
    std::map<int, pk::PlayerEquipEnhanceInfo> m_records;
};
