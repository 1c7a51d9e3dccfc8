// The game server's chat relay over real connections: lines by channel with the sender's own
// character in them, private lines by name or by the "/name " piece, the refusals, loudspeakers
// taken from the bag, channel voice fetched back as the same bytes and private voice.

#include "Chat.h"

#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "protocol/player.h"

namespace devtest {
namespace {

constexpr int kLoudspeaker = 1101;

class ChatRelay : public DevServerTest {
protected:
    void SetUp() override {
        DevServerTest::SetUp();
        // Anna's class (1) starts with one loudspeaker; Bert's (0) with none.
        ASSERT_TRUE(testsupport::writeFile(m_dir.file("devserver.json"), std::string(R"({
  "devToken": ")") + kToken + R"(",
  "servers": [{"serverNo": "1", "serverId": "1", "name": "Dev", "state": 0}],
  "chat": {"loudspeakerItem": 1101},
  "presetCharacters": [{"account": "preset", "name": "Cora", "camp": 2, "sex": 1},
                       {"account": "aside", "name": "Dara", "camp": 0, "sex": 1, "cell": [29, 32]}],
  "world": {"mapDataId": 1, "startCell": [32, 32], "level": 7, "startItems": {"1": [1101]}}
})"));
        ASSERT_TRUE(startServer());
        a = join("anna", "Anna", 1, 1, annaId);
        b = join("bert", "Bert", 0, 0, bertId);
        ASSERT_NE(annaId, 0);
        ASSERT_NE(bertId, 0);
    }

    std::unique_ptr<FrameClient> join(const std::string& account, const std::string& name, int camp, int sex,
                                      int64_t& id) {
        std::string key;
        const auto chosen = loginRoad(account, key);
        auto c = std::make_unique<FrameClient>(ports().game, key);
        gameLogin(*c, chosen);
        pk::ChangeMap map;
        id = enter(*c, name, map, camp, sex);
        return c;
    }

    // A line as the client sends it, with sender fields the server must not believe.
    static pk::Chat2Server line(int channel, const std::string& text, const std::string& receiver = "") {
        pk::Chat2Server m;
        m.channel = static_cast<int8_t>(channel);
        m.senderId = 999;
        m.senderName = "Forged";
        m.receiverName = receiver;
        m.text = text;
        return m;
    }

    static int refusal(FrameClient& c) {
        pk::Chat_Error_Result e;
        return c.receive(e) ? e.error : -100;
    }

    // The next frame of the id with its body, which the read record's bytes point into.
    template <class R>
    static bool receiveWithBytes(FrameClient& c, R& record, std::string& body) {
        if (!c.receiveId(R::kId, body)) return false;
        pk::Reader rd(body.data(), static_cast<int>(body.size()));
        return read(rd, record);
    }

    std::unique_ptr<FrameClient> a, b;
    int64_t annaId = 0, bertId = 0;
};

}  // namespace

TEST_F(ChatRelay, WorldAndTeamLinesReachEveryPlayerWithTheSendersOwnCharacter) {
    for (int channel : {1, 3}) {
        SCOPED_TRACE(channel);
        a->send(line(channel, "hello <C=255,0,0>all</C>"));
        for (FrameClient* c : {a.get(), b.get()}) {
            pk::Chat2Player got;
            ASSERT_TRUE(c->receive(got));
            EXPECT_EQ(got.channel, channel);
            EXPECT_EQ(got.senderId, annaId);
            EXPECT_EQ(got.senderName, "Anna");
            EXPECT_EQ(got.text, "hello <C=255,0,0>all</C>");
            EXPECT_EQ(got.sex, 1);
            EXPECT_EQ(got.camp, 1);
            EXPECT_EQ(got.level, 7);
            EXPECT_EQ(got.voice, 0);
        }
    }
}

TEST_F(ChatRelay, PrivateLinesGoToTheReceiverAndBackToTheSenderOnly) {
    struct Case {
        const char* receiverName;
        const char* text;
        const char* body;
    };
    const Case cases[] = {
        {"Bert", "see you", "see you"},
        // The client's private-target piece: the receiver in front of the text.
        {"", "/Bert see you", "see you"},
        {"", "<C=1,2,3>/Bert see you</C>", "<C=1,2,3>see you</C>"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        a->send(line(2, k.text, k.receiverName));
        for (FrameClient* c : {b.get(), a.get()}) {
            pk::Chat2Player got;
            ASSERT_TRUE(c->receive(got));
            EXPECT_EQ(got.channel, 2);
            EXPECT_EQ(got.senderName, "Anna");
            EXPECT_EQ(got.receiverName, "Bert");
            EXPECT_EQ(got.receiverId, bertId);
            EXPECT_EQ(got.text, k.body);
        }
    }
    // A third player hears none of it: the next world line is the first thing it gets.
    int64_t carlId = 0;
    auto c = join("carl", "Carl", 0, 0, carlId);
    a->send(line(2, "only for Bert", "Bert"));
    a->send(line(1, "for everyone"));
    pk::Chat2Player got;
    ASSERT_TRUE(c->receive(got));
    EXPECT_EQ(got.text, "for everyone");
}

TEST_F(ChatRelay, RefusedLinesAnswerWithTheirCode) {
    struct Case {
        int channel;
        const char* receiver;
        std::string text;
        devserver::ChatRefusal code;
    };
    const Case cases[] = {
        {2, "Nobody", "hi", devserver::ChatRefusal::notOnLine},
        {2, "", "no receiver here", devserver::ChatRefusal::notOnLine},
        {2, "", "/Bert ", devserver::ChatRefusal::refused},
        {4, "", "guild line", devserver::ChatRefusal::noGuild},
        {7, "", "loud", devserver::ChatRefusal::noLoudspeaker},  // Bert has none
        {1, "", "", devserver::ChatRefusal::refused},
        {1, "", std::string(devserver::kMaxChatText + 1, 'x'), devserver::ChatRefusal::refused},
        {5, "", "system line", devserver::ChatRefusal::refused},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text.substr(0, 20) + " on " + std::to_string(k.channel));
        b->send(line(k.channel, k.text, k.receiver));
        EXPECT_EQ(refusal(*b), static_cast<int>(k.code));
    }
    // None of them reached Anna.
    b->send(line(1, "after"));
    pk::Chat2Player got;
    ASSERT_TRUE(a->receive(got));
    EXPECT_EQ(got.text, "after");
}

TEST_F(ChatRelay, ALoudspeakerLineTakesTheItemFromTheBag) {
    a->send(line(7, "hear me"));
    pk::PlayerDestroyItem gone;
    ASSERT_TRUE(a->receive(gone));
    for (FrameClient* c : {a.get(), b.get()}) {
        pk::Chat2Player got;
        ASSERT_TRUE(c->receive(got));
        EXPECT_EQ(got.channel, 7);
        EXPECT_EQ(got.text, "hear me");
    }
    // The one loudspeaker is used up.
    a->send(line(7, "again"));
    EXPECT_EQ(refusal(*a), static_cast<int>(devserver::ChatRefusal::noLoudspeaker));
}

TEST_F(ChatRelay, AChannelVoiceIsFetchedBackAsTheSameBytes) {
    std::string voice;
    for (int i = 0; i < 5000; ++i) voice.push_back(static_cast<char>(i * 31 + (i >> 3)));
    pk::Chat2Server m = line(3, "4");
    m.voice = 1;
    m.voiceLength = static_cast<int32_t>(voice.size());
    m.voiceData = voice.data();
    a->send(m);
    pk::Chat2Player got;
    ASSERT_TRUE(b->receive(got));
    EXPECT_EQ(got.voice, 1);
    EXPECT_EQ(got.text, "4");
    EXPECT_GT(got.voiceId, 0);
    pk::Chat2Player echo;
    ASSERT_TRUE(a->receive(echo));
    EXPECT_EQ(echo.voiceId, got.voiceId);

    b->send(pk::U2GS_get_VoiceMsg{got.voiceId});
    pk::GS2U_result_VoiceMsg r;
    std::string body;
    ASSERT_TRUE(receiveWithBytes(*b, r, body));
    EXPECT_EQ(r.voiceId, got.voiceId);
    EXPECT_EQ(r.result, 1);
    ASSERT_EQ(r.voiceDataLength, static_cast<int32_t>(voice.size()));
    EXPECT_EQ(std::string(r.voiceData, static_cast<size_t>(r.voiceDataLength)), voice);

    // An id the server never handed out has no bytes.
    b->send(pk::U2GS_get_VoiceMsg{got.voiceId + 1000});
    ASSERT_TRUE(receiveWithBytes(*b, r, body));
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.voiceDataLength, 0);
}

TEST_F(ChatRelay, VoiceLinesOfABadSizeLengthOrChannelAreRefused) {
    const std::string big(devserver::kMaxVoiceBytes + 1, 'v');
    const std::string small = "RIFF....";
    struct Case {
        int channel;
        const char* seconds;
        const std::string* bytes;
        devserver::ChatRefusal code;
    };
    const Case cases[] = {
        {3, "3", nullptr, devserver::ChatRefusal::refused},
        {3, "3", &big, devserver::ChatRefusal::refused},
        {3, "16", &small, devserver::ChatRefusal::refused},
        {3, "0", &small, devserver::ChatRefusal::refused},
        {3, "2 s", &small, devserver::ChatRefusal::refused},
        {7, "3", &small, devserver::ChatRefusal::refused},
        {4, "3", &small, devserver::ChatRefusal::noGuild},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.seconds) + " on " + std::to_string(k.channel));
        pk::Chat2Server m = line(k.channel, k.seconds);
        m.voice = 1;
        if (k.bytes) {
            m.voiceLength = static_cast<int32_t>(k.bytes->size());
            m.voiceData = k.bytes->data();
        }
        a->send(m);
        EXPECT_EQ(refusal(*a), static_cast<int>(k.code));
    }
}

TEST_F(ChatRelay, APrivateVoiceReachesTheReceiverAndTheSendersCopy) {
    const std::string voice = std::string("OggS\0\x02", 6) + std::string(900, '\x7f');
    pk::U2GS_superChatMsg m;
    m.chatType = 2;
    m.senderName = "Forged";
    m.receiverName = "Bert";
    m.voiceDataLength = static_cast<int32_t>(voice.size());
    m.voiceData = voice.data();
    m.duration = 5;
    a->send(m);
    for (FrameClient* c : {b.get(), a.get()}) {
        pk::GS2U_superChatMsg got;
        std::string body;
        ASSERT_TRUE(receiveWithBytes(*c, got, body));
        EXPECT_EQ(got.senderId, annaId);
        EXPECT_EQ(got.senderName, "Anna");
        EXPECT_EQ(got.receiverName, "Bert");
        EXPECT_EQ(got.duration, 5);
        EXPECT_EQ(got.senderSex, 1);
        EXPECT_EQ(got.senderCamp, 1);
        EXPECT_EQ(got.senderLevel, 7);
        EXPECT_EQ(std::string(got.voiceData, static_cast<size_t>(got.voiceDataLength)), voice);
    }
    m.receiverName = "Nobody";
    a->send(m);
    EXPECT_EQ(refusal(*a), static_cast<int>(devserver::ChatRefusal::notOnLine));
    m.receiverName = "Bert";
    m.duration = 0;
    a->send(m);
    EXPECT_EQ(refusal(*a), static_cast<int>(devserver::ChatRefusal::refused));
}

TEST_F(ChatRelay, AnAccountWithAPresetFindsItsCharacterMadeOnce) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        std::string key;
        const auto chosen = loginRoad("preset", key);
        FrameClient gs(ports().game, key);
        const auto players = gameLogin(gs, chosen);
        ASSERT_EQ(players.size(), 1u);
        EXPECT_EQ(players[0].name, "Cora");
        EXPECT_EQ(players[0].camp, 2);
        EXPECT_EQ(players[0].sex, 1);
    }
}

TEST_F(ChatRelay, APresetWithACellArrivesThereAndTheOthersOnTheStart) {
    const struct {
        const char* account;
        int cellX;
    } cases[] = {{"preset", 32}, {"aside", 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        std::string key;
        const auto chosen = loginRoad(c.account, key);
        FrameClient gs(ports().game, key);
        const auto players = gameLogin(gs, chosen);
        ASSERT_EQ(players.size(), 1u);
        gs.send(pk::U2GS_SelPlayerEnterGame{players[0].playerId});
        pk::ChangeMap map;
        ASSERT_TRUE(gs.receive(map));
        EXPECT_EQ(map.x, c.cellX * 32 + 16);
        EXPECT_EQ(map.y, 32 * 32 + 16);
    }
}

TEST(ChatText, ThePrivateTargetPieceAndVoiceSeconds) {
    struct Split {
        const char* text;
        bool ok;
        const char* name;
        const char* body;
    };
    for (const Split& k :
         {Split{"/Ann hi there", true, "Ann", "hi there"},
          Split{"<C=9,9,9><C=1,1,1>/Ann hi</C></C>", true, "Ann", "<C=9,9,9><C=1,1,1>hi</C></C>"},
          Split{"/Ann ", true, "Ann", ""}, Split{"/ hi", false, "", ""}, Split{"/Ann", false, "", ""},
          Split{"Ann hi", false, "", ""}, Split{"<C=1,1,1/Ann hi", false, "", ""},
          Split{"", false, "", ""}}) {
        SCOPED_TRACE(k.text);
        std::string name, body;
        ASSERT_EQ(devserver::splitPrivateTarget(k.text, name, body), k.ok);
        if (!k.ok) continue;
        EXPECT_EQ(name, k.name);
        EXPECT_EQ(body, k.body);
    }
    for (const auto& [text, seconds] : std::initializer_list<std::pair<const char*, int>>{
             {"2", 2}, {"15", 15}, {"16", -1}, {"0", -1}, {"", -1}, {"-3", -1}, {"007", -1}, {"4s", -1}})
        EXPECT_EQ(devserver::voiceSeconds(text), seconds) << text;
}

TEST(ChatVoiceBook, KeepsTheNewestRecordings) {
    devserver::VoiceBook book;
    const int64_t first = book.store("a");
    int64_t last = first;
    for (size_t i = 0; i < devserver::kMaxStoredVoices; ++i) last = book.store(std::to_string(i));
    EXPECT_EQ(book.size(), devserver::kMaxStoredVoices);
    EXPECT_EQ(book.find(first), nullptr);
    ASSERT_NE(book.find(last), nullptr);
    EXPECT_EQ(*book.find(last), std::to_string(devserver::kMaxStoredVoices - 1));
}

}  // namespace devtest
