/*
 * Reads the gift table into a map keyed by stage when instance() is first called, and answers
 * lookups from that map afterwards.
 */
#include "gameui/LevelGiftUI/LevelGiftCfg.h"

#include "common/FeatureTable.h"

LevelGiftCfg* LevelGiftCfg::instance() {
    static LevelGiftCfg cfg;
    return &cfg;
}

LevelGiftCfg::LevelGiftCfg() {
    init("levelGift");
}

void LevelGiftCfg::init(const char* group) {
    m_stages.clear();
    if (!group) return;
    withTable(group, "levelGift", [&](const TTable& t) {
        const int stage = t.GetFiledIndex("levelStage");
        // Columns itemId_1 to itemId_10 land in indexes 0 to 9, and the counts likewise, so a
        // reward's id and count share an index.
        const auto ids = ftab::columns(t, "itemId_%d", 1, 10);
        const auto counts = ftab::columns(t, "itemCount_%d", 1, 10);
        // Records are counted from 1 up to and including m_recordCount.
        for (int r = 1; r <= t.m_recordCount; ++r) {
            LevelGiftData row;
            row.levelStage = t.GetField(r, stage);
            for (int k = 0; k < 10; ++k) {
                row.itemId[k] = t.GetField(r, ids[k]);
                row.itemCount[k] = t.GetField(r, counts[k]);
            }
            // If a stage occurs twice, the later record replaces the earlier one.
            m_stages[row.levelStage] = row;
        }
    });
}

const LevelGiftData* LevelGiftCfg::getLevelGiftCfg(int stage) const {
    return ftab::find(m_stages, stage);
}
