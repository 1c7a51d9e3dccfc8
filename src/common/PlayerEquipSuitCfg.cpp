/*
 * Loads the suit bonus rows into a map under one combined integer and hands them out by that
 * integer. The shared instance fills itself on first use; after that, key() builds the index and
 * getSuitDataByIndex() looks it up.
 */
#include "common/PlayerEquipSuitCfg.h"

#include "common/TableColumns.h"

CPlayerEquipSuitCfg* CPlayerEquipSuitCfg::instance() {
    static CPlayerEquipSuitCfg table;
    return &table;
}

CPlayerEquipSuitCfg::CPlayerEquipSuitCfg() {
    init("itemsuit");
}

void CPlayerEquipSuitCfg::init(const char* group) {
    if (!group) return;
    m_suits.clear();
    // A missing group or table leaves the table empty: the tooltips then show no bonus list.
    forEachRow<EquipSuitData>(group, "itemsuit",
                              {{{"id", &EquipSuitData::id},
                                {"numberid", &EquipSuitData::numberid},
                                {"effect", &EquipSuitData::effect},
                                {"basemaxhp", &EquipSuitData::basemaxhp},
                                {"atk", &EquipSuitData::atk},
                                {"def", &EquipSuitData::def},
                                {"matk", &EquipSuitData::matk},
                                {"mdef", &EquipSuitData::mdef},
                                {"basecriticalvalue", &EquipSuitData::basecriticalvalue},
                                {"basephysicres", &EquipSuitData::basephysicres}},
                               {{"name", &EquipSuitData::name}}},
                              [&](EquipSuitData& row) {
                                  // Suit 12 with 4 pieces is stored under 1204. The piece count
                                  // has to stay below 100: 12 with 104 would give 1304, the key of
                                  // suit 13 with 4. A later row with the same key replaces the
                                  // earlier one.
                                  const int k = key(row.id, row.numberid);
                                  m_suits[k] = std::move(row);
                              });
}

// The pointer aims into the map, so it is good only until the next init() clears the rows.
const EquipSuitData* CPlayerEquipSuitCfg::getSuitDataByIndex(int k) const {
    auto it = m_suits.find(k);
    return it == m_suits.end() ? nullptr : &it->second;
}
