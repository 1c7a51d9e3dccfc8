#pragma once
// The two tables of the equipment upgrade: equipmentenhance (cost, material, bonus, luck and
// fight points of a strengthen level for a slot type) and equipmentrefine (cost and four
// materials of a refine step of an equipment). Loaded once, on first use, for the whole run.
#include <map>
#include <string>
#include <utility>

struct SEquipmentEnhanceZOR {
    int Level = 0;
    int Equipment_Type = 0;
    int EnhanceCost = 0;
    int itemid = 0;
    int itemnumber = 0;
    int equip_qianghua = 0;      // hundredths of a percent
    int equip_nextqianghua = 0;  // hundredths of a percent
    int zhufu_min = 0;
    int zhufu_max = 0;
    int luckly_max = 0;
    int extra_times_min = 0;
    int extra_times_max = 0;
    int Atk_Delay = 0;
    int AtkPower_Factor = 0;
    int DefClass_Factor = 0;
    int PhysicRes_Factor = 0;
    int FireRes_Factor = 0;
    int MaxHP_Factor = 0;
    int Strength_Factor = 0;
    int Dexterity_Factor = 0;
    int Intelligence_Factor = 0;
    int Vitality_Factor = 0;
    int CriticalValue_Factor = 0;
    int CriticalHurt_Factor = 0;
    int Point_factor = 0;  // ten-thousandths
    int ToughValue_Factor = 0;
    int HasteValue_Factor = 0;
    std::string LvUp_Message;
    int materialTotal = 0;  // itemnumber * extra_times_max
};

// One material of a refine: item template id and count.
struct SEquipmentQualityUPNeedZOR {
    int itemId = 0;
    int count = 0;
};

struct SEquipmentRefineZOR {
    int itemID = 0;
    int refineLevel = 0;  // refine stage 0 to 4
    int money = 0;
    int Damage_Probability = 0;
    int Mdamage_Probability = 0;
    int Def_Probability = 0;
    int Mdef_Probability = 0;
    int BaseCritical = 0;
    int Tenacity = 0;
    std::map<int, SEquipmentQualityUPNeedZOR> materials;  // slots 0 to 3, always all four
};

class CEquipmentZORCfg {
public:
    static CEquipmentZORCfg* GetInstance();
    CEquipmentZORCfg();  // loads "equipmentenhance" and "equipmentrefine"

    // The enhance table and, only when it loaded, the refine table; true when both loaded.
    bool init(const char* enhanceGroup, const char* refineGroup);
    bool LoadEnhanceCfg(const char* groupName);
    bool LoadRefineCfg(const char* groupName);

    // The row of that strengthen level and slot type, or null.
    const SEquipmentEnhanceZOR* GetByLevel(int level, int slotType) const;
    // The row of that equipment template and refine stage, or null.
    const SEquipmentRefineZOR* GetEquipRefineData(int itemId, int refineLevel) const;
    // The highest strengthen level of the enhance table (0 when empty).
    int maxEnhanceLevel() const;

private:
    // Keyed by the (level, slot type) and (item, stage) pairs: slot types run to 15, so a
    // level*10+type key would let (L, 10) overwrite (L+1, 0).
    std::map<std::pair<int, int>, SEquipmentEnhanceZOR> m_enhance;
    std::map<std::pair<int, int>, SEquipmentRefineZOR> m_refine;
};
