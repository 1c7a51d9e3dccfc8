// Character creation: the name checks before the request, the request's bytes, and the way back
// to the lobby with the account's characters.
#include "LoginFixture.h"
#include "UI/UI/UIEditNew.h"
#include "game/CreatePlayer/CreatePlayer.h"
#include "game/Login/CharLobbyState.h"
#include "protocol/player.h"

using logintest::LoginTest;
using testsupport::NetTestServer;

// Drives CCreatePlayer through the scene without touch input: the tests fill its fields, call its
// handlers directly and read the outcome. A refused name shows up as a tip, an accepted one in
// g_strLastCreatePlayerName and as a frame at the test server. The server's refusal is passed
// straight to its handler, without the socket. The second test hands the state a character and
// follows it through the back button into the lobby state.
TEST_F(LoginTest, CreationChecksTheNameThenSendsTheRequest) {
    NetTestServer gs;
    testsupport::setLoginAddress("127.0.0.1", 1);
    ASSERT_TRUE(g_Net.connect("127.0.0.1", gs.port()));
    m_scene->ChangeState(GAME_STATE_CREATEPLAYER);
    auto* create = dynamic_cast<CCreatePlayer*>(m_scene->GetState());
    ASSERT_NE(create, nullptr);
    ASSERT_NE(create->getNameInput(), nullptr);
    create->setSelectedCard(2, 1);
    struct Case {
        const char* name;
        const char* tip;
    };
    // Three letters give T606 and thirteen give T605. The last two names have seven characters
    // each, so their length passes and the space or the underscore is what gets them refused.
    for (const Case& c : {Case{"abc", "T606"}, Case{"abcdefghijklm", "T605"}, Case{"a b c d", "T132"},
                          Case{"hero_12", "T132"}}) {
        create->getNameInput()->setText(c.name);
        create->SendToCreatePlayer();
        EXPECT_TRUE(tipShown(c.tip)) << c.name;
        // The name is stored only once it passes the checks, as a later character list is matched
        // against it.
        EXPECT_TRUE(g_strLastCreatePlayerName.empty()) << c.name;
    }
    create->getNameInput()->setText("Newcomer");
    create->SendToCreatePlayer();
    EXPECT_EQ(g_strLastCreatePlayerName, "Newcomer");
    ASSERT_TRUE(gs.waitForFrames(1));
    gs.settle();
    pk::U2GS_RequestCreatePlayer expected;
    expected.name = "Newcomer";
    expected.camp = 2;
    expected.sex = 1;
    int requests = 0;
    for (const auto& f : gs.frames()) {
        // Other frames may share the connection, so only creation requests are compared and
        // counted.
        if (f.id != pk::U2GS_RequestCreatePlayer::kId) continue;
        ++requests;
        EXPECT_EQ(f.body, NetTestServer::bodyOf(expected));
    }
    EXPECT_EQ(requests, 1);

    // Refused by the server: its box.
    pk::GS2U_CreatePlayerResult refused;
    refused.result = -3;
    pk::OnGS2U_CreatePlayerResult(&refused);
    EXPECT_EQ(lastBoxText(), "T133");
}

TEST_F(LoginTest, BackFromCreationShowsTheStoredCharactersInTheLobby) {
    m_scene->ChangeState(GAME_STATE_CREATEPLAYER);
    auto* create = dynamic_cast<CCreatePlayer*>(m_scene->GetState());
    ASSERT_NE(create, nullptr);
    pk::UserPlayerData p;
    p.playerId = 3;
    p.name = "Kept";
    p.camp = 1;
    create->setPlayers({p});
    CCreatePlayer::CCreatePlayerBtnFun(UIManager::Instance()->findUI("ZOR_JLMain.ui")->findUI("loginbutton2"),
                                       create);
    // The lobby is checked one frame after the button's handler has run.
    gametest::frames(1);
    ASSERT_EQ(m_scene->GetCurState(), GAME_STATE_LOBBY);
    auto* lobby = dynamic_cast<CCharLobbyState*>(m_scene->GetState());
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->getUserPlaysers().size(), 1u);
    EXPECT_EQ(lobby->getUserPlaysers()[0].name, "Kept");
}
