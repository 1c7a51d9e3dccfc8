#include "gameui/BazzarItem.h"

#include "UI/UI/UI.h"
#include "common/ItemCfg.h"
#include "engine/UserDefault.h"
#include "gameui/ItemGetWayPanel.h"

CBazzarItem* CBazzarItem::instance() {
    static CBazzarItem prompt;
    return &prompt;
}

void CBazzarItem::Open(int itemDataId, int count) {
    m_itemId = itemDataId;
    m_count = count;
    // No price reply to wait for: the buy tab would lead nowhere, so it stays hidden.
    CItemGetWayPanel::Instace()->show(itemDataId, false);
}

void CBazzarItem::show() {
    // The quick-buy page with its tab pressed and its tick from the stored choice.
    // owner: src/gameui/Bazzar
}

bool CBazzarItem::isBazzarDefault() {
    return eng::UserDefault::getInstance()->getBoolForKey(kDefaultKey, false);
}

void CBazzarItem::setBazzarDefault(bool on) {
    eng::UserDefault::getInstance()->setBoolForKey(kDefaultKey, on);
    eng::UserDefault::getInstance()->flush();
    UI* root = CItemGetWayPanel::Instace()->getRoot();
    if (UI* tick = root ? root->findUI("dot21") : nullptr) tick->setVisible(on);
}
