/*
 * Tests timers and per-frame updates at two levels. The plain cases own a Scheduler and feed it
 * frame times by hand, so each expected firing follows from simple sums. The Director cases step
 * whole frames or the main loop, with a clock the test advances itself. Recorder keeps the times
 * it is given, so a test can check both how often a target ran and with what dt.
 */
#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Director.h"
#include "engine/Node.h"

using namespace eng;

namespace {

// update() and tick() append to the same dts, so its size is the sum of both kinds of call, while
// fired counts tick() alone.
struct Recorder : Ref {
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::vector<float> dts;
    int fired = 0;
    Recorder(std::string n = "", std::vector<std::string>* l = nullptr) : name(std::move(n)), log(l) {}
    void update(float dt) override {
        dts.push_back(dt);
        if (log) log->push_back(name);
    }
    void tick(float dt) {
        ++fired;
        dts.push_back(dt);
    }
};

// Lower priorities run first and equal ones keep their scheduling order. Scheduling p5 again at
// -10 replaces its entry rather than adding one, hence five lines in the second pass, not six.
TEST(SchedulerTest, UpdatesRunInPriorityOrderTiesInSchedulingOrder) {
    Scheduler s;
    std::vector<std::string> log;
    Recorder p5("p5", &log), m3a("m3a", &log), z0a("z0a", &log), m3b("m3b", &log), z0b("z0b", &log);
    s.scheduleUpdateForTarget(&p5, 5, false);
    s.scheduleUpdateForTarget(&m3a, -3, false);
    s.scheduleUpdateForTarget(&z0a, 0, false);
    s.scheduleUpdateForTarget(&m3b, -3, false);
    s.scheduleUpdateForTarget(&z0b, 0, false);
    s.update(0.025f);
    EXPECT_EQ(log, (std::vector<std::string>{"m3a", "m3b", "z0a", "z0b", "p5"}));
    // A new priority moves the target.
    log.clear();
    s.scheduleUpdateForTarget(&p5, -10, false);
    s.update(0.025f);
    EXPECT_EQ(log.front(), "p5");
    EXPECT_EQ(log.size(), 5u);
    EXPECT_FLOAT_EQ(z0a.dts.back(), 0.025f);
}

TEST(SchedulerTest, TimersFireByIntervalDelayAndRepeat) {
    struct Case {
        float interval;
        unsigned int repeat;
        float delay;
        std::vector<int> firingTicks;  // 1-based ticks of 0.25 s, over 12 ticks
    };
    // The quarter-second steps and these times are exact in binary floating point, so no firing
    // hinges on rounding. With interval 0.75 and delay 0.5 the first firing comes at tick 2 and
    // the second three ticks later, at 5; repeat 1 then ends it. Without a delay the first firing
    // waits one interval.
    const Case cases[] = {
        {0.5f, kRepeatForever, 0.f, {2, 4, 6, 8, 10, 12}},
        {0.f, 2, 0.f, {1, 2, 3}},   // repeat 2 fires three times
        {0.5f, 0, 1.f, {4}},        // once, after the delay
        {0.75f, 1, 0.5f, {2, 5}},   // delay, then one interval
        {1.f, 3, 0.f, {4, 8, 12}},  // the fourth would come at 16
        {0.25f, kRepeatForever, 2.5f, {10, 11, 12}},
    };
    for (const Case& c : cases) {
        Scheduler s;
        Recorder r;
        std::vector<int> ticks;
        int tick = 0;
        // Captures tick by reference, and the loop below reuses that same variable, so each firing
        // records the tick being run.
        s.schedule([&](float) { ticks.push_back(tick); }, &r, c.interval, c.repeat, c.delay, false, "k");
        for (tick = 1; tick <= 12; ++tick) s.update(0.25f);
        EXPECT_EQ(ticks, c.firingTicks)
            << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay;
    }
}

// Forty steps of 0.025 make 1 s, so a 0.1 s timer must fire 10 times. Neither number is exact as a
// float, so four added steps must count as a full interval despite rounding.
TEST(SchedulerTest, FrameTimesOfAFortiethOfASecondReachTheInterval) {
    Scheduler s;
    Recorder r;
    s.scheduleSelector(schedule_selector(Recorder::tick), &r, 0.1f, false);
    for (int i = 0; i < 40; ++i) s.update(0.025f);
    EXPECT_EQ(r.fired, 10);
}

// Half of the 1 s interval passes before the pause and half after; the 5 s in between count for
// nothing, so the timer fires on the first step after resuming.
TEST(SchedulerTest, PausedTargetsHoldTheirTime) {
    Scheduler s;
    Recorder r;
    s.scheduleSelector(schedule_selector(Recorder::tick), &r, 1.f, false);
    s.scheduleUpdateForTarget(&r, 0, false);
    s.update(0.5f);
    s.pauseTarget(&r);
    EXPECT_TRUE(s.isTargetPaused(&r));
    for (int i = 0; i < 10; ++i) s.update(0.5f);
    EXPECT_EQ(r.fired, 0);
    EXPECT_EQ(r.dts.size(), 1u);
    s.resumeTarget(&r);
    s.update(0.5f);
    EXPECT_EQ(r.fired, 1);
    EXPECT_EQ(r.dts.size(), 3u);  // two updates and the timer's dt
}

TEST(SchedulerTest, SchedulingFromInsideCallbacksIsSafe) {
    Scheduler s;
    Recorder late;
    int selfRuns = 0, otherRuns = 0;
    Recorder owner;
    // Unschedules itself on its second run, schedules another timer on its first.
    s.schedule(
        [&](float) {
            ++selfRuns;
            if (selfRuns == 1)
                s.schedule([&](float) { ++otherRuns; }, &owner, 0.f, kRepeatForever, 0.f, false, "other");
            if (selfRuns == 2) s.unschedule("self", &owner);
        },
        &owner, 0.f, kRepeatForever, 0.f, false, "self");
    // Over the three updates self runs in the first and second, other in the second and third,
    // which gives 2 and 2.
    s.update(0.1f);
    EXPECT_EQ(otherRuns, 0) << "added during a tick: starts with the next one";
    s.update(0.1f);
    s.update(0.1f);
    EXPECT_EQ(selfRuns, 2);
    EXPECT_EQ(otherRuns, 2);

    // Re-scheduling itself with a new interval restarts the timer rather than counting the old run.
    int restarts = 0;
    s.schedule(
        [&](float) {
            ++restarts;
            // Replaces the running timer under the same key with one that fires once after 1 s.
            // Two steps of 0.5 bring restarts to 2, and the 5 s step adds nothing because repeat 0
            // is used up.
            s.schedule([&](float) { ++restarts; }, &owner, 1.f, 0, 0.f, false, "again");
        },
        &owner, 0.f, 0, 0.f, false, "again");
    s.update(0.1f);
    EXPECT_EQ(restarts, 1);
    s.update(0.5f);
    EXPECT_EQ(restarts, 1);
    s.update(0.5f);
    EXPECT_EQ(restarts, 2);
    s.update(5.f);
    EXPECT_EQ(restarts, 2);
    s.unscheduleAll();
    EXPECT_EQ(s.entryCount(), 0u);
}

TEST(SchedulerTest, ATargetDestroyedDuringATickIsNotCalled) {
    Scheduler s;
    std::vector<std::string> log;
    auto* victim = new Recorder("victim", &log);
    struct Killer : Ref {
        Ref* victim;
        void update(float) override {
            if (victim) victim->release();
            victim = nullptr;
        }
    } killer;
    killer.victim = victim;
    // Priority -1 puts the killer ahead of the victim in the same tick, so the victim's last
    // reference goes while its update and its timer are both still due.
    s.scheduleUpdateForTarget(&killer, -1, false);
    s.scheduleUpdateForTarget(victim, 0, false);
    s.scheduleSelector(schedule_selector(Recorder::tick), victim, 0.f, false);
    s.update(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(s.entryCount(), 1u);  // only the killer is left
    // killer is declared after s and so is destroyed first; its entry is taken out before that.
    s.unscheduleAll();
}

TEST(SchedulerTest, UpdatingUnscheduledTargetsAndRemovingTwiceIsHarmless) {
    Scheduler s;
    Recorder r;
    s.unscheduleUpdateForTarget(&r);
    s.unscheduleSelector(schedule_selector(Recorder::tick), &r);
    s.unschedule("none", &r);
    s.scheduleUpdateForTarget(nullptr, 0, false);
    s.scheduleSelector(nullptr, &r, 1.f, false);
    EXPECT_EQ(s.entryCount(), 0u);
    s.update(1.f);
    EXPECT_FALSE(s.isUpdateScheduled(&r));
}

TEST(SchedulerTest, TimeScaleScalesEveryDt) {
    Scheduler s;
    Recorder r;
    s.scheduleUpdateForTarget(&r, 0, false);
    s.setTimeScale(0.5f);
    s.update(0.1f);
    EXPECT_FLOAT_EQ(r.dts[0], 0.05f);
    s.unscheduleAll();
}

class DirectorScheduling : public EngineTest {};

TEST_F(DirectorScheduling, NodesOutsideTheRunningSceneStillGetTheirTimers) {
    struct Ticker : Node {
        int ticks = 0;
        int updates = 0;
        void tick(float) { ++ticks; }
        void update(float) override { ++updates; }
    };
    auto* t = new Ticker();  // never added to any scene
    t->schedule(schedule_selector(Ticker::tick), 0.05f);
    t->scheduleUpdate();
    frames(4, 0.025f);
    EXPECT_EQ(t->ticks, 2);
    EXPECT_EQ(t->updates, 4);
    t->release();  // its entries go with it
    // If an entry were left behind, this frame would call into a destroyed node.
    frames(1, 0.025f);
}

// dts gets one value per ticking frame: 0, 0.025, nothing while paused, 0 for the resumed frame
// although 3.04 s went by on the clock, 0.025, 0 on request in place of 2 s, and 0.03 passed in
// directly.
TEST_F(DirectorScheduling, PausedDirectorDoesNotTickAndResumesWithDtZero) {
    Recorder r;
    Director* d = Director::getInstance();
    d->getScheduler()->scheduleUpdateForTarget(&r, 0, false);
    d->mainLoop();  // first clock-driven frame: dt 0
    Clock::advance(0.025);
    d->mainLoop();
    ASSERT_EQ(r.dts.size(), 2u);
    EXPECT_NEAR(r.dts[1], 0.025f, 1e-5);
    d->pause();
    Clock::advance(3.0);
    d->mainLoop();
    EXPECT_EQ(r.dts.size(), 2u);
    d->resume();
    Clock::advance(0.04);
    d->mainLoop();
    ASSERT_EQ(r.dts.size(), 3u);
    EXPECT_EQ(r.dts[2], 0.f);
    Clock::advance(0.025);
    d->mainLoop();
    EXPECT_NEAR(r.dts[3], 0.025f, 1e-5);
    // The next frame's dt can be dropped on request.
    d->setNextDeltaTimeZero(true);
    Clock::advance(2.0);
    d->mainLoop();
    EXPECT_EQ(r.dts[4], 0.f);
    d->mainLoop(0.03f);
    EXPECT_FLOAT_EQ(r.dts[5], 0.03f);
    d->getScheduler()->unscheduleUpdateForTarget(&r);
}

}  // namespace

namespace {

// After a NaN and a negative frame time, a single 0.5 s step still completes the interval, so
// neither was added to the timer's elapsed time.
TEST(SchedulerTest, BadFrameTimesDoNotPoisonTimers) {
    Scheduler s;
    Recorder r;
    s.scheduleSelector(schedule_selector(Recorder::tick), &r, 0.5f, false);
    s.update(std::nanf(""));
    s.update(-3.f);
    EXPECT_EQ(r.fired, 0);
    s.update(0.5f);
    EXPECT_EQ(r.fired, 1);
    s.scheduleSelector(schedule_selector(Recorder::tick), &r, std::nanf(""), false);  // counts as 0
    s.update(0.01f);
    EXPECT_EQ(r.fired, 2);
}

}  // namespace

namespace {

TEST_F(DirectorScheduling, ANodeThatRemovesItselfInItsOwnUpdateIsGoneCleanly) {
    struct Leaver : Node {
        int* updates;
        void update(float) override {
            // Counted through a pointer and before the removal, since the node may be gone
            // afterwards.
            ++*updates;
            removeFromParent();  // the parent held the last reference
        }
    };
    int updates = 0;
    Node* parent = keep(Node::create());
    auto* leaver = new Leaver();
    leaver->updates = &updates;
    parent->addChild(leaver);
    leaver->release();
    leaver->scheduleUpdate();
    frames(3, 0.025f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace
