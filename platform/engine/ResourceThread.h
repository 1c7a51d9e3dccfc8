#pragma once
// The engine's resource thread: background loads whose results come back to the main thread.
//
// Two workers, each first in, first out:
// - the loader runs load commands: it reads the named file (through FileUtils), calls the data
//   callback on the worker with the file's bytes (null and 0 when the file cannot be read), and
//   posts the finish callback to the main thread;
// - the callback worker, at the lowest scheduling priority, runs callback commands: a member
//   function of the target taking one text pointer, called with null. It runs only commands
//   whose name, lowered, contains "skill"; any other callback command is dropped unrun.
// Targets are retained when a command is posted and released on the main thread after its
// finish callback, so reference counts are only ever touched by the main thread. Finished
// commands wait in a completion queue drained by the director's frame (the thread schedules
// itself on the director's scheduler when a command is posted) or by drain().

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Ref.h"

namespace eng {

class ResourceThread : public Ref {
public:
    using DataCallback = std::function<void(Ref* target, const unsigned char* data, size_t size)>;
    using FinishCallback = std::function<void(Ref* target)>;
    typedef void (Ref::*SEL_TextCallback)(const char*);

    // Created on first use; main thread.
    static ResourceThread* getInstance();
    // The instance when it exists, else null (does not create it).
    static ResourceThread* peekInstance();
    // Stops both workers after their current command, drops what is queued (targets released)
    // and destroys the instance.
    static void destroyInstance();

    // Main thread. name is the file to read.
    void addLoadCommand(const std::string& name, Ref* target, DataCallback onData, FinishCallback onFinish);
    // Main thread. The callback runs on the callback worker with a null argument.
    void addCallbackCommand(const std::string& name, Ref* target, SEL_TextCallback callback,
                            FinishCallback onFinish = nullptr);

    // Main thread: runs the finish callbacks posted so far and releases their targets. Returns
    // how many commands it completed.
    size_t drain();
    // Blocks until the callback worker has nothing queued or running. Returns at once when
    // called on that worker. Any thread.
    void waitCallbackIdle();
    // Blocks until both workers are idle (tests and shutdown). Any thread but the workers.
    void waitIdle();
    // Blocks until the loader has nothing queued or running. Any thread but the workers.
    void waitLoadsIdle();
    // Commands posted and not yet drained.
    size_t pendingCount() const;
    bool isCallbackWorker() const { return std::this_thread::get_id() == m_callbackThread.get_id(); }
    // Different for every instance the process makes: a command posted to an instance whose
    // number is no longer the current one's was dropped unfinished.
    uint64_t serial() const { return m_serial; }
    // The current instance's number, 0 when there is none. Main thread.
    static uint64_t currentSerial();

    // The frame hook: drains the completion queue.
    void update(float dt) override;

private:
    ResourceThread();
    ~ResourceThread() override;

    struct Command {
        std::string name;
        Ref* target = nullptr;
        DataCallback onData;
        SEL_TextCallback callback = nullptr;
        FinishCallback onFinish;
    };

    void loaderLoop();
    void callbackLoop();
    void post(std::deque<Command>& queue, Command&& command);
    void complete(Command&& command);
    void ensureScheduled();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Command> m_loadQueue;
    std::deque<Command> m_callbackQueue;
    std::deque<Command> m_done;
    bool m_loaderBusy = false;
    bool m_callbackBusy = false;
    bool m_stop = false;
    size_t m_pending = 0;
    uint64_t m_serial = 0;
    std::thread m_loaderThread;
    std::thread m_callbackThread;
};

}  // namespace eng
