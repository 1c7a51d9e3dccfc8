// Placeholders until the bazaar shop is built.
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/Shop/Shop.h"

CShop* CShop::instance() {
    static CShop ui;
    return &ui;
}
void CShop::ShowShopUI(bool) {}
void CShop::OnrRecharge() {
    CRechargeUI::instance()->ShowUI(true);
}
void CShop::ShowActiveCodeUI(bool) {}
void CShop::UpdataGold() {}
void CShop::UnInit() {}
