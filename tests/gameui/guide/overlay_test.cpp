// The overlay and the items on screen: framing, the arrows, the design-screen rectangle on
// other screens, the UI guide on a real button, abandonment and the prompt box.
#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"

namespace guidetest {
// Own names: the folder's sources are compiled together.
namespace overlay_test {
namespace {

// These constants hold the values a table row stores, one above the enumerator that code passes. A
// row with trigger 4 therefore answers to trigger(GuideTrigger_GuideFinished, ...), whose
// enumerator is 3.
constexpr int kFinished = 4;    // GuideTrigger_GuideFinished + 1
constexpr int kClickItem = 3;   // GuideFinish_ClickItem + 1
constexpr int kUI = 8;          // GuideType_UI + 1
constexpr int kUI2 = 9;         // GuideType_UI2 + 1
constexpr int kPromptBox2 = 7;  // GuideType_PromptBox2 + 1

// FocusRect takes left, right, bottom and top in screen coordinates, while widget positions count
// from the middle of the 960x640 screen. Left 100 becomes 100 - 480 = -380 and bottom 200 becomes
// 200 - 320 = -120. The director stands at the right edge, 300 - 480 = -180, at half the
// rectangle's height, 230 - 320 = -90.
TEST_F(GuideTest, FramingPlacesTheRectangleAndTheDirector) {
    load({Row{}});
    module().FocusRect(100, 300, 200, 260);
    UI* rect = module().GetFocusRectUI();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->getWidth(), 200);
    EXPECT_EQ(rect->getHeight(), 60);
    EXPECT_FLOAT_EQ(rect->getPosition().x, -380.f);
    EXPECT_FLOAT_EQ(rect->getPosition().y, -120.f);
    UIAnimation* director = module().GetDirectorAnimation();
    ASSERT_NE(director, nullptr);
    EXPECT_FLOAT_EQ(director->getPosition().x, -180.f);
    EXPECT_FLOAT_EQ(director->getPosition().y, -90.f);
    EXPECT_FLOAT_EQ(director->getScaleX(), 1.f);
    // Centred on the middle of the screen: the director stands at the left edge, facing left.
    module().FocusRect(380, 580, 200, 260);
    // The centre (380 + 580) / 2 = 480 equals the middle exactly, and a tie falls to the left-edge
    // side: 380 - 480 = -100, mirrored by the negative x scale.
    EXPECT_FLOAT_EQ(director->getPosition().x, -100.f);
    EXPECT_FLOAT_EQ(director->getScaleX(), -1.f);
}

// Guards against halving the width in integers: 1137 / 2 would give 568, the centre would then tie
// with the middle and the director would flip to the other side.
TEST_F(GuideTest, TheDirectorSidesWithTheExactHalfOfAnOddScreen) {
    // 1137 wide: a centre at 568 lies left of the middle (568.5), so the director faces right.
    setWindow(1137, 640);
    load({Row{}});
    module().FocusRect(468, 668, 200, 260);
    UIAnimation* director = module().GetDirectorAnimation();
    ASSERT_NE(director, nullptr);
    EXPECT_FLOAT_EQ(director->getScaleX(), 1.f);
    // The half pixel also stays in the position: 668 - 568.5 = 99.5.
    EXPECT_FLOAT_EQ(director->getPosition().x, -568.5f + 668.f);
}

// The arrow alternates between its anchor and a point 20 further right, changing place when half a
// second has built up across calls of UpdateArrowMove.
TEST_F(GuideTest, TheArrowSwingsAwayAndBack) {
    load({Row{.guideType = kUI}});
    module().trigger(GuideTrigger_EnterInstance, 1);
    UI* arrow = module().GetLeftArrow();
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->isVisible());
    EXPECT_FALSE(module().GetRightArrow()->isVisible());
    const eng::Point anchor = module().GetArrowAnchor();
    EXPECT_FLOAT_EQ(anchor.x, -480.f + 300.f);  // the rectangle's right edge
    EXPECT_FLOAT_EQ(arrow->getPosition().x, anchor.x);
    // 0.6 s is past the half second, so this one call already swings the arrow out.
    module().UpdateArrowMove(0.6f);
    EXPECT_FLOAT_EQ(arrow->getPosition().x, anchor.x + 20.f);
    UI* label = GuideModule::ArrowLabel(arrow);
    ASSERT_NE(label, nullptr);
    // With the arrow swung out to anchor + 20, its label stands another 40 to the right.
    EXPECT_FLOAT_EQ(label->getPosition().x, anchor.x + 60.f);
    module().UpdateArrowMove(0.2f);  // not yet half a second
    EXPECT_FLOAT_EQ(arrow->getPosition().x, anchor.x + 20.f);
    // Time adds up between calls: the earlier 0.2 s left the arrow where it was, and these 0.3 s
    // complete the half second that brings it back.
    module().UpdateArrowMove(0.3f);
    EXPECT_FLOAT_EQ(arrow->getPosition().x, anchor.x);
    EXPECT_EQ(label->getText(), "Tap here");
}

// One screen size and side code with the shift expected for the rectangle. The shift is the
// screen's surplus over the 960x640 design, whole for a right or top anchor and half for a centred
// one: 1136 - 960 = 176 or 88 across, 768 - 640 = 128 or 64 upwards.
struct SideCase {
    float w, h;
    int side;
    int dx, dy;
};

TEST_F(GuideTest, TheRectangleFollowsTheScreenBySide) {
    const SideCase cases[] = {
        {1280, 720, 0, 0, 0},     // left and bottom: design coordinates
        {1136, 640, 31, 176, 0},  // right-anchored
        {1136, 640, 21, 88, 0},   // centred
        {960, 768, 22, 0, 64},    // centred vertically
        {960, 768, 11, 0, 128},   // top-anchored
        {960, 640, 33, 0, 0},     // the design screen itself
    };
    for (const SideCase& c : cases) {
        // The size is set before the rows load, so that the item is looked up with its rectangle
        // worked out for this case's screen.
        setWindow(c.w, c.h);
        load({Row{.x = 100, .y = 200, .w = 50, .h = 40, .side = c.side}});
        auto* item = dynamic_cast<MaskingGuideItem*>(module().FindGuideItemByID(1));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->left(), 100 + c.dx) << c.side;
        // Both edges of an axis move by the same amount, so the rectangle shifts but keeps its 50
        // by 40 size on a larger screen.
        EXPECT_EQ(item->right(), 150 + c.dx) << c.side;
        EXPECT_EQ(item->bottom(), 200 + c.dy) << c.side;
        EXPECT_EQ(item->top(), 240 + c.dy) << c.side;
    }
}

TEST_F(GuideTest, AMaskingGuideAfterAnArrowGuideShowsItsFrameAgain) {
    // Row 2 waits for the end of guide 1 through its trigger kFinished and key 1. It keeps the
    // default guide type, which frames its target, whereas kUI2 hides the frame.
    load({Row{.id = 1, .guideType = kUI2}, Row{.id = 2, .trigger = kFinished, .key = 1}});
    module().trigger(GuideTrigger_EnterInstance, 1);
    EXPECT_FALSE(module().GetFocusRectUI()->isVisible());
    module().FinishGuideItem(1);
    module().trigger(GuideTrigger_GuideFinished, 1);
    ASSERT_EQ(current(), 2);
    EXPECT_TRUE(module().GetFocusRectUI()->isVisible());
    EXPECT_FALSE(module().GetLeftArrow()->isVisible());
    EXPECT_FALSE(module().GetRightArrow()->isVisible());
}

// The sit-down button of the sample HUD at its place on the design screen.
class UIGuideTest : public GuideTest {
protected:
    // The size is set before the layout loads, and its height of 640 is the one tapAt relies on.
    // The tap counter is attached as the button's own action, so a test can tell whether a guide
    // lets that action through.
    void SetUp() override {
        GuideTest::SetUp();
        setWindow(1136, 640);
        m_window = manager().loadUI("main_dazuo3.ui", false, 0);
        ASSERT_NE(m_window, nullptr);
        m_button = m_window->findUI("button31");
        ASSERT_NE(m_button, nullptr);
        m_button->setEvent(TEventType_TouchEnded, &countTap, &m_taps);
    }
    // The counter arrives through the event's user data, because a static handler has no fixture
    // object to reach.
    static void countTap(UI*, void* data) { ++*static_cast<int*>(data); }
    // The button's rectangle in screen coordinates (origin bottom left).
    Row buttonRow(int showAnima, int lastId = 0) {
        // The position is read from the loaded layout instead of being written down, so the row's
        // rectangle follows the button if the sample layout changes. Fractions are cut off by the
        // casts.
        const eng::Point at = m_button->getRealPos();
        return Row{.id = 1,
                   .guideType = kUI2,
                   .finish = kClickItem,
                   .x = static_cast<int>(at.x),
                   .y = static_cast<int>(at.y),
                   .w = m_button->getWidth(),
                   .h = m_button->getHeight(),
                   .lastId = lastId,
                   .showAnima = showAnima,
                   .window = "main_dazuo3.ui",
                   .button = "button31"};
    }
    // A tap through the touch hub at a screen point (origin bottom left).
    void tapAt(float x, float y) {
        // Touches count from the top of the screen, so y is turned over by the window height: a
        // point at y = 100 is tapped at 540.
        tap(x, 640.f - y);
        step();  // the queued widget events run
    }

    UI* m_window = nullptr;
    UI* m_button = nullptr;
    int m_taps = 0;
};

TEST_F(UIGuideTest, TheGuidedButtonKeepsItsActionAndEndsTheGuide) {
    load({buttonRow(1)});
    module().trigger(GuideTrigger_EnterInstance, 1);
    // The guide attaches to the button during an update, not inside trigger, so the id and the
    // highlight are looked up only after this step.
    update(0.025f);
    EXPECT_EQ(m_button->getGuideID(), 1);
    UI* highlight = m_button->findUI("FocusRectAnimation");
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->getWidth(), m_button->getWidth() * 11);  // shrinks from 11 times
    update(0.25f);
    EXPECT_EQ(highlight->getWidth(), m_button->getWidth() * 10);
    update(0.3f, 2);
    // The highlight comes to rest at exactly the button's width and does not shrink past it.
    EXPECT_EQ(highlight->getWidth(), m_button->getWidth());
    const eng::Point at = m_button->getRealPos();
    tapAt(at.x + 5.f, at.y + 5.f);
    // A single tap has to do two things: run the button's own handler and finish the guide, which
    // also takes the highlight off the button.
    EXPECT_EQ(m_taps, 1);
    EXPECT_FALSE(module().IsInGuide());
    EXPECT_EQ(m_button->findUI("FocusRectAnimation"), nullptr);
    tapAt(at.x + 5.f, at.y + 5.f);  // the button alone again
    EXPECT_EQ(m_taps, 2);
}

// When the named button cannot be found, the guide falls back to the row's rectangle: a tap inside
// it finishes the guide.
TEST_F(UIGuideTest, WithoutTheButtonATapInsideTheRectangleCounts) {
    Row row = buttonRow(0);
    row.button = "no_such_button";
    load({row});
    module().trigger(GuideTrigger_EnterInstance, 1);
    update(0.025f);
    listenToUI(GAME_STATE_LOBBY);
    // This is the same corner that ends the guide further down, so only the game state can explain
    // why the tap has no effect here.
    tapAt(static_cast<float>(row.x + row.w), static_cast<float>(row.y + row.h));
    const bool afterLobbyTap = module().IsInGuide();  // outside the world the guide hears no tap
    // Dropping the lobby listener first leaves the following taps to the one registered by the
    // next call.
    m_uiListening.clear();
    listenToUI();
    // One pixel left of the rectangle on its bottom line: the smallest miss in x.
    tapAt(static_cast<float>(row.x - 1), static_cast<float>(row.y));  // just outside
    const bool afterOutside = module().IsInGuide();
    tapAt(static_cast<float>(row.x + row.w), static_cast<float>(row.y + row.h));  // the corner counts
    EXPECT_TRUE(afterLobbyTap);
    EXPECT_TRUE(afterOutside);
    EXPECT_FALSE(module().IsInGuide());
}

// One state of the target window with the expected outcome. lastId is the row's end id, and name
// only labels a failure.
struct WatchCase {
    const char* name;
    bool loaded, hidden;
    int lastId;
    bool abandoned;
};

TEST_F(GuideTest, ClosingTheTargetWindowAbandonsAnArrowGuide) {
    // Abandonment needs three things together: the window was loaded, it is hidden, and the row
    // has an end id. Each of the other cases lacks one of them.
    const WatchCase cases[] = {
        {"hidden window", true, true, 1, true},
        {"shown window", true, false, 1, false},
        {"window never loaded", false, false, 1, false},
        {"no end id", true, true, 0, false},
    };
    for (const WatchCase& c : cases) {
        // The window of the previous case must be gone completely, or the case that never loads it
        // would still find it.
        manager().removeUI("yindao1.ui");
        manager().dropRemovedRoot("yindao1.ui");
        if (c.loaded) {
            UI* w = manager().loadUI("yindao1.ui", false, 0);
            ASSERT_NE(w, nullptr);
            w->setVisible(!c.hidden);
        }
        load({Row{.guideType = kUI2, .lastId = c.lastId, .window = "yindao1.ui", .button = "BtnContinue"}});
        module().trigger(GuideTrigger_EnterInstance, 1);
        update(0.2f, 2);
        // Closing is not acted upon at once: even with the window hidden the guide survives the
        // first round of updates, and only the second round ends it.
        EXPECT_TRUE(module().IsInGuide()) << c.name;
        update(0.2f, 2);
        EXPECT_EQ(module().IsInGuide(), !c.abandoned) << c.name;
        // Ends the guide in the cases where it still runs, so the next case can start guide 1
        // afresh.
        module().FinishGuideItem(1);
    }
}

TEST_F(GuideTest, TheSecondTapOnAPromptBoxFindsNoGuide) {
    load({Row{.id = 1, .guideType = kPromptBox2, .finish = kClickItem},
          Row{.id = 2, .trigger = kFinished, .finish = kClickItem, .key = 1, .lifeTime = 100, .lastId = 2}});
    module().trigger(GuideTrigger_EnterInstance, 1);
    auto* item = dynamic_cast<PromptBoxGuideItem_2*>(module().GetCurGuideItem());
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->box(), nullptr);
    UI* button = item->box()->findUI("BtnContinue");
    ASSERT_NE(button, nullptr);
    UI* text = item->box()->findUI("Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "Tap here");
    // The handler is called directly, which lets the second call reach guide 1's button even
    // though the first has already moved on to guide 2.
    EventFunData* e = button->getUIEvent(TEventType_TouchEnded);
    ASSERT_TRUE(e && e->fun);
    e->fun(button, e->data);
    EXPECT_EQ(current(), 2);  // guide 1 ended and chained
    e->fun(button, e->data);  // carries guide 1's id: guide 2 goes on
    EXPECT_EQ(current(), 2);
}

}  // namespace
}  // namespace overlay_test
}  // namespace guidetest
