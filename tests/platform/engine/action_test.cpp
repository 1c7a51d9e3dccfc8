/*
 * Checks the engine's timed actions by stepping the director with fixed frame times and reading
 * the node's state after chosen frames. Steps of 0.25 s are exact in binary, so the expected frame
 * and value can be worked out by hand. The tests cover interpolation, sequences, repeats and what
 * is left when an action is stopped or its node goes away. Nodes that must outlive a frame are
 * held with the fixture's keep.
 */
#include "engine/Action.h"

#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

using namespace eng;

namespace {

class Actions : public EngineTest {};

TEST_F(Actions, IntervalActionsInterpolateAndEndExactly) {
    Node* n = keep(Node::create());
    n->setPosition(0, 0);
    n->setOpacity(0);
    n->runAction(MoveTo::create(1.f, Point(100, 40)));
    n->runAction(ScaleTo::create(1.f, 3.f));
    n->runAction(FadeTo::create(0.5f, 200));
    // A quarter of the way, the move is at (25, 10) and the scale at 1 + 2 * 0.25 = 1.5. The fade
    // lasts only 0.5 s, so it is already half done at 100.
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(n->getPositionX(), 25);
    EXPECT_FLOAT_EQ(n->getPositionY(), 10);
    EXPECT_FLOAT_EQ(n->getScale(), 1.5f);
    EXPECT_EQ(n->getOpacity(), 100);
    frames(1, 0.25f);
    EXPECT_EQ(n->getOpacity(), 200);
    // The fade ended at 0.5 s and is gone from the count; the move and the scale go on.
    EXPECT_EQ(n->numberOfRunningActions(), 2u);
    frames(3, 0.25f);  // overshoots
    EXPECT_EQ(n->getPosition(), Point(100, 40));
    EXPECT_FLOAT_EQ(n->getScaleY(), 3.f);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(Actions, SequenceRunsItsActionsInTurnAndCallsAtTheRightFrame) {
    Node* n = keep(Node::create());
    std::vector<int> calledAt;
    int frame = 0;
    n->runAction(Sequence::create(ScaleTo::create(0.5f, 2.f), DelayTime::create(0.5f),
                                  CallFunc::create([&] { calledAt.push_back(frame); }),
                                  MoveBy::create(0.5f, Point(10, 0)), nullptr));
    // The scale ends in frame 2 and the delay in frame 4, so the call comes in frame 4. Frame 5 is
    // then halfway through the move, at 5 of 10. The callback holds a reference to this same
    // counter, so the loop must not declare its own.
    for (frame = 1; frame <= 8; ++frame) {
        Director::getInstance()->mainLoop(0.25f);
        if (frame == 2) {
            EXPECT_FLOAT_EQ(n->getScale(), 2.f);
        }
        if (frame == 5) {
            EXPECT_FLOAT_EQ(n->getPositionX(), 5.f);
        }
    }
    EXPECT_EQ(calledAt, (std::vector<int>{4}));
    EXPECT_FLOAT_EQ(n->getPositionX(), 10.f);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(Actions, RepeatRunsNTimesAndRepeatForeverKeepsPulsing) {
    Node* n = keep(Node::create());
    int calls = 0;
    n->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; }), nullptr), 3));
    Node* pulse = keep(Node::create());
    auto* forever = RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 2.f), ScaleTo::create(0.5f, 1.f), nullptr));
    forever->setTag(42);
    pulse->runAction(forever);
    frames(10, 0.25f);
    // One round takes 0.5 s, so the third call comes at 1.5 s; the remaining second would show a
    // fourth.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    // 2.5 s in: halfway up the third pulse.
    EXPECT_FLOAT_EQ(pulse->getScale(), 2.f);
    // At 2.75 s the third pulse is halfway back from 2 to 1.
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(pulse->getScale(), 1.5f);
    EXPECT_EQ(pulse->getActionByTag(42), forever);
    pulse->stopActionByTag(42);
    EXPECT_EQ(pulse->numberOfRunningActions(), 0u);
}

TEST_F(Actions, ACallThatRemovesItsOwnNodeIsSafe) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* n = keep(Node::create());
    // The kept reference lets the node survive being removed by its own callback.
    scene->addChild(n);
    bool after = false;
    n->runAction(Sequence::create(CallFuncN::create([](Node* self) { self->removeFromParent(); }),
                                  CallFunc::create([&] { after = true; }), nullptr));
    frames(3, 0.1f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(after) << "the node's clean-up stops the rest of the sequence";
}

TEST_F(Actions, AStoppedActionAndADeadNodeLeaveNothingBehind) {
    ActionManager* am = Director::getInstance()->getActionManager();
    Node* n = new Node();
    Action* a = n->runAction(MoveTo::create(5.f, Point(1, 1)));
    n->stopAction(a);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    n->runAction(MoveTo::create(5.f, Point(1, 1)));
    // A null action is ignored, so the count below stays at one.
    n->runAction(nullptr);
    EXPECT_EQ(am->numberOfRunningActionsInTarget(n), 1u);
    n->release();
    EXPECT_EQ(am->numberOfRunningActionsInTarget(n), 0u);
    // These frames would step any action still listed for the node that is gone.
    frames(2, 0.1f);
    // An empty sequence is done at once.
    Node* m = keep(Node::create());
    m->runAction(Sequence::create(std::vector<FiniteTimeAction*>{}));
    frames(1, 0.1f);
    EXPECT_EQ(m->numberOfRunningActions(), 0u);
}

}  // namespace
