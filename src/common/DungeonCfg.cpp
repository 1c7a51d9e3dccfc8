#include "common/DungeonCfg.h"

#include "common/FeatureTable.h"
#include "common/MonsterCfg.h"

TeamNotifyCfg* TeamNotifyCfg::Instance() {
    static TeamNotifyCfg cfg;
    return &cfg;
}

void TeamNotifyCfg::init() {
    if (!m_maps.empty()) return;
    TTableGroup tables;
    tables.Load("zuduifb");
    const TTable* t = tables.GetTable("zuduiid");
    if (!t) return;
    const int cMap = t->GetFiledIndex("mapid");
    for (int r = 1; r <= t->m_recordCount; ++r) m_maps.push_back(t->GetField(r, cMap));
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
    if (!group) return false;
    m_maps.clear();
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("instance_itemmap");
    if (!t) return false;
    using D = ItemMapData;
    ColumnReader<D> reader(*t, {{"mapid", &D::mapid},
                                {"qianzhi", &D::qianzhi},
                                {"needitem", &D::needitem},
                                {"count", &D::count},
                                {"boss", &D::boss}});
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        m_maps[row.mapid] = row;
    }
    return true;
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
    m_rows.clear();
    if (!group) return;
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("dungeonschallenge");
    if (!t) return;
    using D = DungeonschallengeData;
    ColumnReader<D> reader(
        *t, {{"id", &D::id}, {"every_itemId", &D::every_itemId}, {"every_itemNum", &D::every_itemNum}});
    const auto cId = ftab::columns(*t, "first_item%dId", 1, 4),
               cNum = ftab::columns(*t, "first_item%dNum", 1, 4);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D row;
        reader.read(r, row);
        for (int k = 0; k < 4; ++k) {
            row.first_itemId[k] = t->GetField(r, cId[k]);
            row.first_itemNum[k] = t->GetField(r, cNum[k]);
        }
        m_rows.push_back(row);
    }
}

const DungeonschallengeData* CDungeonschallengeCfg::GetDungeonschallengeDataByMapId(int mapId) const {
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
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("jianghumingxiu");
    if (!t) return 0;
    using D = JiangHuData;
    ColumnReader<D> reader(*t, {{"taskID", &D::taskID},
                                {"task2ID", &D::task2ID},
                                {"level", &D::level},
                                {"camp", &D::camp},
                                {"carbon", &D::carbon}});
    for (int r = 1; r <= t->m_recordCount; ++r) reader.read(r, m_rows[r]);
    return 1;
}

int CJiangHuCfg::getTaskbyCopyMap(int mapId) const {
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
    if (!group || !monsterGroup) return false;
    m_bosses.clear();
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable(group);
    if (!t) return false;
    using D = FieldBossData;
    ColumnReader<D> reader(
        *t,
        {{"monsterid", &D::monsterid},
         {"bossicon", &D::bossicon},
         {"bossmapid", &D::bossmapid},
         {"item1", &D::item1},
         {"item2", &D::item2},
         {"item3", &D::item3},
         {"item4", &D::item4},
         {"type", &D::type}},
        {{"bosstips", &D::bosstips}, {"bossequip", &D::bossequip}, {"bossbaowu", &D::bossbaowu}});
    const int cX = t->GetFiledIndex("bossx"), cY = t->GetFiledIndex("bossy");
    const auto cTime = ftab::columns(*t, "timeshuaxin%d", 1, 8);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        D& row = m_bosses[r];
        reader.read(r, row);
        row.bossPos =
            eng::Point(static_cast<float>(t->GetField(r, cX)), static_cast<float>(t->GetField(r, cY)));
        for (int c : cTime) row.refreshTimes.push_back(t->GetField(r, c));
    }
    // Names and levels come from the monster table.
    TTableGroup monsters;
    monsters.Load(monsterGroup);
    if (!monsters.GetTable(monsterGroup)) return false;
    MonsterCfg* cfg = MonsterCfg::instance();
    for (auto& [row, boss] : m_bosses) {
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
    TTableGroup tables;
    tables.Load(group);
    const TTable* t = tables.GetTable("faction");
    if (!t) return false;
    static const char* const kTargets[] = {"tianji", "xuanzong", "normal_monster", "shouhu_monster"};
    int columns[4];
    for (int k = 0; k < 4; ++k) columns[k] = t->GetFiledIndex(kTargets[k]);
    for (int r = 1; r <= t->m_recordCount; ++r) {
        FactionData& f = m_factions[r - 1];
        f.faction = r - 1;
        for (int k = 0; k < 4; ++k) f.relations[k] = {k, t->GetField(r, columns[k])};
    }
    return true;
}

int FactionCfg::getFactionNexus(int faction, int target) const {
    const FactionData* f = ftab::find(m_factions, faction);
    if (!f) return 0;
    const NexusData* n = ftab::find(f->relations, target);
    return n ? n->relation : 0;
}
