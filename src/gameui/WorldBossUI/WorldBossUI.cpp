/*
 * Runs the client side of a daily timed boss event through three panels: a join panel with a
 * reminder icon, a ranking and a kill-count banner. Each frame the server's clock and today's
 * table row decide whether the icon shows, and the banner hides once the hero is off the event's
 * map. Tapping the icon opens the join panel elsewhere, but on that map asks the server for the
 * ranking, whose answer fills and opens the ranking panel. The join panel's object holds the table
 * rows, and the other two ask it for today's map, monster and counts.
 */
#include "gameui/WorldBossUI/WorldBossUI.h"

#include <ctime>
#include <limits>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/FeatureTable.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/Session/Session.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Map/Routing.h"
#include "gameui/IconRemindPage.h"
#include "gameui/WorldLife/WorldLife.h"

namespace {

using panelroot::child;

constexpr const char* kJoinLayout = "Active_Shouling_Join.ui";
constexpr const char* kRankLayout = "Rank_Boss.ui";
constexpr const char* kBannerLayout = "MassageBOSS.ui";
// Seconds, as in the table's times: a hero elsewhere sees the icon ten minutes before the start.
constexpr int kEarlySeconds = 600;
// The hero must be above this level, so level 11 is the first to get the icon.
constexpr int kIconLevel = 10;

// Splits the server's time into calendar fields using the local time zone. localtime_r writes into
// the caller's own struct and not into a shared buffer.
std::tm serverClock() {
    const std::time_t t = static_cast<std::time_t>(Session::get().serverTime());
    std::tm parts{};
    localtime_r(&t, &parts);
    return parts;
}

// Seconds since midnight: 20:30:15 gives 72000 + 1800 + 15 = 73815. The count starts again at
// midnight and is compared directly with starttime and overtime, so an event has to begin and end
// on the same day.
int serverTodaySeconds() {
    const std::tm t = serverClock();
    return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
}

int heroMap() {
    CHero* hero = currentHero();
    return hero ? hero->getCurMap() : 0;
}

// Panels are looked up by layout name each time and no pointer is kept, so a panel that has gone
// is simply not found and can be loaded again.
UI* held(const char* layout) {
    return UIManager::Instance()->findUI(layout);
}

}  // namespace

// ---- the join panel and the reminder icon ----

UI* ActiveWorldBossJoinUI::root() const {
    return held(kJoinLayout);
}

// Row ids are built from the weekday, with Sunday moved from 0 to 7: Wednesday gives 301 and
// Sunday 701.
int ActiveWorldBossJoinUI::getConfigIDToday() const {
    const int weekday = serverClock().tm_wday;
    return (weekday == 0 ? 7 : weekday) * 100 + 1;
}

// The result points into m_vecConfig. It stays valid because rows are added only while that vector
// is empty. Null means that the table is not loaded or has no row for today.
const bossActiveCfg* ActiveWorldBossJoinUI::getConfigToday() const {
    const int id = getConfigIDToday();
    for (const bossActiveCfg& row : m_vecConfig)
        if (row.id == id) return &row;
    return nullptr;
}

// Like the three getters after it, gives 0 on a day without a row.
int ActiveWorldBossJoinUI::getTargetMap() const {
    const bossActiveCfg* row = getConfigToday();
    return row ? row->mapid : 0;
}

int ActiveWorldBossJoinUI::getActiveBeginTime() const {
    const bossActiveCfg* row = getConfigToday();
    return row ? row->starttime : 0;
}

int ActiveWorldBossJoinUI::getActiveEndTime() const {
    const bossActiveCfg* row = getConfigToday();
    return row ? row->overtime : 0;
}

int ActiveWorldBossJoinUI::getSmallMonsterID() const {
    const bossActiveCfg* row = getConfigToday();
    return row ? row->incident1 : 0;
}

// Loads the panel and the table independently, so one that failed is tried again without repeating
// the other. The panel starts hidden, since merely loading it from the frame update must not open
// it.
void ActiveWorldBossJoinUI::LoadUIifNotExist() {
    if (!root()) {
        if (UI* panel = UIManager::Instance()->loadUIOrNull(kJoinLayout, true, 0)) {
            if (UI* b = child(panel, "TraceTo")) b->setEvent(TEventType_TouchEnded, &OnBtnTraceTo, nullptr);
            if (UI* b = child(panel, "FlyTo")) b->setEvent(TEventType_TouchEnded, &OnBtnFlyTo, nullptr);
            if (UI* b = child(panel, "Close")) b->setEvent(TEventType_TouchEnded, &OnBtnBossClose, nullptr);
            panel->setVisible(false);
        }
    }
    if (!m_vecConfig.empty()) return;
    using D = bossActiveCfg;
    // Each column name is paired with the member it fills, and every row read is copied into
    // m_vecConfig. Once one row is in, the table is not read again.
    withTable("party_boss", "party_boss", [&](const TTable& t) {
        forEachRow<D>(t,
                      {{{"id", &D::id},
                        {"week", &D::week},
                        {"stage", &D::stage},
                        {"mapid", &D::mapid},
                        {"posx", &D::posx},
                        {"posy", &D::posy},
                        {"starttime", &D::starttime},
                        {"overtime", &D::overtime},
                        {"incident1", &D::incident1},
                        {"incnum1", &D::incnum1}}},
                      [&](D& row) { m_vecConfig.push_back(row); });
    });
}

void ActiveWorldBossJoinUI::update(float) {
    // A missing table or layout is looked for again on every frame.
    LoadUIifNotExist();
    const int now = serverTodaySeconds();
    const bossActiveCfg* row = getConfigToday();
    if (!row) {
        // Without a row there is no time window to test, so the icon is dropped directly.
        if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->delIconbyType(Icon_WorldBoss);
        return;
    }
    const bool onMap = heroMap() == row->mapid;
    // The early notice is for heroes elsewhere. With a start at 20:30, or 73800, the icon appears
    // from 73200 off the map but only from 73800 on it.
    const int from = onMap ? row->starttime : row->starttime - kEarlySeconds;
    if (from <= now && now <= row->overtime) {
        AddWorldBossIcon();
    } else {
        RemoveWorldBossIcon();
    }
}

// Called on every frame inside the window. The isHaveIcon test makes the repeats harmless and
// keeps the log to one line per appearance.
void ActiveWorldBossJoinUI::AddWorldBossIcon() {
    CIconRemindPage* strip = CIconRemindPage::existing();
    CHero* hero = currentHero();
    if (!strip || !hero || strip->isHaveIcon(Icon_WorldBoss) || hero->getLevel() <= kIconLevel) return;
    strip->addIcon(Icon_WorldBoss, nullptr);
    Log::GetInstance()->info_out("world boss notice shown map=%d", getTargetMap());
}

void ActiveWorldBossJoinUI::RemoveWorldBossIcon() {
    CIconRemindPage* strip = CIconRemindPage::existing();
    if (!strip || !strip->isHaveIcon(Icon_WorldBoss)) return;
    // The time is tested again, without the early margin, because closing the ranking calls this
    // too and must not remove the icon while the event runs.
    const int now = serverTodaySeconds();
    if (now < getActiveBeginTime() || now > getActiveEndTime()) strip->delIconbyType(Icon_WorldBoss);
}

bool ActiveWorldBossJoinUI::isShown() const {
    UI* panel = root();
    return panel && panel->isVisible();
}

// The texts are refreshed on hiding as well as on showing. The countdown is worked out here and
// not per frame, so an open panel keeps the minutes it had when it was last shown.
void ActiveWorldBossJoinUI::Show(bool show) {
    LoadUIifNotExist();
    if (UI* panel = root()) panel->setVisible(show);
    updateUI();
}

void ActiveWorldBossJoinUI::updateUI() {
    LoadUIifNotExist();
    UI* panel = root();
    if (!panel) return;
    const int now = serverTodaySeconds();
    const bossActiveCfg* row = getConfigToday();
    if (UI* box = child(panel, "textBox"); box && row) {
        const MapSettingData* map = MapSettingCfg::instance()->getMapSettingCfgData(row->mapid);
        const std::string name = map ? map->name : std::string();
        // After the start the text needs only the map's name; before it, the minutes left as well.
        // These are rounded down: 585 seconds show as 9.
        box->setText(row->starttime < now
                         ? SafeFormat(CText::GetText(694).c_str(), name)
                         : SafeFormat(CText::GetText(678).c_str(), (row->starttime - now) / 60, name));
    }
    panelroot::setText(panel, "Title", SafeFormat(CText::GetText(679).c_str()));
}

void ActiveWorldBossJoinUI::TraceTo() {
    const bossActiveCfg* row = getConfigToday();
    // A map id of 0 counts as no destination, and the panel then stays open.
    if (!row || row->mapid == 0) return;
    CRouting::instance()->runNavigation(
        row->mapid, eng::Point(static_cast<float>(row->posx), static_cast<float>(row->posy)));
    Show(false);
}

void ActiveWorldBossJoinUI::FlyTo() {
    const bossActiveCfg* row = getConfigToday();
    if (!row || row->mapid == 0) return;
    CRouting::instance()->flyTo(row->mapid, row->posx, row->posy, true);
    Show(false);
}

void ActiveWorldBossJoinUI::OnClose() {
    Show(false);
}

// Where the hero stands decides what a tap does. Off the event's map it opens the join panel; on
// it, it only sends a request, and the ranking opens when OnGS2U_RankList_New handles the reply.
void ActiveWorldBossJoinUI::onIconTap() {
    LoadUIifNotExist();
    const int map = heroMap();
    if (map != getTargetMap()) {
        Show(true);
        Log::GetInstance()->info_out("world boss join panel opened");
        return;
    }
    pk::U2GS_GetRankList out;
    out.mapDataId = map;
    out.Send();
}

void ActiveWorldBossJoinUI::OnBtnTraceTo(UI*, void*) {
    instance()->TraceTo();
}

void ActiveWorldBossJoinUI::OnBtnFlyTo(UI*, void*) {
    instance()->FlyTo();
}

void ActiveWorldBossJoinUI::OnBtnBossClose(UI*, void*) {
    instance()->OnClose();
}

// ---- the ranking panel ----

UI* ActiveWorldBossRank::root() const {
    return held(kRankLayout);
}

void ActiveWorldBossRank::Load() {
    if (root()) return;
    UI* panel = UIManager::Instance()->loadUIOrNull(kRankLayout, true, 0);
    if (!panel) return;
    if (UI* b = child(panel, "CloseButton1")) b->setEvent(TEventType_TouchEnded, &OnBtnRankClose, nullptr);
}

// Copies the entries, replacing the earlier list, so that Show can draw them after the message is
// gone.
void ActiveWorldBossRank::SetRankData(const pk::GS2U_RankList_New& msg) {
    m_rankList.assign(msg.ranks.begin(), msg.ranks.end());
}

// Showing rebuilds all rows from m_rankList, so new data must be set before the call. Hiding
// returns early and leaves the old rows in place until the next showing.
void ActiveWorldBossRank::Show(bool show) {
    Load();
    UI* panel = root();
    if (!panel) return;
    panel->setVisible(show);
    if (!show) return;
    UI* list = child(panel, "List");
    if (!list) return;
    list->removeAllChildrenWithCleanup(true);
    auto cell = [list](const std::string& text, int width, int x, int y) {
        UIText* t =
            UIText::initUITextWithString(text, 20.f, eng::Size(static_cast<float>(width), 25.f), 1, false);
        t->setSize(width, 25);
        t->setIgnoreTouch(true);
        t->setVisible(true);
        t->setPosition(x, y);
        list->addChild(t);
    };
    for (size_t i = 0; i < m_rankList.size(); ++i) {
        const pk::bossRank& r = m_rankList[i];
        const int n = static_cast<int>(i) + 1;
        // Rows go downwards in steps of 25: the third has dy = 50, which puts its number at y =
        // 227 and its other columns at 230.
        const int dy = (n - 1) * 25;
        cell(SafeFormat("%d", n), 45, 18, 277 - dy);
        // A player's chosen name is shown as it is typed, never read as markup.
        cell(StringUtil::escapeRichText(r.playerName), 150, 90, 280 - dy);
        // The class's name follows text 169; a class from the server past every text has none.
        const bool named = r.camp <= std::numeric_limits<int>::max() - 169;
        // Camp 2 reads text 171. The limit is checked by subtracting from the largest int, because
        // an overflowing r.camp + 169 would itself be undefined.
        cell(named ? CText::GetText(r.camp + 169) : std::string(), 100, 250, 280 - dy);
        cell(SafeFormat("%d", r.value), 200, 330, 280 - dy);
    }
}

void ActiveWorldBossRank::OnClose() {
    Show(false);
    // The icon stays while the event runs; after it the ranking's close takes it away.
    ActiveWorldBossJoinUI::instance()->RemoveWorldBossIcon();
    Log::GetInstance()->info_out("world boss ranking closed");
}

void ActiveWorldBossRank::OnBtnRankClose(UI*, void*) {
    instance()->OnClose();
}

// ---- the small-monster banner ----

UI* woldBossMonsterKill::root() const {
    return held(kBannerLayout);
}

// The banner gets its animation only in the call that loads it, so repeated calls do not stack
// copies. A layout without NPCCover11 still works as a plain banner.
void woldBossMonsterKill::Load() {
    if (root()) return;
    UI* banner = UIManager::Instance()->loadUIOrNull(kBannerLayout, false, 0);
    if (!banner) return;
    UI* cover = child(banner, "NPCCover11");
    if (!cover) return;
    UIAnimation* focus = UIAnimation::node();
    focus->setName("FocusRectAnimation");
    focus->setType(7);
    focus->setSize(0, 0);
    focus->init();
    focus->setPosition(0, 0);
    focus->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 63, 1.f, -1, 0, 1);
    focus->coverBox(63, static_cast<float>(cover->getWidth()), static_cast<float>(cover->getHeight()));
    // Moves the animation from the corner to the middle of the cover, whose width and height it
    // was fitted to just above.
    focus->setPosition(cover->getWidth() / 2, cover->getHeight() / 2);
    focus->setVisible(false);
    cover->addChild(focus);
}

// The server sends how many monsters are left, while the banner shows how many are killed: with
// incnum1 50 and 12 left it reads 38/50. None left hides the banner.
void woldBossMonsterKill::updateMonsterKill(int leftNum) {
    Load();
    if (leftNum < 1) {
        Show(false);
        return;
    }
    Show(true);
    const bossActiveCfg* row = ActiveWorldBossJoinUI::instance()->getConfigToday();
    if (UI* num = child(root(), "Num"); num && row)
        num->setText(SafeFormat("%d/%d", row->incnum1 - leftNum, row->incnum1));
}

void woldBossMonsterKill::Show(bool show) {
    UI* banner = root();
    if (banner) banner->setVisible(show);
    // The name is looked up at each call because the monster changes with the day's row.
    const MonsterData* monster =
        MonsterCfg::instance()->getMonsterCfgData(ActiveWorldBossJoinUI::instance()->getSmallMonsterID());
    if (UI* name = child(banner, "null1"); name && monster) name->setText(monster->name);
}

void woldBossMonsterKill::update(float) {
    // Only a shown banner is hidden: the look-up of a hidden one costs nothing per frame.
    UI* banner = root();
    if (!banner || !banner->isVisible()) return;
    // Takes the banner away once the hero leaves the event's map; a later count from the server
    // can show it again.
    if (heroMap() != ActiveWorldBossJoinUI::instance()->getTargetMap()) Show(false);
}

namespace pk {

void OnGS2U_RankList_New(GS2U_RankList_New* msg) {
    if (!msg) return;
    ActiveWorldBossRank* rank = ActiveWorldBossRank::instance();
    // The data goes in first, because Show draws its rows from the stored list.
    rank->SetRankData(*msg);
    rank->Show(true);
    Log::GetInstance()->info_out("world boss ranking received entries=%d",
                                 static_cast<int>(msg->ranks.size()));
}

void OnGS2U_LeftSmallMonsterNumber(GS2U_LeftSmallMonsterNumber* msg) {
    if (msg) woldBossMonsterKill::instance()->updateMonsterKill(msg->leftNumber);
}

}  // namespace pk

// One frame listener drives both updates. It captures nothing and fetches both instances on each
// call, so it holds no pointer to either.
void ActiveWorldBossJoinUI::listenToModels() {
    // The reminder icon and the small-monster banner follow the hero's frame.
    worldlife::listening().add(heroEvents().frame, [](float dt) {
        ActiveWorldBossJoinUI::instance()->update(dt);
        woldBossMonsterKill::instance()->update(dt);
    });
}
