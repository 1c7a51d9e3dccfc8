// Model events: a listener hears each emit once however often it subscribed, in the order of
// subscription, and one that leaves while the event runs neither stops the others nor is
// called again.
#include <gtest/gtest.h>

#include <string>

#include "common/Events/ModelEvents.h"

namespace {

std::string g_heard;
ModelEvent<int> g_event;

void first(int n) {
    g_heard += "a" + std::to_string(n);
}
void leaving(int n) {
    g_heard += "b" + std::to_string(n);
    g_event.unsubscribe(&leaving);
}
void last(int n) {
    g_heard += "c" + std::to_string(n);
}

TEST(ModelEvents, EachListenerOnceInOrderAndOneLeavingMidEmitSkipsNobody) {
    g_heard.clear();
    g_event.subscribe(&first);
    g_event.subscribe(&leaving);
    g_event.subscribe(&first);
    g_event.subscribe(&last);
    EXPECT_EQ(g_event.listeners(), 3u);
    g_event.emit(1);
    g_event.emit(2);
    EXPECT_EQ(g_heard, "a1b1c1a2c2");
    g_event.unsubscribe(&first);
    g_event.unsubscribe(&last);
    g_heard.clear();
    g_event.emit(3);
    EXPECT_EQ(g_heard, "");
}

ModelEvent<> g_other;
int g_otherHeard = 0;
void other() {
    ++g_otherHeard;
}

// A holder leaves every event it joined, on clear() and at its end, and leaves the listeners
// that others subscribed alone.
TEST(ModelEvents, SubscriptionsLeaveWhatTheyJoinedAndNothingElse) {
    g_heard.clear();
    g_otherHeard = 0;
    g_event.subscribe(&last);  // not the holder's
    {
        ModelSubscriptions held;
        held.add(g_event, &first);
        held.add(g_other, &other);
        held.add(g_event, [](int n) { g_heard += "l" + std::to_string(n); });
        EXPECT_EQ(held.size(), 3u);
        g_event.emit(1);
        g_other.emit();
        EXPECT_EQ(g_heard, "c1a1l1");
        EXPECT_EQ(g_otherHeard, 1);
        held.clear();
        EXPECT_EQ(held.size(), 0u);
        EXPECT_EQ(g_event.listeners(), 1u);
        EXPECT_EQ(g_other.listeners(), 0u);
        held.add(g_other, &other);
    }
    EXPECT_EQ(g_other.listeners(), 0u);  // left at the holder's end
    g_heard.clear();
    g_event.emit(2);
    EXPECT_EQ(g_heard, "c2");
    g_event.unsubscribe(&last);
}

}  // namespace
