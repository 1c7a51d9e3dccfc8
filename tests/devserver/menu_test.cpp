// The game server's answers to the map window's and the gameplay menu's asks over real
// connections: the lines of the map and a move to another line, a stuck hero freed onto the
// nearest open cell, the prison-boss progress, the level gift by stage with its refusals, and the
// month and enjoy cards of a character that holds neither.

#include <memory>
#include <string>
#include <utility>

#include "DevServerFixture.h"
#include "protocol/player.h"
#include "protocol/toplist.h"

namespace devtest {
namespace menu_test {
namespace {

// A 10-cell map whose top left 3 x 3 block is walled in: its cells are blocked, the rest open.
std::string walledMap() {
    std::string s =
        "{\"id\": 1, \"sceneName\": \"M1\", \"res\": \"m1\",\n"
        " \"legend\": {\".\": {\"walk\": \"open\", \"color\": [0, 0, 0]},"
        " \"#\": {\"walk\": \"blocked\", \"color\": [9, 9, 9]}},\n \"rows\": [\n";
    for (int r = 0; r < 10; ++r)
        s += std::string("  \"") + (r < 3 ? "###......." : "..........") + (r + 1 < 10 ? "\",\n" : "\"\n");
    return s + " ],\n \"objects\": []}\n";
}
int px(int cell) {
    return cell * 32 + 16;
}
int pyFromTop(int cell) {  // world pixels count y from the bottom
    return (10 - 1 - cell) * 32 + 16;
}

class MenuAsks : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("maps/map1.json"), walledMap()));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/item.json"), R"({"group": "item", "tables": [
  {"name": "item", "columns": ["id", "itemType", "maxAmount"], "rows": [[1001, 3, 99], [1002, 3, 99]]}]})"));
        ASSERT_TRUE(
            testsupport::writeFile(m_dir.file("tables/levelGift.json"), R"({"group": "levelGift", "tables": [
  {"name": "levelGift", "columns": ["levelStage", "itemId_1", "itemCount_1", "itemId_2", "itemCount_2"],
   "rows": [[1, 1001, 5, 0, 0], [2, 1002, 4, 0, 0]]}]})"));
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "1", "serverId": "1", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "mapCells": 10, "startCell": [6, 6], "level": 1},
  "presetCharacters": [{"account": "tenth", "name": "Tamsin", "level": 10}]
})"));
        devserver::Options o = options();
        o.maps = m_dir.file("maps");
        o.tables = m_dir.file("tables");
        ASSERT_TRUE(startServer(o));
    }
    std::unique_ptr<FrameClient> join(const std::string& account, bool create) {
        std::unique_ptr<FrameClient> gs;
        EXPECT_NE(loginAndEnter(gs, account, create), 0);
        gs->keep(pk::PlayerGetItem::kId);
        pk::ChangeMap map;
        EXPECT_TRUE(gs->receive(map));
        return gs;
    }
    // The pieces of items 1001 and 1002 that came into the bag as new stacks.
    static std::pair<int, int> given(FrameClient& gs) {
        pk::PlayerGetItem got;
        std::pair<int, int> n{0, 0};
        while (gs.receive(got, 300)) {
            if (got.info.item_data_id == 1001) n.first += got.info.amount;
            if (got.info.item_data_id == 1002) n.second += got.info.amount;
        }
        return n;
    }
};

TEST_F(MenuAsks, TheMapHasTwoLinesAndAMoveToTheOtherArrivesAgainOnIt) {
    auto gs = join("liner", true);
    gs->send(pk::U2GS_RequestMapLineNum{});
    pk::GS2U_ReplyMapLineNum lines;
    ASSERT_TRUE(gs->receive(lines));
    EXPECT_EQ(lines.mapId, 1);
    EXPECT_EQ(lines.lineCount, 2);

    gs->send(pk::U2GS_EnterMapLineNum{2});
    pk::ChangeMap again;
    ASSERT_TRUE(gs->receive(again));
    EXPECT_EQ(again.mapDataId, 1);
    pk::GS2U_TellMapLineID line;
    ASSERT_TRUE(gs->receive(line));
    EXPECT_EQ(line.mapLineId, 2);

    // No third line: nothing comes back before the heartbeat's answer.
    gs->send(pk::U2GS_EnterMapLineNum{3});
    gs->send(pk::U2GS_HeartBeat{});
    EXPECT_EQ(gs->nextId(), pk::GS2U_HeartBeatAck::kId);
}

TEST_F(MenuAsks, AStuckHeroIsPutOnTheNearestOpenCell) {
    auto gs = join("stuck", true);
    // Into the walled block's middle, which the server keeps as the last position reported.
    gs->send(pk::PlayerStopMove{static_cast<int16_t>(px(1)), static_cast<int16_t>(pyFromTop(1))});
    pk::PlayerStopMove_S2C stopped;
    ASSERT_TRUE(gs->receive(stopped));
    gs->send(pk::U2GS_fixPosition{});
    pk::ChangeMap freed;
    ASSERT_TRUE(gs->receive(freed));
    EXPECT_EQ(freed.mapDataId, 1);
    // The nearest open cells lie two away; the first of that ring, scanning from its top row.
    EXPECT_EQ(freed.x, px(3));
    EXPECT_EQ(freed.y, pyFromTop(0));
}

TEST_F(MenuAsks, NoPrisonBossIsClearedYet) {
    auto gs = join("prisoner", true);
    gs->send(pk::U2GS_GetBOSSChallenge{1});
    pk::GS2U_GetBOSSChallengeResult r;
    ASSERT_TRUE(gs->receive(r));
    EXPECT_EQ(r.curBossMapId, 0);
}

TEST_F(MenuAsks, TheLevelGiftOfEachStageComesOnceItsLevelIsReached) {
    struct Claim {
        const char* what;
        int result;
        int pieces1001, pieces1002;
    };
    // Level 10 reaches stages 1 (level 5) and 2 (level 10); no third stage is left.
    const Claim claims[] = {{"stage 1", 0, 5, 0}, {"stage 2", 0, 0, 4}, {"none left", -3, 0, 0}};
    auto gs = join("tenth", false);
    for (const Claim& c : claims) {
        SCOPED_TRACE(c.what);
        gs->send(pk::U2GS_GetLevelGift{0});
        pk::GS2U_GetLevelGiftResult r;
        ASSERT_TRUE(gs->receive(r));
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(given(*gs), std::make_pair(c.pieces1001, c.pieces1002));
    }

    // A level-1 hero is refused the first stage.
    auto low = join("lowly", true);
    low->send(pk::U2GS_GetLevelGift{0});
    pk::GS2U_GetLevelGiftResult r;
    ASSERT_TRUE(low->receive(r));
    EXPECT_EQ(r.result, -1);
}

TEST_F(MenuAsks, NeitherCardIsHeldSoTheirClaimsAreRefused) {
    auto gs = join("carder", true);
    gs->send(pk::U2GS_RequestMonthCardInfo{});
    pk::GS2U_ResponseMonthCardInfo month;
    ASSERT_TRUE(gs->receive(month));
    EXPECT_EQ(month.cardState, 0);
    EXPECT_EQ(month.dayTotal, 30);
    EXPECT_NE(month.awardItemId1, 0);
    gs->send(pk::U2GS_RequestGetMonthCardAward{});
    pk::GS2U_ResponseGetMonthCardAward monthClaim;
    ASSERT_TRUE(gs->receive(monthClaim));
    EXPECT_EQ(monthClaim.result, -2);

    gs->send(pk::U2GS_RequestPlayerEnjoyCardInfo{});
    pk::GS2U_ResponsePlayerEnjoyCardInfo enjoy;
    ASSERT_TRUE(gs->receive(enjoy));
    EXPECT_EQ(enjoy.state, 0);
    EXPECT_NE(enjoy.awardItemId, 0);
    gs->send(pk::U2GS_RequestPlayerGetEnjoyCardAward{});
    pk::GS2U_ResponsePlayerGetEnjoyCardAward enjoyClaim;
    ASSERT_TRUE(gs->receive(enjoyClaim));
    EXPECT_EQ(enjoyClaim.result, -1);
}

}  // namespace
}  // namespace menu_test
}  // namespace devtest
