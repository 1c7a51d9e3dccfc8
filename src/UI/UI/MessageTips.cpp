/*
 * Turns queued strings into widgets that then move themselves. showMessageTips appends marked-up
 * text; update counts down a cooldown, then takes one text from the queue and builds a root and a
 * record for it. From then on MessageTipsUpdateCallBack drives that root, finding the record again
 * for its speed and age. Record and root point at each other, so a record leaves through drop,
 * which undoes both links. A faded tip stays listed, hidden, until a newer one reaches the top
 * line or unInit runs.
 */
#include "UI/UI/MessageTips.h"

#include <cmath>
#include <cstdio>

#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "engine/Clock.h"
#include "engine/Director.h"

namespace {

constexpr const char* kTipFile = "MessageTipsUI.ui";

}  // namespace

MessageTips* MessageTips::instance() {
    static MessageTips tips;
    return &tips;
}

// The value turns negative once the low 32 bits pass 2147483647, so compare two readings by
// unsigned difference, not by order.
int32_t MessageTips::nowMilliseconds() {
    return static_cast<int32_t>(static_cast<uint32_t>(eng::Clock::wallTimeMilliseconds()));
}

void MessageTips::showMessageTips(const std::string& text) {
    showMessageTips(text, eng::Color3B(255, 255, 255));
}

void showTextTip(int textId) {
    MessageTips::instance()->showMessageTips(CText::GetText(textId));
}

void MessageTips::showMessageTips(const std::string& text, const eng::Color3B& colour) {
    if (text.empty()) return;
    // Formatted into a growing string: long texts are kept whole.
    char head[32];
    std::snprintf(head, sizeof head, "<C=%d,%d,%d>", colour.r, colour.g, colour.b);
    // Making room before the push keeps the queue within its limit: with 100 waiting, the oldest
    // goes and the new text becomes the hundredth.
    if (m_Pending.size() >= kMaxPending) m_Pending.pop_front();
    m_Pending.push_back(head + text + "</C>");
}

void MessageTips::update(float dt) {
    // A nonzero remainder, even a negative one, still holds the next tip back for that call. With
    // dt 0.125 the cooldown runs 0.3, 0.175, 0.05, -0.075, and the fourth call zeroes it and shows
    // a tip.
    if (m_fCooldown > 0.01f)
        m_fCooldown -= dt;
    else
        m_fCooldown = 0.f;
    if (m_fCooldown != 0.f || m_Pending.empty()) return;

    std::string text = m_Pending.front();
    int n = ++m_iCounter;
    UI* root = UIManager::Instance()->loadUIWithIndex(kTipFile, n, false, 0);
    root->setIgnoreTouch(true);

    MSGTips_Data d;
    d.root = root;
    d.index = n;
    if (UI* holder = root->findUI("Massagetips1")) {
        holder->setImageName("chat_gonggao.png");
        holder->setImage("chat_gonggao.png", false);
        // The message fits its own width and is centred across the holder.
        UIText* message = UIText::initUITextWithString(text, 20.f, eng::Size(0.f, 40.f), 34, true);
        holder->addChild(message);
        message->setPosition((holder->getWidth() - message->getWidth()) / 2, 0);
        d.text = message;
    }
    root->Top();
    // Age counts from here, so time spent in the queue does not shorten the display.
    d.created = nowMilliseconds();
    eng::Size win = eng::Director::getInstance()->getWinSize();
    root->setPosition(eng::Point(win.width / 2.f, startLine(win.height)));
    d.speed = kStartSpeed;
    root->setUpdateFunc(&MessageTipsUpdateCallBack);
    // The record keeps the root alive, so dropping a record never reaches a destroyed widget.
    root->retain();
    d.line = text;
    // Scripts and tests wait for a tip itself rather than for a number of frames after what
    // asked for it.
    Log::GetInstance()->info_out("floating tip %d shown: %s", n, text.c_str());
    m_Tips.push_back(std::move(d));
    // Taken after the push: list elements keep their address until erased, while d is a local.
    root->setUserData(&m_Tips.back());

    m_Pending.pop_front();
    m_fCooldown = kInterval;
}

MSGTips_Data* MessageTips::findTip(const UI* root) {
    if (!root) return nullptr;
    for (MSGTips_Data& d : m_Tips)
        if (d.root == root) return &d;
    return nullptr;
}

void MessageTips::drop(std::list<MSGTips_Data>::iterator it) {
    if (UI* root = it->root) {
        root->setUserData(nullptr);
        root->release();
    }
    m_Tips.erase(it);
}

void MessageTips::sayGone(MSGTips_Data& d) {
    if (d.gone) return;
    d.gone = true;
    Log::GetInstance()->info_out("floating tip %d gone: %s", d.index, d.line.c_str());
}

// Records stand in creation order, so the walk meets older tips first and stops at root. The root
// must be listed, or every tip is dropped.
void MessageTips::removeFontUI(UI* root) {
    for (auto it = m_Tips.begin(); it != m_Tips.end();) {
        if (it->root == root) return;
        UI* old = it->root;
        // The record's reference keeps the widget alive until drop releases it.
        old->remove();
        old->setVisible(false);
        sayGone(*it);
        auto next = std::next(it);
        drop(it);
        it = next;
    }
}

// Roots are not removed or hidden here; with their user data cleared, their callback returns at
// once.
void MessageTips::unInit() {
    while (!m_Tips.empty()) drop(m_Tips.begin());
    m_Pending.clear();
}

bool MessageTipsUpdateCallBack(UI* root, float dt) {
    if (!root || !root->getUserData()) return false;
    // A root whose record is gone (forgotten by unInit) does nothing.
    MSGTips_Data* d = MessageTips::instance()->findTip(root);
    if (!d) return false;
    float h = eng::Director::getInstance()->getWinSize().height;
    float top = MessageTips::topLine(h);
    if (std::fabs(root->getPositionY() - top) < 5.f) {
        // This tip's own record survives the call, so d stays valid for the fade below.
        MessageTips::instance()->removeFontUI(root);
        root->setPositionY(top, false);
    } else {
        // At height 720 a tip climbs from 412 towards 556 and parks after about 0.75 s, before
        // fading begins.
        d->speed -= MessageTips::kSlowDown * dt;
        if (d->speed <= 0.f) d->speed = 0.f;
        root->setPositionY(root->getPositionY() + d->speed * dt, false);
    }
    // Both clocks are cut to 32 bits; their difference stays right across a wrap.
    int32_t age = static_cast<int32_t>(static_cast<uint32_t>(MessageTips::nowMilliseconds()) -
                                       static_cast<uint32_t>(d->created));
    // At age 1250, f is 0.5 and alpha 127.
    if (age >= MessageTips::kOpaqueMs) {
        float f = static_cast<float>(age - MessageTips::kOpaqueMs) / static_cast<float>(MessageTips::kFadeMs);
        if (f >= 1.f) {
            root->setVisible(false);
            MessageTips::sayGone(*d);
        } else {
            int alpha = static_cast<int>((1.f - f) * 255.f);
            root->setColor(eng::Color4B(255, 255, 255, static_cast<uint8_t>(alpha & 0xFF)));
        }
    }
    return false;
}
