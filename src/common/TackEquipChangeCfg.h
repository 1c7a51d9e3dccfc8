#pragma once
// Camp variants of hero equipment ("equipzhuanhuan"): reward lists name one piece and show the
// variant that fits the hero's camp.
#include <map>

struct ItemData;

struct EquipTypeByCamp {
    int camp = 0;
    int itemId = 0;
};

class TackEquipChangeCfg {
public:
    static TackEquipChangeCfg* Instance();
    TackEquipChangeCfg();  // loads "equipzhuanhuan"
    // Reads the group's table "equipzhuanhuan"; without it the map stays as it was.
    bool init(const char* group);
    // The variant of itemId (an `equip6` key) for camp; 0 for an unknown piece or camp.
    int GetTaskEquipItemByCamp(int itemId, int camp) const;
    // The row to show for a reward row: the camp's variant of hero equipment (item type 15),
    // the row itself for anything else or when the variant has no row.
    const ItemData* campVariant(const ItemData& row, int camp) const;

private:
    std::map<int, std::map<int, EquipTypeByCamp>> m_pieces;
};
