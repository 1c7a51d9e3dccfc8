// The loudspeaker banner: loudspeaker lines queue up above the small bar and the middle panel;
// a horn effect plays before the banner shows; a line stays one second while others wait and 30
// seconds when it is the last, pulsing between yellow and cyan.
#include <cstdio>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/TitleCfg.h"
#include "common/base/SafeFormat.h"
#include "engine/Clock.h"
#include "game/Chat/Chat.h"
#include "graphics/AnimSFX.h"
#include "graphics/Animation.h"
#include "graphics/SceneInstance.h"

namespace {

constexpr const char* kSmallBar = "Chat_MainUISmall.ui";
constexpr const char* kMiddlePanel = "Chat_MainUI.ui";
constexpr const char* kFullPanel = "ChatUI.ui";
constexpr unsigned kShortShowMs = 1000;
constexpr unsigned kLastShowMs = 30000;
// The horn: animation 20 of effect sprite 0 of the first extra effect kind.
constexpr int kHornAnim = 20;
// The horn is drawn this far from the line's corner.
constexpr float kHornDx = 70.f;
constexpr float kHornDy = 155.f;

// The wall clock in milliseconds, kept in 32 bits; differences wrap correctly.
unsigned wallMs() {
    return static_cast<unsigned>(eng::Clock::wallTimeMilliseconds());
}

UI* root(const char* name) {
    return UIManager::Instance()->findUI(name);
}

UI* banner(UI* panel) {
    return panelroot::child(panel, "LabaBack");
}

using panelroot::setShown;

void takeOut(UITextEx* line) {
    if (!line) return;
    if (line->getParent()) line->removeFromParentAndCleanup(true);
    line->release();
}

void appendEmoticon(std::string& out, int code) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "@%.3d", code);
    out += buf;
}

}  // namespace

void CChat::AddTrumpetChat(ChatText& line) {
    std::string badges;
    if (line.badge != 0 && line.badge != 99) appendEmoticon(badges, line.badge + 59);
    for (int id : line.titleIds) {
        const TitleData* title = CTitleCfg::instance()->getTitleDataById(id);
        if (title && title->numberIcon == 0 && title->show_down != 0) appendEmoticon(badges, title->icon2);
    }
    const std::string display = SafeFormat("<O=12>%s%s[%s] : %s</O>", CText::GetText(802).c_str(),
                                           badges.c_str(), line.senderName.c_str(), line.text.c_str());

    TrumpetChatText entry;
    entry.senderId = line.senderId;
    entry.senderName = line.senderName;
    entry.text = line.text;
    if (UI* back = banner(root(kSmallBar))) {
        const int backH = back->getHeight();
        UITextEx* small = UITextEx::initUITextWithString(
            display, 20, eng::Size(static_cast<float>(back->getWidth() - 10), 0.f), 33, 0, 0);
        if (small) {
            small->retain();
            small->setTag(line.channel);
            back->addChild(small);
            small->setIgnoreTouch(true);
            small->setVisible(false);
            const int lineH = small->getHeight();
            small->setPosition(5, backH < lineH ? backH - lineH - 5 : (backH - lineH) / 2);
            entry.smallLine = small;
        }
    }
    if (UI* back = banner(root(kMiddlePanel))) {
        UITextEx* middle = UITextEx::initUITextWithString(
            display, 20,
            eng::Size(static_cast<float>(back->getWidth()), static_cast<float>(back->getHeight())), 33, 0, 0);
        if (middle) {
            middle->retain();
            middle->setTag(line.channel);
            back->addChild(middle);
            middle->setNodeFunc(&onMiddleChatNameUp, nullptr);
            middle->setVisible(false);
            entry.middleLine = middle;
        }
    }
    m_bTrumpetIntroPending = true;
    // Lines come from the server and each holds its two widgets: a full queue lets its oldest
    // line go first.
    if (m_listTrumpet.size() >= kMaxTrumpetLines) dropFrontTrumpetLine();
    m_listTrumpet.push_back(std::move(entry));
}

void CChat::clearTrumpetQueue() {
    while (!m_listTrumpet.empty()) dropFrontTrumpetLine();
}

void CChat::dropFrontTrumpetLine() {
    if (m_listTrumpet.empty()) return;
    TrumpetChatText& front = m_listTrumpet.front();
    takeOut(front.smallLine);
    takeOut(front.middleLine);
    m_listTrumpet.pop_front();
}

void CChat::showTrumpetDecorations(bool show) {
    // Looked up each time: the chat bars are rebuilt with the main screen, and a few look-ups
    // in two small trees cost less than keeping pointers that may outlive them.
    static const char* const kSmallParts[] = {"LabaBack", "VoiceIcon1", "NPCCover22"};
    static const char* const kMiddleParts[] = {"LabaBack", "VoiceIcon1", "FrameType11"};
    if (UI* small = root(kSmallBar))
        for (const char* name : kSmallParts) setShown(small->findUI(name), show);
    if (UI* middle = root(kMiddlePanel))
        for (const char* name : kMiddleParts) setShown(middle->findUI(name), show);
}

void CChat::startTrumpetIntro() {
    showTrumpetDecorations(false);
    m_bTrumpetShowReady = false;
    m_bTrumpetIntroPending = false;

    const TrumpetChatText& front = m_listTrumpet.front();
    UI* small = root(kSmallBar);
    UITextEx* at = (!small || !small->isVisible()) ? front.middleLine : front.smallLine;
    float length = 0.f;
    SFXModule* effects = SceneInstance::instance() ? SceneInstance::instance()->getSFXModule() : nullptr;
    if (effects) {
        auto* horn = new AnimSFX();
        horn->Initialize();
        Animation* anim = horn->GetAnimation();
        anim->LoadASprite(0, ACTORTYPE_OTHER_SFX1, 0, 1, false, nullptr, -1);
        anim->setAnim(kHornAnim, 0, 1, 0);
        length = anim->getAnimTime(kHornAnim);
        horn->SetSFXLocation(SFXLocation_UIBack);
        horn->SetLifeStyle(LifeStyle_Timed);
        horn->SetLifeTime(length);
        const eng::Point p = at ? at->getRealPos() : eng::Point();
        horn->SetOriginPosition(p.x + kHornDx, p.y + kHornDy);
        horn->SetPosition(p.x + kHornDx, p.y + kHornDy);
        effects->AddSFX(horn);
    }
    // Leaving the timed state 1 makes the banner ready. Without a horn to wait for (no
    // machine, no sprite, a state that cannot be entered) it is ready at once, or it would
    // never show.
    if (length <= 0.f || !m_pStateMachine) {
        m_bTrumpetShowReady = true;
        return;
    }
    if (!m_pStateMachine->setState(1, 0, length, 0, 0, 0) && !m_pStateMachine->isTimed())
        m_bTrumpetShowReady = true;
}

void CChat::pulseFrontTrumpetLine() {
    TrumpetChatText& front = m_listTrumpet.front();
    setShown(front.smallLine, true);
    setShown(front.middleLine, true);
    eng::Color4B& c = front.pulseColour;
    if (front.pulseDirection == 0) {
        c.r = static_cast<unsigned char>(c.r - 2);
        c.b = static_cast<unsigned char>(c.b + 2);
    } else {
        c.r = static_cast<unsigned char>(c.r + 2);
        c.b = static_cast<unsigned char>(c.b - 2);
    }
    if (front.smallLine) front.smallLine->setColor(c, true);
    if (front.middleLine) front.middleLine->setColor(c, true);
    if (front.pulseDirection == 0) {
        if (c.b > 253 || c.r < 2) front.pulseDirection = 1;
    } else if (c.b < 2 || c.r > 253) {
        front.pulseDirection = 0;
    }
}

void CChat::onTrumpetUpdate(float dt) {
    const unsigned now = wallMs();
    if (m_pStateMachine) m_pStateMachine->updateMachine(dt);
    if (m_listTrumpet.empty()) {
        showTrumpetDecorations(false);
        m_bTrumpetIntroPending = true;
        m_bTrumpetShowReady = false;
    } else {
        if (m_bTrumpetIntroPending) {
            UI* full = root(kFullPanel);
            if (!full || !full->isVisible()) startTrumpetIntro();
        }
        if (m_bTrumpetShowReady) {
            TrumpetChatText& front = m_listTrumpet.front();
            if (front.startTime == 0) {
                // 0 marks a line not shown yet; a clock reading 0 counts as 1.
                front.startTime = now ? now : 1;
                setShown(front.smallLine, true);
                showTrumpetDecorations(true);
                m_bTrumpetIntroPending = false;
            }
            const unsigned shown = now - front.startTime;
            if (m_listTrumpet.size() > 1) {
                if (shown >= kShortShowMs) {
                    dropFrontTrumpetLine();
                    showTrumpetDecorations(true);
                } else {
                    pulseFrontTrumpetLine();
                }
            } else if (shown >= kLastShowMs) {
                dropFrontTrumpetLine();
                showTrumpetDecorations(false);
            } else {
                pulseFrontTrumpetLine();
            }
        }
    }
    updateVoiceCountdown(dt);
}
