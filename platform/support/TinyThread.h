#pragma once
// Small portable thread, mutex and condition-variable wrappers (namespace tthread), in the
// shape the game code uses: a thread runs a plain `void (*)(void*)` entry with one argument;
// condition variables wait on the mutex itself. Built on the standard library.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tthread {

namespace chrono = std::chrono;

class mutex {
public:
    mutex() = default;
    mutex(const mutex&) = delete;
    mutex& operator=(const mutex&) = delete;

    void lock() { m_mutex.lock(); }
    bool try_lock() { return m_mutex.try_lock(); }
    void unlock() { m_mutex.unlock(); }

private:
    std::mutex m_mutex;
};

class recursive_mutex {
public:
    recursive_mutex() = default;
    recursive_mutex(const recursive_mutex&) = delete;
    recursive_mutex& operator=(const recursive_mutex&) = delete;

    void lock() { m_mutex.lock(); }
    bool try_lock() { return m_mutex.try_lock(); }
    void unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

// A lighter mutex in the original library; the same as `mutex` here.
using fast_mutex = mutex;

// Locks in the constructor, unlocks in the destructor.
template <class M>
class lock_guard {
public:
    using mutex_type = M;
    explicit lock_guard(M& m) : m_mutex(&m) { m_mutex->lock(); }
    ~lock_guard() { m_mutex->unlock(); }
    lock_guard(const lock_guard&) = delete;
    lock_guard& operator=(const lock_guard&) = delete;

private:
    M* m_mutex;
};

// wait() takes the locked mutex (tthread::mutex, recursive_mutex held once, or any
// lockable); it is unlocked while waiting and locked again before wait() returns.
class condition_variable {
public:
    condition_variable() = default;
    condition_variable(const condition_variable&) = delete;
    condition_variable& operator=(const condition_variable&) = delete;

    template <class M>
    void wait(M& m) {
        m_cond.wait(m);
    }
    template <class M, class Pred>
    void wait(M& m, Pred pred) {
        m_cond.wait(m, pred);
    }
    // False when the time ran out.
    template <class M, class Rep, class Period>
    bool wait_for(M& m, const chrono::duration<Rep, Period>& d) {
        return m_cond.wait_for(m, d) == std::cv_status::no_timeout;
    }
    // The predicate's value at the end (false: timed out with the predicate still false).
    template <class M, class Rep, class Period, class Pred>
    bool wait_for(M& m, const chrono::duration<Rep, Period>& d, Pred pred) {
        return m_cond.wait_for(m, d, pred);
    }
    void notify_one() { m_cond.notify_one(); }
    void notify_all() { m_cond.notify_all(); }

private:
    std::condition_variable_any m_cond;
};

class thread {
public:
    using id = std::thread::id;
    using native_handle_type = std::thread::native_handle_type;

    // Not a thread (joinable() is false).
    thread() = default;
    // Starts a thread that runs entry(arg).
    thread(void (*entry)(void*), void* arg);
    // Joinable threads must be joined or detached before destruction (as std::thread).
    ~thread() = default;
    thread(const thread&) = delete;
    thread& operator=(const thread&) = delete;

    bool joinable() const { return m_thread.joinable(); }
    // Waits for the thread to end; does nothing when not joinable or when called from the
    // thread itself (which would deadlock).
    void join();
    void detach();
    id get_id() const { return m_thread.get_id(); }
    native_handle_type native_handle() { return m_thread.native_handle(); }
    static unsigned hardware_concurrency();

private:
    std::thread m_thread;
};

namespace this_thread {
inline thread::id get_id() {
    return std::this_thread::get_id();
}
inline void yield() {
    std::this_thread::yield();
}
template <class Rep, class Period>
void sleep_for(const chrono::duration<Rep, Period>& d) {
    std::this_thread::sleep_for(d);
}
}  // namespace this_thread

}  // namespace tthread
