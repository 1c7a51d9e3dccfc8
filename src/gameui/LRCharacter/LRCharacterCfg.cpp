/*
 * Loads three configuration tables and answers lookups in them: the dungeons of a group, a
 * question for a heart talk, and the talk rule for a hero's level. Each table is a single object
 * that reads its rows when instance() is first called and keeps them in memory. Its Init empties
 * the old rows before reading, so pointers handed out earlier don't survive another Init. The two
 * lookups by axes scan rows in table order and take the first that fits, which makes the order of
 * rows part of the data's meaning.
 */
#include "gameui/LRCharacter/LRCharacterCfg.h"

#include <cstdlib>
#include <utility>

#include "BaseModule/Scenario/PlayBook.h"
#include "common/FeatureTable.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"

// ---- petxgfb ----

CLRCharacterFBCfg* CLRCharacterFBCfg::instance() {
    static CLRCharacterFBCfg cfg;
    return &cfg;
}

CLRCharacterFBCfg::CLRCharacterFBCfg() {
    Init("petxgfb");
}

void CLRCharacterFBCfg::Init(const char* group) {
    if (!group) return;
    m_groups.clear();
    using D = LRCharacterFBData;
    forEachRow<D>(
        group, "petxgfb",
        {{{"flagtype", &D::flagtype}, {"instanceid", &D::instanceid}}, {{"mapname", &D::mapname}}},
        [&](D& row) {
            // The axis requirements are not columns of this table but are joined in from the map
            // settings, so those must be readable when this table is first used.
            if (const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(row.instanceid)) {
                row.petcharacter1 = map->petcharacter1;
                row.petcharacter2 = map->petcharacter2;
            }
            // The key is taken before the row is moved into the list.
            const int key = row.flagtype;
            m_groups[key].push_back(std::move(row));
        });
}

const std::vector<LRCharacterFBData>* CLRCharacterFBCfg::getLRCharacterFBData(int group) const {
    // Callers must expect null for a group without rows.
    return ftab::find(m_groups, group);
}

// ---- petmrtx ----

CLRCharacterMRTXCfg* CLRCharacterMRTXCfg::instance() {
    static CLRCharacterMRTXCfg cfg;
    return &cfg;
}

CLRCharacterMRTXCfg::CLRCharacterMRTXCfg() {
    Init("petmrtx");
}

void CLRCharacterMRTXCfg::Init(const char* group) {
    if (!group) return;
    m_rows.clear();
    using D = LRCharacterMRTXData;
    withTable(group, "petmrtx", [&](const TTable& t) {
        // The columns problem1 to problem10 are resolved once for the table, not for each row.
        const auto problems = ftab::columns(t, "problem%d", 1, 10);
        forEachRow<D>(t,
                      {{{"petcharacter1", &D::petcharacter1},
                        {"petcharacter2", &D::petcharacter2},
                        {"petlove", &D::petlove}}},
                      [&](D& row, const TableRow& at) {
                          for (int column : problems)
                              if (const int id = at.field(column)) row.problems.push_back(id);
                          m_rows.push_back(std::move(row));
                      });
    });
}

int CLRCharacterMRTXCfg::getProblem(int axis1, int axis2, int affection) const {
    const int a1 = truncateToward0(axis1, 100), a2 = truncateToward0(axis2, 100),
              love = truncateToward0(affection, 100);
    for (const LRCharacterMRTXData& row : m_rows) {
        // Each threshold of the row must be at or below the truncated value. With truncated values
        // 200, 100 and 300, a row asking 100, 100, 300 fits and one asking 300, 0, 0 does not.
        if (row.petcharacter1 > a1 || row.petcharacter2 > a2 || row.petlove > love) continue;
        // The first fitting row decides, even when it lists no question; later rows are not tried.
        // This also keeps the remainder below from dividing by zero.
        if (row.problems.empty()) return 0;
        // lrand48 is never negative, so the remainder is a valid index: 7 with three questions
        // picks index 1.
        const unsigned long pick = static_cast<unsigned long>(lrand48()) % row.problems.size();
        return row.problems[pick];
    }
    return 0;
}

// ---- pettxjl ----

CLRCharacterTXJLCfg* CLRCharacterTXJLCfg::instance() {
    static CLRCharacterTXJLCfg cfg;
    return &cfg;
}

CLRCharacterTXJLCfg::CLRCharacterTXJLCfg() {
    Init("pettxjl");
}

void CLRCharacterTXJLCfg::Init(const char* group) {
    if (!group) return;
    m_levels.clear();
    using D = CLRCharacterTXJLData;
    forEachRow<D>(group, "pettxjl",
                  {{{"playerlevel", &D::playerlevel},
                    {"petcharacter1", &D::petcharacter1},
                    {"petcharacter2", &D::petcharacter2},
                    {"max_talk_time", &D::max_talk_time},
                    {"Buy_Price", &D::Buy_Price},
                    {"item1", &D::item1},
                    {"number1", &D::number1},
                    {"item2", &D::item2},
                    {"number2", &D::number2},
                    {"buff1", &D::buff1},
                    {"buff2", &D::buff2}}},
                  [&](D& row) {
                      // Several rows can share a level; they stay in table order, on which GetData
                      // depends.
                      const int key = row.playerlevel;
                      m_levels[key].push_back(row);
                  });
}

const CLRCharacterTXJLData* CLRCharacterTXJLCfg::GetData(int heroLevel, int axis1, int axis2) const {
    // The level is truncated in steps of 10 before the lookup, so only rows whose playerlevel
    // equals such a truncated value can be found.
    const auto* rows = ftab::find(m_levels, truncateToward0(heroLevel, 10));
    if (!rows) return nullptr;
    const int a1 = truncateToward0(axis1, 100), a2 = truncateToward0(axis2, 100);
    for (const CLRCharacterTXJLData& row : *rows)
        if (row.petcharacter1 >= a1 && row.petcharacter2 >= a2) return &row;
    // Null tells UpdateData to keep the rule it already has.
    return nullptr;
}
