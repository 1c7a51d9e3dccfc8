// The item-map dungeons: which rows are open or locked, their entry texts and item counts, one
// list built per page however many infos arrive, the end panel's pointers, the Enter request and
// the entry refusals of the last dungeon entered, and the key counts following the bag.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/UI.h"
#include "WidgetActions.h"
#include "common/DungeonCfg.h"
#include "common/MapSettingCfg.h"
#include "common/MonsterCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Item/ItemMgr.h"
#include "gameui/BazzarItem.h"
#include "gameui/DailyItemMap/DailyItemMap.h"
#include "gameui/Item/ItemBag.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

using gameuitest::textOf;

// The numbers that assertions must tell apart get templates with different wording, so "done 2/3"
// proves both the number chosen and its arguments. Another number gives T and itself, which is how
// the refusal test recognises 2951 as "T2951".
std::string poolText(int n) {
    switch (n) {
        case 2934:
            return "none %d/%d";
        case 2935:
            return "done %d/%d";
        case 2952:
            return "locked %d/%d";
        case 2950:
            return "pass %s first";
        default:
            return "T" + std::to_string(n);
    }
}

pk::MyCopyMapCDInfo entry(int map, int count) {
    pk::MyCopyMapCDInfo e;
    e.mapDataId = static_cast<int16_t>(map);
    e.enterCount = static_cast<int16_t>(count);
    return e;
}

// Drives the page and the end panel through the protocol handlers and reads the result back from
// the row widgets by name.
class ItemMapTest : public paneltest::PanelTest {
protected:
    // The tables are loaded and the hero entered before Instace() is first called, so the page
    // that is built here can find both.
    void SetUp() override {
        PanelTest::SetUp();
        setWindow(960, 640);
        useTextPool(3000, poolText);
        // 701 has no prerequisite, 702 needs 701, 703 needs 702; 703 needs no entry item count.
        writeGroup(R"({"group": "instance_itemmap", "tables": [{"name": "instance_itemmap",
            "columns": ["mapid", "qianzhi", "needitem", "count", "boss"],
            "rows": [[703, 702, 950, 0, 30], [701, 0, 950, 1, 30], [702, 701, 950, 2, 30]]}]})");
        // PlayerEnter_Times becomes the second number of the entry text, so 703 shows a limit of 2
        // and the others 3.
        writeGroup(
            R"({"group": "mapsetting", "tables": [{"name": "mapsetting", "columns": ["id", "name", "PlayerEnter_Times"],
            "rows": [[701, "Cave", 3], [702, "Crypt", 3], [703, "Vault", 2]]}]})");
        // Monster 30 is the boss of all three dungeons; its level 25 is what the rows print as
        // LV25.
        writeGroup(
            R"({"group": "monster", "tables": [{"name": "monster", "columns": ["id", "animation", "mobhead", "level"],
            "rows": [[30, 1, 4, 25]]}]})");
        ASSERT_TRUE(CInstance_itemmap::instance()->init("instance_itemmap"));
        ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
        ASSERT_TRUE(MonsterCfg::instance()->init("monster"));
        hero = testsupport::enterTestHero(registry, 30);
        page = CDailyItemMap::Instace();
        ASSERT_NE(page->getRoot(), nullptr);
    }
    // The two panels go first, then the items and the bag, and the base fixture last, in reverse
    // of the setup.
    void TearDown() override {
        CDailyItemMap::releaseIfBuilt();
        CItemMapEnd::releaseIfBuilt();
        ItemMgr::instance()->Uninitialize();
        // Asks existing() first, so a test that used no bag does not reach instance() in its
        // teardown.
        if (ItemBag::existing()) ItemBag::instance()->release();
        registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    // Sends one complete copy-map message: entries carries the entry counts by dungeon, passed the
    // dungeons already cleared. Two empty lists stand for a hero who has entered and passed
    // nothing.
    void info(std::vector<pk::MyCopyMapCDInfo> entries, std::vector<int16_t> passed) {
        pk::GS2U_CopyMapInfo m;
        m.cdInfos = std::move(entries);
        m.passedMapIds = std::move(passed);
        pk::OnGS2U_CopyMapInfo(&m);
    }
    // Looks a row up by map id, so callers need not know its position. The result is null for an
    // id without a row and callers dereference it directly, so ask for 701 to 703.
    UI* row(const std::vector<CMapItem*>& rows, int map) {
        for (CMapItem* r : rows)
            if (r->getMapID() == map) return r->getUI();
        return nullptr;
    }
    // A row counts as open when its button_31 is visible, the same button that sends the Enter
    // request.
    bool open(int map) { return row(page->rows(), map)->findUI("button_31")->isVisible(); }

    ActorManager registry;
    CHero* hero = nullptr;
    CDailyItemMap* page = nullptr;
};

TEST_F(ItemMapTest, PrerequisitesLockRowsUnlessTheDungeonWasPassed) {
    info({}, {});
    // An assertion rather than an expectation, because the next line indexes the list. The table
    // stores 703 first, so finding 701 in front shows that the rows were sorted.
    ASSERT_EQ(page->rows().size(), 3u);
    EXPECT_EQ(page->rows()[0]->getMapID(), 701);  // ascending map id
    EXPECT_TRUE(open(701));
    EXPECT_FALSE(open(702));
    EXPECT_FALSE(open(703));
    EXPECT_EQ(textOf(row(page->rows(), 702), "null1"), "<C=192,192,192>Crypt</C>");
    // 703 itself passed opens although 702 was not.
    info({}, {703});
    EXPECT_TRUE(open(703));
    // Passing 703 does not reach back along the chain: 702 still needs 701, which is not in the
    // list.
    EXPECT_FALSE(open(702));
    info({}, {701});
    EXPECT_TRUE(open(702));
    EXPECT_EQ(textOf(row(page->rows(), 702), "null1"), "<C=255,255,255>Crypt</C>");
    // The level comes by way of two tables: the dungeon's boss 30, then monster row 30 with level
    // 25.
    EXPECT_EQ(textOf(row(page->rows(), 702), "null2"), "<C=255,255,255>LV25</C>");
}

TEST_F(ItemMapTest, EntryTextsAndItemCounts) {
    // 999 has no item-map row, so its count has nowhere to go and must not disturb the others.
    // Passing 701 opens 702 and leaves 703 locked.
    info({entry(701, 0), entry(702, 2), entry(999, 5)}, {701});
    struct Case {
        int map;
        const char* entries;
        const char* items;
    };
    // The hero holds no item 950. That is too few for 701 and 702, hence red, but enough for 703,
    // which needs 0, hence green. 703 also has no entry in the message, so its count reads 0.
    for (const Case& c :
         {Case{701, "none 0/3", "<C=255,0,0>0/1</C>"}, Case{702, "done 2/3", "<C=255,0,0>0/2</C>"},
          Case{703, "locked 0/2", "<C=0,255,0>0/0</C>"}}) {
        EXPECT_EQ(textOf(row(page->rows(), c.map), "null3"), c.entries) << c.map;
        EXPECT_EQ(textOf(row(page->rows(), c.map), "null4"), c.items) << c.map;
    }
}

TEST_F(ItemMapTest, ASecondInfoUpdatesTheRowsItBuilt) {
    info({}, {});
    // A copy of the pointers, so the comparison below sets the old rows against the new list and
    // not the list against itself.
    const std::vector<CMapItem*> first = page->rows();
    info({entry(701, 1)}, {});
    EXPECT_EQ(page->rows(), first);
    EXPECT_EQ(textOf(row(page->rows(), 701), "null3"), "done 1/3");
}

TEST_F(ItemMapTest, OnlyTheEndPanelPointsAtNewlyOpenedDungeons) {
    info({}, {701});
    // 702 has just become open, yet the page's own row carries no pointer.
    EXPECT_EQ(row(page->rows(), 702)->findUI("null5")->findUI("guideAnimation"), nullptr);
    pk::GS2U_CopyMapUIInfo end;
    end.passedMapIds = {701};
    pk::OnGS2U_CopyMapUIInfo(&end);
    // existing() does not build the panel, so a result here shows that the message handler did.
    CItemMapEnd* panel = CItemMapEnd::existing();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isShow());
    // 702's prerequisite is passed and 702 is not: pointed at; 701 has no prerequisite.
    EXPECT_NE(row(panel->rows(), 702)->findUI("null5")->findUI("guideAnimation"), nullptr);
    EXPECT_EQ(row(panel->rows(), 701)->findUI("null5")->findUI("guideAnimation"), nullptr);
    // 703 has a prerequisite too, but 702 is not passed yet.
    EXPECT_EQ(row(panel->rows(), 703)->findUI("null5")->findUI("guideAnimation"), nullptr);
    // With 702 passed as well, the pointer has to leave its row and move on to 703, on the same
    // panel.
    end.passedMapIds = {701, 702};
    pk::OnGS2U_CopyMapUIInfo(&end);
    EXPECT_EQ(row(panel->rows(), 702)->findUI("null5")->findUI("guideAnimation"), nullptr);
    EXPECT_NE(row(panel->rows(), 703)->findUI("null5")->findUI("guideAnimation"), nullptr);
}

TEST_F(ItemMapTest, ShowAsksForTheListAndEnterRemembersTheDungeon) {
    connect();
    page->Show(true);
    EXPECT_TRUE(page->isShow());
    info({}, {});
    gameuitest::click(row(page->rows(), 701)->findUI("button_31"));
    EXPECT_EQ(page->getLastMapID(), 701);
    // The page's own tab shows its pressed look and does nothing.
    EXPECT_TRUE(page->getRoot()->findUI("PageButton18")->isDown());
    gameuitest::click(page->getRoot()->findUI("PageButton18"));
    EXPECT_TRUE(page->isShow());
    const std::vector<testsupport::SentFrame> got = frames(2);
    ASSERT_EQ(got.size(), 2u);
    // Show(true) asks for the list first and the click sends Enter second. Both ids are below
    // 4096, so the mask leaves them unchanged.
    EXPECT_EQ(got[0].id, 1507 & 0xfff);
    EXPECT_EQ(got[1].id, 1509 & 0xfff);
}

TEST_F(ItemMapTest, BagGainsAndAmountChangesRedrawTheKeyCountsOfPageAndEndPanel) {
    useItems(R"({"group": "item", "tables": [{"name": "item", "columns": ["id", "itemType", "detailedType",
        "maxAmount"], "rows": [[950, 1, 1, 99]]}]})");
    // The bag gets its ten cells before it is told of the hero, so that there is room for the key
    // gained below.
    hero->setmaxEnabledBagCells(10);
    ItemBag::instance()->onHeroCreated();
    info({}, {});
    pk::GS2U_CopyMapUIInfo end;
    pk::OnGS2U_CopyMapUIInfo(&end);
    CItemMapEnd* panel = CItemMapEnd::existing();
    ASSERT_NE(panel, nullptr);
    const auto gain = [] {
        pk::PlayerGetItem m;
        m.info.id = 77;
        m.info.item_data_id = 950;
        m.info.amount = 1;
        pk::OnPlayerGetItem(&m);
    };
    // Returns a closure holding its own copy of n, so it can be stored in a step and run later.
    // The id 77 must match the one in gain, since the change refers to that stack.
    const auto amount = [](int n) {
        return [n] {
            pk::PlayerItemAmountChanged m;
            m.id = 77;
            m.amount = n;
            pk::OnPlayerItemAmountChanged(&m);
        };
    };
    // 701 needs one key, 702 two.
    struct Step {
        // std::function, because gain and the closures from amount have different types.
        std::function<void()> run;
        const char *keys701, *keys702;
    } steps[] = {
        {gain, "<C=0,255,0>1/1</C>", "<C=255,0,0>1/2</C>"},
        {amount(3), "<C=0,255,0>3/1</C>", "<C=0,255,0>3/2</C>"},
        {amount(1), "<C=0,255,0>1/1</C>", "<C=255,0,0>1/2</C>"},
    };
    // The steps build on each other and must stay in order: the stack has to be gained before its
    // amount can change. Going back from 3 to 1 turns 702 red again, as 1 is less than 2.
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i].run();
        for (const std::vector<CMapItem*>* rows : {&page->rows(), &panel->rows()}) {
            EXPECT_EQ(textOf(row(*rows, 701), "null4"), steps[i].keys701);
            EXPECT_EQ(textOf(row(*rows, 702), "null4"), steps[i].keys702);
        }
    }
    // A page not built stays so: the bag does not load it.
    CDailyItemMap::releaseIfBuilt();
    // Changes the bag once more after the page is released.
    amount(2)();
    EXPECT_EQ(CDailyItemMap::existing(), nullptr);
}

}  // namespace

// The map-entry refusals of the dungeon entered last: -30 names its prerequisite, -31 tips and
// offers the entry item; nothing without the dungeon's item-map row, nor for -30 without the
// prerequisite's map settings row.
TEST_F(ItemMapTest, EntryRefusalsNameThePrerequisiteOrOfferTheKeyAndOtherwiseShowNothing) {
    connect();
    const auto refuse = [](int code) {
        pk::GS2U_EnterMapResult m;
        m.result = code;
        pk::OnGS2U_EnterMapResult(&m);
    };
    CBazzarItem* bazaar = CBazzarItem::instance();
    const struct {
        int lastMap, code;
        std::vector<std::string> tips;
        int offered;  // the item the quick-buy prompt is asked for, 0: none
    } cases[] = {
        {702, -30, {"pass Cave first"}, 0},
        {703, -30, {"pass Crypt first"}, 0},
        {702, -31, {"T2951"}, 950},
        {799, -30, {}, 0},
        {799, -31, {}, 0},
    };
    for (const auto& c : cases) {
        gameuitest::clearTips();
        // Sets the item id to 1 beforehand, so a case without an offer is recognised by the 1
        // still being there.
        bazaar->Open(1, 0);
        // Takes the place of clicking Enter, and allows 799, which has no row to click.
        page->setLastMapID(c.lastMap);
        refuse(c.code);
        EXPECT_EQ(gameuitest::plainTips(), c.tips) << c.lastMap << " " << c.code;
        EXPECT_EQ(bazaar->getItemId(), c.offered ? c.offered : 1) << c.lastMap << " " << c.code;
    }
    // The prerequisite without its map settings row: no tip with an empty name.
    writeGroup(R"({"group": "mapsetting", "tables": [{"name": "mapsetting", "columns": ["id", "name",
        "PlayerEnter_Times"], "rows": [[702, "Crypt", 3], [703, "Vault", 2]]}]})");
    // Loads the rewritten table, in which 701, the prerequisite of 702, no longer has a name.
    ASSERT_TRUE(MapSettingCfg::instance()->init("mapsetting"));
    gameuitest::clearTips();
    page->setLastMapID(702);
    refuse(-30);
    EXPECT_TRUE(gameuitest::plainTips().empty());
    // Offering the key does not depend on the prerequisite's name, so this refusal still gives its
    // tip.
    refuse(-31);
    EXPECT_EQ(gameuitest::plainTips(), std::vector<std::string>{"T2951"});
}
