// Statistics time points and their upload to a local HTTP server.
#include "Statistics/Statistics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "Statistics/StatSynchroProtocol.h"
#include "common/services/LogLines.h"
#include "support/HttpTestServer.h"

namespace {

using testsupport::HttpTestServer;

// The upload with a fixed device identity.
class FixedIdentity : public CStatSynchroProtocol {
public:
    // The space is deliberate: the upload turns it into an underscore, and the address expected
    // below has 35-000_111.
    std::string get_imei() override { return "35-000 111"; }
    std::string get_app_version() override { return "1.2.3"; }
    std::string get_platform() override { return "kor"; }
    std::string get_device_info() override { return "Pixel,512.00M,a,b,(1280x720),c,d"; }
    // Network and carrier, like the device description, do not appear in the upload address
    // checked below, so empty texts do here.
    std::string get_net_use() override { return ""; }
    std::string get_carrier() override { return ""; }
};

// Main types 11, 0 and -1 are refused by each of the calls, while 1 and 10 are used as valid ones
// in this program. The equal count shows that no point was added, not even an empty one.
TEST(StatisticsPoints, TypesOutsideTheRangeMakeNoPoint) {
    CStatistics* s = CStatistics::instance();
    const size_t before = s->pointCount();
    s->begin(11, 1);
    s->end(0, 5);
    s->setValue(-1, 3, "x");
    EXPECT_EQ(s->getParam(11, 1), nullptr);
    EXPECT_EQ(s->pointCount(), before);
}

TEST(StatisticsPoints, BeginAndEndGiveTheElapsedSeconds) {
    CStatistics* s = CStatistics::instance();
    // The points live for the process, so a point another run of this test set stays as it is.
    const std::string other = s->pointCopy(5, 52).value;
    s->begin(2, 22);
    s->end(2, 22);
    // The value is end minus start in whole seconds, kept as text.
    EXPECT_EQ(s->pointCopy(2, 22).value, "0");
    EXPECT_GT(s->pointCopy(2, 22).start, 0);
    EXPECT_EQ(s->pointCopy(2, 22).end, s->pointCopy(2, 22).start);

    // A point begun two seconds ago.
    CStatisticsParam* p = s->getParam(5, 51);
    ASSERT_NE(p, nullptr);
    s->begin(5, 51);
    // Moving the start back through the live pointer spares a real wait. pointCopy would not do,
    // since a change to its copy does not reach the stored point.
    p->start -= 2;
    s->end(5, 51);
    EXPECT_EQ(s->pointCopy(5, 51).value, "2");
    // Another sub type of the same main type is independent.
    EXPECT_EQ(s->pointCopy(5, 52).value, other);
    // Larger than 32 bits, so the value must travel as a 64-bit number until it becomes text.
    s->setValue(5, 52, 12345678901LL);
    EXPECT_EQ(s->pointCopy(5, 52).value, "12345678901");
    EXPECT_EQ(s->pointCopy(5, 51).value, "2");
}

TEST(StatisticsPoints, AnEndWithoutABeginKeepsTheValueAndMakesANewMark) {
    CStatistics* s = CStatistics::instance();
    s->setValue(4, 41, "res-7");
    // A null text is ignored and does not clear the value set before.
    s->setValue(4, 41, static_cast<const char*>(nullptr));
    EXPECT_EQ(s->pointCopy(4, 41).value, "res-7");
    const long long before = static_cast<long long>(std::time(nullptr));
    // With no begin there is no time span to compute, so the text stays; the call still gives the
    // run a new mark.
    s->end(4, 41);
    EXPECT_EQ(s->pointCopy(4, 41).value, "res-7");
    const std::string mark = s->mark();
    ASSERT_TRUE(std::regex_match(mark, std::regex("[0-9]{32}"))) << mark;
    // The first 16 of the 32 digits are the time in seconds with leading zeros, so a time of
    // 1700000000 would read 0000001700000000. Two seconds of slack cover a slow run.
    const long long stamped = std::stoll(mark.substr(0, 16));
    EXPECT_GE(stamped, before);
    EXPECT_LE(stamped, before + 2);
}

TEST(StatisticsPoints, PointsTakenFromTwoThreadsAreAllKept) {
    CStatistics* s = CStatistics::instance();
    // Both threads add to and change the same set of points, but under different types, so the
    // final values do not depend on how the threads interleave.
    std::thread worker([s] {
        for (int i = 0; i < 200; ++i) {
            s->begin(4, 42);
            s->end(4, 43);
        }
    });
    for (int i = 0; i < 200; ++i) {
        s->begin(10, 101);
        s->end(10, 101);
        s->setValue(9, 94, i);
    }
    // Joined before the reads, so both loops have ended and the last value set is 199, from i =
    // 199.
    worker.join();
    EXPECT_EQ(s->pointCopy(10, 101).value, "0");
    EXPECT_EQ(s->pointCopy(9, 94).value, "199");
    EXPECT_GT(s->pointCopy(4, 42).start, 0);
}

TEST(StatisticsUpload, OnePostCarriesTheIdentityAndThePoints) {
    HttpTestServer server;
    server.route("/statistics/add-statisticsinfo.do", HttpTestServer::answer(200, "ok"));
    ASSERT_TRUE(server.start());
    std::string base = server.url("");
    // The request path begins with its own slash, so one at the end of the base is cut off;
    // otherwise the address would hold two and miss the route.
    CStatSynchroProtocol::setServiceAddress(base.substr(0, base.size() - (base.back() == '/' ? 1 : 0)));

    CStatistics* s = CStatistics::instance();
    // The statistics object takes ownership of the uploader.
    s->setUploader(std::make_unique<FixedIdentity>());
    s->setValue(8, 84, "a b&c");
    // A neighbour of the point that is sent. Its value must not show up in the request, since
    // sendStatistics picks one sub type.
    s->setValue(8, 83, "other");
    // Made before the mark is read, because both requests carry the current mark in their address.
    s->generate_new_mark();
    const std::string mark = s->mark();
    s->sendStatistics(8, 84);
    s->sendStatistics(6, 61);  // no value: only the identity
    ASSERT_TRUE(server.waitForRequests(2));
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    // All data travels in the address, so the POST has an empty body.
    EXPECT_EQ(requests[0].body, "");
    const std::string identity =
        "/statistics/add-statisticsinfo.do?gid=9&os=2&imei=35-000_111&version=1.2.3&platform=kor&mark=" +
        mark;
    // In the value the space becomes an underscore and the ampersand %26; left as it is, the
    // ampersand would start a new parameter.
    EXPECT_EQ(requests[0].target, identity + "&mainType=8&subType=84&value=a_b%26c");
    EXPECT_EQ(requests[1].target, identity);

    // The answers reach the completion on the thread that calls update.
    CStatSynchroProtocol* up = s->uploader();
    // Update has to be called for the upload to finish. The limit of 500 rounds of 10 ms ends the
    // wait after about five seconds if it never does.
    for (int i = 0; i < 500 && up->isWorking(); ++i) {
        s->update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(up->isWorking());
    // Drops the uploader only after its work has ended. The plain pointer taken above must not be
    // used after this.
    s->setUploader(nullptr);
}

TEST(StatisticsUpload, NoAnswerIsOnlyLogged) {
    HttpTestServer server;
    HttpTestServer::Response none;
    none.closeWithoutAnswer = true;
    server.route("/statistics/add-statisticsinfo.do", none);
    ASSERT_TRUE(server.start());
    std::string base = server.url("");
    CStatSynchroProtocol::setServiceAddress(base.substr(0, base.size() - (base.back() == '/' ? 1 : 0)));
    FixedIdentity up;
    // Used without the statistics object: begin, the values, then end_and_send, in this order.
    up.begin();
    up.setValue("k", 1);
    up.end_and_send();
    for (int i = 0; i < 500 && up.isWorking(); ++i) {
        up.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A connection closed without an answer must end the working state too, or a caller waiting on
    // it would never stop.
    EXPECT_FALSE(up.isWorking());
    // One request only: the failure is not followed by a second try.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(StatisticsUpload, TheRequestAddress) {
    CStatSynchroProtocol::setServiceAddress("http://stats.test:8080");
    FixedIdentity up;
    // The second round must give the same address, which shows that begin drops the parameters of
    // the round before.
    for (int round = 0; round < 2; ++round) {
        up.begin();
        up.setValue("first", "x y");
        up.setValue("n", -5);
        up.setValue("big", 1LL << 40);
        // Three UTF-8 bytes and five signs with a meaning in addresses. Each byte is escaped by
        // itself with capital hex digits, so the first three become %E4%B8%96.
        up.setValue("odd", "\xE4\xB8\x96/?=#+");
        EXPECT_EQ(up.requestAddress(),
                  "http://stats.test:8080/statistics/add-statisticsinfo.do?first=x_y&n=-5&big=1099511627776"
                  "&odd=%E4%B8%96%2F%3F%3D%23%2B")
            << round;
    }
}

TEST(StatisticsUpload, ChannelNames) {
    struct Case {
        int id;
        const char* name;
    };
    // Several ids may share one name, as 1 and 1001 or 336 and 337 do, while 338 has a name of its
    // own. Unknown ids, 7 and -1 here, give an empty text.
    const Case cases[] = {
        {1, "360"},  {1001, "360"},          {13, "Lenovo"}, {123, "tencent"}, {307, "kor_kakao_gameshop"},
        {336, "tw"}, {338, "tw_brisk_fern"}, {337, "tw"},    {200, "veskvan"}, {7, ""},
        {-1, ""}};
    for (const Case& c : cases) EXPECT_EQ(CStatSynchroProtocol_Android::platformName(c.id), c.name) << c.id;
}

TEST(StatisticsUpload, AndroidValuesWithoutTheJavaSide) {
    std::string state;
    // With no Java side the call does not fail hard: it gives an empty text and leaves one log
    // line.
    std::vector<std::string> lines =
        logLinesOf([&] { state = CStatSynchroProtocol_Android::getPhoneState(2); });
    EXPECT_EQ(state, "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("error to get methodInfo"), std::string::npos) << lines[0];
    CStatSynchroProtocol_Android android;
    EXPECT_EQ(android.get_app_version(), "0");  // no scene yet
    EXPECT_EQ(android.get_net_use(), "TODO_win32_net");
    EXPECT_EQ(android.get_carrier(), "WIFI");
    const std::string info = android.get_device_info();
    // Fields without a value keep their commas, so the places stay fixed. A result looks like
    // ",512.00M,,,(1280x720),,".
    EXPECT_TRUE(std::regex_match(info, std::regex(R"(,[0-9]+\.[0-9]{2}M,,,\([0-9]+x[0-9]+\),,)"))) << info;
}

}  // namespace

namespace {

// Last in the program: init puts the device's own upload object in place for the run.
TEST(StatisticsZInit, InitRecordsTheDeviceDescriptionAsPoint113) {
    CStatistics* s = CStatistics::instance();
    // Replaces the uploader, so a test running after this one would no longer find the state that
    // the earlier tests rely on.
    s->init();
    ASSERT_NE(s->uploader(), nullptr);
    // Point 113 is main type 1 with sub type 13.
    const CStatisticsParam p = s->pointCopy(1, 13);
    EXPECT_NE(p.value.find("M,"), std::string::npos) << p.value;
    EXPECT_EQ(p.start, 0);  // recorded without a begin
    EXPECT_TRUE(std::regex_match(s->mark(), std::regex("[0-9]{32}")));
}

}  // namespace
