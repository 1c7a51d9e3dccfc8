/*
 * Gives the companion tests a complete small game state. SetUp writes the JSON tables, loads them
 * into the config singletons, installs a hero, and feeds in a roster as if the server had sent it.
 * Tests that need the pages on screen call openWindow; without it, server replies still reach the
 * data singletons but the achievement and combination pages stay unloaded. Time comes from m_now
 * through a replaceable clock. Panels and server data live in singletons that outlast one test, so
 * TearDown resets them before the window and the base fixture go.
 */
#pragma once
// The companion achievements, combinations, teams and treasure hunts on the sample layouts:
// their tables written by the table writer, a hero of level 20 with a roster of four cards,
// a stand-in for the companion window's root and a game-server stand-in for the requests.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "common/PetCfg.h"
#include "common/ShopCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroPet.h"
#include "gameui/ZORAchieve/ZORAchieve.h"
#include "gameui/ZORDiscovery/ZORDiscovery.h"
#include "gameui/ZORTeam/ZORTeam.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace zorhunttest {

// Companions 11 (three kind-1 goals and one kind-2 row), 12 (one goal), 13 (no rows).
inline const char* kChengJiu = R"({"group": "petchengjiu", "tables": [{"name": "petchengjiu",
    "columns": ["zorID", "tasktype", "level_star", "zorlevel", "tunder", "soil", "flame", "wind", "water",
                "tunder_show", "soil_show", "flame_show", "wind_show", "water_show", "card"],
    "rows": [[11, 1, 1, 105, 10, 0, 0, 0, 0, 0, 0, 7, 0, 0, "c11.png"],
             [11, 1, 2, 210, 20, 5, 0, 0, 0, 0, 0, 0, 0, 9, "c11.png"],
             [11, 1, 3, 320, 30, 10, 0, 0, 0, 4, 5, 0, 0, 0, "c11.png"],
             [11, 2, 1, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, "c11.png"],
             [12, 1, 1, 101, 1, 2, 3, 4, 5, 0, 0, 0, 0, 0, "c12.png"],
             [14, 1, 1, 101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "c14.png"],
             [15, 1, 1, 101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "c15.png"]]}]})";

// Combinations filed under card 11 (11001 needs 11 and 12, 11002 needs 11 and 13), card 12
// (12001 needs only 12), and one row whose id is filed under card 99.
inline const char* kFetter = R"({"group": "petfetter", "tables": [{"name": "petfetter",
    "columns": ["ID", "text", "title", "pointFactor", "combList", "text1"],
    "rows": [[11001, "Pair bonus", "Wolf pack", 50, "11,12", "Pack of two"],
             [11002, "Trio bonus", "Wolf pack", 30, "11,13", "Pack of three"],
             [12001, "Alone bonus", "Lone hawk", 7, "12", "Lone hawk"],
             [99001, "Stray", "Stray", 1, "", "Stray"]]}]})";

// Companion 15 has an achievement row but no row here, while 13 has a name here but no achievement
// row, so both kinds of gap between the two tables are covered.
inline const char* kPets = R"({"group": "petinitial", "tables": [{"name": "petinitial",
    "columns": ["petID", "petName", "peticon"],
    "rows": [[11, "Wolf", 11], [12, "Hawk", 12], [13, "Bear", 13], [14, "Fox", 14]]}]})";

// A zorlevel in the achievement table splits into quality and level: 320 is quality 3, level 20,
// which reads "Purple 20", and 101 reads "Green 1".
inline const char* kQualities = R"({"group": "petqualityobtain", "tables": [{"name": "petqualityobtain",
    "columns": ["Pet_Quality", "Pet_Quality_Name"],
    "rows": [[1, "Green"], [2, "Blue"], [3, "Purple"]]}]})";

// Level 101 is the ambit that roster() gives its cards, so each companion here has a row at the
// level it is held at. The four factors differ, so an order based on them has no ties.
inline const char* kAmbit = R"({"group": "petambit", "tables": [{"name": "petambit",
    "columns": ["petID", "ambit_Level", "pointFactor"],
    "rows": [[11, 101, 100], [12, 101, 120], [13, 101, 40], [14, 101, 9]]}]})";

// Slot 1: map 301, 2 h; slot 2: map 302 from level 30; slot 3 has a map without a map row.
inline const char* kExplore = R"({"group": "zorexplore", "tables": [{"name": "zorexplore",
    "columns": ["id", "mapid", "condition", "combat1", "type", "oversop", "usetime", "value",
                "commonitem1", "commonitem2", "commonitem3", "bossitem1", "bossitem2", "bossitem3"],
    "rows": [[1, 301, 10, 500, 0, 0, 3600, 10, 1000, 0, 0, 1001, 0, 0],
             [2, 302, 30, 900, 0, 0, 7200, 20, 0, 0, 0, 0, 0, 0],
             [3, 399, 1, 1, 0, 0, 60, 1, 0, 0, 0, 0, 0, 0]]}]})";

inline const char* kMaps = R"({"group": "mapsetting", "tables": [{"name": "mapsetting",
    "columns": ["id", "name"], "rows": [[301, "Pine Woods"], [302, "Old Mine"]]}]})";

inline const char* kMonsters = R"({"group": "monster", "tables": [{"name": "monster",
    "columns": ["id", "name"], "rows": [[501, "Boar"], [502, "Bandit"]]}]})";

inline const char* kGlobal = R"({"group": "globalSetup", "tables": [{"name": "globalSetup",
    "columns": ["zorenergy", "tb_team2", "tb_team3"], "rows": [[100, 20, 40]]}]})";

// Slot 1 of the hunt table names items 1000 and 1001; no other table here refers to 1002, 1003 or
// 1004.
inline const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[1000, "Herb", 1, 1, 1, 1000, 0, 99], [1001, "Ore", 3, 1, 2, 1001, 0, 99],
             [1002, "Gem", 3, 1, 2, 1002, 0, 99], [1003, "Hide", 3, 1, 1, 1003, 0, 99],
             [1004, "Bone", 3, 1, 1, 1004, 0, 99]]}]})";

// An entry without a format of its own reads as its number, so poolText(5) is "T5" and a failed
// comparison shows which entry was drawn. The placeholders are printf style and must match, in
// type and order, the values a panel passes for that entry. Some element entries end in <L> and
// others do not, which lets the tests see what happens to the tag with one, two or none of them in
// a line.
inline std::string poolText(int i) {
    switch (i) {
        case 2781:
            return "+%d flame<L>";
        case 2782:
            return "+%d wind<L>";
        case 2783:
            return "+%d thunder<L>";
        case 2784:
            return "+%d soil";
        case 2785:
            return "+%d water";
        case 2786:
            return "(%d)<L>";
        case 2787:
            return "(%d)<L>";
        case 2788:
            return "(%d)";
        case 2789:
            return "(%d)";
        case 2790:
            return "(%d)<L>";
        case 3030:
            return "%s to %s %d";
        case 3139:
            return "power %d";
        case 2189:
            return "level %d";
        case 3148:
            return "vs %s";
        case 3149:
            return "%d%%";
        case 3214:
            return "%dh%dm";
        default:
            return "T" + std::to_string(i);
    }
}

// Little-endian integer of a request body.
inline long long field(const std::string& body, size_t at, size_t bytes) {
    long long v = 0;
    // A read past the end gives -999 instead of touching memory outside the body, so a body that
    // is too short shows up as a wrong value in the comparison.
    if (at + bytes > body.size()) return -999;
    std::memcpy(&v, body.data() + at, bytes);
    // The bytes land in the low end of a zeroed v, so a negative field first looks like a large
    // positive number. The cast to the field's own width restores the sign: one byte FF is 255 in
    // v and -1 after the cast. Eight bytes fill v and need no cast, and bytes must not exceed 8.
    if (bytes == 1) return static_cast<int8_t>(v);
    if (bytes == 2) return static_cast<int16_t>(v);
    if (bytes == 4) return static_cast<int32_t>(v);
    return v;
}

class ZorHuntTest : public paneltest::PanelTest {
protected:
    static constexpr long long kServerNow = 1000000;  // the hunt clock is this plus 28800

    // A failed ASSERT leaves SetUp at once. The test body is then skipped but TearDown still runs,
    // so TearDown has to cope with steps that never happened.
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        // The pool has to reach beyond 3214, the highest entry with a format in poolText.
        useTextPool(3600, poolText);
        // The tables must be on disk before the init calls below read them. The name given to each
        // init is the "group" value of its JSON, so the two have to change together.
        for (const char* g :
             {kChengJiu, kFetter, kPets, kQualities, kAmbit, kExplore, kMaps, kMonsters, kGlobal, kItems})
            writeGroup(g);
        ASSERT_TRUE(CZORChengJiuCfg::instance()->Init("petchengjiu"));
        ASSERT_TRUE(CPetCartCombinationCfg::instance()->Init("petfetter"));
        ASSERT_TRUE(PetInitialCfg::instance()->init("petinitial"));
        ASSERT_TRUE(PetQualityObtCfg::instance()->init("petqualityobtain"));
        ASSERT_TRUE(PetAmbitCfg::instance()->init("petambit"));
        ASSERT_TRUE(ZORExploreCfg::instance()->init("zorexplore"));
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        ASSERT_TRUE(MonsterCfg::instance()->init("monster"));
        ASSERT_TRUE(GlobalSetup::instance()->init("globalSetup"));
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        m_registry.makeCurrent();
        // Level 20 lies between the conditions of slot 1 (level 10) and slot 2 (level 30), so the
        // hero meets the first and falls short of the second.
        m_hero = testsupport::makeTestHero(20);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        // Starts with no pending messages, so what tips() returns was raised after this point.
        MessageTips::instance()->unInit();
        // The lambda reads m_now at each call, so a test moves time by assigning m_now. It
        // captures this fixture, so it must be replaced before the fixture is destroyed, which
        // TearDown does.
        zorhunt::setServerClock([this] { return m_now; });
        // Cards 11 and 12 stand in positions 1 and 2; 13 and 14 have location 0, which means not
        // placed. No card is in a team.
        roster({{11, 1, 0}, {12, 2, 0}, {13, 0, 0}, {14, 0, 0}});
    }
    void TearDown() override {
        // Uses object() because instance() tries to load the page, reading its layout, when the
        // page is not loaded. The pages are shut down while the window they were loaded under
        // still exists.
        CZORChengJiuUI::object().UnInit();
        CPetCartCombinationUI::object().UnInit();
        PetCombInfoGSDataYuLan::object().UnInit();
        // The active combinations are stored even when no page is open, so they need their own
        // reset. Otherwise isHave would still answer true in the next test.
        PetCombInfoGSData::instance()->set({});
        CZORTeam::object().unInit();
        CChooseZORTeam::object().unInit();
        CDiscoveryResult::object().unInit();
        CZORDiscovery::object().unInit();
        CHeroPet::instance()->unInit();
        zorhunt::setServerClock({});
        // Null in tests that never called openWindow.
        if (m_window) UIManager::Instance()->removeUI(m_window);
        m_window = nullptr;
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }

    // dataId is the companion's id in the tables, not the id of the owned card, which roster()
    // assigns.
    struct Card {
        int dataId;
        int location;
        int team;
    };
    // The hero's cards, all at ambit level 101.
    static void roster(const std::vector<Card>& cards) {
        pk::PetProperty msg;
        msg.petPower = 60;
        // Owned-card ids count up from 1 in list order, so in the default roster companion 12 has
        // petId 2. Reordering the cards changes these ids.
        long long id = 1;
        for (const Card& c : cards) {
            pk::AssistantPetInfo info;
            info.petId = id++;
            info.petDataId = c.dataId;
            info.ambit = 101;
            // The message holds location and team in one signed byte each, so values have to stay
            // within 127.
            info.location = static_cast<int8_t>(c.location);
            info.team = static_cast<int8_t>(c.team);
            msg.pets.push_back(info);
        }
        CHeroPet::instance()->onPlayerAllPetInfo(msg);
    }
    // A stand-in for the companion window's root, with the hunt page loaded as it loads it.
    UI* openWindow() {
        // Call this at most once per test: a second call overwrites m_window, and TearDown then
        // removes only the newer window.
        m_window = UI::node();
        m_window->setName("ZOR_BASE.ui");
        m_window->setSize(960, 640);
        UIManager::Instance()->addUI(m_window, true);
        m_window->loadChild("ZOR_Tb_main.ui");
        return m_window;
    }
    static void press(UI* ui) { gameuitest::press(ui, TEventType_TouchEnded); }
    static std::vector<std::string> tips() { return gameuitest::plainTips(); }
    // A missing root or widget counts as not shown, so a false result alone does not prove that
    // the name exists in the layout.
    static bool shown(UI* root, const std::string& name) {
        UI* w = root ? root->findUI(name) : nullptr;
        return w && w->isVisible();
    }
    static std::string textOf(UI* root, const std::string& name) {
        UI* w = root ? root->findUI(name) : nullptr;
        // The marker keeps a widget that was not found apart from one whose text is empty.
        return w ? w->getText() : std::string("<none>");
    }
    // Frames of one message id among those the server got.
    std::vector<testsupport::SentFrame> framesOf(int id, size_t expectedTotal) {
        // expectedTotal is passed to frames() and counts the frames of every id, not just the
        // wanted one. A test that expects one request 1536 and two others passes 3 and gets one
        // frame back.
        std::vector<testsupport::SentFrame> out;
        for (const testsupport::SentFrame& f : frames(expectedTotal))
            if (f.id == id) out.push_back(f);
        return out;
    }

    ActorManager m_registry;
    CHero* m_hero = nullptr;
    UI* m_window = nullptr;
    long long m_now = kServerNow;
};

}  // namespace zorhunttest
