// The item tooltip on the sample layouts: a bag cell's item with its buttons, placement and
// lines, the remaining-time countdown, table rows, buy-back entries, the click callback, the
// companion preview, the use confirmation and the use-count dialog.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "WidgetActions.h"
#include "common/BuffCfg.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MountCfg.h"
#include "common/PetCfg.h"
#include "engine/ResourceThread.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/ItemUseUI.h"
#include "graphics/Animation.h"
#include "protocol/player.h"
#include "support/CachedSprite.h"
#include "support/SessionClock.h"
#include "support/TestHero.h"

namespace {

constexpr int kPotion = 1001;     // apply 1, level 20, price 50, quality 3
constexpr int kShard = 1002;      // apply 0, level 0, quality 0
constexpr int kCounter = 10000;   // the counted item
constexpr int kCompanion = 1003;  // use type 5: companion 77
constexpr int kToken = 1004;      // item type 22, useParam2 9
// Reached through a widget's tag in the click callback test.
constexpr int kTagged = 20015;
constexpr int kFramePw = 320;  // width of "pageequipmentz1" in itemtipsd.ui

// Gives readable wording to the numbers that the assertions look for. 2154 takes five arguments, a
// count, three colour parts and a name, and so yields "x9 <C=255,255,255>Token</C>?" for the
// token.
std::string poolText(int n) {
    switch (n) {
        case 13:
            return "Lv";
        case 37:
            return "Use";
        case 579:
            return "Bound";
        case 580:
            return "Free";
        case 1679:
            return "pcs";
        case 2154:
            return "x%d <C=%d,%d,%d>%s</C>?";
        case 2977:
            return "Expired";
        case 3007:
            return "left %s";
        case 3016:
            return "Limited";
        default:
            return "T" + std::to_string(n);
    }
}

// The raw string passes both backslashes on to the JSON reader, which makes them one. The shard's
// description therefore holds a backslash followed by the letter n, not a line break, and the
// tooltip has to do the splitting.
const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "itemType", "name", "iconPath", "desc", "level", "price", "quality", "apply",
                "useType", "useParam1", "useParam2", "useMaxCount", "maxAmount"],
    "rows": [[1001, 2, "Potion", "i1.png", "heals", 20, 50, 3, 1, 3, 0, 0, 3, 99],
             [1002, 1, "Shard", "i2.png", "a\\nb\\nc\\nd", 0, 7, 0, 0, 0, 0, 0, 1, 99],
             [1003, 9, "Pup", "i3.png", "pet", 1, 1, 1, 1, 5, 77, 0, 1, 1],
             [1004, 22, "Token", "i4.png", "tok", 1, 1, 1, 1, 0, 0, 9, 1, 99],
             [10000, 3, "Counter", "i5.png", "count", 1, 1, 1, 1, 0, 0, 0, 1, 1],
             [20015, 4, "Tagged", "i6.png", "tag", 1, 30, 1, 0, 0, 0, 0, 1, 1]]}]})";

// Pet 77 is the one that useParam1 of the companion item names.
const char* kPets = R"({"group": "petinitial", "tables": [{"name": "petinitial",
    "columns": ["petID", "model_ID"], "rows": [[77, 5]]}]})";

// Shared by the tests of this file and not rebuilt between them, so a test that moves it forward
// moves it back by the same amount.
testsupport::SessionClock g_now{1700000000.0};

// Holds the hero, the cells and their back widgets for the tooltip, which is a singleton and
// outlives a single test. SetUp therefore asks for it again and TearDown takes it down with
// unInit().
class ItemTips : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(3100, poolText);
        writeGroup(kItems);
        writeGroup(kPets);
        // Lets outstanding resource callbacks finish before the tables are read.
        eng::ResourceThread::getInstance()->waitCallbackIdle();
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        ASSERT_TRUE(PetInitialCfg::instance()->init("petinitial"));
        g_now.apply();
        // Drops items an earlier test may have left, since the server ids start again at 1 in each
        // test.
        ItemMgr::instance()->Uninitialize();
        m_registry.makeCurrent();
        m_hero = testsupport::makeTestHero(30);
        // The hero is added as an actor and also set as the hero, in a registry that was made
        // current first.
        m_registry.AddActor(m_hero);
        m_registry.SetHero(m_hero);
        tips = ItemTipsUI::instance();
        // Asserted because the tests go on to read widgets below the root.
        ASSERT_TRUE(tips->isInited());
    }
    // The tooltip and the use-count dialog are shut while the items still exist; after that the
    // items, the server time and the registry are cleared.
    void TearDown() override {
        ItemTipsUI::instance()->unInit();
        ItemUseUI::Close();
        ItemMgr::instance()->Uninitialize();
        Session::get().setServerTime(0);
        m_registry.onGameStateLeave();
        // Gives back the reference that cellWith took on each back widget.
        for (UI* b : m_backs) b->release();
        CText::Instance()->Uninit();
        PanelTest::TearDown();
    }

    // A registered item in a cell whose back widget lies at (x, 100), 60 wide.
    ItemCell* cellWith(int dataId, int amount, int location = 0, float x = 300, int remain = 0,
                       bool bound = false) {
        pk::ItemInfo info;
        // Counts up, so several cells in one test hold different items.
        info.id = ++m_serverId;
        info.item_data_id = dataId;
        info.amount = amount;
        info.location = static_cast<int8_t>(location);
        // The end of the item's life as a server time, not a duration: callers pass g_now plus
        // some seconds. 0 means no time limit.
        info.remain_time = remain;
        info.binded = bound ? 1 : 0;
        info.param1 = 3;
        info.param2 = 10;
        ClientItem* item = ItemMgr::instance()->createClientItem(info);
        EXPECT_NE(item, nullptr);
        UI* back = UI::node();
        // The fixture keeps its own reference, so the widget does not depend on its parent alone;
        // TearDown releases it.
        back->retain();
        back->setSize(60, 60);
        back->setPosition(x, 100.f);
        layer()->addChild(back);
        m_backs.push_back(back);
        // A deque, because adding at its end leaves references to the earlier elements valid. With
        // a vector, the cell pointers already returned could dangle after the next call.
        m_cells.emplace_back();
        ItemCell& cell = m_cells.back();
        cell.reset(location, 0);
        cell.setUIBack(back);
        // The expectation above does not stop the function, so a failed creation has to be guarded
        // against here. The cell then comes back without an item.
        if (item) cell.setIdentifier(item->getIdentifier(), false);
        return &cell;
    }
    UI* tipsPart(const char* name) const { return tips->getRoot()->findUI(name); }
    // A name that is not in the layout fails the test by itself. Otherwise
    // EXPECT_FALSE(partShown(...)) would pass for a misspelt widget.
    bool partShown(const char* name) const {
        UI* w = tipsPart(name);
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }
    // The dialog has no object to ask, as ItemUseUI is used through static functions, so its root
    // is found by its layout name. Null when the layout is not loaded or lacks the widget.
    static UI* dialogPart(const char* name) {
        UI* root = UIManager::Instance()->findUI("itemtipsc.ui");
        return root ? root->findUI(name) : nullptr;
    }
    static void press(UI* ui, TEventType type) { gameuitest::press(ui, type); }

    ActorManager m_registry;
    CHero* m_hero = nullptr;
    ItemTipsUI* tips = nullptr;
    std::vector<UI*> m_backs;
    std::deque<ItemCell> m_cells;
    long long m_serverId = 0;
};

TEST_F(ItemTips, LeavingTheWorldForgetsTheTooltipWithoutLoadingItAgain) {
    // Asserts the result 1, as the checks below mean nothing unless the step ran.
    ASSERT_EQ(testsupport::runWorldStep(WorldPhase::Leave, "ItemTipsUI"), 1);
    EXPECT_FALSE(tips->isInited());
    // The teardown empties the UI manager: a second leave loads nothing back into it.
    UIManager::Instance()->clear();
    testsupport::runWorldStep(WorldPhase::Leave, "ItemTipsUI");
    EXPECT_FALSE(tips->isInited());
    // Looks for the layout itself, since isInited() alone would not show that it had been loaded
    // again.
    EXPECT_EQ(UIManager::Instance()->findUI("itemtipsd.ui"), nullptr);
}

TEST_F(ItemTips, ButtonsFollowTheContainerTheUseColumnAndExpiry) {
    struct Case {
        int item, location;
        bool withButtons, expired;
        bool use, show, destroy, sell;
    };
    // Location 0 is the one that gets buttons; 1, 2 and 9 get none, and neither does a caller that
    // passes withButtons as false. The shard has apply 0 and so loses just the use button. Expiry
    // removes use and show but leaves destroy and sell.
    const Case cases[] = {
        {kPotion, 0, true, false, true, true, true, true},
        {kShard, 0, true, false, false, true, true, true},
        {kPotion, 1, true, false, false, false, false, false},
        {kPotion, 2, true, false, false, false, false, false},
        {kPotion, 9, true, false, false, false, false, false},
        {kPotion, 0, false, false, false, false, false, false},
        {kPotion, 0, true, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        ItemCell* cell = cellWith(c.item, 1, c.location);
        // Set before the selection, because the buttons are chosen when the cell is selected.
        cell->setExpired(c.expired);
        tips->setSelectedCell(cell, c.withButtons);
        SCOPED_TRACE(testing::Message() << c.item << " at " << c.location);
        EXPECT_TRUE(tips->getRoot()->isVisible());
        EXPECT_EQ(partShown("UseItem"), c.use);
        EXPECT_EQ(partShown("itembuttontwo1"), c.show);
        EXPECT_EQ(partShown("itembuttontwo3"), c.destroy);
        EXPECT_EQ(partShown("itembuttontwo5"), c.sell);
    }
}

TEST_F(ItemTips, ACellWithoutItemOrNoCellHidesAndForgetsTheItem) {
    // Given 100 seconds to live, so the countdown is running when the item disappears.
    ItemCell* cell = cellWith(kPotion, 1, 0, 300, static_cast<int>(g_now) + 100);
    tips->setSelectedCell(cell, true);
    ASSERT_NE(tips->getCurItem(), nullptr);
    EXPECT_EQ(tips->getSelectedItemIdentifier(), cell->getIdentifier());
    // The item goes away: the countdown must not read it.
    ItemMgr::instance()->destroyClientItem(cell->getIdentifier());
    // The tooltip looks its item up again instead of keeping a pointer, so it sees that the item
    // is gone although nobody told it.
    EXPECT_EQ(tips->getCurItem(), nullptr);
    tips->updatefloat(0.1f);
    // The cell still carries the old identifier, but no item answers to it any more; that counts
    // as an empty cell.
    tips->setSelectedCell(cell, true);
    EXPECT_FALSE(tips->getRoot()->isVisible());
    // Made visible again by hand, or the hiding by a null cell could not be told from the hiding
    // before it.
    tips->show(true);
    tips->setSelectedCell(nullptr, false);
    EXPECT_FALSE(tips->getRoot()->isVisible());
    EXPECT_EQ(tips->getCurItem(), nullptr);
    EXPECT_EQ(tips->getSelectedItemIdentifier(), 0);
}

TEST_F(ItemTips, PlacementBesideTheCellByTheRoomToTheRight) {
    const float w = static_cast<float>(uitest::kWinW);
    struct Case {
        float gapToRightEdge;  // from the back widget's right end to the window's right edge
        float offset;          // root x minus that right end
    };
    for (const Case& c : {Case{750, 300}, Case{600, 350}, Case{100, -65}}) {
        const float right = w - c.gapToRightEdge;
        // The back widget is 60 wide and is placed by its left end, so 60 is taken off to put its
        // right end at the wanted distance from the edge.
        tips->setSelectedCell(cellWith(kPotion, 1, 0, right - 60), true);
        EXPECT_FLOAT_EQ(tips->getRoot()->getPositionX(), right + c.offset) << c.gapToRightEdge;
        // The height does not follow the cell, which lies at y 100: the root is centred in the
        // window.
        EXPECT_FLOAT_EQ(tips->getRoot()->getPositionY(), uitest::kWinH / 2.f);
    }
}

TEST_F(ItemTips, LinesOfABagItem) {
    // Below the potion's level 20, so the level line has to be red.
    m_hero->setLevel(10);
    tips->setSelectedCell(cellWith(kPotion, 4, 0, 300, 0, true), true);
    EXPECT_EQ(tipsPart("UseLevel")->getText(), "<C=255,0,0>Lv20</C>");
    EXPECT_TRUE(partShown("UseLevel"));
    EXPECT_EQ(tipsPart("ItemLock")->getText(), "<C=255,0,0>Bound</C>");
    EXPECT_TRUE(partShown("equiplocka1"));
    // The price covers the whole stack: 50 each times 4 is 200, with the amount in brackets.
    EXPECT_EQ(tipsPart("SellMoney")->getText(), "200(4pcs)");
    EXPECT_TRUE(partShown("null2"));  // quality 3 has its title
    EXPECT_NE(tipsPart("null1")->getText().find(">Potion</C>"), std::string::npos);
    EXPECT_FALSE(partShown("null3"));  // no time limit

    // The same tooltip is reused, so what the potion showed must be taken away: level 0 hides the
    // level line, quality 0 the title, and an unbound item the lock.
    tips->setSelectedCell(cellWith(kShard, 1), true);
    EXPECT_FALSE(partShown("UseLevel"));
    EXPECT_FALSE(partShown("null2"));
    EXPECT_FALSE(partShown("equiplocka1"));
    EXPECT_EQ(tipsPart("ItemLock")->getText(), "<C=0,255,0>Free</C>");

    // Exactly the required level is enough, so the line turns green.
    m_hero->setLevel(20);
    tips->setSelectedCell(cellWith(kPotion, 1), true);
    EXPECT_EQ(tipsPart("UseLevel")->getText(), "<C=0,255,0>Lv20</C>");
    EXPECT_TRUE(partShown("UseLevel"));
    // This is the third item shown, yet there is one description child: the earlier ones were
    // removed and not stacked.
    EXPECT_EQ(tipsPart("ItemDesc")->getChildrenCount(), 1u);
}

TEST_F(ItemTips, DescriptionBlockCutsAtTheFirstTwoBreaks) {
    struct Case {
        // Written with two characters for a break, as in the item table; the expected text has
        // real line breaks where they were replaced.
        const char* desc;
        bool counted;
        const char* text;
    };
    // With two or more breaks the text is cut into a, b and the rest, so "c\\nd" keeps its break
    // as it stands and the count line is left out even when asked for. With fewer breaks the count
    // line follows the type line. The last row shows that percent signs in a description are
    // copied, not read as a format.
    const Case cases[] = {
        {"plain", false, "<C=255,255,255>TY\nplain</C>"},
        {"plain", true, "<C=255,255,255>TY\nCN\nplain</C>"},
        {"a\\nb", false, "<C=255,255,255>TY\na\nb</C>"},
        {"a\\nb", true, "<C=255,255,255>TY\nCN\na\nb</C>"},
        {"a\\nb\\nc\\nd", true, "<C=255,255,255>TY\na\nb\nc\\nd</C>"},
        {"%s%n\\n%d", false, "<C=255,255,255>TY\n%s%n\n%d</C>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemTipsUI::composeDescription("TY", "CN", c.counted, c.desc), c.text) << c.desc;
    // 0 and 14 are the ends of the range with a type line. The pool numbers do not run in step
    // with the type, as 0 gives 27 and 14 gives 1093. Outside the range the line is empty.
    EXPECT_EQ(ItemTipsUI::typeLine(0), "<C=255,97,0>T27</C>");
    EXPECT_EQ(ItemTipsUI::typeLine(14), "<C=255,97,0>T1093</C>");
    EXPECT_EQ(ItemTipsUI::typeLine(15), "");
    EXPECT_EQ(ItemTipsUI::typeLine(-1), "");
}

TEST_F(ItemTips, RemainingTimeCountsDownForABagItemOnly) {
    // 3725 seconds are 3600 + 120 + 5, which must read 01:02:05.
    tips->setSelectedCell(cellWith(kPotion, 1, 0, 300, static_cast<int>(g_now) + 3725), true);
    EXPECT_TRUE(partShown("null3"));
    EXPECT_TRUE(partShown("null4"));
    // The countdown text is checked after an update, the call that refreshes it for a bag item.
    tips->updatefloat(0.1f);
    EXPECT_EQ(tipsPart("null3")->getText(), "left 01:02:05");
    // Moves the clock to the very end of the item's life: no seconds left already counts as
    // expired.
    g_now += 3725;
    tips->updatefloat(0.1f);
    EXPECT_EQ(tipsPart("null3")->getText(), "Expired");
    g_now -= 3725;

    // A table row's time is written once.
    tips->setSelectedCell(kPotion, eng::Rect(100, 100, 60, 60), 3725);
    // Here 3725 is passed as a duration and not as an end time, and the text is there without an
    // update.
    EXPECT_EQ(tipsPart("null3")->getText(), "left 01:02:05");
    // With a running countdown this would now read 01:00:25.
    g_now += 100;
    tips->updatefloat(0.1f);
    EXPECT_EQ(tipsPart("null3")->getText(), "left 01:02:05");
    g_now -= 100;
    // Hiding hides the time widgets.
    tips->show(false);
    EXPECT_FALSE(partShown("null3"));
    EXPECT_FALSE(partShown("null4"));
}

TEST_F(ItemTips, TableRowTooltip) {
    // A timed bag item comes first, so there is an identifier and an item for the table row to
    // clear.
    tips->setSelectedCell(cellWith(kPotion, 1, 0, 300, static_cast<int>(g_now) + 50), true);
    tips->setSelectedCell(kShard, eng::Rect(100, 100, 60, 60), 0);
    // The bag item is no longer the one shown.
    EXPECT_EQ(tips->getSelectedItemIdentifier(), 0);
    ASSERT_TRUE(tips->getRoot()->isVisible());
    // One whole frame right of the rectangle's right end: 100 + 60 + 320 = 480.
    EXPECT_FLOAT_EQ(tips->getRoot()->getPositionX(), 100 + 60 + kFramePw);
    // A table row shows its level even at 0, and in white, since it is not compared with the
    // hero's level.
    EXPECT_EQ(tipsPart("UseLevel")->getText(), "<C=255,255,255>Lv0</C>");
    EXPECT_EQ(tipsPart("SellMoney")->getText(), "7");
    for (const char* b : {"UseItem", "itembuttontwo1", "itembuttontwo3", "itembuttontwo5"})
        EXPECT_FALSE(partShown(b));
    EXPECT_EQ(tips->getCurItem(), nullptr);

    // Past the right edge: a quarter frame left of the rectangle.
    const float x = uitest::kWinW - 100.f;
    // The rectangle ends 40 short of the window's edge, so a frame of 320 cannot stand to its
    // right. The root goes to x - 80 instead.
    tips->setSelectedCell(kShard, eng::Rect(x, 100, 60, 60), 0);
    EXPECT_FLOAT_EQ(tips->getRoot()->getPositionX(), x - kFramePw / 4);
    // An unknown row changes nothing; id 0 hides.
    tips->setSelectedCell(999, eng::Rect(0, 0, 10, 10), 0);
    EXPECT_FLOAT_EQ(tips->getRoot()->getPositionX(), x - kFramePw / 4);
    EXPECT_TRUE(tips->getRoot()->isVisible());
    tips->setSelectedCell(0, eng::Rect(0, 0, 10, 10), 0);
    EXPECT_FALSE(tips->getRoot()->isVisible());

    // The static-row variant hides the level line of a level-0 row.
    UI* anchor = UI::node();
    anchor->setSize(80, 80);
    // This entry takes the item data itself and an anchor widget instead of an id and a rectangle.
    // A null row hides the tooltip, as id 0 does above.
    tips->showItemTips(ItemCfg::instance()->findItemDataByID(kShard), anchor);
    EXPECT_TRUE(tips->getRoot()->isVisible());
    EXPECT_FALSE(partShown("UseLevel"));
    tips->showItemTips(nullptr, nullptr);
    EXPECT_FALSE(tips->getRoot()->isVisible());
}

TEST_F(ItemTips, BuyBackEntry) {
    struct Case {
        float x;
        int price, expiry;
        float rootX;
        const char* priceText;
        const char* time;  // null: time widgets hidden
    };
    // Read once, so that the expiry times in the table are built from the same moment.
    const double now = g_now;
    // Half a frame is 160. At x 600 the root stands to the left at 440, and at x 300 to the right
    // at 520. A price of 0 falls back to the shard's own 7, while 12 replaces it. Expiry is an end
    // time: 0 hides the time, 60 seconds ahead counts, and 5 seconds ago reads as expired.
    const Case cases[] = {
        {600, 0, 0, 600 - kFramePw / 2, "7", nullptr},
        {600, 12, static_cast<int>(now) + 60, 600 - kFramePw / 2, "12", "left 00:01:00"},
        {600, 0, static_cast<int>(now) - 5, 600 - kFramePw / 2, "7", "Expired"},
        {300, 0, 0, 300 + 60 + kFramePw / 2, "7", nullptr},
    };
    for (const Case& c : cases) {
        tips->showIteminfoBackBuyList(kShard, eng::Rect(c.x, 100, 60, 60), c.price, c.expiry);
        SCOPED_TRACE(c.priceText);
        EXPECT_FLOAT_EQ(tips->getRoot()->getPositionX(), c.rootX);
        EXPECT_EQ(tipsPart("SellMoney")->getText(), c.priceText);
        // The lock is expected on these entries although no bound flag was passed in.
        EXPECT_TRUE(partShown("equiplocka1"));
        EXPECT_EQ(partShown("null3"), c.time != nullptr);
        if (c.time) {
            EXPECT_EQ(tipsPart("null3")->getText(), c.time);
        }
    }
}

TEST_F(ItemTips, ClickCallbackFindsTheItemAndKeepsTheRectangleInside) {
    UI* icon = UI::node();
    // Keeps the icon alive past removeFromParent() at the end, where the matching release()
    // follows.
    icon->retain();
    icon->setSize(64, 64);
    icon->setTag(kTagged);
    // 64 wide but starting 20 from the right edge, so the icon sticks out of the window and its
    // rectangle has to be moved.
    icon->setPosition(uitest::kWinW - 20.f, uitest::kWinH - 10.f);
    layer()->addChild(icon);
    // Null data makes the callback take the item id from the tag.
    OnShowItemTips(icon, nullptr);
    ASSERT_TRUE(tips->getRoot()->isVisible());
    EXPECT_NE(tipsPart("null1")->getText().find("Tagged"), std::string::npos);
    // Pulled back to W - 64, then past the edge with the frame: a quarter frame left of it.
    EXPECT_FLOAT_EQ(tips->getRoot()->getPositionX(), uitest::kWinW - 64.f - kFramePw / 4);
    // The data wins over the tag; an id without a row hides the tooltip.
    OnShowItemTips(icon, reinterpret_cast<void*>(static_cast<intptr_t>(kShard)));
    EXPECT_NE(tipsPart("null1")->getText().find("Shard"), std::string::npos);
    // The id travels inside the pointer value and is not an address. 4242 has no item row.
    OnShowItemTips(icon, reinterpret_cast<void*>(static_cast<intptr_t>(4242)));
    EXPECT_FALSE(tips->getRoot()->isVisible());
    // Neither a widget nor data: the call just has to return.
    OnShowItemTips(nullptr, nullptr);
    icon->removeFromParent();
    icon->release();
}

TEST_F(ItemTips, CompanionPreviewStandsLeftAndIsNeverDoubled) {
    const ItemData* pup = ItemCfg::instance()->findItemDataByID(kCompanion);
    tips->setSelectedCell(cellWith(kCompanion, 1), true);
    // Shows the companion a second time by the other route without hiding in between, which is
    // when a second preview could pile up.
    tips->setSelectedCell(kCompanion, eng::Rect(100, 100, 60, 60), 0);
    int previews = 0;
    for (eng::Node* n : tips->getRoot()->getChildren()) previews += n->getTag() == ItemTipsUI::kPreviewTag;
    EXPECT_EQ(previews, 1);
    auto* preview = static_cast<UI*>(tips->getRoot()->getChildByTag(ItemTipsUI::kPreviewTag));
    ASSERT_NE(preview, nullptr);
    // Relative to the tooltip's root, so a negative x puts the preview outside on the left.
    EXPECT_FLOAT_EQ(preview->getPositionX(), -275.f);
    EXPECT_FLOAT_EQ(preview->getPositionY(), 66.f);
    // A null item takes the preview away; hiding the tooltip, checked below, has to do the same.
    tips->setupPreview(nullptr);
    EXPECT_EQ(tips->getRoot()->getChildByTag(ItemTipsUI::kPreviewTag), nullptr);
    tips->setupPreview(pup);
    tips->show(false);
    EXPECT_EQ(tips->getRoot()->getChildByTag(ItemTipsUI::kPreviewTag), nullptr);
}

// A mount item's preview draws the mount's sprite as the animation's body, as the equipment
// lists' mount preview does, and leaves the mount slot empty.
TEST_F(ItemTips, AMountPreviewDrawsTheMountAsTheBody) {
    // Level 9 leads to model 12, the number under which the sprite is cached below.
    writeGroup(R"({"group": "mount", "tables": [{"name": "mount",
        "columns": ["mount_level", "MountModelID"], "rows": [[9, 12]]}]})");
    eng::ResourceThread::getInstance()->waitCallbackIdle();
    ASSERT_TRUE(MountCfg::instance()->init("mount"));
    // The sprite is put in the cache beforehand, so the preview can pick it up and be compared by
    // pointer. The test owns a reference and releases it at the end.
    ASprite* model = testsupport::cacheSquareSprite(m_dir, ACTORTYPE_MOUNT, 12, 1, 8);
    ASSERT_NE(model, nullptr);
    // Built by hand, as setupPreview reads the row it is given and needs no entry in the item
    // table. useParam1 is the mount level to look up.
    ItemData saddle;
    saddle.id = 1005;
    saddle.useType = 7;
    saddle.useParam1 = 9;
    tips->setupPreview(&saddle);
    auto* preview = static_cast<UI*>(tips->getRoot()->getChildByTag(ItemTipsUI::kPreviewTag));
    ASSERT_NE(preview, nullptr);
    UIAnimation* anim = nullptr;
    // The animation is found by its type among the preview's children, as it is not looked up by
    // name.
    for (eng::Node* n : preview->getChildren())
        if (auto* a = dynamic_cast<UIAnimation*>(n)) anim = a;
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(anim->getAnimation(), nullptr);
    EXPECT_EQ(anim->getAnimation()->GetSprite(AnimPart_Body), model);
    EXPECT_EQ(anim->getAnimation()->GetSprite(AnimPart_Mount), nullptr);
    // Takes the preview down before the test gives up its reference to the sprite.
    tips->setupPreview(nullptr);
    model->release();
}

TEST_F(ItemTips, BuffTipShowsItsOwnTextsAndNothingOfTheLastItem) {
    // Chosen to leave as much behind as possible: bound, timed, with buttons and with a companion
    // preview. The checks below look for each of these.
    tips->setSelectedCell(cellWith(kCompanion, 1, 0, 300, static_cast<int>(g_now) + 100, true), true);
    BuffData buff;
    buff.BuffName = "Haste";
    buff.BUFF_ICON = 12;
    buff.Buffdescribe = "fast\\nfaster";
    UI* anchor = UI::node();
    anchor->setSize(100, 40);
    tips->showBuffTips(&buff, anchor);
    EXPECT_TRUE(tips->getRoot()->isVisible());
    // The anchor was not moved from 0 and is 100 wide, so the root stands one frame past its end,
    // at 420.
    EXPECT_FLOAT_EQ(tips->getRoot()->getPositionX(), 100 + kFramePw);
    EXPECT_EQ(tipsPart("null1")->getText(), "Haste");
    ASSERT_EQ(tipsPart("ItemDesc")->getChildrenCount(), 1u);
    // Unlike an item's description, the buff's text keeps its two-character break.
    EXPECT_EQ(static_cast<UI*>(tipsPart("ItemDesc")->getChildren().front())->getText(), "fast\\nfaster");
    for (const char* w : {"UseItem", "itembuttontwo1", "itembuttontwo3", "itembuttontwo5", "ItemLock",
                          "null3", "equiplocka1", "UseLevel"})
        EXPECT_FALSE(partShown(w)) << w;
    EXPECT_EQ(tips->getRoot()->getChildByTag(ItemTipsUI::kPreviewTag), nullptr);
    EXPECT_EQ(tips->getCurItem(), nullptr);
    tips->showBuffTips(nullptr, anchor);  // nothing happens
    EXPECT_EQ(tipsPart("null1")->getText(), "Haste");
}

TEST_F(ItemTips, RebuildAfterUnInitKeepsOneIcon) {
    UI* head = tipsPart("HeadUI11");
    ASSERT_NE(head, nullptr);
    // Counted before the teardown, because the rebuilt widget must have the same number of
    // children, not one icon more.
    const unsigned before = head->getChildrenCount();
    tips->unInit();
    // unInit() drops the widgets but not the object, so the pointer in the fixture can still be
    // used.
    EXPECT_EQ(tips->getRoot(), nullptr);
    tips->setSelectedCell(nullptr, false);  // not built: nothing happens
    // Asking for the instance builds the widgets again inside the same object.
    ASSERT_EQ(ItemTipsUI::instance(), tips);
    ASSERT_TRUE(tips->isInited());
    EXPECT_EQ(tipsPart("HeadUI11")->getChildrenCount(), before);
}

TEST_F(ItemTips, ConfirmationQuestionByItemType) {
    UI* sec = tips->getSecUI();
    ASSERT_NE(sec, nullptr);
    // Shown first, so that the check below proves the question hides the tooltip.
    tips->show(true);
    tips->ShowSecUI(cellWith(kToken, 2));
    EXPECT_TRUE(sec->isVisible());
    EXPECT_FALSE(tips->getRoot()->isVisible());
    // The 9 is the token's useParam2, not the 2 in the stack: item type 22 has its own question.
    // Other types get text 37 and the name on a second line, as the potion does next.
    EXPECT_EQ(sec->findUI("null1")->getText(), "x9 <C=255,255,255>Token</C>?");
    tips->ShowSecUI(cellWith(kPotion, 2, 0, 300, 0, true));
    EXPECT_EQ(sec->findUI("null1")->getText(), "Use\n<C=255,255,255>Potion</C>?");
    EXPECT_TRUE(sec->findUI("equiplocka1")->isVisible());
    // This button closes the question as soon as the touch begins.
    press(sec->findUI("itembuttontwo3"), TEventType_TouchBegan);
    EXPECT_FALSE(sec->isVisible());
    tips->ShowSecUI(nullptr);
    EXPECT_FALSE(sec->isVisible());
}

TEST_F(ItemTips, ConfirmationWithAHostileTextDoesNotTrustItsFormat) {
    // Replaces one text with conversions that do not fit the arguments and leaves the others as
    // they were.
    useTextPool(3100, [](int n) { return n == 2154 ? std::string("%s%s%n%p %d") : poolText(n); });
    tips->ShowSecUI(cellWith(kToken, 1));
    // Each conversion reads its own argument as it is; nothing reads past them.
    const std::string text = tips->getSecUI()->findUI("null1")->getText();
    // The arguments are 9, 255, 255, 255 and the name. The two string conversions at the front
    // take the first two as text, giving "9" and "255". What follows is left open, as it is not
    // part of the check.
    EXPECT_EQ(text.rfind("9255", 0), 0u) << text;
}

// What a callback was handed. The count starts at -1 so that a reported 0 can be told from no
// report.
struct Reported {
    const ClientItem* item = nullptr;
    int count = -1;
    void* data = nullptr;
    int calls = 0;
};
// Globals, because the dialog is given plain functions that can capture nothing. They keep their
// values between tests, so a test that counts calls must reset them first.
Reported g_first, g_second;
int reportFirst(const ClientItem* item, int count, void* data) {
    // The old call count is read before the whole record is replaced, so it goes up while the
    // other fields show the latest call.
    g_first = {item, count, data, g_first.calls + 1};
    return 0;
}
int reportSecond(const ClientItem* item, int count, void* data) {
    g_second = {item, count, data, g_second.calls + 1};
    return 0;
}

TEST_F(ItemTips, UseCountDialogLimits) {
    struct Case {
        int amount, limit;
        bool ignoreLimit;
        int max;
    };
    // The maximum is the smaller of amount and limit: 10 and 3 give 3, 2 and 5 give 2. With
    // ignoreLimit the amount alone decides, even when the limit is 0.
    for (const Case& c :
         {Case{10, 3, false, 3}, Case{10, 3, true, 10}, Case{7, 0, true, 7}, Case{2, 5, false, 2}}) {
        const ClientItem* item = cellWith(kPotion, c.amount)->getClientItem();
        ASSERT_TRUE(ItemUseUI::show(item, c.amount, c.limit, &reportFirst, nullptr, c.ignoreLimit));
        SCOPED_TRACE(c.amount * 100 + c.limit);
        EXPECT_EQ(ItemUseUI::GetMaxNum(), c.max);
        EXPECT_EQ(dialogPart("pagetittlea1")->getText(), "1");
        // Twelve presses from 1 are more than the largest maximum of 10 needs, so the count must
        // stop there by itself.
        for (int i = 0; i < 12; ++i) press(dialogPart("itemaddb1"), TEventType_TouchBegan);
        EXPECT_EQ(dialogPart("pagetittlea1")->getText(), std::to_string(c.max));
        press(dialogPart("itemadd1"), TEventType_TouchBegan);
        EXPECT_EQ(ItemUseUI::getCount(), c.max - 1);
        press(dialogPart("itemmax1"), TEventType_TouchBegan);
        EXPECT_EQ(ItemUseUI::getCount(), c.max);
        // Shows how many are held, which can be more than may be used at once.
        EXPECT_EQ(dialogPart("null2")->getText(), std::to_string(c.amount));
    }
    EXPECT_FALSE(ItemUseUI::show(nullptr, 5, 5, &reportFirst, nullptr, false));
}

TEST_F(ItemTips, UseCountDialogConfirmsToTheLatestCaller) {
    const ClientItem* first = cellWith(kPotion, 10)->getClientItem();
    const ClientItem* second = cellWith(kShard, 4)->getClientItem();
    // Clears what the limits test may have left in the shared records.
    g_first = g_second = Reported{};
    // Its address serves as the caller's data and must come back unchanged.
    int marker = 0;
    // A limit of 0 that is not ignored, which makes the maximum 0 although 10 are held.
    ItemUseUI::show(first, 10, 0, &reportFirst, nullptr, false);
    // A maximum of 0: the field opens at 1, plus does nothing, maximum sets 0.
    press(dialogPart("itemaddb1"), TEventType_TouchBegan);
    EXPECT_EQ(ItemUseUI::getCount(), 1);
    press(dialogPart("itemadd1"), TEventType_TouchBegan);
    EXPECT_EQ(ItemUseUI::getCount(), 1);
    press(dialogPart("itemmax1"), TEventType_TouchBegan);
    // Confirming acts when the touch ends, while plus, minus and maximum act when it begins. The
    // wrong event here would do nothing.
    press(dialogPart("itembuttontwo1"), TEventType_TouchEnded);
    EXPECT_EQ(g_first.calls, 1);
    EXPECT_EQ(g_first.count, 0);
    EXPECT_EQ(g_first.item, first);

    ItemUseUI::show(first, 10, 5, &reportFirst, nullptr, false);
    // Opened over the first request without confirming it. Item, callback and data must all be
    // replaced, so the first callback's count stays at 1.
    ItemUseUI::show(second, 4, 4, &reportSecond, &marker, false);
    EXPECT_EQ(ItemUseUI::getCount(), 1);
    press(dialogPart("itemaddb1"), TEventType_TouchBegan);
    press(dialogPart("itembuttontwo1"), TEventType_TouchEnded);
    EXPECT_EQ(g_first.calls, 1);
    EXPECT_EQ(g_second.calls, 1);
    EXPECT_EQ(g_second.item, second);
    // The count began again at 1 for the new request, and one press of plus made it 2.
    EXPECT_EQ(g_second.count, 2);
    EXPECT_EQ(g_second.data, &marker);
    EXPECT_FALSE(UIManager::Instance()->findUI("itemtipsc.ui")->isVisible());

    // The item is destroyed while the dialog is open: nothing is handed on.
    ItemUseUI::show(second, 4, 4, &reportSecond, nullptr, false);
    // The identifier is read before the item goes; after this line second must not be
    // dereferenced.
    ItemMgr::instance()->destroyClientItem(second->getIdentifier());
    press(dialogPart("itembuttontwo1"), TEventType_TouchEnded);
    // Still the one call from before, and the dialog closes all the same.
    EXPECT_EQ(g_second.calls, 1);
    EXPECT_FALSE(UIManager::Instance()->findUI("itemtipsc.ui")->isVisible());
}

}  // namespace
