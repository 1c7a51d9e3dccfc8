#pragma once
// The answer to one HttpRequest; it owns the request, and destroying it destroys the request.

#include <string>
#include <vector>

namespace net {

class HttpRequest;

class HttpResponse {
public:
    explicit HttpResponse(HttpRequest* request) : request(request) {}
    virtual ~HttpResponse();
    HttpResponse(const HttpResponse&) = delete;
    HttpResponse& operator=(const HttpResponse&) = delete;

    // Appends received body bytes; returns how many were taken (fewer aborts the transfer).
    virtual unsigned int onReceiveData(const char* data, unsigned int size) {
        responseData.insert(responseData.end(), data, data + size);
        return size;
    }
    virtual bool onFinalize() { return true; }

    // True when the transfer completed with status 200.
    bool isSucceed() const { return succeed; }
    const std::vector<char>& getResponseData() const { return responseData; }
    HttpRequest* getHttpRequest() const { return request; }
    // The HTTP status; -1 when none was received.
    int getResponseCode() const { return responseCode; }
    // The transfer library's error text after a failure; empty when the transfer itself worked.
    const char* getErrorBuffer() const { return errorBuffer.c_str(); }

    void setSucceed(bool value) { succeed = value; }
    void setResponseCode(int code) { responseCode = code; }
    void setErrorBuffer(const char* text) { errorBuffer = text ? text : ""; }

protected:
    HttpRequest* request;
    bool succeed = false;
    int responseCode = -1;
    std::string errorBuffer;
    std::vector<char> responseData;
};

// Destroys a request or a response through its virtual destructor; null is ignored.
struct _deleter {
    template <class T>
    void operator()(T* p) const {
        delete p;
    }
};

}  // namespace net
