/*
 * Loads monster, NPC and scene object templates from their tables into maps keyed by id and serves
 * them by pointer. The three classes follow one path: the constructor calls init with its group
 * name, init binds columns to fields, and a callback stores the finished row. They differ in how
 * they treat a repeated id and in reporting: for monsters and NPCs the later row wins, while
 * objects keep the first and log a failed load.
 */
#include "common/MonsterCfg.h"

#include "common/TableColumns.h"
#include "common/base/Log.h"

// Construction on the first call also loads the table, so that call carries the cost of reading
// it.
MonsterCfg* MonsterCfg::instance() {
    static MonsterCfg table;
    return &table;
}

MonsterCfg::MonsterCfg() {
    init("monster");
}

// Clearing destroys the stored rows, so a MonsterData pointer obtained earlier must not be used
// after another init. A null group returns before that and changes nothing.
bool MonsterCfg::init(const char* group) {
    if (!group) return false;
    m_monsters.clear();
    using D = MonsterData;
    // The group object itself is passed here, fetched by name from the cache, where the NPC and
    // object tables pass the group's name.
    return withTable(*BinTable::GetTalbeGroup(group), "monster", [&](const TTable& t) {
        // These four cells are scaled or prefixed in the callback, so they are read by index and
        // not bound to fields.
        const int cScale = t.GetFiledIndex("modelscal");
        const int cWild = t.GetFiledIndex("wildFigure");
        const int cBorn = t.GetFiledIndex("bornsound");
        const int cDeath = t.GetFiledIndex("deathsound");
        forEachRow<D>(t,
                      {{{"id", &D::id},
                        {"animation", &D::animation},
                        {"mobhead", &D::mobhead},
                        {"level", &D::level},
                        {"exp", &D::exp},
                        {"attackSpeed", &D::attackSpeed},
                        {"attack", &D::attack},
                        {"defence", &D::defence},
                        {"max_life", &D::max_life},
                        {"ph_def", &D::ph_def},
                        {"fire_def", &D::fire_def},
                        {"ice_def", &D::ice_def},
                        {"elec_def", &D::elec_def},
                        {"poison_def", &D::poison_def},
                        {"hit_rate_rate", &D::hit_rate_rate},
                        {"dodge_rate", &D::dodge_rate},
                        {"block_rate", &D::block_rate},
                        {"crit_rate", &D::crit_rate},
                        {"coma_def_rate", &D::coma_def_rate},
                        {"hold_def_rate", &D::hold_def_rate},
                        {"silent_def_rate", &D::silent_def_rate},
                        {"move_def_rate", &D::move_def_rate},
                        {"BaseSkill_ID", &D::BaseSkill_ID},
                        {"monsterCd", &D::monsterCd},
                        {"PatrolRadius", &D::PatrolRadius},
                        {"WatchRadius", &D::WatchRadius},
                        {"FollowRadius", &D::FollowRadius},
                        {"Active", &D::Active},
                        {"droplist", &D::droplist},
                        {"faction", &D::faction},
                        {"attack_mode", &D::attack_mode},
                        {"monstertype", &D::monstertype},
                        {"isShow", &D::isShow},
                        {"fuyong", &D::fuyong},
                        {"base_point", &D::base_point}},
                       {{"name", &D::name}}},
                      [&](D& row, const TableRow& at) {
                          // The cell counts ten-thousandths: 12000 gives 1.2. The cast comes
                          // before the division, as an integer division would drop the fraction
                          // and turn 8000 into 0.
                          row.modelscal = static_cast<float>(at.field(cScale)) / 10000.f;
                          // Here the cell counts tenths, so 25 gives 2.5.
                          row.wildFigure = static_cast<float>(at.field(cWild)) / 10.f;
                          // An empty cell leaves just "Music/", so testing this string for empty()
                          // does not tell whether a sound is set.
                          row.bornsound.assign("Music/").append(at.text(cBorn));
                          row.deathsound.assign("Music/").append(at.text(cDeath));
                          const int id = row.id;
                          // A repeated id overwrites the row stored before it.
                          m_monsters[id] = std::move(row);
                      });
    });
}

// find is used because operator[] would insert an empty monster for an unknown id; the caller gets
// null and has to check for it.
const MonsterData* MonsterCfg::getMonsterCfgData(int id) const {
    auto it = m_monsters.find(id);
    return it == m_monsters.end() ? nullptr : &it->second;
}

NpcCfg* NpcCfg::instance() {
    static NpcCfg table;
    return &table;
}

NpcCfg::NpcCfg() {
    init("npc");
}

// The bound columns need no conversion, so the overload that takes the group and table names does
// the whole load and its result is returned as it is.
bool NpcCfg::init(const char* group) {
    if (!group) return false;
    m_npcs.clear();
    using D = NpcData;
    return forEachRow<D>(
        group, "npc",
        {{{"id", &D::id},
          {"animation", &D::animation},
          {"npcico", &D::npcico},
          {"collectTime", &D::collectTime},
          {"cdTime", &D::cdTime},
          {"ncphead", &D::ncphead},
          {"shopid", &D::shopid}},
         {{"name", &D::name}, {"type", &D::type}, {"commonTalk", &D::commonTalk}, {"title", &D::title}}},
        [&](D& row) {
            const int id = row.id;
            // As with monsters, the last row of an id is the one that stays.
            m_npcs[id] = std::move(row);
        });
}

const NpcData* NpcCfg::getNpcCfgData(int id) const {
    auto it = m_npcs.find(id);
    return it == m_npcs.end() ? nullptr : &it->second;
}

ObjectCfg::ObjectCfg() {
    init("object");
}

// Both failures, a null group and a table that is not found, write an error line and return false;
// the constructor drops that result, so the log is where a failed load shows.
bool ObjectCfg::init(const char* group) {
    Log* log = Log::GetInstance();
    if (!group) {
        log->error_out("ObjectCfg::init false pszItemCfgName=NULL");
        return false;
    }
    using D = ObjectData;
    const bool found =
        forEachRow<D>(group, "object",
                      {{{"icon", &D::icon},
                        {"id", &D::id},
                        {"type", &D::type},
                        {"animation", &D::animation},
                        {"param1", &D::param1},
                        {"param2", &D::param2},
                        {"param3", &D::param3},
                        {"param4", &D::param4},
                        {"minimapshow", &D::minimapshow}},
                       {{"name", &D::name}}},
                      [&](D& row) {
                          // The key is copied out first, so it does not depend on the row that is
                          // being moved into the map.
                          const int id = row.id;
                          m_objects.emplace(id, std::move(row));  // the first row of an id stays
                      });
    if (!found) log->error_out("ObjectCfg::init false GetTable pszItemCfgName[%s]", group);
    return found;
}

// Returns null for an unknown id; the pointer refers to the row inside the map, which the caller
// does not own.
const ObjectData* ObjectCfg::findObjectDataByID(int id) const {
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : &it->second;
}
