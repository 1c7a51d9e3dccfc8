/*
 * Keeps a tree of retained nodes and draws it through cached affine transforms and the shared
 * model-view stack. Geometry and z-order setters store values and mark caches or child order
 * stale; the work is done when a transform is next asked for or when visit() sorts. Colour and
 * opacity are instead pushed down to the children at once. attachChild, detachChild and the bulk
 * removal keep parent pointers, references, cascaded values and enter/exit notifications in step.
 * onEnter and onExit set m_running and m_paused, which decide whether a new child enters
 * immediately and whether new timers and actions start paused.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "android/log.h"
#include "engine/ActionManager.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/MatrixStack.h"
#include "engine/Touch.h"

namespace eng {

namespace {
// Arrival order of children, shared by all nodes: ties in z keep the order of adding.
unsigned int g_globalOrderOfArrival = 1;

// Treats 0..255 as 0..1. The product is computed as int, so it does not overflow, and the division
// truncates: 128 and 128 give 16384 / 255 = 64. 255 is neutral: it returns the other value
// exactly, which uncascade relies on.
uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(a * b / 255);
}
}  // namespace

Node* Node::create() {
    Node* n = new Node();
    if (n->init()) {
        n->autorelease();
        return n;
    }
    // A failed init leaves the node outside the autorelease pool, so it is deleted directly and
    // the caller gets null.
    delete n;
    return nullptr;
}

Node::Node() {
    Director* d = Director::getInstance();
    // Both managers are retained for the node's whole life, and setScheduler and setActionManager
    // refuse null, so the methods below use them without a check.
    m_scheduler = d->getScheduler();
    m_scheduler->retain();
    m_actionManager = d->getActionManager();
    m_actionManager->retain();
}

// The derived anchor in points is copied along with the size and anchor it comes from, so the
// three agree without running the setters. The dirty flags keep their default of true, so the copy
// builds its own matrices on first use. The arrival order stays 0 until attachChild gives one.
Node::Node(const Node& model, CopyState)
    : m_tag(model.m_tag),
      m_zOrder(model.m_zOrder),
      m_vertexZ(model.m_vertexZ),
      m_position(model.m_position),
      m_anchorPoint(model.m_anchorPoint),
      m_anchorPointInPoints(model.m_anchorPointInPoints),
      m_contentSize(model.m_contentSize),
      m_scaleX(model.m_scaleX),
      m_scaleY(model.m_scaleY),
      m_rotation(model.m_rotation),
      m_ignoreAnchorPointForPosition(model.m_ignoreAnchorPointForPosition),
      m_visible(model.m_visible),
      m_cascadeOpacity(model.m_cascadeOpacity),
      m_cascadeColor(model.m_cascadeColor),
      m_color(model.m_color),
      m_displayedColor(model.m_displayedColor),
      m_opacity(model.m_opacity),
      m_displayedOpacity(model.m_displayedOpacity),
      m_userData(model.m_userData) {
    // The managers come from the director, not from the model: a model given its own scheduler
    // does not pass it on.
    Director* d = Director::getInstance();
    m_scheduler = d->getScheduler();
    m_scheduler->retain();
    m_actionManager = d->getActionManager();
    m_actionManager->retain();
}

Node::~Node() {
    // Must run while the action manager is still held; it is released further down.
    if (m_hasActions && m_actionManager) m_actionManager->removeAllActionsFromTarget(this);
    for (Node* child : m_children) {
        // A child may outlive this node if someone else retains it, so its back pointer is cleared
        // before the parent's reference goes.
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    safeRelease(m_userObject);
    safeRelease(m_camera);
    safeRelease(m_actionManager);
    // Ref's destructor drops this node's entries from every live scheduler.
    safeRelease(m_scheduler);
}

bool Node::init() {
    return true;
}

// ---- the tree ----

void Node::addChild(Node* child) {
    // Checked here as well as in the full overload, because the child's own z order and tag are
    // read to make the call.
    if (!child) return;
    addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder) {
    if (!child) return;
    addChild(child, zOrder, child->m_tag);
}

// Inline: addChild is on every widget's and actor's way.
inline void Node::attachChild(Node* child, int zOrder, int tag) {
    // Takes no reference itself: the caller must already hold the one that the list will own. The
    // child is in the list with its parent set before values cascade and onEnter runs, so an
    // onEnter override can use getParent() and its displayed colour.
    insertChild(child, zOrder);
    child->m_tag = tag;
    child->setParent(this);
    child->m_orderOfArrival = g_globalOrderOfArrival++;
    if (m_cascadeOpacity) child->updateDisplayedOpacity(m_displayedOpacity);
    if (m_cascadeColor) child->updateDisplayedColor(m_displayedColor);
    // While the parent is not running the child just waits: the parent's onEnter will reach it.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this) {
        __android_log_print(ANDROID_LOG_ERROR, "engine", "addChild: no child or the node itself");
        return;
    }
    if (child->m_parent) {
        __android_log_print(ANDROID_LOG_ERROR, "engine", "addChild: the child already has a parent");
        return;
    }
    // A root has no parent, so the check above would let it through. If A is the root and holds B,
    // B.addChild(A) walks B, then A, and stops here. Such a cycle would make visit() and
    // nodeToWorldTransform() run without end.
    for (Node* p = this; p; p = p->m_parent) {
        if (p == child) {
            __android_log_print(ANDROID_LOG_ERROR, "engine", "addChild: the child is an ancestor");
            return;
        }
    }
    child->retain();
    attachChild(child, zOrder, tag);
}

// Unlike addChild it neither retains nor checks: the maker's reference becomes the list's, so the
// caller must not release the child afterwards.
void Node::adoptNewChild(Node* child, int zOrder, int tag) {
    attachChild(child, zOrder, tag);
}

void Node::insertChild(Node* child, int zOrder) {
    // The child goes to the end whatever its z, and the flag makes the next sortAllChildren put it
    // in place.
    m_reorderChildDirty = true;
    // Most parents (a widget, an actor with its labels) get a few children: one block for them.
    if (m_children.capacity() == 0) m_children.reserve(4);
    m_children.push_back(child);
    child->m_zOrder = zOrder;
}

Node* Node::getChildByTag(int tag) const {
    // The invalid tag is the default of untagged nodes, so it identifies none of them. Only direct
    // children are searched, and among duplicates the first in the current list order wins.
    if (tag == kNodeTagInvalid) return nullptr;
    for (Node* c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

Node* Node::getChildAtIndex(unsigned int index) const {
    return index < m_children.size() ? m_children[index] : nullptr;
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child) {
    removeChild(child, true);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    detachChild(child, static_cast<size_t>(it - m_children.begin()), cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // Keep it alive through the notifications, which may touch the tree.
    child->retain();
    if (m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Runs after the exit calls, so timers and actions are merely paused during onExit and removed
    // here. Without cleanup they stay paused and resume if the child enters again.
    if (cleanup) child->cleanup();
    // The notifications may have moved things: find the child again.
    if (index >= m_children.size() || m_children[index] != child) {
        auto it = std::find(m_children.begin(), m_children.end(), child);
        index = it == m_children.end() ? m_children.size() : static_cast<size_t>(it - m_children.begin());
    }
    // If the child is no longer in the list, a notification has already removed it and the list's
    // reference went with it. Then only the reference taken at the top is given back.
    if (index < m_children.size()) {
        child->setParent(nullptr);
        m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
        uncascade(child);
        child->release();
    }
    child->release();
}

void Node::uncascade(Node* child) {
    // Recomputes from the child's own stored value with a neutral parent: an opacity of 128 shown
    // as 64 under a half-transparent parent shows as 128 again.
    if (m_cascadeOpacity) child->updateDisplayedOpacity(255);
    if (m_cascadeColor) child->updateDisplayedColor(Color3B::WHITE);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (tag == kNodeTagInvalid) return;
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Take the list first: exit notifications may add or remove children.
    std::vector<Node*> children;
    // During the notifications the children still point to this node but are no longer in
    // m_children, so a child that calls removeFromParent() finds nothing to remove and is not
    // released twice. Children added meanwhile go into the new list and stay.
    children.swap(m_children);
    for (Node* child : children) {
        if (m_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->setParent(nullptr);
        uncascade(child);
        child->release();
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_parent != this) return;
    m_reorderChildDirty = true;
    // The new arrival puts the child last among equals, even when z is unchanged: with A (arrival
    // 5) and B (6) both at z 0, reordering A to 0 gives it 7 and the order becomes B, A.
    child->m_orderOfArrival = g_globalOrderOfArrival++;
    child->m_zOrder = zOrder;
}

unsigned int Node::takeArrival() {
    return g_globalOrderOfArrival++;
}

void Node::setArrival(Node* child, unsigned int arrival) {
    // The child must already be added, since attachChild overwrites the arrival. For example, 10
    // taken early and set on a child added after siblings 11 and 12 sorts it before both.
    if (!child || child->m_parent != this) return;
    m_reorderChildDirty = true;
    child->m_orderOfArrival = arrival;
}

void Node::setZOrder(int zOrder) {
    // Stored here too because a node without a parent has nobody to reorder it; addChild(child)
    // later picks this value up.
    m_zOrder = zOrder;
    if (m_parent) m_parent->reorderChild(this, zOrder);
}

void Node::sortAllChildren() {
    if (!m_reorderChildDirty) return;
    // Insertion sort: stable, no allocation, and fast on the nearly sorted lists of every frame.
    const size_t n = m_children.size();
    for (size_t i = 1; i < n; ++i) {
        Node* x = m_children[i];
        size_t j = i;
        while (j > 0) {
            Node* y = m_children[j - 1];
            // Stops at the first neighbour that belongs before x, by z and then by arrival; larger
            // ones shift one slot right. For z 0, 0, -1 the last node passes both others and lands
            // at index 0, while the two zeros keep their order.
            if (y->m_zOrder < x->m_zOrder ||
                (y->m_zOrder == x->m_zOrder && y->m_orderOfArrival <= x->m_orderOfArrival))
                break;
            m_children[j] = y;
            --j;
        }
        m_children[j] = x;
    }
    m_reorderChildDirty = false;
}

void Node::setVertexZ(float z) {
    m_vertexZ = z;
}

// ---- geometry ----

void Node::setPosition(const Point& position) {
    m_position = position;
    markTransformDirty();
}

void Node::getPosition(float* x, float* y) const {
    if (x) *x = m_position.x;
    if (y) *y = m_position.y;
}

void Node::setAnchorPoint(const Point& anchor) {
    // The early return is sound because the anchor in points is also refreshed by setContentSize,
    // so it stays equal to size times anchor. A 200 x 100 node with anchor (0.5, 0.5) has (100,
    // 50).
    if (anchor == m_anchorPoint) return;
    m_anchorPoint = anchor;
    m_anchorPointInPoints = Point(m_contentSize.width * anchor.x, m_contentSize.height * anchor.y);
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == m_contentSize) return;
    m_contentSize = size;
    m_anchorPointInPoints = Point(size.width * m_anchorPoint.x, size.height * m_anchorPoint.y);
    markTransformDirty();
}

void Node::setScale(float scale) {
    m_scaleX = m_scaleY = scale;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    m_scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    if (ignore == m_ignoreAnchorPointForPosition) return;
    m_ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

Rect Node::boundingBox() const {
    Rect r(0, 0, m_contentSize.width, m_contentSize.height);
    // The cast is needed because nodeToParentTransform() may refill the cached matrix; the node's
    // visible state does not change.
    return RectApplyAffineTransform(r, const_cast<Node*>(this)->nodeToParentTransform());
}

// ---- colour and opacity ----

void Node::setColor(const Color3B& color) {
    m_color = color;
    // The parent's displayed value is used, not its own one, so the effect of all cascading
    // ancestors above it is already included.
    updateDisplayedColor(m_parent && m_parent->m_cascadeColor ? m_parent->m_displayedColor : Color3B::WHITE);
}

void Node::setOpacity(uint8_t opacity) {
    m_opacity = opacity;
    updateDisplayedOpacity(m_parent && m_parent->m_cascadeOpacity ? m_parent->m_displayedOpacity : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Only the displayed value changes; m_opacity keeps what was set, so repeated updates do not
    // accumulate. Own 128 under a parent value of 128 displays 64, and a cascading node hands that
    // 64 on to its children.
    m_displayedOpacity = multiply(m_opacity, parentOpacity);
    onDisplayedColorChanged();
    if (!m_cascadeOpacity) return;
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    m_displayedColor = Color3B(multiply(m_color.r, parentColor.r), multiply(m_color.g, parentColor.g),
                               multiply(m_color.b, parentColor.b));
    onDisplayedColorChanged();
    // Without cascading, the children's displayed values do not depend on this node, so the push
    // down the tree ends here.
    if (!m_cascadeColor) return;
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->updateDisplayedColor(m_displayedColor);
}

void Node::setCascadeOpacityEnabled(bool on) {
    if (on == m_cascadeOpacity) return;
    m_cascadeOpacity = on;
    // Switching off pushes the neutral value, so that children drop the share they had taken. This
    // node's own displayed value is the same in both cases.
    const uint8_t pushed = on ? m_displayedOpacity : 255;
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->updateDisplayedOpacity(pushed);
}

void Node::setCascadeColorEnabled(bool on) {
    if (on == m_cascadeColor) return;
    m_cascadeColor = on;
    const Color3B pushed = on ? m_displayedColor : Color3B::WHITE;
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->updateDisplayedColor(pushed);
}

void Node::setUserObject(Ref* object) {
    if (object == m_userObject) return;
    // Retain comes before release because the old object may hold the last other reference to the
    // new one.
    safeRetain(object);
    safeRelease(m_userObject);
    m_userObject = object;
}

Camera* Node::getCamera() {
    // The node keeps the creation reference and its destructor releases it; callers who keep the
    // camera longer must retain it.
    if (!m_camera) m_camera = new Camera();
    return m_camera;
}

// ---- lifecycle ----

void Node::onEnter() {
    // By index: a child's onEnter may change the list.
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->onEnter();
    resumeSchedulerAndActions();
    // Set after the loop on purpose: a child added to this node by a child's onEnter is not
    // entered by attachChild, since m_running is still false, but is reached by the loop, whose
    // size is read again on each pass. Setting it earlier would enter such a child twice.
    m_running = true;
}

void Node::onEnterTransitionDidFinish() {
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added to this node during the loop is not
    // entered by attachChild.
    m_running = false;
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->cleanup();
}

// ---- drawing ----

void Node::transform() {
    MatrixStack* ms = MatrixStack::getInstance();
    // Changes the top matrix in place, so a caller must push first and pop afterwards, as visit()
    // does.
    ms->multiply(MatrixMode::ModelView, Mat4::fromAffine(nodeToParentTransform(), m_vertexZ));
    if (m_camera && m_camera->isDirty()) {
        // The camera is applied between a move to the anchor and a move back, so it acts about the
        // anchor point rather than the lower-left corner. With a zero anchor both moves would be
        // identity and are skipped.
        bool translate = !m_anchorPointInPoints.isZero();
        if (translate)
            ms->multiply(MatrixMode::ModelView,
                         Mat4::translation(m_anchorPointInPoints.x, m_anchorPointInPoints.y, 0.f));
        m_camera->locate();
        if (translate)
            ms->multiply(MatrixMode::ModelView,
                         Mat4::translation(-m_anchorPointInPoints.x, -m_anchorPointInPoints.y, 0.f));
    }
}

void Node::visit() {
    // Returns before the push, which keeps push and pop paired; the whole subtree is skipped with
    // the node.
    if (!m_visible) return;
    MatrixStack* ms = MatrixStack::getInstance();
    ms->push(MatrixMode::ModelView);
    transform();
    // Must precede the loops: the first one stops at the first z >= 0, which splits the list
    // correctly only when it is sorted. With z -2, -1, 0, 3 two children are drawn behind this
    // node and, as i carries on, two in front.
    sortAllChildren();
    // Children are held through their own visit: drawing code that removes a child must not
    // destroy it while it is being drawn.
    size_t i = 0;
    for (; i < m_children.size(); ++i) {
        Node* child = m_children[i];
        if (child->m_zOrder >= 0) break;
        child->retain();
        child->visit();
        child->release();
    }
    draw();
    for (; i < m_children.size(); ++i) {
        Node* child = m_children[i];
        child->retain();
        child->visit();
        child->release();
    }
    ms->pop(MatrixMode::ModelView);
}

// ---- transforms ----

AffineTransform Node::nodeToParentTransform() {
    if (m_transformDirty) {
        float x = m_position.x, y = m_position.y;
        // Moves the pivot so that the anchor offset subtracted below cancels it. At scale 1
        // without rotation the lower-left corner then lands exactly on the position; scaling and
        // rotation still turn about the anchor.
        if (m_ignoreAnchorPointForPosition) {
            x += m_anchorPointInPoints.x;
            y += m_anchorPointInPoints.y;
        }
        float c = 1.f, s = 0.f;
        if (m_rotation != 0.f) {
            // Rotation is given clockwise while cos and sin work counter-clockwise with y up,
            // hence the minus. At 90 degrees c is 0 and s is -1, so a point at (1, 0) goes to (0,
            // -1).
            float rad = -degreesToRadians(m_rotation);
            c = std::cos(rad);
            s = std::sin(rad);
        }
        if (!m_anchorPointInPoints.isZero()) {
            float ax = m_anchorPointInPoints.x, ay = m_anchorPointInPoints.y;
            // Adds the scaled and rotated negative anchor, so that the anchor itself lands on the
            // position. Position (100, 100), anchor (50, 25) in points, scale 2 and no rotation
            // give an offset of (0, 50); the anchor then maps to (2 * 50 + 0, 2 * 25 + 50) = (100,
            // 100).
            x += c * -ax * m_scaleX + -s * -ay * m_scaleY;
            y += s * -ax * m_scaleX + c * -ay * m_scaleY;
        }
        m_transform = AffineTransformMake(c * m_scaleX, s * m_scaleX, -s * m_scaleY, c * m_scaleY, x, y);
        m_transformDirty = false;
    }
    return m_transform;
}

AffineTransform Node::parentToNodeTransform() {
    // Has its own flag because the forward matrix is often rebuilt without the inverse being asked
    // for; markTransformDirty() sets both.
    if (m_inverseDirty) {
        m_inverse = AffineTransformInvert(nodeToParentTransform());
        m_inverseDirty = false;
    }
    return m_inverse;
}

AffineTransform Node::nodeToWorldTransform() {
    AffineTransform t = nodeToParentTransform();
    // Each step applies the node's matrix first and its parent's after it, up to the root. The
    // result is not cached, since a change to an ancestor does not mark its descendants dirty.
    for (Node* p = m_parent; p; p = p->m_parent) t = AffineTransformConcat(t, p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() {
    return AffineTransformInvert(nodeToWorldTransform());
}

Point Node::convertToNodeSpace(const Point& worldPoint) {
    return PointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

Point Node::convertToWorldSpace(const Point& nodePoint) {
    return PointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) {
    // Makes the anchor the origin: with an anchor of (50, 25) in points, the node-space point (60,
    // 25) becomes (10, 0). convertToWorldSpaceAR adds the same offset back before converting.
    return convertToNodeSpace(worldPoint) - m_anchorPointInPoints;
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) {
    return convertToWorldSpace(nodePoint + m_anchorPointInPoints);
}

Point Node::convertTouchToNodeSpace(Touch* touch) {
    if (!touch) return Point();
    return convertToNodeSpace(touch->getLocation());
}

Point Node::convertTouchToNodeSpaceAR(Touch* touch) {
    if (!touch) return Point();
    return convertToNodeSpaceAR(touch->getLocation());
}

// ---- scheduling ----

void Node::setScheduler(Scheduler* scheduler) {
    if (!scheduler || scheduler == m_scheduler) return;
    // Must happen before the switch, as later unschedule calls reach only the new scheduler.
    // Existing timers and updates are dropped, not moved, so the caller has to schedule them
    // again.
    m_scheduler->unscheduleAllForTarget(this);
    scheduler->retain();
    m_scheduler->release();
    m_scheduler = scheduler;
}

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // m_paused is passed along so that an update scheduled after onExit waits for
    // resumeSchedulerAndActions().
    m_scheduler->scheduleUpdateForTarget(this, priority, m_paused);
}

void Node::unscheduleUpdate() {
    m_scheduler->unscheduleUpdateForTarget(this);
}

void Node::schedule(SEL_SCHEDULE selector) {
    schedule(selector, 0.f, kRepeatForever, 0.f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, kRepeatForever, 0.f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    m_scheduler->scheduleSelector(selector, this, interval, repeat, delay, m_paused);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    // A repeat count of 0 means no firing after the first, so the selector runs once when the
    // delay has passed.
    schedule(selector, 0.f, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    m_scheduler->unscheduleSelector(selector, this);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                    float delay, const std::string& key) {
    // The callback is registered with this node as target, so unscheduleAllSelectors() covers it
    // too; the key is what unschedule(key) uses to name it.
    m_scheduler->schedule(callback, static_cast<Ref*>(this), interval, repeat, delay, m_paused, key);
}

void Node::unschedule(const std::string& key) {
    m_scheduler->unschedule(key, this);
}

void Node::unscheduleAllSelectors() {
    m_scheduler->unscheduleAllForTarget(this);
}

void Node::resumeSchedulerAndActions() {
    // The flag covers timers and actions created later; the calls below it deal with those that
    // already exist.
    m_paused = false;
    m_scheduler->resumeTarget(this);
    if (m_hasActions) m_actionManager->resumeTarget(this);
}

void Node::pauseSchedulerAndActions() {
    m_paused = true;
    m_scheduler->pauseTarget(this);
    if (m_hasActions) m_actionManager->pauseTarget(this);
}

// ---- actions ----

void Node::setActionManager(ActionManager* manager) {
    if (!manager || manager == m_actionManager) return;
    // Done while the old manager is still current, because stopAllActions() works on
    // m_actionManager; running actions do not carry over to the new one.
    stopAllActions();
    manager->retain();
    m_actionManager->release();
    m_actionManager = manager;
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Set on the first action and not cleared in this code, even when all actions have ended. It
    // means the manager may know this node; until then the pause, stop and query methods skip the
    // manager, and lookups answer null or 0.
    m_hasActions = true;
    m_actionManager->addAction(action, this, m_paused);
    return action;
}

void Node::stopAllActions() {
    if (m_hasActions) m_actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (m_hasActions) m_actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (m_hasActions) m_actionManager->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) {
    return m_hasActions ? m_actionManager->getActionByTag(tag, this) : nullptr;
}

unsigned int Node::numberOfRunningActions() {
    return m_hasActions ? m_actionManager->numberOfRunningActionsInTarget(this) : 0;
}

}  // namespace eng
