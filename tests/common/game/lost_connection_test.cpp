// A connection lost under the running loop: the game server (a real one on 127.0.0.1) drops
// the client, the frame's network pump reports it, and the scene reacts by game state.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "GameHarness.h"
#include "TableWriter.h"
#include "UI/UI/MessageBoxUI.h"
#include "common/CText.h"
#include "common/GameState.h"
#include "common/MapSettingCfg.h"
#include "common/Net/Net.h"
#include "common/base/Language.h"
#include "engine/FileUtils.h"
#include "game/Login/LoginGlobals.h"
#include "protocol/LS2User.h"
#include "protocol/ProtocolSupport.h"
#include "protocol/guild.h"
#include "protocol/player.h"
#include "support/NetTestServer.h"
#include "support/TempDir.h"

using gametest::frames;
using gametest::logText;
using gametest::startGame;

namespace {

int g_noticesHandled = 0;

// Runs frames until the connection is gone (at most about 5 s).
bool framesUntilDisconnected() {
    for (int i = 0; i < 500 && g_Net.IsConnected(); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !g_Net.IsConnected();
}

}  // namespace

TEST(LostConnection, DroppedGameServerInTheWorldStartsTheCountdown) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_GAME);
    testsupport::NetTestServer server;
    g_Net.setSocketRecvError(&CallBackSocketRecvError);
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    // Let the countdown run a little first, so the reset to 10 shows.
    SocketErrorTick(3.0f);
    server.dropClient();
    ASSERT_TRUE(framesUntilDisconnected());
    EXPECT_NE(logText().find("]\tCallBackSocketRecvError\n"), std::string::npos);
    EXPECT_EQ(SocketErrorSecondsLeft(), 10);
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_GAME);
}

// Every state that holds a connection says it is gone and leads back: the countdown box, whose
// answer is the login screen before a character is chosen in this run (even with the last run's
// login kept) and the reconnect while the chosen one loads or plays.
TEST(LostConnection, EveryStateWithAConnectionShowsTheBoxAndLeadsBack) {
    GameScene* scene = startGame();
    const struct {
        GAME_STATE state;
        bool characterChosen;
        GAME_STATE after;
    } cases[] = {
        {GAME_STATE_SERVERLIST, false, GAME_STATE_LOGIN},   {GAME_STATE_SERVERLIST, true, GAME_STATE_LOGIN},
        {GAME_STATE_LOBBY, false, GAME_STATE_LOGIN},        {GAME_STATE_LOBBY, true, GAME_STATE_LOGIN},
        {GAME_STATE_CREATEPLAYER, false, GAME_STATE_LOGIN}, {GAME_STATE_CREATEPLAYER, true, GAME_STATE_LOGIN},
        {GAME_STATE_LOADING, true, GAME_STATE_RECONNECT},   {GAME_STATE_LOADING, false, GAME_STATE_LOGIN},
        {GAME_STATE_GAME, true, GAME_STATE_RECONNECT},
    };
    // The box says where its answer leads: back to the login screen where no character can have
    // been chosen (server list, lobby, creation), the reconnect in the loading and the world. A
    // pool of texts "T<n> %d" tells the number of the text shown.
    const std::string poolFile = _GetLocaledTextPath(GetCurrentLanguage());
    std::string pool;
    for (int n = 0; n < 3600; ++n) pool += "T" + std::to_string(n) + " %d^";
    ASSERT_TRUE(testsupport::writeFile(poolFile, pool));
    CText::Instance()->Uninit();
    ASSERT_TRUE(CText::Instance()->Init());
    const std::string backToLogin = "T3581 10";
    const std::string reconnect = "T234 10";
    for (const auto& c : cases) {
        MessageBoxUI::deleteAllBox();
        scene->ChangeState(c.state);
        ASSERT_EQ(scene->GetCurState(), c.state);
        MessageBoxUI::deleteAllBox();  // a screen's notice that this harness has none of its layouts
        // What the login road leaves behind once a character is chosen.
        g_lastUserID = c.characterChosen ? 5 : 0;
        g_lastRandIdentity = c.characterChosen ? "id" : "";
        g_lastServerID = c.characterChosen ? "70" : "";
        g_lastPlayerID = c.characterChosen ? 77 : 0;
        testsupport::NetTestServer server;
        g_Net.setSocketRecvError(&CallBackSocketRecvError);
        ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        ASSERT_TRUE(server.waitForClient());
        SocketErrorTick(3.0f);
        server.dropClient();
        ASSERT_TRUE(framesUntilDisconnected()) << c.state;
        ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u) << c.state;
        EXPECT_EQ(MessageBoxUI::getBoxs().back()->GetMSGFun(), &onMsgBoxSocketRecvError) << c.state;
        EXPECT_EQ(SocketErrorSecondsLeft(), 10) << c.state;
        const bool noCharacterHere = c.state != GAME_STATE_LOADING && c.state != GAME_STATE_GAME;
        EXPECT_EQ(SocketErrorText(SocketErrorSecondsLeft()), noCharacterHere ? backToLogin : reconnect)
            << c.state;
        onMsgBoxSocketRecvError(enMSG_Yes, nullptr, nullptr);
        EXPECT_EQ(scene->GetCurState(), c.after) << c.state;
        g_Net.closeSocket();
    }
    MessageBoxUI::deleteAllBox();
    std::remove(poolFile.c_str());
    CText::Instance()->Uninit();
    g_lastUserID = 0;
    g_lastRandIdentity.clear();
    g_lastServerID.clear();
    g_lastPlayerID = 0;
    scene->ChangeState(GAME_STATE_LOGIN);
}

// States without a server of their own (the update, the notice) only close the socket.
TEST(LostConnection, DroppedConnectionOutsideTheServersStatesOnlyClosesTheSocket) {
    GameScene* scene = startGame();
    scene->ChangeState(GAME_STATE_NOTICE);
    MessageBoxUI::deleteAllBox();
    testsupport::NetTestServer server;
    g_Net.setSocketRecvError(&CallBackSocketRecvError);
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    SocketErrorTick(3.0f);
    server.dropClient();
    ASSERT_TRUE(framesUntilDisconnected());
    EXPECT_NE(logText().find("]\tCallBackSocketRecvError\n"), std::string::npos);
    EXPECT_EQ(SocketErrorSecondsLeft(), 7);  // no box, no countdown reset
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
}

// The road into the world over a real game server: the enter-game answer, the hero record and
// the map change come, then the next frame drips in a byte at a time. The frame stays pending
// until its last byte and is handled then; the connection ends only when the server goes, and
// the world opens the countdown box that leads to the reconnect.
TEST(LostConnection, AFrameDrippedAfterTheMapChangeIsHandledAndTheServersEndGivesTheCountdownBox) {
    GameScene* scene = startGame();
    // The map the hero enters has its settings row.
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string root = files->getResourceRoot();
    testsupport::TempDir dir;
    files->setResourceRoot(dir.path());
    ASSERT_TRUE(tablewriter::writeGroup(
        dir.path(),
        tablewriter::Group{"entrymaps",
                           {tablewriter::Table{"mapsetting", {"id", "type", "name"}, {{1, 1, "Field"}}}}}));
    ASSERT_TRUE(MapSettingCfg::instance()->init("entrymaps"));
    files->setResourceRoot(root);
    scene->ChangeState(GAME_STATE_LOBBY);
    MessageBoxUI::deleteAllBox();
    testsupport::NetTestServer server;
    g_Net.setSocketRecvError(&CallBackSocketRecvError);
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    pk::GS2U_SelPlayerResult entered;
    pk::PlayerBaseInfo hero;
    hero.playerId = 77;
    hero.name = "Drip";
    pk::ChangeMap map;
    map.mapDataId = 1;
    ASSERT_TRUE(server.send(testsupport::NetTestServer::frameOf(entered) +
                            testsupport::NetTestServer::frameOf(hero) +
                            testsupport::NetTestServer::frameOf(map)));
    for (int i = 0; i < 500 && (scene->GetCurState() != GAME_STATE_GAME || g_Net.needWait()); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(scene->GetCurState(), GAME_STATE_GAME);
    ASSERT_FALSE(g_Net.needWait());
    MessageBoxUI::deleteAllBox();

    g_noticesHandled = 0;
    pk::setReceiveObserver([](int id, const void* record) {
        if (record && id == pk::msgid::GS2U_GuildAfficheChanged) ++g_noticesHandled;
    });
    const std::string text(100, 'n');  // the record's notice is a view
    pk::GS2U_GuildAfficheChanged next;
    next.notice = text;
    server.startWriting(testsupport::NetTestServer::frameOf(next), 1, 5);  // about half a second
    for (int i = 0; i < 300 && g_noticesHandled == 0; ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pk::setReceiveObserver(nullptr);
    EXPECT_EQ(g_noticesHandled, 1);
    EXPECT_TRUE(g_Net.IsConnected());
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    server.dropClient();
    ASSERT_TRUE(framesUntilDisconnected());
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    EXPECT_EQ(MessageBoxUI::getBoxs().back()->GetMSGFun(), &onMsgBoxSocketRecvError);
    MessageBoxUI::deleteAllBox();
    scene->ChangeState(GAME_STATE_LOGIN);
    frames(1);
    MessageBoxUI::deleteAllBox();
    MapSettingCfg::instance()->init("no map settings");  // the other tests know no map
}

// A login server's refusal with a code that has no text of its own, arriving on the game
// connection: the client closes that connection, and the state's lost-connection box says so
// and leads on (the world's to the reconnect, the lobby's and creation's back to the login
// screen).
TEST(LostConnection, AnUnknownLoginRefusalOutsideTheLoginScreenGivesTheLostConnectionBox) {
    GameScene* scene = startGame();
    for (GAME_STATE state : {GAME_STATE_GAME, GAME_STATE_LOBBY, GAME_STATE_CREATEPLAYER}) {
        scene->ChangeState(state);
        ASSERT_EQ(scene->GetCurState(), state);
        MessageBoxUI::deleteAllBox();
        testsupport::NetTestServer server;
        g_Net.setSocketRecvError(&CallBackSocketRecvError);
        ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        ASSERT_TRUE(server.waitForClient());
        SocketErrorTick(3.0f);
        pk::LS2U_LoginResult refusal;
        refusal.result = -3;  // no text of its own
        ASSERT_TRUE(server.send(testsupport::NetTestServer::frameOf(refusal)));
        ASSERT_TRUE(framesUntilDisconnected()) << state;
        EXPECT_EQ(scene->GetCurState(), state);
        ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u) << state;
        EXPECT_EQ(MessageBoxUI::getBoxs().back()->GetMSGFun(), &onMsgBoxSocketRecvError) << state;
        EXPECT_EQ(SocketErrorSecondsLeft(), 10) << state;
        MessageBoxUI::deleteAllBox();
    }
    scene->ChangeState(GAME_STATE_LOGIN);
    frames(1);
    MessageBoxUI::deleteAllBox();
}
