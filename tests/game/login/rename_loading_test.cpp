// The name rule shared by creation and renaming, the rename dialog's countdown, checks and
// answers, and the loading state holding messages back until the map change.
#include "LoginFixture.h"
#include "UI/UI/UIEditNew.h"
#include "common/GameState.h"
#include "game/CreatePlayer/CreatePlayer.h"
#include "game/Login/CharLobbyState.h"
#include "game/Login/LoadingState.h"
#include "game/Login/PlayerChangeName.h"
#include "protocol/player.h"

using logintest::LoginTest;
using testsupport::NetTestServer;

// Tests the name checks as plain functions from input to code, then the rename dialog and the two
// loading screens on a running scene. The dialog is a single shared object, CPlayerChangeName,
// which keeps its player id and old name between calls, so tests open it with values of their own.
// Messages reach the scene either by calling a handler directly or through a local game server,
// and the latter needs frames to be pumped before a result shows. Tips are the visible proof that
// an answer was handled.
TEST(CharacterName, CheckNameRule) {
    struct Case {
        const char* name;
        int result;
    };
    // Length is counted in GBK bytes and 4 to 12 are allowed, both ends included. Seven Chinese
    // characters would fit as a count of characters but make 14 bytes, so they are too long. An
    // empty name holds no bad character and therefore counts as too short.
    const Case cases[] = {
        {"ab", -2},
        {"abc", -2},
        {"abcd", 1},
        {"abcdefghijkl", 1},
        {"abcdefghijklm", -1},
        {"\xe5\xbc\xa0\xe4\xb8\x89\xe4\xb8\xb0", 1},  // three Chinese characters, 6 GBK bytes
        {"\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\xe5\x9b\x9b\xe4\xba\x94\xe5\x85\xad\xe4\xb8\x83",
         -1},  // seven, 14
        {"ab cd", -3},
        {"ab.cd", -3},
        {"a@", -3},  // the character test comes before the length test
        {"semi;colon", -3},
        {"", -2},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckName(c.name), c.result) << c.name;
}

TEST(CharacterName, RenameChecksInOrder) {
    struct Case {
        const char* name;
        bool unknownGlyph;
        int tip;  // 0: sent
    };
    // An unknown glyph refuses even a name that is otherwise fine. An underscore followed only by
    // digits is refused, as in "name_12", while "name_1a" and a bare trailing underscore pass.
    const Case cases[] = {
        {"Warrior", true, 132}, {"name_12", false, 132}, {"ab", false, 606},  {"abcdefghijklmn", false, 605},
        {"ab cd", false, 132},  {"name_1a", false, 0},   {"name_", false, 0}, {"Warrior", false, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ChangeNameCheckText(c.name, c.unknownGlyph), c.tip) << c.name;
}

TEST_F(LoginTest, RenameCountdownText) {
    struct Case {
        int seconds;
        const char* text;
    };
    // From one full day on, only days are shown, as whole days plus one: 90061 / 86400 = 1, giving
    // "D2". Below that the parts are hours, minutes and seconds without leading zeros.
    const Case cases[] = {
        {86400 + 3600 + 60 + 1, "D2"}, {86400, "D2"}, {86399, "23:59:59"}, {0, "0:0:0"}, {3661, "1:1:1"}};
    for (const Case& c : cases) EXPECT_EQ(ChangeNameTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(LoginTest, RenameAnswerTipsAndTheLobbyCharacter) {
    struct Case {
        int result;
        std::string tip;
    };
    // A positive result is a time in seconds since 1970 and is shown as a date; zero means
    // success, and negative codes have fixed tips. A code outside the table gives an empty text.
    const Case cases[] = {{86400, "1970-1-2"}, {0, "T692"},   {-1, "T693"},  {-2, "T132"}, {-3, "T133"},
                          {-4, "T515"},        {-5, "T1262"}, {-6, "T1263"}, {-7, ""}};
    for (const Case& c : cases) EXPECT_EQ(ChangeNameResultText(c.result), c.tip) << c.result;

    // The lobby has to be the current state before the character list arrives, since its slots are
    // what the list fills.
    m_scene->ChangeState(GAME_STATE_LOBBY);
    pk::GS2U_UserPlayerList list;
    pk::UserPlayerData p;
    p.playerId = 12;
    p.name = "Old_1";
    p.camp = 1;
    // This flag makes the slot's rename button visible; the seconds below feed the dialog's
    // countdown.
    p.needRename = 1;
    p.renameSeconds = 100;
    list.players = {p};
    pk::OnGS2U_UserPlayerList(&list);
    auto* lobby = dynamic_cast<CCharLobbyState*>(m_scene->GetState());
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(lobby->getSlots()[0]->m_pRename->isVisible());
    // The slot is passed as the handler's second argument, and the dialog takes the player id from
    // it.
    onBtnChangePlayerName(nullptr, lobby->getSlots()[0]);
    UI* dialog = UIManager::Instance()->findUI("gaiming.ui");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(CPlayerChangeName::instance()->getPlayerID(), 12);
    gametest::frames(1, 0.5f);
    // 100 s less one frame of 0.5 s is 99.5 s, cut to 99, which reads as one minute and 39
    // seconds.
    EXPECT_EQ(dialog->findUI("time")->getText(), "0:1:39");

    // Left at its defaults, the answer counts as success: the lobby's own copy of the character
    // loses its rename flag without a new list being sent.
    pk::GS2U_ChangePlayerNameResult ok;
    pk::OnGS2U_ChangePlayerNameResult(&ok);
    EXPECT_EQ(lobby->getUserPlaysers()[0].needRename, 0);
    EXPECT_TRUE(tipShown("T692"));
    // Leaving the lobby closes the dialog.
    m_scene->ChangeState(GAME_STATE_LOGIN);
    // The dialog is only hidden on leaving, so the pointer taken earlier can still be asked.
    EXPECT_FALSE(dialog->isVisible());
}

namespace {
// Whether the rename dialog was up when the next state object was made.
bool s_dialogUpAtCreation = false;

// False both when the dialog was never created and when it exists but is hidden.
bool renameDialogUp() {
    UI* dialog = UIManager::Instance()->findUI("gaiming.ui");
    return dialog && dialog->isVisible();
}

// Takes the place of the scene's state factory. It runs in the middle of ChangeState, which makes
// it the one point where the order of closing and creating can be seen.
CRunState* probeState(GAME_STATE) {
    s_dialogUpAtCreation = renameDialogUp();
    return new CRunState();
}
}  // namespace

// A change to any state but the lobby closes the rename dialog before the new state object
// is made; a change to the lobby leaves it up.
TEST_F(LoginTest, RenameDialogClosesBeforeTheNextStateIsMade) {
    const struct {
        GAME_STATE from, to;
        bool up;
    } cases[] = {
        {GAME_STATE_LOBBY, GAME_STATE_LOGIN, false},
        {GAME_STATE_LOBBY, GAME_STATE_CREATEPLAYER, false},
        {GAME_STATE_CREATEPLAYER, GAME_STATE_LOBBY, true},
    };
    for (const auto& c : cases) {
        m_scene->ChangeState(c.from);
        // Opened only after the starting state is entered, because entering a state other than the
        // lobby would close it at once.
        CPlayerChangeName::instance()->Open(12, "Old_1", 0, 30);
        ASSERT_TRUE(renameDialogUp()) << c.to;
        // Preset to the opposite of what is expected, so the check fails if the probe is never
        // called.
        s_dialogUpAtCreation = !c.up;
        // Installed for this single change and taken out straight after it, so that the other
        // state changes do not go through the probe.
        GameScene::setStateFactory(&probeState);
        m_scene->ChangeState(c.to);
        GameScene::setStateFactory(nullptr);
        EXPECT_EQ(s_dialogUpAtCreation, c.up) << c.to;
        EXPECT_EQ(renameDialogUp(), c.up) << c.to;
        // Needed for the lobby case, where the dialog is still up and would otherwise carry over.
        CPlayerChangeName::instance()->Close();
        m_scene->ChangeState(GAME_STATE_LOGIN);
    }
}

TEST_F(LoginTest, RenameOpenNeedsIdAndName) {
    CPlayerChangeName::instance()->Open(5, "Keep", 0, 30);
    // A zero id or an empty name makes Open do nothing, so the values of the first call stay.
    CPlayerChangeName::instance()->Open(0, "Other", 0, 30);
    CPlayerChangeName::instance()->Open(6, "", 0, 30);
    EXPECT_EQ(CPlayerChangeName::instance()->getPlayerID(), 5);
    EXPECT_EQ(CPlayerChangeName::instance()->getOldName(), "Keep");
}

TEST_F(LoginTest, RenameSendsTheTypedName) {
    NetTestServer gs;
    testsupport::setLoginAddress("127.0.0.1", 1);
    // Connects straight to the game server, so no login has to be played through before a rename
    // can be sent.
    ASSERT_TRUE(g_Net.connect("127.0.0.1", gs.port()));
    m_scene->ChangeState(GAME_STATE_LOBBY);
    CPlayerChangeName::instance()->Open(77, "Old_1", 1, 30);
    auto* input =
        dynamic_cast<UIEditNew*>(UIManager::Instance()->findUI("gaiming.ui")->findUI("chat_input11"));
    ASSERT_NE(input, nullptr);
    // Two letters are too short: the button shows a tip and must send nothing, which the frame
    // count further down confirms.
    input->setText("ab");
    onPlayerChangeNameBtnUP(nullptr, nullptr);
    EXPECT_TRUE(tipShown("T606"));
    input->setText("NewName");
    onPlayerChangeNameBtnUP(nullptr, nullptr);
    ASSERT_TRUE(gs.waitForFrames(1));
    // Gives any further frame time to arrive, so that the count of one also rules out a late
    // second request.
    gs.settle();
    pk::U2GS_ChangePlayerName expected;
    expected.playerId = 77;
    expected.name = "NewName";
    std::vector<std::string> bodies;
    for (const auto& f : gs.frames())
        if (f.id == pk::U2GS_ChangePlayerName::kId) bodies.push_back(f.body);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], NetTestServer::bodyOf(expected));
    // The dialog closes on sending and does not wait for an answer; this server never gives one.
    EXPECT_FALSE(UIManager::Instance()->findUI("gaiming.ui")->isVisible());
}

TEST_F(LoginTest, LoadingStateWaitsForTheFirstMapMessage) {
    NetTestServer gs;
    testsupport::setLoginAddress("127.0.0.1", 1);
    ASSERT_TRUE(g_Net.connect("127.0.0.1", gs.port()));
    // A client's connect can succeed before the server has accepted it, and the server needs an
    // accepted client before it can send.
    ASSERT_TRUE(gs.waitForClient());
    m_scene->ChangeState(GAME_STATE_LOBBY);
    ASSERT_TRUE(gs.send(NetTestServer::frameOf(pk::GS2U_SelPlayerResult())));
    ASSERT_TRUE(framesUntil([&] { return m_scene->GetCurState() == GAME_STATE_LOADING; }));
    auto* loading = dynamic_cast<CLoadingState*>(m_scene->GetState());
    ASSERT_NE(loading, nullptr);
    const std::string& picture = loading->getPicturePath();
    // Only the start of the path is checked, so the test does not depend on which picture is
    // shown.
    EXPECT_TRUE(picture.rfind("Origin/wen/LoadImage", 0) == 0) << picture;
    EXPECT_NE(loading->getPanel(), nullptr);

    // A message before the map change is held back until the map change arrives.
    pk::GS2U_ChangePlayerNameResult early;
    // Chosen because -1 has a visible tip, which tells whether the message has been handled.
    early.result = -1;
    ASSERT_TRUE(gs.send(NetTestServer::frameOf(early)));
    // 20 frames with 5 ms pauses give the frame at least 100 ms to arrive, so a missing tip means
    // it was held back and not just late.
    for (int i = 0; i < 20; ++i) {
        gametest::frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(tipShown("T693"));
    EXPECT_TRUE(g_Net.needWait());
    ASSERT_TRUE(gs.send(NetTestServer::frameOf(pk::ChangeMap())));
    // The held message is handled after the map change and not thrown away, and the network then
    // stops waiting.
    ASSERT_TRUE(framesUntil([] { return tipShown("T693"); }));
    EXPECT_FALSE(g_Net.needWait());
}

// A map change in the world shows the loading screen over one of the loading pictures; the
// update after its draw takes it down again.
TEST_F(LoginTest, AMapChangeInTheWorldShowsTheLoadingScreen) {
    m_scene->ChangeState(GAME_STATE_GAME);
    auto* game = dynamic_cast<CGameState*>(m_scene->GetState());
    ASSERT_NE(game, nullptr);
    // The state starts with a loading of its own. One draw and one update finish it, so that the
    // count is zero before the map change is tried.
    game->OnDraw();
    gametest::frames(1);  // the first loading ends without a screen of its own
    ASSERT_EQ(game->getLoadingCount(), 0);
    EXPECT_EQ(UIManager::Instance()->findUI("LoadingUI.ui"), nullptr);

    game->showInGameLoading();
    UI* screen = UIManager::Instance()->findUI("LoadingUI.ui");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(game->getLoadingUI(), screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(game->getLoadingImage().rfind("Origin/wen/LoadImage", 0), 0u) << game->getLoadingImage();
    game->showInGameLoading();  // a second change while it is up keeps the one screen
    EXPECT_EQ(game->getLoadingUI(), screen);

    game->OnDraw();
    game->OnDraw();
    // The draws alone do not remove the screen; the update in this frame does. The checks after it
    // look the panel up by name and no longer touch the old pointer.
    gametest::frames(1);
    EXPECT_EQ(game->getLoadingCount(), 0);
    EXPECT_EQ(game->getLoadingUI(), nullptr);
    EXPECT_EQ(UIManager::Instance()->findUI("LoadingUI.ui"), nullptr);
    EXPECT_TRUE(game->getLoadingImage().empty());
}
