/*
 * Runs net::HttpClient against a local test server and checks what its callbacks receive and which
 * requests really reached the server. Requests are queued with send, performed in the background
 * one after another, and their responses wait until update hands them to the callbacks on the
 * test's own thread. Collector copies each response into a Delivery, and pumpUntilIdle calls
 * update until nothing is left, so most tests send, pump and then compare. The static size query
 * getURLFileSize needs no client object and no pumping.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "common/HttpClient/XHttpClient/HttpClient.h"
#include "support/HttpTestServer.h"
#include "support/WaitFor.h"

using testsupport::HttpTestServer;

namespace {

// Copied out by value during the callback, so that the checks after the pump need nothing from the
// response itself.
struct Delivery {
    std::string tag;
    bool succeed;
    // The HTTP status if a server answered, or -1 if no answer came, as with a refused connection
    // or a time-out.
    int code;
    std::string body;
    std::string error;
    std::string url;
};

// Records what its callbacks receive; two member callbacks so that two distinct delegates
// can sit in one event.
class Collector {
public:
    void onFirst(net::HttpClient* c, net::HttpResponse* r) { record("first", c, r); }
    void onSecond(net::HttpClient* c, net::HttpResponse* r) { record("second", c, r); }
    void onFallback(net::HttpClient* c, net::HttpResponse* r) { record("fallback", c, r); }

    // In order of delivery; the tests clear it between steps and read it by index.
    std::vector<Delivery> got;
    net::HttpClient* lastClient = nullptr;

private:
    void record(const char* tag, net::HttpClient* c, net::HttpResponse* r) {
        lastClient = c;
        const auto& d = r->getResponseData();
        // Built from the iterators and not from a C string, so a zero byte in the body would not
        // cut it short.
        got.push_back({tag, r->isSucceed(), r->getResponseCode(), std::string(d.begin(), d.end()),
                       r->getErrorBuffer(), r->getHttpRequest()->getUrl()});
    }
};

// The request is handed over to the client by send and no test deletes it. The delegate holds a
// plain pointer to the sink, which must therefore live until the response is delivered or the
// client is gone. Since onFirst is already attached, a test that wants other callbacks alone has
// to build its request by hand.
net::HttpRequest* makeRequest(net::HttpRequest::RequestType type, const std::string& url, Collector& sink) {
    auto* req = new net::HttpRequest;
    req->setRequestType(type);
    req->setUrl(url.c_str());
    req->onResponse += fastdelegate::MakeDelegate(&sink, &Collector::onFirst);
    return req;
}

// Delivers responses until the client is idle; false when that takes too long.
bool pumpUntilIdle(net::HttpClient& client, int timeoutMs = 10000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // A request counts as work until its response has been delivered, so ending on isWorking
    // cannot miss a callback. The deadline is checked after update, which means that even an
    // expired pump delivers what one call can.
    while (client.isWorking()) {
        client.update();
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.route("/hello", HttpTestServer::answer(200, "hello body"));
        server.route("/missing", HttpTestServer::answer(404, "nope"));
        server.route("/old", HttpTestServer::redirect("/new"));
        server.route("/new", HttpTestServer::answer(200, "new page"));
        // Hops 1 to 7 each point to the next one and hop 8 answers: seven redirects, eight
        // requests.
        for (int hop = 1; hop < 8; ++hop)
            server.route("/hop" + std::to_string(hop),
                         HttpTestServer::redirect("/hop" + std::to_string(hop + 1)));
        server.route("/hop8", HttpTestServer::answer(200, "end of the chain"));
        server.route("/to-file", HttpTestServer::redirect("file:///etc/hostname"));
        server.route("/echo", HttpTestServer::answer(200, "posted"));
        HttpTestServer::Response slow = HttpTestServer::answer(200, "slow body");
        // Longer than the short limits set in the time-out tests, yet well inside the ten seconds
        // that pumpUntilIdle allows by default.
        slow.delayMs = 2500;
        server.route("/slow", slow);
        HttpTestServer::Response brief = HttpTestServer::answer(200, "brief");
        // Long enough for a test to look at the client while the transfer is still under way.
        brief.delayMs = 300;
        server.route("/brief", brief);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its server.
        ASSERT_TRUE(server.start());
        client.setTimeoutForConnect(5);
        client.setTimeoutForRead(10);
    }

    // Members are destroyed in reverse order: the sink, the client, then the server. The client's
    // destructor may have to finish a transfer, for which the server must still be there, and it
    // fires no callback, so the sink can go first.
    HttpTestServer server;
    net::HttpClient client;
    Collector sink;
};

TEST_F(HttpClientTest, GetAnswers) {
    struct Case {
        const char* path;
        bool succeed;
        int code;
        const char* body;
    } cases[] = {
        {"/hello", true, 200, "hello body"},
        {"/missing", false, 404, "nope"},  // callbacks still fire
        {"/old", true, 200, "new page"},   // redirect followed for GET
        {"/hello?x=1&y=2", true, 200, "hello body"},
    };
    for (const auto& c : cases) {
        sink.got.clear();
        client.send(makeRequest(net::HttpRequest::REQUEST_GET, server.url(c.path), sink));
        ASSERT_TRUE(pumpUntilIdle(client)) << c.path;
        ASSERT_EQ(sink.got.size(), 1u) << c.path;
        const Delivery& d = sink.got[0];
        // Success follows the status, not the transfer: the 404 arrives complete with its body and
        // still counts as failed.
        EXPECT_EQ(d.succeed, c.succeed) << c.path;
        EXPECT_EQ(d.code, c.code) << c.path;
        EXPECT_EQ(d.body, c.body) << c.path;
        EXPECT_EQ(sink.lastClient, &client);
    }
    auto reqs = server.requests();
    // Four cases, five requests: the indexes are 0 for /hello, 1 for /missing, 2 and 3 for the
    // redirect pair, and 4 for the address with a query.
    ASSERT_EQ(reqs.size(), 5u);  // /old led to /new
    EXPECT_EQ(reqs[0].method, "GET");
    EXPECT_EQ(reqs[2].target, "/old");
    EXPECT_EQ(reqs[3].target, "/new");
    // The query reaches the server unchanged, while the route is found by the path alone.
    EXPECT_EQ(reqs[4].target, "/hello?x=1&y=2");
}

TEST_F(HttpClientTest, GetFollowsALongChainOfRedirects) {
    client.send(makeRequest(net::HttpRequest::REQUEST_GET, server.url("/hop1"), sink));
    ASSERT_TRUE(pumpUntilIdle(client));
    ASSERT_EQ(sink.got.size(), 1u);
    EXPECT_TRUE(sink.got[0].succeed);
    EXPECT_EQ(sink.got[0].code, 200);
    EXPECT_EQ(sink.got[0].body, "end of the chain");
    EXPECT_EQ(server.requests().size(), 8u);
}

TEST_F(HttpClientTest, PostSendsBodyAndDoesNotFollowRedirects) {
    // Holds a zero byte in the middle, so anything treating the body as a C string would stop
    // after "bin=". The array has 18 bytes with its terminator; sizeof less one gives the 17 that
    // must arrive.
    const char raw[] = "key=value&bin=\0\x01\xFF";
    const std::string body(raw, sizeof raw - 1);
    auto* req = makeRequest(net::HttpRequest::REQUEST_POST, server.url("/echo"), sink);
    req->setRequestData(body.data(), static_cast<unsigned>(body.size()));
    client.send(req);
    client.send(makeRequest(net::HttpRequest::REQUEST_POST, server.url("/echo"), sink));  // empty body
    client.send(makeRequest(net::HttpRequest::REQUEST_POST, server.url("/old"), sink));
    ASSERT_TRUE(pumpUntilIdle(client));

    ASSERT_EQ(sink.got.size(), 3u);
    EXPECT_TRUE(sink.got[0].succeed);
    EXPECT_EQ(sink.got[0].body, "posted");
    EXPECT_TRUE(sink.got[1].succeed);
    EXPECT_FALSE(sink.got[2].succeed);
    // For a POST the redirect itself is the result: status 302, not a success, and no request for
    // /new.
    EXPECT_EQ(sink.got[2].code, 302);

    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 3u);  // the redirect was not followed
    EXPECT_EQ(reqs[0].method, "POST");
    EXPECT_EQ(reqs[0].body, body);
    EXPECT_EQ(reqs[1].method, "POST");
    // A POST without data states its zero length explicitly. The header names are looked up in
    // lower case.
    EXPECT_EQ(reqs[1].headers["content-length"], "0");
    EXPECT_EQ(reqs[1].body, "");
}

TEST_F(HttpClientTest, TransferFailures) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(testsupport::unusedLocalPort()) + "/x";
    // Cuts the read limit below the 2500 ms of /slow; it has to be set before the requests are
    // sent.
    client.setTimeoutForRead(1);
    struct Case {
        const char* what;
        std::string url;
        int code;
    } cases[] = {
        {"nothing listening", refused, -1},
        {"redirect to a file is refused", server.url("/to-file"), 302},
        {"a file URL is refused", "file:///etc/hostname", -1},
        {"an ftp URL is refused", "ftp://127.0.0.1/x", -1},
        {"slow answer times out", server.url("/slow"), -1},
    };
    for (const auto& c : cases) {
        sink.got.clear();
        client.send(makeRequest(net::HttpRequest::REQUEST_GET, c.url, sink));
        ASSERT_TRUE(pumpUntilIdle(client)) << c.what;
        ASSERT_EQ(sink.got.size(), 1u) << c.what;
        EXPECT_FALSE(sink.got[0].succeed) << c.what;
        // The redirect to a file reports 302 because its first hop was answered, whereas the
        // others never got an HTTP answer and report -1.
        EXPECT_EQ(sink.got[0].code, c.code) << c.what;
        EXPECT_FALSE(sink.got[0].error.empty()) << c.what;
        // In the redirect and file cases this also shows that nothing of the local file got into
        // the response.
        EXPECT_EQ(sink.got[0].body, "") << c.what;
    }
    // The error text of a failure does not stick to the next request.
    sink.got.clear();
    // Both are queued before the pump, so the 404 comes straight after a failure. Its error text
    // must be empty: the text belongs to failed transfers, and a bad status alone sets none.
    client.send(makeRequest(net::HttpRequest::REQUEST_GET, refused, sink));
    client.send(makeRequest(net::HttpRequest::REQUEST_GET, server.url("/missing"), sink));
    ASSERT_TRUE(pumpUntilIdle(client));
    ASSERT_EQ(sink.got.size(), 2u);
    EXPECT_FALSE(sink.got[0].error.empty());
    EXPECT_EQ(sink.got[1].code, 404);
    EXPECT_EQ(sink.got[1].error, "");
}

// A read time-out of 0 sets no limit: a slow answer still arrives.
TEST_F(HttpClientTest, AReadTimeOutOfNoneWaitsForASlowAnswer) {
    client.setTimeoutForRead(0);
    client.send(makeRequest(net::HttpRequest::REQUEST_GET, server.url("/slow"), sink));
    ASSERT_TRUE(pumpUntilIdle(client));
    ASSERT_EQ(sink.got.size(), 1u);
    EXPECT_TRUE(sink.got[0].succeed);
    EXPECT_EQ(sink.got[0].body, "slow body");
}

TEST_F(HttpClientTest, CallbackChoice) {
    // Two callbacks in onResponse: both, and not the fallback.
    auto* both = makeRequest(net::HttpRequest::REQUEST_GET, server.url("/hello"), sink);
    // makeRequest has put this delegate in already; += returns false for a duplicate and the
    // callback still fires only once.
    EXPECT_FALSE(both->onResponse += fastdelegate::MakeDelegate(&sink, &Collector::onFirst));  // already in
    EXPECT_TRUE(both->onResponse += fastdelegate::MakeDelegate(&sink, &Collector::onSecond));
    both->onResponseFallback += fastdelegate::MakeDelegate(&sink, &Collector::onFallback);
    client.send(both);
    ASSERT_TRUE(pumpUntilIdle(client));
    ASSERT_EQ(sink.got.size(), 2u);
    // Which of the two fires first is left open; the checks only ask for two different tags,
    // neither of them the fallback.
    EXPECT_NE(sink.got[0].tag, "fallback");
    EXPECT_NE(sink.got[1].tag, "fallback");
    EXPECT_NE(sink.got[0].tag, sink.got[1].tag);

    // None in onResponse: the fallback.
    sink.got.clear();
    // Built by hand, because the onFirst that makeRequest attaches would keep the fallback from
    // being used.
    auto* fallback = new net::HttpRequest;
    fallback->setRequestType(net::HttpRequest::REQUEST_GET);
    fallback->setUrl(server.url("/hello").c_str());
    fallback->onResponseFallback += fastdelegate::MakeDelegate(&sink, &Collector::onFallback);
    client.send(fallback);
    ASSERT_TRUE(pumpUntilIdle(client));
    ASSERT_EQ(sink.got.size(), 1u);
    EXPECT_EQ(sink.got[0].tag, "fallback");

    // A request of no type fails without being performed.
    sink.got.clear();
    auto* untyped = new net::HttpRequest;
    untyped->setUrl(server.url("/hello").c_str());
    untyped->onResponse += fastdelegate::MakeDelegate(&sink, &Collector::onFirst);
    client.send(untyped);
    // No callback at all: delivered and destroyed quietly.
    client.send(makeRequest(net::HttpRequest::REQUEST_GET, server.url("/hello"), sink));
    auto* silent = new net::HttpRequest;
    silent->setRequestType(net::HttpRequest::REQUEST_GET);
    silent->setUrl(server.url("/hello").c_str());
    client.send(silent);
    // A null request is ignored: it yields no delivery and does not keep the client busy, or the
    // pump below would time out.
    client.send(nullptr);
    ASSERT_TRUE(pumpUntilIdle(client));
    // The request without a type and the ordinary GET are delivered to the sink; the silent one
    // has nobody to tell.
    ASSERT_EQ(sink.got.size(), 2u);
    EXPECT_FALSE(sink.got[0].succeed);
    EXPECT_EQ(sink.got[0].code, -1);
    EXPECT_NE(sink.got[0].error.find("unkown request type"), std::string::npos);
    EXPECT_TRUE(sink.got[1].succeed);
    EXPECT_EQ(server.requests().size(), 4u);  // two GETs above, then two here
}

TEST_F(HttpClientTest, RequestsRunInOrderOneAtATimeAndUpdateDeliversOnePerCall) {
    // The queries differ only to tell the three apart; all of them use the /brief route.
    for (const char* p : {"/brief?1", "/brief?2", "/brief?3"})
        client.send(makeRequest(net::HttpRequest::REQUEST_GET, server.url(p), sink));
    EXPECT_TRUE(client.isWorking());
    ASSERT_TRUE(server.waitForAnswers(3));
    // The last answer is out; its response reaches the queue a moment later.
    ASSERT_TRUE(testsupport::waitFor([&] { return client.answeredCount() == 3; }));
    EXPECT_TRUE(sink.got.empty());  // nothing is delivered without update

    // All three are waiting; each call delivers one, and the client is idle after the third.
    for (size_t call = 1; call <= 3; ++call) {
        EXPECT_TRUE(client.isWorking());
        client.update();
        EXPECT_EQ(sink.got.size(), call);
        // Counts the answers waiting for delivery: 2, 1 and 0 after the three calls.
        EXPECT_EQ(client.answeredCount(), 3 - call);
    }
    EXPECT_FALSE(client.isWorking());
    ASSERT_EQ(sink.got.size(), 3u);
    EXPECT_EQ(sink.got[0].url, server.url("/brief?1"));
    EXPECT_EQ(sink.got[1].url, server.url("/brief?2"));
    EXPECT_EQ(sink.got[2].url, server.url("/brief?3"));
    // The server never saw two requests at once, although all three were queued together.
    EXPECT_EQ(server.maxConcurrent(), 1);
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 3u);
    EXPECT_EQ(reqs[0].target, "/brief?1");
    EXPECT_EQ(reqs[2].target, "/brief?3");
    client.update();  // nothing left: does nothing
    EXPECT_EQ(sink.got.size(), 3u);
}

TEST_F(HttpClientTest, IsWorkingUntilTheLastResponseIsDelivered) {
    client.send(makeRequest(net::HttpRequest::REQUEST_GET, server.url("/brief"), sink));
    // The request has arrived and its answer is held back for 300 ms, so the next check falls
    // within the transfer.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_TRUE(client.isWorking());  // being performed
    ASSERT_TRUE(server.waitForAnswers(1));
    ASSERT_TRUE(testsupport::waitFor([&] { return client.answeredCount() == 1; }));
    EXPECT_TRUE(client.isWorking());  // answered, not yet delivered
    ASSERT_TRUE(pumpUntilIdle(client));
    EXPECT_EQ(sink.got.size(), 1u);
    EXPECT_FALSE(client.isWorking());
}

TEST_F(HttpClientTest, CallbackMaySendAnotherRequest) {
    // Sends a follow-up from inside its own callback, that is, during update. Clearing next limits
    // it to one, and the follow-up reports to the sink directly and not to this object.
    struct Chain {
        net::HttpClient* client;
        std::string next;
        Collector* sink;
        void onDone(net::HttpClient* c, net::HttpResponse* r) {
            sink->onFirst(c, r);
            if (!next.empty()) {
                c->send(makeRequest(net::HttpRequest::REQUEST_GET, next, *sink));
                next.clear();
            }
        }
    } chain{&client, server.url("/new"), &sink};
    // Not from makeRequest, whose onFirst would record /hello a second time beside the one onDone
    // passes on.
    auto* req = new net::HttpRequest;
    req->setRequestType(net::HttpRequest::REQUEST_GET);
    req->setUrl(server.url("/hello").c_str());
    req->onResponse += fastdelegate::MakeDelegate(&chain, &Chain::onDone);
    client.send(req);
    // The new request must count as work as soon as the callback returns; if the client looked
    // idle in between, the pump would stop after one delivery.
    ASSERT_TRUE(pumpUntilIdle(client));
    ASSERT_EQ(sink.got.size(), 2u);
    EXPECT_EQ(sink.got[1].body, "new page");
}

TEST_F(HttpClientTest, DestroyingTheClientWaitsForTheTransferAndFiresNothing) {
    Collector late;
    std::chrono::steady_clock::duration destroyTook{};
    // On the heap, so that the moment of destruction can be chosen and timed.
    auto* doomed = new net::HttpClient;
    doomed->send(makeRequest(net::HttpRequest::REQUEST_GET, server.url("/brief"), late));
    doomed->send(makeRequest(net::HttpRequest::REQUEST_GET, server.url("/brief?queued"), late));
    // Makes sure that the delete meets a running transfer and not two requests still in the queue.
    ASSERT_TRUE(server.waitForRequests(1));
    auto t0 = std::chrono::steady_clock::now();
    delete doomed;
    destroyTook = std::chrono::steady_clock::now() - t0;
    // The transfer under way (answered after 300 ms) was finished before the destructor returned.
    EXPECT_GE(destroyTook, std::chrono::milliseconds(200));
    EXPECT_TRUE(server.waitForAnswers(1));
    EXPECT_TRUE(late.got.empty());
    // The queued one was dropped without being performed.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The pause before this gives a request that was wrongly kept time to show up at the server.
    EXPECT_EQ(server.requests().size(), 1u);
}

// Time-outs of 0 set no limit, and the size query sets none of its own: an answer that takes
// more than a minute still arrives for both.
TEST_F(HttpClientTest, NoTimeOutLetsAnAnswerComeAfterMoreThanAMinute) {
    HttpTestServer::Response slower = HttpTestServer::answer(200, "slower body");
    slower.delayMs = 61000;
    server.route("/slower", slower);
    client.setTimeoutForConnect(0);
    client.setTimeoutForRead(0);
    client.send(makeRequest(net::HttpRequest::REQUEST_GET, server.url("/slower"), sink));
    // Runs while the client's own transfer is pending and blocks until its answer comes. The 11 is
    // the length of "slower body".
    EXPECT_EQ(net::HttpClient::getURLFileSize(server.url("/slower").c_str()), 11);
    // The default of ten seconds might give up on an answer that takes 61, so the pump gets two
    // minutes.
    ASSERT_TRUE(pumpUntilIdle(client, 120000));
    ASSERT_EQ(sink.got.size(), 1u);
    EXPECT_TRUE(sink.got[0].succeed) << sink.got[0].error;
    EXPECT_EQ(sink.got[0].body, "slower body");
}

TEST_F(HttpClientTest, UrlFileSize) {
    server.route("/sized", HttpTestServer::answer(200, std::string(12345, 'x')));
    HttpTestServer::Response unsized = HttpTestServer::answer(200, "abc");
    // An answer that does not state its length has no known size, which gives -1, the same value
    // as a failed query.
    unsized.sendLength = false;
    server.route("/unsized", unsized);
    EXPECT_EQ(net::HttpClient::getURLFileSize(server.url("/sized").c_str()), 12345);
    EXPECT_EQ(net::HttpClient::getURLFileSize(server.url("/unsized").c_str()), -1);
    std::string refused = "http://127.0.0.1:" + std::to_string(testsupport::unusedLocalPort()) + "/";
    EXPECT_EQ(net::HttpClient::getURLFileSize(refused.c_str()), -1);
    EXPECT_EQ(net::HttpClient::getURLFileSize(nullptr), -1);
    EXPECT_EQ(net::HttpClient::getURLFileSize("file:///etc/hostname"), -1);
    // A server that never answers does not hold the caller for ever.
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(net::HttpClient::getURLFileSize(server.url("/slow").c_str(), 1, 1), -1);
    // The bound lies below the 2500 ms delay of /slow, so the call must have ended by its own
    // limits and not through the answer.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(2400));
    auto reqs = server.requests();
    ASSERT_FALSE(reqs.empty());
    // The size is asked for with HEAD, so no body has to be transferred to learn it.
    EXPECT_EQ(reqs[0].method, "HEAD");
}

}  // namespace
