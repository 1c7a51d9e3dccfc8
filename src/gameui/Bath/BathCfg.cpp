/*
 * Reads the bath's two tables into maps keyed by op type, which the bath code then queries by op.
 * Each table is loaded in its singleton's constructor, so the first instance() call does the
 * reading, and setRows() can replace the rows later.
 */
#include "gameui/Bath/BathCfg.h"

#include "common/FeatureTable.h"

CBathCfg* CBathCfg::instance() {
    static CBathCfg cfg;
    return &cfg;
}

CBathCfg::CBathCfg() {
    withTable("bathAnim", "bathAnim", [&](const TTable& t) {
        m_rows.clear();
        // A negative index marks a missing column: numbers then become 0 and texts stay empty.
        // Without an id column every row would land on key 0 and the last would remain.
        const int id = t.GetFiledIndex("id");
        const std::vector<int> animSrc = ftab::columns(t, "animSrc%d", 1, 5);
        const std::vector<int> animDes = ftab::columns(t, "animDes%d", 1, 5);
        const std::vector<int> textSrc = ftab::columns(t, "textSrc%d", 1, 5);
        const std::vector<int> textDes = ftab::columns(t, "textDes%d", 1, 5);
        // Records count from 1, so the last one is m_recordCount itself.
        for (int r = 1; r <= t.m_recordCount; ++r) {
            BathData row;
            row.id = id < 0 ? 0 : ftab::cell(t, r, id);
            for (int k = 0; k < 5; ++k) {
                row.animSrc[k] = animSrc[k] < 0 ? 0 : ftab::cell(t, r, animSrc[k]);
                row.animDes[k] = animDes[k] < 0 ? 0 : ftab::cell(t, r, animDes[k]);
                if (textSrc[k] >= 0) row.textSrc[k] = ftab::text(t, r, textSrc[k]);
                if (textDes[k] >= 0) row.textDes[k] = ftab::text(t, r, textDes[k]);
            }
            m_rows[row.id] = row;
        }
    });
}

const BathData* CBathCfg::getBathData(int id) const {
    return ftab::find(m_rows, id);
}

CBathBaseCfg* CBathBaseCfg::instance() {
    static CBathBaseCfg cfg;
    return &cfg;
}

CBathBaseCfg::CBathBaseCfg() {
    using D = BathBaseData;
    withTable("batheBase", "batheBase", [&](const TTable& t) {
        m_rows.clear();
        // Fields are matched by column name, and a repeated opType replaces the earlier row.
        forEachRow<D>(t,
                      {{{"opType", &D::opType},
                        {"friendValue", &D::friendValue},
                        {"maxCount", &D::maxCount},
                        {"cdTime", &D::cdTime},
                        {"acceptCount", &D::acceptCount}}},
                      [&](D& row) { m_rows[row.opType] = row; });
    });
}

const BathBaseData* CBathBaseCfg::getBathBaseData(int opType) const {
    return ftab::find(m_rows, opType);
}
