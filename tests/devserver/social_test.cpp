// The game server's contact lists and inspection over real connections: friend requests asked
// of the other player and kept on both sides, the refusals, removal, the black list that hides
// requests, the on-line flags friends see, the lists kept over a restart, and inspecting another
// character's worn pieces.

#include "SocialFixture.h"

namespace devtest {
namespace {

class Contacts : public SocialTest {
protected:
    // Anna asks Bert, Bert answers; the friend notice each got goes to gotA and gotB when given.
    void befriend(Player& a, Player& b, pk::GS2U_FriendInfo* gotA = nullptr,
                  pk::GS2U_FriendInfo* gotB = nullptr) {
        pk::U2GS_AddFriend add;
        add.name = b.name;
        add.listType = 1;
        a->send(add);
        pk::GS2U_FriendTips tips;
        ASSERT_TRUE(a->receive(tips));
        ASSERT_EQ(tips.result, 0);
        pk::GS2U_AddAcceptResult asked;
        ASSERT_TRUE(b->receive(asked));
        EXPECT_EQ(asked.playerId, a.id);
        EXPECT_EQ(asked.name, a.name);
        b->send(pk::U2GS_AcceptFriend{1, a.id});
        pk::GS2U_FriendInfo toA, toB;
        ASSERT_TRUE(a->receive(toA));
        ASSERT_TRUE(b->receive(toB));
        EXPECT_EQ(toA.info.playerId, b.id);
        EXPECT_EQ(toA.info.listType, 1);
        EXPECT_EQ(toA.info.online, 1);
        EXPECT_EQ(toB.info.playerId, a.id);
        EXPECT_EQ(toB.info.name, a.name);
        if (gotA) *gotA = toA;
        if (gotB) *gotB = toB;
    }
};

}  // namespace

TEST_F(Contacts, AnAcceptedRequestMakesFriendsOnBothSidesKeptOverARestart) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    ASSERT_NO_FATAL_FAILURE(befriend(a, b));

    // Bert goes: Anna sees him off line; Anna's list after a restart still holds him.
    b.gs.reset();
    pk::GS2U_FriendInfo gone;
    ASSERT_TRUE(a->receive(gone));
    EXPECT_EQ(gone.info.playerId, b.id);
    EXPECT_EQ(gone.info.online, 0);
    a.gs.reset();
    ASSERT_TRUE(restart());
    Player a2 = join("anna", "Anna");
    ASSERT_EQ(a2.friends.entries.size(), 1u);
    EXPECT_EQ(a2.friends.entries[0].playerId, b.id);
    EXPECT_EQ(a2.friends.entries[0].name, "Bert");
    EXPECT_EQ(a2.friends.entries[0].online, 0);
    // Bert comes back: Anna sees him on line, and his own list holds her.
    Player b2 = join("bert", "Bert");
    ASSERT_EQ(b2.friends.entries.size(), 1u);
    EXPECT_EQ(b2.friends.entries[0].playerId, a2.id);
    EXPECT_EQ(b2.friends.entries[0].online, 1);
    pk::GS2U_FriendInfo back;
    ASSERT_TRUE(a2->receive(back));
    EXPECT_EQ(back.info.playerId, b2.id);
    EXPECT_EQ(back.info.online, 1);
}

TEST_F(Contacts, RequestsThatCannotBeMadeAreRefusedWithTheirCode) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    Player c = join("cleo", "Cleo");
    c.gs.reset();  // Cleo exists but is off line
    ASSERT_NO_FATAL_FAILURE(befriend(a, b));
    struct Case {
        const char* what;
        int64_t id;
        std::string name;
        int type;
        int result;
    } cases[] = {
        {"oneself by id", a.id, "", 1, -4},
        {"oneself by name", 0, "Anna", 1, -4},
        {"nobody of that name", 0, "Nobody", 1, -1},
        {"nobody of that id", 987654, "", 1, -1},
        {"a friend already", b.id, "", 1, -2},
        {"off line", 0, "Cleo", 1, -7},
        {"oneself on the black list", a.id, "", 3, -4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        pk::U2GS_AddFriend add;
        add.playerId = k.id;
        add.name = k.name;
        add.listType = static_cast<int8_t>(k.type);
        a->send(add);
        pk::GS2U_FriendTips tips;
        ASSERT_TRUE(a->receive(tips));
        EXPECT_EQ(tips.listType, k.type);
        EXPECT_EQ(tips.result, k.result);
    }
    // An answer to a request nobody made adds nobody.
    a->send(pk::U2GS_AcceptFriend{1, c.id});
    EXPECT_TRUE(nothing<pk::GS2U_FriendInfo>(*a));
    a->send(pk::U2GS_QueryFriend{a.id});
    pk::GS2U_LoadFriend list;
    ASSERT_TRUE(a->receive(list));
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].playerId, b.id);
}

TEST_F(Contacts, RemovingAFriendEndsTheFriendshipOnBothSides) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    ASSERT_NO_FATAL_FAILURE(befriend(a, b));
    a->send(pk::U2GS_DeleteFriend{b.id, 1});
    pk::GS2U_DeteFriendBack mine, theirs;
    ASSERT_TRUE(a->receive(mine));
    EXPECT_EQ(mine.playerId, b.id);
    EXPECT_EQ(mine.listType, 1);
    ASSERT_TRUE(b->receive(theirs));
    EXPECT_EQ(theirs.playerId, a.id);
    b->send(pk::U2GS_QueryFriend{b.id});
    pk::GS2U_LoadFriend list;
    ASSERT_TRUE(b->receive(list));
    EXPECT_TRUE(list.entries.empty());
    // A second removal finds nothing and answers nothing.
    a->send(pk::U2GS_DeleteFriend{b.id, 1});
    EXPECT_TRUE(nothing<pk::GS2U_DeteFriendBack>(*a));
}

TEST_F(Contacts, TheBlackListEndsAFriendshipAndHidesTheOthersRequests) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    ASSERT_NO_FATAL_FAILURE(befriend(a, b));
    pk::U2GS_AddFriend black;
    black.playerId = b.id;
    black.listType = 3;
    a->send(black);
    pk::GS2U_DeteFriendBack unfriended;
    ASSERT_TRUE(a->receive(unfriended));
    EXPECT_EQ(unfriended.listType, 1);
    pk::GS2U_FriendInfo entry;
    ASSERT_TRUE(a->receive(entry));
    EXPECT_EQ(entry.info.listType, 3);
    EXPECT_EQ(entry.info.playerId, b.id);
    pk::GS2U_FriendTips tips;
    ASSERT_TRUE(a->receive(tips));
    EXPECT_EQ(tips.listType, 3);
    EXPECT_EQ(tips.result, 0);
    ASSERT_TRUE(b->receive(unfriended));
    EXPECT_EQ(unfriended.playerId, a.id);

    // Bert's new request goes nowhere, and an answer Anna might forge to it adds nobody.
    pk::U2GS_AddFriend ask;
    ask.playerId = a.id;
    ask.listType = 1;
    b->send(ask);
    ASSERT_TRUE(b->receive(tips));
    EXPECT_EQ(tips.result, 0);
    EXPECT_TRUE(nothing<pk::GS2U_AddAcceptResult>(*a));
    a->send(pk::U2GS_AcceptFriend{1, b.id});
    EXPECT_TRUE(nothing<pk::GS2U_FriendInfo>(*b));
    a->send(pk::U2GS_QueryBlack{a.id});
    pk::GS2U_LoadBlack list;
    ASSERT_TRUE(a->receive(list));
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].playerId, b.id);
}

TEST_F(Contacts, InspectionShowsTheOtherCharactersWornPiecesAndValues) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    a->send(pk::RequestLookPlayer{b.id, 0});
    pk::RequestLookPlayer_Result r;
    ASSERT_TRUE(a->receive(r));
    EXPECT_EQ(r.baseInfo.name, "Bert");
    // The window's level line is this field: a level-20 character must not read 0.
    EXPECT_EQ(r.baseInfo.panelValue, 20);
    EXPECT_EQ(r.baseInfo.guildName, "");
    ASSERT_EQ(r.equips.size(), 1u);
    EXPECT_EQ(r.equips[0].item_data_id, kSword);
    EXPECT_EQ(r.equips[0].location, 6);
    EXPECT_EQ(r.equips[0].owner_id, b.id);
    bool life = false;
    for (const pk::CharPropertyData& p : r.properties)
        life = life || (p.kind == 10 && p.value == 100 + 20 * 20);
    EXPECT_TRUE(life);
    // An off-line character can be inspected too; an unknown one cannot.
    b.gs.reset();
    a->send(pk::RequestLookPlayer{b.id, 0});
    ASSERT_TRUE(a->receive(r));
    EXPECT_EQ(r.equips.size(), 1u);
    a->send(pk::RequestLookPlayer{b.id + 1000, 0});
    pk::RequestLookPlayerFailed_Result failed;
    ASSERT_TRUE(a->receive(failed));
    EXPECT_EQ(failed.result, -1);
}

TEST_F(Contacts, APresetCharacterStartsAtItsOwnLevelWithItsMoneyAndPieces) {
    stopServer();
    ASSERT_TRUE(testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "1", "serverId": "1", "name": "Dev", "state": 0}],
  "presetCharacters": [{"account": "social", "name": "Corin", "level": 20, "money": 12345, "items": [5023],
                        "recharged": 2500}],
  "recharge": {"vipSteps": [200, 2000, 6000]},
  "world": {"mapDataId": 1, "startCell": [32, 32], "level": 3, "startMoney": 100}
})"));
    ASSERT_TRUE(start());
    Player p = join("social", "Corin");
    EXPECT_EQ(p.base.level, 20);
    EXPECT_EQ(p.base.money, 12345);
    EXPECT_NE(p.stackOf(kStone), 0);
    // What he bought before makes him VIP 2, which an inspection shows.
    Player a = join("anna", "Anna");
    a->send(pk::RequestLookPlayer{p.id, 0});
    pk::RequestLookPlayer_Result look;
    ASSERT_TRUE(a->receive(look));
    EXPECT_EQ(look.baseInfo.name, "Corin");
    EXPECT_EQ(look.baseInfo.vipLevel, 2);
    a->send(pk::RequestLookPlayer{a.id, 0});
    ASSERT_TRUE(a->receive(look));
    EXPECT_EQ(look.baseInfo.vipLevel, 0);
    // A friend's entry carries the same level for the row's badge, and Anna's none.
    pk::GS2U_FriendInfo toA, toCorin;
    ASSERT_NO_FATAL_FAILURE(befriend(a, p, &toA, &toCorin));
    EXPECT_EQ(toA.info.vipLevel, 2);
    EXPECT_EQ(toCorin.info.vipLevel, 0);
    // The file's mistakes are reported with their line.
    ASSERT_TRUE(testsupport::writeFile(m_dir.file("bad.json"), std::string(R"({
  "devToken": "t",
  "presetCharacters": [{"account": "social", "name": "Corin", "level": -1}],
  "servers": [{"serverNo": "1", "serverId": "1", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "startCell": [32, 32]}
})")));
    devserver::WorldConfig w;
    std::vector<std::string> errors;
    EXPECT_FALSE(devserver::loadWorldConfig(m_dir.file("bad.json"), w, errors));
    ASSERT_EQ(errors.size(), 1u) << errors[0];
    EXPECT_NE(errors[0].find("bad.json:3:"), std::string::npos) << errors[0];
}

TEST_F(Contacts, ABlessingRaisesTheFriendshipOnBothSidesOnceADay) {
    Player a = join("anna", "Anna");
    Player b = join("bert", "Bert");
    Player c = join("cleo", "Cleo");
    ASSERT_NO_FATAL_FAILURE(befriend(a, b));
    a->send(pk::U2GS_FriendBlessQuest{});
    pk::U2GS_FriendBlessCnt count;
    ASSERT_TRUE(a->receive(count));
    EXPECT_EQ(count.blessCount, 5);
    a->send(pk::U2GS_StartFriendBless{b.id});
    pk::U2GS_StartFriendBlessSucc done;
    ASSERT_TRUE(a->receive(done));
    EXPECT_EQ(done.playerId, b.id);
    EXPECT_EQ(done.blessValue, 10);
    pk::GS2U_FriendInfo mine, theirs;
    ASSERT_TRUE(a->receive(mine));
    EXPECT_EQ(mine.info.playerId, b.id);
    EXPECT_EQ(mine.info.friendValue, 10);
    ASSERT_TRUE(b->receive(theirs));
    EXPECT_EQ(theirs.info.playerId, a.id);
    EXPECT_EQ(theirs.info.friendValue, 10);
    ASSERT_TRUE(a->receive(count));
    EXPECT_EQ(count.blessCount, 4);
    pk::U2GS_StartFriendBlessError error;
    a->send(pk::U2GS_StartFriendBless{b.id});
    ASSERT_TRUE(a->receive(error));
    EXPECT_EQ(error.errorCode, 2);
    a->send(pk::U2GS_StartFriendBless{c.id});
    ASSERT_TRUE(a->receive(error));
    EXPECT_EQ(error.errorCode, 1);
    // The friendship is kept with the lists.
    b->send(pk::U2GS_QueryFriend{b.id});
    pk::GS2U_LoadFriend list;
    ASSERT_TRUE(b->receive(list));
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].friendValue, 10);
}

}  // namespace devtest
