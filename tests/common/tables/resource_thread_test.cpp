/*
 * Queues jobs on the ResourceThread singleton and checks which thread runs each part. A job runs
 * on a worker, then its completion waits until the main thread calls drain(), directly or through
 * the Director's frame; the target stays retained in between. Tests call waitIdle() before reading
 * what a worker wrote. The last tests check that a reload of the data strings waits for a running
 * job and that concurrent first loads see the full pool.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TableFixture.h"
#include "common/LocaledDataStr.h"
#include "engine/Director.h"
#include "engine/ResourceThread.h"

namespace {

// A job target that records what ran where.
class Recorder : public eng::Ref {
public:
    void onJob(const char* arg) {
        std::lock_guard<std::mutex> lock(mutex);
        argWasNull = arg == nullptr;
        ranOn = std::this_thread::get_id();
        order->push_back(name);
        if (gate) gate->wait();
    }

    // Holds a job on the worker until the test lets it go. The open flag keeps a release that
    // comes before the wait from being lost, and guards against spurious wakeups.
    struct Gate {
        std::mutex m;
        std::condition_variable cv;
        bool open = false;
        void wait() {
            std::unique_lock<std::mutex> lock(m);
            cv.wait(lock, [this] { return open; });
        }
        void release() {
            std::lock_guard<std::mutex> lock(m);
            open = true;
            cv.notify_all();
        }
    };

    std::string name;
    // Must be set before the job is queued, as onJob uses it unchecked; gate may stay null.
    std::vector<std::string>* order = nullptr;
    Gate* gate = nullptr;
    std::mutex mutex;
    bool argWasNull = false;
    std::thread::id ranOn;
};

// The cast drops the Recorder type from the member pointer, so it may be queued only with a target
// that really is a Recorder.
const auto kOnJob = static_cast<eng::ResourceThread::SEL_TextCallback>(&Recorder::onJob);

class ResourceThreadTest : public TableFixture {
protected:
    // The thread is a singleton, so it is destroyed after each test, before the fixture's own
    // teardown, to keep jobs and completions from reaching the next test.
    void TearDown() override {
        eng::ResourceThread::destroyInstance();
        TableFixture::TearDown();
    }
};

TEST_F(ResourceThreadTest, CallbackJobsRunInOrderAndOnlyForSkillNames) {
    auto* t = eng::ResourceThread::getInstance();
    std::vector<std::string> order;
    Recorder a, b, c;
    a.name = "a", b.name = "b", c.name = "c";
    for (Recorder* r : {&a, &b, &c}) r->order = &order;
    std::vector<std::string> finished;
    auto finish = [&](eng::Ref* target) { finished.push_back(static_cast<Recorder*>(target)->name); };
    t->addCallbackCommand("SkillLoad", &a, kOnJob, finish);
    t->addCallbackCommand("items", &b, kOnJob, finish);  // dropped unrun
    t->addCallbackCommand("skill", &c, kOnJob, finish);
    // The worker may have run the job by now. The count is still 2 only because the reference is
    // held until drain(); a release on the worker would make this check a race.
    EXPECT_EQ(a.getReferenceCount(), 2u);  // retained while queued
    t->waitIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(a.argWasNull);
    EXPECT_NE(a.ranOn, std::this_thread::get_id());
    EXPECT_TRUE(finished.empty());  // only the main thread finishes, when it drains
    // The dropped "items" job counts as well: it still gets its completion and gives back its
    // reference, though its callback never ran.
    EXPECT_EQ(t->pendingCount(), 3u);
    EXPECT_EQ(t->drain(), 3u);
    EXPECT_EQ(finished, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(a.getReferenceCount(), 1u);
    EXPECT_EQ(b.getReferenceCount(), 1u);
    EXPECT_EQ(t->pendingCount(), 0u);
}

TEST_F(ResourceThreadTest, LoadCommandHandsTheFileBytesToTheWorker) {
    ASSERT_TRUE(tw::writeFile(dir.path() + "/Sprite/a.bin", "payload"));
    auto* t = eng::ResourceThread::getInstance();
    Recorder target;
    // "unset" tells a callback that never ran from one called with size 0. For a file that does
    // not exist the callback still runs, with null data.
    std::string seen, missing = "unset";
    std::thread::id worker;
    bool finishedOnMain = false;
    t->addLoadCommand(
        "Sprite/a.bin", &target,
        [&](eng::Ref*, const unsigned char* data, size_t size) {
            seen.assign(reinterpret_cast<const char*>(data), size);
            worker = std::this_thread::get_id();
        },
        [&](eng::Ref* r) { finishedOnMain = r == &target && std::this_thread::get_id() != worker; });
    t->addLoadCommand(
        "Sprite/none.bin", &target,
        [&](eng::Ref*, const unsigned char* data, size_t size) {
            missing = data ? "data" : std::to_string(size);
        },
        nullptr);
    t->waitIdle();
    t->drain();
    EXPECT_EQ(seen, "payload");
    EXPECT_EQ(missing, "0");
    EXPECT_TRUE(finishedOnMain);
    EXPECT_EQ(target.getReferenceCount(), 1u);
}

TEST_F(ResourceThreadTest, TheDirectorsFrameDrainsCompletions) {
    auto* t = eng::ResourceThread::getInstance();
    Recorder r;
    std::vector<std::string> order;
    r.order = &order;
    int finished = 0;
    t->addCallbackCommand("skill", &r, kOnJob, [&](eng::Ref*) { ++finished; });
    t->waitIdle();
    eng::Director::getInstance()->mainLoop(0.025f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(t->pendingCount(), 0u);
}

TEST_F(ResourceThreadTest, WaitCallbackIdleWaitsForTheRunningJob) {
    auto* t = eng::ResourceThread::getInstance();
    Recorder::Gate gate;
    Recorder r;
    std::vector<std::string> order;
    r.order = &order;
    r.gate = &gate;
    r.name = "slow";
    t->addCallbackCommand("skill", &r, kOnJob);
    std::atomic<bool> waited{false};
    std::thread waiter([&] {
        t->waitCallbackIdle();
        waited = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Must not become an ASSERT: leaving the test here would destroy a joinable std::thread, which
    // terminates the program. The gate also has to be released before the join, or both threads
    // wait forever.
    EXPECT_FALSE(waited.load());
    gate.release();
    waiter.join();
    EXPECT_TRUE(waited.load());
    t->drain();
}

}  // namespace

namespace {

// A reload of the data strings must not replace the pool under a table load that is running
// on the callback worker.
TEST_F(ResourceThreadTest, DataStringReloadWaitsForTheBackgroundLoads) {
    ASSERT_TRUE(tw::writeDataStringPool(dir.path(), "", {"a"}));
    auto* t = eng::ResourceThread::getInstance();
    Recorder::Gate gate;
    Recorder r;
    std::vector<std::string> order;
    r.order = &order;
    r.gate = &gate;
    t->addCallbackCommand("skill", &r, kOnJob);
    std::atomic<bool> reloaded{false};
    // The reload needs its own thread because it blocks until the job ends, and the job ends only
    // after this thread releases the gate.
    std::thread reloader([&] {
        _ReloadLocaledDataStr();
        reloaded = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(reloaded.load());
    gate.release();
    reloader.join();
    EXPECT_TRUE(reloaded.load());
    EXPECT_EQ(_GetLocaledDataStr()->size(), 1u);
    t->drain();
}

// Threads that load their first groups at once all see the whole pool.
TEST_F(ResourceThreadTest, FirstPoolLoadIsSeenWholeByEveryThread) {
    std::vector<std::string> strings;
    // The large pool makes the load long enough for the threads to overlap. A thread that saw a
    // partly filled pool would find fewer than 20000 strings and not be counted.
    for (int i = 0; i < 20000; ++i) strings.push_back("text " + std::to_string(i));
    ASSERT_TRUE(tw::writeDataStringPool(dir.path(), "", strings));
    std::atomic<int> whole{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            if (_GetLocaledDataStr()->size() == 20000u) ++whole;
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(whole.load(), 8);
}

}  // namespace
