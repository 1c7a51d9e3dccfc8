#pragma once
// Floating tips: short messages that rise from the lower middle of the screen, stop near the
// top and fade. showMessageTips only queues the text (at most kMaxPending wait, the oldest
// goes first); update() (once a frame from the game scene) starts at most one queued tip every
// 0.3 s. A tip is opaque for 1 s and fades over the
// next 0.5 s; a tip that reaches the top line removes every older one.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

#include "UI/UI/PanelLife.h"
#include "engine/Geometry.h"

class UI;

struct MSGTips_Data {
    UI* root = nullptr;  // "MessageTipsUI.ui" instance `index`; one reference held by the record
    UI* text = nullptr;  // the widget that shows the message
    int index = 0;
    int32_t created = 0;  // wall-clock milliseconds, cut to 32 bits
    float speed = 0.f;    // upward, pixels per second
    std::string line;     // the text as shown, for the log's shown and gone lines
    bool gone = false;    // faded out or pushed off: said once on the log
};

// The floating tip of the numbered text `textId`.
void showTextTip(int textId);

class MessageTips {
public:
    static constexpr float kInterval = 0.3f;
    static constexpr float kStartSpeed = 200.f;
    static constexpr float kSlowDown = 40.f;  // pixels per second, each second
    static constexpr int kOpaqueMs = 1000;
    static constexpr int kFadeMs = 500;
    // Texts waiting to be shown at most; past it the oldest waiting one goes. At one tip every
    // 0.3 s this is half a minute of tips: a flood of refusals cannot pile up for hours.
    static constexpr size_t kMaxPending = 100;

    static MessageTips* instance();

    void showMessageTips(const std::string& text);
    void showMessageTips(const std::string& text, const eng::Color3B& colour);
    void update(float dt);
    // Removes every shown tip older than the one whose root this is.
    void removeFontUI(UI* root);
    // Logs "floating tip N gone: <text>" once for the tip.
    static void sayGone(MSGTips_Data& d);
    // Forgets both lists (the in-game state's teardown); the tip numbering goes on.
    void unInit();

    const std::list<MSGTips_Data>& getShownTips() const { return m_Tips; }
    const std::list<std::string>& getPendingTexts() const { return m_Pending; }
    int getTipCounter() const { return m_iCounter; }
    float getCooldown() const { return m_fCooldown; }
    // The record of a shown tip's root, or null.
    MSGTips_Data* findTip(const UI* root);

    // y of a new tip and of the top line, for a screen of height h.
    static float startLine(float h) { return h / 5.f * 3.f - 20.f; }
    static float topLine(float h) { return h / 5.f * 4.f - 20.f; }
    static int32_t nowMilliseconds();

private:
    MessageTips() = default;
    void drop(std::list<MSGTips_Data>::iterator it);

    std::list<MSGTips_Data> m_Tips;
    int m_iCounter = 0;
    float m_fCooldown = 0.f;
    std::list<std::string> m_Pending;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&MessageTips::unInit, panelroot::When::Always>;
};

// The per-frame callback of every tip's root: rises, parks at the top line and fades by age.
bool MessageTipsUpdateCallBack(UI* root, float dt);
