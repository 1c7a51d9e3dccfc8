/*
 * Feeds finger events into the shared view and checks which delegates hear of them, then does the
 * same for keys. A touch goes from the view, which tracks the fingers that are down, to the
 * dispatcher, which asks targeted delegates in priority order and passes what is left to standard
 * ones. Delegates write to a common log, so the expected strings show both routing and order.
 * Further cases change the delegate list during a dispatch, destroy registered delegates, and send
 * malformed or random input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/KeypadDispatcher.h"
#include "engine/TouchDispatcher.h"

using namespace eng;

namespace {

// Writes one line per logged callback. ccTouchBegan returns claim, which decides whether a
// targeted delegate gets the rest of that touch.
struct LogDelegate : TouchDelegate {
    std::string name;
    std::vector<std::string>* log;
    bool claim = true;
    std::vector<Point> locations;
    LogDelegate(std::string n, std::vector<std::string>* l, bool c = true)
        : name(std::move(n)), log(l), claim(c) {}
    bool ccTouchBegan(Touch* t, Event*) override {
        log->push_back(name + " began " + std::to_string(t->getID()));
        locations.push_back(t->getLocation());
        return claim;
    }
    void ccTouchMoved(Touch* t, Event*) override {
        log->push_back(name + " moved " + std::to_string(t->getID()));
    }
    void ccTouchEnded(Touch* t, Event*) override {
        log->push_back(name + " ended " + std::to_string(t->getID()));
    }
    void ccTouchCancelled(Touch* t, Event*) override {
        log->push_back(name + " cancelled " + std::to_string(t->getID()));
    }
    void ccTouchesBegan(const TouchSet& s, Event*) override { log->push_back(name + " set began " + ids(s)); }
    void ccTouchesMoved(const TouchSet& s, Event*) override { log->push_back(name + " set moved " + ids(s)); }
    void ccTouchesEnded(const TouchSet& s, Event*) override { log->push_back(name + " set ended " + ids(s)); }
    static std::string ids(const TouchSet& s) {
        std::string r;
        for (Touch* t : s) r += std::to_string(t->getID());
        return r;
    }
};

class TouchRouting : public EngineTest {
protected:
    std::vector<std::string> log;
    TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }
    // One finger, in view pixels.
    void down(int id, float x = 10, float y = 10) {
        GLView::sharedOpenGLView()->handleTouchesBegin(1, &id, &x, &y);
    }
    void move(int id, float x = 20, float y = 20) {
        GLView::sharedOpenGLView()->handleTouchesMove(1, &id, &x, &y);
    }
    void up(int id, float x = 20, float y = 20) {
        GLView::sharedOpenGLView()->handleTouchesEnd(1, &id, &x, &y);
    }
};

// The lower priority number is asked first, so first at -5 comes before second at 5 though it was
// added later. Swallowing keeps the touch from second and from the standard delegate, through
// moved and ended too.
TEST_F(TouchRouting, SwallowingClaimerGetsTheWholeTouchAndNobodyElse) {
    LogDelegate first("first", &log), second("second", &log), standard("std", &log);
    dispatcher()->addTargetedDelegate(&second, 5, true);
    dispatcher()->addTargetedDelegate(&first, -5, true);
    dispatcher()->addStandardDelegate(&standard, 0);
    down(1);
    move(1);
    up(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first began 1", "first moved 1", "first ended 1"}));
}

// Swallowing applies to a claimed touch only: first is registered to swallow but declines, so
// second is asked next. second claims and swallows, which leaves std with nothing.
TEST_F(TouchRouting, ADeclinedTouchGoesOnToTheNextDelegate) {
    LogDelegate first("first", &log, false), second("second", &log, true), standard("std", &log);
    dispatcher()->addTargetedDelegate(&first, 0, true);
    dispatcher()->addTargetedDelegate(&second, 1, true);
    dispatcher()->addStandardDelegate(&standard, 0);
    down(3);
    move(3);
    up(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first began 3", "second began 3", "second moved 3",
                                             "second ended 3"}));
}

// In each phase the targeted delegates are served before the standard one. b is registered to
// swallow, but having declined it takes nothing away.
TEST_F(TouchRouting, NonSwallowingClaimersShareAndStandardDelegatesGetTheRest) {
    LogDelegate a("a", &log, true), b("b", &log, false), standard("std", &log);
    dispatcher()->addTargetedDelegate(&a, 0, false);
    dispatcher()->addTargetedDelegate(&b, 1, true);
    dispatcher()->addStandardDelegate(&standard, 0);
    down(1);
    move(1);
    up(1);
    // b declined on began, so it sees no moved or ended; a did not swallow, so std sees the touch.
    EXPECT_EQ(log, (std::vector<std::string>{"a began 1", "b began 1", "std set began 1", "a moved 1",
                                             "std set moved 1", "a ended 1", "std set ended 1"}));
}

// Both fingers arrive in one call. Targeted delegates are asked about each touch in turn, while
// the standard one gets a set holding what was not swallowed, here finger 8.
TEST_F(TouchRouting, TwoFingersAreRoutedSeparately) {
    LogDelegate picky("picky", &log, true), standard("std", &log);
    struct OnlyFirst : LogDelegate {
        using LogDelegate::LogDelegate;
        bool ccTouchBegan(Touch* t, Event* e) override {
            LogDelegate::ccTouchBegan(t, e);
            return t->getID() == 7;
        }
    } onlyFirst("only7", &log);
    dispatcher()->addTargetedDelegate(&onlyFirst, 0, true);
    dispatcher()->addStandardDelegate(&standard, 0);
    int ids[2] = {7, 8};
    float xs[2] = {1, 2}, ys[2] = {1, 2};
    GLView::sharedOpenGLView()->handleTouchesBegin(2, ids, xs, ys);
    GLView::sharedOpenGLView()->handleTouchesMove(2, ids, xs, ys);
    EXPECT_EQ(log, (std::vector<std::string>{"only7 began 7", "only7 began 8", "std set began 8",
                                             "only7 moved 7", "std set moved 8"}));
    EXPECT_EQ(GLView::sharedOpenGLView()->activeTouchCount(), 2);
    GLView::sharedOpenGLView()->handleTouchesCancel(2, ids, xs, ys);
    EXPECT_EQ(GLView::sharedOpenGLView()->activeTouchCount(), 0);
    // LogDelegate does not override the callback for cancelled sets, so std adds no line for
    // finger 8 and this one is last.
    EXPECT_EQ(log.back(), "only7 cancelled 7");
}

// remover claims touch 1 but has already taken itself out, so moved and ended have no receiver.
// next is still asked in that same pass. later, at -100, waits for touch 2, then claims and
// swallows it, which is why next has no second line.
TEST_F(TouchRouting, AddingAndRemovingDuringADispatchIsSafe) {
    LogDelegate later("later", &log);
    struct SelfRemover : LogDelegate {
        using LogDelegate::LogDelegate;
        TouchDispatcher* d = nullptr;
        LogDelegate* toAdd = nullptr;
        bool ccTouchBegan(Touch* t, Event* e) override {
            LogDelegate::ccTouchBegan(t, e);
            d->removeDelegate(this);
            d->addTargetedDelegate(toAdd, -100, true);
            return true;
        }
    } remover("remover", &log);
    remover.d = dispatcher();
    remover.toAdd = &later;
    LogDelegate next("next", &log, false);
    dispatcher()->addTargetedDelegate(&remover, 0, false);
    dispatcher()->addTargetedDelegate(&next, 1, false);
    down(1);
    // The removed delegate gets nothing more; the added one starts with the next touch.
    move(1);
    up(1);
    down(2);
    EXPECT_EQ(log, (std::vector<std::string>{"remover began 1", "next began 1", "later began 2"}));
    EXPECT_FALSE(dispatcher()->hasDelegate(&remover));
}

// The delegate goes out of scope while it still owns touch 1. The rest of that touch and the next
// one must reach nobody, or they would go to a destroyed object.
TEST_F(TouchRouting, ADelegateThatDiesLeavesTheDispatcher) {
    {
        LogDelegate temp("temp", &log);
        dispatcher()->addTargetedDelegate(&temp, 0, true);
        down(1);
    }
    move(1);
    up(1);
    down(2);
    EXPECT_EQ(log, (std::vector<std::string>{"temp began 1"}));
}

TEST_F(TouchRouting, ViewPixelsBecomeDesignPointsWithAFlippedY) {
    // 1280 x 720 frame, design height 640: 1137.78 x 640 points, 1.125 pixels per point.
    GLView* view = GLView::sharedOpenGLView();
    view->setFrameSize(1280, 720);
    view->setDesignResolutionSize(1280.f * 640.f / 720.f, 640, ResolutionPolicy::SHOW_ALL);
    LogDelegate d("d", &log);
    dispatcher()->addTargetedDelegate(&d, 0, true);
    down(1, 640, 180);
    ASSERT_EQ(d.locations.size(), 1u);
    // 640 pixels / 1.125 = 568.889 points. 180 pixels from the top are 160 points, and design y
    // grows upward from the bottom, hence 640 - 160 = 480.
    EXPECT_NEAR(d.locations[0].x, 568.889f, 1e-2);
    EXPECT_NEAR(d.locations[0].y, 640 - 160, 1e-2);
    up(1);
}

TEST_F(TouchRouting, BadTouchInputIsIgnored) {
    LogDelegate d("d", &log);
    dispatcher()->addTargetedDelegate(&d, 0, true);
    dispatcher()->addStandardDelegate(&d, 0);  // already there: ignored
    GLView* view = GLView::sharedOpenGLView();
    int id = 1;
    float x = 5, y = 5, nan = std::nanf("");
    // Each of these five begins has one flaw: a count of zero or less, a null array, or a NaN
    // coordinate. None may reach the delegate.
    view->handleTouchesBegin(0, &id, &x, &y);
    view->handleTouchesBegin(-3, &id, &x, &y);
    view->handleTouchesBegin(1, nullptr, &x, &y);
    view->handleTouchesBegin(1, &id, nullptr, &y);
    view->handleTouchesBegin(1, &id, &x, &nan);
    view->handleTouchesMove(1, &id, &x, &y);  // unknown finger
    view->handleTouchesEnd(1, &id, &x, &y);
    EXPECT_TRUE(log.empty());
    down(1);
    down(1);  // the same finger again
    // One line, not more: the repeated finger is ignored, and d is registered once.
    EXPECT_EQ(log.size(), 1u);
    // More fingers than slots: the extra ones are dropped, and a huge count reads no further.
    int ids[GLView::kMaxTouches + 5];
    float xs[GLView::kMaxTouches + 5] = {}, ys[GLView::kMaxTouches + 5] = {};
    for (int i = 0; i < GLView::kMaxTouches + 5; ++i) ids[i] = 100 + i;
    view->handleTouchesBegin(GLView::kMaxTouches + 5, ids, xs, ys);
    EXPECT_EQ(view->activeTouchCount(), GLView::kMaxTouches);
    // Finger 1 still holds a slot, so kMaxTouches - 1 of the new fingers fitted. The ids passed
    // here cover those, and finger 1 ends separately, which must bring the count back to 0.
    view->handleTouchesEnd(GLView::kMaxTouches, ids, xs, ys);
    up(1);
    EXPECT_EQ(view->activeTouchCount(), 0);
}

// The whole touch happens while dispatch is off, and turning it on again must not replay it.
TEST_F(TouchRouting, TouchesAreDroppedWhileDispatchIsOff) {
    LogDelegate d("d", &log);
    dispatcher()->addTargetedDelegate(&d, 0, true);
    dispatcher()->setDispatchEvents(false);
    down(1);
    up(1);
    dispatcher()->setDispatchEvents(true);
    EXPECT_TRUE(log.empty());
}

struct Keys : KeypadDelegate {
    std::vector<std::string>* log;
    std::string name;
    KeypadDispatcher* removeFrom = nullptr;
    Keys(std::string n, std::vector<std::string>* l) : log(l), name(std::move(n)) {}
    void keyBackClicked() override {
        log->push_back(name + " back");
        if (removeFrom) removeFrom->removeDelegate(this);
    }
    void keyMenuClicked() override { log->push_back(name + " menu"); }
    void keyDirectionPressed(int d) override { log->push_back(name + " press " + std::to_string(d)); }
    void keyDirectionReleased(int d) override { log->push_back(name + " release " + std::to_string(d)); }
};

// The return value tells whether a message was delivered: false with no delegates and for the
// unknown type 99. Adding a twice has no effect, so it logs back once; it then removes itself
// during that dispatch, and b, still served in the same pass, gets the later keys alone.
TEST(KeypadTest, KeysReachEveryDelegateInOrderAndRemovalDuringDispatchIsSafe) {
    KeypadDispatcher k;
    std::vector<std::string> log;
    Keys a("a", &log), b("b", &log);
    EXPECT_FALSE(k.dispatchKeypadMSG(kTypeBackClicked));
    k.addDelegate(&a);
    k.addDelegate(&b);
    k.addDelegate(&a);
    a.removeFrom = &k;
    EXPECT_TRUE(k.dispatchKeypadMSG(kTypeBackClicked));
    k.dispatchKeypadMSG(kTypeMenuClicked);
    // Directions combine as bits in one call: left is 1, and left with up is 5.
    k.dispatchDirection(kDirectionLeft | kDirectionUp, true);
    k.dispatchDirection(kDirectionLeft, false);
    EXPECT_FALSE(k.dispatchKeypadMSG(static_cast<KeypadMSGType>(99)));
    EXPECT_EQ(log, (std::vector<std::string>{"a back", "b back", "b menu", "b press 5", "b release 1"}));
    {
        // Destroyed while registered, so it must leave the dispatcher by itself; the last menu key
        // reaches b alone.
        Keys gone("gone", &log);
        k.addDelegate(&gone);
    }
    log.clear();
    k.dispatchKeypadMSG(kTypeMenuClicked);
    EXPECT_EQ(log, (std::vector<std::string>{"b menu"}));
}

}  // namespace

namespace {

// Finger 4 gets a cancelled call, so its delegate is not left waiting for an end. The view can
// still be queried afterwards and reports no fingers down and not ready.
TEST_F(TouchRouting, EndingTheViewCancelsFingersStillDown) {
    LogDelegate d("d", &log);
    dispatcher()->addTargetedDelegate(&d, 0, true);
    down(4);
    GLView::sharedOpenGLView()->end();
    EXPECT_EQ(log, (std::vector<std::string>{"d began 4", "d cancelled 4"}));
    EXPECT_EQ(GLView::sharedOpenGLView()->activeTouchCount(), 0);
    EXPECT_FALSE(GLView::sharedOpenGLView()->isOpenGLReady());
}

}  // namespace

namespace {

// Random streams of host touch calls, good and bad: no crash, no lost slot, every claimed
// touch ends exactly once.
TEST_F(TouchRouting, RandomTouchStreamsKeepTheBooksStraight) {
    // Claims each touch it is offered and is the sole delegate, so began minus finished is the
    // number of touches still open, which must equal the view's used slots.
    struct Counter : TouchDelegate {
        int began = 0, finished = 0;
        bool ccTouchBegan(Touch*, Event*) override {
            ++began;
            return true;
        }
        void ccTouchEnded(Touch*, Event*) override { ++finished; }
        void ccTouchCancelled(Touch*, Event*) override { ++finished; }
    } counter;
    dispatcher()->addTargetedDelegate(&counter, 0, true);
    GLView* view = GLView::sharedOpenGLView();
    // A fixed seed with a local generator gives the same stream on each run, so a failing step can
    // be reproduced.
    unsigned int seed = 12345;
    auto next = [&] {
        // Unsigned overflow wraps by definition. The result is bits 16 to 30, a value from 0 to
        // 32767.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    int ids[16];
    float xs[16], ys[16];
    for (int step = 0; step < 5000; ++step) {
        int num = static_cast<int>(next() % 18) - 1;  // -1 .. 16
        for (int i = 0; i < 16; ++i) {
            // Ids run from -1 to 12, few enough that a finger often repeats within a call or ends
            // without having begun.
            ids[i] = static_cast<int>(next() % 14) - 1;
            xs[i] = static_cast<float>(next() % 2000) - 500.f;
            // About one y in 50 is NaN, which mixes bad coordinates in among good ones of the same
            // call.
            ys[i] = next() % 50 == 0 ? std::nanf("") : static_cast<float>(next() % 1500);
        }
        int* idp = next() % 40 == 0 ? nullptr : ids;
        switch (next() % 4) {
            case 0:
                view->handleTouchesBegin(num, idp, xs, ys);
                break;
            case 1:
                view->handleTouchesMove(num, idp, xs, ys);
                break;
            case 2:
                view->handleTouchesEnd(num, idp, xs, ys);
                break;
            case 3:
                view->handleTouchesCancel(num, idp, xs, ys);
                break;
        }
        // Checked after each call, so the run stops at the first step that upsets the balance.
        ASSERT_LE(view->activeTouchCount(), GLView::kMaxTouches);
        ASSERT_EQ(counter.began - counter.finished, view->activeTouchCount());
    }
    // Fingers still down after the last step are cancelled here, which brings the two totals
    // level.
    view->end();
    EXPECT_EQ(counter.began, counter.finished);
}

}  // namespace

namespace {

// Both delegates decline, so both are asked about each touch and the ended calls log nothing. Once
// b moves to -1 it is asked before a, which stays at 0.
TEST_F(TouchRouting, ChangingAPriorityReordersTheDelegates) {
    LogDelegate a("a", &log, false), b("b", &log, false);
    dispatcher()->addTargetedDelegate(&a, 0, true);
    dispatcher()->addTargetedDelegate(&b, 1, true);
    down(1);
    up(1);
    dispatcher()->setPriority(-1, &b);
    down(2);
    up(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a began 1", "b began 1", "b began 2", "a began 2"}));
    dispatcher()->removeAllDelegates();
    EXPECT_FALSE(dispatcher()->hasDelegate(&a));
}

}  // namespace
