/*
 * Exercises ObjectEvent sources, which fire typed events at registered EventBase handlers, and the
 * EventManager that finds sources and handlers by id. Each test registers handlers, fires, then
 * reads the outcome from two globals: g_calls keeps the calls in order as "name:type", and
 * g_destroyed counts the Recorder handlers destroyed. The fixture resets both before each test. A
 * Recorder is deleted when it is stopped, so the tests create it with new and mostly leave its end
 * to a stop or to the source's destructor. A Staying handler survives its stop and may live on the
 * stack.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/ObjectEvent.h"

namespace {

std::vector<std::string> g_calls;
int g_destroyed = 0;

// A handler that records its calls and runs an optional action inside onEvent.
class Recorder : public EventBase {
public:
    explicit Recorder(std::string name) : m_name(std::move(name)) {}
    ~Recorder() override { ++g_destroyed; }
    // The call is recorded before the action runs, so an outer call stands ahead of the calls its
    // action causes, and the entry exists even when the action stops this handler or deletes the
    // source.
    void onEvent(int type, OnEventParam* param) override {
        g_calls.push_back(m_name + ":" + std::to_string(type));
        if (action) action(type);
    }
    // Set after construction, so that the lambda can capture the handler it belongs to. Left
    // empty, the handler only records.
    std::function<void(int)> action;

private:
    std::string m_name;
};

// A handler that a stop detaches without deleting. Its destruction does not count in g_destroyed.
class Staying : public OneEventObject {
public:
    void onEvent(int type, OnEventParam*) override { g_calls.push_back("stay:" + std::to_string(type)); }
};

class ObjectEvents : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        g_destroyed = 0;
    }
};

TEST_F(ObjectEvents, IdsAreUniqueAndFoundUntilDestroyed) {
    auto* a = new Recorder("a");
    auto* b = new Recorder("b");
    ObjectEvent source;
    EXPECT_GT(b->getEventBaseID(), a->getEventBaseID());
    EXPECT_EQ(EventManager::instance()->findEvent(a->getEventBaseID()), a);
    EXPECT_EQ(EventManager::instance()->findObjectEvent(source.getObjectEventID()), &source);
    EXPECT_TRUE(a->isEventStopToAutoDelete());
    EXPECT_FALSE(a->isEventEnable());
    // Copied now, because the id is looked up after the handler is gone.
    int id = a->getEventBaseID();
    // Neither handler was registered, so no stop will delete them and the test has to.
    delete a;
    delete b;
    EXPECT_EQ(EventManager::instance()->findEvent(id), nullptr);
    auto* c = new Recorder("c");
    // Both earlier handlers are gone by now, so a scheme that refilled freed ids could return id
    // here and fail.
    EXPECT_GT(c->getEventBaseID(), id + 1);  // never reused
    delete c;
}

TEST_F(ObjectEvents, DoubleRegistrationKeepsOneEntryAndFiresOnce) {
    ObjectEvent source;
    auto* a = new Recorder("a");
    auto* b = new Recorder("b");
    EXPECT_TRUE(source.registerEvnet(1, a));
    // A repeated registration still returns true: the result says that the handler is registered,
    // not that an entry was added.
    EXPECT_TRUE(source.registerEvnet(1, a));
    EXPECT_TRUE(source.registerEvnet(1, b));
    EXPECT_FALSE(source.registerEvnet(1, nullptr));
    EXPECT_TRUE(a->isEventEnable());
    source.fireEvent(1, nullptr);
    source.fireEvent(2, nullptr);  // no handlers for 2
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1"}));
    // getSingleEvent gives a handler only while exactly one is registered for the type: null for a
    // and b together, b once a has stopped.
    EXPECT_EQ(source.getSingleEvent(1), nullptr);  // two handlers
    a->stopEvent();                                // auto-deletes
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(source.getSingleEvent(1), b);
}

TEST_F(ObjectEvents, HandlerStoppingItselfIsDeletedAfterItsCallAndOthersStillRun) {
    ObjectEvent source;
    auto* a = new Recorder("a");
    auto* b = new Recorder("b");
    auto* c = new Recorder("c");
    int aid = a->getEventBaseID();
    // The running lambda is stored inside a, so deleting a at once would destroy the code's own
    // captures. The stop therefore only marks it, and the deletion waits until onEvent returns.
    a->action = [a](int) {
        a->stopEvent();
        // Still alive inside its own call.
        EXPECT_EQ(EventManager::instance()->findEvent(a->getEventBaseID()), a);
        EXPECT_EQ(g_destroyed, 0);
    };
    for (EventBase* h : {static_cast<EventBase*>(a), static_cast<EventBase*>(b), static_cast<EventBase*>(c)})
        source.registerEvnet(3, h);
    source.fireEvent(3, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:3", "b:3", "c:3"}));
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(EventManager::instance()->findEvent(aid), nullptr);
    g_calls.clear();
    source.fireEvent(3, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:3", "c:3"}));
}

TEST_F(ObjectEvents, HandlerDestroyingTheSourceEndsTheFire) {
    auto* source = new ObjectEvent;
    auto* a = new Recorder("a");
    auto* b = new Recorder("b");
    a->action = [&source](int) {
        delete source;
        source = nullptr;
    };
    source->registerEvnet(1, a);
    source->registerEvnet(1, b);
    // The handler sets source to null during the fire, so the address is kept in a separate
    // pointer for the call.
    ObjectEvent* raw = source;
    raw->fireEvent(1, nullptr);  // AddressSanitizer catches any touch of the freed source
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1"}));
    // The source's end stopped both; the one inside its call is deleted once it returns.
    EXPECT_EQ(g_destroyed, 2);
}

TEST_F(ObjectEvents, RefiringTheSameTypeInsideAHandlerIsIgnored) {
    ObjectEvent source;
    auto* a = new Recorder("a");
    auto* b = new Recorder("b");
    // Were the inner fire carried out, it would still reach b even with a passed over, and "b:1"
    // would appear twice.
    a->action = [&source](int) { source.fireEvent(1, nullptr); };
    source.registerEvnet(1, a);
    source.registerEvnet(1, b);
    source.fireEvent(1, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1"}));
    source.stopAllEvent();
}

TEST_F(ObjectEvents, NestedFireOfAnotherTypeSkipsHandlersAlreadyInTheirCall) {
    ObjectEvent source;
    auto* a = new Recorder("a");
    auto* b = new Recorder("b");
    // Acts on type 1 only. Had the nested fire called a as well, "a:2" would show up in g_calls.
    a->action = [&source](int type) {
        if (type == 1) source.fireEvent(2, nullptr);
    };
    source.registerEvnet(1, a);
    source.registerEvnet(2, a);  // a is inside its type-1 call: passed over
    source.registerEvnet(2, b);
    source.fireEvent(1, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:2"}));
    source.stopAllEvent();
    // a was registered under two types but is deleted once, so the count is 2 and not 3.
    EXPECT_EQ(g_destroyed, 2);
}

TEST_F(ObjectEvents, TypeZeroIsNeverFired) {
    ObjectEvent source;
    auto* a = new Recorder("a");
    source.registerEvnet(0, a);
    source.fireEvent(0, nullptr);
    EXPECT_TRUE(g_calls.empty());
    source.stopAllEvent();
}

TEST_F(ObjectEvents, HandlerAddedDuringAFireWaitsForTheNext) {
    ObjectEvent source;
    auto* a = new Recorder("a");
    auto* late = new Recorder("late");
    // This runs in both fires, so the second one registers late again. The repeated registration
    // adds no entry, and "late:1" appears once.
    a->action = [&](int) { source.registerEvnet(1, late); };
    source.registerEvnet(1, a);
    source.fireEvent(1, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1"}));
    g_calls.clear();
    source.fireEvent(1, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "late:1"}));
    source.stopAllEvent();
}

TEST_F(ObjectEvents, StopAllStopsAStayingHandlerOnceAndKeepsIt) {
    ObjectEvent source;
    Staying stay;
    source.registerEvnet(1, &stay);
    source.registerEvnet(5, &stay);
    source.stopAllEvent();
    // One stop ends the registrations under both types, 1 and 5.
    EXPECT_FALSE(stay.isEventEnable());
    EXPECT_EQ(source.getSingleEvent(1), nullptr);
    source.fireEvent(1, nullptr);
    EXPECT_TRUE(g_calls.empty());
    // It may be registered again.
    source.registerEvnet(1, &stay);
    source.fireEvent(1, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"stay:1"}));
}

TEST_F(ObjectEvents, DestroyedHandlerIsSkippedAndErased) {
    ObjectEvent source;
    auto* stay = new Staying;
    auto* b = new Recorder("b");
    source.registerEvnet(1, stay);
    source.registerEvnet(1, b);
    delete stay;  // detaches itself
    source.fireEvent(1, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:1"}));
    // The destroyed handler no longer counts, which leaves b as the single one.
    EXPECT_EQ(source.getSingleEvent(1), b);
}

// A stop belongs to the handler and not to one source, so stopping through s1 must also clear the
// entry in s2, which would otherwise point at a deleted object.
TEST_F(ObjectEvents, HandlerOnTwoSourcesStopsFromBoth) {
    ObjectEvent s1, s2;
    auto* a = new Recorder("a");
    auto* b = new Recorder("b");
    s1.registerEvnet(1, a);
    s2.registerEvnet(1, a);
    s2.registerEvnet(1, b);
    s1.stopAllEvent();  // a stops and is deleted; s2 forgets it
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(s2.getSingleEvent(1), b);
    s2.fireEvent(1, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:1"}));
}

TEST_F(ObjectEvents, SourceDestroyedWithStayingHandlersLeavesThemUsable) {
    // Declared ahead of both sources, so it outlives them.
    Staying stay;
    {
        ObjectEvent source;
        source.registerEvnet(1, &stay);
    }
    EXPECT_FALSE(stay.isEventEnable());
    ObjectEvent other;
    other.registerEvnet(2, &stay);
    other.fireEvent(2, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"stay:2"}));
}

}  // namespace
