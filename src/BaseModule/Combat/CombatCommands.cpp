// What the hero's attack and skill commands ask of combat.

#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Navigation/FixFightTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Target/TargetState.h"
#include "InputSystem/InputSystem.h"
#include "common/SkillCfg.h"
#include "common/base/Log.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/HangUp/HangUpState.h"

bool CombatModule::commandSkillUsable(int skillId) {
    CHero* hero = currentHero();
    const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(skillId);
    return hero && row && hero->isLearnedSkill(row->SkillGroup) && !hero->IsSkillCDing(skillId);
}

int CombatModule::commandNextComboSkill() {
    CHero* hero = currentHero();
    if (!hero) return 0;
    int step = 1;
    if (hero->getState() == CharactorState_Attack) {
        CombatData* running = instance()->GetCombatData(hero->getCurCombatID());
        if (!running) return 0;
        if (const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(running->skillId))
            step = (row->Hit_Number + 1) % 7;
    }
    const Skill* s = hero->getHeroSkillByCombatSequence(step);
    if (!s) Log::GetInstance()->info_out("combat: the hero has no skill for combo step %d", step);
    return s ? s->id : 0;
}

bool CombatModule::IsTargetInDistance(Charactor* hero, Charactor* target, const SkillInfo* skill) {
    if (!hero || !target || !skill) return false;
    // Skills cast on the caster need no range.
    if (skill->SkillUseTargetType == 1 || skill->SkillUseTargetType == 3 || skill->SkillUseTargetType == 6)
        return true;
    const eng::Point d = target->getPosition() - hero->getPosition();
    const float reach = static_cast<float>(skill->Ranger);
    return d.x * d.x + d.y * d.y <= reach * reach;
}

namespace {
// The player aimed at an actor the hero must first reach: the aim starts again from it, and a
// fixed fight walks there and fights it (with the pressed skill first, when there is one).
void fightAt(Charactor* target, int skillId) {
    TargetState& aim = TargetState::get();
    HangUpState& hangUp = HangUpState::get();
    aim.clearTarget();
    hangUp.setFanJi(false);
    aim.addCurrentTarget(target->getActorID());
    NavigationModule* nav = NavigationModule::current();
    if (nav) nav->CancelNavigation();
    hangUp.setPrepareSkill(0);
    if (skillId) SkillFilterModule::instance().pushToBeUsingSkills(skillId);
    if (!nav) return;
    auto* fight = new FixFightTask(nav);
    fight->SetTargetID(aim.getTarget());
    nav->AddTask(fight);
}
}  // namespace

bool CombatModule::commandAttackStep(int skillId, bool commonAttack) {
    CHero* hero = currentHero();
    if (!hero) return true;
    const long long targetId = TargetState::get().getTargetID();
    ActorManager* registry = ActorManager::current();
    Charactor* target =
        targetId && registry ? dynamic_cast<Charactor*>(registry->FindActor(targetId)) : nullptr;
    if (target == hero) target = nullptr;
    if (target && hero->canAttackTarget(target)) {
        // The normal attack walks to any attackable target; a skill only to one out of its range.
        if (commonAttack) {
            fightAt(target, 0);
            return true;
        }
        if (!IsTargetInDistance(hero, target, SkillCfg::instance()->getSkillCfgData(skillId))) {
            // Automatic play fights with the skill itself; the command waits for the range.
            if (HangUpState::get().getGuaji()) {
                SkillFilterModule::instance().pushToBeUsingSkills(skillId);
                return false;
            }
            fightAt(target, skillId);
            return true;
        }
    }
    int direction = InputSystem::padDirection();
    if (direction == 0) direction = hero->getDir();
    // A seated hero stands up and attacks facing down.
    if (hero->getSitDownSate() != 0) {
        hero->setSitDownState(0);
        direction = eDirection_Down;
    }
    const int mode = commonAttack || hero->isCombatAttack(skillId) ? SkillMode_Manual
                                                                   : SkillMode_Manual | SkillMode_Interrupt;
    return instance()->HandleAttackStart(hero, skillId, mode, target, direction) != 0;
}
