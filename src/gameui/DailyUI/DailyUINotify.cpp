// The server's activity counters and points, and the join-notice timer of the daily window.
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "common/DailyCfg.h"
#include "common/GrowUpCfg.h"
#include "common/ShopCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/DailyUI/DailyListItem.h"
#include "gameui/DailyUI/DailyNotify.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/IconRemindPage.h"

// Seconds added up since the last notice or the last expiry. check_notify adds it to
// m_lastNotifyTime to tell how late it is, so resetting it elsewhere would shift the moment the
// icon goes away.
float gDailyNoticeElapsed = 0.f;

namespace {
constexpr float kCountRequestSeconds = 180.f;
constexpr int kFullPoints = 100;

// Null means the server's last message had no entry for this activity, which callers treat as
// "unknown" and not as zero runs done.
const pk::ActiveCountData* counterOf(const pk::GS2U_ActiveCount& counts, int id) {
    for (const pk::ActiveCountData& e : counts.activities)
        if (e.activityId == id) return &e;
    return nullptr;
}
}  // namespace

// Extra runs granted by the hero's VIP level for the row's function type; 0 when the row, the hero
// or the config entry is missing, so it can be added without a check.
int CDailyUI::vipExtra(const DailyData* row) {
    CHero* hero = currentHero();
    if (!row || !hero) return 0;
    const vipFunData* vip =
        CVIPFunCfg::instance()->getVIPFunCfgData(row->vip_fun_type, hero->getVIPInfo()->level);
    return vip ? vip->value : 0;
}

void CDailyUI::updateAcitve(const pk::GS2U_ActiveCount* msg) {
    if (!msg) return;
    // Stored before the visibility test, because getTimes and isFinish read this copy even when
    // the window is closed.
    m_activeCount = *msg;
    const bool full = msg->activePoints >= kFullPoints;
    if (!isShow()) {
        if (full) CGameMainUI::object().notifyDailyConvert();
        return;
    }
    updateDisp();
    UI* r = root();
    if (!r) return;
    // Capped for display and for the experience: 130 points show "100/100" and convert as
    // active_exp * 100. The full flag above uses the uncapped value.
    const int points = msg->activePoints < kFullPoints ? msg->activePoints : kFullPoints;
    if (UI* w = r->findUI("acitve_percent")) w->setText(SafeFormat("%d/100", points));
    if (UI* w = r->findUI("exp_convert")) {
        CHero* hero = currentHero();
        const CPartyExp* row = hero ? CPartExpManager::instance()->get_item(hero->getLevel()) : nullptr;
        w->setText(SafeFormat("%d", (row ? row->active_exp : 0) * points));
    }
    UI* button = r->findUI("Button21");
    if (!button) return;
    // The glow is built once, when the points are first full, and found again by its name
    // afterwards. Later messages only switch its visibility, so the name set below must match this
    // one.
    if (UI* glow = button->findUI("FocusRectAnimation")) {
        glow->setVisible(full);
    } else if (full) {
        UIAnimation* anim = UIAnimation::node();
        anim->setName("FocusRectAnimation");
        anim->init();
        anim->setAnimationInfo(0, static_cast<ACTORTYPE>(22), 63, 1.f, -1, 0, 1);
        anim->coverBox(63, static_cast<float>(button->getWidth()), static_cast<float>(button->getHeight()));
        anim->setPosition(button->getWidth() / 2, button->getHeight() / 2);
        button->addChild(anim);
    }
}

// Leaves done and limit untouched when there is no row, hero or server entry, so callers must set
// them beforehand. Either pointer may be null.
void CDailyUI::getTimes(const DailyData* row, int* done, int* limit) const {
    if (!row || !currentHero()) return;
    const pk::ActiveCountData* entry = counterOf(m_activeCount, row->id);
    if (!entry) return;
    if (limit) *limit = row->maxtimes + vipExtra(row);
    if (done) *done = entry->doneCount;
}

// With maxtimes 3 and 2 VIP runs, the row is finished at 5 runs. A negative maxtimes counts as
// finished as soon as the server has an entry; without an entry the row is not finished.
bool CDailyUI::isFinish(const DailyData* row) const {
    if (!row || !currentHero()) return false;
    const pk::ActiveCountData* entry = counterOf(m_activeCount, row->id);
    if (!entry) return false;
    return row->maxtimes < 0 || entry->doneCount >= row->maxtimes + vipExtra(row);
}

void CDailyUI::check_notify(float dt) {
    // The quick-team countdown runs first (it clears "null1" while none runs).
    updateQuickTeam(dt);
    gDailyNoticeElapsed += dt;
    m_notifyCheckTimer += dt;
    // The timer keeps running while the window is open, so a check that fell due meanwhile happens
    // on the first call after it closes.
    if (m_notifyCheckTimer > m_notifyCheckInterval && !isShow()) {
        m_notifyCheckTimer = 0.f;
        for (CListItem* item : m_allActItems) {
            // The first item that is due takes the round and ends the loop; others wait for a
            // later round.
            if (!item->check_notify(m_lastNotifyTime)) continue;
            gDailyNoticeElapsed = 0.f;
            m_notifyDaily = DailyCfg::instance()->findDailyDataByID(item->dailyData->id);
            // The escort's notice also needs a low-grade run left today.
            const bool noEscortLeft =
                m_notifyDaily->id == 1 && ConvoySystem::Instance()->getLowConvoyCnt() <= 0;
            if (CIconRemindPage* strip = CIconRemindPage::existing(); strip && !noEscortLeft) {
                strip->setdailyID(m_notifyDaily->id);
                strip->addDailyIcon(m_notifyDaily->icon, false);
            }
            Log::GetInstance()->info_out("daily join notice id=%d", m_notifyDaily->id);
            break;
        }
    }
    m_activeCountTimer += dt;
    // Independent of the notices: the counters are asked for again after three minutes, whether
    // the window is open or not.
    if (m_activeCountTimer > kCountRequestSeconds) {
        m_activeCountTimer = 0.f;
        pk::U2GS_RequestActiveCount ask;
        ask.reserved = 0;
        ask.Send();
    }
    // Start time plus elapsed seconds stands for the present. With notifyEndTime 1000 and a notice
    // at 940, the icon is hidden once more than 60 seconds have passed. m_notifyDaily stays set,
    // so the confirm box can still be opened.
    if (m_notifyDaily && static_cast<float>(m_notifyDaily->notifyEndTime) <
                             static_cast<float>(m_lastNotifyTime) + gDailyNoticeElapsed) {
        gDailyNoticeElapsed = 0.f;
        if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->hideDailyIcon(false, -1);
    }
}

// Forgets the noticed activity, after which openJoinDailyConfirm() without an id does nothing.
void CDailyUI::resetDailyNotifyInfo() {
    m_notifyDaily = nullptr;
    CGameMainUI::object().hideDailyConvertNotify();
}

void CDailyUI::openJoinDailyConfirm() {
    if (m_notifyDaily) CDailyNotify::object().show(true, m_notifyDaily);
}

// Opens the box for a given activity without touching m_notifyDaily; an unknown id is ignored.
void CDailyUI::openJoinDailyConfirm(int dailyId) {
    if (const DailyData* row = DailyCfg::instance()->findDailyDataByID(dailyId))
        CDailyNotify::object().show(true, row);
}
