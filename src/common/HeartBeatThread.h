#pragma once
// The heartbeat thread that keeps the game-server connection alive while the app is in the
// background. One joinable thread: started on the background entry, woken and joined on the
// foreground entry and at exit, so no thread outlives the period that started it.

#include <atomic>
#include <chrono>

#include "support/TinyThread.h"

class CHeartBeatThread {
public:
    using Beat = void (*)();

    // `beat` is called at once on start and then once per interval while running.
    explicit CHeartBeatThread(Beat beat, std::chrono::milliseconds interval = std::chrono::seconds(20));
    ~CHeartBeatThread();
    CHeartBeatThread(const CHeartBeatThread&) = delete;
    CHeartBeatThread& operator=(const CHeartBeatThread&) = delete;

    // Starts the thread unless it runs already.
    void start();
    // Wakes the thread and waits for it to end; does nothing when it does not run.
    void stop();
    bool running() const;

    void setInterval(std::chrono::milliseconds interval) { m_interval = interval; }
    // How many times the thread has called `beat` since construction.
    unsigned beatCount() const { return m_beats.load(); }

    // The thread's body (the argument is the CHeartBeatThread).
    static void run(void* self);

private:
    Beat m_beat;
    std::chrono::milliseconds m_interval;
    tthread::mutex m_mutex;
    tthread::condition_variable m_wake;
    tthread::thread* m_thread = nullptr;
    bool m_stop = false;
    std::atomic<unsigned> m_beats{0};
};
