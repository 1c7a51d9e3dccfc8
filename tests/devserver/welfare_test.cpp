// The game server's seven-day gift, daily liveness and master contest over real connections:
// a day's claim and a box opened once, each for its own character, with the refusals; the
// worships of a day, counted and shown with the seats; the contest's entry refused while it is
// closed; registration kept for a guild's chairman, with its refusals.

#include <memory>
#include <string>

#include "DevServerFixture.h"
#include "protocol/player.h"

namespace devtest {
namespace welfare_test {
namespace {

class Welfare : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/item.json"), R"({"group": "item", "tables": [
  {"name": "item", "columns": ["id", "itemType", "maxAmount"], "rows": [[1001, 3, 99], [1002, 3, 99]]}]})"));
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file("tables/qitianle.json"), R"({"group": "qitianle", "tables": [
  {"name": "growth", "columns": ["ID", "Item1", "ItemCount1", "Item2", "ItemCount2"],
   "rows": [[1, 1001, 2, 0, 0], [2, 1001, 4, 1002, 2], [3, 1001, 6, 0, 0]]}]})"));
        // The day's counts of a new character give 10 + 15 + 20 = 45 points (the duels are
        // not complete).
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file("tables/active.json"), R"({"group": "active", "tables": [
  {"name": "active", "columns": ["id", "Active_num", "complete_num"],
   "rows": [[1, 10, 3], [3, 15, 1], [4, 10, 5], [6, 20, 1]]}]})"));
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file("tables/activereward.json"), R"({"group": "activereward",
  "tables": [{"name": "activereward", "columns": ["id", "Active_value", "Item1", "ItemCount1"],
              "rows": [[1, 20, 1001, 5], [2, 40, 1002, 3], [3, 60, 1001, 10]]}]})"));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "1", "serverId": "1", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "startCell": [32, 32], "level": 20},
  "presetCharacters": [{"account": "chair", "name": "Faelan", "level": 40, "guild": "Thornwall"},
                       {"account": "plain", "name": "Garet", "level": 40}]
})"));
        devserver::Options o = options();
        o.tables = m_dir.file("tables");
        ASSERT_TRUE(startServer(o));
    }

    struct Player {
        std::unique_ptr<FrameClient> gs;
        int64_t id = 0;
        FrameClient* operator->() { return gs.get(); }
    };
    Player join(const std::string& account, bool create) {
        Player p;
        p.id = loginAndEnter(p.gs, account, create);
        // The bag's new stacks come before the answer to a claim.
        p.gs->keep(pk::PlayerGetItem::kId);
        pk::PlayerBagInit bag;
        EXPECT_TRUE(p.gs->receive(bag));
        return p;
    }
    // The pieces of an item that came into an empty bag (new stacks).
    static int given(FrameClient& gs, int item) {
        pk::PlayerGetItem got;
        int n = 0;
        while (gs.receive(got, 300))
            if (got.info.item_data_id == item) n += got.info.amount;
        return n;
    }
    static pk::GS2U_ReturnQiTianLeData days(Player& p) {
        p->send(pk::U2GS_RequestQiTianLeData{});
        pk::GS2U_ReturnQiTianLeData r;
        EXPECT_TRUE(p->receive(r));
        return r;
    }
    static int claimDay(Player& p, int day) {
        p->send(pk::U2GS_RequestQTLAward{day});
        pk::U2GS_RequestQTLAwardResult r;
        if (!p->receive(r)) return -100;
        EXPECT_EQ(r.day, day);
        return r.result;
    }
    static int openBox(Player& p, int box) {
        p->send(pk::U2GS_DrawLiveNessGift{box});
        pk::GS2U_LiveNessGiftResult r;
        return p->receive(r) ? r.result : -100;
    }
    static pk::GS2U_LivenessInfo liveness(Player& p) {
        p->send(pk::U2GS_RequestLiveness{});
        pk::GS2U_LivenessInfo r;
        EXPECT_TRUE(p->receive(r));
        return r;
    }
};

TEST_F(Welfare, ADayIsClaimedOnceForItsOwnCharacter) {
    Player a = join("sevena", true);
    pk::GS2U_ReturnQiTianLeData d = days(a);
    EXPECT_EQ(d.totalDays, 2);
    ASSERT_EQ(d.dayList.size(), 7u);
    EXPECT_EQ(d.dayList[0].claimed, 1);
    EXPECT_EQ(d.dayList[1].reached, 1);
    EXPECT_EQ(d.dayList[1].claimed, 0);
    EXPECT_EQ(d.dayList[2].reached, 0);

    EXPECT_EQ(claimDay(a, 2), 1);
    EXPECT_EQ(given(*a.gs, 1001), 4);
    // Claimed already, not reached, no such day.
    for (const auto& [day, result] : {std::pair{2, -3}, {1, -3}, {3, -2}, {0, -2}, {8, -2}})
        EXPECT_EQ(claimDay(a, day), result) << day;
    d = days(a);
    ASSERT_EQ(d.dayList.size(), 7u);
    EXPECT_EQ(d.dayList[1].claimed, 1);

    // Another character's day 2 is still to claim.
    Player b = join("sevenb", true);
    d = days(b);
    ASSERT_EQ(d.dayList.size(), 7u);
    EXPECT_EQ(d.dayList[1].claimed, 0);
    EXPECT_EQ(claimDay(b, 2), 1);
}

TEST_F(Welfare, ABoxOpensAtItsPointsOnceAndTheCountsComeOnEntering) {
    Player a = join("livea", true);
    pk::GS2U_OnlineLiveness counts;
    ASSERT_TRUE(a->receive(counts));
    EXPECT_EQ(counts.activityList.size(), 4u);
    pk::GS2U_LivenessInfo info = liveness(a);
    EXPECT_EQ(info.liveness, 45);
    EXPECT_EQ(info.takenLevels, std::vector<int32_t>{1});

    // Box 2 opens at 40: given (2), and the boxes come again with it.
    EXPECT_EQ(openBox(a, 2), 2);
    ASSERT_TRUE(a->receive(info));
    EXPECT_EQ(info.takenLevels, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(given(*a.gs, 1002), 3);
    // Opened already (0); below its points or no such box (1).
    for (const auto& [box, result] : {std::pair{2, 0}, {1, 0}, {3, 1}, {7, 1}, {0, 1}})
        EXPECT_EQ(openBox(a, box), result) << box;

    Player b = join("liveb", true);
    EXPECT_EQ(liveness(b).takenLevels, std::vector<int32_t>{1});
}

TEST_F(Welfare, WorshipsCountThreeADayAndShowWithTheSeats) {
    Player a = join("worship", true);
    a->send(pk::U2GS_KungFuMasterInfo{});
    pk::GS2U_KungFuMasterInfoReslut seats;
    ASSERT_TRUE(a->receive(seats));
    ASSERT_EQ(seats.playerList.size(), 5u);
    const pk::kungFuMasterPlayerInfo sera = seats.playerList[0];
    EXPECT_EQ(sera.titleId, 1101);
    EXPECT_GT(sera.playerId, 0);
    EXPECT_EQ(seats.playerList[2].playerId, 0);

    const auto worship = [&](int64_t target, int title) {
        a->send(pk::U2GS_KungFuMasterKneel{target, title});
        pk::GS2U_KungFuMasterKneelResult r;
        if (!a->receive(r)) return -100;
        EXPECT_EQ(r.titleId, title);
        return static_cast<int>(r.result);
    };
    EXPECT_EQ(worship(sera.kneelTargetId, 1101), 0);
    pk::GS2U_VariantDataSet v;
    ASSERT_TRUE(a->receive(v));
    ASSERT_EQ(v.variants.size(), 1u);
    EXPECT_EQ(v.variants[0].index, 45);
    EXPECT_EQ(v.variants[0].value, 1);
    ASSERT_TRUE(a->receive(seats));
    ASSERT_EQ(seats.playerList.size(), 5u);
    EXPECT_EQ(seats.playerList[0].popularity, sera.popularity + 1);
    // A vacant seat, a holder the seat no longer has, no such title.
    EXPECT_EQ(worship(0, 1103), -2);
    EXPECT_EQ(worship(sera.kneelTargetId, 1102), -2);
    EXPECT_EQ(worship(sera.kneelTargetId, 1200), -2);
    EXPECT_EQ(worship(sera.kneelTargetId, 1101), 0);
    EXPECT_EQ(worship(sera.kneelTargetId, 1101), 0);
    EXPECT_EQ(worship(sera.kneelTargetId, 1101), -1);

    // The contest is not open: the entry is refused and nobody moves.
    a->send(pk::U2GS_RequestEnterKungFuMaster{3});
    pk::GS2U_EnterKungFuMasterResult entry;
    ASSERT_TRUE(a->receive(entry));
    EXPECT_EQ(entry.result, -1);
    pk::ChangeMap moved;
    EXPECT_FALSE(a->receive(moved, 300));

    // The day's worships come again on entering.
    a.gs.reset();
    Player again = join("worship", false);
    int worships = -1;
    while (worships < 0 && again->receive(v))
        for (const pk::VariantData& d : v.variants)
            if (d.index == 45) worships = d.value;
    EXPECT_EQ(worships, 3);
}

TEST_F(Welfare, AChairmanRegistersOnceForASeat) {
    const auto registrations = [](Player& p, int place) {
        p->send(pk::U2GS_KungFuMasterRegisterInfo{static_cast<int8_t>(place)});
        pk::GS2U_KungFuMasterRegisterInfo r;
        EXPECT_TRUE(p->receive(r));
        EXPECT_EQ(r.place, place);
        return r.registerList;
    };
    const auto registerFor = [](Player& p, int place) {
        p->send(pk::U2GS_KungFuMasterRegister{static_cast<int8_t>(place)});
        pk::GS2U_KungFuMasterRegisterResult r;
        return p->receive(r) ? static_cast<int>(r.result) : -100;
    };
    Player chair = join("chair", false);
    EXPECT_TRUE(registrations(chair, 3).empty());
    EXPECT_EQ(registerFor(chair, 3), 0);
    pk::GS2U_KungFuMasterRegisterInfo list;
    ASSERT_TRUE(chair->receive(list));
    ASSERT_EQ(list.registerList.size(), 1u);
    EXPECT_EQ(list.registerList[0].name, "Faelan");
    EXPECT_EQ(list.registerList[0].playerId, chair.id);
    // Registered already (for any seat); no such seat.
    EXPECT_EQ(registerFor(chair, 3), -2);
    EXPECT_EQ(registerFor(chair, 4), -2);
    EXPECT_EQ(registerFor(chair, 6), -1);

    // Not a guild's chairman; below the level.
    Player plain = join("plain", false);
    EXPECT_EQ(registerFor(plain, 3), -5);
    Player low = join("lowlevel", true);
    EXPECT_EQ(registerFor(low, 3), -3);
    ASSERT_EQ(registrations(plain, 3).size(), 1u);
}

TEST_F(Welfare, TheFirstSeatListsAChairmanBeforeAnybodyRegisters) {
    Player p = join("firstlook", true);
    p->send(pk::U2GS_KungFuMasterRegisterInfo{1});
    pk::GS2U_KungFuMasterRegisterInfo r;
    ASSERT_TRUE(p->receive(r));
    EXPECT_EQ(r.place, 1);
    ASSERT_EQ(r.registerList.size(), 1u);
    EXPECT_EQ(r.registerList[0].name, "Harwick");
    EXPECT_NE(r.registerList[0].playerId, p.id);
}

}  // namespace
}  // namespace welfare_test
}  // namespace devtest
