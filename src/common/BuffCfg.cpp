#include "common/BuffCfg.h"

#include "common/TableColumns.h"
#include "common/base/Log.h"

BuffCfg* BuffCfg::instance() {
    static BuffCfg table;
    return &table;
}

BuffCfg::BuffCfg() {
    init("buff");
}

bool BuffCfg::init(const char* group) {
    if (!group) return false;
    m_buffs.clear();
    using D = BuffData;
    return withTable(group, "buff", [&](const TTable& t) {
        int cType[5], cValue[5], cFix[5];
        for (int n = 0; n < 5; ++n) {
            const std::string k = std::to_string(n + 1);
            cType[n] = t.GetFiledIndex("PropertyType" + k);
            cValue[n] = t.GetFiledIndex("PropertyValue" + k);
            cFix[n] = t.GetFiledIndex("PropertyFixOrPercent" + k);
        }
        forEachRow<D>(t,
                      {{{"Buff_id", &D::Buff_id},
                        {"BuffGroup", &D::BuffGroup},
                        {"ExtendLevel", &D::ExtendLevel},
                        {"BUFF_Type", &D::BUFF_Type},
                        {"BUFF_Show_Front", &D::BUFF_Show_Front},
                        {"BUFF_Show_Front_Pos", &D::BUFF_Show_Front_Pos},
                        {"BUFF_Show_Back", &D::BUFF_Show_Back},
                        {"BUFF_Show_Back_Pos", &D::BUFF_Show_Back_Pos},
                        {"canBeenVisable", &D::canBeenVisable},
                        {"BUFF_ICON", &D::BUFF_ICON},
                        {"BUFF_Rate", &D::BUFF_Rate},
                        {"BUFF_AllTime", &D::BUFF_AllTime},
                        {"BUFF_SingleTime", &D::BUFF_SingleTime},
                        {"BUFF_Effect_Type", &D::BUFF_Effect_Type},
                        {"BUFF_HowManyTimes", &D::BUFF_HowManyTimes},
                        {"TriggerType", &D::TriggerType},
                        {"TriggerParam", &D::TriggerParam},
                        {"DamageType", &D::DamageType},
                        {"DamagePercent", &D::DamagePercent},
                        {"DamageFixValue", &D::DamageFixValue},
                        {"Effect_Type_Param1", &D::Effect_Type_Param1},
                        {"Effect_Type_Param2", &D::Effect_Type_Param2},
                        {"PropertyType1", &D::PropertyType1},
                        {"PropertyValue1", &D::PropertyValue1},
                        {"PropertyFixOrPercent1", &D::PropertyFixOrPercent1},
                        {"PropertyType2", &D::PropertyType2},
                        {"PropertyValue2", &D::PropertyValue2},
                        {"PropertyFixOrPercent2", &D::PropertyFixOrPercent2},
                        {"PropertyType3", &D::PropertyType3},
                        {"PropertyValue3", &D::PropertyValue3},
                        {"PropertyFixOrPercent3", &D::PropertyFixOrPercent3},
                        {"PropertyType4", &D::PropertyType4},
                        {"PropertyValue4", &D::PropertyValue4},
                        {"Buff_deathdel", &D::Buff_deathdel},
                        {"PropertyFixOrPercent4", &D::PropertyFixOrPercent4},
                        {"PropertyType5", &D::PropertyType5},
                        {"PropertyValue5", &D::PropertyValue5},
                        {"PropertyFixOrPercent5", &D::PropertyFixOrPercent5},
                        {"path", &D::path}},
                       {{"BuffName", &D::BuffName}, {"Buffdescribe", &D::Buffdescribe}}},
                      [&](D& row, const TableRow& at) {
                          for (int n = 0; n < 5; ++n) {
                              BuffProperty& p = row.properties[n];
                              p.type = at.field(cType[n]);
                              if (p.type < -1 || p.type > 54) {
                                  Log::GetInstance()->error_out("buff[%d] effect type[%d] error ",
                                                                row.Buff_id, p.type);
                              }
                              p.value = at.field(cValue[n]);
                              p.fixOrPercent = at.field(cFix[n]);
                          }
                          const int id = row.Buff_id;
                          m_buffs[id] = std::move(row);
                      });
    });
}

const BuffData* BuffCfg::getBuffCfgData(int id) const {
    auto it = m_buffs.find(id);
    return it == m_buffs.end() ? nullptr : &it->second;
}
