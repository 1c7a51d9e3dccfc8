/*
 * Forwards to std::thread, with guards where the standard join and detach would throw.
 */
#include "support/TinyThread.h"

namespace tthread {

thread::thread(void (*entry)(void*), void* arg) {
    if (entry != nullptr) m_thread = std::thread(entry, arg);
}

void thread::join() {
    if (!m_thread.joinable() || m_thread.get_id() == std::this_thread::get_id()) return;
    m_thread.join();
}

void thread::detach() {
    if (m_thread.joinable()) m_thread.detach();
}

unsigned thread::hardware_concurrency() {
    unsigned n = std::thread::hardware_concurrency();
    // The standard returns 0 when the count is unknown; callers get at least 1.
    return n == 0 ? 1 : n;
}

}  // namespace tthread
