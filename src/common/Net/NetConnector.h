#pragma once
// One connect attempt spread over main-loop frames. Dotted IPv4 text is taken at once; a host
// name is resolved on a worker thread of the connector's own. The socket then connects
// without blocking, and poll() looks at it once a frame with a zero time-out.

#include <netinet/in.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "common/Net/NetSocket.h"

class NetConnector {
public:
    enum class Step { idle, resolving, connecting, connected, failed };

    NetConnector() = default;
    // Abandons the attempt. An idle worker is joined; one stuck in a name look-up is left to
    // finish on its own, so that quitting never waits for the resolver.
    ~NetConnector();
    NetConnector(const NetConnector&) = delete;
    NetConnector& operator=(const NetConnector&) = delete;

    // Begins an attempt, abandoning any other; it fails once timeoutMs have passed.
    void start(const std::string& host, unsigned short port, int timeoutMs);
    // Carries the attempt on without waiting and says where it stands. After `connected`,
    // takeSocket() hands the descriptor over; after `failed` nothing is left open.
    Step poll();
    int takeSocket();
    // Drops the attempt: its socket is closed, a resolution under way is forgotten.
    void abandon();
    bool busy() const { return m_step == Step::resolving || m_step == Step::connecting; }
    // What the latest attempt learnt of this host: 1 resolved (out filled), 0 not resolved
    // (or not within the limit), -1 nothing known (another host, or still resolving).
    int lastResolution(const std::string& host, in_addr* out) const;

private:
    struct Job;
    struct Worker;
    void beginConnect(const sockaddr_in& address);
    Step fail(bool logged);
    void submit(const std::shared_ptr<Job>& job);
    static void resolveLoop(const std::shared_ptr<Worker>& worker);

    Step m_step = Step::idle;
    std::string m_host;
    unsigned short m_port = 0;
    std::chrono::steady_clock::time_point m_deadline;
    NetSocket m_socket{-1};
    std::shared_ptr<Job> m_job;  // the resolution this attempt waits for
    int m_resolution = -1;       // lastResolution() of m_host
    in_addr m_resolved{};

    // The resolver worker: started on the first name, it takes one job at a time. What it
    // shares with the connector lives in `Worker`, which it holds itself.
    std::shared_ptr<Worker> m_shared;
    std::thread m_worker;
};
