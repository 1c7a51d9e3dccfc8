#include "game/CreatePlayer/CreatePlayerCfg.h"

#include "common/BinTable.h"
#include "common/TableColumns.h"

CreatePlayerCfg::CreatePlayerCfg() { load("playjianli"); }

CreatePlayerCfg::CreatePlayerCfg(const char* group) { load(group); }

void CreatePlayerCfg::load(const char* group) {
    m_rows.clear();
    if (!group) return;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("playjianli");
    if (!t) return;
    using D = CreatePlayerCfgData;
    ColumnReader<D> reader(*t,
                           {{"Jobid", &D::Jobid},
                            {"aspect", &D::aspect},
                            {"class", &D::classId},
                            {"sex", &D::sex},
                            {"Show_inmageX", &D::Show_inmageX}},
                           {{"name", &D::name},
                            {"Job_present", &D::Job_present},
                            {"Show_inmage", &D::Show_inmage},
                            {"Job_icon", &D::Job_icon},
                            {"Job_inmage", &D::Job_inmage}});
    m_rows.reserve(t->m_recordCount > 0 ? static_cast<size_t>(t->m_recordCount) : 0);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        m_rows.push_back(std::move(row));
    }
}
