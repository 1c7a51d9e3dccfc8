#pragma once
// The suit table (group and table "itemsuit"): one row per suit and worn-piece count, with the
// bonuses that apply once that many pieces of the suit are worn.

#include <cstdint>
#include <map>
#include <string>

struct EquipSuitData {
    int id = 0;        // the items' suitid
    int numberid = 0;  // worn pieces at which the row applies
    std::string name;
    int effect = 0;
    int basemaxhp = 0;
    int atk = 0;
    int def = 0;
    int matk = 0;
    int mdef = 0;
    int basecriticalvalue = 0;
    int basephysicres = 0;
};

class CPlayerEquipSuitCfg {
public:
    static CPlayerEquipSuitCfg* instance();
    CPlayerEquipSuitCfg();  // loads "itemsuit"

    // Reloads the table from the group; null keeps the rows held.
    void init(const char* group);
    // The row under id * 100 + numberid, or null.
    const EquipSuitData* getSuitDataByIndex(int key) const;
    static int key(int suitId, int pieces) { return suitId * 100 + pieces; }

private:
    std::map<int32_t, EquipSuitData> m_suits;
};
