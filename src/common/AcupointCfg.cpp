#include "common/AcupointCfg.h"

#include "common/FeatureTable.h"

std::vector<int> splitAffectSkills(std::string_view text) {
    std::vector<int> out;
    size_t pos = 0;
    while (true) {
        const size_t hash = text.find('#', pos);
        out.push_back(
            ftab::leadingInt(text.substr(pos, hash == std::string_view::npos ? text.npos : hash - pos)));
        if (hash == std::string_view::npos) break;
        pos = hash + 1;
    }
    return out;
}

CAcupointCfg* CAcupointCfg::instance() {
    static CAcupointCfg cfg;
    return &cfg;
}

CAcupointCfg::CAcupointCfg() {
    init("PointLevel", "PointValue");
}

void CAcupointCfg::init(const char* pointGroup, const char* levelGroup) {
    if (!pointGroup) return;
    TTableGroup points;
    points.Load(pointGroup);
    const TTable* t = points.GetTable("PointLevel");
    if (!t) return;
    m_points.clear();
    {
        using D = AcupointData;
        ColumnReader<D> reader(*t, {{"camp", &D::camp}, {"point", &D::point}, {"level", &D::level}},
                               {{"name", &D::name}});
        for (int r = 1; r <= t->m_recordCount; ++r) {
            D row;
            reader.read(r, row);
            const int key = row.point;
            m_points[key] = std::move(row);
        }
    }
    if (!levelGroup) return;
    TTableGroup levels;
    levels.Load(levelGroup);
    const TTable* v = levels.GetTable("PointValue");
    if (!v) return;
    using L = AcupointLevelData;
    ColumnReader<L> reader(*v,
                           {{"pointID", &L::pointID},
                            {"level", &L::level},
                            {"p1_type", &L::p1_type},
                            {"p1_fix", &L::p1_fix},
                            {"p1_value", &L::p1_value},
                            {"p2_type", &L::p2_type},
                            {"p2_fix", &L::p2_fix},
                            {"p2_value", &L::p2_value},
                            {"point_item", &L::point_item},
                            {"effectType", &L::effectType},
                            {"fix_percent", &L::fix_percent},
                            {"fix_value", &L::fix_value}},
                           {{"skillinfo", &L::skillinfo}});
    const int cSkills = v->GetFiledIndex("affectSkill");
    for (int r = 1; r <= v->m_recordCount; ++r) {
        L row;
        reader.read(r, row);
        row.affectSkill = splitAffectSkills(v->GetFieldView(r, cSkills));
        AcupointData* point = ftab::find(m_points, row.pointID);
        if (!point) continue;  // a level of an unknown point is dropped
        const int level = row.level;
        point->levels[level] = std::move(row);
    }
}

const AcupointData* CAcupointCfg::getAcupointData(int point) const {
    return ftab::find(m_points, point);
}

const AcupointLevelData* CAcupointCfg::getAcupointLevelDataByLevel(int point, int level) const {
    const AcupointData* p = getAcupointData(point);
    return p ? ftab::find(p->levels, level) : nullptr;
}

const AcupointLevelData* CAcupointCfg::getAcupointLevelDataByItem(int point, int item) const {
    const AcupointData* p = getAcupointData(point);
    if (!p) return nullptr;
    for (const auto& [level, data] : p->levels) {
        if (data.point_item == item) return &data;
    }
    return nullptr;
}

CJewelComposeCfg* CJewelComposeCfg::instance() {
    static CJewelComposeCfg cfg;
    return &cfg;
}

CJewelComposeCfg::CJewelComposeCfg() {
    init("PointCompose");
}

void CJewelComposeCfg::init(const char* group) {
    if (!group) return;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("PointCompose");
    if (!t) return;
    m_rules.clear();
    using D = JewelComposeData;
    ColumnReader<D> reader(*t, {{"itemid", &D::itemid},
                                {"targetid", &D::targetid},
                                {"costmoney", &D::costmoney},
                                {"succ_rate", &D::succ_rate},
                                {"perfect_item", &D::perfect_item}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        m_rules[row.itemid] = row;
    }
}

const JewelComposeData* CJewelComposeCfg::getJewelComposeData(int item) const {
    return ftab::find(m_rules, item);
}
