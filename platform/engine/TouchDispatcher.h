#pragma once
// Routes touches to delegates. Targeted delegates see one touch at a time: one that answers true
// to ccTouchBegan claims the touch and alone gets its moved/ended/cancelled; a swallowing one
// keeps claimed touches from every later delegate. Standard delegates then get the touches that
// are left, as sets. Lower priority values are asked first; equal priorities in the order added.

#include <vector>

#include "engine/Touch.h"

namespace eng {

typedef std::vector<Touch*> TouchSet;

class TouchDelegate {
public:
    TouchDelegate() = default;
    // A delegate that goes away removes itself from every dispatcher.
    virtual ~TouchDelegate();

    // Targeted form.
    virtual bool ccTouchBegan(Touch* touch, Event* event) { return false; }
    virtual void ccTouchMoved(Touch* touch, Event* event) {}
    virtual void ccTouchEnded(Touch* touch, Event* event) {}
    virtual void ccTouchCancelled(Touch* touch, Event* event) {}

    // Standard form.
    virtual void ccTouchesBegan(const TouchSet& touches, Event* event) {}
    virtual void ccTouchesMoved(const TouchSet& touches, Event* event) {}
    virtual void ccTouchesEnded(const TouchSet& touches, Event* event) {}
    virtual void ccTouchesCancelled(const TouchSet& touches, Event* event) {}
};

enum TouchPhase { kTouchBegan = 0, kTouchMoved, kTouchEnded, kTouchCancelled };

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Adding a delegate that is already there does nothing. Safe from inside a callback: the
    // change applies after the current dispatch.
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    // Safe from inside a callback: a removed delegate gets nothing more, even in this dispatch.
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);
    bool hasDelegate(const TouchDelegate* delegate) const;

    // Off: touches are dropped.
    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    void touchesBegan(const TouchSet& touches, Event* event);
    void touchesMoved(const TouchSet& touches, Event* event);
    void touchesEnded(const TouchSet& touches, Event* event);
    void touchesCancelled(const TouchSet& touches, Event* event);
    void touches(const TouchSet& touches, Event* event, TouchPhase phase);

    // Called by TouchDelegate's destructor.
    static void delegateDestroyed(TouchDelegate* delegate);

private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool targeted;
        bool swallows;
        bool dead;
        std::vector<Touch*> claimed;
    };
    struct Pending {
        TouchDelegate* delegate;
        int priority;
        bool targeted;
        bool swallows;
    };
    void insertHandler(std::vector<Handler>& list, Handler&& h);
    void applyPending();
    Handler* find(const TouchDelegate* delegate);
    static bool claims(const Handler& h, const Touch* t);
    static void unclaim(Handler& h, const Touch* t);

    std::vector<Handler> m_targeted;
    std::vector<Handler> m_standard;
    std::vector<Pending> m_toAdd;
    std::vector<Touch*> m_remaining;
    bool m_dispatchEvents = true;
    int m_locked = 0;
    bool m_toRemoveAll = false;
};

}  // namespace eng
