/*
 * Exercises the node tree through its public calls: child order, attaching and detaching, entering
 * and leaving a running scene, drawing, and the values a node carries. Probes append to a log
 * shared through a pointer, so one comparison checks both which callbacks ran and in what order.
 * Ownership is checked by counting live objects: a test hands a node to a parent, releases its own
 * reference and watches the count as the parent lets go. Tests that need time to pass put a scene
 * under the Director and step it with frames().
 */
#include "engine/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Action.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/MatrixStack.h"
#include "engine/Scene.h"

using namespace eng;

namespace {

// Records draws and lifecycle calls into a shared log.
struct Probe : Node {
    std::string name;
    std::vector<std::string>* log;
    Probe(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void draw() override { log->push_back(name); }
    void onEnter() override {
        // The base call comes first and enters the children, so a parent's line lands after its
        // children's lines.
        Node::onEnter();
        log->push_back("enter " + name);
    }
    void onExit() override {
        // The reverse of onEnter: logged before the base call passes the exit down, so the
        // parent's line comes first.
        log->push_back("exit " + name);
        Node::onExit();
    }
    ~Probe() override {
        if (log) log->push_back("dead " + name);
    }
};

class NodeTree : public EngineTest {
protected:
    // Outlives the tree: nodes still log when the fixture's tear-down releases them.
    std::vector<std::string> log;
    // A probe owned only by its parent.
    Probe* addProbe(Node* parent, const char* name, int z = 0) {
        // new gives the probe one reference and addChild adds the parent's; release() then drops
        // the first. The returned pointer is good only while the parent or a retain by the caller
        // holds the probe.
        Probe* p = new Probe(name, &log);
        parent->addChild(p, z);
        p->release();
        return p;
    }
};

std::vector<int> tags(const Node* n) {
    std::vector<int> t;
    for (Node* c : n->getChildren()) t.push_back(c->getTag());
    return t;
}

// Children keep insertion order until sortAllChildren, which is stable. For z values 1, -1, 1, -1,
// 0 the tags 1 and 3 share -1, tag 4 has 0, and tags 0 and 2 share 1, giving 1, 3, 4, 0, 2.
TEST_F(NodeTree, ChildrenSortByZThenInsertionOrderAtTheNextSort) {
    struct Case {
        std::vector<int> zs;          // z of children added with tags 0, 1, 2, ...
        std::vector<int> sortedTags;  // after sortAllChildren
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 1, 2}},
        {{2, 1, 0}, {2, 1, 0}},
        {{1, -1, 1, -1, 0}, {1, 3, 4, 0, 2}},
        {{5}, {0}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Node* parent = Node::create();
        for (size_t i = 0; i < c.zs.size(); ++i)
            parent->addChild(Node::create(), c.zs[i], static_cast<int>(i));
        std::vector<int> inserted;
        for (size_t i = 0; i < c.zs.size(); ++i) inserted.push_back(static_cast<int>(i));
        EXPECT_EQ(tags(parent), inserted) << "order changes only at the sort";
        parent->sortAllChildren();
        EXPECT_EQ(tags(parent), c.sortedTags);
    }
}

// Reordering to the same z still counts: tag 0 goes behind its equals, so 0, 1, 2 becomes 1, 2, 0,
// but not before the next sort.
TEST_F(NodeTree, ReorderChildAppliesAtNextSortAndGoesLastAmongEqualZ) {
    Node* parent = Node::create();
    for (int i = 0; i < 3; ++i) parent->addChild(Node::create(), 0, i);
    parent->sortAllChildren();
    parent->reorderChild(parent->getChildByTag(0), 0);
    EXPECT_EQ(tags(parent), (std::vector<int>{0, 1, 2}));
    parent->sortAllChildren();
    EXPECT_EQ(tags(parent), (std::vector<int>{1, 2, 0}));
    // A z stored through the child itself also applies at the sort.
    parent->getChildByTag(2)->setZOrder(-1);
    EXPECT_EQ(parent->getChildByTag(2)->getZOrder(), -1);
    parent->sortAllChildren();
    EXPECT_EQ(tags(parent), (std::vector<int>{2, 1, 0}));
}

// Builds the chain a, b, c and then tries four adds that must leave it unchanged: null, the node
// itself, an ancestor, and a node that already has a parent.
TEST_F(NodeTree, AddChildRefusesBadChildren) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    a->addChild(nullptr);
    a->addChild(a);
    c->addChild(a);               // a cycle
    Node::create()->addChild(b);  // b already has a parent
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_EQ(b->getParent(), a);
    EXPECT_EQ(c->getChildrenCount(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST_F(NodeTree, RemoveReleasesChildAndFindsByTag) {
    Tracked::alive = 0;
    struct TrackedNode : Node {
        Tracked t;  // counts the node's life
    };
    Node* parent = Node::create();
    parent->retain();
    for (int i = 0; i < 4; ++i) {
        Node* n = new TrackedNode();
        parent->addChild(n, 0, 10 + i);
        n->release();  // the parent holds the only reference
    }
    EXPECT_EQ(Tracked::alive, 4);
    EXPECT_EQ(parent->getChildByTag(12)->getTag(), 12);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    EXPECT_EQ(parent->getChildByTag(kNodeTagInvalid), nullptr);

    parent->removeChildByTag(12, true);
    EXPECT_EQ(Tracked::alive, 3);
    EXPECT_EQ(parent->getChildByTag(12), nullptr);
    parent->removeChildByTag(12, true);  // gone already: nothing happens

    // Tags 10, 11 and 13 are left here; a removal started by the child drops the parent's
    // reference just the same.
    parent->getChildByTag(11)->removeFromParent();
    EXPECT_EQ(Tracked::alive, 2);

    Node* stranger = Node::create();
    parent->removeChild(stranger, true);  // not a child
    EXPECT_EQ(parent->getChildrenCount(), 2u);

    parent->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    parent->release();
}

TEST_F(NodeTree, RemoveWithCleanupStopsTimersAndActionsWithoutItTheyPauseAndResume) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    struct Ticker : Node {
        int ticks = 0;
        void tick(float) { ++ticks; }
    };
    // The test keeps its creation references to both until the last two lines, so removal from the
    // scene does not destroy them and their counters can still be read.
    auto* kept = new Ticker();
    auto* cleaned = new Ticker();
    for (Ticker* t : {kept, cleaned}) {
        scene->addChild(t);
        t->schedule(schedule_selector(Ticker::tick));
        t->runAction(MoveTo::create(10.f, Point(100, 0)));
    }
    frames(2, 0.1f);
    EXPECT_EQ(kept->ticks, 2);
    EXPECT_GT(kept->getPositionX(), 0.f);

    // Without cleanup the timer and the action stay attached but held; with cleanup they are
    // dropped, as the action counts of 1 and 0 below show.
    scene->removeChild(kept, false);
    scene->removeChild(cleaned, true);
    EXPECT_FALSE(kept->isRunning());
    EXPECT_EQ(cleaned->numberOfRunningActions(), 0u);
    EXPECT_EQ(kept->numberOfRunningActions(), 1u);
    float keptX = kept->getPositionX();
    frames(3, 0.1f);
    EXPECT_EQ(kept->ticks, 2) << "paused while out of the scene";
    EXPECT_EQ(cleaned->ticks, 2) << "unscheduled";
    EXPECT_EQ(kept->getPositionX(), keptX);

    // Started while out of the scene: held as well until it is back.
    kept->runAction(ScaleTo::create(0.1f, 3.f));
    frames(1, 0.1f);
    EXPECT_FLOAT_EQ(kept->getScale(), 1.f);
    scene->addChild(kept);
    // One 0.1 s frame is enough for the 0.1 s scale to finish, and it adds just one tick: the time
    // spent outside is not made up.
    frames(1, 0.1f);
    EXPECT_FLOAT_EQ(kept->getScale(), 3.f);
    EXPECT_EQ(kept->ticks, 3) << "resumed on entering again";
    EXPECT_GT(kept->getPositionX(), keptX);
    kept->release();
    cleaned->release();
}

TEST_F(NodeTree, EnterAndExitReachTheWholeSubtree) {
    Scene* scene = Scene::create();
    Probe* a = addProbe(scene, "a");
    Probe* b = addProbe(a, "b");
    EXPECT_TRUE(log.empty());
    Director::getInstance()->runWithScene(scene);
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter b", "enter a"}));
    log.clear();
    addProbe(a, "c");  // added to a running node: entered at once
    EXPECT_EQ(log, (std::vector<std::string>{"enter c"}));
    log.clear();
    // Holds a past its removal, so the exit lines and the later destructor lines can be checked
    // apart.
    a->retain();
    scene->removeChild(a, true);
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "exit b", "exit c"}));
    log.clear();
    a->release();
    // A derived destructor body runs before the Node base destructor, so a logs first and its
    // children follow when the base lets them go.
    EXPECT_EQ(log, (std::vector<std::string>{"dead a", "dead b", "dead c"}));
}

// Children with z below 0 draw in ascending order before the node itself, the rest after it: -5,
// -1, root, 0, 2. A hidden node is skipped along with its subtree.
TEST_F(NodeTree, VisitDrawsNegativeZFirstThenSelfThenTheRest) {
    Probe* root = new Probe("root", &log);
    addProbe(root, "p2", 2);
    addProbe(root, "m1", -1);
    addProbe(root, "z0", 0);
    addProbe(root, "m5", -5);
    Probe* hidden = addProbe(root, "hidden", 1);
    addProbe(hidden, "under-hidden");
    hidden->setVisible(false);
    root->visit();
    EXPECT_EQ(log, (std::vector<std::string>{"m5", "m1", "root", "z0", "p2"}));
    EXPECT_EQ(MatrixStack::getInstance()->depth(MatrixMode::ModelView), 1u) << "visit pops what it pushes";
    log.clear();
    root->release();
}

// User data is a bare pointer handed back as given. A user object is retained: after the test's
// release() one Tracked still lives, and setting null lets it go.
TEST_F(NodeTree, UserDataAndUserObject) {
    Tracked::alive = 0;
    Node* n = Node::create();
    int x = 7;
    n->setUserData(&x);
    EXPECT_EQ(n->getUserData(), &x);
    Tracked* t = new Tracked();
    n->setUserObject(t);
    t->release();
    EXPECT_EQ(Tracked::alive, 1);
    n->setUserObject(nullptr);
    EXPECT_EQ(Tracked::alive, 0);
}

// The anchor is a fraction of the content size and follows it: 0.5 of 40 and 1 of 30 give (20,
// 30), and a size of 10 by 10 then gives (5, 10).
TEST_F(NodeTree, AnchorInPointsFollowsContentSize) {
    Node* n = Node::create();
    EXPECT_EQ(n->getAnchorPoint(), Point(0, 0));
    n->setAnchorPoint(Point(0.5f, 1.f));
    n->setContentSize(Size(40, 30));
    EXPECT_EQ(n->getAnchorPointInPoints(), Point(20, 30));
    n->setContentSize(Size(10, 10));
    EXPECT_EQ(n->getAnchorPointInPoints(), Point(5, 10));
}

}  // namespace

namespace {

TEST_F(NodeTree, AChildRemovedWhileItIsDrawnSurvivesItsOwnDraw) {
    struct SelfRemover : Node {
        bool* drawn;
        void draw() override {
            // The test has released its creation reference, so this takes away the parent's hold
            // in the middle of visit(); something else must keep the node until draw() returns.
            removeFromParent();
            *drawn = getParent() == nullptr;  // still alive here
        }
    };
    bool drawn = false;
    Node* root = keep(Node::create());
    auto* child = new SelfRemover();
    child->drawn = &drawn;
    root->addChild(child);
    child->release();
    addProbe(root, "after", 1);
    root->visit();
    EXPECT_TRUE(drawn);
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

// draw() copies the model-view matrix as it stands during the visit, so the transform can be
// compared after visit() has popped it.
TEST_F(NodeTree, AMovedCameraTiltsTheNodeOnlyOnceItLeavesItsDefault) {
    struct Capture : Node {
        Mat4 seen;
        void draw() override { seen = MatrixStack::getInstance()->getModelView(); }
    };
    MatrixStack::getInstance()->reset();
    auto* n = keep(new Capture());
    n->release();
    n->setPosition(10, 20);
    n->getCamera();  // made but unmoved: no effect
    n->visit();
    EXPECT_EQ(n->seen, Mat4::translation(10, 20, 0));
    float zeye = Camera::getZEye();
    n->getCamera()->setEyeXYZ(0, -1, zeye);  // looking down at a slant
    n->visit();
    EXPECT_NE(n->seen, Mat4::translation(10, 20, 0));
    n->getCamera()->restore();
    n->visit();
    EXPECT_EQ(n->seen, Mat4::translation(10, 20, 0));
}

}  // namespace
