#include "gameui/SmallBag.h"

SmallBag* SmallBag::instance() {
    static SmallBag bag;
    if (!bag.m_initialised) bag.init();
    return &bag;
}

void SmallBag::init() {
    m_initialised = true;
    m_isShown = false;
}

void SmallBag::release() {
    m_initialised = false;
}

void SmallBag::showSamllBag_State(int) {}
void SmallBag::closeSmallBag() {}
void SmallBag::updateBagItemInfo() {}
void SmallBag::updateMoneyUI() {}
void SmallBag::updateTokenUI() {}
void SmallBag::CloseSmallBagSelected() {
    m_selectedIndex = -1;
}

void OnBtnHandleEvents(UI*, void*) {}
void MSGBoxOnSellItem(enMSG, void*, void*) {}
