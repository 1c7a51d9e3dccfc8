// The hero's mount requests and its companion roster.
#include <chrono>
#include <thread>

#include "BaseModule/Navigation/GatherState.h"
#include "HeroFixture.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MountCfg.h"
#include "common/Net/Net.h"
#include "common/Session/Session.h"
#include "game/Actor/HeroMount.h"
#include "game/Actor/Pet.h"
#include "game/Item/ClientItem.h"
#include "game/Item/FightPointState.h"
#include "game/Item/ItemEvents.h"
#include "gameui/WorldLife/ItemListeners.h"
#include "protocol/player.h"
#include "support/NetTestServer.h"
#include "support/SoundRequests.h"

using namespace herotest;

namespace {
class MountPet : public HeroFixture {
protected:
    // The client connected to `server`, with the registry's hero.
    CHero* connectedHero(testsupport::NetTestServer& server) {
        EXPECT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        EXPECT_TRUE(server.waitForClient());
        return makeHero();
    }
    void TearDown() override {
        CHeroMount::instance()->unInit();
        HeroFixture::TearDown();
    }
};

pk::AssistantPetInfo card(long long id, int dataId, int location, int team) {
    pk::AssistantPetInfo c;
    c.petId = id;
    c.petDataId = dataId;
    c.location = static_cast<int8_t>(location);
    c.team = static_cast<int8_t>(team);
    return c;
}
}  // namespace

TEST_F(MountPet, TwoTapsWithinASecondSendOneMountUp) {
    testsupport::NetTestServer server;
    CHero* hero = connectedHero(server);
    CHeroMount* mount = CHeroMount::instance();
    EXPECT_FALSE(mount->MountUpRequest());  // nothing equipped
    pk::GS2U_QueryMyMountInfoResult none;
    mount->OnQueryMyMountInfo(none);
    EXPECT_FALSE(mount->isEquipMount());
    pk::GS2U_MountInfoUpdate update;
    update.mount.mountId = 8;
    update.mount.equipped = 1;
    update.mount.modelLevel = 12;
    mount->OnMountInfoUpdate(update);
    EXPECT_EQ(hero->GetMountModLevel(), 12);
    world->setId(600);  // the bath map refuses without starting the cool-down
    EXPECT_FALSE(mount->MountUpRequest());
    EXPECT_FALSE(mount->rideButtonShown());
    world->setId(1);
    EXPECT_TRUE(mount->MountUpRequest());
    EXPECT_FALSE(mount->MountUpRequest());
    mount->update(0.5f);
    EXPECT_FALSE(mount->MountUpRequest());
    mount->update(0.6f);
    EXPECT_TRUE(mount->MountUpRequest());
    // The cool-down is over exactly a second after the request, not before.
    mount->update(1.f - 1.f / 64.f);
    EXPECT_FALSE(mount->MountUpRequest());
    mount->update(1.f / 64.f);
    EXPECT_TRUE(mount->MountUpRequest());
    EXPECT_FALSE(mount->MountDownRequest());  // not mounted
    hero->setInMount(true);
    EXPECT_TRUE(mount->MountDownRequest());
    ASSERT_TRUE(server.waitForFrames(4));
    server.settle();
    int ups = 0, downs = 0;
    for (const auto& f : server.frames()) {
        ups += f.id == pk::U2GS_MountUpRequest::kId;
        downs += f.id == pk::U2GS_MountDownRequest::kId;
    }
    EXPECT_EQ(ups, 3);
    EXPECT_EQ(downs, 1);
    g_Net.closeSocket();
}

// The first mount of the answer replaces the whole record, the server's unread values with
// it; a later answer rebuilds the looks list rather than adding to it.
TEST_F(MountPet, TheMountRecordKeepsEveryMemberOfTheFirstMount) {
    makeHero();
    CHeroMount* mount = CHeroMount::instance();
    pk::mountInfo first;
    first.mountId = 41;
    first.level = 23;
    first.equipped = 1;
    first.progress = 77;
    first.modelLevel = 23;
    first.exModels = {pk::mountExModel{31, -5}, pk::mountExModel{32, 900}};
    first.extra1 = 123456;
    pk::mountInfo second = first;
    second.mountId = 42;
    second.extra1 = 7;
    pk::GS2U_QueryMyMountInfoResult answer;
    answer.mounts = {first, second};
    mount->OnQueryMyMountInfo(answer);
    const HeroMountInfo& kept = mount->getMount();
    EXPECT_EQ(kept.mountId, 41);
    EXPECT_EQ(kept.level, 23);
    EXPECT_TRUE(kept.equipped);
    EXPECT_EQ(kept.progress, 77);
    EXPECT_EQ(kept.modelLevel, 23);
    EXPECT_EQ(kept.extra1, 123456);
    ASSERT_EQ(kept.exModels.size(), 2u);
    EXPECT_EQ(kept.exModels[0].modelId, 31);
    EXPECT_EQ(kept.exModels[0].extra1, -5);
    EXPECT_EQ(kept.exModels[1].modelId, 32);
    EXPECT_EQ(kept.exModels[1].extra1, 900);

    pk::GS2U_MountInfoUpdate update;
    update.mount = first;
    update.mount.exModels = {pk::mountExModel{33, 1}};
    update.mount.extra1 = -1;
    mount->OnMountInfoUpdate(update);
    ASSERT_EQ(mount->getMount().exModels.size(), 1u);
    EXPECT_EQ(mount->getMount().exModels[0].modelId, 33);
    EXPECT_EQ(mount->getMount().exModels[0].extra1, 1);
    EXPECT_EQ(mount->getMount().extra1, -1);
}

// The bath map, map 124 and a running action bar refuse with their tip and leave the cool-down
// alone, so a tap right after the refusal still rides.
TEST_F(MountPet, ARefusedMountUpSaysWhyAndStartsNoCoolDown) {
    std::string pool;
    for (int i = 0; i < 3000; ++i) pool += "T" + std::to_string(i) + "^";
    ASSERT_TRUE(testsupport::writeFile(dir.file("Data/Config/gameUTF8.text"), pool));
    CText::Instance()->Uninit();
    ASSERT_TRUE(CText::Instance()->Init());
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    makeHero();
    CHeroMount* mount = CHeroMount::instance();
    pk::GS2U_MountInfoUpdate update;
    update.mount.equipped = 1;
    mount->OnMountInfoUpdate(update);
    struct Case {
        int map;
        bool barShown;
        const char* tip;
    };
    for (const Case& c : {Case{600, false, "T2031"}, Case{124, false, "T2879"}, Case{124, true, "T2879"},
                          Case{1, true, "T2242"}}) {
        SCOPED_TRACE(c.map);
        world->setId(c.map);
        GatherBar::get().setDrawn(true);
        GatherBar::get().setVisible(c.barShown);
        MessageTips::instance()->unInit();
        EXPECT_FALSE(mount->MountUpRequest());
        ASSERT_EQ(MessageTips::instance()->getPendingTexts().size(), 1u);
        EXPECT_NE(MessageTips::instance()->getPendingTexts().front().find(c.tip), std::string::npos);
        EXPECT_EQ(mount->cooldown(), 0.f);
    }
    // A bar that no main screen draws refuses nothing.
    GatherBar::get().setDrawn(false);
    MessageTips::instance()->unInit();
    EXPECT_TRUE(mount->MountUpRequest());
    EXPECT_TRUE(MessageTips::instance()->getPendingTexts().empty());
    GatherBar::get().reset();
    MessageTips::instance()->unInit();
    CText::Instance()->Uninit();
    ASSERT_TRUE(server.waitForFrames(1));
    server.settle();
    int ups = 0;
    for (const auto& f : server.frames()) ups += f.id == pk::U2GS_MountUpRequest::kId;
    EXPECT_EQ(ups, 1);
    g_Net.closeSocket();
}

TEST_F(MountPet, TheHerosCompanionFallingEndsTheMeditationBesideIt) {
    testsupport::NetTestServer server;
    CHero* hero = connectedHero(server);
    CPet* pet = CPet::node();
    pet->setActorID(3001);
    pet->setMasterID(hero->getActorID());
    registry.AddActor(pet);
    struct Case {
        int heroSit;
        bool asks;
    };
    for (const Case c : {Case{1, false}, Case{3, false}, Case{2, true}}) {
        SCOPED_TRACE(c.heroSit);
        hero->setSitDownState(c.heroSit);
        pet->onDead();
        pet->onRevive(10, 10);
    }
    server.settle();
    int stands = 0;
    for (const auto& f : server.frames())
        if (f.id == pk::CSRequestSit::kId) {
            ++stands;
            EXPECT_EQ(f.body[0], 2);
        }
    EXPECT_EQ(stands, 1);
    g_Net.closeSocket();
}

// A revived hero sends out again the card that fought last (taken back at the death); a hero
// whose companion never fought sends none.
TEST_F(MountPet, ARevivedHeroSendsOutTheCompanionThatFoughtBefore) {
    testsupport::NetTestServer server;
    CHero* hero = connectedHero(server);
    CHeroPet* pets = CHeroPet::instance();
    pk::PetProperty roster;
    roster.pets = {card(1, 100, 1, 1), card(2, 200, 2, 1)};
    pets->onPlayerAllPetInfo(roster);
    hero->onDead();
    hero->onRevive(50, 100);
    EXPECT_TRUE(server.received<pk::PetOutFight>(0).empty());
    pets->onPetOutFight_Result(1, 2);
    hero->onDead();
    pets->onPetTakeBack(2);
    EXPECT_EQ(pets->getOutFightPetId(), 0);
    hero->onRevive(50, 100);
    const auto sent = server.received<pk::PetOutFight>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].petId, 2);
    MessageBoxUI::deleteAllBox();  // the revive's offer of the VIP store to a hero with no potion
    pets->unInit();
    g_Net.closeSocket();
}

TEST_F(MountPet, TheRosterKeepsCardsAndTheFightingCompanion) {
    CHero* hero = makeHero();
    CHeroPet* pets = CHeroPet::instance();
    pk::AssistantPetInfo gained = card(5, 500, 0, 1);
    pets->onAssistantPetInfo(gained);  // a card while the roster is empty is not added
    EXPECT_FALSE(pets->hasPet());
    pk::PetProperty roster;
    roster.level = 20;
    roster.name = "Pup";
    roster.petPower = 40;
    roster.pets = {card(1, 100, 1, 2), card(2, 200, 3, 2)};
    pets->onPlayerAllPetInfo(roster);
    ASSERT_EQ(pets->getPetList().size(), 2u);
    EXPECT_EQ(pets->FindPetDataByLocation(1)->dataId, 100);
    EXPECT_EQ(pets->FindPetDataByLocation(8), nullptr);
    EXPECT_EQ(pets->getPetPower(), 40);
    pets->onAssistantPetInfo(gained);  // now added with the shared values
    ASSERT_EQ(pets->getPetList().size(), 3u);
    EXPECT_EQ(pets->FindPetDataByDataID(500)->name, "Pup");
    EXPECT_EQ(Session::get().fightingPetName(), "");  // none fights yet
    pets->onPetOutFight_Result(1, 2);
    EXPECT_EQ(pets->getOutFightPetId(), 2);
    EXPECT_EQ(hero->getPetID(), 2);
    // Rich text reads the fighting companion's name from the session, as the roster keeps it.
    EXPECT_EQ(Session::get().fightingPetName(), "Pup");
    pets->onPetChangeName_Result(1, "Puff");
    EXPECT_EQ(Session::get().fightingPetName(), "Puff");
    pets->onPetOutFight_Result(-1, 1);
    EXPECT_EQ(pets->getOutFightPetId(), 2);
    pets->onPetTakeRest_Result(1);
    EXPECT_EQ(pets->getOutFightPetId(), 0);
    EXPECT_EQ(pets->getLastOutFightPetId(), 2);
    EXPECT_EQ(Session::get().fightingPetName(), "");
    pets->onPetOutFight_Result(1, 2);
    pets->unInit();  // the in-game state's end
    EXPECT_EQ(Session::get().fightingPetName(), "");
}

TEST_F(MountPet, MountBroadcastsChangeTheRidersLook) {
    CHero* hero = makeHero();
    hero->SetShowName("Hero");
    hero->DownMountSetShowName();  // the label with line breaks of a hero that got off
    UI* heroLabel = hero->getNameLabel();
    ASSERT_NE(heroLabel, nullptr);
    CPlayer* rider = makePlayer(70);
    rider->setNameColor(3);
    pk::GS2U_MountUp up;
    up.playerId = 70;
    up.mountModelLevel = 12;
    EXPECT_EQ(testsupport::soundsAskedWhile([&] { pk::OnGS2U_MountUp(&up); }),
              std::vector<std::string>{"Music/ui_15.spd"});
    EXPECT_TRUE(rider->IsInMount());
    // Another player's mount rebuilds the hero's label for the riding height too.
    EXPECT_NE(hero->getNameLabel(), heroLabel);
    ASSERT_NE(hero->getNameLabel(), nullptr);
    EXPECT_EQ(rider->GetMountModLevel(), 12);
    EXPECT_FALSE(rider->isShowFootPrint());
    pk::GS2U_MountDown down;
    down.playerId = 70;
    pk::OnGS2U_MountDown(&down);
    EXPECT_FALSE(rider->IsInMount());
    // The dismount names the companion: it rides no more even when its master is out of view.
    CPet* pet = CPet::node();
    pet->setActorID(90);
    registry.AddActor(pet);
    pet->setInMount(true);
    down.playerId = 71;
    down.petId = 90;
    pk::OnGS2U_MountDown(&down);
    EXPECT_FALSE(pet->IsInMount());
    up.playerId = 71;  // not in view: nothing, not even the sound
    EXPECT_TRUE(testsupport::soundsAskedWhile([&] { pk::OnGS2U_MountUp(&up); }).empty());
}

namespace mount_pet_fight {

// The item rows: hero pieces of slot types 0 and 1, mount pieces of types 0 and 5.
void writeFightTables(const std::string& root) {
    ASSERT_TRUE(tw::writeGroup(root, tw::Group{"item",
                                               {tw::Table{"item",
                                                          {"id", "itemType", "detailedType", "Base_point"},
                                                          {{3001, 15, 0, 200000},
                                                           {3002, 15, 1, 400000},
                                                           {601, 17, 0, 100000},
                                                           {604, 17, 5, 900000}}}}}));
    ASSERT_TRUE(tw::writeGroup(
        root, tw::Group{"mount", {tw::Table{"mount", {"mount_level", "Point_factor"}, {{3, 100000}}}}}));
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    ASSERT_TRUE(MountCfg::instance()->init("mount"));
}

ClientItem piece(int identifier, int dataId, int damageAdd) {
    pk::ItemInfo info;
    info.id = 7000 + identifier;
    info.item_data_id = dataId;
    info.amount = 1;
    info.damage_add = damageAdd;
    return ClientItem(identifier, info);
}

}  // namespace mount_pet_fight

// The fight point reads the worn pieces the bag reports, the strengthen records and the mount's
// level from the server's messages, with no window built; a piece taken off stops counting.
TEST_F(MountPet, TheFightPointTakesTheWornPiecesAndTheMountWithoutTheWindows) {
    using namespace mount_pet_fight;
    writeFightTables(dir.path());
    CHero* hero = makeHero();
    hero->addHeroSkill(101, 0);  // skill points 60
    FightPointState& state = FightPointState::get();
    EXPECT_EQ(hero->calculatePlayerFight(), 0);
    // The state hears the bag as the game's wiring connects it; no window listens.
    ModelSubscriptions listening;
    listening.add(itemEvents().worn, &itemlisteners::fightPointWorn);
    listening.add(itemEvents().takenOff, &itemlisteners::fightPointTakenOff);

    const ClientItem weapon = piece(1, 3001, 1000), armour = piece(2, 3002, 0);
    itemEvents().worn.emit(ItemType_HeroEquip, &weapon);
    itemEvents().worn.emit(ItemType_HeroEquip, &armour);
    EXPECT_EQ(hero->calculatePlayerFight(), 0);  // no strengthen record yet
    pk::PlayerEquipEnhanceInIt records;
    records.enhanceInfos.push_back(pk::PlayerEquipEnhanceInfo{0, 0, 0, 0});
    state.InitEnhanceData(records);
    // (200000 + 1000) x 60 / 200000; the armour's slot has no record.
    EXPECT_EQ(state.CaculatePlayerEquipFightPoint(), 201000);
    EXPECT_EQ(hero->calculatePlayerFight(), 60);

    const ClientItem saddle = piece(3, 601, 0), charm = piece(4, 604, 0);
    itemEvents().worn.emit(ItemType_MountEquip, &saddle);
    itemEvents().worn.emit(ItemType_MountEquip, &charm);  // type 5: kept, never looked up
    EXPECT_EQ(state.getMonutEquipInfoByType(5), nullptr);
    EXPECT_EQ(hero->calculatePlayerFight(), 60);  // no mount level row yet
    pk::GS2U_MountInfoUpdate update;
    update.mount.mountId = 8;
    update.mount.level = 3;
    CHeroMount::instance()->OnMountInfoUpdate(update);
    // The level's 100000 plus the saddle's 100000, x 60 / 200000.
    EXPECT_EQ(hero->calculatePlayerFight(), 60 + 60);

    itemEvents().takenOff.emit(ItemType_HeroEquip, 0, &weapon);
    EXPECT_EQ(state.GetPlayerEquipInfoByType(0), nullptr);
    EXPECT_EQ(hero->calculatePlayerFight(), 60);
    state.playerEquips().clear();
    state.mountEquips().clear();
    state.enhanceRecords().clear();
}

// The hero's fighting companion's life reaches its card; another player's companion leaves it.
TEST_F(MountPet, OnlyTheFightingCompanionsLifeReachesItsCard) {
    makeHero();
    CHeroPet* pets = CHeroPet::instance();
    pk::PetProperty roster;
    roster.pets = {card(1, 100, 1, 1)};
    pets->onPlayerAllPetInfo(roster);
    pets->onPetOutFight_Result(1, 1);
    for (const long long id : {77LL, 1LL}) {
        CPet* pet = CPet::node();
        pet->setActorID(id);
        pet->setLife(id == 1 ? 300 : 9);
        pet->setLifeMax(id == 1 ? 400 : 10);
        EXPECT_EQ(pet->getLife(), id == 1 ? 300 : 9);
        const PlayerPetData* mine = pets->FindPlayerPetData(1);
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->life, id == 1 ? 300 : 0) << id;
        EXPECT_EQ(mine->maxLife, id == 1 ? 400 : 0) << id;
    }
    pets->unInit();
}
