#include "gameui/ItemTipsUI.h"

#include "gameui/Item/ItemMgr.h"
#include "gameui/Item/ItemPage.h"

ItemTipsUI* ItemTipsUI::instance() {
    static ItemTipsUI tips;
    if (!tips.m_bInited) tips.init();
    return &tips;
}

void ItemTipsUI::init() {
    m_bInited = true;
}

void ItemTipsUI::unInit() {
    m_nSelectedItemIdentifier = 0;
    m_pSecUI = nullptr;
    m_bInited = false;
}

void ItemTipsUI::show(bool) {}

void ItemTipsUI::setSelectedCell(ItemCell* cell, bool) {
    m_nSelectedItemIdentifier = cell ? cell->getIdentifier() : 0;
}

void ItemTipsUI::setSelectedCell(int, const eng::Rect&, int) {}

void ItemTipsUI::showItemTips(const ItemData*, UI*) {}

void ItemTipsUI::showIteminfoBackBuyList(int, const eng::Rect&, int, int) {}

void ItemTipsUI::showBuffTips(const BuffData*, UI*) {}

ItemCell* ItemTipsUI::getSelectedCell() {
    return ItemMgr::instance()->findItemCell(m_nSelectedItemIdentifier);
}

void ItemTipsUI::updatefloat(float) {}

void ItemTipsUI::ShowSecUI(ItemCell*) {}

void onTipsColse(UI*, void*) {
    ItemTipsUI::instance()->show(false);
}

void OnBtnShowItem(UI*, void*) {}

void OnShowItemTips(UI*, void*) {}
