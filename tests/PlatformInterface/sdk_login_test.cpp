// The maker SDK's login and logout arriving through the exports from Java: the login record
// on the login connection, the in-game countdown, the state changes and the pay-list request.
#include <gtest/gtest.h>

#include "BridgeTest.h"
#include "PlatformInterface/PlatformInterface.h"
#include "common/Session/Session.h"
#include "common/services/LogLines.h"
#include "protocol/LS2User.h"

using namespace bridgetest;

namespace {

constexpr const char* kSdk = "com/brelmonto/PlatformInterface";
// Four strings and no result. The order of the arguments in sdkStartGame must follow it.
constexpr const char* kStartSig =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// Plays the Java side's login call. The user id comes third, after the display name, and it is the
// user id that becomes the account.
void sdkStartGame(const char* token, const char* name, const char* userId, const char* extra) {
    callJavaVoid(kSdk, "startGame", kStartSig, {jstr(token), jstr(name), jstr(userId), jstr(extra)});
}

TEST(SdkLogin, OnTheLoginScreenSendsTheLoginRecordThenAsksForThePayList) {
    ASSERT_NE(env(), nullptr);
    GameScene* scene = sceneIn(GAME_STATE_LOGIN);
    ASSERT_NE(scene, nullptr);
    scene->setPlatformID(1);  // operation platform 109
    // The client id comes from the host's settings, not from the login call, and is expected as
    // credential1 of the record.
    hostSet("sdk.clientId", "client-7");
    Server server;
    clearCalls();
    std::vector<std::string> lines =
        logLinesOf([] { sdkStartGame("secret-token-123456", "Mira", "u-991", "x"); });

    auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    pk::U2LS_Login_Newvesk expected;
    expected.account = "u-991";
    // The record holds the channel in 16 bits, so the expected value is narrowed the same way.
    expected.channelNumber = static_cast<int16_t>(scene->getOperationPlatformID());
    expected.credential1 = "client-7";
    expected.credential2 = "secret-token-123456";
    expected.param1 = 1;
    // strtol stops at the first character that is not a digit, so a version such as "1.2.3" would
    // be sent as 1, and a text without leading digits as 0.
    expected.appVersion = static_cast<int32_t>(std::strtol(scene->getLocalAppVersion().c_str(), nullptr, 10));
    expected.param3 = 1;
    expected.param4 = 1;
    expected.userName = "Mira";
    EXPECT_EQ(frames[0].id, pk::U2LS_Login_Newvesk::kId);
    // Comparing the whole body also covers the fields left at their defaults above.
    EXPECT_EQ(frames[0].body, testsupport::NetTestServer::bodyOf(expected));
    // The account is the user id; the display name "Mira" appears only as userName in the record.
    EXPECT_EQ(scene->getAccountName(), "u-991");
    EXPECT_EQ(scene->getacessTokenAll(), "secret-token-123456");
    EXPECT_EQ(getPlayerAccount(), "u-991");
    // Exactly one request with these arguments; a second one would make the list longer and fail
    // the comparison.
    EXPECT_EQ(callsStartingWith("PlatformInterface.getPayList"),
              std::vector<std::string>{"PlatformInterface.getPayList(false,cash)"});
    // The token reaches the server only.
    for (const std::string& l : lines) EXPECT_EQ(l.find("secret-token"), std::string::npos) << l;
}

// On the login screen an empty user id stops the whole login: neither the record nor the pay-list
// request goes out, though token and name are present.
TEST(SdkLogin, AnEmptyUserIdSendsNothingAndAsksForNoPayList) {
    ASSERT_NE(env(), nullptr);
    sceneIn(GAME_STATE_LOGIN);
    Server server;
    clearCalls();
    sdkStartGame("t", "Mira", "", "x");
    EXPECT_TRUE(server.frames(0).empty());
    EXPECT_TRUE(callsStartingWith("PlatformInterface.getPayList").empty());
}

// One row for a login or logout that arrives in a given state: the state and platform before it,
// then the state, countdown and login request expected after it.
struct StateCase {
    GAME_STATE state;
    int platformId;
    GAME_STATE after;
    int countdown;
    bool relogin;
};

TEST(SdkLogin, ALoginPastTheLoginScreenSwitchesAccounts) {
    ASSERT_NE(env(), nullptr);
    // Platform 3 has operation platform 107, which presses the login button again.
    const StateCase cases[] = {
        {GAME_STATE_GAME, 1, GAME_STATE_GAME, 50, false},
        {GAME_STATE_LOBBY, 1, GAME_STATE_LOGIN, 0, false},
        {GAME_STATE_SERVERLIST, 3, GAME_STATE_LOGIN, 0, true},
        {GAME_STATE_UPDATE, 1, GAME_STATE_UPDATE, 0, false},
    };
    for (const StateCase& c : cases) {
        GameScene* scene = sceneIn(c.state);
        scene->setPlatformID(c.platformId);
        scene->setLoginRequest(false);
        // Starts at a value no row expects, so a 0 afterwards shows that the login cleared the
        // countdown and did not merely leave it alone.
        scene->setChangeAccountDT(7);
        Server server;
        clearCalls();
        sdkStartGame("t2", "Mira", "u-2", "x");
        // Past the login screen no login record is sent, yet the token is stored and the pay list
        // is asked for once in every row.
        EXPECT_TRUE(server.frames(0).empty()) << c.state;
        EXPECT_EQ(scene->GetCurState(), c.after) << c.state;
        EXPECT_EQ(scene->getChangeAccountDT(), c.countdown) << c.state;
        EXPECT_EQ(scene->isLoginRequest(), c.relogin) << c.state;
        EXPECT_EQ(scene->getacessTokenAll(), "t2");
        EXPECT_EQ(callsStartingWith("PlatformInterface.getPayList").size(), 1u) << c.state;
        // Stops the countdown that the game row started, so it does not run on into later cases or
        // tests.
        scene->setChangeAccountDT(0);
    }
}

TEST(SdkLogin, LogoutFromTheSdk) {
    ASSERT_NE(env(), nullptr);
    // A login request follows only where the logout really changes the screen: platform 3 gets it
    // from the lobby, but not on the login screen, during the update or in the game. Platform 1
    // returns to the login screen without one.
    const StateCase cases[] = {
        {GAME_STATE_LOGIN, 3, GAME_STATE_LOGIN, 0, false},
        {GAME_STATE_UPDATE, 3, GAME_STATE_UPDATE, 0, false},
        {GAME_STATE_GAME, 3, GAME_STATE_GAME, 50, false},
        {GAME_STATE_LOBBY, 3, GAME_STATE_LOGIN, 0, true},
        {GAME_STATE_CREATEPLAYER, 1, GAME_STATE_LOGIN, 0, false},
    };
    for (const StateCase& c : cases) {
        GameScene* scene = sceneIn(c.state);
        scene->setPlatformID(c.platformId);
        scene->setLoginRequest(false);
        // Starts at 0 here, so a 0 afterwards means that no countdown was started.
        scene->setChangeAccountDT(0);
        callJavaVoid(kSdk, "PlatformToGameLogout", "()V", {});
        EXPECT_EQ(scene->GetCurState(), c.after) << c.state;
        EXPECT_EQ(scene->getChangeAccountDT(), c.countdown) << c.state;
        EXPECT_EQ(scene->isLoginRequest(), c.relogin) << c.state;
        scene->setChangeAccountDT(0);
    }
}

TEST(SdkLogin, CancelClearsTheLoginFlagsAndTellsFailureFromCancel) {
    ASSERT_NE(env(), nullptr);
    for (int code : {0, 1}) {
        // All three begin as true, so each false below is the work of this call.
        g_isLoginTX = m_bIsLogin = m_bLoginFlagIsSuc = true;
        std::vector<std::string> lines =
            logLinesOf([code] { callJavaVoid(kSdk, "LoginCancel", "(I)V", {jint_(code)}); });
        EXPECT_FALSE(g_isLoginTX);
        EXPECT_FALSE(m_bIsLogin);
        EXPECT_FALSE(m_bLoginFlagIsSuc);
        ASSERT_EQ(lines.size(), 1u);
        // Both codes clear the same flags; only the log line tells them apart, 0 as failed and 1
        // as cancelled.
        EXPECT_NE(lines[0].find(code == 0 ? "failed" : "cancelled"), std::string::npos) << lines[0];
    }
}

TEST(SdkLogin, TheDkChannelLogoutReturnsToTheLoginScreen) {
    ASSERT_NE(env(), nullptr);
    GameScene* scene = sceneIn(GAME_STATE_GAME);
    // Unlike the SDK logout above, which keeps the game state and starts a countdown, this
    // channel's logout leaves the game at once.
    callJavaVoid("com/brelmonto/tolvane/dk/ThirdPartDK", "logout", "()V", {});
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOGIN);
}

TEST(SdkLogin, GameLogoutAndLoginStartReachTheSdk) {
    ASSERT_NE(env(), nullptr);
    clearCalls();
    EXPECT_EQ(CPlatformInterface::instance()->Login(), 1);
    CPlatformInterface::instance()->GameToPlatformLogout();
    // The whole list is compared, so the order counts and no further call to Java may happen.
    EXPECT_EQ(calls(), (std::vector<std::string>{"PlatformInterface.doSdkLogin",
                                                 "PlatformInterface.GameToPlatformLogout"}));
}

}  // namespace

namespace {

// Before the first game state the login sends nothing, yet the SDK's token is kept.
TEST(SdkLogin, ALoginBeforeTheFirstGameStateKeepsTheToken) {
    ASSERT_NE(env(), nullptr);
    sceneIn(GAME_STATE_LOGIN);
    Session& session = Session::get();
    // The session outlives this test, so its state is kept here and put back before the checks.
    const int state = session.gameState();
    session.setGameState(GAME_STATE_NONE);
    // Emptied first, so the token found below can only come from this login.
    session.setAccessTokenAll("");
    Server server;
    clearCalls();
    sdkStartGame("early-token", "Mira", "u-3", "x");
    session.setGameState(state);
    EXPECT_TRUE(server.frames(0).empty());
    EXPECT_EQ(session.accessTokenAll(), "early-token");
    EXPECT_EQ(callsStartingWith("PlatformInterface.getPayList").size(), 1u);
}

}  // namespace
