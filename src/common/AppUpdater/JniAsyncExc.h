#pragma once
// Queries that must run on the app's main thread (they reach the Java side through the
// engine's JNI bridge). A worker wraps its query in a JniClosure and hands it to
// JniAsyncExc::call, which blocks until the main thread's next tick() has run it; a call made
// on the main thread itself runs at once.
//
//   struct FreeSpace : UpdateTool::JniClosure {
//       long long bytes = 0;                       // the fallback answer
//       void onCall() override { bytes = ...; }    // runs on the main thread
//   } q;
//   UpdateTool::JniAsyncExc::instance()->call(&q); // from any thread
//
// The main thread drains the queue with JniAsyncExc::instance()->tick() once a frame (the
// updater facade's tick does it while an update runs).

#include <deque>

#include "support/TinyThread.h"

namespace UpdateTool {

class JniClosure {
public:
    JniClosure() = default;
    virtual ~JniClosure() = default;
    JniClosure(const JniClosure&) = delete;
    JniClosure& operator=(const JniClosure&) = delete;

    // The query itself; a subclass keeps its answer in its own members.
    virtual void onCall() = 0;

    // Runs the query on the calling thread; no lock, no wake-up.
    void immediateCall();
    // Runs the query, then marks it done and wakes its waiter.
    void call();
    // Marks the closure done without running the query (its fallback answer stands) and wakes
    // the waiter: used when the queue is dropped while someone waits.
    void release();
    // Blocks until call() or release() has happened; returns at once when it already has.
    void waitForDone();

    bool isDone();
    // False when the closure was released unrun.
    bool hasRun();

    struct _caller {
        void operator()(JniClosure* c) const { c->call(); }
    };

private:
    tthread::condition_variable mCond;
    tthread::mutex mMutex;
    bool mDone = false;
    bool mRan = false;
};

class JniAsyncExc {
public:
    // Made on the first call, which must come from the main thread: its thread counts as the
    // main thread from then on.
    static JniAsyncExc* instance();
    // The queue if it exists, else null (makes none).
    static JniAsyncExc* peek() { return mInstance; }
    // Deletes the queue; the next instance() makes a new one on the calling thread.
    static void destory();

    // On the main thread: runs the closure at once. Elsewhere: queues it and waits until the
    // main thread has run it (or the queue dropped it). Always true.
    bool call(JniClosure* closure);
    // Main thread: runs every queued closure, first queued first, then empties the queue.
    void tick();
    // Drops the queued closures without running them; their waiters are released with the
    // fallback answers of their closures.
    void clear();

    tthread::thread::id mainThreadId() const { return mMainThreadId; }
    size_t queued();

private:
    JniAsyncExc();
    ~JniAsyncExc();
    JniAsyncExc(const JniAsyncExc&) = delete;
    JniAsyncExc& operator=(const JniAsyncExc&) = delete;

    static JniAsyncExc* mInstance;
    tthread::thread::id mMainThreadId;
    tthread::mutex mMutex;
    std::deque<JniClosure*> mQueue;
};

}  // namespace UpdateTool
