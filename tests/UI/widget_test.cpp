// Lookups, the hit box, texts and positions of the base widget.
#include "UI/UI/UIText.h"
#include "UITestEnv.h"
#include "engine/Touch.h"

using namespace uitest;

// Builds small widget trees in code, acts on them and checks what they then report, with no layout
// file loaded. The fixture adds nothing to UITest; each test makes its own widgets through the
// widget helper, given as name, x, y, width and height, or from a counting subclass. Touch tests
// skip event dispatch: they fill a touch and ask the root which widget it hits. Copy tests change
// the copy or the model after copying and read the other one, so state shared between the two
// would show.
class Widget : public UITest {};

TEST_F(Widget, FindUISeesDirectChildrenOnlyAndFindUsingUISearchesVisibleWidgets) {
    UI* root = widget("root", 0, 0, 0, 0);
    UI* panel = widget("panel", 0, 0, 100, 100);
    UI* deep = widget("deep", 0, 0, 10, 10);
    root->addChild(panel);
    panel->addChild(deep);

    // The tree is root, panel, deep. findUI stops one level down, so deep, a grandchild of root,
    // is out of its reach, while findUsingUI goes on through panel.
    EXPECT_EQ(root->findUI("panel"), panel);
    EXPECT_EQ(root->findUI("deep"), nullptr);
    EXPECT_EQ(root->findUsingUI("", "deep"), deep);
    EXPECT_EQ(root->findUsingUI("panel", "deep"), deep);

    // Hiding panel takes deep out of the visible search although deep itself was never hidden.
    panel->setVisible(false);
    EXPECT_EQ(root->findUsingUI("", "deep"), nullptr);
    EXPECT_EQ(root->findUI("panel"), panel);  // findUI ignores visibility
    panel->setVisible(true);

    // The first visible widget named like the parent decides, even when it lacks the child.
    UI* root2 = widget("root2", 0, 0, 0, 0);
    UI* first = widget("box", 0, 0, 10, 10);
    UI* second = widget("box", 0, 0, 10, 10);
    UI* inner = widget("item", 0, 0, 10, 10);
    root2->addChild(first);
    root2->addChild(second);
    second->addChild(inner);
    EXPECT_EQ(root2->findUsingUI("box", "item"), nullptr);
    // With the first box hidden the second becomes the first visible match, and that one does hold
    // the item.
    first->setVisible(false);
    EXPECT_EQ(root2->findUsingUI("box", "item"), inner);
}

TEST_F(Widget, HitBoxesAndTheirEnlargedForm) {
    UI* w = widget("w", 0, 0, 40, 200);
    EXPECT_EQ(w->getHitBox(0, 0), eng::Rect(0, 0, 40, 200));
    w->setIsEnlarge(true);
    // Margins w / 4 = 10 and h / 4 = 50, capped at 32.
    EXPECT_EQ(w->getHitBox(0, 0), eng::Rect(-10, -32, 60, 264));
    // The arguments are the corner the box is built from, so the margins are taken off them: 5 -
    // 10 = -5 and 7 - 32 = -25. The size stays 60 x 264.
    EXPECT_EQ(w->getHitBox(5, 7), eng::Rect(-5, -25, 60, 264));
}

// The quarter is a whole-number division, and the margin is added on both sides. For 42 x 43 both
// margins are 10, giving 62 x 63; 127 gives 31 and a width of 127 + 62 = 189, just short of the
// cap that 128 reaches. A side under 4 gets no margin, so a height of 3 stays 3.
TEST_F(Widget, EnlargedMarginsAreAQuarterOfEachSideCappedAt32) {
    struct Case {
        int w, h;
        eng::Rect box;  // at (0, 0)
    } cases[] = {
        {200, 40, eng::Rect(-32, -10, 264, 60)}, {42, 43, eng::Rect(-10, -10, 62, 63)},
        {128, 8, eng::Rect(-32, -2, 192, 12)},   {127, 3, eng::Rect(-31, 0, 189, 3)},
        {3, 129, eng::Rect(0, -32, 3, 193)},
    };
    for (const Case& c : cases) {
        UI* w = widget("w", 0, 0, c.w, c.h);
        w->setIsEnlarge(true);
        EXPECT_EQ(w->getHitBox(0, 0), c.box) << c.w << " x " << c.h;
    }

    // Touches find the wide widget 32 px beside it, not 33.
    UI* root = widget("root", 0, 0, 0, 0);
    UI* wide = widget("wide", 100, 100, 200, 40);
    wide->setIsEnlarge(true);
    root->addChild(wide);
    eng::Touch t;
    // Takes view coordinates and turns y over, because the touch counts y from the bottom of the
    // window.
    auto at = [&](float x, float y) {
        t.setTouchInfo(1, x, kWinH - y);
        return root->getTouchUI(&t);
    };
    // The enlarged box spans x 100 - 32 = 68 to 300 + 32 = 332 and starts at y 100 - 10 = 90. Its
    // edges count as inside, so each pair of checks is the last point that hits and the first that
    // misses.
    EXPECT_EQ(at(68, 120), wide);
    EXPECT_EQ(at(67, 120), nullptr);
    EXPECT_EQ(at(332, 120), wide);
    EXPECT_EQ(at(333, 120), nullptr);
    EXPECT_EQ(at(200, 90), wide);
    EXPECT_EQ(at(200, 89), nullptr);
}

TEST_F(Widget, HitTestVisitsChildrenFrontToBackAndSkipsHiddenOrIgnoringSubtrees) {
    UI* root = widget("root", 0, 0, 0, 0);
    UI* back = widget("back", 0, 0, 100, 100);
    UI* front = widget("front", 50, 50, 100, 100);
    UI* inner = widget("inner", 10, 10, 20, 20);
    // Adding order decides depth here: front is added after back, so it wins where both cover the
    // point, from 50 to 100 on each axis.
    root->addChild(back);
    root->addChild(front);
    front->addChild(inner);

    eng::Touch t;
    // GL location (view y flipped by the window height).
    auto at = [&](float x, float y) {
        t.setTouchInfo(1, x, kWinH - y);
        return root->getTouchUI(&t);
    };
    // inner is placed relative to front, so it covers view 60 to 80 on both axes, and (70, 70)
    // lies inside all three widgets.
    EXPECT_EQ(at(70, 70), inner);    // front's child first
    EXPECT_EQ(at(100, 100), front);  // overlap: the front one
    EXPECT_EQ(at(10, 10), back);
    EXPECT_EQ(at(150, 150), front);  // top-right edge counts
    EXPECT_EQ(at(151, 150), nullptr);
    front->setIgnoreTouch(true);
    EXPECT_EQ(at(70, 70), back);  // front and its child are skipped
    front->setIgnoreTouch(false);
    front->setVisible(false);
    EXPECT_EQ(at(70, 70), back);
    // Only the hidden front covers this point, since back ends at 100, so nothing is hit.
    EXPECT_EQ(at(120, 120), nullptr);
}

TEST_F(Widget, AWidgetWithoutABoxLeavesItsPointToTheWidgetBeneath) {
    UI* root = widget("root", 0, 0, 0, 0);
    UI* button = widget("button", 40, 40, 60, 20);
    root->addChild(button);
    // Decorations hung on the button's middle: no width, no height, neither.
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{0, 20}, std::pair{60, 0}}) {
        // The offset (30, 10) inside a button at (40, 40) puts the corner of glow exactly on the
        // touched point (70, 50). Edges count as inside, so a box without width or height would
        // still contain that point if it were tested like any other.
        UI* glow = widget("glow", 30, 10, w, h);
        button->addChild(glow);
        eng::Touch t;
        t.setTouchInfo(1, 70, kWinH - 50);
        EXPECT_EQ(root->getTouchUI(&t), button) << w << " x " << h;
        // Enlarging must not give such a widget a box: 0 x 20 gets a margin of 5 above and below
        // but none at the sides.
        glow->setIsEnlarge(true);
        EXPECT_EQ(root->getTouchUI(&t), button) << w << " x " << h << " enlarged";
        // Removed so that the next size is tested with a single decoration on the button.
        button->removeChild(glow, true);
    }
}

TEST_F(Widget, TextsPositionsAndClip) {
    UI* w = widget("w", 0, 0, 50, 20);
    w->setText(7);
    EXPECT_EQ(w->getText(), "7");
    // With true the widget moves but its home position stays. With false, as for setPositionX
    // below, the home follows, and only in x: its y is still 0 although the widget was moved to y
    // 40.
    w->setPosition(eng::Point(30, 40), true);
    EXPECT_EQ(w->getPosition(), eng::Point(30, 40));
    EXPECT_EQ(w->getHomePos(), eng::Point(0, 0));
    w->setPositionX(5, false);
    EXPECT_EQ(w->getHomePos(), eng::Point(5, 0));

    // The clip's size is held between zero and the widget's own 50 x 20, while its origin is kept
    // as given and not subtracted from the size.
    w->SetClip(eng::Rect(1, 2, 500, 500));
    EXPECT_EQ(*w->getClip(), eng::Rect(1, 2, 50, 20));
    w->SetClip(eng::Rect(1, 2, -5, -5));
    EXPECT_EQ(*w->getClip(), eng::Rect(1, 2, 0, 0));
    // Event slots are checked for range: 4 and -1 give null, whereas slot 3 exists even though no
    // handler was set on it.
    EXPECT_EQ(w->getUIEvent(4), nullptr);
    EXPECT_EQ(w->getUIEvent(-1), nullptr);
    EXPECT_NE(w->getUIEvent(3), nullptr);
}

TEST_F(Widget, LevelsOfBaseWidgetsSetTheZOrderOfAddedChildren) {
    UI* base = widget("base", 0, 0, 0, 0);
    base->setLevel(0);
    UI* sub = widget("sub", 0, 0, 0, 0);
    sub->setLevel(0);
    // Without an explicit z order, a child with a level added to a base widget is raised to one
    // above the parent's level, 0 + 1, and gets its z order from that. Passing a z order, as for
    // kept below, leaves the child's level alone.
    base->addChild(sub);
    EXPECT_EQ(sub->getLevel(), 1);
    EXPECT_EQ(sub->getZOrder(), 1000);
    UI* kept = widget("kept", 0, 0, 0, 0);
    kept->setLevel(0);
    base->addChild(kept, 5);
    EXPECT_EQ(kept->getLevel(), 0);
    EXPECT_EQ(kept->getZOrder(), 5);
    EXPECT_EQ(sub->GetBaseUI(), sub);
    UI* plain = widget("plain", 0, 0, 0, 0);
    // plain has no level set, so its base is looked up through its parent, whereas sub is its own
    // base.
    sub->addChild(plain);
    EXPECT_EQ(plain->GetBaseUI(), sub);
    EXPECT_TRUE(base->HasChildBaseUI());
}

namespace {

// Counts what showing and hiding asks of a widget.
class CountingUI : public UI {
public:
    int released = 0;
    int reloaded = 0;
    void onReleaseResource() override { ++released; }
    void onReLoadResource() override { ++reloaded; }
};

}  // namespace

TEST_F(Widget, HidingReleasesTheSubtreeAndShowingReloadsOnlyVisibleWidgets) {
    CountingUI* root = new CountingUI();
    CountingUI* shown = new CountingUI();
    CountingUI* hidden = new CountingUI();
    root->addChild(shown);
    root->addChild(hidden);
    hidden->setVisible(false);
    EXPECT_EQ(hidden->released, 1);

    root->setVisible(false);
    EXPECT_EQ(root->released, 1);
    EXPECT_EQ(shown->released, 1);
    // The release walks the whole subtree, hidden widgets included, so this one is released a
    // second time. The reload further down skips it, so the two counts need not match.
    EXPECT_EQ(hidden->released, 2);
    root->setVisible(true);
    EXPECT_EQ(root->reloaded, 1);
    EXPECT_EQ(shown->reloaded, 1);
    EXPECT_EQ(hidden->reloaded, 0);
    // Showing a visible widget does nothing.
    root->setVisible(true);
    EXPECT_EQ(root->reloaded, 1);
    // A hidden ancestor decides for the whole tree, whatever lies between.
    root->setVisible(false);
    EXPECT_FALSE(shown->isParentVisible());
    root->setVisible(true);
    EXPECT_TRUE(shown->isParentVisible());
    // The test still holds the reference from each new, apart from the one the parent took, so the
    // children outlive the root until they are released here.
    root->release();
    shown->release();
    hidden->release();
}

// A plain tree is copied widget for widget, each copy its own; a tree holding a widget subclass
// or a text child is not copied at all.
TEST_F(Widget, APlainTreeIsCopiedWholeAndOtherTreesNotAtAll) {
    UI* root = widget("root", 5, 6, 120, 60);
    UI* a = widget("a", 1, 2, 30, 40);
    UI* b = widget("b", 3, 4, 50, 20);
    root->addChild(a, 7, 11);
    root->addChild(b);
    b->addChild(widget("leaf", 0, 0, 5, 5));
    a->setIgnoreTouch(true);
    a->setImageName("face.png");
    a->setRect9(eng::Rect(1.f, 2.f, 3.f, 4.f));
    a->SetClip(eng::Rect(0.f, 0.f, 10.f, 10.f));
    b->setVisible(false);
    root->setLevel(3);
    int tapped = 0;
    // The handler captures nothing; it reaches the counter through the data pointer, which the
    // copy must carry along with the function.
    a->setEvent(
        TEventType_TouchEnded, [](UI*, void* n) { ++*static_cast<int*>(n); }, &tapped);

    UI* copy = root->copyPlainTree();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, root);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(copy->getName(), "root");
    EXPECT_EQ(copy->getPosition(), root->getPosition());
    EXPECT_EQ(copy->getLevel(), 3);
    // The indexes below rely on the copy keeping the children in the model's order, a at 0 and b
    // at 1.
    ASSERT_EQ(copy->getChildren().size(), 2u);
    UI* ca = UI::asUI(copy->getChildren()[0]);
    UI* cb = UI::asUI(copy->getChildren()[1]);
    ASSERT_TRUE(ca && cb);
    EXPECT_NE(ca, a);
    EXPECT_EQ(ca->getName(), "a");
    EXPECT_EQ(ca->getZOrder(), 7);
    EXPECT_EQ(ca->getTag(), 11);
    EXPECT_EQ(ca->getWidth(), 30);
    EXPECT_EQ(ca->getHomePos(), a->getHomePos());
    EXPECT_TRUE(ca->isIgnoreTouch());
    EXPECT_EQ(ca->getImageName(), "face.png");
    ASSERT_NE(ca->getRect9(), nullptr);
    // The rectangles must be equal in value but not the same object, or a change through one
    // widget would show in the other.
    EXPECT_NE(ca->getRect9(), a->getRect9());
    EXPECT_TRUE(ca->getRect9()->equals(eng::Rect(1.f, 2.f, 3.f, 4.f)));
    ASSERT_NE(ca->getClip(), nullptr);
    EXPECT_NE(ca->getClip(), a->getClip());
    EXPECT_TRUE(ca->getClip()->equals(*a->getClip()));
    EXPECT_EQ(cb->getName(), "b");
    EXPECT_FALSE(cb->isVisible());
    ASSERT_EQ(cb->getChildren().size(), 1u);
    EXPECT_EQ(UI::asUI(cb->getChildren()[0])->getName(), "leaf");
    // The copy's widgets are its own, each held by its parent alone.
    EXPECT_EQ(ca->getParent(), copy);
    EXPECT_EQ(cb->getChildren()[0]->getParent(), cb);
    EXPECT_EQ(ca->getReferenceCount(), 1u);
    EXPECT_EQ(cb->getChildren()[0]->getReferenceCount(), 1u);
    ca->setSize(1, 1);
    EXPECT_EQ(a->getWidth(), 30);
    const EventFunData* tap = ca->getUIEvent(TEventType_TouchEnded);
    ASSERT_NE(tap, nullptr);
    ASSERT_NE(tap->fun, nullptr);
    // Called directly, with no touch involved. The count reaches 1 only if the copy has both the
    // function and the same data pointer.
    tap->fun(ca, tap->data);
    EXPECT_EQ(tapped, 1);
    // A model copied again without the check gives the same tree.
    UI* again = root->copyCheckedPlainTree();
    ASSERT_EQ(again->getChildren().size(), 2u);
    EXPECT_EQ(UI::asUI(again->getChildren()[0])->getName(), "a");
    EXPECT_EQ(again->getChildren()[0]->getTag(), 11);
    EXPECT_EQ(UI::asUI(again->getChildren()[1])->getChildren().size(), 1u);

    // b is a child, not the root, so the refusal shows that the check looks below the top widget.
    b->setText("words");
    EXPECT_EQ(root->copyPlainTree(), nullptr);
    UI* other = widget("other", 0, 0, 10, 10);
    other->addChild(UIText::initUITextWithString("", false));
    EXPECT_EQ(other->copyPlainTree(), nullptr);
}

TEST_F(Widget, RarelySetStateReadsItsDefaultsUntilSetAndACopyKeepsItsOwn) {
    UI* bare = widget("bare", 0, 0, 10, 10);
    EXPECT_EQ(bare->getParam64(), 0);
    EXPECT_EQ(bare->getGuideID(), 0);
    EXPECT_EQ(bare->getGuideID64(), 0);
    EXPECT_FALSE(bare->isZoomOut());
    EXPECT_FALSE(bare->isZoomLoop());
    // Clearing what was never set leaves the defaults; stopping a loop that never ran resets the
    // scale all the same.
    bare->setParam64(0);
    bare->setUpdateFunc(nullptr);
    bare->setScale(2.f);
    bare->setZoomLoop(false, 0.f);
    EXPECT_EQ(bare->getScaleX(), 1.f);
    EXPECT_FALSE(bare->isZoomLoop());

    // Static, so that the hook can count without capturing anything.
    static int hooked = 0;
    UI* model = widget("model", 0, 0, 10, 10);
    // Needs more than 32 bits: cut to an int, this value would read 0.
    model->setParam64(int64_t{1} << 40);
    model->setGuideID(7);
    model->setGuideID64(-3);
    model->setZoomLoop(true, 2.f);
    // The hook takes the frame's update in place of the widget's own.
    model->setUpdateFunc([](UI*, float) {
        ++hooked;
        return true;
    });
    UI* copy = model->copyPlainTree();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getParam64(), int64_t{1} << 40);
    EXPECT_EQ(copy->getGuideID(), 7);
    EXPECT_EQ(copy->getGuideID64(), -3);
    EXPECT_TRUE(copy->isZoomLoop());
    copy->update(0.1f);
    EXPECT_EQ(hooked, 1);

    // From here the copy is changed field by field, including back to defaults, and the model must
    // keep its 1 << 40, its 7 and its running loop.
    copy->setParam64(5);
    copy->setGuideID(0);
    copy->setUpdateFunc(nullptr);
    copy->setZoomOut(2);
    EXPECT_EQ(model->getParam64(), int64_t{1} << 40);
    EXPECT_EQ(model->getGuideID(), 7);
    EXPECT_TRUE(model->isZoomLoop());
    EXPECT_FALSE(model->isZoomOut());
    EXPECT_EQ(copy->getParam64(), 5);
    EXPECT_EQ(copy->getGuideID(), 0);
    EXPECT_TRUE(copy->isZoomOut());
    EXPECT_FALSE(copy->isZoomLoop());
    // The copy's hook was cleared, so the count stays at 1; the model still has its own, and its
    // update brings the count to 2.
    copy->update(0.1f);
    EXPECT_EQ(hooked, 1);
    model->update(0.1f);
    EXPECT_EQ(hooked, 2);
}
