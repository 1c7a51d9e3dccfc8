/*
 * Loads acupoints, their levels and the gem composition rules into maps when the two singletons
 * are first used, then answers lookups from those maps. Levels are stored inside their point, so
 * the points must be read before the levels. The lookups return pointers into the maps, or null
 * when nothing matches; loading a table again invalidates the pointers handed out before.
 */
#include "common/AcupointCfg.h"

#include "common/FeatureTable.h"

std::vector<int> splitAffectSkills(std::string_view text) {
    std::vector<int> out;
    size_t pos = 0;
    // Each pass takes one piece, and the piece after the last '#' is added too, even when empty:
    // "12#" gives {12, 0}.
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
    using D = AcupointData;
    // The old points are cleared only once the table has been found, so a missing table leaves
    // them in place. Clearing them also drops their levels, which the second table then has to
    // fill in again.
    const bool found = withTable(pointGroup, "PointLevel", [&](const TTable& t) {
        m_points.clear();
        forEachRow<D>(
            t, {{{"camp", &D::camp}, {"point", &D::point}, {"level", &D::level}}, {{"name", &D::name}}},
            [&](D& row) {
                const int key = row.point;
                // A later row with the same point number replaces the earlier one.
                m_points[key] = std::move(row);
            });
    });
    if (!found || !levelGroup) return;
    using L = AcupointLevelData;
    withTable(levelGroup, "PointValue", [&](const TTable& v) {
        const int cSkills = v.GetFiledIndex("affectSkill");
        forEachRow<L>(v,
                      {{{"pointID", &L::pointID},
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
                       {{"skillinfo", &L::skillinfo}}},
                      [&](L& row, const TableRow& at) {
                          // This column holds a list in text form, so it is read through its
                          // column index instead of the field map above.
                          row.affectSkill = splitAffectSkills(at.text(cSkills));
                          AcupointData* point = ftab::find(m_points, row.pointID);
                          if (!point) return;  // a level of an unknown point is dropped
                          const int level = row.level;
                          point->levels[level] = std::move(row);
                      });
    });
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
    // The map is ordered by level, so the first match is the lowest one: if levels 3 and 5 both
    // name the gem, level 3 is returned.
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
    using D = JewelComposeData;
    withTable(group, "PointCompose", [&](const TTable& t) {
        m_rules.clear();
        forEachRow<D>(t,
                      {{{"itemid", &D::itemid},
                        {"targetid", &D::targetid},
                        {"costmoney", &D::costmoney},
                        {"succ_rate", &D::succ_rate},
                        {"perfect_item", &D::perfect_item}}},
                      [&](const D& row) { m_rules[row.itemid] = row; });
    });
}

const JewelComposeData* CJewelComposeCfg::getJewelComposeData(int item) const {
    return ftab::find(m_rules, item);
}
