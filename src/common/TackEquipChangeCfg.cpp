/*
 * Maps a piece of equipment and a camp to the matching item, from a table read when the singleton
 * is first used. Loading builds one inner map per piece, and campVariant combines the id lookup
 * with ItemCfg to pick the row to display.
 */
#include "common/TackEquipChangeCfg.h"

#include "common/FeatureTable.h"
#include "common/ItemCfg.h"

TackEquipChangeCfg* TackEquipChangeCfg::Instance() {
    static TackEquipChangeCfg cfg;
    return &cfg;
}

TackEquipChangeCfg::TackEquipChangeCfg() {
    init("equipzhuanhuan");
}

bool TackEquipChangeCfg::init(const char* group) {
    if (!group) return false;
    return withTable(group, "equipzhuanhuan", [&](const TTable& t) {
        // Columns equip1..equip5 are camps 0..4; equip6 is camp 10 and the row's key.
        static constexpr int kCamps[6] = {0, 1, 2, 3, 4, 10};
        const auto cols = ftab::columns(t, "equip%d", 1, 6);
        m_pieces.clear();
        for (int r = 1; r <= t.m_recordCount; ++r) {
            std::map<int, EquipTypeByCamp> byCamp;
            for (int k = 0; k < 6; ++k) byCamp[kCamps[k]] = {kCamps[k], t.GetField(r, cols[k])};
            // A row with equip1 to equip5 = 11 to 15 and equip6 = 20 is stored under 20: camp 2
            // gives 13, camp 10 gives 20. Asking for piece 11 gives 0 unless another row has it as
            // equip6.
            m_pieces[t.GetField(r, cols[5])] = std::move(byCamp);
        }
    });
}

int TackEquipChangeCfg::GetTaskEquipItemByCamp(int itemId, int camp) const {
    auto piece = m_pieces.find(itemId);
    if (piece == m_pieces.end()) return 0;
    auto variant = piece->second.find(camp);
    return variant == piece->second.end() ? 0 : variant->second.itemId;
}

// The result may be the address of row itself, so row must outlive the use of the pointer.
const ItemData* TackEquipChangeCfg::campVariant(const ItemData& row, int camp) const {
    if (row.itemType != 15) return &row;
    const ItemData* variant = ItemCfg::instance()->findItemDataByID(GetTaskEquipItemByCamp(row.id, camp));
    return variant ? variant : &row;
}
