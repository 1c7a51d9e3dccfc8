/*
 * Plays the client's way through the dev server over real connections: login, server choice, game
 * login, character creation, entry and walking. The login server hands out a key, a user id and an
 * identity; the key goes into the game connection and the other two into the game login, so
 * loginRoad has to come before gameLogin. Characters and their last positions outlive a restart of
 * the server. Here nextId takes the very next frame, while receive passes over other messages
 * until the wanted one comes, so strict order is checked with nextId.
 */
#include "DevServerFixture.h"

namespace devtest {
namespace {

TEST_F(DevServerTest, LoginServerAnswersTheChannelLoginListAndChoice) {
    ASSERT_TRUE(startServer());
    FrameClient ls(ports().login);
    pk::U2LS_Login_Newvesk login;
    login.account = "dev-account";
    login.channelNumber = 107;
    login.credential2 = kToken;
    ls.send(login);
    // The order the client relies on: its address and the key first, the result last.
    std::string body;
    EXPECT_EQ(ls.nextId(&body), pk::msgid::LS2U_ServerInfo);
    EXPECT_EQ(ls.nextId(&body), pk::msgid::LS2U_EncryptKey);
    // body is reused for both frames, so what it holds now is the key message.
    pk::Reader rd(body.data(), static_cast<int>(body.size()));
    pk::LS2U_EncryptKey key;
    ASSERT_TRUE(pk::ReadLS2U_EncryptKey(rd, key));
    EXPECT_FALSE(key.key.empty());
    pk::LS2U_LoginResult result;
    ASSERT_TRUE(ls.receive(result));
    EXPECT_EQ(result.result, 0);
    EXPECT_GT(result.userId, 0);

    ls.send(pk::U2LS_RequestGameServerList{});
    pk::LS2U_GameServerList list;
    ASSERT_TRUE(ls.receive(list));
    ASSERT_EQ(list.servers.size(), 1u);
    EXPECT_EQ(list.servers[0].serverNo, "7");
    EXPECT_EQ(list.servers[0].serverId, "70");
    EXPECT_EQ(list.servers[0].serverName, "Dev");

    pk::U2LS_RequestSelGameServer sel;
    // The choice goes by serverId, here "70", and not by serverNo "7". A refused choice leaves the
    // connection open for the next try.
    sel.serverId = "71";  // not offered
    ls.send(sel);
    pk::LS2U_SelGameServerResult chosen;
    ASSERT_TRUE(ls.receive(chosen));
    EXPECT_NE(chosen.errorCode, 0);
    sel.serverId = "70";
    ls.send(sel);
    ASSERT_TRUE(ls.receive(chosen));
    EXPECT_EQ(chosen.errorCode, 0);
    EXPECT_EQ(chosen.host, "127.0.0.1");
    EXPECT_EQ(chosen.port, ports().game);
    EXPECT_EQ(chosen.userId, result.userId);
    EXPECT_FALSE(chosen.randIdentity.empty());
}

TEST_F(DevServerTest, AWrongTokenIsRefusedAndNeverLogged) {
    ASSERT_TRUE(startServer());
    // Capture starts before the first connection, so that what the server logs about these logins
    // is in the text searched below.
    testing::internal::CaptureStderr();
    FrameClient ls(ports().login);
    pk::LS2U_LoginResult result;
    // A wrong token, none, or no account: the client reads -1 as "the account or password is
    // wrong".
    const std::pair<const char*, std::string> refused[] = {
        {"dev-account", "wrong-secret-token"}, {"dev-account", ""}, {"", kToken}};
    // The three tries share one connection: a refusal does not close it, and the good login
    // further down still works on it.
    for (const auto& [account, token] : refused) {
        SCOPED_TRACE(account);
        pk::U2LS_Login_Newvesk login;
        login.account = account;
        login.credential2 = token;
        ls.send(login);
        ASSERT_TRUE(ls.receive(result));
        EXPECT_EQ(result.result, -1);
    }
    // Without a login there is no server list.
    ls.send(pk::U2LS_RequestGameServerList{});
    pk::LS2U_GameServerList list;
    // Silence is the expected result, so the wait gets a limit of its own, 300.
    EXPECT_FALSE(ls.receive(list, 300));
    // The whole-text channel: "<account>,<token>", answered with the account and token.
    pk::U2LS_Login_360 whole;
    whole.account = std::string("dev-account,") + kToken;
    ls.send(whole);
    pk::LS2U_Login_360 reply;
    ASSERT_TRUE(ls.receive(reply));
    EXPECT_EQ(reply.account, "dev-account");
    EXPECT_EQ(reply.accessToken, kToken);
    ASSERT_TRUE(ls.receive(result));
    EXPECT_EQ(result.result, 0);
    // The server is stopped before the capture is read, so that no log line can arrive after the
    // search. The login line is looked for as well because an empty log would pass the two checks
    // for absent tokens.
    stopServer();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("devserver: login:"), std::string::npos);
    EXPECT_EQ(log.find("wrong-secret-token"), std::string::npos);
    EXPECT_EQ(log.find(kToken), std::string::npos);
}

TEST_F(DevServerTest, TheGameServerNeedsTheIdentityOfTheLoginServer) {
    ASSERT_TRUE(startServer());
    std::string key;
    const pk::LS2U_SelGameServerResult chosen = loginRoad("dev-account", key);
    FrameClient gs(ports().game, key);
    pk::U2GS_RequestLogin req;
    req.userId = chosen.userId;
    // The user id is the right one and the identity is one character too long, so the refusal
    // rests on the identity.
    req.identity = chosen.randIdentity + "x";
    req.loginKind = 3;
    gs.send(req);
    pk::GS2U_LoginResult r;
    ASSERT_TRUE(gs.receive(r));
    EXPECT_NE(r.result, 0);
    // Nothing is offered to a client that has not logged in.
    pk::U2GS_SelPlayerEnterGame enter;
    enter.playerId = 1;
    gs.send(enter);
    pk::GS2U_SelPlayerResult sel;
    ASSERT_TRUE(gs.receive(sel));
    EXPECT_NE(sel.result, 0);
    // A refused entry gets none of the entry's scripted records.
    EXPECT_EQ(gs.nextId(nullptr, 300), -1);
}

TEST_F(DevServerTest, FirstRunCreatesTheCharacterAndTheSecondFindsItWhereItStopped) {
    ASSERT_TRUE(startServer());
    std::string key;
    pk::LS2U_SelGameServerResult chosen = loginRoad("dev-account", key);
    int64_t playerId = 0;
    {
        FrameClient gs(ports().game, key);
        EXPECT_TRUE(gameLogin(gs, chosen).empty());

        // The heartbeat of the lobby and creation states is answered.
        gs.send(pk::U2GS_HeartBeat{});
        pk::GS2U_HeartBeatAck ack;
        EXPECT_TRUE(gs.receive(ack));

        pk::U2GS_RequestCreatePlayer create;
        create.name = "bad name";  // a blank is refused
        create.camp = 1;
        gs.send(create);
        pk::GS2U_CreatePlayerResult created;
        ASSERT_TRUE(gs.receive(created));
        EXPECT_NE(created.result, 0);
        create.name = "Hero";
        create.sex = 1;
        // The refused try leaves the connection usable, and a success brings the new character
        // list without being asked for.
        gs.send(create);
        ASSERT_TRUE(gs.receive(created));
        EXPECT_EQ(created.result, 0);
        pk::GS2U_UserPlayerList list;
        ASSERT_TRUE(gs.receive(list));
        ASSERT_EQ(list.players.size(), 1u);
        EXPECT_EQ(list.players[0].name, "Hero");
        EXPECT_EQ(list.players[0].camp, 1);
        EXPECT_EQ(list.players[0].sex, 1);
        playerId = list.players[0].playerId;

        // A second character of the same name is refused.
        gs.send(create);
        ASSERT_TRUE(gs.receive(created));
        EXPECT_NE(created.result, 0);

        pk::U2GS_SelPlayerEnterGame enter;
        enter.playerId = playerId;
        gs.send(enter);
        // Result, hero, its properties, map change and then the scripted look info, in this order.
        std::string body;
        // nextId and not receive: a frame out of place would be passed over by receive and the
        // mistake would stay hidden.
        EXPECT_EQ(gs.nextId(&body), pk::msgid::GS2U_SelPlayerResult);
        EXPECT_EQ(gs.nextId(&body), pk::msgid::PlayerBaseInfo);
        pk::Reader rd(body.data(), static_cast<int>(body.size()));
        pk::PlayerBaseInfo base;
        ASSERT_TRUE(pk::ReadPlayerBaseInfo(rd, base));
        EXPECT_EQ(base.playerId, playerId);
        EXPECT_EQ(base.name, "Hero");
        EXPECT_EQ(gs.nextId(&body), pk::msgid::PlayerPropertyChanged);
        pk::Reader rp(body.data(), static_cast<int>(body.size()));
        pk::PlayerPropertyChanged props;
        ASSERT_TRUE(pk::ReadPlayerPropertyChanged(rp, props));
        ASSERT_FALSE(props.changes.empty());
        EXPECT_EQ(props.changes[0].kind, 1);  // life, as the base info has it
        EXPECT_EQ(props.changes[0].value, base.life);
        EXPECT_EQ(gs.nextId(&body), pk::msgid::ChangeMap);
        pk::Reader rm(body.data(), static_cast<int>(body.size()));
        pk::ChangeMap map;
        ASSERT_TRUE(pk::ReadChangeMap(rm, map));
        EXPECT_EQ(map.mapDataId, 1);
        EXPECT_EQ(map.mapId, 11);
        EXPECT_EQ(map.x, 32 * 32 + 16);  // the middle of cell (32, 32)
        EXPECT_EQ(map.y, 32 * 32 + 16);
        pk::LookInfoNpcList npcs;
        ASSERT_TRUE(gs.receive(npcs));
        ASSERT_EQ(npcs.npcs.size(), 1u);
        EXPECT_EQ(npcs.npcs[0].npcId, 900001);
        EXPECT_EQ(npcs.npcs[0].npcDataId, 3);

        pk::PlayerMoveTo move;
        move.x = 1100;
        move.y = 990;
        move.points = {pk::PosInfo{1200, 990}};
        gs.send(move);
        // The stop is the position to be kept: 1150, 995, short of the walk's goal at 1200. The
        // message after it is off the map at x = 30000, which still fits a signed 16-bit number,
        // and must not replace it; the second run checks this through ChangeMap.
        pk::PlayerStopMove stop;
        stop.x = 1150;
        stop.y = 995;
        gs.send(stop);
        pk::PlayerStopMove offMap;
        offMap.x = 30000;
        offMap.y = 995;
        gs.send(offMap);
        // Without this wait the block could close the connection, and stopServer run, while the
        // moves were still unread.
        gs.send(pk::U2GS_HeartBeat{});
        EXPECT_TRUE(gs.receive(ack));  // the moves before it are handled
    }

    // A second run of the server on the same data.
    stopServer();
    ASSERT_TRUE(startServer());
    chosen = loginRoad("dev-account", key);
    FrameClient gs(ports().game, key);
    const auto players = gameLogin(gs, chosen);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].playerId, playerId);
    EXPECT_EQ(players[0].name, "Hero");
    pk::U2GS_SelPlayerEnterGame enter;
    enter.playerId = playerId;
    gs.send(enter);
    pk::ChangeMap map;
    ASSERT_TRUE(gs.receive(map));
    EXPECT_EQ(map.x, 1150);
    EXPECT_EQ(map.y, 995);

    // Another account sees none of it and cannot enter with it.
    std::string key2;
    const auto other = loginRoad("someone-else", key2);
    FrameClient gs2(ports().game, key2);
    EXPECT_TRUE(gameLogin(gs2, other).empty());
    // This is the same message that worked for the owner, with Hero's id: entry depends on the
    // account and not just on the id existing.
    gs2.send(enter);
    pk::GS2U_SelPlayerResult sel;
    ASSERT_TRUE(gs2.receive(sel));
    EXPECT_NE(sel.result, 0);
    EXPECT_EQ(gs2.nextId(nullptr, 300), -1);
}

}  // namespace
}  // namespace devtest

namespace devtest {
namespace {

// Enters the world with a new character of this account; returns its id.
int64_t enterWithNewCharacter(FrameClient& gs, const std::string& name) {
    pk::U2GS_RequestCreatePlayer create;
    create.name = name;
    gs.send(create);
    pk::GS2U_UserPlayerList list;
    EXPECT_TRUE(gs.receive(list));
    // ASSERT_ macros need a void function, so a failure is recorded by EXPECT_TRUE above and the
    // caller gets 0.
    if (list.players.empty()) return 0;
    pk::U2GS_SelPlayerEnterGame enter;
    // The last entry is taken as the new character, which holds for the fresh accounts used here.
    enter.playerId = list.players.back().playerId;
    gs.send(enter);
    pk::ChangeMap map;
    // Waiting for the map change makes sure the character is in the world before the caller goes
    // on, so who enters first is fixed.
    EXPECT_TRUE(gs.receive(map));
    return enter.playerId;
}

TEST_F(DevServerTest, PlayersOnOneMapSeeEachOtherWalkAndLeave) {
    ASSERT_TRUE(startServer());
    std::string keyA, keyB;
    const auto a = loginRoad("account-a", keyA);
    const auto b = loginRoad("account-b", keyB);
    FrameClient gsA(ports().game, keyA);
    gameLogin(gsA, a);
    const int64_t heroA = enterWithNewCharacter(gsA, "Anna");
    // Held by pointer so that the connection can be closed in the middle of the test.
    auto gsB = std::make_unique<FrameClient>(ports().game, keyB);
    gameLogin(*gsB, b);
    const int64_t heroB = enterWithNewCharacter(*gsB, "Bert");

    pk::LookInfoPlayerList seen;
    // Anna was there first and is told of Bert when he arrives; Bert is told below of Anna, who
    // was already there.
    ASSERT_TRUE(gsA.receive(seen));
    ASSERT_EQ(seen.players.size(), 1u);
    EXPECT_EQ(seen.players[0].playerId, heroB);
    EXPECT_EQ(seen.players[0].name, "Bert");
    // The world's titles, which every character holds, stand over the others' heads too.
    EXPECT_EQ(seen.players[0].masterTitles, (std::vector<int32_t>{1, 2}));
    ASSERT_TRUE(gsB->receive(seen));
    ASSERT_EQ(seen.players.size(), 1u);
    EXPECT_EQ(seen.players[0].playerId, heroA);

    pk::PlayerMoveTo move;
    // 1040 is the start position, 32 * 32 + 16, so the walk begins where Anna stands: one cell of
    // 32 to the right, then one diagonal step.
    move.x = 1040;
    move.y = 1040;
    move.points = {pk::PosInfo{1072, 1040}, pk::PosInfo{1104, 1072}};
    gsA.send(move);
    pk::PlayerMoveInfo walk;
    ASSERT_TRUE(gsB->receive(walk));
    ASSERT_EQ(walk.moves.size(), 1u);
    EXPECT_EQ(walk.moves[0].actorId, heroA);
    EXPECT_EQ(walk.moves[0].points, move.points);

    gsB.reset();  // Bert's client goes away
    pk::ActorDisapearList gone;
    ASSERT_TRUE(gsA.receive(gone));
    EXPECT_EQ(gone.actorIds, std::vector<int64_t>{heroB});

    // Anna entering from a second connection sends the first away.
    FrameClient again(ports().game, keyA);
    // The first connection's key and identity are used again without a new loginRoad, and the
    // server takes them a second time.
    gameLogin(again, a);
    pk::U2GS_SelPlayerEnterGame enter;
    enter.playerId = heroA;
    again.send(enter);
    pk::PlayerKickOuted kicked;
    // The notice has to arrive before the close, so that the client can tell being sent away from
    // a lost connection.
    ASSERT_TRUE(gsA.receive(kicked));
    EXPECT_TRUE(gsA.closedByServer());
    pk::ChangeMap map;
    EXPECT_TRUE(again.receive(map));
}

}  // namespace
}  // namespace devtest
