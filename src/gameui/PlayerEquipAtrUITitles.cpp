/*
 * Fills the title slots of the character page with animated badges and opens a tip when one is
 * touched. LoadMasterTitle must run first, because it finds the slot widgets that the clear and
 * update steps use. Each slot's tag carries the id of the title it shows, and the touch handler
 * reads that tag back, with 0 meaning an empty slot.
 */
#include <cstdio>
#include <vector>

#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "common/TitleCfg.h"
#include "game/Actor/Hero.h"
#include "gameui/MasterTilTleTip.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "graphics/Animation.h"

void CPlayerEquipAtrUI::LoadMasterTitle() {
    UI* page = equipPage();
    if (!page) return;
    for (int i = 0; i < kTitleSlots; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "chehao%d", i);
        m_titleSlots[i] = page->findUI(name);
        if (!m_titleSlots[i]) continue;
        // Tag 0 makes a touch on a slot that was never filled do nothing.
        m_titleSlots[i]->setTag(0);
        m_titleSlots[i]->setEvent(TEventType_TouchBegan, &gPlayerMasterTiTleDown, nullptr);
    }
}

void CPlayerEquipAtrUI::ClearMasterTiTle() {
    if (!equipPage()) return;
    for (UI* slot : m_titleSlots)
        if (slot) {
            slot->removeAllChildrenWithCleanup(true);
            slot->setTag(0);
        }
}

void CPlayerEquipAtrUI::UpdateMasterTiTle() {
    // Slots found before a teardown are stale until the page is built again.
    if (!equipPage()) return;
    // Cleared before the hero is looked up, so old badges go even when there is no hero.
    ClearMasterTiTle();
    CHero* hero = currentHero();
    if (!hero) return;
    std::vector<int> titles;
    hero->GetMasterTitleList(&titles);
    // Slot 0 stays empty; five badges at most.
    int next = 1;
    for (int id : titles) {
        if (next >= kTitleSlots) break;
        const TitleData* row = CTitleCfg::instance()->getTitleDataById(id);
        // An id without a config row uses up no slot: for ids 7, 8, 9 with 8 unknown, 7 lands in
        // slot 1 and 9 in slot 2.
        if (!row) continue;
        UI* slot = m_titleSlots[next];
        if (!slot) break;
        UIData record;
        record.type = UIType_Animation;
        record.name = "Animation";
        auto* badge = dynamic_cast<UIAnimation*>(record.createUI());
        if (!badge) break;
        // A made widget has no animation node until it is initialised; without one nothing plays.
        badge->init();
        if (row->numberIcon != 0) {
            badge->setAnimationInfo(0, static_cast<ACTORTYPE>(6), row->numberIcon, 1.0f, -1, 0, 1);
            if (Animation* anim = badge->getAnimation()) anim->setPosition(eng::Point(-38.f, -30.f));
        } else {
            badge->setAnimationInfo(8, static_cast<ACTORTYPE>(0), row->icon2, 1.0f, -1, 0, 1);
        }
        badge->setIgnoreTouch(true);
        badge->setPosition(0, 35);
        slot->addChild(badge);
        // Set only after the badge is attached, so a tagged slot has something to show.
        slot->setTag(id);
        ++next;
    }
}

void gPlayerMasterTiTleDown(UI* slot, void*) {
    if (slot && slot->getTag() != 0) CMasterTilTleTip::instance()->Show(slot, true, slot->getTag());
}
