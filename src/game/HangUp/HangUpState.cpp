/*
 * Runs automatic play from start to stop and picks the hero's skills meanwhile. StartAuto clears
 * the old route, target and effect, builds the skill list, tells the server and queues a hunt
 * task; StopAuto undoes this and reports it. A revival or a walk order leads back into these two.
 * Each frame updateSkills may hand a skill to the skill filter, provided the settings allow it and
 * the hero is attacking. Panels follow through events emitted between the steps, so the order of
 * the steps decides what a listener sees.
 */
#include "game/HangUp/HangUpState.h"

#include <algorithm>

#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Navigation/HangUpMonsterTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Target/TargetState.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/GlobalSetup.h"
#include "common/SkillCfg.h"
#include "engine/Director.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Map/Routing.h"
#include "graphics/ActorType.h"
#include "graphics/AnimSFX.h"
#include "graphics/Animation.h"
#include "graphics/SFXModule.h"
#include "graphics/SceneInstance.h"

namespace {

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

HangUpEvents& hangUpEvents() {
    static HangUpEvents* events = new HangUpEvents;
    return *events;
}

HangUpState& HangUpState::get() {
    static HangUpState* state = new HangUpState;
    return *state;
}

// The range check guards the array read: 2 gives 80, while -1 or 3 gives 25.
int HangUpState::thresholdOf(int choice) {
    return choice >= 0 && choice < 3 ? kThresholds[choice] : kThresholds[0];
}

void HangUpState::StartAuto(bool fromPlayer) {
    CHero* hero = currentHero();
    if (!hero) return;
    // Stored before the refusals below, so a refused start by the player still moves the start
    // point.
    if (fromPlayer) {
        m_startPos = hero->getPosition();
        m_startMap = world::mapId();
    }
    if (world::mapId() == kRefusedMap) return tip(kTextRefusedMap);
    if (hero->isDead()) return tip(kTextDead);

    // The old route, task and skill filter end before the hunt is queued further down.
    CRouting::instance()->ClearMapPath();
    NavigationModule* nav = NavigationModule::current();
    if (nav) nav->CancelNavigation();
    SkillFilterModule::instance().FilterFinish();
    m_fanJi = false;
    TargetState::get().clearTarget();
    hangUpEvents().starting.emit();
    SettingPlayerCombo();

    // m_effect is about to be overwritten; without this a second start would lose the pointer to
    // the first effect, and nothing could remove it.
    CloseAnim();
    if (SFXModule* fx = SceneInstance::instance()->getSFXModule()) {
        auto* anim = new AnimSFX();
        anim->Initialize();
        anim->GetAnimation()->LoadASprite(0, ACTORTYPE_OTHER_SFX1, 0, 0, false, nullptr, -1);
        anim->GetAnimation()->setAnim(0, 0, -1, 0);
        anim->SetSFXLocation(SFXLocation_UIBack);
        // The effect doesn't end by itself; it stays until CloseAnim takes it away.
        anim->SetLifeStyle(LifeStyle_Forever);
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        anim->SetPosition(win.width / 2.f, win.height - 100.f);
        fx->AddSFX(anim);
        m_effect = anim;
    }

    SendToSave();
    pk::U2GS_SetOnHookState state;
    state.autoPlayState = 1;
    state.Send();
    // Raised only now, so listeners of starting still read the earlier value.
    m_guaji = true;
    m_fanJi = false;

    // Without a navigation module no hunt is queued, yet the switch is on and the server has been
    // told.
    if (nav) {
        auto* hunt = new HangUpMonsterTask(nav);
        hunt->SetDataID(0);
        hunt->SetActorType(ACTORTYPE_MONSTER);
        nav->AddTask(hunt);
    }
    hangUpEvents().started.emit();
    // Read after the started listeners have run. A backHome of 0 sets m_backHome; 1 clears it and
    // is the value GetBackCity tests.
    m_fuHuo = m_set.revive != 0;
    m_backHome = m_set.backHome == 0;
}

void HangUpState::StopAuto() {
    m_fanJi = false;
    m_guaji = false;
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
    SkillFilterModule::instance().FilterFinish();
    TargetState::get().clearTarget();
    // Listeners already see the running switch off, while a pending resume and the effect last
    // until clearRunning.
    hangUpEvents().stopped.emit();
    // The switches and the running effect go even without a main screen: a stop must not leave
    // automatic play half running.
    clearRunning();
    stopAutoMapOpen();
    pk::U2GS_SetOnHookState state{};
    state.autoPlayState = 0;
    state.Send();
}

void HangUpState::clearRunning() {
    // Must be tested before m_goOnGuaji is cleared below; with no resume pending the revive switch
    // keeps its value.
    if (m_goOnGuaji) m_fuHuo = false;
    m_guaji = false;
    m_goOnGuaji = false;
    CloseAnim();
}

void HangUpState::onHeroRevived() {
    if (!m_goOnGuaji) return;
    // Cleared first, so one request gives one resume, even if StartAuto refuses.
    m_goOnGuaji = false;
    StartAuto(false);
}

void HangUpState::onWalkOrder(bool walking) {
    m_fanJi = false;
    if (!walking) return;
    // StopAuto ends navigation and filtering itself, so a walk order emits either stopped or
    // walkOrderedIdle, not both.
    if (m_guaji) {
        m_guaji = false;
        StopAuto();
        return;
    }
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
    SkillFilterModule::instance().FilterFinish();
    hangUpEvents().walkOrderedIdle.emit();
}

// Unlike StopAuto this emits no event and sends nothing to the server.
void HangUpState::UnInit() {
    m_fanJi = false;
    m_prepareSkill = 0;
    m_guaji = false;
    CloseAnim();
    m_skills.clear();
}

void HangUpState::CloseAnim() {
    if (!m_effect) return;
    if (SFXModule* fx = SceneInstance::instance()->getSFXModule()) fx->DelSFX(m_effect);
    // Forgotten even when there is no effect module, so a later call does nothing.
    m_effect = nullptr;
}

void HangUpState::setAutoMapOpen(int mapId) {
    // Only ever raises the flag: map 108 sets it, map 109 leaves it as it was, and stopAutoMapOpen
    // lowers it.
    if (isAutoMap(mapId)) m_autoMap = true;
}

// ---- settings ----

void HangUpState::SendToSave() {
    m_set.Send();
}

void HangUpState::applyPotionChoices() {
    CHero* hero = currentHero();
    if (!hero) return;
    // The three percentages go through thresholdOf, so a choice of 1 arrives as 50; the medicine
    // choices are passed on as stored.
    hero->setHeroHpPercent(thresholdOf(m_set.playerHp));
    hero->setHeroStrengthPecrent(thresholdOf(m_set.playerStrength));
    hero->setPetHpPercent(thresholdOf(m_set.petHp));
    hero->setHeroDrugPrior(m_set.playerMedicine);
    hero->setPetDrugPrior(m_set.petMedicine);
}

// The server learns of these values with the next SendToSave, which StartAuto also calls.
void HangUpState::AutoSetting() {
    m_set.playerHp = 2;
    m_set.playerStrength = 1;
    m_set.playerMedicine = 0;
    m_set.petHp = 2;
    m_set.petMedicine = 0;
    m_set.useSkills = 1;
    m_set.useCheats = 0;
    m_set.range = 1;
    m_set.backHome = 0;
    m_set.revive = 0;
    m_set.autoPickUp = 1;
    m_set.pickUpKinds = 31;
    m_set.pickUpEquipLevel = 0;
    m_set.pickUpEquipQuality = 0;
    m_set.autoBuyItem = 1;
    applyPotionChoices();
}

// ---- skills ----

void HangUpState::SettingPlayerCombo() {
    CHero* hero = currentHero();
    if (!hero) return;
    m_skills.clear();
    // The prepared skill goes to the front and is used up, so it leads only the first list built
    // after it was set.
    if (m_prepareSkill != 0) {
        m_skills.push_back(m_prepareSkill);
        m_prepareSkill = 0;
    }
    SkillCfg* table = SkillCfg::instance();
    for (int n = 1; n <= 6; ++n) {
        const Skill* s = hero->getHeroHitNumber(n);
        // The first empty hit number ends the list: with 1, 2 and 4 filled only 1 and 2 are taken.
        // A skill without a table row is skipped without ending it.
        if (!s) break;
        if (table->getSkillCfgData(s->id)) m_skills.push_back(s->id);
    }
}

void HangUpState::getAutoSkillID(std::vector<int>* out) {
    // Rebuilds the list and so uses up a prepared skill, even when out is null.
    SettingPlayerCombo();
    if (out) *out = m_skills;
}

// Reads the list as last built, then falls back to the hero's normal attack; 0 means there is
// nothing to use.
int HangUpState::GetHangUpDefualtSkill() {
    if (!m_skills.empty()) return m_skills.front();
    CHero* hero = currentHero();
    if (hero && !hero->getHeroSkillContainer().empty()) return hero->getCombatAttack();
    return 0;
}

int HangUpState::specialSkill() const {
    CHero* hero = currentHero();
    if (!hero) return 0;
    std::vector<int> ids;
    for (const Skill* s : hero->getHeroSkillContainer())
        if (s->triggerType == CHero::kTriggerInPlaceOfAttack) ids.push_back(s->id);
    // Lower ids get their chance roll first; a higher one is tried only when those before it are
    // unfit, cooling down or lose the roll.
    std::sort(ids.begin(), ids.end());
    SkillCfg* table = SkillCfg::instance();
    for (int id : ids) {
        const SkillInfo* row = table->getSkillCfgData(id);
        if (!row || row->SkillTriggerType != CHero::kTriggerInPlaceOfAttack) continue;
        // This group is held back until the hero's life share is 0.6 or less.
        if (row->SkillGroup == kHalfLifeGroup && hero->getperlife() > 0.6f) continue;
        if (hero->IsSkillCDing(id)) continue;
        if (CHero::RandomSkill(row->TriggerChance)) return id;
    }
    return 0;
}

int HangUpState::plainSkill() const {
    CHero* hero = currentHero();
    if (!hero) return 0;
    const GlobalSetup* setup = GlobalSetup::instance();
    // The first fit skill in the container's own order wins, with no chance roll.
    for (const Skill* s : hero->getHeroSkillContainer()) {
        if (s->hitNumber != 0 || s->triggerType != 1 || s->nerveLink != 0) continue;
        if (setup->isSkillerror(s->skillGroup)) continue;
        if (hero->IsSkillCDing(s->id)) continue;
        return s->id;
    }
    return 0;
}

void HangUpState::chooseSkill(float dt) {
    int chosen = 0;
    m_skillTimer += dt;
    // A special skill gets a try once two seconds of fighting have added up: at 0.5 a frame, on
    // every fourth call. The excess is dropped.
    if (m_skillTimer >= kSpecialSkillPeriod) {
        m_skillTimer = 0.f;
        chosen = specialSkill();
    }
    if (!chosen) chosen = plainSkill();
    // With nothing found, the filter keeps the skill it had.
    if (chosen) SkillFilterModule::instance().setCurUseSkillID(chosen);
}

void HangUpState::updateSkills(float dt) {
    CHero* hero = currentHero();
    if (!hero) return;
    // The skill timer advances only while all three conditions hold, so it pauses between fights.
    if (m_set.useSkills && m_guaji && hero->getState() == CharactorState_Attack) chooseSkill(dt);
}
