#include "gameui/Item/ItemCell.h"

#include "common/ItemCfg.h"
#include "gameui/Item/ClientItem.h"
#include "gameui/Item/ItemMgr.h"

ClientItem* ItemCell::getClientItem() const {
    return m_identifier > 0 ? ItemMgr::instance()->findClientItem(m_identifier) : nullptr;
}

const ItemData* ItemCell::getItemData() const {
    const ClientItem* item = getClientItem();
    return item ? item->getItemData() : nullptr;
}

void ItemCell::reset(int location, int cell) {
    m_identifier = 0;
    m_lockID = 0;
    m_cell = cell;
    m_page = location;
    m_selected = false;
    updateUI();
}

void ItemCell::setIdentifier(int identifier, bool redraw) {
    m_identifier = identifier;
    if (redraw) updateUI();
}

void ItemCell::setEnable(bool enable) {
    m_enable = enable;
    updateUI();
}

void ItemCell::setLockID(int id) {
    m_lockID = id;
}

void ItemCell::updateUI() {}

int ItemCell::canUse() const {
    return 0;
}

bool ItemCell::canPileByItemCell(ItemCell*, int& moved, int& left) const {
    moved = 0;
    left = 0;
    return false;
}

void ItemCell::update(float) {}

eng::Vec2 ItemCell::getCellPos() const {
    return {};
}

const char* ItemCell::getLogString(bool) const {
    return "";
}

void onBtnItemCellDown(UI*, void*) {}

void SetQualityAnim(UI*, UIAnimation*, const ItemData*, int, float, float) {}

int CaculateFightPoint(const ClientItem*) {
    return 0;
}

UI* getUI(const char*) {
    return nullptr;
}

bool ItemCDUpdateFun(UI*, float) {
    return true;
}

void setBonusItem(UI*, int, int, bool) {}
