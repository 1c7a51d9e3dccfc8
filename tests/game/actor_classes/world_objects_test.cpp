// World objects, plants, NPCs, companions and the markers: client ids that never evict a
// server actor, buff requests once per visit (to a real server), labels built from player
// names that stay plain text, the plant's looks and countdown, the NPCs' quest marks and
// statues, and the markers' lives.
#include <chrono>
#include <functional>
#include <thread>

#include "BaseModule/Combat/CombatModule.h"
#include "ClassFixture.h"
#include "UI/UI/UI.h"
#include "common/Net/Net.h"
#include "common/SkillCfg.h"
#include "game/Actor/Markers.h"
#include "game/Actor/Npc.h"
#include "game/Actor/Pet.h"
#include "game/Actor/Plant.h"
#include "game/Actor/WorldObject.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/SceneObj/SceneObj.h"
#include "game/Task/TaskMgr.h"
#include "graphics/ASprite.h"
#include "graphics/AnimSFX.h"
#include "protocol/LS2User.h"
#include "protocol/task.h"
#include "support/NetTestServer.h"
#include "support/TaskFileWriter.h"
#include "support/TestHero.h"

using namespace classtest;

namespace {

// The plant clock reads this through setClock, so a test can jump the countdown forward by adding
// seconds instead of sleeping.
std::time_t g_now = 1000000;

// Fixture for the actors made from server look records. Its helpers fill a record the way a server
// message would and hand it to a fresh node, so the tests go through the same onLookInfo entry
// points and can also see a record being refused.
class WorldObjects : public ClassFixture {
protected:
    // The plant clock is a static hook, so it would outlive the test that set it. It is cleared
    // here even for tests that never touched it.
    void TearDown() override {
        CPlant::setClock(nullptr);
        ClassFixture::TearDown();
    }
    // Returns null when the object refuses its record. Data id and position are narrowed to 16
    // bits, so values must fit int16_t, and a fractional position loses its fraction.
    CObject* object(long long id, int dataId, eng::Point p = eng::Point(200, 200), long long param = 0,
                    const std::string& owner = "") {
        pk::LookInfoObject r;
        r.objectId = id;
        r.objectDataId = static_cast<int16_t>(dataId);
        r.x = static_cast<int16_t>(p.x);
        r.y = static_cast<int16_t>(p.y);
        r.param = param;
        r.belongName = owner;
        CObject* o = CObject::node();
        return o->onLookInfoObject(&r) ? o : nullptr;
    }
    // `fruits` travels as waterCount against a fixed waterTotal of 3, and getFruitCount later
    // reads it back. `seconds` is narrowed to 16 bits, so a countdown here can be at most 32767.
    // Returns null when the plant refuses the record.
    CPlant* plant(long long id, int dataId, int quality, int stage, int fruits, int seconds,
                  const std::string& owner = "Ann") {
        pk::LookInfoPlant r;
        r.plantId = id;
        r.ownerName = owner;
        r.objectId = static_cast<int16_t>(dataId);
        r.quality = static_cast<int16_t>(quality);
        r.stage = static_cast<int16_t>(stage);
        r.waterTotal = 3;
        r.waterCount = static_cast<int16_t>(fruits);
        r.timeLeft = static_cast<int16_t>(seconds);
        CPlant* p = CPlant::node();
        return p->onLookInfoPlant(&r) ? p : nullptr;
    }
};

TEST_F(WorldObjects, ClientMadeActorsNeverReplaceServerActors) {
    // Server ids across the whole 32-bit range the old random ids came from.
    const long long serverIds[] = {1, 2147483647LL, -2147483647LL - 1, 123456789, 1LL << 40};
    // The ids include both ends of the signed 32-bit range and one value beyond it, 1 << 40, so a
    // client id drawn from any of those places would collide here.
    for (long long id : serverIds) figure(id, ACTORTYPE_PLAYER, eng::Point(0, 0));
    std::set<long long> seen;
    for (int i = 0; i < 50; ++i) {
        auto* flag = CObject::node();
        flag->setSpecificObject(eng::Point(10, 10));
        EXPECT_TRUE(ActorManager::isClientActorID(flag->getActorID()));
        seen.insert(flag->getActorID());
        SceneObj* deco = SceneObj::node();
        SceneObjData row;
        deco->onLookInfoSceneObject(1, eng::Point(0, 0), &row);
        EXPECT_TRUE(ActorManager::isClientActorID(deco->getActorID()));
        seen.insert(deco->getActorID());
    }
    // 50 rounds with one flag and one decoration each make 100 ids. A repeated id would shrink the
    // set.
    EXPECT_EQ(seen.size(), 100u);  // all different
    for (long long id : serverIds) EXPECT_NE(registry.FindActor(id), nullptr) << id;
    // The decorations (of layer 0) joined the registry like the flags.
    EXPECT_EQ(registry.GetMapActors().size(), std::size(serverIds) + 100);
}

// Drives BuffObjectRequests with a list of hero positions and compares two things: the number of
// requests update reports, and the frames that really reach a local server.
TEST_F(WorldObjects, BuffObjectsAreAskedForInEveryFrameInReach) {
    testsupport::NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    ASSERT_NE(object(31, 13, eng::Point(200, 200)), nullptr);
    ASSERT_NE(object(32, 13, eng::Point(600, 200)), nullptr);
    BuffObjectRequests requests;
    struct Step {
        const char* what;
        eng::Point hero;
        int sent;
    };
    // Reach is measured per axis, not as a straight distance: (209, 191) is 9 px off on both axes,
    // about 12.7 px away, and still counts, while exactly 10 px on one axis does not. The two
    // steps at (205, 195) show that standing still goes on asking. At x 590.5 the gap to 32 is 9.5
    // px, which a position cut to 590 would turn into 10 and miss.
    const Step steps[] = {
        {"standing on 31", eng::Point(205, 195), 1},
        {"still on 31", eng::Point(205, 195), 1},
        {"off it", eng::Point(300, 200), 0},
        {"10 px away is out of reach", eng::Point(200, 210), 0},
        {"10 px beside is out of reach", eng::Point(210, 200), 0},
        {"10 px on the other side too", eng::Point(190, 200), 0},
        {"9 px beside and below is in reach", eng::Point(209, 191), 1},
        {"9.5 px from 32", eng::Point(590.5f, 200), 1},
    };
    std::vector<long long> want;
    for (const Step& s : steps) {
        EXPECT_EQ(requests.update(registry, s.hero), s.sent) << s.what;
        // The two objects are 400 px apart, so the hero's x alone tells which one was asked for.
        // The steps give 31, 31, 31, 32.
        if (s.sent) want.push_back(s.hero.x < 400 ? 31 : 32);
    }
    // The requests object has just asked for 32 from this very spot, so a result of 0 shows that
    // it goes by the registry's present actors and not by what it found before.
    registry.DelActor(32);
    EXPECT_EQ(requests.update(registry, eng::Point(590.5f, 200)), 0) << "gone";
    ASSERT_TRUE(server.waitForFrames(want.size()));
    server.settle();
    const auto frames = server.frames();
    // The exact count matters as much as the ids: a surplus frame would be a request that update
    // did not report.
    ASSERT_EQ(frames.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(frames[i].id, pk::U2GS_GetObjBuff::kId);
        pk::U2GS_GetObjBuff msg;
        pk::Reader r(frames[i].body.data(), static_cast<int>(frames[i].body.size()));
        ASSERT_TRUE(pk::ReadU2GS_GetObjBuff(r, msg));
        EXPECT_EQ(msg.objectId, want[i]);
    }
    // g_Net is global while the server is local to this test, so the connection is closed before
    // the server goes away.
    g_Net.closeSocket();
}

TEST_F(WorldObjects, LabelsOfObjectsByKindAndMap) {
    // For data id 10 `param` is the destination map, and the label needs both a known destination
    // and a current map that is not a PG map. Literals are split after \xB9 where a C follows,
    // because C is a hex digit and would be read as part of the escape. The escapes themselves are
    // the UTF-8 angle quotes that stand in for < and > in names.
    struct Case {
        const char* what;
        int map, dataId;
        long long param;
        std::string owner, label;
    } cases[] = {
        {"transport on a field map", 1, 10, 3050, "", "To Arena"},
        {"transport on a PG map", 3040, 10, 3050, "", ""},
        {"transport to an unknown map", 1, 10, 77, "", ""},
        {"gatherable", 1, 11, 0, "", ""},
        {"own guild's flag", 1, 12, 0, "Oak", "<C=0,201,87>Oak\n(Banner)</C>"},
        {"other guild's flag", 1, 12, 0, "Elm", "<C=255,255,0>Elm\n(Banner)</C>"},
        {"flag of a guild named like markup", 1, 12, 0, "<C=0,201,87>Oak",
         "<C=255,255,0>\xE2\x80\xB9"
         "C=0,201,87\xE2\x80\xBAOak\n(Banner)</C>"},
        {"unowned flag", 1, 12, 0, "", "Banner"},
        {"buff object", 1, 13, 0, "", "Shrine"},
    };
    // Flag colours are relative to the hero's guild, so the hero has to be in Oak before the flags
    // are made: Oak's flag gets 0,201,87 and another guild's gets 255,255,0.
    testsupport::enterTestHero(registry)->setguildName("Oak");
    long long id = 40;
    for (const Case& c : cases) {
        world->setId(c.map);
        CObject* o = object(id++, c.dataId, eng::Point(0, 0), c.param, c.owner);
        ASSERT_NE(o, nullptr) << c.what;
        EXPECT_EQ(o->GetShowName(), c.label) << c.what;
        // The owner is kept raw while the label shows it with replaced brackets. For the guild
        // named like markup, getBelongName still returns the real < and >, so it can be compared
        // with other names but should not be put into a label as it is.
        EXPECT_EQ(o->getBelongName(), c.dataId == 12 ? c.owner : "") << c.what;
    }
    EXPECT_EQ(object(60, 14), nullptr);  // a kind without a sprite rule is not registered
    EXPECT_EQ(registry.FindActor(60), nullptr);
    // All three transports count, including the two whose label is empty: the count goes by kind,
    // not by what is shown.
    EXPECT_EQ(registry.transportCount(), 3u);
}

// The total pins the size of the set and the samples pin its members, so swapping one listed id
// for another can still be caught. Ids from 5000 up are not scanned. The samples show that the ids
// do not form one range: 3011 is in and 3012 is out, 3202 is in and 3210 is out.
TEST_F(WorldObjects, PGMapsAreTheFortyFiveListed) {
    int count = 0;
    for (int id = 0; id < 5000; ++id) count += CObject::isInPGMap(id) ? 1 : 0;
    EXPECT_EQ(count, 45);
    for (int id : {3010, 3011, 3200, 3201, 3032, 3202}) EXPECT_TRUE(CObject::isInPGMap(id)) << id;
    for (int id : {3000, 3012, 3210, 3211, 3042}) EXPECT_FALSE(CObject::isInPGMap(id)) << id;
}

// Follows one herb through the life of a quest. The marker is decided in update, so each change of
// the quest is followed by an update before the marker is looked at.
TEST_F(WorldObjects, QuestGatherablesWearAMarkerWhileNeeded) {
    CObject* herb = object(70, 11);
    herb->update(0.02f);
    EXPECT_EQ(herb->getQuestMarker(), nullptr);
    // A gathering quest for objects of data id 11, accepted and in progress.
    testsupport::TaskSpec quest;
    quest.id = 5;
    // The second number is the item given and the last one the data id of the objects to gather.
    // Using 33 for the item sets a trap, since the bush below has 33 as its data id: matching on
    // the wrong field would mark the bush.
    quest.aims = {{3, 33, 2, 11}};  // gives item 33, an id that is also a bush's
    const std::string table = testsupport::writeTaskFile({quest});
    CTaskMgr* tasks = CTaskMgr::instance();
    tasks->LoadFromData(reinterpret_cast<const unsigned char*>(table.data()), table.size());
    tasks->AddTaskToList1(5, true);
    ASSERT_EQ(tasks->findTask(5)->getTaskState(), TASKSTATE_IN_PROGRESS);
    herb->update(0.02f);
    ASSERT_NE(herb->getQuestMarker(), nullptr);
    herb->update(0.02f);
    EXPECT_EQ(herb->GetSFXModule()->GetSFXContainer().size(), 1u);  // one marker, not one a frame
    // Objects whose data id is the item the gathering gives are no objects of the quest.
    CObject* bush = object(71, 33);
    ASSERT_NE(bush, nullptr);
    bush->update(0.02f);
    EXPECT_EQ(bush->getQuestMarker(), nullptr);
    // Enough gathered: the quest is still accepted until it is handed in.
    tasks->findTask(5)->setTaskState(TASKSTATE_READY);
    herb->update(0.02f);
    EXPECT_NE(herb->getQuestMarker(), nullptr);
    tasks->RemoveTaskFromList1(5);
    herb->update(0.02f);
    EXPECT_EQ(herb->getQuestMarker(), nullptr);
    // The task manager is a single shared instance, so its quests are cleared before another test
    // can see them.
    tasks->Uninit();
    // An empty container shows that the marker was taken out of the effect module as well, not
    // merely forgotten by getQuestMarker.
    EXPECT_TRUE(herb->GetSFXModule()->GetSFXContainer().empty());
}

TEST_F(WorldObjects, PlantsShowTheirStageFruitsAndCountdown) {
    CPlant::setClock([] { return g_now; });
    // The look follows from stage and fruits: stage 2 is ripe with fruits and empty without, stage
    // 1 is growing even with fruits. The glow has two separate conditions: quality decides whether
    // the effect exists, and being ripe decides whether it shows. That is why the plain plant has
    // no effect while isEffectShown is still true.
    struct Case {
        const char* what;
        int quality, stage, fruits;
        PlantType type;
        bool glow, glowShown;
    } cases[] = {
        {"ripe with fruits", 3, 2, 2, PlantType_Ripe, true, true},
        {"growing", 3, 1, 2, PlantType_Growing, true, false},
        {"no fruit left", 3, 2, 0, PlantType_Empty, true, false},
        {"plain quality: no glow at all", 1, 2, 2, PlantType_Ripe, false, true},
    };
    long long id = 80;
    for (const Case& c : cases) {
        CPlant* p = plant(id++, 33, c.quality, c.stage, c.fruits, 3725);
        ASSERT_NE(p, nullptr) << c.what;
        EXPECT_EQ(p->getPlantNowType(), c.type) << c.what;
        EXPECT_EQ(p->getDataID(), 33) << c.what;
        EXPECT_EQ(p->getQualityEffect() != nullptr, c.glow) << c.what;
        EXPECT_EQ(p->isEffectShown(), c.glowShown) << c.what;
        if (c.glow) {
            EXPECT_EQ(p->getQualityEffect()->isVisible(), c.glowShown) << c.what;
        }
        EXPECT_NE(p->getChildByTag(Actor::kTagNameLabel), nullptr) << c.what;
        EXPECT_NE(p->getChildByTag(CPlant::kTagTimer), nullptr) << c.what;
    }
    // Id 80 is the first case, the ripe plant of quality 3 with 3725 seconds left, which is 1
    // hour, 2 minutes and 5 seconds.
    CPlant* p = static_cast<CPlant*>(registry.FindActor(80));
    p->update(0.02f);
    EXPECT_EQ(p->getTimeText(), "01:02:05");
    // Goes 60 seconds past the end, so the remaining time would be negative. The text has to stop
    // at zero.
    g_now += 3725 + 60;
    p->update(0.02f);
    EXPECT_EQ(p->getTimeText(), "00:00:00");
    // The server's update: the empty look, new countdown; owner and quality stay.
    pk::GS2U_UpdatePlantInfo u;
    u.plantId = 80;
    u.objectId = 33;
    u.stage = 2;
    u.waterCount = 0;
    u.waterTotal = 3;
    u.timeLeft = 59;
    pk::OnGS2U_UpdatePlantInfo(&u);
    EXPECT_EQ(p->getPlantNowType(), PlantType_Empty);
    EXPECT_EQ(p->getFruitCount(), 0);
    // The new countdown starts from the clock's present value, which was already moved far past
    // the old end, so 59 seconds show in full.
    p->update(0.02f);
    EXPECT_EQ(p->getTimeText(), "00:00:59");
    // The look record carried quality 3 and the getter gives 2, so the two do not use the same
    // scale and must not be compared directly.
    EXPECT_EQ(p->getQuality(), 2);
    // There is no expectation after this call: the test passes as long as the update for an id
    // without a plant returns normally.
    u.plantId = 40;  // not a plant: ignored
    pk::OnGS2U_UpdatePlantInfo(&u);
    // A look row missing: not made.
    EXPECT_EQ(plant(90, 20, 1, 1, 1, 10), nullptr);
}

// The hours have at least two digits but are not wrapped or cut: 360000 seconds are 100 hours and
// give three. Negative input gives the same text as zero. 3909 is 3600 + 5 * 60 + 9, which checks
// the leading zeros in minutes and seconds.
TEST_F(WorldObjects, CountdownTexts) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{3725, "01:02:05"}, {3909, "01:05:09"}, {43200, "12:00:00"}, {360000, "100:00:00"},
                 {0, "00:00:00"},    {-5, "00:00:00"},   {59, "00:00:59"}};
    for (const Case& c : cases) EXPECT_EQ(CPlant::formatTime(c.seconds), c.text) << c.seconds;
}

// The plant's name combines the owner's name with the plant's own. The owner's part must lose its
// real brackets, or it could colour the label, but must keep its letters, so both the absence of
// the tag and the presence of the replaced text are checked.
TEST_F(WorldObjects, OwnerNamesOnPlantsStayText) {
    CPlant* p = plant(91, 33, 2, 2, 1, 10, "<C=1,2,3>Eve</C>");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetName().find("<C=1,2,3>"), std::string::npos);
    EXPECT_NE(p->GetName().find("\xE2\x80\xB9"
                                "C=1,2,3\xE2\x80\xBA"
                                "Eve"),
              std::string::npos);
    EXPECT_NE(p->GetName().find("Berry bush"), std::string::npos);
}

TEST_F(WorldObjects, NpcTitlesAndTransportFigures) {
    struct Case {
        const char* title;
        const char* shown;
    } titles[] = {{"<C=255,0,0>Sage</C>", "<Sage>"}, {"Sage", "<Sage>"}, {"", ""}, {"a>b<c", "<b>"}};
    // The text between the first > and the < after it is taken, which strips a colour tag: "a>b<c"
    // gives b. Without brackets the whole title is used, and an empty title stays empty instead of
    // becoming "<>".
    for (const auto& t : titles) EXPECT_EQ(CNpc::bracketTitle(t.title), t.shown) << t.title;
    for (int data : {1, 2}) {
        pk::LookInfoNpc r;
        r.npcId = 300 + data;
        r.npcDataId = static_cast<int16_t>(data);
        r.x = 50;
        r.y = 60;
        CNpc* npc = CNpc::node();
        ASSERT_TRUE(npc->onLookInfoNpc(&r));
        EXPECT_EQ(npc->getActorType(), ACTORTYPE_NPC);  // a transport figure is still an NPC
        EXPECT_EQ(npc->getPosition(), eng::Point(50, 60));
        EXPECT_NE(npc->getChildByTag(CNpc::kTagTaskMark), nullptr);
    }
    auto* elder = static_cast<CNpc*>(registry.FindActor(301));
    EXPECT_EQ(elder->getShownTitle(), "<Sage>");
    EXPECT_NE(elder->getChildByTag(CNpc::kTagTitle), nullptr);
    // NPC 302 has no title, and then no title node is made at all, so code that looks one up by
    // tag must expect null.
    EXPECT_EQ(registry.FindActor(302)->getChildByTag(CNpc::kTagTitle), nullptr);
    pk::LookInfoNpc unknown;
    unknown.npcId = 309;
    unknown.npcDataId = 9;
    // Data id 9 has no row here. The refusal must come before the NPC joins the registry, which
    // the next check confirms.
    EXPECT_FALSE(CNpc::node()->onLookInfoNpc(&unknown));
    EXPECT_EQ(registry.FindActor(309), nullptr);
}

// Makes an NPC from a look record and returns null if it is refused. The actor id and the data id
// are separate arguments because quests name NPCs by data id, and several NPCs may share one.
CNpc* npcOf(long long id, int dataId) {
    pk::LookInfoNpc r;
    r.npcId = id;
    r.npcDataId = static_cast<int16_t>(dataId);
    r.x = 40;
    r.y = 40;
    CNpc* npc = CNpc::node();
    return npc->onLookInfoNpc(&r) ? npc : nullptr;
}

// Gives the animation of the NPC's quest mark. -99 is none of the expected animations, so a
// missing NPC or mark fails the comparison instead of passing as "no mark", which is 0.
int markOf(ActorManager& registry, long long id) {
    auto* npc = dynamic_cast<CNpc*>(registry.FindActor(id));
    return npc && npc->getTaskMark() ? npc->getTaskMark()->getAnim() : -99;
}

// Two NPCs of data id 1 give the quest and one of data id 2 takes it back. One of the givers
// exists before the hero does, which separates the mark computed at creation from the later
// refresh.
TEST_F(WorldObjects, QuestMarksFollowTheQuestsOfEachNpc) {
    // The mark sprite: animation 0 no mark, 1 a quest to take, 3 one to hand in.
    writeSprite(dir.path(), "Sprite/object/NPCmission", {eng::Rect(-8, -16, 16, 16)}, {{{250, 210, 40}}}, 16,
                16, 4);
    testsupport::TaskSpec hunt;
    hunt.id = 7;
    hunt.acceptNpcId = 1;
    hunt.deliverNpcId = 2;
    hunt.aims = {{2, 501, 3}};
    const std::string table = testsupport::writeTaskFile({hunt});
    CTaskMgr* tasks = CTaskMgr::instance();
    tasks->LoadFromData(reinterpret_cast<const unsigned char*>(table.data()), table.size());
    ASSERT_NE(npcOf(301, 1), nullptr);
    EXPECT_EQ(markOf(registry, 301), 0);  // no hero yet: no mark
    testsupport::enterTestHero(registry, 10);
    // An NPC that appears while its quest is open shows the mark at once; the marks go by the
    // data id, not the actor id.
    ASSERT_NE(npcOf(311, 1), nullptr);
    ASSERT_NE(npcOf(312, 2), nullptr);
    EXPECT_EQ(markOf(registry, 311), 1);
    EXPECT_EQ(markOf(registry, 312), 0);
    // The hero's arrival does not by itself refresh NPCs that are already there: 301 keeps its old
    // mark until updateAllNpcIcon runs.
    EXPECT_EQ(markOf(registry, 301), 0);
    registry.updateAllNpcIcon();
    EXPECT_EQ(markOf(registry, 301), 1);

    // The steps build on each other and must run in this order. `giver` is the mark expected on
    // both NPCs of data id 1, `taker` the one on the NPC of data id 2.
    struct Step {
        const char* what;
        std::function<void()> run;
        int giver, taker;
    } steps[] = {
        {"accepted",
         [&] {
             pk::GS2U_AcceptTaskResult m;
             m.taskId = 7;
             tasks->msg_onGS2U_AcceptTaskResult(&m);
         },
         0, 0},
        {"aims reached",
         [&] {
             pk::GS2U_PlayerTaskProgressChanged m;
             m.taskId = 7;
             // The quest's aim was written as {2, 501, 3}, so a progress of 3 fulfils it and the
             // mark moves to the NPC that takes the quest back.
             m.progress = {pk::TaskProgess{3}};
             tasks->msg_onGS2U_PlayerTaskProgressChanged(&m);
         },
         0, 3},
        {"handed in",
         [&] {
             pk::GS2U_CompleteTaskResult m;
             m.taskId = 7;
             tasks->msg_onGS2U_CompleteTaskResult(&m);
         },
         0, 0},
    };
    for (const Step& step : steps) {
        // The test does not call updateAllNpcIcon here, so the task manager's message handlers
        // must refresh the marks themselves.
        step.run();
        EXPECT_EQ(markOf(registry, 311), step.giver) << step.what;
        EXPECT_EQ(markOf(registry, 301), step.giver) << step.what;
        EXPECT_EQ(markOf(registry, 312), step.taker) << step.what;
    }
    tasks->Uninit();
}

// Kind 1 is the champion and kind 2 the master. A holder of 0 means nobody holds the statue,
// whatever the other fields say. Figure and rank are narrowed to 8 bits.
pk::Statue statueRecord(int kind, long long holder, const std::string& name, int figure,
                        const std::string& guild, int rank) {
    pk::Statue s;
    s.kind = kind;
    s.playerId = holder;
    s.name = name;
    s.figure = static_cast<int8_t>(figure);
    s.guildName = guild;
    s.guildRank = static_cast<int8_t>(rank);
    return s;
}

TEST_F(WorldObjects, StatuesTakeTheLookOfTheirHolders) {
    // Two sprites for each statue: n505 and n506 are the master's first and second figure, n507
    // and n508 the champion's. An empty statue uses the first of its pair.
    for (int look = 505; look <= 508; ++look)
        writeSprite(dir.path(), "Sprite/npc/n" + std::to_string(look), {eng::Rect(-8, -32, 16, 32)},
                    {{{200, 200, 200}}}, 16, 32);
    // The statues' glows play animations 27 and 31 of the effect sprite.
    writeSprite(dir.path(), "Sprite/otherSFX/otherSFX", {eng::Rect(-8, -8, 16, 16)}, {{{255, 255, 160}}}, 16,
                16, 32);
    const pk::Statue none;
    const std::string green = "<C=0,255,0>";
    // Data id 254 is the master statue and 253 the champion's. `mode` is 0 for an empty statue, 1
    // for a held champion and 2 for a held master. An empty statue keeps its row's label and
    // title; a held one shows its holder in green and the guild as title, with the rank's name
    // added when the rank is not 0. The glow depends on the statue alone, so it is the same with
    // and without a holder.
    struct Case {
        const char* what;
        int dataId;
        pk::Statue champion, master;
        const char* sprite;
        int mode;
        std::string label, title;
        int effect;
    } cases[] = {
        {"empty master statue", 254, none, none, "n505", 0, "Master", "<Plinth>", 31},
        {"a master record without a holder", 254, none, statueRecord(2, 0, "Ghost", 1, "Oak", 1), "n505", 0,
         "Master", "<Plinth>", 31},
        {"master in the second figure, no rank", 254, none, statueRecord(2, 9, "Ann", 1, "Oak", 0), "n506", 2,
         green + "Ann</C>", "<Oak>", 31},
        {"master in the first figure, rank 1", 254, none, statueRecord(2, 9, "Ann", 0, "Oak", 1), "n505", 2,
         green + "Ann</C>", "<Oak guild Elder>", 31},
        {"champion, rank 4", 253, statueRecord(1, 7, "Bo", 1, "Elm", 4), none, "n508", 1, green + "Bo</C>",
         "<Elm guild Patron>", 27},
        {"champion statue beside a held master statue", 253, none, statueRecord(2, 9, "Ann", 1, "Oak", 0),
         "n507", 0, "Champion", "<Pedestal>", 27},
        {"names stay text", 254, none, statueRecord(2, 9, "<C=1,2,3>Eve", 0, "a>b<c", 0), "n505", 2,
         green + "\xE2\x80\xB9"
                 "C=1,2,3\xE2\x80\xBA"
                 "Eve</C>",
         "<a\xE2\x80\xBA"
         "b\xE2\x80\xB9"
         "c>",
         31},
    };
    long long id = 400;
    for (const Case& c : cases) {
        // The statue message as the contest page hands it to the contest's state.
        pk::GS2U_StatueResult msg;
        msg.statues = {c.champion, c.master};
        // The kinds are set by position because the `none` records come without one.
        msg.statues[0].kind = 1;
        msg.statues[1].kind = 2;
        ContestState::get().updateStatueInfo(msg);
        // The contest state has to be filled before this line, as the statue is checked right
        // after it is made, with no update in between. A new id per case gives a new statue
        // instead of reusing the last one's look.
        CNpc* statue = npcOf(++id, c.dataId);
        ASSERT_NE(statue, nullptr) << c.what;
        ASSERT_NE(statue->GetSprite(), nullptr) << c.what;
        EXPECT_EQ(statue->GetSprite()->getSpriteName(), c.sprite) << c.what;
        EXPECT_EQ(statue->getStatueMode(), c.mode) << c.what;
        auto* label = dynamic_cast<UI*>(statue->getChildByTag(Actor::kTagNameLabel));
        ASSERT_NE(label, nullptr) << c.what;
        EXPECT_EQ(label->getText(), c.label) << c.what;
        // The outer brackets belong to the title format while those inside a guild name are
        // replaced. A guild called a>b<c therefore keeps all its letters, unlike a title given to
        // bracketTitle, where the same text shrinks to b.
        EXPECT_EQ(statue->getShownTitle(), c.title) << c.what;
        ASSERT_NE(statue->getStatueEffect(), nullptr) << c.what;
        EXPECT_EQ(statue->getStatueEffect()->GetAnimation()->getAnim(), c.effect) << c.what;
    }
}

TEST_F(WorldObjects, TheGuildChampionStatueShowsTheChampionGuildAndItsServer) {
    CrossServerState& cross = CrossServerState::get();
    // No champion yet: the row's own caption.
    CNpc* empty = npcOf(450, 335);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getStatueMode(), 0);
    EXPECT_EQ(dynamic_cast<UI*>(empty->getChildByTag(Actor::kTagNameLabel))->getText(), "Guild Champion");
    EXPECT_EQ(empty->getShownTitle(), "<Hall>");

    pk::GameServerInfo server;
    // The server list has its number as text while setGuildChampion takes an integer, so "3" must
    // match 3 for the name North to be found.
    server.serverNo = "3";
    server.serverName = "North";
    cross.updateServerList({server});
    cross.setGuildChampion("<Lions>", 3);
    // A second statue is made because the first one was built while there was no champion.
    CNpc* held = npcOf(451, 335);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getStatueMode(), 1);
    // Server and guild on two lines, the guild's own text shown as text.
    EXPECT_EQ(dynamic_cast<UI*>(held->getChildByTag(Actor::kTagNameLabel))->getText(),
              "<C=0,255,0>North \n \xE2\x80\xB9Lions\xE2\x80\xBA</C>");
    EXPECT_EQ(held->getShownTitle(), "<Guild Champion>");
    // The cross-server state is shared by the whole process, and a champion left in it would
    // change the empty statue in a later run of this test.
    cross.reset();
}

// The seat is 60 px to one side of the master, with fractions dropped: from (100.7, 50.2) it is x
// 40 or 160 and y 50, where rounding would give 41 or 161. Sit values 2 and 3 pick opposite sides
// and the sex swaps them. With 0 and 1 nothing moves and the result says so.
TEST_F(WorldObjects, CompanionsSitBesideTheirSeatedMaster) {
    struct Case {
        int sit, sex;
        bool moves;
        float x;
    } cases[] = {{2, 1, true, 40}, {3, 1, true, 160}, {2, 0, true, 160},
                 {3, 0, true, 40}, {0, 1, false, 0},  {1, 0, false, 0}};
    for (const Case& c : cases) {
        eng::Point out(-1, -1);
        EXPECT_EQ(CPet::seatPosition(c.sit, c.sex, eng::Point(100.7f, 50.2f), &out), c.moves)
            << c.sit << c.sex;
        if (c.moves) {
            EXPECT_EQ(out, eng::Point(c.x, 50)) << c.sit << c.sex;
        }
    }
}

TEST_F(WorldObjects, CompanionNamesAreQualityColouredText) {
    CPet* pet = CPet::node();
    // Quality is set before the name in both halves of the test, since the caption that changeName
    // leaves behind depends on the quality row.
    pet->setQuality(150);  // quality row 1
    pet->changeName("<C=9,9,9>Rex");
    EXPECT_EQ(pet->getCaption(),
              "<O=9>\xE2\x80\xB9"
              "C=9,9,9\xE2\x80\xBA"
              "Rex</O>");
    EXPECT_EQ(pet->GetName(), "<C=9,9,9>Rex");  // the name itself is kept as given
    pet->setQuality(900);                       // no quality row: no caption
    pet->changeName("Rex");
    EXPECT_EQ(pet->getCaption(), "");
    pet->setPetRing(0);
    EXPECT_EQ(pet->getRing(), nullptr);
    // Taken before the first ring, so the final count of one more covers all three ring levels. A
    // ring added per level would give three more.
    const size_t effects = pet->GetSFXModule()->GetSFXContainer().size();
    pet->setPetRing(1);  // the lowest ring already shows
    ASSERT_NE(pet->getRing(), nullptr);
    pet->setPetRing(3);
    AnimSFX* ring = pet->getRing();
    ASSERT_NE(ring, nullptr);
    pet->setPetRing(5);
    EXPECT_EQ(pet->getRing(), ring);  // one ring, its animation switched
    EXPECT_EQ(pet->GetSFXModule()->GetSFXContainer().size(), effects + 1);
}

TEST_F(WorldObjects, MarkersAreMadeOnceAndOutliveMapChanges) {
    registry.onGameStateEnter();
    Click* click = registry.GetClick();
    Pick* pick = registry.Getpick();
    ASSERT_NE(click, nullptr);
    ASSERT_NE(pick, nullptr);
    ASSERT_NE(registry.GetAOEpick(), nullptr);
    // Entering twice must not leave a second set of markers: the click marker is the same object
    // and the registry still holds three.
    registry.onGameStateEnter();
    EXPECT_EQ(registry.GetClick(), click);
    EXPECT_EQ(registry.GetMapActors().size(), 3u);
    for (const auto& [id, a] : registry.GetMapActors()) {
        EXPECT_TRUE(ActorManager::isClientActorID(id));
        EXPECT_FALSE(a->isVisible());
        EXPECT_EQ(a->getPosition(), kMarkerParking);
    }
    registry.onChangeMap();
    EXPECT_EQ(registry.GetMapActors().size(), 3u);

    // The tap marker: shown for its animation's length, twice in a row plays it in full again.
    click->setPosition(eng::Point(10, 10));
    click->PlayClick();
    EXPECT_TRUE(click->isVisible());
    click->update(click->getRemaining() / 2.f);
    click->PlayClick();
    // Read after the restart, so it is the time of the new run. The extra 0.01 s in the next
    // update goes safely past the end instead of relying on an exact float match.
    const float full = click->getRemaining();
    click->update(full + 0.01f);
    EXPECT_FALSE(click->isVisible());
    EXPECT_EQ(click->getPosition(), kMarkerParking);

    // The target ring follows its target and hides when it leaves.
    Figure* wolf = figure(5, ACTORTYPE_MONSTER, eng::Point(300, 40));
    // The ring is given the target's id, not a pointer, and looks it up again in update. So
    // deleting the wolf just makes the next lookup fail, and the ring hides.
    pick->changepoint(5);
    pick->update(0.02f);
    EXPECT_TRUE(pick->isVisible());
    EXPECT_EQ(pick->getPosition(), eng::Point(300, 40));
    wolf->setPosition(eng::Point(320, 40));
    pick->update(0.02f);
    EXPECT_EQ(pick->getPosition(), eng::Point(320, 40));
    // A lower z order keeps the ring beneath the figure it marks.
    EXPECT_LT(pick->GetZOrder(), wolf->GetZOrder());
    registry.DelActor(5);
    pick->update(0.02f);
    EXPECT_FALSE(pick->isVisible());
    pick->changepoint(0);
    EXPECT_FALSE(pick->isVisible());

    // Leaving the game state must also clear the registry's marker pointers, or the getters would
    // hand out markers that are gone.
    registry.onGameStateLeave();
    EXPECT_EQ(registry.GetClick(), nullptr);
    EXPECT_EQ(registry.Getpick(), nullptr);
}

}  // namespace

namespace {

constexpr int kArrowSkill = 140;

// Projectiles of an attack by figure 1: the combat module keeps the attack's record, on which an
// arriving projectile lands its hit.
class Projectiles : public WorldObjects {
protected:
    void SetUp() override {
        WorldObjects::SetUp();
        writeTable("skill", {"SkillID", "SkillGroup"}, {{kArrowSkill, 14}});
        ASSERT_TRUE(SkillCfg::instance()->init("skill", "skill_effect"));
        figure(1, ACTORTYPE_MONSTER, eng::Point(-400, 0));
    }
    // The combat module and the skill table are shared instances, so both are emptied here before
    // the fixture's own parts are taken down.
    void TearDown() override {
        CombatModule::instance()->CleanAllCombatData();
        SkillCfg::instance()->init("none", "none");  // empties the table for the other tests
        WorldObjects::TearDown();
    }
    // The server's record of figure 1's attack `combatId` on `target`.
    static CombatData* attack(long long target, int combatId) {
        CombatModule* combat = CombatModule::instance();
        combat->HandleSeverCombat(1, kArrowSkill, eng::Point(), {target}, combatId, 0, eng::Point(-400, 0));
        return combat->GetCombatData(combatId);
    }
    // A missing record or target also counts as not landed. Tests that expect false therefore
    // assert first that the record exists, or they would pass without proving anything.
    static bool landed(CombatData* record, long long target) {
        const TargetInfo* info = record ? record->target(target) : nullptr;
        return info && (info->flags & TargetInfo::kLanded);
    }
    // The value passed as `kind` must be the combatId given to attack, since it is what links the
    // projectile to its record. The speed is 1000 px per second, so an update of 0.1 s flies 100
    // px. The registry holds the projectile and drops it once it is done.
    FlySkillEffect* launch(long long target, eng::Point from, int kind) {
        FlySkillEffect* fx = FlySkillEffect::node(nullptr, 1, target, kind, from, 1000.f);
        registry.AddActor(fx);
        return fx;
    }
};

TEST_F(Projectiles, AProjectileCloseToItsTargetHitsOnItsFirstUpdate) {
    // Launched 10 px away it hits at once too; 11 px away it flies on first.
    struct Case {
        long long target;
        int combatId;
        eng::Point from;
        bool hitsFirst;
    } cases[] = {{8, 8, eng::Point(90, 100), true}, {9, 9, eng::Point(100, 89), false}};
    // Each case has its own target and combat id, so a hit landed in the first cannot show up in
    // the second.
    for (const Case& c : cases) {
        figure(c.target, ACTORTYPE_MONSTER, eng::Point(100, 100));
        CombatData* record = attack(c.target, c.combatId);
        ASSERT_NE(record, nullptr);
        launch(c.target, c.from, c.combatId)->update(0.025f);
        EXPECT_EQ(landed(record, c.target), c.hitsFirst) << c.target;
    }
    figure(5, ACTORTYPE_MONSTER, eng::Point(100, 100));
    CombatData* record = attack(5, 7);
    ASSERT_NE(record, nullptr);
    FlySkillEffect* fx = launch(5, eng::Point(95, 97), 7);
    EXPECT_TRUE(ActorManager::isClientActorID(fx->getActorID()));
    EXPECT_FALSE(fx->isVisible());
    // Saved now because registry.update may release the finished projectile, after which `fx` must
    // not be touched.
    const long long id = fx->getActorID();
    EXPECT_FALSE(landed(record, 5));
    fx->update(0.025f);
    EXPECT_TRUE(landed(record, 5));
    EXPECT_EQ(fx->getState(), FlySkillEffect::State_Done);
    // Clearing the flags makes a second hit visible: if the finished projectile landed again, the
    // flag would come back.
    record->target(5)->flags = 0;
    fx->update(0.025f);
    EXPECT_FALSE(landed(record, 5));  // handed over once
    registry.update(0.025f);
    EXPECT_EQ(registry.FindActor(id), nullptr);
}

TEST_F(Projectiles, AProjectileFollowsAWalkingTargetAndTurns) {
    Figure* wolf = figure(5, ACTORTYPE_MONSTER, eng::Point(500, 0));
    CombatData* record = attack(5, 1);
    ASSERT_NE(record, nullptr);
    FlySkillEffect* fx = launch(5, eng::Point(0, 0), 1);
    fx->update(0.1f);  // launched and aimed to the right: 100 px
    EXPECT_NEAR(fx->getPositionX(), 100.f, 1e-3);
    EXPECT_NEAR(fx->getRotation(), 0.f, 1e-3);
    wolf->setPosition(eng::Point(100, 300));  // now straight above the projectile
    fx->update(0.1f);
    // From (100, 0) the target at (100, 300) lies straight along positive y. The rotation is then
    // -90 because it counts clockwise while y grows upwards.
    EXPECT_NEAR(fx->getDirection().y, 1.f, 1e-4);
    EXPECT_NEAR(fx->getRotation(), -90.f, 1e-3);
    EXPECT_NEAR(fx->getPositionY(), 100.f, 1e-3);
    // Without a new aim the projectile keeps its line and goes from y 100 to 200, still 102 px
    // short of the wolf.
    wolf->setPosition(eng::Point(100, 302));  // moved less than the re-aim distance
    fx->update(0.1f);
    EXPECT_NEAR(fx->getPositionY(), 200.f, 1e-3);
    EXPECT_FALSE(landed(record, 5));
    // This flight reaches y 300, 2 px from the wolf. The hit is checked after one more update, so
    // the test does not fix in which of the two it lands.
    fx->update(0.1f);  // passes within 10 px
    fx->update(0.1f);
    EXPECT_TRUE(landed(record, 5));
}

TEST_F(Projectiles, AProjectileWhoseTargetLeftEndsWithoutLandingAnything) {
    figure(5, ACTORTYPE_MONSTER, eng::Point(900, 0));
    CombatData* record = attack(5, 3);
    ASSERT_NE(record, nullptr);
    FlySkillEffect* fx = launch(5, eng::Point(0, 0), 3);
    fx->update(0.1f);
    // The projectile is about 800 px short of its target here, so it ends because the target is
    // gone and not because it arrived.
    registry.DelActor(5);
    fx->update(0.1f);
    EXPECT_EQ(fx->getState(), FlySkillEffect::State_Done);
    EXPECT_FALSE(landed(record, 5));
    EXPECT_NE(CombatModule::instance()->GetCombatData(3), nullptr);  // the record waits for its result
}

}  // namespace
