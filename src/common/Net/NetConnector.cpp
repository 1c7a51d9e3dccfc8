/*
 * Moves one connect attempt through its steps without blocking the caller. start() connects to
 * dotted IPv4 text directly or hands a name to the worker thread, and poll() later picks up the
 * answer, begins the connect and watches it until the deadline. The connector and its worker share
 * the Worker record and the current Job through shared_ptr, so either side can let go first. A
 * failed attempt ends in fail(), which closes the socket, and takeSocket() passes the descriptor
 * to the caller.
 */
#include "common/Net/NetConnector.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "common/Net/NetEnv.h"

// An abandoned job stays alive until the worker drops its own reference, so a late look-up still
// writes into valid memory.
struct NetConnector::Job {
    std::string host;
    int port = 0;
    int rc = 0;
    sockaddr_in address{};
    std::atomic<bool> done{false};  // rc and address are written before it is set
};

// The mutex guards next, stop and resolving. There is one slot and no queue: a newer job replaces
// one not yet taken.
struct NetConnector::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::shared_ptr<Job> next;
    bool stop = false;
    bool resolving = false;  // inside a look-up, which may take as long as the system likes
};

NetConnector::~NetConnector() {
    abandon();
    if (!m_worker.joinable()) return;
    bool stuck = false;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->stop = true;
        m_shared->next.reset();
        // Read under the lock the worker takes to claim a job. If it is false, the worker holds no
        // job and will see stop first, so the join is short.
        stuck = m_shared->resolving;
    }
    m_shared->wake.notify_all();
    if (stuck) {
        m_worker.detach();
    } else {
        m_worker.join();
    }
}

void NetConnector::start(const std::string& host, unsigned short port, int timeoutMs) {
    abandon();
    m_host = host;
    m_port = port;
    m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Cleared first, so that lastResolution() cannot give this host the answer of the previous
    // one.
    m_resolution = -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) == 1) {
        m_resolution = 1;
        m_resolved = address.sin_addr;
        beginConnect(address);
        return;
    }
    auto job = std::make_shared<Job>();
    job->host = host;
    job->port = port;
    m_job = job;
    m_step = Step::resolving;
    submit(job);
}

void NetConnector::submit(const std::shared_ptr<Job>& job) {
    if (!m_shared) m_shared = std::make_shared<Worker>();
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->next = job;  // a queued job of an abandoned attempt is dropped unread
        // The thread stores its own copy of the shared_ptr, which keeps the Worker alive after a
        // detach.
        if (!m_worker.joinable()) m_worker = std::thread(&NetConnector::resolveLoop, m_shared);
    }
    m_shared->wake.notify_all();
}

void NetConnector::resolveLoop(const std::shared_ptr<Worker>& worker) {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(worker->mutex);
            worker->resolving = false;
            worker->wake.wait(lock, [&] { return worker->stop || worker->next; });
            if (worker->stop) return;
            // The swap empties the slot, so no job runs twice. The look-up then runs outside the
            // lock, and submit() and the destructor need not wait for it.
            job.swap(worker->next);
            worker->resolving = true;
        }
        job->rc = domainname2addr(job->host.c_str(), job->port, &job->address);
        job->done.store(true, std::memory_order_release);
    }
}

void NetConnector::beginConnect(const sockaddr_in& address) {
    netenv::info("connect ip:%s port:%d begin", m_host.c_str(), m_port);
    switch (m_socket.StartConnect(address)) {
        case 1:
            netenv::info("connect ip:%s port:%d succ", m_host.c_str(), m_port);
            m_step = Step::connected;
            break;
        case 0:
            m_step = Step::connecting;
            break;
        default:
            fail(true);
            break;
    }
}

NetConnector::Step NetConnector::fail(bool logged) {
    if (logged) netenv::info("connect ip:%s port:%d error", m_host.c_str(), m_port);
    m_socket.Close();
    m_job.reset();
    m_step = Step::failed;
    return m_step;
}

NetConnector::Step NetConnector::poll() {
    if (m_step == Step::resolving && m_job->done.load(std::memory_order_acquire)) {
        const std::shared_ptr<Job> job = std::move(m_job);
        m_resolution = job->rc == 0 ? 1 : 0;
        m_resolved = job->address.sin_addr;
        // A name that does not resolve ends the attempt without a line, as a blocking connect does.
        if (job->rc != 0) return fail(false);
        // This may already leave the step at connecting, so the check below runs in the same call.
        beginConnect(job->address);
    }
    if (m_step == Step::connecting) {
        const int state = m_socket.PollConnect();
        if (state == 1) {
            netenv::info("connect ip:%s port:%d succ", m_host.c_str(), m_port);
            m_step = Step::connected;
        } else if (state < 0) {
            return fail(true);
        }
    }
    // Tested last, so a connect found complete in this call counts even when late: with a limit of
    // 10000 ms, a poll at 10050 ms that sees it finished returns connected.
    if (busy() && std::chrono::steady_clock::now() >= m_deadline) {
        if (m_step == Step::resolving) m_resolution = 0;
        return fail(true);
    }
    return m_step;
}

int NetConnector::lastResolution(const std::string& host, in_addr* out) const {
    if (host != m_host || m_resolution < 0) return -1;
    if (m_resolution == 1 && out) *out = m_resolved;
    return m_resolution;
}

int NetConnector::takeSocket() {
    const int fd = static_cast<int>(m_socket);
    // The assignment just replaces the number without closing it, so the descriptor now belongs to
    // the caller and a later abandon() cannot close it.
    m_socket = -1;
    m_step = Step::idle;
    return fd;
}

void NetConnector::abandon() {
    m_socket.Close();
    m_job.reset();
    m_step = Step::idle;
}
