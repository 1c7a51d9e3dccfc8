#include "gameui/EquipChangeUIZOR.h"

EquipChangeUIZOR* EquipChangeUIZOR::instance() {
    static EquipChangeUIZOR page;
    return &page;
}

// Skeleton: the refine page comes with its own change.
bool EquipChangeUIZOR::load() {
    return false;
}
void EquipChangeUIZOR::Uninit() {}
void EquipChangeUIZOR::IsShowEquipChangeMainUI(bool) {}
void EquipChangeUIZOR::ClearAllUIData() {}
void EquipChangeUIZOR::ClearSelectedData() {}
void EquipChangeUIZOR::ClearIttemForMaterail() {}
void EquipChangeUIZOR::SetNeedChangItem(const ClientItem* item) {
    if (item) m_needChangeItem = *item;
}
long long EquipChangeUIZOR::GetBagItemDBID(int cell) const {
    auto it = m_bagCellDBID.find(cell);
    return it == m_bagCellDBID.end() ? 0 : it->second;
}
