// The game's own login road against the development servers: the login screen, the SDK login
// of the bridge with the development account, the server list, creation on the first visit,
// the loading state, and on the second visit the lobby with the character kept.
#include "DevServerFixture.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/UIEditNew.h"
#include "common/MapSettingCfg.h"
#include "engine/FileUtils.h"
#include "game/Actor/Hero.h"
#include "game/CreatePlayer/CreatePlayer.h"
#include "game/Login/CharLobbyState.h"
#include "game/Login/GameServerListState.h"
#include "game/Login/LoginState.h"
#include "game/login/LoginFixture.h"

namespace {

class ClientRoadTest : public logintest::LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        ASSERT_TRUE(m_world.prepare());
        ASSERT_TRUE(m_world.start());
        // The login server's address, as the update hands it to the client.
        testsupport::setLoginAddress("127.0.0.1", m_world.ports().login);
        answerSdkLogin(
            [] { CPlatformInterface::instance()->LoginSuccess("Dev", "dev-account", "", devtest::kToken); });
        // The client knows the development world's map, as the game's tables do.
        namespace tw = tablewriter;
        ASSERT_TRUE(tw::writeGroup(
            eng::FileUtils::getInstance()->getResourceRoot(),
            tw::Group{"devmaps", {tw::Table{"mapsetting", {"id", "type", "name"}, {{1, 1, "Field"}}}}}));
        ASSERT_TRUE(MapSettingCfg::instance()->init("devmaps"));
    }
    void TearDown() override {
        LoginTest::TearDown();
        MapSettingCfg::instance()->init("no map settings");  // the other tests know no map
        m_world.stop();
    }

    // From the login screen to the state the game server's character list leads to.
    bool toTheCharacters(GAME_STATE expected) {
        m_scene->ChangeState(GAME_STATE_LOGIN);
        if (!framesUntil([] { return g_Net.IsConnected(); })) return false;
        onAndroid_LoginBtnUP(nullptr, nullptr);
        if (!framesUntil([&] { return m_scene->GetCurState() == GAME_STATE_SERVERLIST; })) return false;
        onGameListLoginClick(nullptr, nullptr);
        return framesUntil([&] { return m_scene->GetCurState() == expected; });
    }

    devtest::DevWorld m_world;
};

TEST_F(ClientRoadTest, FirstVisitCreatesTheCharacterAndTheSecondFindsIt) {
    ASSERT_TRUE(toTheCharacters(GAME_STATE_CREATEPLAYER));
    EXPECT_EQ(g_lastServerID, "70");
    auto* create = dynamic_cast<CCreatePlayer*>(m_scene->GetState());
    ASSERT_NE(create, nullptr);
    create->setSelectedCard(1, 0);
    create->getNameInput()->setText("Wanderer");
    create->SendToCreatePlayer();
    // The new character enters the game at once; the loading state waits for the map change,
    // which arrives and ends the wait.
    ASSERT_TRUE(framesUntil([&] { return m_scene->GetCurState() == GAME_STATE_LOADING; }));
    EXPECT_GT(g_lastPlayerID, 0);
    EXPECT_TRUE(framesUntil([] { return !g_Net.needWait(); }));
    EXPECT_TRUE(g_Net.IsConnected());

    // The next visit: the lobby with the kept character.
    ASSERT_TRUE(toTheCharacters(GAME_STATE_LOBBY));
    auto* lobby = dynamic_cast<CCharLobbyState*>(m_scene->GetState());
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->getUserPlaysers().size(), 1u);
    EXPECT_EQ(lobby->getUserPlaysers()[0].name, "Wanderer");
    EXPECT_EQ(lobby->getUserPlaysers()[0].camp, 1);

    // Every frame came in sequence and decoded, and the token stayed out of the log.
    const std::string log = gametest::logText();
    EXPECT_EQ(log.find("nRecvPackCount"), std::string::npos);
    EXPECT_EQ(log.find("malformed"), std::string::npos);
    EXPECT_EQ(log.find(devtest::kToken), std::string::npos);
    EXPECT_NE(log.find("OnLS2U_LoginResult result:0"), std::string::npos);
}

// Into the world, back to the login and in again with the same character: the second entry
// builds its world from nothing that the first one left (under the sanitizers a root or a
// hero kept from the first entry is a use after free), and the hero of the second base info
// is the one the registry holds.
TEST_F(ClientRoadTest, ASecondEntryIntoTheWorldStandsOnItsOwn) {
    ASSERT_TRUE(toTheCharacters(GAME_STATE_CREATEPLAYER));
    auto* create = dynamic_cast<CCreatePlayer*>(m_scene->GetState());
    ASSERT_NE(create, nullptr);
    create->setSelectedCard(1, 0);
    create->getNameInput()->setText("Returner");
    create->SendToCreatePlayer();
    ASSERT_TRUE(framesUntil([&] { return m_scene->GetCurState() == GAME_STATE_GAME; }));
    gametest::frames(20);
    const long long first = g_lastPlayerID;
    ASSERT_GT(first, 0);

    ASSERT_TRUE(toTheCharacters(GAME_STATE_LOBBY));
    SendEnterGame(first);
    ASSERT_TRUE(framesUntil([&] { return m_scene->GetCurState() == GAME_STATE_GAME; }));
    ASSERT_TRUE(framesUntil([] { return currentHero() != nullptr; }));
    gametest::frames(40);
    EXPECT_EQ(currentHero()->getActorID(), first);
    EXPECT_TRUE(g_Net.IsConnected());
}

}  // namespace
