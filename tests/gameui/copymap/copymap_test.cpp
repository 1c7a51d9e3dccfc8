// The dungeon panels on their own layouts: the entry panel's counts, the progress bar, the
// timed sweep's countdown, the clearance flow from the message to the chests, the one-key
// chest draw and the unsettled clearances.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "WidgetActions.h"
#include "common/DungeonCfg.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/GameMainUI.h"
#include "graphics/ASprite.h"
#include "graphics/Animation.h"
#include "graphics/AspriteManager.h"
#include "protocol/player.h"
#include "protocol/team.h"
#include "support/LogLines.h"
#include "support/SpriteWriter.h"
#include "support/TestHero.h"

namespace {

using gameuitest::textOf;

std::string poolText(int n) {
    switch (n) {
        case 2477:
            return "%d|%d";
        case 2618:
            return "P%d/%d";
        case 2294:
            return "%s %d:%d";
        case 2419:
            return "Wait for %s?";
        default:
            return "T" + std::to_string(n);
    }
}

constexpr int kSolo = 150;
constexpr int kTown = 1;

UI* root(const char* file) {
    return UIManager::Instance()->findUI(file);
}

class CopyMapTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3000, poolText);
        writeGroup(R"({"group": "maps", "tables": [{"name": "mapsetting",
            "columns": ["id", "type", "name", "MapScn", "res", "MiniMap", "Music", "PlayerEnter_Times",
                        "PlayerEnter_MinLevel", "PlayerEnter_MaxLevel", "daliy", "need_energy", "leave"],
            "rows": [[150, 2, "Cave", 150, "r", "m", "none", 3, 10, 60, 1, 10, 1],
                     [1, 1, "Town", 1, "r", "m", "none", 0, 0, 0, 0, 0, 0]]}]})");
        ASSERT_TRUE(MapSettingCfg::instance()->init("maps"));
        // The day's entry records live for the process (the daily window's outlives the in-game
        // state): each test starts without any.
        CopyMapUI::object() = CopyMapUI();
        if (CDailyUI* daily = CDailyUI::existing()) daily->setCopyMapCDInfo(pk::GS2U_MyCopyMapCDInfo{});
        useItems(R"({"group": "item", "tables": [{"name": "item",
            "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "maxAmount"],
            "rows": [[500, "Feather", 3, 1, 2, 500, 99]]}]})");
        hero = testsupport::enterTestHero(registry, 30);
        hero->setCurMap(kTown);
        gameuitest::clearTips();
    }
    void TearDown() override {
        CCopyFlop::releaseIfBuilt();
        CRaidCopyMap::releaseIfBuilt();
        CCopyProgressUI::releaseIfBuilt();
        CUnSettleCopyFlop::object().UnInit();
        registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    static pk::GS2U_CopyMapSAData clearance(long long id, int grade, bool plus = false) {
        pk::GS2U_CopyMapSAData m;
        m.settlementId = id;
        m.mapDataId = kSolo;
        m.clearTime = 61;
        m.exp1 = 400;
        m.money = 0;
        m.exp2 = 7;
        m.grade = static_cast<int8_t>(grade);
        m.gradePlus = plus ? 1 : 0;
        return m;
    }
    // Frames until the clearance panel reaches `phase`, at most `limit`.
    int runUntilPhase(int phase, float dt, int limit = 2000) {
        CCopyFlop* panel = CCopyFlop::instance();
        for (int i = 0; i < limit; ++i) {
            if (panel->phase() == phase) return i;
            panel->Update(dt);
        }
        return -1;
    }
    // Connected, on the chests page of a grade-3 clearance (two picks).
    CopyFlopTreasureChest* chestsPage() {
        connect();
        CCopyFlop* panel = CCopyFlop::instance();
        pk::GS2U_CopyMapSAData msg = clearance(42, 3);
        panel->ShowUI(true, &msg, 0.f, false);
        EXPECT_GE(runUntilPhase(4, 0.016f), 0);
        panel->Update(0.016f);
        CopyFlopTreasureChest* chests = panel->GetCopyFlopTreasureChest();
        EXPECT_NE(chests->root, nullptr);
        return chests;
    }
    // An effect sheet (sprite 0 of `kind`) with `anims` one-frame animations, held in the sprite
    // cache as after the start-up load of the resident sprites; released by the caller.
    ASprite* effectSheet(int anims, ACTORTYPE kind = ACTORTYPE_OTHER_SFX1) {
        return cacheEffectSheet(kind, anims);
    }
    ActorManager registry;
    CHero* hero = nullptr;
};

TEST_F(CopyMapTest, TheEntryPanelShowsEntriesUsedOfTheDayAndHidesQuickTeamWithoutEntries) {
    struct Case {
        std::vector<pk::MyCopyMapCDInfo> records;
        std::string entries;
        bool quickTeam;
    } cases[] = {
        {{}, "0/3", true},
        {{{kSolo, 0, 0}}, "3/3", false},
        {{{302, 0, 0}, {kSolo, 2, 0}}, "1/3", true},
        {{{kSolo, 1, 0}}, "2/3", true},
    };
    CopyMapUI* panel = CopyMapUI::instance();
    for (const Case& c : cases) {
        panel->show(true, kSolo);
        UI* entry = root("Instance.ui");
        ASSERT_NE(entry, nullptr);
        entry->findUI("Button11")->setVisible(true);
        pk::GS2U_MyCopyMapCDInfo msg;
        msg.infos = c.records;
        pk::OnGS2U_MyCopyMapCDInfo(&msg);
        EXPECT_EQ(textOf(entry, "NumGridBase2"), c.entries) << c.entries;
        EXPECT_EQ(gameuitest::shownIn(entry, "Button11"), c.quickTeam) << c.entries;
        EXPECT_EQ(textOf(entry, "InstanceLevel"), "Lv10-Lv60");
        EXPECT_TRUE(entry->isVisible());
        EXPECT_EQ(panel->getRemainCount(), c.records.empty() ? 3 : c.records.back().enterCount);
    }
    // A drop cell without a known item shows the content's blank item icon.
    UI* drop = panelroot::child(panelroot::child(root("Instance.ui"), "FrameBase8"), "ItemUI");
    ASSERT_NE(drop, nullptr);
    panel->setMapDropItem(8, 0);
    // (The test's resources hold no pictures: the look-up of the icon file shows in the log.)
    EXPECT_EQ(testsupport::errorLinesWith("missing texture Icon/ItemIcon/Null.pvr.ccz"), 1);
    // Closing forgets the dungeon: later counts reach only the daily window.
    panel->show(false, 0);
    EXPECT_EQ(panel->getMapDataID(), 0);
}

// The world's release keeps the day's entry records (they outlive the in-game state); the next
// ask builds the panel again.
TEST_F(CopyMapTest, TheReleaseKeepsTheDaysRecords) {
    CopyMapUI::instance()->setMapDataID(kSolo);
    pk::GS2U_MyCopyMapCDInfo msg;
    msg.infos = {{kSolo, 2, 0}};
    pk::OnGS2U_MyCopyMapCDInfo(&msg);
    ASSERT_NE(CopyMapUI::existing(), nullptr);
    CopyMapUI::releaseIfBuilt();
    EXPECT_EQ(CopyMapUI::existing(), nullptr);
    const HeroCopyMapCDInfo* kept = CopyMapUI::object().getHeroMapCDInfo(kSolo);
    ASSERT_NE(kept, nullptr);
    CopyMapUI* again = CopyMapUI::instance();
    EXPECT_EQ(CopyMapUI::existing(), again);
    EXPECT_EQ(again->getHeroMapCDInfo(kSolo), kept);
}

TEST_F(CopyMapTest, DungeonsWithoutAPanelFoldTheSideButtonsAndAreEnteredAtOnce) {
    connect();
    CGameMainUI* hud = &CGameMainUI::object();
    const struct {
        int map;
        bool entered;
    } cases[] = {{600, false}, {601, true}, {605, true}, {610, true}, {611, false}};
    int sentSoFar = 0;
    for (const auto& c : cases) {
        CopyMapUI::instance()->show(false, 0);
        CGameMainUI::funShowStateUp();
        ASSERT_TRUE(hud->getMainShortBtnShowState());
        CopyMapUI::instance()->show(true, c.map);
        EXPECT_EQ(hud->getMainShortBtnShowState(), !c.entered) << c.map;
        if (!c.entered) continue;
        auto sent = gameuitest::framesWithId(*m_server, pk::U2GS_EnterCopyMapRequest::kId, ++sentSoFar);
        ASSERT_EQ(sent.size(), static_cast<size_t>(sentSoFar)) << c.map;
        EXPECT_EQ(gameuitest::readLE<int32_t>(sent.back().body, 8), c.map);
    }
    CGameMainUI::funHideStateUp();
}

// The panel's Enter folds the side buttons as it sends, like the dungeons without a panel.
TEST_F(CopyMapTest, EnteringFromThePanelFoldsTheSideButtonsAndSendsTheEnterRequest) {
    connect();
    CGameMainUI* hud = &CGameMainUI::object();
    CopyMapUI* panel = CopyMapUI::instance();
    panel->show(true, kSolo);
    pk::GS2U_MyCopyMapCDInfo counts;
    pk::OnGS2U_MyCopyMapCDInfo(&counts);
    UI* entry = root("Instance.ui");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isVisible());
    CGameMainUI::funShowStateUp();
    ASSERT_TRUE(hud->getMainShortBtnShowState());
    gameuitest::press(entry->findUI("Button13"));
    EXPECT_FALSE(hud->getMainShortBtnShowState());
    auto sent = gameuitest::framesWithId(*m_server, pk::U2GS_EnterCopyMapRequest::kId, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(gameuitest::readLE<int32_t>(sent.back().body, 8), kSolo);
    // The team panel's solo entry takes the same way.
    CGameMainUI::funShowStateUp();
    panel->EnterCopyMap();
    EXPECT_FALSE(hud->getMainShortBtnShowState());
    EXPECT_EQ(gameuitest::framesWithId(*m_server, pk::U2GS_EnterCopyMapRequest::kId, 2).size(), 2u);
}

TEST_F(CopyMapTest, TheProgressBarCoversWhatIsLeftAndPicksTheQuitButtonByMapKind) {
    CCopyProgressUI* bar = CCopyProgressUI::instance();
    UI* fill = root("CopyMapActive.ui")->findUI("InstanceNow1");
    const float w = static_cast<float>(fill->getWidth());
    struct Case {
        int percent;
        float width;
    } cases[] = {{0, w}, {50, w / 2}, {100, 0.f}};
    for (const Case& c : cases) {
        pk::GS2U_CopyProgressUpdate msg;
        msg.progress = static_cast<int8_t>(c.percent);
        pk::OnGS2U_CopyProgressUpdate(&msg);
        ASSERT_NE(fill->getClip(), nullptr);
        EXPECT_FLOAT_EQ(fill->getClip()->size.width, c.width) << c.percent;
    }
    UI* r = root("CopyMapActive.ui");
    bar->onMapLoaded(kSolo, 2);
    EXPECT_TRUE(r->isVisible());
    EXPECT_TRUE(gameuitest::shownIn(r, "itembuttonz1"));
    EXPECT_FALSE(gameuitest::shownIn(r, "QuitInstance31"));
    bar->onMapLoaded(500, 7);
    EXPECT_TRUE(gameuitest::shownIn(r, "QuitInstance31"));
    EXPECT_FALSE(gameuitest::shownIn(r, "itembuttonz1"));
    bar->onMapLoaded(120, 2);
    EXPECT_FALSE(r->isVisible());
    bar->onMapLoaded(kTown, 1);
    EXPECT_FALSE(r->isVisible());
}

TEST_F(CopyMapTest, TheSweepCountdownShowsSweepsStillToFinishAndKeepsItsMap) {
    CRaidCopyMap* raid = CRaidCopyMap::Instace();
    UI* panel = root("daily_sd.ui");
    ASSERT_NE(panel, nullptr);
    pk::GS2U_MopUpTime start;
    start.copyMapId = kSolo;
    start.remainingSeconds = 540;
    pk::OnGS2U_MopUpTime(&start);
    EXPECT_TRUE(raid->isInRaid());
    EXPECT_EQ(textOf(panel, "number"), "3");
    EXPECT_EQ(textOf(panel, "jinglizhinunmber"), "30");
    raid->update(0.03f);
    EXPECT_EQ(textOf(panel, "number"), "3");
    EXPECT_EQ(textOf(panel, "time"), "8|59");
    // A count written by the panel's buttons meanwhile gives way on the next frame, within the
    // same second.
    raid->maxCount();
    EXPECT_EQ(textOf(panel, "number"), "0");
    raid->update(0.03f);
    EXPECT_EQ(textOf(panel, "number"), "3");
    EXPECT_EQ(textOf(panel, "jinglizhinunmber"), "30");
    EXPECT_EQ(textOf(panel, "time"), "8|59");
    // The countdown reaching 0 alone does not end the sweep; the server's 0 seconds does, and
    // a map id of 0 keeps the sweep's dungeon.
    for (int i = 0; i < 600; ++i) raid->update(1.f);
    EXPECT_EQ(raid->getSecondsLeft(), 0.f);
    EXPECT_TRUE(raid->isInRaid());
    pk::GS2U_MopUpTime done;
    done.copyMapId = 0;
    done.remainingSeconds = 0;
    pk::OnGS2U_MopUpTime(&done);
    EXPECT_FALSE(raid->isInRaid());
    EXPECT_EQ(raid->getCopyMapID(), kSolo);
}

// The count runs from 1 to the smaller of the entries left and 20: a step past either end is
// refused with its tip and changes nothing.
TEST_F(CopyMapTest, TheSweepCountStaysBetweenOneAndTheEntriesLeftUpToTwenty) {
    CRaidCopyMap* raid = CRaidCopyMap::Instace();
    UI* panel = root("daily_sd.ui");
    ASSERT_NE(panel, nullptr);
    const auto left = [](int n) {
        pk::GS2U_MyCopyMapCDInfo counts;
        counts.infos = {{kSolo, static_cast<int16_t>(n), 0}};
        CDailyUI::instance()->setCopyMapCDInfo(counts);
    };
    const struct { int remaining, max; } cases[] = {{25, 20}, {20, 20}, {3, 3}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remaining);
        left(c.remaining);
        raid->Show(true, kSolo);
        gameuitest::clearTips();
        raid->ChangeCount(false);
        EXPECT_EQ(raid->getInRaidingCount(), 1);
        EXPECT_EQ(gameuitest::plainTips(), std::vector<std::string>{"T2479"});
        for (int n = 2; n <= c.max; ++n) raid->ChangeCount(true);
        EXPECT_EQ(raid->getInRaidingCount(), c.max);
        gameuitest::clearTips();
        raid->ChangeCount(true);
        EXPECT_EQ(raid->getInRaidingCount(), c.max);
        EXPECT_EQ(gameuitest::plainTips(), std::vector<std::string>{"T2478"});
        raid->Show(true, kSolo);
        raid->maxCount();
        EXPECT_EQ(raid->getInRaidingCount(), c.max);
    }
    // Four sweeps: 40 stamina and twelve minutes.
    left(4);
    raid->Show(true, kSolo);
    raid->maxCount();
    EXPECT_EQ(textOf(panel, "jinglizhinunmber"), "40");
    EXPECT_EQ(textOf(panel, "time"), "12|0");
    // Nothing left: the maximum writes 0 and one more is refused.
    left(0);
    raid->Show(true, kSolo);
    raid->maxCount();
    EXPECT_EQ(raid->getInRaidingCount(), 0);
    gameuitest::clearTips();
    raid->ChangeCount(true);
    EXPECT_EQ(gameuitest::plainTips(), std::vector<std::string>{"T2478"});
}

// The daily window's sweep button opens the timed sweep with one entry left, refuses with
// none (text 450) and while any sweep runs (text 2497).
TEST_F(CopyMapTest, TheDailySweepButtonNeedsAnEntryLeftAndNoSweepRunning) {
    CDailyUI* daily = CDailyUI::instance();
    daily->setSelectedCopyMap(kSolo);
    CRaidCopyMap* raid = CRaidCopyMap::Instace();
    UI* panel = root("daily_sd.ui");
    ASSERT_NE(panel, nullptr);
    const struct {
        int left;
        bool opens;
        std::vector<std::string> tips;
    } cases[] = {{0, false, {"T450"}}, {1, true, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        pk::GS2U_MyCopyMapCDInfo counts;
        counts.infos = {{kSolo, static_cast<int16_t>(c.left), 0}};
        daily->setCopyMapCDInfo(counts);
        raid->Show(false, 0);
        gameuitest::clearTips();
        CDailyUI::onSaoDang(nullptr, nullptr);
        EXPECT_EQ(panel->isVisible(), c.opens);
        EXPECT_EQ(gameuitest::plainTips(), c.tips);
    }
    EXPECT_EQ(raid->getCopyMapID(), kSolo);
    pk::GS2U_MopUpTime start;
    start.copyMapId = kSolo;
    start.remainingSeconds = 180;
    pk::OnGS2U_MopUpTime(&start);
    raid->Show(false, 0);
    gameuitest::clearTips();
    CDailyUI::onSaoDang(nullptr, nullptr);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(gameuitest::plainTips(), std::vector<std::string>{"T2497"});
}

// Both sweeps go ahead with exactly the stamina the count costs; one point less opens the
// stamina purchase (the instant sweep tips text 1556 first) and sends nothing.
TEST_F(CopyMapTest, ExactlyEnoughStaminaSweepsAndOnePointLessDoesNot) {
    connect();
    pk::GS2U_MyCopyMapCDInfo counts;
    counts.infos = {{kSolo, 3, 0}};
    CDailyUI::instance()->setCopyMapCDInfo(counts);
    CRaidCopyMap* raid = CRaidCopyMap::Instace();
    UI* panel = root("daily_sd.ui");
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* button;
        int stamina;
        bool sent;
        std::vector<std::string> tips;
    } cases[] = {
        {"Button12", 19, false, {"T1593"}},
        {"Button12", 20, true, {}},
        {"Button13", 19, false, {"T1556", "T1593"}},
        {"Button13", 20, true, {}},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.stamina));
        raid->Show(true, kSolo);
        raid->ChangeCount(true);
        ASSERT_EQ(raid->getInRaidingCount(), 2);
        hero->setPhyPower(c.stamina);
        gameuitest::clearTips();
        gameuitest::click(panel->findUI(c.button));
        if (c.sent) ++sent;
        const auto frames = c.sent ? gameuitest::framesWithId(*m_server, pk::U2GS_MopUpCopyMap::kId, sent)
                                   : gameuitest::framesWithId(*m_server, pk::U2GS_MopUpCopyMap::kId);
        EXPECT_EQ(frames.size(), sent);
        EXPECT_EQ(gameuitest::plainTips(), c.tips);
        if (c.sent && frames.size() == sent) {
            EXPECT_EQ(gameuitest::readLE<int32_t>(frames.back().body, 0), kSolo);
            EXPECT_EQ(gameuitest::readLE<int32_t>(frames.back().body, 4), 2);
        }
    }
}

TEST_F(CopyMapTest, AnInstantSweepAsksOnlyForTheFreeSweepsOrForGoldFirst) {
    struct Case {
        int free, wanted, sent;
    } cases[] = {{3, 5, 3}, {5, 4, 4}, {-1, 7, 7}, {0, 4, 0}, {1, 1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(CRaidCopyMap::instantCount(c.free, c.wanted), c.sent) << c.free << " " << c.wanted;
}

TEST_F(CopyMapTest, TheRatingCountsUpInTwentyStepsAndPrintsTheTime) {
    struct Time {
        int seconds;
        const char* text;
    } times[] = {{61, "00:01:01"}, {3725, "01:02:05"}, {0, "00:00:00"}, {360000, "100:00:00"}};
    for (const Time& t : times) EXPECT_EQ(CopyFlopSettlement::IntoTime(t.seconds), t.text);
    struct Count {
        int target, updates;
    } counts[] = {{61, 21}, {0, 1}, {7, 7}, {400, 20}};
    for (const Count& c : counts) {
        int value = 0, n = 0;
        while (n < 100 && !CopyFlopSettlement::stepTowards(value, c.target)) ++n;
        EXPECT_EQ(n + 1, c.updates) << c.target;
        EXPECT_EQ(value, c.target);
    }
}

TEST_F(CopyMapTest, TheClearanceShowsAfterItsDelayRatesStampsAndSwitchesToTheChests) {
    hero->setCurMap(kSolo);
    ASprite* sheet = effectSheet(47);
    ASSERT_NE(sheet, nullptr);
    CCopyFlop* panel = CCopyFlop::instance();
    pk::GS2U_CopyMapSAData msg = clearance(77, 2, true);
    pk::OnGS2U_CopyMapSAData(&msg);
    UI* back = panel->getRoot();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(panel->pending());
    // The delay counts down while it is above 0.1 s: shown after about 2.9 s.
    int frames = 0;
    while (panel->pending() && frames < 1000) {
        panel->Update(0.1f);
        ++frames;
    }
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31);
    EXPECT_TRUE(back->isVisible());
    // The banner and its glow loop on the effect sheet, the glow at 2.2 times its size.
    const struct {
        const char* name;
        int anim;
        float scale;
    } banners[] = {{"Through1", 45, 1.f}, {"null2", 46, 2.2f}};
    for (const auto& b : banners) {
        auto* w = dynamic_cast<UIAnimation*>(back->findUI(b.name));
        ASSERT_NE(w, nullptr) << b.name;
        ASSERT_NE(w->getAnimation(), nullptr) << b.name;
        EXPECT_EQ(w->getAnimation()->getAnim(), b.anim) << b.name;
        EXPECT_TRUE(w->getAnimation()->isLoop()) << b.name;
        EXPECT_FLOAT_EQ(w->getAnimation()->getScale(), b.scale) << b.name;
    }
    EXPECT_TRUE(back->findUI("Through1")->isVisible());
    sheet->release();
    // The showing update takes the first banner step, the next one starts the rating page.
    EXPECT_EQ(panel->phase(), 2);
    panel->Update(0.016f);
    EXPECT_EQ(panel->phase(), 3);
    CopyFlopSettlement* rating = panel->GetCopyFlopSettlement();
    UI* page = rating->root;
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 60 && rating->state != CopyFlopSettlement::Shrinking; ++i) panel->Update(0.016f);
    EXPECT_EQ(textOf(page, "exp1"), "+400");
    EXPECT_EQ(textOf(page, "exp2"), "+7");
    EXPECT_EQ(textOf(page, "money"), "+0");
    EXPECT_EQ(textOf(page, "time"), "00:01:01");
    EXPECT_EQ(textOf(page, "Vexp1"), "+0%");
    EXPECT_TRUE(gameuitest::shownIn(page, "RankBp1"));
    EXPECT_FALSE(gameuitest::shownIn(page, "RankB1"));
    EXPECT_FALSE(gameuitest::shownIn(page, "itembutton_f1"));
    for (int i = 0; i < 200 && rating->state != CopyFlopSettlement::Countdown; ++i) panel->Update(0.016f);
    EXPECT_TRUE(gameuitest::shownIn(page, "itembutton_f1"));
    // The seconds stand under a caption that says what they count down to.
    panel->Update(0.016f);
    EXPECT_EQ(textOf(page, "null2"), "9");
    EXPECT_TRUE(gameuitest::shownIn(page, "null1"));
    EXPECT_FALSE(textOf(page, "null1").empty());
    // Ten seconds truncated towards zero: the chests come 11 seconds after the stamp lands.
    for (int i = 0; i < 105; ++i) panel->Update(0.1f);
    EXPECT_EQ(panel->phase(), 3);
    for (int i = 0; i < 10; ++i) panel->Update(0.1f);
    EXPECT_EQ(panel->phase(), 4);
    panel->Update(0.016f);
    CopyFlopTreasureChest* chests = panel->GetCopyFlopTreasureChest();
    ASSERT_NE(chests->root, nullptr);
    EXPECT_EQ(textOf(chests->root, "null10"), "2/2");
    // No leaving before the picks are used up.
    EXPECT_FALSE(gameuitest::shownIn(chests->root, "itembutton_f1"));
}

// The count of an item drawn on its icon: its text, and whether its right end stands on the
// icon's right edge and its foot on the icon's foot.
struct DrawnCount {
    std::string text;
    bool bottomRight = false;
};
DrawnCount countOn(UI* icon) {
    DrawnCount got;
    auto* label = icon ? dynamic_cast<UIText*>(icon->findUI("count")) : nullptr;
    if (!label) return got;
    got.text = label->getText();
    got.bottomRight = label->getPositionX() + static_cast<float>(label->getWidth()) ==
                          static_cast<float>(icon->getWidth()) &&
                      label->getPositionY() == 0.f;
    return got;
}

TEST_F(CopyMapTest, TheEveryClearRewardCountStandsAtTheIconsBottomRight) {
    writeGroup(R"({"group": "dungeonschallenge", "tables": [{"name": "dungeonschallenge",
        "columns": ["id", "every_itemId", "every_itemNum"], "rows": [[150, 500, 2]]}]})");
    CDungeonschallengeCfg::instance()->Init("dungeonschallenge");
    CCopyFlop* panel = CCopyFlop::instance();
    pk::GS2U_CopyMapSAData msg = clearance(6, 2);
    panel->ShowUI(true, &msg, 0.f, true);
    ASSERT_GE(runUntilPhase(3, 0.016f), 0);
    UI* grid = panel->GetCopyFlopSettlement()->root->findUI("GridBase1");
    ASSERT_NE(grid, nullptr);
    UI* icon = grid->findUI("Item");
    ASSERT_NE(icon, nullptr);
    const DrawnCount count = countOn(icon);
    EXPECT_EQ(count.text, "2");
    EXPECT_TRUE(count.bottomRight);
    CDungeonschallengeCfg::instance()->Init(nullptr);
}

TEST_F(CopyMapTest, TheRatingButtonSwitchesAtOnceAndLeavingSendsOnlyOnALeaveMap) {
    connect();
    hero->setCurMap(kSolo);
    CCopyFlop* panel = CCopyFlop::instance();
    pk::GS2U_CopyMapSAData msg = clearance(5, 9);
    panel->ShowUI(true, &msg, 0.f, true);
    ASSERT_GE(runUntilPhase(3, 0.016f), 0);
    // A grade outside 1..4 stamps nothing and shows the button at once.
    for (int i = 0; i < 60 && panel->GetCopyFlopSettlement()->state != CopyFlopSettlement::Countdown; ++i)
        panel->Update(0.016f);
    UI* button = panel->GetCopyFlopSettlement()->root->findUI("itembutton_f1");
    ASSERT_TRUE(button && button->isVisible());
    gameuitest::click(button);
    panel->Update(0.016f);
    EXPECT_EQ(panel->phase(), 4);
    UI* leave = panel->GetCopyFlopTreasureChest()->root->findUI("itembutton_f1");
    // In town the leave column is 0: the panel closes without a request.
    hero->setCurMap(kTown);
    gameuitest::click(leave);
    EXPECT_FALSE(panel->getRoot()->isVisible());
    EXPECT_TRUE(gameuitest::framesWithId(*m_server, pk::U2GS_LeaveCopyMap::kId).empty());
    panel->ShowUI(true, &msg, 0.f, false);
    ASSERT_GE(runUntilPhase(4, 0.016f), 0);
    panel->Update(0.016f);
    hero->setCurMap(kSolo);
    gameuitest::click(panel->GetCopyFlopTreasureChest()->root->findUI("itembutton_f1"));
    EXPECT_EQ(gameuitest::framesWithId(*m_server, pk::U2GS_LeaveCopyMap::kId, 1).size(), 1u);
    EXPECT_FALSE(panel->getRoot()->isVisible());
}

TEST_F(CopyMapTest, TheOneKeyDrawEndsWhenOnlyTheFourthAndEighthChestsRemain) {
    // Every mask with its draws: never chests 4 or 8 while another is free, never an opened one.
    for (unsigned mask = 0; mask < 256; ++mask) {
        for (unsigned r = 0; r < 16; ++r) {
            const int i = CopyFlopTreasureChest::drawChest(mask, r);
            if (mask == 0xFF) {
                ASSERT_EQ(i, -1);
                continue;
            }
            ASSERT_GE(i, 0) << mask;
            ASSERT_FALSE(mask & (1u << i)) << mask << " " << i;
            const bool othersFree = (~mask & 0x77u) != 0;
            if (othersFree) {
                ASSERT_TRUE(i != 3 && i != 7) << mask;
            }
        }
    }
    // The page itself: a one-key result with only chests 4 and 8 closed opens one of them.
    hero->setCurMap(kTown);
    CCopyFlop* panel = CCopyFlop::instance();
    pk::GS2U_CopyMapSAData msg = clearance(9, 1);
    panel->ShowUI(true, &msg, 0.f, false);
    ASSERT_GE(runUntilPhase(4, 0.016f), 0);
    panel->Update(0.016f);
    CopyFlopTreasureChest* chests = panel->GetCopyFlopTreasureChest();
    chests->opened = 0x77u;
    chests->requestedTag = -1;
    pk::GS2U_SettleAccountsResult result;
    result.result = 0;
    chests->Open(&result);
    EXPECT_EQ(chests->opened & 0x88u, 0x88u & chests->opened);
    EXPECT_EQ(std::popcount(chests->opened), 7);
    chests->Open(&result);
    EXPECT_EQ(chests->opened, 0xFFu);
    chests->Open(&result);
    EXPECT_EQ(chests->opened, 0xFFu);
}

TEST_F(CopyMapTest, PicksCountDownAndAOneKeyTapAsksForEveryPickLeft) {
    CopyFlopTreasureChest* chests = chestsPage();
    CCopyFlop* panel = CCopyFlop::instance();
    UI* page = chests->root;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf(page, "null10"), "2/2");
    gameuitest::click(page->findUI("baoxiang14"));
    ASSERT_EQ(gameuitest::framesWithId(*m_server, pk::U2GS_SettleAccounts::kId, 1).size(), 1u);
    // A second tap while the request is out is ignored.
    gameuitest::click(page->findUI("baoxiang15"));
    pk::GS2U_SettleAccountsResult got;
    got.result = 0;
    got.itemDataId = 500;
    got.count = 4;
    pk::OnGS2U_SettleAccountsResult(&got);
    EXPECT_EQ(textOf(page, "null10"), "1/2");
    EXPECT_TRUE(chests->opened & (1u << 3));
    for (int i = 0; i < 60; ++i) panel->Update(0.05f);
    EXPECT_FALSE(chests->busy);
    EXPECT_FALSE(gameuitest::shownIn(page, "itembutton_f1"));
    gameuitest::click(page->findUI("button_31"));
    EXPECT_EQ(gameuitest::framesWithId(*m_server, pk::U2GS_SettleAccounts::kId, 2).size(), 2u);
    pk::OnGS2U_SettleAccountsResult(&got);
    EXPECT_EQ(textOf(page, "null10"), "0/2");
    for (int i = 0; i < 60; ++i) panel->Update(0.05f);
    EXPECT_TRUE(gameuitest::shownIn(page, "itembutton_f1"));
    // With no pick left a tap is refused with tip 2029.
    gameuitest::clearTips();
    int closed = 0;
    while (chests->opened & (1u << closed)) ++closed;
    gameuitest::click(page->findUI("baoxiang1" + std::to_string(closed + 1)));
    EXPECT_EQ(gameuitest::plainTips(), std::vector<std::string>{"T2029"});
}

// With the chest effects in the content, each step waits for its effect to play out: the
// opening, then the item's glow (by its quality), then the burst, and only then the item.
TEST_F(CopyMapTest, AnOpeningChestWaitsForItsEffectsBeforeItShowsTheItem) {
    ASprite* sheet = effectSheet(47, ACTORTYPE_OTHER_SFX2);
    ASSERT_NE(sheet, nullptr);
    CopyFlopTreasureChest* chests = chestsPage();
    CCopyFlop* panel = CCopyFlop::instance();
    UI* page = chests->root;
    ASSERT_NE(page, nullptr);
    auto* effect = dynamic_cast<UIAnimation*>(page->findUI("null13"));
    auto* glow = dynamic_cast<UIAnimation*>(page->findUI("null23"));
    ASSERT_TRUE(effect && glow);
    UI* holder = page->findUI("null113");
    gameuitest::click(page->findUI("baoxiang13"));
    pk::GS2U_SettleAccountsResult got;
    got.result = 0;
    got.itemDataId = 500;  // quality 2: glow 39, then 40 looping
    got.count = 4;
    pk::OnGS2U_SettleAccountsResult(&got);
    // Without the effects playing on, the chest stays at its opening.
    for (int i = 0; i < 20; ++i) panel->Update(0.05f);
    EXPECT_EQ(effect->getAnimation()->getAnim(), 31);
    EXPECT_FALSE(glow->isVisible());
    EXPECT_FALSE(holder->isVisible());
    EXPECT_TRUE(chests->busy);
    // The page's widgets play on with the frames.
    std::vector<int> glows, effects;
    bool burstSeen = false;
    for (int i = 0; i < 200 && !holder->isVisible(); ++i) {
        panel->getRoot()->update(0.05f);
        panel->Update(0.05f);
        if (glows.empty() || glows.back() != glow->getAnimation()->getAnim())
            glows.push_back(glow->getAnimation()->getAnim());
        if (effects.empty() || effects.back() != effect->getAnimation()->getAnim())
            effects.push_back(effect->getAnimation()->getAnim());
        burstSeen = burstSeen || effect->findUI("feifeifei");
    }
    ASSERT_TRUE(holder->isVisible());
    EXPECT_TRUE(glow->isVisible());
    EXPECT_EQ(glows.back(), 40);
    EXPECT_TRUE(glow->getAnimation()->isLoop());
    EXPECT_NE(std::find(glows.begin(), glows.end(), 39), glows.end());
    EXPECT_EQ(effects, (std::vector<int>{31, 32, 33}));
    EXPECT_TRUE(effect->getAnimation()->isLoop());
    EXPECT_TRUE(burstSeen);
    // The burst plays once and leaves its holder.
    for (int i = 0; i < 40; ++i) {
        panel->getRoot()->update(0.05f);
        panel->Update(0.05f);
    }
    EXPECT_EQ(effect->findUI("feifeifei"), nullptr);
    EXPECT_FALSE(chests->busy);
    sheet->release();
}

// A pick whose item the table lacks shows no icon but still ends: the page takes the next tap
// and, after the last pick, shows the way out.
TEST_F(CopyMapTest, APickOfAnUnknownItemEndsWithoutAnIconAndFreesThePage) {
    CopyFlopTreasureChest* chests = chestsPage();
    CCopyFlop* panel = CCopyFlop::instance();
    UI* page = chests->root;
    ASSERT_NE(page, nullptr);
    pk::GS2U_SettleAccountsResult unknown;
    unknown.result = 0;
    unknown.itemDataId = 9999;
    unknown.count = 1;
    for (int pick : {2, 5}) {
        SCOPED_TRACE(pick);
        const std::string n = std::to_string(pick);
        gameuitest::click(page->findUI("baoxiang1" + n));
        ASSERT_TRUE(chests->busy);
        pk::OnGS2U_SettleAccountsResult(&unknown);
        for (int i = 0; i < 60; ++i) panel->Update(0.05f);
        EXPECT_FALSE(chests->busy);
        EXPECT_FALSE(page->findUI("null11" + n)->isVisible());
        EXPECT_TRUE(page->findUI("title_lingqu" + n)->isVisible());
    }
    EXPECT_TRUE(gameuitest::shownIn(page, "itembutton_f1"));
}

TEST_F(CopyMapTest, AnOpenedChestShowsItsItemOnTheChestAndItsReceivedMarkBelowTheItem) {
    CopyFlopTreasureChest* chests = chestsPage();
    CCopyFlop* panel = CCopyFlop::instance();
    UI* page = chests->root;
    ASSERT_NE(page, nullptr);
    // The boxes as drawn in the page: a holder that grows from its middle is centred on its
    // position.
    auto drawn = [](UI* w) {
        const eng::Point& a = w->getAnchorPointInPoints();
        return eng::Rect(w->getPositionX() - a.x, w->getPositionY() - a.y, static_cast<float>(w->getWidth()),
                         static_cast<float>(w->getHeight()));
    };
    auto inside = [](const eng::Rect& in, const eng::Rect& out) {
        return in.origin.x >= out.origin.x && in.origin.y >= out.origin.y &&
               in.origin.x + in.size.width <= out.origin.x + out.size.width &&
               in.origin.y + in.size.height <= out.origin.y + out.size.height;
    };
    for (int chest : {1, 6}) {
        SCOPED_TRACE(chest);
        const std::string n = std::to_string(chest);
        const eng::Rect box = drawn(page->findUI("baoxiang1" + n));
        gameuitest::click(page->findUI("baoxiang1" + n));
        pk::GS2U_SettleAccountsResult got;
        got.result = 0;
        got.itemDataId = 500;
        got.count = 4;
        pk::OnGS2U_SettleAccountsResult(&got);
        for (int i = 0; i < 60; ++i) panel->Update(0.05f);
        UI* holder = page->findUI("null11" + n);
        UI* mark = page->findUI("title_lingqu" + n);
        ASSERT_TRUE(holder->isVisible());
        ASSERT_TRUE(mark->isVisible());
        const eng::Rect item = drawn(holder);
        EXPECT_TRUE(inside(item, box)) << "the item lies off its chest";
        EXPECT_TRUE(inside(drawn(mark), box));
        // The count stands on the item's lower edge (y up): the mark lies wholly below it.
        EXPECT_LE(mark->getPositionY() + static_cast<float>(mark->getHeight()), item.origin.y);
        const DrawnCount count = countOn(holder->findUI("Item"));
        EXPECT_EQ(count.text, "4");
        EXPECT_TRUE(count.bottomRight);
    }
}

TEST_F(CopyMapTest, TheUnsettledNoticeCountsDownAsClearancesAreOpened) {
    pk::GS2U_UnSettleAccountsList list;
    list.settlements = {clearance(1, 1), clearance(2, 2), clearance(3, 3)};
    pk::OnGS2U_UnSettleAccountsList(&list);
    UI* notice = root("InstanceEnd_Massge.ui");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(textOf(notice, "null1"), "3");
    CUnSettleCopyFlop* unsettled = &CUnSettleCopyFlop::object();
    // Inside a dungeon the list does not open.
    hero->setCurMap(kSolo);
    unsettled->OpenList();
    EXPECT_EQ(unsettled->GetSettleAccountsCount(), 3);
    hero->setCurMap(kTown);
    gameuitest::click(notice->findUI("BossMassage1"));
    EXPECT_EQ(textOf(notice, "null1"), "2");
    EXPECT_EQ(CCopyFlop::instance()->GetCopyFlopSettlement()->record.settlementId, 1);
    EXPECT_FALSE(CCopyFlop::instance()->withRating());
    unsettled->OpenList();
    unsettled->OpenList();
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(CCopyFlop::instance()->GetCopyFlopSettlement()->record.settlementId, 3);
    // An empty list leaves the notice as it was.
    pk::GS2U_UnSettleAccountsList none;
    pk::OnGS2U_UnSettleAccountsList(&none);
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(CopyMapTest, SweepResultsCloseTheWaitingOverlayAndShowTheirTip) {
    struct Case {
        int result;
        std::vector<std::string> tips;
    } cases[] = {{1, {"T932"}}, {0, {}}, {-1, {}}, {-9, {"T2186"}}, {-15, {"T2601"}}, {-16, {}}};
    for (const Case& c : cases) {
        gameuitest::clearTips();
        pk::GS2U_MopUpResult msg;
        msg.result = static_cast<int8_t>(c.result);
        pk::OnGS2U_MopUpResult(&msg);
        EXPECT_EQ(gameuitest::plainTips(), c.tips) << c.result;
    }
}

TEST_F(CopyMapTest, TheSweepChoiceRefusesADungeonNeverPassedAndClosesOnNo) {
    connect();
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(kSolo);
    ASSERT_NE(row, nullptr);
    CopyMapUI::instance()->setMapDataID(kSolo);
    CWipeoutUI* sweep = CWipeoutUI::instance();
    sweep->init();
    sweep->wipeOutUIInit();
    sweep->update(row);
    sweep->showWipeOutUI(true);
    for (int i = 0; i < 30; ++i) CMainUIOpenCloseHandle::instance()->Update(0.05f);
    UI* panel = root("Instance_Saodang.ui");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(sweep->getWipeOutType(), 1);
    // No entry left for a hero without VIP: the shortage style with 3 of the day's total.
    EXPECT_EQ(textOf(panel, "RemainingCount"), "<O=34>3/3</O>");
    EXPECT_EQ(textOf(panel, "NeedLevel"), "<O=33>0</O>");
    gameuitest::click(panel->findUI("ChooseUI2"));
    EXPECT_EQ(sweep->getWipeOutType(), 2);
    EXPECT_FALSE(gameuitest::shownIn(panel, "ChooseUI11"));
    EXPECT_TRUE(gameuitest::shownIn(panel, "ChooseUI12"));
    gameuitest::clearTips();
    gameuitest::click(panel->findUI("Button12"));
    gameuitest::answer(enMSG_Yes);
    EXPECT_EQ(gameuitest::plainTips(), std::vector<std::string>{"T2186"});
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(CopyMapUI::instance()->getMapDataID(), kSolo);
    gameuitest::click(panel->findUI("Button12"));
    gameuitest::answer(enMSG_No);
    for (int i = 0; i < 30; ++i) CMainUIOpenCloseHandle::instance()->Update(0.05f);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(CopyMapUI::instance()->getMapDataID(), 0);
    EXPECT_TRUE(gameuitest::framesWithId(*m_server, pk::U2GS_MopUp::kId).empty());
    // A second build finds the layout again and resets the choice.
    sweep->wipeOutUIInit();
    EXPECT_EQ(sweep->getWipeOutType(), 1);
    EXPECT_TRUE(gameuitest::shownIn(panel, "ChooseUI11"));
}

TEST_F(CopyMapTest, TheSpeedUpAsksForGoldOnlyForTheSweepsThatAreNotFree) {
    struct Case {
        int free, wanted, price;
    } cases[] = {{3, 5, 10}, {5, 5, 0}, {6, 5, 0}, {-1, 5, 0}, {0, 2, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(CDailyUI::raidUpPrice(c.free, c.wanted), c.price) << c.free << " " << c.wanted;
}

TEST_F(CopyMapTest, TheQuickTeamWaitsThreeMinutesThenAsksOnceWhetherToKeepWaiting) {
    CDailyUI* daily = CDailyUI::instance();
    daily->resetQuickTeam();
    daily->setQuickTeamMap(kSolo);
    pk::GS2U_applyForFastTeamResult accepted;
    accepted.result = 10;
    pk::OnGS2U_applyForFastTeamResult(&accepted);
    EXPECT_TRUE(daily->getIsInQuickTeam());
    EXPECT_FLOAT_EQ(daily->quickTeamCountdown(), 180.f);
    // A refusal code leaves the wait as it is.
    pk::GS2U_applyForFastTeamResult busy;
    busy.result = 5;
    pk::OnGS2U_applyForFastTeamResult(&busy);
    EXPECT_TRUE(daily->getIsInQuickTeam());
    const size_t boxes = MessageBoxUI::getBoxs().size();
    daily->updateQuickTeam(179.5f);
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), boxes);
    daily->updateQuickTeam(0.8f);
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), boxes);
    daily->updateQuickTeam(0.016f);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), boxes + 1);
    EXPECT_EQ(gameuitest::boxText(), "Wait for Cave?");
    daily->updateQuickTeam(0.016f);
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), boxes + 1);
    pk::GS2U_cancelFastTeamResult cancelled;
    cancelled.result = 7;
    pk::OnGS2U_cancelFastTeamResult(&cancelled);
    EXPECT_FALSE(daily->getIsInQuickTeam());
    daily->resetQuickTeam();
}

}  // namespace
