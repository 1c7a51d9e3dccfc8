#pragma once
// Object events: handlers (EventBase) and sources (ObjectEvent) that know each other only by
// the ids the registry (EventManager) hands out, so either side may be stopped or destroyed at
// any moment, even inside a fire, without a dangling pointer. Main thread only; no locks.

#include <map>
#include <vector>

class EventBase;
class ObjectEvent;

// Base of the parameter records a fire hands to the handlers unchanged.
struct OnEventParam {};

class EventManager {
public:
    static EventManager* instance();
    virtual ~EventManager();

    EventBase* findEvent(int id) const;
    ObjectEvent* findObjectEvent(int id) const;

    void onEventCreate(EventBase* e);
    void onEventDestroy(EventBase* e);
    void onObjectEventCreate(ObjectEvent* o);
    void onObjectEventDestroy(ObjectEvent* o);

private:
    EventManager() = default;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    int nextEventID = 0;
    int nextObjectEventID = 0;
    std::map<int, EventBase*> events;
    std::map<int, ObjectEvent*> objectEvents;
};

// An event handler. By default it deletes itself when stopped, so such handlers must be
// made with new; OneEventObject and classes that call disableEventStopToAutoDelete stay.
class EventBase {
public:
    enum EventFlag {
        EVENT_FLAG_ENABLE = 1,
        EVENT_FLAG_STOP_TO_AUTO_DELETE = 2,
        EVENT_FLAG_ON_EVENTING = 4,
    };

    EventBase();
    virtual ~EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    // Detaches from every source; deletes the handler when it auto-deletes and is not inside
    // its own onEvent (then the fire deletes it once onEvent returns).
    virtual void stopEvent();
    virtual void onEvent(int type, OnEventParam* param) {}

    int getEventBaseID() const { return eventBaseID; }
    bool isEventFlag(EventFlag f) const { return (flags & f) != 0; }
    bool isEventEnable() const { return isEventFlag(EVENT_FLAG_ENABLE); }
    bool isEventStopToAutoDelete() const { return isEventFlag(EVENT_FLAG_STOP_TO_AUTO_DELETE); }
    bool isOnEventing() const { return isEventFlag(EVENT_FLAG_ON_EVENTING); }
    void disableEventStopToAutoDelete() { flags &= ~EVENT_FLAG_STOP_TO_AUTO_DELETE; }

private:
    friend class ObjectEvent;
    friend class EventManager;

    void setFlag(EventFlag f) { flags |= f; }
    void clearFlag(EventFlag f) { flags &= ~f; }
    void detachFromSources();

    int eventBaseID = 0;
    int flags = EVENT_FLAG_STOP_TO_AUTO_DELETE;
    std::map<int, std::vector<int>> registrations;  // type -> source ids
};

class EOEvent : public EventBase {};
class EOEvent2 : public EOEvent {};

// A handler that lives on as a singleton or member: stopping never deletes it.
class OneEventObject : public EOEvent2 {
public:
    OneEventObject() { disableEventStopToAutoDelete(); }
};

// An event source.
class ObjectEvent {
public:
    ObjectEvent();
    virtual ~ObjectEvent();
    ObjectEvent(const ObjectEvent&) = delete;
    ObjectEvent& operator=(const ObjectEvent&) = delete;

    // Registers the handler for the type (once); true, or false for a null handler.
    bool registerEvnet(int type, EventBase* handler);
    // Calls the type's enabled handlers in registration order. A fire of the type already
    // being fired, and type 0, call nothing.
    void fireEvent(int type, OnEventParam* param);
    void stopAllEvent();
    // Called by a stopping handler: forgets it for the type.
    void onEventStop(int type, EventBase* handler);
    // The type's handler when exactly one is registered, else null.
    EventBase* getSingleEvent(int type) const;

    int getObjectEventID() const { return objectEventID; }

private:
    friend class EventManager;

    int objectEventID = 0;
    int firingType = 0;
    bool stopping = false;
    std::map<int, std::vector<int>> handlers;  // type -> handler ids
};
