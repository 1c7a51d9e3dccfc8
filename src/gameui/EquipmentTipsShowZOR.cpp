#include "gameui/EquipmentTipsShowZOR.h"

EquipmentTipsShowZOR* EquipmentTipsShowZOR::Instance() {
    static EquipmentTipsShowZOR front;
    return &front;
}

void EquipmentTipsShowZOR::init() {}

void EquipmentTipsShowZOR::Unint() {}

void EquipmentTipsShowZOR::ShowTipsForCommon(const ClientItem*, UI*, EquipInBagType,
                                             pk::PlayerEquipEnhanceInfo*, TipsType, int) {}

void EquipmentTipsShowZOR::ShowEquipmentCompareTips(const ClientItem*, UI*, EquipInBagType, TipsType) {}

void EquipmentTipsShowZOR::ShowEquipmentItem(const ItemData*, UI*, TipsType) {}

const ClientItem* EquipmentTipsShowZOR::getCurrentClientItem() const {
    return nullptr;
}

const ClientItem* EquipmentTipsShowZOR::getCurrentSuitClientItem() const {
    return nullptr;
}

void OnEquipTipsCloseUp(UI*, void*) {}
void OnActiveBtnUp(UI*, void*) {}
void OnDebusBtn(UI*, void*) {}
void OnBtnResloveEquipment(UI*, void*) {}
