#pragma once
// The buffs (group "buff", table "buff"), loaded on the first instance() call.

#include <map>
#include <string>

struct BuffProperty {
    int type = 0;
    int value = 0;
    int fixOrPercent = 0;
};

struct BuffData {
    int Buff_id = 0;
    std::string BuffName;
    int BuffGroup = 0;
    int ExtendLevel = 0;
    int BUFF_Type = 0;
    int BUFF_Show_Front = 0;
    int BUFF_Show_Front_Pos = 0;
    int BUFF_Show_Back = 0;
    int BUFF_Show_Back_Pos = 0;
    int canBeenVisable = 0;
    int BUFF_ICON = 0;
    int BUFF_Rate = 0;
    int BUFF_AllTime = 0;
    int BUFF_SingleTime = 0;
    int BUFF_Effect_Type = 0;
    int BUFF_HowManyTimes = 0;
    int TriggerType = 0;
    int TriggerParam = 0;
    int DamageType = 0;
    int DamagePercent = 0;
    int DamageFixValue = 0;
    std::string Buffdescribe;
    int Effect_Type_Param1 = 0;
    int Effect_Type_Param2 = 0;
    int PropertyType1 = 0;
    int PropertyValue1 = 0;
    int PropertyFixOrPercent1 = 0;
    int PropertyType2 = 0;
    int PropertyValue2 = 0;
    int PropertyFixOrPercent2 = 0;
    int PropertyType3 = 0;
    int PropertyValue3 = 0;
    int PropertyFixOrPercent3 = 0;
    int PropertyType4 = 0;
    int PropertyValue4 = 0;
    int Buff_deathdel = 0;
    int PropertyFixOrPercent4 = 0;
    int PropertyType5 = 0;
    int PropertyValue5 = 0;
    int PropertyFixOrPercent5 = 0;
    BuffProperty properties[5];
    int path = 0;
};

class BuffCfg {
public:
    static BuffCfg* instance();
    // Loads "buff".
    BuffCfg();

    bool init(const char* group);
    const BuffData* getBuffCfgData(int id) const;

private:
    std::map<int, BuffData> m_buffs;
};
