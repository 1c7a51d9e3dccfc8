#pragma once
// One record of what a libcurl transfer is set up with, applied in one place. Fields left at
// their defaults are not set, so the library's own default stays.

#include <curl/curl.h>

namespace curlopts {

using WriteFn = size_t (*)(char* data, size_t size, size_t count, void* userdata);

struct CurlOptions {
    const char* url = nullptr;
    bool noSignal = false;    // required on worker threads
    bool http11 = false;      // CURL_HTTP_VERSION_1_1
    bool httpOnly = false;    // http and https only, for redirects too
    long connectTimeout = 0;  // seconds; 0: the library's default
    long totalTimeout = 0;    // seconds; 0: none
    long lowSpeedTime = 0;    // abort after this many seconds under lowSpeedLimit bytes/s
    long lowSpeedLimit = 1;
    bool followRedirects = false;
    long maxRedirects = -1;  // -1: not set
    bool autoReferer = false;
    bool failOnError = false;  // an answer >= 400 fails the transfer
    bool fileTime = false;
    bool headerInBody = false;  // CURLOPT_HEADER
    bool noBody = false;        // a HEAD request
    const char* userAgent = nullptr;
    const char* acceptEncoding = nullptr;
    const char* cookieFile = nullptr;
    const char* cookieJar = nullptr;
    char* errorBuffer = nullptr;  // CURL_ERROR_SIZE bytes at least
    const char* range = nullptr;  // "first-last"
    curl_off_t resumeFrom = 0;
    WriteFn writeFn = nullptr;
    void* writeData = nullptr;
    WriteFn headerFn = nullptr;
    void* headerData = nullptr;
    curl_xferinfo_callback progressFn = nullptr;  // set: progress calls are on
    void* progressData = nullptr;
    bool post = false;
    const char* postFields = nullptr;
    long postFieldSize = -1;  // -1: not set
};

// Sets every given option on `curl`; the first refusal's code, else CURLE_OK.
CURLcode applyCurlOptions(CURL* curl, const CurlOptions& options);
// A new handle with the options; null when the library cannot make one or refuses an option
// (`code`, when given, says which).
CURL* makeCurlHandle(const CurlOptions& options, CURLcode* code = nullptr);

}  // namespace curlopts
