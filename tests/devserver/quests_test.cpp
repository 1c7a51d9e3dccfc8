// The game server's quest rules: the lists on entering, talking, accepting with its refusals,
// kill counts from the scripted fight, gathering into the bag, handing in with rewards, giving
// up, and mistakes of the quest source.

#include <memory>
#include <set>

#include "DevServerFixture.h"
#include "protocol/friend.h"

namespace devtest {
namespace {

constexpr int kCells = 40;
// The character starts at cell 32 from the left, 7 from the top of a 40-cell map.
constexpr int kStartX = 32, kStartY = 7;

const char* kQuests = R"({"tasks": [
  {"id": 10, "name": "Talk", "acceptNpc": 5, "deliverNpc": 5, "minLevel": 1,
   "aims": [{"type": 1, "target": 1, "count": 1}], "rewards": [{"item": 1001, "amount": 2}]},
  {"id": 11, "name": "Kill", "preTasks": "10", "acceptNpc": 5, "deliverNpc": 5,
   "aims": [{"type": 2, "target": 7, "count": 2}], "rewards": [{"item": 3001, "amount": 1}, {"item": 3, "amount": 50}]},
  {"id": 12, "name": "Gather", "preTasks": "11", "acceptNpc": 5, "deliverNpc": 6,
   "aims": [{"type": 3, "target": 3002, "count": 2, "source": 9}]},
  {"id": 13, "name": "Later", "minLevel": 5, "acceptNpc": 5},
  {"id": 14, "name": "Either", "preTasks": "99_10", "acceptNpc": 5},
  {"id": 15, "name": "Loop", "kind": 4, "acceptNpc": 5, "aims": [{"type": 1, "target": 1, "count": 1}]},
  {"id": 16, "name": "Pelt", "acceptNpc": 5, "aims": [{"type": 4, "target": 3001, "count": 1, "source": 7}]}
]})";

class QuestTest : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("maps/map1.json"),
                                           mapSource(1, kCells,
                                                     {{"npc", 5, kStartX - 1, kStartY},
                                                      {"monster", 7, kStartX + 1, kStartY},
                                                      {"collection", 9, kStartX + 2, kStartY},
                                                      {"collection", 9, 2, 38},
                                                      {"npc", 6, kStartX, kStartY + 1}})));
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file("maps/map2.json"), mapSource(2, kCells, {{"npc", 8, 5, 5}})));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("quests.json"), kQuests));
    }
    bool startWithQuests() {
        devserver::Options o = options();
        o.maps = m_dir.file("maps");
        o.quests = m_dir.file("quests.json");
        o.respawnMs = 20;
        return startServer(o);
    }
    // Logs a new character of `account` in and reads what entering sends of the map and quests.
    void enterWorld(FrameClient& gs, const std::string& account) {
        std::string key;
        const auto chosen = loginRoad(account, key);
        gs.setKey(key);
        gameLogin(gs, chosen);
        enterAgain(gs, account, true);
    }
    void enterAgain(FrameClient& gs, const std::string& name, bool create) {
        pk::ChangeMap map;
        if (create) {
            m_hero = enter(gs, name, map);
        } else {
            gs.send(pk::U2GS_SelPlayerEnterGame{m_hero});
            ASSERT_TRUE(gs.receive(map));
        }
        pk::LookInfoNpcList npcs;
        ASSERT_TRUE(gs.receive(npcs));
        ASSERT_EQ(npcs.npcs.size(), 2u);
        m_npc5 = npcs.npcs[0].npcId;
        m_npc6 = npcs.npcs[1].npcId;
        pk::LookInfoMonsterList monsters;
        ASSERT_TRUE(gs.receive(monsters));
        m_wolf = monsters.monsters.at(0).monsterId;
        pk::LookInfoObjectList objects;
        ASSERT_TRUE(gs.receive(objects));
        m_crystal = objects.objects.at(0).objectId;
        m_farCrystal = objects.objects.at(1).objectId;
        ASSERT_TRUE(gs.receive(m_bag));
        ASSERT_TRUE(gs.receive(m_accepted));
        ASSERT_TRUE(gs.receive(m_done));
        // The wolf stands up 20 ms after a kill, before or after the answers the tests wait
        // for (a kill that saves the bag or a quest can take longer than that).
        gs.keep(pk::LookInfoMonsterList::kId);
    }
    // The account's login road again (after a restart, say) and its kept character into the world.
    std::unique_ptr<FrameClient> comeBack(const std::string& name) {
        std::string key;
        const auto chosen = loginRoad(name, key);
        auto gs = std::make_unique<FrameClient>(ports().game, key);
        gameLogin(*gs, chosen);
        enterAgain(*gs, name, false);
        return gs;
    }
    int accept(FrameClient& gs, int quest, int64_t npc) {
        gs.send(pk::U2GS_AcceptTaskRequest{static_cast<int16_t>(quest), npc});
        pk::GS2U_AcceptTaskResult r;
        EXPECT_TRUE(gs.receive(r));
        EXPECT_EQ(r.taskId, quest);
        return r.result;
    }
    int handIn(FrameClient& gs, int quest, int64_t npc) {
        gs.send(pk::U2GS_CompleteTaskRequest{npc, quest});
        pk::GS2U_CompleteTaskResult r;
        EXPECT_TRUE(gs.receive(r));
        EXPECT_EQ(r.taskId, quest);
        return r.result;
    }
    std::vector<int> progress(FrameClient& gs, int quest) {
        pk::GS2U_PlayerTaskProgressChanged p;
        EXPECT_TRUE(gs.receive(p));
        EXPECT_EQ(p.taskId, quest);
        std::vector<int> out;
        for (const auto& e : p.progress) out.push_back(e.count);
        return out;
    }
    // Three blows of the scripted fight kill the wolf.
    void killWolf(FrameClient& gs) {
        for (int blow = 0; blow < 3; ++blow) {
            pk::U2GS_UseSkillRequest use;
            use.skillId = 101;
            use.targetIds = {m_wolf};
            use.combatId = blow + 1;
            gs.send(use);
        }
        pk::GS2U_CharactorDead dead;
        ASSERT_TRUE(gs.receive(dead));
        EXPECT_EQ(dead.deadId, m_wolf);
    }
    // Nothing but the heartbeat's answer comes next (a wolf standing up aside): the request
    // before it was not answered.
    void expectNoAnswer(FrameClient& gs) {
        gs.send(pk::U2GS_HeartBeat{});
        for (;;) {
            std::string body;
            const int id = gs.nextId(&body);
            if (id == pk::ActorDisapearList::kId) continue;
            if (id == pk::LookInfoMonsterList::kId) {
                gs.putBack(id, body);
                continue;
            }
            EXPECT_EQ(id, pk::GS2U_HeartBeatAck::kId);
            return;
        }
    }

    int64_t m_hero = 0, m_npc5 = 0, m_npc6 = 0, m_wolf = 0, m_crystal = 0, m_farCrystal = 0;
    pk::PlayerBagInit m_bag;
    pk::GS2U_AcceptedTaskList m_accepted;
    pk::GS2U_CompletedTaskIDList m_done;
};

TEST_F(QuestTest, AChainFromTalkingToHandingInIsKeptForTheNextEntry) {
    ASSERT_TRUE(startWithQuests());
    FrameClient gs(ports().game);
    enterWorld(gs, "quester");
    EXPECT_TRUE(m_bag.items.empty());
    EXPECT_TRUE(m_accepted.tasks.empty());
    EXPECT_TRUE(m_done.taskIds.empty());

    gs.send(pk::U2GS_TalkToNpc{m_npc5});
    pk::GS2U_TalkToNpcResult talk;
    ASSERT_TRUE(gs.receive(talk));
    EXPECT_EQ(talk.result, 0);
    EXPECT_EQ(talk.npcId, 5);

    // A level aim the hero has reached counts at once; the reward goes into the bag.
    ASSERT_EQ(accept(gs, 10, m_npc5), 0);
    EXPECT_EQ(progress(gs, 10), std::vector<int>{1});
    gs.send(pk::U2GS_CompleteTaskRequest{m_npc5, 10});
    pk::PlayerGetItem reward;
    ASSERT_TRUE(gs.receive(reward));
    EXPECT_EQ(reward.info.item_data_id, 1001);
    EXPECT_EQ(reward.info.amount, 2);
    EXPECT_EQ(reward.info.owner_id, m_hero);
    pk::GS2U_CompleteTaskResult done;
    ASSERT_TRUE(gs.receive(done));
    EXPECT_EQ(done.result, 0);

    // Kills count for the killer's quest; handing in before the count is refused.
    ASSERT_EQ(accept(gs, 11, 0), 0);
    killWolf(gs);
    EXPECT_EQ(progress(gs, 11), std::vector<int>{1});
    EXPECT_EQ(handIn(gs, 11, m_npc5), -2);
    pk::LookInfoMonsterList back;
    ASSERT_TRUE(gs.receive(back));  // the wolf stands up again
    killWolf(gs);
    EXPECT_EQ(progress(gs, 11), std::vector<int>{2});
    // A reward kind (not an item id) does not go into the bag.
    gs.send(pk::U2GS_CompleteTaskRequest{m_npc5, 11});
    ASSERT_TRUE(gs.receive(reward));
    EXPECT_EQ(reward.info.item_data_id, 3001);
    ASSERT_TRUE(gs.receive(done));
    EXPECT_EQ(done.result, 0);

    // Gathering gives the quest's item until the aim holds enough; an object out of reach and
    // one no quest needs give nothing.
    ASSERT_EQ(accept(gs, 12, m_npc5), 0);
    gs.send(pk::U2GS_CollectRequest{m_farCrystal, 9, 0});
    expectNoAnswer(gs);
    gs.send(pk::U2GS_CollectRequest{m_crystal, 9, 0});
    pk::PlayerGetItem shard;
    ASSERT_TRUE(gs.receive(shard));
    EXPECT_EQ(shard.info.item_data_id, 3002);
    EXPECT_EQ(shard.info.amount, 1);
    EXPECT_EQ(progress(gs, 12), std::vector<int>{1});
    gs.send(pk::U2GS_CollectRequest{m_crystal, 9, 0});
    pk::PlayerItemAmountChanged more;
    ASSERT_TRUE(gs.receive(more));
    EXPECT_EQ(more.id, shard.info.id);
    EXPECT_EQ(more.amount, 2);
    EXPECT_EQ(progress(gs, 12), std::vector<int>{2});
    gs.send(pk::U2GS_CollectRequest{m_crystal, 9, 0});
    expectNoAnswer(gs);
    // Handed in at its own NPC only; the gathered items leave the bag.
    EXPECT_EQ(handIn(gs, 12, m_npc5), -3);
    gs.send(pk::U2GS_CompleteTaskRequest{m_npc6, 12});
    pk::PlayerDestroyItem gone;
    ASSERT_TRUE(gs.receive(gone));
    EXPECT_EQ(gone.id, shard.info.id);
    ASSERT_TRUE(gs.receive(done));
    EXPECT_EQ(done.result, 0);

    // One quest left accepted with progress, then a second entry.
    ASSERT_EQ(accept(gs, 14, m_npc5), 0);
    enterAgain(gs, "quester", false);
    ASSERT_EQ(m_bag.items.size(), 2u);
    EXPECT_EQ(m_bag.items[0].item_data_id, 1001);
    EXPECT_EQ(m_bag.items[0].amount, 2);
    EXPECT_EQ(m_bag.items[1].item_data_id, 3001);
    ASSERT_EQ(m_accepted.tasks.size(), 1u);
    EXPECT_EQ(m_accepted.tasks[0].taskId, 14);
    EXPECT_EQ(m_done.taskIds, (std::vector<int16_t>{10, 11, 12}));
}

TEST_F(QuestTest, AcceptingChecksTheRules) {
    ASSERT_TRUE(startWithQuests());
    FrameClient gs(ports().game);
    enterWorld(gs, "picky");
    struct Case {
        const char* what;
        int quest;
        int64_t npc;
        int result;
    };
    const Case cases[] = {
        {"unknown quest", 99, 0, -1},
        {"pre-quest not handed in", 11, m_npc5, -4},
        {"level too low", 13, m_npc5, -2},
        {"not the quest's NPC", 10, m_npc6, -6},
        {"a monster named as the NPC", 10, m_wolf, -6},
        {"an actor of no NPC", 10, 123456, -6},
        {"no NPC named", 10, 0, 0},
        {"taken already", 10, m_npc5, -1},
        {"loop quest", 15, m_npc5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(accept(gs, c.quest, c.npc), c.result);
        if (c.result == 0) progress(gs, c.quest);
    }
    // Handed in, a quest is not taken again unless it is a loop quest; any one pre-quest is enough.
    EXPECT_EQ(handIn(gs, 10, m_npc5), 0);
    EXPECT_EQ(accept(gs, 10, m_npc5), -1);
    EXPECT_EQ(accept(gs, 14, m_npc5), 0);
    EXPECT_EQ(handIn(gs, 15, m_npc5), 0);
    EXPECT_EQ(accept(gs, 15, m_npc5), 0);

    // Giving up frees the quest; giving up one not taken is refused.
    gs.send(pk::U2GS_GiveUpTaskRequest{14});
    pk::GS2U_GiveUpTaskResult up;
    ASSERT_TRUE(gs.receive(up));
    EXPECT_EQ(up.result, 0);
    gs.send(pk::U2GS_GiveUpTaskRequest{14});
    ASSERT_TRUE(gs.receive(up));
    EXPECT_EQ(up.result, -1);
    EXPECT_EQ(accept(gs, 14, m_npc5), 0);
    EXPECT_EQ(handIn(gs, 99, m_npc5), -1);
}

TEST_F(QuestTest, TheListHoldsTwentyQuests) {
    std::string many = R"({"tasks": [)";
    for (int id = 1; id <= 21; ++id)
        many += (id > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(id) + R"(, "name": "Q"})";
    ASSERT_TRUE(testsupport::writeFile(m_dir.file("quests.json"), many + "]}"));
    ASSERT_TRUE(startWithQuests());
    FrameClient gs(ports().game);
    enterWorld(gs, "busy");
    for (int id = 1; id <= 20; ++id) ASSERT_EQ(accept(gs, id, 0), 0) << id;
    EXPECT_EQ(accept(gs, 21, 0), -5);
}

TEST_F(QuestTest, RequestsBeforeEnteringAreNotAnswered) {
    ASSERT_TRUE(startWithQuests());
    std::string key;
    const auto chosen = loginRoad("early", key);
    FrameClient gs(ports().game, key);
    gameLogin(gs, chosen);
    gs.send(pk::U2GS_AcceptTaskRequest{10, 0});
    expectNoAnswer(gs);
    gs.send(pk::U2GS_TalkToNpc{1});
    expectNoAnswer(gs);
    gs.send(pk::U2GS_CompleteTaskRequest{0, 10});
    expectNoAnswer(gs);
    gs.send(pk::U2GS_CollectRequest{1, 9, 0});
    expectNoAnswer(gs);
}

TEST_F(QuestTest, KillsCountOnlyForTheKiller) {
    ASSERT_TRUE(startWithQuests());
    FrameClient a(ports().game), b(ports().game);
    enterWorld(a, "hunter");
    const int64_t wolf = m_wolf;
    enterWorld(b, "watcher");
    for (FrameClient* gs : {&a, &b}) {
        ASSERT_EQ(accept(*gs, 10, 0), 0);
        progress(*gs, 10);
        ASSERT_EQ(handIn(*gs, 10, 0), 0);
        ASSERT_EQ(accept(*gs, 11, 0), 0);
    }
    m_wolf = wolf;
    killWolf(a);
    EXPECT_EQ(progress(a, 11), std::vector<int>{1});
    pk::GS2U_CharactorDead seen;
    ASSERT_TRUE(b.receive(seen));
    b.send(pk::U2GS_HeartBeat{});
    for (int id = b.nextId(); id != pk::GS2U_HeartBeatAck::kId; id = b.nextId()) {
        ASSERT_NE(id, -1);
        EXPECT_NE(id, pk::GS2U_PlayerTaskProgressChanged::kId);
    }
}

TEST_F(QuestTest, AKilledMonsterDropsTheItemADropAimNeeds) {
    ASSERT_TRUE(startWithQuests());
    FrameClient gs(ports().game);
    enterWorld(gs, "skinner");
    ASSERT_EQ(accept(gs, 16, 0), 0);
    EXPECT_EQ(handIn(gs, 16, 0), -2);
    killWolf(gs);
    pk::PlayerGetItem pelt;
    ASSERT_TRUE(gs.receive(pelt));
    EXPECT_EQ(pelt.info.item_data_id, 3001);
    EXPECT_EQ(progress(gs, 16), std::vector<int>{1});
    // Enough in the bag: the next kill drops nothing.
    pk::LookInfoMonsterList back;
    ASSERT_TRUE(gs.receive(back));
    killWolf(gs);
    expectNoAnswer(gs);
    gs.send(pk::U2GS_CompleteTaskRequest{0, 16});
    pk::PlayerDestroyItem gone;
    ASSERT_TRUE(gs.receive(gone));
    EXPECT_EQ(gone.id, pelt.info.id);
    pk::GS2U_CompleteTaskResult done;
    ASSERT_TRUE(gs.receive(done));
    EXPECT_EQ(done.result, 0);
}

TEST_F(QuestTest, ASecondRunFindsTheQuestsAndTheBag) {
    ASSERT_TRUE(startWithQuests());
    {
        FrameClient gs(ports().game);
        enterWorld(gs, "keeper");
        ASSERT_EQ(accept(gs, 10, 0), 0);
        progress(gs, 10);
        ASSERT_EQ(handIn(gs, 10, 0), 0);
        ASSERT_EQ(accept(gs, 11, 0), 0);
        killWolf(gs);
        EXPECT_EQ(progress(gs, 11), std::vector<int>{1});
    }
    stopServer();
    ASSERT_TRUE(startWithQuests());
    const auto back = comeBack("keeper");
    FrameClient& gs = *back;
    ASSERT_EQ(m_bag.items.size(), 1u);
    EXPECT_EQ(m_bag.items[0].item_data_id, 1001);
    EXPECT_EQ(m_bag.items[0].amount, 2);
    ASSERT_EQ(m_accepted.tasks.size(), 1u);
    EXPECT_EQ(m_accepted.tasks[0].taskId, 11);
    ASSERT_EQ(m_accepted.tasks[0].progress.size(), 1u);
    EXPECT_EQ(m_accepted.tasks[0].progress[0].count, 1);
    EXPECT_EQ(m_done.taskIds, std::vector<int16_t>{10});
    // The kept count goes on from where it stood.
    killWolf(gs);
    EXPECT_EQ(progress(gs, 11), std::vector<int>{2});
}

TEST_F(QuestTest, MistakesOfTheQuestSourceNameTheirLine) {
    struct Case {
        const char* what;
        const char* source;
        const char* message;
    };
    const Case cases[] = {
        {"no list", R"({"quests": []})", "expected an object with \"tasks\""},
        {"no id", "{\"tasks\": [\n{\"name\": \"x\"}]}", ":2: a quest needs an \"id\""},
        {"id too big", "{\"tasks\": [\n{\"id\": 40000}]}", ":2: a quest id lies in 1..32767"},
        {"twice", "{\"tasks\": [{\"id\": 1},\n{\"id\": 1}]}", ":2: quest 1 is given twice"},
        {"pre-quest list", "{\"tasks\": [{\"id\": 2,\n\"preTasks\": \"1_x\"}]}", ":2: \"preTasks\""},
        {"reward", "{\"tasks\": [{\"id\": 2, \"rewards\": [\n{\"item\": 1001, \"amount\": 0}]}]}",
         ":2: a reward's \"amount\" is positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("bad.json"), c.source));
        devserver::Options o = options();
        o.quests = m_dir.file("bad.json");
        std::vector<std::string> errors;
        EXPECT_FALSE(devserver::checkFiles(o, errors));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        EXPECT_EQ(errors[0].rfind(m_dir.file("bad.json"), 0), 0u) << errors[0];
    }
}

}  // namespace
}  // namespace devtest

namespace devtest {
namespace {

// Four weekly quests (NPC 152), each done by reaching level 1.
const char* kWeekly = R"({"tasks": [
  {"id": 4010, "name": "W1", "kind": 4, "acceptNpc": 152, "aims": [{"type": 1, "target": 1, "count": 1}]},
  {"id": 4020, "name": "W2", "kind": 4, "acceptNpc": 152, "aims": [{"type": 1, "target": 1, "count": 1}]},
  {"id": 4030, "name": "W3", "kind": 4, "acceptNpc": 152, "aims": [{"type": 1, "target": 1, "count": 1}]},
  {"id": 4040, "name": "W4", "kind": 4, "acceptNpc": 152, "aims": [{"type": 1, "target": 1, "count": 1}]}
]})";

class WeeklyTest : public QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("quests.json"), kWeekly));
    }
    struct Offer {
        int rings = 0;
        int task[3] = {};
        bool finished[3] = {};
        int stars[3] = {};
    };
    static Offer offer(FrameClient& gs) {
        pk::GS2U_WeekTaskInfo w;
        EXPECT_TRUE(gs.receive(w));
        Offer o;
        o.rings = w.ringCount;
        o.task[0] = w.taskId1, o.task[1] = w.taskId2, o.task[2] = w.taskId3;
        o.finished[0] = w.finished1 == 1, o.finished[1] = w.finished2 == 1, o.finished[2] = w.finished3 == 1;
        o.stars[0] = w.quality1, o.stars[1] = w.quality2, o.stars[2] = w.quality3;
        return o;
    }
    static int refresh(FrameClient& gs, int slot, int kind) {
        gs.send(pk::U2GS_RefreshWeekTaskInfo{static_cast<int8_t>(slot), static_cast<int8_t>(kind)});
        pk::GS2U_RefreshWeekTaskInfoResult r;
        EXPECT_TRUE(gs.receive(r));
        return r.result;
    }
    static void completeAtOnce(FrameClient& gs, int task, int kind) {
        gs.send(pk::U2GS_CompleteWeekTask{static_cast<int16_t>(task), static_cast<int8_t>(kind)});
    }
    static int completeResult(FrameClient& gs) {
        pk::GS2U_CompleteWeekTaskResult r;
        EXPECT_TRUE(gs.receive(r));
        return r.result;
    }
};

TEST_F(WeeklyTest, ThreeOffersRingsAndReRolls) {
    ASSERT_TRUE(startWithQuests());
    FrameClient gs(ports().game);
    enterWorld(gs, "ringer");
    Offer o = offer(gs);
    EXPECT_EQ(o.rings, 0);
    std::set<int> ids(o.task, o.task + 3);
    EXPECT_EQ(ids.size(), 3u);
    int missing = 0;
    for (int id : {4010, 4020, 4030, 4040})
        if (!ids.count(id)) missing = id;
    for (int s = 0; s < 3; ++s) {
        EXPECT_GE(o.stars[s], 1);
        EXPECT_LE(o.stars[s], 5);
        EXPECT_FALSE(o.finished[s]);
    }

    // Only an offered weekly quest is taken; a taken one is not re-rolled.
    EXPECT_EQ(accept(gs, missing, 0), -1);
    ASSERT_EQ(accept(gs, o.task[0], 0), 0);
    EXPECT_EQ(progress(gs, o.task[0]), std::vector<int>{1});
    EXPECT_EQ(refresh(gs, 1, 2), -7);
    EXPECT_EQ(refresh(gs, 0, 2), -1);
    EXPECT_EQ(refresh(gs, 4, 2), -1);
    // Slot 2 without a scroll (kind 1) is refused; without the item (kind 2) it brings the one
    // quest no other slot offers, unless it has five stars.
    const int expected = o.stars[1] == 5 ? -4 : 0;
    EXPECT_EQ(refresh(gs, 2, 1), o.stars[1] == 5 ? -4 : -2);
    gs.send(pk::U2GS_RefreshWeekTaskInfo{2, 2});
    if (expected == 0) {
        const Offer after = offer(gs);
        EXPECT_EQ(after.task[1], missing);
        EXPECT_EQ(after.task[0], o.task[0]);
        EXPECT_EQ(after.task[2], o.task[2]);
        o = after;
    }
    pk::GS2U_RefreshWeekTaskInfoResult rr;
    ASSERT_TRUE(gs.receive(rr));
    EXPECT_EQ(rr.result, expected);

    // Handing in the taken one is a ring.
    EXPECT_EQ(handIn(gs, o.task[0], 0), 0);
    Offer w = offer(gs);
    EXPECT_EQ(w.rings, 1);
    EXPECT_TRUE(w.finished[0]);
    EXPECT_EQ(accept(gs, o.task[0], 0), -1);  // its slot is done

    // Finishing at once: a token is needed for kind 1; a quest not offered is refused.
    completeAtOnce(gs, o.task[1], 1);
    EXPECT_EQ(completeResult(gs), -2);
    completeAtOnce(gs, o.task[0], 2);
    EXPECT_EQ(completeResult(gs), -1);
    completeAtOnce(gs, o.task[1], 2);
    w = offer(gs);
    EXPECT_EQ(w.rings, 2);
    EXPECT_TRUE(w.finished[1]);
    EXPECT_EQ(completeResult(gs), 0);
    // A taken quest finished at once leaves the list as handed in; the third ring brings three
    // new offers.
    ASSERT_EQ(accept(gs, o.task[2], 0), 0);
    completeAtOnce(gs, o.task[2], 2);
    pk::GS2U_CompleteTaskResult handed;
    ASSERT_TRUE(gs.receive(handed));
    EXPECT_EQ(handed.taskId, o.task[2]);
    EXPECT_EQ(handed.result, 0);
    w = offer(gs);
    EXPECT_EQ(w.rings, 3);
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(w.finished[s]);
    EXPECT_EQ(completeResult(gs), 0);

    // The next entry reports the week as it stands, also after the server is started again.
    enterAgain(gs, "ringer", false);
    const Offer kept = offer(gs);
    EXPECT_EQ(kept.rings, 3);
    stopServer();
    ASSERT_TRUE(startWithQuests());
    const Offer next = offer(*comeBack("ringer"));
    EXPECT_EQ(next.rings, 3);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(next.task[s], kept.task[s]);
        EXPECT_EQ(next.stars[s], kept.stars[s]);
    }
}

}  // namespace
}  // namespace devtest

namespace devtest {

// A monster killed in automatic play leaves a potion (kind 1), a pelt (other loot, 8) and a
// sword (equipment, 16); the server picks up what the settings' kinds choose, and nothing
// while automatic play is off or automatic picking is.
TEST_F(QuestTest, AutomaticPlayPicksUpTheKindsItsSettingsChoose) {
    ASSERT_TRUE(startWithQuests());
    FrameClient gs(ports().game);
    enterWorld(gs, "gleaner");
    killWolf(gs);
    expectNoAnswer(gs);

    pk::GS2U_OnHookSet_Mess s;
    s.playerHp = 2, s.playerStrength = 1, s.petHp = 2, s.useSkills = 1, s.range = 1, s.autoBuyItem = 1;
    s.autoPickUp = 1;
    s.pickUpKinds = 1 | 8;
    gs.send(s);
    gs.send(pk::U2GS_SetOnHookState{1});
    pk::LookInfoMonsterList back;
    ASSERT_TRUE(gs.receive(back));
    killWolf(gs);
    std::vector<int> items;
    for (int n = 0; n < 2; ++n) {
        pk::PlayerGetItem got;
        ASSERT_TRUE(gs.receive(got));
        items.push_back(got.info.item_data_id);
    }
    EXPECT_EQ(items, (std::vector<int>{1001, 3001}));
    expectNoAnswer(gs);

    s.autoPickUp = 0;
    gs.send(s);
    ASSERT_TRUE(gs.receive(back));
    killWolf(gs);
    expectNoAnswer(gs);
}

}  // namespace devtest
