// The next skill of an automatic fight: rotation, pressed skills, forced and follow-up skills.

#include "CombatFixture.h"

using namespace combattest;

namespace {

class SkillFilter : public CombatFixture {
protected:
    // The module is one shared instance, so each test calls FilterStart with its own target and
    // rotation before it asks for a skill.
    SkillFilterModule& filter() { return SkillFilterModule::instance(); }
};

}  // namespace

TEST_F(SkillFilter, TheRotationSkipsCoolingSkillsAndGoesRound) {
    CHero* hero = makeHero();
    makeMonster(2001, eng::Point(150, 100));
    const std::vector<int> rotation = {kMelee, kTwoHit, kSelf};
    filter().FilterStart(2001, &rotation);
    EXPECT_EQ(filter().getTarget(), 2001);
    EXPECT_EQ(filter().getCurUseSkillID(), kMelee);
    // The pick keeps its place in the rotation: kMelee was just returned, so the search goes on
    // behind it and steps over kTwoHit once that cools.
    hero->setSkillClientCDBegin(kTwoHit);
    EXPECT_EQ(filter().getCurUseSkillID(), kSelf);   // B cools: C
    EXPECT_EQ(filter().getCurUseSkillID(), kMelee);  // round again to A
    // A forced skill replaces a found pick, but not "nothing ready".
    filter().setCurUseSkillID(kProjectile);
    EXPECT_EQ(filter().getCurUseSkillID(), kProjectile);
    hero->setSkillClientCDBegin(kMelee);
    hero->setSkillClientCDBegin(kSelf);
    // All three rotation skills cool by now, so the answer is 0 although a skill was forced
    // earlier.
    EXPECT_EQ(filter().getCurUseSkillID(), 0);
    filter().FilterFinish();
    EXPECT_EQ(filter().getTarget(), 0);
}

TEST_F(SkillFilter, PressedSkillsComeFirstUntilUsedAndAreQueuedOnce) {
    CHero* hero = makeHero();
    makeMonster(2001, eng::Point(150, 100));
    const std::vector<int> rotation = {kMelee};
    filter().FilterStart(2001, &rotation);
    EXPECT_EQ(filter().pushToBeUsingSkills(kFront), 1);
    EXPECT_EQ(filter().pushToBeUsingSkills(kFront), 0);  // once
    EXPECT_EQ(filter().pushToBeUsingSkills(999), 0);     // unknown
    EXPECT_EQ(filter().getToBeUsingSkills(), std::vector<int>{kFront});
    EXPECT_EQ(filter().getCurUseSkillID(), kFront);
    EXPECT_EQ(filter().getCurUseSkillID(), kFront);  // until the fight reports it used
    // Asking does not take kFront off the queue; this report does, and the rotation gets its turn
    // again.
    filter().skillHasBeenUsed(kFront);
    EXPECT_EQ(filter().getCurUseSkillID(), kMelee);
    (void)hero;
}

TEST_F(SkillFilter, AFollowUpIsArmedByItsChanceAndReturnedNextEvenWhileCooling) {
    CHero* hero = makeHero();
    makeMonster(2001, eng::Point(150, 100));
    const std::vector<int> rotation = {kProc};
    filter().FilterStart(2001, &rotation);
    EXPECT_EQ(filter().getCurUseSkillID(), kProc);
    // Returning kProc has already armed kMelee on the hero, in the same call.
    EXPECT_EQ(hero->getPrePareSkillId(), kMelee);
    // A rotation skill would be skipped while it cools; the armed follow-up is returned all the
    // same.
    hero->setSkillClientCDBegin(kMelee);
    EXPECT_EQ(filter().getCurUseSkillID(), kMelee);
    // Returning the follow-up clears it, so one arming gives one use.
    EXPECT_EQ(hero->getPrePareSkillId(), 0);
}
