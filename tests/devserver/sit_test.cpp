// The game server's sit rule: sitting alone, sitting beside a player who sits alone, a seat that
// is not free, and standing up; the sitter and the others on its map hear every change.
#include "DevServerFixture.h"
#include "protocol/player.h"

namespace devtest {
namespace {

class SitRules : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        ASSERT_TRUE(startServer());
        std::string key;
        const auto chosen = loginRoad("pair", key);
        a = std::make_unique<FrameClient>(ports().game, key);
        gameLogin(*a, chosen);
        pk::ChangeMap map;
        anna = enter(*a, "Anna", map, 0, 1);
        std::string key2;
        const auto chosen2 = loginRoad("pair", key2);
        b = std::make_unique<FrameClient>(ports().game, key2);
        gameLogin(*b, chosen2);
        bert = enter(*b, "Bert", map);
        ASSERT_NE(anna, 0);
        ASSERT_NE(bert, 0);
    }
    static pk::CSRequestSit ask(int action, int64_t partner = 0) {
        pk::CSRequestSit r;
        r.action = static_cast<int8_t>(action);
        r.partnerId = partner;
        return r;
    }
    static void expectBroadcast(FrameClient& c, int64_t id, int state) {
        pk::SCSitBroadcast b;
        ASSERT_TRUE(c.receive(b));
        EXPECT_EQ(b.playerId, id);
        EXPECT_EQ(b.sitState, state);
    }
    std::unique_ptr<FrameClient> a, b;
    int64_t anna = 0, bert = 0;
};

}  // namespace

TEST_F(SitRules, AHeroSitsAloneThenAnotherJoinsAndBothStandUp) {
    a->send(ask(0));
    pk::SCRequestSit r;
    ASSERT_TRUE(a->receive(r));
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.sitKind, 1);
    expectBroadcast(*a, anna, 1);
    expectBroadcast(*b, anna, 1);

    // Bert joins Anna: both sit side by side.
    b->send(ask(1, anna));
    ASSERT_TRUE(b->receive(r));
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.sitKind, 3);
    EXPECT_EQ(r.partnerId, anna);
    expectBroadcast(*b, bert, 3);
    expectBroadcast(*b, anna, 3);
    expectBroadcast(*a, bert, 3);
    expectBroadcast(*a, anna, 3);

    // Anna's seat is no longer free; standing up is heard by both.
    a->send(ask(2));
    ASSERT_TRUE(a->receive(r));
    EXPECT_EQ(r.result, 2);
    expectBroadcast(*a, anna, 0);
    expectBroadcast(*b, anna, 0);
}

TEST_F(SitRules, ASeatBesideSomeoneWhoIsNotSittingAloneIsRefused) {
    for (int64_t partner : {anna, int64_t{424242}}) {
        SCOPED_TRACE(partner);
        b->send(ask(1, partner));
        pk::SCRequestSit r;
        ASSERT_TRUE(b->receive(r));
        EXPECT_EQ(r.result, 6);
    }
    // An unknown kind gets no answer at all.
    b->send(ask(9));
    b->send(pk::U2GS_HeartBeat{});
    EXPECT_EQ(b->nextId(), 1058);
}

}  // namespace devtest
