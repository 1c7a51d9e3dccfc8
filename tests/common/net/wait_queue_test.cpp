// DoMessage and the wait queue: while a message is awaited every message is held, and all of
// them are handled in arrival order when it comes, the awaited one last.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Net/Net.h"
#include "protocol/Protocol.h"
#include "protocol/ProtocolSupport.h"
#include "support/NetTestServer.h"

// Own names: the folder's sources are compiled together.
namespace common_net_wait_queue_test {

using testsupport::NetTestServer;

namespace {

std::vector<std::string> g_log;  // "<id>" or "<id>:<notice>"
size_t g_bigCount = 0;
bool g_bigIntact = false;

// A null record adds no entry, so an id missing from an expected list means that no record reached
// this point for it. The two notice texts below act while their own message is being handled,
// before its entry is pushed.
void observe(int id, const void* record) {
    if (!record) return;
    std::string entry = std::to_string(id);
    if (id == 330) {
        const std::string_view n = static_cast<const pk::GS2U_GuildAfficheChanged*>(record)->notice;
        entry.append(":").append(n);
        if (n == "rewait") g_Net.waitUntilReceived(1803);
        if (n == "skip") g_Net.skipOneFrame();
    }
    if (id == 1807) {
        // Only the count and a verdict are kept, not the ids. The values wrap at 16 bits on both
        // sides: i = 4681 gives 32767, and i = 4682 gives 32774, stored as -32762.
        const auto& ids = static_cast<const pk::GS2U_CompletedTaskIDList*>(record)->taskIds;
        g_bigCount = ids.size();
        g_bigIntact = true;
        for (size_t i = 0; i < ids.size(); ++i)
            g_bigIntact = g_bigIntact && ids[i] == static_cast<int16_t>(i * 7);
    }
    g_log.push_back(entry);
}

// The copy ends with this call. A message replayed by a later deliver can therefore not rest on
// this buffer, so every test that holds messages also checks that they were kept whole. A frame
// shorter than four bytes would make substr throw.
void deliver(const std::string& frame) {
    std::string message = frame.substr(4);  // command word and body, as the connection hands it over
    DoMessage(message.data(), static_cast<int>(message.size()));
}

std::string notice(const std::string& text) {
    pk::GS2U_GuildAfficheChanged m;
    m.notice = text;
    return NetTestServer::frameOf(m);
}

// Takes the body as raw bytes, which allows ids without a message type here and bodies that do not
// parse.
std::string frameOfId(int id, const std::string& body = "") {
    return NetTestServer::frame(id, body);
}

class WaitQueue : public ::testing::Test {
protected:
    // The wait and the queue are global and outlast a test, so both are emptied before the
    // observer goes in; otherwise a leftover message could be replayed into g_log.
    void SetUp() override {
        g_log.clear();
        g_Net.waitUntilReceived(-1);
        clearMessageWaitQueue();
        g_Net.clearFrameSkipCounter();
        pk::setReceiveObserver(&observe);
    }
    void TearDown() override {
        pk::setReceiveObserver(nullptr);
        g_Net.waitUntilReceived(-1);
        g_Net.clearFrameSkipCounter();
    }
};

TEST_F(WaitQueue, EverythingHeldUntilTheAwaitedMessageThenReplayedInArrivalOrder) {
    g_Net.waitUntilReceived(221);
    deliver(notice("guild"));
    deliver(NetTestServer::frameOf(pk::LS2U_ServerInfo{}));
    // This one is held like the others but leaves no entry, hence four messages held and only
    // three listed before 221.
    deliver(frameOfId(760, "player module"));
    deliver(NetTestServer::frameOf(pk::GMRefreshAllTask{}));
    EXPECT_TRUE(g_log.empty());
    EXPECT_TRUE(g_Net.needWait());
    pk::U2GS_FriendBlessCnt cnt;
    cnt.blessCount = 3;
    deliver(NetTestServer::frameOf(cnt));
    EXPECT_EQ(g_log, (std::vector<std::string>{"330:guild", "509", "1803", "221"}));
    EXPECT_FALSE(g_Net.needWait());
    deliver(notice("after"));
    EXPECT_EQ(g_log.back(), "330:after");
}

TEST_F(WaitQueue, MapChangeReleasesTheHeldMessages) {
    g_Net.waitUntilReceived(756);
    deliver(notice("a"));
    deliver(notice("b"));
    EXPECT_TRUE(g_log.empty());
    // The map change ends the wait without an entry of its own, so the log shows just the two held
    // notices.
    deliver(frameOfId(756, std::string(12, '\0')));
    EXPECT_EQ(g_log, (std::vector<std::string>{"330:a", "330:b"}));
    EXPECT_FALSE(g_Net.needWait());
}

TEST_F(WaitQueue, AwaitedMessageFirstIsHandledAtOnce) {
    g_Net.waitUntilReceived(330);
    deliver(notice("only"));
    EXPECT_EQ(g_log, (std::vector<std::string>{"330:only"}));
    EXPECT_FALSE(g_Net.needWait());
}

TEST_F(WaitQueue, WaitCommandOfZeroOrMinusOneHoldsNothing) {
    for (int cmd : {0, -1}) {
        g_log.clear();
        g_Net.waitUntilReceived(cmd);
        EXPECT_FALSE(g_Net.needWait());
        deliver(notice("x"));
        EXPECT_EQ(g_log.size(), 1u);
    }
}

TEST_F(WaitQueue, MessagesOver32KBAreHeldWhole) {
    pk::GS2U_CompletedTaskIDList big;
    // 30000 ids of two bytes make 60000 bytes, beyond what a signed 16-bit length can count.
    for (int i = 0; i < 30000; ++i) big.taskIds.push_back(static_cast<int16_t>(i * 7));
    const std::string frame = NetTestServer::frameOf(big);
    ASSERT_GT(frame.size(), 60000u);
    g_Net.waitUntilReceived(330);
    deliver(frame);
    deliver(notice(std::string(32767, 'n')));
    ASSERT_EQ(g_log.size(), 2u);
    EXPECT_EQ(g_bigCount, 30000u);
    EXPECT_TRUE(g_bigIntact);
    // Four characters for "330:" and then the whole notice.
    EXPECT_EQ(g_log[1].size(), 4u + 32767u);
}

// The replay for 221 handles "a" and "rewait", and the latter starts a wait for 1803. The records
// behind it, 368 and 221, stay queued although 221 had already come, and go out in their old order
// once 1803 arrives.
TEST_F(WaitQueue, NewWaitDuringTheReplayHoldsTheRecordsAfterIt) {
    g_Net.waitUntilReceived(221);
    deliver(notice("a"));
    deliver(notice("rewait"));
    deliver(NetTestServer::frameOf(pk::GS2U_GuildBossUI{}));
    deliver(NetTestServer::frameOf(pk::U2GS_FriendBlessCnt{}));
    EXPECT_EQ(g_log, (std::vector<std::string>{"330:a", "330:rewait"}));
    EXPECT_EQ(g_Net.getWaitCmd(), 1803);
    deliver(NetTestServer::frameOf(pk::GMRefreshAllTask{}));
    EXPECT_EQ(g_log, (std::vector<std::string>{"330:a", "330:rewait", "368", "221", "1803"}));
}

TEST_F(WaitQueue, FrameSkipAskedDuringTheReplayDoesNotStopIt) {
    g_Net.waitUntilReceived(221);
    deliver(notice("skip"));
    deliver(notice("later"));
    deliver(NetTestServer::frameOf(pk::U2GS_FriendBlessCnt{}));
    EXPECT_EQ(g_log, (std::vector<std::string>{"330:skip", "330:later", "221"}));
    // The skip was counted once, yet "later" and 221 were still handled within the same deliver
    // call.
    EXPECT_EQ(g_Net.frameSkipCount(), 1);
}

TEST_F(WaitQueue, MalformedAndUnknownMessagesDoNotDisturbTheReplay) {
    g_Net.waitUntilReceived(221);
    deliver(frameOfId(330, "\x05"));  // a notice cut short
    deliver(frameOfId(4000));
    deliver(notice("fine"));
    deliver(NetTestServer::frameOf(pk::U2GS_FriendBlessCnt{}));
    EXPECT_EQ(g_log, (std::vector<std::string>{"330:fine", "221"}));
}

}  // namespace

}  // namespace common_net_wait_queue_test
