/*
 * Queues texts in addSysMsg and shows them from update, one UIText at a time. An update call first
 * moves the current line or removes it once it has scrolled out, then builds the next one if no
 * line is up and the pause has passed. Until init has found the text window, texts just wait in
 * the queue; unInit drops the queue and forgets the widget pointers.
 */
#include "gameui/SystemMessageUI.h"

#include <cmath>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/base/Log.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"

namespace {

// The fraction is cut, so 12.9 gives 12. Going through int64_t first makes the narrowing to 32
// bits wrap, where a direct cast of a too large value would be undefined.
uint32_t wholeSeconds() {
    return static_cast<uint32_t>(static_cast<int64_t>(eng::Clock::wallTime()));
}

}  // namespace

void CSystemMessageUI::init() {
    if (!panelroot::layoutExists(kFile)) return;
    UI* root = UIManager::Instance()->loadUI(kFile, false, 100);
    if (!root) return;
    m_pRoot = root;
    root->setVisible(false);
    root->setPenetrateTouch(true);
    m_pTextWindow = root->findUI("Text");
    if (m_pTextWindow) {
        const int w = m_pTextWindow->getWidth();
        const int h = m_pTextWindow->getHeight();
        m_pTextWindow->SetClip(eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
        // Centres the window on x 0; floor keeps it on a whole pixel, so a width of 301 gives
        // -151.
        m_pTextWindow->setPosition(std::floor(-w / 2.f), kTextY);
        m_pTextWindow->setPenetrateTouch(true);
        if (UI* tips = root->findUI("Massagetips1")) {
            tips->setPosition(std::floor(-tips->getWidth() / 2.f), kTipsY);
            tips->SetClip(eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
            tips->setPenetrateTouch(true);
        }
    }
    m_initialised = true;
}

void CSystemMessageUI::unInit() {
    m_initialised = false;
    m_pCurLine = nullptr;
    m_CurText.clear();
    m_pRoot = m_pTextWindow = nullptr;
    m_Queue.clear();
    m_uEndTime = 0;
}

void CSystemMessageUI::addSysMsg(std::string text) {
    if (text.empty()) return;
    if (m_Queue.size() >= kMaxQueued) m_Queue.pop_front();
    m_Queue.push_back(std::move(text));
}

void CSystemMessageUI::update(float dt) {
    if (m_pCurLine) {
        const float x = m_pCurLine->getPositionX();
        if (x + m_pCurLine->getWidth() < 20.f) {
            Log::GetInstance()->info_out("system message strip: line gone: %s", m_CurText.c_str());
            if (m_pTextWindow) m_pTextWindow->removeChild(m_pCurLine, true);
            if (m_pRoot) m_pRoot->setVisible(false);
            m_uEndTime = wholeSeconds();
            m_pCurLine = nullptr;
            m_CurText.clear();
        } else {
            m_pCurLine->setPosition(x - dt * kSpeed, m_pCurLine->getPositionY(), false);
            // Scripts take their picture once the line's start has crossed the whole window.
            if (x > 0.f && x - dt * kSpeed <= 0.f)
                Log::GetInstance()->info_out("system message strip: line at the left edge: %s",
                                             m_CurText.c_str());
        }
    }
    if (m_pCurLine || m_Queue.empty() || !m_pTextWindow) return;
    // Both sides are whole seconds: a line that left at 10.9 counts as 10, and the next may start
    // at 13.0.
    if (wholeSeconds() - m_uEndTime <= 2u) return;
    if (m_pRoot) m_pRoot->setVisible(true);
    UIText* line = UIText::initUITextWithString(m_Queue.front(), 18.f, eng::Size(0, 0), 34, false);
    // The text leaves the queue before the null check, so one that yields no widget is dropped and
    // not tried again every frame.
    std::string text = std::move(m_Queue.front());
    m_Queue.pop_front();
    if (!line) return;
    line->setPosition(static_cast<float>(m_pTextWindow->getWidth() + 20), 0.f, false);
    m_pTextWindow->addChild(line);
    m_pCurLine = line;
    m_CurText = std::move(text);
    Log::GetInstance()->info_out("system message strip: line shown: %s", m_CurText.c_str());
}
