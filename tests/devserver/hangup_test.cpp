// The game server's automatic-play settings: a new character enters with the client's defaults,
// the settings the client sends come back on the next entry, a record with a choice out of range
// is dropped, and neither message counts before the character is in the world.
#include "DevServerFixture.h"
#include "protocol/friend.h"

namespace devtest {
namespace {

class HangUpRules : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "7", "serverId": "70", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "mapId": 11, "startCell": [32, 32]}
})"));
        ASSERT_TRUE(startServer());
    }
    // Enters with the account's one character (made on first use); the settings it gets.
    pk::GS2U_OnHookSet_Mess enter(const std::string& account, bool create,
                                  const pk::GS2U_OnHookSet_Mess* before = nullptr) {
        std::string key;
        const auto chosen = loginRoad(account, key);
        m_gs = std::make_unique<FrameClient>(ports().game, key);
        auto players = gameLogin(*m_gs, chosen);
        if (before) m_gs->send(*before);  // outside the world: not kept
        if (create) {
            pk::U2GS_RequestCreatePlayer c;
            c.name = "Hunter";
            m_gs->send(c);
            pk::GS2U_UserPlayerList list;
            EXPECT_TRUE(m_gs->receive(list));
            players = list.players;
        }
        pk::GS2U_OnHookSet_Mess got;
        if (players.empty()) return got;
        m_gs->send(pk::U2GS_SelPlayerEnterGame{players[0].playerId});
        pk::ChangeMap map;
        EXPECT_TRUE(m_gs->receive(map));
        EXPECT_TRUE(m_gs->receive(got));  // after the map change
        return got;
    }
    std::unique_ptr<FrameClient> m_gs;
};

}  // namespace

TEST_F(HangUpRules, SettingsAreKeptPerCharacterAndComeBackOnEntering) {
    pk::GS2U_OnHookSet_Mess early;
    early.range = 0;
    early.pickUpKinds = 3;
    const pk::GS2U_OnHookSet_Mess first = enter("hunter", true, &early);
    EXPECT_EQ(first.playerHp, 2);
    EXPECT_EQ(first.playerStrength, 1);
    EXPECT_EQ(first.petHp, 2);
    EXPECT_EQ(first.useSkills, 1);
    EXPECT_EQ(first.range, 1);
    EXPECT_EQ(first.autoPickUp, 1);
    EXPECT_EQ(first.pickUpKinds, 31);
    EXPECT_EQ(first.autoBuyItem, 1);

    pk::GS2U_OnHookSet_Mess mine = first;
    mine.range = 2;
    mine.pickUpKinds = 15;
    mine.pickUpEquipQuality = 3;
    mine.revive = 1;
    m_gs->send(mine);
    pk::GS2U_OnHookSet_Mess bad = mine;
    bad.range = 3;  // out of range: dropped, the last good record stays
    m_gs->send(bad);
    m_gs->send(pk::U2GS_SetOnHookState{1});
    m_gs->send(pk::U2GS_HeartBeat{});
    pk::GS2U_HeartBeatAck ack;  // everything before it has been handled
    ASSERT_TRUE(m_gs->receive(ack));

    EXPECT_EQ(enter("hunter", false), mine);
}

}  // namespace devtest
