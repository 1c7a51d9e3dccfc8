// The game server's dungeons, tower, daily counts, rank lists and escorts over real
// connections: the day's entry counts, a run whose monsters fall into progress and a clearance
// with rating and chests, sweeps (at once, timed, sped up), extra entries, the tower's floors
// one after another, the rank list of every tab, and an escort whose carriage the map sees.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "DevServerFixture.h"
#include "protocol/player.h"
#include "protocol/task.h"
#include "protocol/toplist.h"

namespace devtest {
namespace {

constexpr int kSolo = 501, kTeam = 502;

class DungeonsTest : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("dungeons.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "1", "serverId": "1", "name": "Dev", "state": 0}],
  "world": {"mapDataId": 1, "mapId": 1, "startCell": [32, 32], "startGold": 100},
  "presetCharacters": [
    {"account": "dun1", "name": "Corwin", "level": 40, "items": [3001]},
    {"account": "low1", "name": "Wick", "level": 10, "activePoints": 100},
    {"account": "esc1", "name": "Ysolde", "level": 42},
    {"account": "esc2", "name": "Orrin", "level": 40}
  ]
})"));
    }
    devserver::Options dungeonOptions() const {
        devserver::Options o = options();
        o.config = m_dir.file("dungeons.json");
        o.maps = std::string(TOLVANE_SOURCE_DIR) + "/content/maps";
        o.quests = std::string(TOLVANE_SOURCE_DIR) + "/content/data/quests/task.json";
        o.dungeons.sweepMs = 600;
        o.dungeons.convoyMs = 900;
        o.dungeons.convoyNoticeMs = 200;
        return o;
    }
    // A preset's character in the world; its map change and the entry's dungeon counts are read.
    int64_t enterPreset(std::unique_ptr<FrameClient>& gs, const std::string& account,
                        pk::GS2U_MyCopyMapCDInfo* counts = nullptr) {
        const int64_t id = loginAndEnter(gs, account, false);
        pk::ChangeMap map;
        EXPECT_TRUE(gs->receive(map));
        pk::GS2U_MyCopyMapCDInfo c;
        EXPECT_TRUE(gs->receive(c));
        if (counts) *counts = c;
        return id;
    }
    // Enters a dungeon or floor: the monsters there, after the map change to `map`.
    std::vector<pk::LookInfoMonster> arrive(FrameClient& gs, int map) {
        pk::ChangeMap change;
        EXPECT_TRUE(gs.receive(change));
        EXPECT_EQ(change.mapDataId, map);
        // The arrival cell of the maps' settings (16,18 of the 24-row source), in world pixels
        // from the bottom.
        EXPECT_EQ(change.x, 16 * 32 + 16);
        EXPECT_EQ(change.y, 5 * 32 + 16);
        pk::LookInfoMonsterList monsters;
        EXPECT_TRUE(gs.receive(monsters));
        return monsters.monsters;
    }
    // The hero steps up to a monster and three blows fell it.
    void fell(FrameClient& gs, const pk::LookInfoMonster& monster) {
        gs.send(pk::PlayerStopMove{monster.x, monster.y});
        for (int i = 0; i < 3; ++i) gs.send(pk::U2GS_UseSkillRequest{1, {monster.monsterId}, m_combat++, 0});
    }
    int m_combat = 1;
};

int leftOf(const pk::GS2U_MyCopyMapCDInfo& c, int map) {
    for (const auto& i : c.infos)
        if (i.mapDataId == map) return i.enterCount;
    return -1;
}

TEST_F(DungeonsTest, EntriesAreCountedAtEntryAndAfterEachEntryAndRefusedWhenUsedUp) {
    ASSERT_TRUE(startServer(dungeonOptions()));
    std::unique_ptr<FrameClient> gs;
    pk::GS2U_MyCopyMapCDInfo counts;
    enterPreset(gs, "dun1", &counts);
    EXPECT_EQ(leftOf(counts, kSolo), 3);
    EXPECT_EQ(leftOf(counts, kTeam), 3);
    for (int left = 2; left >= 0; --left) {
        gs->send(pk::U2GS_EnterCopyMapRequest{0, kSolo});
        pk::GS2U_EnterMapResult r;
        ASSERT_TRUE(gs->receive(r));
        EXPECT_EQ(r.result, 0);
        arrive(*gs, kSolo);
        ASSERT_TRUE(gs->receive(counts));
        EXPECT_EQ(leftOf(counts, kSolo), left);
        EXPECT_EQ(leftOf(counts, kTeam), 3);
        gs->send(pk::U2GS_LeaveCopyMap{0});
        pk::ChangeMap back;
        ASSERT_TRUE(gs->receive(back));
        EXPECT_EQ(back.mapDataId, 1);
    }
    gs->send(pk::U2GS_EnterCopyMapRequest{0, kSolo});
    pk::GS2U_EnterMapResult refused;
    ASSERT_TRUE(gs->receive(refused));
    EXPECT_EQ(refused.result, -2);
    // A bought entry opens it again, twice a day.
    for (int16_t expected : {1, 1, -3}) {
        gs->send(pk::U2GS_CopyMapAddActiveCount{kSolo});
        pk::U2GS_CopyMapAddActiveCountResult bought;
        ASSERT_TRUE(gs->receive(bought));
        EXPECT_EQ(bought.result, expected);
        if (expected == 1) {
            ASSERT_TRUE(gs->receive(counts));
        }
    }
    EXPECT_EQ(leftOf(counts, kSolo), 2);
    // The counts are kept over a restart (the same UTC day).
    gs.reset();
    stopServer();
    ASSERT_TRUE(startServer(dungeonOptions()));
    enterPreset(gs, "dun1", &counts);
    EXPECT_EQ(leftOf(counts, kSolo), 2);
}

TEST_F(DungeonsTest, APresetEntersWithItsActivityPoints) {
    ASSERT_TRUE(startServer(dungeonOptions()));
    std::unique_ptr<FrameClient> low, dun;
    enterPreset(low, "low1");
    enterPreset(dun, "dun1");
    for (const auto& [who, points] : {std::pair{low.get(), 100}, std::pair{dun.get(), 0}}) {
        who->send(pk::U2GS_RequestActiveCount{0});
        pk::GS2U_ActiveCount active;
        ASSERT_TRUE(who->receive(active));
        EXPECT_EQ(active.activePoints, points);
    }
}

TEST_F(DungeonsTest, EntryRefusals) {
    ASSERT_TRUE(startServer(dungeonOptions()));
    std::unique_ptr<FrameClient> low, dun;
    enterPreset(low, "low1");
    enterPreset(dun, "dun1");
    struct Case {
        FrameClient* who;
        int map;
        int result;
    } cases[] = {{low.get(), kSolo, -4}, {low.get(), 999, -1}, {dun.get(), 1, -1}, {dun.get(), 510, -1}};
    for (const Case& c : cases) {
        c.who->send(pk::U2GS_EnterCopyMapRequest{0, c.map});
        pk::GS2U_EnterMapResult r;
        ASSERT_TRUE(c.who->receive(r)) << c.map;
        EXPECT_EQ(r.result, c.result) << c.map;
    }
    // Inside a dungeon no second one is entered.
    dun->send(pk::U2GS_EnterCopyMapRequest{0, kTeam});
    arrive(*dun, kTeam);
    dun->send(pk::U2GS_EnterCopyMapRequest{0, kSolo});
    pk::GS2U_EnterMapResult r;
    ASSERT_TRUE(dun->receive(r));
    EXPECT_EQ(r.result, -3);
    // Leaving twice moves once.
    dun->send(pk::U2GS_LeaveCopyMap{0});
    pk::ChangeMap back;
    ASSERT_TRUE(dun->receive(back));
    EXPECT_EQ(back.mapDataId, 1);
    dun->send(pk::U2GS_LeaveCopyMap{0});
    EXPECT_FALSE(dun->receive(back, 400));
}

TEST_F(DungeonsTest, FelledDungeonMonstersStayDownWhileInsideAndStandAgainForTheNextRun) {
    devserver::Options o = dungeonOptions();
    o.respawnMs = 100;
    ASSERT_TRUE(startServer(o));
    std::unique_ptr<FrameClient> gs;
    enterPreset(gs, "dun1");
    gs->send(pk::U2GS_EnterCopyMapRequest{0, kSolo});
    auto monsters = arrive(*gs, kSolo);
    ASSERT_EQ(monsters.size(), 4u);
    fell(*gs, monsters[0]);
    pk::GS2U_CopyProgressUpdate p;
    ASSERT_TRUE(gs->receive(p));
    EXPECT_EQ(p.progress, 25);
    // Well past the stand-up time the felled monster is not shown again, and striking it
    // counts nothing (it is not a live monster to the run any more).
    pk::LookInfoMonsterList back;
    EXPECT_FALSE(gs->receive(back, 500)) << "a dungeon monster stood up";
    for (size_t i = 1; i < monsters.size(); ++i) fell(*gs, monsters[i]);
    pk::GS2U_CopyMapSAData clear;
    ASSERT_TRUE(gs->receive(clear));
    EXPECT_EQ(clear.mapDataId, kSolo);
    gs->send(pk::U2GS_LeaveCopyMap{0});
    pk::ChangeMap left;
    ASSERT_TRUE(gs->receive(left));
    EXPECT_EQ(left.mapDataId, 1);
    // The next run finds all four standing, with their full life.
    gs->send(pk::U2GS_EnterCopyMapRequest{0, kSolo});
    monsters = arrive(*gs, kSolo);
    ASSERT_EQ(monsters.size(), 4u);
    fell(*gs, monsters[0]);
    ASSERT_TRUE(gs->receive(p));
    EXPECT_EQ(p.progress, 25);
}

TEST_F(DungeonsTest, ARunProgressesAsItsMonstersFallAndEndsInAClearanceWithChests) {
    ASSERT_TRUE(startServer(dungeonOptions()));
    std::unique_ptr<FrameClient> gs;
    enterPreset(gs, "dun1");
    // A sweep before the first clearance is refused.
    gs->send(pk::U2GS_MopUp{kSolo, 1});
    pk::GS2U_MopUpResult sweep;
    ASSERT_TRUE(gs->receive(sweep));
    EXPECT_EQ(sweep.result, -3);

    gs->send(pk::U2GS_EnterCopyMapRequest{0, kSolo});
    pk::GS2U_PlayerVigourChange vigour;
    ASSERT_TRUE(gs->receive(vigour));
    EXPECT_EQ(vigour.value, 95);
    auto monsters = arrive(*gs, kSolo);
    ASSERT_EQ(monsters.size(), 4u);
    // The chieftain (3) falls last.
    std::stable_sort(monsters.begin(), monsters.end(),
                     [](const auto& a, const auto& b) { return a.monsterDataId < b.monsterDataId; });
    const int percents[] = {25, 50, 75, 100};
    for (size_t i = 0; i < monsters.size(); ++i) {
        fell(*gs, monsters[i]);
        pk::GS2U_CopyProgressUpdate p;
        ASSERT_TRUE(gs->receive(p)) << i;
        EXPECT_EQ(p.progress, percents[i]);
        pk::GS2U_UiCopyMapInfo banner;
        ASSERT_TRUE(gs->receive(banner));
        EXPECT_EQ(banner.progress, static_cast<int>(i + 1));
        EXPECT_EQ(banner.progressTotal, 4);
        EXPECT_EQ(banner.state, i == 2 ? -2 : 0) << "only the boss left";
    }
    pk::GS2U_CopyMapSAData clear;
    ASSERT_TRUE(gs->receive(clear));
    EXPECT_GT(clear.settlementId, 0);
    // The first clearance puts the dungeon on the passed list that the client's sweeps read.
    pk::GS2U_PlayerAcrossMapIds passed;
    ASSERT_TRUE(gs->receive(passed));
    EXPECT_EQ(passed.mapIds, std::vector<int16_t>{kSolo});
    // The field boss page's killers of the chieftain (monster 3), and none of an unknown one.
    for (const auto& [boss, killers] : std::vector<std::pair<int64_t, size_t>>{{3, 1}, {77, 0}}) {
        gs->send(pk::BossKiller{boss});
        pk::BossKillResult k;
        ASSERT_TRUE(gs->receive(k));
        ASSERT_EQ(k.killerList.size(), killers) << boss;
        if (killers) {
            EXPECT_EQ(k.killerList[0].killerName, "Corwin");
        }
    }
    EXPECT_EQ(clear.mapDataId, kSolo);
    EXPECT_EQ(clear.grade, 4) << "cleared within a minute";
    // A chest of another clearance is refused; two picks for a character without VIP, then the
    // other six show what they held.
    gs->send(pk::U2GS_SettleAccounts{clear.settlementId + 7});
    pk::GS2U_SettleAccountsResult chest;
    ASSERT_TRUE(gs->receive(chest));
    EXPECT_EQ(chest.result, 1);
    std::vector<int> items;
    for (int pick = 0; pick < 2; ++pick) {
        gs->send(pk::U2GS_SettleAccounts{clear.settlementId});
        pk::PlayerGetItem got;
        ASSERT_TRUE(gs->receive(got));
        ASSERT_TRUE(gs->receive(chest));
        EXPECT_EQ(chest.result, 0);
        EXPECT_EQ(got.info.item_data_id, chest.itemDataId);
        items.push_back(chest.itemDataId);
    }
    pk::GS2U_SettleAccountsList rest;
    ASSERT_TRUE(gs->receive(rest));
    EXPECT_EQ(rest.results.size(), 6u);
    for (const auto& r : rest.results) items.push_back(r.itemDataId);
    std::sort(items.begin(), items.end());
    EXPECT_EQ(std::unique(items.begin(), items.end()), items.end()) << "eight different chests";
    gs->send(pk::U2GS_SettleAccounts{clear.settlementId});
    ASSERT_TRUE(gs->receive(chest));
    EXPECT_EQ(chest.result, 3);
    gs->send(pk::U2GS_LeaveCopyMap{0});
    pk::ChangeMap back;
    ASSERT_TRUE(gs->receive(back));
    EXPECT_EQ(back.mapDataId, 1);

    // Now sweeps: at once, timed, and a timed one sped up with gold.
    gs->send(pk::U2GS_MopUp{kSolo, 1});
    ASSERT_TRUE(gs->receive(vigour));
    EXPECT_EQ(vigour.value, 90);
    ASSERT_TRUE(gs->receive(sweep));
    EXPECT_EQ(sweep.result, 1);
    gs->send(pk::U2GS_MopUpCopyMap{kSolo, 1, 2});
    pk::GS2U_MopUpTime time;
    ASSERT_TRUE(gs->receive(time));
    EXPECT_EQ(time.copyMapId, kSolo);
    EXPECT_EQ(time.remainingSeconds, 180);
    gs->send(pk::U2GS_MopUpCopyMap{kSolo, 1, 2});
    ASSERT_TRUE(gs->receive(sweep));
    EXPECT_EQ(sweep.result, -12) << "one timed sweep at a time";
    ASSERT_TRUE(gs->receive(time));
    EXPECT_EQ(time.remainingSeconds, 0);
    ASSERT_TRUE(gs->receive(sweep));
    EXPECT_EQ(sweep.result, 1);
    pk::GS2U_MyCopyMapCDInfo counts;
    ASSERT_TRUE(gs->receive(counts));
    EXPECT_EQ(leftOf(counts, kSolo), 0);
    // No entries left: no sweep; a bought one is swept and sped up.
    gs->send(pk::U2GS_MopUpCopyMap{kSolo, 1, 2});
    ASSERT_TRUE(gs->receive(sweep));
    EXPECT_EQ(sweep.result, -2);
    gs->send(pk::U2GS_SpeedCopyMap{});
    ASSERT_TRUE(gs->receive(sweep));
    EXPECT_EQ(sweep.result, -13) << "no sweep runs";

    // The daily window's counts: three entries' points, and the solo dungeon done three times.
    gs->send(pk::U2GS_RequestActiveCount{0});
    pk::GS2U_ActiveCount active;
    ASSERT_TRUE(gs->receive(active));
    EXPECT_EQ(active.activePoints, 30);
    ASSERT_FALSE(active.activities.empty());
    EXPECT_EQ(active.activities[0].activityId, 3010);
    EXPECT_EQ(active.activities[0].doneCount, 3);
    gs->send(pk::U2GS_RequestConvertActive{0});
    ASSERT_TRUE(gs->receive(active));
    EXPECT_EQ(active.activePoints, 0);
}

TEST_F(DungeonsTest, ATimedSweepIsSpedUpWithGold) {
    ASSERT_TRUE(startServer([this] {
        auto o = dungeonOptions();
        o.dungeons.sweepMs = 60000;
        return o;
    }()));
    std::unique_ptr<FrameClient> gs;
    enterPreset(gs, "dun1");
    gs->send(pk::U2GS_EnterCopyMapRequest{0, kSolo});
    for (const auto& m : arrive(*gs, kSolo)) fell(*gs, m);
    pk::GS2U_CopyMapSAData clear;
    ASSERT_TRUE(gs->receive(clear));
    gs->send(pk::U2GS_LeaveCopyMap{0});
    gs->send(pk::U2GS_MopUpCopyMap{kSolo, 2, 2});
    pk::GS2U_MopUpTime time;
    ASSERT_TRUE(gs->receive(time));
    EXPECT_EQ(time.remainingSeconds, 360);
    gs->send(pk::U2GS_SpeedCopyMap{});
    ASSERT_TRUE(gs->receive(time));
    EXPECT_EQ(time.remainingSeconds, 0);
    pk::GS2U_MopUpResult sweep;
    ASSERT_TRUE(gs->receive(sweep));
    EXPECT_EQ(sweep.result, 1);
}

TEST_F(DungeonsTest, TheTowerGoesOnFloorByFloorToItsTop) {
    ASSERT_TRUE(startServer(dungeonOptions()));
    std::unique_ptr<FrameClient> gs;
    enterPreset(gs, "dun1");
    gs->send(pk::U2GS_RequestZXTData{0});
    pk::GS2U_RequestZXTDataResult data;
    ASSERT_TRUE(gs->receive(data));
    EXPECT_EQ(data.tower, 1);
    EXPECT_EQ(data.storey, 1);
    EXPECT_EQ(data.passed, 0);
    EXPECT_EQ(data.finished, 0);
    // The tower is entered at the elder's side (35,37 of the map source, the cell north-west of him).
    pk::PlayerStopMove stop;
    stop.x = 1116;
    stop.y = 867;
    gs->send(stop);
    pk::PlayerStopMove_S2C stopped;
    ASSERT_TRUE(gs->receive(stopped));
    EXPECT_EQ(stopped.x, 1116);
    for (int floor = 1; floor <= 3; ++floor) {
        gs->send(pk::U2GS_EnterZXT{0});
        pk::GS2U_EnterZXTResult entered;
        ASSERT_TRUE(gs->receive(entered));
        ASSERT_EQ(entered.result, 1) << floor;
        const auto monsters = arrive(*gs, 509 + floor);
        // The next floor waits for this one.
        gs->send(pk::U2GS_EnterZXT{0});
        ASSERT_TRUE(gs->receive(entered));
        EXPECT_EQ(entered.result, -5);
        for (const auto& m : monsters) fell(*gs, m);
        ASSERT_TRUE(gs->receive(data));
        EXPECT_EQ(data.storey, floor);
        EXPECT_EQ(data.passed, 1);
        EXPECT_EQ(data.finished, floor == 3 ? 1 : 0);
    }
    gs->send(pk::U2GS_EnterZXT{0});
    pk::GS2U_EnterZXTResult done;
    ASSERT_TRUE(gs->receive(done));
    EXPECT_EQ(done.result, -4);
    gs->send(pk::U2GS_RequestResetZXT{0});
    pk::GS2U_RequestResetZXTResult reset;
    ASSERT_TRUE(gs->receive(reset));
    EXPECT_EQ(reset.result, -3) << "not on a floor";
    gs->send(pk::U2GS_LeaveCopyMap{0});
    pk::ChangeMap back;
    ASSERT_TRUE(gs->receive(back));
    EXPECT_EQ(back.mapDataId, 1);
    // Back at the world's start cell, not at the elder's side where his caption would meet the hero's.
    EXPECT_EQ(back.x, 32 * 32 + 16);
    EXPECT_EQ(back.y, 32 * 32 + 16);
    gs->send(pk::U2GS_RequestResetZXT{0});
    ASSERT_TRUE(gs->receive(reset));
    EXPECT_EQ(reset.result, 1);
    gs->send(pk::U2GS_RequestZXTData{0});
    ASSERT_TRUE(gs->receive(data));
    EXPECT_EQ(data.storey, 1);
    EXPECT_EQ(data.resetCount, 1);
    // The tower list shows the character's floors.
    gs->send(pk::U2GS_LoadTopPlayerZXTList{});
    pk::GS2U_LoadTopPlayerZXTList top;
    ASSERT_TRUE(gs->receive(top));
    ASSERT_FALSE(top.entries.empty());
}

// Each tab's list: ranks from 1 in order, the asking character among them.
template <class Reply, class Request>
void expectList(FrameClient& gs, const std::string& name, const char* tab) {
    gs.send(Request{});
    Reply r;
    ASSERT_TRUE(gs.receive(r)) << tab;
    ASSERT_GE(r.entries.size(), 3u) << tab;
    bool mine = false;
    for (size_t i = 0; i < r.entries.size(); ++i) {
        EXPECT_EQ(r.entries[i].rank, static_cast<int>(i + 1)) << tab;
        mine = mine || r.entries[i].name == name;
    }
    EXPECT_TRUE(mine) << tab;
}

TEST_F(DungeonsTest, EveryRankListTabIsAnswered) {
    ASSERT_TRUE(startServer(dungeonOptions()));
    std::unique_ptr<FrameClient> gs;
    const int64_t me = enterPreset(gs, "dun1");
    expectList<pk::GS2U_LoadTopPlayerLevelList, pk::U2GS_LoadTopPlayerLevelList>(*gs, "Corwin", "level");
    expectList<pk::GS2U_LoadTopPlayerFightingCapacityList, pk::U2GS_LoadTopPlayerFightingCapacityList>(
        *gs, "Corwin", "fighting");
    expectList<pk::GS2U_LoadTopPlayerMoneyList, pk::U2GS_LoadTopPlayerMoneyList>(*gs, "Corwin", "money");
    expectList<pk::GS2U_LoadTopPlayerZXTList, pk::U2GS_LoadTopPlayerZXTList>(*gs, "Corwin", "tower");
    expectList<pk::GS2U_LoadTopPlayerLoveValueList, pk::U2GS_LoadTopPlayerLoveValueList>(*gs, "Corwin",
                                                                                         "charm");
    expectList<pk::GS2U_LoadTopPetList, pk::U2GS_LoadTopPetList>(*gs, "Corwin", "companion");
    expectList<pk::GS2U_LoadTopMountList, pk::U2GS_LoadTopMountList>(*gs, "Corwin", "mount");
    // The level list is by level: Gryn (60) before the character (40).
    gs->send(pk::U2GS_LoadTopPlayerLevelList{});
    pk::GS2U_LoadTopPlayerLevelList level;
    ASSERT_TRUE(gs->receive(level));
    for (size_t i = 1; i < level.entries.size(); ++i)
        EXPECT_GE(level.entries[i - 1].level, level.entries[i].level);
    // The fighting list is by fight points, the character's own the figure inspection gives it
    // (and its player head shows).
    gs->send(pk::RequestLookPlayer{me, 0});
    pk::RequestLookPlayer_Result look;
    ASSERT_TRUE(gs->receive(look));
    gs->send(pk::U2GS_LoadTopPlayerFightingCapacityList{});
    pk::GS2U_LoadTopPlayerFightingCapacityList fighting;
    ASSERT_TRUE(gs->receive(fighting));
    bool found = false;
    for (size_t i = 0; i < fighting.entries.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(fighting.entries[i - 1].fightPower, fighting.entries[i].fightPower);
        }
        if (fighting.entries[i].playerId != me) continue;
        found = true;
        EXPECT_EQ(fighting.entries[i].fightPower, look.baseInfo.battlePoint);
    }
    EXPECT_TRUE(found);
    // The character holds no charm: 0, at the charm list's end.
    gs->send(pk::U2GS_LoadTopPlayerLoveValueList{});
    pk::GS2U_LoadTopPlayerLoveValueList charm;
    ASSERT_TRUE(gs->receive(charm));
    ASSERT_FALSE(charm.entries.empty());
    EXPECT_EQ(charm.entries.back().playerId, me);
    EXPECT_EQ(charm.entries.back().loveValue, 0);
}

TEST_F(DungeonsTest, AnEscortsCarriageIsSeenByTheMapUntilItsTimeRunsOut) {
    ASSERT_TRUE(startServer(dungeonOptions()));
    std::unique_ptr<FrameClient> ysolde, orrin;
    const int64_t id = enterPreset(ysolde, "esc1");
    enterPreset(orrin, "esc2");
    // The elder's escort quest, whose aim the escort's arrival reaches.
    ysolde->send(pk::U2GS_AcceptTaskRequest{6200, 0});
    pk::GS2U_AcceptTaskResult accepted;
    ASSERT_TRUE(ysolde->receive(accepted));
    ASSERT_EQ(accepted.result, 0);
    ysolde->send(pk::U2GS_ConvoyCDRequst{});
    pk::GS2U_CurConvoyInfo info;
    ASSERT_TRUE(ysolde->receive(info));
    EXPECT_EQ(info.carriageQuality, 2);
    EXPECT_EQ(info.remainTime, 0);
    EXPECT_EQ(info.lowCount, 2);  // the day's allowance without VIP, as the panel counts it
    pk::GS2U_ConvoyCDResult opened;
    ASSERT_TRUE(ysolde->receive(opened));
    // Three free refreshes raise the quality one each, up to the best; then gold or nothing.
    struct Step {
        int buy;
        int result, quality, free;
    } steps[] = {{0, 0, 3, 2}, {0, 0, 4, 1}, {0, 0, 5, 0}, {0, 4, 5, 0}};
    for (const Step& s : steps) {
        ysolde->send(pk::U2GS_CarriageQualityRefresh{0, s.buy, 1, 0, 0});
        pk::GS2U_CarriageQualityRefreshResult r;
        ASSERT_TRUE(ysolde->receive(r));
        EXPECT_EQ(r.result, s.result);
        EXPECT_EQ(r.carriageQuality, s.quality);
        EXPECT_EQ(r.freeCount, s.free);
    }
    ysolde->send(pk::U2GS_BeginConvoy{9001, 1, 5, 0});
    pk::GS2U_BeginConvoyResult begun;
    ASSERT_TRUE(ysolde->receive(begun));
    EXPECT_EQ(begun.result, 0);
    EXPECT_EQ(begun.remainTime, 900);
    EXPECT_EQ(begun.lowCount, 1);
    for (FrameClient* f : {ysolde.get(), orrin.get()}) {
        pk::GS2U_ConvoyState state;
        ASSERT_TRUE(f->receive(state));
        EXPECT_EQ(state.escorting, 1);
        EXPECT_EQ(state.carriageQuality, 5);
        EXPECT_EQ(state.playerId, id);
    }
    ysolde->send(pk::U2GS_BeginConvoy{9001, 1, 5, 0});
    ASSERT_TRUE(ysolde->receive(begun));
    EXPECT_EQ(begun.result, 1) << "one escort at a time";
    pk::GS2U_ConvoyNoticeTimerResult notice;
    ASSERT_TRUE(ysolde->receive(notice));
    EXPECT_GT(notice.remainTime, 0);
    EXPECT_LT(notice.remainTime, 900);
    pk::GS2U_PlayerTaskProgressChanged progress;
    ASSERT_TRUE(ysolde->receive(progress, 3000));
    EXPECT_EQ(progress.taskId, 6200);
    ASSERT_EQ(progress.progress.size(), 1u);
    EXPECT_EQ(progress.progress[0].count, 1);
    pk::GS2U_FinishConvoyResult finished;
    ASSERT_TRUE(ysolde->receive(finished, 3000));
    EXPECT_EQ(finished.carriageQuality, 5);
    for (FrameClient* f : {ysolde.get(), orrin.get()}) {
        pk::GS2U_ConvoyState state;
        ASSERT_TRUE(f->receive(state));
        EXPECT_EQ(state.escorting, 0);
        EXPECT_EQ(state.playerId, id);
    }
}

TEST_F(DungeonsTest, TheOneKeyFinishTakesTheDaysRunsForGoldOnceAndTheQuickTeamWaits) {
    ASSERT_TRUE(startServer(dungeonOptions()));
    std::unique_ptr<FrameClient> gs;
    enterPreset(gs, "dun1");
    gs->send(pk::U2GS_OnekeyCompleteInfo{2});
    pk::GS2U_OnekeyCompleteInfo offer;
    ASSERT_TRUE(gs->receive(offer));
    EXPECT_EQ(offer.kind, 2);
    EXPECT_EQ(offer.times, 3);
    EXPECT_EQ(offer.goldCost, 30);
    // Type 2 once (100 gold: 30 paid), again (nothing left), type 7 (no such type), type 3 for
    // the 70 gold left, type 4 with 40 left, type 5 with 10 left (gold short).
    struct Case {
        int8_t kind, result;
    } cases[] = {{2, 0}, {2, -1}, {7, -1}, {3, 0}, {4, 0}, {5, -2}};
    for (const Case& c : cases) {
        gs->send(pk::U2GS_OnekeyComplete{c.kind});
        pk::GS2U_OnekeyComplete r;
        ASSERT_TRUE(gs->receive(r)) << int(c.kind);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.result, c.result) << int(c.kind);
    }
    gs->send(pk::U2GS_OnekeyCompleteInfo{2});
    ASSERT_TRUE(gs->receive(offer));
    EXPECT_EQ(offer.times, 0);

    gs->send(pk::U2GS_applyForFastTeam{kTeam});
    pk::GS2U_applyForFastTeamResult applied;
    ASSERT_TRUE(gs->receive(applied));
    EXPECT_EQ(applied.result, 0);
    gs->send(pk::U2GS_cancelFastTeam{});
    pk::GS2U_cancelFastTeamResult cancelled;
    ASSERT_TRUE(gs->receive(cancelled));
    EXPECT_EQ(cancelled.result, 0);
    gs->send(pk::U2GS_cancelFastTeam{});
    ASSERT_TRUE(gs->receive(cancelled));
    EXPECT_EQ(cancelled.result, -1) << "nothing to cancel";
    gs->send(pk::U2GS_FastTeamCopyMapRequest{0, kTeam, 0});
    pk::GS2U_FastTeamCopyMapResult team;
    ASSERT_TRUE(gs->receive(team));
    EXPECT_EQ(team.result, 0);
    EXPECT_EQ(team.queued, 1);
    gs->send(pk::U2GS_FastTeamCopyMapRequest{0, 1, 0});
    ASSERT_TRUE(gs->receive(team));
    EXPECT_EQ(team.result, -1);
}

TEST_F(DungeonsTest, TheActivityPushComesOnlyOnItsCommandAndItsClaimsFollowProgress) {
    ASSERT_TRUE(startServer(dungeonOptions()));
    std::unique_ptr<FrameClient> gs;
    enterPreset(gs, "dun1");
    // The push comes with the command (a live server sends it when its event opens).
    pk::Chat2Server line;
    line.channel = 1;
    line.text = "@push";
    gs->send(line);
    pk::GS2U_ActiveLimitTimeUi push;
    ASSERT_TRUE(gs->receive(push));
    EXPECT_EQ(push.open, 1);
    ASSERT_EQ(push.activities.size(), 3u);
    EXPECT_EQ(push.pointAwards.size(), 5u);
    EXPECT_GT(push.endTime, push.startTime);
    gs->send(pk::U2GS_OpenALTUi{});
    pk::GS2U_ActiveRealData data;
    ASSERT_TRUE(gs->receive(data));
    ASSERT_EQ(data.activities.size(), 3u);
    EXPECT_EQ(data.activities[0].progress, 0);
    // The dungeon task: not reached, then reached by an entry, then claimed already.
    const int first = push.activities[0].activityId;
    pk::GS2U_DrewLimitActiveTips tip;
    gs->send(pk::U2GS_DrewLimitActive{first});
    ASSERT_TRUE(gs->receive(tip));
    EXPECT_EQ(tip.result, -1);
    gs->send(pk::U2GS_EnterCopyMapRequest{0, kSolo});
    arrive(*gs, kSolo);
    for (int expected : {1, -2}) {
        gs->send(pk::U2GS_DrewLimitActive{first});
        ASSERT_TRUE(gs->receive(tip));
        EXPECT_EQ(tip.result, expected);
        EXPECT_EQ(tip.activityId, first);
    }
    line.text = "@push off";
    gs->send(line);
    ASSERT_TRUE(gs->receive(push));
    EXPECT_EQ(push.open, 0);
}

TEST_F(DungeonsTest, TheItemDungeonTakesItsItemAndEndsWithItsEndPanel) {
    ASSERT_TRUE(startServer(dungeonOptions()));
    std::unique_ptr<FrameClient> gs, low;
    enterPreset(gs, "dun1");
    enterPreset(low, "low1");
    gs->send(pk::U2GS_ItemCopyMapInfo{});
    pk::GS2U_CopyMapInfo list;
    ASSERT_TRUE(gs->receive(list));
    ASSERT_EQ(list.cdInfos.size(), 1u);
    EXPECT_EQ(list.cdInfos[0].mapDataId, 503);
    EXPECT_EQ(list.cdInfos[0].enterCount, 3);
    EXPECT_TRUE(list.passedMapIds.empty());
    // Without the pelt: -31 (the quick-buy prompt); an unknown map: -1.
    for (const auto& [who, map, result] :
         std::vector<std::tuple<FrameClient*, int, int>>{{low.get(), 503, -31}, {gs.get(), 501, -1}}) {
        who->send(pk::U2GS_EnterItemCopyMap{map});
        pk::GS2U_EnterMapResult r;
        ASSERT_TRUE(who->receive(r));
        EXPECT_EQ(r.result, result) << map;
    }
    gs->send(pk::U2GS_EnterItemCopyMap{503});
    pk::GS2U_EnterMapResult entered;
    ASSERT_TRUE(gs->receive(entered));
    EXPECT_EQ(entered.result, 0);
    for (const auto& m : arrive(*gs, 503)) fell(*gs, m);
    pk::GS2U_CopyMapUIInfo end;
    ASSERT_TRUE(gs->receive(end));
    ASSERT_EQ(end.passedMapIds.size(), 1u);
    EXPECT_EQ(end.passedMapIds[0], 503);
    EXPECT_EQ(end.cdInfos[0].enterCount, 2);
    gs->send(pk::U2GS_LeaveCopyMap{0});
    gs->send(pk::U2GS_EnterItemCopyMap{503});
    ASSERT_TRUE(gs->receive(entered));
    EXPECT_EQ(entered.result, -31) << "the pelt was used";
}

}  // namespace
}  // namespace devtest
