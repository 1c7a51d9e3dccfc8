// Where the two streams of an attack meet: the hit frames and the server's damage and death.

#include "CombatFixture.h"
#include "graphics/SFXModule.h"
#include "support/CachedSprite.h"

using namespace combattest;

namespace {

class CombatResults : public CombatFixture {
protected:
    // The hero's attack on these monsters; its combat id.
    int attack(CHero* hero, int skill, CMonster* target) {
        hero->GetStateMachine()->setStateForce(CharactorState_Idle, 0);
        EXPECT_EQ(combat().HandleAttackStart(hero, skill, SkillMode_Manual, target, 0), 1);
        return hero->getCurCombatID();
    }
    void result(int id, Charactor* target, int damage, int hp = 50, int maxHp = 100, int critical = 0) {
        combat().HandleHitResult(target->GetGuidHp(), id, nullptr, target, damage, "Font/1.fnt", hp, maxHp,
                                 critical);
    }
};

}  // namespace

TEST_F(CombatResults, ANumberShowsWhenTheSecondOfHitAndResultArrives) {
    g_random = 10;  // shares at 100 per cent
    CHero* hero = makeHero();
    CMonster* m = makeMonster(2001, eng::Point(150, 100));
    struct Case {
        const char* what;
        bool resultFirst;
        int damage;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"result, then hit", true, 40, {"40"}},
        {"hit, then result", false, 40, {"40"}},
        {"a damage of 0 shows nothing", true, 0, {}},
        {"a negative damage is taken as 0", true, -25, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneInstance::instance()->getSFXModule()->UnInitialize();
        const int id = attack(hero, kMelee, m);
        if (c.resultFirst) {
            result(id, m, c.damage);
            EXPECT_TRUE(numbers().empty());
            combat().HandleHitSuccess(id);
        } else {
            combat().HandleHitSuccess(id);
            EXPECT_TRUE(numbers().empty());
            result(id, m, c.damage);
        }
        EXPECT_EQ(numbers(), c.shown);
        TargetInfo* info = combat().GetCombatData(id)->target(2001);
        ASSERT_NE(info, nullptr);
        EXPECT_NE(info->flags & TargetInfo::kResult, 0);
        EXPECT_GE(info->damage, 0);
        EXPECT_FLOAT_EQ(m->getperlife(), 0.5f);
    }
}

TEST_F(CombatResults, ResultsWithoutARecordOrForAnotherTargetShowAtOnce) {
    makeHero();
    CMonster* m = makeMonster(2001, eng::Point(150, 100));
    CMonster* other = makeMonster(2002, eng::Point(160, 100));
    result(4242, m, 0);  // no record: at least 1, unsigned over a monster
    EXPECT_EQ(numbers(), std::vector<std::string>{"1"});
    CHero* hero = currentHero();
    const int id = attack(hero, kMelee, m);
    result(id, other, 12);  // not in the attack's list: shown at once, whole
    ASSERT_EQ(numbers().size(), 2u);
    EXPECT_EQ(combat().GetCombatData(id)->target(2002)->flags & TargetInfo::kLanded, TargetInfo::kLanded);
    // Results for actors that are gone change nothing.
    combat().HandleHitResult(1, id, nullptr, nullptr, 10, "Font/1.fnt", 1, 1, 0);
    EXPECT_EQ(numbers().size(), 2u);
}

TEST_F(CombatResults, MultiHitSkillsSpreadTheDamageOverTheirHitFrames) {
    CHero* hero = makeHero();
    CMonster* m = makeMonster(2001, eng::Point(150, 100));
    AnimaEvent blow;  // the animation's hit frame: x, y, action 0
    blow.type = AnimaEvent::kMarker;
    blow.addInt(0);
    blow.addInt(0);
    blow.addInt(0);

    // One target, 100 over two frames: 100 / 2 at 90 per cent = 45 (kept in the shown sum),
    // varied to 97 per cent = 43; then the rest, 55, varied to 53.
    const int id = attack(hero, kTwoHit, m);
    result(id, m, 100);
    hero->ProcessAnimaEvent(&blow);
    EXPECT_EQ(hero->getAttackSum(), 45);
    hero->ProcessAnimaEvent(&blow);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"43", "53"}));

    // Four targets: each shows the share, but the sum grows by a quarter of it per target.
    SceneInstance::instance()->getSFXModule()->UnInitialize();
    for (int i = 0; i < 40; ++i) hero->update(0.025f);  // the attack ends, its counters clear
    ASSERT_EQ(hero->getState(), CharactorState_Idle);
    ASSERT_EQ(hero->getSkillMac(), 0);
    for (long long t = 2002; t <= 2004; ++t) makeMonster(t, eng::Point(140 + 5 * (t - 2001), 100));
    const int four = attack(hero, kTwoHit, m);
    ASSERT_EQ(combat().GetCombatData(four)->targets.size(), 4u);
    for (const auto& [tid, info] : combat().GetCombatData(four)->targets)
        result(four, static_cast<Charactor*>(world::findActor(tid)), 100);
    hero->ProcessAnimaEvent(&blow);
    EXPECT_EQ(hero->getAttackSum(), 4 * (45 / 4));
    EXPECT_EQ(numbers(), (std::vector<std::string>{"43", "43", "43", "43"}));
}

TEST_F(CombatResults, DeathsWaitForTheHitExceptTheHerosAndCompanions) {
    g_random = 10;
    CHero* hero = makeHero();
    CMonster* m = makeMonster(2001, eng::Point(150, 100));
    const int id = attack(hero, kMelee, m);
    result(id, m, 100, 0, 100);
    combat().HandleDeathResult(id, hero, m);
    EXPECT_FALSE(m->isDead());
    EXPECT_TRUE(combat().GetCombatData(id)->target(2001)->deathPending);
    combat().HandleHitSuccess(id);
    EXPECT_TRUE(m->isDead());
    EXPECT_EQ(m->getState(), CharactorState_Dead);
    EXPECT_EQ(numbers(), std::vector<std::string>{"100"});

    // A death without a record plays at once; the hero falls at once even before the hit.
    CMonster* other = makeMonster(2002, eng::Point(170, 100));
    combat().HandleDeathResult(9999, hero, other);
    EXPECT_TRUE(other->isDead());
    CMonster* biter = makeMonster(2003, eng::Point(130, 100));
    combat().HandleSeverCombat(2003, kMelee, eng::Point(), {1}, 88, 0, biter->getPosition());
    combat().HandleDeathResult(88, biter, hero);
    EXPECT_TRUE(hero->isDead());
    EXPECT_EQ(hero->getKiller(), biter->GetName());
    combat().HandleDeathResult(88, biter, nullptr);  // gone: nothing
}

TEST_F(CombatResults, NumbersShowOnlyWhereTheyConcernTheHero) {
    g_random = 10;
    CHero* hero = makeHero();
    CMonster* m = makeMonster(2001, eng::Point(150, 100));
    CMonster* n = makeMonster(2002, eng::Point(160, 100));
    struct Case {
        const char* what;
        Actor* attacker;
        Actor* target;
        const char* text;
        int map;
        bool shown;
    };
    const Case cases[] = {
        {"the hero hits", hero, m, "12", 1, true},
        {"the hero is hit", m, hero, "-12", 1, true},
        {"monster on monster", m, n, "12", 1, false},
        {"monster on monster on map 888", m, n, "12", 888, true},
        {"a heal", hero, hero, "+5", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneInstance::instance()->getSFXModule()->UnInitialize();
        world->setId(c.map);
        combat().PlayUIDamageNumber(hero->GetGuidHp(), c.attacker, c.target, c.text, "Font/1.fnt", 10, 0, 0);
        EXPECT_EQ(numbers().size(), c.shown ? 1u : 0u);
    }
    // A maximum life of 0 empties the bar; the hero's own life follows the number.
    EXPECT_FLOAT_EQ(hero->getperlife(), 0.f);
    combat().PlayUIDamageNumber(hero->GetGuidHp(), m, hero, "-5", "Font/1.fnt", 30, 120, 0);
    EXPECT_FLOAT_EQ(hero->getperlife(), 0.25f);
    EXPECT_EQ(hero->getLife(), 30);
    EXPECT_EQ(hero->getLifeMax(), 120);
}

// A map-placed area skill (reach above 0, bound to the map) casts both layers into the scene: at
// the attacker for effect target 0, at the target or the aimed point for 1, and for any other
// value where they are made, at the map's origin; 1 without a target casts nothing. An area of 1
// is already an area; an area of 0 casts on the attacker itself, whatever the binding says.
TEST_F(CombatResults, MapPlacedAreaCastsStandWhereTheirTargetSettingPutsThem) {
    CHero* hero = makeHero(eng::Point(100, 100));
    CMonster* target = makeMonster(2001, eng::Point(150, 120));
    SkillInfo skill;
    skill.SkillID = 990;
    skill.AOEBind = 1;
    skill.attackEffectSprite = 3;
    skill.attackEffectAnim = 1;
    skill.SkillNameEffect = -1;
    const eng::Point aimed(300, 40), origin(0, 0);
    const eng::Point atHero = hero->getPosition(), atTarget = target->getPosition();
    struct Case {
        bool atPoint;  // the aimed-point form
        int setting;
        bool withTarget;
        eng::Point at;
        size_t layers;
        int area = 150;
        size_t onHero = 0;  // layers on the attacker's own list
    };
    const Case cases[] = {
        {false, 0, true, atHero, 2},       {false, 1, true, atTarget, 2}, {false, 1, false, origin, 0},
        {false, 2, true, origin, 2},       {false, 7, false, origin, 2},  {true, 0, false, atHero, 2},
        {true, 1, false, aimed, 2},        {true, 2, false, origin, 2},   {true, -1, false, origin, 2},
        {false, 0, true, atHero, 2, 1},    {true, 1, false, aimed, 2, 1}, {false, 0, true, origin, 0, 0, 2},
        {true, 0, false, origin, 0, 0, 2},
    };
    SFXModule* scene = SceneInstance::instance()->getSFXModule();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.atPoint ? "point " : "target ") << c.setting << " area " << c.area);
        scene->UnInitialize();
        hero->GetSFXModule()->UnInitialize();
        skill.SkillRange = c.area;
        skill.AOEEffectTarget = c.setting;
        if (c.atPoint)
            combat().PlayAOEFixAttackSuccessEffect(0, hero, &skill, aimed);
        else
            combat().PlayAttackSuccessEffect(0, hero, &skill, c.withTarget ? target : nullptr);
        ASSERT_EQ(scene->GetSFXContainer().size(), c.layers);
        EXPECT_EQ(hero->GetSFXModule()->GetSFXContainer().size(), c.onHero);
        for (ISFX* fx : scene->GetSFXContainer()) {
            EXPECT_EQ(fx->GetSFXPosition(), c.at);
            EXPECT_TRUE(fx->GetSFXLocation() == SFXLocation_Ground ||
                        fx->GetSFXLocation() == SFXLocation_Air);
        }
    }
    scene->UnInitialize();
    hero->GetSFXModule()->UnInitialize();
}

// A cast effect lasts its delay times its repeats only for an area of 1 or more with a delay of
// 1 ms or more; otherwise its animation's time times its repeats.
TEST_F(CombatResults, CastEffectsLastTheirDelayOnlyWithAnAreaAndADelay) {
    CHero* hero = makeHero(eng::Point(100, 100));
    SkillInfo skill;
    skill.SkillID = 991;
    skill.attackEffectSprite = 3;
    skill.attackEffectAnim = 1;
    skill.SkillNameEffect = -1;
    skill.AOEEffectTarget = 0;  // both layers on the caster
    // The layers' own time, as a skill without area or delay, played once, shows it: one frame
    // of the effect sheet.
    ASprite* sheet = testsupport::cacheSquareSprite(dir, ACTORTYPE_SKILL_SFX, 3, 2, 4);
    ASSERT_NE(sheet, nullptr);
    SFXModule* own = hero->GetSFXModule();
    own->UnInitialize();
    skill.EffectTimes = 1;
    combat().PlayAttackSuccessEffect(0, hero, &skill, nullptr);
    ASSERT_EQ(own->GetSFXContainer().size(), 2u);
    const float anim = own->GetSFXContainer().front()->GetLifeTime();
    ASSERT_GT(anim, 0.f);
    struct Case {
        int area, delay, times;
        float life;
    };
    const Case cases[] = {
        {1, 1, 3, 0.003f},      {1, 1000, 2, 2.f},   {1, 0, 3, 3 * anim},
        {0, 1000, 3, 3 * anim}, {150, 500, 1, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "area " << c.area << " delay " << c.delay);
        own->UnInitialize();
        skill.SkillRange = c.area;
        skill.AOEDelay = c.delay;
        skill.EffectTimes = c.times;
        combat().PlayAttackSuccessEffect(0, hero, &skill, nullptr);
        ASSERT_EQ(own->GetSFXContainer().size(), 2u);
        for (ISFX* fx : own->GetSFXContainer()) EXPECT_FLOAT_EQ(fx->GetLifeTime(), c.life);
    }
    own->UnInitialize();
    sheet->release();
}
