#pragma once
// Actions change a node over time: move, scale, fade, wait, call, and run others in sequence
// or repeatedly. Create them with the static create functions (autoreleased) and start them
// with Node::runAction.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {

class Node;

constexpr int kActionTagInvalid = -1;

class Action : public Ref {
public:
    Action() = default;
    virtual bool isDone() const;
    // Called before the first step.
    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is stopped by its manager; the target is cleared.
    virtual void stop();
    // Advances by dt seconds of frame time.
    virtual void step(float dt);
    // Applies progress t in [0, 1].
    void update(float t) override {}

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kActionTagInvalid;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float d) { m_duration = d; }

protected:
    float m_duration = 0.f;
};

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    // The first step after starting applies t = dt / duration (no frame is lost).
    void step(float dt) override;
    float getElapsed() const { return m_elapsed; }

protected:
    float m_elapsed = 0.f;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

protected:
    bool m_done = false;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Point& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point m_start;
    Point m_end;
};

class MoveBy : public MoveTo {
public:
    static MoveBy* create(float duration, const Point& delta);
    void startWithTarget(Node* target) override;

protected:
    Point m_delta;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_startX = 1.f, m_startY = 1.f, m_endX = 1.f, m_endY = 1.f;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t m_from = 255;
    uint8_t m_to = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override {}
};

// Runs its actions one after another; its duration is their sum.
class Sequence : public ActionInterval {
public:
    // Null entries are skipped; an empty list gives an action that is done at once.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // Null-terminated list.
    static Sequence* create(FiniteTimeAction* first, ...);
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<float> m_ends;  // cumulative end time of each action
    size_t m_current = 0;
    bool m_currentStarted = false;
};

// Runs an action times times; duration times the inner duration.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;

protected:
    FiniteTimeAction* m_inner = nullptr;
    unsigned int m_times = 1;
    unsigned int m_total = 0;
    bool m_innerRunning = false;
};

// Restarts its inner action whenever it ends, until stopped.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    ActionInterval* m_inner = nullptr;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> func);
    // Calls a member of a retained target object.
    typedef void (Ref::*SEL_CallFunc)();
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    ~CallFunc() override;
    void update(float t) override;

protected:
    std::function<void()> m_func;
    Ref* m_selectorTarget = nullptr;
    SEL_CallFunc m_selector = nullptr;
};

// As CallFunc, with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> func);
    void update(float t) override;

protected:
    std::function<void(Node*)> m_func;
};

#define callfunc_selector(_SELECTOR) static_cast<eng::CallFunc::SEL_CallFunc>(&_SELECTOR)

}  // namespace eng
