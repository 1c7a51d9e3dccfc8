// The hero's mount requests and its companion roster.
#include <chrono>
#include <thread>

#include "HeroFixture.h"
#include "common/Net/Net.h"
#include "common/Session/Session.h"
#include "game/Actor/HeroMount.h"
#include "game/Actor/Pet.h"
#include "protocol/player.h"
#include "support/NetTestServer.h"
#include "support/SoundRequests.h"

using namespace herotest;

namespace {
class MountPet : public HeroFixture {
protected:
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
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    CHero* hero = makeHero();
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
    EXPECT_FALSE(mount->MountDownRequest());  // not mounted
    hero->setInMount(true);
    EXPECT_TRUE(mount->MountDownRequest());
    ASSERT_TRUE(server.waitForFrames(3));
    server.settle();
    int ups = 0, downs = 0;
    for (const auto& f : server.frames()) {
        ups += f.id == pk::U2GS_MountUpRequest::kId;
        downs += f.id == pk::U2GS_MountDownRequest::kId;
    }
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(downs, 1);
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
    makeHero();
    CPlayer* rider = makePlayer(70);
    rider->setNameColor(3);
    pk::GS2U_MountUp up;
    up.playerId = 70;
    up.mountModelLevel = 12;
    EXPECT_EQ(testsupport::soundsAskedWhile([&] { pk::OnGS2U_MountUp(&up); }),
              std::vector<std::string>{"Music/ui_15.spd"});
    EXPECT_TRUE(rider->IsInMount());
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
