#include "gameui/ResolveEquipment.h"

CResolveEquipment* CResolveEquipment::Instance() {
    static CResolveEquipment page;
    return &page;
}

void CResolveEquipment::init() {}
void CResolveEquipment::Uninit() {}
void CResolveEquipment::IsShowResolveUI(bool) {}
void CResolveEquipment::ClearAllUIData() {}
void CResolveEquipment::SetSelectEquipInfo(ClientItem*) {}
void CResolveEquipment::setResolveMessage(const pk::ResultEquipDecompose*) {}
void CResolveEquipment::showResloveMessage() {}
