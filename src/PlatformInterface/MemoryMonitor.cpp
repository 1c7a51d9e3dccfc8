/*
 * Reads the memory figures from the Java side on a background thread and answers low-memory
 * questions from the last stored values. initilize() starts poll(), which repeats
 * queryMemoryState() until uninitilize() sets the stop flag, wakes the wait and joins the thread.
 */
#include "PlatformInterface/MemoryMonitor.h"

#include <chrono>

#include "android/MemoryStatus.h"
#include "common/JavaCalls.h"
#include "engine/TextureCache.h"

namespace {

constexpr auto kPollInterval = std::chrono::seconds(2000);

}  // namespace

MemoryMonitor* MemoryMonitor::sharedMemoryMonitor() {
    static MemoryMonitor* s_monitor = new MemoryMonitor();
    return s_monitor;
}

double MemoryMonitor::textureCacheMB() {
    return eng::textureCacheMemory();
}

double MemoryMonitor::availableMemory() const {
    return eng::availableMemory();
}

void MemoryMonitor::setAvailableMemory(double mb) {
    eng::setAvailableMemory(mb);
}

bool MemoryMonitor::isMemoryLackCommon() const {
    // Both limits are strict: 29 free with 91 used is short, 30 free is not. Until a first report
    // used memory is 0, so the answer is false.
    return availableMemory() < 30.0 && usedMemory() > 90.0;
}

bool MemoryMonitor::isMemoryLackEmergence() const {
    return eng::isMemoryLackEmergence();
}

void MemoryMonitor::initilize() {
    // A thread already started is kept; assigning over a joinable std::thread would end the
    // process.
    if (m_thread.joinable()) return;
    m_thread = std::thread([this] { poll(); });
}

void MemoryMonitor::uninitilize() {
    {
        // Setting the flag under the mutex keeps the wake-up from falling between poll()'s test of
        // the flag and its sleep.
        std::lock_guard<std::mutex> lock(m_pollMutex);
        m_stop.store(true);
    }
    m_pollWake.notify_all();
    // A thread cannot join itself, hence the id test.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}

void MemoryMonitor::poll() {
    m_polling.store(true);
    std::unique_lock<std::mutex> lock(m_pollMutex);
    while (!m_stop.load()) {
        // The mutex is free during the Java calls, so a stop can be flagged meanwhile.
        lock.unlock();
        queryMemoryState();
        lock.lock();
        // Woken by a stop, so it need not sit out the whole interval.
        m_pollWake.wait_for(lock, kPollInterval, [this] { return m_stop.load(); });
    }
    m_polling.store(false);
}

void MemoryMonitor::queryMemoryState() {
    const int usedKB = javacall::callInt(JAVA_SITE, javacall::kAppClass, "getUseMemoryBySelf", "()I", 0);
    m_used.store(usedKB / 1024.0);
    const long long freeKB =
        javacall::callLong(JAVA_SITE, javacall::kAppClass, "getSystemFreeMemory", "()J", 0);
    // Whole megabytes, unlike the used figure: 1536 KB free gives 1, 1536 KB used gives 1.5.
    setAvailableMemory(static_cast<double>(freeKB / 1024));
}
