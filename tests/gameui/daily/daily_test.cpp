// The daily window: the table's opening and notice windows (across midnight too), the page
// filters and orders, the counters, the pages, the selection, the refusals of walk and fly, the
// join-notice timer and the join notice box.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "WidgetActions.h"
#include "common/DailyCfg.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/ChanllengePanelUi/ChanllengePanelUi.h"
#include "gameui/DailyItemMap/DailyItemMap.h"
#include "gameui/DailyUI/DailyListItem.h"
#include "gameui/DailyUI/DailyNotify.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/HotActiveTip/HotActiveTip.h"
#include "gameui/IconRemindPage.h"
#include "gameui/KnightIsland/KnightIsland.h"
#include "gameui/VitalityConvert/VitalityConvert.h"
#include "graphics/ASprite.h"
#include "graphics/Animation.h"
#include "protocol/player.h"
#include "protocol/team.h"
#include "support/CachedSprite.h"
#include "support/SessionClock.h"
#include "support/TestHero.h"

namespace {

using gameuitest::clearTips;
using gameuitest::click;
using gameuitest::plainTips;
using gameuitest::shownIn;
using gameuitest::textOf;

std::string poolText(int n) {
    switch (n) {
        case 2240:
            return "ahead %d:%d";
        case 2241:
            return "over %d:%d";
        case 2313:
            return "lv %d";
        case 2477:
            return "left %d:%d";
        case 1739:
            return "(Normal)";
        case 1740:
            return "(Hard)";
        case 1741:
            return "(Heroic)";
        default:
            return "T" + std::to_string(n);
    }
}

// Local time of a day of December 2026 plus `seconds`, as an absolute second.
int64_t at(int day, int seconds) {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = day;
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t)) + seconds;
}

constexpr int H = 3600;
testsupport::SessionClock g_now;

DailyData activity(int id, const std::string& name, int level = 1) {
    DailyData d;
    d.id = id;
    d.type = 1;
    d.level = level;
    d.name = name;
    d.icon = name + ".png";
    d.time1 = "00:00--24:00";
    d.time2 = "0";
    d.time3 = "0";
    d.partytime1 = "0";
    d.partytime2 = "0";
    d.maxtimes = 3;
    d.dstType = 1;
    return d;
}

pk::GS2U_ActiveCount counts(int points, std::vector<std::pair<int, int>> done) {
    pk::GS2U_ActiveCount msg;
    msg.activePoints = points;
    for (auto [id, n] : done) {
        pk::ActiveCountData e;
        e.activityId = id;
        e.doneCount = n;
        msg.activities.push_back(e);
    }
    return msg;
}

class DailyTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3000, poolText);
        hero = testsupport::enterTestHero(registry, 20);
        hero->setCurMap(1);
        g_now = at(28, 12 * H);
        DailyCfg::instance()->setRows({});
        strip = CIconRemindPage::instance();
        clearTips();
    }
    void TearDown() override {
        // The window object outlives the test: its stored counters start empty for the next.
        const pk::GS2U_ActiveCount none = counts(0, {});
        CDailyUI::instance()->updateAcitve(&none);
        CDailyUI::releaseIfBuilt();
        strip->unInit();
        DailyCfg::instance()->setRows({});
        registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    void rows(const std::vector<DailyData>& list) {
        std::map<int, DailyData> m;
        for (const DailyData& d : list) m[d.id] = d;
        DailyCfg::instance()->setRows(m);
    }
    static std::vector<int> filter(int panel, bool sort = true) {
        std::vector<int> ids;
        CDailyUI::instance()->dailyListFilter(panel, ids, sort);
        return ids;
    }
    static UI* base() { return UIManager::Instance()->findUI("Daily_Base.ui"); }
    bool dailyIcon() const { return strip->isHaveIcon(Icon_Daily); }
    // Lets the open and close animations finish.
    static void settle() {
        for (int i = 0; i < 30; ++i) CMainUIOpenCloseHandle::instance()->Update(0.1f);
    }

    ActorManager registry;
    CHero* hero = nullptr;
    CIconRemindPage* strip = nullptr;
};

// ---- the table ----

TEST(DailyTable, OpeningWindowsAnswerByTimeOfDay) {
    struct Case {
        const char *t1, *t2, *t3;
        int minute;
        bool open;
        const char* window;
        const char* notice;  // "-" when not written
    } cases[] = {
        {"21:00--24:00", "0", "0", 23 * 60 + 59, true, "21:00--24:00", ""},
        {"22:00--02:00", "0", "0", 23 * 60, false, "22:00--02:00", "over 22:0"},
        {"22:00--02:00", "0", "0", 60, false, "22:00--02:00", "ahead 22:0"},
        {"10:00--11:00", "14:00--15:00", "0", 9 * 60, false, "14:00--15:00", "ahead 14:0"},
        {"10:00--11:00", "14:00--15:00", "0", 12 * 60, false, "14:00--15:00", "ahead 14:0"},
        {"10:00--11:00", "14:00--15:00", "0", 16 * 60, false, "10:00--11:00", "over 14:0"},
        {"10:00--11:00", "0", "", 11 * 60, false, "10:00--11:00", "-"},
        {"0", "0", "0", 11 * 60, false, "0", "-"},
        {"9:5--10:0", "0", "0", 9 * 60 + 30, true, "9:5--10:0", ""},
        {"10:00", "bad--", "0", 10 * 60, false, "10:00", "-"},
    };
    for (const Case& c : cases) {
        DailyData d;
        d.time1 = c.t1;
        d.time2 = c.t2;
        d.time3 = c.t3;
        std::string window = "unset";
        std::string notice = "-";
        EXPECT_EQ(d.getTimeIsAvailable(c.minute, nullptr, &window, &notice), c.open)
            << c.t1 << " " << c.minute;
        EXPECT_EQ(window, c.window) << c.t1 << " " << c.minute;
        // Texts come from the pool of the fixture below; here only whether one was written.
        EXPECT_EQ(notice == "-", std::string(c.notice) == "-") << c.t1 << " " << c.minute;
    }
}

// A row's fields stand in their declared order, the one that tables built in code fill them by.
TEST(DailyTable, ARowsFieldsStandInTheirDeclaredOrder) {
    DailyData d;
    const auto at = [](const auto& field) { return reinterpret_cast<const char*>(&field); };
    const char* order[] = {
        at(d.id),        at(d.type),         at(d.level),       at(d.partyguide),   at(d.guideinterval),
        at(d.maxtimes),  at(d.activity),     at(d.phyPower),    at(d.dstType),      at(d.dstDataID),
        at(d.flying),    at(d.walking),      at(d.openui),      at(d.bonus),        at(d.name),
        at(d.time1),     at(d.time2),        at(d.time3),       at(d.partytime1),   at(d.partytime2),
        at(d.briefDesc), at(d.icon),         at(d.onekeyfinsh), at(d.vip_fun_type), at(d.expstar),
        at(d.zorstar),   at(d.moneystar),    at(d.itemstar),    at(d.taskID),       at(d.filtrate),
        at(d.image),     at(d.notifyEndTime)};
    for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(order[i - 1], order[i]) << i;
}

// A dungeon name's difficulty bonus: the first of texts 1739, 1740 and 1741 it contains decides;
// a mark text that is empty is contained in every name.
TEST_F(DailyTest, ADungeonsDifficultyBonusFollowsTheFirstMarkItsNameContains) {
    const struct {
        const char* name;
        float weight;
    } cases[] = {{"Den (Normal)", 0.01f}, {"Pit (Hard)", 0.02f},      {"Cave (Heroic)", 0.03f},
                 {"Hall", 0.f},           {"(Heroic) (Hard)", 0.02f}, {"", 0.f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(getWeightsByDifficulty(c.name), c.weight) << c.name;
    // A pool entry that holds only a zero byte reads as an empty text.
    useTextPool(3000, [](int n) { return n == 1740 ? std::string(1, '\0') : poolText(n); });
    ASSERT_EQ(CText::GetText(1740), "");
    for (const char* name : {"Hall", "Cave (Heroic)", ""})
        EXPECT_FLOAT_EQ(getWeightsByDifficulty(name), 0.02f) << name;
    EXPECT_FLOAT_EQ(getWeightsByDifficulty("Den (Normal)"), 0.01f);
}

TEST_F(DailyTest, ExistingIsTheWindowOnceBuiltAndNullFromItsReleaseToTheNextBuild) {
    CDailyUI* window = CDailyUI::instance();
    ASSERT_EQ(CDailyUI::existing(), window);
    window->show(true, 2, true);
    ASSERT_NE(base(), nullptr);
    // The world is left: a frame step or a message that only asks reaches no released window.
    CDailyUI::releaseIfBuilt();
    EXPECT_EQ(CDailyUI::existing(), nullptr);
    // Asked again before the hero is there (the next entry's first step), it stays unbuilt.
    registry.onGameStateLeave();
    ASSERT_EQ(currentHero(), nullptr);
    EXPECT_EQ(CDailyUI::instance(), window);
    EXPECT_EQ(CDailyUI::existing(), nullptr);
    // The first ask with a hero loads it again and builds it.
    hero = testsupport::enterTestHero(registry, 20);
    EXPECT_EQ(CDailyUI::instance(), window);
    EXPECT_EQ(CDailyUI::existing(), window);
    EXPECT_NE(window->root(), nullptr);
}

// A row's free-standing tree takes the layout's name and placement flags, one child per record,
// and stays out of the UI manager.
TEST_F(DailyTest, AFreeStandingRowTakesTheLayoutsNameAndFlags) {
    EXPECT_EQ(CListItem::getUI(nullptr), nullptr);
    EXPECT_EQ(CListItem::getUI("NoSuchLayout.ui"), nullptr);
    UIDataGroup layout;
    ASSERT_TRUE(layout.Load("Daily_list.ui"));
    ASSERT_EQ(layout.getFlags(), UIGroup_Left | UIGroup_Bottom);  // the sample layout's flags
    UI* row = CListItem::getUI("Daily_list.ui");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getName(), layout.getName());
    EXPECT_EQ(row->getAlign(), static_cast<short>(UIGroup_Left | UIGroup_Bottom));
    EXPECT_EQ(row->getChildren().size(), layout.getRecords().size());
    EXPECT_EQ(UIManager::Instance()->findUI(layout.getName()), nullptr);
}

// Every fill loads the row's picture pack and lists it with the window's packs, also a fill
// again with the same picture and a row whose path names no picture.
TEST_F(DailyTest, EachFillOfARowLoadsAndListsItsPicture) {
    m_wen_vector.clear();
    CListItem item;
    item.initUI();
    ASSERT_NE(item.iconImage, nullptr);
    DailyData row;
    row.id = 1;
    row.type = 1;
    row.image = "Icon/UIIcon/d1.wen";
    item.setData(&row, 2);
    item.setData(&row, 2);
    DailyData bare = row;
    bare.image = "Icon/UIIcon/";
    item.setData(&bare, 2);
    EXPECT_EQ(m_wen_vector,
              (std::vector<std::string>{"Icon/UIIcon/d1.wen", "Icon/UIIcon/d1.wen", "Icon/UIIcon/"}));
    m_wen_vector.clear();
}

TEST_F(DailyTest, TheChallengeHubIsLoadedHiddenWithTheWindow) {
    ASSERT_EQ(UIManager::Instance()->findUI("tiaozhanbase.ui"), nullptr);
    CDailyUI::instance()->show(true, 2, true);
    ASSERT_NE(base(), nullptr);
    UI* hub = UIManager::Instance()->findUI("tiaozhanbase.ui");
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->isVisible());
    EXPECT_FALSE(ChanllengePanelUi::object().isVisible());
}

// The item-map page's buttons lead to the other daily pages: 2, 5 and 6 to the daily window's
// panel of that number, opened as from its own buttons; 7 to the challenge hub; its own page 8
// and any other number change nothing.
TEST_F(DailyTest, TheItemMapPagesButtonsLeadToTheirDailyPages) {
    CDailyUI* daily = CDailyUI::instance();
    daily->show(true, 2, true);
    ASSERT_NE(base(), nullptr);
    CDailyItemMap* itemMap = CDailyItemMap::Instace();
    ASSERT_NE(itemMap->getRoot(), nullptr);
    UI* liveness = CVitalityConvert::instance()->root();
    ASSERT_NE(liveness, nullptr);
    for (int page : {2, 5, 6}) {
        daily->setCurPanel(1);
        daily->setIsOpenNormal(false);
        daily->setSelectedActivity(9);
        daily->setSelectedCopyMap(9);
        itemMap->Show(true);
        liveness->setVisible(true);
        onChangeDailyPanel(nullptr, panelroot::intData(page));
        EXPECT_EQ(daily->getCurPanel(), page);
        EXPECT_TRUE(daily->getIsOpenNormal()) << page;
        EXPECT_EQ(page == 2 ? daily->getSelectedActivity() : daily->getSelectedCopyMap(), 0) << page;
        EXPECT_FALSE(itemMap->isShow()) << page;
        // Pages 5 and 6 hide the liveness page; page 2 leaves it.
        EXPECT_EQ(liveness->isVisible(), page == 2) << page;
    }
    // Reached with the daily window closed (from the liveness window or the challenge hub), the
    // tab shows the window that owns its page.
    daily->show(false, -1, true);
    settle();
    ASSERT_FALSE(daily->isShow());
    itemMap->Show(true);
    onChangeDailyPanel(nullptr, panelroot::intData(6));
    EXPECT_TRUE(daily->isShow());
    EXPECT_EQ(daily->getCurPanel(), 6);
    EXPECT_FALSE(itemMap->isShow());
    for (int page : {8, 3, 0}) {
        daily->setCurPanel(1);
        onChangeDailyPanel(nullptr, panelroot::intData(page));
        EXPECT_EQ(daily->getCurPanel(), 1) << page;
        EXPECT_FALSE(ChanllengePanelUi::object().isVisible()) << page;
    }
    onChangeDailyPanel(nullptr, panelroot::intData(7));
    EXPECT_TRUE(ChanllengePanelUi::object().isVisible());
    ChanllengePanelUi::instance()->setVisible(false);
}

TEST_F(DailyTest, NoticeTextsNameTheWindowStart) {
    DailyData d;
    d.time1 = "22:00--02:00";
    std::string notice;
    d.getTimeIsAvailable(23 * 60, nullptr, nullptr, &notice);
    EXPECT_EQ(notice, "over 22:0");
    d.getTimeIsAvailable(60, nullptr, nullptr, &notice);
    EXPECT_EQ(notice, "ahead 22:0");
}

TEST_F(DailyTest, TheGroupLoadsColumnsAndKeepsTheFirstRowOfAnId) {
    writeGroup(R"({"group": "daily", "tables": [{"name": "daily",
        "columns": ["id", "type", "name", "icon", "image", "bonus1", "bonus8", "partyguide", "guideinterval", "expstar"],
        "rows": [[7, 1, "First", "", "boss.png", 1001, 1008, 1, 30, 2],
                 [7, 1, "Second", "x", "y.png", 0, 0, 0, 0, 0],
                 [8, 1, "Plain", "bell", "plain", 0, 0, 1, 10, 0]]}]})");
    DailyCfg cfg;
    const DailyData* first = cfg.findDailyDataByID(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "First");
    EXPECT_EQ(first->icon, ".png");
    EXPECT_EQ(first->image, "Icon/UIIcon/boss.wen");
    EXPECT_EQ(first->bonus[0], 1001);
    EXPECT_EQ(first->bonus[7], 1008);
    EXPECT_EQ(cfg.findDailyDataByID(8)->image, "Icon/UIIcon/plain");
    EXPECT_EQ(cfg.findDailyDataByID(8)->icon, "bell.png");
    EXPECT_FLOAT_EQ(cfg.getMinNotifyInternal(), 10.f);
    EXPECT_FALSE(cfg.init(nullptr));
}

TEST_F(DailyTest, QuestsLeadToTheirActivityPage) {
    DailyData exp = activity(2, "exp");
    exp.taskID = 500;
    exp.expstar = 1;
    DailyData zor = activity(3, "zor");
    zor.taskID = 600;
    zor.zorstar = 2;
    DailyData money = activity(4, "money");
    money.taskID = 600;
    money.moneystar = 1;
    DailyData none = activity(5, "none");
    none.taskID = 700;
    rows({exp, zor, money, none});
    struct Case {
        int task;
        std::pair<int, int> want;
    } cases[] = {{500, {2, 2}}, {600, {4, 4}}, {700, {2, 0}}, {999, {2, 0}}};
    for (const Case& c : cases) EXPECT_EQ(DailyCfg::instance()->getIDByTask(c.task), c.want) << c.task;
    DailyCfg::instance()->setRows({{3, zor}});
    EXPECT_EQ(DailyCfg::instance()->getIDByTask(600), std::make_pair(3, 3));
}

TEST_F(DailyTest, JoinNoticesKeepTheirIntervalCountedInSecondsOfTheDay) {
    DailyData d = activity(9, "bell");
    d.partyguide = 1;
    d.guideinterval = 300;
    d.partytime1 = "12:00--13:00";
    d.partytime2 = "22:00--24:00";
    DailyCfg* cfg = DailyCfg::instance();
    int64_t last = 0;
    struct Step {
        int day, seconds;
        bool due;
    } steps[] = {
        {28, 11 * H + 3599, false},  // before the window
        {28, 12 * H, true},          // opens
        {28, 12 * H + 299, false},   // inside the interval
        {28, 12 * H + 301, true},    // past it
        {28, 13 * H, false},         // the window's end is outside it
        {28, 23 * H, true},          // the evening window
        {29, 12 * H, false},         // next day: held back by last night's notice
        {29, 22 * H, false},
        {29, 23 * H + 301, true},  // until that time of day has passed by the interval
    };
    for (const Step& s : steps) {
        const int64_t before = last;
        const bool due = cfg->isNotifyAble(last, &d, at(s.day, s.seconds), 1);
        EXPECT_EQ(due, s.due) << s.day << " " << s.seconds;
        EXPECT_EQ(last, due ? s.seconds : before) << s.day << " " << s.seconds;
    }
    EXPECT_EQ(d.notifyEndTime, 24 * H);
    d.notifyEndTime = 0;
    last = 0;
    EXPECT_TRUE(cfg->isNotifyAble(last, &d, at(30, 12 * H), 1));
    EXPECT_EQ(last, 12 * H);
    EXPECT_EQ(d.notifyEndTime, 13 * H);
    // The quiz, row 14 and rows without partyguide never notify.
    for (int id : {-1, 14}) {
        DailyData q = d;
        q.id = id;
        int64_t l = 0;
        EXPECT_FALSE(cfg->isNotifyAble(l, &q, at(30, 12 * H), 1)) << id;
    }
    // The bath's notice is silent on the bath map, though the notice time moves.
    DailyData bath = d;
    bath.id = 18;
    int64_t l = 0;
    EXPECT_FALSE(cfg->isNotifyAble(l, &bath, at(30, 12 * H), 600));
    EXPECT_EQ(l, 12 * H);
    EXPECT_TRUE(cfg->isNotifyAble(l, &bath, at(30, 12 * H + 400), 1));
}

// ---- filters and orders ----

TEST_F(DailyTest, GroupsListTheRowThatBestFitsTheHeroLevel) {
    DailyData low = activity(10, "low", 10);
    low.filtrate = 1;
    DailyData high = activity(11, "high", 30);
    high.filtrate = 1;
    DailyData twinA = activity(12, "twinA", 30);
    twinA.filtrate = 2;
    DailyData twinB = activity(13, "twinB", 30);
    twinB.filtrate = 2;
    rows({low, high, twinA, twinB});
    struct Case {
        int level;
        std::vector<int> ids;
    } cases[] = {{20, {10, 13}}, {35, {11, 13}}, {5, {10, 13}},
                 {40, {11, 13}}, {30, {11, 13}}, {29, {10, 13}}};
    for (const Case& c : cases) {
        hero->setLevel(c.level);
        std::vector<int> ids = filter(1);
        EXPECT_EQ(ids, c.ids) << c.level;
    }
}

TEST_F(DailyTest, PagesOrderOpenThenClosedThenFinishedByTheirStars) {
    DailyData a = activity(1, "a");
    a.zorstar = 2;
    a.expstar = 1;
    DailyData b = activity(2, "b");
    b.zorstar = 5;
    b.expstar = 3;
    DailyData c = activity(3, "c");  // no zorstar: not on page 3
    c.expstar = 5;
    DailyData closed = activity(4, "closed");
    closed.time1 = "01:00--02:00";
    closed.zorstar = 9;
    closed.expstar = 9;
    DailyData done = activity(5, "done");
    done.zorstar = 1;
    done.expstar = 9;
    DailyData tooHigh = activity(6, "tooHigh", 90);
    tooHigh.expstar = 9;
    rows({a, b, c, closed, done, tooHigh});
    const pk::GS2U_ActiveCount msg = counts(0, {{5, 3}});
    CDailyUI::instance()->updateAcitve(&msg);
    EXPECT_EQ(filter(3), (std::vector<int>{2, 1, 4, 5}));
    EXPECT_EQ(filter(2), (std::vector<int>{3, 2, 1, 4, 6, 5}));
    EXPECT_EQ(filter(2, false), (std::vector<int>{1, 2, 3, 4, 6, 5}));
    EXPECT_EQ(filter(1), (std::vector<int>{1, 2, 3, 4, 6, 5}));
    EXPECT_TRUE(filter(4).empty());
    EXPECT_TRUE(filter(7).empty());
}

// A row of exactly the hero's level is open; one level above it is closed, whatever its stars.
TEST_F(DailyTest, ARowOfTheHerosOwnLevelIsOpen) {
    DailyData reached = activity(1, "reached", 20);
    reached.expstar = 1;
    DailyData above = activity(2, "above", 21);
    above.expstar = 5;
    rows({reached, above});
    hero->setLevel(20);
    EXPECT_EQ(filter(2), (std::vector<int>{1, 2}));
    hero->setLevel(21);
    EXPECT_EQ(filter(2), (std::vector<int>{2, 1}));
}

TEST_F(DailyTest, DungeonPagesListByEnergyPartySizeAndLevelReach) {
    writeGroup(R"json({"group": "mapsetting", "tables": [{"name": "mapsetting",
        "columns": ["id", "name", "type", "daliy", "MapFaction", "need_energy", "maxPlayerCount",
                    "laminate_Minlevel", "PlayerEnter_MinLevel", "PlayerEnter_MaxLevel", "QuitMapID"],
        "rows": [[301, "Cave (Heroic)", 2, 1, -1, 10, 1, 45, 40, 60, 0],
                 [302, "Pit", 2, 1, -1, 10, 1, 46, 40, 60, 0],
                 [303, "Den (Normal)", 2, 1, -1, 10, 1, 10, 40, 60, 0],
                 [304, "Low", 2, 1, -1, 10, 1, 10, 30, 50, 0],
                 [305, "Team", 2, 1, -1, 0, 5, 25, 35, 60, 0],
                 [308, "Reach", 2, 1, -1, 0, 2, 50, 35, 60, 0],
                 [309, "Beyond", 2, 1, -1, 0, 2, 51, 35, 60, 0],
                 [306, "Other side", 2, 1, 3, 10, 1, 10, 30, 50, 0],
                 [307, "Not daily", 2, 0, -1, 10, 1, 10, 30, 50, 0]]}]})json");
    ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
    hero->setLevel(40);
    std::vector<DisplayListStruct> solo;
    CDailyUI::instance()->copyMapListFilter(5, solo);
    std::vector<int> ids;
    for (const auto& e : solo) ids.push_back(e.mapId);
    EXPECT_EQ(ids, (std::vector<int>{304, 303, 301}));
    std::stable_sort(solo.begin(), solo.end());
    ids.clear();
    for (const auto& e : solo) ids.push_back(e.mapId);
    // Highest minimum level first; equal levels keep the weight order (normal before heroic).
    EXPECT_EQ(ids, (std::vector<int>{303, 301, 304}));
    // Team dungeons reach ten levels above the hero: 50 is listed, 51 is not.
    std::vector<DisplayListStruct> team;
    CDailyUI::instance()->copyMapListFilter(6, team);
    ids.clear();
    for (const auto& e : team) ids.push_back(e.mapId);
    EXPECT_EQ(ids, (std::vector<int>{305, 308}));
}

// ---- counts ----

TEST_F(DailyTest, CountsComeFromTheStoredMessages) {
    DailyData limited = activity(1, "limited");
    DailyData endless = activity(2, "endless");
    endless.maxtimes = -1;
    DailyData unseen = activity(3, "unseen");
    rows({limited, endless, unseen});
    const pk::GS2U_ActiveCount msg = counts(40, {{1, 2}, {2, 0}});
    CDailyUI* w = CDailyUI::instance();
    w->updateAcitve(&msg);
    int done = -7, limit = -7;
    w->getTimes(DailyCfg::instance()->findDailyDataByID(3), &done, &limit);
    EXPECT_EQ(done, -7);
    EXPECT_EQ(limit, -7);
    w->getTimes(DailyCfg::instance()->findDailyDataByID(1), &done, &limit);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(limit, 3);
    EXPECT_FALSE(w->isFinish(DailyCfg::instance()->findDailyDataByID(1)));
    EXPECT_TRUE(w->isFinish(DailyCfg::instance()->findDailyDataByID(2)));
    EXPECT_FALSE(w->isFinish(DailyCfg::instance()->findDailyDataByID(3)));

    pk::GS2U_MyCopyMapCDInfo cd;
    pk::MyCopyMapCDInfo e;
    e.mapDataId = 301;
    e.enterCount = 2;
    cd.infos.push_back(e);
    w->setCopyMapCDInfo(cd);
    EXPECT_EQ(w->getCopyMapEnterCount(301), 2);
    EXPECT_EQ(w->getCopyMapEnterCount(302), 0);
    EXPECT_EQ(w->getCopyMapEnterCount(301 + 65536), 0);
}

// ---- the window ----

TEST_F(DailyTest, PagesShareOneActivityListAndSelectTheFirstRow) {
    DailyData a = activity(1, "a");
    a.onekeyfinsh = 1;
    DailyData skipped = activity(2, "skipped");
    skipped.type = 2;
    DailyData c = activity(3, "c");
    c.openui = 1;
    c.zorstar = 1;
    rows({a, skipped, c});
    CDailyUI* w = CDailyUI::instance();
    w->show(true, 2, true);
    UI* r = base();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(w->getCurPanel(), 2);
    ASSERT_EQ(w->allActItems().size(), 2u);
    // A row of another kind leaves its grid cell empty.
    EXPECT_EQ(w->allActItems()[1]->listIndex, 2);
    EXPECT_TRUE(r->findUI("BtnDaily2")->isDown());
    EXPECT_FALSE(r->findUI("BtnDaily4")->isDown());
    EXPECT_TRUE(shownIn(r, "ActivityList_act"));
    EXPECT_FALSE(shownIn(r, "ActivityList_copy"));
    ASSERT_NE(w->selectedItem(), nullptr);
    EXPECT_EQ(w->getSelectedActivity(), 1);
    EXPECT_TRUE(shownIn(r, "Btnwancheng"));
    EXPECT_FALSE(shownIn(r, "button_31"));
    // The tab of page 3 shows the same rows; tapping row c selects it.
    click(r->findUI("BtnDaily4"));
    EXPECT_EQ(w->getCurPanel(), 3);
    EXPECT_TRUE(r->findUI("BtnDaily4")->isDown());
    ASSERT_EQ(w->allActItems().size(), 2u);
    click(w->allActItems()[1]->hitArea);
    EXPECT_EQ(w->getSelectedActivity(), 3);
    EXPECT_EQ(w->selectedItem(), w->allActItems()[1]);
    EXPECT_TRUE(shownIn(r, "button_31"));
    EXPECT_FALSE(shownIn(r, "Btnwancheng"));
    // Page 9 does not exist: the window stays on its page.
    w->show(false, -1, true);
    w->show(true, 9, true);
    EXPECT_EQ(w->getCurPanel(), 3);
    click(r->findUI("BtnClose"));
    settle();
    EXPECT_FALSE(w->isShow());
}

TEST_F(DailyTest, RowsShowCountsLocksAndUsedUpStyles) {
    DailyData a = activity(1, "a");
    a.maxtimes = 5;
    DailyData locked = activity(2, "locked", 50);
    rows({a, locked});
    CDailyUI* w = CDailyUI::instance();
    w->show(true, 2, true);
    struct Case {
        int done;
        std::string count;
        bool countShown;
        std::string name;
    } cases[] = {{4, "<O=3>1</O>", true, "<O=3>a</O>"},
                 {5, "", false, "<O=22>a</O>"},
                 {0, "<O=3>5</O>", true, "<O=3>a</O>"}};
    for (const Case& c : cases) {
        const pk::GS2U_ActiveCount msg = counts(0, {{1, c.done}});
        w->updateAcitve(&msg);
        CListItem* row = w->allActItems()[0];
        EXPECT_EQ(row->countText->getText(), c.count) << c.done;
        EXPECT_EQ(row->countText->isVisible(), c.countShown) << c.done;
        EXPECT_EQ(row->nameText->getText(), c.name) << c.done;
    }
    CListItem* lockedRow = w->allActItems()[1];
    EXPECT_TRUE(lockedRow->lockMark->isVisible());
    EXPECT_EQ(lockedRow->levelText->getText(), "lv 50");
    EXPECT_EQ(lockedRow->isCando(nullptr, nullptr), CListItem::LEVEL_OUT);
}

TEST_F(DailyTest, PointsShowOutOfAHundredAndLightTheConvertButtonOnce) {
    rows({activity(1, "a")});
    CDailyUI* w = CDailyUI::instance();
    w->show(true, 2, true);
    UI* r = base();
    // The highlight sprite: a 20-point square in each animation.
    ASprite* sprite = testsupport::cacheSquareSprite(m_dir, ACTORTYPE_OTHER_SFX1, 0, 64, 20);
    ASSERT_NE(sprite, nullptr);
    const pk::GS2U_ActiveCount full = counts(135, {});
    w->updateAcitve(&full);
    EXPECT_EQ(textOf(r, "acitve_percent"), "100/100");
    UI* button = r->findUI("Button21");
    auto* glow = dynamic_cast<UIAnimation*>(button->findUI("FocusRectAnimation"));
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->isVisible());
    // Animation 63, stretched so that its square covers the button, at the button's centre.
    Animation* played = glow->getAnimation();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->getAnim(), 63);
    EXPECT_FLOAT_EQ(played->getScaleX(), button->getWidth() / 20.f);
    EXPECT_FLOAT_EQ(played->getScaleY(), button->getHeight() / 20.f);
    EXPECT_FLOAT_EQ(glow->getHomePos().x, static_cast<float>(button->getWidth() / 2));
    EXPECT_FLOAT_EQ(glow->getHomePos().y, static_cast<float>(button->getHeight() / 2));
    const pk::GS2U_ActiveCount half = counts(50, {});
    w->updateAcitve(&half);
    EXPECT_EQ(textOf(r, "acitve_percent"), "50/100");
    EXPECT_EQ(r->findUI("Button21")->findUI("FocusRectAnimation"), glow);
    EXPECT_FALSE(glow->isVisible());
    sprite->release();
}

TEST_F(DailyTest, WalkAndFlyRefuseWhatCannotBeDoneNow) {
    DailyData closed = activity(1, "closed");
    closed.time1 = "01:00--02:00";
    DailyData used = activity(2, "used");
    DailyData high = activity(3, "high", 80);
    rows({closed, used, high});
    CDailyUI* w = CDailyUI::instance();
    w->show(true, 2, true);
    const pk::GS2U_ActiveCount msg = counts(0, {{2, 3}});
    w->updateAcitve(&msg);
    UI* r = base();
    struct Case {
        int row;
        const char* button;
        std::string tip;
    } cases[] = {{-1, "BtnJoinActivity", "T426"},
                 {-1, "BtnFly", "T426"},
                 {1, "BtnJoinActivity", "T766"},
                 {2, "BtnFly", "T765"},
                 {3, "BtnJoinActivity", "T764"}};
    for (const Case& c : cases) {
        clearTips();
        // Rows are in filter order; pick by id.
        CListItem* pick = nullptr;
        for (CListItem* item : w->allActItems())
            if (item->dailyData->id == c.row) pick = item;
        if (pick)
            click(pick->hitArea);
        else
            w->setSelect(nullptr);
        click(r->findUI(c.button));
        EXPECT_EQ(plainTips(), std::vector<std::string>{c.tip}) << c.row << " " << c.button;
        EXPECT_TRUE(w->isShow()) << c.row << " " << c.button;
    }
}

TEST_F(DailyTest, FlyingToAHangUpMapOutOfItsLevelsOnlyClosesTheWindow) {
    DailyData hang = activity(40, "hang");
    hang.dstType = 3;
    rows({hang});
    connect();
    for (int level : {29, 121}) {
        hero->setLevel(level);
        CDailyUI* w = CDailyUI::instance();
        w->show(true, 2, true);
        frames(0);
        click(w->allActItems()[0]->hitArea);
        click(base()->findUI("BtnFly"));
        settle();
        EXPECT_FALSE(w->isShow()) << level;
        frames(0);
        EXPECT_TRUE(gameuitest::framesWithId(*m_server, 1232).empty()) << level;
        EXPECT_TRUE(gameuitest::framesWithId(*m_server, 912).empty()) << level;
    }
}

TEST_F(DailyTest, FlyingToTheHangUpEntryHandsItsMapToTheHangUpPanel) {
    writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
        "columns": ["id", "type", "initPosX", "initPosY", "PlayerEnter_MinLevel", "PlayerEnter_MaxLevel", "MapFaction"],
        "rows": [[1, 1, 0, 0, 1, 200, -1], [501, 1, 12, 34, 30, 50, -1]]}]})");
    ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
    DailyData hang = activity(40, "hang");
    hang.dstType = 3;
    rows({hang});
    connect();
    hero->setLevel(40);
    CDailyUI* w = CDailyUI::instance();
    w->show(true, 2, true);
    click(w->allActItems()[0]->hitArea);
    click(base()->findUI("BtnFly"));
    frames(0);
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1232).size(), 1u);
    const GuaJiMapInfo& info = CKnightIsland::instance()->getMapInfo();
    EXPECT_EQ(info.mapId, 501);
    EXPECT_EQ(info.x, 12);
    EXPECT_EQ(info.y, 34);
}

TEST_F(DailyTest, AQuestJumpKeepsItsDungeonSelectedAndPointsAtItsEnterButton) {
    writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
        "columns": ["id", "name", "type", "daliy", "MapFaction", "need_energy", "maxPlayerCount",
                    "laminate_Minlevel", "PlayerEnter_MinLevel", "PlayerEnter_MaxLevel", "PlayerEnter_Times"],
        "rows": [[301, "Cave", 2, 1, -1, 10, 1, 10, 10, 30, 2],
                 [302, "Pit", 2, 1, -1, 12, 1, 10, 15, 30, 2]]}]})");
    ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
    CDailyUI* w = CDailyUI::instance();
    pk::GS2U_MyCopyMapCDInfo cd;
    pk::MyCopyMapCDInfo e;
    e.mapDataId = 301;
    e.enterCount = 1;
    cd.infos.push_back(e);
    w->setCopyMapCDInfo(cd);
    w->show(true, 5, false);
    // The rows wait for the counts' reply.
    EXPECT_TRUE(w->copyItems().empty());
    w->setSelectedCopyMap(301);
    w->updateCopyMapDetailUI(301);
    // The counts' reply rebuilds the list.
    w->updateCopyMapList();
    ASSERT_EQ(w->copyItems().size(), 2u);
    // Highest minimum level first.
    EXPECT_EQ(w->copyItems()[0]->mapData->id, 302);
    ASSERT_NE(w->selectedItem(), nullptr);
    EXPECT_EQ(w->selectedItem()->mapData->id, 301);
    UI* r = base();
    EXPECT_TRUE(shownIn(r, "INFly"));
    EXPECT_FALSE(shownIn(r, "BtnFly"));
    EXPECT_FALSE(shownIn(r, "Team"));
    EXPECT_NE(r->findUI("INFly")->findUI("guideAnimation"), nullptr);
    EXPECT_EQ(w->selectedItem()->countText->getText(), "1");
    EXPECT_EQ(w->copyItems()[0]->isCando(nullptr, nullptr), CListItem::NO_COUNT);
    EXPECT_EQ(textOf(r, "null6"), "10");
    // A running sweep of 301 shows its time left on 301's row only.
    UI* cave = w->copyItems()[1]->rowUI;
    UI* pit = w->copyItems()[0]->rowUI;
    w->updateRaidTime(301, 61.5f);
    for (const char* name : {"time1", "S_tl1", "itembuttonz1"}) {
        EXPECT_TRUE(shownIn(cave, name)) << name;
        EXPECT_FALSE(shownIn(pit, name)) << name;
    }
    EXPECT_EQ(textOf(cave, "time1"), "left 1:1");
    w->updateRaidTime(301, 0.f);
    EXPECT_FALSE(shownIn(cave, "itembuttonz1"));
    // Opened by the player, the pointer goes.
    w->show(false, -1, true);
    w->show(true, 5, true);
    w->updateCopyMapList();
    EXPECT_EQ(r->findUI("INFly")->findUI("guideAnimation"), nullptr);
}

// Entering from the daily window folds the side buttons and sends the request; a party
// dungeon entered alone asks first and folds and sends on YES.
TEST_F(DailyTest, EnteringTheSelectedDungeonFoldsTheSideButtonsAndSends) {
    writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
        "columns": ["id", "name", "type", "daliy", "MapFaction", "need_energy", "maxPlayerCount",
                    "laminate_Minlevel", "PlayerEnter_MinLevel", "PlayerEnter_MaxLevel", "PlayerEnter_Times"],
        "rows": [[301, "Cave", 2, 1, -1, 10, 1, 10, 10, 30, 2],
                 [305, "Hall", 2, 1, -1, 0, 3, 10, 10, 30, 2]]}]})");
    ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
    connect();
    CGameMainUI* hud = &CGameMainUI::object();
    CDailyUI* w = CDailyUI::instance();
    int sent = 0;
    for (int map : {301, 305}) {
        SCOPED_TRACE(map);
        w->show(true, 5, true);
        w->setSelectedCopyMap(map);
        CGameMainUI::funShowStateUp();
        ASSERT_TRUE(hud->getMainShortBtnShowState());
        CDailyUI::onEnterCopyMap(nullptr, nullptr);
        if (map == 305) {
            EXPECT_TRUE(hud->getMainShortBtnShowState());
            EXPECT_EQ(gameuitest::framesWithId(*m_server, pk::U2GS_EnterCopyMapRequest::kId).size(),
                      static_cast<size_t>(sent));
            ASSERT_FALSE(MessageBoxUI::getBoxs().empty());
            click(MessageBoxUI::getBoxs().back()->getRoot()->findUI("YES"));
        }
        EXPECT_FALSE(hud->getMainShortBtnShowState());
        const auto frames = gameuitest::framesWithId(*m_server, pk::U2GS_EnterCopyMapRequest::kId, ++sent);
        ASSERT_EQ(frames.size(), static_cast<size_t>(sent));
        EXPECT_EQ(gameuitest::readLE<int32_t>(frames.back().body, 8), map);
        settle();
        EXPECT_FALSE(w->isShow());
    }
}

// A hero outside the dungeon's levels or faction is told why and nothing is sent; the window
// stays open.
TEST_F(DailyTest, EnteringADungeonOutsideItsLevelsOrFactionShowsWhyAndSendsNothing) {
    writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
        "columns": ["id", "name", "type", "daliy", "MapFaction", "need_energy", "maxPlayerCount",
                    "laminate_Minlevel", "PlayerEnter_MinLevel", "PlayerEnter_MaxLevel", "PlayerEnter_Times"],
        "rows": [[501, "Den", 2, 1, -1, 5, 1, 20, 20, 999, 3],
                 [502, "Pit", 2, 1, -1, 5, 1, 1, 1, 10, 3],
                 [503, "Keep", 2, 1, 7, 5, 1, 1, 1, 999, 3]]}]})");
    ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
    connect();
    CDailyUI* w = CDailyUI::instance();
    const struct {
        int map, level;
        const char* tip;
    } cases[] = {{501, 1, "T581"}, {502, 11, "T582"}, {503, 5, "T535"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        clearTips();
        hero->setLevel(c.level);
        w->show(true, 5, true);
        w->setSelectedCopyMap(c.map);
        CDailyUI::onEnterCopyMap(nullptr, nullptr);
        EXPECT_EQ(plainTips(), std::vector<std::string>{c.tip});
        EXPECT_TRUE(w->isShow());
    }
    settle();
    EXPECT_TRUE(gameuitest::framesWithId(*m_server, pk::U2GS_EnterCopyMapRequest::kId).empty());
}

// ---- join notices ----

TEST_F(DailyTest, TheJoinNoticeIconGoesWithItsWindowAndALateNoticeHoldsBackTheNextDay) {
    DailyData bell = activity(9, "bell");
    bell.partyguide = 1;
    bell.guideinterval = 300;
    bell.partytime1 = "22:00--24:00";
    bell.partytime2 = "00:00--01:00";
    rows({bell});
    CDailyUI* w = CDailyUI::instance();
    w->show(false, -1, true);  // builds the rows hidden, as at world entry
    ASSERT_EQ(w->allActItems().size(), 1u);
    const auto tickTo = [&](int day, int seconds) {
        g_now = at(day, seconds);
        w->check_notify(16.f);
    };
    tickTo(28, 23 * H);
    EXPECT_TRUE(dailyIcon());
    ASSERT_NE(w->notifyDaily(), nullptr);
    EXPECT_EQ(w->notifyDaily()->id, 9);
    EXPECT_EQ(w->lastNotifyTime(), 23 * H);
    // The window ends at midnight: once the elapsed time passes its end the icon goes.
    w->check_notify(3000.f);
    EXPECT_TRUE(dailyIcon());
    w->check_notify(700.f);
    EXPECT_FALSE(dailyIcon());
    // The notice time is a time of day and is never reset: after midnight the windows stay
    // silent until that time of day has come round again past the interval.
    tickTo(29, 10 * 60);
    EXPECT_FALSE(dailyIcon());
    EXPECT_EQ(w->lastNotifyTime(), 23 * H);
    tickTo(29, 23 * H + 301);
    EXPECT_TRUE(dailyIcon());
    // While the window is open no notice is raised.
    strip->hideDailyIcon(false, -1);
    w->show(true, 2, true);
    tickTo(30, 23 * H + 700);
    EXPECT_FALSE(dailyIcon());
}

// The window's end is compared with the notice time plus the elapsed time as floats: at the end
// itself, and a quarter of a thousandth past it (below a float's step at a day's end), the icon
// stays; a hundredth past it, it goes.
TEST_F(DailyTest, TheJoinWindowsEndIsComparedInSinglePrecision) {
    DailyData bell = activity(9, "bell");
    bell.partyguide = 1;
    bell.guideinterval = 300;
    bell.partytime1 = "22:00--24:00";
    rows({bell});
    CDailyUI* w = CDailyUI::instance();
    w->show(false, -1, true);
    g_now = at(28, 23 * H);
    w->check_notify(16.f);
    ASSERT_TRUE(dailyIcon());
    ASSERT_EQ(w->notifyDaily()->notifyEndTime, 24 * H);
    w->check_notify(3000.f);
    w->check_notify(600.f);  // the elapsed time reaches the end exactly
    EXPECT_TRUE(dailyIcon());
    w->check_notify(0.0002f);
    EXPECT_TRUE(dailyIcon());
    w->check_notify(0.01f);
    EXPECT_FALSE(dailyIcon());
}

TEST_F(DailyTest, TheQuickTeamWaitLightsTheHudTipOnlyOnTheTeamPage) {
    CDailyUI* w = CDailyUI::instance();
    w->resetQuickTeam();
    CHotActiveTip* tips = CHotActiveTip::instance();
    tips->setQuackTeam(true);
    pk::GS2U_applyForFastTeamResult accepted;
    accepted.result = 10;
    // Elsewhere than on the team page the tip is only cleared and the buttons stay.
    w->show(true, 5, true);
    UI* r = base();
    ASSERT_NE(r, nullptr);
    const bool teamShown = shownIn(r, "Team");
    pk::OnGS2U_applyForFastTeamResult(&accepted);
    EXPECT_FALSE(tips->tips().at(104));
    EXPECT_EQ(shownIn(r, "Team"), teamShown);
    // On the team page the wait swaps Team for Cancel and sets the tip; its end clears it.
    w->show(true, 6, true);
    pk::OnGS2U_applyForFastTeamResult(&accepted);
    EXPECT_TRUE(tips->tips().at(104));
    EXPECT_FALSE(shownIn(r, "Team"));
    EXPECT_TRUE(shownIn(r, "Cancel"));
    pk::GS2U_cancelFastTeamResult cancelled;
    cancelled.result = 7;
    pk::OnGS2U_cancelFastTeamResult(&cancelled);
    EXPECT_FALSE(tips->tips().at(104));
    EXPECT_TRUE(shownIn(r, "Team"));
    EXPECT_FALSE(shownIn(r, "Cancel"));
    w->resetQuickTeam();
}

TEST_F(DailyTest, TheCounterRequestGoesOutEveryThreeMinutes) {
    rows({activity(1, "a")});
    connect();
    CDailyUI* w = CDailyUI::instance();
    // One long frame sends a request and starts the count again from 0.
    w->check_notify(200.f);
    frames(1);
    const size_t sent = gameuitest::framesWithId(*m_server, 1008).size();
    ASSERT_GE(sent, 1u);
    for (int i = 0; i < 17; ++i) w->check_notify(10.f);
    frames(0);
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1008).size(), sent);
    w->check_notify(10.5f);
    frames(0);
    EXPECT_EQ(gameuitest::framesWithId(*m_server, 1008).size(), sent + 1);
}

TEST_F(DailyTest, TheJoinNoticeShowsTheActivityWithOneLineBreak) {
    DailyData bell = activity(9, "Bell Tower");
    bell.briefDesc = "Ring it\\nfor luck\\nand more";
    DailyData other = activity(10, "Other");
    other.briefDesc = "Short";
    rows({bell, other});
    CDailyUI* w = CDailyUI::instance();
    w->openJoinDailyConfirm(9);
    UI* box = UIManager::Instance()->findUI("Daily_notify.ui");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(textOf(box, "Title"), "Bell Tower");
    UI* text = box->findUI("textBox");
    EXPECT_EQ(text->getChildrenCount(), 1u);
    w->openJoinDailyConfirm(10);
    EXPECT_EQ(textOf(box, "Title"), "Other");
    EXPECT_EQ(text->getChildrenCount(), 1u);
    // An unknown id opens nothing new; closing forgets the row.
    w->openJoinDailyConfirm(77);
    EXPECT_EQ(CDailyNotify::object().activity()->id, 10);
    click(box->findUI("Close"));
    EXPECT_EQ(CDailyNotify::object().activity(), nullptr);
}

}  // namespace

TEST_F(DailyTest, TheOneKeyAnswersOpenTheOfferAndTipTheResult) {
    pk::GS2U_OnekeyCompleteInfo unknown;
    unknown.kind = 9;
    pk::OnGS2U_OnekeyCompleteInfo(&unknown);
    UI* offer = UIManager::Instance()->findUI("onekey.ui");
    EXPECT_TRUE(!offer || !offer->isVisible());

    pk::GS2U_OnekeyCompleteInfo info;
    info.kind = 1;
    info.times = 3;
    info.goldCost = 40;
    pk::OnGS2U_OnekeyCompleteInfo(&info);
    offer = UIManager::Instance()->findUI("onekey.ui");
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isVisible());
    EXPECT_EQ(offer->findUI("cishu")->getText(), "3");
    EXPECT_EQ(offer->findUI("yuanbao")->getText(), "40");

    pk::GS2U_OnekeyComplete done;
    done.kind = 1;
    done.result = -1;
    pk::OnGS2U_OnekeyComplete(&done);
    EXPECT_EQ(plainTips(), std::vector<std::string>{"T2565"});
}

TEST_F(DailyTest, TheStaminaButtonOpensThePurchasePrompt) {
    CDailyUI* w = CDailyUI::instance();
    w->show(true, 2, true);
    ASSERT_NE(base(), nullptr);
    UI* buy = base()->findUI("Ah_CloseList1");
    ASSERT_NE(buy, nullptr);
    click(buy);
    // Without a price row the prompt says so instead of asking.
    EXPECT_EQ(plainTips(), std::vector<std::string>{"T1593"});
}
