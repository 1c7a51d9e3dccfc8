// Placeholders until the bazaar shop is built.
#include "common/GameScene.h"
#include "gameui/Shop/Shop.h"

CShop* CShop::instance() {
    static CShop ui;
    return &ui;
}
void CShop::ShowShopUI(bool) {}
void CShop::OnrRecharge() {
    GameScene::recharge();
}
void CShop::ShowActiveCodeUI(bool) {}
void CShop::UpdataGold() {}
void CShop::UnInit() {}
