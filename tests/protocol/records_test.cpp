// Every record of every module round-trips and refuses a cut-short body; the dispatchers
// claim exactly their modules' server-to-client ids; the sizes and frames the protocol fixes
// for the team, battle, rank-list and player messages.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/Net/Net.h"
#include "protocol/Dispatch.h"
#include "protocol/Protocol.h"
#include "protocol/ProtocolSupport.h"
#include "support/NetTestServer.h"
#include "support/RecordSamples.h"

using samples::Direction;
using testsupport::NetTestServer;

namespace {

// Gives two digits per byte with spaces between, so a mismatch can be read byte by byte. The loop
// variable is unsigned because a negative char shifted right would index outside the digit table.
std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// A message that travels both ways counts as received, so the dispatchers must answer it too.
bool receives(Direction d) {
    return d == Direction::ToClient || d == Direction::Both;
}

TEST(Records, EveryRecordRoundTripsAndRefusesEveryShorterBody) {
    ASSERT_FALSE(samples::allRecords().empty());
    for (const samples::RecordCase& c : samples::allRecords()) {
        SCOPED_TRACE(std::string(c.module) + " " + c.name);
        const samples::Result r = c.run();
        // The marker stands in for the bytes when a sample could not be encoded. The test stops
        // here, since the comparisons below would otherwise run on the marker text.
        ASSERT_NE(r.bytes, "<did not fit>");
        EXPECT_TRUE(r.decoded);
        EXPECT_EQ(r.consumed, static_cast<int>(r.bytes.size()));
        EXPECT_EQ(hex(r.reencoded), hex(r.bytes));
        // Records with byte blocks skip the field comparison; the re-encoded bytes checked above
        // still cover them.
        if (!c.hasBytes) {
            EXPECT_TRUE(r.equal);
        }
        // -1 means that no shorter body decoded. Another value is the length of a cut body that
        // was wrongly accepted, which the failure text reports.
        EXPECT_EQ(r.shortDecoded, -1)
            << "a body of " << r.shortDecoded << " of " << r.bytes.size() << " bytes still decoded";
    }
}

TEST(Records, DamagedBodiesAreRefusedOrDecodeToWhatTheySay) {
    // Every byte of every sample set to FF (negative and huge counts and lengths among them),
    // on a buffer of the exact size: a decoder either refuses the body or reads a record that
    // encodes back to the very bytes it read.
    for (const samples::RecordCase& c : samples::allRecords()) {
        SCOPED_TRACE(c.name);
        const std::string bytes = c.run().bytes;
        for (size_t i = 0; i < bytes.size(); ++i) {
            // A fresh copy for each position, so the body differs from the good sample in one byte
            // at most. A list count of 01 00, for instance, becomes 255 when its low byte is hit
            // and 65281 when its high byte is.
            std::vector<char> damaged(bytes.begin(), bytes.end());
            damaged[i] = static_cast<char>(0xFF);
            // A refusal is as good as a decode here. The one result rejected is -2, which stands
            // for a record that decoded but did not encode back to the bytes it was read from.
            ASSERT_NE(c.decode(damaged.data(), static_cast<int>(damaged.size())), -2) << "byte " << i;
        }
    }
}

TEST(Records, RecordsAtTheirTypesExtremesDecodeToTheirOwnBytes) {
    // What the fuzz corpus sends: every integer at its type's minimum, or at its maximum with
    // lists three long. Each body decodes whole, on a buffer of its exact size, and encodes back
    // to the same bytes.
    const struct {
        // The second member is a pointer to a data member of RecordCase that itself holds a
        // function pointer. It lets one loop run both fillers: c.*e.fill picks the function for
        // the record, and the call then yields the body.
        const char* what;
        std::string (*samples::RecordCase::*fill)();
    } extremes[] = {{"minimum", &samples::RecordCase::minimum}, {"maximum", &samples::RecordCase::maximum}};
    for (const auto& e : extremes)
        for (const samples::RecordCase& c : samples::allRecords()) {
            SCOPED_TRACE(std::string(e.what) + " " + c.name);
            // The function is called through this pointer on the next line, so a record without a
            // filler has to stop the test first.
            ASSERT_NE(c.*e.fill, nullptr);
            const std::string bytes = (c.*e.fill)();
            ASSERT_NE(bytes, "<did not fit>");
            const std::vector<char> exact(bytes.begin(), bytes.end());
            // On success decode returns the number of bytes consumed, so equality with the body's
            // size shows that nothing was refused or left over.
            EXPECT_EQ(c.decode(exact.data(), static_cast<int>(exact.size())), static_cast<int>(bytes.size()));
        }
}

TEST(Records, ModulesHoldTheirMessages) {
    std::map<std::string, int> messages;
    std::map<int, std::string> byId;
    for (const samples::RecordCase& c : samples::allRecords()) {
        if (c.direction == Direction::Nested) continue;
        // The totals below cover the other modules in full but the player module only up to id
        // 1199: player 1199 is counted, player 1201 is not.
        const bool firstHalf = std::string(c.module) != "player" || c.id <= 1199;
        if (firstHalf) ++messages[c.module];
        // This stands outside the first-half condition, so ids must be distinct across the whole
        // player module as well. Nested records were skipped above, as their numbers name no
        // message.
        EXPECT_TRUE(byId.emplace(c.id, c.name).second) << c.id;
    }
    EXPECT_EQ(messages["team"], 28);
    EXPECT_EQ(messages["battle"], 1);
    // With 28 team messages and 1 battle message, the rank-list and first-half player messages
    // must make up the other 528.
    EXPECT_EQ(messages["team"] + messages["battle"] + messages["toplist"] + messages["player"], 557);
    // Ids that belong to no message.
    for (int id : {1905, 1919, 1922, 2028, 2039, 2042, 2059, 2064, 2072, 2087, 723, 731, 1000, 1190})
        EXPECT_EQ(byId.count(id), 0u) << id;
    // Two records whose names differ only in case are two records.
    EXPECT_EQ(byId[709], "itemInfo");
    // These are the sizes of the C++ types, padding included, not of the encoded records.
    // Different sizes prove that the two names are not the same type.
    EXPECT_EQ(sizeof(pk::itemInfo) == sizeof(pk::ItemInfo), false);
}

// -- dispatch ---------------------------------------------------------------------------

std::vector<std::pair<int, bool>> g_seen;
// Records that the id was answered and whether a decoded record came with it; null means the body
// was dropped as malformed. The pointer itself is not kept.
void observe(int id, const void* record) {
    g_seen.emplace_back(id, record != nullptr);
}

// The observer is global to the protocol code, so it is installed per test and removed afterwards;
// otherwise later tests would go on filling g_seen.
class Dispatching : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen.clear();
        pk::setReceiveObserver(&observe);
    }
    void TearDown() override { pk::setReceiveObserver(nullptr); }
    // Dispatches from a heap buffer of the body's exact size, so a decoder reading past the end
    // leaves the allocation. Callers look at g_seen as soon as this returns.
    static void deliver(int id, const std::string& body) {
        std::vector<char> exact(body.begin(), body.end());
        pk::dispatchToModules(id, exact.data(), static_cast<int>(exact.size()));
    }
};

TEST_F(Dispatching, EachServerToClientMessageReachesOneHandlerAndNoOtherIdDoes) {
    std::map<int, std::string> sample;  // a well-formed body per message id
    std::set<int> toClient;
    for (const samples::RecordCase& c : samples::allRecords()) {
        if (c.direction == Direction::Nested) continue;
        sample[c.id] = c.run().bytes;
        if (receives(c.direction)) toClient.insert(c.id);
    }
    // The id takes 12 bits of the command word, so 0 to 4095 is the full range that can arrive.
    for (int id = 0; id < 4096; ++id) {
        SCOPED_TRACE(id);
        g_seen.clear();
        // Ids with a known message get their own well-formed body, client-to-server ones included,
        // so those go unanswered because of their id and not because of a bad body. Other ids get
        // 64 zero bytes.
        deliver(id, sample.count(id) ? sample[id] : std::string(64, '\0'));
        if (toClient.count(id)) {
            // Stops the test before g_seen[0] is read if nothing answered, and also catches two
            // dispatchers claiming the same id.
            ASSERT_EQ(g_seen.size(), 1u);
            EXPECT_EQ(g_seen[0].first, id);
            EXPECT_TRUE(g_seen[0].second);
        } else {
            EXPECT_TRUE(g_seen.empty());
        }
    }
}

TEST_F(Dispatching, TeamBattleAndRankListClaimTheIdsTheProtocolGivesThem) {
    // Collects the ids in lo..hi, both ends included, that reach the observer. Only the claim
    // counts here, not whether the record decoded.
    auto claimed = [](int lo, int hi) {
        std::set<int> got;
        for (int id = lo; id <= hi; ++id) {
            g_seen.clear();
            deliver(id, std::string(4096, '\0'));  // zero counts: every record of these modules fits
            if (!g_seen.empty()) got.insert(id);
        }
        return got;
    };
    EXPECT_EQ(claimed(1901, 1931), (std::set<int>{1902, 1903, 1906, 1907, 1909, 1911, 1913, 1916, 1918, 1920,
                                                  1921, 1923, 1925, 1929, 1931}));
    EXPECT_EQ(claimed(101, 101), (std::set<int>{101}));
    // The range runs past the last answer on purpose: 2019 to 2027 are the client's list requests,
    // sent in the frames test below as E3 07 to EB 07, and must not be claimed.
    const std::set<int> ranks = claimed(2010, 2027);
    EXPECT_EQ(ranks, (std::set<int>{2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018}));
    // Names that do not tell the direction.
    const std::set<int> toClient = claimed(2029, 2094);
    for (int id : {2034, 2036, 2057, 2094}) EXPECT_EQ(toClient.count(id), 1u) << id;
    EXPECT_EQ(toClient.count(2084), 0u);
    // The list below includes 874, 875, 903, 904, 952, 976 and 1038, which travel both ways and so
    // are claimed although the client sends them too.
    const std::set<int> player = claimed(707, 1199);
    for (int id : {964, 978, 992, 1020, 1062, 1069, 1126, 874, 875, 903, 904, 952, 976, 1038})
        EXPECT_EQ(player.count(id), 1u) << id;
    // Two of these appear as requests in the frames test: 716 is the mount-up request (CC 02) and
    // 988 the heartbeat (DC 03).
    for (int id : {1078, 716, 725, 988}) EXPECT_EQ(player.count(id), 0u) << id;
}

// -- sizes --------------------------------------------------------------------------------

template <class R>
std::string body(const R& r) {
    return samples::encodeRecord(r);
}

TEST(Records, SizesTheProtocolFixes) {
    struct Case {
        const char* what;
        std::string bytes;
        size_t size;
    };
    pk::RequestChangeGoldPassWord forced;
    forced.operation = 2;
    pk::U2GS_CIAPWebServerParam web;
    pk::ActorDisapearList noActors;
    // Default records suffice because these sizes come from field widths. An empty list still
    // costs its two-byte count, and the purchase parameters are written as a sum of widths, 37
    // bytes in total.
    const std::vector<Case> cases = {
        {"ItemInfo", body(pk::ItemInfo{}), 65},
        {"quiz question", body(pk::GS2U_AnswerQuestion{}), 19},
        {"coolie hero data", body(pk::GS2U_GetHeroData{}), 19},
        {"ladder daily gift result", body(pk::U2GS_LaddersEveryDayGiftResult{}), 5},
        {"prison-boss challenge", body(pk::U2GS_EnterBOSSChallenge{}), 4},
        {"guild ace", body(pk::U2GS_GetGuildACE{}), 12},
        {"gold password unlock", body(forced), 8},
        {"quiz closed", body(pk::GS2U_AnswerClose{}), 0},
        {"heartbeat answer", body(pk::GS2U_HeartBeatAck{}), 0},
        {"purchase parameters with empty texts", body(web), 2 + 4 + 4 + 8 + 2 + 2 + 1 + 4 + 2 + 4 + 4},
        {"empty list", body(noActors), 2},
    };
    for (const Case& c : cases) EXPECT_EQ(c.bytes.size(), c.size) << c.what;

    pk::U2GS_LaddersEveryDayGiftResult gift;
    // The rank has four different bytes to show the order, and the result is a single signed byte,
    // so -1 becomes one FF.
    gift.rank = 0x01020304, gift.result = -1;
    EXPECT_EQ(hex(body(gift)), "04 03 02 01 FF");
    pk::U2GS_GetGuildACE ace;
    ace.playerId = 1, ace.mapId = 2;
    EXPECT_EQ(hex(body(ace)), "01 00 00 00 00 00 00 00 02 00 00 00");
    pk::GS2U_GetHeroData hero;
    // Non-zero values mark the offsets: standing at 0, 7 at offset 6, 8 at offset 7 and the wait
    // at 15. The fields left at zero fill the gaps, for 19 bytes.
    hero.standing = 1, hero.revoltsLeft = 7, hero.extractionsUsed = 8, hero.interactWaitSeconds = 10;
    EXPECT_EQ(hex(body(hero)), "01 00 00 00 00 00 07 08 00 00 00 00 00 00 00 0A 00 00 00");

    // The ladder duel's requests are one int64, or an int64 and an int32.
    int ladderRequests = 0;
    for (const samples::RecordCase& c : samples::allRecords()) {
        if (c.id < 2037 || c.id > 2060 || c.direction != Direction::ToServer) continue;
        ++ladderRequests;
        const size_t n = c.run().bytes.size();
        EXPECT_TRUE(n == 8 || n == 12) << c.name << " " << n;
    }
    // Without this the loop would also pass if its filter matched no record at all.
    EXPECT_GT(ladderRequests, 0);
}

TEST(Records, FieldOrderQuirks) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* expected;
    };
    pk::TopPlayerLoveValueInfo love;  // sex before the ranked value, unlike the level rows
    // Fields get different values so that two swapped ones change the bytes. Here 05 for the sex
    // must come before 06 for the love value.
    love.rank = 1, love.playerId = 2, love.name = "n", love.camp = 3, love.level = 4, love.sex = 5;
    love.loveValue = 6;
    pk::TopPetInfo pet;  // the owner's sex between the id and the name
    pet.rank = 1, pet.playerId = 2, pet.ownerSex = 3, pet.name = "n";
    pk::ChangeMap map;  // the 32-bit map data id before the 64-bit map instance id
    // Expected as 4 + 8 + 2 + 2 = 16 bytes. With the two ids swapped, the body would start with 02
    // instead of 01.
    map.mapDataId = 1, map.mapId = 2, map.x = 3, map.y = 4;
    pk::teamMemberInfo member;
    member.playerId = 1, member.name = "a", member.level = 2, member.x = 3, member.y = 4,
    member.mapDataId = 5;
    // The member takes 23 bytes: 8 for the id, 3 for the name, 2 each for level, x, y and map data
    // id, then four single bytes ending in 64, which is 100. The map data id is 16 bits here but
    // 32 in ChangeMap.
    member.online = 1, member.camp = 6, member.sex = 7, member.lifePercent = 100;
    pk::teamInfo team;
    team.teamId = 9, team.leaderId = 1, team.members = {member};
    const std::vector<Case> cases = {
        {"charm row", body(love),
         "01 00 00 00 02 00 00 00 00 00 00 00 01 00 6E 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"companion row", body(pet),
         "01 00 00 00 02 00 00 00 00 00 00 00 03 00 00 00 01 00 6E 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00 00 00 00 00 00"},
        {"map change", body(map), "01 00 00 00 02 00 00 00 00 00 00 00 03 00 04 00"},
        {"team with one member", body(team),
         "09 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 01 00 01 00 00 00 00 00 00 00 01 00 61 02 00 03 00 "
         "04 00 05 00 01 06 07 64"},
    };
    for (const Case& c : cases) EXPECT_EQ(hex(c.bytes), c.expected) << c.what;
}

TEST(Records, SignedFieldsDecodeAsSigned) {
    pk::GS2U_applyForFastTeamResult quick;
    // 0xEC is 236 as an unsigned byte and 236 - 256 = -20 as a signed one.
    pk::Reader rd("\xEC", 1);
    ASSERT_TRUE(read(rd, quick));
    EXPECT_EQ(quick.result, -20);
    pk::ChangeMap map;
    // Twelve zero bytes stand for the two map ids, then FF FF is x and 10 00 is y. The explicit
    // length 4 is needed because the text contains a zero byte.
    const std::string b = std::string(4, '\0') + std::string(8, '\0') + std::string("\xFF\xFF\x10\x00", 4);
    pk::Reader rm(b.data(), static_cast<int>(b.size()));
    ASSERT_TRUE(read(rm, map));
    EXPECT_EQ(map.x, -1);
    EXPECT_EQ(map.y, 16);
}

// -- frames as they leave the client -------------------------------------------------------

class Frames : public ::testing::Test {
protected:
    void SetUp() override {
        g_Net.closeSocket();
        g_Net.setEncryptKey("");
        g_Net.waitUntilReceived(-1);
        testsupport::setLoginAddress("127.0.0.1", 1);
    }
    void TearDown() override { g_Net.closeSocket(); }
};

TEST_F(Frames, RequestsGoOutAsTheirGoldenFrames) {
    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());

    struct Case {
        const char* what;
        std::function<bool()> send;
        std::string frame;  // with bits 12-15 of the command word cleared
    };
    pk::U2GS_EnterMasterMap master;
    master.enter = 1;
    // Reading a frame: 07 00 00 00 is the length with itself included, 74 07 is id 0x0774 = 1908,
    // and the last 00 is a one-byte body. Order matters, since the counter check below expects the
    // first case to carry 0.
    const std::vector<Case> cases = {
        {"leave team", [] { return pk::teamQuitRequest{}.Send(); }, "07 00 00 00 74 07 00"},
        {"cancel quick team", [] { return pk::U2GS_cancelFastTeam{}.Send(); }, "06 00 00 00 8A 07"},
        {"mount up", [] { return pk::U2GS_MountUpRequest{}.Send(); }, "07 00 00 00 CC 02 00"},
        {"level list", [] { return pk::U2GS_LoadTopPlayerLevelList{}.Send(); }, "06 00 00 00 E3 07"},
        {"fighting list", [] { return pk::U2GS_LoadTopPlayerFightingCapacityList{}.Send(); },
         "06 00 00 00 E4 07"},
        {"money list", [] { return pk::U2GS_LoadTopPlayerMoneyList{}.Send(); }, "06 00 00 00 E5 07"},
        {"tianti list", [] { return pk::U2GS_LoadTopTianTiList{}.Send(); }, "06 00 00 00 E6 07"},
        {"battle list", [] { return pk::U2GS_LoadTopPlayerBattleList{}.Send(); }, "06 00 00 00 E7 07"},
        {"tower list", [] { return pk::U2GS_LoadTopPlayerZXTList{}.Send(); }, "06 00 00 00 E8 07"},
        {"charm list", [] { return pk::U2GS_LoadTopPlayerLoveValueList{}.Send(); }, "06 00 00 00 E9 07"},
        {"companion list", [] { return pk::U2GS_LoadTopPetList{}.Send(); }, "06 00 00 00 EA 07"},
        {"mount list", [] { return pk::U2GS_LoadTopMountList{}.Send(); }, "06 00 00 00 EB 07"},
        {"convert active", [] { return pk::U2GS_RequestConvertActive{}.Send(); },
         "0A 00 00 00 F3 03 00 00 00 00"},
        {"change faction", [] { return pk::U2GS_ChangeFaction{}.Send(); }, "06 00 00 00 25 04"},
        {"pray", [] { return pk::GS2U_StartPray{}.Send(); }, "06 00 00 00 36 04"},
        {"update package", [] { return pk::U2GS_StartUpdatePackage{}.Send(); }, "06 00 00 00 38 04"},
        {"turn-card count", [] { return pk::U2GS_RequestTurnCardCount{}.Send(); }, "06 00 00 00 53 04"},
        {"turn card", [] { return pk::U2GS_RequestTurnCard{}.Send(); }, "06 00 00 00 55 04"},
        {"guard dungeon", [] { return pk::U2GS_RealEnterShouHu{}.Send(); }, "06 00 00 00 5D 04"},
        {"growth way", [] { return pk::U2GS_GetGrowUpWayData{}.Send(); }, "06 00 00 00 62 04"},
        {"master top", [] { return pk::U2GS_MasterTop{}.Send(); }, "06 00 00 00 73 04"},
        {"master relations", [] { return pk::U2GS_MasterPlayerRelationList{}.Send(); }, "06 00 00 00 76 04"},
        {"leave master", [] { return pk::U2GS_LeaveMaster{}.Send(); }, "06 00 00 00 8B 04"},
        {"enter master map", [&] { return master.Send(); }, "07 00 00 00 79 04 01"},
        {"invite list", [] { return pk::U2GS_SpreaderOpenInviteList{}.Send(); }, "06 00 00 00 94 04"},
        {"coolie history", [] { return pk::U2GS_GetSlaveSystemHistory{}.Send(); }, "06 00 00 00 26 08"},
        {"coolie leave map", [] { return pk::U2GS_SlaveSystemLeaveMap{}.Send(); }, "06 00 00 00 2D 08"},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.send()) << c.what;
    // The heartbeat keeps its command word free of the counter.
    pk::U2GS_HeartBeat beat;
    // Sent after the cases, so it is the last frame. With 27 frames before it, a counter in its
    // command word would be 11 and show as DC B3; DC 03 is expected.
    beat.speed = 5;
    ASSERT_TRUE(beat.Send());
    ASSERT_TRUE(server.waitForFrames(cases.size() + 1));
    const auto frames = server.frames();
    for (size_t i = 0; i < cases.size(); ++i) {
        std::string f = frames[i].raw;
        ASSERT_GE(f.size(), 6u);
        // The counter has four bits and wraps: case 15 carries 15 and case 16 carries 0 again.
        EXPECT_EQ(frames[i].seq, static_cast<int>(i % 16)) << cases[i].what;
        // The command word is little-endian, so bits 12-15 are the upper half of byte 5. The
        // second frame leaves as 8A 17 and is compared as 8A 07.
        f[5] = static_cast<char>(f[5] & 0x0F);
        EXPECT_EQ(hex(f), cases[i].frame) << cases[i].what;
    }
    EXPECT_EQ(hex(frames.back().raw), "0A 00 00 00 DC 03 05 00 00 00");
}

TEST_F(Frames, MessagesThatTravelBothWaysAreSentAndReceived) {
    const std::set<int> both = {874, 875, 903, 904, 952, 976, 1038};
    std::set<int> found;
    // Collects the both-way ids from 707 up out of the record table, so a record whose direction
    // changes there makes the comparison with the fixed set fail.
    for (const samples::RecordCase& c : samples::allRecords())
        if (c.direction == Direction::Both && c.id >= 707) found.insert(c.id);
    EXPECT_EQ(found, both);

    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    pk::GSWithU_GameSetMenu_3 settings;
    settings.teamInvite = 1;
    pk::GSWithU_GameSetMenu menu;
    // The order of these three sends fixes the indexes checked below: the trade request, then the
    // menu with 14 bytes, then the settings with 18.
    ASSERT_TRUE(pk::TradeAsk{}.Send());
    ASSERT_TRUE(menu.Send());
    ASSERT_TRUE(settings.Send());
    ASSERT_TRUE(server.waitForFrames(3));
    const auto frames = server.frames();
    EXPECT_EQ(frames[0].id, 874);
    EXPECT_EQ(frames[1].body.size(), 14u);
    EXPECT_EQ(frames[2].body.size(), 18u);
}

}  // namespace
