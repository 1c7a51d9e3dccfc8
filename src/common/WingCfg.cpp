/*
 * Loads wing, wing level, gem, gem level and item combining tables, each into its own instance on
 * first use. Tables with a single key go into a map, where a repeated key keeps the last row.
 * Tables keyed by a pair go into a vector with an index of positions beside it, where a repeated
 * pair keeps finding the first row. Lookups return null on a miss and otherwise a pointer into
 * that storage, which a new init invalidates.
 */
#include "common/WingCfg.h"

#include <limits>

#include "common/FeatureTable.h"

// Splits up to four ids at underscores; a fifth and later ones are ignored. An empty text leaves
// four zeros.
void splitGetWayIds(std::string_view text, int out[4]) {
    for (int k = 0; k < 4; ++k) out[k] = 0;
    int taken = 0;
    while (!text.empty() && taken < 4) {
        const size_t cut = text.find('_');
        out[taken++] = ftab::leadingInt(text.substr(0, cut));
        // Without a further underscore the text is not shortened, so the last id is read again for
        // the remaining slots: "12_34" gives 12, 34, 34, 34. A trailing underscore empties the
        // text and ends the loop, so "12_" gives 12, 0, 0, 0. The count of taken ids is what ends
        // the loop in the first case.
        if (cut != std::string_view::npos) text.remove_prefix(cut + 1);
    }
}

CChibangCfg* CChibangCfg::instance() {
    static CChibangCfg cfg;
    return &cfg;
}

CChibangCfg::CChibangCfg() {
    init("chibang");
}

int CChibangCfg::init(const char* group) {
    if (!group) return 0;
    // The old wings are dropped before the table is opened, so after a failed reload lookups miss
    // instead of returning earlier data.
    m_wings.clear();
    using D = WingBaseData;
    return withTable(group, "chibang",
                     [&](const TTable& t) {
                         // Column positions are resolved once here and reused for each row. These
                         // columns need more than a plain copy into a field, so they are read in
                         // the row callback.
                         const int cWay = t.GetFiledIndex("getWayType_ID"),
                                   cCard = t.GetFiledIndex("card_Name");
                         const auto cGem = ftab::columns(t, "baoshi%d", 1, 10),
                                    cMin = ftab::columns(t, "levelmin_%d", 1, 10),
                                    cMax = ftab::columns(t, "levelmax_%d", 1, 10),
                                    cAmbit = ftab::columns(t, "ambitLevel_%d", 1, 10);
                         forEachRow<D>(t,
                                       {{{"chibangID", &D::chibangID},
                                         {"open", &D::open},
                                         {"getWayType", &D::getWayType},
                                         {"getWayType_Num", &D::getWayType_Num},
                                         {"vipGet", &D::vipGet},
                                         {"chibang_waiguan", &D::chibang_waiguan},
                                         {"chibang_baoshiwaiguan", &D::chibang_baoshiwaiguan},
                                         {"ambit_max", &D::ambit_max},
                                         {"baoshitest_max", &D::baoshitest_max}},
                                        {{"chibangName", &D::chibangName}}},
                                       [&](D& row, const TableRow& at) {
                                           // For type 3 the cell is a text with several ids. For
                                           // other types it is one number, which is copied to all
                                           // four slots, so a reader finds it in whichever slot it
                                           // looks at.
                                           if (row.getWayType == 3) {
                                               splitGetWayIds(at.text(cWay), row.getWayType_ID);
                                           } else {
                                               for (int& id : row.getWayType_ID) id = at.field(cWay);
                                           }
                                           // The cell holds just the file part; the folder is put
                                           // in front here, so users must not add it again. An
                                           // empty cell leaves the bare folder, not an empty
                                           // string.
                                           row.card_Name = "Icon/ZorIcon/" + std::string(at.text(cCard));
                                           // The four column lists run in parallel: index k of
                                           // baoshi, levelmin, levelmax and ambitLevel describes
                                           // the same slot.
                                           for (int k = 0; k < 10; ++k) {
                                               row.baoshi[k] = at.field(cGem[k]);
                                               row.levelmin[k] = at.field(cMin[k]);
                                               row.levelmax[k] = at.field(cMax[k]);
                                               row.ambitLevel[k] = at.field(cAmbit[k]);
                                           }
                                           const int key = row.chibangID;
                                           // Assignment replaces an earlier row with the same wing
                                           // id.
                                           m_wings[key] = std::move(row);
                                       });
                     })
               ? 1
               : 0;
}

const WingBaseData* CChibangCfg::getWingBaseCfgData(int wingId) const {
    return ftab::find(m_wings, wingId);
}

int CChibangCfg::artifactWingId(int camp) {
    // The sum is formed in 64 bits because a camp near the int limit would overflow. Camp 2 gives
    // wing 103; camp 2147483546 gives 2147483647, the largest that fits, and one more gives -1.
    const long long id = static_cast<long long>(camp) + 101;
    return id > std::numeric_limits<int>::max() ? -1 : static_cast<int>(id);
}

const WingBaseData* CChibangCfg::getArtifactWingData(int camp) const {
    const int id = artifactWingId(camp);
    // Rejects the -1 for a sum that is too large and also the negative ids that come from camps
    // below -101.
    return id < 0 ? nullptr : getWingBaseCfgData(id);
}

CChibangLevelCfg* CChibangLevelCfg::instance() {
    static CChibangLevelCfg cfg;
    return &cfg;
}

CChibangLevelCfg::CChibangLevelCfg() {
    init("chibanglevel");
}

namespace {

// Packs two ints into one key, a in the high half and b in the low half: (2, 3) becomes 2 * 2^32 +
// 3 = 8589934595. The unsigned cast of b matters, because a negative b would be sign-extended and
// overwrite the half that holds a.
int64_t pairKey(int a, int b) {
    return (static_cast<int64_t>(a) << 32) | static_cast<uint32_t>(b);
}

}  // namespace

int CChibangLevelCfg::init(const char* group) {
    if (!group) return 0;
    m_levels.clear();
    // Has to be emptied together with the vector, as its values are positions in it. With old
    // entries left, emplace would keep them and lookups would land on wrong rows or past the end.
    m_index.clear();
    using D = WingLevelData;
    return withTable(group, "chibanglevel",
                     [&](const TTable& t) {
                         const int cScale = t.GetFiledIndex("showscale");
                         forEachRow<D>(t,
                                       {{{"chibangID", &D::chibangID},
                                         {"ambit_Level", &D::ambit_Level},
                                         {"star_Num", &D::star_Num},
                                         {"demand_Level", &D::demand_Level},
                                         {"need_ItemID", &D::need_ItemID},
                                         {"need_ItemNum", &D::need_ItemNum},
                                         {"strengthen", &D::strengthen},
                                         {"intelligence", &D::intelligence},
                                         {"dexterity", &D::dexterity},
                                         {"vitality", &D::vitality},
                                         {"atk", &D::atk},
                                         {"mAtk", &D::mAtk},
                                         {"def", &D::def},
                                         {"mDef", &D::mDef},
                                         {"hp", &D::hp},
                                         {"speed", &D::speed},
                                         {"criticalValue", &D::criticalValue},
                                         {"criticalHurt", &D::criticalHurt},
                                         {"tenacity", &D::tenacity},
                                         {"pointFactor", &D::pointFactor},
                                         {"tunder", &D::tunder},
                                         {"soil", &D::soil},
                                         {"flame", &D::flame},
                                         {"wind", &D::wind},
                                         {"water", &D::water}}},
                                       [&](D& row, const TableRow& at) {
                                           // The table stores the scale in hundredths, so 85
                                           // becomes 0.85. The cast comes before the division to
                                           // keep the fraction.
                                           row.showscale = static_cast<float>(at.field(cScale)) / 100.f;
                                           // Must run before the push_back: the current size is
                                           // the position the row is about to take. Positions are
                                           // stored instead of pointers because the vector moves
                                           // its elements when it grows. For a repeated wing and
                                           // stage emplace keeps the first position, so the later
                                           // row is stored but not found by this key.
                                           m_index.emplace(pairKey(row.chibangID, row.ambit_Level),
                                                           m_levels.size());
                                           m_levels.push_back(row);
                                       });
                     })
               ? 1
               : 0;
}

const WingLevelData* CChibangLevelCfg::getWingLevelCfgData(int wingId, int stage) const {
    // Wing and stage must both match exactly; there is no fallback to a lower stage.
    const auto it = m_index.find(pairKey(wingId, stage));
    return it == m_index.end() ? nullptr : &m_levels[it->second];
}

CGemCfg* CGemCfg::instance() {
    static CGemCfg cfg;
    return &cfg;
}

CGemCfg::CGemCfg() {
    init("gem");
}

int CGemCfg::init(const char* group) {
    if (!group) return 0;
    m_gems.clear();
    // Cleared along with the gems for the same reason as in the wing level table: old positions
    // would point into the new list.
    m_index.clear();
    using D = GemData;
    return withTable(group, "gem",
                     [&](const TTable& t) {
                         const int cIcon = t.GetFiledIndex("gem_icon");
                         forEachRow<D>(t,
                                       {{{"gemID", &D::gemID},
                                         {"gemLevel", &D::gemLevel},
                                         {"demand_Level", &D::demand_Level},
                                         {"need_ItemID", &D::need_ItemID},
                                         {"need_ItemNum", &D::need_ItemNum},
                                         {"water", &D::water},
                                         {"flame", &D::flame},
                                         {"tunder", &D::tunder},
                                         {"wind", &D::wind},
                                         {"soil", &D::soil},
                                         {"pointFactor", &D::pointFactor}}},
                                       [&](D& row, const TableRow& at) {
                                           row.gem_icon = "Icon/ItemIcon/" + std::string(at.text(cIcon));
                                           // Reads the key and the position before the row is
                                           // moved in on the next line. The first row of a gem id
                                           // and level pair stays the one that is found.
                                           m_index.emplace(pairKey(row.gemID, row.gemLevel), m_gems.size());
                                           m_gems.push_back(std::move(row));
                                       });
                     })
               ? 1
               : 0;
}

const GemData* CGemCfg::getGemCfgData(int gemId, int gemLevel) const {
    const auto it = m_index.find(pairKey(gemId, gemLevel));
    // The pointer goes into the vector, so it stays good only while no init runs.
    return it == m_index.end() ? nullptr : &m_gems[it->second];
}

CGemLevelCfg* CGemLevelCfg::instance() {
    static CGemLevelCfg cfg;
    return &cfg;
}

CGemLevelCfg::CGemLevelCfg() {
    init("gemlevel");
}

int CGemLevelCfg::init(const char* group) {
    if (!group) return 0;
    m_levels.clear();
    using D = GemLevelData;
    // Rows are keyed by the total level they apply to, and a later row with the same total
    // replaces the earlier one.
    return forEachRow<D>(group, "gemlevel",
                         {{{"equipAllLevel", &D::equipAllLevel},
                           {"baseMax_HP", &D::baseMax_HP},
                           {"damage", &D::damage},
                           {"def", &D::def},
                           {"mDamage", &D::mDamage},
                           {"mDef", &D::mDef},
                           {"baseCritical_Value", &D::baseCritical_Value},
                           {"basePhysic_Res", &D::basePhysic_Res},
                           {"nextLevel", &D::nextLevel}}},
                         [&](D& row) { m_levels[row.equipAllLevel] = row; })
               ? 1
               : 0;
}

const GemLevelData* CGemLevelCfg::getGemLevelCfgData(int totalLevel) const {
    // The total is used as the key as it is. With rows for 20 and 30, a total of 25 is not rounded
    // down here, so callers must pass a level that has a row.
    return ftab::find(m_levels, totalLevel);
}

CHechengItemCfg* CHechengItemCfg::instance() {
    static CHechengItemCfg cfg;
    return &cfg;
}

CHechengItemCfg::CHechengItemCfg() {
    init("hechengitem");
}

bool CHechengItemCfg::init(const char* group) {
    if (!group) return false;
    m_combines.clear();
    using D = GemCombineData;
    // Keyed by itemID, with a repeated id keeping its last row. Unlike the other loaders here, the
    // result is passed on as a bool, not as 1 or 0.
    return forEachRow<D>(group, "hechengitem",
                         {{{"itemID", &D::itemID},
                           {"cheng_ID", &D::cheng_ID},
                           {"NeedNum", &D::NeedNum},
                           {"cai_ID1", &D::cai_ID1},
                           {"cai_ID2", &D::cai_ID2},
                           {"cai_ID3", &D::cai_ID3},
                           {"cai_ID4", &D::cai_ID4}}},
                         [&](D& row) { m_combines[row.itemID] = row; });
}

const GemCombineData* CHechengItemCfg::getCombineCfgData(int itemId) const {
    // The argument is matched against itemID, not against cheng_ID or one of the cai_ID fields.
    return ftab::find(m_combines, itemId);
}
