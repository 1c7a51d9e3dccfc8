// The hero and companion heads with their buff lists.
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "game/Actor/Pet.h"
#include "game/CrossServer/CrossServerState.h"
#include "gameui/BuffListUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/SpecialBuffList.h"

namespace {

constexpr int kIconSize = 24;
constexpr const char* kIcon = "headicon";

// Creates a child at the parent's origin and attaches it; returns null, with nothing attached,
// when the widget can't be created.
UI* plainChild(UI* parent, const char* name, int w, int h) {
    UIData record;
    record.name = name;
    record.width = w;
    record.height = h;
    UI* child = record.createUI();
    if (!child) return nullptr;
    child->setPosition(0, 0);
    // The child lies over its parent, so it must not take the touches meant for the parent's own
    // click handler.
    child->setIgnoreTouch(true);
    parent->addChild(child);
    return child;
}

// A buff slot with its icon child, its click and its sound.
void makeBuffSlot(UI* slot, UIEventFun click) {
    if (!slot) return;
    slot->setEvent(TEventType_TouchEnded, click, nullptr);
    // The user data holds the id of the buff last drawn in the slot. Null reads as id 0, meaning
    // none, so the first buff loads its picture.
    slot->setUserData(nullptr);
    // The icon is added only when absent, so setting up the same slot again doesn't stack a second
    // one.
    if (!slot->findUI(kIcon)) plainChild(slot, kIcon, kIconSize, kIconSize);
    slot->setPlayEffect(true);
    slot->setUIEffectType(static_cast<UIMusicEffect_Type>(2));
}

// Shows the left part of a bar: a ratio of 0.3 on a bar 150 wide leaves 45 visible. Ratios outside
// 0 to 1 are pulled to the nearer end.
void clipBar(UI* bar, float ratio) {
    if (!bar) return;
    if (ratio < 0.f) ratio = 0.f;
    if (ratio > 1.f) ratio = 1.f;
    bar->SetClip(eng::Rect(0.f, 0.f, static_cast<float>(bar->getWidth()) * ratio,
                           static_cast<float>(bar->getHeight())));
}

// The time left as a bare number: hours above an hour, else minutes above a minute, else
// seconds; empty for a buff without a time limit.
std::string buffTimeText(const CharactorBuff& buff, long now) {
    if (buff.duration <= 0) return {};
    long left = static_cast<long>(buff.arriveTime) + buff.duration - now;
    // A buff past its end that is still in the list reads 0 instead of a negative number.
    if (left < 0) left = 0;
    // Both limits are strict and the division drops the remainder: 6700 seconds reads 1, exactly
    // 3600 reads 60 as minutes, and exactly 60 reads 60 as seconds.
    if (left > 3600) {
        left /= 3600;
    } else if (left > 60) {
        left /= 60;
    }
    char text[24];
    std::snprintf(text, sizeof text, "%ld", left);
    return text;
}

// Fills four slots from the character's buffs, newest first, skipping those the table hides.
void fillBuffSlots(Charactor* who, UI* const (&slots)[4]) {
    if (!who) return;
    const std::vector<CharactorBuff>& buffs = who->getBuffList();
    const long now = static_cast<long>(std::time(nullptr));
    const BuffCfg* table = BuffCfg::instance();
    // One index runs down through the list for all four slots, so each slot goes on where the one
    // before stopped. With five buffs and index 3 hidden, the slots get indexes 4, 2, 1 and 0.
    size_t next = buffs.size();
    for (UI* slot : slots) {
        const CharactorBuff* shown = nullptr;
        while (next > 0 && !shown) {
            const CharactorBuff& b = buffs[--next];
            const BuffData* row = table->getBuffCfgData(b.id);
            // A buff without a table row is shown as well; only a row whose canBeenVisable is 0
            // hides one.
            if (!row || row->canBeenVisable != 0) shown = &b;
        }
        // Tested after the search, so a slot missing from the layout still uses up its buff and
        // the later slots keep their places.
        if (!slot) continue;
        if (!shown) {
            slot->setVisible(false);
            // Forgetting the id makes the next buff put in this slot load its picture again.
            slot->setUserData(nullptr);
            continue;
        }
        UI* icon = slot->findUI(kIcon);
        if (icon) {
            icon->setText(
                buffTimeText(*shown, now), 14,
                eng::Size(static_cast<float>(icon->getWidth()), static_cast<float>(icon->getHeight())), 68,
                false);
        }
        slot->setVisible(true);
        const auto id = reinterpret_cast<intptr_t>(slot->getUserData());
        // The picture is loaded only when the slot passes to another buff, while the time text
        // above is rewritten on every pass.
        if (id != shown->id) {
            // The id itself is stored in the pointer value. Nothing is allocated, and the user
            // data of a slot must not be dereferenced.
            slot->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(shown->id)));
            if (icon) {
                char path[48];
                std::snprintf(path, sizeof path, "Icon/SkillIcon/s%d.png", shown->icon);
                icon->setImageByFullPath(path, false);
            }
        }
    }
}

// Null when no companion is out, when there is no actor manager, or when the id finds no CPet.
// Callers need all three cases covered, as the companion's data can exist without its actor.
Charactor* petOut() {
    const long long id = CHeroPet::instance()->getOutFightPetId();
    ActorManager* actors = ActorManager::current();
    if (!id || !actors) return nullptr;
    return dynamic_cast<CPet*>(actors->FindActor(id));
}

}  // namespace

// Returns false when the layout fails to load, after a message box, or when it has no PlayerLevel.
// In both cases the hp and stamina widgets are left unassigned, because they are looked up last.
bool CGameMainUI::loadPlayerHead() {
    m_pPlayerHead = UIManager::Instance()->loadUI("PlayerHead.ui", false, 0);
    if (!m_pPlayerHead) {
        MessageBoxUI::UIMessageBox("", CText::GetText(989), MessageBoxUI::kYesOnly);
        return false;
    }
    UI* head = m_pPlayerHead;
    panelroot::bindTouch(head, "vipx1", &OnMainShowVip);
    if (UI* frame = head->findUI("null2")) {
        UIData record;
        record.type = UIType_Animation;
        if (auto* anim = dynamic_cast<UIAnimation*>(record.createUI())) {
            anim->setAnimationInfo(1, static_cast<ACTORTYPE>(22), 30, 1.0f, -1, 0, 1);
            anim->setIgnoreTouch(true);
            // Set 20 back from the frame's middle on both axes: a frame of 100 by 60 puts the
            // animation at 30, 10.
            anim->setPosition(frame->getWidth() / 2 - 20, frame->getHeight() / 2 - 20);
            frame->addChild(anim);
        }
    }
    head->setUpdateFunc(&onPlayerBuffUIUpdate);
    for (int i = 0; i < 4; ++i) {
        char name[20];
        // The slots are numbered 1 to 4 in the layout; PlayerBufGrid0 is a separate slot with its
        // own click, set up after the loop.
        std::snprintf(name, sizeof name, "PlayerBufGrid%d", i + 1);
        m_pPlayerBuffs[i] = head->findUI(name);
        makeBuffSlot(m_pPlayerBuffs[i], &onPlayerHeadBuffListUP);
    }
    if (UI* item = head->findUI("PlayerBufGrid0")) {
        item->setVisible(false);
        item->setEvent(TEventType_TouchEnded, &onPlayerItemBuffList, nullptr);
        item->setImageByFullPath("Icon/SkillIcon/s38.png", false);
    }
    UI* level = head->findUI("PlayerLevel");
    if (!level) return false;
    level->setIgnoreTouch(true);
    m_pPlayerHP = head->findUI("PlayerHP");
    m_pPlayerHpS = head->findUI("PlayerHpS");
    m_pInstanceNow = head->findUI("InstanceNow1");
    // Gives the bar its first value here, as updateHeroHPUI only runs when it is called with a new
    // ratio.
    if (CHero* hero = currentHero()) clipBar(m_pPlayerHP, hero->getperlife());
    return true;
}

void CGameMainUI::LoadPetHeadUI() {
    m_pPetHead = UIManager::Instance()->loadUI("Pet_Head.ui", false, -1);
    // Cleared before the test for a failed load, so no pointer from an earlier load survives when
    // the layout or one of its widgets is missing.
    m_pPetWink = m_pPetLevel = m_pPetHp = m_pPetSlot = nullptr;
    for (UI*& slot : m_pPetBuffs) slot = nullptr;
    if (!m_pPetHead) return;
    m_pPetHead->setUpdateFunc(&onPetBuffUIUpdate);
    m_pPetHead->setUserData(nullptr);
    // Stays hidden until UpdatePetHeadUI finds that the hero owns a companion.
    m_pPetHead->setVisible(false);
    if (UI* portrait = m_pPetHead->findUI("TeamHead1")) {
        UIData record;
        record.type = UIType_Animation;
        record.name = "winkAnimation";
        record.width = 35;
        record.height = 20;
        if (auto* wink = dynamic_cast<UIAnimation*>(record.createUI())) {
            wink->setPosition(25, 25);
            wink->setIgnoreTouch(true);
            portrait->addChild(wink);
            wink->setAnimationInfo(10, static_cast<ACTORTYPE>(0), 0, 1.0f, 1, 0, 1);
            m_pPetWink = wink;
        }
        portrait->setEvent(TEventType_TouchEnded, &OnBtnOpenPet, nullptr);
    }
    m_pPetLevel = m_pPetHead->findUI("TeamLevelMate1");
    m_pPetHp = m_pPetHead->findUI("TeamHp21");
    m_pPetSlot = m_pPetHead->findUI("MainSlot1");
    for (int i = 0; i < 4; ++i) {
        char name[16];
        // The first 1 is part of the name, so the slots are BuffGrid11 to BuffGrid14.
        std::snprintf(name, sizeof name, "BuffGrid1%d", i + 1);
        m_pPetBuffs[i] = m_pPetHead->findUI(name);
        makeBuffSlot(m_pPetBuffs[i], &onPetHeadBuffListUP);
    }
}

void CGameMainUI::OpenPetHeadUI() {
    if (!m_pPetHead) return;
    m_pPetHead->setVisible(true);
    for (UI* w : {m_pPetLevel, m_pPetHp, m_pPetSlot})
        if (w) w->setVisible(true);
    if (m_pPetWink) m_pPetWink->setVisible(false);
}

// For a hero who owns companions but has none out: the panel itself stays visible and only its
// level, hp, wink and slot parts go.
void CGameMainUI::ClosePetHeadUI() {
    if (!m_pPetHead) return;
    m_pPetHead->setVisible(true);
    for (UI* w : {m_pPetLevel, m_pPetHp, m_pPetWink, m_pPetSlot})
        if (w) w->setVisible(false);
    m_pPetHead->setUserData(nullptr);
}

// Chooses between three states: no companion owned hides the whole panel, none out leaves it bare
// through ClosePetHeadUI, and one out fills it.
void CGameMainUI::UpdatePetHeadUI() {
    if (!m_pPetHead) return;
    CHeroPet* pets = CHeroPet::instance();
    if (pets->getPetList().empty()) {
        m_pPetHead->setVisible(false);
        m_pPetHead->setUserData(nullptr);
        return;
    }
    const PlayerPetData* data = pets->FindPlayerPetData(pets->getOutFightPetId());
    if (!data) {
        ClosePetHeadUI();
        return;
    }
    OpenPetHeadUI();
    if (m_pPetLevel) {
        char level[16];
        std::snprintf(level, sizeof level, "%d", data->level);
        if (m_pPetLevel->getText() != level) m_pPetLevel->setText(level, 0, 34);
    }
    // A borrowed pointer to the data of the companion that is out. The panel doesn't own it, and
    // the two other branches reset it to null.
    m_pPetHead->setUserData(const_cast<PlayerPetData*>(data));
    // Without an actor for the companion the bar keeps its last clip.
    if (Charactor* pet = petOut()) clipBar(m_pPetHp, pet->getperlife());
}

void CGameMainUI::UpdatePetHeadHPBar(float ratio) {
    // Between UnLoad and the next Load the kept widgets are gone with the UI manager's roots.
    if (!m_initialised) return;
    CHeroPet* pets = CHeroPet::instance();
    // A ratio that arrives when no companion is out is dropped.
    if (pets->FindPlayerPetData(pets->getOutFightPetId())) clipBar(m_pPetHp, ratio);
}

void CGameMainUI::updateHeroHPUI(bool, float ratio) {
    if (!m_initialised) return;
    clipBar(m_pPlayerHP, ratio);
}

void CGameMainUI::UpdatePlayerBuffList(float) {
    fillBuffSlots(currentHero(), m_pPlayerBuffs);
}

// With no companion actor fillBuffSlots returns at once and the slots keep what they showed.
void CGameMainUI::UpdatePetBuffList(float) {
    fillBuffSlots(petOut(), m_pPetBuffs);
}

// A static function, as the panel's update hook has no object to call on; it passes the call to
// the single HUD object.
bool CGameMainUI::onPlayerBuffUIUpdate(UI*, float dt) {
    object().UpdatePlayerBuffList(dt);
    return false;
}

bool CGameMainUI::onPetBuffUIUpdate(UI*, float dt) {
    object().UpdatePetBuffList(dt);
    return false;
}

// The tapped slot isn't looked at, so all four open the same list for the hero.
void CGameMainUI::onPlayerHeadBuffListUP(UI*, void*) {
    if (CHero* hero = currentHero()) BuffListUI::instance()->Open(hero, 240, 400);
}

void CGameMainUI::onPetHeadBuffListUP(UI*, void*) {
    if (Charactor* pet = petOut()) BuffListUI::instance()->Open(pet, 280, 350);
}

void CGameMainUI::onPlayerItemBuffList(UI*, void*) {
    CSpecialBuffList::instance()->isShowBuffUI(true);
}

void CGameMainUI::onHeroHeadClick(UI*, void*) {
    // Nothing on a cross-server map; elsewhere the character panel's first page with the bag
    // page in front of it, so the bag's cells stay within reach where the two overlap.
    if (CrossServerState::get().isInCrossServerMap()) return;
    CPlayerEquipAtrUI::object().ShowMainUI(0);
    ItemBag::instance()->getBagPage()->show(true);
}

void CGameMainUI::OnBtnOpenPet(UI*, void*) {
    // The main menu's button 3 opens the companion window.
    CGameMainUI::object().OnBtnMenuButton(3);
}
