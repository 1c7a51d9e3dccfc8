#pragma once
// The system message strip ("SystemMassage.ui"): server messages scroll right to left through a
// one-line window near the top, one at a time in arrival order, 50 pixels a second, with a
// pause of 3 whole clock seconds between two lines. Visible only while a line scrolls.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

#include "UI/UI/PanelLife.h"

class UI;

class CSystemMessageUI : public panelroot::Life<CSystemMessageUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr const char* kFile = "SystemMassage.ui";
    static constexpr float kSpeed = 50.f;
    // Lines come from the server and a line takes some ten seconds: past this many waiting
    // (hours of lines), the oldest waiting one goes.
    static constexpr size_t kMaxQueued = 1000;
    // Lower edges above the window's middle: "Text" and "Massagetips1".
    static constexpr float kTextY = 240.f;
    static constexpr float kTipsY = 225.f;

    // The in-game state's teardown: unInit without building anything first.
    static void release() { object().unInit(); }
    virtual ~CSystemMessageUI() = default;

    void init();
    // Forgets the line and the queue (the in-game state's teardown clears the widgets).
    void unInit();
    // Queues a text (rich-text markup allowed); an empty text is ignored; a full queue drops its
    // oldest text first.
    void addSysMsg(std::string text);
    void update(float dt);

    bool isInit() const { return m_initialised; }
    UI* getRoot() const { return m_pRoot; }
    UI* getCurLine() const { return m_pCurLine; }
    size_t queued() const { return m_Queue.size(); }
    const std::list<std::string>& queuedLines() const { return m_Queue; }

private:
    CSystemMessageUI() = default;

    UI* m_pRoot = nullptr;
    UI* m_pTextWindow = nullptr;  // "Text", clips its line
    UI* m_pCurLine = nullptr;
    std::string m_CurText;    // the scrolling line's text, for the log
    uint32_t m_uEndTime = 0;  // whole wall seconds when the last line left
    std::list<std::string> m_Queue;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using ScreenFrameStep = panelroot::Step<&CSystemMessageUI::update, panelroot::When::BuildFirst>;
    using LeaveStep = panelroot::Step<&CSystemMessageUI::release>;
};
