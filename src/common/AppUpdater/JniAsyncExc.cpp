#include "common/AppUpdater/JniAsyncExc.h"

#include <algorithm>

namespace UpdateTool {

void JniClosure::immediateCall() {
    onCall();
    mRan = true;
    mDone = true;
}

void JniClosure::call() {
    onCall();
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    mRan = true;
    mDone = true;
    mCond.notify_one();
}

void JniClosure::release() {
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    mDone = true;
    mCond.notify_one();
}

void JniClosure::waitForDone() {
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    while (!mDone) mCond.wait(mMutex);
}

bool JniClosure::isDone() {
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    return mDone;
}

bool JniClosure::hasRun() {
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    return mRan;
}

JniAsyncExc* JniAsyncExc::mInstance = nullptr;

JniAsyncExc::JniAsyncExc() : mMainThreadId(tthread::this_thread::get_id()) {}

JniAsyncExc::~JniAsyncExc() {
    // A worker still waiting would never be woken otherwise.
    clear();
}

JniAsyncExc* JniAsyncExc::instance() {
    if (!mInstance) mInstance = new JniAsyncExc();
    return mInstance;
}

void JniAsyncExc::destory() {
    delete mInstance;
    mInstance = nullptr;
}

bool JniAsyncExc::call(JniClosure* closure) {
    if (!closure) return true;
    if (tthread::this_thread::get_id() == mMainThreadId) {
        closure->immediateCall();
        return true;
    }
    {
        tthread::lock_guard<tthread::mutex> lock(mMutex);
        mQueue.push_back(closure);
    }
    closure->waitForDone();
    return true;
}

void JniAsyncExc::tick() {
    // Held while the queries run: a worker queuing meanwhile is served at the next tick.
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    if (mQueue.empty()) return;
    std::for_each(mQueue.begin(), mQueue.end(), JniClosure::_caller());
    mQueue.clear();
}

void JniAsyncExc::clear() {
    std::deque<JniClosure*> dropped;
    {
        tthread::lock_guard<tthread::mutex> lock(mMutex);
        dropped.swap(mQueue);
    }
    for (JniClosure* c : dropped) c->release();
}

size_t JniAsyncExc::queued() {
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    return mQueue.size();
}

}  // namespace UpdateTool
