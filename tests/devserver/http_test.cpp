/*
 * Checks the development server's HTTP side by sending raw request text to a running server and
 * comparing the raw reply. Each test starts the server through the fixture and asks it for the
 * port before sending anything. Requests go through one small builder, and two string helpers
 * split the reply into status line and body, while headers are searched for in the whole text. The
 * last test also restarts the server to compare its ports.
 */
#include "DevServerFixture.h"

namespace devtest {
namespace {

std::string bodyOf(const std::string& response) {
    // Headers end at the first empty line; a reply without one gives an empty body.
    const size_t at = response.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : response.substr(at + 4);
}

std::string statusOf(const std::string& response) {
    return response.substr(0, response.find("\r\n"));
}

// The target goes out exactly as written, so escapes and dots reach the server untouched. Each
// header in extra must end with its own CRLF, because the blank line that closes the request
// follows directly.
std::string get(int port, const std::string& target, const std::string& extra = {},
                const char* method = "GET") {
    return httpExchange(
        port, std::string(method) + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n");
}

TEST_F(DevServerTest, ServesFilesWholeAndByRange) {
    ASSERT_TRUE(startServer());
    const int port = ports().http;

    std::string r = get(port, "/pkg/patch%201.zip");
    EXPECT_EQ(statusOf(r), "HTTP/1.1 200 OK");
    EXPECT_NE(r.find("Content-Length: 300\r\n"), std::string::npos);
    EXPECT_EQ(bodyOf(r), m_patch);

    struct Case {
        const char* range;
        const char* status;
        size_t first, count;
        const char* contentRange;
    };
    // Both ends of a range count: 10-19 is 10 bytes. An open end runs to byte 299, -5 means the
    // last five (295 to 299), and 999 is cut to 299, leaving 50. A start at the size, reversed
    // ends, two ranges or another unit get 416.
    const Case cases[] = {
        {"bytes=10-19", "HTTP/1.1 206 Partial Content", 10, 10, "bytes 10-19/300"},
        {"bytes=290-", "HTTP/1.1 206 Partial Content", 290, 10, "bytes 290-299/300"},
        {"bytes=-5", "HTTP/1.1 206 Partial Content", 295, 5, "bytes 295-299/300"},
        {"bytes=250-999", "HTTP/1.1 206 Partial Content", 250, 50, "bytes 250-299/300"},
        {"bytes=300-310", "HTTP/1.1 416 Range Not Satisfiable", 0, 0, "bytes */300"},
        {"bytes=20-10", "HTTP/1.1 416 Range Not Satisfiable", 0, 0, "bytes */300"},
        {"bytes=0-1,5-6", "HTTP/1.1 416 Range Not Satisfiable", 0, 0, "bytes */300"},
        {"items=0-1", "HTTP/1.1 416 Range Not Satisfiable", 0, 0, "bytes */300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        r = get(port, "/pkg/patch%201.zip", std::string("Range: ") + c.range + "\r\n");
        EXPECT_EQ(statusOf(r), c.status);
        EXPECT_NE(r.find(std::string("Content-Range: ") + c.contentRange + "\r\n"), std::string::npos);
        EXPECT_NE(r.find("Content-Length: " + std::to_string(c.count) + "\r\n"), std::string::npos);
        // For the 416 rows this is substr(0, 0), so the body must be empty.
        EXPECT_EQ(bodyOf(r), m_patch.substr(c.first, c.count));
    }

    // HEAD tells the length and sends nothing.
    r = get(port, "/pkg/patch%201.zip", "", "HEAD");
    EXPECT_EQ(statusOf(r), "HTTP/1.1 200 OK");
    EXPECT_NE(r.find("Content-Length: 300\r\n"), std::string::npos);
    EXPECT_EQ(bodyOf(r), "");
}

TEST_F(DevServerTest, FillsTheAddressPlaceholdersOfXmlFiles) {
    ASSERT_TRUE(startServer());
    const devserver::Ports p = ports();
    const std::string want = "<v host=\"127.0.0.1\" http=\"" + std::to_string(p.http) + "\" login=\"" +
                             std::to_string(p.login) + "\" game=\"" + std::to_string(p.game) + "\"/>";
    std::string r = get(p.http, "/version.xml");
    EXPECT_EQ(bodyOf(r), want);
    EXPECT_NE(r.find("Content-Length: " + std::to_string(want.size()) + "\r\n"), std::string::npos);
    // Ranges count the filled text.
    r = get(p.http, "/version.xml", "Range: bytes=3-6\r\n");
    // Bytes 3 to 6 inclusive are four characters, here the word host.
    EXPECT_EQ(bodyOf(r), want.substr(3, 4));
}

TEST_F(DevServerTest, RefusesPathsOutsideTheUpdateFolder) {
    ASSERT_TRUE(startServer());
    const int port = ports().http;
    // The climbs out of the folder come plain, escaped in either case and with backslashes; the
    // rest are a double slash, an escaped NUL and a broken escape.
    for (const char* target :
         {"/../outside.txt", "/pkg/../../outside.txt", "/%2e%2e/outside.txt", "//etc/passwd",
          "/pkg/%2E%2E/%2e%2e/outside.txt", "/pkg\\..\\..\\outside.txt", "/a%00b", "/%zz"}) {
        SCOPED_TRACE(target);
        const std::string r = get(port, target);
        EXPECT_EQ(statusOf(r), "HTTP/1.1 400 Bad Request");
        EXPECT_EQ(r.find("secret"), std::string::npos);
    }
    EXPECT_EQ(statusOf(get(port, "/missing.zip")), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(statusOf(get(port, "/pkg")), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(statusOf(get(port, "/version.xml", "", "POST")), "HTTP/1.1 405 Method Not Allowed");
    // Sent without get(), which would build a well-formed request line.
    EXPECT_EQ(statusOf(httpExchange(port, "garbage\r\n\r\n")), "HTTP/1.1 400 Bad Request");
    // Still serving.
    EXPECT_EQ(statusOf(get(port, "/version.xml")), "HTTP/1.1 200 OK");
}

TEST_F(DevServerTest, KeptPortsAreTakenAgainAndWrittenToThePortsFile) {
    devserver::Options o = options();
    o.httpPort = o.loginPort = o.gamePort = -1;
    o.portsFile = m_dir.file("ports.json");
    ASSERT_TRUE(startServer(o));
    // A copy from before the restart, to compare with what ports() reports afterwards.
    const devserver::Ports first = ports();
    // The comparison is exact: key order, no spaces, and a closing newline.
    EXPECT_EQ(testsupport::readFile(o.portsFile), "{\"http\":" + std::to_string(first.http) +
                                                      ",\"login\":" + std::to_string(first.login) +
                                                      ",\"game\":" + std::to_string(first.game) + "}\n");
    stopServer();
    ASSERT_TRUE(startServer(o));
    EXPECT_EQ(ports().http, first.http);
    EXPECT_EQ(ports().login, first.login);
    EXPECT_EQ(ports().game, first.game);
}

}  // namespace
}  // namespace devtest
