// Private voice messages, the voice files and the calls into the app's recorder.
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <set>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/JavaCalls.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorWorld.h"
#include "game/Chat/Chat.h"
#include "gameui/FriendAudioTalkUI.h"
#include "protocol/player.h"

namespace {

constexpr float kRecordSeconds = kVoiceRecordSeconds;
// A finger that slides further than this up or down before the release cancels.
constexpr float kCancelSlide = 50.f;

// Set by the press and read by the release: after a refused press onAudioButtonUp must not send
// anything.
bool g_enableAudio = false;
// Where the talk button was pressed; onAudioButtonUp measures the cancelling slide from here.
eng::Point g_startPoint;
// Kept in memory only, so after a restart of the game no voice counts as played.
std::set<int> g_playedVoices;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

// ---- calls into the app's recorder and the game's sound ----

void startRecord(std::string path) {
    javacall::callVoid(JAVA_SITE, javacall::kC2Java2Class, "startRecord", "(Ljava/lang/String;)V", path);
}

int endRecord() {
    return javacall::callInt(JAVA_SITE, javacall::kC2Java2Class, "endRecord", "()I", -1);
}

int recordError() {
    return javacall::callInt(JAVA_SITE, javacall::kC2Java2Class, "getRecordStatus", "()I", -1);
}

void playRecord(std::string path) {
    javacall::callVoid(JAVA_SITE, javacall::kC2Java2Class, "playRecord", "(Ljava/lang/String;)V", path);
}

void cancelAudio() {
    javacall::callVoid(JAVA_SITE, javacall::kC2Java2Class, "cancelAudio", "()V");
}

void pauseAllGameSound() {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->pauseAllEffects();
    audio->pauseBackgroundMusic();
}

void resumeAllGameSound() {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->resumeAllEffects();
    audio->resumeBackgroundMusic();
}

void stopAllGameSound() {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->stopAllEffects();
    audio->stopBackgroundMusic(false);
}

void ios_ResumeAllGameSound() {
    resumeAllGameSound();
    tip(2534);
}

void genPath(std::string path) {
    // An empty path would create folders at the file system's root.
    if (path.empty()) return;
    // Creates the part before each slash, from the top down, starting at 1 so that a leading slash
    // gives no empty name. "/a/b/" makes "/a" and "/a/b", but "/a/b" makes only "/a": a folder
    // path has to end with "/".
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] != '/') continue;
        struct stat st;
        // Tests the whole path, not the current level, so an existing folder costs one stat call.
        // For levels that already exist mkdir simply fails, which is why its result is not used.
        if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return;
        mkdir(path.substr(0, i).c_str(), 0775);
    }
}

// ---- voice files ----

std::string voiceAudioDirectory(const std::string& storagePath, const std::string& editionSuffix) {
    if (storagePath.empty()) return std::string();
    return storagePath + "/zorawen" + editionSuffix + "/Release_Res/audio/rev_audio/";
}

bool isVoiceFileName(const std::string& name) {
    if (name == "chatTemp" || name == "tmp") return true;
    size_t i = (!name.empty() && name[0] == '-') ? 1 : 0;
    // Asks for 1 to 19 digits after the optional minus: "-12" passes, while "-" alone and "12a" do
    // not.
    if (i >= name.size() || name.size() - i > 19) return false;
    for (; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
    }
    return true;
}

bool readVoiceFile(const std::string& path, std::string* out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::string data;
    char chunk[8192];
    size_t n = 0;
    bool tooLong = false;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0) {
        // Checked before appending, so the buffer never grows past the limit of 1044480 bytes; a
        // file of exactly that size still passes.
        if (data.size() + n > static_cast<size_t>(kMaxVoiceBytes)) {
            tooLong = true;
            break;
        }
        data.append(chunk, n);
    }
    std::fclose(f);
    if (tooLong) {
        Log::GetInstance()->error_out("voice: %s is longer than %d bytes, not sent", path.c_str(),
                                      kMaxVoiceBytes);
        return false;
    }
    if (data.empty()) return false;
    // The caller's string changes only on success; after a false it holds what it held before.
    out->swap(data);
    return true;
}

bool writeVoiceFile(const std::string& path, const char* data, int length) {
    // Returns before the file is opened, because "wb" would already empty an existing one.
    if (!data || length < 1) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::GetInstance()->error_out("voice: cannot write %s (errno %d)", path.c_str(), errno);
        return false;
    }
    const bool ok = std::fwrite(data, 1, static_cast<size_t>(length), f) == static_cast<size_t>(length);
    std::fflush(f);
    // Closing can still fail on buffered bytes, so its result counts too. It runs even after a
    // short write, so the handle is always released.
    const bool closed = std::fclose(f) == 0;
    // Reported after a failed write as well, since opening the file has already changed it.
    eng::FileUtils::noteFileWritten(path);
    return closed && ok;
}

bool isVoicePlayed(int number) {
    return g_playedVoices.count(number) != 0;
}

void markVoicePlayed(int number) {
    g_playedVoices.insert(number);
}

// ---- private voice ----

UI* FriendAudioTalkUI::voiceIndicator() {
    // Fetched from the chat on first use and then kept; a null result is asked for again next
    // time, so callers test for null.
    if (!m_pVoiceIndicator) m_pVoiceIndicator = CChat::instance()->getVoiceIndicator();
    return m_pVoiceIndicator;
}

void FriendAudioTalkUI::onStartAudio() {
    if (UI* indicator = voiceIndicator()) indicator->setVisible(true);
    if (m_strAudioPath.empty()) {
        Log::GetInstance()->error_out("voice: no storage folder, private recording refused");
        // With this state onUpdate does not count down, and the release only hides the indicator
        // and ends as cancelled.
        m_nRecordState = VoiceRecordState_Failed;
        return;
    }
    // Private recordings share the one file "tmp", which onSendAudio reads back.
    startRecord(m_strAudioPath + "tmp");
    m_nRecordState = VoiceRecordState_Recording;
    m_fRemainTime = kRecordSeconds;
}

void FriendAudioTalkUI::onUpdate(float dt) {
    if (m_nRecordState != VoiceRecordState_Recording) {
        m_fRemainTime = kRecordSeconds;
        return;
    }
    // Compared as whole seconds, so the log gets a line per second rather than per frame: 14.01 to
    // 13.99 logs 13, 13.99 to 13.97 logs nothing.
    const int shownBefore = static_cast<int>(m_fRemainTime);
    m_fRemainTime -= dt;
    if (static_cast<int>(m_fRemainTime) != shownBefore && m_fRemainTime > 0.f)
        Log::GetInstance()->info_out("voice: recording, %d s left", static_cast<int>(m_fRemainTime));
    if (m_fRemainTime <= 0.f) {
        // Time is up while the button is still held. Leaving the recording state here makes the
        // later release end as cancelled instead of sending a second time.
        m_nRecordState = VoiceRecordState_Stopped;
        onSendAudio();
        if (UI* indicator = voiceIndicator()) indicator->setVisible(false);
        // Only after onSendAudio, which derives the duration from the remaining time: at -0.01
        // left it gets 15.01, so 15 seconds. The next frame sets the time back to 15.
        m_fRemainTime = 0.f;
    }
    char text[48];
    std::snprintf(text, sizeof(text), "<C=0,255,0>%d</C>", static_cast<int>(m_fRemainTime));
    CChat::instance()->setVoiceIndicatorTimer(text);
}

void FriendAudioTalkUI::onAudioButtonUp(const eng::Point& position) {
    if (UI* indicator = voiceIndicator()) indicator->setVisible(false);
    // Covers a refused press, a recording that could not start and one that onUpdate has already
    // sent at the time limit.
    if (!g_enableAudio || m_nRecordState != VoiceRecordState_Recording) {
        m_nRecordState = VoiceRecordState_Cancelled;
        return;
    }
    // Only the vertical distance counts. From a start at 100, a release at 150 still sends and one
    // at 151 cancels.
    const float dy = position.y - g_startPoint.y;
    if (dy > kCancelSlide || dy < -kCancelSlide) {
        cancelAudio();
        m_nRecordState = VoiceRecordState_Cancelled;
        tip(2529);
        return;
    }
    onSendAudio();
}

int finishVoiceRecording(float remaining, int& state) {
    endRecord();
    // Fractions are cut off: 11.4 s left of 15 is 3.6, so 3 seconds.
    const int seconds = static_cast<int>(kVoiceRecordSeconds - remaining);
    state = VoiceRecordState_Stopped;
    const int status = recordError();
    // Any status but 0 fails the recording, though only 1 and 2 show a tip; another value, such as
    // -1, fails without one.
    if (status != 0) {
        state = VoiceRecordState_Failed;
        if (status == 1) tip(2531);
        if (status == 2) tip(2530);
        return -1;
    }
    // Less than 2 full seconds is too short. The state stays stopped here, which tells this case
    // from a failed recording.
    if (seconds <= 1) {
        tip(2530);
        return -1;
    }
    return seconds;
}

// Ends the recording, reads the file back and sends it to the current partner. Called from the
// release and from onUpdate at the time limit; a bad recording, an unreadable file or no hero ends
// it without sending.
void FriendAudioTalkUI::onSendAudio() {
    const int seconds = finishVoiceRecording(m_fRemainTime, m_nRecordState);
    if (seconds < 0) return;
    std::string data;
    if (m_strAudioPath.empty() || !readVoiceFile(m_strAudioPath + "tmp", &data)) return;
    Actor* hero = world::hero();
    if (!hero) return;
    pk::U2GS_superChatMsg msg;
    msg.chatType = 2;
    msg.senderId = hero->getActorID();
    msg.receiverId = 0;
    msg.senderName = hero->GetName();
    // The partner is addressed by name; the receiver id stays 0.
    msg.receiverName = m_strTarget;
    msg.voiceDataLength = static_cast<int32_t>(data.size());
    // Points into data without copying, so data has to outlive the Send call below.
    msg.voiceData = data.data();
    msg.duration = seconds;
    if (msg.Send()) {
        Log::GetInstance()->info_out("voice: private voice of %d s (%d bytes) sent to %s", seconds,
                                     msg.voiceDataLength, m_strTarget.c_str());
    }
}

void FriendAudioTalkUI::onGS2U_AudioSuccessResult(pk::GS2U_superChatMsg* msg) {
    if (!msg) return;
    // Rejected before the counter moves, so a dropped voice uses up no entry number.
    if (!msg->voiceData || msg->voiceDataLength < 1) {
        Log::GetInstance()->error_out("voice: private voice of %d bytes from %s dropped",
                                      static_cast<int>(msg->voiceDataLength), msg->senderName.c_str());
        return;
    }
    Actor* hero = world::hero();
    // A voice under the hero's own name does not bring up the private chat mark; without a hero
    // any voice does.
    if (!hero || msg->senderName != hero->GetName()) {
        for (const char* layout : {"Chat_MainUISmall.ui", "Chat_MainUI.ui"}) {
            UI* root = UIManager::Instance()->findUI(layout);
            panelroot::setShown(root, "privateChat", true);
        }
    }
    // Counts from 1, and the number serves as id, text and file name alike: the seventh voice is
    // stored as "7". The text must not stay empty, or addMsg would skip the message.
    const int number = ++m_nVoiceCount;
    TalkMsg message;
    message.id = number;
    message.text = std::to_string(number);
    message.kind = 0;
    message.voiceSeconds = std::to_string(msg->duration);
    message.senderName = msg->senderName;
    message.senderSex = msg->senderSex;
    message.senderCamp = msg->senderCamp;
    message.senderLevel = msg->senderLevel;
    message.senderId = msg->senderId;
    message.time = static_cast<int>(std::time(nullptr));
    // Filed before the bytes are written, so the conversation gets its entry even when there is no
    // folder or the write fails.
    setTalkNode(msg->senderName, message);
    if (!m_strAudioPath.empty()) {
        const std::string path = m_strAudioPath + message.text;
        if (writeVoiceFile(path, msg->voiceData, msg->voiceDataLength)) {
            Log::GetInstance()->info_out("voice: private voice %d from %s stored (%d bytes) as %s", number,
                                         msg->senderName.c_str(), static_cast<int>(msg->voiceDataLength),
                                         path.c_str());
        }
    }
    if (m_pMsgList) removeFirst(m_pMsgList);
}

void FriendAudioTalkUI::playRecordAudio(int number) {
    if (m_strAudioPath.empty()) return;
    // The same folder and number under which onGS2U_AudioSuccessResult stored the voice.
    const std::string path = m_strAudioPath + std::to_string(number);
    Log::GetInstance()->info_out("voice: playing %s", path.c_str());
    playRecord(path);
}

void onBtnAudioDown(UI* button, void*) {
    if (Variant::instance()->getWorldVariantFlag(1, 18)) {
        // The release that follows this refused press sees the flag and sends nothing.
        g_enableAudio = false;
        tip(575);
        return;
    }
    g_enableAudio = true;
    if (button) g_startPoint = button->getCurPos();
    UIManager::Instance()->setOnlyMessage(button);
    FriendAudioTalkUI::instance()->onStartAudio();
}

void onClickAudioItem(UI* item, void*) {
    if (!item) return;
    const int number = item->getTag();
    // The dot is looked up from the button's parent, the bubble that addAudio loaded; the hero's
    // bubbles may have none.
    if (UI* bubble = dynamic_cast<UI*>(item->getParent())) {
        if (UI* dot = bubble->findUI("chat_red1")) dot->setVisible(false);
    }
    // Remembered by number, so addAudio hides the dot again when the list is rebuilt.
    markVoicePlayed(number);
    FriendAudioTalkUI::instance()->playRecordAudio(number);
}

void pk::OnGS2U_superChatMsg(pk::GS2U_superChatMsg* msg) {
    // Accessing the window builds it when there is none, so a voice can be filed before the player
    // has opened the chat.
    FriendAudioTalkUI::instance()->onGS2U_AudioSuccessResult(msg);
}
