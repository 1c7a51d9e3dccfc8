/*
 * Checks the friend, flower, mentor, team and dungeon tables against the "social_dungeon" fixture.
 * The classes differ in when they load: the friend, mentor and team tables stay empty until init
 * is called, while the others answer lookups straight after construction. Several tests swap a
 * table file halfway and call init again, to pin down whether the old rows stay, are replaced or
 * are not reread. The order of file changes and init calls is therefore part of what is tested.
 */
#include <vector>

#include "FeatureFixture.h"
#include "common/DungeonCfg.h"
#include "common/SocialCfg.h"

namespace {

using SocialDungeonTest = FeatureFixture;

TEST_F(SocialDungeonTest, FriendBlessingFlowersAndParticles) {
    loadFixture("social_dungeon");
    FriendCfg friends;
    EXPECT_EQ(friends.getFriendValueMax4(), 0);  // nothing before the load step
    EXPECT_EQ(friends.getFriendBlessLevel(), 0);
    friends.init();
    EXPECT_EQ(friends.getFriendValueMax1(), 100);
    EXPECT_EQ(friends.getFriendValueMax4(), 1000);
    EXPECT_EQ(friends.getFriendBlessLevel(), 25);  // row 1 only
    writeWrongTable("friend_bless");
    friends.init();
    EXPECT_EQ(friends.getFriendBlessLevel(), 25);  // a missing table changes nothing

    CFlowersCfg flowers;
    CParticleCfg particles;
    // Walks two tables in a row: the item gives a flower, and the flower's ParticleID is looked up
    // among the particles. Item 10002 names particle 3, which has no particle row, so a valid
    // flower can still lack an effect.
    struct Case {
        int item;
        int particle;  // -1: no flower
        bool hasEffect;
    } cases[] = {{10000, 4, true}, {10001, 2, true}, {10002, 3, false}, {10003, -1, false}};
    for (const Case& c : cases) {
        const FlowersData* f = flowers.getFlowersData(c.item);
        EXPECT_EQ(fieldOr(f, &FlowersData::ParticleID), c.particle) << c.item;
        // Item 10003 has no flower, so there is no ParticleID to follow.
        if (f) {
            EXPECT_EQ(particles.getParticleCfgData(f->ParticleID) != nullptr, c.hasEffect) << c.item;
        }
    }
    EXPECT_EQ(flowers.getFlowersData(10000)->gold, 20);              // the later row replaces
    EXPECT_EQ(flowers.getFlowersCfgTable()->begin()->first, 10000);  // ascending item id
    EXPECT_EQ(particles.getParticleCfgData(4)->ParticleName, "burn");
}

TEST_F(SocialDungeonTest, MentorRowsStopOneShortAndReloadOnce) {
    loadFixture("social_dungeon");
    shituCfg mentor;
    EXPECT_TRUE(mentor.getshituCfg()->empty());
    // The second pass must again give three rows: unInit has to leave the object in a state from
    // which init loads afresh, without leftovers from the first entry.
    for (int entry = 0; entry < 2; ++entry) {  // enter the game twice, leaving in between
        mentor.init();
        ASSERT_EQ(mentor.getshituCfg()->size(), 3u) << entry;
        struct Case {
            int id, limit;
        } cases[] = {{1, 5}, {101, 8}, {2, -1}, {7, -1}};  // id 2 is the table's last row
        // getshituPrizeLimit itself returns -1 for an id without a loaded row, so fieldOr is not
        // needed here.
        for (const Case& c : cases) EXPECT_EQ(mentor.getshituPrizeLimit(c.id), c.limit) << c.id;
        mentor.unInit();
    }
    EXPECT_TRUE(mentor.getshituCfg()->empty());

    // Unlike the mentor table, this one has its rows right after construction. Id 1 occurs more
    // than once, and the lookup takes the first match.
    spreaderCfg spreader;
    EXPECT_EQ(spreader.getSpreaderMap()->size(), 3u);
    EXPECT_EQ(fieldOr(spreader.getSpreaderCfgOfID(1), &spreaderCfgData::item1), 800);  // the first match
    EXPECT_EQ(fieldOr(spreader.getSpreaderCfgOfID(2), &spreaderCfgData::numself3), 2);
    EXPECT_EQ(spreader.getSpreaderCfgOfID(6), nullptr);
    spreader.init();
    EXPECT_EQ(spreader.getSpreaderMap()->size(), 3u);  // cleared before the rows
}

TEST_F(SocialDungeonTest, TeamWarningMaps) {
    // init is called three times on one object. The first call finds no table and must not count
    // as loaded, or the second would skip the fixture. After the second has succeeded, the third
    // must ignore the new file.
    TeamNotifyCfg notify;
    notify.init();  // no files: stays empty and tries again
    EXPECT_EQ(notify.MapIDIsInCfg(4001), 0);
    loadFixture("social_dungeon");
    notify.init();
    EXPECT_EQ(notify.MapIDIsInCfg(4001), 1);
    EXPECT_EQ(notify.MapIDIsInCfg(4002), 0);
    writeJson(
        R"({"group": "zuduifb", "tables": [{"name": "zuduiid", "columns": ["mapid"], "rows": [[4002]]}]})");
    notify.init();  // loaded once: unchanged
    EXPECT_EQ(notify.MapIDIsInCfg(4002), 0);
    // The new file lists just 4002, so finding 4005 while 4002 is still absent shows that the
    // fixture's rows are the ones in use.
    EXPECT_EQ(notify.MapIDIsInCfg(4005), 1);
}

TEST_F(SocialDungeonTest, DungeonLookups) {
    loadFixture("social_dungeon");
    CInstance_itemmap itemMaps;
    EXPECT_EQ(fieldOr(itemMaps.getItemMapData(5002), &ItemMapData::qianzhi), 5001);
    EXPECT_EQ(itemMaps.getItemMapData(5003), nullptr);
    EXPECT_EQ(itemMaps.getItemMapCfgTable()->getMap().begin()->first, 5001);

    CDungeonschallengeCfg challenge;
    // More than one row has map 6001. The three cells checked below hold different values, so a
    // mix-up between the columns would show.
    const DungeonschallengeData* d = challenge.GetDungeonschallengeDataByMapId(6001);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->first_itemId[0], 1);  // the first row in table order
    EXPECT_EQ(d->first_itemNum[3], 8);
    EXPECT_EQ(d->every_itemId, 9);
    EXPECT_EQ(challenge.GetDungeonschallengeDataByMapId(6003), nullptr);

    CJiangHuCfg rumours;
    // A map without a rumour gives task 0, not -1 as in the fieldOr cases.
    struct Case {
        int map, task;
    } cases[] = {{7001, 4117}, {7002, 4131}, {7003, 0}};
    for (const Case& c : cases) EXPECT_EQ(rumours.getTaskbyCopyMap(c.map), c.task) << c.map;
}

// Boss rows are joined from two tables: "monsteryewai" supplies the bosses and "monster" their
// names. A boss whose monster is absent is still kept, with an empty name.
TEST_F(SocialDungeonTest, FieldBossesTakeNamesFromTheMonsters) {
    loadFixture("social_dungeon");
    FieldBossConfig bosses;
    EXPECT_EQ(bosses.getBossCfgData(0), nullptr);  // row numbers from 1
    EXPECT_EQ(bosses.getBossCfgData(3), nullptr);
    const FieldBossData* tusk = bosses.getBossCfgData(1);
    ASSERT_NE(tusk, nullptr);
    EXPECT_EQ(tusk->bossName, "Old Tusk");
    EXPECT_EQ(tusk->bossLevel, 45);
    EXPECT_FLOAT_EQ(tusk->bossPos.x, 40.f);
    EXPECT_FLOAT_EQ(tusk->bossPos.y, 50.f);
    EXPECT_EQ(tusk->bosstips, "Hides at night");
    EXPECT_EQ(tusk->item4, 4);
    // The empty slots between the first and last time stay in the list as zeros, so a time's index
    // keeps matching its column.
    EXPECT_EQ(tusk->refreshTimes, (std::vector<int>{600, 0, 0, 0, 0, 0, 0, 2200}));
    FieldBossData copy = *tusk;  // a copy carries every field
    EXPECT_EQ(copy.refreshTimes.size(), 8u);
    EXPECT_EQ(copy.bossName, "Old Tusk");
    const FieldBossData* unknown = bosses.getBossCfgData(2);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->bossName, "");  // no monster row
    EXPECT_FALSE(bosses.init(nullptr, "monster"));
    EXPECT_FALSE(bosses.init("monsteryewai", nullptr));
    // Only the name table is replaced here. That is enough to make init fail, and the bosses
    // loaded before must survive it, including row 2, which has no name.
    writeWrongTable("monster");
    EXPECT_FALSE(bosses.init("monsteryewai", "monster"));  // the rows stay
    EXPECT_NE(bosses.getBossCfgData(2), nullptr);
}

}  // namespace
