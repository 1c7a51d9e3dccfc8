// The PK mode, the kill counter and the fight-point display.
#include <sys/time.h>

#include <cstdint>
#include <cstdio>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "gameui/GameMainUI.h"
#include "protocol/player.h"

namespace {

// Applies PK mode answers to the hero and the HUD, labels the kill counter button and starts and
// ends the fight-point display. A mode button only sends a request; the hero's mode changes when
// the answer reaches OnPKModeChange. The fight display has two stages on one layout:
// showPlayerFighting fills m_FightRoll and puts up the starting digits, then
// showPlayerFightingResult shows the pending rise and leaves the layout to PlayerFightCallBack,
// which removes it after a second. While m_bFightResult is set, neither stage starts again.
constexpr const char* kFightLayout = "FightChange.ui";

long long nowMs() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    // Widened before the multiplication, so a 32-bit time_t cannot overflow; 5 s and 250999 us
    // give 5250, the rest of the millisecond being cut off.
    return static_cast<long long>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

// The display's layout, loaded again after its last result removed it; a root removed this
// frame goes now, so nothing keeps widgets of a layout about to be destroyed.
UI* fightLayout() {
    UIManager* ui = UIManager::Instance();
    if (UI* held = ui->findUI(kFightLayout); held && held->isRemove()) ui->dropRemovedRoot(kFightLayout);
    return ui->loadUI(kFightLayout, false, 0);
}

}  // namespace

void pk::OnGS2U_PK_PKModeResult(pk::GS2U_PK_PKModeResult* msg) {
    if (msg) CGameMainUI::object().OnPKModeChange(msg->result, msg->pkMode);
}

const char* CGameMainUI::pkModePicture(int mode) {
    static constexpr const char* kPictures[] = {"main_title4.png", "main_title1.png", "main_title2.png",
                                                "main_title5.png", "main_title3.png", "main_title6.png"};
    // The picture numbers do not follow the modes: mode 3 gives main_title5.png and mode 4
    // main_title3.png. A mode outside 0 to 5 gets the picture of mode 0.
    return mode >= 0 && mode < 6 ? kPictures[mode] : kPictures[0];
}

void CGameMainUI::OnPKModeChange(int result, int mode) {
    CHero* hero = currentHero();
    if (!hero) return;
    // Stored whatever the result says and before the HUD check, so the hero has the mode even when
    // there is no icon to draw yet.
    hero->setPKMode(mode);
    if (m_initialised && m_pPlayerHead)
        if (UI* icon = m_pPlayerHead->findUI("main_title41")) icon->setImage(pkModePicture(mode), false);
    static constexpr int kTips[] = {851, 1662, 1554, 1555, 2873};
    // Results 1 to 5 index the table from zero, so 3 shows text 1554; other results, 0 among them,
    // show no tip.
    if (result >= 1 && result <= 5)
        MessageTips::instance()->showMessageTips(CText::GetText(kTips[result - 1]));
}

void CGameMainUI::OnBtnPlayerHead_PK(UI*, void*) {
    UI* chooser = object().m_pBattle;
    if (!chooser) return;
    UIManager* ui = UIManager::Instance();
    if (chooser->isVisible()) {
        chooser->setVisible(false);
        ui->setOnlyMessage(nullptr);
    } else {
        chooser->setVisible(true);
        chooser->Top();
        ui->setOnlyMessage(chooser);
    }
}

void CGameMainUI::OnBtnPKMode(UI*, void* mode) {
    pk::U2GS_PK_PKModeChange change{};
    // The button's user data is the mode number itself held in a pointer, so it is converted and
    // not dereferenced; it has to fit in an int8_t.
    change.pkMode = static_cast<int8_t>(reinterpret_cast<intptr_t>(mode));
    change.Send();
    // The manager forgets a hidden only receiver on its next touch.
    if (UI* chooser = object().m_pBattle) chooser->setVisible(false);
}

void CGameMainUI::setPKKill(bool outlined, int count) {
    if (!m_initialised || !m_pPlayerHead) return;
    UI* button = m_pPlayerHead->findUI("Pet_StateButton1");
    if (!button) return;
    const std::string label = outlined ? "<O=8>" + CText::GetText(528) + "</O>" : CText::GetText(527);
    // Below 1 the label stands alone; a count of 12 adds a second line "(12)", outside the label's
    // own markup.
    if (count >= 1) {
        char tail[24];
        std::snprintf(tail, sizeof tail, "\n(%d)", count);
        button->setText(label + tail);
    } else {
        button->setText(label);
    }
}

void CGameMainUI::showPlayerFighting(int rise) {
    FightRoll& roll = m_FightRoll;
    // A rise that comes during a roll or while a result is up is dropped here, not queued; zero
    // and losses do not roll.
    if (!m_initialised || roll.running || m_bFightResult || rise <= 0) return;
    CHero* hero = currentHero();
    const int old = hero ? hero->getlastFightPoint() : 0;
    UI* layout = fightLayout();
    if (layout) {
        layout->setVisible(true);
        layout->Top();
        layout->setIgnoreTouch(true);
    }
    m_iFightStart = old;
    for (int k = 0; k < 7; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "changeFight%d", k + 1);
        m_pFightDigits[k] = panelroot::child(layout, name);
        if (m_pFightDigits[k]) m_pFightDigits[k]->setIgnoreTouch(true);
        roll.rolling[k] = false;
    }
    roll.target = old + rise;
    roll.pending = rise;
    int o = old, n = roll.target, d = 1000000;
    for (int k = 0; k < 7; ++k, d /= 10) {
        const int from = o / d, to = n / d;
        roll.digits[k] = from;
        // Leading places that are 0 in both totals stay blank. From 980 to 1030 these are the
        // first three; the thousands go from 0 to 1, and from there on each place rolls because
        // the one before it does, even the units, which are 0 in both.
        roll.rolling[k] = to != from || to != 0 || (k > 0 && roll.rolling[k - 1]);
        // Needs rolling[k] to be set already, because SetFightPointShow blanks a place that does
        // not roll.
        SetFightPointShow(k, from);
        o %= d;
        n %= d;
    }
    roll.running = true;
}

void CGameMainUI::SetFightPointShow(int digit, int value) {
    if (digit < 0 || digit >= 7) return;
    if (!m_FightRoll.rolling[digit]) {
        if (m_pFightDigits[digit]) m_pFightDigits[digit]->setText("");
        return;
    }
    if (value > 9 || value < 0) value = 0;
    // Looked up again on each call instead of using m_pFightDigits, so a layout already marked for
    // removal is not drawn on.
    UI* layout = UIManager::Instance()->findUI(kFightLayout);
    if (!layout || layout->isRemove()) return;
    char name[16];
    std::snprintf(name, sizeof name, "changeFight%d", digit + 1);
    UI* w = layout->findUI(name);
    if (!w) return;
    w->setIgnoreTouch(true);
    w->setVisible(true);
    w->setScale(1.0f);
    char text[12];
    std::snprintf(text, sizeof text, "%d", value);
    w->setText(text, 24, eng::Size(static_cast<float>(w->getWidth()), static_cast<float>(w->getHeight())), 20,
               "Font/1.fnt", false);
}

void CGameMainUI::showPlayerFightingResult() {
    const int rise = m_FightRoll.pending;
    if (rise == 0 || m_bFightResult) return;
    UI* layout = fightLayout();
    if (!layout) return;
    MSGFight_Data& show = m_FightShow;
    show = MSGFight_Data{};
    show.layout = layout;
    show.rise = rise;
    show.label = layout->findUI("addFight");
    layout->setIgnoreTouch(true);
    if (show.label) {
        show.label->setIgnoreTouch(true);
        show.label->setScale(0.7f);
        char text[40];
        std::snprintf(text, sizeof text, "<O=11>+%d</O>", rise);
        show.label->setText(text, 16,
                            eng::Size(static_cast<float>(show.label->getWidth()),
                                      static_cast<float>(show.label->getHeight())),
                            20, "Font/4.fnt", false);
        show.label->setVisible(true);
    }
    layout->Top();
    m_bFightResult = true;
    show.startMs = nowMs();
    layout->setUpdateFunc(&PlayerFightCallBack);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    layout->setPosition(win.width / 2.f, win.height / 2.f, false);
    show.speed = 500.f;
    // Points at a member of the HUD, not at a local, so the record is still there for the later
    // updates.
    layout->setUserData(&show);
}

bool CGameMainUI::PlayerFightCallBack(UI* layout, float dt) {
    CGameMainUI* self = &object();
    // Needs both the record and the flag, so an update that still comes after the clearing below,
    // or after a reset, does nothing.
    if (!layout || !layout->getUserData() || !self->m_bFightResult) return false;
    auto* show = static_cast<MSGFight_Data*>(layout->getUserData());
    show->speed += 50.f * dt;
    // The result ends on the first update 1000 ms or more after startMs, by clock time and not by
    // summed dt.
    if (nowMs() - show->startMs > 999) {
        // The layout leaves the UI layer; the next roll loads it again.
        UIManager::Instance()->removeUI(layout);
        layout->setVisible(false);
        layout->setUserData(nullptr);
        for (UI*& digit : self->m_pFightDigits) digit = nullptr;
        self->m_FightShow.layout = self->m_FightShow.label = nullptr;
        self->m_bFightResult = false;
        // What a script waits for before it shows the screen without the rolling total.
        Log::GetInstance()->info_out("fight points: rise of %d gone", show->rise);
    }
    return false;
}

void CGameMainUI::resetFightPointShow() {
    // A roll cut off by leaving the game would otherwise keep its running flag with nothing
    // pending, and no rise would roll again.
    m_FightRoll = FightRoll{};
    m_bFightResult = false;
    m_FightShow = MSGFight_Data{};
    for (UI*& digit : m_pFightDigits) digit = nullptr;
}
