// Channel logins: the login result from Java (Tolvane.startGame) cut into the pieces of the
// channel of the platform id and sent as that channel's login record.
#include <gtest/gtest.h>

#include <functional>

#include "BridgeTest.h"
#include "PlatformInterface/ChannelLogin.h"
#include "PlatformInterface/PlatformInterface.h"
#include "common/base/PlatformIds.h"
#include "protocol/LS2User.h"
#include "support/TempDir.h"
#include "support/UpdateFixtures.h"
#include "update/updateProcess.h"

using namespace bridgetest;
using testsupport::NetTestServer;

namespace {

using Pieces = std::vector<std::string>;

TEST(ChannelLogin, PositionAndTokenSplits) {
    struct Case {
        const char* text;
        int n;
        Pieces position;
        Pieces tokens;
    };
    const Case cases[] = {
        {"a,12345,c", 3, {"a", "12345", "c"}, {"a", "12345", "c"}},
        {"a,c", 3, {"a", "", "c"}, {"a", "c", ""}},
        {"a,,c", 3, {"a", "", "c"}, {"a", "c", ""}},
        {"a,b,c,d,e", 3, {"a", "b", "e"}, {"a", "b", "c"}},
        {"whole", 3, {"", "", "whole"}, {"whole", "", ""}},
        {"", 2, {"", ""}, {"", ""}},
        {",x,", 3, {"", "x", ""}, {"x", "", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitLoginPosition(c.text, c.n), c.position) << c.text;
        EXPECT_EQ(splitLoginTokens(c.text, c.n), c.tokens) << c.text;
    }
}

template <class R>
std::string body(std::function<void(R&)> fill) {
    R rec;
    fill(rec);
    return NetTestServer::bodyOf(rec);
}

struct LoginCase {
    int platform;
    const char* text;
    int id;            // 0: nothing sent
    std::string body;  // filled from the version below
    const char* account;
};

TEST(ChannelLogin, EachChannelSendsItsRecord) {
    ASSERT_NE(env(), nullptr);
    GameScene* scene = sceneIn(GAME_STATE_LOGIN);
    const int v = static_cast<int>(std::strtol(scene->getLocalAppVersion().c_str(), nullptr, 10));
    auto nums = [](auto& r, int second) {
        r.param1 = 1;
        r.appVersion = second;
        r.param3 = 1;
        r.param4 = 1;
    };
    const LoginCase cases[] = {
        {1, "token360", pk::U2LS_Login_360::kId, body<pk::U2LS_Login_360>([&](auto& r) {
             r.account = "token360";
             r.channelNumber = 111;
             r.credential1 = "token360";
             nums(r, v);
         }),
         ""},
        {2, "name,12345,third", pk::U2LS_Login_vesk::kId, body<pk::U2LS_Login_vesk>([&](auto& r) {
             r.account = "third";
             r.channelNumber = 108;
             r.numericId = 12345;
             r.credential1 = "name";
             nums(r, v);
         }),
         "third"},
        {9, "p1,p2,p3", pk::U2LS_Login_3G::kId, body<pk::U2LS_Login_3G>([&](auto& r) {
             r.account = "p1";
             r.channelNumber = 124;
             r.credential1 = "p2";
             r.credential2 = "p3";
             nums(r, 1);
         }),
         "p1"},
        {15, "p1,-77x,p3", pk::U2LS_Login_SanXingBOYA::kId, body<pk::U2LS_Login_SanXingBOYA>([&](auto& r) {
             r.account = "p3";
             r.channelNumber = 136;
             r.numericId = -77;
             r.credential1 = "p1";
             nums(r, 36);
         }),
         ""},
        {17, "u1,99,u3,u4", pk::U2LS_Login_YouMi::kId, body<pk::U2LS_Login_YouMi>([&](auto& r) {
             r.account = "u1";
             r.channelNumber = 137;
             r.numericId = 99;
             r.credential1 = "u3";
             r.credential2 = "u1";
             nums(r, v);
         }),
         ""},
        {11, "o1,,o2,o3,o4,o5", pk::U2LS_Login_OPPO::kId, body<pk::U2LS_Login_OPPO>([&](auto& r) {
             r.account = "o1";
             r.channelNumber = 111;
             r.credential1 = "o2";
             r.credential2 = "o4";
             r.credential3 = "o5";
             r.credential4 = "o3";
             nums(r, 1);
         }),
         ""},
        {12, "w1,w2,w3,w4", pk::U2LS_Login_WDJ::kId, body<pk::U2LS_Login_WDJ>([&](auto& r) {
             r.account = "w1";
             r.credential1 = "w2";
             r.channelNumber = 112;
             r.credential2 = "w3";
             r.credential3 = "w4";
             nums(r, 1);
         }),
         ""},
        {PLATFORM_HARL_TW_BRISK_FERN, "h1,h2,h3", pk::U2LS_Login_Dorrun::kId,
         body<pk::U2LS_Login_Dorrun>([&](auto& r) {
             r.account = "h1";
             r.channelNumber = 782;
             r.credential1 = "h2";
             r.credential2 = "h3";
             nums(r, v);
         }),
         "h1"},
        {5, "d1,d2,d3,d4", pk::U2LS_Login_DL::kId, body<pk::U2LS_Login_DL>([&](auto& r) {
             r.account = "d1";
             r.channelNumber = 116;
             r.credential1 = "d2";
             r.credential2 = "d3";
             nums(r, v);
             r.credential3 = "d4";
         }),
         "d1"},
        {1, "", 0, "", ""},           // empty first string: the failure box, nothing sent
        {13, ",,,", 0, "", ""},       // token split of nothing
        {7, "any,thing", 0, "", ""},  // no channel login for platform 7
        {10, "any", 0, "", ""},
    };
    for (const LoginCase& c : cases) {
        scene->setPlatformID(c.platform);
        scene->setAccountName("");
        Server server;
        callJavaVoid("com/brelmonto/tolvane/Tolvane", "startGame", "(Ljava/lang/String;)V", {jstr(c.text)});
        auto frames = server.frames(c.id ? 1 : 0);
        if (!c.id) {
            EXPECT_TRUE(frames.empty()) << c.platform << " " << c.text;
            continue;
        }
        ASSERT_EQ(frames.size(), 1u) << c.platform;
        EXPECT_EQ(frames[0].id, c.id) << c.platform;
        EXPECT_EQ(frames[0].body, c.body) << c.platform;
        EXPECT_EQ(scene->getAccountName(), c.account) << c.platform;
    }
}

// The app version in a channel login is the one the updater read, as the login screen's entry
// refreshed it.
TEST(ChannelLogin, TheAppVersionComesFromTheUpdater) {
    ASSERT_NE(env(), nullptr);
    GameScene* scene = sceneIn(GAME_STATE_LOGIN);
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::writeFile(dir.file("appVersion.xml"), testsupport::appVersionXml("1005")));
    ASSERT_EQ(scene->getUpdater()->getLocalAppVersion(dir.file("appVersion.xml")), 0);
    scene->setLocalAppVersion("");
    EXPECT_EQ(scene->getLocalAppVersion(), "1005");
    scene->setPlatformID(1);
    Server server;
    callJavaVoid("com/brelmonto/tolvane/Tolvane", "startGame", "(Ljava/lang/String;)V", {jstr("token360")});
    auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0].id, pk::U2LS_Login_360::kId);
    pk::U2LS_Login_360 sent;
    pk::Reader r(frames[0].body.data(), static_cast<int>(frames[0].body.size()));
    ASSERT_TRUE(read(r, sent));
    EXPECT_EQ(sent.appVersion, 1005);
}

TEST(ChannelLogin, TencentLogsInOnceWhileAnSdkLoginIsUnderWay) {
    ASSERT_NE(env(), nullptr);
    GameScene* scene = sceneIn(GAME_STATE_LOGIN);
    scene->setPlatformID(123);
    g_isLoginTX = false;
    {
        Server server;
        callJavaVoid("com/brelmonto/tolvane/Tolvane", "startGame", "(Ljava/lang/String;)V",
                     {jstr("open1,tok2,key3")});
        auto frames = server.frames(1);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].id, pk::U2LS_Login_Tencent::kId);
        EXPECT_TRUE(g_isLoginTX);
        EXPECT_EQ(scene->getAccessToken(), "tok2");
        EXPECT_EQ(scene->getAccountName(), "open1");
        EXPECT_EQ(getPlayerAccount(), "open1");
    }
    {
        Server server;
        callJavaVoid("com/brelmonto/tolvane/Tolvane", "startGame", "(Ljava/lang/String;)V",
                     {jstr("again,t,k")});
        EXPECT_TRUE(server.frames(0).empty());
        EXPECT_EQ(scene->getAccountName(), "open1");
    }
    g_isLoginTX = false;
}

}  // namespace
