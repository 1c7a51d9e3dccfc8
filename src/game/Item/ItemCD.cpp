/*
 * Holds one countdown per group, filled by two server messages and run down by updateCD. The init
 * message replaces the whole set, while an update sets one group and, for types 1, 2 and 4, also
 * passes the remaining time to the hero. The pk functions at the end route both messages to the
 * single instance.
 */
#include "game/Item/ItemCD.h"

#include "game/Actor/Hero.h"
#include "protocol/player.h"

namespace {

ItemCDData toData(const pk::PlayerItemCDInfo& info) {
    ItemCDData d;
    d.type = info.cdType;
    d.remain = static_cast<float>(info.remainTime);
    d.total = static_cast<float>(info.cdTime);
    return d;
}

}  // namespace

CItemCD* CItemCD::instance() {
    static CItemCD cd;
    return &cd;
}

ItemCDData* CItemCD::getItemCDData(int group) {
    // Keys are int8_t, so a group must lie within -128 to 127 to find its own timer.
    auto it = m_timers.find(static_cast<int8_t>(group));
    return it == m_timers.end() ? nullptr : &it->second;
}

float CItemCD::remainOf(int group) {
    const ItemCDData* d = getItemCDData(group);
    // A timer can sit below zero until updateCD drops it: 0.01 left less a 0.02 frame is -0.01.
    return d && d->remain > 0.f ? d->remain : 0.f;
}

void CItemCD::onPlayerItemCDInit(const pk::GS2U_PlayerItemCDInit* msg) {
    if (!msg) return;
    m_timers.clear();
    for (const pk::PlayerItemCDInfo& info : msg->cds) m_timers[info.cdType] = toData(info);
}

void CItemCD::onPlayerItemCDUpdate(const pk::GS2U_PlayerItemCDUpdate* msg) {
    if (!msg) return;
    const ItemCDData d = toData(msg->cd);
    // Stored before the hero check, so the timer runs even while there is no hero.
    m_timers[d.type] = d;
    CHero* hero = currentHero();
    if (!hero) return;
    switch (d.type) {
        case 1:
            hero->SetCDItem(d.remain);
            break;
        case 2:
            hero->SetPetCDItem(d.remain);
            break;
        case 4:
            hero->SetStrengThCDItem(d.remain);
            break;
        default:
            break;
    }
}

void CItemCD::updateCD(float dt) {
    // One finished timer goes per frame, and the timers after it wait for the next frame.
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->second.remain <= 0.f) {
            // Erasing invalidates the iterator, so the loop must not go on to its increment.
            m_timers.erase(it);
            return;
        }
        it->second.remain -= dt;
    }
}

void CItemCD::unInit() {
    m_timers.clear();
}

void pk::OnGS2U_PlayerItemCDInit(pk::GS2U_PlayerItemCDInit* msg) {
    CItemCD::instance()->onPlayerItemCDInit(msg);
}

void pk::OnGS2U_PlayerItemCDUpdate(pk::GS2U_PlayerItemCDUpdate* msg) {
    CItemCD::instance()->onPlayerItemCDUpdate(msg);
}
