/*
 * Performs HTTP requests on one worker thread and hands the answers to whoever calls update. send
 * queues a request and raises a signal count; doWork takes the oldest request, runs it on a curl
 * handle of its own and queues the response; update delivers one response per call. sleepMutex
 * guards workSignals, requestQueueMutex guards requestQueue and pendingCount, and
 * responseQueueMutex guards responseQueue. The size query stands apart from the queues and blocks
 * its caller.
 */
#include "common/HttpClient/XHttpClient/HttpClient.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>

#include "common/base/CurlOptions.h"
#include "common/base/Log.h"

namespace net {

namespace {

// The extra byte stays zero when perform copies its own text in, so the text is always terminated.
constexpr size_t kErrorBufferSize = CURL_ERROR_SIZE + 1;

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t writeData(char* data, size_t size, size_t count, void* userdata) {
    auto* response = static_cast<HttpResponse*>(userdata);
    size_t total = size * count;
    if (total > 0xFFFFFFFFu) return 0;  // cannot be reported to onReceiveData: abort
    // libcurl aborts a transfer when the returned count differs from the count it offered, so a
    // smaller result from onReceiveData ends the download.
    return response->onReceiveData(data, static_cast<unsigned int>(total));
}

size_t discardData(char*, size_t size, size_t count, void*) {
    // Reports all bytes as taken; without a write function libcurl would print them to stdout.
    return size * count;
}

// Options every transfer gets: no signals, time-outs (0: the library's own, none for the
// whole transfer), http and https only.
curlopts::CurlOptions commonOptions(int connectTimeout, int totalTimeout) {
    curlopts::CurlOptions options;
    options.noSignal = true;
    options.connectTimeout = connectTimeout;
    options.totalTimeout = totalTimeout;
    options.httpOnly = true;
    return options;
}

// What a transfer's answer goes to.
curlopts::CurlOptions transferOptions(const char* url, HttpResponse* response) {
    curlopts::CurlOptions options;
    options.url = url;
    options.writeFn = &writeData;
    options.writeData = response;
    return options;
}

}  // namespace

HttpClient::HttpClient() : curlErrorBuffer(kErrorBufferSize, '\0') {
    globalInit();
}

HttpClient::~HttpClient() {
    if (thread) {
        {
            tthread::lock_guard<tthread::mutex> lock(sleepMutex);
            // Any negative count means stop. It is set under the mutex, so the worker cannot miss
            // it between its test and its wait.
            workSignals = -1;
        }
        sleepCondition.notify_all();
        // The join waits for a transfer in progress to end. The queues are emptied after it, when
        // the worker can no longer add a response.
        thread->join();
        delete thread;
        thread = nullptr;
    }
    _deleter del;
    {
        tthread::lock_guard<tthread::mutex> lock(responseQueueMutex);
        // Answers not yet delivered are dropped without calling their callbacks.
        for (HttpResponse* r : responseQueue) del(r);
        responseQueue.clear();
    }
    tthread::lock_guard<tthread::mutex> lock(requestQueueMutex);
    for (HttpRequest* r : requestQueue) del(r);
    requestQueue.clear();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    if (!thread) thread = new tthread::thread(&HttpClient::networkThread, this);
    {
        tthread::lock_guard<tthread::mutex> lock(requestQueueMutex);
        // The queue owns the request from here on: one that is never performed is deleted when the
        // client stops.
        requestQueue.push_back(request);
        ++pendingCount;
    }
    {
        tthread::lock_guard<tthread::mutex> lock(sleepMutex);
        // Raised after the request is queued, so a woken worker finds it. A count, not a flag,
        // makes three quick sends give three rounds of work, and a negative count is left alone so
        // that a stop stays a stop.
        if (workSignals >= 0) ++workSignals;
    }
    sleepCondition.notify_one();
}

void HttpClient::update() {
    HttpResponse* response = nullptr;
    {
        tthread::lock_guard<tthread::mutex> lock(responseQueueMutex);
        if (responseQueue.empty()) return;
        response = responseQueue.front();
        responseQueue.pop_front();
    }
    {
        tthread::lock_guard<tthread::mutex> lock(requestQueueMutex);
        // Lowered before the callback, so a callback that asks isWorking no longer counts its own
        // request. No lock is held during the callback, which may therefore call send.
        --pendingCount;
    }
    HttpRequest* request = response->getHttpRequest();
    if (request) {
        if (!request->onResponse.empty()) {
            // The fallback is called just when onResponse has no callbacks, never in addition to
            // it.
            request->onResponse(this, response);
        } else if (!request->onResponseFallback.empty()) {
            request->onResponseFallback(this, response);
        }
    }
    _deleter()(response);
}

bool HttpClient::isWorking() {
    tthread::lock_guard<tthread::mutex> lock(requestQueueMutex);
    // Counts requests that are waiting, running or answered but not delivered, so it reaches zero
    // through update, not when the last transfer ends.
    return pendingCount > 0;
}

size_t HttpClient::answeredCount() {
    tthread::lock_guard<tthread::mutex> lock(responseQueueMutex);
    return responseQueue.size();
}

void HttpClient::networkThread(void* arg) {
    static_cast<HttpClient*>(arg)->doWork();
}

void HttpClient::doWork() {
    for (;;) {
        {
            tthread::lock_guard<tthread::mutex> lock(sleepMutex);
            while (workSignals == 0) sleepCondition.wait(sleepMutex);
            // The wait above repeats until the count changes, so a spurious wake-up does no work.
            // A stop is honoured before any requests still queued.
            if (workSignals < 0) break;
            --workSignals;
        }
        HttpRequest* request = nullptr;
        {
            tthread::lock_guard<tthread::mutex> lock(requestQueueMutex);
            if (requestQueue.empty()) continue;
            request = requestQueue.front();
            requestQueue.pop_front();
        }

        HttpResponse* response = request->createResponse();
        // A request type without a response class of its own gets the plain one, so the steps
        // below can rely on a response.
        if (!response) response = new HttpResponse(request);
        // These stand for a transfer that never ran: no HTTP status, and failed.
        int status = -1;
        int failed = 1;
        bool knownType = true;
        switch (request->getRequestType()) {
            case HttpRequest::REQUEST_GET:
                failed = processGetTask(request, response, &status);
                break;
            case HttpRequest::REQUEST_POST:
                failed = processPostTask(request, response, &status);
                break;
            default:
                knownType = false;
                break;
        }
        response->setResponseCode(status);
        if (!knownType) {
            // A programming error; the request fails instead of taking the process down.
            static const char kText[] = "HttpClient: unkown request type, only GET and POSt are supported";
            Log::GetInstance()->error_out("%s", kText);
            response->setSucceed(false);
            response->setErrorBuffer(kText);
        } else if (failed) {
            response->setSucceed(false);
            response->setErrorBuffer(curlErrorBuffer.data());
        } else {
            response->setSucceed(true);
        }
        // Held just to the end of this round, and never during a transfer, so update is not
        // blocked by a slow server.
        tthread::lock_guard<tthread::mutex> lock(responseQueueMutex);
        responseQueue.push_back(response);
    }

    // Stopping: requests never performed go without a response.
    tthread::lock_guard<tthread::mutex> lock(requestQueueMutex);
    _deleter del;
    // The dropped requests will never pass through update, so they are taken off the count here.
    pendingCount -= static_cast<int>(requestQueue.size());
    for (HttpRequest* r : requestQueue) del(r);
    requestQueue.clear();
}

bool HttpClient::configureCURL(void* handle) {
    if (!handle) return false;
    CURL* curl = static_cast<CURL*>(handle);
    // Cleared for every request, so a failure never reports an earlier request's error.
    curlErrorBuffer.assign(kErrorBufferSize, '\0');
    curlopts::CurlOptions options = commonOptions(timeoutForConnect.load(), timeoutForRead.load());
    // libcurl keeps this pointer while the handle lives. The assign above keeps the buffer's size,
    // so its storage does not move.
    options.errorBuffer = curlErrorBuffer.data();
    return curlopts::applyCurlOptions(curl, options) == CURLE_OK;
}

int HttpClient::perform(void* handle, HttpResponse* response, int* status) {
    CURL* curl = static_cast<CURL*>(handle);
    CURLcode code = curl_easy_perform(curl);
    long http = 0;
    // Without an HTTP answer, as when the host cannot be reached, the code is 0 and status keeps
    // the caller's -1.
    if (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &http) == CURLE_OK && http != 0) {
        *status = static_cast<int>(http);
    }
    if (code != CURLE_OK) {
        // libcurl does not fill the buffer for every error, so the general text for the code
        // stands in.
        if (curlErrorBuffer[0] == '\0') {
            std::strncpy(curlErrorBuffer.data(), curl_easy_strerror(code), kErrorBufferSize - 1);
        }
        return 1;
    }
    // Only 200 is a success: a 404 or a 204 that arrived completely still counts as failed, with
    // its status kept.
    return *status == 200 ? 0 : 1;
}

int HttpClient::processGetTask(HttpRequest* request, HttpResponse* response, int* status) {
    CURL* curl = curl_easy_init();
    int result = 1;
    curlopts::CurlOptions options = transferOptions(request->getUrl(), response);
    options.followRedirects = true;
    // The request's own options go first, so the client's time-outs, URL and write target win
    // where both set the same one.
    if (curl && request->configureCURL(curl) && configureCURL(curl) &&
        curlopts::applyCurlOptions(curl, options) == CURLE_OK) {
        result = perform(curl, response, status);
    }
    if (curl) curl_easy_cleanup(curl);
    return result;
}

int HttpClient::processPostTask(HttpRequest* request, HttpResponse* response, int* status) {
    CURL* curl = curl_easy_init();
    int result = 1;
    // An empty body is an empty text, never a null that would make the library read stdin.
    const char* body = request->getRequestData() ? request->getRequestData() : "";
    // Redirects are not followed (the library's default): a POST is never repeated elsewhere.
    curlopts::CurlOptions options = transferOptions(request->getUrl(), response);
    options.post = true;
    // The explicit size lets the body contain zero bytes, where libcurl would otherwise stop at
    // the first one.
    options.postFieldSize = static_cast<long>(request->getRequestDataSize());
    options.postFields = body;
    if (curl && configureCURL(curl) && curlopts::applyCurlOptions(curl, options) == CURLE_OK) {
        result = perform(curl, response, status);
    }
    if (curl) curl_easy_cleanup(curl);
    return result;
}

int HttpClient::getURLFileSize(const char* url) {
    return getURLFileSize(url, 0, 0);
}

int HttpClient::getURLFileSize(const char* url, int connectTimeout, int totalTimeout) {
    if (!url) return -1;
    globalInit();
    curlopts::CurlOptions options = commonOptions(connectTimeout, totalTimeout);
    options.url = url;
    // The headers then go through the write function, where discardData swallows them.
    options.headerInBody = true;
    options.noBody = true;
    options.writeFn = &discardData;
    CURL* curl = curlopts::makeCurlHandle(options);
    if (!curl) return -1;
    curl_off_t length = -1;
    if (curl_easy_perform(curl) == CURLE_OK) {
        if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) length = -1;
    }
    curl_easy_cleanup(curl);
    if (length < 0) return -1;
    // A size that does not fit an int is reported as unknown: 3000000000 gives -1, not a wrapped
    // number.
    return length > 0x7FFFFFFF ? -1 : static_cast<int>(length);
}

}  // namespace net
