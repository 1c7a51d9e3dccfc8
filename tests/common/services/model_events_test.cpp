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

}  // namespace
