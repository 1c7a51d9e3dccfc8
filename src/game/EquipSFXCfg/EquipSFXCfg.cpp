/*
 * Fills a vector indexed by total equipment level from the table when the single instance is first
 * asked for, and answers lookups from it.
 */
#include "game/EquipSFXCfg/EquipSFXCfg.h"

#include "common/FeatureTable.h"
#include "common/base/Log.h"

EquipSFXCfg* EquipSFXCfg::instance() {
    static EquipSFXCfg cfg;
    return &cfg;
}

EquipSFXCfg::EquipSFXCfg() : m_effects(MaxEquipLevel, 0) {
    init();
}

// A row overwrites only its own level: for a repeated level the last row wins, and loading again
// leaves levels without a row as they were.
bool EquipSFXCfg::init(const char* group) {
    if (!group) return false;
    return withTable(group, "equiplevel", [&](const TTable& t) {
        const int cLevel = t.GetFiledIndex("EquipAllLevel");
        const int cEffect = t.GetFiledIndex("EffectID");
        // Records count from 1, so m_recordCount itself is the last row.
        for (int r = 1; r <= t.m_recordCount; ++r) {
            const int level = t.GetField(r, cLevel);
            if (level < 0 || level >= MaxEquipLevel) {
                // A broken row is left out; the others still count.
                Log::GetInstance()->error_out("equiplevel row %d: level %d outside 0..%d, skipped", r, level,
                                              MaxEquipLevel - 1);
                continue;
            }
            m_effects[static_cast<size_t>(level)] = t.GetField(r, cEffect);
        }
    });
}

int EquipSFXCfg::getEquipSFXIdByLevel(int level) const {
    if (level < 0 || level >= MaxEquipLevel) return -1;
    return m_effects[static_cast<size_t>(level)];
}
