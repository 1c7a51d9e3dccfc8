// The number picker (steps, hold to repeat, bar drag), the slider (value mapping, allowed
// range, handler) and the progress bar (percentages, completion, interruption).
#include "UI/UI/CProgressBar.h"
#include "UI/UI/UIScroll.h"
#include "UI/UI/UISlider.h"
#include "UITestEnv.h"
#include "engine/ProgressTimer.h"
#include "engine/Touch.h"
#include "support/GLTestContext.h"
#include "support/ImageWriter.h"
#include "support/TempDir.h"

using namespace uitest;

class Picker : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        root = manager().loadUI("Widgets.ui", true, 0);
        picker = dynamic_cast<UIScroll*>(root->findUI("picker"));  // view x 400..600, y 200..240
        ASSERT_NE(picker, nullptr);
        picker->setShowAddAndReduce(true);
        // The parts as their images would size them: buttons 40 x 40, the bar 20 x 40.
        picker->getReduceBtn()->setSize(40, 40);
        picker->getAddBtn()->setSize(40, 40);
        picker->getAddTenBtn()->setSize(40, 40);
        picker->getReduceTenBtn()->setSize(40, 40);
        picker->getBar()->setSize(20, 40);
        picker->getAddBtn()->setPosition(160, 0);
        picker->getReduceTenBtn()->setPosition(-50, 0);
    }
    UI* root = nullptr;
    UIScroll* picker = nullptr;
};

TEST_F(Picker, StepsStayWithinZeroAndTheMaximum) {
    using Op = void (*)(UIScroll*);
    const Op add = [](UIScroll*p) { p->Add(); }, addTen = [](UIScroll*p) { p->AddTen(); };
    const Op reduce = [](UIScroll*p) { p->Reduce(); }, reduceTen = [](UIScroll*p) { p->ReduceTen(); };
    struct Case {
        int max, start;
        Op op;
        int expected;
    } cases[] = {
        {20, 18, addTen, 20}, {20, 5, reduceTen, 0},  {20, 20, add, 20}, {20, 0, reduce, 0},
        {20, 3, addTen, 13},  {20, 13, reduceTen, 3}, {20, 7, add, 8},   {20, 7, reduce, 6},
    };
    for (const Case& c : cases) {
        picker->setMaxNum(c.max);
        picker->setCurrentNum(c.start);
        c.op(picker);
        EXPECT_EQ(picker->getCurrentNum(), c.expected) << c.start;
    }
    // The ±10 buttons sit 10 px outside the picker and keep their visibility.
    EXPECT_EQ(picker->getAddTenBtn()->getPosition(), eng::Point(210, 0));
    picker->setShowAddAndReduce(false);
    EXPECT_FALSE(picker->getAddBtn()->isVisible());
    EXPECT_FALSE(picker->getReduceBtn()->isVisible());
    EXPECT_TRUE(picker->getAddTenBtn()->isVisible());
}

TEST_F(Picker, AClickStepsOnceAndHoldingRepeatsEveryTenthOfASecond) {
    picker->setMaxNum(100);
    picker->setCurrentNum(0);
    // A tap on +1 (view x 560..600): one step, from the click.
    tap(580, 220);
    step();
    picker->draw();
    EXPECT_EQ(picker->getCurrentNum(), 1);

    // Held for one second in frames of 1/16 s: a repeat every second frame, and the click.
    down(580, 220);
    for (int i = 0; i < 16; ++i) {
        step(0.0625f);
        picker->draw();
    }
    EXPECT_EQ(picker->getCurrentNum(), 9);
    up(580, 220);
    step();
    picker->draw();
    EXPECT_EQ(picker->getCurrentNum(), 10);
    pause();

    // -10 (view x 350..390) repeats every 0.2 s: at 0.25, 0.5, 0.75 and 1.0 s, then the click.
    picker->setCurrentNum(90);
    down(370, 220);
    for (int i = 0; i < 16; ++i) {
        step(0.0625f);
        picker->draw();
    }
    EXPECT_EQ(picker->getCurrentNum(), 50);
    up(370, 220);
    step();
    EXPECT_EQ(picker->getCurrentNum(), 40);
}

TEST_F(Picker, TheBarFollowsTheValueAndDraggingItSetsTheValue) {
    picker->setMaxNum(20);
    struct Placed {
        int max, value;
        float x;
    } placed[] = {{20, 0, 40}, {20, 10, 90}, {20, 20, 140}, {0, 5, 40}};
    for (const Placed& p : placed) {
        picker->setMaxNum(p.max);
        picker->setCurrentNum(p.value);
        picker->draw();
        EXPECT_EQ(picker->getBar()->getPosition(), eng::Point(p.x, -2)) << p.value;
    }

    picker->setMaxNum(20);
    picker->setCurrentNum(10);
    picker->draw();  // bar at x 90: view x 490..510
    down(500, 220);
    step();  // the bar's began: it takes every touch until released
    EXPECT_EQ(manager().getOnlyMessage(), picker->getBar());
    struct Drag {
        float toX;
        int value;
    } drags[] = {{525, 15}, {800, 20}, {810, 20}, {300, 0}, {350, 10}};
    for (const Drag& d : drags) {
        move(d.toX, 220);
        step();
        picker->draw();  // a dragged bar is not moved by the value
        EXPECT_EQ(picker->getCurrentNum(), d.value) << d.toX;
        EXPECT_TRUE(picker->isDragging());
    }
    up(350, 220);
    step();
    EXPECT_FALSE(picker->isDragging());
    EXPECT_EQ(manager().getOnlyMessage(), nullptr);
}

TEST_F(Picker, WithoutStepButtonsTheBarUsesTheWholeTrack) {
    picker->setShowAddAndReduce(false);
    picker->setMaxNum(90);
    picker->getBar()->setPosition(0, -2);
    struct Drag {
        float delta;
        int value;
        float x;
    } drags[] = {{90, 45, 90}, {500, 90, 180}, {-60, 60, 120}, {-500, 0, 0}};
    for (const Drag& d : drags) {
        picker->dragBar(d.delta);
        EXPECT_EQ(picker->getCurrentNum(), d.value);
        EXPECT_FLOAT_EQ(picker->getBar()->getPositionX(), d.x);
    }
    // A track with no length keeps the value.
    picker->setCurrentNum(33);
    picker->getBar()->setSize(200, 40);
    picker->dragBar(50);
    EXPECT_EQ(picker->getCurrentNum(), 33);
}

namespace {

struct Listener : ISliderEventHandler {
    void HandleSliderEvent(UI* slider, SliderEventType type) override {
        values.push_back(static_cast<UISlider*>(slider)->getValue());
        EXPECT_EQ(type, SliderEventType_ValueChanged);
    }
    std::vector<float> values;
};

}  // namespace

class Slider : public UITest {};

TEST_F(Slider, TouchesMapAlongTheTrackWithinTheAllowedRange) {
    Listener listener;
    UISlider* s = UISlider::createSlider("Slot1.png", "HpNow.png", "Bar11.png", eng::Size(200, 25),
                                         eng::Size(180, 12), &listener);
    // The handler hears the initial value while the slider is built.
    EXPECT_EQ(listener.values, std::vector<float>{0.f});
    EXPECT_TRUE(s->isEnlarge());
    EXPECT_EQ(s->getProgress()->getPosition(), eng::Point(10, 6));

    s->setMinimumValue(0);
    s->setMaximumValue(1);
    s->setMinimumAllowedValue(0.2f);
    s->setMaximumAllowedValue(0.8f);
    struct Case {
        float x, value;
    } cases[] = {{-30, 0.2f}, {0, 0.2f}, {50, 0.25f}, {100, 0.5f}, {150, 0.75f}, {200, 0.8f}, {260, 0.8f}};
    UI* host = widget("SliderRoot", 0, 0, 0, 0);
    manager().addUI(host, true);
    host->addChild(s);
    eng::Touch t;
    for (const Case& c : cases) {
        t.setTouchInfo(1, c.x, kWinH - 10.f);  // view coordinates: 10 px above the bottom
        s->OnEvent(TEventType_TouchMoved, &t);
        EXPECT_FLOAT_EQ(s->getValue(), c.value) << c.x;
    }
    // The end of a touch changes nothing.
    t.setTouchInfo(1, 0, kWinH - 10.f);
    s->OnEvent(TEventType_TouchEnded, &t);
    EXPECT_FLOAT_EQ(s->getValue(), 0.8f);

    // The thumb sits on the value and the progress is clipped to it.
    s->setValue(0.5f);
    EXPECT_FLOAT_EQ(s->getThumb()->getPositionX(), 100.f);
    ASSERT_NE(s->getProgress()->getClip(), nullptr);
    EXPECT_FLOAT_EQ(s->getProgress()->getClip()->size.width, 100.f);
    s->setValue(7.f);  // clamped into [minimum, maximum]
    EXPECT_FLOAT_EQ(s->getValue(), 1.f);
    EXPECT_FLOAT_EQ(s->getProgress()->getClip()->size.width, 180.f);  // the clip stays within the progress
}

TEST_F(Slider, RangeSettersKeepTheMinimumBelowTheMaximum) {
    UISlider* s = UISlider::createSlider("", "", "", eng::Size(100, 20), eng::Size(90, 10), nullptr);
    s->setMinimumValue(5);  // above the maximum 1: the maximum moves to 6
    EXPECT_FLOAT_EQ(s->getMaximumValue(), 6.f);
    EXPECT_FLOAT_EQ(s->getValue(), 5.f);
    s->setMaximumValue(5);  // at the minimum: the minimum moves to 4
    EXPECT_FLOAT_EQ(s->getMinimumValue(), 4.f);
    EXPECT_FLOAT_EQ(s->getMaximumAllowedValue(), 5.f);
    EXPECT_FLOAT_EQ(s->getValue(), 5.f);
}

namespace {

int g_completions = 0;
void onComplete() {
    ++g_completions;
}

}  // namespace

class ProgressBar : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        ASSERT_TRUE(gl.ok()) << gl.error();
        g_completions = 0;
        png = dir.file("bar.png");
        ASSERT_TRUE(testsupport::writeFile(
            png, testsupport::encodePng(8, 4, testsupport::solidRgba(8, 4, 255, 0, 0))));
    }
    testsupport::GLTestContext gl{16, 16};
    testsupport::TempDir dir;
    std::string png;
};

TEST_F(ProgressBar, PercentagesMoveByTimeAndStayWithinZeroAndAHundred) {
    CProgressBar* bar = CProgressBar::initPB(png, eng::Size(160, 20), 1, false);
    ASSERT_NE(bar->getTimer(), nullptr);
    EXPECT_TRUE(bar->isIgnoreTouch());
    EXPECT_FLOAT_EQ(bar->getTimer()->getScaleX(), 20.f);  // 8 px stretched to 160
    EXPECT_FLOAT_EQ(bar->getTimer()->getScaleY(), 5.f);
    EXPECT_EQ(bar->getTimer()->getPosition(), eng::Point(80, 10));
    EXPECT_EQ(bar->getTimer()->getType(), eng::kProgressTimerTypeBar);

    struct Case {
        float duration, start, dt;
        int dir;
        float expected;
    } cases[] = {
        {2, 0, 0.5f, 0, 25}, {2, 100, 0.5f, 1, 75}, {4, 90, 1, 0, 100},
        {4, 10, 1, 1, 0},    {0, 30, 0.1f, 0, 100}, {0, 30, 0.f, 1, 0},  // no duration: at the end at once
    };
    for (const Case& c : cases) {
        bar->startProgress(c.duration, c.start);
        EXPECT_TRUE(bar->isVisible());
        bar->updatePercentage(c.dt, c.dir);
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.expected) << c.duration << " " << c.start;
    }
}

TEST_F(ProgressBar, CompletionCallsBackOnceAndInterruptionNever) {
    CProgressBar* bar = CProgressBar::initPB(png, eng::Size(160, 20), 0, false);
    bar->setBarCompleteFun(onComplete);
    bar->startProgress(1, 0);
    bar->interruptProgress();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->getDuration(), 0.f);
    EXPECT_EQ(g_completions, 0);

    // Running by itself, counting up over one second in frames of a quarter second.
    bar->startProgress(1, 0);
    bar->setAutoRun(true);
    for (int i = 0; i < 10; ++i) bar->update(0.25f);
    EXPECT_EQ(g_completions, 1);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(bar->isAutoRun());
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100.f);

    // Counting down.
    CProgressBar* down = CProgressBar::initPB(png, eng::Size(160, 20), 1, true);
    down->setBarCompleteFun(onComplete);
    down->startProgress(2, 100);
    down->update(1.f);
    EXPECT_FLOAT_EQ(down->getPercentage(), 50.f);
    down->update(1.f);
    EXPECT_EQ(g_completions, 1);
    down->update(1.f);
    EXPECT_EQ(g_completions, 2);

    // A bar whose picture is missing still runs its states.
    CProgressBar* blind = CProgressBar::initPB(dir.file("missing.png"), eng::Size(10, 10), 0, false);
    EXPECT_EQ(blind->getTimer(), nullptr);
    blind->setPercentage(50);
    EXPECT_EQ(blind->getPercentage(), 0.f);
    blind->completeProgress();
    EXPECT_FALSE(blind->isVisible());
}
