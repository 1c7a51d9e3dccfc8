#include "common/base/ObjectEvent.h"

#include <algorithm>

// ---- EventManager ----

EventManager* EventManager::instance() {
    static EventManager manager;
    return &manager;
}

EventManager::~EventManager() {}

EventBase* EventManager::findEvent(int id) const {
    auto it = events.find(id);
    return it == events.end() ? nullptr : it->second;
}

ObjectEvent* EventManager::findObjectEvent(int id) const {
    auto it = objectEvents.find(id);
    return it == objectEvents.end() ? nullptr : it->second;
}

void EventManager::onEventCreate(EventBase* e) {
    e->eventBaseID = ++nextEventID;
    events[e->eventBaseID] = e;
}

void EventManager::onEventDestroy(EventBase* e) {
    events.erase(e->eventBaseID);
}

void EventManager::onObjectEventCreate(ObjectEvent* o) {
    o->objectEventID = ++nextObjectEventID;
    objectEvents[o->objectEventID] = o;
}

void EventManager::onObjectEventDestroy(ObjectEvent* o) {
    objectEvents.erase(o->objectEventID);
}

// ---- EventBase ----

EventBase::EventBase() {
    EventManager::instance()->onEventCreate(this);
}

EventBase::~EventBase() {
    detachFromSources();
    clearFlag(EVENT_FLAG_ENABLE);
    EventManager::instance()->onEventDestroy(this);
}

void EventBase::detachFromSources() {
    if (registrations.empty()) return;
    std::map<int, std::vector<int>> copy;
    copy.swap(registrations);
    EventManager* manager = EventManager::instance();
    for (const auto& [type, sources] : copy) {
        for (int id : sources) {
            if (ObjectEvent* source = manager->findObjectEvent(id)) source->onEventStop(type, this);
        }
    }
}

void EventBase::stopEvent() {
    detachFromSources();
    clearFlag(EVENT_FLAG_ENABLE);
    if (isEventStopToAutoDelete() && !isOnEventing()) delete this;
}

// ---- ObjectEvent ----

ObjectEvent::ObjectEvent() {
    EventManager::instance()->onObjectEventCreate(this);
}

ObjectEvent::~ObjectEvent() {
    stopAllEvent();
    EventManager::instance()->onObjectEventDestroy(this);
}

bool ObjectEvent::registerEvnet(int type, EventBase* handler) {
    if (!handler) return false;
    std::vector<int>& mine = handler->registrations[type];
    if (std::find(mine.begin(), mine.end(), objectEventID) != mine.end()) return true;
    std::vector<int>& list = handlers[type];
    int hid = handler->getEventBaseID();
    if (std::find(list.begin(), list.end(), hid) == list.end()) list.push_back(hid);
    mine.push_back(objectEventID);
    handler->setFlag(EventBase::EVENT_FLAG_ENABLE);
    return true;
}

void ObjectEvent::fireEvent(int type, OnEventParam* param) {
    if (type == 0 || firingType == type) return;
    auto it = handlers.find(type);
    if (it == handlers.end()) return;

    firingType = type;
    const int selfID = objectEventID;
    const std::vector<int> ids = it->second;  // handlers added during the fire wait for the next
    bool cleanUp = false;
    EventManager* manager = EventManager::instance();

    for (int hid : ids) {
        EventBase* h = manager->findEvent(hid);
        if (!h || !h->isEventEnable()) {
            cleanUp = true;
            continue;
        }
        if (h->isOnEventing()) continue;  // already inside its onEvent further up the stack
        h->setFlag(EventBase::EVENT_FLAG_ON_EVENTING);
        h->onEvent(type, param);

        // The handler may have gone, or stopped itself, during the call: look it up again.
        if (EventBase* after = manager->findEvent(hid)) {
            after->clearFlag(EventBase::EVENT_FLAG_ON_EVENTING);
            if (!after->isEventEnable() && after->isEventStopToAutoDelete()) delete after;
        }
        // The source itself may have been destroyed by the handler: touch nothing of it.
        if (!manager->findObjectEvent(selfID)) return;
    }

    if (cleanUp) {
        auto again = handlers.find(type);
        if (again != handlers.end()) {
            std::vector<int>& list = again->second;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [manager](int hid) {
                                          EventBase* h = manager->findEvent(hid);
                                          return !h || !h->isEventEnable();
                                      }),
                       list.end());
            if (list.empty()) handlers.erase(again);
        }
    }
    firingType = 0;
}

void ObjectEvent::stopAllEvent() {
    if (stopping || handlers.empty()) return;
    stopping = true;
    std::map<int, std::vector<int>> copy;
    copy.swap(handlers);
    const int selfID = objectEventID;
    EventManager* manager = EventManager::instance();
    for (const auto& [type, ids] : copy) {
        for (int hid : ids) {
            EventBase* h = manager->findEvent(hid);
            if (!h) continue;
            if (h->isEventEnable()) {
                h->stopEvent();
            } else if (h->isEventStopToAutoDelete() && !h->isOnEventing()) {
                delete h;
            }
            // A handler's destructor may have destroyed this source.
            if (!manager->findObjectEvent(selfID)) return;
        }
    }
    stopping = false;
}

void ObjectEvent::onEventStop(int type, EventBase* handler) {
    if (stopping || !handler) return;
    auto it = handlers.find(type);
    if (it == handlers.end()) return;
    std::vector<int>& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), handler->getEventBaseID()), list.end());
    if (list.empty()) handlers.erase(it);
}

EventBase* ObjectEvent::getSingleEvent(int type) const {
    auto it = handlers.find(type);
    if (it == handlers.end() || it->second.size() != 1) return nullptr;
    return EventManager::instance()->findEvent(it->second.front());
}
