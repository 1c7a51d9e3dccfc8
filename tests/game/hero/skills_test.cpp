// The hero's learned skills: replacement by group and level, the two cool-downs with the
// attack-speed floor, shared cool-downs of a group, the combo pause, the id generators, and a
// skill used on a target through the hero's navigation.
#include "BaseModule/Combat/SkillFilterModule.h"
#include "BaseModule/Navigation/ActorTarget.h"
#include "BaseModule/Navigation/FightOnceTask.h"
#include "BaseModule/Navigation/HangUpMonsterTask.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "BaseModule/Target/TargetState.h"
#include "HeroFixture.h"

using namespace herotest;

namespace {
class Skills : public HeroFixture {};
}  // namespace

TEST_F(Skills, CoolDownsAreFlooredByTheAttackSpeedExceptForChanceSkills) {
    CHero* hero = makeHero();
    hero->addHeroSkill(100, 0);
    hero->addHeroSkill(600, 0);
    hero->SetSkillCDBegin(100);
    EXPECT_FLOAT_EQ(hero->getHeroSkill(100)->serverCD, 1.2f);
    EXPECT_EQ(hero->getHeroSkill(100)->cdKind, 1);
    hero->SetSkillCDBegin(600);  // trigger type 6: the table's 0.5 s stays
    EXPECT_FLOAT_EQ(hero->getHeroSkill(600)->serverCD, 0.5f);
    EXPECT_EQ(hero->getHeroSkill(600)->cdKind, 0);
    EXPECT_TRUE(hero->IsSkillCDing(100));
    hero->update(1.3f);
    EXPECT_FALSE(hero->IsSkillCDing(100));
    // Unknown skills and unlearned groups count as cooling.
    EXPECT_TRUE(hero->IsSkillCDing(12345));
    EXPECT_TRUE(hero->IsSkillCDing(300));
}

TEST_F(Skills, ASharedCoolDownRaisesOnlyItsOwnGroup) {
    CHero* hero = makeHero();
    hero->addHeroSkill(100, 0);  // group 2
    hero->addHeroSkill(200, 0);  // group 2
    hero->addHeroSkill(300, 0);  // group 3
    hero->SetSkillCDBegin(100);
    EXPECT_FLOAT_EQ(hero->getHeroSkill(200)->serverCD, 1.2f);
    EXPECT_FLOAT_EQ(hero->getHeroSkill(300)->serverCD, 0.f);
    // A client-side use does the same on the client cool-downs.
    hero->update(2.f);
    hero->setSkillClientCDBegin(200);
    EXPECT_FLOAT_EQ(hero->getHeroSkill(200)->clientCD, 3.f);
    EXPECT_FLOAT_EQ(hero->getHeroSkill(100)->clientCD, 1.2f);
    EXPECT_FLOAT_EQ(hero->getHeroSkill(300)->clientCD, 0.f);
}

TEST_F(Skills, AGroupKeepsOneRecordAndALowerLevelChangesNothing) {
    CHero* hero = makeHero();
    hero->addHeroSkill(100, 0);
    hero->setSkillClientCDBegin(100);
    const float running = hero->getHeroSkill(100)->clientCD;
    hero->addHeroSkill(99, 7);  // level 0 of group 10: ignored
    EXPECT_NE(hero->getHeroSkill(100), nullptr);
    EXPECT_EQ(hero->getHeroSkill(99), nullptr);
    hero->addHeroSkill(101, 4);  // level 2 replaces in place and keeps the client cool-down
    ASSERT_EQ(hero->getHeroSkillContainer().size(), 1u);
    const Skill* s = hero->getHeroSkill(101);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->serverCD, 4.f);
    EXPECT_FLOAT_EQ(s->clientCD, running);
    EXPECT_EQ(hero->getCurSkillMaxLvl(10), 101);
    EXPECT_TRUE(hero->isLearnedSkill(10));
    hero->removeLowerSkill(101);
    EXPECT_FALSE(hero->isLearnedSkill(10));
    EXPECT_EQ(hero->getCurSkillMaxLvl(10), 0);
}

TEST_F(Skills, TheLastComboHitPausesTheWholeChain) {
    CHero* hero = makeHero();
    for (int id : {701, 702, 703}) hero->addHeroSkill(id, 0);
    EXPECT_EQ(hero->getLianJiLastID(), 3);
    EXPECT_EQ(hero->getHeroSkillByCombatSequence(0), nullptr);
    EXPECT_EQ(hero->getHeroSkillByCombatSequence(2)->id, 702);
    hero->update(5.f);
    hero->SetSkillCDBegin(702);  // not the last hit: no pause
    EXPECT_FLOAT_EQ(hero->getHeroSkill(701)->clientCD, 0.f);
    hero->SetSkillCDBegin(703);
    for (int id : {701, 702, 703}) EXPECT_FLOAT_EQ(hero->getHeroSkill(id)->clientCD, 1.f) << id;
    std::vector<int> combo;
    hero->getHeroCombo(combo, -1);
    EXPECT_EQ(combo, (std::vector<int>{701, 702, 703}));
}

TEST_F(Skills, BasicAttacksAndIdGenerators) {
    CHero* hero = makeHero();
    struct Case {
        int camp, attack;
    };
    for (const Case& c : {Case{0, 24001}, Case{2, 24003}, Case{3, 24004}, Case{4, 0}}) {
        hero->setCamp(c.camp);
        EXPECT_EQ(hero->getCombatAttack(), c.attack) << c.camp;
        EXPECT_EQ(hero->isCombatAttack(24001 + c.camp), c.camp <= 3) << c.camp;
    }
    // A chance skill with chance 10000 replaces the basic attack while it is ready.
    hero->setCamp(1);
    hero->addHeroSkill(600, 0);
    EXPECT_EQ(hero->getCombatAttack(), 600);
    hero->setSkillClientCDBegin(600);
    EXPECT_EQ(hero->getCombatAttack(), 24002);

    hero->setCombatIDBegin(500);
    int last = 0;
    for (int i = 0; i < 99; ++i) last = hero->getNewCombatID();
    EXPECT_EQ(last, 599);
    EXPECT_EQ(hero->getNewCombatID(), 500);
    EXPECT_EQ(hero->getNewCombatID(), 501);
    for (int i = 1; i <= 10000; ++i) ASSERT_EQ(hero->GetGuidNumber(), i);
    EXPECT_EQ(hero->GetGuidNumber(), 0);
    EXPECT_EQ(hero->GetGuidNumber(), 1);
}

TEST_F(Skills, FightPointsSumTheSkillsBasePoints) {
    CHero* hero = makeHero();
    hero->addHeroSkill(101, 0);
    EXPECT_EQ(hero->calculateSkillFight(hero->getHeroSkill(101)), 60);
    // No player_base row: the base part is 0.
    EXPECT_EQ(hero->calculatePlayerFight(), 0);
}

TEST_F(Skills, ASkillOnATargetJoinsTheRunningFightOrWalksUpForOneUse) {
    CHero* hero = makeHero();
    hero->addHeroSkill(200, 0);
    CPlayer* other = makePlayer(9);
    other->setPosition(eng::Point(400, 300));
    // The skill's target joins the hero's aim as a candidate.
    TargetState& heroAim = TargetState::get();
    heroAim.leaveWorld();
    const std::vector<long long>& targets = heroAim.getTarget_Player();
    SkillFilterModule& filter = SkillFilterModule::instance();
    filter.Uninitialize();

    hero->UseSkillToTarget(200, other);  // no navigation: nothing
    EXPECT_TRUE(targets.empty());

    NavigationModule nav;
    nav.makeCurrent();
    hero->UseSkillToTarget(200, nullptr);
    EXPECT_TRUE(nav.TaskListEmpty());
    hero->UseSkillToTarget(200, other);
    EXPECT_EQ(targets, (std::vector<long long>{9}));
    EXPECT_EQ(filter.getForcedSkillID(), 200);
    nav.Update(0.f);
    auto* once = dynamic_cast<FightOnceTask*>(nav.GetCurTask());
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(once->GetGoalTargetID(), 9);

    // A fight that runs takes the skill next instead of a new task.
    auto* aim = dynamic_cast<ActorTarget*>(once->GetTarget());
    ASSERT_NE(aim, nullptr);
    hero->UseSkillToTarget(200, other);
    EXPECT_EQ(nav.TaskCount(), 1u);
    EXPECT_EQ(aim->getToBeUsingSkills(), (std::vector<int>{200}));

    // The hunt of automatic play queues it in the skill filter.
    nav.CancelNavigation();
    auto* hunt = new HangUpMonsterTask(&nav);
    nav.AddTask(hunt);
    nav.Update(0.f);
    hero->UseSkillToTarget(200, other);
    EXPECT_EQ(filter.getToBeUsingSkills(), (std::vector<int>{200}));
    EXPECT_EQ(nav.GetCurTask(), hunt);
    nav.CancelNavigation();
    filter.Uninitialize();
    heroAim.leaveWorld();
}
