// The login road and the world against servers on 127.0.0.1 that do not answer: a connect that
// the system leaves unanswered keeps the screen running and the back key working; every wait
// for an answer ends at its bound in the lost-connection box with its way on; a character list
// outside the login road is dropped. The engine clock is stepped by the test.
#include "LoginFixture.h"
#include "PlatformInterface/ChannelLogin.h"
#include "common/GameState.h"
#include "engine/Clock.h"
#include "game/Login/DisconnectionLoginState.h"
#include "game/Login/GameServerListState.h"
#include "game/Login/LoginState.h"
#include "protocol/LS2User.h"
#include "protocol/player.h"

// Own names: the folder's sources are compiled together.
namespace game_login_network_waits_test {

using gametest::logText;
using logintest::LoginTest;
using testsupport::BlackHoleListener;
using testsupport::NetTestServer;

namespace {

class NetworkWaits : public LoginTest {
protected:
    void TearDown() override {
        LoginTest::TearDown();
        eng::Clock::setSource(nullptr);
        g_lastUserID = 0;
        g_lastPlayerID = 0;
        g_lastRandIdentity.clear();
        g_lastServerID.clear();
    }
    // What the login road leaves once a character is chosen (the reconnect needs it).
    static void characterChosen() {
        g_lastUserID = 5;
        g_lastRandIdentity = "id";
        g_lastServerID = "70";
        g_lastPlayerID = 77;
    }
    // Steps the clock `seconds` in steps of 5 s, a frame after each (and `step` before it);
    // after each frame the server has read what the client sent, and its answers are on their
    // way, so the clock never runs ahead of the server. False as soon as the connection is gone.
    static bool stayConnected(double seconds, NetTestServer& server, const std::function<void()>& step) {
        for (double t = 0.0; t + 5.0 <= seconds; t += 5.0) {
            if (step) step();
            eng::Clock::advance(5.0);
            gametest::frames(1);
            if (!g_Net.IsConnected() || !server.settle()) return false;
        }
        return true;
    }
    // The server list's connect to the game server at 127.0.0.1:port begins.
    void gameConnect(int port) {
        m_scene->ChangeState(GAME_STATE_SERVERLIST);
        pk::LS2U_SelGameServerResult result;
        result.host = "127.0.0.1";
        result.port = port;
        pk::OnLS2U_SelGameServerResult(&result);
    }
    // The reconnect's connect to the login server at 127.0.0.1:port begins, after its countdown.
    void reconnectTo(int port) {
        testsupport::setLoginAddress("127.0.0.1", port);
        characterChosen();
        m_scene->ChangeState(GAME_STATE_RECONNECT);
        gametest::frames(1, 5.0f);
    }
    static void frameAfter(double seconds) {
        eng::Clock::advance(seconds);
        gametest::frames(1);
    }
};

}  // namespace

// The connect of each screen on the login road runs while the frames go on: the screen takes no
// second start, the back key asks whether to leave, and leaving the screen abandons the attempt.
TEST_F(NetworkWaits, ScreensRunAndTakeTheBackKeyWhileAConnectGetsNoAnswer) {
    BlackHoleListener hole;
    int sdkOpened = 0;
    answerSdkLogin([&sdkOpened] { ++sdkOpened; });
    struct Case {
        const char* what;
        std::function<void()> start;
        GAME_STATE state;
    };
    const Case cases[] = {
        {"login screen",
         [&] {
             testsupport::setLoginAddress("127.0.0.1", hole.port());
             m_scene->ChangeState(GAME_STATE_LOGIN);
         },
         GAME_STATE_LOGIN},
        {"game server", [&] { gameConnect(hole.port()); }, GAME_STATE_SERVERLIST},
        {"reconnect", [&] { reconnectTo(hole.port()); }, GAME_STATE_RECONNECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxUI::deleteAllBox();
        c.start();
        // Past every step limit of the screens (the connect's own bound is on the engine clock,
        // which these frames hardly move).
        gametest::frames(600);
        EXPECT_TRUE(g_Net.isConnecting());
        EXPECT_EQ(m_scene->GetCurState(), c.state);
        if (c.state == GAME_STATE_RECONNECT) {
            auto* reconnect = dynamic_cast<CDisconnectionLoginState*>(m_scene->GetState());
            ASSERT_NE(reconnect, nullptr);
            EXPECT_EQ(reconnect->getSubState(), DIS_LOGIN_CONNECT);
        }
        EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
        onAndroid_LoginBtnUP(nullptr, nullptr);
        EXPECT_EQ(sdkOpened, 0);
        // The first presses close the panels on top, as always; then the question comes.
        for (int i = 0; i < 5 && MessageBoxUI::getBoxs().empty(); ++i) m_scene->keyBackClicked();
        ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
        EXPECT_EQ(lastBoxText(), "T2698");
        MessageBoxUI::deleteAllBox();
        m_scene->ChangeState(GAME_STATE_UPDATE);
        g_Net.closeSocket();
        EXPECT_FALSE(g_Net.isConnecting());
    }
}

// A connect that the system leaves unanswered ends at the connection's bound in the screen's own
// failure box: the login screen's address box with Start again (first connect and Start's), the
// server list's game-server box that leads to the login screen, the reconnect's failure line
// that gives up to the login screen. Until then the screen shows that it waits.
TEST_F(NetworkWaits, AConnectWithoutAnswerEndsAtTheBoundInTheScreensFailureBox) {
    BlackHoleListener hole;
    const auto loginScreen = [&] {
        testsupport::setLoginAddress("127.0.0.1", hole.port());
        m_scene->ChangeState(GAME_STATE_LOGIN);
        gametest::frames(1);
    };
    const std::string addressBox = "T897 127.0.0.1";
    struct Case {
        const char* what;
        std::function<void()> start;  // the screen's connect begins
        const char* layout;           // the screen's waiting sign, if it has one
        const char* sign;
        std::string box;  // the failure box, empty for none
        MSGFun boxAnswer;
        GAME_STATE after;  // the state once the attempt has ended
    };
    const Case cases[] = {
        {"login screen", loginScreen, "LoginInSTART.ui", "LoginWait", addressBox, nullptr, GAME_STATE_LOGIN},
        {"start button",
         [&] {
             loginScreen();
             frameAfter(Net::kConnectSeconds);
             ASSERT_FALSE(g_Net.isConnecting());
             MessageBoxUI::deleteAllBox();
             gametest::frames(50);  // past the button's guard
             onAndroid_LoginBtnUP(nullptr, nullptr);
         },
         "LoginInSTART.ui", "LoginWait", addressBox, nullptr, GAME_STATE_LOGIN},
        {"game server", [&] { gameConnect(hole.port()); }, "denglu.ui", "EnterWait",
         "T130 127.0.0.1 " + std::to_string(hole.port()), &ConnectGSFailedMsfBox, GAME_STATE_SERVERLIST},
        {"reconnect", [&] { reconnectTo(hole.port()); }, nullptr, nullptr, "", nullptr, GAME_STATE_LOGIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Clock::useManualTime(5000.0);
        MessageBoxUI::deleteAllBox();
        c.start();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(g_Net.isConnecting());
        const GAME_STATE waiting = m_scene->GetCurState();
        const size_t logBefore = logText().size();
        // Just inside the bound the attempt runs on, and the screen says that it waits.
        frameAfter(Net::kConnectSeconds - 0.5);
        EXPECT_TRUE(g_Net.isConnecting());
        EXPECT_EQ(m_scene->GetCurState(), waiting);
        EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
        if (c.sign) {
            UI* sign = find(c.layout, c.sign);
            ASSERT_NE(sign, nullptr);
            EXPECT_TRUE(sign->isVisible());
        }
        if (waiting == GAME_STATE_RECONNECT) {
            auto* reconnect = dynamic_cast<CDisconnectionLoginState*>(m_scene->GetState());
            ASSERT_NE(reconnect, nullptr);
            EXPECT_EQ(reconnect->getSubState(), DIS_LOGIN_CONNECT);
        }
        frameAfter(0.5);
        gametest::frames(1);
        EXPECT_NE(logText().find("no answer for 45 s", logBefore), std::string::npos);
        EXPECT_FALSE(g_Net.IsConnected());
        EXPECT_EQ(m_scene->GetCurState(), c.after);
        if (c.sign) {
            EXPECT_FALSE(find(c.layout, c.sign)->isVisible());
        }
        if (c.box.empty()) {
            EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
        } else {
            ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
            EXPECT_EQ(lastBoxText(), c.box);
            EXPECT_EQ(MessageBoxUI::getBoxs().back()->GetMSGFun(), c.boxAnswer);
        }
        if (c.after == GAME_STATE_LOGIN) {
            // Start is there once the login screen's own attempt has ended the same way.
            if (g_Net.isConnecting()) frameAfter(Net::kConnectSeconds);
            EXPECT_FALSE(g_Net.isConnecting());
            UI* start = find("LoginInSTART.ui", "ToStart1");
            ASSERT_NE(start, nullptr);
            EXPECT_TRUE(start->isVisible());
        } else {
            c.boxAnswer(enMSG_Yes, nullptr, nullptr);
            EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOGIN);
        }
        m_scene->ChangeState(GAME_STATE_UPDATE);
        g_Net.closeSocket();
        eng::Clock::setSource(nullptr);
    }
}

// Each wait of the road and of the world ends at its bound with the lost-connection box, whose
// answer leads on: the login screen keeps its start button, which logs in again; the server list
// and the lobby return to the login screen; the loading and the world reconnect.
TEST_F(NetworkWaits, EveryUnansweredWaitEndsInTheLostConnectionBoxWithItsWayOn) {
    struct Case {
        const char* what;
        // Brings the scene to the wait with the server; the clock is then stepped.
        std::function<void(NetTestServer& server)> reach;
        double bound;
        const char* line;
        GAME_STATE after;
        // Before each step of the clock, if set.
        std::function<void(NetTestServer& server)> step = nullptr;
    };
    const auto loginScreen = [this](NetTestServer& ls, bool accept) {
        testsupport::setLoginAddress("127.0.0.1", ls.port());
        if (accept) ls.replyTo(pk::U2LS_Login_vesk::kId, NetTestServer::frameOf(pk::LS2U_LoginResult{}));
        answerSdkLogin([] { loginvesk("token,5,carol"); });
        m_scene->ChangeState(GAME_STATE_LOGIN);
        ASSERT_TRUE(framesUntil([] { return g_Net.IsConnected(); }));
        onAndroid_LoginBtnUP(nullptr, nullptr);
        // With the login accepted, the client asks for the server list in a later frame.
        ASSERT_TRUE(framesUntil([&] { return ls.frames().size() >= (accept ? 2u : 1u); }));
    };
    const auto gameServer = [this](NetTestServer& gs, GAME_STATE state) {
        gameConnect(gs.port());
        ASSERT_TRUE(framesUntil([] { return g_Net.IsConnected(); }));
        ASSERT_TRUE(gs.waitForFrames(1));
        if (state != GAME_STATE_SERVERLIST) {
            characterChosen();
            m_scene->ChangeState(state);
        }
    };
    // The game login accepted: the character list is owed.
    const auto characterListOwed = [&](NetTestServer& s) {
        s.replyTo(pk::U2GS_RequestLogin::kId, NetTestServer::frameOf(pk::GS2U_LoginResult{}));
        // This answer's line, not one an earlier test of the program logged.
        const size_t from = logText().size();
        gameServer(s, GAME_STATE_SERVERLIST);
        ASSERT_TRUE(s.settle());
        ASSERT_TRUE(framesUntil(
            [from] { return logText().find("GS2U_LoginResult result:0", from) != std::string::npos; }));
    };
    // The loading screen waits for the map change; heartbeats are answered.
    const auto mapChangeAwaited = [&](NetTestServer& s) {
        s.replyTo(pk::U2GS_HeartBeat::kId, NetTestServer::frameOf(pk::GS2U_HeartBeatAck{}));
        gameServer(s, GAME_STATE_LOADING);
        g_Net.waitUntilReceived(pk::msgid::ChangeMap);
    };
    // The character is chosen and the map change comes; the hero record never does.
    const auto heroRecordOwed = [&](NetTestServer& s) {
        s.replyTo(pk::U2GS_HeartBeat::kId, NetTestServer::frameOf(pk::GS2U_HeartBeatAck{}));
        gameServer(s, GAME_STATE_LOBBY);
        CGameState::onSelPlayerResult(0);
        ASSERT_EQ(m_scene->GetCurState(), GAME_STATE_LOADING);
        ASSERT_TRUE(s.send(NetTestServer::frameOf(pk::ChangeMap{})));
        ASSERT_TRUE(framesUntil([] { return !g_Net.needWait(); }));
    };
    // Before every fourth step of the clock (20 s) the server sends a frame of another kind,
    // which the client has read before the clock goes on.
    const auto otherFrames = [this](const std::string& frame) {
        return std::function<void(NetTestServer&)>([this, frame, steps = 0](NetTestServer& s) mutable {
            if (steps++ % 4 != 0) return;
            const int counter = g_Net.m_nNextRecvPackCount;
            ASSERT_TRUE(s.send(frame));
            ASSERT_TRUE(framesUntil([counter] { return g_Net.m_nNextRecvPackCount != counter; }));
        });
    };
    const std::string serverInfo = NetTestServer::frameOf(pk::LS2U_ServerInfo{});
    pk::GS2U_GuildAfficheChanged otherNotice;
    otherNotice.notice = "notice";
    const std::string notice = NetTestServer::frameOf(otherNotice);
    pk::GS2U_GuildAfficheChanged longNotice;
    const std::string longText(500, 'd');
    longNotice.notice = longText;
    const std::string dripped = NetTestServer::frameOf(longNotice);
    const Case cases[] = {
        {"login answer", [&](NetTestServer& s) { loginScreen(s, false); }, Net::kAnswerSilenceSeconds,
         "recvData no answer", GAME_STATE_LOGIN},
        {"login answer, the login server sending other frames",
         [&](NetTestServer& s) { loginScreen(s, false); }, Net::kAnswerSilenceSeconds, "recvData no answer",
         GAME_STATE_LOGIN, otherFrames(serverInfo)},
        {"server list", [&](NetTestServer& s) { loginScreen(s, true); }, Net::kAnswerSilenceSeconds,
         "recvData no answer", GAME_STATE_LOGIN},
        {"server list, the login server sending other frames",
         [&](NetTestServer& s) { loginScreen(s, true); }, Net::kAnswerSilenceSeconds, "recvData no answer",
         GAME_STATE_LOGIN, otherFrames(serverInfo)},
        {"game login", [&](NetTestServer& s) { gameServer(s, GAME_STATE_SERVERLIST); },
         Net::kAnswerSilenceSeconds, "recvData no answer", GAME_STATE_LOGIN},
        {"character list", characterListOwed, Net::kAnswerSilenceSeconds, "recvData no answer",
         GAME_STATE_LOGIN},
        {"character list, other frames coming", characterListOwed, Net::kAnswerSilenceSeconds,
         "recvData no answer", GAME_STATE_LOGIN, otherFrames(notice)},
        {"map change while loading", mapChangeAwaited, Net::kAwaitedMessageSeconds, "recvData waited",
         GAME_STATE_RECONNECT},
        {"map change while loading, other frames held meanwhile", mapChangeAwaited,
         Net::kAwaitedMessageSeconds, "recvData waited", GAME_STATE_RECONNECT, otherFrames(serverInfo)},
        {"hero record while loading", heroRecordOwed, Net::kAnswerSilenceSeconds, "recvData no answer",
         GAME_STATE_RECONNECT},
        {"hero record while loading, other frames coming", heroRecordOwed, Net::kAnswerSilenceSeconds,
         "recvData no answer", GAME_STATE_RECONNECT, otherFrames(notice)},
        {"silent world", [&](NetTestServer& s) { gameServer(s, GAME_STATE_GAME); },
         Net::kAnswerSilenceSeconds, "recvData no answer", GAME_STATE_RECONNECT},
        {"a frame that never completes, a byte at a time",
         [&](NetTestServer& s) {
             gameServer(s, GAME_STATE_GAME);
             ASSERT_TRUE(s.send(dripped.substr(0, 1)));
             ASSERT_TRUE(framesUntil([] { return g_Net.pendingBytes() == 1; }));
         },
         Net::kPartialFrameSeconds, "recvData frame incomplete", GAME_STATE_RECONNECT,
         [&](NetTestServer& s) {
             const size_t had = g_Net.pendingBytes();
             ASSERT_TRUE(s.send(dripped.substr(had, 1)));
             ASSERT_TRUE(framesUntil([had] { return g_Net.pendingBytes() == had + 1; }));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Clock::useManualTime(5000.0);
        MessageBoxUI::deleteAllBox();
        NetTestServer server;
        g_Net.setSocketRecvError(&CallBackSocketRecvError);
        c.reach(server);
        if (HasFatalFailure()) return;
        const GAME_STATE waiting = m_scene->GetCurState();
        const size_t logBefore = logText().size();
        MessageBoxUI::deleteAllBox();
        // Just inside the bound nothing happens.
        ASSERT_TRUE(
            stayConnected(c.bound - 5.0, server,
                          c.step ? std::function<void()>([&] { c.step(server); }) : std::function<void()>()));
        EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
        // The screens of the road say that they wait.
        UI* sign = waiting == GAME_STATE_LOGIN        ? find("LoginInSTART.ui", "LoginWait")
                   : waiting == GAME_STATE_SERVERLIST ? find("denglu.ui", "EnterWait")
                                                      : nullptr;
        if (waiting == GAME_STATE_LOGIN || waiting == GAME_STATE_SERVERLIST) {
            ASSERT_NE(sign, nullptr);
            EXPECT_TRUE(sign->isVisible());
        }
        frameAfter(5.0);
        EXPECT_FALSE(g_Net.IsConnected());
        EXPECT_NE(logText().find(c.line, logBefore), std::string::npos);
        EXPECT_EQ(m_scene->GetCurState(), waiting);
        ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
        // The box says where its answer leads: the login screen, or the reconnect.
        EXPECT_EQ(lastBoxText(), c.after == GAME_STATE_LOGIN ? "T3581" : "T234");
        if (waiting == GAME_STATE_LOGIN) {
            // The start button is there and connects again.
            UI* start = find("LoginInSTART.ui", "ToStart1");
            ASSERT_NE(start, nullptr);
            EXPECT_TRUE(start->isVisible());
            gametest::frames(50);  // past the button's guard
            EXPECT_FALSE(sign->isVisible());
            onAndroid_LoginBtnUP(nullptr, nullptr);
            ASSERT_TRUE(framesUntil([&] { return server.connections() == 2; }));
        }
        EXPECT_EQ(MessageBoxUI::getBoxs().back()->GetMSGFun(), &onMsgBoxSocketRecvError);
        onMsgBoxSocketRecvError(enMSG_Yes, nullptr, nullptr);
        EXPECT_EQ(m_scene->GetCurState(), c.after);
        m_scene->ChangeState(GAME_STATE_UPDATE);
        g_Net.closeSocket();
        eng::Clock::setSource(nullptr);
    }
}

// While the loading screen waits for the map change, a server that sends more than the wait
// queue holds ends the connection: the lost-connection box, whose answer reconnects.
TEST_F(NetworkWaits, AWaitQueuePastItsBoundEndsTheLoadingInTheLostConnectionBox) {
    NetTestServer server;
    g_Net.setSocketRecvError(&CallBackSocketRecvError);
    testsupport::setLoginAddress("127.0.0.1", 1);
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    characterChosen();
    m_scene->ChangeState(GAME_STATE_LOADING);
    g_Net.waitUntilReceived(pk::msgid::ChangeMap);
    MessageBoxUI::deleteAllBox();
    const size_t logBefore = logText().size();
    pk::GS2U_GuildAfficheChanged big;
    const std::string text(32000, 'b');
    big.notice = text;
    const std::string frame = NetTestServer::frameOf(big);
    std::string flood;
    while (flood.size() <= Net::kWaitQueueBytes) flood += frame;
    server.startWriting(flood + NetTestServer::frameOf(pk::ChangeMap{}));
    ASSERT_TRUE(framesUntil([] { return !MessageBoxUI::getBoxs().empty(); }, 2000));
    EXPECT_FALSE(g_Net.IsConnected());
    EXPECT_EQ(heldMessageBytes(), 0u);
    EXPECT_NE(logText().find("DoMessage wait queue full", logBefore), std::string::npos);
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOADING);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_EQ(lastBoxText(), "T234");
    onMsgBoxSocketRecvError(enMSG_Yes, nullptr, nullptr);
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_RECONNECT);
    server.stopWriting();
    m_scene->ChangeState(GAME_STATE_UPDATE);
    g_Net.closeSocket();
}

// A list that reaches the client while it loads or plays is dropped with a line: the scene stays.
TEST_F(NetworkWaits, ACharacterListOutsideTheLoginRoadIsDropped) {
    pk::GS2U_UserPlayerList list;
    list.players.resize(1);
    list.players[0].playerId = 9;
    list.players[0].name = "Nine";
    for (GAME_STATE state : {GAME_STATE_LOADING, GAME_STATE_GAME}) {
        SCOPED_TRACE(static_cast<int>(state));
        characterChosen();
        m_scene->ChangeState(state);
        const size_t logBefore = logText().size();
        pk::OnGS2U_UserPlayerList(&list);
        EXPECT_EQ(m_scene->GetCurState(), state);
        const std::string added = logText().substr(logBefore);
        EXPECT_NE(added.find("OnGS2U_UserPlayerList: dropped in game state " + std::to_string(state)),
                  std::string::npos);
        EXPECT_EQ(added.find("OnGS2U_UserPlayerList player count"), std::string::npos);
    }
    // On the road it still leads to the lobby.
    m_scene->ChangeState(GAME_STATE_SERVERLIST);
    pk::OnGS2U_UserPlayerList(&list);
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOBBY);
}

// A login connection lost on the login screen says so, and the start button connects again.
TEST_F(NetworkWaits, ALoginConnectionLostOnTheLoginScreenShowsTheBoxAndStartConnectsAgain) {
    NetTestServer ls;
    testsupport::setLoginAddress("127.0.0.1", ls.port());
    int logins = 0;
    answerSdkLogin([&logins] {
        ++logins;
        loginvesk("token,5,carol");
    });
    m_scene->ChangeState(GAME_STATE_LOGIN);
    ASSERT_TRUE(framesUntil([] { return g_Net.IsConnected(); }));
    MessageBoxUI::deleteAllBox();
    onAndroid_LoginBtnUP(nullptr, nullptr);
    ASSERT_TRUE(ls.waitForFrames(1));
    ls.dropClient();
    ASSERT_TRUE(framesUntil([] { return !MessageBoxUI::getBoxs().empty(); }));
    EXPECT_FALSE(g_Net.IsConnected());
    EXPECT_EQ(lastBoxText(), "T3581");
    EXPECT_TRUE(find("LoginInSTART.ui", "ToStart1")->isVisible());
    // The box's own ten seconds answer it; the login screen stays.
    gametest::frames(1, 10.5f);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOGIN);
    onAndroid_LoginBtnUP(nullptr, nullptr);
    ASSERT_TRUE(framesUntil([&] { return logins == 2; }));
    ASSERT_TRUE(ls.waitForFrames(2));
    EXPECT_EQ(ls.connections(), 2);
}

}  // namespace game_login_network_waits_test
