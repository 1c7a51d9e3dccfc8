/*
 * Turns one options record into libcurl settings. Applying walks the record in a fixed order,
 * passes on what was filled in and stops at the first setting the library refuses. Making a handle
 * creates it, applies the record and gives back either a fully configured handle or null.
 */
#include "common/base/CurlOptions.h"

namespace curlopts {

CURLcode applyCurlOptions(CURL* curl, const CurlOptions& o) {
    if (!curl) return CURLE_FAILED_INIT;
    CURLcode rc = CURLE_OK;
    // curl_easy_setopt is variadic, so each value must arrive with the exact type the option
    // reads, hence 1L and the cast to long. After a refusal the remaining calls do nothing and rc
    // keeps the first code.
    auto set = [&](CURLoption opt, auto value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(curl, opt, value);
    };
    if (o.noSignal) set(CURLOPT_NOSIGNAL, 1L);
    if (o.http11) set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    if (o.errorBuffer) set(CURLOPT_ERRORBUFFER, o.errorBuffer);
    if (o.url) set(CURLOPT_URL, o.url);
    if (o.httpOnly) {
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }
    if (o.connectTimeout > 0) set(CURLOPT_CONNECTTIMEOUT, o.connectTimeout);
    if (o.totalTimeout > 0) set(CURLOPT_TIMEOUT, o.totalTimeout);
    if (o.lowSpeedTime > 0) {
        set(CURLOPT_LOW_SPEED_LIMIT, o.lowSpeedLimit);
        set(CURLOPT_LOW_SPEED_TIME, o.lowSpeedTime);
    }
    if (o.headerInBody) set(CURLOPT_HEADER, 1L);
    if (o.noBody) set(CURLOPT_NOBODY, 1L);
    // The callback is not called until CURLOPT_NOPROGRESS is 0; libcurl has progress off by
    // default.
    if (o.progressFn) {
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_XFERINFOFUNCTION, o.progressFn);
        if (o.progressData) set(CURLOPT_XFERINFODATA, o.progressData);
    }
    if (o.followRedirects) set(CURLOPT_FOLLOWLOCATION, 1L);
    if (o.autoReferer) set(CURLOPT_AUTOREFERER, 1L);
    if (o.maxRedirects >= 0) set(CURLOPT_MAXREDIRS, o.maxRedirects);
    if (o.userAgent) set(CURLOPT_USERAGENT, o.userAgent);
    if (o.acceptEncoding) set(CURLOPT_ACCEPT_ENCODING, o.acceptEncoding);
    if (o.cookieFile) set(CURLOPT_COOKIEFILE, o.cookieFile);
    if (o.cookieJar) set(CURLOPT_COOKIEJAR, o.cookieJar);
    if (o.fileTime) set(CURLOPT_FILETIME, 1L);
    if (o.failOnError) set(CURLOPT_FAILONERROR, 1L);
    if (o.range) set(CURLOPT_RANGE, o.range);
    if (o.resumeFrom > 0) set(CURLOPT_RESUME_FROM_LARGE, o.resumeFrom);
    if (o.writeFn) set(CURLOPT_WRITEFUNCTION, o.writeFn);
    if (o.writeData) set(CURLOPT_WRITEDATA, o.writeData);
    if (o.headerFn) set(CURLOPT_HEADERFUNCTION, o.headerFn);
    if (o.headerData) set(CURLOPT_HEADERDATA, o.headerData);
    if (o.post) set(CURLOPT_POST, 1L);
    if (o.postFieldSize >= 0) set(CURLOPT_POSTFIELDSIZE, o.postFieldSize);
    // libcurl keeps this pointer and does not copy the body, so it must stay valid until the
    // transfer ends.
    if (o.postFields) set(CURLOPT_POSTFIELDS, o.postFields);
    return rc;
}

// The caller owns a non-null result and releases it with curl_easy_cleanup.
CURL* makeCurlHandle(const CurlOptions& options, CURLcode* code) {
    CURL* curl = curl_easy_init();
    const CURLcode rc = curl ? applyCurlOptions(curl, options) : CURLE_FAILED_INIT;
    if (code) *code = rc;
    if (rc != CURLE_OK && curl) {
        curl_easy_cleanup(curl);
        curl = nullptr;
    }
    return curl;
}

}  // namespace curlopts
