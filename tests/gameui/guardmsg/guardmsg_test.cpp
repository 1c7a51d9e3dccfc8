// The guard dungeon's messages (entry answer, wave banner, end) and the holiday boss notice
// with its countdown, map change and map entry answer.

#include <gtest/gtest.h>

#include "GuideEnv.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "game/Map/Map.h"
#include "gameui/HolidayBoss/HolidayBoss.h"
#include "gameui/shouHuUI/shouHuUI.h"

namespace {

// Hands filled message structs straight to the pk handlers and checks what the guard window, the
// wave banner, the boss notice and the tips show afterwards. The outcome also depends on state the
// fixture owns: the hero's level picks the band of an accepted entry, and the current map id
// decides whether the banner appears and whether the boss countdown runs. Tests begin on map 7,
// which has settings but is no guard map. Both panels are singletons, so TearDown uninitialises
// whichever of them was built.
const char* kMaps = R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
    "columns": ["id", "type", "name", "MapScn", "prohibit"],
    "rows": [[109, 2, "Gate", 1, 1], [110, 2, "Gate", 1, 1], [7, 1, "Square", 1, 0]]}]})";
const char* kMonsters = R"({"group": "monster", "tables": [{"name": "monster",
    "columns": ["id", "monstertype", "mobhead"], "rows": [[900, 1, 12]]}]})";

// Text 1139 becomes a format with a number in it, so that the banner test can see the wave filled
// in; other numbers keep the text of the guide fixture.
std::string pool(int n) {
    return n == 1139 ? "wave %d" : guidetest::poolText(n);
}

class GuardMsgTest : public guidetest::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        useTextPool(3000, pool);
        writeGroup(kMaps);
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        writeGroup(kMonsters);
        ASSERT_TRUE(MonsterCfg::instance()->init("monster"));
        map = Map::create();
        // The fixture holds its own reference until the release() in TearDown.
        map->retain();
        // Map and registry point at each other: the map gets its actors from the registry, and the
        // registry is given the map once its id is set.
        map->setActorManager(&registry);
        map->setMapID(7);
        registry.setMap(map);
    }
    void TearDown() override {
        // The panels go first, while the map and the registry are still in place.
        if (shouHuUI* g = shouHuUI::existing()) g->unInit();
        if (CHolidayBoss* built = CHolidayBoss::existing()) built->unInit();
        registry.onGameStateLeave();
        // The registry lets go of the map before the fixture's reference is released, so it is not
        // left with a pointer to a freed map.
        registry.setMap(nullptr);
        map->release();
        GuideTest::TearDown();
    }
    // A result of 1 accepts the entry; the value is the number of entries left that the window
    // shows.
    static void enter(int result, int entries) {
        pk::GS2U_EnterShouHuResult m;
        m.result = result;
        m.value = entries;
        pk::OnGS2U_EnterShouHuResult(&m);
    }
    // Both times are in seconds: the wait for the next wave and the time spent so far.
    static void wave(int w, int next, int count, int spent) {
        pk::GS2U_ShouHuResult m;
        m.wave = w;
        m.nextWaveSeconds = next;
        m.count = count;
        m.elapsedSeconds = spent;
        pk::OnGS2U_ShouHuResult(&m);
    }
    // The id is 64 bits wide because the message may carry more than the boss in it; a test below
    // sets the upper half.
    static void boss(long long id, int seconds) {
        pk::GS2U_UpdateHolidaySecretBoss m;
        m.monsterId = id;
        m.seconds = seconds;
        pk::OnGS2U_UpdateHolidaySecretBoss(&m);
    }
    Map* map = nullptr;
};

// The band is the level rounded down to tens and held between 50 and 90: 45 is raised to 50, 89
// gives 80 and 95 stays at 90.
TEST_F(GuardMsgTest, AnAcceptedEntryFillsTheWindowWithTheHerosLevelBand) {
    struct Case {
        int level, band;
    } cases[] = {{45, 50}, {59, 50}, {60, 60}, {69, 60}, {75, 70}, {89, 80}, {90, 90}, {95, 90}};
    addHero(30);
    for (const Case& c : cases) {
        hero->setLevel(c.level);
        shouHuUI* guard = shouHuUI::Instance();
        ASSERT_NE(guard->getWindow(), nullptr);
        // Hidden in each round, so that the window being visible afterwards is the work of this
        // answer.
        guard->getWindow()->setVisible(false);
        enter(1, 3);
        EXPECT_EQ(guard->levelBand(), c.band) << c.level;
        EXPECT_TRUE(guard->isShowGuardWindow());
        EXPECT_TRUE(guard->getWindow()->isVisible());
        // The text is the band and not the hero's level: a hero of level 75 reads "70".
        EXPECT_EQ(text(guard->getWindow(), "2LeaveText"), std::to_string(c.band));
        EXPECT_EQ(text(guard->getWindow(), "NumGridBase1"), "3");
    }
}

// Results -1 to -4 have a tip of their own, while 0, 2 and -5 pass silently. None of the seven
// opens the window.
TEST_F(GuardMsgTest, RefusalsTipAndOtherResultsDoNothing) {
    addHero(45);
    struct Case {
        int result;
        const char* tip;
    } cases[] = {{-1, "T1137"}, {-2, "T1138"}, {-3, "T1186"}, {-4, "T450"},
                 {0, nullptr},  {2, nullptr},  {-5, nullptr}};
    shouHuUI* guard = shouHuUI::Instance();
    for (const Case& c : cases) {
        // Tips collect across calls, so the list is emptied before each answer.
        clearTips();
        enter(c.result, 4);
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.result;
        EXPECT_FALSE(guard->getWindow()->isVisible()) << c.result;
        // The message carried 4 entries, and a refused answer must not store them.
        EXPECT_EQ(guard->entriesLeft(), 0) << c.result;
    }
}

TEST_F(GuardMsgTest, TheWaveBannerShowsOnlyInAGuardMapAndTheEndHidesIt) {
    shouHuUI* guard = shouHuUI::Instance();
    UI* banner = guard->getBanner();
    ASSERT_NE(banner, nullptr);
    wave(2, 70, 15, 3725);
    EXPECT_FALSE(banner->isVisible());  // map 7 is no guard map
    map->setMapID(110);
    // The same message as before; the map id is the one thing that changed.
    wave(2, 70, 15, 3725);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(text(banner, "Wave"), "wave 2");
    // 70 seconds are one minute and ten seconds.
    EXPECT_EQ(text(banner, "NextTime"), "1:10");
    EXPECT_EQ(text(banner, "Num"), "15");
    // 3725 is 3600 + 2 * 60 + 5. The parts are not padded with zeros, unlike the time on the boss
    // notice.
    EXPECT_EQ(text(banner, "CostTime"), "1:2:5");
    // A negative wait is shown as zero instead of a negative time.
    wave(3, -4, 0, 0);
    EXPECT_EQ(text(banner, "NextTime"), "0:0");
    pk::GS2U_ShouHuFinish end;
    pk::OnGS2U_ShouHuFinish(&end);
    // The map is still guard map 110, so it is the end message that hides the banner.
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(GuardMsgTest, TheHolidayBossNoticeCountsDownAndHidesAtTheEnd) {
    CHolidayBoss* notice = CHolidayBoss::instance();
    ASSERT_NE(notice->getRoot(), nullptr);
    // No seconds: the boss is kept but the notice stays hidden.
    boss(900, 0);
    EXPECT_EQ(notice->bossId(), 900);
    EXPECT_FALSE(notice->getRoot()->isVisible());
    // The low 32 bits name the boss; 600 seconds arrive as 600.0.
    boss((7LL << 32) | 900, 600);
    EXPECT_EQ(notice->bossId(), 900);
    EXPECT_FLOAT_EQ(notice->timeLeft(), 600.f);
    EXPECT_TRUE(notice->getRoot()->isVisible());
    // A new message replaces the 600 seconds still running; it does not add to them.
    boss(900, 126);
    notice->update(0.3f);
    // 126 - 0.3 leaves 125.7 seconds. The fraction is cut off, which gives 125, or two minutes and
    // five seconds.
    EXPECT_EQ(text(notice->getRoot(), "null3"), "02:05");
    notice->update(125.5f);
    // About 0.2 seconds are left, which already reads as zero although the countdown has not
    // ended.
    EXPECT_EQ(text(notice->getRoot(), "null3"), "00:00");
    // The last frame runs past the end and still shows zero; the next one hides.
    notice->update(0.3f);
    EXPECT_EQ(text(notice->getRoot(), "null3"), "00:00");
    EXPECT_TRUE(notice->getRoot()->isVisible());
    notice->update(0.1f);
    EXPECT_FALSE(notice->getRoot()->isVisible());
}

// `Instace()`, the name the other panels reach the banner by, is the banner itself: it sets it up
// whenever it is not, also after a teardown.
TEST_F(GuardMsgTest, TheAccessorByItsCalledNameSetsTheBannerUpWheneverItIsNot) {
    CHolidayBoss* notice = CHolidayBoss::Instace();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice, CHolidayBoss::instance());
    EXPECT_TRUE(notice->isInitialised());
    EXPECT_NE(notice->getRoot(), nullptr);
    // Uninitialising does not delete the object, so the pointer stays good and is compared with
    // the accessor's result below.
    notice->unInit();
    ASSERT_FALSE(notice->isInitialised());
    EXPECT_EQ(CHolidayBoss::Instace(), notice);
    EXPECT_TRUE(notice->isInitialised());
    EXPECT_NE(notice->getRoot(), nullptr);
}

TEST_F(GuardMsgTest, AMapChangeHidesTheNoticeButKeepsTheTime) {
    CHolidayBoss* notice = CHolidayBoss::instance();
    boss(900, 300);
    notice->changeMap();
    EXPECT_FALSE(notice->getRoot()->isVisible());
    EXPECT_FLOAT_EQ(notice->timeLeft(), 300.f);
    // The countdown goes on while the notice is hidden, and an update does not bring it back.
    notice->update(1.f);
    EXPECT_FLOAT_EQ(notice->timeLeft(), 299.f);
    EXPECT_FALSE(notice->getRoot()->isVisible());
    // A map without settings stops the countdown.
    map->setMapID(55);
    notice->update(1.f);
    // Map 55 is not among the rows of kMaps, so a full second passes without being taken off.
    EXPECT_FLOAT_EQ(notice->timeLeft(), 299.f);
}

TEST_F(GuardMsgTest, TheHolidayMapAnswerTipsItsRefusals) {
    // Here -1 has no tip, unlike the guard entry answer, where -1 is a refusal with text 1137.
    struct Case {
        int result;
        const char* tip;
    } cases[] = {{-2, "T2893"}, {-3, "T2892"}, {-4, "T2891"}, {-1, nullptr}, {0, nullptr}, {1, nullptr}};
    for (const Case& c : cases) {
        clearTips();
        pk::GS2U_ResponseEnterHolidayMap m;
        m.result = static_cast<int8_t>(c.result);
        pk::OnGS2U_ResponseEnterHolidayMap(&m);
        // The whole list is compared, so a second tip or a tip for a silent result fails too.
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.result;
    }
}

}  // namespace
