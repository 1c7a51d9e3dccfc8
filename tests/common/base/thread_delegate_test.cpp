/*
 * Exercises the thread wrapper and the delegate type on small helpers. The thread tests pass a
 * pointer to shared state into plain functions and read the results after join, when the workers
 * can no longer write. The delegate tests bind member and free functions, call them through one
 * signature, and check empty, equal and ordered delegates.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>

#include "support/FastDelegate.h"
#include "support/TinyThread.h"

namespace {

// Shared by the test and its consumer thread; the fields are read and changed under lock while the
// thread runs.
struct Queue {
    tthread::mutex lock;
    tthread::condition_variable wake;
    int items = 0;
    bool stop = false;
    int consumed = 0;
};

// Takes items until stop is set and none are left. The wait releases the lock while it sleeps and
// holds it again on return, and the loop around it rechecks the state, since a wake-up alone does
// not prove there is work. Testing items before returning means a stop never drops queued items.
void consumer(void* arg) {
    auto* q = static_cast<Queue*>(arg);
    tthread::lock_guard<tthread::mutex> guard(q->lock);
    for (;;) {
        while (q->items == 0 && !q->stop) q->wake.wait(q->lock);
        if (q->items == 0 && q->stop) return;
        --q->items;
        ++q->consumed;
    }
}

TEST(TinyThread, ConsumerWokenByConditionSeesEveryItemAndStops) {
    Queue q;
    tthread::thread worker(&consumer, &q);
    EXPECT_TRUE(worker.joinable());
    EXPECT_NE(worker.get_id(), tthread::this_thread::get_id());
    for (int i = 0; i < 1000; ++i) {
        tthread::lock_guard<tthread::mutex> guard(q.lock);
        ++q.items;
        q.wake.notify_one();
    }
    {
        // Setting stop under the lock keeps it from falling between the consumer's check and its
        // sleep, where the wake-up would be lost.
        tthread::lock_guard<tthread::mutex> guard(q.lock);
        q.stop = true;
        q.wake.notify_all();
    }
    worker.join();
    EXPECT_FALSE(worker.joinable());
    EXPECT_EQ(q.consumed, 1000);
    worker.join();  // a second join is harmless
}

// Locks the same mutex twice in one thread, which a plain mutex does not allow. The increment is
// not atomic, so the count is exact only if the other thread is kept out.
void addMany(void* arg) {
    auto* counter = static_cast<std::pair<tthread::recursive_mutex*, int*>*>(arg);
    for (int i = 0; i < 10000; ++i) {
        tthread::lock_guard<tthread::recursive_mutex> outer(*counter->first);
        tthread::lock_guard<tthread::recursive_mutex> inner(*counter->first);
        ++*counter->second;
    }
}

TEST(TinyThread, RecursiveMutexReentersAndExcludesOthers) {
    tthread::recursive_mutex m;
    int value = 0;
    std::pair<tthread::recursive_mutex*, int*> arg(&m, &value);
    tthread::thread a(&addMany, &arg), b(&addMany, &arg);
    a.join();
    b.join();
    EXPECT_EQ(value, 20000);
}

// The mutex must be held on entry. Both forms return false after the timeout, the second because
// its condition is still false.
TEST(TinyThread, WaitForTimesOutWithoutNotify) {
    tthread::mutex m;
    tthread::condition_variable cv;
    tthread::lock_guard<tthread::mutex> guard(m);
    EXPECT_FALSE(cv.wait_for(m, tthread::chrono::milliseconds(5)));
    EXPECT_FALSE(cv.wait_for(m, tthread::chrono::milliseconds(5), [] { return false; }));
}

TEST(TinyThread, DefaultThreadIsNotJoinable) {
    tthread::thread t;
    EXPECT_FALSE(t.joinable());
    // Without a thread behind the object, join and detach simply return.
    t.join();
    t.detach();
    EXPECT_GE(tthread::thread::hardware_concurrency(), 1u);
}

// The two overrides give different results, so 40 for an input of 4 shows that Counter's ran,
// where Base's would give 5.
struct Base {
    virtual ~Base() = default;
    virtual int value(int x) { return x + 1; }
};
struct Counter : Base {
    int calls = 0;
    std::string last;
    // Joins its three arguments into one string, so a lost or swapped one shows: "a", 5 and true
    // give "a5t".
    void hit(const std::string& s, int n, bool b) {
        ++calls;
        last = s + std::to_string(n) + (b ? "t" : "f");
    }
    int value(int x) override { return x * 10; }
    int peek() const { return calls; }
};
struct Other {
    int twice(int x) { return 2 * x; }
};
int triple(int x) {
    return 3 * x;
}

TEST(FastDelegate, CallsMemberConstVirtualAndFreeFunctions) {
    Counter c;
    fastdelegate::FastDelegate3<void, const std::string&, int, bool> d =
        fastdelegate::MakeDelegate(&c, &Counter::hit);
    d("a", 5, true);
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(c.last, "a5t");

    // Binding through a const pointer accepts const members.
    fastdelegate::FastDelegate0<int> peek =
        fastdelegate::MakeDelegate(static_cast<const Counter*>(&c), &Counter::peek);
    EXPECT_EQ(peek(), 1);

    // Bound through the base's virtual: the override runs.
    fastdelegate::FastDelegate1<int, int> v;
    v.bind(&c, &Base::value);
    EXPECT_EQ(v(4), 40);

    fastdelegate::FastDelegate1<int, int> f = fastdelegate::MakeDelegate(&triple);
    EXPECT_EQ(f(4), 12);
}

TEST(FastDelegate, EmptyClearAndCallingEmpty) {
    fastdelegate::FastDelegate1<int, int> d;
    EXPECT_TRUE(d.empty());
    EXPECT_TRUE(!d);
    EXPECT_EQ(d(3), 0);  // an empty delegate does nothing
    Other o;
    d.bind(&o, &Other::twice);
    EXPECT_FALSE(d.empty());
    EXPECT_EQ(d(3), 6);
    d.clear();
    EXPECT_TRUE(d.empty());
    // A delegate without a return value can be called while empty too.
    fastdelegate::FastDelegate0<> nothing;
    nothing();
}

TEST(FastDelegate, EqualityAndSetMembership) {
    Other a, b;
    Counter c;
    using D = fastdelegate::FastDelegate1<int, int>;
    D a1 = fastdelegate::MakeDelegate(&a, &Other::twice);
    D a2 = fastdelegate::MakeDelegate(&a, &Other::twice);
    D b1 = fastdelegate::MakeDelegate(&b, &Other::twice);
    D cv = fastdelegate::MakeDelegate(&c, &Counter::value);
    D fr = fastdelegate::MakeDelegate(&triple);
    EXPECT_TRUE(a1 == a2);
    EXPECT_FALSE(a1 != a2);
    EXPECT_NE(a1, b1);
    EXPECT_NE(a1, cv);
    EXPECT_NE(a1, fr);
    EXPECT_NE(a1, D());
    EXPECT_EQ(D(), D());
    // The set needs a consistent order besides equality. Of six entries, a2 repeats a1 and
    // D(&triple) repeats fr, which leaves four.
    std::set<D> set{a1, a2, b1, cv, fr, D(&triple)};
    EXPECT_EQ(set.size(), 4u);
    EXPECT_EQ(set.count(a2), 1u);
}

}  // namespace
