#include "gameui/EquipmentPropup.h"

EquipmentPropup* EquipmentPropup::instance() {
    static EquipmentPropup popup;
    return &popup;
}

void EquipmentPropup::init() {}
void EquipmentPropup::unInit() {}
void EquipmentPropup::processItem(ClientItem*) {}
void EquipmentPropup::wearResponse(ClientItem*) {}
bool EquipmentPropup::isAlreadyPropup() const {
    return false;
}
void EquipmentPropup::Update(float) {}
