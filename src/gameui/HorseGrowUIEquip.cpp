// The mount's worn equipment (the store others read, the four slots of the growth page, the
// put-on effect) and the two mount fight-point values.
#include "UI/UI/UIAnimation.h"
#include "common/ItemCfg.h"
#include "common/MountCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/HorseGrowUIParts.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "graphics/Animation.h"

using horsegrow::child;

namespace {

// The name is how updatePutOn finds the effect again, through findUI and child; the tag is only
// passed to addChild and no search here uses it.
constexpr int kPutOnTag = 1;
constexpr const char* kPutOnName = "ItemAnim";

// Layout names hold a one-based slot number followed by a fixed 1, so slotName("lock", 0) gives
// "lock11" and slotName("mount_title", 2) gives "mount_title31".
std::string slotName(const char* stem, int i) {
    return SafeFormat("%s%d1", stem, i + 1);
}

// The tapped slot's tag is its equipment type, written by LoadMountEquipUI, so one handler serves
// all the drawn slots.
void OnBtnShowMonutEquipTips(UI* slot, void*) {
    if (!slot) return;
    CHorseGrowUI* w = CHorseGrowUI::instance();
    w->SetSelectEquipType(slot->getTag());
    CPlayerEquipAtrUI::object().SetSelectType(-1);
    w->onChangeEquipedSel(slot->getTag(), slot);
}

}  // namespace

// The piece goes to FightPointState, not to a member of the window, so the lookup and delete
// methods below work on the same store. A null item is ignored.
void CHorseGrowUI::SetHorseEquipments(const ClientItem* item) {
    if (item) FightPointState::get().SetHorseEquipments(*item);
}

ClientItem* CHorseGrowUI::getMonutEquipInfoByType(int slotType) {
    return FightPointState::get().getMonutEquipInfoByType(slotType);
}

void CHorseGrowUI::DeleteMountEquipByType(int slotType) {
    FightPointState::get().DeleteMountEquipByType(slotType);
}

// An empty slot has no piece in the store, so tapping it opens no tips.
void CHorseGrowUI::onChangeEquipedSel(int slotType, UI* anchor) {
    if (const ClientItem* piece = getMonutEquipInfoByType(slotType))
        EquipmentTipsShowZOR::Instance()->ShowTipsForCommon(piece, anchor, EquipInBag_Worn, nullptr,
                                                            Tips_Common, 0);
}

// Prepares each drawn slot once: its tag becomes the equipment type and it gets a hidden child
// named "item" that UpdateMountEquipUI later fills. The first slot missing from the layout ends
// the loop, and later entries of m_slots are then not set here.
void CHorseGrowUI::LoadMountEquipUI() {
    UI* page = m_pages[HorseGrowPanel_Grow];
    if (!page) return;
    for (int i = 0; i < kDrawnSlots; ++i) {
        UI* slot = child(page, slotName("mount_title", i).c_str());
        if (!slot) break;
        m_slots[i] = slot;
        slot->setUserData(this);
        slot->setTag(i);
        slot->setEvent(TEventType_TouchBegan, OnBtnShowMonutEquipTips, this);
        slot->setPlayEffect(true);
        slot->setUIEffectType(UIMusicEffect_Select);
        horsegrow::setShown(page, slotName("lock", i).c_str(), false);
        // The icon is 13 smaller than the slot and offset by 6.5, which centres it: a slot 76 wide
        // gets an icon 63 wide with 6.5 free on each side.
        UI* icon = horsegrow::plainWidget("item", slot->getWidth() - 13, slot->getHeight() - 13, 0);
        if (!icon) continue;
        icon->setImage("Null.png", false);
        icon->setPosition(6.5f, 6.5f, false);
        icon->setVisible(false);
        // The icon covers most of the slot, so it must let touches through to the slot that
        // carries the handler.
        icon->setIgnoreTouch(true);
        slot->addChild(icon);
    }
}

// Works in two passes: first every drawn slot is emptied, then the worn pieces are drawn. A piece
// that was taken off has no entry in the store, so only the first pass can remove its picture and
// lock.
void CHorseGrowUI::UpdateMountEquipUI() {
    UI* page = m_pages[HorseGrowPanel_Grow];
    for (int i = 0; i < kDrawnSlots; ++i) {
        if (UI* icon = child(m_slots[i], "item")) {
            icon->setVisible(false);
            icon->setImageByFullPath(std::string(), false);
        }
        horsegrow::setShown(page, slotName("lock", i).c_str(), false);
    }
    for (auto& [type, piece] : equips()) {
        if (type < 0 || type >= kDrawnSlots) break;
        UI* icon = child(m_slots[type], "item");
        const ItemData* row = piece.getItemData();
        if (!icon || !row) continue;
        icon->setVisible(true);
        icon->setImageByFullPath("Icon/EquipmentIcon/" + row->iconFile, false);
        SetQualityAnim(icon, nullptr, row, type, 1.f, 1.f);
        // The lock picture marks a bound piece; LoadMountEquipUI and the first pass start it
        // hidden.
        horsegrow::setShown(page, slotName("lock", type).c_str(), piece.getServerItem().binded);
    }
}

// Starts the put-on effect over a slot and records how long it may stay; updatePutOn counts the
// time and removes it. The slot is raised with Top first so that its neighbours do not cover the
// effect.
void CHorseGrowUI::SetSFXPutOnEquip(int slotType) {
    if (slotType < 0 || slotType > 4) return;
    UI* slot = child(m_pages[HorseGrowPanel_Grow], slotName("mount_title", slotType).c_str());
    if (!slot) return;
    slot->Top();
    auto* anim = dynamic_cast<UIAnimation*>(horsegrow::plainWidget(kPutOnName, 63, 63, 7));
    if (!anim) return;
    anim->setImage("Null.png", false);
    anim->setPosition(0.f, 0.f, false);
    anim->setIgnoreTouch(true);
    slot->addChild(anim, 0, kPutOnTag);
    anim->setAnimationInfo(4, ACTORTYPE_OTHER_SFX1, 8, 1.f, -1, 0, 1);
    Animation* a = anim->getAnimation();
    // The effect stays for two lengths of animation 8: at 1.2 seconds per run the duration is 2.4.
    // A duration of 0 means no countdown for updatePutOn.
    m_putOnDuration = a ? 2.f * a->getAnimTime(8) : 0.f;
    slot->setVisible(true);
    m_putOnSlot = slot;
}

// Must be called with the time passed since the last call, in the unit of getAnimTime, because it
// adds the steps up itself.
void CHorseGrowUI::updatePutOn(float dt) {
    if (m_putOnDuration <= 0.f) return;
    m_putOnElapsed += dt;
    // While the slot is hidden the time still adds up but nothing is removed, so an effect that
    // ran out meanwhile goes on the first call after the slot shows again.
    if (m_putOnElapsed < m_putOnDuration || !m_putOnSlot || !m_putOnSlot->isVisible()) return;
    m_putOnDuration = m_putOnElapsed = 0.f;
    if (UI* anim = m_putOnSlot->findUI(kPutOnName)) m_putOnSlot->removeChild(anim, true);
    // m_putOnSlot remembers only the latest slot. If a second piece was put on while the first
    // effect still ran, this sweep takes the older effect away too.
    for (UI* slot : m_slots)
        if (UI* anim = child(slot, kPutOnName)) slot->removeChild(anim, true);
}

int CHorseGrowUI::CaculateMountPoint() const {
    return FightPointState::get().CaculateMountPoint(m_horseLevel);
}

// Without a hero the stored number is left as it was, and the label shows that last value.
void CHorseGrowUI::updateMountFightingCapacity() {
    CHero* hero = currentHero();
    if (hero) setfightingNum(hero->getmountBattlePoint());
    if (UI* label = child(m_pages[HorseGrowPanel_Grow], "null3"))
        label->setText(SafeFormat("%d", getfightingNum()));
}
