/*
 * Draws a hit counter and a kill counter near the right edge, each with a number, a glyph and a
 * bar that shrinks as time runs out. Hits arrive through the combat event that init subscribes to,
 * kills through the server's message. update then counts the time down and removes a counter once
 * it is used up. Uninit ends the subscription and removes everything, after which init can build
 * it anew.
 */
#include "gameui/UICombo.h"

#include <cstdio>
#include <string>

#include "BaseModule/Combat/CombatEvents.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/base/Language.h"
#include "engine/Director.h"
#include "graphics/SceneInstance.h"
#include "graphics/TextSFX.h"
#include "protocol/player.h"

namespace {

// First index: 0 for hits, 1 for kills; second: background, then bar. Uninit removes the widgets
// by these same names.
const char* const kNames[2][2] = {{"HITLAY1", "HITLAY2"}, {"KILLLAY1", "KILLLAY2"}};

eng::Size window() {
    return eng::Director::getInstance()->getWinSize();
}

// Gives 1 for 0 and 7, 2 for 10, 3 for 345; the sign is not counted.
int digits(int n) {
    int d = 1;
    for (n = n < 0 ? -n : n; n >= 10; n /= 10) ++d;
    return d;
}

// Starts hidden; step shows it while its counter has time left.
UI* widget(const char* name, int w, int h, const char* image, float x, float y) {
    UI* ui = UIDrawable::node();
    ui->setName(name);
    ui->setSize(w, h);
    ui->setIgnoreTouch(true);
    ui->setImage(image, false);
    ui->setVisible(false);
    ui->setPosition(x, y);
    UIManager::Instance()->addUI(ui, false);
    return ui;
}

}  // namespace

namespace {

void onHeroHit() {
    UICombo& combo = UICombo::getInstance();
    combo.pushHit();
    combo.Process();
}

ModelSubscriptions g_listening;  // what the counters hear while they are built

}  // namespace

UICombo& UICombo::getInstance() {
    static UICombo combo;
    return combo;
}

void UICombo::init() {
    // Clearing first keeps a repeated init from counting each hit twice.
    g_listening.clear();
    g_listening.add(combatEvents().heroHit, &onHeroHit);
    const eng::Size s = window();
    AddBackground(s.width - 120.f, s.height - 270.f, 0);
    AddBackground(s.width - 120.f, s.height - 320.f, 1);
}

void UICombo::AddBackground(float x, float y, int index) {
    UI*& back = index == 0 ? m_hitBack : m_killBack;
    UI*& bar = index == 0 ? m_hitBar : m_killBar;
    // Existing widgets are kept, so a repeated call adds no duplicates.
    if (!back) back = widget(kNames[index][0], 60, 10, "UI/LRes/main_lianji1.png", x - 20.f, y - 10.f);
    if (!bar) bar = widget(kNames[index][1], 52, 3, "UI/LRes/main_lianji2.png", x - 17.f, y - 6.f);
}

// Takes the pointer by reference and nulls it, so that update and the push methods see the effect
// is gone.
void UICombo::drop(ComboSFX*& fx) {
    if (fx) SceneInstance::instance()->getSFXModule()->DelSFX(fx);
    fx = nullptr;
}

ComboSFX* UICombo::add(float x, float y, const char* text, const char* font, bool zoom) {
    auto* fx = new ComboSFX();
    eng::Point at(x, y);
    const std::string file = _fixFontPathByLanguage(font);
    fx->Initialize(at, text, file.c_str(), zoom);
    fx->SetSFXLocation(SFXLocation_UIBack);
    // The effect does not end by itself; it has to be removed through drop.
    fx->SetLifeStyle(LifeStyle_Forever);
    SceneInstance::instance()->getSFXModule()->AddSFX(fx);
    return fx;
}

void UICombo::pushHit() {
    const eng::Size s = window();
    // The number is rebuilt for every hit, while the glyph is made once and kept.
    drop(m_hitNumber);
    ++m_hitCount;
    if (!m_hitGlyph) m_hitGlyph = add(s.width - 120.f, s.height - 280.f, "v", "Font/7.fnt", false);
    char text[16];
    std::snprintf(text, sizeof text, "%d", m_hitCount);
    // Each further digit moves the start 10 to the left: 7 begins at width - 140, 345 at width -
    // 160.
    m_hitNumber =
        add(s.width - 140.f - 10.f * (digits(m_hitCount) - 1), s.height - 300.f, text, "Font/5.fnt", true);
}

// Longer streaks get less time: 500 kills give 3, 501 give 2, 1001 give 1 and 2000 give 0.5. Must
// run before pushKill, which uses both values.
void UICombo::setKillTimes(int kills) {
    m_killWindow = kills <= 500 ? 3.f : kills <= 1000 ? 2.f : kills < 2000 ? 1.f : 0.5f;
    m_killCount = kills;
}

void UICombo::pushKill() {
    const eng::Size s = window();
    drop(m_killNumber);
    if (!m_killGlyph) m_killGlyph = add(s.width - 120.f, s.height - 330.f, "u", "Font/7.fnt", false);
    char text[16];
    std::snprintf(text, sizeof text, "%d", m_killCount);
    m_killNumber =
        add(s.width - 140.f - 10.f * (digits(m_killCount) - 1), s.height - 350.f, text, "Font/5.fnt", false);
    m_killTime = m_killWindow;
}

// Returns false once the time is used up, leaving both widgets hidden.
bool UICombo::step(UI* back, UI* bar, float time, float scale) {
    if (back) back->setVisible(false);
    if (bar) bar->setVisible(false);
    if (time <= 0.f) return false;
    if (back) back->setVisible(true);
    if (bar) {
        bar->setVisible(true);
        bar->setScaleX(scale);
    }
    return true;
}

void UICombo::update(float dt) {
    if (m_hitNumber) {
        if (!step(m_hitBack, m_hitBar, m_hitTime, m_hitTime)) {
            drop(m_hitNumber);
            drop(m_hitGlyph);
            m_hitCount = 0;
        }
        // Subtracted after drawing, so a counter that runs out now is removed on the next call.
        m_hitTime -= dt;
    }
    if (m_killNumber) {
        // With 1.5 left of 2 the bar is scaled to 0.75. A zero window avoids the division, and the
        // scale is capped at 1.
        const float full = m_killWindow > 0.f ? m_killTime / m_killWindow : 1.f;
        if (!step(m_killBack, m_killBar, m_killTime, full > 1.f ? 1.f : full)) {
            drop(m_killNumber);
            drop(m_killGlyph);
            m_killCount = 0;
        }
        m_killTime -= dt;
    }
}

void UICombo::Uninit() {
    // Unsubscribed first, so no hit can rebuild the counter during removal.
    g_listening.clear();
    for (const auto& pair : kNames)
        for (const char* name : pair) UIManager::Instance()->removeUI(name);
    m_hitBack = m_hitBar = m_killBack = m_killBar = nullptr;
    drop(m_hitNumber);
    drop(m_hitGlyph);
    drop(m_killNumber);
    drop(m_killGlyph);
    m_hitCount = m_killCount = 0;
}

void pk::OnGS2U_ContinueKill(pk::GS2U_ContinueKill* msg) {
    UICombo::getInstance().setKillTimes(msg->killCount);
    UICombo::getInstance().pushKill();
}
