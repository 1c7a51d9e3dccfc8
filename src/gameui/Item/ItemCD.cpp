/*
 * Holds cool-down timers by group number and looks one up for callers, giving null for a group
 * without a timer; unInit() drops them all.
 */
#include "gameui/Item/ItemCD.h"

CItemCD* CItemCD::instance() {
    static CItemCD cd;
    return &cd;
}

ItemCDData* CItemCD::getItemCDData(int group) {
    auto it = m_timers.find(static_cast<int8_t>(group));
    return it == m_timers.end() ? nullptr : &it->second;
}

void CItemCD::onPlayerItemCDInit(const pk::GS2U_PlayerItemCDInit*) {}

void CItemCD::onPlayerItemCDUpdate(const pk::GS2U_PlayerItemCDUpdate*) {}

void CItemCD::updateCD(float) {}

void CItemCD::unInit() {
    m_timers.clear();
}
