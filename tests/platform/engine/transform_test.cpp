/*
 * Checks the chain from a node's local space to the screen: node transforms built from position,
 * scale, rotation and anchor, their composition along parents, touch conversion, and the matrix
 * stack that drawing reads. The node tests build small trees on the engine fixture and compare
 * conversions with points worked out by hand, within a tolerance. The stack and geometry tests
 * need only plain local values. Positions are y-up; node rotation is clockwise in degrees, while
 * the affine and matrix helpers turn counter-clockwise.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/Geometry.h"
#include "engine/MatrixStack.h"
#include "engine/Node.h"
#include "engine/Touch.h"

using namespace eng;

namespace {

class Transforms : public EngineTest {};

::testing::AssertionResult near(const Point& a, const Point& b) {
    if (a.equals(b, 1e-3f)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

TEST_F(Transforms, ChildWorldPositionUnderScaledRotatedParent) {
    struct Case {
        Point parentPos;
        Size parentSize;
        Point parentAnchor;
        float scaleX, scaleY, rotation;
        Point childPos;
        Point expectedWorld;
    };
    // The child's point is taken relative to the parent's anchor, then scaled, then rotated, then
    // moved to the parent's position. In the last row (2, 2) scales to (1, 6), turns 90 degrees
    // counter-clockwise to (-6, 1) and lands on (4, 11); rotating before scaling would give
    // another point.
    const Case cases[] = {
        // Scale 2, rotated 90 degrees clockwise: local +x points down the screen.
        {{100, 50}, {0, 0}, {0, 0}, 2, 2, 90, {10, 0}, {100, 30}},
        {{100, 50}, {0, 0}, {0, 0}, 2, 2, 0, {10, 5}, {120, 60}},
        // Anchor in the middle of a 100 x 50 parent: its local origin is half a size down-left.
        {{200, 100}, {100, 50}, {0.5f, 0.5f}, 1, 1, 0, {0, 0}, {150, 75}},
        {{200, 100}, {100, 50}, {0.5f, 0.5f}, 1, 1, 180, {0, 0}, {250, 125}},
        // Mirrored about the anchor.
        {{200, 100}, {100, 50}, {0.5f, 0.5f}, -1, 1, 0, {10, 0}, {240, 75}},
        {{0, 0}, {0, 0}, {0, 0}, 1, -1, 0, {3, 4}, {3, -4}},
        {{10, 10}, {0, 0}, {0, 0}, 0.5f, 3, -90, {2, 2}, {4, 11}},
    };
    for (const Case& c : cases) {
        Node* parent = Node::create();
        parent->setContentSize(c.parentSize);
        parent->setAnchorPoint(c.parentAnchor);
        parent->setPosition(c.parentPos);
        parent->setScaleX(c.scaleX);
        parent->setScaleY(c.scaleY);
        parent->setRotation(c.rotation);
        Node* child = Node::create();
        child->setPosition(c.childPos);
        parent->addChild(child);
        EXPECT_TRUE(near(child->convertToWorldSpace(Point()), c.expectedWorld))
            << "rotation " << c.rotation << " scale " << c.scaleX << "," << c.scaleY;
        // And back.
        EXPECT_TRUE(near(child->convertToNodeSpace(c.expectedWorld), Point()));
        EXPECT_TRUE(near(parent->convertToNodeSpace(c.expectedWorld), c.childPos));
    }
}

TEST_F(Transforms, TransformsComposeThroughThreeLevelsAndInvert) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    a->setPosition(50, 60);
    a->setScale(2);
    b->setPosition(10, 0);
    b->setRotation(30);
    c->setPosition(5, 5);
    c->setScale(0.25f, 4);
    AffineTransform w = c->nodeToWorldTransform();
    AffineTransform inv = c->worldToNodeTransform();
    // Transforms apply innermost first. The origin of c goes to (5, 5) in b, turns 30 degrees
    // clockwise to about (6.83, 1.83), shifts to (16.83, 1.83) in a, then doubles and shifts to
    // about (83.66, 63.66) in the world.
    for (Point p : {Point(0, 0), Point(1, 2), Point(-7, 3)}) {
        EXPECT_TRUE(near(PointApplyAffineTransform(PointApplyAffineTransform(p, w), inv), p));
        // The same as walking up by hand.
        Point up = PointApplyAffineTransform(p, c->nodeToParentTransform());
        up = PointApplyAffineTransform(up, b->nodeToParentTransform());
        up = PointApplyAffineTransform(up, a->nodeToParentTransform());
        EXPECT_TRUE(near(PointApplyAffineTransform(p, w), up));
    }
    // Moving an ancestor moves the world position.
    Point before = c->convertToWorldSpace(Point());
    // A root's position is not multiplied by its own scale of 2, so moving it by 100 moves c by
    // 100, not 200. A world transform kept from before the move would fail here.
    a->setPosition(150, 60);
    EXPECT_TRUE(near(c->convertToWorldSpace(Point()), before + Point(100, 0)));
}

TEST_F(Transforms, ArVariantsAreRelativeToTheAnchor) {
    Node* n = Node::create();
    n->setContentSize(Size(40, 20));
    n->setAnchorPoint(Point(0.5f, 0.5f));
    n->setPosition(100, 100);
    // The anchor is at (20, 10) inside the 40 x 20 node, and the position places that anchor. The
    // AR call measures from it and gives (0, 0); the plain one measures from the lower left corner
    // and gives (20, 10). That corner is at (80, 90) in the parent.
    EXPECT_TRUE(near(n->convertToNodeSpaceAR(Point(100, 100)), Point(0, 0)));
    EXPECT_TRUE(near(n->convertToNodeSpace(Point(100, 100)), Point(20, 10)));
    EXPECT_TRUE(near(n->convertToWorldSpaceAR(Point(0, 0)), Point(100, 100)));
    Rect box = n->boundingBox();
    EXPECT_TRUE(near(box.origin, Point(80, 90)));
    EXPECT_FLOAT_EQ(box.size.width, 40);
}

TEST_F(Transforms, TouchConvertsFromViewPixelsToNodeSpace) {
    // 960 x 640 design on a 1920 x 1280 frame: 2 pixels per point.
    GLView::sharedOpenGLView()->setFrameSize(1920, 1280);
    Node* n = Node::create();
    n->setPosition(100, 200);
    Touch t;
    t.setTouchInfo(1, 300 / 2.f, 1280 / 2.f - 500 / 2.f);  // view points, top-left origin
    // Pixel (300, 780) from the top is view point (150, 390); flipping y against the height of 640
    // points gives 640 - 390 = 250. The node at (100, 200) then sees (50, 50).
    EXPECT_TRUE(near(t.getLocation(), Point(150, 250)));
    EXPECT_TRUE(near(n->convertTouchToNodeSpace(&t), Point(50, 50)));
    EXPECT_TRUE(near(n->convertTouchToNodeSpace(nullptr), Point()));
}

TEST_F(Transforms, SingularTransformsDoNotProduceInfinities) {
    Node* parent = Node::create();
    parent->setScale(0);
    Node* child = Node::create();
    parent->addChild(child);
    Point p = child->convertToNodeSpace(Point(10, 10));
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    Mat4 zero;
    zero.m[0] = zero.m[5] = zero.m[10] = zero.m[15] = 0;
    // Filled beforehand so the last check shows that a failed inverse leaves its output as it was.
    Mat4 out = Mat4::translation(1, 2, 3);
    EXPECT_FALSE(zero.inverse(&out));
    EXPECT_EQ(out, Mat4::translation(1, 2, 3));
}

TEST_F(Transforms, VisitPutsTheNodeTransformOnTheModelViewStack) {
    struct Capture : Node {
        Mat4 seen;
        void draw() override { seen = MatrixStack::getInstance()->getModelView(); }
    };
    // The stack is one shared instance, so a matrix left by earlier work would offset the result.
    MatrixStack::getInstance()->reset();
    Node* parent = Node::create();
    parent->setPosition(30, 40);
    auto* child = new Capture();
    child->setPosition(5, 6);
    child->setVertexZ(2);
    parent->addChild(child);
    // Gives up the reference from new; the parent's reference keeps the child alive for the visit
    // and the checks below.
    child->release();
    parent->visit();
    float x, y, z;
    child->seen.transformPoint(0, 0, 0, &x, &y, &z);
    EXPECT_FLOAT_EQ(x, 35);
    EXPECT_FLOAT_EQ(y, 46);
    EXPECT_FLOAT_EQ(z, 2);
    // Column-major: the translation sits in elements 12 to 14.
    EXPECT_FLOAT_EQ(child->seen.m[12], 35);
    EXPECT_FLOAT_EQ(child->seen.m[13], 46);
}

TEST(MatrixStackTest, PushPopMultiplyAndTheLastMatrixStays) {
    MatrixStack ms;
    ms.setMatrixMode(MatrixMode::ModelView);
    ms.translate(10, 0, 0);
    ms.push();
    ms.scale(2, 2, 1);
    ms.rotate(90, 0, 0, 1);
    // The last call acts on the point first: (1, 0) turns to (0, 1), doubles to (0, 2), then
    // shifts to (10, 2).
    EXPECT_TRUE(ms.getModelView().transformPoint(Point(1, 0)).equals(Point(10, 2)));
    ms.pop();
    EXPECT_TRUE(ms.getModelView().transformPoint(Point(1, 0)).equals(Point(11, 0)));
    // The stack is already at depth 1, so these two pops must change nothing. The translation by
    // 10 is still there below: (90, 50) becomes (100, 50), the top right corner of the projection,
    // which maps to (1, 1).
    ms.pop();
    ms.pop();
    EXPECT_EQ(ms.depth(MatrixMode::ModelView), 1u);
    ms.load(MatrixMode::Projection, Mat4::orthographic(0, 100, 0, 50, -1, 1));
    EXPECT_TRUE(ms.getModelViewProjection().transformPoint(Point(90, 50)).equals(Point(1, 1)));
    EXPECT_TRUE(ms.getProjection().transformPoint(Point(0, 0)).equals(Point(-1, -1)));
    EXPECT_EQ(ms.depth(MatrixMode::Texture), 1u);
}

TEST(GeometryTest, ContainsPointCountsEveryEdgeAndNothingBeyond) {
    struct Case {
        Rect r;
        Point p;
        bool inside;
    } cases[] = {
        // (10..30) x (20..60), each edge and corner, and a hair beyond each side.
        {Rect(10, 20, 20, 40), Point(10, 40), true},
        {Rect(10, 20, 20, 40), Point(30, 40), true},
        {Rect(10, 20, 20, 40), Point(20, 20), true},
        {Rect(10, 20, 20, 40), Point(20, 60), true},
        {Rect(10, 20, 20, 40), Point(10, 20), true},
        {Rect(10, 20, 20, 40), Point(30, 60), true},
        {Rect(10, 20, 20, 40), Point(9.99f, 40), false},
        {Rect(10, 20, 20, 40), Point(30.01f, 40), false},
        {Rect(10, 20, 20, 40), Point(20, 19.99f), false},
        {Rect(10, 20, 20, 40), Point(20, 60.01f), false},
        // Negative sizes span back from the origin.
        {Rect(30, 60, -20, -40), Point(10, 20), true},
        {Rect(30, 60, -20, -40), Point(30, 60), true},
        {Rect(30, 60, -20, -40), Point(30.01f, 60), false},
        {Rect(30, 60, -20, -40), Point(20, 19.99f), false},
        // An empty rectangle holds only its origin.
        {Rect(5, 5, 0, 0), Point(5, 5), true},
        {Rect(5, 5, 0, 0), Point(5.01f, 5), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.r.containsPoint(c.p), c.inside)
            << c.r.origin.x << "," << c.r.origin.y << " " << c.r.size.width << "x" << c.r.size.height
            << " at " << c.p.x << "," << c.p.y;
}

TEST(GeometryTest, RectsAndAffineHelpers) {
    Rect r(10, 10, -5, 20);  // negative width spans 5..10
    EXPECT_FLOAT_EQ(r.getMinX(), 5);
    EXPECT_FLOAT_EQ(r.getMaxX(), 10);
    EXPECT_TRUE(r.containsPoint(Point(5, 30)));
    EXPECT_FALSE(r.containsPoint(Point(4.9f, 15)));
    // Touching counts as intersecting: r covers y 10..30, so the two share just the corner (10,
    // 30). The next rectangle starts one unit to the right of r's edge and misses.
    EXPECT_TRUE(r.intersectsRect(Rect(10, 30, 1, 1)));
    EXPECT_FALSE(r.intersectsRect(Rect(11, 10, 1, 1)));
    EXPECT_EQ(Rect(0, 0, 1, 1).unionWithRect(Rect(2, 3, 1, 1)), Rect(0, 0, 3, 4));
    AffineTransform t = AffineTransformRotate(AffineTransformMakeIdentity(), 3.14159265f / 2);
    EXPECT_TRUE(PointApplyAffineTransform(Point(1, 0), t).equals(Point(0, 1)));
    AffineTransform back = AffineTransformConcat(t, AffineTransformInvert(t));
    EXPECT_TRUE(PointApplyAffineTransform(Point(3, 4), back).equals(Point(3, 4)));
    // Channels are scaled by 255, rounded and clamped: 0.5 gives 127.5 and then 128, 2.0 stops at
    // 255.
    EXPECT_EQ(Color3B(Color4F(1.f, 0.5f, 2.f, 1.f)), Color3B(255, 128, 255));
    EXPECT_TRUE(Mat4::fromAffine(t).toAffine().a == t.a);
}

}  // namespace
