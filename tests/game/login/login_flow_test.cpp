// The road from the login screen to the loading state over real connections: the login server
// and the game server are test servers on 127.0.0.1 that answer the client's requests.
#include <algorithm>
#include <optional>

#include "LoginFixture.h"
#include "PlatformInterface/ChannelLogin.h"
#include "UI/UI/UIText.h"
#include "UI/UI/WaitingUI.h"
#include "engine/AudioEngine.h"
#include "game/Actor/ActorManager.h"
#include "game/Login/CharLobbyState.h"
#include "game/Login/GameServerListState.h"
#include "game/Login/LoadingState.h"
#include "game/Login/LoginState.h"
#include "game/Login/LoginUtil.h"
#include "protocol/LS2User.h"
#include "protocol/guild.h"
#include "protocol/player.h"
#include "support/UpdateFixtures.h"
#include "update/updateProcess.h"

// Own names: the folder's sources are compiled together.
namespace game_login_login_flow_test {

using logintest::LoginTest;
using testsupport::NetTestServer;

namespace {
pk::GameServerInfo server(const std::string& no, const std::string& name, const std::string& id,
                          int state = 0, int pre = 0, int pre2 = 0) {
    pk::GameServerInfo s;
    s.serverNo = no;
    s.serverName = name;
    s.serverId = id;
    s.serverState = static_cast<int8_t>(state);
    s.preselect = static_cast<int8_t>(pre);
    s.preselect2 = static_cast<int8_t>(pre2);
    return s;
}

pk::UserPlayerData player(long long id, const std::string& name, int level, int camp = 1, int sex = 0) {
    pk::UserPlayerData p;
    p.playerId = id;
    p.name = name;
    p.level = level;
    p.camp = static_cast<int8_t>(camp);
    p.sex = static_cast<int8_t>(sex);
    return p;
}

// The bridge's part: the SDK reports a typed account and the channel login goes out.
void typedAccountLogin(const std::string& account) {
    answerSdkLogin([account] {
        pk::U2LS_Login_vesk login;
        login.account = account;
        login.channelNumber = 7;
        login.param1 = 1;
        login.param3 = 1;
        login.param4 = 1;
        login.Send();
    });
}

template <class R>
bool decode(const testsupport::SentFrame& f, R& out) {
    pk::Reader r(f.body.data(), static_cast<int>(f.body.size()));
    return read(r, out);
}

const testsupport::SentFrame* frameWithId(const std::vector<testsupport::SentFrame>& frames, int id) {
    for (const auto& f : frames)
        if (f.id == id) return &f;
    return nullptr;
}
}  // namespace

TEST_F(LoginTest, MainRoadFromLoginScreenToLoadingState) {
    NetTestServer ls;
    NetTestServer gs;
    testsupport::setLoginAddress("127.0.0.1", ls.port());
    typedAccountLogin("alice@example");
    pk::LS2U_LoginResult accepted;
    accepted.userId = 4242;
    ls.replyTo(pk::U2LS_Login_vesk::kId, NetTestServer::frameOf(accepted));
    pk::LS2U_GameServerList list;
    list.servers = {server("10", "Ten", "1010"), server("9", "Nine", "1009", 1, 1),
                    server("100", "Hundred", "1100")};
    ls.replyTo(pk::U2LS_RequestGameServerList::kId, NetTestServer::frameOf(list));
    pk::LS2U_SelGameServerResult sel;
    sel.userId = 4242;
    sel.host = "127.0.0.1";
    sel.port = gs.port();
    sel.randIdentity = "ident-77";
    ls.replyTo(pk::U2LS_RequestSelGameServer::kId, NetTestServer::frameOf(sel));
    pk::GS2U_LoginResult gsOk;
    pk::GS2U_UserPlayerList players;
    players.players = {player(1, "Low", 10), player(2, "High", 55), player(3, "Mid", 30)};
    gs.replyTo(pk::U2GS_RequestLogin::kId, NetTestServer::frameOf(gsOk) + NetTestServer::frameOf(players));
    pk::GS2U_SelPlayerResult entered;
    gs.replyTo(pk::U2GS_SelPlayerEnterGame::kId, NetTestServer::frameOf(entered));

    m_scene->ChangeState(GAME_STATE_LOGIN);
    ASSERT_TRUE(framesUntil([] { return g_Net.IsConnected(); }));
    EXPECT_TRUE(find("LoginInSTART.ui", "ToStart1")->isVisible());
    onAndroid_LoginBtnUP(nullptr, nullptr);

    ASSERT_TRUE(framesUntil([&] { return m_scene->GetCurState() == GAME_STATE_SERVERLIST; }));
    const auto lsFrames = ls.frames();
    const auto* loginFrame = frameWithId(lsFrames, pk::U2LS_Login_vesk::kId);
    ASSERT_NE(loginFrame, nullptr);
    pk::U2LS_Login_vesk sent;
    ASSERT_TRUE(decode(*loginFrame, sent));
    EXPECT_EQ(sent.account, "alice@example");
    EXPECT_EQ(m_scene->getUserID(), 4242);

    auto* listState = dynamic_cast<CGameServerListState*>(m_scene->GetState());
    ASSERT_NE(listState, nullptr);
    ASSERT_EQ(listState->getServerList().size(), 3u);
    EXPECT_EQ(listState->getServerList()[0].serverNo, "9");
    EXPECT_EQ(listState->getServerList()[1].serverNo, "10");
    EXPECT_EQ(listState->getServerList()[2].serverNo, "100");
    // No recent server: the first-choice server, its name alone.
    EXPECT_EQ(listState->getChosenServerNo(), "9");
    EXPECT_EQ(find("denglu.ui", "name")->getText(), "Nine");
    EXPECT_EQ(find("denglu.ui", "state")->getText(), "T2519");
    EXPECT_NE(UIManager::Instance()->findUI("LoginGengxin.ui"), nullptr);

    onGameListLoginClick(nullptr, nullptr);
    ASSERT_TRUE(framesUntil([&] { return m_scene->GetCurState() == GAME_STATE_LOBBY; }));
    EXPECT_EQ(g_lastServerID, "1009");
    EXPECT_EQ(m_scene->getGameServerID(), 1009);
    EXPECT_EQ(g_ClientSetup.getLastLoginServer_1(), "9");
    EXPECT_EQ(g_ClientSetup.getOldServerID(), "1009");
    const auto gsFrames = gs.frames();
    const auto* gsLogin = frameWithId(gsFrames, pk::U2GS_RequestLogin::kId);
    ASSERT_NE(gsLogin, nullptr);
    pk::U2GS_RequestLogin login;
    ASSERT_TRUE(decode(*gsLogin, login));
    EXPECT_EQ(login.userId, 4242);
    EXPECT_EQ(login.identity, "ident-77");
    EXPECT_EQ(login.loginKind, 3);
    EXPECT_EQ(login.accessToken, "0");  // an empty token goes out as "0"
    EXPECT_EQ(g_lastUserID, 4242);
    EXPECT_EQ(g_lastRandIdentity, "ident-77");

    auto* lobby = dynamic_cast<CCharLobbyState*>(m_scene->GetState());
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->getUserPlaysers().size(), 3u);
    EXPECT_EQ(lobby->getUserPlaysers()[0].name, "High");
    EXPECT_EQ(lobby->getUserPlaysers()[1].name, "Mid");
    EXPECT_EQ(lobby->getUserPlaysers()[2].name, "Low");
    ASSERT_EQ(lobby->getSlots().size(), 3u);
    EXPECT_EQ(lobby->getSlots()[0]->m_pName->getText(), "High");
    EXPECT_TRUE(lobby->getButton(0)->isEnable());

    // The enter button of the lobby (it acts when pressed).
    gCharLobbyBtnFun(lobby->getButton(0), nullptr);
    ASSERT_TRUE(framesUntil([&] { return m_scene->GetCurState() == GAME_STATE_LOADING; }));
    EXPECT_EQ(g_lastPlayerID, 2);
    EXPECT_EQ(g_ClientSetup.getOldPlayerName(), "High");
    EXPECT_EQ(m_scene->getUserName(), "High");
    EXPECT_EQ(g_Net.getWaitCmd(), 756);
    EXPECT_EQ(CLoadingState::getLoadType(), 0);
    EXPECT_NE(UIManager::Instance()->findUI("LoadingUI.ui"), nullptr);
}

// Every refusal closes the connection; -3, -11 and every other code without a text of its own show
// no box.
TEST_F(LoginTest, RefusedLoginShowsItsTextAndClosesTheConnection) {
    struct Case {
        int result;
        std::string text;  // empty: no box
    };
    const Case cases[] = {{-1, "T120"}, {-2, "T121"}, {-5, "T135"}, {-15, "T1101"},
                          {-3, ""},     {-11, ""},    {-128, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        MessageBoxUI::deleteAllBox();
        NetTestServer ls;
        testsupport::setLoginAddress("127.0.0.1", ls.port());
        typedAccountLogin("bob");
        pk::LS2U_LoginResult refused;
        refused.result = static_cast<int8_t>(c.result);
        ls.replyTo(pk::U2LS_Login_vesk::kId, NetTestServer::frameOf(refused));
        m_scene->ChangeState(GAME_STATE_LOGIN);
        ASSERT_TRUE(framesUntil([] { return g_Net.IsConnected(); }));
        onAndroid_LoginBtnUP(nullptr, nullptr);
        ASSERT_TRUE(framesUntil([] { return !g_Net.IsConnected(); }));
        gametest::frames(2);
        EXPECT_EQ(lastBoxText(), c.text);
        if (c.text.empty()) {
            EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
        }
        const auto sent = ls.frames();
        EXPECT_FALSE(frameWithId(sent, pk::U2LS_RequestGameServerList::kId));
        EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOGIN);
        m_scene->ChangeState(GAME_STATE_UPDATE);
    }
}

// Every message is offered in every state: a login answer without a text that reaches a client
// past the login screen closes the connection, and that state's lost-connection box says so.
TEST_F(LoginTest, ALoginAnswerWithoutATextPastTheLoginClosesTheConnectionWithTheLostConnectionBox) {
    for (const GAME_STATE state : {GAME_STATE_LOBBY, GAME_STATE_GAME}) {
        SCOPED_TRACE(state);
        MessageBoxUI::deleteAllBox();
        NetTestServer gs;
        m_scene->ChangeState(state);
        g_Net.setSocketRecvError(&CallBackSocketRecvError);
        ASSERT_TRUE(g_Net.connect("127.0.0.1", gs.port()));
        ASSERT_TRUE(gs.waitForClient());
        pk::LS2U_LoginResult odd;
        odd.result = -99;
        pk::OnLS2U_LoginResult(&odd);
        EXPECT_FALSE(g_Net.IsConnected());
        gametest::frames(2);
        ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
        EXPECT_EQ(MessageBoxUI::getBoxs().back()->GetMSGFun(), &onMsgBoxSocketRecvError);
        EXPECT_EQ(m_scene->GetCurState(), state);
        MessageBoxUI::deleteAllBox();
        m_scene->ChangeState(GAME_STATE_UPDATE);
    }
}

TEST_F(LoginTest, TheFirstFrameSetsTheVolumesAndPlaysTheTitleMusic) {
    NetTestServer ls;
    testsupport::setLoginAddress("127.0.0.1", ls.port());
    g_ClientSetup.setFunctionSetBGVolume(40);
    g_ClientSetup.setFunctionSetEffectVolume(70);
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->stopBackgroundMusic(true);
    m_scene->ChangeState(GAME_STATE_LOGIN);
    ASSERT_TRUE(framesUntil([] { return g_Net.IsConnected(); }));
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->currentBackgroundMusic(), "Music/m_yewai.spd");
    EXPECT_TRUE(audio->isLooping());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.7f);
}

TEST_F(LoginTest, StartButtonIsGuardedForASecond) {
    NetTestServer ls;
    testsupport::setLoginAddress("127.0.0.1", ls.port());
    int opened = 0;
    answerSdkLogin([&] { ++opened; });
    m_scene->ChangeState(GAME_STATE_LOGIN);
    ASSERT_TRUE(framesUntil([] { return g_Net.IsConnected(); }));
    onAndroid_LoginBtnUP(nullptr, nullptr);
    onAndroid_LoginBtnUP(nullptr, nullptr);
    EXPECT_EQ(opened, 1);
    gametest::frames(10, 0.05f);  // half a second
    onAndroid_LoginBtnUP(nullptr, nullptr);
    EXPECT_EQ(opened, 1);
    gametest::frames(12, 0.05f);
    onAndroid_LoginBtnUP(nullptr, nullptr);
    EXPECT_EQ(opened, 2);
}

// The guard lifts only once its time falls below zero, and starts again from a full second.
TEST_F(LoginTest, TheStartGuardHoldsUntilItsTimeFallsBelowZero) {
    NetTestServer ls;
    testsupport::setLoginAddress("127.0.0.1", ls.port());
    int opened = 0;
    answerSdkLogin([&] { ++opened; });
    m_scene->ChangeState(GAME_STATE_LOGIN);
    ASSERT_TRUE(framesUntil([] { return g_Net.IsConnected(); }));
    auto* state = dynamic_cast<CLoginState*>(m_scene->GetState());
    ASSERT_NE(state, nullptr);
    onAndroid_LoginBtnUP(nullptr, nullptr);
    ASSERT_EQ(opened, 1);
    LoginGuardTimer() = 1.0f;
    for (int i = 0; i < 4; ++i) state->OnUpdate(0.25f);  // exactly 0 left
    EXPECT_TRUE(g_isLoginTX);
    onAndroid_LoginBtnUP(nullptr, nullptr);
    EXPECT_EQ(opened, 1);
    state->OnUpdate(0.001f);
    EXPECT_FALSE(g_isLoginTX);
    EXPECT_FLOAT_EQ(LoginGuardTimer(), 1.0f);
    onAndroid_LoginBtnUP(nullptr, nullptr);
    EXPECT_EQ(opened, 2);
}

TEST_F(LoginTest, UnreachableLoginServerShowsTheAddress) {
    int port = 0;
    {
        NetTestServer gone;  // a port that nobody listens on afterwards
        port = gone.port();
    }
    testsupport::setLoginAddress("127.0.0.1", port);
    m_scene->ChangeState(GAME_STATE_LOGIN);
    ASSERT_TRUE(framesUntil([] { return !MessageBoxUI::getBoxs().empty(); }, 50));
    EXPECT_EQ(lastBoxText(), "T897 127.0.0.1");
}

// A login server that takes the login and then says nothing, or goes: silence keeps the
// connection, and a tap after the button's guard logs in again on it; a server that goes ends the
// connection on the receive side, and the next tap connects anew.
TEST_F(LoginTest, ALoginServerThatFallsSilentKeepsItsConnectionAndOneThatGoesIsConnectedAnew) {
    for (bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "lost" : "silent");
        MessageBoxUI::deleteAllBox();
        g_Net.setEncryptKey("");
        NetTestServer ls;
        testsupport::setLoginAddress("127.0.0.1", ls.port());
        int logins = 0;
        answerSdkLogin([&logins] {
            ++logins;
            loginvesk("token,5,carol");  // the bridge sends the login and opens the waiting overlay
        });
        m_scene->ChangeState(GAME_STATE_LOGIN);
        ASSERT_TRUE(framesUntil([] { return g_Net.IsConnected(); }));
        onAndroid_LoginBtnUP(nullptr, nullptr);
        ASSERT_EQ(logins, 1);
        ASSERT_TRUE(ls.waitForFrames(1));
        if (drop) ls.dropClient();
        gametest::frames(25, 0.05f);  // past the button's one-second guard
        EXPECT_EQ(g_Net.IsConnected(), !drop);
        if (!drop) {
            EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
        }
        MessageBoxUI::deleteAllBox();
        onAndroid_LoginBtnUP(nullptr, nullptr);
        ASSERT_TRUE(framesUntil([&] { return logins == 2; }));
        ASSERT_TRUE(ls.waitForFrames(2));
        EXPECT_EQ(ls.connections(), drop ? 2 : 1);
        EXPECT_TRUE(g_Net.IsConnected());
        m_scene->ChangeState(GAME_STATE_UPDATE);
    }
    g_Net.setEncryptKey("");
}

// The hero record and the server list each come at one step of the road into the world; a
// server that sends one out of its step leaves the screen at hand as it is.
// (The character list is taken in every state: it brings the lobby back from the world.)
TEST_F(LoginTest, MessagesOfTheRoadIntoTheWorldOutOfTheirStepAreDropped) {
    pk::PlayerBaseInfo hero;
    hero.playerId = 77;
    hero.name = "Early";
    struct Case {
        GAME_STATE state;
        std::string frame;
        const char* what;
    };
    const Case cases[] = {
        {GAME_STATE_LOGIN, NetTestServer::frameOf(hero), "hero record on the login screen"},
        {GAME_STATE_SERVERLIST, NetTestServer::frameOf(hero), "hero record before the login answer"},
        {GAME_STATE_LOBBY, NetTestServer::frameOf(hero), "hero record in the lobby"},
        {GAME_STATE_CREATEPLAYER, NetTestServer::frameOf(hero), "hero record in creation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxUI::deleteAllBox();
        NetTestServer gs;
        m_scene->ChangeState(c.state);
        gametest::frames(2);  // the login screen's own connect begins on its first frame
        ASSERT_TRUE(g_Net.connect("127.0.0.1", gs.port()));
        ASSERT_TRUE(gs.send(c.frame));
        const CRunState* before = m_scene->GetState();
        gametest::frames(3);
        EXPECT_EQ(m_scene->GetCurState(), c.state);
        EXPECT_EQ(m_scene->GetState(), before);
        EXPECT_EQ(g_Net.getWaitCmd(), -1);
        if (c.state != GAME_STATE_GAME) {
            EXPECT_EQ(GameScene::GetActorManager()->FindActor(77), nullptr);
        }
        g_Net.closeSocket();
        m_scene->ChangeState(GAME_STATE_UPDATE);
        gametest::frames(2);
    }
    MessageBoxUI::deleteAllBox();
}

// Outside the reconnect, a server list shows the server-list state with its servers from
// whatever state it finds.
TEST_F(LoginTest, AServerListLeadsToTheServerListFromAnyStateButTheReconnect) {
    pk::LS2U_GameServerList servers;
    servers.servers = {server("1", "One", "1001")};
    for (const GAME_STATE state :
         {GAME_STATE_LOGIN, GAME_STATE_LOBBY, GAME_STATE_CREATEPLAYER, GAME_STATE_GAME}) {
        SCOPED_TRACE(static_cast<int>(state));
        MessageBoxUI::deleteAllBox();
        NetTestServer ls;
        m_scene->ChangeState(state);
        gametest::frames(2);
        ASSERT_TRUE(g_Net.connect("127.0.0.1", ls.port()));
        ASSERT_TRUE(ls.send(NetTestServer::frameOf(servers)));
        ASSERT_TRUE(framesUntil([&] { return m_scene->GetCurState() == GAME_STATE_SERVERLIST; }));
        gametest::frames(2);
        auto* list = dynamic_cast<CGameServerListState*>(m_scene->GetState());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getServerList().size(), 1u);
        g_Net.closeSocket();
        m_scene->ChangeState(GAME_STATE_UPDATE);
        gametest::frames(2);
    }
    MessageBoxUI::deleteAllBox();
}

// The enter-game answer 0 leads to the loading screen from whatever state it finds, holding the
// messages back until the map change.
TEST_F(LoginTest, TheEnterGameAnswerLeadsToTheLoadingScreenFromAnyState) {
    for (const GAME_STATE state : {GAME_STATE_LOGIN, GAME_STATE_GAME}) {
        SCOPED_TRACE(static_cast<int>(state));
        NetTestServer gs;
        m_scene->ChangeState(state);
        gametest::frames(2);
        ASSERT_TRUE(g_Net.connect("127.0.0.1", gs.port()));
        ASSERT_TRUE(gs.send(NetTestServer::frameOf(pk::GS2U_SelPlayerResult())));
        ASSERT_TRUE(framesUntil([&] { return m_scene->GetCurState() == GAME_STATE_LOADING; }));
        EXPECT_EQ(g_Net.getWaitCmd(), 756);
        g_Net.closeSocket();
        g_Net.waitUntilReceived(-1);
        g_Net.clearFrameSkipCounter();
        m_scene->ChangeState(GAME_STATE_UPDATE);
        gametest::frames(2);
    }
    MessageBoxUI::deleteAllBox();
}

// Sent before the game-server login's answer, the hero record is dropped: the answer and the
// list that follow still lead into the lobby and show it.
TEST_F(LoginTest, AHeroRecordBeforeTheLoginAnswerLeavesTheWayToTheLobby) {
    NetTestServer gs;
    m_scene->ChangeState(GAME_STATE_SERVERLIST);
    ASSERT_TRUE(g_Net.connect("127.0.0.1", gs.port()));
    pk::PlayerBaseInfo hero;
    hero.playerId = 77;
    pk::GS2U_LoginResult ok;
    pk::GS2U_UserPlayerList players;
    players.players = {player(1, "Ann", 10)};
    ASSERT_TRUE(
        gs.send(NetTestServer::frameOf(hero) + NetTestServer::frameOf(ok) + NetTestServer::frameOf(players)));
    ASSERT_TRUE(framesUntil([&] { return m_scene->GetCurState() == GAME_STATE_LOBBY; }));
    gametest::frames(3);
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOBBY);
    auto* lobby = dynamic_cast<CCharLobbyState*>(m_scene->GetState());
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->getUserPlaysers().size(), 1u);
    ASSERT_FALSE(lobby->getSlots().empty());
    EXPECT_EQ(lobby->getSlots()[0]->m_pName->getText(), "Ann");
    EXPECT_EQ(GameScene::GetActorManager()->GetHero(), nullptr);
}

// In the loading state the hero record raises the world, and a character list in the same read
// is dropped with its line: the world stays, and leaving it later frees nothing twice.
TEST_F(LoginTest, ACharacterListRightBehindTheHeroRecordIsDroppedInTheWorld) {
    NetTestServer gs;
    m_scene->ChangeState(GAME_STATE_LOADING);
    gametest::frames(2);
    ASSERT_TRUE(g_Net.connect("127.0.0.1", gs.port()));
    pk::PlayerBaseInfo hero;
    hero.playerId = 77;
    hero.name = "Ann";
    pk::GS2U_UserPlayerList players;
    players.players = {player(77, "Ann", 10), player(78, "Bo", 20)};
    ASSERT_TRUE(gs.send(NetTestServer::frameOf(hero) + NetTestServer::frameOf(players)));
    ASSERT_TRUE(framesUntil([&] {
        return gametest::logText().find("OnGS2U_UserPlayerList: dropped in game state 8") !=
               std::string::npos;
    }));
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_GAME);
    gametest::frames(3);
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_GAME);
    EXPECT_EQ(UIManager::Instance()->findUI("login_ZOR.ui"), nullptr);
    g_Net.closeSocket();
    m_scene->ChangeState(GAME_STATE_LOGIN);
    gametest::frames(3);
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOGIN);
}

// A new account whose empty character list comes twice, in one read: the first leads from the
// server list to creation, the second, arriving in creation with no match, shows the lobby with
// no slot filled and the enter button off. An empty list followed by one with a character leads
// to the lobby with its buttons, the slot and the character shown.
TEST_F(LoginTest, ACharacterListInCreationWithoutTheNewNameShowsTheLobby) {
    pk::GS2U_LoginResult ok;
    pk::GS2U_UserPlayerList none;
    pk::GS2U_UserPlayerList one;
    one.players = {player(5, "Ann", 10)};
    struct Case {
        const char* what;
        std::string frames;
        const char* firstSlot;
        bool enterOn;
    };
    const Case cases[] = {
        {"two empty lists",
         NetTestServer::frameOf(ok) + NetTestServer::frameOf(none) + NetTestServer::frameOf(none), "T137",
         false},
        {"an empty list, then one character",
         NetTestServer::frameOf(ok) + NetTestServer::frameOf(none) + NetTestServer::frameOf(one), "Ann",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NetTestServer gs;
        m_scene->ChangeState(GAME_STATE_SERVERLIST);
        ASSERT_TRUE(g_Net.connect("127.0.0.1", gs.port()));
        ASSERT_TRUE(gs.send(c.frames));
        ASSERT_TRUE(framesUntil([&] { return m_scene->GetCurState() == GAME_STATE_LOBBY; }));
        gametest::frames(5);
        EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOBBY);
        auto* lobby = dynamic_cast<CCharLobbyState*>(m_scene->GetState());
        ASSERT_NE(lobby, nullptr);
        UI* root = UIManager::Instance()->findUI("login_ZOR.ui");
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->isVisible());
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(lobby->getButton(i), nullptr) << i;
            EXPECT_EQ(root->findUI("OtherBtn" + std::to_string(i)), lobby->getButton(i)) << i;
        }
        EXPECT_EQ(lobby->getButton(0)->isEnable(), c.enterOn);
        ASSERT_FALSE(lobby->getSlots().empty());
        EXPECT_EQ(lobby->getSlots()[0]->m_pName->getText(), c.firstSlot);
        g_Net.closeSocket();
        m_scene->ChangeState(GAME_STATE_UPDATE);
        gametest::frames(2);
    }
}

TEST_F(LoginTest, AutomaticLoginStartsTheSdkOnTheFirstFrame) {
    NetTestServer ls;
    testsupport::setLoginAddress("127.0.0.1", ls.port());
    int opened = 0;
    answerSdkLogin([&] { ++opened; });
    m_scene->setAutoLogin(true);
    m_scene->ChangeState(GAME_STATE_LOGIN);
    ASSERT_TRUE(framesUntil([&] { return opened > 0; }, 20));
    EXPECT_FALSE(m_scene->isAutoLogin());
}

// The version line names the app and resource versions the updater read from the stored
// version files, whatever the screen asked for.
TEST_F(LoginTest, VersionLineShowsTheUpdatersVersions) {
    testsupport::TempDir dir;
    testsupport::LocalVersion local;
    local.patchVersion = "2.3";
    ASSERT_TRUE(testsupport::writeFile(dir.file("localVersion.xml"), local.toXml()));
    ASSERT_TRUE(testsupport::writeFile(dir.file("appVersion.xml"), testsupport::appVersionXml("1005")));
    CupdateProcess* updater = m_scene->getUpdater();
    ASSERT_NE(updater, nullptr);
    ASSERT_EQ(updater->getLocalResVersion(dir.file("localVersion.xml")), 0);
    ASSERT_EQ(updater->getLocalAppVersion(dir.file("appVersion.xml")), 0);
    NetTestServer ls;
    testsupport::setLoginAddress("127.0.0.1", ls.port());
    m_scene->ChangeState(GAME_STATE_LOGIN);
    EXPECT_EQ(m_scene->getLocalAppVersion(), "1005");
    EXPECT_EQ(m_scene->getLocalResVersion(), "2.3");
    UI* version = find("LoginInSTART.ui", "Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getText(), "T899 1.0.05 2.3");
}

TEST(LoginVersion, ShortVersionOfTheAppVersion) {
    struct Case {
        const char* app;
        const char* shown;
    };
    for (const Case& c : {Case{"1203", "1.2.03"}, Case{"1215", "1.2.15"}, Case{"5", "0.0.05"},
                          Case{"", "0.0.00"}, Case{"1209", "1.2.09"}, Case{"1210", "1.2.10"}}) {
        EXPECT_EQ(login::ShortVersion(c.app), c.shown) << c.app;
    }
}

}  // namespace game_login_login_flow_test
