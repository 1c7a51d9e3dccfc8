// The hero's attack start: refusals, the request it sends, the targets it picks and the record
// it leaves; the replay of other attackers and the records' life.

#include <algorithm>
#include <set>

#include "BaseModule/Target/TargetState.h"
#include "CombatFixture.h"
#include "InputSystem/GameCMD/GameCMD.h"
#include "common/Net/Net.h"
#include "support/NetTestServer.h"

using namespace combattest;

namespace {

class CombatAttack : public CombatFixture {};

pk::U2GS_UseSkillRequest lastRequest(const testsupport::NetTestServer& server) {
    pk::U2GS_UseSkillRequest req;
    for (const auto& f : server.frames()) {
        if (f.id == pk::U2GS_UseSkillRequest::kId) {
            EXPECT_TRUE(testsupport::NetTestServer::decode(f, req));
        }
    }
    return req;
}

}  // namespace

TEST_F(CombatAttack, RefusalsLeaveNoRecordAndTheHeroIdle) {
    CHero* hero = makeHero();
    CMonster* near = makeMonster(2001, eng::Point(150, 100));
    CMonster* far = makeMonster(2002, eng::Point(400, 100));
    CMonster* dead = makeMonster(2003, eng::Point(120, 100));
    CMonster* past = makeMonster(2004, eng::Point(201, 100));  // the melee reach is 100
    dead->onDead();
    struct Case {
        const char* what;
        Charactor* attacker;
        int skill;
        int mode;
        Charactor* target;
    };
    const Case cases[] = {
        {"no attacker", nullptr, kMelee, SkillMode_Manual, near},
        {"auto-target without a target", hero, kMelee, SkillMode_AutoTarget, nullptr},
        {"auto-target at a dead monster", hero, kMelee, SkillMode_AutoTarget, dead},
        {"a skill the table does not know", hero, 999, SkillMode_Manual, near},
        {"a target beyond the reach", hero, kMelee, SkillMode_Manual, far},
        {"a target one past the reach", hero, kMelee, SkillMode_Manual, past},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(combat().HandleAttackStart(c.attacker, c.skill, c.mode, c.target, 0), 0);
        EXPECT_TRUE(combat().getCombatList().empty());
        EXPECT_EQ(hero->getState(), CharactorState_Idle);
    }
}

TEST_F(CombatAttack, AnAttackSendsItsRequestWithTheChosenTargetsAndEndsInIdle) {
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    CHero* hero = makeHero();
    CMonster* a = makeMonster(2001, eng::Point(150, 100));
    makeMonster(2002, eng::Point(170, 100));
    makeMonster(2003, eng::Point(500, 100));  // out of reach

    ASSERT_EQ(combat().HandleAttackStart(hero, kTwoHit, SkillMode_Manual, a, 0), 1);
    ASSERT_TRUE(server.waitForFrames(1));
    ASSERT_TRUE(server.settle());  // every frame the attack sent is in
    const pk::U2GS_UseSkillRequest req = lastRequest(server);
    EXPECT_EQ(req.skillId, kTwoHit);
    EXPECT_EQ(req.combatId, 501);  // the first id of the window the server set
    EXPECT_EQ(req.direction, eDirection_Right);
    std::vector<long long> ids(req.targetIds.begin(), req.targetIds.end());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<long long>{2001, 2002}));

    CombatData* record = combat().GetCombatData(501);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->attackerId, hero->getActorID());
    EXPECT_EQ(record->mainTargetId, 2001);
    EXPECT_EQ(record->targets.size(), 2u);
    EXPECT_EQ(hero->getCurCombatID(), 501);
    EXPECT_EQ(hero->getState(), CharactorState_Attack);
    // An act without frames still ends: the hero is not left attacking.
    for (int i = 0; i < 30; ++i) hero->update(0.025f);
    EXPECT_EQ(hero->getState(), CharactorState_Idle);
    g_Net.closeSocket();
}

TEST_F(CombatAttack, TargetSetsFollowTheSkillsReachCountAndKind) {
    CHero* hero = makeHero();
    using Placed = std::vector<std::pair<long long, float>>;  // monster ids and their x; the hero at 100
    const Placed two = {{2001, 160}, {2002, 130}};            // the second nearer
    struct Case {
        const char* what;
        int skill;
        Placed monsters;
        std::vector<long long> targets;
        long long given = 0;
    };
    const Case cases[] = {
        {"one target: the nearest", kMelee, two, {2002}},
        {"room for both", kTwoHit, two, {2001, 2002}},
        {"reaches nobody: no target, the effect at the hero", kNoTargets, two, {}},
        {"an area full to its count", kArea, {{2001, 170}, {2002, 130}, {2003, 150}}, {2001, 2002, 2003}},
        {"an area one over its count leaves the farthest",
         kArea,
         {{2001, 170}, {2002, 130}, {2003, 150}, {2004, 190}},
         {2001, 2002, 2003}},
        {"an area takes the one at its edge", kArea, {{2001, 200}}, {2001}},
        {"an area leaves the one past its edge", kArea, {{2001, 201}}, {}},
        {"a given target at the reach", kMelee, {{2001, 200}}, {2001}, 2001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [id, x] : c.monsters) makeMonster(id, eng::Point(x, 100));
        combat().CleanAllCombatData();
        hero->GetStateMachine()->setStateForce(CharactorState_Idle, 0);
        auto* given = c.given ? static_cast<Charactor*>(registry.FindActor(c.given)) : nullptr;
        ASSERT_EQ(combat().HandleAttackStart(hero, c.skill, SkillMode_Manual, given, 0), 1);
        CombatData* record = combat().GetCombatData(hero->getCurCombatID());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->area, c.skill == kArea ? 1 : 0);
        std::vector<long long> got;
        for (const auto& [id, t] : record->targets) got.push_back(id);
        EXPECT_EQ(got, c.targets);
        for (const auto& [id, x] : c.monsters) registry.DelActor(id);
    }
    // A self skill with nobody attackable in reach lands on the hero itself.
    combat().CleanAllCombatData();
    hero->GetStateMachine()->setStateForce(CharactorState_Idle, 0);
    hero->setPosition(eng::Point(1000, 1000));
    ASSERT_EQ(combat().HandleAttackStart(hero, kSelf, SkillMode_Manual, nullptr, 0), 1);
    CombatData* self = combat().GetCombatData(hero->getCurCombatID());
    ASSERT_NE(self, nullptr);
    ASSERT_EQ(self->targets.size(), 1u);
    EXPECT_EQ(self->targets.begin()->first, hero->getActorID());
}

// A skill reaches a target at its "Ranger" distance and not a pixel beyond; a skill cast on the
// caster needs no reach.
TEST_F(CombatAttack, TheRangeTestReachesTheSkillsRangerAndNoFurther) {
    CHero* hero = makeHero();
    const struct {
        int skill;
        eng::Point at;
        bool reached;
    } cases[] = {
        {kMelee, eng::Point(200, 100), true},   // 100 px, the melee skill's range
        {kMelee, eng::Point(201, 100), false},  // 101 px
        {kMelee, eng::Point(160, 180), true},   // 60 and 80: 100 px on a slant
        {kMelee, eng::Point(161, 180), false}, {kSelf, eng::Point(900, 900), true},
    };
    long long id = 3000;
    for (const auto& c : cases) {
        CMonster* target = makeMonster(++id, c.at);
        EXPECT_EQ(
            CombatModule::IsTargetInDistance(hero, target, SkillCfg::instance()->getSkillCfgData(c.skill)),
            c.reached)
            << c.skill << " at " << c.at.x << ", " << c.at.y;
    }
}

TEST_F(CombatAttack, FrontOnlySkillsKeepTheSideTheyFace) {
    CHero* hero = makeHero(eng::Point(100, 100));
    makeMonster(2001, eng::Point(40, 100));   // left
    makeMonster(2002, eng::Point(150, 100));  // right
    makeMonster(2003, eng::Point(100, 170));  // up
    const SkillInfo* skill = SkillCfg::instance()->getSkillCfgData(kFront);
    ASSERT_NE(skill, nullptr);
    struct Case {
        int direction;
        std::vector<long long> ids;
    };
    const Case cases[] = {
        {1, {2001, 2003}},                           // left keeps dx <= 0 (the one above has dx 0)
        {5, {2001, 2003}},                           // up-left as left
        {2, {2002, 2003}}, {4, {2001, 2002, 2003}},  // dy >= 0: the two level with the hero too
        {3, {}},           {7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        std::map<float, Charactor*> out;
        GetAllAttackableList(hero, skill, 200.f, c.direction, out);
        std::vector<long long> ids;
        for (const auto& [d, ch] : out) ids.push_back(ch->getActorID());
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(CombatAttack, TheServersEchoOfTheHerosAttackIsIgnoredWhileTheLocalRecordLives) {
    CHero* hero = makeHero();
    CMonster* m = makeMonster(2001, eng::Point(150, 100));
    ASSERT_EQ(combat().HandleAttackStart(hero, kMelee, SkillMode_Manual, m, 0), 1);
    const int id = hero->getCurCombatID();
    combat().GetCombatData(id)->flags = CombatData::kHitsHandled;
    combat().HandleSeverCombat(hero->getActorID(), kMelee, eng::Point(), {2001, 9999}, id, 0,
                               eng::Point(0, 0));
    EXPECT_EQ(combat().GetCombatData(id)->targets.size(), 1u);  // unchanged
    EXPECT_FLOAT_EQ(hero->getPosition().x, 100.f);              // not moved to the echo's point

    // Another attacker's attack is replayed: record, targets, position, facing.
    CMonster* other = makeMonster(2002, eng::Point(300, 100));
    combat().HandleSeverCombat(2002, kMelee, eng::Point(), {1}, 77, 0, eng::Point(200, 100));
    CombatData* replay = combat().GetCombatData(77);
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->mainTargetId, 1);
    EXPECT_EQ(replay->mode, 1);
    EXPECT_FLOAT_EQ(other->getPosition().x, 200.f);
    EXPECT_EQ(other->getDir(), eDirection_Left);
    EXPECT_EQ(other->getState(), CharactorState_Attack);

    // An unknown attacker or skill changes nothing.
    combat().HandleSeverCombat(4444, kMelee, eng::Point(), {1}, 78, 0, eng::Point());
    combat().HandleSeverCombat(2002, 999, eng::Point(), {1}, 79, 0, eng::Point());
    EXPECT_EQ(combat().GetCombatData(78), nullptr);
    EXPECT_EQ(combat().GetCombatData(79), nullptr);
}

TEST_F(CombatAttack, RecordsForceTheirHitAfterASecondAndGoAfterTenSeconds) {
    g_random = 10;  // the per-hit share and its variation at 100 per cent
    CHero* hero = makeHero();
    CMonster* m = makeMonster(2001, eng::Point(150, 100));
    ASSERT_EQ(combat().HandleAttackStart(hero, kMelee, SkillMode_Manual, m, 0), 1);
    const int id = hero->getCurCombatID();
    combat().HandleHitResult(m->GetGuidHp(), id, nullptr, m, 30, "Font/1.fnt", 70, 100, 0);
    EXPECT_TRUE(numbers().empty());  // waits for the hit
    combat().Update(0.9f);
    EXPECT_TRUE(numbers().empty());
    combat().Update(0.2f);  // past 1 s: the hit is played without the animation
    EXPECT_EQ(numbers(), std::vector<std::string>{"30"});
    EXPECT_NE(combat().GetCombatData(id)->flags & CombatData::kHitsHandled, 0);
    combat().Update(8.5f);
    EXPECT_NE(combat().GetCombatData(id), nullptr);
    combat().Update(0.5f);
    EXPECT_EQ(combat().GetCombatData(id), nullptr);
    // The id window wraps after a hundred attacks.
    for (int i = 0; i < 99; ++i) hero->getNewCombatID();
    EXPECT_EQ(combat().GenerateNewCombatID(), 501);

    // At their bounds: the hit is forced at 1 s (2 s for a projectile), the record lives through
    // 10 s and goes just after.
    constexpr float kStep = 1.f / 64.f;  // sums stay exact
    struct Case {
        int skill;
        float hitAt;
    };
    for (const Case& c : {Case{kMelee, 1.f}, Case{kProjectile, 2.f}}) {
        SCOPED_TRACE(c.skill);
        combat().CleanAllCombatData();
        hero->GetStateMachine()->setStateForce(CharactorState_Idle, 0);
        ASSERT_EQ(combat().HandleAttackStart(hero, c.skill, SkillMode_Manual, m, 0), 1);
        CombatData* record = combat().GetCombatData(hero->getCurCombatID());
        ASSERT_NE(record, nullptr);
        combat().Update(c.hitAt - kStep);
        EXPECT_EQ(record->flags & CombatData::kHitsHandled, 0);
        combat().Update(kStep);
        EXPECT_NE(record->flags & CombatData::kHitsHandled, 0);
        combat().Update(10.f - c.hitAt);
        EXPECT_EQ(combat().GetCombatData(hero->getCurCombatID()), record);
        combat().Update(kStep);
        EXPECT_EQ(combat().GetCombatData(hero->getCurCombatID()), nullptr);
    }
}

TEST_F(CombatAttack, TheAttackCommandStrikesWithTheFirstComboStepAndLeavesTheCoolDownToTheServer) {
    GameCMDCombat& commands = gameCMDCombat();
    const GameCMDCombat saved = commands;
    commands.skillUsable = &CombatModule::commandSkillUsable;
    commands.nextComboSkill = &CombatModule::commandNextComboSkill;
    commands.attackStep = &CombatModule::commandAttackStep;
    CHero* hero = makeHero();
    makeMonster(2001, eng::Point(150, 100));
    auto* attack = new CommonAtkCMD(hero->getActorID());
    attack->SetIsHost(true);
    hero->GetGameCMDSystem()->PushGameCMD(attack);
    hero->GetGameCMDSystem()->UpdateCMDSystem();
    CombatData* record = combat().GetCombatData(hero->getCurCombatID());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->skillId, kMelee);
    EXPECT_EQ(record->mode, SkillMode_Manual);
    ASSERT_NE(record->target(2001), nullptr);
    // The cool-down starts with the server's answer to the attack, not with the press.
    EXPECT_FALSE(hero->IsSkillCDing(kMelee));
    // While that attack runs the next step is combo 2, which the hero lacks: nothing starts.
    EXPECT_EQ(CombatModule::commandNextComboSkill(), 0);
    // A pressed skill that is not learned or cools down does nothing.
    hero->SetSkillCDBegin(kMelee);
    EXPECT_FALSE(CombatModule::commandSkillUsable(kMelee));
    EXPECT_FALSE(CombatModule::commandSkillUsable(31337));
    EXPECT_TRUE(CombatModule::commandSkillUsable(kFront));
    commands = saved;
}

TEST_F(CombatAttack, TheTargetModulesCandidatesInReachComeBeforeNearerOthers) {
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    CHero* hero = makeHero();
    CMonster* given = makeMonster(2001, eng::Point(150, 100));
    for (long long id : {2011, 2012, 2013})
        makeMonster(id, eng::Point(150.f + static_cast<float>(id - 2006), 100));
    makeMonster(2021, eng::Point(195, 100));  // listed, in reach, farther than the three
    makeMonster(2022, eng::Point(190, 100));  // listed, in reach
    makeMonster(2023, eng::Point(500, 100));  // listed, out of reach
    // The hero's aim lists three of them and an id that names no actor.
    TargetState& aim = TargetState::get();
    aim.leaveWorld();
    for (long long id : {2021, 2022, 2023}) aim.addMonsterTarget(id);
    aim.addPlayerTarget(424242);

    // Four targets at most: the given one, the two listed in reach, then the nearest other.
    ASSERT_EQ(combat().HandleAttackStart(hero, kTwoHit, SkillMode_Manual, given, 0), 1);
    ASSERT_TRUE(server.waitForFrames(1));
    ASSERT_TRUE(server.settle());  // every frame the attack sent is in
    std::vector<long long> ids;
    for (long long id : lastRequest(server).targetIds) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<long long>{2001, 2011, 2021, 2022}));
    aim.leaveWorld();
}
