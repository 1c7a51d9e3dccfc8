// The automatic re-login: one attempt after the countdown, driven by the login-flow handlers
// against a login server and a game server on 127.0.0.1, and the ways it gives up.
#include "LoginFixture.h"
#include "game/Login/DisconnectionLoginState.h"
#include "protocol/LS2User.h"
#include "protocol/player.h"

using logintest::LoginTest;
using testsupport::NetTestServer;

namespace {
// Drives the automatic re-login from remembered globals to its end, against two local servers
// whose replies are scripted by request id. SetUp fills in a complete last login, so a test only
// has to spoil the part it is about. Control enters through ChangeState(GAME_STATE_RECONNECT) and
// then moves by pumped frames: the countdown, the login server, the game server and at last the
// loading state. Tests that give up expect the login screen instead. The g_last... globals are
// shared by all tests and altered by the flow, so they are set again before an attempt that relies
// on them.
class ReconnectTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        testsupport::setLoginAddress("127.0.0.1", m_ls.port());
        g_lastUserID = 808;
        g_lastRandIdentity = "rand-1";
        g_lastServerID = "2002";
        g_lastPlayerID = 64;
        g_lastIsAutoFight = true;
    }
    // Null as soon as the scene is in another state, so tests assert it after entering and fetch
    // it again instead of keeping the pointer across frames.
    CDisconnectionLoginState* state() { return dynamic_cast<CDisconnectionLoginState*>(m_scene->GetState()); }
    // Scripts the whole login-server side: the re-login is accepted, the list holds one server,
    // and a selection is answered with the address of m_gs. With withServer false the list holds
    // only "3003", which does not match the remembered "2002".
    void answerLoginServer(bool withServer) {
        pk::LS2U_LoginResult ok;
        ok.userId = 808;
        m_ls.replyTo(pk::U2LS_Disconnection_Login::kId, NetTestServer::frameOf(ok));
        pk::LS2U_GameServerList list;
        pk::GameServerInfo s;
        s.serverNo = "2";
        s.serverId = withServer ? "2002" : "3003";
        list.servers = {s};
        m_ls.replyTo(pk::U2LS_RequestGameServerList::kId, NetTestServer::frameOf(list));
        pk::LS2U_SelGameServerResult sel;
        sel.userId = 808;
        sel.host = "127.0.0.1";
        sel.port = m_gs.port();
        // Differs from the "rand-1" of SetUp so that a test can see the remembered identity being
        // replaced.
        sel.randIdentity = "rand-2";
        m_ls.replyTo(pk::U2LS_RequestSelGameServer::kId, NetTestServer::frameOf(sel));
    }
    NetTestServer m_ls;
    NetTestServer m_gs;
};
}  // namespace

TEST_F(ReconnectTest, WithoutALastLoginTheLoginScreenComesInstead) {
    // A zero player id alone counts as no last login; the other remembered values from SetUp are
    // still in place.
    g_lastPlayerID = 0;
    m_scene->ChangeState(GAME_STATE_RECONNECT);
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOGIN);
}

TEST_F(ReconnectTest, CountdownThenOneSuccessfulAttempt) {
    answerLoginServer(true);
    pk::GS2U_UserPlayerList players;
    pk::UserPlayerData p;
    // The same id as g_lastPlayerID, so the attempt finds its character in the list and can enter
    // the game with it.
    p.playerId = 64;
    p.name = "Back";
    players.players = {p};
    // One request is answered by two frames back to back, the login result first and the character
    // list right behind it.
    m_gs.replyTo(pk::U2GS_RequestLogin::kId,
                 NetTestServer::frameOf(pk::GS2U_LoginResult()) + NetTestServer::frameOf(players));
    m_gs.replyTo(pk::U2GS_SelPlayerEnterGame::kId, NetTestServer::frameOf(pk::GS2U_SelPlayerResult()));

    m_scene->ChangeState(GAME_STATE_RECONNECT);
    ASSERT_NE(state(), nullptr);
    EXPECT_EQ(state()->getProgressText(), "\nT904 5 1");
    // 20 frames of 0.05 s make one second, so the countdown adds its second line, with 4 in place
    // of 5.
    gametest::frames(20, 0.05f);  // one second
    EXPECT_EQ(state()->getProgressText(), "\nT904 5 1\nT904 4 1");
    EXPECT_EQ(m_ls.connections(), 0);
    // 20 + 79 = 99 frames, or 4.95 s in all, which leaves the state still waiting.
    gametest::frames(79, 0.05f);  // just short of five seconds
    EXPECT_EQ(state()->getSubState(), DIS_LOGIN_WAIT);
    ASSERT_TRUE(framesUntil([&] { return m_scene->GetCurState() == GAME_STATE_LOADING; }));
    const auto sent = m_ls.frames();
    ASSERT_FALSE(sent.empty());
    // The re-login must be the first frame sent and must carry the old identity. The new one
    // arrives only with the later selection answer.
    pk::U2LS_Disconnection_Login relogin;
    relogin.userId = 808;
    relogin.randIdentity = "rand-1";
    EXPECT_EQ(sent[0].id, pk::U2LS_Disconnection_Login::kId);
    EXPECT_EQ(sent[0].body, NetTestServer::bodyOf(relogin));
    EXPECT_EQ(g_lastRandIdentity, "rand-2");
    // Passes when the panel is gone and also when it still exists but is already marked for
    // removal.
    EXPECT_EQ(UIManager::Instance()->findUI("DisconnectionLogin.ui") != nullptr &&
                  !UIManager::Instance()->findUI("DisconnectionLogin.ui")->isRemove(),
              false);
}

TEST_F(ReconnectTest, FailuresGiveUp) {
    struct Case {
        const char* name;
        bool serverListed;
        float least;  // frame time at least spent after the countdown
    };
    // In the second case the game server accepts the connection but has no scripted reply in this
    // test, so the state sits in DIS_LOGIN_GS_CONNECTED until its wait of about ten seconds runs
    // out.
    const Case cases[] = {
        {"last server missing", false, 0.0f},
        {"game server silent", true, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new login server for each case, so that its recorded frames belong to this case alone.
        NetTestServer ls;
        testsupport::setLoginAddress("127.0.0.1", ls.port());
        pk::LS2U_LoginResult ok;
        ls.replyTo(pk::U2LS_Disconnection_Login::kId, NetTestServer::frameOf(ok));
        pk::LS2U_GameServerList list;
        pk::GameServerInfo s;
        s.serverId = c.serverListed ? "2002" : "1";
        list.servers = {s};
        ls.replyTo(pk::U2LS_RequestGameServerList::kId, NetTestServer::frameOf(list));
        pk::LS2U_SelGameServerResult sel;
        sel.host = "127.0.0.1";
        sel.port = m_gs.port();
        sel.randIdentity = "r";
        ls.replyTo(pk::U2LS_RequestSelGameServer::kId, NetTestServer::frameOf(sel));
        // Set again in each round because an attempt changes these values: giving up clears the
        // auto-fight flag, and a selection answer can replace the identity.
        g_lastUserID = 808;
        g_lastRandIdentity = "rand-1";
        g_lastServerID = "2002";
        g_lastPlayerID = 64;
        g_lastIsAutoFight = true;
        m_scene->ChangeState(GAME_STATE_RECONNECT);
        ASSERT_NE(state(), nullptr);
        float waited = 0.0f;
        // Pumps up to 2000 frames of 0.05 s, 100 s of frame time, which is ample for the countdown
        // plus the ten-second wait.
        ASSERT_TRUE(framesUntil(
            [&] {
                // Counts only frames spent connected to the game server, so the countdown and the
                // login-server steps do not add to the sum. The null check matters because the
                // state object changes type when the attempt ends.
                if (auto* st = state(); st && st->getSubState() == DIS_LOGIN_GS_CONNECTED) waited += 0.05f;
                return m_scene->GetCurState() == GAME_STATE_LOGIN;
            },
            2000, 0.05f));
        // The small allowance absorbs rounding from adding 0.05f some 200 times.
        EXPECT_GE(waited + 0.001f, c.least);
        EXPECT_LT(waited, c.least + 1.0f);
        bool selected = false;
        // A selection request may go out only if the remembered server was in the list.
        for (const auto& f : ls.frames()) selected = selected || f.id == pk::U2LS_RequestSelGameServer::kId;
        EXPECT_EQ(selected, c.serverListed);
        EXPECT_FALSE(g_lastIsAutoFight);
        m_scene->ChangeState(GAME_STATE_UPDATE);
    }
}

TEST_F(ReconnectTest, ReturnButtonAndRefusedRelogin) {
    m_scene->ChangeState(GAME_STATE_RECONNECT);
    ASSERT_NE(state(), nullptr);
    onReturnLoginStateBtnUP(nullptr, nullptr);
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOGIN);

    struct Case {
        int result;
        GAME_STATE after;
    };
    for (const Case& c :
         {Case{1, GAME_STATE_RECONNECT}, Case{0, GAME_STATE_LOGIN}, Case{-1, GAME_STATE_LOGIN}}) {
        SCOPED_TRACE(c.result);
        // The case with result 1 ends in the reconnect state itself, so the detour makes the next
        // case enter it from outside.
        m_scene->ChangeState(GAME_STATE_UPDATE);
        g_lastUserID = 808;
        g_lastRandIdentity = "rand-1";
        g_lastServerID = "2002";
        g_lastPlayerID = 64;
        m_scene->ChangeState(GAME_STATE_RECONNECT);
        ASSERT_NE(state(), nullptr);
        state()->ChangeState(DIS_LOGIN_LS_OK);  // the attempt is under way
        pk::U2LS_Disconnection_Login_Result msg;
        msg.result = static_cast<int8_t>(c.result);
        // The handler is called directly, without a server. Only 1 keeps the attempt going; 0 and
        // negative results both end it.
        pk::OnU2LS_Disconnection_Login_Result(&msg);
        EXPECT_EQ(m_scene->GetCurState(), c.after);
    }
}

// A progress line shows in the panel's "text" view as the whole progress text; a panel without
// that view takes no line.
TEST_F(ReconnectTest, AProgressLineNeedsThePanelsTextView) {
    m_scene->ChangeState(GAME_STATE_RECONNECT);
    ASSERT_NE(state(), nullptr);
    UI* panel = UIManager::Instance()->findUI("DisconnectionLogin.ui");
    ASSERT_NE(panel, nullptr);
    UI* view = panel->findUI("text");
    ASSERT_NE(view, nullptr);
    state()->AddText("one");
    // Each line is stored with a line break in front of it, which is why the text also starts with
    // one.
    EXPECT_EQ(state()->getProgressText(), "\nT904 5 1\none");
    EXPECT_EQ(view->getText(), "<O=4>\nT904 5 1\none</O>");
    // The view pointer is not used after this; AddText has to look for the view itself and finds
    // none.
    view->getParent()->removeChild(view, true);
    state()->AddText("two");
    // The refused line is dropped altogether, not stored for later.
    EXPECT_EQ(state()->getProgressText(), "\nT904 5 1\none");
    // Leaves the state while the panel still lacks its view, so the clean-up has to manage without
    // it.
    m_scene->ChangeState(GAME_STATE_UPDATE);
    gametest::frames(2);
}
