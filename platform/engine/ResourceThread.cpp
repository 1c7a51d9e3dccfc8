/*
 * Commands travel along a chain guarded by one mutex: post() retains the target and queues the
 * command, a worker takes it and runs its callback, complete() moves it to m_done, and drain() on
 * the main thread runs the finish callback and releases the target. m_wake tells the workers of a
 * new command or a stop; m_idle tells waiters that a worker has finished one. No command callback
 * runs while the mutex is held.
 */
#include "engine/ResourceThread.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <cctype>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"

namespace eng {

namespace {

ResourceThread* g_instance = nullptr;
// Not reset when an instance is destroyed, so the next one gets a new number. The first gets 1,
// which leaves 0 free to mean no instance.
uint64_t g_lastSerial = 0;

bool namesSkill(const std::string& name) {
    std::string lower(name);
    // The unsigned char parameter matters: tolower is undefined for negative char values, which
    // the bytes of a UTF-8 name can be.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("skill") != std::string::npos;
}

void lowerPriority() {
    sched_param param{};
    // Both policies below accept only 0 here. If both calls fail, the thread keeps its normal
    // scheduling.
    param.sched_priority = 0;
    // SCHED_IDLE is the lowest priority Linux offers; fall back to a nice value of the batch class.
    if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) != 0) {
        pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
    }
}

}  // namespace

ResourceThread* ResourceThread::getInstance() {
    if (!g_instance) g_instance = new ResourceThread();
    return g_instance;
}

ResourceThread* ResourceThread::peekInstance() {
    return g_instance;
}

uint64_t ResourceThread::currentSerial() {
    return g_instance ? g_instance->m_serial : 0;
}

void ResourceThread::destroyInstance() {
    if (!g_instance) return;
    ResourceThread* t = g_instance;
    // Cleared before the release, so code reached from the destructor finds no current instance.
    g_instance = nullptr;
    t->release();
}

ResourceThread::ResourceThread() : m_serial(++g_lastSerial) {
    m_loaderThread = std::thread(&ResourceThread::loaderLoop, this);
    m_callbackThread = std::thread(&ResourceThread::callbackLoop, this);
}

ResourceThread::~ResourceThread() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    // Both workers must have ended before the queues are emptied below without the lock.
    if (m_loaderThread.joinable()) m_loaderThread.join();
    if (m_callbackThread.joinable()) m_callbackThread.join();
    // Nothing runs any more: whatever is left is dropped, its targets released here.
    for (auto* queue : {&m_loadQueue, &m_callbackQueue, &m_done}) {
        for (Command& c : *queue) {
            if (c.target) c.target->release();
        }
        queue->clear();
    }
    if (Director* d = Director::getInstance()) {
        if (Scheduler* s = d->getScheduler()) s->unscheduleUpdateForTarget(this);
    }
}

void ResourceThread::ensureScheduled() {
    Director* d = Director::getInstance();
    Scheduler* s = d ? d->getScheduler() : nullptr;
    if (s && !s->isUpdateScheduled(this)) s->scheduleUpdateForTarget(this, kPrioritySystem, false);
}

void ResourceThread::post(std::deque<Command>& queue, Command&& command) {
    if (command.target) command.target->retain();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        queue.push_back(std::move(command));
        ++m_pending;
    }
    // Both workers wait on m_wake. Notifying one could wake the worker whose queue is empty and
    // leave the command lying.
    m_wake.notify_all();
    ensureScheduled();
}

void ResourceThread::addLoadCommand(const std::string& name, Ref* target, DataCallback onData,
                                    FinishCallback onFinish) {
    Command c;
    c.name = name;
    c.target = target;
    c.onData = std::move(onData);
    c.onFinish = std::move(onFinish);
    post(m_loadQueue, std::move(c));
}

void ResourceThread::addCallbackCommand(const std::string& name, Ref* target, SEL_TextCallback callback,
                                        FinishCallback onFinish) {
    Command c;
    c.name = name;
    c.target = target;
    c.callback = callback;
    c.onFinish = std::move(onFinish);
    post(m_callbackQueue, std::move(c));
}

void ResourceThread::complete(Command&& command) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_done.push_back(std::move(command));
}

void ResourceThread::loaderLoop() {
    for (;;) {
        Command c;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_loadQueue.empty(); });
            // The stop is tested before the queue is touched, so commands still waiting are left
            // for the destructor.
            if (m_stop) return;
            c = std::move(m_loadQueue.front());
            m_loadQueue.pop_front();
            m_loaderBusy = true;
        }
        if (c.onData) {
            std::vector<unsigned char> bytes;
            bool ok = FileUtils::getInstance()->getFileBytes(c.name, bytes);
            // The buffer lives only until this block ends, so the callback must copy what it wants
            // to keep.
            c.onData(c.target, ok ? bytes.data() : nullptr, ok ? bytes.size() : 0);
        }
        // Done before the busy flag falls: once a waiter sees the loader idle, the command is
        // already in m_done for drain().
        complete(std::move(c));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_loaderBusy = false;
        }
        m_idle.notify_all();
    }
}

void ResourceThread::callbackLoop() {
    lowerPriority();
    for (;;) {
        Command c;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_callbackQueue.empty(); });
            if (m_stop) return;
            c = std::move(m_callbackQueue.front());
            m_callbackQueue.pop_front();
            m_callbackBusy = true;
        }
        // "SkillFire" passes the test, "hero" does not. A command that is not run still goes to
        // complete(), so its finish callback is called and its target released.
        if (c.target && c.callback && namesSkill(c.name)) (c.target->*c.callback)(nullptr);
        complete(std::move(c));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_callbackBusy = false;
        }
        m_idle.notify_all();
    }
}

size_t ResourceThread::drain() {
    std::deque<Command> done;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // With the list swapped out, finish callbacks run unlocked and may post new commands.
        // Whatever completes meanwhile waits for the next drain.
        done.swap(m_done);
        m_pending -= done.size();
    }
    for (Command& c : done) {
        if (c.onFinish) c.onFinish(c.target);
        if (c.target) c.target->release();
    }
    return done.size();
}

void ResourceThread::update(float) {
    drain();
}

void ResourceThread::waitCallbackIdle() {
    // The busy flag is set for the very command that is calling, so the wait would not end.
    if (isCallbackWorker()) return;
    std::unique_lock<std::mutex> lock(m_mutex);
    // The queue is already empty while its last command runs, hence the busy flag. Finish
    // callbacks may still be waiting in m_done afterwards.
    m_idle.wait(lock, [this] { return m_stop || (m_callbackQueue.empty() && !m_callbackBusy); });
}

void ResourceThread::waitIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] {
        return m_stop || (m_callbackQueue.empty() && !m_callbackBusy && m_loadQueue.empty() && !m_loaderBusy);
    });
}

void ResourceThread::waitLoadsIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_stop || (m_loadQueue.empty() && !m_loaderBusy); });
}

size_t ResourceThread::pendingCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending;
}

}  // namespace eng
