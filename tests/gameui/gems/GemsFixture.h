/*
 * Writes small configuration tables, loads them into the game's own table classes and puts a hero
 * with a bag on top, so that the gem, alchemy and medicine panels run on known numbers. The
 * builders return table text; SetUp writes all of it before it calls the init methods that read
 * it. Tests then fill the bag through the protocol handler, press widgets and compare the texts,
 * tips or request bodies through the helpers. The managers are singletons, so SetUp and TearDown
 * both empty them.
 */
#pragma once
// The acupoint gem, alchemy and medicine-making panels on the sample layouts: gems, a
// protection charm, alchemy materials and medicines in an item table, acupoint, composition,
// cauldron, bonus and medicine rows, all written by the table writer; a hero with 60 open bag
// cells and a game-server stand-in for the requests.

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/AcupointCfg.h"
#include "common/AlchemyCfg.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/AcupointUI.h"
#include "gameui/Alchemy.h"
#include "gameui/CreateMedicineUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/ItemUseUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace gemstest {

// Red gems 6101..6103, blue 6111, green 6121, colour 6131 (levels in the last digit), a gem
// 6190 without composition or acupoint rows, the protection charm 6199, the cauldron ore 7450,
// alchemy materials 7451 (value 39, at most 10) and 7452 (value 20, at most 50), medicines
// 7401..7416.
constexpr int kRed1 = 6101, kRed2 = 6102, kBlue1 = 6111, kColour1 = 6131, kStray = 6190, kCharm = 6199;
constexpr int kOre = 7450, kHerb = 7451, kRoot = 7452;

// The last two columns matter to the alchemy materials alone and are 0 elsewhere. The id is
// repeated as the icon path.
inline std::string itemsJson() {
    std::string rows =
        R"([6101, "Red Gem I", 5, 1, 6101, 99, 0, 0], [6102, "Red Gem II", 5, 2, 6102, 99, 0, 0],
           [6103, "Red Gem III", 5, 3, 6103, 99, 0, 0], [6111, "Blue Gem I", 5, 1, 6111, 99, 0, 0],
           [6121, "Green Gem I", 5, 1, 6121, 99, 0, 0], [6131, "Colour Gem I", 5, 1, 6131, 99, 0, 0],
           [6190, "Odd Gem", 5, 1, 6190, 99, 0, 0], [6199, "Guard Charm", 3, 2, 6199, 99, 0, 0],
           [7450, "Cauldron Ore", 3, 1, 7450, 99, 0, 0], [7451, "Sun Herb", 3, 1, 7451, 9999, 39, 10],
           [7452, "Moon Root", 3, 2, 7452, 9999, 20, 50])";
    // The loop can begin with a comma because the fixed rows above are already in the string.
    for (int id = 7401; id <= 7416; ++id)
        rows += ", [" + std::to_string(id) + ", \"Pill " + std::to_string(id) + "\", 1, 1, " +
                std::to_string(id) + ", 99, 0, 0]";
    return R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "quality", "iconPath", "maxAmount", "elixirValue", "elixirMax"],
        "rows": [)" +
           rows + "]}]}";
}

// Points of camp 2 (27..39) and camp 0 (1..13); every point has levels 1 and 2 of its gem
// family (red for index 0, blue 1, green 2, colour from 9). Point 27 level 1: attack (type 2)
// +40 and rate type 22 value 250; level 2: attack +80 and life fix 300. Point 28 level 1:
// defence (type 3) +30. Point 40 has a name and no levels.
inline std::string acupointJson() {
    std::string points, levels;
    // Gives the level 1 gem of a point by its place in the camp: 0 gives 6101, 1 gives 6111, 2
    // gives 6121, 3 is red again, and 9 to 12 give 6131. Level 2 adds 1 to the id; of the
    // resulting gems only 6102 has an item row.
    auto family = [](int index) { return index >= 9 ? 6131 : 6101 + 10 * (index % 3); };
    for (int base : {1, 27}) {
        for (int i = 0; i < 13; ++i) {
            const int id = base + i;
            if (!points.empty()) points += ", ";
            points += "[" + std::to_string(id) + ", \"Point" + std::to_string(id) + "\"]";
            for (int lv = 1; lv <= 2; ++lv) {
                std::string props = "3, 0, 30, 0, 0, 0";
                // Two properties of three numbers each: type, fix, value. In the level 2 row of
                // point 27 the 300 therefore sits in the fix column of the second property and its
                // value is 0.
                if (id == 27) props = lv == 1 ? "2, 0, 40, 22, 0, 250" : "2, 0, 80, 1, 300, 0";
                if (!levels.empty()) levels += ", ";
                levels += "[" + std::to_string(id) + ", " + std::to_string(lv) + ", " + props + ", " +
                          std::to_string(family(i) + lv - 1) + ", \"" + (lv == 2 ? "Skill up" : "") + "\"]";
            }
        }
    }
    points += ", [40, \"Point40\"]";
    // Two tables in one string, parted by a newline. SetUp splits at the first newline it finds,
    // so nothing before that point, the point names included, may contain one.
    return R"({"group": "PointLevel", "tables": [{"name": "PointLevel", "columns": ["point", "name"], "rows": [)" +
           points + "]}]}\n" +
           R"({"group": "PointValue", "tables": [{"name": "PointValue", "columns": ["pointID", "level",
           "p1_type", "p1_fix", "p1_value", "p2_type", "p2_fix", "p2_value", "point_item", "skillinfo"], "rows": [)" +
           levels + "]}]}";
}

// The last row makes 9999, an id without an item row, and the stray gem 6190 has no row at all, so
// both cases can be tried.
inline const char* kCompose = R"({"group": "PointCompose", "tables": [{"name": "PointCompose",
    "columns": ["itemid", "targetid", "costmoney", "succ_rate", "perfect_item"],
    "rows": [[6101, 6102, 1000, 2500, 6199], [6111, 6102, 500, 2500, 6199], [6131, 9999, 10, 100, 6199]]}]})";

// Grade 1: levels 10..19, grade 2: 20..29, grade 3: 30 only; 150..152 and 159 of grade 15.
inline std::string cauldronJson() {
    std::string rows;
    // Derives a row from the level. Level 25 has grade 2, 8 stars, 7 pieces of ore, Atk 205 and
    // 5000 in the last column; level 10 has 7 stars, 2 pieces, Atk 100 and 0. Stars stop at 10,
    // which grade 15 would pass with 21.
    auto row = [&](int lv) {
        if (!rows.empty()) rows += ", ";
        const int g = lv / 10;
        rows += "[" + std::to_string(lv) + ", " + std::to_string(g + 6 > 10 ? 10 : g + 6) + ", " +
                std::to_string(g) + ", 7450, " + std::to_string(lv % 10 + 2) + ", " +
                std::to_string(100 * g + lv % 10) + ", 1, 2, 3, 4, 100, \"Pill of grade " +
                std::to_string(g) + "\", " + std::to_string(lv) + ", " + std::to_string(g == 1 ? 0 : 5000) +
                "]";
    };
    for (int lv = 10; lv <= 30; ++lv) row(lv);
    // Levels 31 to 149 and 153 to 158 have no row, so both a missing next level and a gap inside a
    // grade occur.
    for (int lv : {150, 151, 152, 159}) row(lv);
    return R"({"group": "liandan", "tables": [{"name": "liandan", "columns": ["ding_level", "starnum",
        "dingModelID", "ding_item", "ding_number", "Atk", "Def", "Matk", "Mdef", "max_life", "dingluckly_max",
        "danyao_newname", "ding_factor", "elixirNumP"], "rows": [)" +
           rows + "]}]}";
}

inline const char* kBonus = R"({"group": "guardbonus", "tables": [{"name": "guardbonus",
    "columns": ["level", "elixirNumP"], "rows": [[30, 2500]]}]})";

// Medicine 7401 + k: limit 3 + k; 7401 gives hp 10, 7403 atk 7, 7416 watDef 2; 7402 is missing.
inline std::string medicineJson() {
    std::string rows;
    for (int k = 0; k < 16; ++k) {
        // Leaves out 7402, which still has an item row: a medicine that can be carried but has no
        // effect entry.
        if (k == 1) continue;
        int hp = 0, atk = 0, watDef = 0;
        if (k == 0) hp = 10;
        if (k == 2) atk = 7;
        if (k == 15) watDef = 2;
        // The comma depends on what is already written and not on k, so skipping a medicine cannot
        // leave a stray one.
        if (!rows.empty()) rows += ", ";
        rows += "[" + std::to_string(7401 + k) + ", " + std::to_string(3 + k) + ", " + std::to_string(hp) +
                ", " + std::to_string(atk) + ", " + std::to_string(watDef) + "]";
    }
    return R"({"group": "elixir", "tables": [{"name": "elixir", "columns": ["itemID", "elixirNum", "hp", "atk",
        "watDef"], "rows": [)" +
           rows + "]}]}";
}

// Describes one stack in bag cell "cell". The id is the stack's own number, while dataId names the
// row in the item table, so two stacks of one gem share dataId and differ in id.
inline pk::ItemInfo info(long long id, int dataId, int amount, int cell, bool bound = false, int expiry = 0) {
    pk::ItemInfo i;
    i.id = id;
    i.item_data_id = dataId;
    i.amount = amount;
    i.location = 0;
    i.cell = static_cast<int16_t>(cell);
    i.binded = bound ? 1 : 0;
    i.remain_time = expiry;
    return i;
}

// Little-endian integer of a request body.
inline long long field(const std::string& body, size_t at, size_t bytes) {
    long long v = 0;
    // A read past the end of the body gives -999, so a request that is too short fails a
    // comparison instead of reading foreign memory.
    if (at + bytes > body.size()) return -999;
    // Copies into the low bytes of a zeroed number, which holds on a little-endian machine and for
    // at most 8 bytes.
    std::memcpy(&v, body.data() + at, bytes);
    // Sizes 1 and 4 are widened with their sign, so a byte FF reads as -1. A 2-byte field is not:
    // FF FF reads as 65535.
    if (bytes == 1) return static_cast<int8_t>(v);
    if (bytes == 4) return static_cast<int32_t>(v);
    return v;
}

// Texts "T<n>", with the formats the panels fill.
inline std::string poolText(int n) {
    // The entries with %d or %s are filled by the panels, so number, order and type of the
    // placeholders must fit the arguments passed there. The plain "T<n>" of the default would hide
    // those numbers from a test.
    switch (n) {
        case 456:
            return "Atk";
        case 455:
            return "Life";
        case 457:
            return "Def";
        case 476:
            return "Crit";
        case 1357:
            return "inlay %d on %s at %d";
        case 1360:
            return "nocompose %d";
        case 1361:
            return "fast %d x%d to %d: %d groups %d money";
        case 1368:
            return "Lv%d";
        case 1369:
            return "Next%d";
        case 1537:
            return "G";
        case 1538:
            return "S";
        case 3165:
            return "cap %d of %d";
        default:
            return "T" + std::to_string(n);
    }
}

// Starts with a hero of camp 2, whose points are 27 to 39. A test for the other set of points
// calls makeHero(0) and gets 1 to 13.
class GemsTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(4000, &poolText);
        writeGroup(itemsJson());
        const std::string acu = acupointJson();
        // Cuts the two acupoint tables apart; each is written as a group of its own.
        const size_t split = acu.find('\n');
        writeGroup(acu.substr(0, split));
        writeGroup(acu.substr(split + 1));
        writeGroup(kCompose);
        writeGroup(cauldronJson());
        writeGroup(kBonus);
        writeGroup(medicineJson());
        // Fatal on failure: without the item table the bag contents and panels would have nothing
        // to refer to.
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        CAcupointCfg::instance()->init("PointLevel", "PointValue");
        CJewelComposeCfg::instance()->init("PointCompose");
        CAlchemyCfg::Instance()->Init("liandan");
        CLevelAndRateCfg::instance()->init("guardbonus");
        CMedicineCfg::instance()->init("elixir");
        // A fixed clock, so that results do not depend on when the test runs; TearDown sets it
        // back to 0.
        Session::get().setServerTime(1000.0);
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        m_registry.makeCurrent();
        makeHero(2);
        // Tips and boxes left from earlier tests or raised while the hero was made are dropped
        // last, so a test begins with empty queues.
        MessageTips::instance()->unInit();
        MessageBoxUI::deleteAllBox();
    }
    void TearDown() override {
        MessageBoxUI::deleteAllBox();
        ItemUseUI::Close();
        // The panels are closed before the item manager, the bag and the hero that they show are
        // taken away.
        CAcupointUI::object().unInit();
        CAlchemy::instance()->UnInit();
        ItemMgr::instance()->Uninitialize();
        ItemBag::instance()->release();
        Session::get().setServerTime(0);
        m_registry.onGameStateLeave();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }
    // May be called again inside a test to change the camp. The registry is left first, so the old
    // hero is gone and pointers to him must not be used afterwards; the bag is then told of the
    // new one.
    void makeHero(int camp) {
        if (m_hero) m_registry.onGameStateLeave();
        m_registry.makeCurrent();
        m_hero = testsupport::makeTestHero(30, camp);
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        m_hero->setmaxEnabledBagCells(60);
        ItemBag::instance()->onHeroCreated();
    }
    // Goes through the same handler as the server's message, so the items reach the manager and
    // the bag in the usual way.
    void bag(std::vector<pk::ItemInfo> items) {
        pk::PlayerBagInit m;
        m.items = std::move(items);
        pk::OnPlayerBagInit(&m);
    }
    static void press(UI* ui) { gameuitest::press(ui, TEventType_TouchEnded); }
    // The queued tips without their colour markup; the queue is emptied.
    static std::vector<std::string> takeTips() {
        std::vector<std::string> out;
        // Everything from "<" to the next ">" is cut out, so a tip with colour tags compares as
        // plain words. The queue is emptied after reading, and a second call returns just what was
        // added since.
        for (const std::string& t : MessageTips::instance()->getPendingTexts())
            out.push_back(std::regex_replace(t, std::regex("<[^>]*>"), ""));
        MessageTips::instance()->unInit();
        return out;
    }
    static std::string plain(const std::string& text) {
        return std::regex_replace(text, std::regex("<[^>]*>"), "");
    }
    // The texts of the rich-text widget in a scroll list, markup removed.
    static std::string listText(UI* page, const char* list) {
        UI* l = page ? page->findUI(list) : nullptr;
        // A missing page, a missing list and an empty list all give an empty string; the check
        // also keeps front() from being called on an empty list.
        if (!l || l->getChildrenCount() == 0) return std::string();
        UI* t = UI::asUI(l->getChildren().front());
        return t ? plain(t->getText()) : std::string();
    }
    // Reads the number a widget carries in its user data pointer. A null widget gives -1, while a
    // widget that carries nothing gives 0, so the two can be told apart.
    static long long carried(const UI* ui) { return ui ? reinterpret_cast<intptr_t>(ui->getUserData()) : -1; }

    ActorManager m_registry;
    CHero* m_hero = nullptr;
};

}  // namespace gemstest
