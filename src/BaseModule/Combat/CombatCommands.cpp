// What the hero's attack and skill commands ask of combat.

#include <algorithm>

#include "BaseModule/Combat/CombatModule.h"
#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Navigation/FixFightTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Target/TargetState.h"
#include "common/SkillCfg.h"
#include "common/base/Log.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"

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

bool CombatModule::commandStartAttack(int skillId, bool commonAttack) {
    CHero* hero = currentHero();
    if (!hero) return false;
    // The attack goes at the current target; one out of reach is walked to and fought there.
    const long long targetId = TargetState::get().getTargetID();
    ActorManager* registry = ActorManager::current();
    Charactor* target =
        targetId && registry ? dynamic_cast<Charactor*>(registry->FindActor(targetId)) : nullptr;
    if (target == hero) target = nullptr;
    if (NavigationModule* nav = NavigationModule::current()) {
        nav->CancelNavigation();
        const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(skillId);
        if (target && row && hero->canAttackTarget(target)) {
            const float reach = static_cast<float>(std::max(row->Ranger, row->SkillRange));
            const eng::Point d = target->getPosition() - hero->getPosition();
            if (d.x * d.x + d.y * d.y > reach * reach) {
                auto* walk = new FixFightTask(nav);
                walk->SetTargetID(target->getActorID());
                nav->AddTask(walk);
                if (!commonAttack) SkillFilterModule::instance().pushToBeUsingSkills(skillId);
                return false;
            }
        }
    }
    const int mode = commonAttack || hero->isCombatAttack(skillId) ? SkillMode_Manual
                                                                   : SkillMode_Manual | SkillMode_Interrupt;
    if (!instance()->HandleAttackStart(hero, skillId, mode, target, 0)) return false;
    // The hero's own count starts with the use; the server's answer starts the confirmed one.
    hero->setSkillClientCDBegin(skillId);
    if (!commonAttack) SkillFilterModule::instance().skillHasBeenUsed(skillId);
    return true;
}
