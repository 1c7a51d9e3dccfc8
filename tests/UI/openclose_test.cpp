// Panel open and close animation: slides by style, fade and growth per frame, exclusive
// panels, the soft keyboard freeze, removal by the manager, and the drag-to-slide group.
#include "DialogEnv.h"
#include "UI/UI/UIData.h"

using namespace uitest;

namespace {

// The tests share one handle object, so the looped cases below drop their record with DelHandleUI
// before they make the next panel.
CMainUIOpenCloseHandle& handle() {
    return *CMainUIOpenCloseHandle::instance();
}

}  // namespace

class OpenClose : public DialogTest {
protected:
    // A hidden panel resting at (400, 300) in the UI layer.
    UI* panel(const std::string& name = "panel") {
        UI* p = widget(name, 400, 300, 200, 100);
        // Hidden before it is registered, because AddHandleUI takes the open state from
        // visibility: the closing test shows its panel first and then finds m_bOpen already true.
        p->setVisible(false);
        layer()->addChild(p);
        return p;
    }
};

// Runs each slide style from the closed offset to home and checks position, opacity and scale
// after every frame. The three settle at different times: position and opacity on the seventh
// frame, scale on the eighth, which is why other tests run eight frames before they look at a
// finished panel.
TEST_F(OpenClose, OpeningSlidesFadesAndGrowsIntoPlaceBySixStepsAndASnap) {
    struct Case {
        int style;
        eng::Point start;  // offset from home at OpenUI
        eng::Point dir;    // direction of the way home
    } cases[] = {
        {UIHandle_FromBottom, {0, -100}, {0, 1}},
        {UIHandle_FromTop, {0, 100}, {0, -1}},
        {UIHandle_FromLeft, {-100, 0}, {1, 0}},
        {UIHandle_FromRight, {100, 0}, {-1, 0}},
        {UIHandle_FromBottom | UIHandle_FromLeft, {0, -100}, {0, 1}},  // the first bit wins
    };
    // Distance covered after each frame. The first step is 19.875 and each later one is 0.125
    // shorter, so the sixth is 19.25 and the sum 117.375. That is 17.375 past the 100 to home: a
    // panel sliding from the bottom stands at y 317.375 before the seventh frame puts it back on
    // 300.
    const float travelled[] = {19.875f, 39.625f, 59.25f, 78.75f, 98.125f, 117.375f};
    for (const Case& c : cases) {
        UI* p = panel();
        const eng::Point home(400, 300);
        handle().AddHandleUI(p, c.style, false);
        handle().OpenUI(p);
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->getPosition(), home + c.start) << c.style;
        EXPECT_EQ(p->getColor4B().a, 0);
        for (int f = 0; f < 6; ++f) {
            frame();
            eng::Point expect = home + c.start + c.dir * travelled[f];
            EXPECT_NEAR(p->getPositionX(), expect.x, 1e-3) << c.style << " frame " << f + 1;
            EXPECT_NEAR(p->getPositionY(), expect.y, 1e-3) << c.style << " frame " << f + 1;
            // Opacity rises by 37 a frame and reaches 222 on the sixth. A seventh full step would
            // give 259, more than a colour byte holds; the panel ends at 254 instead.
            EXPECT_EQ(p->getColor4B().a, 37 * (f + 1));
            EXPECT_LT(p->getScale(), 1.f);
        }
        frame();  // the seventh frame: home exactly, full opacity
        EXPECT_EQ(p->getPosition(), home) << c.style;
        EXPECT_EQ(p->getColor4B().a, 254);
        // Growth ends one frame after the slide, so a panel already at home is still slightly
        // small here.
        EXPECT_LT(p->getScale(), 1.f);
        frame();
        EXPECT_EQ(p->getScale(), 1.f);
        EXPECT_EQ(p->getPosition(), home);
        handle().DelHandleUI(p);
    }
}

TEST_F(OpenClose, ClosingRunsBackwardsAndHidesThePanelAtTheEnd) {
    struct Case {
        int style;
        // Counted from 1. A slide needs seven frames, as in opening, while a panel without one is
        // hidden by the first.
        int hiddenOnFrame;
        eng::Point end;
    } cases[] = {
        {UIHandle_FromBottom, 7, {400, 200}},
        {UIHandle_FromRight, 7, {500, 300}},
        {UIHandle_NoSlide, 1, {400, 300}},
    };
    for (const Case& c : cases) {
        UI* p = panel();
        p->setVisible(true);
        handle().AddHandleUI(p, c.style, false);
        // Guards the case: the panel was visible when registered, so its record must start open
        // for CloseUI to have something to close.
        ASSERT_TRUE(handle().getUIHandleData(p)->m_bOpen);
        handle().CloseUI(p);
        EXPECT_EQ(p->getColor4B().a, 254);
        // Zero means not hidden yet. The loop stops at the first hidden frame, so a panel still
        // visible after ten frames leaves 0 and fails the comparison.
        int hiddenAt = 0;
        for (int f = 1; f <= 10 && !hiddenAt; ++f) {
            frame();
            if (!p->isVisible()) hiddenAt = f;
        }
        EXPECT_EQ(hiddenAt, c.hiddenOnFrame) << c.style;
        // The panel stays where the slide ended and is not put back home: from the bottom that is
        // 300 - 100 = 200.
        EXPECT_EQ(p->getPosition(), c.end) << c.style;
        // A closed panel is left alone; closing it again does nothing.
        handle().CloseUI(p);
        frame();
        EXPECT_FALSE(p->isVisible());
        handle().DelHandleUI(p);
    }
}

TEST_F(OpenClose, NoSlidePanelOpensInPlaceByFadeAndGrowth) {
    UI* p = panel();
    handle().AddHandleUI(p, UIHandle_NoSlide, false);
    handle().OpenUI(p);
    frames(8);
    EXPECT_EQ(p->getPosition(), eng::Point(400, 300));
    EXPECT_EQ(p->getColor4B().a, 254);
    EXPECT_EQ(p->getScale(), 1.f);
}

TEST_F(OpenClose, OpeningAnExclusivePanelClosesTheOtherExclusiveOnesAtOnce) {
    UI* a = panel("a");
    UI* b = panel("b");
    UI* free = panel("free");
    handle().AddHandleUI(a, UIHandle_FromBottom, true);
    handle().AddHandleUI(b, UIHandle_FromBottom, true);
    handle().AddHandleUI(free, UIHandle_FromBottom, false);
    handle().OpenUI(a);
    handle().OpenUI(free);
    frames(8);
    handle().OpenUI(b);
    // The record changes inside OpenUI(b), while visibility follows only when the closing
    // animation ends; code that asks whether a panel is open gets different answers from the two
    // in between.
    EXPECT_FALSE(handle().getUIHandleData(a)->m_bOpen);  // in the same call
    EXPECT_TRUE(handle().getUIHandleData(free)->m_bOpen);
    EXPECT_TRUE(a->isVisible());  // still running its closing
    frames(8);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(free->isVisible());
}

TEST_F(OpenClose, OpenOnAnOpenVisiblePanelDoesNothingButAHiddenOneOpensAgain) {
    UI* p = panel();
    handle().AddHandleUI(p, UIHandle_FromBottom, true);
    handle().OpenUI(p);
    frames(8);
    handle().OpenUI(p);
    // A restarted opening would have put the panel back at (400, 200), so being at home shows the
    // second call changed nothing.
    EXPECT_EQ(p->getPosition(), eng::Point(400, 300));
    // Hidden by other code while the record says open.
    p->setVisible(false);
    handle().OpenUI(p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->getPosition(), eng::Point(400, 200));
    EXPECT_TRUE(handle().getUIHandleData(p)->m_bOpen);
    frames(8);
    EXPECT_EQ(p->getPosition(), eng::Point(400, 300));
}

TEST_F(OpenClose, TheSoftKeyboardFreezesEveryAnimationAndOnlyOpenUITakesItAway) {
    UI* front = manager().loadUI("Front.ui", false, 0);
    // Turns the button into an input, so that the touch below gives the manager an active edit.
    front->findUI("btn")->setType(UIType_EditNew);
    UI* p = panel();
    handle().AddHandleUI(p, UIHandle_FromBottom, false);

    down(100, 100);  // the input takes the keyboard
    up(100, 100);
    ASSERT_NE(manager().getIMEEdit(), nullptr);
    // OpenUI_Ex starts the opening but leaves the keyboard up, which keeps the animation from
    // advancing.
    handle().OpenUI_Ex(p);
    EXPECT_NE(manager().getIMEEdit(), nullptr);
    frames(3);
    // Both values are still those set by the open call. Three running frames would have given y
    // 259.25 and opacity 111.
    EXPECT_EQ(p->getPosition(), eng::Point(400, 200));  // frozen mid-way
    EXPECT_EQ(p->getColor4B().a, 0);

    // Closed first, since OpenUI does nothing on a panel that is already open and visible.
    handle().CloseUI(p);
    handle().OpenUI(p);
    EXPECT_EQ(manager().getIMEEdit(), nullptr);
    frames(8);
    EXPECT_EQ(p->getPosition(), eng::Point(400, 300));
}

TEST_F(OpenClose, SettersActOnTheFirstRecordAndUnknownPanelsAreIgnored) {
    UI* p = panel();
    UI* stranger = panel("stranger");
    handle().AddHandleUI(nullptr, UIHandle_FromBottom, false);
    EXPECT_TRUE(handle().getHandleList().empty());
    handle().AddHandleUI(p, UIHandle_FromBottom, false);
    handle().SetMoveDis(p, 50);
    // Home y 300 less the new distance of 50.
    EXPECT_EQ(handle().getUIHandleData(p)->m_ClosePos, eng::Point(400, 250));
    handle().SetHanleState(p, UIHandle_FromLeft);
    // Only the named coordinate is derived again; y keeps the earlier value.
    EXPECT_EQ(handle().getUIHandleData(p)->m_ClosePos, eng::Point(350, 250));
    // The stored direction points from home to the closed place, the reverse of the opening
    // slide's.
    EXPECT_EQ(handle().getUIHandleData(p)->m_MoveDir, eng::Point(-1, 0));
    handle().SetMoveSpeed(stranger, 1);
    handle().SetMoveAddSpeed(stranger, 1);
    handle().OpenUI(stranger);
    handle().CloseUI(stranger);
    EXPECT_FALSE(stranger->isVisible());
    EXPECT_EQ(handle().getUIHandleData(stranger), nullptr);
}

TEST_F(OpenClose, ARootRemovedByTheManagerLeavesNoRecord) {
    UI* root = manager().loadUI("Panel.ui", true, 0);
    handle().AddHandleUI(root, UIHandle_FromBottom, false);
    manager().removeUI("Panel.ui");
    // Removal does not touch the record at once; the next frame drops it.
    EXPECT_NE(handle().getUIHandleData(root), nullptr);
    frame();
    EXPECT_TRUE(handle().getHandleList().empty());
}

TEST_F(OpenClose, ARootRegisteredOnEveryEntryLeavesNoRecordWhenRemoved) {
    UI* root = manager().loadUI("Panel.ui", true, 0);
    handle().AddHandleUI(root, UIHandle_FromBottom, false);
    handle().AddHandleUI(root, UIHandle_FromTop, false);
    // Registering a panel again keeps a single record with the latest style. A second record for
    // the same root could be left behind on removal.
    ASSERT_EQ(handle().getHandleList().size(), 1u);
    EXPECT_EQ(handle().getUIHandleData(root)->m_iHandleState, UIHandle_FromTop);
    manager().removeUI("Panel.ui");
    frame();
    EXPECT_TRUE(handle().getHandleList().empty());
}

// Drives one slot of the group through two drags. State 0 rests at RestPos0 and state 1 at
// RestPos1; m_Dir points from RestPos1 to RestPos0 and m_fDis is the distance between them.
TEST_F(OpenClose, DragGroupFollowsTheFingerAndSwitchesPastEightyPixels) {
    CMainUIMove move;
    UI* w = widget("w", 0, 0, 10, 10);
    layer()->addChild(w);
    move.m_pUI[3] = w;
    UIMovePos& m = move.m_MovePos[3];
    m.m_RestPos1 = eng::Point(0, 0);
    m.m_RestPos0 = eng::Point(200, 0);
    m.m_Dir = eng::Point(1, 0);
    m.m_fDis = 200;
    move.m_iState = 0;

    move.setNonceDis(-100);  // fixes the start only
    EXPECT_EQ(w->getPosition(), m.m_RestPos0);
    // Travel counts from the first call: -200 - (-100) = -100, a quarter of the way back from x
    // 200, which gives 150.
    move.setNonceDis(-200);
    EXPECT_EQ(w->getPosition(), eng::Point(150, 0));  // RestPos0 + Dir x (-0.25 x 200)
    // Travel is now -500, more than the whole way, so the widget is held at RestPos1 and does not
    // run past it.
    move.setNonceDis(-600);
    EXPECT_EQ(w->getPosition(), m.m_RestPos1);
    // The state is still 0 here, so a glide would pull the widget back toward RestPos0.
    move.update(1.f);  // nothing during a drag
    EXPECT_EQ(w->getPosition(), m.m_RestPos1);
    move.endMove(0);
    EXPECT_EQ(move.m_iState, 1);

    // A short drag back does not switch; update glides to the state's resting place.
    move.setNonceDis(10);
    move.setNonceDis(60);
    EXPECT_EQ(w->getPosition(), eng::Point(25, 0));
    move.endMove(0);
    EXPECT_EQ(move.m_iState, 1);
    move.update(0.05f);  // 15 pixels toward RestPos1
    EXPECT_EQ(w->getPosition(), eng::Point(10, 0));
    // Another 15 pixels would carry it from 10 to -5; the glide stops exactly on the resting
    // place.
    move.update(0.05f);
    EXPECT_EQ(w->getPosition(), m.m_RestPos1);
    move.unInit();
    EXPECT_EQ(move.m_pUI[3], nullptr);
}
