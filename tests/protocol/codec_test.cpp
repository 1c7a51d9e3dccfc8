// Records encode to the bytes the protocol fixes and decode back; malformed bodies reach no
// handler.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Dispatch.h"
#include "protocol/Protocol.h"
#include "protocol/ProtocolSupport.h"

namespace {

// Prints bytes as upper-case pairs with one space between them, the form the expected strings are
// written in, so a failed comparison can be read byte by byte. The loop variable is unsigned
// because a negative char would give a negative index into digits.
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

// Turns pairs of hex digits back into bytes and skips spaces, so "03 00 61" gives three bytes.
// Each byte needs both digits: the text is cut two characters at a time from wherever the last
// pair ended.
std::string unhex(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        out += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
        i += 2;
    }
    return out;
}

// Encodes into a 1 MB buffer and cuts the result to what the writer used. A failed write marks the
// test as failed but does not stop it, so the caller still gets a string.
template <class R>
std::string encode(const R& r) {
    std::string buf(1 << 20, '\0');
    pk::Writer w(buf.data(), buf.data() + buf.size());
    EXPECT_TRUE(write(w, r));
    buf.resize(static_cast<size_t>(w.written()));
    return buf;
}

// One expected encoding with its record type hidden behind two functions, so that records of many
// types fit in one vector.
struct Golden {
    std::string name;
    std::function<std::string()> encode;
    std::string expected;
    std::function<bool(const std::string&)> decodesBack;
};

// Both lambdas hold their own copy of the record, so the caller may go on changing or reusing its
// variable. A string_view field is copied as a view, so its text has to outlive the list; literals
// do.
template <class R>
Golden golden(std::string name, R record, std::string expectedHex) {
    return {std::move(name), [record] { return encode(record); }, expectedHex,
            [record](const std::string& bytes) {
                R back;
                pk::Reader rd(bytes.data(), static_cast<int>(bytes.size()));
                // A read succeeds even when bytes are left over, so the offset is compared as
                // well: it proves that the record consumed the whole body.
                return read(rd, back) && back == record && rd.offset() == static_cast<int>(bytes.size());
            }};
}

// Four int32 fields holding 1, each with its low byte first.
const std::string kTail1111 = "01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00";

// The expected bytes are spelled out by hand rather than computed, so an encoder and a decoder
// that are wrong in the same way still fail. Fields mostly get different values, which makes two
// swapped neighbours visible.
std::vector<Golden> goldens() {
    std::vector<Golden> g;
    {
        // A string is an int16 length and then its characters, so "abc" is 03 00 61 62 63. Channel
        // 111 follows as 6F 00, then the second string, then four int32 values, of which
        // appVersion is the second.
        pk::U2LS_Login_360 r;
        r.account = "abc";
        r.channelNumber = 111;
        r.credential1 = "abc";
        r.param1 = 1, r.appVersion = 3, r.param3 = 1, r.param4 = 1;
        g.push_back(
            golden("511 channel login", r,
                   "03 00 61 62 63 6F 00 03 00 61 62 63 01 00 00 00 03 00 00 00 01 00 00 00 01 00 00 00"));
    }
    g.push_back(golden("empty GameServerInfo is 15 bytes", pk::GameServerInfo{},
                       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    {
        pk::GameServerInfo r;
        // The value 0x0405 has two different bytes, so it shows the byte order: it comes out as 05
        // 04. The one-letter and two-letter strings add 4 bytes to the 15 of an empty record,
        // which makes 19.
        r.serverNo = "7", r.serverName = "ab", r.extra1 = 1, r.extra2 = 2, r.preselect = 3, r.extra3 = 0x0405;
        r.preselect2 = 6, r.serverState = 2, r.serverId = "9";
        g.push_back(golden("GameServerInfo field order", r,
                           "01 00 37 02 00 61 62 01 02 03 05 04 06 00 00 02 01 00 39"));
        pk::LS2U_GameServerList list;
        // A list is an int16 count followed by its records with nothing between them: 02 00, then
        // 19 bytes, then 15.
        list.servers = {r, pk::GameServerInfo{}};
        g.push_back(golden("503 server list", list,
                           "02 00 01 00 37 02 00 61 62 01 02 03 05 04 06 00 00 02 01 00 39 "
                           "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    }
    {
        pk::LS2U_SelGameServerResult r;
        // The port takes four bytes here, 34 12 00 00, between the two strings, and -1 becomes
        // four FF bytes.
        r.userId = 1, r.host = "h", r.port = 0x1234, r.randIdentity = "r", r.errorCode = -1;
        g.push_back(golden("504 port between the strings", r,
                           "01 00 00 00 00 00 00 00 01 00 68 34 12 00 00 01 00 72 FF FF FF FF"));
    }
    {
        pk::U2LS_Login_BaoRuan r;
        r.channelNumber = 5, r.account = "x", r.param1 = r.appVersion = r.param3 = r.param4 = 1;
        g.push_back(golden("535 channel number first", r, "05 00 01 00 78 " + kTail1111));
        pk::U2LS_Login_WDJ w;
        w.account = "a", w.credential1 = "b", w.channelNumber = 112,
        w.param1 = w.appVersion = w.param3 = w.param4 = 1;
        g.push_back(
            golden("527 channel number third", w, "01 00 61 01 00 62 70 00 00 00 00 00 " + kTail1111));
        pk::U2LS_Login_Newvesk n;
        n.account = "a", n.channelNumber = 100, n.param1 = n.appVersion = n.param3 = n.param4 = 1,
        n.userName = "u";
        g.push_back(
            golden("543 ends with a string", n, "01 00 61 64 00 00 00 00 00 " + kTail1111 + " 01 00 75"));
        pk::U2LS_Login_Quinta q;
        q.account = "a", q.channelNumber = 1, q.credential1 = "c", q.numericId = 2, q.credential2 = "d";
        g.push_back(
            golden("536 int64 between strings", q,
                   "01 00 61 01 00 01 00 63 02 00 00 00 00 00 00 00 01 00 64 00 00 00 00 00 00 00 00 00 00 "
                   "00 00 00 00 00 00"));
        // The int64 value -2 is FE followed by seven FF bytes, which shows that the sign reaches
        // the upper bytes.
        pk::LS2U_Login_UC uc;
        uc.account = "a", uc.extra1 = -2, uc.extra2 = "b";
        g.push_back(golden("514 int64 between strings", uc, "01 00 61 FE FF FF FF FF FF FF FF 01 00 62"));
    }
    g.push_back(golden("544 empty key", pk::LS2U_EncryptKey{}, "00 00"));
    g.push_back(golden("empty FriendInfo is 22 bytes", pk::FriendInfo{},
                       "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    {
        pk::FriendInfo f;
        // The fields take 1 + 8 + 2 + 1 + 1 + 1 + 2 + 1 + 4 + 1 = 22 bytes with an empty name, and
        // the one letter here makes 23.
        f.listType = 1, f.playerId = 2, f.name = "n", f.sex = 1, f.extra1 = 9, f.job = 3, f.level = 0x0102;
        f.vipLevel = 4, f.friendValue = 5, f.online = 1;
        g.push_back(golden("FriendInfo field order", f,
                           "01 02 00 00 00 00 00 00 00 01 00 6E 01 09 03 02 01 04 05 00 00 00 01"));
        // A nested record adds no length or marker of its own, so the bytes equal those of the
        // FriendInfo alone.
        pk::GS2U_FriendInfo one;
        one.info = f;
        g.push_back(golden("209 nested record in place", one,
                           "01 02 00 00 00 00 00 00 00 01 00 6E 01 09 03 02 01 04 05 00 00 00 01"));
    }
    {
        pk::GS2U_OnHookSet_Mess h;
        // The values 1 to 15 follow the order on the wire. Three of the fields are int32 and the
        // other twelve are single bytes: 3 * 4 + 12 = 24.
        h.playerHp = 1, h.playerStrength = 2, h.playerMedicine = 3, h.petHp = 4, h.petMedicine = 5;
        h.useSkills = 6, h.useCheats = 7, h.range = 8, h.backHome = 9, h.revive = 10, h.autoPickUp = 11;
        h.pickUpKinds = 12, h.pickUpEquipLevel = 13, h.pickUpEquipQuality = 14, h.autoBuyItem = 15;
        g.push_back(golden("216 auto-play settings are 24 bytes", h,
                           "01 00 00 00 02 00 00 00 03 04 00 00 00 05 06 07 08 09 0A 0B 0C 0D 0E 0F"));
    }
    g.push_back(golden("217 empty body", pk::U2GS_FriendBlessQuest{}, ""));
    g.push_back(golden("310 reserved int32", pk::U2GS_RequestGuildQuit{}, "00 00 00 00"));
    g.push_back(golden("304 one byte", pk::U2GS_GetMyGuildInfo{}, "00"));
    {
        pk::U2GS_QueryGuildShortInfoEx q;
        // The int16 count and three int64 values give 2 + 3 * 8 = 26 bytes.
        q.guildIds = {1, 2, 3};
        g.push_back(golden("303 list of three int64 is 26 bytes", q,
                           "03 00 01 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 03 00 00 00 00 00 00 00"));
    }
    {
        pk::GS2U_GuildFullInfo f;
        f.baseData.leaderName = "L", f.baseData.guildName = "G", f.baseData.notice = "N";
        f.baseData.shoutOn = 1, f.baseData.shoutText = "S";
        g.push_back(golden("326 three strings, then the shout, then two zero counts", f,
                           "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                           "01 00 4C 01 00 47 01 00 4E 01 01 00 53 00 00 00 00"));
    }
    {
        pk::U2GS_GuildInviteResult r;
        // The next two records carry the same pair of ids in opposite orders. With 0x47 for the
        // guild and 0x50 for the player, a swap in either record changes the bytes.
        r.answer = 1, r.guildId = 0x47, r.playerId = 0x50;
        g.push_back(
            golden("363 guild before player", r, "01 47 00 00 00 00 00 00 00 50 00 00 00 00 00 00 00"));
        pk::GS2U_GuildInviteAndApplyTip t;
        t.kind = 0, t.playerId = 0x50, t.guildId = 0x47, t.playerName = "p", t.guildName = "g";
        g.push_back(golden("362 player before guild", t,
                           "00 50 00 00 00 00 00 00 00 47 00 00 00 00 00 00 00 01 00 70 01 00 67"));
    }
    {
        pk::GS2U_ResponesZFa z;
        // The values count up in wire order, not in the order the names suggest: B comes before A
        // and 2 before 1. The first two fields are int32, the last two int16.
        z.guildFormationB = 1, z.guildFormationA = 2, z.memberFormation2 = 3, z.memberFormation1 = 4;
        g.push_back(golden("393 B, A, 2, 1", z, "01 00 00 00 02 00 00 00 03 00 04 00"));
        pk::GS2U_GuildPointRank p;
        // The record holds two rankings and only the second one on the wire is filled, so the body
        // starts with the 00 00 of the other one.
        p.awardRanking = {{7, "a", 9}};
        p.ownPoints = 5;
        g.push_back(
            golden("370 other ranking first", p, "00 00 01 00 07 00 00 00 01 00 61 09 00 00 00 05 00 00 00"));
    }
    {
        pk::GS2U_CompletedTaskIDList c;
        c.taskIds = {1, 2, 3};
        g.push_back(golden("1807 three int16 ids", c, "03 00 01 00 02 00 03 00"));
        pk::AcceptTask a;
        a.taskId = 7;
        g.push_back(golden("AcceptTask with no progress", a, "07 00 00 00"));
        pk::GS2U_AcceptedTaskList l;
        // Each task is an int16 id and its own counted list. Task 7 has a zero count, and task 8
        // has a count of 2 followed by the int32 values 5 and 6.
        l.tasks = {a, {8, {{5}, {6}}}};
        g.push_back(
            golden("1806 lists in a list", l, "02 00 07 00 00 00 08 00 02 00 05 00 00 00 06 00 00 00"));
        pk::GS2U_WeekTaskInfo w;
        // The slots differ in their inner order. The first writes finished before quality, giving
        // 01 02, while the third writes quality before finished, giving 04 01.
        w.quality3 = 4, w.finished3 = 1, w.finished1 = 1, w.quality1 = 2;
        g.push_back(golden("1824 third slot quality first", w,
                           "00 00 00 00 00 00 01 02 00 00 00 00 00 00 00 00 00 00 04 01"));
    }
    return g;
}

// Decoding starts from the expected bytes, not from the bytes just encoded, so a fault in one
// direction is reported apart from the other.
TEST(Codec, RecordsEncodeToTheirGoldenBytesAndDecodeBack) {
    for (const Golden& c : goldens()) {
        SCOPED_TRACE(c.name);
        const std::string bytes = c.encode();
        EXPECT_EQ(hex(bytes), c.expected);
        EXPECT_TRUE(c.decodesBack(unhex(c.expected)));
    }
}

TEST(Codec, NewRecordsAreValueInitialisedAndCopiesAreDeep) {
    pk::GS2U_GuildFullInfo a;
    EXPECT_EQ(a.baseData.guildId, 0);
    EXPECT_TRUE(a.members.empty());
    a.members.resize(1);
    a.members[0].name = "x";
    pk::GS2U_GuildFullInfo b = a;
    b.members[0].name = "y";
    EXPECT_EQ(a.members[0].name, "x");
}

TEST(Codec, TrailingBytesAfterTheRecordAreIgnored) {
    pk::GS2U_JoinGuildSuccess r;
    r.guildId = 3, r.guildName = "g";
    // The explicit length 3 belongs to the added bytes, which the reader leaves untouched after
    // the last field of the record.
    std::string bytes = encode(r) + std::string("\x01\x02\x03", 3);
    pk::GS2U_JoinGuildSuccess back;
    pk::Reader rd(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_TRUE(pk::ReadGS2U_JoinGuildSuccess(rd, back));
    EXPECT_EQ(back, r);
}

// A string field read as a view points into the body and is refused exactly where the same
// field read into a string is: a length past the end, a negative length, no length at all.
TEST(Codec, AStringViewIsReadInPlaceWithTheBoundsOfAString) {
    struct Case {
        const char* what;
        std::string body;
        bool ok;
        std::string text;
    };
    // The extra 7A in the first case shows that the view ends at its length and not at the end of
    // the body. FF FF is -1, which is smaller than the number of bytes left, so an upper bound
    // alone would accept it.
    const std::vector<Case> cases = {
        {"text", unhex("03 00 61 62 63 7A"), true, "abc"},
        {"empty", unhex("00 00"), true, ""},
        {"to the last byte", unhex("02 00 61 62"), true, "ab"},
        {"one past the end", unhex("03 00 61 62"), false, ""},
        {"negative length", unhex("FF FF") + std::string(40, 'a'), false, ""},
        {"half a length", unhex("03"), false, ""},
        {"no length", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each way of reading gets its own reader over the same body, so both start at offset 0
        // and their final offsets can be compared.
        pk::Reader rs(c.body.data(), static_cast<int>(c.body.size()));
        pk::Reader rv(c.body.data(), static_cast<int>(c.body.size()));
        // The old text has to disappear: in the empty case the string must end up as "".
        std::string s = "old";
        std::string_view v;
        EXPECT_EQ(rs.str(s), c.ok);
        EXPECT_EQ(rv.view(v), c.ok);
        EXPECT_EQ(rv.failed(), !c.ok);
        EXPECT_EQ(rv.offset(), rs.offset());
        // A failed read also fails the reads after it. In the case of one past the end two bytes
        // are still there, yet the next one-byte read is refused.
        if (!c.ok) {
            int8_t next;
            EXPECT_FALSE(rv.num(next));  // the cursor stopped
            continue;
        }
        EXPECT_EQ(v, c.text);
        EXPECT_EQ(s, c.text);
        if (!v.empty()) {
            // The text begins after the two bytes of its length. An empty view is left out, since
            // its pointer is not part of what is promised here.
            EXPECT_EQ(v.data(), c.body.data() + 2);  // in place, not a copy
        }
    }
    // The record with a view field decodes the same bytes as the writer's.
    const std::string text(1000, 'n');
    // The notice field is a view, so text must live as long as r, and bytes as long as back.
    pk::GS2U_GuildAfficheChanged r;
    r.notice = text;
    const std::string bytes = encode(r);
    pk::Reader rd(bytes.data(), static_cast<int>(bytes.size()));
    pk::GS2U_GuildAfficheChanged back;
    ASSERT_TRUE(pk::ReadGS2U_GuildAfficheChanged(rd, back));
    EXPECT_EQ(back, r);
    EXPECT_EQ(back.notice.data(), bytes.data() + 2);
}

TEST(Codec, WriterRefusesWhatDoesNotFit) {
    char buf[8];
    {
        pk::Writer w(buf, buf + sizeof buf);
        pk::GS2U_GuildAfficheChanged r;
        r.notice = "0123456";  // 2 + 7 bytes > 8
        EXPECT_FALSE(write(w, r));
    }
    {
        std::string big(1 << 20, '\0');
        pk::Writer w(big.data(), big.data() + big.size());
        pk::GS2U_GuildAfficheChanged r;
        // 32768 is one more than an int16 can hold. The buffer has room for it, so the refusal
        // comes from the length and not from the space.
        const std::string text(32768, 'a');  // over the 16-bit signed length
        r.notice = text;
        EXPECT_FALSE(write(w, r));
        pk::U2GS_QueryGuildShortInfoEx q;
        // 32768 ids of 8 bytes are 262144 bytes and would fit in the buffer, so again the count is
        // what is refused. One id fewer, 32767, is accepted below.
        q.guildIds.resize(32768);
        pk::Writer w2(big.data(), big.data() + big.size());
        EXPECT_FALSE(write(w2, q));
        q.guildIds.resize(32767);
        pk::Writer w3(big.data(), big.data() + big.size());
        EXPECT_TRUE(write(w3, q));
    }
}

// -- dispatch of malformed bodies ---------------------------------------------------------

struct Seen {
    int id;
    // False when the observer was given a null record, which is how a body that failed to decode
    // is reported.
    bool decoded;
};
// Global because the observer is a plain function pointer and carries no state of its own.
std::vector<Seen> g_seen;
void observe(int id, const void* record) {
    g_seen.push_back({id, record != nullptr});
}

// Installs observe for each test and delivers bodies straight to the dispatcher, so the tests need
// no connection. Since the observer is global to the process, TearDown removes it, and a test may
// replace it without restoring the old one.
class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen.clear();
        pk::setReceiveObserver(&observe);
    }
    void TearDown() override { pk::setReceiveObserver(nullptr); }
    static void deliver(int id, const std::string& body) {
        pk::dispatchToModules(id, body.data(), static_cast<int>(body.size()));
    }
};

TEST_F(Dispatch, MalformedBodiesAreDroppedBeforeAnyHandler) {
    struct Case {
        const char* what;
        int id;
        std::string body;
    };
    pk::GS2U_GuildFullInfo full;
    // Two members give the body a list that can be cut short.
    full.members.resize(2);
    const std::string fullBytes = encode(full);
    pk::GS2U_AcceptedTaskList tasks;
    tasks.tasks = {{1, {{1}, {2}, {3}}}};
    const std::string taskBytes = encode(tasks);
    // The lengths are chosen just beyond a limit. 00 80 is the int16 -32768, FF 7F announces 32767
    // entries with four bytes behind them, and the bodies of 216 and 209 are one byte short of 24
    // and 22.
    const std::vector<Case> cases = {
        {"501 short body", 501, unhex("00 01 02 03 04")},
        {"504 empty body", 504, ""},
        {"503 count 2, one entry", 503, unhex("02 00") + encode(pk::GameServerInfo{})},
        {"503 negative count", 503, unhex("FF FF")},
        {"544 length past the end", 544, unhex("0A 00 61 62 63")},
        {"544 negative length", 544, unhex("00 80") + std::string(40, 'a')},
        {"1807 count past the end", 1807, unhex("03 00 01 00 02 00")},
        {"202 huge count, tiny body", 202, unhex("FF 7F 00 00 00 00")},
        {"326 cut inside the members", 326, fullBytes.substr(0, fullBytes.size() - 10)},
        {"1806 inner list cut", 1806, taskBytes.substr(0, taskBytes.size() - 1)},
        {"216 one byte short", 216, std::string(23, '\0')},
        {"209 nested record cut", 209, std::string(21, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_seen.clear();
        deliver(c.id, c.body);
        // The observer is called once even for a bad body. This check has to stop the test,
        // because the next lines index g_seen[0].
        ASSERT_EQ(g_seen.size(), 1u);
        EXPECT_EQ(g_seen[0].id, c.id);
        EXPECT_FALSE(g_seen[0].decoded);
    }
}

TEST_F(Dispatch, ExactBodiesAndEveryModuleReachTheirHandler) {
    // Bodies of the exact size, mostly zeros. The messages with an empty body matter too: nothing
    // is read for them, yet the observer must get a record that is not null.
    const std::vector<std::pair<int, std::string>> cases = {
        {501, std::string(10, '\0')},
        {518, std::string(1, '\0')},
        {216, std::string(24, '\0')},
        {215, std::string(12, '\0')},
        {221, std::string(4, '\0')},
        {368, ""},
        {1803, ""},
        {343, unhex("02 00 00")},
        {1826, unhex("01 00") + std::string(13, '\0')},
    };
    for (const auto& [id, body] : cases) {
        SCOPED_TRACE(id);
        g_seen.clear();
        deliver(id, body);
        ASSERT_EQ(g_seen.size(), 1u);
        EXPECT_TRUE(g_seen[0].decoded);
    }
}

TEST_F(Dispatch, IdsOfRequestsAndNestedRecordsReachNoModule) {
    // Nested-record ids, request ids, unused ids and ids past the 12 bits.
    for (int id : {201, 301, 317, 344, 369, 381, 502, 1804, 1805, 1825, 507, 203, 1808, 366, 0, 4095, -1}) {
        deliver(id, std::string(64, '\0'));
    }
    // A body that fails to decode would still leave an entry here, so an empty list means that no
    // module took any of these ids.
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(Dispatch, SameIdTwiceGetsTwoFreshRecords) {
    std::vector<std::string> notices;
    // The lambda below has to convert to a plain function pointer and so cannot capture anything.
    // A static pointer can be used without capturing, and it is set again on each run.
    static std::vector<std::string>* sink;
    sink = &notices;
    pk::setReceiveObserver([](int id, const void* r) {
        // The notice is a view, so it is copied into a string here while the delivered body still
        // exists.
        if (id == 330 && r) sink->emplace_back(static_cast<const pk::GS2U_GuildAfficheChanged*>(r)->notice);
    });
    pk::GS2U_GuildAfficheChanged a;
    a.notice = "first";
    deliver(330, encode(a));
    // The second body carries an empty notice; a reused record that was not reset would report
    // "first" again.
    deliver(330, encode(pk::GS2U_GuildAfficheChanged{}));
    EXPECT_EQ(notices, (std::vector<std::string>{"first", ""}));
}

}  // namespace
