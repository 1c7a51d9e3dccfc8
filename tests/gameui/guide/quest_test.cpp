// Quests drive the guide: accepting, completing and finishing the aims of a quest start the
// guides keyed by it; attacking one of the listed monsters while its quest is in progress and
// nothing is counted yet starts the special guide 865.
#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "game/Actor/Monster.h"
#include "game/Actor/Npc.h"
#include "game/Task/TaskMgr.h"
#include "protocol/task.h"
#include "support/TaskFileWriter.h"

namespace guidetest {
// Own names: the folder's sources are compiled together.
namespace quest_test {
namespace {

constexpr int kSpecial = 9;  // GuideTrigger_Special + 1
// The actor id shared by the targets, which is also what EnterSkillGuide receives.
constexpr long long kTargetId = 500;

// One fight with the expected result. The field counted holds a quest id, not an amount: that
// quest runs with a count of 1, and 0 means there is no such quest.
struct FightCase {
    const char* name;
    int monsterDataId;
    std::vector<int> running;  // quests in progress with nothing counted
    int counted;               // a quest in progress whose first aim has a count
    bool starts;
};

// Loads quests 7, 715, 716 and 717, each with a single aim of three times target 268, and one row
// for guide 865. Tests then set quest states and targets by hand.
class FightGuideTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        std::vector<testsupport::TaskSpec> quests;
        for (int id : {7, 715, 716, 717}) {
            testsupport::TaskSpec q;
            q.id = id;
            q.name = "Q" + std::to_string(id);
            q.aims.push_back(testsupport::TaskAimSpec{.type = 2, .targetId = 268, .needCount = 3});
            quests.push_back(q);
        }
        const std::string bytes = testsupport::writeTaskFile(quests);
        // The quest manager is shared by the whole process, so it is emptied before loading, and
        // again in TearDown to keep these quests out of later tests.
        CTaskMgr::instance()->Uninit();
        ASSERT_GT(CTaskMgr::instance()->LoadFromData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                     bytes.size()),
                  0);
        load({Row{.id = 865, .trigger = kSpecial, .key = 0}});
    }
    void TearDown() override {
        CTaskMgr::instance()->Uninit();
        GuideTest::TearDown();
    }
    // Writes state and count straight into the quest, bypassing the messages and so any trigger
    // they raise. Index 0 is the only aim that SetUp gives a quest.
    static void setQuest(int id, TASKSTATE state, int count) {
        CTask* t = CTaskMgr::GetTask(id);
        ASSERT_NE(t, nullptr);
        t->state = state;
        t->aims[0].haveCount = count;
    }
    void addTarget(Actor* actor, int dataId) {
        // Both ids are set before the actor is registered, so the registry receives it complete.
        actor->setActorID(kTargetId);
        actor->setDataID(dataId);
        m_registry.AddActor(actor);
    }
};

TEST_F(FightGuideTest, ListedMonstersOfRunningQuestsStartTheSkillGuide) {
    const FightCase cases[] = {
        {"quest 715 running", 268, {715}, 0, true}, {"715 and 716 running", 268, {715, 716}, 0, true},
        {"a later pair", 268, {717}, 0, true},      {"first aim counted", 268, {}, 715, false},
        {"another monster", 269, {715}, 0, false},  {"no quest running", 268, {}, 0, false},
    };
    for (const FightCase& c : cases) {
        // Quests are put back first, then the running ones are set, then the counted one; another
        // order would undo the case's own settings.
        for (int id : {7, 715, 716, 717}) setQuest(id, TASKSTATE_CAN_ACCEPT, 0);
        for (int id : c.running) setQuest(id, TASKSTATE_IN_PROGRESS, 0);
        if (c.counted) setQuest(c.counted, TASKSTATE_IN_PROGRESS, 1);
        // The cases reuse one actor id, so the previous monster has to leave the registry before
        // the next one enters.
        m_registry.DelActor(kTargetId);
        addTarget(CMonster::node(), c.monsterDataId);
        module().EnterSkillGuide(kTargetId);
        EXPECT_EQ(current() == 865, c.starts) << c.name;
        // Ends the guide if it started, so the next case does not see it as its own.
        module().FinishGuideItem(865);
    }
}

TEST_F(FightGuideTest, OnlyMonstersCount) {
    setQuest(715, TASKSTATE_IN_PROGRESS, 0);
    // Quest 715 is running and the data id is the listed 268, so the kind of actor is the only
    // thing that can hold the guide back.
    addTarget(CNpc::node(), 268);
    module().EnterSkillGuide(kTargetId);
    EXPECT_FALSE(module().IsInGuide());
    module().EnterSkillGuide(12345);  // no such actor
    EXPECT_FALSE(module().IsInGuide());
}

TEST_F(FightGuideTest, QuestMessagesRaiseTheQuestTriggers) {
    load({Row{.id = 1, .trigger = 1, .key = 715},    // accepted
          Row{.id = 2, .trigger = 2, .key = 715},    // handed in
          Row{.id = 3, .trigger = 8, .key = 716}});  // aims done
    CTaskMgr* tasks = CTaskMgr::instance();
    pk::GS2U_AcceptTaskResult refused;
    refused.taskId = 715;
    // A negative result is a refusal and must not start the accept guide, while the second message
    // keeps its default result and does.
    refused.result = -3;
    tasks->msg_onGS2U_AcceptTaskResult(&refused);
    EXPECT_FALSE(module().IsInGuide());
    pk::GS2U_AcceptTaskResult accepted;
    accepted.taskId = 715;
    tasks->msg_onGS2U_AcceptTaskResult(&accepted);
    EXPECT_EQ(current(), 1);

    setQuest(716, TASKSTATE_IN_PROGRESS, 0);
    pk::GS2U_PlayerTaskProgressChanged progress;
    progress.taskId = 716;
    // The entry stands for the quest's first aim. A count of 2 is below the needed 3, so guide 1
    // stays; raising it to 3 completes the aim and starts guide 3.
    progress.progress.push_back(pk::TaskProgess{2});
    tasks->msg_onGS2U_PlayerTaskProgressChanged(&progress);
    EXPECT_EQ(current(), 1);  // one of three
    progress.progress[0].count = 3;
    tasks->msg_onGS2U_PlayerTaskProgressChanged(&progress);
    EXPECT_EQ(current(), 3);

    // No guide is finished by hand in this test: each newly raised trigger replaces the running
    // guide, so current() goes from 1 to 3 and then to 2.
    pk::GS2U_CompleteTaskResult done;
    done.taskId = 715;
    tasks->msg_onGS2U_CompleteTaskResult(&done);
    EXPECT_EQ(current(), 2);
}

}  // namespace
}  // namespace quest_test
}  // namespace guidetest
