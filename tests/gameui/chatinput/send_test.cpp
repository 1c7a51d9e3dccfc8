// Sending: the request a typed line becomes, the private form with an explicit receiver, the
// channel checks, the title colour, forbidden words, and the server's refusals.
#include <gtest/gtest.h>

#include "ChatInputFixture.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "common/ColorCfg.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/Net/Net.h"
#include "common/TitleCfg.h"
#include "support/NetTestServer.h"

using namespace chatinputtest;

namespace {

class ChatSendTest : public ChatInputTest {
protected:
    void SetUp() override {
        ChatInputTest::SetUp();
        connect();
    }
    // Both handler arguments are null, so the line has to come from the chat's own state and not
    // from the widget tapped.
    void send() { onSendBtnUp(nullptr, nullptr); }
    // The line is held twice, as the chat's real string and as the box's text, so both are
    // emptied. A private send leaves a "/Ann " piece behind, and without this the next case would
    // not start from an empty input.
    void clearInput() {
        chat()->setRealString(std::string());
        middleBox()->setText(std::string());
    }
};

}  // namespace

TEST_F(ChatSendTest, AWorldLineIsSentAndStored) {
    type("hello all");
    send();
    const auto lines = sent(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].channel, ChatChannel_World);
    EXPECT_EQ(lines[0].senderId, 1);
    EXPECT_EQ(lines[0].senderName, "Hero");
    EXPECT_EQ(lines[0].receiverName, "");
    EXPECT_EQ(lines[0].targetId, 0);
    EXPECT_EQ(lines[0].text, "hello all");
    EXPECT_EQ(lines[0].voice, 0);
    EXPECT_EQ(lines[0].voiceLength, 0);
    // The input is emptied, the channel kept, the history one longer.
    EXPECT_EQ(middleBox()->getText(), "");
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(chat()->getEditChannel(), ChatChannel_World);
    ASSERT_EQ(chat()->getHistory().size(), 1u);
    EXPECT_EQ(chat()->getHistory().front().text, "hello all");
}

// The receiver ends at the first blank and later blanks stay in the text: "//Ann hi there" gives
// "Ann" and "hi there". Without a blank, or with a single slash, the line goes out unchanged on
// the world channel.
TEST_F(ChatSendTest, DoubleSlashSendsAPrivateMessageToTheNameBeforTheBlank) {
    struct Case {
        const char* typed;
        int requests;
        int channel;
        const char* receiver;
        const char* text;
    } cases[] = {
        {"//Ann hi", 1, ChatChannel_Private, "Ann", "hi"},
        {"//Ann hi there", 1, ChatChannel_Private, "Ann", "hi there"},
        {"//Ann", 1, ChatChannel_World, "", "//Ann"},
        {"/Ann hi", 1, ChatChannel_World, "", "/Ann hi"},
        {"//Ann ", 0, 0, "", ""},
    };
    // Runs 1, 2, 3, 4, 4 over the five cases; the last adds nothing because no text follows the
    // name.
    size_t total = 0;
    for (const Case& c : cases) {
        clearInput();
        // A private send leaves the channel on private, which would spoil the world channel
        // expected of "//Ann" and "/Ann hi".
        chat()->setEditChannel(ChatChannel_World);
        type(c.typed);
        send();
        total += static_cast<size_t>(c.requests);
        const auto lines = sent(total);
        ASSERT_EQ(lines.size(), total) << c.typed;
        // With nothing sent, lines.back() is still the request of an earlier case, so the field
        // checks below must be skipped.
        if (c.requests == 0) {
            EXPECT_EQ(middleBox()->getText(), c.typed) << "the input stays";
            continue;
        }
        EXPECT_EQ(lines.back().channel, c.channel) << c.typed;
        EXPECT_EQ(lines.back().receiverName, c.receiver) << c.typed;
        EXPECT_EQ(lines.back().text, c.text) << c.typed;
    }
}

TEST_F(ChatSendTest, AfterAnExplicitReceiverTheInputTargetsThem) {
    type("//Ann hi");
    send();
    ASSERT_EQ(sent(1).size(), 1u);
    const std::vector<ChatNode> p = pieces();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, ChatNode::Kind_Private);
    // The piece left in the input has one slash and a trailing blank, unlike the "//Ann" that was
    // typed. The history keeps just "hi".
    EXPECT_EQ(p[0].text, "/Ann ");
    EXPECT_EQ(chat()->getPrivateName(), "Ann");
    EXPECT_EQ(chat()->getEditChannel(), ChatChannel_Private);
    ASSERT_EQ(chat()->getHistory().size(), 1u);
    EXPECT_EQ(chat()->getHistory().front().text, "hi");
}

TEST_F(ChatSendTest, ChannelChecksKeepTheInput) {
    // Off the cross-server battlefield its channel refuses with a tip and keeps the input.
    chat()->setEditChannel(ChatChannel_CrossServer);
    // Tips are cleared before the send so that the single one counted below comes from this
    // refusal.
    MessageTips::instance()->unInit();
    type("over there");
    send();
    const auto tips = MessageTips::instance()->getPendingTexts();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NE(tips.front().find("T3284"), std::string::npos) << tips.front();
    EXPECT_EQ(middleBox()->getText(), "over there");
    EXPECT_EQ(chat()->getRealString(), "over there");
    EXPECT_TRUE(sent(0).empty());
    // A guild member's guild line goes to the guild's id.
    m_hero->setGuildID(77);
    chat()->setEditChannel(ChatChannel_Guild);
    // Nothing is typed again here: the line kept after the refusal is the one that goes out, now
    // on the guild channel.
    send();
    const auto lines = sent(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].channel, ChatChannel_Guild);
    EXPECT_EQ(lines[0].targetId, 77);
    EXPECT_EQ(lines[0].senderGuildId, 77);
    EXPECT_EQ(lines[0].text, "over there");
}

TEST_F(ChatSendTest, TitleColoursWrapAndForbiddenWordsAreMasked) {
    writeGroup(R"({"group": "title", "tables": [{"name": "title",
        "columns": ["id", "type", "sequence", "name", "numberIcon", "show_down", "colour"],
        "rows": [[1, 1, 1, "Red", 0, 2, "255,0,0"], [2, 1, 2, "Blue", 0, 2, "0,0,255"],
                 [3, 1, 3, "Hidden", 0, 1, "9,9,9"]]}]})");
    ASSERT_TRUE(CTitleCfg::instance()->init("title"));
    writeGroup(R"({"group": "offstring_client", "tables": [{"name": "offstring_client",
        "columns": ["id", "offstring"], "rows": [[1, "bad"]]}]})");
    ASSERT_TRUE(ForbiddenCfg::instance()->init("offstring_client"));
    // Titles 1 and 2 have show_down 2 and wrap the line; title 3 has 1 and is skipped. The first
    // in the list ends up innermost, so {1, 3, 2} puts red inside blue. The word "bad" becomes
    // three asterisks.
    m_hero->SetMasterTitle({1, 3, 2});
    type("so bad");
    send();
    const auto lines = sent(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "<C=0,0,255><C=255,0,0>so ***</C></C>");
    // The word table belongs to a singleton that outlives this test, so a word no other line is
    // likely to hold replaces "bad".
    m_hero->SetMasterTitle({});
    writeGroup(R"({"group": "offstring_client", "tables": [{"name": "offstring_client",
        "columns": ["id", "offstring"], "rows": [[1, "unused-word"]]}]})");
    ASSERT_TRUE(ForbiddenCfg::instance()->init("offstring_client"));
}

TEST_F(ChatSendTest, TheServersRefusalsReachTheChat) {
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "quality", "iconPath"],
        "rows": [[5003, "Horn", 1, 1, 1]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    // Ties the loudspeaker to the item row above, whose name "Horn" must turn up in the box's
    // text.
    GlobalSetup::instance()->geGlobalSetupData()->trumpetChatItem = 5003;
    MessageBoxUI::deleteAllBox();
    // Code 5 means nothing; code 3 offers the loudspeaker item.
    for (int code : {5, 3}) {
        pk::srv::Chat_Error_Result refusal;
        refusal.error = code;
        ASSERT_TRUE(m_server->send(testsupport::NetTestServer::frameOf(refusal)));
    }
    UI* box = nullptr;
    // The frames come over a socket, so the network is pumped for up to 200 rounds with 5 ms
    // pauses, about a second, before giving up.
    for (int i = 0; i < 200 && !box; ++i) {
        g_Net.update();
        for (const auto& entry : UIManager::Instance()->GetUIMap())
            if (entry.first.rfind("MessageBoxUI.ui_", 0) == 0) box = entry.second;
        if (!box) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_NE(box, nullptr) << "code 3 opens the purchase box";
    UI* text = box->findUI("textBox");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "Needs <C=255,255,255>[Horn]</C>: buy <C=255,255,255>[Horn]</C>?");
    int boxes = 0;
    for (const auto& entry : UIManager::Instance()->GetUIMap())
        if (entry.first.rfind("MessageBoxUI.ui_", 0) == 0) ++boxes;
    EXPECT_EQ(boxes, 1) << "code 5 opens nothing";
    MessageBoxUI::deleteAllBox();
}

TEST_F(ChatSendTest, TheReturnKeySendsTheLine) {
    // The line break acts as the return key, so send() is not called, and the break is not part of
    // the text sent.
    type("by return\n");
    const auto lines = sent(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "by return");
    EXPECT_EQ(middleBox()->getText(), "");
    // Sending by return also takes the keyboard focus away from the input.
    EXPECT_EQ(eng::IMEDispatcher::getInstance()->getCurrent(), nullptr);
}
