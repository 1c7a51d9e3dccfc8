#pragma once
// One HTTP request. Made by the caller with new; after HttpClient::send the client owns it,
// and once answered it belongs to its response.

#include <string>
#include <vector>

#include "common/HttpClient/XHttpClient/Event.h"

namespace net {

class HttpClient;
class HttpResponse;

using HttpResponseEvent = Event<void(HttpClient*, HttpResponse*)>;

class HttpRequest {
public:
    enum RequestType {
        REQUEST_GET = 0,
        REQUEST_POST = 1,
        REQUEST_NONE = 2,
    };

    HttpRequest() = default;
    virtual ~HttpRequest() = default;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // A new response bound to this request.
    virtual HttpResponse* createResponse();
    // Called for GET requests before the client sets its own options (the handle is a CURL*);
    // false fails the request.
    virtual bool configureCURL(void* curl) { return true; }

    void setRequestType(RequestType type) { requestType = type; }
    RequestType getRequestType() const { return requestType; }
    void setUrl(const char* u) { url = u ? u : ""; }
    const char* getUrl() const { return url.c_str(); }
    // Copies the bytes.
    void setRequestData(const char* data, unsigned int size) {
        if (data && size > 0)
            requestData.assign(data, data + size);
        else
            requestData.clear();
    }
    // The first byte of the body, or null when it is empty.
    const char* getRequestData() const { return requestData.empty() ? nullptr : requestData.data(); }
    unsigned int getRequestDataSize() const { return static_cast<unsigned int>(requestData.size()); }

    // Fired with (client, response) when the answer is delivered; the fallback only when
    // onResponse holds no callback.
    HttpResponseEvent onResponse;
    HttpResponseEvent onResponseFallback;

protected:
    RequestType requestType = REQUEST_NONE;
    std::string url;
    std::vector<char> requestData;
};

}  // namespace net
