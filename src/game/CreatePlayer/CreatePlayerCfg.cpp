/*
 * Reads the job card table into m_rows through a map from column names to struct members.
 */
#include "game/CreatePlayer/CreatePlayerCfg.h"

#include "common/BinTable.h"
#include "common/TableColumns.h"

CreatePlayerCfg::CreatePlayerCfg() {
    load("playjianli");
}

CreatePlayerCfg::CreatePlayerCfg(const char* group) {
    load(group);
}

// Starts from an empty list, so a null group leaves no rows. The table name is fixed; only the
// group varies.
void CreatePlayerCfg::load(const char* group) {
    m_rows.clear();
    if (!group) return;
    using D = CreatePlayerCfgData;
    withTable(group, "playjianli", [&](const TTable& t) {
        // A negative count must become 0, since converting it to size_t would ask for an enormous
        // reservation.
        m_rows.reserve(t.m_recordCount > 0 ? static_cast<size_t>(t.m_recordCount) : 0);
        forEachRow<D>(t,
                      {{{"Jobid", &D::Jobid},
                        {"aspect", &D::aspect},
                        {"class", &D::classId},
                        {"sex", &D::sex},
                        {"Show_inmageX", &D::Show_inmageX}},
                       {{"name", &D::name},
                        {"Job_present", &D::Job_present},
                        {"Show_inmage", &D::Show_inmage},
                        {"Job_icon", &D::Job_icon},
                        {"Job_inmage", &D::Job_inmage}}},
                      [&](D& row) { m_rows.push_back(std::move(row)); });
    });
}
