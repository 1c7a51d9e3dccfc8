/*
 * Reads six config tables into memory and answers lookups on them by map, row number or faction.
 * Each class is a function-local static built on the first call of its accessor; five load in
 * their constructor, while the team list stays empty until its init is called. The constructors
 * ignore the load result, so a table that could not be loaded shows only as lookups that find
 * nothing. Field bosses also draw on MonsterCfg, which their loader reaches through its singleton.
 * Lookups that return a pointer point into the container, so a reload that clears it leaves
 * earlier pointers dangling.
 */
#include "common/DungeonCfg.h"

#include "common/FeatureTable.h"
#include "common/MonsterCfg.h"

TeamNotifyCfg* TeamNotifyCfg::Instance() {
    static TeamNotifyCfg cfg;
    return &cfg;
}

void TeamNotifyCfg::init() {
    // Rows are appended below without a clear, so without this guard a second call would list each
    // map twice.
    if (!m_maps.empty()) return;
    struct Row {
        int mapid;
    };
    forEachRow<Row>("zuduifb", "zuduiid", {{{"mapid", &Row::mapid}}},
                    [&](const Row& row) { m_maps.push_back(row.mapid); });
}

int TeamNotifyCfg::MapIDIsInCfg(int mapId) const {
    for (int m : m_maps) {
        if (m == mapId) return 1;
    }
    return 0;
}

CInstance_itemmap* CInstance_itemmap::instance() {
    static CInstance_itemmap cfg;
    return &cfg;
}

CInstance_itemmap::CInstance_itemmap() {
    init("instance_itemmap");
}

bool CInstance_itemmap::init(const char* group) {
    // A null group returns before the clear and keeps the rows already held, while a named group
    // whose table is not found leaves the map empty.
    if (!group) return false;
    m_maps.clear();
    using D = ItemMapData;
    return forEachRow<D>(group, "instance_itemmap",
                         {{{"mapid", &D::mapid},
                           {"qianzhi", &D::qianzhi},
                           {"needitem", &D::needitem},
                           {"count", &D::count},
                           {"boss", &D::boss}}},
                         [&](const D& row) { m_maps[row.mapid] = row; });
}

const ItemMapData* CInstance_itemmap::getItemMapData(int mapId) const {
    return ftab::find(m_maps, mapId);
}

CDungeonschallengeCfg* CDungeonschallengeCfg::instance() {
    static CDungeonschallengeCfg cfg;
    return &cfg;
}

CDungeonschallengeCfg::CDungeonschallengeCfg() {
    Init("dungeonschallenge");
}

void CDungeonschallengeCfg::Init(const char* group) {
    // Cleared before the null check, so a null group empties this list instead of keeping the old
    // rows.
    m_rows.clear();
    if (!group) return;
    using D = DungeonschallengeData;
    withTable(group, "dungeonschallenge", [&](const TTable& t) {
        // Column numbers are looked up once for the table, not again for each row. They start at
        // name 1 but index 0, so "first_item3Id" ends up in first_itemId[2].
        const auto cId = ftab::columns(t, "first_item%dId", 1, 4),
                   cNum = ftab::columns(t, "first_item%dNum", 1, 4);
        forEachRow<D>(
            t, {{{"id", &D::id}, {"every_itemId", &D::every_itemId}, {"every_itemNum", &D::every_itemNum}}},
            [&](D& row, const TableRow& at) {
                for (int k = 0; k < 4; ++k) {
                    row.first_itemId[k] = at.field(cId[k]);
                    row.first_itemNum[k] = at.field(cNum[k]);
                }
                m_rows.push_back(row);
            });
    });
}

const DungeonschallengeData* CDungeonschallengeCfg::GetDungeonschallengeDataByMapId(int mapId) const {
    // Scans in load order, so the first of several rows with the same id wins.
    for (const DungeonschallengeData& d : m_rows) {
        if (d.id == mapId) return &d;
    }
    return nullptr;
}

CJiangHuCfg* CJiangHuCfg::instance() {
    static CJiangHuCfg cfg;
    return &cfg;
}

CJiangHuCfg::CJiangHuCfg() {
    init("jianghumingxiu");
}

int CJiangHuCfg::init(const char* group) {
    if (!group) return 0;
    m_rows.clear();
    using D = JiangHuData;
    // Keyed by row number and not by task, so rows that share a task or a dungeon map are all kept
    // in table order.
    return forEachRow<D>(group, "jianghumingxiu",
                         {{{"taskID", &D::taskID},
                           {"task2ID", &D::task2ID},
                           {"level", &D::level},
                           {"camp", &D::camp},
                           {"carbon", &D::carbon}}},
                         [&](const D& row, const TableRow& at) { m_rows[at.index] = row; })
               ? 1
               : 0;
}

int CJiangHuCfg::getTaskbyCopyMap(int mapId) const {
    // The map walks in ascending row number: if rows 3 and 7 both name the map, row 3 gives the
    // answer. A matching row whose task2ID is 0 looks the same to the caller as no match.
    for (const auto& [row, d] : m_rows) {
        if (d.carbon == mapId) return d.task2ID;
    }
    return 0;
}

FieldBossConfig* FieldBossConfig::instance() {
    static FieldBossConfig cfg;
    return &cfg;
}

FieldBossConfig::FieldBossConfig() {
    init("monsteryewai", "monster");
}

bool FieldBossConfig::init(const char* group, const char* monsterGroup) {
    // Both names are checked before the clear, so a null in either one keeps the bosses already
    // loaded.
    if (!group || !monsterGroup) return false;
    m_bosses.clear();
    using D = FieldBossData;
    const bool found = withTable(group, group, [&](const TTable& t) {
        const int cX = t.GetFiledIndex("bossx"), cY = t.GetFiledIndex("bossy");
        const auto cTime = ftab::columns(t, "timeshuaxin%d", 1, 8);
        forEachRow<D>(
            t,
            {{{"monsterid", &D::monsterid},
              {"bossicon", &D::bossicon},
              {"bossmapid", &D::bossmapid},
              {"item1", &D::item1},
              {"item2", &D::item2},
              {"item3", &D::item3},
              {"item4", &D::item4},
              {"type", &D::type}},
             {{"bosstips", &D::bosstips}, {"bossequip", &D::bossequip}, {"bossbaowu", &D::bossbaowu}}},
            [&](D& row, const TableRow& at) {
                row.bossPos = eng::Point(static_cast<float>(at.field(cX)), static_cast<float>(at.field(cY)));
                // Zero cells are appended too, which keeps positions tied to columns:
                // "timeshuaxin3" is entry 2.
                for (int c : cTime) row.refreshTimes.push_back(at.field(c));
                m_bosses[at.index] = std::move(row);
            });
    });
    if (!found) return false;
    // Names and levels come from the monster table.
    if (!withTable(monsterGroup, monsterGroup, [](const TTable&) {})) return false;
    // The check above only tests that the monster table can be found; the values themselves are
    // read through MonsterCfg.
    MonsterCfg* cfg = MonsterCfg::instance();
    for (auto& [row, boss] : m_bosses) {
        // A boss whose monsterid is unknown there keeps level 0 and an empty name, and init still
        // returns true.
        if (const MonsterData* m = cfg->getMonsterCfgData(boss.monsterid)) {
            boss.bossLevel = m->level;
            boss.bossName = m->name;
        }
    }
    return true;
}

const FieldBossData* FieldBossConfig::getBossCfgData(int rowNumber) const {
    return ftab::find(m_bosses, rowNumber);
}

FactionCfg* FactionCfg::instance() {
    static FactionCfg cfg;
    return &cfg;
}

FactionCfg::FactionCfg() {
    init("faction");
}

bool FactionCfg::init(const char* group) {
    if (!group) return false;
    m_factions.clear();
    return withTable(group, "faction", [&](const TTable& t) {
        // The position in this list is the target number that getFactionNexus takes, so reordering
        // the names would change the meaning of every stored relation.
        static const char* const kTargets[] = {"tianji", "xuanzong", "normal_monster", "shouhu_monster"};
        int columns[4];
        for (int k = 0; k < 4; ++k) columns[k] = t.GetFiledIndex(kTargets[k]);
        forEachRow<FactionData>(t, {}, [&](FactionData& f, const TableRow& at) {
            // Row numbers start at 1 and factions at 0, so the first row is faction 0. The map key
            // below must use the same shift.
            f.faction = at.index - 1;
            for (int k = 0; k < 4; ++k) f.relations[k] = {k, at.field(columns[k])};
            m_factions[at.index - 1] = std::move(f);
        });
    });
}

// For example, (0, 2) reads the "normal_monster" cell of the first row. A stored relation of 0
// cannot be told apart from a missing entry.
int FactionCfg::getFactionNexus(int faction, int target) const {
    const FactionData* f = ftab::find(m_factions, faction);
    if (!f) return 0;
    const NexusData* n = ftab::find(f->relations, target);
    return n ? n->relation : 0;
}
