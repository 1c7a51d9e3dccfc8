/*
 * Runs a callback on a worker thread with a pause after each call, one mutex guarding the thread
 * pointer and the stop flag that start, stop and run share.
 */
#include "common/HeartBeatThread.h"

CHeartBeatThread::CHeartBeatThread(Beat beat, std::chrono::milliseconds interval)
    : m_beat(beat), m_interval(interval) {}

CHeartBeatThread::~CHeartBeatThread() {
    stop();
}

void CHeartBeatThread::start() {
    tthread::lock_guard<tthread::mutex> lock(m_mutex);
    if (m_thread) return;
    m_stop = false;
    m_thread = new tthread::thread(&CHeartBeatThread::run, this);
}

void CHeartBeatThread::stop() {
    tthread::thread* thread;
    {
        tthread::lock_guard<tthread::mutex> lock(m_mutex);
        if (!m_thread) return;
        m_stop = true;
        thread = m_thread;
        m_thread = nullptr;
    }
    m_wake.notify_all();
    // Joined without the lock, because run must take m_mutex again before it can see m_stop and
    // return.
    thread->join();
    delete thread;
}

bool CHeartBeatThread::running() const {
    auto* self = const_cast<CHeartBeatThread*>(this);
    tthread::lock_guard<tthread::mutex> lock(self->m_mutex);
    return m_thread != nullptr;
}

void CHeartBeatThread::run(void* arg) {
    auto* self = static_cast<CHeartBeatThread*>(arg);
    std::unique_lock<tthread::mutex> lock(self->m_mutex);
    while (!self->m_stop) {
        lock.unlock();
        if (self->m_beat) self->m_beat();
        self->m_beats.fetch_add(1);
        lock.lock();
        // The predicate ends the wait at once if m_stop is already set, so no wake-up is lost.
        self->m_wake.wait_for(lock, self->m_interval, [self] { return self->m_stop; });
    }
}
