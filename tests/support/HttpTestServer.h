#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 (port chosen by the system) for tests: it answers
// scripted responses by path, one request per connection, and records what it was asked.
//
//   testsupport::HttpTestServer server;
//   server.route("/hello", HttpTestServer::answer(200, "hi"));
//   server.start();
//   std::string url = server.url("/hello");

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

class HttpTestServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        int delayMs = 0;         // wait before answering (ends early when the server stops)
        bool held = false;       // wait before answering until releaseHeld() (or stop)
        bool sendLength = true;  // false: no Content-Length, the body ends with the connection
        bool closeWithoutAnswer = false;
        // Honour "Range: bytes=a-b" / "bytes=a-" on a 200 answer: 206 with Content-Range, 416
        // when the start lies past the body. Off: the whole body with the status as set.
        bool ranges = false;
        bool honourRange = false;  // the same as ranges
        // Without cutAfter: after the head and the first stallAfterBytes bytes of the body, waits
        // stallMs before the rest (ends early when the server stops); HEAD answers are not held.
        // With cutAfter >= 0: sends only that many bytes of the body, waits stallMs and closes
        // the connection (a transfer cut short or stalled).
        int stallMs = 0;
        size_t stallAfterBytes = 0;
        long cutAfter = -1;
    };
    // A body served with range support.
    static Response file(const std::string& body);
    // A plain answer.
    static Response answer(int status, const std::string& body);
    // A redirect answer to a location.
    static Response redirect(const std::string& location, int status = 302);

    struct Request {
        std::string method;
        std::string target;                          // path and query as sent
        std::map<std::string, std::string> headers;  // names lower-cased
        std::string body;
    };

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Paths without a route get 404. Routes may be set before or after start. A route given
    // as "<METHOD> <path>" (e.g. "GET /file") serves only that method and wins over the plain
    // path.
    void route(const std::string& path, const Response& response);
    // Binds and starts serving; false when the socket cannot be made.
    bool start();
    void stop();

    int port() const { return m_port; }
    std::string url(const std::string& path) const;

    // Requests received so far, in arrival order.
    std::vector<Request> requests();
    // Waits until at least n requests have arrived; false after timeoutMs.
    bool waitForRequests(size_t n, int timeoutMs = 5000);
    // Waits until at least n answers have been written out completely.
    bool waitForAnswers(size_t n, int timeoutMs = 5000);
    // Lets every held answer go out, those waiting now and any held later.
    void releaseHeld();
    // After releaseHeld(): answers marked held wait again (a server shared by several tests).
    void holdAgain();
    // The largest number of requests being answered at the same time.
    int maxConcurrent() const { return m_maxConcurrent.load(); }

private:
    void acceptLoop();
    void serve(int fd);
    bool sleepUnlessStopped(int ms);

    int m_listenFd = -1;
    int m_wakePipe[2] = {-1, -1};
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptThread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Response> m_routes;
    std::vector<Request> m_requests;
    bool m_heldReleased = false;
    size_t m_answers = 0;
    std::vector<std::thread> m_workers;
    std::atomic<int> m_concurrent{0};
    std::atomic<int> m_maxConcurrent{0};
};

// A port on 127.0.0.1 with nothing listening (bound, then released).
int unusedLocalPort();

}  // namespace testsupport
