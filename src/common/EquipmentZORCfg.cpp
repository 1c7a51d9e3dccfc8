/*
 * Loads the strengthen and refine tables into two maps with pair keys and serves exact-match
 * lookups on them. The first GetInstance call builds the object, whose constructor runs both
 * loaders; each gets its table from upgradeTable, which logs why none was found. The constructor
 * drops the result of init, so after a failed load the lookups just return null. The loaders add
 * to the maps without clearing them, so loading again replaces rows with equal keys and keeps the
 * others.
 */
#include "common/EquipmentZORCfg.h"

#include "common/BinTable.h"
#include "common/TableColumns.h"
#include "common/base/Log.h"

CEquipmentZORCfg* CEquipmentZORCfg::GetInstance() {
    static CEquipmentZORCfg cfg;
    return &cfg;
}

CEquipmentZORCfg::CEquipmentZORCfg() {
    init("equipmentenhance", "equipmentrefine");
}

bool CEquipmentZORCfg::init(const char* enhanceGroup, const char* refineGroup) {
    // The order matters on failure: without the enhance table the refine table is not even tried,
    // so refine lookups find nothing either.
    if (!LoadEnhanceCfg(enhanceGroup)) return false;
    return LoadRefineCfg(refineGroup);
}

namespace {

// The cached group's table of the group's own name, with the loader's log lines.
const TTable* upgradeTable(const char* groupName) {
    // A null name becomes an empty one, which skips the group lookup and ends in the same logged
    // failure as an unknown group.
    const std::string name = groupName ? groupName : "";
    TTableGroup* group = name.empty() ? nullptr : BinTable::GetTalbeGroup(name);
    // A group without tables counts as a failure here, before a table is asked for by name.
    if (!group || group->GetTableCount() == 0) {
        Log::GetInstance()->error_out("CEquipmentCfg::LoadCfg false GetTalbeGroup pszItemCfgName[%s]",
                                      name.c_str());
        return nullptr;
    }
    const TTable* table = group->GetTable(name);
    if (!table)
        Log::GetInstance()->error_out("CEquipmentCfg::LoadCfg false GetTable pszItemCfgName[%s]",
                                      name.c_str());
    return table;
}

}  // namespace

bool CEquipmentZORCfg::LoadEnhanceCfg(const char* groupName) {
    const TTable* table = upgradeTable(groupName);
    // From here on the result is true even if the table has no rows; false means only that the
    // table was not found.
    if (!table) return false;
    using R = SEquipmentEnhanceZOR;
    forEachRow<R>(*table,
                  {{{"Level", &R::Level},
                    {"Equipment_Type", &R::Equipment_Type},
                    {"EnhanceCost", &R::EnhanceCost},
                    {"itemid", &R::itemid},
                    {"itemnumber", &R::itemnumber},
                    {"equip_qianghua", &R::equip_qianghua},
                    {"equip_nextqianghua", &R::equip_nextqianghua},
                    {"zhufu_min", &R::zhufu_min},
                    {"zhufu_max", &R::zhufu_max},
                    {"luckly_max", &R::luckly_max},
                    {"extra_times_min", &R::extra_times_min},
                    {"extra_times_max", &R::extra_times_max},
                    {"Atk_Delay", &R::Atk_Delay},
                    {"AtkPower_Factor", &R::AtkPower_Factor},
                    {"DefClass_Factor", &R::DefClass_Factor},
                    {"MaxHP_Factor", &R::MaxHP_Factor},
                    {"PhysicRes_Factor", &R::PhysicRes_Factor},
                    {"FireRes_Factor", &R::FireRes_Factor},
                    {"Strength_Factor", &R::Strength_Factor},
                    {"Dexterity_Factor", &R::Dexterity_Factor},
                    {"Intelligence_Factor", &R::Intelligence_Factor},
                    {"Vitality_Factor", &R::Vitality_Factor},
                    {"CriticalValue_Factor", &R::CriticalValue_Factor},
                    {"CriticalHurt_Factor", &R::CriticalHurt_Factor},
                    {"HasteValue_Factor", &R::HasteValue_Factor},
                    {"ToughValue_Factor", &R::ToughValue_Factor},
                    {"Point_factor", &R::Point_factor}},
                   {{"LvUp_Message", &R::LvUp_Message}}},
                  [&](R& row) {
                      // Derived once at load, before the row is copied into the map: 3 items a try
                      // and at most 5 tries give 15.
                      row.materialTotal = row.itemnumber * row.extra_times_max;
                      // When two rows share level and slot type, the one read later replaces the
                      // earlier.
                      m_enhance[{row.Level, row.Equipment_Type}] = row;
                  });
    return true;
}

bool CEquipmentZORCfg::LoadRefineCfg(const char* groupName) {
    const TTable* table = upgradeTable(groupName);
    if (!table) return false;
    // A flat row for reading: the material cells are bound to plain int members here because the
    // target struct keeps its materials in a map, and the callback then moves them over.
    struct Cells {
        int itemID, refineLevel, money, damage, mdamage, def, mdef, critical, tenacity;
        int id1, num1, id2, num2, id3, num3, id4, num4;
    };
    using R = Cells;
    forEachRow<R>(*table,
                  {{{"itemID", &R::itemID},
                    {"refineLevel", &R::refineLevel},
                    {"money", &R::money},
                    {"Damage_Probability", &R::damage},
                    {"Mdamage_Probability", &R::mdamage},
                    {"Def_Probability", &R::def},
                    {"Mdef_Probability", &R::mdef},
                    {"BaseCritical", &R::critical},
                    {"Tenacity", &R::tenacity},
                    {"con1_ID", &R::id1},
                    {"con1_Num", &R::num1},
                    {"con2_ID", &R::id2},
                    {"con2_Num", &R::num2},
                    {"con3_ID", &R::id3},
                    {"con3_Num", &R::num3},
                    {"con4_ID", &R::id4},
                    {"con4_Num", &R::num4}}},
                  [&](const R& c) {
                      // Creates the entry or reuses the one already under this key; the assignment
                      // below overwrites it whole, old materials included.
                      SEquipmentRefineZOR& row = m_refine[{c.itemID, c.refineLevel}];
                      // The values are matched by position, so they must follow the member order
                      // of SEquipmentRefineZOR. Nearly all are int, so swapping two members there
                      // would still compile and put values in the wrong fields.
                      row = SEquipmentRefineZOR{c.itemID, c.refineLevel, c.money,    c.damage,   c.mdamage,
                                                c.def,    c.mdef,        c.critical, c.tenacity, {}};
                      // Column numbers start at 1 and slots at 0, so "con1" fills slot 0. Slots
                      // are written even when their cells are 0, so readers must expect entries
                      // with id or count 0.
                      row.materials[0] = {c.id1, c.num1};
                      row.materials[1] = {c.id2, c.num2};
                      row.materials[2] = {c.id3, c.num3};
                      row.materials[3] = {c.id4, c.num4};
                  });
    return true;
}

const SEquipmentEnhanceZOR* CEquipmentZORCfg::GetByLevel(int level, int slotType) const {
    // Only the exact pair matches, with no fallback to a lower level. The class never erases rows,
    // so a returned pointer stays valid while the object lives, though a reload can change the row
    // behind it.
    auto it = m_enhance.find({level, slotType});
    return it == m_enhance.end() ? nullptr : &it->second;
}

const SEquipmentRefineZOR* CEquipmentZORCfg::GetEquipRefineData(int itemId, int refineLevel) const {
    // A refine row found here can likewise be rewritten by a reload, which also replaces its
    // materials, so references to single materials should not be kept across one.
    auto it = m_refine.find({itemId, refineLevel});
    return it == m_refine.end() ? nullptr : &it->second;
}

int CEquipmentZORCfg::maxEnhanceLevel() const {
    // Starting from 0 gives the result for an empty table. The maximum runs over all slot types
    // together: with keys (9, 1) and (12, 2) it is 12, yet GetByLevel(12, 1) is null.
    int top = 0;
    for (const auto& [key, row] : m_enhance)
        if (key.first > top) top = key.first;
    return top;
}
