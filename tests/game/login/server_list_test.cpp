// The server list: groups of ten, the recent servers, the default choice and the answers of
// the login server to a selection.
#include "LoginFixture.h"
#include "UI/UI/UIText.h"
#include "game/Login/GameServerListState.h"
#include "game/Login/ServerNotice.h"
#include "protocol/LS2User.h"
#include "protocol/player.h"
#include "support/UpdateFixtures.h"
#include "update/updateProcess.h"

using logintest::LoginTest;
using testsupport::NetTestServer;

namespace {
// Feeds server lists and selection answers straight into the message handlers and reads the
// outcome from the list state, the panels, the saved settings and the message boxes. A made-up
// server n is named "srvn" and gets the id 5000 + n, so number and id cannot be mistaken for each
// other. The usual path is a list that opens the state and picks a default, then a choice, then a
// login click that asks the login server for an address, whose answer starts the game server
// connection. The recent servers live in the shared g_ClientSetup, so tests that depend on them
// set them before the list arrives.
pk::GameServerInfo server(int no, int pre = 0, int pre2 = 0) {
    pk::GameServerInfo s;
    s.serverNo = std::to_string(no);
    s.serverName = "srv" + std::to_string(no);
    s.serverId = std::to_string(5000 + no);
    s.preselect = static_cast<int8_t>(pre);
    s.preselect2 = static_cast<int8_t>(pre2);
    return s;
}

class ServerListTest : public LoginTest {
protected:
    // Delivers a list as if the login server had sent it and returns the resulting state, or null
    // if the scene did not end up in the list. When the list is already showing, the state is kept
    // and simply receives another list.
    CGameServerListState* enter(const std::vector<pk::GameServerInfo>& servers) {
        // The list follows the account login, on the login screen.
        if (m_scene->GetCurState() != GAME_STATE_SERVERLIST) m_scene->ChangeState(GAME_STATE_LOGIN);
        pk::LS2U_GameServerList list;
        list.servers = servers;
        pk::OnLS2U_GameServerList(&list);
        return dynamic_cast<CGameServerListState*>(m_scene->GetState());
    }
};
}  // namespace

TEST_F(ServerListTest, TwentyFiveServersMakeThreeGroups) {
    std::vector<pk::GameServerInfo> servers;
    // Added from 25 down to 1, so the ascending groups below also show that the list gets sorted.
    for (int i = 25; i >= 1; --i) servers.push_back(server(i));
    CGameServerListState* state = enter(servers);
    ASSERT_NE(state, nullptr);
    state->OpenGameServerListUI();
    // 25 servers in tens make two full groups and one of five, whose label ends at the real last
    // number, 25.
    ASSERT_EQ(state->getGroupCount(), 3);
    EXPECT_EQ(state->getGroupButton(0)->findUI("itembutton_f1")->getText(), "G1-10");
    EXPECT_EQ(state->getGroupButton(1)->findUI("itembutton_f1")->getText(), "G11-20");
    EXPECT_EQ(state->getGroupButton(2)->findUI("itembutton_f1")->getText(), "G21-25");
    // The panel with the chosen server must be hidden while the full list is open.
    EXPECT_FALSE(find("denglu.ui", "name") && UIManager::Instance()->findUI("denglu.ui")->isVisible());

    state->selectServerList(2);
    ASSERT_EQ(state->getCurGroupServers().size(), 5u);
    // Rows are numbered from 1, so row r of this group shows server 20 + r; rows 6 to 10 have no
    // server and must be blank.
    for (int r = 1; r <= 10; ++r) {
        SCOPED_TRACE(r);
        const std::string row = std::to_string(r);
        EXPECT_EQ(find("denglu1.ui", ("nummber" + row).c_str())->getText(),
                  r <= 5 ? "S" + std::to_string(20 + r) : "");
        EXPECT_EQ(find("denglu1.ui", ("name" + row).c_str())->getText(),
                  r <= 5 ? "srv" + std::to_string(20 + r) : "");
    }
    EXPECT_TRUE(state->getGroupButton(2)->findUI("itembutton_f1")->isDown());
    EXPECT_FALSE(state->getGroupButton(0)->findUI("itembutton_f1")->isDown());
    state->selectServerList(3);  // no such group
    EXPECT_EQ(state->getCurGroup(), 2);

    // Choosing the second row of the group.
    UI* button = find("denglu1.ui", "ServerButton2");
    ASSERT_NE(button, nullptr);
    // The handler takes the server as an untyped, non-const pointer, hence the cast. It points
    // into the state's own list, and index 1 is the second row, server 22.
    onSelectServer(button, const_cast<pk::GameServerInfo*>(&state->getCurGroupServers()[1]));
    EXPECT_EQ(state->getChosenServerNo(), "22");
    EXPECT_EQ(find("denglu.ui", "name")->getText(), "S22    srv22");
}

TEST_F(ServerListTest, DefaultChoice) {
    struct Case {
        const char* name;
        std::vector<pk::GameServerInfo> servers;
        std::string recent;
        std::string chosen;  // empty: nothing chosen
        std::string label;
    };
    // A saved recent server beats any preselect mark, and if it is no longer listed nothing is
    // chosen, even though server 1 is marked. With "-1", meaning none saved, a positive preselect
    // wins, then preselect2, then the lowest number. A preselect of -1 does not count as a mark.
    // Only a recent server's label includes its number.
    const Case cases[] = {
        {"recent server", {server(1, 1), server(2), server(3)}, "3", "3", "S3    srv3"},
        {"recent server gone", {server(1, 1), server(2)}, "7", "", ""},
        {"first choice", {server(1), server(2, 0, 1), server(3, 1)}, "-1", "3", "srv3"},
        {"second choice", {server(1), server(2, 0, 1), server(3, -1)}, "-1", "2", "srv2"},
        {"first of the list", {server(5), server(4)}, "-1", "4", "srv4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_ClientSetup.setLastLoginServer_1(c.recent);
        // Leaves the list and lets 30 frames pass, so that each case enters it anew and the
        // default is worked out from this case's setting.
        m_scene->ChangeState(GAME_STATE_UPDATE);
        gametest::frames(30);
        CGameServerListState* state = enter(c.servers);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->getChosenServerNo(), c.chosen);
        if (!c.label.empty()) {
            EXPECT_EQ(find("denglu.ui", "name")->getText(), c.label);
        }
    }
    // Nothing chosen: the login button only shows its tip.
    g_ClientSetup.setLastLoginServer_1("7");
    m_scene->ChangeState(GAME_STATE_UPDATE);
    gametest::frames(30);
    ASSERT_NE(enter({server(1, 1)}), nullptr);
    // The saved server "7" is not in the list, so there is no choice to send and the click must
    // not go further than a tip.
    onGameListLoginClick(nullptr, nullptr);
    EXPECT_TRUE(tipShown("T2459"));
}

TEST_F(ServerListTest, RecentRowsFollowTheSettings) {
    g_ClientSetup.setLastLoginServer_1("12");
    // An unused place in the middle stays a blank row 12; the third server keeps row 13 and does
    // not move up.
    g_ClientSetup.setLastLoginServer_2("-1");
    g_ClientSetup.setLastLoginServer_3("3");
    std::vector<pk::GameServerInfo> servers;
    for (int i = 1; i <= 12; ++i) servers.push_back(server(i));
    CGameServerListState* state = enter(servers);
    ASSERT_NE(state, nullptr);
    state->OpenGameServerListUI();
    EXPECT_EQ(find("denglu1.ui", "nummber11")->getText(), "S12");
    EXPECT_EQ(find("denglu1.ui", "name11")->getText(), "srv12");
    EXPECT_EQ(find("denglu1.ui", "name12")->getText(), "");
    EXPECT_EQ(find("denglu1.ui", "name13")->getText(), "srv3");
}

TEST_F(ServerListTest, ChoosingSavesTheRecentServers) {
    NetTestServer ls;
    testsupport::setLoginAddress("127.0.0.1", ls.port());
    g_ClientSetup.setLastLoginServer_1("1");
    g_ClientSetup.setLastLogin_1("srv1");
    // Server 1 is the saved one and so starts out chosen, which makes the later pick of server 2 a
    // real change.
    CGameServerListState* state = enter({server(1), server(2)});
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(g_Net.connect("127.0.0.1", ls.port()));
    // Picks by a pointer into the state's list; index 1 is server 2, whose id is "5002".
    state->on_select_server(const_cast<pk::GameServerInfo*>(&state->getServerList()[1]));
    onGameListLoginClick(nullptr, nullptr);
    ASSERT_TRUE(ls.waitForFrames(1));
    const auto sent = ls.frames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, pk::U2LS_RequestSelGameServer::kId);
    // The request names the server by its id, not by the number shown to the player.
    EXPECT_EQ(sent[0].body, NetTestServer::bodyOf([] {
                  pk::U2LS_RequestSelGameServer r;
                  r.serverId = "5002";
                  return r;
              }()));
    // The new choice takes first place and the former first, "1", moves down to second.
    EXPECT_EQ(g_ClientSetup.getLastLoginServer_1(), "2");
    EXPECT_EQ(g_ClientSetup.getLastLoginServer_2(), "1");
    EXPECT_EQ(g_ClientSetup.getLastLogin_1(), "srv2");
    EXPECT_EQ(m_scene->getGameServerName(), "srv2");
}

TEST_F(ServerListTest, RefusedSelectionShowsItsBox) {
    struct Case {
        int code;
        std::string text;
    };
    // A code without a text of its own does nothing: no box, and the list stays.
    const Case cases[] = {{-1, "T127"}, {-2, "T128"}, {-3, "T129"}, {-4, "T130 %s %d"},
                          {-6, "T795"}, {-5, ""},     {7, ""}};
    CGameServerListState* state = enter({server(1)});
    ASSERT_NE(state, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Clears the box of the case before, so the count at the end of the round covers this code
        // alone.
        MessageBoxUI::deleteAllBox();
        pk::LS2U_SelGameServerResult result;
        result.errorCode = c.code;
        pk::OnLS2U_SelGameServerResult(&result);
        if (c.text.empty())
            EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
        else
            EXPECT_EQ(lastBoxText(), c.text);
        // A refusal does not leave the list, whether or not it shows a box.
        EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_SERVERLIST);
        EXPECT_EQ(MessageBoxUI::getBoxs().size(), c.text.empty() ? 0u : 1u);
    }
}

TEST_F(ServerListTest, UnreachableGameServerReturnsToLogin) {
    int port = 0;
    {
        // Exists only to obtain a port. It is destroyed at the end of the block, so nothing
        // listens there when the client connects.
        NetTestServer gone;
        port = gone.port();
    }
    ASSERT_NE(enter({server(1)}), nullptr);
    pk::LS2U_SelGameServerResult result;
    result.host = "127.0.0.1";
    result.port = port;
    pk::OnLS2U_SelGameServerResult(&result);  // the attempt ends in a later frame
    ASSERT_TRUE(framesUntil([] { return !MessageBoxUI::getBoxs().empty(); }));
    // The box names the host and port that were tried.
    EXPECT_EQ(lastBoxText(), "T130 127.0.0.1 " + std::to_string(port));
    // Calls the box's callback directly, as pressing its button would, and that returns the player
    // to the login screen.
    ConnectGSFailedMsfBox(enMSG_Yes, nullptr, nullptr);
    EXPECT_EQ(m_scene->GetCurState(), GAME_STATE_LOGIN);
}

TEST(ServerNotice, LinesEachEndWithALineBreak) {
    // The last line gets a break too, so the result is not a plain join; no notices give an empty
    // text.
    EXPECT_EQ(ServerNoticeText({"a", "b", "c"}), "a\nb\nc\n");
    EXPECT_EQ(ServerNoticeText({}), "");
}

// The notices the updater read from the version file reach the panel over the list.
TEST_F(ServerListTest, VersionFileNoticesFillTheNoticePanel) {
    testsupport::VersionFile v;
    // Colour marks are written with braces in the version file, where angle brackets would be read
    // as XML; the panel text has them turned into angle brackets.
    v.notices = {"{C=255,0,0}first{/C}", "second"};
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    // The process id keeps test processes running side by side from overwriting each other's file.
    const std::string path =
        std::string(tmp ? tmp : "/tmp") + "/notices-" + std::to_string(getpid()) + ".xml";
    testsupport::writeFile(path, v.toXml());
    ASSERT_NE(m_scene->getUpdater(), nullptr);
    // Must come before the list opens, because the panel is filled from what the updater has read
    // by then. Zero means the file was read.
    ASSERT_EQ(m_scene->getUpdater()->paraVersionXml(path), 0);
    ASSERT_NE(enter({server(1)}), nullptr);
    UI* view = find("LoginGengxin.ui", "null1");
    ASSERT_NE(view, nullptr);
    // All notices share one text element; there is not one child per notice.
    ASSERT_EQ(view->getChildrenCount(), 1u);
    auto* rich = dynamic_cast<UIText*>(view->getChildren()[0]);
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->getText(), "<C=255,0,0>first</C>\nsecond\n");
}

TEST_F(ServerListTest, ChannelLoginTokenGoesToTheGameServer) {
    pk::LS2U_Login_360 channel;
    channel.account = "acct";
    channel.accessToken = "tok-123";
    channel.refreshToken = "ref-9";
    // The token arrives long before it is needed: the client has to keep it through the server
    // list until the game server login.
    pk::OnLS2U_Login_360(&channel);
    pk::LS2U_ServerInfo info;
    info.loginServerId = 12;
    info.clientIp = "10.0.0.7";
    // A separate message supplies the login server id and the client address, and it must leave
    // the account from the channel login as it was.
    pk::OnLS2U_ServerInfo(&info);
    EXPECT_EQ(m_scene->getAccountName(), "acct");
    EXPECT_EQ(m_scene->getLoginServerID(), 12);
    EXPECT_EQ(m_scene->getClientIP(), "10.0.0.7");

    NetTestServer gs;
    ASSERT_NE(enter({server(1)}), nullptr);
    pk::LS2U_SelGameServerResult result;
    result.userId = 31;
    result.host = "127.0.0.1";
    result.port = gs.port();
    result.randIdentity = "id";
    pk::OnLS2U_SelGameServerResult(&result);
    ASSERT_TRUE(framesUntil([] { return g_Net.IsConnected(); }));  // connects across frames
    ASSERT_TRUE(gs.waitForFrames(1));
    // Joins two sources: user id and identity come from the selection answer, the access token
    // from the earlier channel login. The refresh token has no place in the request.
    pk::U2GS_RequestLogin expected;
    expected.userId = 31;
    expected.identity = "id";
    expected.loginKind = 3;
    expected.accessToken = "tok-123";
    // The login must be the first frame the game server sees, and the body is compared byte for
    // byte.
    EXPECT_EQ(gs.frames()[0].body, NetTestServer::bodyOf(expected));
    // The token never reaches the log.
    EXPECT_EQ(gametest::logText().find("tok-123"), std::string::npos);
}
