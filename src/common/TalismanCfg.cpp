#include "common/TalismanCfg.h"

#include <algorithm>

#include "common/FeatureTable.h"

CTailsmanConfig* CTailsmanConfig::Instance() {
    static CTailsmanConfig cfg;
    return &cfg;
}

CTailsmanConfig::CTailsmanConfig() {
    Init("magic", "magic_item");
}

int CTailsmanConfig::Init(const char* group, const char* itemGroup) {
    if (!group) return 0;
    m_talismans.clear();
    {
        TTableGroup tables;
        tables.Load(group);
        if (const TTable* t = tables.GetTable("magic")) {
            using D = TalismanInfo;
            ColumnReader<D> reader(*t,
                                   {{"id", &D::id},     {"hp", &D::hp},     {"atk", &D::atk},       {"matk", &D::matk},
                                    {"def", &D::def},   {"mdef", &D::mdef}, {"lei", &D::lei},       {"tu", &D::tu},
                                    {"shui", &D::shui}, {"huo", &D::huo},   {"feng", &D::feng},     {"item", &D::item},
                                    {"num", &D::num},   {"mod", &D::mod},   {"skill", &D::skill},   {"nextid", &D::nextid},
                                    {"ambit", &D::ambit}},
                                   {{"name", &D::name}});
            for (int r = 1; r <= t->m_recordCount; ++r) {
                auto row = std::make_unique<D>();
                reader.read(r, *row);
                m_talismans.emplace(row->id, std::move(row));  // inserted: the first row of an id stays
            }
        }
    }
    if (itemGroup) {
        m_createItems.clear();
        TTableGroup items;
        items.Load(itemGroup);
        if (const TTable* t = items.GetTable("magci_item")) {
            const int cItem = t->GetFiledIndex("item");
            for (int r = 1; r <= t->m_recordCount; ++r) {
                const int item = t->GetField(r, cItem);
                if (std::find(m_createItems.begin(), m_createItems.end(), item) == m_createItems.end()) {
                    m_createItems.push_back(item);
                }
            }
        }
    }
    return 1;
}

void CTailsmanConfig::getCreateItemVec(std::vector<int>& out) const {
    out.insert(out.end(), m_createItems.begin(), m_createItems.end());
}

void CTailsmanConfig::UnInit() {
    m_talismans.clear();
    CTalismanRefineConfig::Instance()->UnInit();
}

const TalismanInfo* CTailsmanConfig::getTalismanInfoById(int id) const {
    auto it = m_talismans.find(id);
    return it == m_talismans.end() ? nullptr : it->second.get();
}

CTalismanRefineConfig* CTalismanRefineConfig::Instance() {
    static CTalismanRefineConfig cfg;
    return &cfg;
}

CTalismanRefineConfig::CTalismanRefineConfig() {
    Init("magic_up");
}

int CTalismanRefineConfig::Init(const char* group) {
    if (!group) return 0;
    m_levels.clear();
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("magci_up");
    if (!t) return 0;
    using D = TalismanRefineInfo;
    ColumnReader<D> reader(*t, {{"lv", &D::lv}, {"value", &D::value}, {"item", &D::item}, {"num", &D::num}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        auto row = std::make_unique<D>();
        reader.read(r, *row);
        const int key = row->lv;
        m_levels[key] = std::move(row);
    }
    return 1;
}

const TalismanRefineInfo* CTalismanRefineConfig::getTalismanRefineInfoByLevel(int level) const {
    auto it = m_levels.find(level);
    return it == m_levels.end() ? nullptr : it->second.get();
}

CAnQiSkillCfg* CAnQiSkillCfg::instance() {
    static CAnQiSkillCfg cfg;
    return &cfg;
}

CAnQiSkillCfg::CAnQiSkillCfg() {
    init("anqi_shuxing");
}

void CAnQiSkillCfg::init(const char* group) {
    m_levels.clear();
    if (!group) return;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("anqi_shuxing");
    if (!t) return;
    using D = AnQiSkillData;
    ColumnReader<D> reader(*t, {{"lv", &D::lv},
                                {"comat", &D::comat},
                                {"realatk", &D::realatk},
                                {"atk", &D::atk},
                                {"matk", &D::matk},
                                {"hp", &D::hp},
                                {"ctl", &D::ctl},
                                {"result", &D::result}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        m_levels[row.lv] = row;
    }
}

const AnQiSkillData* CAnQiSkillCfg::getAnQiSkillData(int level) const {
    return ftab::find(m_levels, level);
}

CAnQiCostCfg* CAnQiCostCfg::instance() {
    static CAnQiCostCfg cfg;
    return &cfg;
}

CAnQiCostCfg::CAnQiCostCfg() {
    init("anqi_cost");
}

void CAnQiCostCfg::init(const char* group) {
    m_costs.clear();
    if (!group) return;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("anqi_cost");
    if (!t) return;
    using D = AnQiCost;
    ColumnReader<D> reader(*t, {{"num", &D::num}, {"gold", &D::gold}, {"money", &D::money}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        m_costs[row.num] = row;
    }
}

const AnQiCost* CAnQiCostCfg::getAnQiTeXingData(int number) const {
    return ftab::find(m_costs, number);
}

MountSkillCfg* MountSkillCfg::instance() {
    static MountSkillCfg cfg;
    return &cfg;
}

MountSkillCfg::MountSkillCfg() {
    init("mountskill");
}

void MountSkillCfg::init(const char* group) {
    m_skills.clear();
    if (!group) return;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("mountskill");
    if (!t) return;
    const int cSkill = t->GetFiledIndex("skillID"), cPlayer = t->GetFiledIndex("playerlevel"),
              cMount = t->GetFiledIndex("mountlevel"), cPre = t->GetFiledIndex("skillID1");
    // Rows 1 to 4 are the mount skills; rows 5 on name prerequisites, the last row excepted.
    for (int r = 1; r <= t->m_recordCount && r <= 4; ++r) {
        MountSkillData row{t->GetField(r, cSkill), t->GetField(r, cPlayer), t->GetField(r, cMount)};
        m_skills[row.skillID] = row;
    }
    for (int r = 5; r < t->m_recordCount; ++r) {
        MountSkillPreData row{t->GetField(r, cSkill), t->GetField(r, cPre)};
        m_prerequisites[row.skillID] = row;
    }
}

const MountSkillData* MountSkillCfg::getMountSkillCfgData(int skillId) const {
    return ftab::find(m_skills, skillId);
}

int MountSkillCfg::getMountPreSkillID(int skillId) const {
    const MountSkillPreData* pre = ftab::find(m_prerequisites, skillId);
    return pre ? pre->skillID1 : 0;
}

CTouShiCfg* CTouShiCfg::instance() {
    static CTouShiCfg cfg;
    return &cfg;
}

CTouShiCfg::CTouShiCfg() {
    init("toushi");
}

void CTouShiCfg::init(const char* group) {
    m_classes.clear();
    if (!group) return;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("toushi");
    if (!t) return;
    using D = HeadWearData;
    ColumnReader<D> reader(*t,
                           {{"playerclass", &D::playerclass},
                            {"clotheid", &D::clotheid},
                            {"lv", &D::lv},
                            {"icon", &D::icon},
                            {"hp", &D::hp},
                            {"atk", &D::atk},
                            {"matk", &D::matk},
                            {"def", &D::def},
                            {"mdef", &D::mdef},
                            {"item", &D::item},
                            {"num", &D::num},
                            {"mod", &D::mod},
                            {"off", &D::off}},
                           {{"clothename", &D::clothename}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        const int cls = row.playerclass, id = row.clotheid, lv = row.lv;
        m_classes[cls][id][lv] = std::move(row);
    }
}

const HeadWearData* CTouShiCfg::getTouShiData(int playerClass, int headwearId, int level) const {
    const HeadWearMap* cls = getTouShiByCareer(playerClass);
    if (!cls) return nullptr;
    const LevelMap* levels = ftab::find(*cls, headwearId);
    return levels ? ftab::find(*levels, level) : nullptr;
}

const CTouShiCfg::HeadWearMap* CTouShiCfg::getTouShiByCareer(int playerClass) const {
    return ftab::find(m_classes, playerClass);
}
