#pragma once
// Asynchronous HTTP GET and POST over libcurl. Each client has one worker thread (started by
// the first send) that performs its requests one after the other in sending order; the owner
// calls update() on its own thread to have finished responses delivered, one per call, and
// the request's callbacks run there. Every user keeps its own client.
//
// Every transfer has a connect and a whole-transfer time-out, speaks http or https only
// (redirects included) and starts with a cleared error buffer. GET follows redirects, as many
// as the server sends within the time-out; POST follows none.

#include <atomic>
#include <cstddef>
#include <deque>
#include <vector>

#include "common/HttpClient/XHttpClient/HttpRequest.h"
#include "common/HttpClient/XHttpClient/HttpResponse.h"
#include "support/TinyThread.h"

namespace net {

class HttpClient {
public:
    HttpClient();
    // Stops the worker (a transfer under way is finished first) and drops what is left
    // without firing any callback.
    virtual ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Seconds; used by requests performed afterwards. Both are 60 by default.
    void setTimeoutForConnect(int seconds) { timeoutForConnect.store(seconds); }
    int getTimeoutForConnect() const { return timeoutForConnect.load(); }
    void setTimeoutForRead(int seconds) { timeoutForRead.store(seconds); }
    int getTimeoutForRead() const { return timeoutForRead.load(); }

    // Takes ownership of the request and queues it; null is ignored.
    void send(HttpRequest* request);
    // Delivers at most one finished response on the calling thread, then destroys it (and its
    // request).
    void update();
    // True while a sent request's response has not been delivered by update().
    bool isWorking();
    // Finished responses waiting for update().
    size_t answeredCount();

    // Blocking header-only query of the length the server reports for the URL; -1 when it
    // reports none, more than fits a signed 32-bit size, or cannot be reached. The first form
    // sets no time-out; the second gives up after the seconds given (0: no limit).
    static int getURLFileSize(const char* url);
    static int getURLFileSize(const char* url, int connectTimeout, int totalTimeout);

    // The worker thread's entry; arg is the client.
    static void networkThread(void* arg);

private:
    void doWork();
    // 0 on success, 1 on failure; status gets the HTTP status or stays -1.
    int processGetTask(HttpRequest* request, HttpResponse* response, int* status);
    int processPostTask(HttpRequest* request, HttpResponse* response, int* status);
    bool configureCURL(void* curl);
    int perform(void* curl, HttpResponse* response, int* status);

    tthread::thread* thread = nullptr;
    tthread::mutex requestQueueMutex;
    tthread::mutex responseQueueMutex;
    tthread::condition_variable sleepCondition;
    tthread::mutex sleepMutex;
    int workSignals = 0;  // -1 stops the worker
    std::deque<HttpRequest*> requestQueue;
    std::deque<HttpResponse*> responseQueue;
    std::vector<char> curlErrorBuffer;  // used by the worker only
    std::atomic<int> timeoutForConnect{60};
    std::atomic<int> timeoutForRead{60};
    int pendingCount = 0;
};

}  // namespace net
