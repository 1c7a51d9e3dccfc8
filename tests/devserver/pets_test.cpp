// The game server's companions over a real connection: the roster and the fighting companion
// beside the hero on entering, sending out and resting with the change cool-down, placing cards,
// activation paid with the items of the card's way, level-up and break-through by the ambit
// steps, the roster kept over a restart, the wheel stopping on the server's cell, lucky draws,
// teams, a treasure hunt run to its rewards, and an expedition stage from its ready message to
// the award and back.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "DevServerFixture.h"
#include "protocol/player.h"

namespace devtest {
namespace {

constexpr int kFirst = 11, kSecond = 12;

class PetsTest : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        // Companion 11 climbs 100 -> 101 -> 102 with material 1 (10 a piece), breaks through at
        // 102 with item 7020 and 50 money, then stands at 200. Companion 12 has one step only.
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file("tables/petambit.json"), R"({"group": "petambit", "tables": [
  {"name": "petambit",
   "columns": ["petID", "ambit_Level", "need_ItemExp", "item1_Exp", "item2_Exp", "breakItemID", "breakItem_Num", "breakMoney",
               "pointFactor"],
   "rows": [[11, 100, 50, 10, 0, 0, 0, 1, 100],
            [11, 101, 50, 10, 25, 0, 0, 1, 110],
            [11, 102, 0, 0, 0, 7020, 1, 50, 120],
            [11, 200, 80, 10, 0, 0, 0, 1, 200],
            [12, 100, 50, 10, 0, 0, 0, 0, 90],
            [13, 100, 50, 10, 0, 0, 0, 0, 0],
            [14, 100, 50, 10, 0, 0, 0, 0, 0],
            [15, 100, 50, 10, 0, 0, 0, 0, 0]]}]})"));
        // Ways: 13 takes both biscuits of the bag, 14 a feather the bag lacks, 15 two acorns of
        // the one it holds. 11 and 13 bring a skill at stage 100 and one at 200.
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/petinitial.json"),
                                           R"({"group": "petinitial", "tables": [
  {"name": "petinitial",
   "columns": ["petID", "petName", "getWayType", "getWayType_ID", "getWayType_Num", "baseSkill_ID1",
               "baseSkill_ID1_ambitlevel", "baseSkill_ID2", "baseSkill_ID2_ambitlevel"],
   "rows": [[11, "First", 1, 7051, 1, 9111, 100, 9112, 200], [12, "Second", 0, 0, 0, 0, 0, 0, 0],
            [13, "Third", 1, 7051, 2, 9131, 100, 9132, 200], [14, "Fourth", 4, 7017, 1, 0, 0, 0, 0],
            [15, "Fifth", 1, 7056, 2, 0, 0, 0, 0]]}]})"));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/item.json"), R"({"group": "item", "tables": [
  {"name": "item", "columns": ["id", "itemType", "maxAmount", "name"],
   "rows": [[1001, 2, 99, "Potion"], [4127, 3, 99, "Ticket"], [7011, 3, 999, "Dust"], [7012, 3, 999, "Shard"],
            [7013, 3, 999, "Thread"], [7014, 3, 999, "Ember Stone"], [7017, 3, 999, "Feather"],
            [7018, 3, 999, "Ember"], [7019, 3, 999, "Essence"], [7020, 3, 99, "Crystal"],
            [7051, 3, 99, "Biscuit"], [7056, 3, 99, "Acorn"]]}]})"));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "7", "serverId": "70", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "mapId": 11, "startCell": [32, 32], "startMoney": 1000,
            "startPets": [11, 12],
            "startItems": {"0": [7011, 7011, 7011, 7011, 7011, 7011, 7011, 7011, 7011, 7011, 7011, 7011,
                                 7020, 4127, 4127, 7051, 7051, 7056]}}
})"));
    }
    bool start(int coolDownMs = 60000) {
        devserver::Options o = options();
        o.tables = m_dir.file("tables");
        o.petCoolDownMs = coolDownMs;
        // Whole seconds on the hunt clock: two of them always outlast the steps before the
        // first collect, whichever moment of a second the hunt starts at.
        o.petHuntSeconds = 2;
        return startServer(o);
    }
    // Logs in and enters with a new character (or the account's existing one) and reads the
    // roster.
    pk::PetProperty enterWorld(const std::string& account, bool create = true) {
        hero = loginAndEnter(gs, account, create);
        pk::ChangeMap map;
        EXPECT_TRUE(gs->receive(map));
        heroX = map.x;
        heroY = map.y;
        pk::PetProperty roster;
        EXPECT_TRUE(gs->receive(roster));
        // The card at the fighting place is announced as sent out.
        for (const auto& p : roster.pets)
            if (p.location == 1) {
                pk::PetOutFight_Result out;
                EXPECT_TRUE(gs->receive(out));
                EXPECT_EQ(out.result, 1);
                EXPECT_EQ(out.petId, p.petId);
            }
        return roster;
    }
    int64_t petOf(const pk::PetProperty& r, int data) {
        for (const auto& p : r.pets)
            if (p.petDataId == data) return p.petId;
        return 0;
    }
    pk::AssistantPetInfo card() {
        pk::AssistantPetInfo a;
        EXPECT_TRUE(gs->receive(a));
        return a;
    }
    std::unique_ptr<FrameClient> gs;
    int64_t hero = 0;
    int heroX = 0, heroY = 0;
};

TEST_F(PetsTest, ANewHeroOwnsItsStartingCompanionsAndTheFirstFightsBesideIt) {
    ASSERT_TRUE(start());
    const pk::PetProperty roster = enterWorld("petone");
    ASSERT_EQ(roster.pets.size(), 2u);
    EXPECT_EQ(roster.pets[0].petDataId, kFirst);
    EXPECT_EQ(roster.pets[0].location, 1);
    EXPECT_EQ(roster.pets[0].ambit, 100);
    EXPECT_EQ(roster.pets[1].petDataId, kSecond);
    EXPECT_EQ(roster.pets[1].location, 0);
    EXPECT_EQ(roster.pets[0].team, 1);
    EXPECT_EQ(roster.pets[1].team, 1);
    EXPECT_GT(roster.petPower, 0);
    pk::LookInfoPetList actors;
    ASSERT_TRUE(gs->receive(actors));
    ASSERT_EQ(actors.pets.size(), 1u);
    EXPECT_EQ(actors.pets[0].petId, roster.pets[0].petId);
    EXPECT_EQ(actors.pets[0].masterId, hero);
    EXPECT_EQ(actors.pets[0].petDataId, kFirst);
    // On the hero's row, far enough to its left that the two names, each centred over its
    // feet, do not meet.
    EXPECT_EQ(actors.pets[0].y, heroY);
    EXPECT_LE(actors.pets[0].x, heroX - 96);
    EXPECT_GT(heroX, 96);
}

TEST_F(PetsTest, TheFightingCompanionChangesOnceAMinuteAndRests) {
    ASSERT_TRUE(start());
    const pk::PetProperty roster = enterWorld("pettwo");
    const int64_t first = petOf(roster, kFirst), second = petOf(roster, kSecond);

    gs->send(pk::PetOutFight{second});
    pk::PetTakeBack back;
    ASSERT_TRUE(gs->receive(back));
    EXPECT_EQ(back.petId, first);
    // Both cards' new places, then the new companion beside the hero and the result.
    std::vector<pk::AssistantPetInfo> cards{card(), card()};
    for (const auto& c : cards) EXPECT_EQ(c.location, c.petId == second ? 1 : 0) << c.petDataId;
    pk::LookInfoPetList actors;
    ASSERT_TRUE(gs->receive(actors));
    ASSERT_EQ(actors.pets.size(), 1u);
    EXPECT_EQ(actors.pets[0].petId, second);
    pk::PetOutFight_Result out;
    ASSERT_TRUE(gs->receive(out));
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.petId, second);

    // Refusals: the cool-down (by either road), the one that fights, a card not owned.
    struct Case {
        int64_t pet;
        int result;
    } const outCases[] = {{first, -4}, {second, -2}, {424242, -1}};
    for (const Case& k : outCases) {
        gs->send(pk::PetOutFight{k.pet});
        ASSERT_TRUE(gs->receive(out));
        EXPECT_EQ(out.result, k.result) << k.pet;
    }
    pk::U2GS_setPetFightLocation place;
    place.petId = first;
    place.location = 1;
    gs->send(place);
    pk::GS2U_setPetFightLocationReslut placed;
    ASSERT_TRUE(gs->receive(placed));
    EXPECT_EQ(placed.result, -4);

    // Rest is no change: it is allowed during the cool-down; resting twice is refused.
    gs->send(pk::PetTakeRest{second});
    ASSERT_TRUE(gs->receive(back));
    EXPECT_EQ(back.petId, second);
    EXPECT_EQ(card().location, 0);
    pk::PetTakeRest_Result rest;
    ASSERT_TRUE(gs->receive(rest));
    EXPECT_EQ(rest.result, 1);
    gs->send(pk::PetTakeRest{second});
    ASSERT_TRUE(gs->receive(rest));
    EXPECT_EQ(rest.result, -2);
}

TEST_F(PetsTest, AfterTheCoolDownTheOtherCompanionMayFightAndCardsTakePositions) {
    ASSERT_TRUE(start(200));
    const pk::PetProperty roster = enterWorld("petthree");
    const int64_t first = petOf(roster, kFirst), second = petOf(roster, kSecond);
    pk::PetOutFight_Result out;
    gs->send(pk::PetOutFight{second});
    ASSERT_TRUE(gs->receive(out));
    EXPECT_EQ(out.result, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    gs->send(pk::PetOutFight{first});
    ASSERT_TRUE(gs->receive(out));
    EXPECT_EQ(out.result, 1);

    // A card position beyond the fighting one needs no cool-down; location 8 does not exist.
    struct Case {
        int location;
        int result;
    } const cases[] = {{3, 0}, {8, -2}, {-1, -2}};
    for (const Case& k : cases) {
        pk::U2GS_setPetFightLocation place;
        place.petId = second;
        place.location = static_cast<int8_t>(k.location);
        gs->send(place);
        if (k.result == 0) {
            EXPECT_EQ(card().location, k.location);
        }
        pk::GS2U_setPetFightLocationReslut placed;
        ASSERT_TRUE(gs->receive(placed));
        EXPECT_EQ(placed.result, k.result) << k.location;
    }
}

TEST_F(PetsTest, ACardClimbsItsStepsBreaksThroughAndIsKeptOverARestart) {
    ASSERT_TRUE(start());
    const pk::PetProperty roster = enterWorld("petfour");
    const int64_t pet = petOf(roster, kFirst);
    auto raise = [&](int item, int count) {
        pk::U2GS_petBreak b;
        b.petId = pet;
        b.itemId = item;
        b.itemCount = count;
        gs->send(b);
    };
    pk::GS2U_petBreakReslut r;
    // Refusals first: they change nothing.
    struct Case {
        int item, count, result;
    } const refused[] = {{7012, 1, -2}, {7020, 1, -2}, {7011, 13, -3}, {7011, 0, -3}};
    for (const Case& k : refused) {
        raise(k.item, k.count);
        ASSERT_TRUE(gs->receive(r));
        EXPECT_EQ(r.result, k.result) << k.item << " x" << k.count;
    }

    // 6 pieces: 60 experience fill step 100 (50) and leave 10 on step 101; money pays 1 each.
    raise(7011, 6);
    pk::AssistantPetInfo a = card();
    EXPECT_EQ(a.ambit, 101);
    EXPECT_EQ(a.ambitExp, 10);
    ASSERT_TRUE(gs->receive(r));
    EXPECT_EQ(r.result, 1);
    // 6 more reach the break-through row, where the experience stops.
    raise(7011, 6);
    a = card();
    EXPECT_EQ(a.ambit, 102);
    EXPECT_EQ(a.ambitExp, 0);
    ASSERT_TRUE(gs->receive(r));
    EXPECT_EQ(r.result, 1);
    raise(7011, 1);  // none left, and the step takes no material
    ASSERT_TRUE(gs->receive(r));
    EXPECT_EQ(r.result, -2);
    raise(7020, 1);
    a = card();
    EXPECT_EQ(a.ambit, 200);
    pk::GS2U_BroadCastPetAmbit quality;
    ASSERT_TRUE(gs->receive(quality));
    EXPECT_EQ(quality.ambit, 200);
    ASSERT_TRUE(gs->receive(r));
    EXPECT_EQ(r.result, 1);

    gs.reset();
    stopServer();
    ASSERT_TRUE(start());
    const pk::PetProperty again = enterWorld("petfour", false);
    ASSERT_EQ(again.pets.size(), 2u);
    EXPECT_EQ(again.pets[0].ambit, 200);
    EXPECT_EQ(again.pets[0].location, 1);
    // The companion comes with the map on a known roster.
}

// The companions' part of the fight points is the fighting card's, and follows the change of
// the fighting companion; inspection counts it as the player head does.
TEST_F(PetsTest, TheFightingCompanionsCardMakesTheCompanionFightPoints) {
    ASSERT_TRUE(start());
    const pk::PetProperty roster = enterWorld("petpoints");
    const int64_t second = petOf(roster, kSecond);
    gs->send(pk::PetOutFight{second});
    pk::GS2U_PlayerDetailedPonit points;
    ASSERT_TRUE(gs->receive(points));
    EXPECT_EQ(points.points6, 90);
    gs->send(pk::RequestLookPlayer{hero, 0});
    pk::RequestLookPlayer_Result look;
    ASSERT_TRUE(gs->receive(look));
    EXPECT_EQ(look.baseInfo.battlePoint,
              points.points0 + points.points1 + points.points2 + points.points12 + points.points6);
    gs->send(pk::PetTakeRest{second});
    ASSERT_TRUE(gs->receive(points));
    EXPECT_EQ(points.points6, 0);
}

// A new card already knows the base skills of its stage, so the client has none to ask for;
// a later stage's skill is left for it to learn.
TEST_F(PetsTest, NewCardsKnowTheBaseSkillsTheirStageReaches) {
    ASSERT_TRUE(start());
    const pk::PetProperty roster = enterWorld("petskills");
    auto skillsOf = [](const pk::AssistantPetInfo& a) {
        std::vector<int64_t> out;
        for (const pk::PetSkill& s : a.skills) out.push_back(s.skillId);
        return out;
    };
    ASSERT_EQ(roster.pets.size(), 2u);
    for (const pk::AssistantPetInfo& a : roster.pets)
        EXPECT_EQ(skillsOf(a), a.petDataId == kFirst ? std::vector<int64_t>{9111} : std::vector<int64_t>{})
            << a.petDataId;
    gs->send(pk::U2GS_ActivePet{static_cast<int16_t>(13)});
    const pk::AssistantPetInfo got = card();
    EXPECT_EQ(got.petDataId, 13);
    EXPECT_EQ(skillsOf(got), std::vector<int64_t>{9131});
}

TEST_F(PetsTest, ActivationAndSkillsAddToTheRoster) {
    ASSERT_TRUE(start());
    const pk::PetProperty roster = enterWorld("petfive");
    struct Case {
        int data, result;
    } const cases[] = {{14, -3}, {15, -3}, {13, 0}, {13, -1}, {kFirst, -1}, {99, -2}};
    for (const Case& k : cases) {
        gs->send(pk::U2GS_ActivePet{static_cast<int16_t>(k.data)});
        if (k.result == 0) {
            // Both biscuits leave the bag before the new card comes.
            pk::PlayerDestroyItem gone;
            ASSERT_TRUE(gs->receive(gone));
            EXPECT_NE(gone.id, 0);
            const pk::AssistantPetInfo a = card();
            EXPECT_EQ(a.petDataId, k.data);
            EXPECT_EQ(a.location, 0);
            EXPECT_NE(a.petId, 0);
        }
        pk::GS2U_ActivePetReslut r;
        if (k.result != 0) {
            // A refusal takes nothing: no bag change comes before the answer.
            std::string body;
            for (int id = gs->nextId(&body); id != pk::GS2U_ActivePetReslut::kId; id = gs->nextId(&body)) {
                ASSERT_GE(id, 0) << k.data;
                EXPECT_NE(id, pk::PlayerDestroyItem::kId) << k.data;
                EXPECT_NE(id, pk::PlayerItemAmountChanged::kId) << k.data;
            }
            pk::Reader rd(body.data(), static_cast<int>(body.size()));
            ASSERT_TRUE(read(rd, r));
        } else {
            ASSERT_TRUE(gs->receive(r));
        }
        EXPECT_EQ(r.result, k.result) << k.data;
    }
    pk::PetLearnSkill learn;
    learn.petId = petOf(roster, kFirst);
    learn.skillId = 9101;
    pk::PetLearnSkill_Result learned;
    for (int expected : {1, -2}) {
        gs->send(learn);
        ASSERT_TRUE(gs->receive(learned));
        EXPECT_EQ(learned.result, expected);
        EXPECT_EQ(learned.skillId, 9101);
    }
}

TEST_F(PetsTest, AHeroThatLeavesDuringAFightComesBackWhereItStoodBefore) {
    ASSERT_TRUE(start());
    enterWorld("petaway");
    pk::U2GS_PveExpedition enter;
    enter.operation = 1;
    enter.team = {pk::teamPetData{kFirst, 1}};
    gs->send(enter);
    pk::ChangeMap map;
    ASSERT_TRUE(gs->receive(map));
    ASSERT_EQ(map.mapDataId, 3500);
    pk::PlayerStopMove stop;
    stop.x = 720;
    stop.y = 540;
    gs->send(stop);
    gs->send(pk::U2GS_QueryPetProperty{});
    pk::GS2U_PetPropertyResult props;
    ASSERT_TRUE(gs->receive(props));
    ASSERT_TRUE(gs->hangUp());  // the next entry must find the place the leave saved
    gs.reset();
    std::string key;
    const auto chosen = loginRoad("petaway", key);
    gs = std::make_unique<FrameClient>(ports().game, key);
    const auto list = gameLogin(*gs, chosen);
    ASSERT_EQ(list.size(), 1u);
    gs->send(pk::U2GS_SelPlayerEnterGame{list[0].playerId});
    ASSERT_TRUE(gs->receive(map));
    EXPECT_EQ(map.mapDataId, 1);
}

TEST_F(PetsTest, GiftsRaiseTheCardsGiftLevel) {
    ASSERT_TRUE(start());
    const pk::PetProperty roster = enterWorld("petgift");
    const int64_t pet = petOf(roster, kFirst);
    auto give = [&](int64_t to, std::vector<pk::itemInfo> gifts) {
        pk::U2GS_sendZORGift g;
        g.petId = to;
        g.gifts = std::move(gifts);
        gs->send(g);
    };
    struct Case {
        int64_t pet;
        std::vector<pk::itemInfo> gifts;
        int result;
    } const refused[] = {{99, {{7051, 1, 0}}, -1},
                         {pet, {}, -3},
                         {pet, {{7051, 3, 0}}, -3},
                         {pet, {{7011, 1, 0}}, -4},
                         {pet, {{7051, 0, 0}}, -3}};
    pk::GS2U_sendZORGiftReult r;
    for (const Case& k : refused) {
        give(k.pet, k.gifts);
        ASSERT_TRUE(gs->receive(r));
        EXPECT_EQ(r.result, k.result) << k.gifts.size();
    }
    // 20 experience: no level yet.
    give(pet, {{7051, 2, 0}});
    pk::AssistantPetInfo a = card();
    EXPECT_EQ(a.giftLevel, 0);
    EXPECT_EQ(a.giftExp, 20);
    ASSERT_TRUE(gs->receive(r));
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.amount, 20);
    // 60 more: still 80; the card's own values, not the other card's.
    give(pet, {{7056, 1, 0}});
    a = card();
    EXPECT_EQ(a.petId, pet);
    EXPECT_EQ(a.giftExp, 80);
    ASSERT_TRUE(gs->receive(r));
    EXPECT_EQ(r.amount, 60);
}

TEST_F(PetsTest, ARenameChecksTheNameAndTheAIStateCycles) {
    ASSERT_TRUE(start());
    const pk::PetProperty roster = enterWorld("petname");
    const int64_t pet = petOf(roster, kFirst);
    struct Case {
        int64_t pet;
        std::string name;
        int result;
    } const cases[] = {{99, "Rufus", -5},       {pet, "", -1},        {pet, std::string(19, 'a'), -2},
                       {pet, "<C=255>Red", -3}, {pet, "Bad\x01", -3}, {pet, "Rufus", 1}};
    for (const Case& k : cases) {
        gs->send(pk::PetChangeName{k.pet, k.name});
        if (k.result == 1) {
            pk::PetChangeName shown;
            ASSERT_TRUE(gs->receive(shown));
            EXPECT_EQ(shown.petId, pet);
            EXPECT_EQ(shown.name, "Rufus");
        }
        pk::PetChangeName_Result r;
        ASSERT_TRUE(gs->receive(r));
        EXPECT_EQ(r.result, k.result) << k.name;
    }
    gs->send(pk::ChangePetAIState{3});
    pk::ChangePetAIState ai;
    ASSERT_TRUE(gs->receive(ai));
    EXPECT_EQ(ai.aiState, 3);
    // Out of range: dropped; the next answer is the roster's query.
    gs->send(pk::ChangePetAIState{9});
    gs->send(pk::U2GS_QueryPetProperty{});
    EXPECT_EQ(gs->nextId(), pk::GS2U_PetPropertyResult::kId);
}

TEST_F(PetsTest, APositionRisesWithCrystalsUpToItsTopLevel) {
    ASSERT_TRUE(start());
    enterWorld("petplace");
    gs->send(pk::U2GS_OpenPetLocation{});
    pk::GS2U_PetLocationInfo info;
    ASSERT_TRUE(gs->receive(info));
    ASSERT_EQ(info.locations.size(), 6u);
    EXPECT_EQ(info.locations[0].location, 2);
    EXPECT_EQ(info.locations[0].level, 0);
    // One crystal in the bag: level 1 takes it; level 2 would take two.
    struct Case {
        int location, result;
    } const cases[] = {{1, -1}, {8, -1}, {2, 1}, {2, -3}};
    for (const Case& k : cases) {
        gs->send(pk::U2GS_UpPetLocation{k.location});
        pk::GS2U_UpPetLocalTips r;
        ASSERT_TRUE(gs->receive(r));
        EXPECT_EQ(r.result, k.result) << k.location;
        if (k.result == 1) {
            ASSERT_TRUE(gs->receive(info));
            EXPECT_EQ(info.locations[0].level, 1);
        }
    }
}

TEST_F(PetsTest, TheWheelStopsOnTheServersCellAndTakesATicket) {
    ASSERT_TRUE(start());
    enterWorld("petsix");
    pk::GS2U_wheelInfo wheel;
    ASSERT_TRUE(gs->receive(wheel));
    ASSERT_EQ(wheel.wheelList.size(), 10u);
    std::vector<int> cells;
    for (int i = 0; i < 3; ++i) {
        gs->send(pk::U2GS_wheelStart{});
        // One of the two tickets goes first, then the last one.
        if (i == 0) {
            pk::PlayerItemAmountChanged ticket;
            ASSERT_TRUE(gs->receive(ticket));
            EXPECT_EQ(ticket.amount, 1);
        } else if (i == 1) {
            pk::PlayerDestroyItem gone;
            ASSERT_TRUE(gs->receive(gone));
        }
        pk::U2GS_wheelResult r;
        ASSERT_TRUE(gs->receive(r));
        EXPECT_EQ(r.result, 0);
        ASSERT_GE(r.slotIndex, 0);
        ASSERT_LT(r.slotIndex, 10);
        // The prize is the cell's item.
        EXPECT_EQ(r.value, wheel.wheelList[static_cast<size_t>(r.slotIndex)].itemDataId);
        cells.push_back(r.slotIndex);
    }
    EXPECT_EQ(cells, (std::vector<int>{7, 0, 3}));
}

TEST_F(PetsTest, TheOthersHearOfAWheelPrizeTheDrawerDoesNot) {
    ASSERT_TRUE(start());
    enterWorld("petwatch");
    std::unique_ptr<FrameClient> watcher = std::move(gs);
    const int64_t watcherHero = hero;
    enterWorld("petspin");
    gs->send(pk::U2GS_wheelStart{});
    pk::U2GS_wheelResult r;
    ASSERT_TRUE(gs->receive(r));
    // The one already there saw the newcomer's companion come (after its own).
    auto companionOf = [](FrameClient& c, int64_t master) {
        pk::LookInfoPetList l;
        while (c.receive(l))
            if (l.pets.size() == 1 && l.pets[0].masterId == master) return true;
        return false;
    };
    EXPECT_TRUE(companionOf(*watcher, hero));
    pk::SysMessage heard;
    ASSERT_TRUE(watcher->receive(heard));
    EXPECT_EQ(heard.type, 6);
    EXPECT_EQ(heard.text, "petspin wins Ember Stone x2 on the wheel") << heard.text;
    // Back on the map from an expedition stage, the newcomer sees the other's companion.
    pk::U2GS_PveExpedition enter;
    enter.operation = 1;
    enter.team = {pk::teamPetData{kFirst, 1}};
    gs->send(enter);
    pk::GS2U_expeditionReady ready;
    ASSERT_TRUE(gs->receive(ready));
    gs->send(pk::U2GS_LeaveCopyMap{0});
    EXPECT_TRUE(companionOf(*gs, watcherHero));
    // The drawer's next record is the answer to its next request, not an announcement.
    gs->send(pk::U2GS_QueryPetProperty{});
    std::string body;
    int id = 0;
    while ((id = gs->nextId(&body)) >= 0 && id != pk::GS2U_PetPropertyResult::kId)
        EXPECT_NE(id, pk::SysMessage::kId);
    EXPECT_EQ(id, pk::GS2U_PetPropertyResult::kId);
}

TEST_F(PetsTest, ALuckyDrawGivesItsItemsAndCountsTheFreeDraw) {
    ASSERT_TRUE(start());
    enterWorld("petseven");
    pk::U2GS_buyLuckyGift buy;
    buy.kind = 1;
    buy.option = 1;
    gs->send(buy);
    pk::GS2U_LuckyDrawGift gift;
    ASSERT_TRUE(gs->receive(gift));
    ASSERT_EQ(gift.items.size(), 1u);
    EXPECT_GT(gift.items[0].count, 0);
    pk::GS2U_LuckyDrawInfo info;
    ASSERT_TRUE(gs->receive(info));
    EXPECT_EQ(info.freeUsedCount, 1);
    // Ten draws of kind 1 cost 1000 money, all the hero has; the next ones are refused.
    buy.option = 2;
    gs->send(buy);
    ASSERT_TRUE(gs->receive(gift));
    EXPECT_EQ(gift.items.size(), 10u);
    gs->send(buy);
    pk::GS2U_LuckyDrawTips tip;
    ASSERT_TRUE(gs->receive(tip));
    EXPECT_EQ(tip.code, -1);
    buy.kind = 7;
    gs->send(buy);
    ASSERT_TRUE(gs->receive(tip));
    EXPECT_EQ(tip.code, -3);
}

TEST_F(PetsTest, ATeamHuntsUntilItsEndAndBringsItsRewards) {
    ASSERT_TRUE(start());
    enterWorld("peteight");
    pk::U2GS_StartTreasure hunt;
    hunt.team = 2;
    hunt.mapId = 21;
    hunt.exploreCount = 1;
    pk::GS2U_StartTreasureResult started;
    gs->send(hunt);  // team 2 has no companions
    ASSERT_TRUE(gs->receive(started));
    EXPECT_EQ(started.result, -1);

    struct Case {
        int team;
        std::vector<int32_t> ids;
        int result;
    } const teams[] = {{4, {kFirst}, -1}, {2, {kFirst, 77}, -2}, {2, {kFirst, kSecond}, 0}};
    for (const Case& k : teams) {
        pk::U2GS_SetPetTeam set;
        set.team = static_cast<int8_t>(k.team);
        set.petIds = k.ids;
        gs->send(set);
        pk::GS2U_SetPetTeamResult r;
        ASSERT_TRUE(gs->receive(r));
        EXPECT_EQ(r.result, k.result) << k.team;
        ASSERT_EQ(r.teams.size(), 3u);
        // The starting companions make team 1; a card moves to the team it is put in.
        EXPECT_EQ(r.teams[0].petIds.size(), k.result == 0 ? 0u : 2u);
        EXPECT_EQ(r.teams[1].petIds.size(), k.result == 0 ? 2u : 0u);
    }

    gs->send(hunt);
    ASSERT_TRUE(gs->receive(started));
    EXPECT_EQ(started.result, 0);
    pk::GS2U_TreasureInfoList record;
    ASSERT_TRUE(gs->receive(record));
    EXPECT_EQ(record.mapId, 21);
    EXPECT_EQ(record.state, 0);
    EXPECT_GT(record.endTime, record.startTime);
    gs->send(hunt);  // the team is out already
    ASSERT_TRUE(gs->receive(started));
    EXPECT_EQ(started.result, -2);
    pk::GS2U_ReciveTreasureResult got;
    gs->send(pk::U2GS_ReciveTreasure{21});
    ASSERT_TRUE(gs->receive(got));
    EXPECT_EQ(got.result, -2);

    // Energy: 100 at first, 90 after the hunt; one purchase fills it, the next is refused and
    // the hero's vigour (kind 0) is another thing.
    pk::GS2U_AddPhyPowerByMoneyResult bought;
    pk::GS2U_PetVigour energy;
    gs->send(pk::U2GS_AddPhyPowerByMoney{1});
    ASSERT_TRUE(gs->receive(bought));
    EXPECT_EQ(bought.result, 0);
    ASSERT_TRUE(gs->receive(energy));
    EXPECT_EQ(energy.vigour, 100);
    gs->send(pk::U2GS_AddPhyPowerByMoney{1});
    ASSERT_TRUE(gs->receive(bought));
    EXPECT_EQ(bought.result, -1);

    // The end comes by itself once the hunt's time is up; asked again, the hunt says the same.
    ASSERT_TRUE(gs->receive(record));
    EXPECT_EQ(record.state, 1);
    gs->send(pk::U2GS_updateTreasureProces{21});
    ASSERT_TRUE(gs->receive(record));
    EXPECT_EQ(record.state, 1);
    ASSERT_FALSE(record.entries.empty());
    EXPECT_EQ(record.entries.back().eventType, 2);  // the summary
    gs->send(pk::U2GS_ReciveTreasure{21});
    ASSERT_TRUE(gs->receive(record));
    EXPECT_EQ(record.state, 2);
    ASSERT_TRUE(gs->receive(got));
    EXPECT_EQ(got.result, 0);
    gs->send(pk::U2GS_ReciveTreasure{21});
    ASSERT_TRUE(gs->receive(got));
    EXPECT_EQ(got.result, -1);
}

TEST_F(PetsTest, AHuntsEndReachesItsOwnerOnceWithoutBeingAsked) {
    ASSERT_TRUE(start());
    enterWorld("pethunt");
    pk::U2GS_StartTreasure hunt;
    hunt.team = 1;  // the starting companions
    hunt.mapId = 22;
    hunt.exploreCount = 1;
    gs->send(hunt);
    pk::GS2U_StartTreasureResult started;
    ASSERT_TRUE(gs->receive(started));
    ASSERT_EQ(started.result, 0);
    pk::GS2U_TreasureInfoList record;
    ASSERT_TRUE(gs->receive(record));
    EXPECT_EQ(record.state, 0);
    // Two seconds of hunt clock later the finished hunt comes by itself, with its summary.
    ASSERT_TRUE(gs->receive(record, 5000));
    EXPECT_EQ(record.mapId, 22);
    EXPECT_EQ(record.state, 1);
    ASSERT_FALSE(record.entries.empty());
    EXPECT_EQ(record.entries.back().eventType, 2);
    EXPECT_FALSE(gs->receive(record, 1500)) << "the end is told once";
}

TEST_F(PetsTest, TheWheelsThreeExchangeSlotsSellTheirOffersForPoints) {
    ASSERT_TRUE(start());
    enterWorld("petswap");
    // The offer set goes out on entry, so the client's slots show its items and prices.
    pk::ActVariantData set;
    ASSERT_TRUE(gs->receive(set));
    EXPECT_EQ(set.index, 12);
    EXPECT_EQ(set.value, 0);
    // Two draws with the two tickets earn 20 points, the price of slot 3.
    for (int i = 0; i < 2; ++i) {
        gs->send(pk::U2GS_wheelStart{});
        pk::U2GS_wheelResult r;
        ASSERT_TRUE(gs->receive(r));
        // The refreshed wheel with the points ends the draw on the client.
        pk::GS2U_wheelInfo wheel;
        ASSERT_TRUE(gs->receive(wheel));
        EXPECT_EQ(wheel.points, 10 * (i + 1));
    }
    struct Case {
        int slot, result, points;
    } const cases[] = {{0, -2, 20}, {4, -2, 20}, {2, -1, 20}, {3, 0, 0}, {3, -1, 0}};
    for (const Case& k : cases) {
        pk::U2GS_WheelExchange ask;
        ask.entry = static_cast<decltype(ask.entry)>(k.slot);
        gs->send(ask);
        pk::GS2U_WheelExchangeResult r;
        ASSERT_TRUE(gs->receive(r)) << k.slot;
        EXPECT_EQ(r.result, k.result) << k.slot;
        EXPECT_EQ(r.points, k.points) << k.slot;
    }
}

TEST_F(PetsTest, TheExpeditionCommandInAChatLineOpensTheExpeditionAndIsNotRelayed) {
    ASSERT_TRUE(start());
    enterWorld("petcmd");
    pk::Chat2Server line;
    line.channel = 1;
    line.text = "@expedition";
    gs->send(line);
    pk::GS2U_ExpeditionUi ui;
    ASSERT_TRUE(gs->receive(ui));
    EXPECT_EQ(ui.stageId, 3500);
    EXPECT_EQ(ui.pets.size(), 2u);
    pk::Chat2Player heard;
    EXPECT_FALSE(gs->receive(heard, 1000));
    // Another line that only starts alike is chat.
    line.text = "@expedition now";
    gs->send(line);
    ASSERT_TRUE(gs->receive(heard));
    EXPECT_EQ(heard.text, "@expedition now");
}

TEST_F(PetsTest, AnExpeditionStageGoesFromReadyToTheAwardAndBack) {
    ASSERT_TRUE(start());
    enterWorld("petnine");
    gs->send(pk::U2GS_ExpeditionUi{});
    pk::GS2U_ExpeditionUi ui;
    ASSERT_TRUE(gs->receive(ui));
    EXPECT_EQ(ui.stageId, 3500);
    EXPECT_EQ(ui.pets.size(), 2u);
    EXPECT_EQ(ui.pveTeam.size(), 2u);  // the starting companions

    pk::U2GS_PveExpedition enter;
    enter.operation = 1;
    gs->send(enter);  // an empty team
    pk::GS2U_expeditionOperResult oper;
    ASSERT_TRUE(gs->receive(oper));
    EXPECT_EQ(oper.result, -1);

    enter.team = {pk::teamPetData{kFirst, 1}, pk::teamPetData{kSecond, 2}};
    gs->send(enter);
    pk::ChangeMap map;
    ASSERT_TRUE(gs->receive(map));
    EXPECT_EQ(map.mapDataId, 3500);
    pk::LookInfoPetList fighters;
    ASSERT_TRUE(gs->receive(fighters));
    EXPECT_EQ(fighters.pets.size(), 2u);
    for (const auto& p : fighters.pets) EXPECT_EQ(p.masterId, hero);
    // The hero and the team stand far enough apart for their names to read alone (the longest
    // companion name is about 95 pixels wide), on the arena's open ground.
    std::vector<int> xs{map.x};
    for (const auto& p : fighters.pets) xs.push_back(p.x);
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_GE(xs[i], 96);
        EXPECT_LE(xs[i], 928);
        for (size_t j = i + 1; j < xs.size(); ++j) EXPECT_GE(std::abs(xs[i] - xs[j]), 120) << i << " " << j;
    }
    pk::GS2U_expeditionReady ready;
    ASSERT_TRUE(gs->receive(ready));

    gs->send(pk::U2GS_expeditionStart{});
    pk::GS2U_ExpeditionResult result;
    ASSERT_TRUE(gs->receive(result));
    EXPECT_EQ(result.kind, 1);
    EXPECT_EQ(result.result, 1);
    pk::GS2U_PvpExpeditionAward award;
    ASSERT_TRUE(gs->receive(award));
    EXPECT_EQ(award.result, 1);
    EXPECT_FALSE(award.awards.empty());

    gs->send(pk::U2GS_LeaveCopyMap{0});
    ASSERT_TRUE(gs->receive(map));
    EXPECT_EQ(map.mapDataId, 1);
    gs->send(pk::U2GS_ExpeditionUi{});
    ASSERT_TRUE(gs->receive(ui));
    EXPECT_EQ(ui.stageId, 3501);
    EXPECT_EQ(ui.pveTeam.size(), 2u);
    gs->send(pk::U2GS_ResetExpedition{});
    ASSERT_TRUE(gs->receive(ui));
    EXPECT_EQ(ui.stageId, 3500);

    // A matched fight: the wild pack (power 200) against both cards (100 + 100) is won; an
    // unknown opponent is refused.
    gs->send(pk::U2GS_expeditionMatch{{pk::teamPetData{kFirst, 1}, pk::teamPetData{kSecond, 2}}});
    pk::GS2U_expeditionMatchUI match;
    ASSERT_TRUE(gs->receive(match));
    ASSERT_FALSE(match.opponents.empty());
    EXPECT_EQ(match.opponents.back().name, "Wild Pack");
    EXPECT_EQ(match.team.size(), 2u);
    pk::U2GS_PvpExpedition duel;
    duel.operation = 1;
    duel.targetId = 999;
    duel.team = match.team;
    gs->send(duel);
    ASSERT_TRUE(gs->receive(oper));
    EXPECT_EQ(oper.result, -4);
    duel.targetId = match.opponents.back().playerId;
    gs->send(duel);
    ASSERT_TRUE(gs->receive(map));
    EXPECT_EQ(map.mapDataId, 3700);
    ASSERT_TRUE(gs->receive(ready));
    gs->send(pk::U2GS_expeditionStart{});
    ASSERT_TRUE(gs->receive(award));
    EXPECT_EQ(award.result, 1);
    gs->send(pk::U2GS_LeaveCopyMap{0});
    ASSERT_TRUE(gs->receive(map));
    EXPECT_EQ(map.mapDataId, 1);
    gs->send(pk::U2GS_ExpeditionUi{});
    ASSERT_TRUE(gs->receive(ui));
    // Off a stage map the start is ignored; the next answer is the one to the next request.
    gs->send(pk::U2GS_expeditionStart{});
    gs->send(pk::U2GS_ExpeditionUi{});
    EXPECT_EQ(gs->nextId(), pk::GS2U_ExpeditionUi::kId);
}

}  // namespace
}  // namespace devtest

namespace devtest {
namespace {

// The sample world's own config and tables: devpet1's Pell owns three companions, the first
// fighting, and her materials climb a step of the sample ambit table.
class SamplePets : public PetsTest {};

TEST_F(SamplePets, PellOwnsHerCompanionsAndClimbsAStep) {
    devserver::Options o = options();
    o.config = std::string(TOLVANE_SOURCE_DIR) + "/content/server/devserver.json";
    o.tables = std::string(TOLVANE_SOURCE_DIR) + "/content/data/tables";
    o.devToken = kToken;
    ASSERT_TRUE(startServer(o));
    const pk::PetProperty roster = enterWorld("devpet1", false);
    ASSERT_EQ(roster.pets.size(), 3u);
    EXPECT_EQ(roster.pets[0].petDataId, 101);
    EXPECT_EQ(roster.pets[0].location, 1);
    EXPECT_EQ(roster.pets[0].ambit, 100);
    // The companion goes by its own name until it is renamed.
    EXPECT_EQ(roster.name, "Fennick");
    pk::LookInfoPetList actors;
    ASSERT_TRUE(gs->receive(actors));
    ASSERT_EQ(actors.pets.size(), 1u);
    EXPECT_EQ(actors.pets[0].name, "Fennick");
    pk::U2GS_petBreak b;
    b.petId = roster.pets[0].petId;
    b.itemId = 7011;
    b.itemCount = 10;
    gs->send(b);
    EXPECT_EQ(card().ambit, 101);
    pk::GS2U_petBreakReslut r;
    ASSERT_TRUE(gs->receive(r));
    EXPECT_EQ(r.result, 1);
}

}  // namespace
}  // namespace devtest
