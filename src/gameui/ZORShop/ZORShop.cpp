#include "gameui/ZORShop/ZORShop.h"

// Stubs until the module is built.
CZORShopItem::CZORShopItem() {}
CZORShopItem::~CZORShopItem() {}
void CZORShopItem::setData(int, int) {}
void CZORShopItem::setIsBuyed(bool) {}
CZORShopView* CZORShopView::Instace() {
    static CZORShopView s;
    return &s;
}
void CZORShopView::unInit() {}
void CZORShopView::show(bool) {}
CZORShop* CZORShop::Instace() {
    static CZORShop s;
    return &s;
}
void CZORShop::unInit() {}
void CZORShop::show(bool, int) {}
void CZORShop::updateShopInfo() {}
void CZORShop::update(float) {}
CShopItemGetUI* CShopItemGetUI::Instace() {
    static CShopItemGetUI s;
    return &s;
}
void CShopItemGetUI::unInit() {}
void CShopItemGetUI::updateItemInfo(pk::GS2U_LuckyDrawGift*) {}
void CShopItemGetUI::update(float) {}
CPetGiftUI* CPetGiftUI::Instace() {
    static CPetGiftUI s;
    return &s;
}
void CPetGiftUI::unInit() {}
void CPetGiftUI::setPet(int) {}
void CPetGiftUI::updatePetData() {}
