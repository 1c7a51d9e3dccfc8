/*
 * Runs a one-line text across a clipped strip again and again while the can-show flag is on.
 * update() drives it: it picks a row by the server's time of day, hands it to SetShowText(), then
 * moves the resulting text left on later calls until it has left the strip. The end of a run is
 * stamped in m_endTime, which holds back the next text for a pause. Both methods do nothing until
 * Init() has found the root.
 */
#include "gameui/ActivePromptUI/ActivePromptUI.h"

#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/PromptCfg.h"
#include "common/Session/Session.h"
#include "common/base/SafeFormat.h"

namespace {
constexpr const char* kLayout = "Tsxx.ui";
constexpr float kSpeed = 50.f;
constexpr int kPauseSeconds = 3;

std::function<std::time_t()>& wallClock() {
    static std::function<std::time_t()> c = [] { return std::time(nullptr); };
    return c;
}
}  // namespace

void CActivePromptUI::setClock(std::function<std::time_t()> c) {
    // An empty function puts the system clock back, so the stored clock can be called without a
    // test.
    wallClock() = c ? std::move(c) : [] { return std::time(nullptr); };
}

bool CActivePromptUI::rootGone() {
    return !panelroot::held(m_root, kLayout);
}

void CActivePromptUI::Init() {
    m_root = UIManager::Instance()->findUI(kLayout);
    if (!m_root) {
        m_root = UIManager::Instance()->loadUIOrNull(kLayout, false, 0);
        if (!m_root) return;
        m_root->setVisible(false);
        m_strip = m_root->findUI("panel_dg1");
        if (m_strip) {
            // The clip hides the text while it waits beyond the right edge and after it passes the
            // left one.
            m_strip->SetClip(eng::Rect(0, 0, m_strip->getWidth(), m_strip->getHeight()));
            m_strip->setIgnoreTouch(true);
        }
        if (UI* back = m_root->findUI("panel_dg2")) back->setIgnoreTouch(true);
    } else {
        m_strip = m_root->findUI("panel_dg1");
    }
    m_initialised = true;
}

void CActivePromptUI::UnInit() {
    m_canShow = false;
    m_initialised = false;
    m_root = m_strip = m_text = nullptr;
    m_endTime = 0;
}

std::string CActivePromptUI::promptLine(int days, int now, const ActivePromptInfo& row) {
    std::string left;
    if (days != 0) left += SafeFormat("%d%s", row.bossday1 - days, CText::GetText(114).c_str());
    int s = row.timeshuaxin1 - now;
    // With 8000 seconds left, 2 hours are written and 800 seconds remain, which become 13 minutes;
    // the last 20 seconds are dropped.
    if (s > 3599) {
        left += SafeFormat("%d%s", s / 3600, CText::GetText(115).c_str());
        s %= 3600;
    }
    if (s < 60)
        left += SafeFormat("%d%s</C>", s, CText::GetText(1678).c_str());
    else
        left += SafeFormat("%d%s", s / 60, CText::GetText(116).c_str());
    // The row's text is a format with one string: the time left. It is checked, not trusted.
    return "<C=0,255,0>" + SafeFormat(row.text.c_str(), left.c_str());
}

void CActivePromptUI::SetShowText(int days, int now, const ActivePromptInfo* row) {
    if (!row || !m_root || !m_strip) return;
    if (wallClock()() - m_endTime < kPauseSeconds) return;
    m_root->setVisible(true);
    UIText* line = UIText::initUITextWithString(promptLine(days, now, *row), false);
    if (!line) return;
    m_strip->addChild(line);
    line->setPositionX(static_cast<float>(m_strip->getWidth() + 20), false);
    m_text = line;
}

void CActivePromptUI::update(float dt) {
    if (!m_root) return;
    if (!m_canShow) {
        if (m_root->isVisible()) m_root->setVisible(false);
        if (m_text && m_strip) m_strip->removeChild(m_text, true);
        m_text = nullptr;
        return;
    }
    const std::time_t server = static_cast<std::time_t>(Session::get().serverTime());
    std::tm t{};
    localtime_r(&server, &t);
    const int now = t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
    if (!m_root->isVisible()) m_root->setVisible(true);
    // Sunday is 0 in tm_wday and becomes 7, so it can't be mixed up with the 0 that the lookup of
    // D passes as its day.
    const int day = t.tm_wday == 0 ? 7 : t.tm_wday;
    CActivePromptCfg* cfg = CActivePromptCfg::Instance();
    const ActivePromptInfo* P = cfg->getActiveGroupDataByDayAndTime(day, now);
    if (m_text) {
        // On a strip 400 wide, a text 200 wide starts at x 420 and goes once x is below -180,
        // after about 12 seconds.
        if (m_text->getPositionX() + m_text->getWidth() < 20) {
            m_root->setVisible(false);
            if (m_strip) m_strip->removeChild(m_text, true);
            m_endTime = wallClock()();
            m_text = nullptr;
        } else {
            m_text->setPositionX(m_text->getPositionX() - kSpeed * dt, false);
        }
        return;
    }
    const ActivePromptInfo* D = cfg->getActiveGroupDataByDayAndTime(0, now);
    if (P) {
        // The row with the earlier time wins and a tie goes to D. Day 0 leaves the day count out
        // of the line; the last branch passes the real day to get it.
        SetShowText(0, now, (D && D->timeshuaxin1 <= P->timeshuaxin1) ? D : P);
    } else if (D) {
        SetShowText(0, now, D);
    } else if (const ActivePromptInfo* T = cfg->getActiveGroupDataByTagDayAndTime(1, day, now)) {
        SetShowText(day, now, T);
    }
}
