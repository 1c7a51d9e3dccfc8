#pragma once
// Companion tables: the companions (group "petinitial"), their quality tiers
// ("petqualityobtain"), slot-set bonuses ("petcombine"), gift levels ("petgift"), ambit levels
// ("petambit"), affection ranges ("petlove") and break-through phases ("pettask").

#include <map>
#include <string>
#include <vector>

struct petInitialData {
    int petID = 0;
    std::string petName;
    int open = 0;
    int getWayType = 0;
    int getWayType_ID[4] = {};  // one per camp
    int getWayType_Num = 0;
    int vipGet = 0;
    int petStyle = 0;
    int ambitlevel = 0;
    int baseAtk_Delay = 0;
    int baseSkill_ID[6] = {};
    int baseSkill_ambitlevel[6] = {};
    int speed = 0;
    std::string card_Name;  // "Icon/ZorIcon/" + cell
    int model_ID = 0;
    int bathModel_ID = 0;
    int showAmbit = 0;
    std::string growS;
    std::string sound[5];  // "Music/" + cell + ".spd"
    std::string peticon;   // "Icon/ItemIcon/i<n>.png"
};

class PetInitialCfg {
public:
    static PetInitialCfg* instance();
    PetInitialCfg();  // loads "petinitial"
    bool init(const char* group);
    const petInitialData* getPetCfgData(int petId) const;
    const std::map<int, petInitialData>* getPetCfgTable() const { return &m_pets; }
    // The lowest companion id with the skill group among its base skills; null for 0.
    const petInitialData* getPetCfgDataBySkillGroupId(int skillGroup) const;
    // One of the five sounds, picked at random; "" without a row.
    std::string getPetSound(int petId) const;

private:
    std::map<int, petInitialData> m_pets;
};

struct PetQualityObtData {
    int Pet_Quality = 0;
    std::string Pet_Quality_Name;
    std::string Pet_Quality_Kuang;  // "Icon/ZorIcon/" + cell
    int Pet_Quality_icon = 0;
    int Pet_Name_color = 0;
    std::string Pet_Quality_back;  // "Icon/ZorIcon/" + cell
    int Pet_Quality_sfx = 0;
};

class PetQualityObtCfg {
public:
    static PetQualityObtCfg* instance();
    PetQualityObtCfg();  // loads "petqualityobtain"
    bool init(const char* group);
    const PetQualityObtData* getPetCfgData(int quality) const;
    const std::map<int, PetQualityObtData>* getPetCfgTable() const { return &m_tiers; }

private:
    std::map<int, PetQualityObtData> m_tiers;
};

struct PetCombineData {
    int setnum = 0;
    int level = 0;
    int level_card = 0;
    int nditem = 0;
    int ndnum = 0;
    float atk = 0.f, mAtk = 0.f, def = 0.f, mDef = 0.f, hp = 0.f, criticalValue = 0.f,
          tenacity = 0.f;  // cell / 10000
    int addPointFactor = 0;
    int text = 0;             // a percentage
    std::string description;  // set 1: the number; sets 2..7: UI texts 3038..3043 formatted with it
    int textall = 0;
};

class CPetCombineCfg {
public:
    static CPetCombineCfg* instance();
    CPetCombineCfg();  // loads "petcombine"
    int init(const char* group);
    const PetCombineData* getPetCombineData(int setnum, int cardLevel) const;
    // The row after the first match within the set; null at the set's last row.
    const PetCombineData* getPetNextCombineData(int setnum, int cardLevel) const;

private:
    std::map<int, std::vector<PetCombineData>> m_sets;
};

struct PetGiftData {
    int pet_id = 0, pet_level = 0, level_exp = 0;
    int item_exp[6] = {};
    int atk = 0, mAtk = 0, def = 0, mDef = 0, hp = 0;
    int atk_show = 0, mAtk_show = 0, def_show = 0, mDef_show = 0, hp_show = 0, double_crit = 0,
        pointFactor = 0;
};

class CPetGiftCfg {
public:
    static CPetGiftCfg* instance();
    CPetGiftCfg();  // loads "petgift"
    int init(const char* group);
    const PetGiftData* getPetGiftData(int petId, int level) const;

private:
    std::vector<PetGiftData> m_gifts;
};

struct PetAmbitData {
    int petID = 0;
    int ambit_Level = 0;
    int star_Num = 0;
    int demand_Level = 0;
    int need_ItemExp = 0;
    int item_Exp[9] = {};
    int item_ID[9] = {};  // 7011..7019
    int item7_Exp = 0;    // second copies
    int item8_Exp = 0;
    int breakItemID = 0, breakItem_Num = 0, breakMoney = 0;
    int strengthen = 0, intelligence = 0, dexterity = 0, vitality = 0, atk = 0, mAtk = 0, def = 0, mDef = 0,
        hp = 0, speed = 0, criticalValue = 0, criticalHurt = 0, tenacity = 0, pointFactor = 0;
    int pet_Quality_icon = 0;
    int max_ItemExp = 0;
    int sum_itemExp = 0;
};

class PetAmbitCfg {
public:
    static PetAmbitCfg* instance();
    PetAmbitCfg();  // loads "petambit"
    bool init(const char* group);
    const PetAmbitData* getPetAmbitCfgData(int petId, int ambitLevel) const;
    const PetAmbitData* getPetAmbitCfgNextData(int petId, int ambitLevel) const;
    // 600..609 -> 610, 610 -> 0, else the next hundred.
    static int nextAmbitLevel(int level);

private:
    std::vector<PetAmbitData> m_rows;
};

struct PetLoveData {
    int love = 0;
    int Atk_Rate = 0;
    int Matk_Rate = 0;
    int Aloof_Exp = 0;
};

struct PetLoveDataSwap {
    int lower = 0;
    int upper = 0;
    PetLoveData data;
};

class PetloveCfg {
public:
    static PetloveCfg* instance();
    PetloveCfg();  // loads "petlove"
    bool init(const char* group);
    // The first range holding the value (a shared bound belongs to the lower range).
    const PetLoveData* getPetCfgData(int affection) const;

private:
    std::vector<PetLoveDataSwap> m_ranges;
};

struct petTaskData {
    int Break_Phase = 0;
    int Break_Material = 0;
    int Material_Quantity = 0;
};

class PettaskCfg {
public:
    static PettaskCfg* instance();
    PettaskCfg();  // loads "pettask"
    bool init(const char* group);
    const petTaskData* getPetCfgData(int phase) const;

private:
    std::vector<petTaskData> m_phases;
};
