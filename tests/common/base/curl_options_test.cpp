#include <gtest/gtest.h>

#include <string>

#include "common/base/CurlOptions.h"
#include "support/HttpTestServer.h"

namespace {

using testsupport::HttpTestServer;

size_t collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

struct Fetch {
    CURLcode code = CURLE_FAILED_INIT;
    long status = 0;
    std::string body;
};

// Runs one transfer with the options, its answer collected.
Fetch fetch(curlopts::CurlOptions options) {
    Fetch f;
    options.writeFn = &collect;
    options.writeData = &f.body;
    options.noSignal = true;
    CURL* curl = curlopts::makeCurlHandle(options, &f.code);
    if (!curl) return f;
    f.code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &f.status);
    curl_easy_cleanup(curl);
    return f;
}

}  // namespace

TEST(CurlOptions, RedirectsAreFollowedOnlyUpToTheLimit) {
    HttpTestServer server;
    for (int i = 0; i < 6; ++i)
        server.route("/r" + std::to_string(i), HttpTestServer::redirect("/r" + std::to_string(i + 1)));
    server.route("/r6", HttpTestServer::answer(200, "end"));
    ASSERT_TRUE(server.start());
    const std::string six = server.url("/r0"), five = server.url("/r1");
    curlopts::CurlOptions o;
    o.followRedirects = true;
    o.maxRedirects = 5;
    o.url = five.c_str();
    Fetch f = fetch(o);
    EXPECT_EQ(f.code, CURLE_OK);
    EXPECT_EQ(f.body, "end");
    o.url = six.c_str();
    EXPECT_EQ(fetch(o).code, CURLE_TOO_MANY_REDIRECTS);
    o.followRedirects = false;
    o.maxRedirects = -1;
    f = fetch(o);
    EXPECT_EQ(f.code, CURLE_OK);
    EXPECT_EQ(f.status, 302);
}

TEST(CurlOptions, OnlyHttpAndHttpsWhenLimited) {
    curlopts::CurlOptions o;
    o.url = "file:///dev/null";
    EXPECT_EQ(fetch(o).code, CURLE_OK);
    o.httpOnly = true;
    EXPECT_EQ(fetch(o).code, CURLE_UNSUPPORTED_PROTOCOL);
}

TEST(CurlOptions, RangeResumeAndErrorPages) {
    HttpTestServer server;
    server.route("/f", HttpTestServer::file("0123456789"));
    server.route("/missing", HttpTestServer::answer(404, "error page"));
    ASSERT_TRUE(server.start());
    const std::string file = server.url("/f"), missing = server.url("/missing");
    curlopts::CurlOptions o;
    o.url = file.c_str();
    o.range = "2-5";
    Fetch f = fetch(o);
    EXPECT_EQ(f.code, CURLE_OK);
    EXPECT_EQ(f.body, "2345");
    o.range = nullptr;
    o.resumeFrom = 7;
    EXPECT_EQ(fetch(o).body, "789");

    char errors[CURL_ERROR_SIZE] = {0};
    curlopts::CurlOptions bad;
    bad.url = missing.c_str();
    bad.failOnError = true;
    bad.errorBuffer = errors;
    f = fetch(bad);
    EXPECT_EQ(f.code, CURLE_HTTP_RETURNED_ERROR);
    EXPECT_TRUE(f.body.empty());  // the error page is not written out
    EXPECT_NE(std::string(errors), "");
}

TEST(CurlOptions, AStalledTransferEndsAfterTheLowSpeedTime) {
    HttpTestServer server;
    HttpTestServer::Response slow = HttpTestServer::answer(200, std::string(1000, 'x'));
    slow.stallAfterBytes = 0;
    slow.stallMs = 5000;
    server.route("/slow", slow);
    ASSERT_TRUE(server.start());
    const std::string url = server.url("/slow");
    curlopts::CurlOptions o;
    o.url = url.c_str();
    o.lowSpeedTime = 1;
    EXPECT_EQ(fetch(o).code, CURLE_OPERATION_TIMEDOUT);
    o.lowSpeedTime = 0;
    o.totalTimeout = 1;
    EXPECT_EQ(fetch(o).code, CURLE_OPERATION_TIMEDOUT);
    server.stop();
}
