#pragma once
// The device's memory as the Java side reports it, in megabytes: how much the app uses and
// how much is free (plus what the texture cache holds at the time of the report). Sprite and
// map loading ask it whether memory is short. The values may be written by the polling
// thread while the main thread reads them; each is read and written whole.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class MemoryMonitor {
public:
    static MemoryMonitor* sharedMemoryMonitor();
    // What tests put back to stand for a device with plenty of memory.
    static constexpr double kUnreportedMB = 1024.0;

    double usedMemory() const { return m_used.load(); }
    // Kept in the engine's memory status, which the sprite loader reads too.
    double availableMemory() const;
    void setUsedMemory(double mb) { m_used.store(mb); }
    void setAvailableMemory(double mb);

    // Available below 30 and used above 90.
    bool isMemoryLackCommon() const;
    // Available minus the texture cache's current size below 30.
    bool isMemoryLackEmergence() const;

    void receivedMemoryWarning() { m_warning.store(true); }
    void cleanMemoryWarning() { m_warning.store(false); }
    bool isReceivedMemoryWarning() const { return m_warning.load(); }

    // Starts the polling thread (queries every 2000 seconds until uninitilize()). Both are
    // called on the main thread; the stop is for good, a later start ends at once.
    void initilize();
    // Stops the poll and waits for its thread, so that it never outlives what it calls.
    void uninitilize();
    bool isStopped() const { return m_stop.load(); }
    // True while the polling thread runs its loop.
    bool isPolling() const { return m_polling.load(); }

    // Asks the Java side for both figures (kilobytes) and stores them in megabytes.
    void queryMemoryState();

    // The texture cache's size in megabytes.
    static double textureCacheMB();

private:
    MemoryMonitor() = default;
    void poll();

    std::atomic<double> m_used{0.0};
    std::atomic<bool> m_warning{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_polling{false};
    // Members of the never-destroyed monitor, so a poll waiting at process exit waits on
    // something that still exists.
    std::mutex m_pollMutex;
    std::condition_variable m_pollWake;
    std::thread m_thread;
};
