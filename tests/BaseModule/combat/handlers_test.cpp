// The combat messages from the server: bad input is dropped, the hero's cool-downs and life
// follow the server, deaths and heals reach the actors.

#include <functional>

#include "BaseModule/Combat/CombatEvents.h"
#include "CombatFixture.h"
#include "game/Actor/HeroPet.h"
#include "game/Actor/Pet.h"
#include "game/HangUp/HangUpState.h"

using namespace combattest;

namespace combat_handlers {

// Adds nothing to CombatFixture; the subclass gives these tests their own suite name. Each test
// fills a pk message by hand, passes it straight to its handler, then reads the outcome from the
// actors, the combat records, the shown numbers or the event listeners below.
class CombatHandlers : public CombatFixture {};

// What combat told the panels, heard through its events.
int g_prompts = 0;
// These are globals because the listeners are plain functions with no place for test state. Their
// values outlive a test, so a test that reads one must reset it first.
int g_marks = 0;
std::vector<std::string> g_boxes;
void countPrompt() {
    ++g_prompts;
}
void countMark() {
    ++g_marks;
}
// Stores a copy of the name, so a test can still compare it after the event has returned.
void keepBox(const std::string& killer) {
    g_boxes.push_back(killer);
}

}  // namespace combat_handlers

using combat_handlers::CombatHandlers;

TEST_F(CombatHandlers, MessagesAboutActorsOrSkillsThatAreNotThereChangeNothing) {
    makeHero();
    CMonster* m = makeMonster(2001, eng::Point(150, 100));
    pk::GS2U_AttackDamage hit;
    hit.targetId = 7777;  // gone
    hit.combatId = 3;
    hit.damage = 50;
    pk::OnGS2U_AttackDamage(&hit);
    pk::GS2U_CharactorDead dead;
    dead.deadId = 7777;
    dead.killerId = 8888;
    pk::OnGS2U_CharactorDead(&dead);
    pk::GS2U_UseSkillToObject use;
    // The attacker exists and the target id 1 is the hero, which leaves the unknown skill as the
    // reason for dropping the message.
    use.attackerId = 2001;
    use.skillId = 31337;  // not in the table
    use.targetIds = {1};
    use.combatId = 4;
    pk::OnGS2U_UseSkillToObject(&use);
    pk::GS2U_UseItemToObject item;
    // Only the user is absent here: target 2001 stands in the registry.
    item.userId = 7777;
    item.targetId = 2001;
    item.skillId = kProjectile;
    pk::OnGS2U_UseItemToObject(&item);
    pk::GS2U_ItemAttackDamage itemHit;
    itemHit.userId = 7777;
    itemHit.targetId = 2001;
    itemHit.combatId = 4;  // no record
    pk::OnGS2U_ItemAttackDamage(&itemHit);
    // The list must be wholly empty: neither the unknown skill under id 4 nor the hit under id 3
    // may leave a record behind.
    EXPECT_TRUE(combat().getCombatList().empty());
    EXPECT_TRUE(numbers().empty());
    EXPECT_FALSE(m->isDead());
}

TEST_F(CombatHandlers, TheHerosSkillMessagesStartItsCoolDownAndOthersDoNot) {
    CHero* hero = makeHero();
    makeMonster(2001, eng::Point(150, 100));
    pk::GS2U_UseSkillToObject use;
    use.attackerId = 2001;
    use.skillId = kMelee;
    use.targetIds = {1};
    use.combatId = 40;
    use.x = 150;
    use.y = 100;
    pk::OnGS2U_UseSkillToObject(&use);
    // Must be checked before the hero's own message below. The monster uses the same skill id, so
    // a handler that ignored the attacker would start the hero's cool-down here, while the record
    // for combat 40 is made all the same.
    EXPECT_FALSE(hero->IsSkillCDing(kMelee));
    EXPECT_NE(combat().GetCombatData(40), nullptr);
    pk::GS2U_UseSkillToPos pos;
    pos.attackerId = 1;
    pos.skillId = kMelee;
    pos.targetX = 300;
    pos.targetY = 200;
    pos.combatId = 41;
    pos.x = 100;
    pos.y = 100;
    pk::OnGS2U_UseSkillToPos(&pos);
    EXPECT_TRUE(hero->IsSkillCDing(kMelee));
    ASSERT_NE(combat().GetCombatData(41), nullptr);
    // The record keeps the aimed point, x 300, and not the x of 100 sent as the message's own
    // position.
    EXPECT_FLOAT_EQ(combat().GetCombatData(41)->aoePoint.x, 300.f);

    pk::PlayerCombatIDInit base;
    base.combatIdBase = 900;
    pk::OnPlayerCombatIDInit(&base);
    // The base itself is not handed out: after a base of 900 the next id is 901.
    EXPECT_EQ(hero->getNewCombatID(), 901);
}

TEST_F(CombatHandlers, LifeHealsDeathsAndRevivals) {
    makeHero();
    CMonster* m = makeMonster(2001, eng::Point(150, 100));
    pk::ActorLifeUpdate life;
    life.actorId = 2001;
    life.life = 30;
    life.lifeMax = 0;  // no meaningful fraction: an empty bar, no division
    pk::OnActorLifeUpdate(&life);
    EXPECT_FLOAT_EQ(m->getperlife(), 0.f);
    life.lifeMax = 60;
    pk::OnActorLifeUpdate(&life);
    // The same life of 30 now has a usable maximum: 30 / 60 = 0.5. This also leaves the bar above
    // zero, so the empty bar after the death below is the death's own doing.
    EXPECT_FLOAT_EQ(m->getperlife(), 0.5f);

    pk::GS2U_AddLifeBySkill heal;
    heal.actorId = 1;
    heal.addLife = 0;
    heal.life = 80;
    heal.lifeMax = 100;
    pk::OnGS2U_AddLifeBySkill(&heal);
    // A heal of 0 still shows its number, unlike a damage of 0. As the whole list is compared,
    // this also proves that the two life updates above showed none.
    EXPECT_EQ(numbers(), std::vector<std::string>{"+0"});
    EXPECT_FLOAT_EQ(currentHero()->getperlife(), 0.8f);

    // A killer that is not here: the death still plays and empties the bar.
    pk::GS2U_CharactorDead dead;
    dead.deadId = 2001;
    dead.killerId = 424242;
    dead.combatId = 5;
    pk::OnGS2U_CharactorDead(&dead);
    EXPECT_TRUE(m->isDead());
    EXPECT_FLOAT_EQ(m->getperlife(), 0.f);
    pk::GS2U_CharactorRevived back;
    back.actorId = 2001;
    back.life = 60;
    back.lifeMax = 60;
    pk::OnGS2U_CharactorRevived(&back);
    EXPECT_FALSE(m->isDead());
}

TEST_F(CombatHandlers, StateFlagsReachTheActorAndNameStylesFollowThem) {
    makeHero();
    CMonster* m = makeMonster(2001, eng::Point(150, 100));
    pk::ActorStateFlagSet_Broad flags;
    flags.actorId = 2001;
    flags.flags = 0x4000 | 0x8000;
    pk::OnActorStateFlagSet_Broad(&flags);
    EXPECT_EQ(m->getStateFlag(), 0x4000u | 0x8000u);
    pk::GS2U_UpdatePlayerKillNum kills;
    kills.actorId = 1;  // the hero is not another player: ignored
    kills.killNum = 9;
    pk::OnGS2U_UpdatePlayerKillNum(&kills);
    pk::UpdateVIPLevelInfo vip;
    vip.playerId = 1;
    vip.vipLevel = 5;
    pk::OnUpdateVIPLevelInfo(&vip);
    // The message carries level 5 under the hero's own id, yet the hero's level stays 0.
    EXPECT_EQ(currentHero()->getVIPLevel(), 0);
}

TEST_F(CombatHandlers, ANegativeCoolDownFromTheServerIsKeptAndReady) {
    CHero* hero = makeHero();
    hero->addHeroSkill(kMelee, -30);
    EXPECT_FLOAT_EQ(hero->lookforCD(kMelee), -30.f);  // as the server sent it
    EXPECT_FALSE(hero->IsSkillCDing(kMelee));         // at or below 0: ready
    // Counting down regardless of sign would give -30.5 after this half second.
    hero->update(0.5f);
    EXPECT_FLOAT_EQ(hero->lookforCD(kMelee), -30.f);  // only a cool-down above 0 counts down
    // Adding a skill the hero already has replaces its cool-down: the result is 4, not -30 + 4 =
    // -26.
    hero->addHeroSkill(kMelee, 4);
    EXPECT_FLOAT_EQ(hero->lookforCD(kMelee), 4.f);
}

TEST_F(CombatHandlers, OnlyTheFightingCompanionsDeathOpensItsPromptAndTheHerosStopsAutoPlay) {
    using namespace combat_handlers;
    int& prompts = g_prompts;
    int& marks = g_marks;
    prompts = marks = 0;
    ModelSubscriptions listening;
    // The listeners must be attached before the first death is sent, or its event would go
    // uncounted.
    listening.add(combatEvents().companionFell, &countPrompt);
    listening.add(combatEvents().heroDeathShown, &countMark);
    makeHero();
    // The roster holds 3001 and 3002; 3003 fights without a roster record.
    pk::PetProperty roster;
    for (long long id : {3001LL, 3002LL}) {
        pk::AssistantPetInfo card;
        card.petId = id;
        card.petDataId = 100;
        roster.pets.push_back(card);
    }
    CHeroPet::instance()->onPlayerAllPetInfo(roster);
    // The prompt needs both conditions. 3001 is on the roster and fighting, so it opens once; 3002
    // is on the roster while 3999 fights; 3003 fights but has no roster record. The last two must
    // stay at 0.
    struct Case {
        long long petId, fightingId;
        int prompts;
    } cases[] = {{3001, 3001, 1}, {3002, 3999, 0}, {3003, 3003, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.petId);
        prompts = 0;
        CPet* pet = CPet::node();
        pet->setActorID(c.petId);
        registry.AddActor(pet);
        // Set before the death is sent, as the handler's answer depends on which companion is
        // fighting at that moment.
        CHeroPet::instance()->setOutFightPetId(c.fightingId);
        pk::GS2U_CharactorDead dead;
        dead.deadId = c.petId;
        dead.killerId = 0;
        dead.combatId = 7;
        pk::OnGS2U_CharactorDead(&dead);
        EXPECT_EQ(prompts, c.prompts);
    }
    // A monster falling opens nothing; the hero falling puts the automatic-play buttons back.
    prompts = 0;
    makeMonster(2001, eng::Point(150, 100));
    pk::GS2U_CharactorDead monster;
    monster.deadId = 2001;
    monster.combatId = 8;
    pk::OnGS2U_CharactorDead(&monster);
    EXPECT_EQ(prompts, 0);
    // The mark count has not been reset since the start of the test, so this covers the three
    // companion deaths as well as the monster's.
    EXPECT_EQ(marks, 0);
    // Calls the death effect directly, with no combat record and no killer; the hero's fall alone
    // must raise the event.
    combat().PlayDeathEffect(0, nullptr, currentHero());
    EXPECT_EQ(marks, 1);
    // The companion singleton outlives the test, so it is shut down here rather than left holding
    // this roster.
    CHeroPet::instance()->unInit();
}
namespace {

TEST_F(CombatHandlers, OnlyTheHerosDeathAsksForTheReviveBoxWithTheKillersName) {
    CHero* hero = makeHero();
    makeMonster(2001, eng::Point(150, 100));
    makeMonster(2002, eng::Point(160, 100));
    HangUpState::get().setAutoMapOpen(60);  // an automatic-play map
    std::vector<std::string>& boxes = combat_handlers::g_boxes;
    boxes.clear();
    ModelSubscriptions listening;
    listening.add(combatEvents().heroDied, &combat_handlers::keepBox);
    pk::GS2U_CharactorDead monster;
    // The hero is the killer here, not the dead: taking part in a death must neither ask for the
    // box nor stop the map's opening set above.
    monster.deadId = 2002;
    monster.killerId = 1;
    pk::OnGS2U_CharactorDead(&monster);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(HangUpState::get().getAutoMapOpen());
    pk::GS2U_CharactorDead dead;
    dead.deadId = 1;
    dead.killerId = 2001;
    dead.combatId = 9;
    pk::OnGS2U_CharactorDead(&dead);
    listening.clear();
    // Stops the test unless exactly one box was asked for, since reading the first entry of an
    // empty vector would be undefined.
    ASSERT_EQ(boxes.size(), 1u);
    // Needed beside the comparison below, which two empty names would also pass.
    EXPECT_FALSE(boxes[0].empty());
    EXPECT_EQ(boxes[0], hero->getKiller());
    // The hero's death, on a map with the box too, stops the automatic-play map's opening.
    EXPECT_FALSE(HangUpState::get().getAutoMapOpen());
}

}  // namespace

TEST_F(CombatHandlers, EachLifeMessageAdvancesTheCharactersHpSequenceByTwo) {
    makeHero();
    CMonster* m = makeMonster(2001, eng::Point(150, 100));
    constexpr long long kId = 2001;
    pk::GS2U_AttackDamage hit;  // combat 0 has no record: the number shows at once
    hit.targetId = kId;
    pk::ActorLifeUpdate life;
    life.actorId = kId;
    pk::GS2U_AddLifeByItem potion;
    potion.actorId = kId;
    pk::GS2U_AddLifeBySkill spell;
    spell.actorId = kId;
    // The lambdas hold references to the messages above, which therefore must outlive this table.
    // Each case resends one unchanged message, so the sequence has to advance even when the life
    // values are the same as before.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"damage", [&] { pk::OnGS2U_AttackDamage(&hit); }},
        {"life update", [&] { pk::OnActorLifeUpdate(&life); }},
        {"heal by item", [&] { pk::OnGS2U_AddLifeByItem(&potion); }},
        {"heal by skill", [&] { pk::OnGS2U_AddLifeBySkill(&spell); }},
    };
    for (const auto& [name, send] : cases) {
        // Read afresh for each case, because the monster is shared and its sequence carries on
        // from the previous case. With a start of n, the next case starts at n + 4.
        const int before = m->peekGuidHp();
        send();
        send();
        // Two messages, two steps each.
        EXPECT_EQ(m->peekGuidHp(), before + 4) << name;
    }
}
