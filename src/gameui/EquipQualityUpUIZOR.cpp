#include "gameui/EquipQualityUpUIZOR.h"

EquipQualityUpUIZOR* EquipQualityUpUIZOR::instance() {
    static EquipQualityUpUIZOR page;
    return &page;
}

// Skeleton: the quality-up page comes with its own change.
bool EquipQualityUpUIZOR::Load() {
    return false;
}
void EquipQualityUpUIZOR::Uninit() {}
void EquipQualityUpUIZOR::IsShowEquipQualityMainUI(bool) {}
void EquipQualityUpUIZOR::IsShowBtnPutEquipOnce(bool) {}
void EquipQualityUpUIZOR::SetNeedQualityUpItem(const ClientItem* item) {
    if (item) m_needQualityUpItem = *item;
}
long long EquipQualityUpUIZOR::GetBagItemDBID(int index) const {
    auto it = m_bagCellDBID.find(index);
    return it == m_bagCellDBID.end() ? 0 : it->second;
}
void EquipQualityUpUIZOR::SetQualityUpEquipmentItems(ClientItem*) {}
void EquipQualityUpUIZOR::SetNeedQualityUPEquipInfo() {}
void EquipQualityUpUIZOR::ClearAllUIData() {}
void EquipQualityUpUIZOR::ClearItemForMaterail() {}
void EquipQualityUpUIZOR::ClearItemChosed() {}
void EquipQualityUpUIZOR::UpdateAfterQualityUpUI() {}
void EquipQualityUpUIZOR::setRefineNeedLevel(int, bool) {}
void EquipQualityUpUIZOR::setSeniorItemData() {}
void EquipQualityUpUIZOR::GetEquipments(long long* out) const {
    *out = 0;
}
void EquipQualityUpUIZOR::UpdateEquipItemInfoUI(ClientItem*) {}
void EquipQualityUpUIZOR::SetIconForQualityUpUI(ClientItem*) {}
void EquipQualityUpUIZOR::SwicthPageShow(int, bool) {}
void EquipQualityUpUIZOR::UpdatePlayerEquip(bool) {}
void EquipQualityUpUIZOR::UpdateZOREquip(bool) {}
void EquipQualityUpUIZOR::UpdateMountEquip(bool) {}
void EquipQualityUpUIZOR::UpdateBagEquip(bool) {}
void EquipQualityUpUIZOR::CleanUpItemInfoCell() {}
void EquipQualityUpUIZOR::SetCellUIData(UI*, int, int, void (*)(UI*, void*)) {}
void EquipQualityUpUIZOR::OnCreateHero() {}
void EquipQualityUpUIZOR::OnCreateZOR() {}
void EquipQualityUpUIZOR::OnCreateMount() {}
void OnPutDownItem(UI*, void*) {}
void OnBtnToSwitchQualitUpPage(UI*, void*) {}
void OnSendRequest(UI*, void*) {}
void OnSelectItemForUp(UI*, void*) {}
void OnBtnPutOnce(UI*, void*) {}
void onBagItemCellClick1(UI*, void*) {}
void OnSelectBtnShow2(UI*, void*) {}
