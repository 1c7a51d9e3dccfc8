/*
 * Accepts connections on a loopback socket and gives each a worker thread, which reads one
 * request, records it, looks up the scripted response and sends it. start() opens the socket and
 * the accept thread; stop() wakes that thread and the workers that are waiting, joins them all and
 * closes the descriptors. Routes, recorded requests, the worker list, the answer count and the
 * held flag are guarded by m_mutex, and m_changed wakes those waiting on them or on the stop. The
 * stop flag and the concurrency counters are atomic and need no lock.
 */
#include "support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

namespace testsupport {

namespace {

// A connection that sends this much without ending its headers is closed unanswered.
constexpr size_t kMaxHeaderBytes = 64 * 1024;
// A larger declared length is cut down to this, which bounds the recorded body.
constexpr size_t kMaxBodyBytes = 16 * 1024 * 1024;

const char* reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 206:
            return "Partial Content";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 307:
            return "Temporary Redirect";
        case 404:
            return "Not Found";
        case 416:
            return "Range Not Satisfiable";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a peer that has gone
// away into a false result; otherwise SIGPIPE could end the test process.
bool sendAll(int fd, const std::string& data) {
    size_t off = 0;
    while (off < data.size()) {
        ssize_t n = ::send(fd, data.data() + off, data.size() - off, MSG_NOSIGNAL);
        if (n <= 0) return false;
        off += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

HttpTestServer::Response HttpTestServer::answer(int status, const std::string& body) {
    Response r;
    r.status = status;
    r.body = body;
    return r;
}

HttpTestServer::Response HttpTestServer::file(const std::string& body) {
    Response r;
    r.status = 200;
    r.body = body;
    r.ranges = true;
    return r;
}

HttpTestServer::Response HttpTestServer::redirect(const std::string& location, int status) {
    Response r;
    r.status = status;
    r.body = "moved";
    r.headers.push_back({"Location", location});
    return r;
}

HttpTestServer::HttpTestServer() {}

HttpTestServer::~HttpTestServer() {
    stop();
}

void HttpTestServer::route(const std::string& path, const Response& response) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Setting a path again replaces its response; a request already being answered keeps the copy
    // it took.
    m_routes[path] = response;
}

bool HttpTestServer::start() {
    if (m_listenFd >= 0) return true;
    // The accept thread polls without a timeout, and a byte in this pipe is how stop() wakes it.
    if (::pipe(m_wakePipe) != 0) return false;
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname below reads back the number for url(). The socket
    // already listens when start() returns, so early connections queue up.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listenFd, 16) != 0 ||
        ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    m_port = ntohs(addr.sin_port);
    // Cleared before the thread starts, because acceptLoop returns once it sees the flag; this
    // lets a stopped server start again.
    m_stopping = false;
    m_acceptThread = std::thread(&HttpTestServer::acceptLoop, this);
    return true;
}

void HttpTestServer::stop() {
    // Makes a second call do nothing, as when the destructor follows an explicit stop().
    if (m_listenFd < 0) return;
    m_stopping = true;
    {
        // The flag is set before the lock is taken, so a waiter either sees it when checking its
        // condition or is already asleep and gets the notification. Without the lock the wake-up
        // could fall between the two.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_changed.notify_all();
    }
    char b = 1;
    (void)!::write(m_wakePipe[1], &b, 1);
    // The accept thread is joined first, so no worker can be added once the list is taken.
    if (m_acceptThread.joinable()) m_acceptThread.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The threads are moved out and joined without the lock, since workers need it to finish;
        // joining under it would deadlock.
        workers.swap(m_workers);
    }
    for (auto& t : workers) t.join();
    ::close(m_listenFd);
    ::close(m_wakePipe[0]);
    ::close(m_wakePipe[1]);
    m_listenFd = -1;
    m_wakePipe[0] = m_wakePipe[1] = -1;
}

std::string HttpTestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<HttpTestServer::Request> HttpTestServer::requests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

bool HttpTestServer::waitForRequests(size_t n, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counts from the server's construction on, so it returns at once if n requests have already
    // come in.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_requests.size() >= n; });
}

bool HttpTestServer::waitForAnswers(size_t n, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_answers >= n; });
}

void HttpTestServer::releaseHeld() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_heldReleased = true;
    m_changed.notify_all();
}

void HttpTestServer::holdAgain() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_heldReleased = false;
}

// True when the full time has passed, false when the server began to stop. wait_for returns the
// value of the condition, hence the negation. The mutex is free during the wait, so other workers
// go on.
bool HttpTestServer::sleepUnlessStopped(int ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return !m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_stopping.load(); });
}

void HttpTestServer::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{m_listenFd, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // Stopping wins over a connection that is ready at the same moment.
        if (m_stopping || (fds[1].revents & POLLIN)) return;
        if (!(fds[0].revents & POLLIN)) continue;
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Finished workers stay in the list until stop() joins them.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_workers.emplace_back(&HttpTestServer::serve, this, fd);
    }
}

// Takes one connection from first byte to close: headers, body, recording and routing, scripted
// waits, range, answer, count. Request and response are local copies, so the lock is not held
// while sending or receiving.
void HttpTestServer::serve(int fd) {
    // After five seconds of silence recv fails and is treated like a closed connection, so a mute
    // client cannot block the join in stop() for good.
    timeval tv{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);

    std::string data;
    size_t headerEnd = std::string::npos;
    char buf[4096];
    // The blank line may arrive split over two reads, so the whole buffer is searched each time;
    // what follows it is the start of the body.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos && data.size() < kMaxHeaderBytes) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) {
            ::close(fd);
            return;
        }
        data.append(buf, static_cast<size_t>(n));
    }
    if (headerEnd == std::string::npos) {
        ::close(fd);
        return;
    }

    Request req;
    {
        std::string head = data.substr(0, headerEnd);
        size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        size_t sp1 = first.find(' ');
        // "GET /a?b=1 HTTP/1.1" gives the method GET and the target "/a?b=1". With fewer than two
        // spaces both stay empty.
        size_t sp2 = first.find(' ', sp1 == std::string::npos ? 0 : sp1 + 1);
        if (sp1 != std::string::npos && sp2 != std::string::npos) {
            req.method = first.substr(0, sp1);
            req.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
        }
        size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            size_t e = head.find("\r\n", pos);
            if (e == std::string::npos) e = head.size();
            std::string line = head.substr(pos, e - pos);
            size_t colon = line.find(':');
            // Splits at the first colon, so "Host: localhost:80" keeps its port. A repeated header
            // overwrites the earlier value.
            if (colon != std::string::npos)
                req.headers[lower(trim(line.substr(0, colon)))] = trim(line.substr(colon + 1));
            pos = e + 2;
        }
    }
    size_t length = 0;
    if (auto it = req.headers.find("content-length"); it != req.headers.end()) {
        length = std::min(static_cast<size_t>(std::strtoull(it->second.c_str(), nullptr, 10)), kMaxBodyBytes);
    }
    // A client that asks for this may hold its body back until the interim answer comes, so it
    // goes out before the body is read.
    if (auto it = req.headers.find("expect");
        it != req.headers.end() && lower(it->second) == "100-continue") {
        sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");
    }
    req.body = data.substr(headerEnd + 4);
    while (req.body.size() < length) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        // A body that breaks off is still recorded, as far as it arrived.
        if (n <= 0) break;
        req.body.append(buf, static_cast<size_t>(n));
    }
    if (req.body.size() > length) req.body.resize(length);

    Response resp;
    {
        // Recorded before any delay or hold, so a test can wait for a request whose answer is
        // still being kept back.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(req);
        m_changed.notify_all();
        // The query plays no part in routing: "GET /file?x=1" tries the route "GET /file", then
        // "/file".
        std::string path = req.target.substr(0, req.target.find('?'));
        auto it = m_routes.find(req.method + " " + path);
        if (it == m_routes.end()) it = m_routes.find(path);
        if (it != m_routes.end()) {
            resp = it->second;
        } else {
            resp.status = 404;
            resp.body = "not found";
        }
    }
    int now = ++m_concurrent;
    int seen = m_maxConcurrent.load();
    // A failed exchange reloads seen, so the loop ends once the stored maximum is at least now,
    // whichever thread put it there.
    while (now > seen && !m_maxConcurrent.compare_exchange_weak(seen, now)) {
    }

    bool answered = false;
    // False means the server is stopping; then nothing is sent and the connection is just closed.
    bool waited = resp.delayMs <= 0 || sleepUnlessStopped(resp.delayMs);
    if (waited && resp.held) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_heldReleased || m_stopping.load(); });
        waited = !m_stopping;
    }
    // Counted down before the answer goes out, so that a client's next request never
    // overlaps this one in the count.
    --m_concurrent;
    if (waited && (resp.ranges || resp.honourRange) && resp.status == 200) {
        auto it = req.headers.find("range");
        if (it != req.headers.end() && it->second.rfind("bytes=", 0) == 0) {
            std::string spec = it->second.substr(6);
            size_t dash = spec.find('-');
            const size_t size = resp.body.size();
            char* end = nullptr;
            unsigned long long first = std::strtoull(spec.c_str(), &end, 10);
            // An open range ends at the last byte: for a body of 10, "bytes=4-" gives 4 to 9, six
            // bytes. "bytes=2-50" is cut to 2 to 9, and "bytes=10-" gets 416.
            unsigned long long last = size == 0 ? 0 : size - 1;
            if (dash != std::string::npos && dash + 1 < spec.size())
                last = std::strtoull(spec.c_str() + dash + 1, nullptr, 10);
            // An empty body refuses every range, since first is never below a size of 0.
            if (dash == std::string::npos || end == spec.c_str() || first >= size || last < first) {
                resp.status = 416;
                resp.headers.push_back({"Content-Range", "bytes */" + std::to_string(size)});
                resp.body.clear();
            } else {
                if (last >= size) last = size - 1;
                resp.status = 206;
                resp.headers.push_back({"Content-Range", "bytes " + std::to_string(first) + "-" +
                                                             std::to_string(last) + "/" +
                                                             std::to_string(size)});
                resp.body = resp.body.substr(first, last - first + 1);
            }
        }
    }
    if (waited) {
        // Content-Length names the whole body though only cutAfter bytes follow, so the client can
        // tell the transfer broke off. Such an answer is not counted for waitForAnswers.
        if (!resp.closeWithoutAnswer && resp.cutAfter >= 0) {
            std::string out =
                "HTTP/1.1 " + std::to_string(resp.status) + " " + reasonPhrase(resp.status) + "\r\n";
            for (const auto& [name, value] : resp.headers) out += name + ": " + value + "\r\n";
            out += "Content-Length: " + std::to_string(resp.body.size()) + "\r\n";
            out += "Connection: close\r\n\r\n";
            out += resp.body.substr(0, static_cast<size_t>(resp.cutAfter));
            sendAll(fd, out);
            if (resp.stallMs > 0) sleepUnlessStopped(resp.stallMs);
        } else if (!resp.closeWithoutAnswer) {
            std::string out =
                "HTTP/1.1 " + std::to_string(resp.status) + " " + reasonPhrase(resp.status) + "\r\n";
            for (const auto& [name, value] : resp.headers) out += name + ": " + value + "\r\n";
            if (resp.sendLength) out += "Content-Length: " + std::to_string(resp.body.size()) + "\r\n";
            out += "Connection: close\r\n\r\n";
            // HEAD gets the headers, with the length of the body it would have had, and no body.
            if (req.method != "HEAD") {
                if (resp.stallMs > 0) {
                    // With stallAfterBytes at 0 only the headers go out before the pause; a value
                    // past the end sends the whole body first.
                    const size_t head = std::min(resp.stallAfterBytes, resp.body.size());
                    out += resp.body.substr(0, head);
                    answered = sendAll(fd, out) && sleepUnlessStopped(resp.stallMs) &&
                               sendAll(fd, resp.body.substr(head));
                    // Already sent above; emptied so that the send below does not repeat it.
                    out.clear();
                } else {
                    out += resp.body;
                }
            }
            if (!out.empty()) answered = sendAll(fd, out);
        }
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
    // Counted after the close, so when waitForAnswers returns, the server is done with those
    // connections.
    if (answered) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_answers;
        m_changed.notify_all();
    }
}

int unusedLocalPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind picks a free one. The socket never listens.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    int port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

}  // namespace testsupport
