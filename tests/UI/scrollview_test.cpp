// The scroll view: its limits, dragging with the rubber band beyond them, the glide back,
// paging, taps forwarded to rows, the clip rectangle it draws with, and the factory's types.
#include <GLES2/gl2.h>

#include "UI/UI/ScrollContent.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIEditNew.h"
#include "UI/UI/UINoteBook.h"
#include "UI/UI/UIScroll.h"
#include "UI/UI/UIScrollView.h"
#include "UITestEnv.h"
#include "common/base/Util.h"
#include "engine/GLStateCache.h"
#include "support/GLTestContext.h"

using namespace uitest;

namespace {

char kBegan[] = "0", kEnded[] = "1", kMoved[] = "2", kDragged[] = "3";
using Calls = std::vector<std::string>;

void bindAll(UI* ui) {
    ui->setEvent(TEventType_TouchBegan, record, kBegan);
    ui->setEvent(TEventType_TouchEnded, record, kEnded);
    ui->setEvent(TEventType_TouchMoved, record, kMoved);
    ui->setEvent(TEventType_DragEnded, record, kDragged);
}

// Ten rows of 200 x 50 stacked downwards from the top of a 200 x 300 view: rows 0 to 5 are
// in view, the last one sits at y = -200.
void fillRows(UIScrollView* view, int count = 10) {
    for (int i = 0; i < count; ++i) {
        UI* row = widget("row" + std::to_string(i), 0, 250 - 50 * i, 200, 50);
        bindAll(row);
        view->addChild(row);
    }
}

}  // namespace

class ScrollView : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The root sits at the top-left corner: the list covers view x 100..300, y 100..400.
        root = manager().loadUI("Widgets.ui", true, 0);
        list = dynamic_cast<UIScrollView*>(root->findUI("list"));
        ASSERT_NE(list, nullptr);
        list->SetScrollType(ScrollViewType_Vertical);
        bindAll(list);
    }
    // Frames of 25 ms.
    void frames(int n) {
        for (int i = 0; i < n; ++i) step(0.025f);
    }
    UI* root = nullptr;
    UIScrollView* list = nullptr;
};

TEST_F(ScrollView, TheLayoutFactoryBuildsEachWidgetClassByTypeCode) {
    EXPECT_EQ(list->getType(), UIType_ScrollView);
    UIEditNew* edit = dynamic_cast<UIEditNew*>(root->findUI("edit"));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->getTextField(), nullptr);  // init ran
    EXPECT_EQ(edit->getTextField()->getPlaceHolder(), "your name");
    UIScroll* picker = dynamic_cast<UIScroll*>(root->findUI("picker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_NE(picker->getBar(), nullptr);
    EXPECT_NE(picker->getAddTenBtn(), nullptr);
    UINodeItem* tab = dynamic_cast<UINodeItem*>(root->findUI("tab"));
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isPlayEffect());
    EXPECT_EQ(tab->getUIEffectType(), UIMusicEffect_Select);
    UI* plain = root->findUI("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<UIScrollView*>(plain), nullptr);
}

TEST_F(ScrollView, TheLimitComesFromTheVisibleChildren) {
    struct Child {
        int x, y, w, h;
        bool visible;
    };
    struct Case {
        const char* what;
        int type, w, h, endSpace;
        std::vector<Child> children;
        eng::Point expected;
    } cases[] = {
        {"ten rows downwards",
         ScrollViewType_Vertical,
         200,
         300,
         10,
         {{0, 250, 200, 50, true}, {0, -200, 200, 50, true}},
         {-10, 210}},
        {"content smaller than the view",
         ScrollViewType_Vertical,
         200,
         300,
         10,
         {{0, 250, 100, 50, true}},
         {0, 10}},
        {"a hidden child does not count",
         ScrollViewType_Horizontal,
         200,
         300,
         10,
         {{0, 250, 100, 50, true}, {900, -900, 100, 50, false}},
         {0, 10}},
        {"a wide strip",
         ScrollViewType_Horizontal,
         200,
         300,
         10,
         {{0, 0, 150, 50, true}, {450, 0, 150, 50, true}},
         {-410, 10}},
        {"no end space", ScrollViewType_Vertical, 200, 300, 0, {{0, -35, 200, 50, true}}, {0, 35}},
        {"pages grow to whole pages",
         ScrollViewType_Horizontal | ScrollViewType_Page,
         500,
         300,
         0,
         {{0, 0, 500, 300, true}, {1000, 0, 450, 300, true}},
         {-1000, 0}},
        {"pages of an empty-width view stay unpaged",
         ScrollViewType_Horizontal | ScrollViewType_Page,
         0,
         0,
         0,
         {{0, 0, 500, 300, true}},
         {-500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIScrollView* view = UIScrollView::node();
        view->setSize(c.w, c.h);
        view->SetScrollType(c.type);
        view->SetEndSpace(c.endSpace);
        for (const Child& ch : c.children) {
            UI* w = widget("c", ch.x, ch.y, ch.w, ch.h);
            w->setVisible(ch.visible);
            view->addChild(w);
        }
        view->GetScrollMax();
        EXPECT_EQ(view->getScrollMax(), c.expected);
        EXPECT_EQ(view->getPage(), 0);
    }
    // A view that never had a child leaves the limit as it was.
    UIScrollView* empty = UIScrollView::node();
    empty->setSize(200, 300);
    empty->setNoncePosX(-40);
    empty->GetScrollMax();
    EXPECT_EQ(empty->getScrollMax(), eng::Point(-40, 0));
    // One emptied of its children keeps its child list: the limit is that of no rows, the end
    // space upwards.
    UIScrollView* emptied = UIScrollView::node();
    emptied->setSize(200, 300);
    emptied->SetEndSpace(10);
    emptied->addChild(widget("c", 0, -500, 200, 50));
    emptied->GetScrollMax();
    EXPECT_EQ(emptied->getScrollMax(), eng::Point(-10, 510));
    emptied->removeAllChildrenWithCleanup(true);
    emptied->setNoncePosX(-40);
    emptied->GetScrollMax();
    EXPECT_EQ(emptied->getScrollMax(), eng::Point(0, 10));
}

TEST_F(ScrollView, ALoadedLayoutOpensOnItsFirstRowAndScrollsToItsLast) {
    // A cell layout keeps its design-area offsets: here its rows lie 182 to 612 above its origin
    // and the layout was dropped 166 below the view's bottom, so the first row stood above the
    // view and the limit ran far past the last row.
    struct Case {
        const char* what;
        int rows, viewHeight;
        float expectedLimit;
    } cases[] = {
        {"seven rows in a shorter view", 7, 400, 10.f + 430.f - 396.f},
        // Shorter than the view: the limit is the end space alone, as for any short list.
        {"four rows in a taller view", 4, 400, 10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIScrollView* view = UIScrollView::node();
        view->setSize(440, c.viewHeight);
        view->SetScrollType(ScrollViewType_Vertical);
        UI* layout = widget("layout", 5, -166, 440, 616);
        for (int r = 0; r < c.rows; ++r)
            layout->addChild(widget("cell" + std::to_string(r), 2, 554 - 62 * r, 58, 58));
        view->addChild(layout);
        ASSERT_TRUE(scrollcontent::alignTop(view, layout));
        UI* first = layout->findUI("cell0");
        UI* last = layout->findUI("cell" + std::to_string(c.rows - 1));
        // The first row's top meets the view's top by the gap of 4.
        EXPECT_FLOAT_EQ(layout->getPositionY() + first->getPositionY() + first->getHeight(),
                        float(c.viewHeight - 4));
        EXPECT_FLOAT_EQ(layout->getPositionX(), 5.f);
        EXPECT_EQ(view->getStartPos(), eng::Point());
        EXPECT_FLOAT_EQ(view->getScrollMax().y, c.expectedLimit);
        // At the limit the last row is in view.
        EXPECT_GE(layout->getPositionY() + last->getPositionY() + view->getScrollMax().y, 0.f);
    }
    UIScrollView* view = UIScrollView::node();
    UI* bare = widget("bare", 0, 0, 10, 10);
    view->addChild(bare);
    EXPECT_FALSE(scrollcontent::alignTop(view, bare));
    EXPECT_FALSE(scrollcontent::alignTop(view, nullptr));
}

TEST_F(ScrollView, ATapOnARowIsForwardedAndADragIsNot) {
    fillRows(list);
    UI* row0 = list->findUI("row0");
    // A tap on the first row: began and click reach the row, and the view's own handlers.
    down(200, 125);
    EXPECT_TRUE(row0->isPressed());
    EXPECT_EQ(manager().getOnlyMessage(), list);
    up(200, 125);
    EXPECT_FALSE(row0->isPressed());
    EXPECT_EQ(manager().getOnlyMessage(), nullptr);
    step();
    EXPECT_EQ(calls(), (Calls{"row0:0", "list:0", "row0:1", "list:1"}));
    pause();
    calls().clear();

    // A drag that starts on the row: the row shows pressed during it and gets no click.
    down(200, 125);
    move(200, 105);
    move(200, 85);
    EXPECT_TRUE(row0->isPressed());
    EXPECT_TRUE(list->isInMoving());
    up(200, 85);
    EXPECT_FALSE(row0->isPressed());
    EXPECT_FALSE(list->isInMoving());
    step();
    EXPECT_EQ(calls(), (Calls{"row0:0", "list:0", "list:2", "list:2"}));
    pause();
    calls().clear();

    // A tap that begins on empty space (right of the narrow rows) and ends over a row.
    list->removeAllChildrenWithCleanup(true);
    list->resetStartPos();
    for (int i = 0; i < 3; ++i) {
        UI* row = widget("narrow" + std::to_string(i), 0, 250 - 50 * i, 100, 50);
        bindAll(row);
        list->addChild(row);
    }
    down(250, 125);
    up(150, 125);  // no move was reported in between
    step();
    EXPECT_EQ(calls(), (Calls{"list:0", "narrow0:1", "list:1"}));
}

TEST_F(ScrollView, DraggingBeyondTheLimitMovesAtAThirdAndGlidesBack) {
    fillRows(list);
    list->GetScrollMax();
    ASSERT_EQ(list->getScrollMax(), eng::Point(-10, 210));
    // The finger moves up 20 px a step: the content follows 1:1 up to the limit, then at 0.3.
    down(200, 390);
    float expected[] = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 226, 232};
    float y = 390;
    for (float e : expected) {
        y -= 20;
        move(200, y);
        EXPECT_FLOAT_EQ(list->getStartPos().y, e);
        EXPECT_EQ(list->getStartPos().x, 0.f);  // a vertical view never moves sideways
    }
    up(200, y);
    // The first frame after the drag sets the target, clamped into the limit.
    step(0.025f);
    EXPECT_FLOAT_EQ(list->getEndPos().y, 210.f);
    EXPECT_FLOAT_EQ(list->getStartPos().y, 232.f);
    // Then 600 px/s: 15 px a frame, and exactly onto the target.
    step(0.025f);
    EXPECT_FLOAT_EQ(list->getStartPos().y, 217.f);
    step(0.025f);
    EXPECT_FLOAT_EQ(list->getStartPos().y, 210.f);
    frames(5);
    EXPECT_FLOAT_EQ(list->getStartPos().y, 210.f);
    pause();

    // Pulled down past the top: back to 0.
    down(200, 150);
    move(200, 400);  // 250 px down from 210: 210 - 250 = -40
    move(200, 420);  // beyond the top now: 0.3 x 20 = 6 more
    EXPECT_FLOAT_EQ(list->getStartPos().y, -46.f);
    up(200, 420);
    frames(10);
    EXPECT_FLOAT_EQ(list->getStartPos().y, 0.f);
}

TEST_F(ScrollView, AStepOfLessThanAPixelLeavesTheOldTarget) {
    fillRows(list);
    list->setInitPos(eng::Point(0, 100));
    EXPECT_EQ(list->getStartPos(), eng::Point(0, 100));
    down(200, 300);
    move(200, 290);  // +10
    EXPECT_FLOAT_EQ(list->getStartPos().y, 110.f);
    // The view takes the finger's last raw step: 4.5 px (below the manager's threshold, not
    // reported), then 0.5 px, which is reported as 5 px from the last report but moves nothing.
    move(200, 285.5f);
    move(200, 285.f);
    EXPECT_FLOAT_EQ(list->getStartPos().y, 110.f);
    EXPECT_EQ(list->getMoveStep(), eng::Point(0, 0));
    up(200, 285.f);
    // No new target: the content glides back to the one it had before the drag.
    step(0.025f);
    EXPECT_FLOAT_EQ(list->getEndPos().y, 100.f);
    EXPECT_FLOAT_EQ(list->getStartPos().y, 100.f);
}

TEST_F(ScrollView, HorizontalOnlyAndFrozenViews) {
    fillRows(list);
    list->SetScrollType(ScrollViewType_Horizontal);
    list->GetScrollMax();
    down(200, 300);
    move(180, 280);
    // Rows exactly as wide as the view plus the end space leave 10 px of travel.
    EXPECT_FLOAT_EQ(list->getStartPos().x, -20.f);
    EXPECT_FLOAT_EQ(list->getStartPos().y, 0.f);
    up(180, 280);
    frames(10);
    EXPECT_FLOAT_EQ(list->getStartPos().x, -10.f);
    pause();
    step();
    calls().clear();

    list->setAllowMove(false);
    down(200, 125);
    move(100, 60);
    EXPECT_FLOAT_EQ(list->getStartPos().x, -10.f);
    EXPECT_FALSE(list->isInMoving());
    up(100, 60);
    step();
    // No move reaches the view's handlers; the touch ends as a click of the row under it.
    EXPECT_EQ(calls(), (Calls{"row0:0", "list:0", "row0:1", "list:1"}));
}

TEST_F(ScrollView, SavedOffsetsAndJumpsToTheEnd) {
    fillRows(list);
    struct Case {
        eng::Point wanted, expected;
    } cases[] = {
        {{0, 100}, {0, 100}},
        {{0, 500}, {0, 210}},  // beyond the limit: at the limit
        {{30, -20}, {0, 0}},   // positive x, negative y: at 0
        {{-50, 50}, {-10, 50}},
    };
    for (const Case& c : cases) {
        list->setInitPos(c.wanted);
        EXPECT_EQ(list->getStartPos(), c.expected);
        EXPECT_EQ(list->getEndPos(), c.expected);
    }
    list->resetEndPos();
    EXPECT_EQ(list->getStartPos(), eng::Point(0, 210));  // vertical: x stays 0
    EXPECT_EQ(list->getScrollMax(), eng::Point(0, 210));
    list->resetStartPos();
    EXPECT_EQ(list->getStartPos(), eng::Point(0, 0));
    EXPECT_EQ(list->getScrollMax(), eng::Point(0, 0));
    list->setNoncePosX(-75);
    EXPECT_EQ(list->getStartPos(), eng::Point(-75, 0));
    EXPECT_EQ(list->getScrollMax(), eng::Point(-75, 0));
}

TEST_F(ScrollView, PagesTurnAfterAFiftyPixelDrag) {
    UI* host = widget("PagedRoot", 0, 0, 0, 0);
    manager().addUI(host, true);
    // Two views on the same spot, one shown at a time: pages side by side, and pages stacked
    // downwards.
    UIScrollView* across = UIScrollView::node();
    UIScrollView* stacked = UIScrollView::node();
    for (UIScrollView* pages : {across, stacked}) {
        pages->setSize(500, 300);  // view y 340..640
        pages->SetEndSpace(0);
        host->addChild(pages);
    }
    across->SetScrollType(ScrollViewType_Horizontal | ScrollViewType_Page);
    stacked->SetScrollType(ScrollViewType_Vertical | ScrollViewType_Page);
    for (int i = 0; i < 3; ++i) {
        across->addChild(widget("page", 500 * i, 0, 500, 300));
        stacked->addChild(widget("page", 0, -300 * i, 500, 300));
    }
    across->GetScrollMax();
    stacked->GetScrollMax();
    ASSERT_FLOAT_EQ(across->getScrollMax().x, -1000.f);
    ASSERT_FLOAT_EQ(stacked->getScrollMax().y, 600.f);

    struct Case {
        const char* what;
        bool vertical;
        float drag;  // of the finger, in view pixels (y down)
        float target;
        int page;  // horizontal views only
    } cases[] = {
        {"60 px left from page 0", false, -60, -500, 1},
        {"40 px left from page 1", false, -40, -500, 1},
        {"60 px left from page 1", false, -60, -1000, 2},
        {"200 px left from the last page", false, -200, -1000, 2},
        {"60 px right from page 2", false, 60, -500, 1},
        {"49 px right from page 1", false, 49, -500, 1},
        {"50 px right from page 1", false, 50, 0, 0},
        {"49 px left from page 0", false, -49, 0, 0},
        {"50 px left from page 0", false, -50, -500, 1},
        {"49 px up from page 0", true, -49, 0, 0},
        {"50 px up from page 0", true, -50, 300, 0},
        {"49 px up from page 1", true, -49, 300, 0},
        {"50 px up from page 1", true, -50, 600, 0},
        {"60 px up from the last page", true, -60, 600, 0},
        {"49 px down from page 2", true, 49, 600, 0},
        {"50 px down from page 2", true, 50, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIScrollView* pages = c.vertical ? stacked : across;
        across->setVisible(!c.vertical);
        stacked->setVisible(c.vertical);
        down(250, 400);
        if (c.vertical) {
            move(250, 400 + c.drag);
            up(250, 400 + c.drag);
        } else {
            move(250 + c.drag, 400);
            up(250 + c.drag, 400);
        }
        pause();
        for (int i = 0; i < 40; ++i) step(0.025f);
        const eng::Point& end = pages->getEndPos();
        const eng::Point& at = pages->getStartPos();
        EXPECT_FLOAT_EQ(c.vertical ? end.y : end.x, c.target);
        EXPECT_FLOAT_EQ(c.vertical ? at.y : at.x, c.target);
        if (!c.vertical) {
            EXPECT_EQ(pages->getPage(), c.page);
        }
    }
}

TEST_F(ScrollView, ThePageIsTheNearestWholePage) {
    UIScrollView* pages = UIScrollView::node();
    root->addChild(pages);
    pages->SetScrollType(ScrollViewType_Horizontal | ScrollViewType_Page);
    pages->SetEndSpace(0);
    struct Case {
        int width;
        float x;  // the content offset
        int page;
    } cases[] = {
        {500, 0, 0},     {500, -249, 0}, {500, -249.9f, 0}, {500, -250, 1}, {500, -749, 1}, {500, -750, 2},
        {500, -1000, 2}, {301, -150, 0}, {301, -151, 1},    {301, -451, 1}, {301, -452, 2},
    };
    for (const Case& c : cases) {
        pages->removeAllChildrenWithCleanup(true);
        pages->setSize(c.width, 300);
        for (int i = 0; i < 3; ++i) pages->addChild(widget("page", c.width * i, 0, c.width, 300));
        pages->setInitPos(eng::Point(c.x, 0));
        ASSERT_FLOAT_EQ(pages->getEndPos().x, c.x) << c.width << " " << c.x;
        EXPECT_EQ(pages->getPage(), c.page) << c.width << " " << c.x;
    }
    pages->setNoncePosX(40);  // an offset before the first page
    EXPECT_EQ(pages->getPage(), 0);
}

TEST_F(ScrollView, GlideStepsAreCappedAndStopWithinATenthOfAPixel) {
    struct Case {
        float target, current, dt, expected;
    } cases[] = {
        {100, 0, 0.025f, 15}, {100, 95, 0.025f, 100},
        {0, 100, 0.1f, 40},   {10, 9.95f, 1.f, 9.95f},  // within 0.1: no snap
        {-5, 0, 1.f, -5},
    };
    for (const Case& c : cases) {
        float target = c.target, current = c.current;
        updatePos(target, current, c.dt);
        EXPECT_FLOAT_EQ(current, c.expected);
        EXPECT_EQ(target, c.target);
    }
}

TEST_F(ScrollView, ScreenPositionsIncludeTheOffsetAndHitTestsStopAtTheView) {
    fillRows(list);
    list->setInitPos(eng::Point(0, 100));
    UI* row2 = list->findUI("row2");
    // root (0, 640) + list (100, -400) + row (0, 150) + offset (0, 100)
    EXPECT_EQ(row2->getRealPos(), eng::Point(100, 490));
    // The manager's hit search answers the view itself, not a row.
    eng::Touch t;
    t.setTouchInfo(1, 150, 200);
    EXPECT_EQ(manager().getTouchUI(&t), list);
    // Rows moved by the offset: a tap at view y 125 now lands on row 2 (100 px further down).
    down(200, 125);
    up(200, 125);
    step();
    EXPECT_EQ(calls(), (Calls{"row2:0", "list:0", "row2:1", "list:1"}));
}

namespace {

// Records the scissor state and the manager's offset at the moment it is drawn.
struct ScissorProbe : public eng::Node {
    void draw() override {
        GLint box[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_SCISSOR_BOX, box);
        seen = eng::Rect(box[0], box[1], box[2], box[3]);
        enabled = glIsEnabled(GL_SCISSOR_TEST);
        offset = UIManager::Instance()->m_ClipOffset;
        ++draws;
    }
    eng::Rect seen;
    bool enabled = false;
    eng::Point offset;
    int draws = 0;
};

struct ProbedView : public UIScrollView {
    void draw() override { probe.draw(); }
    ScissorProbe probe;
};

}  // namespace

TEST_F(ScrollView, DrawingClipsToTheViewInsetByItsSpace) {
    testsupport::GLTestContext gl{64, 64};
    ASSERT_TRUE(gl.ok()) << gl.error();
    struct Case {
        const char* what;
        int space;
        float parentScale;
        eng::Rect inset, full;
    } cases[] = {
        {"default space", 3, 1.f, {103, 53, 194, 294}, {100, 50, 200, 300}},
        {"negative space widens", -10, 1.f, {90, 40, 220, 320}, {100, 50, 200, 300}},
        // A panel opening by a scale animation: the clip follows its size.
        {"scaled panel", 3, 0.5f, {53, 28, 94, 144}, {50, 25, 100, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UI* host = widget("ClipRoot", 0, 0, 0, 0);
        host->setScale(c.parentScale);
        auto* view = new ProbedView();
        view->autorelease();
        view->setSize(200, 300);
        view->setPosition(100, 50);
        view->SetSpace(c.space);
        view->SetScrollType(ScrollViewType_Vertical);
        auto* behind = new ScissorProbe();
        behind->autorelease();
        auto* row = new ScissorProbe();
        row->autorelease();
        view->addChild(behind, -1);
        view->addChild(row, 0);
        host->addChild(view);
        view->setNoncePosX(0);
        view->setInitPos(eng::Point(0, 5));  // a small offset the rows are drawn with

        host->visit();
        EXPECT_EQ(view->getLastClip(), c.inset);
        EXPECT_EQ(manager().m_ClipRect, c.inset);
        EXPECT_EQ(behind->seen, c.inset);
        EXPECT_EQ(behind->offset, eng::Point(0, 0));
        EXPECT_EQ(view->probe.seen, c.full);  // the background: the view's own rectangle
        EXPECT_EQ(row->seen, c.inset);
        EXPECT_TRUE(row->enabled);
        EXPECT_EQ(row->offset, view->getStartPos());
        // Afterwards the scissor is off and the offset back at 0.
        EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
        EXPECT_FALSE(myIsScissorTestEnabled());
        EXPECT_EQ(manager().m_ClipOffset, eng::Point(0, 0));

        // A hidden view draws nothing at all.
        view->setVisible(false);
        host->visit();
        EXPECT_EQ(row->draws, 1);
    }
}

TEST_F(ScrollView, AListInsideAClippedPanelGivesThePanelsClipBack) {
    testsupport::GLTestContext gl{64, 64};
    ASSERT_TRUE(gl.ok()) << gl.error();
    UI* panel = widget("ClipPanel", 20, 30, 400, 380);
    panel->SetClip(eng::Rect(0, 0, 400, 380));
    auto* view = new ProbedView();
    view->autorelease();
    view->setSize(200, 300);
    view->setPosition(100, 50);
    view->SetScrollType(ScrollViewType_Vertical);
    auto* row = new ScissorProbe();
    row->autorelease();
    view->addChild(row, 0);
    auto* after = new ScissorProbe();  // a sibling drawn after the list
    after->autorelease();
    panel->addChild(view, 0);
    panel->addChild(after, 1);

    panel->visit();
    const eng::Rect panelBox(20, 30, 400, 380);
    EXPECT_EQ(row->seen, eng::Rect(123, 83, 194, 294));  // the list's inset box
    EXPECT_TRUE(after->enabled);
    EXPECT_EQ(after->seen, panelBox);
    EXPECT_EQ(after->offset, eng::Point(0, 0));
    // Later widgets of the panel are culled against the panel's box again.
    EXPECT_EQ(manager().m_ClipRect, panelBox);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(myIsScissorTestEnabled());
    EXPECT_EQ(eng::GLStateCache::scissorDepth(), 0u);
}
