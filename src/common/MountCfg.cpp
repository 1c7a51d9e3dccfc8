/*
 * Loads the mount tables: mounts by level, feeding rows by id, and three further tables that share
 * one loader. MountCfg fills its two maps in its constructor and derives a few fields on the way,
 * while the enhance, level property and fuse classes hand their column lists to loadKeyed together
 * with the field that serves as key. Several of them read a table named "mount", so the group
 * passed to init decides which data they get.
 */
#include "common/MountCfg.h"

#include "common/TableColumns.h"

namespace {

// The shape of the three further tables: clear, load, rows under their key.
template <class Row>
bool loadKeyed(const char* group, const char* table, std::map<int, Row>& map,
               std::initializer_list<IntColumn<Row>> columns, int Row::*key) {
    // The null check comes before the clear, so a bad call does not cost the rows already loaded.
    if (!group) return false;
    map.clear();
    // key is a pointer to the member used as map key. Its column must also be in columns, since
    // nothing else here fills that field. A later row with the same key replaces the earlier one.
    // The list takes integer columns, so a text field would need another loader.
    return forEachRow<Row>(group, table, {columns}, [&](Row& row) { map[row.*key] = row; });
}

}  // namespace

MountCfg* MountCfg::instance() {
    static MountCfg table;
    return &table;
}

// The two loads do not depend on each other: the feeding rows are read even when the mounts fail.
// Neither outcome is reported, so a failed load shows as null from the getters.
MountCfg::MountCfg() {
    init("mount");
    initFeedMount("mount_feed");
}

// The clear ends the life of all MountData pointers handed out before, so callers must fetch them
// again after another init.
bool MountCfg::init(const char* group) {
    if (!group) return false;
    m_mounts.clear();
    using D = MountData;
    return withTable(group, "mount", [&](const TTable& t) {
        // Both cells are converted in the callback, so they are read by index and stay out of the
        // binding list.
        const int cFly = t.GetFiledIndex("isflymount");
        const int cScale = t.GetFiledIndex("scale");
        forEachRow<D>(
            t,
            {{{"mount_level", &D::mount_level},
              {"MountID", &D::MountID},
              {"starnum", &D::starnum},
              {"MountModelID", &D::MountModelID},
              {"MountHeadIco", &D::MountHeadIco},
              {"mount_item", &D::mount_item},
              {"mount_number", &D::mount_number},
              {"mount_playerlv", &D::mount_playerlv},
              {"mount_chances", &D::mount_chances},
              {"mount_chancesone", &D::mount_chancesone},
              {"mount_chancestwo", &D::mount_chancestwo},
              {"mount_chancesthree", &D::mount_chancesthree},
              {"mount_chancesfour", &D::mount_chancesfour},
              {"mount_chancesfive", &D::mount_chancesfive},
              {"mountzhufu_min", &D::mountzhufu_min},
              {"mountzhufu_max", &D::mountzhufu_max},
              {"mountluckly_max", &D::mountluckly_max},
              {"mount_times_min", &D::mount_times_min},
              {"mount_times_max", &D::mount_times_max},
              {"mount_money", &D::mount_money},
              {"damage_recover", &D::damage_recover},
              {"crit_rate", &D::crit_rate},
              {"attack_speed_rate", &D::attack_speed_rate},
              {"tough_rate", &D::tough_rate},
              {"crit_damage_rate", &D::crit_damage_rate},
              {"Atk", &D::Atk},
              {"Def", &D::Def},
              {"max_life", &D::max_life},
              {"Matk", &D::Matk},
              {"Mdef", &D::Mdef},
              {"move_speed", &D::move_speed},
              {"Point_factor", &D::Point_factor},
              {"Player_layer", &D::Player_layer},
              {"MountHeight", &D::MountHeight},
              {"Strength", &D::Strength},
              {"Intelligence", &D::Intelligence},
              {"Dexterity", &D::Dexterity},
              {"Vitality", &D::Vitality},
              {"quality", &D::quality}},
             {{"MountName", &D::MountName}, {"mount_cartoon", &D::mount_cartoon}}},
            [&](D& row, const TableRow& at) {
                // Unlike a test for non-zero, a negative cell counts as not flying.
                row.isflymount = at.field(cFly) > 0 ? 1 : 0;
                const int scale = at.field(cScale);
                // The cell is a percentage: 150 gives 1.5 and 80 gives 0.8. Zero or a negative
                // cell falls back to 1, so a blank entry does not shrink the mount to nothing.
                row.scale = scale < 1 ? 1.f : static_cast<float>(scale) / 100.f;
                // 64-bit product, clamped: data values cannot overflow the field.
                const long long total = static_cast<long long>(row.mountzhufu_max) * row.mount_number;
                // This field has no column; it is mountzhufu_max times mount_number, both already
                // filled when the callback runs. 100 times 30 gives 3000, while 100000 times 50000
                // is 5000000000, above the limit of 2147483647, and is stored as that limit. The
                // cast on the first factor matters: without it the product would overflow as int
                // before the clamp could see it.
                row.mountzhufu_total =
                    total > INT32_MAX ? INT32_MAX : (total < INT32_MIN ? INT32_MIN : static_cast<int>(total));
                const int level = row.mount_level;
                // Mounts are keyed by mount_level and not by MountID, so a second row for the same
                // level replaces the first even when its MountID differs.
                m_mounts[level] = std::move(row);
            });
    });
}

// Nothing is returned, so a null group or a missing table is silent. A null group keeps the
// present rows; otherwise they are dropped before the read.
void MountCfg::initFeedMount(const char* group) {
    if (!group) return;
    m_feeds.clear();
    using D = FeedMountData;
    forEachRow<D>(group, "mount_feed",
                  {{{"id", &D::id},
                    {"mountlevel", &D::mountlevel},
                    {"factor", &D::factor},
                    {"item", &D::item},
                    {"itemnum", &D::itemnum},
                    {"life", &D::life},
                    {"Atk", &D::Atk},
                    {"Def", &D::Def},
                    {"Matk", &D::Matk},
                    {"Mdef", &D::Mdef},
                    {"decelerate", &D::decelerate},
                    {"Immobilized", &D::Immobilized},
                    {"repel", &D::repel},
                    {"Blackout", &D::Blackout},
                    {"fighting", &D::fighting}}},
                  [&](D& row) {
                      // The key is the row's own id, not mountlevel, so several rows may share a
                      // mount level without displacing one another. emplace ignores a repeated id,
                      // the opposite of the mount table above.
                      m_feeds.emplace(row.id, row);  // the first row of an id stays
                  });
}

// The argument is a mount level. A level without a row gives null; there is no fallback to the
// nearest lower one.
const MountData* MountCfg::getMountCfgData(int level) const {
    auto it = m_mounts.find(level);
    return it == m_mounts.end() ? nullptr : &it->second;
}

// Takes the feeding row's id, so passing a mount level here would fetch an unrelated row or null.
const FeedMountData* MountCfg::getFeedMountCfgData(int id) const {
    auto it = m_feeds.find(id);
    return it == m_feeds.end() ? nullptr : &it->second;
}

// The group has to come from the caller, as the table name "mount" is the same one that MountCfg
// reads from its own group. Level is both a bound column and the key.
bool MountEnhanceCfg::init(const char* group) {
    using D = MountEnhanceData;
    return loadKeyed<D>(group, "mount", m_map,
                        {{"Level", &D::Level},
                         {"EnhanceCost", &D::EnhanceCost},
                         {"itemid", &D::itemid},
                         {"itemnumber", &D::itemnumber},
                         {"EnhanceRate", &D::EnhanceRate},
                         {"times", &D::times},
                         {"benison_Max", &D::benison_Max}},
                        &D::Level);
}

// Same path as the enhance table, with one row of bonuses per Level. The values are stored as the
// integers in the cells, with no scaling, so any conversion is left to the code that reads them.
bool MountLevelPropertyCfg::init(const char* group) {
    using D = MountLevelPropertyData;
    return loadKeyed<D>(group, "mount", m_map,
                        {{"Level", &D::Level},
                         {"Base_point", &D::Base_point},
                         {"life_recover_MaxLife", &D::life_recover_MaxLife},
                         {"damage_recover", &D::damage_recover},
                         {"hit_rate_rate", &D::hit_rate_rate},
                         {"dodge_rate", &D::dodge_rate},
                         {"block_rate", &D::block_rate},
                         {"crit_rate", &D::crit_rate},
                         {"pierce_rate", &D::pierce_rate},
                         {"attack_speed_rate", &D::attack_speed_rate},
                         {"tough_rate", &D::tough_rate},
                         {"crit_damage_rate", &D::crit_damage_rate},
                         {"block_dec_damage", &D::block_dec_damage},
                         {"coma_def_rate", &D::coma_def_rate},
                         {"hold_def_rate", &D::hold_def_rate},
                         {"silent_def_rate", &D::silent_def_rate},
                         {"move_def_rate", &D::move_def_rate},
                         {"attack", &D::attack},
                         {"defence", &D::defence},
                         {"max_life", &D::max_life},
                         {"ph_def", &D::ph_def},
                         {"fire_def", &D::fire_def},
                         {"ice_def", &D::ice_def},
                         {"elec_def", &D::elec_def},
                         {"poison_def", &D::poison_def},
                         {"move_speed", &D::move_speed},
                         {"phy_attack_rate", &D::phy_attack_rate},
                         {"fire_attack_rate", &D::fire_attack_rate},
                         {"ice_attack_rate", &D::ice_attack_rate},
                         {"elec_attack_rate", &D::elec_attack_rate},
                         {"poison_attack_rate", &D::poison_attack_rate},
                         {"phy_def_rate", &D::phy_def_rate},
                         {"fire_def_rate", &D::fire_def_rate},
                         {"ice_def_rate", &D::ice_def_rate},
                         {"elec_def_rate", &D::elec_def_rate},
                         {"poison_def_rate", &D::poison_def_rate},
                         {"treat_rate", &D::treat_rate},
                         {"treat_rate_been", &D::treat_rate_been}},
                        &D::Level);
}

// The key is the difference in level, not a level: a row with LevelDifference 3 and money 500 is
// stored under 3. A difference that has no row has no entry in the map.
bool MountFuseCfg::init(const char* group) {
    using D = MountFuseData;
    return loadKeyed<D>(group, "FusionMounts", m_map,
                        {{"LevelDifference", &D::LevelDifference}, {"money", &D::money}},
                        &D::LevelDifference);
}
