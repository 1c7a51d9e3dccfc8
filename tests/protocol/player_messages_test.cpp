// Player-module messages from id 1200 on: requests go out as the exact frames the protocol
// fixes (through a real connection to a test server), and server messages with signed bytes,
// unaligned 64-bit fields, lists of message records, inline records and voice blocks decode
// from hand-written bytes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/Net/Net.h"
#include "protocol/Dispatch.h"
#include "protocol/ProtocolSupport.h"
#include "protocol/player.h"
#include "support/NetTestServer.h"

// Own names: the folder's sources are compiled together.
namespace protocol_player_messages_test {

namespace {

using testsupport::NetTestServer;

// Each int is narrowed to one char, so 0xFF or 0xFE becomes that raw byte. Appending by character
// also keeps zero bytes, where a C string would end.
std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
}

// Lowest byte first: le(0x01020304, 4) gives 04 03 02 01. A width below 8 drops the higher bytes
// of the value.
std::string le(uint64_t v, int width) {
    std::string s;
    for (int i = 0; i < width; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// The 64 KiB buffer is cut to the length the writer reports. A failed write marks the test as
// failed but does not stop it, so the caller still gets a string.
template <class R>
std::string encode(const R& r) {
    std::string buf(1 << 16, '\0');
    pk::Writer w(buf.data(), buf.data() + buf.size());
    EXPECT_TRUE(write(w, r));
    buf.resize(static_cast<size_t>(w.written()));
    return buf;
}

// The body is copied to a buffer of its exact size, so a read past its end leaves the allocation.
// Success needs the whole body consumed, not just the record filled. The copy is gone on return,
// so a record that keeps a pointer into the body, as the voice message does, must not be decoded
// through here.
template <class R>
bool decode(const std::string& body, R& r) {
    std::vector<char> exact(body.begin(), body.end());
    pk::Reader rd(exact.data(), static_cast<int>(exact.size()));
    return read(rd, r) && rd.offset() == static_cast<int>(exact.size());
}

// g_Net is shared by the tests, so the socket is closed before and after each one and no
// connection carries over.
class PlayerFrames : public ::testing::Test {
protected:
    void SetUp() override {
        g_Net.closeSocket();
        g_Net.setEncryptKey("");
        testsupport::setLoginAddress("127.0.0.1", 1);
    }
    void TearDown() override { g_Net.closeSocket(); }
};

TEST_F(PlayerFrames, RequestsGoOutAsTheirGoldenFrames) {
    struct Case {
        const char* what;
        std::function<bool()> send;
        int id;
        std::string body;
    };
    // Distinct bytes make the order visible: the id must leave as 8 7 6 5 4 3 2 1, followed by the
    // put-on byte.
    pk::RequestPlayerEquipPutOnNew putOn;
    putOn.itemId = 0x0102030405060708;
    putOn.putOn = 1;
    pk::RequestEquipDecompose decompose;  // only slot 1 filled: -1 in the other four
    decompose.itemId1 = 0x11;
    // -1 in a 64-bit slot is eight FF bytes, so the four unused slots give the 32 FF bytes
    // expected below.
    decompose.itemId2 = decompose.itemId3 = decompose.itemId4 = decompose.itemId5 = -1;
    pk::RequestEquipQualityUP quality;  // the 64-bit item id sits at odd offset 1
    quality.mode = 0;
    quality.itemId = static_cast<int64_t>(0x8877665544332211ULL);
    pk::U2GS_superChatMsg voice;
    const char recorded[] = {0x01, 0x02, 0x03};
    voice.chatType = 1, voice.senderId = 2, voice.receiverId = 3, voice.senderName = "a",
    voice.receiverName = "b";
    // The expected body is 34 bytes: 1 for the chat type, 8 + 8 for the ids, 3 + 3 for the names
    // with their two-byte lengths, 4 for the count, 3 of voice and 4 for the duration.
    voice.voiceDataLength = 3, voice.voiceData = recorded, voice.duration = 4;

    // The capturing lambdas refer to the records above, which must therefore outlive this table
    // and stay unchanged until the sends are done.
    const std::vector<Case> cases = {
        {"1201 put on", [&] { return putOn.Send(); }, 1201, bytes({8, 7, 6, 5, 4, 3, 2, 1, 1})},
        {"1242 one slot", [&] { return decompose.Send(); }, 1242, le(0x11, 8) + std::string(32, '\xFF')},
        {"1204 unaligned id", [&] { return quality.Send(); }, 1204,
         bytes({0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}) + std::string(32, '\0')},
        {"1549 empty body", [] { return pk::U2GS_OpenPetComb{}.Send(); }, 1549, ""},
        {"1573 empty body", [] { return pk::U2GS_RequestEnterTempleMap{}.Send(); }, 1573, ""},
        {"1552 three empty strings", [] { return pk::U2GS_PlatActiveCode{}.Send(); }, 1552,
         std::string(6, '\0')},
        {"1372 voice block", [&] { return voice.Send(); }, 1372,
         bytes({1}) + le(2, 8) + le(3, 8) + bytes({1, 0, 'a', 1, 0, 'b'}) + le(3, 4) + bytes({1, 2, 3}) +
             le(4, 4)},
    };

    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    // Stops at the first failed send, because frames are matched to cases by position and a
    // missing one would shift the rest.
    for (const Case& c : cases) ASSERT_TRUE(c.send()) << c.what;
    ASSERT_TRUE(server.waitForFrames(cases.size()));
    const auto frames = server.frames();
    ASSERT_EQ(frames.size(), cases.size());
    // A raw frame is a 4-byte length, a 2-byte command word and the body. Case 1201 has a 9-byte
    // body, so its frame is 15 bytes and starts 0F 00 00 00.
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const std::string& raw = frames[i].raw;
        ASSERT_EQ(raw.size(), 6 + cases[i].body.size());
        EXPECT_EQ(raw.substr(0, 4), le(raw.size(), 4));  // the length counts itself
        // The id is taken from the server's parsed frame because the command word also carries the
        // sequence counter in its top four bits.
        EXPECT_EQ(frames[i].id, cases[i].id);
        EXPECT_EQ(raw.substr(6), cases[i].body);
    }
}

TEST(PlayerRecords, ServerMessagesDecodeFromTheirBytes) {
    pk::EquipPutOpResult op;
    ASSERT_TRUE(decode(bytes({0, 9, 0xFF}), op));
    EXPECT_EQ(op.operation, 0);
    EXPECT_EQ(op.result, -1);  // 255 on the wire

    pk::EquipRefineBack refine;
    // The body is 19 bytes: 8 for the item id, 4 zero bytes, the type, five rolls and the bonus,
    // where 0xFE is -2 as a signed byte.
    ASSERT_TRUE(decode(le(0x0A0B0C0D0E0F1011ULL, 8) + le(0, 4) + bytes({3, 1, 2, 3, 4, 5, 0xFE}), refine));
    EXPECT_EQ(refine.itemId, 0x0A0B0C0D0E0F1011LL);
    EXPECT_EQ(refine.attrType, 3);
    EXPECT_EQ(refine.roll5, 5);
    EXPECT_EQ(refine.bonus, -2);

    pk::PetLoveChanged love;  // the 32-bit love at odd offset 9
    ASSERT_TRUE(decode(le(7, 8) + bytes({1}) + le(0x01020304, 4), love));
    EXPECT_EQ(love.love, 0x01020304);

    // Five spirits of 4 + 8 bytes: always a body of 60.
    pk::GS2U_PlayerSpirits spirits;
    EXPECT_EQ(encode(spirits).size(), 60u);
    std::string body;
    // Spirit i gets id i and experience 1000 * i, so a shift between entries would show in the
    // fifth one, checked below.
    for (int i = 1; i <= 5; ++i) body += le(i, 4) + le(1000ULL * i, 8);
    ASSERT_TRUE(decode(body, spirits));
    EXPECT_EQ(spirits.spiritId5, 5);
    EXPECT_EQ(spirits.spiritExp5, 5000);
    pk::GS2U_PlayerSpirits cut;
    EXPECT_FALSE(decode(body.substr(0, 59), cut));

    // A list whose elements are the message record 1391.
    pk::GS2U_donateLovesList loves;
    // Count 2, then per element three strings with two-byte lengths and a 32-bit time. The second
    // element is six zero bytes for its empty strings, then 6.
    ASSERT_TRUE(decode(bytes({2, 0, 1, 0, 'i', 1, 0, 'o', 2, 0, 'n', 'm', 5, 0, 0, 0,  //
                              0, 0, 0, 0, 0,   0, 6, 0,   0, 0}),
                       loves));
    ASSERT_EQ(loves.loveList.size(), 2u);
    EXPECT_EQ(loves.loveList[0].iconAddress, "i");
    EXPECT_EQ(loves.loveList[0].senderName, "nm");
    EXPECT_EQ(loves.loveList[0].sendTime, 5);
    EXPECT_EQ(loves.loveList[1], (pk::donateLoves{"", "", "", 6}));
    pk::donateLoves alone;
    ASSERT_TRUE(decode(encode(loves.loveList[0]), alone));  // also a message of its own
    EXPECT_EQ(alone, loves.loveList[0]);

    // Inline records of the colourful event after three lists.
    pk::GS2U_Colorful colorful;
    colorful.exchanges.resize(1);
    colorful.exchanges[0].gold = 0x0102;
    colorful.give.number = 3;
    colorful.tuanGou.number = 4;
    colorful.info.giveState = 5;
    const std::string c = encode(colorful);
    // 3 counts + one exchange (14) + give (14) + group buy (12) + info (12)
    ASSERT_EQ(c.size(), 6u + 14 + 14 + 12 + 12);
    // The three counts sit at offsets 0, 2 and 4. The first two lists are empty, so the count of
    // the single exchange is the third.
    EXPECT_EQ(c.substr(4, 2), bytes({1, 0}));
    EXPECT_EQ(c.back(), 5);
    pk::GS2U_Colorful back;
    ASSERT_TRUE(decode(c, back));
    EXPECT_EQ(back, colorful);
}

TEST(PlayerRecords, FirstHalfRecordsCarriedHereHaveTheirSizes) {
    struct Case {
        const char* what;
        size_t bytes;
        size_t expected;
    };
    const std::vector<Case> cases = {
        {"itemInfo", encode(pk::itemInfo{}).size(), 7},
        {"CharPropertyData", encode(pk::CharPropertyData{}).size(), 5},
        {"RequestGetItem", encode(pk::RequestGetItem{}).size(), 8},
        {"Clothes", encode(pk::Clothes{}).size(), 20},
        {"Wings", encode(pk::Wings{}).size(), 29},
        {"wheel", encode(pk::wheel{}).size(), 22},
        {"PlayerSkillInitData", encode(pk::PlayerSkillInitData{}).size(), 12},
        {"MyCopyMapCDInfo", encode(pk::MyCopyMapCDInfo{}).size(), 6},
        {"ObjectBuff", encode(pk::ObjectBuff{}).size(), 7},
        {"PosInfo", encode(pk::PosInfo{}).size(), 4},
        {"SigninConfig", encode(pk::SigninConfig{}).size(), 13},
    };
    for (const Case& c : cases) EXPECT_EQ(c.bytes, c.expected) << c.what;
}

// The observer lambda below captures nothing, so it hands its findings to the test through these
// variables.
std::string g_voiceBytes;
const char* g_voiceAt = nullptr;
int g_voiceClaims = 0;

TEST(PlayerRecords, VoiceBlockPointsIntoTheReceivedBodyAndIsCheckedAgainstItsEnd) {
    const std::string voice = bytes({0xAA, 0xBB, 0xCC, 0xDD});
    const std::string body = le(99, 8) + bytes({0}) + le(voice.size(), 4) + voice;
    g_voiceClaims = 0;
    pk::setReceiveObserver([](int id, const void* r) {
        if (id != pk::msgid::GS2U_result_VoiceMsg) return;
        ++g_voiceClaims;
        // Reset before the null check, so a message dropped as malformed leaves a null pointer
        // behind instead of the previous message's.
        g_voiceAt = nullptr;
        g_voiceBytes.clear();
        if (!r) return;
        const auto* m = static_cast<const pk::GS2U_result_VoiceMsg*>(r);
        g_voiceAt = m->voiceData;
        g_voiceBytes.assign(m->voiceData, static_cast<size_t>(m->voiceDataLength));
    });
    std::vector<char> exact(body.begin(), body.end());
    pk::dispatchToModules(1371, exact.data(), static_cast<int>(exact.size()));
    EXPECT_EQ(g_voiceClaims, 1);
    EXPECT_EQ(g_voiceBytes, voice);
    // The block starts after the 8-byte id, one byte and the 4-byte count: 8 + 1 + 4 = 13.
    EXPECT_EQ(g_voiceAt, exact.data() + 13);  // nothing copied

    // A count past the end of the body, or a negative one, drops the message.
    for (const std::string& bad :
         {le(99, 8) + bytes({0}) + le(5, 4) + voice, le(99, 8) + bytes({0}) + le(0xFFFFFFFF, 4) + voice}) {
        // The first body claims 5 bytes with 4 left; the second count reads as -1. Both still
        // reach the observer once, with a null record.
        std::vector<char> b(bad.begin(), bad.end());
        g_voiceClaims = 0;
        pk::dispatchToModules(1371, b.data(), static_cast<int>(b.size()));
        EXPECT_EQ(g_voiceClaims, 1);
        EXPECT_EQ(g_voiceAt, nullptr);
    }
    pk::setReceiveObserver(nullptr);
}

TEST(PlayerRecords, RequestWithABlockButNoBytesIsRefused) {
    pk::U2GS_superChatMsg voice;
    voice.voiceDataLength = 10;  // and no data
    // The fixed fields and the 10 claimed bytes come to 39, so the refusal cannot come from lack
    // of room.
    std::string buf(256, '\0');
    pk::Writer w(buf.data(), buf.data() + buf.size());
    EXPECT_FALSE(pk::WriteU2GS_superChatMsg(w, voice));
    g_Net.closeSocket();
    EXPECT_FALSE(voice.Send());
}

}  // namespace

}  // namespace protocol_player_messages_test
