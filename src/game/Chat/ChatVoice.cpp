// Channel voice: recording, sending, fetching and playing.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "engine/FileUtils.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Player.h"
#include "game/Chat/Chat.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/FriendAudioTalkUI.h"
#include "protocol/player.h"

namespace {

constexpr float kRecordSeconds = kVoiceRecordSeconds;
// Counted up or down from the press point, in the units of the touch position; a slide of exactly
// 50 still sends.
constexpr float kCancelSlide = 50.f;

// Where the finger went down: written by startChatRecord when a recording starts, read by
// stopChatRecord to measure the slide.
eng::Point g_startPos;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

using panelroot::setShown;

// The decimal text of a voice id as the file name it is stored under; false for anything else
// (a voice id comes from a chat link and must not name another path).
bool voiceFileName(const std::string& voiceId, std::string* name) {
    // "chatTemp" is the file startChatRecord records into, so it must not be reachable as a
    // received voice.
    if (voiceId.empty() || voiceId == "chatTemp" || voiceId == "tmp" || !isVoiceFileName(voiceId))
        return false;
    // strtoll reports overflow only through errno and never clears it, so an older ERANGE would
    // otherwise refuse a good id. Going through the number also drops leading zeros: "007" becomes
    // "7", the form under which onGS2U_getChatRecordAudio stores the file.
    errno = 0;
    const long long id = std::strtoll(voiceId.c_str(), nullptr, 10);
    if (errno == ERANGE) return false;
    *name = std::to_string(id);
    return true;
}

// Callers append the file name directly, so the path has to end with its separator. They treat an
// empty result as having no storage.
std::string audioDir() {
    return FriendAudioTalkUI::instance()->getAudioPath();
}

}  // namespace

// Both layouts start in keyboard mode: the voice icon shows, the talk button and the keypad icon
// are hidden. Either root may be null; the pointers of that layout then keep their previous
// values.
void CChat::initVoiceWidgets(UI* middleRoot, UI* largeRoot) {
    auto bind = [](UI* widget, TEventType type, UIEventFun fn) {
        if (widget) widget->setEvent(type, fn, nullptr);
    };
    if (middleRoot) {
        m_pVoiceButtonMiddle = middleRoot->findUI("VoiceButton");
        m_pVoiceIconMiddle = middleRoot->findUI("Voice1");
        m_pKeyPadIconMiddle = middleRoot->findUI("word1");
        m_pVoiceEditMiddle = middleRoot->findUI("Chat_MainUI_InputBox1");
    }
    if (largeRoot) {
        m_pVoiceButtonLarge = largeRoot->findUI("vioce1");
        m_pVoiceIconLarge = largeRoot->findUI("Voice541");
        m_pKeyPadIconLarge = largeRoot->findUI("word541");
        m_pVoiceEditLarge = largeRoot->findUI("ChatUI_InputBox1");
    }
    for (UI* button : {m_pVoiceButtonMiddle, m_pVoiceButtonLarge}) {
        bind(button, TEventType_TouchBegan, onVoiceBtnMiddleDown);
        bind(button, TEventType_TouchEnded, onVoiceBtnMiddleUp);
        // A drag that ends counts as a release too, so a finger that slid away still reaches
        // stopChatRecord, where the slide is judged.
        bind(button, TEventType_DragEnded, onVoiceBtnMiddleUp);
        if (button) button->Top();
        setShown(button, false);
    }
    for (UI* icon : {m_pVoiceIconMiddle, m_pVoiceIconLarge}) {
        bind(icon, TEventType_TouchEnded, onVoiceIconClickUp);
        setShown(icon, true);
    }
    for (UI* icon : {m_pKeyPadIconMiddle, m_pKeyPadIconLarge}) {
        bind(icon, TEventType_TouchEnded, onKeyPadIconMiddleClickUp);
        setShown(icon, false);
    }
    // Looked up afresh: a kept pointer may name a root the UI layer has dropped since.
    m_pVoiceIndicator = UIManager::Instance()->findUI("Voice.ui");
    if (!m_pVoiceIndicator) m_pVoiceIndicator = UIManager::Instance()->loadUI("Voice.ui", true, 0);
    if (m_pVoiceIndicator) {
        m_pVoiceTimeText = m_pVoiceIndicator->findUI("null");
        m_pVoiceIndicatorAnim = m_pVoiceIndicator->findUI("talk_listen1");
        if (auto* anim = dynamic_cast<UIAnimation*>(m_pVoiceIndicatorAnim))
            anim->setAnimationInfo(0, static_cast<ACTORTYPE>(22), 38, 1.0f, -1, 0, 1);
        m_pVoiceIndicator->setVisible(false);
    }
    m_nVoiceRecordState = VoiceRecordState_Idle;
}

// Forgets the widgets without destroying them. A recording still running is cancelled, not sent,
// and the state goes back to Idle so that updateVoiceCountdown stops counting.
void CChat::releaseVoiceWidgets() {
    m_pVoiceButtonMiddle = m_pVoiceIconMiddle = m_pKeyPadIconMiddle = nullptr;
    m_pVoiceButtonLarge = m_pVoiceIconLarge = m_pKeyPadIconLarge = nullptr;
    m_pVoiceEditMiddle = m_pVoiceEditLarge = nullptr;
    m_pVoiceIndicator = m_pVoiceTimeText = m_pVoiceIndicatorAnim = nullptr;
    if (m_nVoiceRecordState == VoiceRecordState_Recording) cancelAudio();
    m_nVoiceRecordState = VoiceRecordState_Idle;
}

void CChat::changeVoiceStatus(bool voice) {
    // Voice is offered for team and guild only, the two channels for which sendChatAudio finds a
    // target id. Going back to the keyboard is allowed on every channel.
    if (voice && m_eEditChannel != ChatChannel_Team && m_eEditChannel != ChatChannel_Guild) {
        tip(2533);
        return;
    }
    for (UI* w : {m_pVoiceIconMiddle, m_pVoiceEditMiddle, m_pVoiceEditLarge, m_pVoiceIconLarge})
        setShown(w, !voice);
    for (UI* w : {m_pKeyPadIconMiddle, m_pVoiceButtonMiddle, m_pKeyPadIconLarge, m_pVoiceButtonLarge})
        setShown(w, voice);
}

void CChat::showVoiceIndicator(bool show) {
    setShown(m_pVoiceIndicator, show);
}

void CChat::setVoiceIndicatorTimer(std::string text) {
    if (m_pVoiceTimeText) m_pVoiceTimeText->setText(text);
}

// Without a folder the state becomes Failed, so the release that follows takes the early exit of
// stopChatRecord and nothing is sent.
void CChat::startChatRecord(const eng::Point& position) {
    const std::string dir = audioDir();
    if (dir.empty()) {
        Log::GetInstance()->error_out("voice: no storage folder, channel recording refused");
        m_nVoiceRecordState = VoiceRecordState_Failed;
        return;
    }
    m_nVoiceRecordState = VoiceRecordState_Recording;
    m_fVoiceRemain = kRecordSeconds;
    g_startPos = position;
    startRecord(dir + "chatTemp");
}

// Ends the press. If the countdown has already ended and sent the recording, the state is no
// longer Recording, and the release must not send it again.
void CChat::stopChatRecord(const eng::Point& position) {
    if (m_nVoiceRecordState != VoiceRecordState_Recording) {
        m_nVoiceRecordState = VoiceRecordState_Cancelled;
        return;
    }
    // Only the vertical distance counts. Pressed at y 300, a release at 240 gives -60 and cancels,
    // while one at 340 gives 40 and sends.
    const float dy = position.y - g_startPos.y;
    if (dy > kCancelSlide || dy < -kCancelSlide)
        cancelChatRecord();
    else
        sendChatAudio();
}

void CChat::cancelChatRecord() {
    // Leaving Recording also stops updateVoiceCountdown, which would otherwise send the recording
    // when its time ran out.
    m_nVoiceRecordState = VoiceRecordState_Cancelled;
    cancelAudio();
    tip(2529);
}

// Reached from stopChatRecord on release and from updateVoiceCountdown when the time is up. Each
// failed check returns before Send, so the message goes out complete or not at all.
void CChat::sendChatAudio() {
    // A negative length means there is nothing to send, and the method ends without a tip.
    const int seconds = finishVoiceRecording(m_fVoiceRemain, m_nVoiceRecordState);
    if (seconds < 0) return;
    Actor* hero = world::hero();
    if (!hero) return;
    pk::Chat2Server msg;
    msg.channel = static_cast<int8_t>(m_eEditChannel);
    msg.senderId = hero->getActorID();
    msg.senderName = hero->GetName();
    // The text of a voice message is its length in seconds as decimal digits, such as "7".
    msg.text = std::to_string(seconds);
    msg.voice = 1;
    msg.targetId = 0;
    if (m_eEditChannel == ChatChannel_Team) {
        msg.targetId = gTeamLogicCfg->GetTeamID();
        if (msg.targetId == 0) {
            tip(231);
            return;
        }
    }
    if (m_eEditChannel == ChatChannel_Guild) {
        // A hero that is not a CPlayer is treated like one without a guild.
        auto* player = dynamic_cast<CPlayer*>(hero);
        const long long guild = player ? player->getGuildID() : 0;
        if (guild == 0) {
            tip(232);
            return;
        }
        msg.targetId = guild;
    }
    std::string data;
    const std::string dir = audioDir();
    if (dir.empty() || !readVoiceFile(dir + "chatTemp", &data)) {
        tip(2531);
        return;
    }
    msg.voiceLength = static_cast<int32_t>(data.size());
    // The message only points into data here, so data must stay alive and unchanged until Send has
    // returned.
    msg.voiceData = data.data();
    if (msg.Send()) {
        Log::GetInstance()->info_out("voice: channel %d voice of %d s (%d bytes) sent", m_eEditChannel,
                                     seconds, msg.voiceLength);
    }
}

// atoll does not report bad input, so the id should already have passed voiceFileName, as it has
// in playChatAudio. The answer comes later, through onGS2U_getChatRecordAudio.
void CChat::requestChatAudio(std::string voiceId) {
    pk::U2GS_get_VoiceMsg msg;
    msg.voiceId = std::atoll(voiceId.c_str());
    msg.Send();
}

void CChat::onGS2U_getChatRecordAudio(pk::GS2U_result_VoiceMsg* msg) {
    if (!msg) return;
    // Named by the number, as voiceFileName does, so the next playChatAudio of this id finds the
    // stored file instead of asking the server again.
    const std::string name = std::to_string(static_cast<long long>(msg->voiceId));
    if (msg->result == -1 || msg->voiceDataLength < 1 || !msg->voiceData) {
        tip(2532);
        return;
    }
    const std::string dir = audioDir();
    if (dir.empty() || !writeVoiceFile(dir + name, msg->voiceData, msg->voiceDataLength)) return;
    Log::GetInstance()->info_out("voice: channel voice %s stored (%d bytes)", name.c_str(),
                                 static_cast<int>(msg->voiceDataLength));
    // Takes the normal playing path, which now finds the file just written.
    playChatAudio(name);
}

// Runs on each onTrumpetUpdate. Outside a recording the remaining time is held at its full value.
void CChat::updateVoiceCountdown(float dt) {
    if (m_nVoiceRecordState != VoiceRecordState_Recording || !m_pVoiceIndicator) {
        m_fVoiceRemain = kRecordSeconds;
        return;
    }
    if (!m_pVoiceIndicator->isVisible()) m_pVoiceIndicator->setVisible(true);
    m_fVoiceRemain -= dt;
    if (m_fVoiceRemain <= 0.f) {
        // The state changes before sending so that the later finger release does not send again.
        // The remaining time is set to zero only afterwards: sendChatAudio still reads the value
        // at or just below zero.
        m_nVoiceRecordState = VoiceRecordState_Stopped;
        sendChatAudio();
        m_pVoiceIndicator->setVisible(false);
        m_fVoiceRemain = 0.f;
    }
    char text[48];
    // The cast cuts the fraction off: 9.7 shows as 9, and the last second shows as 0.
    std::snprintf(text, sizeof(text), "<C=0,255,0>%d</C>", static_cast<int>(m_fVoiceRemain));
    setVoiceIndicatorTimer(text);
}

// Plays the stored copy, or asks the server for it and returns; the reply stores the file and
// calls this again. An id that voiceFileName refuses causes neither.
void playChatAudio(std::string voiceId) {
    std::string name;
    const std::string dir = audioDir();
    if (dir.empty() || !voiceFileName(voiceId, &name)) {
        Log::GetInstance()->error_out("voice: voice id \"%s\" refused", voiceId.c_str());
        return;
    }
    const std::string path = dir + name;
    if (eng::FileUtils::getInstance()->isFileExist(path)) {
        Log::GetInstance()->info_out("voice: playing %s", path.c_str());
        playRecord(path);
    } else {
        CChat::instance()->requestChatAudio(name);
    }
}

void onVoiceBtnMiddleDown(UI* widget, void*) {
    UIManager::Instance()->setOnlyMessage(widget);
    CChat* chat = CChat::instance();
    chat->showVoiceIndicator(true);
    // Without a widget the press counts as being at the default point, and the release handler
    // does the same.
    chat->startChatRecord(widget ? widget->getCurPos() : eng::Point());
}

void onVoiceBtnMiddleUp(UI* widget, void*) {
    UIManager::Instance()->setOnlyMessage(nullptr);
    CChat* chat = CChat::instance();
    chat->showVoiceIndicator(false);
    chat->stopChatRecord(widget ? widget->getCurPos() : eng::Point());
}

void onVoiceIconClickUp(UI*, void*) {
    CChat::instance()->changeVoiceStatus(true);
}

void onKeyPadIconMiddleClickUp(UI*, void*) {
    CChat::instance()->changeVoiceStatus(false);
}

void pk::OnGS2U_result_VoiceMsg(pk::GS2U_result_VoiceMsg* msg) {
    CChat::instance()->onGS2U_getChatRecordAudio(msg);
}
