#include "common/DailyCfg.h"

#include "common/FeatureTable.h"
#include "common/base/Log.h"

DailyCfg* DailyCfg::instance() {
    static DailyCfg cfg;
    return &cfg;
}

DailyCfg::DailyCfg() {
    init("daily");
}

bool DailyCfg::init(const char* groupName) {
    if (!groupName) return false;
    using D = DailyData;
    const bool ok = withTable(groupName, "daily", [&](const TTable& t) {
        m_rows.clear();
        forEachRow<D>(
            t,
            {{{"id", &D::id}, {"type", &D::type}, {"level", &D::level}, {"dstDataID", &D::dstDataID}},
             {{"name", &D::name}, {"icon", &D::icon}}},
            [&](D& row) {
                row.icon += ".png";
                m_rows[row.id] = row;
            });
    });
    if (!ok) Log::GetInstance()->error_out("DailyCfg::init false GetTable pszItemCfgName[%s]", groupName);
    return ok;
}

const DailyData* DailyCfg::findDailyDataByID(int id) const {
    return ftab::find(m_rows, id);
}
