// The character lobby: the list arriving from the game server, selection, deletion, the way to
// creation, and the enter-game request; the character list of a pending creation.
#include "LoginFixture.h"
#include "UI/UI/UIEditNew.h"
#include "common/base/StringUtil.h"
#include "game/CreatePlayer/CreatePlayer.h"
#include "game/Login/CharLobbyState.h"
#include "protocol/player.h"

// Own names: the folder's sources are compiled together.
namespace game_login_lobby_test {

using logintest::LoginTest;
using testsupport::NetTestServer;

namespace {
// Runs the lobby against a test game server that records what the client sends. The server's
// messages are handed straight to their handlers, so the scene can be checked right after the
// call, while requests go out over the real connection and must be waited for. Taps are calls of
// the button functions with the slot's or lobby's own button. The tests share the scene, g_Net and
// globals such as g_lastPlayerID and g_strLastCreatePlayerName, which carry a choice from one
// state to the next.
pk::UserPlayerData player(long long id, const std::string& name, int level) {
    pk::UserPlayerData p;
    p.playerId = id;
    p.name = name;
    p.level = level;
    p.camp = 1;
    return p;
}

// Connects to the game server before each test, so that a test only has to bring in a character
// list and act on it.
class LobbyTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        testsupport::setLoginAddress("127.0.0.1", 1);  // the game server is never the login server
        ASSERT_TRUE(g_Net.connect("127.0.0.1", m_gs.port()));
        ASSERT_TRUE(m_gs.waitForClient());
    }
    // Enters the given state first, because the handler's result depends on where the list finds
    // the client: an empty one leads to creation from the server list but not from the lobby.
    void list(GAME_STATE from, const std::vector<pk::UserPlayerData>& players) {
        m_scene->ChangeState(from);
        gametest::frames(30);  // the roots of a left lobby go one a frame
        pk::GS2U_UserPlayerList msg;
        msg.players = players;
        pk::OnGS2U_UserPlayerList(&msg);
    }
    CCharLobbyState* lobby() { return dynamic_cast<CCharLobbyState*>(m_scene->GetState()); }
    // Gives the ids of the frames received since the connection was made, not since the last call,
    // so expected counts add up within a test. Id 988 is left out so that whole vectors can be
    // compared.
    std::vector<int> sentIds() {
        m_gs.settle();
        std::vector<int> ids;
        for (const auto& f : m_gs.frames())
            if (f.id != 988) ids.push_back(f.id);
        return ids;
    }
    NetTestServer m_gs;
};
}  // namespace

TEST_F(LobbyTest, TwoCharactersGiveThreeSlotsAndTheEmptyOneLeadsToCreation) {
    list(GAME_STATE_SERVERLIST, {player(1, "Ann", 30), player(2, "Ben", 55)});
    CCharLobbyState* l = lobby();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->getSlots().size(), 3u);
    // The slots are ordered by level, highest first: Ben with 55 comes before Ann with 30,
    // although the message lists Ann first.
    EXPECT_EQ(l->getSlots()[0]->m_pName->getText(), "Ben");
    EXPECT_EQ(l->getSlots()[2]->m_pName->getText(), "T137");
    EXPECT_EQ(l->getSlots()[2]->m_pLevel->getText(), "");
    EXPECT_EQ(l->getSlots()[0]->m_pLevel->getText(), "<C=255,97,0>Lv.55</C>");
    EXPECT_EQ(l->getSelectedIndex(), 0);
    gSelectRolePlayerBtnFun(l->getSlots()[2]->m_pButton, nullptr);
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOBBY);  // the change waits for the next frame
    gametest::frames(1);
    ASSERT_EQ(m_scene->GetCurState(), GAME_STATE_CREATEPLAYER);
    auto* create = dynamic_cast<CCreatePlayer*>(m_scene->GetState());
    ASSERT_NE(create, nullptr);
    ASSERT_EQ(create->getPlayers().size(), 2u);
    // Creation receives the characters in the lobby's order, not in the message's.
    EXPECT_EQ(create->getPlayers()[0].name, "Ben");
}

TEST_F(LobbyTest, SlotPlacesAndScrolling) {
    list(GAME_STATE_SERVERLIST,
         {player(1, "A", 1), player(2, "B", 2), player(3, "C", 3), player(4, "D", 4), player(5, "E", 5)});
    CCharLobbyState* l = lobby();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->getSlots().size(), 5u);
    const float h = 500;  // height of "jue"
    EXPECT_FLOAT_EQ(l->getSlots()[0]->m_pRoot->getPositionY(), h - 170);
    EXPECT_FLOAT_EQ(l->getSlots()[1]->m_pRoot->getPositionY(), h - 300);
    // The offsets are not evenly spaced: 130 lies between the first two slots, but 450 between the
    // second and the fifth, 150 a slot on average. The fifth ends at 500 - 750 = -250.
    EXPECT_FLOAT_EQ(l->getSlots()[4]->m_pRoot->getPositionY(), h - 750);
}

TEST_F(LobbyTest, SelectionPrefersTheLastCreatedThenTheRememberedName) {
    g_ClientSetup.setOldPlayerName("Low");
    list(GAME_STATE_SERVERLIST, {player(1, "Low", 1), player(2, "High", 9)});
    ASSERT_NE(lobby(), nullptr);
    // By level "High" takes slot 0 and "Low" slot 1, so index 1 can only come from the remembered
    // name and not from a default of the first slot.
    EXPECT_EQ(lobby()->getSelectedIndex(), 1);
    g_strLastCreatePlayerName = "High";
    list(GAME_STATE_LOBBY, {player(1, "Low", 1), player(2, "High", 9)});
    EXPECT_EQ(lobby()->getSelectedIndex(), 0);
    // The created name is used up by the selection, so it does not decide the next list as well.
    EXPECT_TRUE(g_strLastCreatePlayerName.empty());
}

TEST_F(LobbyTest, TapOnTheSelectedSlotEntersTheGame) {
    list(GAME_STATE_SERVERLIST, {player(7, "Solo", 3)});
    CCharLobbyState* l = lobby();
    ASSERT_NE(l, nullptr);
    // The list has already selected its only character, so this first tap enters instead of
    // selecting.
    gSelectRolePlayerBtnFun(l->getSlots()[0]->m_pButton, nullptr);
    ASSERT_TRUE(m_gs.waitForFrames(1));
    EXPECT_EQ(sentIds(), std::vector<int>{pk::U2GS_SelPlayerEnterGame::kId});
    EXPECT_EQ(g_lastPlayerID, 7);
}

// Each enter (a tap on the already selected first slot or the enter button) sends the request for the
// character selected at that moment, which becomes the last character.
TEST_F(LobbyTest, EachEnterSendsTheRequestForTheSelectedCharacter) {
    list(GAME_STATE_SERVERLIST, {player(7, "Solo", 3), player(8, "Duo", 2)});
    CCharLobbyState* l = lobby();
    ASSERT_NE(l, nullptr);
    gSelectRolePlayerBtnFun(l->getSlots()[0]->m_pButton, nullptr);
    gSelectRolePlayerBtnFun(l->getSlots()[0]->m_pButton, nullptr);
    ASSERT_NE(l->getButton(0), nullptr);
    gCharLobbyBtnFun(l->getButton(0), nullptr);
    // Two taps and one press of the enter button make three requests; repeated enters are not
    // merged, even with no answer from the server in between.
    ASSERT_TRUE(m_gs.waitForFrames(3));
    EXPECT_EQ(sentIds().size(), 3u);
    EXPECT_EQ(g_lastPlayerID, 7);
    // The other character: its first tap selects it, the second enters with it.
    gSelectRolePlayerBtnFun(l->getSlots()[1]->m_pButton, nullptr);
    gSelectRolePlayerBtnFun(l->getSlots()[1]->m_pButton, nullptr);
    // Two taps add only one request to the earlier three, since the first of them merely moves the
    // selection to slot 1.
    ASSERT_TRUE(m_gs.waitForFrames(4));
    EXPECT_EQ(sentIds(), std::vector<int>(4, pk::U2GS_SelPlayerEnterGame::kId));
    EXPECT_EQ(g_lastPlayerID, 8);
}

TEST_F(LobbyTest, EmptyListGoesToCreationOnlyFromTheServerList) {
    list(GAME_STATE_SERVERLIST, {});
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_CREATEPLAYER);
    // The helper leaves creation for the lobby before it delivers the second empty list, so this
    // list is judged by the lobby state.
    list(GAME_STATE_LOBBY, {});
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOBBY);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_FALSE(lobby()->getButton(0)->isEnable());
}

// A character's name is plain text in its slot and in the delete box.
TEST_F(LobbyTest, ACharactersNameIsPlainTextInItsSlotAndTheDeleteBox) {
    const std::string name = "<C=0,255,0>Ann";
    list(GAME_STATE_SERVERLIST, {player(5, name, 12)});
    CCharLobbyState* l = lobby();
    ASSERT_NE(l, nullptr);
    ASSERT_FALSE(l->getSlots().empty());
    EXPECT_EQ(l->getSlots()[0]->m_pName->getText(), StringUtil::escapeRichText(name));
    l->OpenDeletePlayerUI();
    UI* shown = find("DeleteRole.ui", "playerName");
    ASSERT_NE(shown, nullptr);
    // The colour tag around the name belongs to the box and stays markup; only the name inside it
    // is escaped.
    EXPECT_EQ(shown->getText(), "<C=255,0,0>" + StringUtil::escapeRichText(name) + "</C>");
}

TEST_F(LobbyTest, DeletingNeedsTheExactName) {
    list(GAME_STATE_SERVERLIST, {player(5, "Hero", 12)});
    CCharLobbyState* l = lobby();
    ASSERT_NE(l, nullptr);
    l->OpenDeletePlayerUI();
    // The text holds the name and the level, here Hero and 12; the box adds T1544 behind it.
    EXPECT_EQ(l->getToDeleteActorStr(), "T1052 Hero 12");
    EXPECT_EQ(find("DeleteRole.ui", "null1")->getText(), "T1052 Hero 12T1544");
    auto* input = dynamic_cast<UIEditNew*>(find("DeleteRole.ui", "InputBox1"));
    ASSERT_NE(input, nullptr);
    input->setText("Hera");
    // The handler reads the name from the input box itself, which is why it can be called without
    // arguments. "Hera" differs in one letter and must send nothing.
    OnMsgBoxConfimDel(nullptr, nullptr);
    EXPECT_TRUE(tipShown("T1046"));
    EXPECT_TRUE(sentIds().empty());
    input->setText("Hero");
    OnMsgBoxConfimDel(nullptr, nullptr);
    ASSERT_TRUE(m_gs.waitForFrames(1));
    EXPECT_EQ(sentIds(), std::vector<int>{pk::U2GS_RequestDeletePlayer::kId});
    // The enter button goes off with the request, before the server has answered.
    EXPECT_FALSE(l->getButton(0)->isEnable());

    pk::GS2U_DeletePlayerResult result;
    result.playerId = 5;
    pk::OnGS2U_DeletePlayerResult(&result);
    EXPECT_TRUE(l->getUserPlaysers().empty());
    EXPECT_FALSE(l->getButton(0)->isEnable());
    // The tip still names the character and its level, although the list no longer holds it.
    EXPECT_TRUE(tipShown("T1047 T1052 Hero 12"));
}

// A character's chosen name is shown as typed on its slot and in the delete box: markup in it is
// not taken as markup.
TEST_F(LobbyTest, ChosenNamesAreShownAsTyped) {
    const std::string name = "<C=0,255,0>Ann";
    const std::string shown = StringUtil::escapeRichText(name);
    // Without this check the test would prove nothing if escaping left the name unchanged.
    ASSERT_NE(shown, name);
    list(GAME_STATE_SERVERLIST, {player(5, name, 12)});
    CCharLobbyState* l = lobby();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getSlots()[0]->m_pName->getText(), shown);
    l->OpenDeletePlayerUI();
    UI* box = find("DeleteRole.ui", "playerName");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), "<C=255,0,0>" + shown + "</C>");
}

TEST_F(LobbyTest, RefusedGameServerLoginAsksAndReturnsToLogin) {
    struct Case {
        int result;
        std::string text;
    };
    // -4, 0 and every code without a text of its own show nothing.
    for (const Case& c : {Case{-1, "T127"}, Case{-2, "T128"}, Case{-3, "T129"}, Case{-5, "T586"},
                          Case{-4, ""}, Case{0, ""}, Case{-6, ""}, Case{3, ""}}) {
        SCOPED_TRACE(c.result);
        // A box left from the case before would otherwise pass for this one's, or spoil the check
        // that none is shown.
        MessageBoxUI::deleteAllBox();
        m_scene->ChangeState(GAME_STATE_SERVERLIST);
        gametest::frames(30);
        pk::GS2U_LoginResult msg;
        msg.result = c.result;
        pk::OnGS2U_LoginResult(&msg);
        if (c.text.empty()) {
            EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
            continue;
        }
        EXPECT_EQ(lastBoxText(), c.text);
        // Answers the question through its callback rather than the button; the change to the
        // login state is already visible when the call returns.
        LoginResultAsk(enMSG_Yes, nullptr, nullptr);
        EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOGIN);
    }
}

TEST_F(LobbyTest, ListDuringCreationEntersWithTheNewCharacter) {
    m_scene->ChangeState(GAME_STATE_CREATEPLAYER);
    g_strLastCreatePlayerName = "Fresh";
    pk::GS2U_UserPlayerList msg;
    // "Old" has the higher level, so entering with id 99 shows that the match is by the created
    // name and not by level order.
    msg.players = {player(1, "Old", 40), player(99, "Fresh", 1)};
    pk::OnGS2U_UserPlayerList(&msg);
    // The scene stays in creation after the request is sent; the list alone does not move it on.
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_CREATEPLAYER);
    EXPECT_EQ(g_lastPlayerID, 99);
    ASSERT_TRUE(m_gs.waitForFrames(1));
    EXPECT_EQ(sentIds(), std::vector<int>{pk::U2GS_SelPlayerEnterGame::kId});
}

TEST_F(LobbyTest, OldRechargeQuestionAndAnswer) {
    m_scene->ChangeState(GAME_STATE_LOBBY);
    pk::GS2U_WhetherTransferOldRecharge question;
    question.playerId = 31;
    question.detail = "shop";
    pk::OnGS2U_WhetherTransferOldRecharge(&question);
    // The amount has not been set yet, and this gives the plain text T2213. With 60 set, T779 is
    // shown with the amount and the detail.
    EXPECT_EQ(lastBoxText(), "T2213");
    question.amount = 60;
    pk::OnGS2U_WhetherTransferOldRecharge(&question);
    EXPECT_EQ(lastBoxText(), "T779 60 shop");
    // Both questions have opened a box, so the last one is answered.
    UI* no = MessageBoxUI::getBoxs().back()->getRoot()->findUI("NO");
    ASSERT_NE(no, nullptr);
    no->OnEvent(TEventType_TouchEnded, nullptr);
    gametest::frames(2);
    // Other frames (the heartbeat) may come first: wait until the answer is among them.
    auto hasAnswer = [this] {
        for (const auto& f : m_gs.frames())
            if (f.id == pk::U2GS_TransferOldRechargeToPlayer::kId) return true;
        return false;
    };
    // Each round asks for one frame more than the last, from 2 up to 50, and gives up on it after
    // a short wait. The loop thus ends even if the answer never comes, and the check of found then
    // fails.
    for (size_t n = 1; n < 50 && !hasAnswer(); ++n) m_gs.waitForFrames(n + 1, 100);
    const auto frames = m_gs.frames();
    pk::U2GS_TransferOldRechargeToPlayer answer;
    answer.playerId = 31;
    answer.yesorno = 0;
    bool found = false;
    for (const auto& f : frames)
        if (f.id == pk::U2GS_TransferOldRechargeToPlayer::kId) {
            found = true;
            // Comparing the whole body covers both the player id 31 taken from the question and
            // the 0 that stands for NO.
            EXPECT_EQ(f.body, NetTestServer::bodyOf(answer));
        }
    EXPECT_TRUE(found);
}

}  // namespace game_login_lobby_test
