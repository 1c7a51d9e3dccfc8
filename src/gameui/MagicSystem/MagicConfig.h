/*
 * Declares the row types of the tables and the two singletons that own the loaded rows. Callers go
 * through instance and then look up a row or walk getDatas; the pointers they get are borrowed and
 * last until the next init. Numeric fields start at zero.
 */
#pragma once
// The magic-weapon level table ("fabao") and the magic-card table ("fabaokapian") with the
// recast settings ("recast").
#include <string>
#include <vector>

struct CMagicWeaponData {
    int id = 0;  // row number
    int level = 0;
    int icon = 0;
    int exp = 0;
    int atk = 0;
    int def = 0;
    int hp = 0;
    int attribute4 = 0;
    int attack = 0;
    int probability = 0;
    int quantity = 0;
    int hide = 0;
    int next_level = 0;
    std::string name;
    // Index 0 holds column "Passive_skills1", index 7 "Passive_skills8".
    int Passive_skills[8] = {};
};

struct CMagicCardData {
    int ID = 0;
    int icon = 0;
    int trait = 0;
    // Progress at which the card turns golden; 0 makes it golden from the start.
    int go_up = 0;
    int level = 0;
    int position = 0;
    int position2 = 0;
    int Passive_skills = 0;
    int Passive_skills_gold = 0;
    // Upgrade key: a bag material fits the card when its useParam2 equals this value.
    int level_up = 0;
    int exp_up = 0;
    std::string name;
    std::string describe;
    std::string describe_gold;
};

struct SRecastConfig {
    int blessing[10] = {};
    int drop_out[10] = {};
    int costItem = 0;
    int costItemCnt = 0;
    int costGold = 0;
    int addBlessValue = 0;
};

class CMagicWeaponConfig {
public:
    static CMagicWeaponConfig* instance();
    void init();
    const std::vector<CMagicWeaponData*>& getDatas() const { return m_rows; }
    CMagicWeaponData* getDataByLevel(int level) const;
    CMagicWeaponData* getDataByID(int id) const;
    // Highest level found while loading, or 0 with no rows.
    int getMaxLevel() const { return m_maxLevel; }
    ~CMagicWeaponConfig();

private:
    CMagicWeaponConfig();
    // Owned here: deleted by init before a reload and by the destructor.
    std::vector<CMagicWeaponData*> m_rows;
    int m_maxLevel = 0;
};

class CMagicCardConfig {
public:
    static CMagicCardConfig* instance();
    void init();
    const std::vector<CMagicCardData*>& getDatas() const { return m_rows; }
    CMagicCardData* getDataByID(int id) const;
    SRecastConfig* getRecastConfig() const { return m_recast; }
    ~CMagicCardConfig();

private:
    CMagicCardConfig();
    std::vector<CMagicCardData*> m_rows;
    // Owned as well, and replaced by init, so the pointer should be fetched again after a reload.
    SRecastConfig* m_recast = nullptr;
};

bool compare_position(CMagicCardData* a, CMagicCardData* b);
bool compare_position_page(CMagicCardData* a, CMagicCardData* b);
