/*
 * Checks the quest texts shown to the player and the quest messages exchanged with the server.
 * TaskTexts writes a monster table and a text pool into a temporary directory and compares the
 * lines the manager builds from them. TaskRequests connects g_Net to a local test server, then
 * inspects the requests sent and the effect of messages received. Both extend TaskFixture, whose
 * SetUp runs first and whose TearDown runs last.
 */
#include <chrono>
#include <thread>

#include "TableWriter.h"
#include "TaskFixture.h"
#include "common/CText.h"
#include "common/MonsterCfg.h"
#include "common/Net/Net.h"
#include "engine/FileUtils.h"
#include "protocol_server/task.h"
#include "support/NetTestServer.h"
#include "support/TempDir.h"

using namespace tasktest;
namespace tw = tablewriter;

namespace {

class TaskTexts : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        files = eng::FileUtils::getInstance();
        savedRoot = files->getResourceRoot();
        // The root has to move before the tables are loaded, because MonsterCfg and CText are not
        // given the directory themselves.
        files->setResourceRoot(dir.path());
        // Names of 4, 18 and 21 bytes lie on both sides of the length at which the tracker drops
        // its line break.
        ASSERT_TRUE(tw::writeGroup(dir.path(), tw::Group{"monster",
                                                         {tw::Table{"monster",
                                                                    {"id", "name"},
                                                                    {{501, std::string("Wolf")},
                                                                     {502, std::string(18, 'w')},
                                                                     {503, std::string(21, 'w')}}}}}));
        ASSERT_TRUE(MonsterCfg::instance()->init("monster"));
        texts("Reach level %d");
    }
    void TearDown() override {
        CText::Instance()->Uninit();
        files->setResourceRoot(savedRoot);
        TaskFixture::TearDown();
    }
    // A text pool with text 1769 (the level aim) as given.
    void texts(const std::string& levelText) {
        std::vector<std::string> t;
        // Each text carries its own number, so t48 in an expected string tells which entry was
        // used.
        for (int i = 0; i < 1800; ++i) t.push_back("t" + std::to_string(i));
        t[1673] = "[Main]";
        t[1674] = "[Branch]";
        t[1769] = levelText;
        // A failed assertion here ends only this helper; the calling test goes on.
        ASSERT_TRUE(tw::writeTextPool(dir.path(), "", t));
        CText::Instance()->Uninit();
        ASSERT_TRUE(CText::Instance()->Init());
    }

    testsupport::TempDir dir;
    eng::FileUtils* files = nullptr;
    std::string savedRoot;
};

}  // namespace

// The kind picks the prefix, text 1673 for 0 and 1674 for 1, unless the quest name brings its own
// in brackets. An unmet aim is red and a met one green: a level 25 hero gives 25/30 in red and
// 25/20 in green. Without a monster row the bare quest name comes back, with no prefix or colour.
TEST_F(TaskTexts, TrackerLines) {
    makeHero(25);
    struct Case {
        const char* name;
        int kind;
        std::string questName;
        int aimType, target, have, need;
        std::string expected;
    } cases[] = {
        {"kill, under way", 0, "Hunt", 2, 501, 3, 5, "[Main]<C=255,0,0>Wolf\n(3/5)</C>"},
        {"kill, done", 1, "Hunt", 2, 501, 5, 5, "[Branch]<C=0,255,0>Wolf\n(5/5)</C>"},
        {"own prefix", 1, "[X]Hunt", 2, 501, 5, 5, "[X]<C=0,255,0>Wolf\n(5/5)</C>"},
        {"18-byte name", 0, "Hunt", 2, 502, 0, 1, "[Main]<C=255,0,0>" + std::string(18, 'w') + "\n(0/1)</C>"},
        {"21-byte name", 0, "Hunt", 2, 503, 0, 1, "[Main]<C=255,0,0>" + std::string(21, 'w') + "(0/1)</C>"},
        {"monster without a row", 0, "Hunt", 2, 999, 0, 1, "Hunt"},
        {"level aim", 0, "Grow", 1, 30, 0, 0, "[Main]<C=255,0,0>Reach level 30\n(25/30)</C>"},
        {"level aim reached", 0, "Grow", 1, 20, 0, 0, "[Main]<C=0,255,0>Reach level 20\n(25/20)</C>"},
        {"no level", 0, "Talk", 1, 0, 0, 0, "<C=0,255,0>Talk</C>"},
    };
    for (const Case& c : cases) {
        CTask t;
        t.kind = c.kind;
        t.name = c.questName;
        t.aims = {{c.aimType, c.target, c.need}};
        t.aims[0].haveCount = c.have;
        EXPECT_EQ(CTaskMgr::instance()->getTaskName(&t), c.expected) << c.name;
    }
}

// Only %d has a value to take and becomes 30. The other specifiers turn into nothing, and the two
// spaces around %s%s%s are what remains before the line break.
TEST_F(TaskTexts, DownloadedTextsAreNoFormats) {
    makeHero(25);
    // A pool text asking for more than the code passes, or to write through a pointer.
    texts("Level %d %s%s%s %n%p");
    CTask t;
    t.name = "Grow";
    t.aims = {{1, 30, 0}};
    EXPECT_EQ(CTaskMgr::instance()->getTaskName(&t), "[Main]<C=255,0,0>Level 30  \n(25/30)</C>");
}

// A monster without a row leaves its line empty, hence the two breaks in a row. The last line
// joins showNumber 7, text 1596, the grade's text (47 + 1 = 48) and text 60.
TEST_F(TaskTexts, ProgressDescriptionHasALinePerAim) {
    CTask t;
    t.aims = {{2, 501, 5}, {2, 999, 1}, {30, 0, 4}};
    t.aims[0].haveCount = 2;
    t.aims[2].showNumber = 7;
    t.aims[2].grade = 1;
    EXPECT_EQ(CTaskMgr::instance()->getDescByTask(&t), "Wolf  (2/5)\n\n7t1596t48t60(0/4)");
    // Grades 0 to 5 name texts 47 to 52; a grade outside them names none.
    t.aims = {{30, 0, 4}};
    t.aims[0].showNumber = 7;
    const std::pair<int, const char*> grades[] = {{0, "t47"}, {5, "t52"}, {6, ""}, {-1, ""}};
    for (const auto& [grade, text] : grades) {
        t.aims[0].grade = grade;
        EXPECT_EQ(CTaskMgr::instance()->getDescByTask(&t), std::string("7t1596") + text + "t60(0/4)")
            << grade;
    }
}

namespace {

class TaskRequests : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        ASSERT_TRUE(server.waitForClient());
    }
    void TearDown() override {
        // Closed here, while the server is still alive; as a member it goes away only with the
        // fixture.
        g_Net.closeSocket();
        TaskFixture::TearDown();
    }
    template <class R>
    std::vector<R> received(size_t expected) {
        return server.received<R>(expected);
    }

    testsupport::NetTestServer server;
};

}  // namespace

TEST_F(TaskRequests, AcceptHandInAndGiveUp) {
    makeHero();
    TaskSpec locked = quest(2);
    locked.acceptLock = 1;
    TaskSpec hidden = quest(3);
    hidden.acceptNpcId = CTaskMgr::kNoOfferNpc;
    CTaskMgr* m = load({quest(1), locked, hidden, quest(1090), quest(40000)});
    // This id needs more than 32 bits; cut to 32 it would read 0x456789AB and fail the checks
    // below.
    NpcDialogState::get().setNpcActorID(0x123456789AB);
    // Refused calls come before the one that goes through, so a request sent by mistake would
    // arrive first and show up as element 0.
    EXPECT_EQ(m->_AcceptTask(2), 1);  // refused: nothing goes out
    EXPECT_EQ(m->_AcceptTask(1), 0);
    m->_CompleteTask(40000);
    m->_DropTask(3);     // shows a tip instead
    m->_DropTask(1090);  // guild quests are not given up here
    m->_DropTask(777);   // no record
    m->_DropTask(1);

    const auto accepts = received<pk::srv::U2GS_AcceptTaskRequest>(1);
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0].taskId, 1);
    EXPECT_EQ(accepts[0].npcActorId, 0x123456789AB);
    const auto hands = received<pk::srv::U2GS_CompleteTaskRequest>(1);
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_EQ(hands[0].taskId, 40000);  // 32-bit on this request
    EXPECT_EQ(hands[0].npcActorId, 0x123456789AB);
    const auto drops = received<pk::srv::U2GS_GiveUpTaskRequest>(1);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].taskId, 1);
    EXPECT_EQ(CTaskMgr::dropRefusalText(*m->findTask(3)), 2872);
    EXPECT_EQ(CTaskMgr::dropRefusalText(*m->findTask(1090)), 3562);
}

// The server's quest messages reach the manager through the connection and the task module's
// dispatcher: the accepted list at login, then a progress message that finishes a kill aim.
TEST_F(TaskRequests, ServerMessagesReachTheManager) {
    makeHero();
    CTaskMgr* m = load({quest(1), quest(2, 10)});
    pk::srv::GS2U_AcceptedTaskList list;
    list.tasks.resize(2);
    list.tasks[0].taskId = 1;
    list.tasks[0].progress.resize(1);
    list.tasks[0].progress[0].count = 2;
    list.tasks[1].taskId = 2;
    pk::srv::GS2U_PlayerTaskProgressChanged progress;
    progress.taskId = 1;
    progress.progress.resize(1);
    // Counts in a progress message are totals, not steps: after the 2 from the list, haveCount
    // ends at 5 and not 7.
    progress.progress[0].count = 5;
    ASSERT_TRUE(server.send(testsupport::NetTestServer::frameOf(list) +
                            testsupport::NetTestServer::frameOf(progress, 1)));
    // READY is the effect of the second message, so once it is seen the list has been handled too.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return m->findTask(1)->getTaskState() == TASKSTATE_READY; }));
    EXPECT_EQ(m->GetAcceptedTask(), (std::vector<int>{1, 2}));
    EXPECT_EQ(m->findTask(1)->aims[0].haveCount, 5);
    EXPECT_EQ(m->findTask(2)->getTaskState(), TASKSTATE_IN_PROGRESS);
    // One entry for the quest that became ready, none for quest 2, which is still in progress.
    EXPECT_EQ(calls.dialogAck, (std::vector<int>{1}));
}
