#include "gameui/ZORExpedition/ZORExpedition.h"

// Stubs until the module is built.
CZORExpedition* CZORExpedition::instance() {
    static CZORExpedition s;
    return &s;
}
void CZORExpedition::UnInit() {}
void CZORExpedition::update(float) {}
void CZORExpedition::UpdateCurPage() {}
void CZORExpedition::SendToOpen(bool) {}
void CZORExpedition::PingBi(bool) {}
