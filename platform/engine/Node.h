#pragma once
// The scene-graph node: children in z order, tags, transform, visibility, colour and opacity,
// per-frame updates, timers and actions, enter/exit notifications, visit and draw.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

namespace eng {

class Action;
class ActionManager;
class Camera;
class Touch;

constexpr int kNodeTagInvalid = -1;

class Node : public Ref {
public:
    // New node, already autoreleased.
    static Node* create();

    Node();
    ~Node() override;
    virtual bool init();
    int getObjectType() const override { return -1; }

    // ---- the tree ----
    // Adds with the child's own z order and tag. A child that already has a parent, a null child
    // or the node itself is refused (logged).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual Node* getChildByTag(int tag) const;
    // In z order (ties in insertion order) as of the last sort; additions and z changes apply at
    // the next sortAllChildren, which visit() runs.
    const std::vector<Node*>& getChildren() const { return m_children; }
    unsigned int getChildrenCount() const { return static_cast<unsigned int>(m_children.size()); }
    Node* getChildAtIndex(unsigned int index) const;
    virtual void setParent(Node* parent) { m_parent = parent; }
    Node* getParent() const { return m_parent; }
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child);
    // cleanup stops the child's (and its descendants') actions and scheduled callbacks.
    virtual void removeChild(Node* child, bool cleanup);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Stores the new z and a new arrival order; the order changes at the next sort.
    virtual void reorderChild(Node* child, int zOrder);
    // An arrival order taken now for a child made later: given to it by setArrival once it is
    // added, it sorts among its siblings as if it had been added at this moment.
    static unsigned int takeArrival();
    void setArrival(Node* child, unsigned int arrival);
    virtual void sortAllChildren();

    // Local z among siblings. Changing it directly also re-sorts at the parent's next sort.
    virtual void setZOrder(int zOrder);
    int getZOrder() const { return m_zOrder; }
    // Depth given to GL (z of the node's translation).
    virtual void setVertexZ(float z);
    float getVertexZ() const { return m_vertexZ; }
    unsigned int getOrderOfArrival() const { return m_orderOfArrival; }

    // ---- geometry ----
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return m_position; }
    void getPosition(float* x, float* y) const;
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    // Normalised (0..1 of the content size); (0, 0) by default.
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return m_anchorPoint; }
    // The anchor in points of the content size.
    const Point& getAnchorPointInPoints() const { return m_anchorPointInPoints; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    // Scale -1 mirrors.
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    // The x scale (when x and y differ, x is answered).
    float getScale() const { return m_scaleX; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    // When set, the position places the lower-left corner instead of the anchor (scenes).
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
    // The content rectangle in the parent's coordinates.
    Rect boundingBox() const;
    Rect getBoundingBox() const { return boundingBox(); }

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    // Colour and opacity of the node itself.
    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return m_color; }
    virtual void setOpacity(uint8_t opacity);
    virtual uint8_t getOpacity() const { return m_opacity; }
    // What drawing nodes draw with: the node's own value times its parent's displayed value
    // while the parent cascades, else its own.
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    // Cascading (off by default): children show their own value times this node's displayed
    // one. Values are pushed down the tree when they change, never walked per frame; a child
    // added later takes the parent's value, a removed one gets its own back.
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    // The parent's displayed value (255 or white from a parent that does not cascade).
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    virtual void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }
    // A retained object carried by the node.
    Ref* getUserObject() const { return m_userObject; }
    void setUserObject(Ref* object);

    // The node's camera (made on first use); drawing applies it once it has been moved.
    Camera* getCamera();

    // ---- lifecycle ----
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return m_running; }
    // Stops actions and scheduled callbacks of this node and all descendants.
    virtual void cleanup();

    // ---- drawing ----
    virtual void draw() {}
    // If visible: pushes the model-view matrix, applies this node's transform, visits children with
    // z < 0, draws itself, visits the rest, pops.
    virtual void visit();
    // Multiplies the current model-view matrix by this node's transform (and camera).
    void transform();

    // ---- transforms ----
    virtual AffineTransform nodeToParentTransform();
    virtual AffineTransform parentToNodeTransform();
    virtual AffineTransform nodeToWorldTransform();
    virtual AffineTransform worldToNodeTransform();
    Point convertToNodeSpace(const Point& worldPoint);
    Point convertToWorldSpace(const Point& nodePoint);
    // Relative to the anchor point.
    Point convertToNodeSpaceAR(const Point& worldPoint);
    Point convertToWorldSpaceAR(const Point& nodePoint);
    // The touch's GL location in node space.
    Point convertTouchToNodeSpace(Touch* touch);
    Point convertTouchToNodeSpaceAR(Touch* touch);

    // ---- scheduling ----
    // Timers and updates of a node run whether or not it is in the running scene; onExit pauses
    // them (and those it schedules while out) and onEnter resumes them.
    virtual void setScheduler(Scheduler* scheduler);
    Scheduler* getScheduler() const { return m_scheduler; }
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                  float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    void resumeSchedulerAndActions();
    void pauseSchedulerAndActions();
    bool isSchedulerAndActionsPaused() const { return m_paused; }

    // ---- actions ----
    virtual void setActionManager(ActionManager* manager);
    ActionManager* getActionManager() const { return m_actionManager; }
    // Starts the action on this node; returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    unsigned int numberOfRunningActions();

protected:
    // A new node with the drawing state of `model` (tag, order, placement, size, scale,
    // rotation, visibility, colour, opacity, user data) and nothing else: no parent, children,
    // actions or user object. For copies of trees, which would otherwise write the defaults first.
    struct CopyState {};
    Node(const Node& model, CopyState);
    // Runs when the displayed colour or opacity changed: drawing nodes refresh their vertices.
    virtual void onDisplayedColorChanged() {}
    void markTransformDirty() { m_transformDirty = m_inverseDirty = true; }
    void detachChild(Node* child, size_t index, bool cleanup);
    // A child leaving a cascading parent shows its own values again.
    void uncascade(Node* child);
    void insertChild(Node* child, int zOrder);
    // A new node (no parent, no owner but its maker) handed over with its one reference, appended
    // after the children there are: the copy of a tree, whose every node is new.
    void adoptNewChild(Node* child, int zOrder, int tag);
    void attachChild(Node* child, int zOrder, int tag);

    std::vector<Node*> m_children;
    Node* m_parent = nullptr;
    int m_tag = kNodeTagInvalid;
    int m_zOrder = 0;
    unsigned int m_orderOfArrival = 0;
    float m_vertexZ = 0.f;
    Point m_position;
    Point m_anchorPoint;
    Point m_anchorPointInPoints;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_reorderChildDirty = false;
    bool m_transformDirty = true;
    bool m_inverseDirty = true;
    bool m_hasActions = false;
    // Set by onExit / pauseSchedulerAndActions: new timers and actions start paused too.
    bool m_paused = false;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    Color3B m_color;
    Color3B m_displayedColor;
    uint8_t m_opacity = 255;
    uint8_t m_displayedOpacity = 255;
    void* m_userData = nullptr;
    Ref* m_userObject = nullptr;
    Camera* m_camera = nullptr;
    Scheduler* m_scheduler = nullptr;
    ActionManager* m_actionManager = nullptr;
    AffineTransform m_transform;
    AffineTransform m_inverse;
};

}  // namespace eng
