/*
 * Loads the magic-weapon levels, the magic cards and the recast settings from binary tables and
 * keeps them in memory for the rest of the game. Each config is a singleton whose constructor
 * calls init, so the first call to instance does the loading. The lookups scan the rows in table
 * order and hand out pointers that the config still owns. Calling init again frees those rows, so
 * pointers obtained earlier must not be used after a reload.
 */
#include "gameui/MagicSystem/MagicConfig.h"

#include <cstdio>

#include "common/BinTable.h"

namespace {

// Builds the name of a numbered column: "Passive_skills%d" with 3 gives "Passive_skills3". The
// format must hold exactly one int placeholder; a name over 31 characters would be cut off.
std::string column(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

}  // namespace

CMagicWeaponConfig::CMagicWeaponConfig() {
    init();
}

CMagicWeaponConfig::~CMagicWeaponConfig() {
    for (CMagicWeaponData* r : m_rows) delete r;
}

CMagicWeaponConfig* CMagicWeaponConfig::instance() {
    static CMagicWeaponConfig s;
    return &s;
}

// Can be run again: the old rows and the highest level are cleared first. If the sheet is missing,
// the config stays empty with a maximum level of 0.
void CMagicWeaponConfig::init() {
    for (CMagicWeaponData* r : m_rows) delete r;
    m_rows.clear();
    m_maxLevel = 0;
    // The group is read once; its memory goes when loading ends.
    TTableGroup group;
    group.Load("fabao");
    const TTable* t = group.GetTable("Sheet1");
    if (!t) return;
    // Column numbers are resolved once here, so the row loop does not have to build and search
    // eight names for each record.
    int skillCols[8];
    for (int n = 1; n <= 8; ++n) skillCols[n - 1] = t->GetFiledIndex(column("Passive_skills%d", n));
    m_rows.reserve(static_cast<size_t>(t->m_recordCount));
    // Records are numbered from 1, so the last one equals m_recordCount. That number also becomes
    // the row's id.
    for (int r = 1; r <= t->m_recordCount; ++r) {
        // Each row is allocated on its own, so its address stays valid while the vector grows.
        auto* d = new CMagicWeaponData;
        d->id = r;
        d->level = t->GetField(r, "level");
        d->icon = t->GetField(r, "icon");
        d->exp = t->GetField(r, "exp");
        d->atk = t->GetField(r, "atk");
        d->def = t->GetField(r, "def");
        d->hp = t->GetField(r, "hp");
        d->attribute4 = t->GetField(r, "attribute4");
        d->attack = t->GetField(r, "attack");
        d->probability = t->GetField(r, "probability");
        d->quantity = t->GetField(r, "quantity");
        d->hide = t->GetField(r, "hide");
        d->next_level = t->GetField(r, "next_level");
        d->name = t->GetFieldString(r, "name");
        for (int n = 0; n < 8; ++n) d->Passive_skills[n] = t->GetField(r, skillCols[n]);
        if (d->level > m_maxLevel) m_maxLevel = d->level;
        m_rows.push_back(d);
    }
}

// Returns the first row with this level, or null if the table has none; callers must check.
CMagicWeaponData* CMagicWeaponConfig::getDataByLevel(int level) const {
    for (CMagicWeaponData* r : m_rows)
        if (r->level == level) return r;
    return nullptr;
}

CMagicWeaponData* CMagicWeaponConfig::getDataByID(int id) const {
    for (CMagicWeaponData* r : m_rows)
        if (r->id == id) return r;
    return nullptr;
}

CMagicCardConfig::CMagicCardConfig() {
    init();
}

CMagicCardConfig::~CMagicCardConfig() {
    for (CMagicCardData* r : m_rows) delete r;
    delete m_recast;
}

CMagicCardConfig* CMagicCardConfig::instance() {
    static CMagicCardConfig s;
    return &s;
}

// Reloads the cards and then the recast settings. The two parts are independent: a missing card
// sheet leaves the card list empty but does not stop the recast sheet from being read.
void CMagicCardConfig::init() {
    for (CMagicCardData* r : m_rows) delete r;
    m_rows.clear();
    {
        // The inner block ends the life of this group before the recast table is loaded, so both
        // are not held in memory at once.
        TTableGroup group;
        group.Load("fabaokapian");
        if (const TTable* t = group.GetTable("Sheet1")) {
            m_rows.reserve(static_cast<size_t>(t->m_recordCount));
            for (int r = 1; r <= t->m_recordCount; ++r) {
                auto* d = new CMagicCardData;
                d->ID = t->GetField(r, "ID");
                d->level = t->GetField(r, "level");
                d->icon = t->GetField(r, "icon");
                d->trait = t->GetField(r, "trait");
                d->go_up = t->GetField(r, "go_up");
                d->position = t->GetField(r, "position");
                d->position2 = t->GetField(r, "position2");
                d->Passive_skills = t->GetField(r, "Passive_skills");
                d->level_up = t->GetField(r, "level_up");
                d->exp_up = t->GetField(r, "exp_up");
                d->Passive_skills_gold = t->GetField(r, "Passive_skills_gold");
                d->describe = t->GetFieldString(r, "describe");
                d->name = t->GetFieldString(r, "name");
                d->describe_gold = t->GetFieldString(r, "describe_gold");
                m_rows.push_back(d);
            }
        }
    }
    delete m_recast;
    // Created before the table is looked up, so getRecastConfig returns an object full of zeros,
    // not null, when the sheet is missing.
    m_recast = new SRecastConfig;
    TTableGroup group;
    group.Load("recast");
    const TTable* t = group.GetTable("Sheet1");
    if (!t) return;
    // All the settings sit in record 1; further records are not read.
    m_recast->addBlessValue = t->GetField(1, "addBlessValue");
    m_recast->costItem = t->GetField(1, "costItem");
    m_recast->costItemCnt = t->GetField(1, "costItemCnt");
    m_recast->costGold = t->GetField(1, "costGold");
    for (int n = 1; n <= 10; ++n) {
        // Columns count from 1 and the arrays from 0, so "blessing1" lands in blessing[0] and
        // "blessing10" in blessing[9].
        m_recast->blessing[n - 1] = t->GetField(1, column("blessing%d", n));
        m_recast->drop_out[n - 1] = t->GetField(1, column("drop_out%d", n));
    }
}

CMagicCardData* CMagicCardConfig::getDataByID(int id) const {
    for (CMagicCardData* r : m_rows)
        if (r->ID == id) return r;
    return nullptr;
}

// Orders by ascending position, 2 before 5. Equal positions give false both ways, as a sort
// predicate requires.
bool compare_position(CMagicCardData* a, CMagicCardData* b) {
    return a && b && a->position < b->position;
}

// Puts no card before another, so a stable sort with it keeps the existing order.
bool compare_position_page(CMagicCardData*, CMagicCardData*) {
    return false;
}
