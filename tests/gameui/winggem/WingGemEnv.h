/*
 * Turns small JSON tables into loaded configs and a live hero, so that the wing and gem windows
 * can run against known numbers. SetUp writes a group's text and at once loads it into its config
 * singleton, then enters the hero, resets the bag and hands the windows a pointer to the fixture's
 * wing list. Tests edit that list or the bag, drive the windows through clicks or direct calls,
 * and read back label texts, tips and sent frames. The configs, bag and windows are singletons
 * that outlive a test, so TearDown closes the windows, drops the pointer and reloads empty tables.
 */
#pragma once
// The wing-gem windows on the widget harness: the sample layouts, a text pool whose entry n
// reads "T<n>" (formats where the code fills them), wing, gem and item tables, a hero of camp
// 0 with a bag, the owned wings as a list the test edits, and a game-server stand-in on
// 127.0.0.1 for the requests.

#include <cstring>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "common/WingCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/BazzarItem.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/WingGem/GemLevelUpUI.h"
#include "gameui/WingGem/GemTips.h"
#include "gameui/WingGem/WingGemCommon.h"
#include "gameui/WingGem/WingLevelUpUI.h"
#include "gameui/WingTrial/WingTrial.h"
#include "gameui/WingUI/WingUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace winggemtest {

// The same ids stand as literals in kLevels, gemTable() and kItems, so a change here has to be
// made there too.
constexpr int kFeather = 5001, kGemDust = 5002;

// Entries that the windows format need placeholders matching their arguments; the rest come back
// as plain "T<n>". An expected text thus names the entry used: 2783 filled with 6 reads
// "E2783:6;".
inline std::string poolText(int n) {
    // The closing semicolon keeps joined effects apart, as in "E2783:6;E2787:6;".
    if (n >= 2781 && n <= 2790) return "E" + std::to_string(n) + ":%d;";
    if ((n >= 2791 && n <= 2795) || n == 2866 || n == 2867 || n == 2869 || n == 2880 || n == 2881)
        return "T" + std::to_string(n) + " %d";
    if (n == 2835) return "T2835 %s %d";
    if (n == 2842) return "T2842 %d-%d";
    return "T" + std::to_string(n);
}

// Wing 1 "Azure Wing": slot n (1..10) holds element (n - 1) % 5 + 1, previews level 1, grows
// to 6 and opens at stage n. Wing 2 tops out at level 305; wing 3's slots grow to 5 only;
// wing 101 is camp 0's artifact wing; wing 125 the trial wing.
inline std::string wingTable() {
    // Column names and row values are matched by position: six leading columns here, then forty
    // slot columns, in the order in which row() writes its values.
    std::string cols =
        R"("chibangID", "chibangName", "card_Name", "chibang_waiguan", "chibang_baoshiwaiguan", "ambit_max")";
    // The pattern is the outer loop, so all ten columns of one kind come before the next kind.
    // row() has one loop per kind in the same order.
    for (const char* c : {"baoshi%d", "levelmin_%d", "levelmax_%d", "ambitLevel_%d"})
        for (int n = 1; n <= 10; ++n) {
            // The longest name made here, "ambitLevel_10", has 13 characters and fits with its
            // terminator.
            char name[32];
            std::snprintf(name, sizeof name, c, n);
            cols += std::string(", \"") + name + "\"";
        }
    auto row = [](int id, const char* name, int look, int top, int maxGem) {
        std::string r = "[" + std::to_string(id) + ", \"" + name + "\", \"c\", " + std::to_string(look) +
                        ", " + std::to_string(look + 1) + ", " + std::to_string(top);
        // Slots 1 to 5 hold elements 1 to 5 and slots 6 to 10 repeat them: slot 7 gives 6 % 5 + 1
        // = 2, soil.
        for (int n = 1; n <= 10; ++n) r += ", " + std::to_string((n - 1) % 5 + 1);
        for (int n = 1; n <= 10; ++n) r += ", 1";
        for (int n = 1; n <= 10; ++n) r += ", " + std::to_string(maxGem);
        // Levels count a hundred per stage, so slot 7 opens at level 700, which the locked panel
        // shows as stage 7.
        for (int n = 1; n <= 10; ++n) r += ", " + std::to_string(n * 100);
        return r + "]";
    };
    return R"({"group": "chibang", "tables": [{"name": "chibang", "columns": [)" + cols + R"(], "rows": [)" +
           row(1, "Azure Wing", 11, 1000, 6) + ", " + row(2, "Top Wing", 21, 305, 6) + ", " +
           row(3, "Small Wing", 31, 1000, 5) + ", " + row(101, "Camp Wing", 41, 1000, 6) + ", " +
           row(125, "Trial Wing", 51, 1000, 6) + "]}]}";
}

// A level is stage times 100 plus stars: 305 is stage 3 with 5 stars. Wing 1 has no row for 306,
// so a window that looked one level ahead instead of to the next stage would find nothing. Wing 2
// has just its top row, and wing 3 has none.
constexpr const char* kLevels = R"({"group": "chibanglevel", "tables": [{"name": "chibanglevel",
    "columns": ["chibangID", "ambit_Level", "star_Num", "need_ItemID", "need_ItemNum", "hp", "atk", "tenacity",
                "water", "soil", "pointFactor", "showscale"],
    "rows": [[1, 300, 10, 5001, 5, 300, 30, 7, 3, 9, 100, 120],
             [1, 305, 10, 5001, 6, 350, 35, 8, 4, 10, 150, 125],
             [1, 400, 10, 5001, 7, 500, 50, 12, 6, 14, 300, 130],
             [2, 305, 8, 5001, 1, 999, 99, 9, 1, 1, 10, 100]]}]})";

// Gem g at level l (0..6): its element value 2 l, fight points 10 l, material l + 1 dust.
inline std::string gemTable() {
    std::string rows;
    for (int g = 1; g <= 5; ++g)
        for (int l = 0; l <= 6; ++l) {
            // Gem 1 at level 3 becomes id 1, level 3, 4 dust, element values 6, 0, 0, 0, 0, 30
            // points and icon "g1_3". Level 0 has a row too, because an empty slot takes its
            // material need of 1 from it.
            if (!rows.empty()) rows += ", ";
            rows += "[" + std::to_string(g) + ", " + std::to_string(l) + ", 5002, " + std::to_string(l + 1);
            // The element columns run thunder, soil, flame, wind, water for gem ids 1 to 5, so
            // just the gem's own column is non-zero.
            for (int e = 1; e <= 5; ++e) rows += ", " + std::to_string(e == g ? 2 * l : 0);
            rows +=
                ", " + std::to_string(10 * l) + ", \"g" + std::to_string(g) + "_" + std::to_string(l) + "\"]";
        }
    return R"({"group": "gem", "tables": [{"name": "gem", "columns": ["gemID", "gemLevel", "need_ItemID", "need_ItemNum", "tunder", "soil", "flame", "wind", "water", "pointFactor", "gem_icon"], "rows": [)" +
           rows + "]}]}";
}

// Each row names the tier after it. The 6 and 9 rows let tests tell a next tier that exists from
// one that the slots' top level puts out of reach.
constexpr const char* kSuits = R"({"group": "gemlevel", "tables": [{"name": "gemlevel",
    "columns": ["equipAllLevel", "baseMax_HP", "nextLevel"],
    "rows": [[3, 300, 6], [6, 600, 9], [9, 900, 12]]}]})";

constexpr const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
    "rows": [[5001, "Feather", 3, 1, 2, 5001, 10, 99], [5002, "Gem Dust", 3, 1, 2, 5002, 10, 99]]}]})";

using gameuitest::readLE;

// A gem value of -1 means not open, 0 open and empty, and above 0 the gem's level. Slots past the
// end of a short list keep the default of WingServerData; entries past the tenth are ignored, so
// nothing is written beyond the ten slots.
inline WingServerData wing(int64_t serverId, int wingId, int level, std::vector<int> gems) {
    WingServerData w;
    w.serverID = serverId;
    w.wingID = wingId;
    w.level = level;
    for (size_t i = 0; i < gems.size() && i < 10; ++i) w.gemLevel[i] = gems[i];
    return w;
}

class WingGemTest : public paneltest::PanelTest, protected gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3600, poolText);
        // Each init follows its own write, since it loads the group that was just written.
        writeGroup(wingTable());
        ASSERT_TRUE(CChibangCfg::instance()->init("chibang"));
        writeGroup(kLevels);
        ASSERT_TRUE(CChibangLevelCfg::instance()->init("chibanglevel"));
        writeGroup(gemTable());
        ASSERT_TRUE(CGemCfg::instance()->init("gem"));
        writeGroup(kSuits);
        ASSERT_TRUE(CGemLevelCfg::instance()->init("gemlevel"));
        writeGroup(kItems);
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        hero = testsupport::enterTestHero(registry, 40, 0);
        Session::get().setServerTime(1000.0);
        // The item manager and the bag are singletons, so they are emptied before the new hero's
        // bag is set up.
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        hero->setmaxEnabledBagCells(40);
        ItemBag::instance()->onHeroCreated();
        MessageTips::instance()->unInit();
        // Wing 1 covers the slot states: slot 3 at its top of 6, slot 6 open and empty, slot 7 not
        // open. Its gem levels add up to 25, worth 250 fight points. Changing a value here shifts
        // the expected numbers in several tests.
        owned = {wing(7001, 1, 305, {3, 4, 6, 3, 5, 0, -1, 2, 1, 1}), wing(7002, 2, 305, {1, 1, 1, 1, 1}),
                 wing(7003, 3, 300, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3})};
        // The windows read through this pointer, so an edit to the list shows at their next redraw
        // without another call.
        winggem::useOwnedWings(&owned);
    }
    void TearDown() override {
        CWingLevelUpUI::object().unInit();
        CGemLevelUpUI::object().unInit();
        CGemTips::object().unInit();
        CGemSuitTips::object().unInit();
        CWingGetUI::object().unInit();
        CWingTrial::object().unInit();
        // The list is a member of the fixture and dies with it, so the windows must not keep its
        // address.
        winggem::useOwnedWings(nullptr);
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        Session::get().setServerTime(0);
        // Loading an empty table over each group keeps these rows from being found by later tests
        // in the same process.
        for (const char* group : {"chibang", "chibanglevel", "gem", "gemlevel", "item"})
            writeGroup(std::string(R"({"group": ")") + group + R"(", "tables": []})");
        CChibangCfg::instance()->init("chibang");
        CChibangLevelCfg::instance()->init("chibanglevel");
        CGemCfg::instance()->init("gem");
        CGemLevelCfg::instance()->init("gemlevel");
        ItemCfg::instance()->init("item");
        registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // The bag holds `amount` of one item.
    void bag(int dataId, int amount) { gameuitest::loadBag({gameuitest::bagItem(900, dataId, amount)}); }
    // Only a colour around a whole tip comes off.
    static std::vector<std::string> tips() { return gameuitest::uncolouredTips(); }
    // A touch-ended click on a widget found by name, as the UI layer runs it.
    static void click(UI* root, const std::string& name) {
        UI* w = root ? root->findUI(name) : nullptr;
        // A fatal assertion leaves just this helper; the calling test runs on after a missing
        // widget.
        ASSERT_NE(w, nullptr) << name;
        // The qualifier is needed because the member of the same name hides the free function.
        gameuitest::click(w);
    }
    std::vector<testsupport::SentFrame> framesOf(int id) { return gameuitest::framesWithId(*m_server, id); }
    // Returns a reference into the list, so an assignment changes what the windows read. An
    // unknown id yields the first wing, and the list must not be empty.
    WingServerData& ownedWing(int wingId) {
        for (WingServerData& w : owned)
            if (w.wingID == wingId) return w;
        return owned.front();
    }
    ActorManager registry;
    CHero* hero = nullptr;
    std::vector<WingServerData> owned;
};

}  // namespace winggemtest
