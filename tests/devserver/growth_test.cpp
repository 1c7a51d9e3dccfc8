// The game server's growth rules over a real connection: the mount's growth steps, model,
// feeding and riding seen by a second player; wings activated, worn, raised through a stage
// with its gem slot opening, gems and the gem compound; magic cards worn and fed to their golden
// form, recast and transformed; skill books, spirits with 64-bit experience, the hidden weapon's
// re-roll; and all of it, with the studied skills, found again after a restart.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

#include "DevServerFixture.h"
#include "protocol/player.h"
#include "protocol/toplist.h"

namespace devtest {
namespace {

constexpr int kGrowItem = 8001, kFeedItem = 8002, kWingToken = 8012, kFeather = 8011, kGemShard = 8021,
              kGem2 = 8022, kCardEssence = 8031, kCardA = 8041, kRecastStone = 8035;

std::string repeat(int id, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (out.empty() ? "" : ", ") + std::to_string(id);
    return out;
}

class GrowthTest : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        auto table = [this](const char* file, const char* name, const char* columns, const char* rows) {
            ASSERT_TRUE(testsupport::writeFile(
                m_dir.file(std::string("tables/") + file),
                std::string(R"({"group": ")") + name + R"(", "tables": [{"name": ")" + name +
                    R"(", "columns": )" + columns + R"(, "rows": )" + rows + "}]}"));
        };
        // Levels 10..12 of rank 1 and 20 of rank 2: two of 8001 and 100 money a step; a bless bar
        // of 30 (every second step brings the star); fight points 100, 120, 140 and 300.
        table(
            "mount.json", "mount",
            R"(["mount_level", "starnum", "mount_item", "mount_number", "mount_money", "mountluckly_max", "Point_factor"])",
            R"([[10, 3, 8001, 2, 100, 30, 100], [11, 3, 8001, 2, 100, 30, 120], [12, 3, 8001, 2, 100, 30, 140],)"
            R"( [20, 3, 8001, 2, 100, 30, 300]])");
        table("mount_feed.json", "mount_feed", R"(["id", "mountlevel", "item", "itemnum"])",
              R"([[1000, 1, 8002, 1], [1001, 1, 8002, 2], [1002, 1, 0, 0]])");
        // Wing 1 needs a token; wing 2 is free. A stage has two stars; stage 2 demands level 30.
        // Wing 1's level gives as many fight points as its number, wing 2's 50; a gem of level 1
        // gives 20 and of level 2 45.
        table("chibang.json", "chibang", R"(["chibangID", "ambit_max", "getWayType_ID", "getWayType_Num"])",
              R"([[1, 301, "8012", 1], [2, 0, "0", 0]])");
        table(
            "chibanglevel.json", "chibanglevel",
            R"(["chibangID", "ambit_Level", "star_Num", "demand_Level", "need_ItemID", "need_ItemNum", "pointFactor"])",
            R"([[1, 100, 2, 0, 8011, 1, 100], [1, 101, 2, 0, 8011, 1, 101], [1, 200, 2, 30, 8011, 2, 200],)"
            R"( [1, 201, 2, 30, 8011, 2, 201], [1, 300, 2, 99, 8011, 1, 300], [1, 301, 2, 99, 8011, 1, 301],)"
            R"( [2, 100, 2, 0, 8011, 1, 50], [2, 101, 2, 0, 8011, 1, 50]])");
        table(
            "gem.json", "gem",
            R"(["gemID", "gemLevel", "demand_Level", "need_ItemID", "need_ItemNum", "pointFactor"])",
            R"([[1, 0, 0, 8021, 2, 0], [1, 1, 0, 8021, 3, 20], [1, 2, 0, 8021, 1, 45], [2, 1, 0, 8021, 1, 20]])");
        table("hechengitem.json", "hechengitem", R"(["itemID", "cheng_ID", "NeedNum"])",
              R"([[8021, 8022, 3]])");
        table("fabaokapian.json", "Sheet1", R"(["ID", "go_up", "level_up"])",
              R"([[5, 4, 1], [6, 4, 1], [7, 2, 1], [8, 2, 1]])");
        table("recast.json", "Sheet1", R"(["costItem", "costItemCnt"])", R"([[8035, 1]])");
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/item.json"), R"({"group": "item", "tables": [
  {"name": "item", "columns": ["id", "itemType", "maxAmount", "name", "useParam2"],
   "rows": [[8001, 3, 999, "Pellet", 0], [8002, 3, 999, "Hay", 0], [8011, 3, 999, "Feather", 1],
            [8012, 3, 99, "Token", 0], [8021, 3, 999, "Shard", 0], [8022, 3, 999, "Gem", 0],
            [8031, 14, 999, "Essence", 1], [8035, 3, 99, "Stone", 0], [8041, 3, 99, "Card A", 0],
            [8042, 3, 99, "Card B", 0], [8043, 3, 99, "Card C", 0]]}]})"));
        const std::string items = repeat(kGrowItem, 8) + ", " + repeat(kFeedItem, 1) + ", " +
                                  repeat(kWingToken, 1) + ", " + repeat(kFeather, 3) + ", " +
                                  repeat(kGemShard, 8) + ", " + repeat(kCardEssence, 3) + ", " +
                                  repeat(kCardA, 2) + ", " + repeat(kRecastStone, 2);
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "7", "serverId": "70", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "mapId": 11, "startCell": [32, 32], "startMoney": 500, "level": 20,
            "startItems": {"0": [)" + items + R"(]}}
})"));
    }
    bool start() {
        devserver::Options o = options();
        o.tables = m_dir.file("tables");
        return startServer(o);
    }
    // Enters with a new character (or the account's own) and reads what an entry sends of the
    // growth records.
    struct Entry {
        pk::PlayerSkillInitInfo skills;
        pk::PlayerBagInit bag;
        pk::GS2U_QueryMyMountInfoResult mounts;
        pk::GS2U_WingsInfo wings;
        pk::GS2U_TrumpDetail magic;
        pk::GS2U_ArmSkillInfo arms;
        pk::GS2U_PlayerSpirits spirits;
    };
    Entry enter(std::unique_ptr<FrameClient>& gs, const std::string& account, int64_t& hero,
                bool create = true) {
        hero = loginAndEnter(gs, account, create);
        Entry e;
        EXPECT_TRUE(gs->receive(e.skills));
        EXPECT_TRUE(gs->receive(e.bag));
        EXPECT_TRUE(gs->receive(e.mounts));
        EXPECT_TRUE(gs->receive(e.wings));
        EXPECT_TRUE(gs->receive(e.magic));
        EXPECT_TRUE(gs->receive(e.arms));
        EXPECT_TRUE(gs->receive(e.spirits));
        return e;
    }
    // One growth request and its answers: the mount record when one comes, then the result.
    int grow(FrameClient& gs, int64_t mountId, int autoGrow, pk::mountInfo* after = nullptr) {
        gs.send(pk::U2GS_LevelUpRequest{mountId, static_cast<int8_t>(autoGrow)});
        for (;;) {
            std::string body;
            const int id = gs.nextId(&body);
            if (id < 0) return 99;
            pk::Reader rd(body.data(), static_cast<int>(body.size()));
            if (id == pk::msgid::GS2U_MountInfoUpdate) {
                pk::GS2U_MountInfoUpdate u;
                EXPECT_TRUE(read(rd, u));
                if (after) *after = u.mount;
            } else if (id == pk::msgid::GS2U_MountOPResult) {
                pk::GS2U_MountOPResult r;
                EXPECT_TRUE(read(rd, r));
                return r.result;
            }
        }
    }
    // Enters keeping the full fight-point report (1294) for a later receive, whatever comes first.
    void enterKeepingPoints(const std::string& account, bool create = true) {
        hero = loginAndEnter(gs, account, create);
        gs->keep(pk::GS2U_PlayerDetailedPonit::kId);
    }
    // Reads the answers of a request until the frame `resultId`, whose body it returns, keeping
    // the single fight-point updates on the way; "" when the frame does not come.
    std::string answerUntil(int resultId, std::vector<pk::GS2U_UpdateOnePonit>& sent) {
        for (;;) {
            std::string body;
            const int id = gs->nextId(&body);
            if (id < 0) return "";
            if (id == resultId) return body;
            if (id == pk::msgid::GS2U_UpdateOnePonit) {
                pk::Reader rd(body.data(), static_cast<int>(body.size()));
                pk::GS2U_UpdateOnePonit u;
                EXPECT_TRUE(read(rd, u));
                sent.push_back(u);
            }
        }
    }
    std::unique_ptr<FrameClient> gs;
    int64_t hero = 0;
};

TEST_F(GrowthTest, ANewHeroOwnsAMountThreeMagicCardsAndFiveSpirits) {
    ASSERT_TRUE(start());
    const Entry e = enter(gs, "growone", hero);
    ASSERT_EQ(e.mounts.mounts.size(), 1u);
    EXPECT_EQ(e.mounts.mounts[0].level, 10);
    EXPECT_EQ(e.mounts.mounts[0].progress, 0);
    EXPECT_EQ(e.mounts.mounts[0].modelLevel, 10);  // the row the rider's look comes from
    EXPECT_EQ(e.wings.wornWingId, -1);
    EXPECT_TRUE(e.wings.wings.empty());
    ASSERT_EQ(e.magic.cards.size(), 3u);
    EXPECT_EQ(e.magic.cards[0].cardId, 5);
    EXPECT_EQ(e.magic.cards[2].cardId, 7);
    EXPECT_EQ(e.arms.skills.size(), 4u);
    EXPECT_TRUE(e.arms.washedSkills.empty());
    EXPECT_EQ(e.spirits.spiritId1, 10001);
    EXPECT_EQ(e.spirits.spiritId5, 50001);
}

// The magic weapon page shows player variables 32 and 33 as the magic-experience counter and
// its limit: the weapon's state comes with both, an empty counter and the first level's limit.
TEST_F(GrowthTest, TheMagicWeaponsStateComesWithItsExperienceCounterAndLimit) {
    ASSERT_TRUE(start());
    enter(gs, "growpool", hero);
    gs->send(pk::U2GS_requestTrumpDetail{});
    pk::GS2U_TrumpDetail detail;
    ASSERT_TRUE(gs->receive(detail));
    std::map<int, int> values;
    pk::GS2U_VariantDataSet set;
    while (!values.count(33) && gs->receive(set))
        if (set.kind == 1)
            for (const pk::VariantData& v : set.variants) values[v.index] = v.value;
    ASSERT_TRUE(values.count(32));
    ASSERT_TRUE(values.count(33));
    EXPECT_EQ(values[32], 0);
    EXPECT_EQ(values[33], 1000);  // a new weapon of level 1
}

// The rank list's mounts are rows of the mount table (stage * 10 + stars), best first: the window
// draws each top place's mount from its row.
TEST_F(GrowthTest, TheMountRankListNamesMountsOfTheTable) {
    ASSERT_TRUE(start());
    enter(gs, "growrank", hero);
    gs->send(pk::U2GS_LoadTopMountList{});
    pk::GS2U_LoadTopMountList list;
    ASSERT_TRUE(gs->receive(list));
    ASSERT_GE(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].mountStage * 10 + list.entries[0].mountStars, 20);
    int last = 1000;
    for (const pk::TopMountInfo& m : list.entries) {
        const int level = m.mountStage * 10 + m.mountStars;
        EXPECT_TRUE(level == 10 || level == 11 || level == 12 || level == 20) << level;
        EXPECT_LE(level, last);
        last = level;
    }
}

// The mount's row gives its part of the hero's fight points (kind 2): in the full report on
// entering, and anew, as that one kind, when a star changes the row; a bless step sends none.
TEST_F(GrowthTest, TheMountsRowGivesItsPartOfTheFightPointsAndAStarSendsItAnew) {
    ASSERT_TRUE(start());
    enterKeepingPoints("growpower");
    pk::GS2U_QueryMyMountInfoResult mounts;
    ASSERT_TRUE(gs->receive(mounts));
    ASSERT_EQ(mounts.mounts.size(), 1u);
    pk::GS2U_PlayerDetailedPonit points;
    ASSERT_TRUE(gs->receive(points));
    EXPECT_EQ(points.points2, 100);
    EXPECT_EQ(points.points16, 0);
    // One growth step; the fight-point kinds sent on the way.
    auto step = [this, &mounts](std::vector<pk::GS2U_UpdateOnePonit>& sent) {
        gs->send(pk::U2GS_LevelUpRequest{mounts.mounts[0].mountId, 0});
        const std::string body = answerUntil(pk::msgid::GS2U_MountOPResult, sent);
        if (body.empty()) return 99;
        pk::Reader rd(body.data(), static_cast<int>(body.size()));
        pk::GS2U_MountOPResult r;
        EXPECT_TRUE(read(rd, r));
        return static_cast<int>(r.result);
    };
    std::vector<pk::GS2U_UpdateOnePonit> sent;
    EXPECT_EQ(step(sent), 0);  // bless only
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(step(sent), 1);  // the star: level 11
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].kind, 2);
    EXPECT_EQ(sent[0].points, 120);
    // A new entry reports the grown mount's part.
    ASSERT_TRUE(gs->hangUp());
    enterKeepingPoints("growpower", false);
    ASSERT_TRUE(gs->receive(points));
    EXPECT_EQ(points.points2, 120);
}

TEST_F(GrowthTest, TheMountGrowsBlessThenAStarAndAutomaticGrowthStopsAtTheStar) {
    ASSERT_TRUE(start());
    const Entry e = enter(gs, "growtwo", hero);
    const int64_t mount = e.mounts.mounts[0].mountId;
    pk::mountInfo m;
    EXPECT_EQ(grow(*gs, mount, 0, &m), 0);  // bless only
    EXPECT_EQ(m.level, 10);
    EXPECT_EQ(m.progress, 10);
    EXPECT_EQ(grow(*gs, mount, 0, &m), 1);  // the star
    EXPECT_EQ(m.level, 11);
    EXPECT_EQ(m.progress, 0);
    // Automatic growth takes the bless step and goes on to the star in one request.
    EXPECT_EQ(grow(*gs, mount, 1, &m), 1);
    EXPECT_EQ(m.level, 12);
    // Four steps took the kit's eight pellets.
    struct Case {
        int64_t mount;
        int result;
    } const cases[] = {{mount + 1, -1}, {mount, -6}};
    for (const Case& k : cases) EXPECT_EQ(grow(*gs, k.mount, 0), k.result) << k.mount;
}

TEST_F(GrowthTest, GrowthRefusesWithoutMoneyAndAtTheTopLevel) {
    ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/mount.json"),
                                       R"({"group": "mount", "tables": [{"name": "mount",
  "columns": ["mount_level", "mount_item", "mount_number", "mount_money", "mountluckly_max"],
  "rows": [[10, 8001, 1, 600, 30], [11, 8001, 1, 100, 30]]}]})"));
    ASSERT_TRUE(start());
    const Entry e = enter(gs, "growthree", hero);
    const int64_t mount = e.mounts.mounts[0].mountId;
    EXPECT_EQ(grow(*gs, mount, 0), -7);  // 600 asked, 500 held
    stopServer();
    ASSERT_TRUE(testsupport::writeFile(m_dir.file("tables/mount.json"),
                                       R"({"group": "mount", "tables": [{"name": "mount",
  "columns": ["mount_level", "mount_item", "mount_number", "mount_money", "mountluckly_max"],
  "rows": [[10, 8001, 1, 10, 30]]}]})"));
    ASSERT_TRUE(start());
    enter(gs, "growthree", hero, false);
    EXPECT_EQ(grow(*gs, mount, 0), -5);
}

TEST_F(GrowthTest, TheModelChangesToAReachedLevelAndOthersSeeTheRiderChange) {
    ASSERT_TRUE(start());
    const Entry e = enter(gs, "growfour", hero);
    const int64_t mount = e.mounts.mounts[0].mountId;
    std::unique_ptr<FrameClient> other;
    int64_t otherHero = 0;
    enter(other, "growfive", otherHero);
    pk::LookInfoPlayerList seen;
    ASSERT_TRUE(gs->receive(seen));

    gs->send(pk::U2GS_MountUpRequest{});
    pk::GS2U_MountUp up;
    ASSERT_TRUE(gs->receive(up));
    EXPECT_EQ(up.playerId, hero);
    EXPECT_EQ(up.mountModelLevel, 10);
    ASSERT_TRUE(other->receive(up));
    EXPECT_EQ(up.playerId, hero);

    // Refusals: a level not reached, a level without a row, another mount, nothing to cancel.
    struct Case {
        int64_t mount;
        int model, result;
    } const cases[] = {{mount, 12, -1}, {mount, 9, -1}, {mount + 5, 10, -2}, {mount, 0, -3}};
    pk::GS2U_MountCompoundModelResult r;
    for (const Case& k : cases) {
        gs->send(pk::U2GS_MountCompoundModel{k.mount, static_cast<int16_t>(k.model)});
        ASSERT_TRUE(gs->receive(r));
        EXPECT_EQ(r.result, k.result) << k.model;
    }
    gs->send(pk::U2GS_MountCompoundModel{mount, 10});
    ASSERT_TRUE(gs->receive(r));
    EXPECT_EQ(r.result, 0);
    pk::GS2U_MountModel look;
    ASSERT_TRUE(other->receive(look));
    EXPECT_EQ(look.playerId, hero);
    EXPECT_EQ(look.mountModelLevel, 10);
    gs->send(pk::U2GS_MountCompoundModel{mount, 0});
    ASSERT_TRUE(gs->receive(r));
    EXPECT_EQ(r.result, 1);

    gs->send(pk::U2GS_MountDownRequest{});
    pk::GS2U_MountDown down;
    ASSERT_TRUE(other->receive(down));
    EXPECT_EQ(down.playerId, hero);
}

TEST_F(GrowthTest, FeedingMovesTheFirstGroupOneStepForItsMaterial) {
    ASSERT_TRUE(start());
    enter(gs, "growsix", hero);
    gs->send(pk::U2GS_RequestMountFeedInfo{});
    pk::GS2U_FeedInfoResponse info;
    ASSERT_TRUE(gs->receive(info));
    EXPECT_EQ(info.feedId1, 1000);
    EXPECT_EQ(info.feedId2, 0);  // rank 8 not reached
    struct Case {
        int feed, result, value;
    } const cases[] = {
        {1001, 1, 1001},   // not the step it stands on
        {1000, 0, 1001},   // one hay
        {1001, -1, 1001},  // two asked, none left
        {2000, 1, 2000},   // a group not reached
    };
    pk::GS2U_FeedResult r;
    for (const Case& k : cases) {
        gs->send(pk::U2GS_MountFeed{static_cast<int16_t>(k.feed)});
        ASSERT_TRUE(gs->receive(r));
        EXPECT_EQ(r.result, k.result) << k.feed;
        EXPECT_EQ(r.feedId, k.value) << k.feed;
    }
}

TEST_F(GrowthTest, AWingIsActivatedWornSeenRaisedThroughAStageAndItsGemsGrow) {
    ASSERT_TRUE(start());
    enter(gs, "growseven", hero);
    std::unique_ptr<FrameClient> other;
    int64_t otherHero = 0;
    enter(other, "groweight", otherHero);

    pk::GS2U_ActiveWingResult active;
    pk::Wings wing;
    gs->send(pk::U2GS_ActiveWing{1});
    ASSERT_TRUE(gs->receive(wing));
    ASSERT_TRUE(gs->receive(active));
    EXPECT_EQ(active.result, 0);
    EXPECT_EQ(wing.wingType, 1);
    EXPECT_EQ(wing.wingLevel, 100);
    EXPECT_EQ(wing.gem1Level, 0);
    EXPECT_EQ(wing.gem2Level, -1);
    // Refusals: owned already, no such wing.
    for (const auto& [type, result] : {std::pair<int, int>{1, -2}, {9, -1}}) {
        gs->send(pk::U2GS_ActiveWing{static_cast<int8_t>(type)});
        ASSERT_TRUE(gs->receive(active));
        EXPECT_EQ(active.result, result) << type;
    }

    gs->send(pk::U2GS_EquipWing{wing.wingId});
    pk::GS2U_EquipWingsResult worn;
    ASSERT_TRUE(gs->receive(worn));
    EXPECT_EQ(worn.wornWingId, wing.wingId);
    pk::BroadCast_Wings look;
    ASSERT_TRUE(gs->receive(look));
    EXPECT_EQ(look.actorId, hero);
    EXPECT_EQ(look.wingDataId, 1);
    ASSERT_TRUE(other->receive(look));
    EXPECT_EQ(look.actorId, hero);
    EXPECT_EQ(look.level, 100);

    // Stage 1 has two stars: the second step opens stage 2 and the second gem slot.
    pk::GS2U_WingsUpLevelResult up;
    gs->send(pk::U2GS_WingsUpLevel{wing.wingId});
    ASSERT_TRUE(gs->receive(wing));
    EXPECT_EQ(wing.wingLevel, 101);
    ASSERT_TRUE(gs->receive(up));
    EXPECT_EQ(up.result, 0);
    gs->send(pk::U2GS_WingsUpLevel{wing.wingId});
    ASSERT_TRUE(gs->receive(wing));
    EXPECT_EQ(wing.wingLevel, 200);
    EXPECT_EQ(wing.gem2Level, 0);
    ASSERT_TRUE(other->receive(look));
    EXPECT_EQ(look.level, 101);
    ASSERT_TRUE(other->receive(look));
    EXPECT_EQ(look.level, 200);
    ASSERT_TRUE(gs->receive(up));
    // Stage 2 demands level 30 (the hero is 20); another wing is not owned.
    for (const auto& [id, result] : {std::pair<int64_t, int>{wing.wingId, -4}, {wing.wingId + 7, -1}}) {
        gs->send(pk::U2GS_WingsUpLevel{id});
        ASSERT_TRUE(gs->receive(up));
        EXPECT_EQ(up.result, result) << id;
    }

    // Gems: slot 0 to level 1, then level 2, each step paid at the slot's current row (two
    // shards, then three), the price the gem window shows; refusals as a table.
    pk::U2GS_GemUpLevelResult gem;
    pk::PlayerItemAmountChanged shards;
    gs->send(pk::U2GS_GemUpLevel{wing.wingId, 0});
    ASSERT_TRUE(gs->receive(shards));
    EXPECT_EQ(shards.amount, 6);
    ASSERT_TRUE(gs->receive(wing));
    EXPECT_EQ(wing.gem1Level, 1);
    ASSERT_TRUE(other->receive(look));
    EXPECT_EQ(look.gemLevel, 1);
    ASSERT_TRUE(gs->receive(gem));
    EXPECT_EQ(gem.result, 0);
    gs->send(pk::U2GS_GemUpLevel{wing.wingId, 0});
    ASSERT_TRUE(gs->receive(shards));
    EXPECT_EQ(shards.amount, 3);
    ASSERT_TRUE(gs->receive(wing));
    EXPECT_EQ(wing.gem1Level, 2);
    ASSERT_TRUE(other->receive(look));
    EXPECT_EQ(look.gemLevel, 2);
    ASSERT_TRUE(gs->receive(gem));
    struct Case {
        int64_t wing;
        int slot, result;
    } const cases[] = {
        {wing.wingId, 0, -3}, {wing.wingId, 2, -2}, {wing.wingId, 10, -2}, {wing.wingId + 7, 0, -1}};
    for (const Case& k : cases) {
        gs->send(pk::U2GS_GemUpLevel{k.wing, static_cast<int8_t>(k.slot)});
        ASSERT_TRUE(gs->receive(gem));
        EXPECT_EQ(gem.result, k.result) << k.slot;
    }

    gs->send(pk::U2GS_EquipWing{-1});
    ASSERT_TRUE(gs->receive(worn));
    EXPECT_EQ(worn.wornWingId, -1);
    ASSERT_TRUE(other->receive(look));
    EXPECT_EQ(look.wingDataId, 0);
}

// The worn wing gives its part of the hero's fight points (kind 15): its level's row and its
// gems' rows. Wearing, raising the worn wing or a gem of it, and taking it off send that kind
// anew before the result; a new entry's full report carries it.
TEST_F(GrowthTest, TheWornWingGivesItsPartOfTheFightPoints) {
    ASSERT_TRUE(start());
    enterKeepingPoints("wingpower");
    pk::GS2U_PlayerDetailedPonit points;
    ASSERT_TRUE(gs->receive(points));
    EXPECT_EQ(points.points15, 0);
    pk::Wings wing;
    gs->send(pk::U2GS_ActiveWing{1});
    ASSERT_TRUE(gs->receive(wing));
    // One request; the kind-15 points sent before its result (-1 for none).
    auto pointsOf = [this](auto request, int resultId) {
        gs->send(request);
        std::vector<pk::GS2U_UpdateOnePonit> sent;
        if (answerUntil(resultId, sent).empty()) return -2;
        for (const auto& u : sent) EXPECT_EQ(u.kind, 15);
        return sent.empty() ? -1 : sent.back().points;
    };
    const int wingUp = pk::GS2U_WingsUpLevelResult::kId, gemUp = pk::U2GS_GemUpLevelResult::kId,
              wear = pk::GS2U_EquipWingsResult::kId;
    // Raised while not worn: nothing to send.
    EXPECT_EQ(pointsOf(pk::U2GS_WingsUpLevel{wing.wingId}, wingUp), -1);
    EXPECT_EQ(pointsOf(pk::U2GS_EquipWing{wing.wingId}, wear), 101);
    EXPECT_EQ(pointsOf(pk::U2GS_WingsUpLevel{wing.wingId}, wingUp), 200);
    EXPECT_EQ(pointsOf(pk::U2GS_GemUpLevel{wing.wingId, 0}, gemUp), 220);
    EXPECT_EQ(pointsOf(pk::U2GS_GemUpLevel{wing.wingId, 0}, gemUp), 245);
    // A refused step sends nothing.
    EXPECT_EQ(pointsOf(pk::U2GS_WingsUpLevel{wing.wingId}, wingUp), -1);
    ASSERT_TRUE(gs->hangUp());
    enterKeepingPoints("wingpower", false);
    ASSERT_TRUE(gs->receive(points));
    EXPECT_EQ(points.points15, 245);
    EXPECT_EQ(pointsOf(pk::U2GS_EquipWing{-1}, wear), 0);
}

TEST_F(GrowthTest, GemShardsCompoundThreeToOneOnceOrWhileTheyLast) {
    ASSERT_TRUE(start());
    enter(gs, "grownine", hero);
    pk::GS2U_StoneCompoundTips tips;
    pk::U2GS_StoneCompound once;
    once.itemIds = {kGemShard};
    once.autoCompound = 0;
    gs->send(once);
    ASSERT_TRUE(gs->receive(tips));
    EXPECT_EQ(tips.result, 1);
    pk::U2GS_StoneCompound all = once;
    all.autoCompound = 1;
    gs->send(all);  // five left: one more
    ASSERT_TRUE(gs->receive(tips));
    EXPECT_EQ(tips.result, 1);
    gs->send(all);  // two left
    ASSERT_TRUE(gs->receive(tips));
    EXPECT_EQ(tips.result, -2);
    pk::U2GS_StoneCompound unknown;
    unknown.itemIds = {kGem2};
    gs->send(unknown);
    ASSERT_TRUE(gs->receive(tips));
    EXPECT_EQ(tips.result, -1);
}

TEST_F(GrowthTest, MagicCardsAreWornAndFedToTheirGoldenForm) {
    ASSERT_TRUE(start());
    enter(gs, "growten", hero);
    pk::GS2U_EquipCard_Ack ack;
    pk::GS2U_TrumpDetail detail;
    gs->send(pk::U2GS_EquipCard{5});
    ASSERT_TRUE(gs->receive(ack));
    EXPECT_EQ(ack.result, 1);
    ASSERT_TRUE(gs->receive(detail));
    EXPECT_EQ(detail.cards[0].equipped, 1);
    for (const auto& [card, result] : {std::pair<int, int>{5, -2}, {8, -1}}) {
        gs->send(pk::U2GS_EquipCard{card});
        ASSERT_TRUE(gs->receive(ack));
        EXPECT_EQ(ack.result, result) << card;
    }
    pk::GS2U_unEquipCard_Ack off;
    for (const auto& [card, result] : {std::pair<int, int>{5, 1}, {5, -2}, {8, -1}}) {
        gs->send(pk::U2GS_unEquipCard{card});
        ASSERT_TRUE(gs->receive(off));
        EXPECT_EQ(off.result, result) << card;
    }

    // Card 7 turns golden at 2: five asked, two taken, and a golden card takes no more.
    pk::GSU2_RequestGoldCard gold;
    struct Case {
        int card, item, count, result;
    } const cases[] = {{8, kCardEssence, 1, -1},
                       {7, kFeather, 1, -2},
                       {7, kCardEssence, 0, -3},
                       {7, kCardEssence, 5, 1},
                       {7, kCardEssence, 1, -6}};
    for (const Case& k : cases) {
        gs->send(pk::U2GS_RequestGoldCard{k.card, k.item, k.count});
        ASSERT_TRUE(gs->receive(gold));
        EXPECT_EQ(gold.result, k.result) << k.card << " " << k.count;
        if (k.result == 1) {
            ASSERT_TRUE(gs->receive(detail));
            // The count on the wire is the card itself plus its progress.
            EXPECT_EQ(detail.cards[2].progress, 3);
            EXPECT_EQ(detail.exp, 20);
        }
    }
    // One essence is left: card 5 (golden at 4) takes it.
    gs->send(pk::U2GS_RequestGoldCard{5, kCardEssence, 4});
    ASSERT_TRUE(gs->receive(gold));
    EXPECT_EQ(gold.result, 1);
    EXPECT_EQ(gold.extraValue, 1);
}

TEST_F(GrowthTest, ACardItemIsRecastIntoAnotherAndTransformed) {
    ASSERT_TRUE(start());
    const Entry e = enter(gs, "growcards", hero);
    int64_t card = 0;
    for (const auto& s : e.bag.items)
        if (s.item_data_id == kCardA) card = s.id;
    ASSERT_NE(card, 0);
    pk::GS2U_CardRecastResult recast;
    gs->send(pk::U2GS_CardRecast{0, card});
    ASSERT_TRUE(gs->receive(recast));
    EXPECT_EQ(recast.result, 0);
    EXPECT_NE(recast.cardDataId, kCardA);
    EXPECT_GE(recast.cardDataId, 8041);
    EXPECT_LE(recast.cardDataId, 8046);

    pk::GS2U_TransformResult t;
    struct Case {
        int64_t stack, target;
        int result;
    } const cases[] = {{card + 999, 8042, -1},
                       {card, kCardA, -3},
                       {card, 9000, -3},
                       {card, 8043, 0},
                       {card, 8042, -1}};  // the last piece of the stack went
    for (const Case& k : cases) {
        gs->send(pk::U2GS_Transform{k.stack, k.target});
        ASSERT_TRUE(gs->receive(t));
        EXPECT_EQ(t.result, k.result) << k.target;
    }
}

TEST_F(GrowthTest, BooksPointsSpiritsAndTheHiddenWeaponFollowTheirSteps) {
    ASSERT_TRUE(start());
    enter(gs, "growbook", hero);
    pk::GS2U_updateCheatsResult r;
    struct Case {
        int kind, id, error;
    } const cases[] = {{1, 102, -1}, {2, 101, -1}, {1, 101, 0}, {2, 101, 0}, {2, 102, -1},
                       {1, 102, 0},  {3, 101, -3}, {1, 103, -2}};  // 500 - 100 - 100 - 200 money
    for (const Case& k : cases) {
        gs->send(pk::U2GS_updateCheats{k.kind, k.id});
        ASSERT_TRUE(gs->receive(r));
        EXPECT_EQ(r.error, k.error) << k.kind << " " << k.id;
    }
    gs->send(pk::U2GS_getCheatsInfo{});
    pk::GS2U_CheatsInfo info;
    ASSERT_TRUE(gs->receive(info));
    ASSERT_EQ(info.cheats.size(), 1u);
    EXPECT_EQ(info.cheats[0].cheatsId, 102);
    EXPECT_EQ(info.cheats[0].jmId, 101);
    EXPECT_EQ(info.fightPower, r.fightPower);

    // Three billion twice: beyond 32 bits, kept whole.
    pk::GS2U_UpAndBreakResponse up;
    pk::GS2U_PlayerSpirits spirits;
    for (int i = 0; i < 2; ++i) {
        gs->send(pk::U2GS_PlayerUpLevelSpirit{20001, 3000000000LL});
        ASSERT_TRUE(gs->receive(up));
        EXPECT_EQ(up.result, 0);
        ASSERT_TRUE(gs->receive(spirits));
    }
    EXPECT_EQ(spirits.spiritExp2, 6000000000LL);
    for (const auto& [id, exp] : {std::pair<int, int64_t>{9, 10}, {20001, 0}, {20001, -5}}) {
        gs->send(pk::U2GS_PlayerUpLevelSpirit{id, exp});
        ASSERT_TRUE(gs->receive(up));
        EXPECT_EQ(up.result, -1) << id << " " << exp;
    }
    gs->send(pk::U2GS_PlayerSpiritBreak{1, 20001, 100});
    ASSERT_TRUE(gs->receive(up));
    EXPECT_EQ(up.result, 0);
    ASSERT_TRUE(gs->receive(spirits));
    EXPECT_EQ(spirits.spiritId2, 20002);
    EXPECT_EQ(spirits.spiritExp2, 0);

    // The hidden weapon: keep without a re-roll is refused; a re-roll leaves the locked trait.
    pk::GS2U_ReplaceArmInfoResult keep;
    gs->send(pk::U2GS_ReplaceArmInfo{});
    ASSERT_TRUE(gs->receive(keep));
    EXPECT_EQ(keep.result, -1);
    pk::U2GS_washSkill wash;
    wash.locks = {1, 0, 0, 0};
    wash.payment = 0;
    gs->send(wash);
    pk::GS2U_ArmWashResult washed;
    ASSERT_TRUE(gs->receive(washed));
    EXPECT_EQ(washed.result, 0);
    ASSERT_EQ(washed.washedSkills.size(), 4u);
    EXPECT_EQ(washed.washedSkills[0].kind, 1);
    EXPECT_EQ(washed.washedSkills[0].value, 10);
    wash.locks = {1, 1, 1, 1};
    gs->send(wash);
    ASSERT_TRUE(gs->receive(washed));
    EXPECT_EQ(washed.result, -2);
    gs->send(pk::U2GS_ReplaceArmInfo{});
    ASSERT_TRUE(gs->receive(keep));
    EXPECT_EQ(keep.result, 0);
    pk::GS2U_ArmSkillInfo arms;
    ASSERT_TRUE(gs->receive(arms));
    EXPECT_TRUE(arms.washedSkills.empty());
    EXPECT_NE(arms.skills[1].value, 20);
}

TEST_F(GrowthTest, ASecondRunFindsTheMountWingCardsAndStudiedSkills) {
    ASSERT_TRUE(start());
    Entry e = enter(gs, "growkeep", hero);
    const int64_t mount = e.mounts.mounts[0].mountId;
    grow(*gs, mount, 1);
    gs->send(pk::U2GS_ActiveWing{2});
    pk::GS2U_ActiveWingResult active;
    ASSERT_TRUE(gs->receive(active));
    ASSERT_EQ(active.result, 0);
    gs->send(pk::U2GS_RequestGoldCard{6, kCardEssence, 1});
    pk::GSU2_RequestGoldCard gold;
    ASSERT_TRUE(gs->receive(gold));
    gs->send(pk::U2GS_StudySkill{20201});
    pk::GS2U_StudySkillResult studied;
    ASSERT_TRUE(gs->receive(studied));
    gs->send(pk::U2GS_MountUpRequest{});
    pk::GS2U_MountUp up;
    ASSERT_TRUE(gs->receive(up));
    gs.reset();
    stopServer();

    ASSERT_TRUE(start());
    e = enter(gs, "growkeep", hero, false);
    bool skill = false;
    for (const auto& s : e.skills.skills) skill = skill || s.skillId == 20201;
    EXPECT_TRUE(skill);
    EXPECT_EQ(e.mounts.mounts[0].level, 11);
    ASSERT_EQ(e.wings.wings.size(), 1u);
    EXPECT_EQ(e.wings.wings[0].wingType, 2);
    EXPECT_EQ(e.magic.cards[1].progress, 2);
}

TEST_F(GrowthTest, APlayerArrivingSeesTheRidersMountAndWornWing) {
    ASSERT_TRUE(start());
    enter(gs, "growrider", hero);
    gs->send(pk::U2GS_ActiveWing{2});
    pk::Wings wing;
    ASSERT_TRUE(gs->receive(wing));
    gs->send(pk::U2GS_EquipWing{wing.wingId});
    pk::BroadCast_Wings look;
    ASSERT_TRUE(gs->receive(look));
    gs->send(pk::U2GS_MountUpRequest{});
    pk::GS2U_MountUp up;
    ASSERT_TRUE(gs->receive(up));

    std::unique_ptr<FrameClient> other;
    int64_t otherHero = 0;
    otherHero = loginAndEnter(other, "growwatcher");
    ASSERT_NE(otherHero, 0);
    pk::LookInfoPlayerList seen;
    ASSERT_TRUE(other->receive(seen));
    ASSERT_EQ(seen.players.size(), 1u);
    EXPECT_EQ(seen.players[0].playerId, hero);
    EXPECT_EQ(seen.players[0].mountModelLevel, 10);
    EXPECT_EQ(seen.players[0].wingType, 2);
    EXPECT_EQ(seen.players[0].wingLevel, 100);
    // The rider sees the newcomer on foot and bare.
    pk::LookInfoPlayerList theirs;
    ASSERT_TRUE(gs->receive(theirs));
    ASSERT_EQ(theirs.players.size(), 1u);
    EXPECT_EQ(theirs.players[0].mountModelLevel, 0);
    EXPECT_EQ(theirs.players[0].wingType, 0);
}

TEST_F(GrowthTest, AMangledKeptRecordEntersWithWhatItCanRead) {
    ASSERT_TRUE(start());
    enter(gs, "growbad", hero);
    gs.reset();
    stopServer();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_dir.file("data/devworld.sqlite").c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO growth (player, data) VALUES (?2, ?1)", -1,
                                     &st, nullptr),
                  SQLITE_OK);
        // Counts far beyond what follows, words where numbers stand, a line cut short.
        const std::string junk =
            "mount 8000000001 11 5\nwings 5 4000000000 77 2 300 400 -7\nmagic 1 0 9999999 5 1\n"
            "cheats x y\nskills 2000000000 20211 20212\narms 99 1 1";
        sqlite3_bind_text(st, 1, junk.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, hero);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    ASSERT_TRUE(start());
    const Entry e = enter(gs, "growbad", hero, false);
    ASSERT_EQ(e.mounts.mounts.size(), 1u);
    EXPECT_EQ(e.mounts.mounts[0].level, 11);
    ASSERT_EQ(e.wings.wings.size(), 1u);
    EXPECT_EQ(e.wings.wings[0].wingType, 2);
    EXPECT_EQ(e.wings.wings[0].wingLevel, 300);
    EXPECT_EQ(e.wings.wings[0].gem1Level, 127);  // 400 does not fit a gem value
    EXPECT_EQ(e.wings.wings[0].gem2Level, -1);
    EXPECT_EQ(e.wings.wings[0].gem3Level, 0);  // the line ends: the rest read as 0
    EXPECT_LE(e.magic.cards.size(), 256u);
    EXPECT_LE(e.arms.skills.size(), 16u);
    // The server still answers.
    gs->send(pk::U2GS_RequestMountFeedInfo{});
    pk::GS2U_FeedInfoResponse feed;
    EXPECT_TRUE(gs->receive(feed));
}

class SampleGrowth : public GrowthTest {};

// The sample config's Gryn against the sample tables: the scripted run's road.
TEST_F(SampleGrowth, GrynGrowsItsMountWearsAndRaisesAWingAndFeedsACard) {
    devserver::Options o = options();
    o.config = std::string(TOLVANE_SOURCE_DIR) + "/content/server/devserver.json";
    o.tables = std::string(TOLVANE_SOURCE_DIR) + "/content/data/tables";
    o.devToken = kToken;
    ASSERT_TRUE(startServer(o));
    const Entry e = enter(gs, "devgrow1", hero, false);
    const int64_t mount = e.mounts.mounts[0].mountId;
    pk::mountInfo m;
    EXPECT_EQ(grow(*gs, mount, 1, &m), 1);
    EXPECT_EQ(m.level, 11);

    gs->send(pk::U2GS_RequestMountFeedInfo{});
    pk::GS2U_FeedInfoResponse feed;
    ASSERT_TRUE(gs->receive(feed));
    gs->send(pk::U2GS_MountFeed{feed.feedId1});
    pk::GS2U_FeedResult fed;
    ASSERT_TRUE(gs->receive(fed));
    EXPECT_EQ(fed.result, 0);

    pk::Wings wing;
    gs->send(pk::U2GS_ActiveWing{1});
    ASSERT_TRUE(gs->receive(wing));
    pk::GS2U_ActiveWingResult active;
    ASSERT_TRUE(gs->receive(active));
    EXPECT_EQ(active.result, 0);
    gs->send(pk::U2GS_EquipWing{wing.wingId});
    pk::BroadCast_Wings look;
    ASSERT_TRUE(gs->receive(look));
    EXPECT_EQ(look.wingDataId, 1);
    gs->send(pk::U2GS_WingsUpLevel{wing.wingId});
    pk::GS2U_WingsUpLevelResult up;
    ASSERT_TRUE(gs->receive(up));
    EXPECT_EQ(up.result, 0);
    gs->send(pk::U2GS_GemUpLevel{wing.wingId, 0});
    pk::U2GS_GemUpLevelResult gem;
    ASSERT_TRUE(gs->receive(gem));
    EXPECT_EQ(gem.result, 0);

    gs->send(pk::U2GS_RequestGoldCard{e.magic.cards[0].cardId, 8031, 2});
    pk::GSU2_RequestGoldCard gold;
    ASSERT_TRUE(gs->receive(gold));
    EXPECT_EQ(gold.result, 1);
    EXPECT_EQ(gold.extraValue, 2);
}

}  // namespace
}  // namespace devtest
