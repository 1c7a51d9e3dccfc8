// Voice messages and the private-chat window: a private voice recorded by the host's Java
// recorder travels to a game-server stand-in and back as the same bytes, is stored and played;
// release timing and slides; the channel voice's fetch and replay; the voice files' names,
// limits and pruning; conversations, name boxes and the message list.

#include <gtest/gtest.h>
#include <jni.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <sstream>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "WidgetActions.h"
#include "common/Variant.h"
#include "common/base/StringUtil.h"
#include "engine/BMFontConfiguration.h"
#include "game/Actor/ActorManager.h"
#include "game/Chat/Chat.h"
#include "gameui/FriendAudioTalkUI.h"
#include "protocol/player.h"
#include "support/FontWriter.h"
#include "support/Jvm.h"
#include "support/TestHero.h"
#include "update/updateGlobal.h"

TOLVANE_JVM_SANITIZER_DEFAULTS()

namespace {

// The external storage of the whole program: the window builds its audio folder once.
const std::string& storageRoot() {
    static testsupport::TempDir dir;
    return dir.path();
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string javaText(JNIEnv* env, jstring s) {
    const char* c = env->GetStringUTFChars(s, nullptr);
    std::string out = c ? c : "";
    env->ReleaseStringUTFChars(s, c);
    return out;
}

std::vector<std::string> javaCalls() {
    JNIEnv* env = testsupport::jvmEnv();
    std::vector<std::string> out;
    if (!env) return out;
    jclass k = env->FindClass("com/brelmonto/tolvane/C2Java");
    auto arr = static_cast<jobjectArray>(
        env->CallStaticObjectMethod(k, env->GetStaticMethodID(k, "recordedCalls", "()[Ljava/lang/String;")));
    EXPECT_FALSE(env->ExceptionCheck());
    for (jsize i = 0; arr && i < env->GetArrayLength(arr); ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(arr, i));
        out.push_back(javaText(env, s));
        env->DeleteLocalRef(s);
    }
    if (arr) env->DeleteLocalRef(arr);
    env->DeleteLocalRef(k);
    return out;
}

void clearJavaCalls() {
    JNIEnv* env = testsupport::jvmEnv();
    jclass k = env->FindClass("com/brelmonto/tolvane/C2Java");
    env->CallStaticVoidMethod(k, env->GetStaticMethodID(k, "clearRecordedCalls", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(k);
}

// Calls of the recorder only, without the class prefix.
std::vector<std::string> recorderCalls() {
    std::vector<std::string> out;
    for (const std::string& c : javaCalls())
        if (c.rfind("C2Java2.", 0) == 0) out.push_back(c.substr(8));
    return out;
}

class VoiceTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The VM comes after the game started: the start-up screens take other paths with it.
        ASSERT_NE(testsupport::jvm(), nullptr) << testsupport::jvmError();
        setWindow(960, 640);
        useTextPool(3600);
        updateGlobal::getInstance()->set_sdCardPath_android(storageRoot());
        registry.makeCurrent();
        hero = testsupport::makeTestHero(40);
        hero->setActorID(1);
        registry.AddActor(hero);
        registry.SetHero(hero);
        MessageTips::instance()->unInit();
        CChat::instance()->initVoiceWidgets(nullptr, nullptr);
        FriendAudioTalkUI::destory();
        window = FriendAudioTalkUI::instance();
        ASSERT_NE(window->getRoot(), nullptr);
        dir = window->getAudioPath();
        clearJavaCalls();
    }
    void TearDown() override {
        FriendAudioTalkUI::destory();
        CChat::instance()->releaseVoiceWidgets();
        UIManager::Instance()->setOnlyMessage(nullptr);
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The pending floating tips without their colour tag.
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    TalkMsg textFrom(const std::string& sender, const std::string& text, int sex = 0, int camp = 1) {
        TalkMsg m;
        m.text = text;
        m.senderName = sender;
        m.senderSex = static_cast<signed char>(sex);
        m.senderCamp = static_cast<signed char>(camp);
        m.senderLevel = 33;
        m.time = 1000;
        return m;
    }
    // Opens the window on a partner, with the talk button shown.
    void openFor(const std::string& partner, long long id) {
        window->setCurrentTarget(partner, id, 1, 2, 35);
        window->show(true);
        window->onVoiceBtnClickUp();
    }
    UI* talkButton() { return window->getRoot()->findUI("Button22"); }
    // Holds the talk button for `seconds` of frames, then lets go `slide` lower or higher.
    void holdAndRelease(float seconds, float slide = 0) {
        UI* button = talkButton();
        ASSERT_NE(button, nullptr);
        pointerAt(500, 300);
        onBtnAudioDown(button, nullptr);
        for (float t = 0; t + 0.05f <= seconds + 1e-4f; t += 0.05f) window->onUpdate(0.05f);
        UIManager::Instance()->setOnlyMessage(nullptr);
        pointerAt(520, 300 + slide);
        onBtnClick_audioTalk(button, nullptr);
    }
    // The touch position the callbacks read: a tap there through the view.
    void pointerAt(float x, float y) {
        pause();
        down(x, y);
        up(x, y);
        pause();
    }
    // The window open on Eve, its texts measured with a grid font of printable ASCII.
    void openOnEveWithGridFont() {
        std::string chars;
        for (char c = 0x20; c < 0x7F; ++c) chars += c;
        testsupport::FontSpec spec = testsupport::gridFont(chars, 8, 12, 10, 20);
        spec.atlasFile = "ms_font.png";
        ASSERT_TRUE(testsupport::writeFont(m_dir.file("Font/ms_font.fnt"), spec));
        eng::FNTConfigRemoveCache();
        window->setCurrentTarget("Eve", 4, 1, 0, 10);
        window->show(true);
    }
    std::vector<UI*> items() {
        std::vector<UI*> out;
        for (eng::Node* n : window->getMsgList()->getChildren())
            if (UI* w = dynamic_cast<UI*>(n)) out.push_back(w);
        return out;
    }
    std::vector<UI*> nameBoxes() {
        std::vector<UI*> out;
        for (eng::Node* n : window->getNameList()->getChildren())
            if (UI* w = dynamic_cast<UI*>(n)) out.push_back(w);
        return out;
    }

    ActorManager registry;
    CHero* hero = nullptr;
    FriendAudioTalkUI* window = nullptr;
    std::string dir;
};

TEST_F(VoiceTest, PrivateVoiceTravelsAsTheSameBytesAndPlaysThroughTheJavaSide) {
    connect();
    openFor("Bob", 7);
    holdAndRelease(3.0f);
    EXPECT_EQ(window->getRecordState(), VoiceRecordState_Stopped);
    EXPECT_EQ(recorderCalls(),
              (std::vector<std::string>{"startRecord(" + dir + "tmp)", "endRecord", "getRecordStatus"}));

    // The recorder wrote a real audio file, and exactly its bytes went out.
    const std::string recorded = readAll(dir + "tmp");
    ASSERT_GT(recorded.size(), 44u);
    EXPECT_EQ(recorded.substr(0, 4), "RIFF");
    EXPECT_EQ(recorded.substr(8, 4), "WAVE");
    std::vector<testsupport::SentFrame> sent = frames(1);
    const testsupport::SentFrame* voice = nullptr;
    for (const auto& f : sent)
        if (f.id == pk::U2GS_superChatMsg::kId) voice = &f;
    ASSERT_NE(voice, nullptr);
    pk::U2GS_superChatMsg out;
    ASSERT_TRUE(testsupport::NetTestServer::decode(*voice, out));
    EXPECT_EQ(out.chatType, 2);
    EXPECT_EQ(out.senderId, 1);
    EXPECT_EQ(out.senderName, "Hero");
    EXPECT_EQ(out.receiverName, "Bob");
    EXPECT_EQ(out.duration, 3);
    ASSERT_EQ(out.voiceDataLength, static_cast<int>(recorded.size()));
    EXPECT_EQ(std::string(out.voiceData, out.voiceDataLength), recorded);

    // Bob's voice arrives through the connection and is stored as entry 1, byte for byte.
    pk::GS2U_superChatMsg in;
    in.chatType = 2;
    in.senderId = 7;
    in.senderName = "Bob";
    in.receiverName = "Hero";
    in.voiceDataLength = static_cast<int32_t>(recorded.size());
    in.voiceData = recorded.data();
    in.duration = 3;
    in.senderSex = 1;
    in.senderCamp = 2;
    in.senderLevel = 35;
    const int before = window->getVoiceCount();
    ASSERT_TRUE(m_server->send(testsupport::NetTestServer::frameOf(in)));
    for (int i = 0; i < 200 && window->getVoiceCount() == before; ++i) {
        g_Net.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const int number = before + 1;
    ASSERT_EQ(window->getVoiceCount(), number);
    EXPECT_EQ(readAll(dir + std::to_string(number)), recorded);

    // Its bubble shows the length and the red dot; a tap plays the file and drops the dot,
    // also after the conversation is drawn again.
    std::vector<UI*> list = items();
    ASSERT_FALSE(list.empty());
    UI* bubble = nullptr;
    for (eng::Node* n : list.back()->getChildren()) {
        auto* w = dynamic_cast<UI*>(n);
        if (w && w->findUI("chat91")) bubble = w;
    }
    ASSERT_NE(bubble, nullptr);
    UI* play = bubble->findUI("chat91");
    EXPECT_EQ(play->getText(), "3'");
    ASSERT_NE(bubble->findUI("chat_red1"), nullptr);
    EXPECT_TRUE(bubble->findUI("chat_red1")->isVisible());
    clearJavaCalls();
    onClickAudioItem(play, nullptr);
    EXPECT_EQ(recorderCalls(),
              (std::vector<std::string>{"playRecord(" + dir + std::to_string(number) + ")"}));
    EXPECT_FALSE(bubble->findUI("chat_red1")->isVisible());
    window->show(true);
    UI* redrawn = nullptr;
    for (eng::Node* n : items().back()->getChildren()) {
        auto* w = dynamic_cast<UI*>(n);
        if (w && w->findUI("chat91")) redrawn = w;
    }
    ASSERT_NE(redrawn, nullptr);
    EXPECT_FALSE(redrawn->findUI("chat_red1")->isVisible());
}

TEST_F(VoiceTest, ReleaseTimeAndSlideDecideBetweenSendRefuseAndCancel) {
    connect();
    struct Case {
        float held;
        float slide;
        int state;
        const char* tip;  // empty: none
        const char* lastCall;
        bool sent;
    } cases[] = {
        {1.9f, 0, VoiceRecordState_Stopped, "T2530", "getRecordStatus", false},  // 13.1 s left: length 1
        {2.1f, 0, VoiceRecordState_Stopped, "", "getRecordStatus", true},        // 12.9 s left: "2"
        {3.0f, -50.f, VoiceRecordState_Stopped, "", "getRecordStatus", true},    // exactly 50 still sends
        {3.0f, -50.5f, VoiceRecordState_Cancelled, "T2529", "cancelAudio", false},
        {3.0f, 50.5f, VoiceRecordState_Cancelled, "T2529", "cancelAudio", false},
    };
    openFor("Bob", 7);
    size_t sentSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << c.held << " slide " << c.slide);
        MessageTips::instance()->unInit();
        clearJavaCalls();
        holdAndRelease(c.held, c.slide);
        EXPECT_EQ(window->getRecordState(), c.state);
        std::vector<std::string> expectTips;
        if (*c.tip) expectTips.push_back(c.tip);
        EXPECT_EQ(tips(), expectTips);
        ASSERT_FALSE(recorderCalls().empty());
        EXPECT_EQ(recorderCalls().back(), c.lastCall);
        if (c.sent) ++sentSoFar;
        EXPECT_EQ(m_server->received<pk::U2GS_superChatMsg>(sentSoFar).size(), sentSoFar);
    }
    auto all = m_server->frames();
    int lastDuration = -1;
    for (const auto& f : all) {
        pk::U2GS_superChatMsg m;
        if (testsupport::NetTestServer::decode(f, m)) lastDuration = m.duration;
    }
    EXPECT_EQ(lastDuration, 3);
}

TEST_F(VoiceTest, HeldUntilTheCountdownEndsSendsFifteenSecondsOnceAndTheServerSwitchBlocksPresses) {
    connect();
    openFor("Bob", 7);
    holdAndRelease(15.5f);
    EXPECT_EQ(window->getRecordState(), VoiceRecordState_Cancelled);  // the late release sends nothing more
    auto sent = m_server->received<pk::U2GS_superChatMsg>(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].duration, 15);

    Variant::instance()->setWorldVariant(1, 1 << 18);
    clearJavaCalls();
    MessageTips::instance()->unInit();
    onBtnAudioDown(talkButton(), nullptr);
    EXPECT_EQ(tips(), std::vector<std::string>{"T575"});
    EXPECT_TRUE(recorderCalls().empty());
    Variant::instance()->setWorldVariant(1, 0);
}

TEST_F(VoiceTest, ChannelVoiceIsFetchedOnceThenPlayedFromItsFile) {
    connect();
    const long long id = 90071992547409931LL;
    const std::string name = std::to_string(id);
    std::remove((dir + name).c_str());
    playChatAudio(name);
    auto asks = m_server->received<pk::U2GS_get_VoiceMsg>(1);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].voiceId, id);

    const std::string bytes = std::string("RIFF") + std::string(300, '\x7f');
    pk::GS2U_result_VoiceMsg reply;
    reply.voiceId = id;
    reply.result = 0;
    reply.voiceDataLength = static_cast<int32_t>(bytes.size());
    reply.voiceData = bytes.data();
    clearJavaCalls();
    CChat::instance()->onGS2U_getChatRecordAudio(&reply);
    EXPECT_EQ(readAll(dir + name), bytes);
    EXPECT_EQ(recorderCalls(), std::vector<std::string>{"playRecord(" + dir + name + ")"});

    playChatAudio(name);
    EXPECT_EQ(recorderCalls().size(), 2u);
    EXPECT_EQ(m_server->received<pk::U2GS_get_VoiceMsg>(0).size(), 1u);  // no second request

    // A failed fetch, and a voice id that would name another path, do nothing.
    MessageTips::instance()->unInit();
    reply.result = -1;
    CChat::instance()->onGS2U_getChatRecordAudio(&reply);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2532"});
    clearJavaCalls();
    for (const char* forged : {"../../etc/passwd", "12/34", "", "chatTemp", "7x"}) playChatAudio(forged);
    EXPECT_TRUE(recorderCalls().empty());
    EXPECT_EQ(m_server->received<pk::U2GS_get_VoiceMsg>(0).size(), 1u);
}

TEST_F(VoiceTest, AReceivedVoiceIsStoredWholeAndARecordingIsSentWhileOneFrameCarriesIt) {
    connect();
    openFor("Bob", 7);
    // Longer than any recording of 15 s, still inside one frame: kept whole.
    const std::string big(600 * 1024, 'x');
    pk::GS2U_superChatMsg in;
    in.senderName = "Bob";
    in.voiceDataLength = static_cast<int32_t>(big.size());
    in.voiceData = big.data();
    in.duration = 5;
    const int before = window->getVoiceCount();
    window->onGS2U_AudioSuccessResult(&in);
    EXPECT_EQ(window->getVoiceCount(), before + 1);
    EXPECT_EQ(std::filesystem::file_size(dir + std::to_string(before + 1)), big.size());

    pk::GS2U_result_VoiceMsg reply;
    reply.voiceId = 55;
    reply.voiceDataLength = static_cast<int32_t>(big.size());
    reply.voiceData = big.data();
    std::remove((dir + "55").c_str());
    CChat::instance()->onGS2U_getChatRecordAudio(&reply);
    ASSERT_TRUE(std::filesystem::exists(dir + "55"));
    EXPECT_EQ(std::filesystem::file_size(dir + "55"), big.size());

    // A recording that one frame cannot carry is not sent; one that fills it to the bound is.
    std::string data;
    { std::ofstream(dir + "chatTemp", std::ios::binary) << std::string(kMaxVoiceBytes + 1, 'v'); }
    EXPECT_FALSE(readVoiceFile(dir + "chatTemp", &data));
    { std::ofstream(dir + "chatTemp", std::ios::binary) << std::string(kMaxVoiceBytes, 'v'); }
    EXPECT_TRUE(readVoiceFile(dir + "chatTemp", &data));
    EXPECT_EQ(data.size(), static_cast<size_t>(kMaxVoiceBytes));
    { std::ofstream(dir + "chatTemp", std::ios::binary) << "RIFFdata"; }
    EXPECT_TRUE(readVoiceFile(dir + "chatTemp", &data));
    EXPECT_EQ(data, "RIFFdata");
}

TEST_F(VoiceTest, AudioFolderAndVoiceFileNames) {
    EXPECT_EQ(dir, storageRoot() + "/zorawen" + updateGlobal::getInstance()->getPlatformSuffix() +
                       "/Release_Res/audio/rev_audio/");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(voiceAudioDirectory("", "_TW"), "");
    EXPECT_EQ(voiceAudioDirectory("/sd", "_TW"), "/sd/zorawen_TW/Release_Res/audio/rev_audio/");

    struct Name {
        const char* name;
        bool voice;
    } names[] = {{"chatTemp", true},   {"tmp", true},
                 {"1", true},          {"-42", true},
                 {"", false},          {"-", false},
                 {"12a", false},       {"../1", false},
                 {"notes.txt", false}, {"12345678901234567890", false}};
    for (const Name& n : names) EXPECT_EQ(isVoiceFileName(n.name), n.voice) << n.name;

    genPath(m_dir.path() + "/a/b/c/");
    EXPECT_TRUE(std::filesystem::is_directory(m_dir.path() + "/a/b/c"));
}

TEST_F(VoiceTest, ConversationsKeepFortyMessagesAndNameBoxesShowUnreadMarks) {
    TalkMsg hello = textFrom("Ann", "hello", 1, 2);
    window->setTalkNode("Ann", hello);
    ASSERT_EQ(nameBoxes().size(), 1u);
    EXPECT_FALSE(nameBoxes()[0]->findUI("chat")->isVisible());  // the first partner starts read
    for (int i = 0; i < 41; ++i) {
        TalkMsg m = textFrom("Ann", "m" + std::to_string(i));
        window->setTalkNode("Ann", m);
    }
    std::unique_ptr<TalkNode> ann = window->findTalkNodeByName("Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->messages.size(), 40u);
    EXPECT_EQ(ann->messages.front().text, "m1");
    EXPECT_EQ(window->findTalkNodeByName(""), nullptr);

    TalkMsg fromCid = textFrom("Cid", "yo");
    window->setTalkNode("Cid", fromCid);
    std::vector<UI*> boxes = nameBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->findUI("null11")->getText(), "Ann");
    EXPECT_EQ(boxes[0]->findUI("dengji")->getText(), "33");
    EXPECT_TRUE(boxes[0]->findUI("chat")->isVisible());  // Ann wrote while not the partner
    EXPECT_TRUE(boxes[1]->findUI("chat")->isVisible());  // a second partner starts unread
    EXPECT_EQ(boxes[1]->getHomePos().y, boxes[0]->getHomePos().y - 118);

    // The window opens on the first partner; the hero's own line is filed under it.
    window->show(true);
    EXPECT_EQ(window->getCurrentTarget(), "Ann");
    TalkMsg mine = textFrom("Hero", "back to you");
    mine.senderName.clear();
    window->setTalkNode("Hero", mine);
    EXPECT_EQ(window->findTalkNodeByName("Ann")->messages.back().senderName, "Hero");
    EXPECT_EQ(window->findTalkNodeByName("Hero"), nullptr);

    // Tapping Cid's box switches to Cid, selects the box and clears its mark.
    UI* area = boxes[1]->findUI("panel_21");
    onClickTalkNameBox(area, area->getUIEvent(TEventType_TouchEnded)->data);
    EXPECT_EQ(window->getCurrentTarget(), "Cid");
    EXPECT_FALSE(boxes[1]->findUI("chat")->isVisible());
    EXPECT_TRUE(boxes[1]->findUI("ItemSelect01")->isVisible());
    EXPECT_FALSE(boxes[0]->findUI("ItemSelect01")->isVisible());
    // Tapping the current partner's box opens the player menu.
    onClickTalkNameBox(area, area->getUIEvent(TEventType_TouchEnded)->data);
    ASSERT_NE(window->getPlayerMenu(), nullptr);
    EXPECT_TRUE(window->getPlayerMenu()->isVisible());
    window->CLosePlayerMenuUI();

    // Closing Cid moves on to Ann and lifts nothing above; closing Ann too closes the window.
    window->closeAndSwitchChat();
    EXPECT_EQ(window->getCurrentTarget(), "Ann");
    ASSERT_EQ(nameBoxes().size(), 1u);
    MessageTips::instance()->unInit();
    window->closeAndSwitchChat();
    EXPECT_EQ(tips(), std::vector<std::string>{"T2535"});
    uitest::DialogTest::frames(40);  // the closing animation
    EXPECT_EQ(window->getCurrentTarget(), "");
    EXPECT_TRUE(window->getTalkNodes().empty());
    EXPECT_FALSE(window->isVisible());
}

// A partner's chosen name is shown as typed in his name box, and his later lines still find the
// box to mark it unread.
TEST_F(VoiceTest, APartnersNameIsShownAsTypedAndHisBoxStillTakesTheUnreadMark) {
    const std::string name = "<C=255,0,0>Ria";
    ASSERT_NE(StringUtil::escapeRichText(name), name);
    TalkMsg first = textFrom(name, "hello");
    window->setTalkNode(name, first);
    ASSERT_EQ(nameBoxes().size(), 1u);
    EXPECT_EQ(nameBoxes()[0]->findUI("null11")->getText(), StringUtil::escapeRichText(name));
    EXPECT_FALSE(nameBoxes()[0]->findUI("chat")->isVisible());
    TalkMsg again = textFrom(name, "still there?");
    window->setTalkNode(name, again);
    ASSERT_EQ(nameBoxes().size(), 1u);
    EXPECT_TRUE(nameBoxes()[0]->findUI("chat")->isVisible());
}

TEST_F(VoiceTest, TargetLabelInsertPrefixAndModes) {
    window->setCurrentTarget("Dee", 9, 0, 1, 20);
    UI* label = window->getRoot()->findUI("null2");
    EXPECT_EQ(label->getText(), "<C=255,100,0>Dee</C>");
    window->setCurrentTarget("Dee", 10, 0, 1, 20);  // the label shows Dee: nothing changes
    EXPECT_EQ(window->getCurrentTargetId(), 9);
    window->setCurrentTarget("", -1, -1, -1, -1);
    window->setCurrentTarget("", 11, 0, 0, 0);  // the label shows the empty name: applies again
    EXPECT_EQ(window->getCurrentTargetId(), 11);

    window->setCurrentTarget("Dee", 9, 0, 1, 20);
    struct Case {
        std::string in, out;
    } cases[] = {
        {"T233Dee:hi", "hi"},
        {"hello", "hello"},
        {"x T233Dee:", "e:"},  // a prefix found later still cuts its length from the start
    };
    for (const Case& c : cases) {
        window->insert(c.in);
        EXPECT_EQ(window->getInputBoxText(), c.out) << c.in;
    }

    window->onVoiceBtnClickUp();
    EXPECT_TRUE(window->isVoiceMode());
    EXPECT_TRUE(talkButton()->isVisible());
    EXPECT_FALSE(window->getRoot()->findUI("null4")->isVisible());
    EXPECT_EQ(window->getInputBoxText(), "");
    window->onKeyPadBtnClickUp();
    EXPECT_FALSE(window->isVoiceMode());
    EXPECT_FALSE(talkButton()->isVisible());
    EXPECT_TRUE(window->getRoot()->findUI("null4")->isVisible());

    // Voice mode of the chat panels needs the team or guild channel.
    MessageTips::instance()->unInit();
    ASSERT_EQ(CChat::instance()->getEditChannel(), ChatChannel_World);
    CChat::instance()->changeVoiceStatus(true);
    EXPECT_EQ(tips(), std::vector<std::string>{"T2533"});
}

// A line whose input pieces name no receiver still leaves the partner as the chat's private
// name.
TEST_F(VoiceTest, ASentLineWithoutAReceiverKeepsThePartnerAsThePrivateName) {
    window->setCurrentTarget("Dee", 9, 0, 1, 20);
    window->show(true);
    CChat* chat = CChat::instance();
    chat->setChatToPlayer("Zed");  // an earlier private partner of the chat
    std::list<ChatNode>* nodes = chat->getRealChat();
    ASSERT_NE(nodes, nullptr);
    nodes->clear();
    ChatNode text;
    text.kind = ChatNode::Kind_Text;
    text.text = "hello";
    nodes->push_back(text);
    window->insert("hello");
    ASSERT_EQ(window->getInputBoxText(), "hello");
    window->onSend();
    EXPECT_EQ(chat->getPrivateName(), "Dee");
    EXPECT_EQ(window->getInputBoxText(), "");
}

TEST_F(VoiceTest, TheWindowTakesTheKeyboardOnlyWhenTheChatOpensIt) {
    CChat::instance()->AddChatPlayerInfo("Fay", 12, 1, 2, 30);
    window->setCurrentTarget("Fay", 12, 1, 2, 30);
    window->show(true);
    for (int i = 0; i < 40; ++i) step();
    UI* box = window->getRoot()->findUI("null4");
    ASSERT_NE(box, nullptr);
    // A touch on the box, as the window hands it to the UI manager, gives it the keyboard.
    const eng::Rect r = box->getGlobalRect();
    eng::Touch touch;
    touch.setTouchInfo(1, r.getMidX(), 640.f - r.getMidY());
    manager().ccTouchBegan(&touch, nullptr);
    manager().ccTouchEnded(&touch, nullptr);
    step();
    ASSERT_EQ(manager().getIMEEdit(), box);
    // Opened again on its own (a marker, a filed message): the keyboard stays with the box.
    window->show(true);
    EXPECT_EQ(manager().getIMEEdit(), box);
    // Opened by the chat's private-chat start: the keyboard goes.
    CChat::instance()->setChatToPlayer("Fay");
    EXPECT_EQ(manager().getIMEEdit(), nullptr);
}

TEST_F(VoiceTest, MessageListBubblesTimesAndTheFortyItemCap) {
    setenv("TZ", "UTC", 1);
    tzset();
    openOnEveWithGridFont();
    UIScrollView* list = window->getMsgList();
    const int half = list->getWidth() / 2;

    UI* small = window->generateTextUI("hi", true);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getWidth(), 110);  // the text is laid out again 90 wide
    EXPECT_EQ(small->getHeight(), 45);
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "word ";
    UI* wide = window->generateTextUI(longText, false);
    ASSERT_NE(wide, nullptr);
    EXPECT_LE(wide->getWidth(), half + 20);
    EXPECT_GT(wide->getHeight(), 45);

    list->removeAllChildrenWithCleanup(true);
    TalkMsg m = textFrom("Eve", "first");
    m.time = 9 * 3600 + 5 * 60 + 3;
    window->addText(m, true);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0]->findUI("time")->getText(), "09:05:03");

    // A placeholder draws nothing; the hero's voice items have no red dot to test.
    TalkNode placeholderOnly{"Eve", {TalkMsg{}}};
    window->addMsg(placeholderOnly);
    EXPECT_EQ(items().size(), 1u);

    for (int i = 0; i < 45; ++i) {
        TalkMsg v = textFrom("Hero", std::to_string(i));
        v.kind = 0;
        v.id = 1000 + i;
        v.voiceSeconds = "4";
        window->addAudio(v, false);
    }
    std::vector<UI*> all = items();
    ASSERT_EQ(all.size(), 40u);
    // Items stay evenly spaced under each other after the oldest went.
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_FLOAT_EQ(all[i - 1]->getHomePos().y - all[i]->getHomePos().y, 105.f) << i;
    eng::FNTConfigRemoveCache();
}

// The vertical extent [bottom, top] of what an item draws, in its own units: its time,
// portrait, text bubble and voice button (the voice bubble's own root has no size).
struct Span {
    float bottom = 1e9f, top = -1e9f;
    void add(float y, float h) {
        bottom = std::min(bottom, y);
        top = std::max(top, y + h);
    }
};
Span drawnSpan(UI* item, float* timeBottom, float* bubbleTop) {
    Span s;
    for (eng::Node* n : item->getChildren()) {
        UI* w = dynamic_cast<UI*>(n);
        if (!w) continue;
        const eng::Point at = w->getHomePos();
        if (w->getName() == "Chat_list1.ui" || w->getName() == "Chat_list2.ui") {
            for (eng::Node* part : w->getChildren()) {
                UI* b = dynamic_cast<UI*>(part);
                if (!b || b->getName().rfind("chat", 0) != 0 || b->getName() == "chat_red1") continue;
                s.add(at.y + b->getHomePos().y, static_cast<float>(b->getHeight()));
                *bubbleTop = at.y + b->getHomePos().y + static_cast<float>(b->getHeight());
            }
            continue;
        }
        s.add(at.y, static_cast<float>(w->getHeight()));
        if (w->getName() == "time")
            *timeBottom = at.y;
        else if (w->getName() != "null1")
            *bubbleTop = at.y + static_cast<float>(w->getHeight());
    }
    return s;
}

// Text bubbles: the partner's starts at 60, the hero's ends at 424; the hero's portrait stands
// right of it, inside the list.
TEST_F(VoiceTest, TextBubblesStartAt60ForThePartnerAndEndAt424ForTheHero) {
    openOnEveWithGridFont();
    UIScrollView* list = window->getMsgList();
    list->removeAllChildrenWithCleanup(true);
    window->addText(textFrom("Eve", "Hi there"), true);
    window->addText(textFrom("Hero", "Hello, Eve"), false);
    std::vector<UI*> all = items();
    ASSERT_EQ(all.size(), 2u);
    auto bubbleOf = [](UI* item) {
        UI* last = nullptr;
        for (eng::Node* n : item->getChildren())
            if (UI* w = UI::asUI(n)) last = w;  // added after the layout's widgets
        return last;
    };
    UI* partner = bubbleOf(all[0]);
    UI* hero = bubbleOf(all[1]);
    ASSERT_NE(partner, nullptr);
    ASSERT_NE(hero, nullptr);
    EXPECT_FLOAT_EQ(partner->getHomePos().x, 60.f);
    EXPECT_FLOAT_EQ(hero->getHomePos().x + static_cast<float>(hero->getWidth()), 424.f);
    UI* face = all[1]->findUI("null1");
    ASSERT_NE(face, nullptr);
    EXPECT_GE(face->getHomePos().x, 424.f);
    EXPECT_LE(face->getHomePos().x + static_cast<float>(face->getWidth()),
              static_cast<float>(list->getWidth()));
    eng::FNTConfigRemoveCache();
}

TEST_F(VoiceTest, MessageItemsDrawInsideTheirBoxesTimesAboveTheBubbles) {
    openOnEveWithGridFont();
    UIScrollView* list = window->getMsgList();
    list->removeAllChildrenWithCleanup(true);

    // A conversation as the two players of the chat run hold it: a wrapped line, a voice each
    // way, a short line and another wrapped one.
    struct Case {
        bool voice, fromPartner;
        const char* text;
    };
    const Case cases[] = {{false, false, "Shall we hunt wolves by the river?"},
                          {true, true, "2"},
                          {true, false, "3"},
                          {false, true, "Yes"},
                          {false, true, "Yes, east of the square by the well!"}};
    for (const Case& c : cases) {
        TalkMsg m = textFrom(c.fromPartner ? "Eve" : "Hero", c.voice ? "7" : c.text);
        if (c.voice) {
            m.kind = 0;
            m.voiceSeconds = c.text;
            window->addAudio(m, c.fromPartner);
        } else {
            window->addText(m, c.fromPartner);
        }
    }
    std::vector<UI*> all = items();
    ASSERT_EQ(all.size(), std::size(cases));
    float lastBottom = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        float timeBottom = 0, bubbleTop = 0;
        const Span s = drawnSpan(all[i], &timeBottom, &bubbleTop);
        const float h = static_cast<float>(all[i]->getHeight());
        const float y = all[i]->getHomePos().y;
        // The box the list lays the items out by holds what the item draws (the text bubble may
        // reach one unit under it).
        EXPECT_GE(s.bottom, -1.f) << i;
        EXPECT_LE(s.top, h) << i;
        // The time stands over the bubble, not beside or on it.
        EXPECT_GE(timeBottom, bubbleTop) << i;
        EXPECT_LE(timeBottom - bubbleTop, 10.f) << i;
        // Under the item before: apart, and no wider apart than the list's spacing.
        if (i > 0) {
            EXPECT_GE(lastBottom - (y + s.top), 0.f) << i;
            EXPECT_LE(lastBottom - (y + s.top), 35.f) << i;
        }
        lastBottom = y + s.bottom;
    }
    eng::FNTConfigRemoveCache();
}

}  // namespace

namespace {

TEST_F(VoiceTest, PlayerMenuInspectsThePartnerAndRefusesATeamInviteOfTheHero) {
    connect();
    auto press = [&](const char* name) {
        UI* b = window->getPlayerMenu()->findUI(name);
        ASSERT_NE(b, nullptr) << name;
        EventFunData* ev = b->getUIEvent(TEventType_TouchEnded);
        ASSERT_NE(ev->fun, nullptr) << name;
        ev->fun(b, ev->data);
    };
    window->OpenPlayerMenuUI("Bob", 7);
    ASSERT_NE(window->getPlayerMenu(), nullptr);
    EXPECT_TRUE(window->getPlayerMenu()->isVisible());
    press("button_31");
    auto looks = m_server->received<pk::RequestLookPlayer>(1);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].playerId, 7);
    EXPECT_EQ(looks[0].lookType, 0);
    uitest::DialogTest::frames(40);
    EXPECT_FALSE(window->getPlayerMenu()->isVisible());

    // The hero's own id: text 854 and the menu stays open.
    window->OpenPlayerMenuUI("Hero", 1);
    uitest::DialogTest::frames(40);
    MessageTips::instance()->unInit();
    press("button_34");
    EXPECT_EQ(tips(), std::vector<std::string>{"T854"});
    uitest::DialogTest::frames(40);
    EXPECT_TRUE(window->getPlayerMenu()->isVisible());
    press("CloseButton1");
    uitest::DialogTest::frames(40);
    EXPECT_FALSE(window->getPlayerMenu()->isVisible());
}

}  // namespace
