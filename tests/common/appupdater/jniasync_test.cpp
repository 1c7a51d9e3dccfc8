#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "common/AppUpdater/JniAsyncExc.h"
#include "support/WaitFor.h"

using UpdateTool::JniAsyncExc;
using UpdateTool::JniClosure;

namespace {

// Records the thread it ran on and its place in a shared order.
struct Query : JniClosure {
    explicit Query(int tag, std::vector<int>* order = nullptr, std::mutex* m = nullptr)
        : tag(tag), order(order), orderMutex(m) {}
    void onCall() override {
        ranOn = std::this_thread::get_id();
        answer = tag * 10;
        if (order) {
            std::lock_guard<std::mutex> lock(*orderMutex);
            order->push_back(tag);
        }
    }
    int tag;
    int answer = -1;  // fallback
    std::thread::id ranOn;
    std::vector<int>* order;
    std::mutex* orderMutex;
};

using testsupport::waitFor;

class JniAsyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        JniAsyncExc::destory();
        q = JniAsyncExc::instance();
    }
    void TearDown() override { JniAsyncExc::destory(); }
    JniAsyncExc* q = nullptr;
};

}  // namespace

TEST_F(JniAsyncTest, MainThreadCallsRunAtOnceAndLeaveTheQueueAlone) {
    Query a(4);
    EXPECT_TRUE(q->call(&a));
    EXPECT_EQ(a.answer, 40);
    EXPECT_EQ(a.ranOn, std::this_thread::get_id());
    EXPECT_TRUE(a.isDone());
    EXPECT_EQ(q->queued(), 0u);
    q->tick();        // empty: nothing happens
    a.waitForDone();  // already done: returns at once
}

TEST_F(JniAsyncTest, WorkerCallsRunOnTheMainThreadInQueueOrderAtTheNextTick) {
    const std::thread::id mainId = std::this_thread::get_id();
    std::vector<int> order;
    std::mutex orderMutex;
    Query first(1, &order, &orderMutex), second(2, &order, &orderMutex), third(3, &order, &orderMutex);
    std::atomic<int> returned{0};

    std::thread w1([&] {
        q->call(&first);
        ++returned;
    });
    ASSERT_TRUE(waitFor([&] { return q->queued() == 1; }));
    std::thread w2([&] {
        q->call(&second);
        ++returned;
    });
    ASSERT_TRUE(waitFor([&] { return q->queued() == 2; }));

    // Nothing runs before the main thread ticks.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(returned.load(), 0);
    EXPECT_EQ(first.answer, -1);

    q->tick();
    w1.join();
    w2.join();
    EXPECT_EQ(returned.load(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(first.ranOn, mainId);
    EXPECT_EQ(second.ranOn, mainId);
    EXPECT_EQ(first.answer, 10);
    EXPECT_EQ(q->queued(), 0u);

    // A later call waits for the next tick again.
    std::thread w3([&] { q->call(&third); });
    ASSERT_TRUE(waitFor([&] { return q->queued() == 1; }));
    q->tick();
    w3.join();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(JniAsyncTest, ManyWorkersAreAllServedOnTheMainThread) {
    const std::thread::id mainId = std::this_thread::get_id();
    constexpr int kWorkers = 8;
    std::vector<std::unique_ptr<Query>> queries;
    for (int i = 0; i < kWorkers; ++i) queries.push_back(std::make_unique<Query>(i));
    std::atomic<int> done{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < kWorkers; ++i)
        workers.emplace_back([&, i] {
            for (int round = 0; round < 1; ++round) q->call(queries[static_cast<size_t>(i)].get());
            ++done;
        });
    ASSERT_TRUE(waitFor([&] {
        q->tick();
        return done.load() == kWorkers;
    }));
    for (auto& t : workers) t.join();
    for (auto& qu : queries) {
        EXPECT_EQ(qu->ranOn, mainId);
        EXPECT_EQ(qu->answer, qu->tag * 10);
        EXPECT_TRUE(qu->hasRun());
    }
}

TEST_F(JniAsyncTest, DroppingTheQueueReleasesWaitersWithTheirFallbackAnswers) {
    Query a(5);
    std::atomic<bool> back{false};
    std::thread w([&] {
        q->call(&a);
        back = true;
    });
    ASSERT_TRUE(waitFor([&] { return q->queued() == 1; }));
    JniAsyncExc::destory();
    w.join();
    EXPECT_TRUE(back.load());
    EXPECT_EQ(a.answer, -1);
    EXPECT_TRUE(a.isDone());
    EXPECT_FALSE(a.hasRun());

    // The next instance() belongs to the thread that makes it.
    std::thread::id madeOn;
    std::thread other([&] {
        JniAsyncExc::instance();
        madeOn = std::this_thread::get_id();
    });
    other.join();
    ASSERT_NE(JniAsyncExc::peek(), nullptr);
    EXPECT_EQ(JniAsyncExc::peek()->mainThreadId(), madeOn);
}
