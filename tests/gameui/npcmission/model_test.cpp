// The dialogue and its model: the quest manager's answers reach the window through the model's
// events, what the window shows and locks reaches the quest manager through the model, and a
// window that is released hears nothing.
#include "DialogueFixture.h"
#include "protocol/task.h"

using namespace dialoguetest;

namespace npcmission_model {

class DialogueModel : public DialogueTest {};

NpcDialogState& model() {
    return NpcDialogState::get();
}

TEST_F(DialogueModel, AnsweredTalkOpensTheWindowAndTheModelFollowsItsShownState) {
    makeHero(30);
    load({quest(5), quest(6)});
    EXPECT_FALSE(model().IsVisible());
    pk::GS2U_TalkToNpcResult talk;
    talk.npcId = kNpc;
    pk::OnGS2U_TalkToNpcResult(&talk);
    ASSERT_NE(root(), nullptr);
    EXPECT_EQ(entryTags(), (std::vector<int>{5, 6}));
    EXPECT_EQ(model().getUINpcID(), kNpc);
    EXPECT_TRUE(model().IsVisible());
    // The close button's fade ends in a later frame: the dialogue's frame step tells the model.
    OnBtnNPCCancel(nullptr, nullptr);
    run(40);
    dialog()->update(0.f);
    EXPECT_FALSE(dialog()->IsVisible());
    EXPECT_FALSE(model().IsVisible());
}

TEST_F(DialogueModel, AcceptAnswerEndsTheLockAndTheShownWindowTakesTheQuest) {
    connect();
    makeHero(30);
    load({quest(5), quest(6)});
    dialog()->setNpcActorID(4242);
    dialog()->Load(kNpc);
    ASSERT_NE(entry(5), nullptr);
    onChooseDialog(entry(5), nullptr);  // the selected entry: accepts
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(readLE<int64_t>(sent[0].body, 2), 4242);  // the NPC the model holds
    dialog()->update(0.1f);
    EXPECT_TRUE(model().isClickLocked());

    pk::GS2U_AcceptTaskResult accepted;
    accepted.taskId = 5;
    pk::OnGS2U_AcceptTaskResult(&accepted);
    EXPECT_FALSE(dialog()->isClickLocked());
    // Shown, the window lists what is left to take instead of walking the hero off.
    EXPECT_EQ(entryTags(), std::vector<int>{6});
    EXPECT_TRUE(walks().empty());
}

TEST_F(DialogueModel, AcceptAnswerWithoutAWindowWalksTheHeroToTheAim) {
    makeHero(30);
    load({quest(5)});
    pk::GS2U_AcceptTaskResult accepted;
    accepted.taskId = 5;
    pk::OnGS2U_AcceptTaskResult(&accepted);
    EXPECT_EQ(root(), nullptr);
    EXPECT_EQ(walks(),
              (std::vector<Walk>{{NavigationTaskType_AutoFight, 5, 300, 310, ACTORTYPE_MONSTER, 501}}));
}

TEST_F(DialogueModel, OnlyABuiltWindowHearsTheCloseAndItsReleaseLeavesIt) {
    makeHero(30);
    load({quest(5)});
    EXPECT_EQ(npcDialogEvents().hideDialog.listeners(), 0u);
    dialog()->Load(kNpc);
    dialog()->Load(kNpc);
    EXPECT_EQ(npcDialogEvents().hideDialog.listeners(), 1u);
    run(20);
    ASSERT_TRUE(dialog()->IsVisible());
    // A refused accept closes the window through the model.
    pk::GS2U_AcceptTaskResult refused;
    refused.taskId = 5;
    refused.result = -1;
    pk::OnGS2U_AcceptTaskResult(&refused);
    run(40);
    EXPECT_FALSE(dialog()->IsVisible());

    dialog()->UnLoad();
    EXPECT_EQ(npcDialogEvents().hideDialog.listeners(), 0u);
    EXPECT_FALSE(model().IsVisible());
    // The world's panels, released, no longer answer the close; built again, it joins once.
    manager().clear();
    layer()->removeAllChildrenWithCleanup(true);
    drain();
    model().hide();
    dialog()->Load(kNpc);
    EXPECT_EQ(npcDialogEvents().hideDialog.listeners(), 1u);
}

TEST_F(DialogueModel, TheDialogueIsTheOneAnswererOfTheManagersSteps) {
    makeHero(30);
    load({quest(5)});
    setState(5, TASKSTATE_IN_PROGRESS);
    NpcDialogEvents& events = npcDialogEvents();
    for (size_t n : {events.loadDialog.listeners(), events.processTaskDialogAck.listeners(),
                     events.dealTaskAutoRun.listeners(), events.dealAcceptTaskAim.listeners(),
                     events.goAction.listeners()})
        EXPECT_EQ(n, 1u);
    model().dealAcceptTaskAim(5);
    EXPECT_EQ(walks(),
              (std::vector<Walk>{{NavigationTaskType_AutoFight, 5, 300, 310, ACTORTYPE_MONSTER, 501}}));
}

}  // namespace npcmission_model
