// Touches through the GL view and the engine's dispatcher to the widgets: roots front to back,
// pass-through, exclusive roots, radio groups, disabled widgets, the modal widget, the move
// threshold, drag ends and the 300 ms filter.
#include "UITestEnv.h"
#include "common/ClientSetup.h"
#include "common/Session/Session.h"
#include "engine/GLView.h"
#include "graphics/SceneInstance.h"

// Own names: the folder's sources are compiled together.
namespace UI_touch_test {

using namespace uitest;

namespace {

char kBegan[] = "0", kEnded[] = "1", kMoved[] = "2", kDragged[] = "3";

// Records "<label>:<event>"; the label is the widget's name unless renamed for the test.
void bindAll(UI* ui) {
    ui->setEvent(TEventType_TouchBegan, record, kBegan);
    ui->setEvent(TEventType_TouchEnded, record, kEnded);
    ui->setEvent(TEventType_TouchMoved, record, kMoved);
    ui->setEvent(TEventType_DragEnded, record, kDragged);
}

using Calls = std::vector<std::string>;

}  // namespace

class Touches : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Both roots sit at the top-left corner: layout coordinates are view coordinates.
        back = manager().loadUI("Back.ui", true, 0);    // "btn" 400 x 400
        front = manager().loadUI("Front.ui", true, 0);  // "btn" 200 x 200, in front
        backBtn = back->findUI("btn");
        frontBtn = front->findUI("btn");
        // Both files name their button "btn"; the tests tell them apart.
        backBtn->setName("back");
        frontBtn->setName("front");
        bindAll(backBtn);
        bindAll(frontBtn);
    }
    UI* back = nullptr;
    UI* front = nullptr;
    UI* backBtn = nullptr;
    UI* frontBtn = nullptr;
};

TEST_F(Touches, TheFrontRootTakesATouchAndCallbacksWaitForTheNextUpdate) {
    down(100, 100);
    EXPECT_TRUE(frontBtn->isPressed());
    EXPECT_TRUE(calls().empty());  // nothing runs inside the touch
    step();
    EXPECT_EQ(calls(), Calls{"front:0"});
    up(100, 100);
    EXPECT_FALSE(frontBtn->isPressed());
    step();
    EXPECT_EQ(calls(), (Calls{"front:0", "front:1"}));
    pause();
    calls().clear();

    // Outside the front button only the back one is there.
    tap(300, 300);
    step();
    EXPECT_EQ(calls(), (Calls{"back:0", "back:1"}));
    EXPECT_TRUE(manager().getTouchUIs().empty());
}

TEST_F(Touches, FlagsDecideWhichRootsSeeTheTouch) {
    struct Case {
        const char* what;
        void (*setup)(UI* back, UI* front, UI* frontBtn);
        Calls expected;
    } cases[] = {
        {"plain", [](UI*, UI*, UI*) {}, {"front:0", "front:1"}},
        {"front button lets it pass",
         [](UI*, UI*, UI* b) { b->setPenetrateTouch(true); },
         {"front:0", "back:0", "front:1", "back:1"}},
        {"front root ignores touches",
         [](UI*, UI* r, UI*) { r->setIgnoreTouch(true); },
         {"back:0", "back:1"}},
        {"front button ignores touches",
         [](UI*, UI*, UI* b) { b->setIgnoreTouch(true); },
         {"back:0", "back:1"}},
        {"front root hidden", [](UI*, UI* r, UI*) { r->setVisible(false); }, {"back:0", "back:1"}},
        // A disabled widget is hit but not pressed, and stops the scan.
        {"front button disabled", [](UI*, UI*, UI* b) { b->setEnable(false); }, {}},
        {"front root clipped to its corner",
         [](UI*, UI* r, UI*) {
             r->setSize(1, 1);
             r->SetClip(eng::Rect(0, -1, 1, 1));
         },
         {"back:0", "back:1"}},
        // An exclusive root in front: a touch beside its widgets reaches nothing behind it.
        {"exclusive back root",
         [](UI* back, UI*, UI*) { back->setMonopolizeTouch(true); },
         {"back:0", "back:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.setup(back, front, frontBtn);
        tap(100, 100);
        step();
        EXPECT_EQ(calls(), c.expected);
        EXPECT_FALSE(frontBtn->isPressed());
        EXPECT_FALSE(backBtn->isPressed());
    }
}

TEST_F(Touches, AnExclusiveRootKeepsTouchesBesideItsWidgetsFromTheRootsBehind) {
    front->setMonopolizeTouch(true);
    tap(300, 300);  // on the back button only
    step();
    EXPECT_TRUE(calls().empty());
}

TEST_F(Touches, SlidingOffAButtonStillEndsItAndReportsTheDrag) {
    down(100, 100);
    move(104, 104);  // below the 5-pixel threshold on both axes
    EXPECT_EQ(frontBtn->GetHoldTime(), -1.f);
    move(150, 100);
    move(500, 500);  // off every button
    up(500, 500);
    step();
    EXPECT_EQ(calls(), (Calls{"front:0", "front:2", "front:2", "front:1", "front:3"}));
}

TEST_F(Touches, ASmallMoveGivesNoMoveAndNoDragEnd) {
    down(100, 100);
    step();
    EXPECT_EQ(frontBtn->GetHoldTime(), 0.025f);
    EXPECT_EQ(backBtn->GetHoldTime(), -1.f);
    move(104, 96);
    up(104, 96);
    step();
    EXPECT_EQ(calls(), (Calls{"front:0", "front:1"}));

    // Five pixels on either axis is a move, measured from the last reported position.
    struct Case {
        const char* what;
        std::vector<eng::Point> moves;
        Calls want;
    };
    const Calls moved{"front:0", "front:2", "front:1", "front:3"};
    const Case cases[] = {
        {"5 px right", {{105, 100}}, moved},
        {"6 px right", {{106, 100}}, moved},
        {"5 px up", {{100, 95}}, moved},
        {"5 px left and 5 px down", {{95, 105}}, moved},
        {"4 px past the last report", {{105, 100}, {109, 100}}, moved},
        {"5 px past the last report",
         {{105, 100}, {110, 100}},
         {"front:0", "front:2", "front:2", "front:1", "front:3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls().clear();
        pause();
        down(100, 100);
        for (const eng::Point& m : c.moves) move(m.x, m.y);
        up(c.moves.back().x, c.moves.back().y);
        step();
        EXPECT_EQ(calls(), c.want);
    }
}

TEST_F(Touches, ASecondTapWithin300msReachesNoWidget) {
    down(100, 100);
    up(100, 100);
    pause(0.25);
    down(100, 100);
    move(200, 200);
    up(200, 200);
    step();
    EXPECT_EQ(calls(), (Calls{"front:0", "front:1"}));
    pause(0.3);
    tap(100, 100);
    step();
    EXPECT_EQ(calls(), (Calls{"front:0", "front:1", "front:0", "front:1"}));

    // Whole milliseconds since the last accepted began: 299 is filtered, 300 is not, also
    // across the wrap of the 32-bit millisecond count. The half millisecond keeps the
    // clock's rounding off the edge.
    struct Case {
        const char* what;
        double from, gap;
        bool reaches;
    };
    const Case cases[] = {
        {"299 ms", 2000.0, 0.2995, false},
        {"300 ms", 3000.0, 0.3005, true},
        {"299 ms across the wrap", 4294967.0, 0.2995, false},
        {"300 ms across the wrap", 4294967.0, 0.3005, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gLastTouchesBeganTime = 0;
        m_wall = c.from;
        down(100, 100);
        up(100, 100);
        m_wall += c.gap;
        calls().clear();
        down(100, 100);
        up(100, 100);
        step();
        EXPECT_EQ(calls(), c.reaches ? (Calls{"front:0", "front:1", "front:0", "front:1"})
                                     : (Calls{"front:0", "front:1"}));
    }
}

TEST_F(Touches, ASecondFingerWithin300msHidesTheFirstFingersEndUntilTheNextAcceptedTouch) {
    down(100, 100);  // the first finger presses the front button
    pause(0.1);
    down(300, 300, 2);  // inside the filter: reaches nothing
    up(100, 100);       // hidden from the widgets with it
    up(300, 300, 2);
    step();
    EXPECT_EQ(calls(), Calls{"front:0"});
    EXPECT_TRUE(frontBtn->isPressed());
    ASSERT_EQ(manager().getTouchUIs().size(), 1u);
    // The next accepted touch adds its widget to the one still pressed; its end ends both.
    pause();
    tap(300, 300);
    step();
    EXPECT_EQ(calls(), (Calls{"front:0", "front:0", "back:0", "front:1", "back:1"}));
    EXPECT_FALSE(frontBtn->isPressed());
    EXPECT_TRUE(manager().getTouchUIs().empty());
}

TEST_F(Touches, RadioButtonsKeepOneSelectedMemberPerGroup) {
    UI* panel = manager().loadUI("Panel.ui", true, 0);  // front-most; tabs at (0, 300) and (70, 300)
    UI* tab1 = panel->findUI("tab1");
    UI* tab2 = panel->findUI("tab2");
    bindAll(tab1);
    bindAll(tab2);
    tap(10, 310);
    EXPECT_TRUE(tab1->isPressed());  // lasts after the touch
    tap(80, 310);
    EXPECT_TRUE(tab2->isPressed());
    EXPECT_FALSE(tab1->isPressed());
    // The selected one presses nothing, and the scan stops there (the back button is behind).
    tap(80, 310);
    EXPECT_TRUE(tab2->isPressed());
    step();
    EXPECT_EQ(calls(), (Calls{"tab1:0", "tab1:1", "tab2:0", "tab2:1"}));
}

TEST_F(Touches, AModalWidgetAloneReceivesTouches) {
    UI* panel = manager().loadUI("Panel.ui", false, -1);  // behind the others
    UI* title = panel->findUI("title");                   // (10, 20) 100 x 40
    bindAll(title);
    bindAll(panel);
    manager().setOnlyMessage(panel);
    tap(50, 40);     // on the title, under the front button
    tap(1000, 600);  // on nothing: the modal widget itself
    step();
    EXPECT_EQ(calls(), (Calls{"title:0", "title:1", "Panel.ui:0", "Panel.ui:1"}));
    calls().clear();
    panel->setVisible(false);
    tap(100, 100);
    step();
    EXPECT_EQ(manager().getOnlyMessage(), nullptr);
    EXPECT_EQ(calls(), (Calls{"front:0", "front:1"}));
}

TEST_F(Touches, AWidgetDestroyedWhilePressedLeavesThePressedList) {
    drain();  // the tree alone owns the widgets now
    down(100, 100);
    ASSERT_EQ(manager().getTouchUIs().size(), 1u);
    front->removeChild(frontBtn, true);
    frontBtn = nullptr;
    EXPECT_TRUE(manager().getTouchUIs().empty());
    up(100, 100);
    step();
    EXPECT_TRUE(calls().empty());
}

namespace {

void twoFingers(void (eng::GLView::*handler)(int, int[], float[], float[]), float x0, float y0, float x1,
                float y1) {
    int ids[2] = {1, 2};
    float xs[2] = {x0, x1}, ys[2] = {y0, y1};
    (eng::GLView::sharedOpenGLView()->*handler)(2, ids, xs, ys);
}

}  // namespace

TEST_F(Touches, TwoFingersPinchTheZoomUnlessAWidgetIsPressed) {
    // Far from every button: no widget is pressed.
    twoFingers(&eng::GLView::handleTouchesBegin, 600, 300, 700, 300);
    EXPECT_FLOAT_EQ(gPinchStartDistance, 100.f);
    twoFingers(&eng::GLView::handleTouchesMove, 600, 300, 1000, 300);
    // The spread since the start, over 3000.
    EXPECT_FLOAT_EQ(gCurZoomScale, 1.1f);
    twoFingers(&eng::GLView::handleTouchesMove, 600, 300, 1100, 300);
    EXPECT_FLOAT_EQ(gCurZoomScale, 1.1f + 400.f / 3000.f);
    EXPECT_TRUE(calls().empty());  // a two-finger move reaches no widget
    twoFingers(&eng::GLView::handleTouchesEnd, 600, 300, 1100, 300);
    EXPECT_EQ(gPinchStartDistance, 0.f);
    EXPECT_TRUE(gZoomSpringBack);

    // A pinch stops at 0.7 and 1.8: 3 px more spread is 0.001 more zoom.
    struct ClampCase {
        float from, spread, want;
    };
    const ClampCase clamps[] = {{1.799f, 3, 1.8f}, {1.8f, 3, 1.8f}, {0.701f, -3, 0.7f}, {0.7f, -3, 0.7f}};
    for (const ClampCase& c : clamps) {
        SCOPED_TRACE(c.from);
        pause();
        twoFingers(&eng::GLView::handleTouchesBegin, 600, 300, 700, 300);
        gCurZoomScale = c.from;
        twoFingers(&eng::GLView::handleTouchesMove, 600, 300, 700 + c.spread, 300);
        EXPECT_FLOAT_EQ(gCurZoomScale, c.want);
        twoFingers(&eng::GLView::handleTouchesEnd, 600, 300, 700 + c.spread, 300);
    }

    // The zoom eases toward the target (a settings preset) at 0.5 a second and stops on it.
    gZoomSpringBack = false;
    gCurZoomScale = 1.2f;
    gAntoScale = 1.f;
    step(0.2f);
    EXPECT_FLOAT_EQ(gCurZoomScale, 1.1f);
    step(0.5f);
    EXPECT_FLOAT_EQ(gCurZoomScale, 1.f);
    gCurZoomScale = 0.9f;
    gAntoScale = 1.7f;
    step(0.4f);
    EXPECT_FLOAT_EQ(gCurZoomScale, 1.1f);
    gAntoScale = gCurZoomScale = 1.f;

    // A pressed widget holds the zoom still.
    pause();
    down(100, 100, 1);
    pause();
    twoFingers(&eng::GLView::handleTouchesBegin, 100, 100, 700, 300);
    twoFingers(&eng::GLView::handleTouchesMove, 100, 100, 1000, 600);
    EXPECT_FLOAT_EQ(gCurZoomScale, 1.f);
    twoFingers(&eng::GLView::handleTouchesEnd, 100, 100, 1000, 600);
}

TEST_F(Touches, ATouchWhileATextInputHoldsTheKeyboardOnlyClosesIt) {
    frontBtn->setType(5);  // a text input takes the keyboard when touched
    tap(100, 100);
    tap(300, 300);  // closes the keyboard only
    tap(300, 300);
    step();
    EXPECT_EQ(calls(), (Calls{"front:0", "front:1", "back:0", "back:1"}));
}

TEST_F(Touches, APressShowsTheTouchEffectOverTheInterfaceWhenTheSettingIsOn) {
    SFXModule* list = SceneInstance::instance()->getSFXModule();
    list->UnInitialize();
    const int saved = g_ClientSetup.getUseUIdownEffect();
    g_ClientSetup.setUseUIdownEffect(0);
    down(100, 100);
    up(100, 100);
    EXPECT_TRUE(list->GetSFXContainer().empty());
    pause();
    g_ClientSetup.setUseUIdownEffect(1);
    down(100, 100);
    ASSERT_EQ(list->GetSFXContainer().size(), 1u);
    ISFX* fx = list->GetSFXContainer()[0];
    EXPECT_EQ(fx->GetSFXLocation(), SFXLocation_UIFront);
    EXPECT_EQ(fx->GetLifeStyle(), LifeStyle_Timed);
    up(100, 100);
    tap(900, 600);  // a touch on no widget shows nothing
    EXPECT_EQ(list->GetSFXContainer().size(), 1u);
    g_ClientSetup.setUseUIdownEffect(saved);
    list->UnInitialize();
}

TEST_F(Touches, AFlaggedTipRootHidesOnATouchOutsideItsBox) {
    // The front root is the tip: its 200 x 200 button is the box that keeps it open.
    frontBtn->setName("111111111");
    front->setHideOnTouchOutside(true);
    tap(100, 100);
    EXPECT_TRUE(front->isVisible());
    tap(300, 300);
    EXPECT_FALSE(front->isVisible());
    // The outside touch still reaches the widgets behind.
    step();
    EXPECT_EQ(calls(), (Calls{"111111111:0", "111111111:1", "back:0", "back:1"}));

    // Unflagged, or flagged without a box: the root stays.
    front->setVisible(true);
    front->setHideOnTouchOutside(false);
    back->setHideOnTouchOutside(true);
    tap(900, 600);
    EXPECT_TRUE(front->isVisible());
    EXPECT_TRUE(back->isVisible());
}

namespace {

// A hub delegate that records what it hears and takes touches while `take` is set.
struct RecordingHub : UITouchHubDelegate {
    bool take = false;
    std::vector<std::string> heard;
    bool hubTouchBegan(eng::Touch*) override { return hear("began"); }
    bool hubTouchMoved(eng::Touch*) override { return hear("moved"); }
    bool hubTouchEnded(eng::Touch*) override { return hear("ended"); }
    bool hear(const char* what) {
        heard.push_back(what);
        return take;
    }
};

}  // namespace

TEST_F(Touches, HubDelegatesHearTouchesFirstOnlyInTheirState) {
    const int state = Session::get().gameState();
    ASSERT_NE(state, 0);
    RecordingHub now, other;
    UIManager::addTouchHubDelegate(&now, state);
    UIManager::addTouchHubDelegate(&other, state + 1);

    // Heard but not taken: the widgets still get the touch.
    tap(100, 100);
    step();
    EXPECT_EQ(now.heard, (std::vector<std::string>{"began", "ended"}));
    EXPECT_TRUE(other.heard.empty());
    EXPECT_EQ(calls(), (Calls{"front:0", "front:1"}));

    // Taken: no widget hears it.
    calls().clear();
    now.heard.clear();
    now.take = true;
    down(100, 100);
    move(150, 150);
    up(150, 150);
    step();
    EXPECT_EQ(now.heard, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(manager().getTouchUIs().empty());

    UIManager::removeTouchHubDelegate(&now);
    UIManager::removeTouchHubDelegate(&other);
    pause();
    now.heard.clear();
    tap(100, 100);
    EXPECT_TRUE(now.heard.empty());
}

TEST_F(Touches, TheWorldTakesOnlyTouchesNoWidgetModalOrExclusiveRootKeeps) {
    struct Case {
        const char* what;
        void (*setup)(UI* back, UI* front);
        float x, y;
        bool world;
    } cases[] = {
        {"open ground", [](UI*, UI*) {}, 1000, 600, true},
        {"on a button", [](UI*, UI*) {}, 100, 100, false},
        {"beside an exclusive root's widgets", [](UI*, UI* f) { f->setMonopolizeTouch(true); }, 1000, 600,
         false},
        {"under a modal widget", [](UI* b, UI*) { UIManager::Instance()->setOnlyMessage(b); }, 1000, 600,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setup(back, front);
        down(c.x, c.y);
        EXPECT_EQ(manager().worldTakesTouch(), c.world);
        up(c.x, c.y);
        pause();
        front->setMonopolizeTouch(false);
        manager().setOnlyMessage(nullptr);
    }
}

TEST_F(Touches, ThePinchAndTheEasingReachTheWorldCamera) {
    const UIManagerHooks saved = UIManager::hooks();
    bool camera = false;
    std::vector<float> applied;
    int holdResets = 0;
    UIManagerHooks h = saved;
    h.setWorldZoom = [&](float scale) {
        if (!camera) return false;
        applied.push_back(scale);
        return true;
    };
    h.resetWorldHold = [&] { ++holdResets; };
    UIManager::setHooks(h);
    gAntoScale = gCurZoomScale = 1.f;

    // Without a camera the pinch leaves the target, so the easing pulls the zoom back to it.
    twoFingers(&eng::GLView::handleTouchesBegin, 600, 300, 700, 300);
    twoFingers(&eng::GLView::handleTouchesMove, 600, 300, 1000, 300);
    EXPECT_FLOAT_EQ(gAntoScale, 1.f);
    twoFingers(&eng::GLView::handleTouchesEnd, 600, 300, 1000, 300);
    EXPECT_EQ(holdResets, 1);
    step(1.f);
    EXPECT_FLOAT_EQ(gCurZoomScale, 1.f);
    EXPECT_TRUE(applied.empty());

    // With one the pinch becomes the target and is applied; the easing keeps it.
    camera = true;
    pause();
    twoFingers(&eng::GLView::handleTouchesBegin, 600, 300, 700, 300);
    twoFingers(&eng::GLView::handleTouchesMove, 600, 300, 1000, 300);
    EXPECT_FLOAT_EQ(gAntoScale, 1.1f);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_FLOAT_EQ(applied.back(), 1.1f);
    twoFingers(&eng::GLView::handleTouchesEnd, 600, 300, 1000, 300);
    step(1.f);
    EXPECT_FLOAT_EQ(gCurZoomScale, 1.1f);

    // One frame of easing from the given zoom, target and spring-back flag.
    struct EaseCase {
        const char* what;
        bool springBack;
        float target, current, dt;
        float wantCurrent, wantTarget;
        size_t applies = 1;
    };
    const EaseCase cases[] = {
        // Beyond 1.7 the spring back drags the target down with it, to the camera each frame.
        {"above the range", true, 1.8f, 1.8f, 0.1f, 1.75f, 1.75f},
        // A settings preset is eased to and applied on the way.
        {"a preset", false, 1.f, 1.2f, 0.2f, 1.1f, 1.f},
        // Back inside the range after a pinch, the spring back leaves a preset chosen later alone.
        {"a preset after a pinch", true, 0.8f, 1.2f, 0.2f, 1.1f, 0.8f},
        // On the edges of the range nothing springs back; just beyond them it does, at 0.5 a second.
        {"at the top of the range", true, 1.7f, 1.7f, 0.01f, 1.7f, 1.7f, 0},
        {"just above the range", true, 1.71f, 1.71f, 0.01f, 1.705f, 1.705f},
        {"at the bottom of the range", true, 0.8f, 0.8f, 0.01f, 0.8f, 0.8f, 0},
        {"just below the range", true, 0.79f, 0.79f, 0.01f, 0.795f, 0.795f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.what);
        gZoomSpringBack = c.springBack;
        gAntoScale = c.target;
        gCurZoomScale = c.current;
        applied.clear();
        step(c.dt);
        EXPECT_FLOAT_EQ(gCurZoomScale, c.wantCurrent);
        EXPECT_FLOAT_EQ(gAntoScale, c.wantTarget);
        ASSERT_EQ(applied.size(), c.applies);
        if (c.applies) {
            EXPECT_FLOAT_EQ(applied[0], c.wantCurrent);
        }
    }
    // The spring back stops on the edge of the range.
    gZoomSpringBack = true;
    gAntoScale = gCurZoomScale = 1.75f;
    step(1.f);
    EXPECT_FLOAT_EQ(gAntoScale, 1.7f);

    gZoomSpringBack = false;
    gAntoScale = gCurZoomScale = 1.f;
    UIManager::setHooks(saved);
}

}  // namespace UI_touch_test
