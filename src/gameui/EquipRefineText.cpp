#include "gameui/EquipRefineText.h"

#include "common/ItemCfg.h"
#include "gameui/Item/ClientItem.h"

int getEquipRefineLevel(const ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return 0;
    const long long top = static_cast<long long>(row->Damage_Add_Max) + row->Def_Add_Max +
                          row->MDamage_Add_Max + row->Mdef_Add_Max + row->BaseCritical_Value_Max +
                          row->BasePhysic_Res_Max;
    if (top <= 0) return 0;
    long long sum = 0;
    for (int v : item->getServerItem().refine_values) sum += v;
    const long long percent = sum * 100 / top;
    // Values outside the row's ranges (a changed table) still give a grade 0 to 4.
    return static_cast<int>(percent < 0 ? 0 : percent > 100 ? 100 : percent);
}

// Skeleton: the attribute texts come with the refine page.
void SplitStringForText(std::string&, std::string&) {}
void SetScrollViewInfoForBaseAbi(std::string&, std::string&, int, int, std::string) {}
void SetScrollViewInfoForAddAbi(std::string&, std::string&, int, int, int, std::string) {}
void SetScrollViewInfoForNextQualityAbi(std::string&, std::string&, int, std::string, char*) {}
void SetScrollViewInfo(UIScrollView*, std::string&, std::string&) {}
