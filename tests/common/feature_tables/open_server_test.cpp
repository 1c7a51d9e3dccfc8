/*
 * Checks the opening activities: a table gives tabs and texts, and server messages then fill in
 * values, rewards and progress. Activities live twice, once in their tab and once in a map by id,
 * and messages change the copy in the map. The fixture must be loaded before the config is built,
 * because a message for an activity without a table row has nothing to update. The recharge
 * ranking is separate and comes from messages alone.
 */
#include <map>

#include "FeatureFixture.h"
#include "common/OpenServerActiveCfg.h"
#include "protocol/player.h"

namespace {

using OpenServerTest = FeatureFixture;

// Builds one server entry. count says how many of the values go into the text, p1 being the first
// and p2 the second. Rewards are filled in slots 1 and 4 to cover both ends, and param7 is
// negative to show that the sign is kept.
pk::OpenActivityItem activity(int16_t id, int8_t count, int32_t p1, int32_t p2 = 0) {
    pk::OpenActivityItem a;
    a.activityId = id;
    a.descKind = count;
    a.value1 = p1;
    a.value2 = p2;
    a.listKind = 4;
    a.param1 = 11;
    a.rewardItemId1 = 7001, a.rewardCount1 = 2, a.rewardMark1 = 1;
    a.rewardItemId4 = 7004, a.rewardCount4 = 5, a.rewardMark4 = 0;
    a.param6 = 66;
    a.param7 = -7;
    a.param8 = 88;
    return a;
}

TEST_F(OpenServerTest, TabsAndActivities) {
    loadFixture("open_server");
    COpenServerActiveCfg cfg;
    EXPECT_EQ(cfg.getGroupCount(), 2);
    const COpenSeverActiveGroup* levels = cfg.getActiveGroupByGroupId(1);
    // ASSERT is used because the next line reads through the pointer.
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->actives.size(), 2u);
    EXPECT_EQ(cfg.getActiveGroupByGroupId(2)->actives.size(), 2u);  // both rows of id 101 stay in their tabs
    EXPECT_EQ(cfg.getActiveGroupByGroupId(3), nullptr);
    ASSERT_NE(cfg.getActiveDataById(101), nullptr);
    EXPECT_EQ(cfg.getActiveDataById(101)->description, "Later copy %d");  // the later row's copy
    EXPECT_EQ(cfg.getActiveDataById(101)->rewards.size(), 4u);
    EXPECT_EQ(cfg.getActiveDataById(999), nullptr);

    cfg.init(nullptr);  // nothing
    // A null name leaves the two tabs alone, in contrast to the missing table below.
    EXPECT_EQ(cfg.getGroupCount(), 2);
    writeWrongTable("kaifuhuodong");
    cfg.init("kaifuhuodong");  // emptied even though the table is missing
    EXPECT_EQ(cfg.getGroupCount(), 0);
    EXPECT_EQ(cfg.getActiveDataById(102), nullptr);
}

TEST_F(OpenServerTest, ServerParametersAndStates) {
    loadFixture("open_server");
    COpenServerActiveCfg cfg;
    pk::GS2U_OpenServiceActivites msg;
    // The unknown 999 stands first on purpose: it has to be skipped without keeping 102 and 201
    // from being handled.
    msg.activities = {activity(999, 1, 5), activity(102, 2, 500, 3), activity(201, 1, 42)};
    cfg.setServiceActivities(&msg);
    // The pointer is used again after the second message, which works because messages change the
    // entry in place.
    OpenServerActiveData* race = cfg.getActiveDataById(102);
    ASSERT_NE(race, nullptr);
    // The table text is "Spend %d gold on %d items", and the values 500 and 3 fill the two places
    // in that order.
    EXPECT_EQ(race->description, "Spend 500 gold on 3 items");
    EXPECT_EQ(race->smallTabState, 4);
    EXPECT_EQ(race->activityValue1, 11);
    EXPECT_EQ(race->activityValue2, 66);
    EXPECT_EQ(race->activityValue3, -7);
    EXPECT_EQ(race->activityValue4, 88);
    EXPECT_EQ(race->rewards[0].item, 7001);
    EXPECT_EQ(race->rewards[0].bind, 1);
    EXPECT_EQ(race->rewards[3].count, 5);
    // The tab keeps the table's values.
    EXPECT_EQ(cfg.getActiveGroupByGroupId(1)->actives[1].description, "Spend %d gold on %d items");
    // A pool format that asks for text gets the integer shown, never read as a pointer.
    EXPECT_EQ(cfg.getActiveDataById(201)->description, "Show 42");

    pk::GS2U_OpenServiceActivites again;
    again.activities = {activity(102, 2, 1, 1)};
    cfg.setServiceActivities(&again);  // the formatted text is the format now
    EXPECT_EQ(race->description, "Spend 500 gold on 3 items");
    pk::GS2U_OpenServiceActivites none;
    // Only counts from 1 to 4 lead to formatting. With 0 or 5 the text keeps its %d, as checked
    // below.
    none.activities = {activity(101, 0, 9), activity(101, 5, 9)};  // counts 0 and above 4
    cfg.setServiceActivities(&none);
    EXPECT_EQ(cfg.getActiveDataById(101)->description, "Later copy %d");
    cfg.setServiceActivities(nullptr);

    pk::GS2U_ReturnKaiFuHuoDongData states;
    pk::KaiFuHuoDongData s;
    s.activityId = 101, s.reached = 1, s.claimed = 0, s.open = 1, s.param = 3, s.secondsLeft = 86400;
    pk::KaiFuHuoDongData unknown = s;
    unknown.activityId = 5;
    // Again the unknown activity goes first, so that stopping at it would leave 101 without its
    // state.
    states.activityList = {unknown, s};
    cfg.UpdataActiveStateInfo(&states);
    const OpenServerActiveData* climb = cfg.getActiveDataById(101);
    EXPECT_EQ(climb->finishState, 1);
    EXPECT_EQ(climb->awardState, 0);
    EXPECT_EQ(climb->openState, 1);
    EXPECT_EQ(climb->progress, 3);
    EXPECT_EQ(climb->leftSeconds, 86400);
    // recvTime is not among the fields set in the message above, so the test can only ask that it
    // was filled in, not for an exact value.
    EXPECT_GT(climb->recvTime, 0);
    cfg.UpdataActiveStateInfo(nullptr);
}

TEST_F(OpenServerTest, RechargeRanking) {
    loadFixture("open_server");
    COpenServerActiveCfg cfg;
    // Two players share rank 1, which forces a choice when the list is copied into a map keyed by
    // rank.
    pk::rechargeRank first, second, other;
    first.rank = 1, first.playerName = "Ann";
    second.rank = 1, second.playerName = "Bo";
    other.rank = 2, other.playerName = "Cy";
    pk::GS2U_RechargeRankResult msg;
    msg.ranking = {first, second, other};
    cfg.setRechargeRankInfo(&msg);
    std::map<int, pk::rechargeRank> out;
    // Rank 2 is occupied before the call, so Cy must not replace it. This is the opposite of
    // getActiveConvertInfoMap in the exchange shop, which overwrites the caller's entry.
    pk::rechargeRank kept;
    kept.playerName = "Kept";
    out[2] = kept;
    cfg.getRechargeRankInfo(out);
    EXPECT_EQ(out.at(1).playerName, "Ann");   // of one rank the first stays
    EXPECT_EQ(out.at(2).playerName, "Kept");  // the caller's entries stay

    // An empty message replaces the earlier ranking. Had it been ignored, Ann would still appear
    // in the fresh map.
    pk::GS2U_RechargeRankResult empty;
    cfg.setRechargeRankInfo(&empty);
    std::map<int, pk::rechargeRank> none;
    cfg.getRechargeRankInfo(none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
