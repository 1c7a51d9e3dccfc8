// The connection against a real server on 127.0.0.1: counters, scrambling, compressed and
// split frames, the frame skip, bad streams and lost peers.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "common/ClientSetup.h"
#include "common/Net/Net.h"
#include "common/base/Log.h"
#include "common/services/LogLines.h"
#include "protocol/Protocol.h"
#include "protocol/ProtocolSupport.h"
#include "support/NetTestServer.h"
#include "support/TempDir.h"
#include "update/updateGlobal.h"

using testsupport::NetTestServer;
using testsupport::pumpFor;
using testsupport::pumpUntil;
using testsupport::setLoginAddress;

namespace {

struct Got {
    int id;
    std::string notice;  // for 330
};
std::vector<Got> g_got;
int g_recvErrors = 0;
int g_skipOn = -1;  // a message id whose arrival asks for frame skips
int g_skipCount = 0;
std::string g_reconnectHost;
int g_reconnectOn = -1, g_reconnectPort = 0;

void observe(int id, const void* record) {
    if (!record) return;
    Got g{id, {}};
    if (id == pk::msgid::GS2U_GuildAfficheChanged)
        g.notice = static_cast<const pk::GS2U_GuildAfficheChanged*>(record)->notice;
    g_got.push_back(g);
    if (id == g_skipOn)
        for (int i = 0; i < g_skipCount; ++i) g_Net.skipOneFrame();
    if (id == g_reconnectOn) g_Net.connect(g_reconnectHost, g_reconnectPort);
}

std::vector<int> ids() {
    std::vector<int> v;
    for (const Got& g : g_got) v.push_back(g.id);
    return v;
}

std::string notice(const std::string& text, int seq = 0) {
    pk::GS2U_GuildAfficheChanged m;
    m.notice = text;
    return NetTestServer::frameOf(m, seq);
}

class Connection : public ::testing::Test {
protected:
    void SetUp() override {
        g_got.clear();
        g_recvErrors = 0;
        g_skipOn = g_reconnectOn = -1;
        g_Net.closeSocket();
        g_Net.setEncryptKey("");
        g_Net.waitUntilReceived(-1);
        g_Net.clearFrameSkipCounter();
        g_Net.setSocketRecvError([] { ++g_recvErrors; });
        setLoginAddress("127.0.0.1", 1);  // no test server is the login server unless a test says so
        pk::setReceiveObserver(&observe);
    }
    void TearDown() override {
        pk::setReceiveObserver(nullptr);
        g_Net.setSocketRecvError(nullptr);
        g_Net.closeSocket();
        g_Net.setEncryptKey("");
    }
    // Sends a frame built in the send buffer, as every Send does.
    static void sendRaw(int id, const std::string& body) {
        std::lock_guard<std::mutex> lock(g_Net.sendLock());
        std::string f = NetTestServer::frame(id, body);
        std::memcpy(g_Net.m_GlobalMsgBuffer, f.data(), f.size());
        g_Net.sendData(g_Net.m_GlobalMsgBuffer, static_cast<int>(f.size()));
    }
};

TEST_F(Connection, SendCountersNumberFramesButNotHeartbeats) {
    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    pk::U2LS_RequestGameServerList req;
    ASSERT_TRUE(req.Send());
    sendRaw(Net::kHeartBeatId, "");
    for (int i = 0; i < 15; ++i) req.Send();  // frames 2..16
    sendRaw(Net::kHeartBeatId, "");
    req.Send();  // the 17th numbered frame
    ASSERT_TRUE(server.waitForFrames(19));
    auto frames = server.frames();
    // The first frame, byte for byte: length 10, id 507 with counter 0, reserved 0.
    EXPECT_EQ(frames[0].raw, std::string("\x0A\x00\x00\x00\xFB\x01\x00\x00\x00\x00", 10));
    std::vector<int> seqs, hb;
    for (const auto& f : frames) (f.id == Net::kHeartBeatId ? hb : seqs).push_back(f.seq);
    ASSERT_EQ(seqs.size(), 17u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(seqs[i], i);
    EXPECT_EQ(seqs[16], 0);  // wrapped after 15
    EXPECT_EQ(hb, (std::vector<int>{0, 0}));
    EXPECT_EQ(frames[1].id, Net::kHeartBeatId);
    EXPECT_EQ(frames[2].seq, 1);  // the heartbeat took no number

    // A request of exactly 1 MB goes out whole with the next number; one byte more does not fit
    // the send buffer, is refused and takes no number. 31 ids of 32,767 bytes and one more make
    // 6 + 2 + 31 * 32,769 + 2 + n bytes.
    const struct {
        size_t lastId;
        bool sent;
    } sizes[] = {{32727, true}, {32728, false}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.lastId);
        pk::U2GS_getKakaoRank big;
        big.friends.assign(31, pk::KakaoUserID{std::string(32767, 'f')});
        big.friends.push_back(pk::KakaoUserID{std::string(c.lastId, 'l')});
        EXPECT_EQ(big.Send(), c.sent);
    }
    req.Send();
    ASSERT_TRUE(server.waitForFrames(21));
    frames = server.frames();
    EXPECT_EQ(frames[19].raw.size(), static_cast<size_t>(Net::kBufferSize));
    EXPECT_EQ(frames[19].seq, 1);
    EXPECT_EQ(frames[20].id, pk::msgid::U2LS_RequestGameServerList);
    EXPECT_EQ(frames[20].seq, 2);
    pk::U2GS_getKakaoRank got;
    ASSERT_TRUE(NetTestServer::decode(frames[19], got));
    ASSERT_EQ(got.friends.size(), 32u);
    EXPECT_EQ(got.friends[31].kakaoUserId, std::string(32727, 'l'));
}

TEST_F(Connection, GameServerFramesAreScrambledOnlyOnceTheKeyArrivedLoginFramesNever) {
    NetTestServer login, game;
    setLoginAddress("127.0.0.1", login.port());
    const std::string key = "k\x01\xFFy";
    pk::U2LS_RequestSelGameServer choose;
    choose.serverId = "0123456789";

    // Game server before any key: plain.
    ASSERT_TRUE(g_Net.connect("127.0.0.1", game.port()));
    choose.Send();
    ASSERT_TRUE(game.waitForFrames(1));
    EXPECT_EQ(game.frames()[0].raw, NetTestServer::frameOf(choose));

    // The login server sends the key; its own traffic stays plain.
    g_Net.closeSocket();
    ASSERT_TRUE(g_Net.connect("127.0.0.1", login.port()));
    pk::LS2U_EncryptKey k;
    k.key = key;
    login.send(NetTestServer::frameOf(k));
    ASSERT_TRUE(pumpUntil([] { return g_Net.hasEncryptKey(); }));
    EXPECT_FALSE(g_Net.scrambling());
    choose.Send();
    ASSERT_TRUE(login.waitForFrames(1));
    EXPECT_EQ(login.frames()[0].raw, NetTestServer::frameOf(choose));

    // The game server, now with the key: both directions scrambled from byte 6.
    g_Net.closeSocket();
    game.setKey(key);
    ASSERT_TRUE(g_Net.connect("127.0.0.1", game.port()));
    EXPECT_TRUE(g_Net.scrambling());
    choose.Send();
    ASSERT_TRUE(game.waitForFrames(2));
    const auto f = game.frames()[1];
    const std::string plain = NetTestServer::frameOf(choose);
    EXPECT_EQ(f.raw, NetTestServer::scramble(plain, key));
    EXPECT_EQ(f.raw.substr(0, 6), plain.substr(0, 6));
    EXPECT_NE(f.raw.substr(6), plain.substr(6));
    EXPECT_EQ(f.plain, plain);

    g_got.clear();
    game.send(NetTestServer::scramble(notice("scrambled notice"), key));
    ASSERT_TRUE(pumpUntil([] { return !g_got.empty(); }));
    EXPECT_EQ(g_got[0].notice, "scrambled notice");
}

TEST_F(Connection, CompressedFrameDispatchesItsInnerFramesInOrderWithTheirOwnNumbers) {
    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    const std::string inner =
        notice("a", 0) + NetTestServer::frameOf(pk::GS2U_GuildBossUI{}, 1) + notice("b", 2);
    server.send(NetTestServer::compressed(inner) + notice("c", 3));
    ASSERT_TRUE(pumpUntil([] { return g_got.size() == 4; }));
    EXPECT_EQ(ids(), (std::vector<int>{330, 368, 330, 330}));
    EXPECT_EQ(g_got[0].notice + g_got[2].notice + g_got[3].notice, "abc");
    EXPECT_EQ(g_Net.m_nNextRecvPackCount, 4);  // the compressed frame took no number
}

// A compressed frame that ends what was read: what its inner frames leave (half a frame, or the
// frames a skip holds back) stays pending and comes first with the bytes that follow.
TEST_F(Connection, WhatACompressedFrameLeavesComesBeforeTheNextBytes) {
    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    const std::string c = notice("cccc", 2);
    server.send(NetTestServer::compressed(notice("a", 0) + notice("b", 1) + c.substr(0, 9)));
    ASSERT_TRUE(pumpUntil([] { return g_got.size() == 2; }));
    EXPECT_EQ(g_Net.pendingBytes(), 9u);
    server.send(c.substr(9) + notice("d", 3));
    ASSERT_TRUE(pumpUntil([] { return g_got.size() == 4; }));

    g_skipOn = 368;
    g_skipCount = 1;
    server.send(NetTestServer::compressed(NetTestServer::frameOf(pk::GS2U_GuildBossUI{}, 4) + notice("e", 5) +
                                          notice("f", 6)));
    ASSERT_TRUE(pumpUntil([] { return g_got.size() == 5; }));
    g_skipOn = -1;
    server.send(NetTestServer::compressed(notice("g", 7)));
    ASSERT_TRUE(pumpUntil([] { return g_got.size() == 8; }));
    std::string order;
    for (const Got& g : g_got) order += g.id == 330 ? g.notice : "-";
    EXPECT_EQ(order, "abccccd-efg");
    EXPECT_EQ(g_Net.pendingBytes(), 0u);
    EXPECT_EQ(g_recvErrors, 0);
}

TEST_F(Connection, CompressedFramesWithScramblingInflateThenUnscrambleEachInnerFrame) {
    NetTestServer login, game;
    setLoginAddress("127.0.0.1", login.port());
    g_Net.setEncryptKey("xyz");
    ASSERT_TRUE(g_Net.connect("127.0.0.1", game.port()));
    const std::string inner =
        NetTestServer::scramble(notice("one", 0), "xyz") + NetTestServer::scramble(notice("two", 1), "xyz");
    game.send(NetTestServer::compressed(inner));
    ASSERT_TRUE(pumpUntil([] { return g_got.size() == 2; }));
    EXPECT_EQ(g_got[0].notice, "one");
    EXPECT_EQ(g_got[1].notice, "two");
}

// Bodies start at every offset of a cache line and end anywhere, some longer than one repeat
// of the key's pattern; keys of several lengths, one longer than the pattern. The lengths
// include keys that repeat whole within 1 to 8 vectors of 32 bytes (1, 64, 3, 128, 40, 192, 7,
// 256; 20, 24) and keys that do not (17, 5003); their bytes differ, so a pattern out of step
// shows.
TEST_F(Connection, ScrambledFramesOfAnyLengthAndPlacementArriveWhole) {
    NetTestServer login, game;
    setLoginAddress("127.0.0.1", login.port());
    const auto distinct = [](size_t n) {
        std::string k(n, ' ');
        for (size_t i = 0; i < n; ++i) k[i] = static_cast<char>(33 + (i * 37) % 223);
        return k;
    };
    int round = 0;
    for (const std::string& key :
         {std::string("k"), std::string("b3nch-k3y-0123456789"), std::string(64, 'K'), distinct(64),
          distinct(3), distinct(128), distinct(40), distinct(192), distinct(7), distinct(24), distinct(256),
          distinct(17), std::string(5000, 'Q') + "end"}) {
        SCOPED_TRACE(key.size());
        g_Net.closeSocket();
        g_Net.setEncryptKey(key);
        ASSERT_TRUE(g_Net.connect("127.0.0.1", game.port()));
        // The server writes to the client it accepted last: wait until that is this connection.
        ++round;
        ASSERT_TRUE(pumpUntil([&] { return game.connections() == round; }));
        g_got.clear();
        std::vector<std::string> sent;
        std::string stream;
        for (int i = 0; i < 80; ++i) {
            const size_t n = i < 70 ? static_cast<size_t>(i * 3) : static_cast<size_t>(4000 + i * 97);
            std::string text(n, ' ');
            for (size_t k = 0; k < n; ++k)
                text[k] = static_cast<char>('a' + (k * 7 + static_cast<size_t>(i)) % 26);
            sent.push_back(text);
            stream += NetTestServer::scramble(notice(text, i & 15), key);
        }
        // The largest frame there is, 1 MB: its body fills the scratch buffer to the end.
        sent.push_back("largest");
        stream +=
            NetTestServer::scramble(NetTestServer::padded(notice("largest", 80 & 15), Net::kBufferSize), key);
        game.send(stream);
        ASSERT_TRUE(pumpUntil([] { return g_got.size() == 81; }));
        for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(g_got[i].notice, sent[i]) << i;
    }
}

TEST_F(Connection, FrameSplitOverManyReadsIsHandledOnceComplete) {
    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    // A frame of 3000 bytes, and one of exactly 1 MB, the largest there is (one byte more is
    // refused: BadStreamsCloseTheConnectionAndRunTheCallback).
    const struct {
        std::string text, frame;
    } bigs[] = {
        {std::string(3000, 'q'), notice(std::string(3000, 'q'))},
        {"edge", NetTestServer::padded(notice("edge"), Net::kBufferSize)},
    };
    for (const auto& big : bigs) {
        SCOPED_TRACE(big.frame.size());
        g_got.clear();
        g_Net.m_nNextRecvPackCount = 0;
        server.send(big.frame.substr(0, big.frame.size() - 1));
        ASSERT_TRUE(pumpUntil([&] { return g_Net.pendingBytes() == big.frame.size() - 1; }));
        EXPECT_TRUE(g_got.empty());
        server.send(big.frame.substr(big.frame.size() - 1));
        ASSERT_TRUE(pumpUntil([] { return g_got.size() == 1; }));
        EXPECT_EQ(g_got[0].notice, big.text);
        EXPECT_EQ(g_Net.pendingBytes(), 0u);
    }
    EXPECT_EQ(g_recvErrors, 0);

    // Several frames dribbled in 5-byte pieces, a compressed one among them, come out in order.
    std::string stream;
    for (int i = 0; i < 6; ++i) stream += notice(std::to_string(i), (1 + i) & 15);
    stream += NetTestServer::compressed(notice("z", 7));
    server.sendInPieces(stream, 5, 0);
    ASSERT_TRUE(pumpUntil([] { return g_got.size() == 8; }));
    std::string order;
    for (size_t i = 1; i < g_got.size(); ++i) order += g_got[i].notice;
    EXPECT_EQ(order, "012345z");
}

TEST_F(Connection, FrameSkipHoldsTheFollowingFramesForThatManyMainLoopFrames) {
    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    g_skipOn = 368;
    g_skipCount = 2;
    server.send(NetTestServer::frameOf(pk::GS2U_GuildBossUI{}, 0) + notice("held1", 1) + notice("held2", 2));
    ASSERT_TRUE(pumpUntil([] { return !g_got.empty(); }));
    EXPECT_EQ(ids(), (std::vector<int>{368}));  // the frames after it stay pending, not lost
    EXPECT_EQ(g_Net.frameSkipCount(), 2);
    g_Net.update();
    EXPECT_EQ(g_Net.frameSkipCount(), 1);
    g_Net.update();
    EXPECT_EQ(g_Net.frameSkipCount(), 0);
    EXPECT_EQ(g_got.size(), 1u);
    g_Net.update();  // the third main-loop frame handles what was held
    EXPECT_EQ(ids(), (std::vector<int>{368, 330, 330}));
    EXPECT_EQ(g_got[2].notice, "held2");
}

TEST_F(Connection, SkipClearedInsideTheSameHandlingLetsTheNextFramesThrough) {
    static bool clearToo;
    pk::setReceiveObserver([](int id, const void* r) {
        observe(id, r);
        if (id == 368) {
            g_Net.skipOneFrame();
            if (clearToo) g_Net.clearFrameSkipCounter();
        }
    });
    const std::string stream = NetTestServer::frameOf(pk::GS2U_GuildBossUI{}, 0) + notice("next", 1);
    clearToo = true;
    EXPECT_TRUE(g_Net.DealData(stream.data(), static_cast<int>(stream.size())));
    EXPECT_EQ(ids(), (std::vector<int>{368, 330}));

    g_got.clear();
    clearToo = false;
    g_Net.m_nNextRecvPackCount = 0;
    EXPECT_FALSE(g_Net.DealData(stream.data(), static_cast<int>(stream.size())));
    EXPECT_EQ(ids(), (std::vector<int>{368}));
    EXPECT_EQ(g_Net.pendingBytes(), notice("next", 1).size());
    g_Net.clearFrameSkipCounter();
    EXPECT_TRUE(g_Net.DealData(nullptr, 0));
    EXPECT_EQ(ids(), (std::vector<int>{368, 330}));
}

TEST_F(Connection, FrameOfSixBytesIsAMessageOfItsIdAlone) {
    const std::string f = NetTestServer::frameOf(pk::GMRefreshAllTask{});
    ASSERT_EQ(f.size(), 6u);
    EXPECT_TRUE(g_Net.DealData(f.data(), 6));
    EXPECT_EQ(ids(), (std::vector<int>{1803}));
}

TEST_F(Connection, MismatchedReceiveNumbersAreDispatchedAndTheExpectationAdvancesByOne) {
    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    server.send(notice("a", 0) + notice("b", 5) + notice("c", 9));
    ASSERT_TRUE(pumpUntil([] { return g_got.size() == 3; }));
    EXPECT_EQ(g_Net.m_nNextRecvPackCount, 3);
}

// A server that skips one number puts every later frame out of step: each is logged, and each
// is still dispatched.
TEST_F(Connection, AfterASkippedNumberEveryFrameIsLoggedAsAMismatch) {
    testsupport::TempDir dir;
    updateGlobal::getInstance()->set_sdCardPath_android(dir.path());
    Log* log = Log::GetInstance();
    ASSERT_EQ(log->createLogFile(), 1);
    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    constexpr int kFrames = 200;
    std::string stream = notice("0", 0);
    for (int i = 1; i < kFrames; ++i) stream += notice(std::to_string(i), (i + 1) & 15);  // 1 is skipped
    server.send(stream);
    ASSERT_TRUE(pumpUntil([] { return g_got.size() == kFrames; }));
    log->closeLogFile();
    std::string text;
    if (FILE* f = fopen(log->path(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        fclose(f);
    }
    int lines = 0;
    for (size_t at = text.find("nRecvPackCount["); at != std::string::npos;
         at = text.find("nRecvPackCount[", at + 1))
        ++lines;
    EXPECT_EQ(lines, kFrames - 1);
    EXPECT_NE(text.find("nCmd:" + std::to_string(pk::msgid::GS2U_GuildAfficheChanged) +
                        " nRecvPackCount[2] != m_nNextRecvPackCount[1]"),
              std::string::npos);
}

// The checksum of every inflated frame is taken 32 bytes a step: lengths around the steps and
// the reductions all check out.
TEST_F(Connection, CompressedFramesOfManySizesArriveWhole) {
    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    // Notice lengths (a string holds at most 32767 bytes); the frame adds 8.
    const size_t sizes[] = {1, 23, 24, 25, 26, 55, 56, 57, 5527, 5528, 5529, 11063, 32000};
    int seq = 0;
    for (size_t n : sizes) {
        std::string text(n, ' ');
        for (size_t i = 0; i < n; ++i) text[i] = static_cast<char>(255 - (i * 7) % 251);
        g_got.clear();
        server.send(NetTestServer::compressed(notice(text, seq++ & 15)));
        ASSERT_TRUE(pumpUntil([] { return g_got.size() == 1; })) << n;
        EXPECT_EQ(g_got[0].notice, text) << n;
    }
    g_got.clear();
    std::string inner;
    for (int i = 0; i < 3; ++i) inner += notice(std::string(25000, static_cast<char>('a' + i)), seq++ & 15);
    server.send(NetTestServer::compressed(inner));
    ASSERT_TRUE(pumpUntil([] { return g_got.size() == 3; }));
    EXPECT_EQ(g_got[2].notice, std::string(25000, 'c'));

    // At the bounds (one past each is refused: BadStreamsCloseTheConnectionAndRunTheCallback): a
    // compressed frame of exactly 1,048,572 bytes (16 stored blocks: 12 + 1,048,480 + 80), and
    // frames that inflate to exactly 1 MB, one frame or two.
    const struct {
        const char* what;
        std::string bytes;
        size_t frames;
        std::string notices;  // of its inner frames, in order
    } edges[] = {
        {"compressed frame of exactly 1,048,572 bytes",
         NetTestServer::compressedStored(NetTestServer::padded(notice("longest", 0), 1048480)), 1, "longest"},
        {"inflates to exactly 1 MB",
         NetTestServer::compressed(NetTestServer::padded(notice("one", 0), Net::kBufferSize)), 1, "one"},
        {"inflates to exactly 1 MB in two frames",
         NetTestServer::compressed(NetTestServer::padded(notice("two", 0), Net::kBufferSize - 9) +
                                   notice("!", 1)),
         2, "two!"},
    };
    ASSERT_EQ(edges[0].bytes.size(), static_cast<size_t>(Net::kMaxCompressedLength));
    for (const auto& e : edges) {
        SCOPED_TRACE(e.what);
        g_got.clear();
        g_Net.m_nNextRecvPackCount = 0;
        server.send(e.bytes);
        ASSERT_TRUE(pumpUntil([&] { return g_got.size() == e.frames || g_recvErrors > 0; }));
        std::string got;
        for (const Got& g : g_got) got += g.notice;
        EXPECT_EQ(got, e.notices);
    }
    EXPECT_TRUE(g_Net.IsConnected());
    EXPECT_EQ(g_recvErrors, 0);
}

TEST_F(Connection, BadStreamsCloseTheConnectionAndRunTheCallback) {
    auto lengthWord = [](uint32_t len) {
        std::string s(6, '\0');
        std::memcpy(s.data(), &len, 4);
        return s;
    };
    std::string garbage = NetTestServer::frame(0, "not a zlib stream");
    uint32_t glen = static_cast<uint32_t>(garbage.size()) | 0x80000000u;
    std::memcpy(garbage.data(), &glen, 4);
    // A good compressed frame with its zlib wrapper spoilt: header bytes at 6 and 7, the
    // big-endian Adler-32 in its last four bytes.
    const std::string good = NetTestServer::compressed(notice(std::string(100, 'n')));
    auto spoilt = [&](size_t at, unsigned char x) {
        std::string s = good;
        s[at] = static_cast<char>(s[at] ^ x);
        return s;
    };
    std::string cut = good.substr(0, good.size() - 2);
    const uint32_t cutLen = static_cast<uint32_t>(cut.size()) | 0x80000000u;
    std::memcpy(cut.data(), &cutLen, 4);
    std::string dictionary = good;
    dictionary[7] = static_cast<char>(0x20);  // FDICT, with a check that still divides by 31
    while (((static_cast<unsigned char>(dictionary[6]) << 8) | static_cast<unsigned char>(dictionary[7])) %
           31)
        dictionary[7] = static_cast<char>(dictionary[7] + 1);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"checksum wrong", spoilt(good.size() - 1, 1)},
        {"checksum cut short", cut},
        {"header check wrong", spoilt(7, 1)},
        {"method not deflate", spoilt(6, 0x01)},
        {"preset dictionary", dictionary},
        {"length below 6", lengthWord(5)},
        {"length 0", lengthWord(0)},
        {"length above 1 MB", lengthWord(1048577)},
        {"compressed shorter than 6", lengthWord(0x80000005u)},
        {"compressed over 1048572, before its bytes arrive", lengthWord(0x80000000u | 1048573u)},
        {"nested compression", NetTestServer::compressed(NetTestServer::compressed(notice("x")))},
        {"inflate fails", garbage},
        {"inflates past 1 MB",
         NetTestServer::compressed(notice(std::string(30000, 'a')) + std::string(1100000, '\0'), 9)},
        // One byte past the largest frames that arrive whole (FrameSplitOverManyReadsIsHandledOnceComplete,
        // CompressedFramesOfManySizesArriveWhole).
        {"plain frame of 1,048,577 bytes, whole", NetTestServer::padded(notice("x"), Net::kBufferSize + 1)},
        {"compressed frame of 1,048,573 bytes, whole",
         NetTestServer::compressedStored(NetTestServer::padded(notice("x"), 1048481))},
        {"inflates to one byte past 1 MB",
         NetTestServer::compressed(NetTestServer::padded(notice("x"), Net::kBufferSize - 8) + notice("!"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NetTestServer server;
        g_recvErrors = 0;
        g_got.clear();
        ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
        server.send(notice("before") + c.bytes);
        ASSERT_TRUE(pumpUntil([] { return g_recvErrors > 0; }));
        EXPECT_FALSE(g_Net.IsConnected());
        EXPECT_EQ(g_recvErrors, 1);
        EXPECT_EQ(ids(), (std::vector<int>{330}));
        EXPECT_EQ(g_Net.pendingBytes(), 0u);
    }
}

TEST_F(Connection, PeerClosingIsALostConnectionAndSendingAfterItDoesNotKillTheProcess) {
    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    server.dropClient();
    pk::U2GS_RequestGuildQuit quit;
    for (int i = 0; i < 50; ++i) quit.Send();  // would raise SIGPIPE without care
    ASSERT_TRUE(pumpUntil([] { return g_recvErrors > 0; }));
    EXPECT_FALSE(g_Net.IsConnected());
    const int counter = g_Net.sendCounter();
    quit.Send();  // no descriptor: dropped, counter unchanged
    EXPECT_EQ(g_Net.sendCounter(), counter);
}

TEST_F(Connection, FailedConnectsKeepTheSocketAndRecordTheAddressTried) {
    int closedPort;
    {
        NetTestServer gone;
        closedPort = gone.port();
    }
    EXPECT_FALSE(g_Net.connect("127.0.0.1", closedPort));
    EXPECT_FALSE(g_Net.IsConnected());
    EXPECT_EQ(g_Net.currentPort(), closedPort);
    EXPECT_FALSE(g_Net.connect("no-such-host.invalid", 4000));
    EXPECT_EQ(g_Net.currentHost(), "no-such-host.invalid");
    EXPECT_EQ(g_Net.currentPort(), 4000);
    g_Net.update();  // nothing to read, nothing reported
    EXPECT_EQ(g_recvErrors, 0);
    NetTestServer server;
    EXPECT_TRUE(g_Net.connect("127.0.0.1", server.port()));  // the next attempt goes on the same socket
    // A port that does not fit 16 bits is refused, not cut down to the listening one.
    g_Net.closeSocket();
    EXPECT_FALSE(g_Net.connect("127.0.0.1", server.port() + 65536));
    EXPECT_FALSE(g_Net.IsConnected());
    EXPECT_FALSE(g_Net.connect("127.0.0.1", -65536 + server.port()));
}

// The connection's socket is a blocking one with no send or receive time-out of ours: a send
// waits until the system takes the bytes.
TEST_F(Connection, TheSocketBlocksWithoutATimeOutOfItsOwn) {
    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClient());
    // The client's end is the descriptor whose peer is the server's port.
    int fd = -1;
    for (int candidate = 0; candidate < 1024 && fd < 0; ++candidate) {
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        if (getpeername(candidate, reinterpret_cast<sockaddr*>(&peer), &len) == 0 &&
            peer.sin_family == AF_INET && ntohs(peer.sin_port) == server.port())
            fd = candidate;
    }
    ASSERT_GE(fd, 0);
    EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    for (int option : {SO_SNDTIMEO, SO_RCVTIMEO}) {
        timeval tv{1, 1};
        socklen_t len = sizeof tv;
        ASSERT_EQ(getsockopt(fd, SOL_SOCKET, option, &tv, &len), 0) << option;
        EXPECT_EQ(tv.tv_sec, 0) << option;
        EXPECT_EQ(tv.tv_usec, 0) << option;
    }
}

TEST_F(Connection, ANewConnectionStartsAfresh) {
    NetTestServer a, b;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", a.port()));
    pk::U2GS_RequestGuildQuit quit;
    quit.Send();
    quit.Send();
    a.send(notice("x", 0) + notice("partial").substr(0, 9));
    ASSERT_TRUE(pumpUntil([] { return g_got.size() == 1 && g_Net.pendingBytes() == 9; }));
    g_Net.skipOneFrame();
    g_Net.waitUntilReceived(756);
    ASSERT_TRUE(g_Net.connect("127.0.0.1", b.port()));
    EXPECT_EQ(g_Net.sendCounter(), 0);
    EXPECT_EQ(g_Net.m_nNextRecvPackCount, 0);
    EXPECT_EQ(g_Net.pendingBytes(), 0u);
    EXPECT_EQ(g_Net.frameSkipCount(), 0);
    EXPECT_FALSE(g_Net.needWait());
    b.send(notice("fresh", 0));
    ASSERT_TRUE(pumpUntil([] { return g_got.size() == 2; }));
    EXPECT_EQ(g_got[1].notice, "fresh");
}

TEST_F(Connection, HandlerThatConnectsAnewDropsTheOldConnectionsRemainingFrames) {
    NetTestServer a, b;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", a.port()));
    g_reconnectOn = 368;
    g_reconnectHost = "127.0.0.1";
    g_reconnectPort = b.port();
    std::string burst = NetTestServer::frameOf(pk::GS2U_GuildBossUI{}, 0);
    for (int i = 0; i < 20; ++i) burst += notice("old", (1 + i) & 15);
    a.send(burst);
    ASSERT_TRUE(pumpUntil([] { return !g_got.empty(); }));
    pumpFor(20);
    EXPECT_EQ(ids(), (std::vector<int>{368}));
    EXPECT_EQ(g_Net.currentPort(), b.port());
    b.send(notice("new", 0));
    ASSERT_TRUE(pumpUntil([] { return g_got.size() == 2; }));
    EXPECT_EQ(g_got[1].notice, "new");
}

TEST_F(Connection, HeartbeatThreadAndMainThreadNeverInterleaveTheirFrames) {
    NetTestServer server;
    ASSERT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    std::atomic<bool> stop{false};
    std::atomic<int> beats{0};
    std::thread heartbeat([&] {
        while (!stop) {
            std::lock_guard<std::mutex> lock(g_Net.sendLock());
            std::string f = NetTestServer::frame(Net::kHeartBeatId, std::string(3000, 'h'));
            std::memcpy(g_Net.m_GlobalMsgBuffer, f.data(), f.size());
            g_Net.sendData(g_Net.m_GlobalMsgBuffer, static_cast<int>(f.size()));
            ++beats;
        }
    });
    pk::U2GS_RequestChangeGuildAffiche req;
    req.notice.assign(5000, 'm');
    const int sends = 400;
    for (int i = 0; i < sends; ++i) req.Send();
    stop = true;
    heartbeat.join();
    ASSERT_TRUE(server.waitForFrames(static_cast<size_t>(sends + beats)));
    int numbered = 0;
    for (const auto& f : server.frames()) {
        if (f.id == Net::kHeartBeatId) {
            EXPECT_EQ(f.body, std::string(3000, 'h'));
            EXPECT_EQ(f.seq, 0);
        } else {
            ASSERT_EQ(f.id, pk::msgid::U2GS_RequestChangeGuildAffiche);
            EXPECT_EQ(f.body, NetTestServer::bodyOf(req));
            EXPECT_EQ(f.seq, numbered++ & 15);
        }
    }
    EXPECT_EQ(numbered, sends);
}

namespace {
// The process's open TCP sockets over IPv4.
int openInetStreamSockets() {
    int n = 0;
    for (int fd = 0; fd < 1024; ++fd) {
        int type = 0;
        socklen_t len = sizeof type;
        sockaddr_in own{};
        socklen_t ownLen = sizeof own;
        if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &len) == 0 && type == SOCK_STREAM &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&own), &ownLen) == 0 && own.sin_family == AF_INET)
            ++n;
    }
    return n;
}
}  // namespace

// The connection is made with its socket, before any connect: in a fresh process the first use
// of the connection opens one TCP socket.
TEST(Socket, TheConnectionIsMadeWithASocket) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const int before = openInetStreamSockets();
            const bool connected = g_Net.IsConnected();
            std::_Exit(!connected && openInetStreamSockets() == before + 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Socket, ARefusedConnectKeepsItsDescriptorAndTheNextConnectGoesOnIt) {
    int closedPort;
    {
        NetTestServer gone;
        closedPort = gone.port();
    }
    NetSocket s;
    EXPECT_FALSE(s.Connect("127.0.0.1", static_cast<unsigned short>(closedPort)));
    ASSERT_FALSE(s.IsSocketInvalid());
    const int fd = s;
    EXPECT_FALSE(s.Connect("no-such-host.invalid", 9));  // no attempt: the descriptor stays
    EXPECT_EQ(static_cast<int>(s), fd);
    NetTestServer server;
    EXPECT_TRUE(s.Connect("127.0.0.1", static_cast<unsigned short>(server.port())));
    EXPECT_EQ(static_cast<int>(s), fd);
    EXPECT_TRUE(server.waitForClient());
    EXPECT_EQ(s.Close(), 0);
}

// A write to a peer that has gone fails with -1 and logs the descriptor, the frame's length and
// what the last write gave.
TEST(Socket, AFailedWriteLogsItsDescriptorLengthAndResult) {
    NetTestServer server;
    NetSocket s;
    ASSERT_TRUE(s.Connect("127.0.0.1", static_cast<unsigned short>(server.port())));
    ASSERT_TRUE(server.waitForClient());
    server.dropClient();
    const std::string frame(64, 'f');
    const std::vector<std::string> lines = logLinesOf([&] {
        EXPECT_TRUE(pumpUntil([&] { return s.Send(frame.data(), static_cast<int>(frame.size()), 0) == -1; }));
    });
    const std::string line = "send m_sock:" + std::to_string(static_cast<int>(s)) + " len:64 bytes:-1";
    std::string all;
    int found = 0;
    for (const std::string& l : lines) {
        all += l + "\n";
        found += l.find(line) != std::string::npos;
    }
    EXPECT_EQ(found, 1) << all;
    EXPECT_EQ(s.Close(), 0);
}

TEST(Socket, RecvWithoutDataReturnsAtOnceAndAClosedPeerGivesMinusOne) {
    NetTestServer server;
    NetSocket s;
    ASSERT_TRUE(s.Connect("127.0.0.1", static_cast<unsigned short>(server.port())));
    char buf[16];
    EXPECT_EQ(s.Recv(buf, sizeof buf, 0), 0);
    ASSERT_TRUE(server.waitForClient());
    server.dropClient();
    ASSERT_TRUE(pumpUntil([&] { return s.Recv(buf, sizeof buf, 0) == -1; }, 3000));
    EXPECT_EQ(s.Close(), 0);
    EXPECT_EQ(s.Close(), -1);
    EXPECT_TRUE(s.IsSocketInvalid());
}

TEST(Socket, ResolvesNamesAndPrintsAddressBytesUnsigned) {
    sockaddr_in a{};
    EXPECT_EQ(domainname2addr("200.129.1.255", 44801, &a), 0);
    EXPECT_EQ(ntohs(a.sin_port), 44801);
    char out[16];
    ASSERT_EQ(NetSocket::DnsParse("200.129.1.255", out), 1);
    EXPECT_STREQ(out, "200.129.1.255");
    sockaddr_in untouched{};
    untouched.sin_port = 7;
    EXPECT_NE(domainname2addr("no-such-host.invalid", 1, &untouched), 0);
    EXPECT_EQ(untouched.sin_port, 7);
    EXPECT_EQ(NetSocket::DnsParse("no-such-host.invalid", out), 0);
}

}  // namespace
