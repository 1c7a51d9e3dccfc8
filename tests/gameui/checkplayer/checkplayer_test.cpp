// The inspection window on the sample layouts: the look-player answer stored and shown, the
// items kept apart from the hero's, the page switch, the equipment, companion, mount and wing
// pages filled from the answer and the tables, and the titles.

#include <gtest/gtest.h>

#include <filesystem>

#include "UI/UI/UIAnimation.h"
#include "common/ItemCfg.h"
#include "common/MountCfg.h"
#include "common/TitleCfg.h"
#include "common/WingCfg.h"
#include "common/base/StringUtil.h"
#include "game/Item/ItemMgr.h"
#include "gameui/CheckPlayer/CheckPlayerUI.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/Item/ItemCell.h"
#include "graphics/Animation.h"
#include "protocol/player.h"
#include "social/SocialEnv.h"

namespace {

using namespace inspect;

// serverId is the id the hero's registry is searched by, dataId picks the row of the item table,
// and a bound item is expected to show its lock mark.
pk::ItemInfo item(long long serverId, int dataId, bool bound = false) {
    pk::ItemInfo i;
    i.id = serverId;
    i.item_data_id = dataId;
    i.amount = 1;
    i.binded = bound ? 1 : 0;
    return i;
}

// The kind is narrowed to int8_t, so property ids above 127 do not fit.
pk::CharPropertyData value(int id, int v) {
    pk::CharPropertyData d;
    d.kind = static_cast<int8_t>(id);
    d.value = v;
    return d;
}

// Fixture with small tables and one ready-made answer. A test changes its own copy of answer(),
// hands it to the protocol handler and then reads the window. The window is a single shared
// instance, so it is released before and after each test.
class CheckPlayerTest : public socialtest::SocialTest {
protected:
    void SetUp() override {
        // The base class goes first because the tables are written into the environment it
        // prepares. After that a table's group is written before its init reads it.
        SocialTest::SetUp();
        // Slot types: 0 weapon, 2 clothes, 3 a second clothes piece of the same slot.
        writeGroup(R"({"group": "item", "tables": [{"name": "item",
            "columns": ["id", "name", "itemType", "detailedType", "iconPath", "quality", "suitid", "UseSpriteID"],
            "rows": [[501, "Blade", 15, 0, 501, 5, 0, 3], [502, "Robe", 15, 2, 502, 5, 9, 4],
                     [503, "Coat", 15, 2, 503, 3, 9, 5], [601, "Collar", 16, 1, 601, 2, 0, 0],
                     [701, "Saddle", 17, 0, 701, 2, 0, 0]]}]})");
        ASSERT_TRUE(ItemCfg::instance()->init("item"));
        // Level 35 is the one mount row, so any other level, such as the 9 used below, exercises a
        // missing row.
        writeGroup(R"({"group": "mount", "tables": [{"name": "mount",
            "columns": ["mount_level", "MountName", "MountModelID", "max_life", "Atk", "Matk", "Def", "Mdef", "move_speed"],
            "rows": [[35, "Grey horse", 2, 900, 11, 12, 13, 14, 15]]}]})");
        ASSERT_TRUE(MountCfg::instance()->init("mount"));
        // Title 2 is the one with show_down 0 and is expected to be skipped. Title 3 differs from
        // the others by having numberIcon set and icon2 at 0.
        writeGroup(R"({"group": "title", "tables": [{"name": "title",
            "columns": ["id", "numberIcon", "icon2", "show_down"],
            "rows": [[1, 0, 5, 1], [2, 0, 5, 0], [3, 4, 0, 1], [4, 0, 5, 1], [5, 0, 5, 1], [6, 0, 5, 1],
                     [7, 0, 5, 1], [8, 0, 5, 1]]}]})");
        CTitleCfg::instance()->init("title");
        writeGroup(R"({"group": "chibang", "tables": [{"name": "chibang",
            "columns": ["chibangID", "chibangName", "card_Name", "chibang_waiguan", "chibang_baoshiwaiguan", "ambit_max", "baoshitest_max"],
            "rows": [[3, "Dawn", "w3.png", 30, 31, 500, 4], [4, "Dusk", "w4.png", 40, 41, 500, 4]]}]})");
        CChibangCfg::instance()->init("chibang");
        // These rows give the totals checked on the wing page: life 50 + 60 = 110 and fight points
        // 7 + 9 = 16.
        writeGroup(R"({"group": "chibanglevel", "tables": [{"name": "chibanglevel",
            "columns": ["chibangID", "ambit_Level", "hp", "pointFactor", "showscale"],
            "rows": [[3, 200, 50, 7, 100], [4, 300, 60, 9, 120]]}]})");
        CChibangLevelCfg::instance()->init("chibanglevel");
        // No gem tables unless a test writes them.
        CGemCfg::instance()->init("gem");
        CGemLevelCfg::instance()->init("gemlevel");
        // Drops a window left from earlier, so that the next instance() call builds one under this
        // test's tables.
        CCheckPlayerUI::releaseIfBuilt();
    }
    void TearDown() override {
        CCheckPlayerUI::releaseIfBuilt();
        SocialTest::TearDown();
    }
    // Returned by value: a test may edit its answer without touching another's.
    static pk::RequestLookPlayer_Result answer() {
        pk::RequestLookPlayer_Result r;
        r.baseInfo.name = "Eve";
        // The markup in the guild name is deliberate, since the page has to show it as plain
        // characters and not as a red word.
        r.baseInfo.guildName = "<C=255,0,0>Owls";
        r.baseInfo.petName = "Pip";
        r.baseInfo.panelValue = 42;
        r.baseInfo.battlePoint = 3100;
        r.baseInfo.camp = 1;
        r.baseInfo.mountLevel = 35;
        r.baseInfo.extra9 = 77;
        // Type 4 at level 300 matches the third entry of r.wings, which makes list position 2 the
        // worn wing.
        r.baseInfo.wingType = 4;
        r.baseInfo.wingLevel = 300;
        // Id 2 comes twice with different values, to show that the first entry, 21, is the one
        // displayed.
        r.properties = {value(2, 21), value(10, 900), value(2, 99)};
        r.petProperties = {value(10, 400), value(28, 8)};
        // 501 goes to slot 0. 502 and 503 both claim slot 2, where the first to arrive stays, and
        // 999 has no item row.
        r.equips = {item(9001, 501, true), item(9002, 502), item(9003, 503), item(9004, 999)};
        r.petEquips = {item(9101, 601)};
        r.mountEquips = {item(9201, 701, true)};
        // The braces zero the fields that are not set below; the same holds for the wings, whose
        // gem levels therefore start at 0.
        pk::PlayerEquipEnhanceInfo e{};
        e.equipType = 3;  // an empty slot keeps its level
        e.level = 6;
        r.enhances = {e};
        pk::Wings w1{}, w2{}, w3{};
        w1.wingType = 3;
        w1.wingLevel = 200;
        w2.wingType = 99;  // no row: no card
        w3.wingType = 4;
        w3.wingLevel = 300;
        r.wings = {w1, w2, w3};
        r.titles = {1, 2, 3};
        return r;
    }
    static CCheckPlayerUI* ui() { return CCheckPlayerUI::instance(); }
    static std::string textOf(UI* page, const char* name) {
        // A missing page or widget comes back as a text naming it, so the comparison fails with a
        // readable message instead of dereferencing null.
        UI* w = page ? page->findUI(name) : nullptr;
        return w ? w->getText() : "<missing " + std::string(name) + ">";
    }
};

TEST_F(CheckPlayerTest, TheAnswerIsStoredAndShownOnTheEquipmentPage) {
    pk::RequestLookPlayer_Result r = answer();
    pk::OnRequestLookPlayer_Result(&r);
    ASSERT_TRUE(ui()->isInit());
    EXPECT_TRUE(ui()->isShow());
    EXPECT_EQ(ui()->getPage(), 0);
    UI* page = ui()->getPlayerPage();
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(ui()->getPetPage()->isVisible());
    EXPECT_EQ(textOf(page, "null1"), "Eve");
    // The guild name is shown as text.
    EXPECT_EQ(textOf(page, "guid"), StringUtil::escapeRichText("<C=255,0,0>Owls"));
    // Guards the check above, which would also pass if escapeRichText returned its input
    // unchanged.
    EXPECT_NE(textOf(page, "guid"), "<C=255,0,0>Owls");
    EXPECT_EQ(textOf(page, "null3"), "42");
    EXPECT_EQ(textOf(page, "BattlePoint"), "3100");
    EXPECT_EQ(textOf(page, "Strength"), "21");  // the first of two entries
    EXPECT_EQ(textOf(page, "life"), "900");
    EXPECT_EQ(textOf(page, "Mdef"), "0");  // absent
    // Slot 0 and the first of the two clothes; the unknown item is not kept.
    ASSERT_NE(ui()->getClientItemData(0, 0), nullptr);
    EXPECT_EQ(ui()->getClientItemData(0, 2)->getServerItem().item_data_id, 502);
    // Null is the answer both for an empty slot of a known page (slot 5 of page 0) and, on the
    // next line, for page 3, which was given no items.
    EXPECT_EQ(ui()->getClientItemData(0, 5), nullptr);
    EXPECT_EQ(ui()->getClientItemData(3, 0), nullptr);
    // 502 and 503 both have suitid 9, and both count although they share one slot and just one of
    // them is kept there.
    EXPECT_EQ(ui()->getEquipSuitCount(9), 2);
    UI* weapon = page->findUI("GridBase1");
    EXPECT_TRUE(weapon->findUI("item")->isVisible());
    // Cells and lock marks are numbered from 1, so slot 0 is GridBase1 with equiplocka1. The Blade
    // there is bound; the Robe in slot 2 is not, and equiplocka3 stays hidden.
    EXPECT_TRUE(page->findUI("equiplocka1")->isVisible());
    EXPECT_FALSE(page->findUI("equiplocka3")->isVisible());
    EXPECT_FALSE(page->findUI("GridBase2")->findUI("item")->isVisible());
    // Enhancement belongs to the slot, not to the item: slot 3 is empty but still shows its +6,
    // while slot 0 has an item and no enhancement entry and shows no text.
    EXPECT_EQ(page->findUI("GridBase4")->getText(), "      <O=11>+6</O>");
    EXPECT_EQ(page->findUI("GridBase1")->getText(), "");
}

TEST_F(CheckPlayerTest, TheInspectedItemsStayOutOfTheHerosRegistry) {
    pk::RequestLookPlayer_Result r = answer();
    pk::OnRequestLookPlayer_Result(&r);
    // A second answer has to replace the first without leaving any of the items behind in the
    // hero's registry.
    pk::OnRequestLookPlayer_Result(&r);
    for (long long id : {9001LL, 9002LL, 9101LL, 9201LL})
        EXPECT_EQ(ItemMgr::instance()->findClientItemByDBID(id), nullptr) << id;
    // Slot 1 of page 1 is the Collar and slot 0 of page 2 the Saddle. Finding them here shows that
    // the items were kept by the window, so the nulls above do not just mean that they were lost.
    EXPECT_NE(ui()->getClientItemData(1, 1), nullptr);
    EXPECT_NE(ui()->getClientItemData(2, 0), nullptr);
}

TEST_F(CheckPlayerTest, ALongNameIsCutTo511Bytes) {
    pk::RequestLookPlayer_Result r = answer();
    r.baseInfo.name = std::string(600, 'n');
    pk::OnRequestLookPlayer_Result(&r);
    EXPECT_EQ(std::string(ui()->getName()).size(), 511u);
    // Compares the stored base info with the message as it stands after the handler has run, not
    // with the 600 bytes put in before.
    EXPECT_EQ(r.baseInfo.name, ui()->getBaseInfo().name);
}

TEST_F(CheckPlayerTest, EachTabShowsItsPageAndPressesOnlyItsButton) {
    pk::RequestLookPlayer_Result r = answer();
    pk::OnRequestLookPlayer_Result(&r);
    // The array index is the label that setPanelLabel takes: 0 equipment, 1 companion, 2 mount, 3
    // wings.
    UI* pages[] = {ui()->getPlayerPage(), ui()->getPetPage(), ui()->getMountPage(), ui()->getWingPage()};
    // The window opens on page 0, so starting with 2 makes every press change the page, and ending
    // with 0 tests the way back to the first one.
    for (int p : {2, 1, 3, 0}) {
        SCOPED_TRACE(p);
        UI* tab = ui()->getRoot()->findUI("PageButton" + std::to_string(p + 1));
        ASSERT_NE(tab, nullptr);
        // The press goes through the event stored on the button, with the button's own data, so
        // the wiring of the tabs is tested along with the page switch.
        EventFunData* e = tab->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(e && e->fun);
        e->fun(tab, e->data);
        for (int q = 0; q < 4; ++q) {
            EXPECT_EQ(pages[q]->isVisible(), q == p) << q;
            EXPECT_EQ(ui()->getRoot()->findUI("PageButton" + std::to_string(q + 1))->isDown(), q == p) << q;
        }
    }
    // The window is closed from the wing page on purpose; closed from page 0, the reset checked
    // below would prove nothing.
    ui()->setPanelLabel(3);
    // Both arguments are null, so the handler has to find the window by itself.
    OnClose(nullptr, nullptr);
    EXPECT_FALSE(ui()->isShow());
    for (UI* page : pages) EXPECT_FALSE(page->isVisible());
    // The next answer opens on the equipment page again.
    pk::OnRequestLookPlayer_Result(&r);
    EXPECT_EQ(ui()->getPage(), 0);
    EXPECT_TRUE(ui()->getRoot()->findUI("PageButton1")->isDown());
}

TEST_F(CheckPlayerTest, TheMountPageReadsTheMountTableForTheLevel) {
    pk::RequestLookPlayer_Result r = answer();
    pk::OnRequestLookPlayer_Result(&r);
    ui()->setPanelLabel(2);
    UI* page = ui()->getMountPage();
    EXPECT_EQ(textOf(page, "curHorseName"), "Grey horse");
    EXPECT_TRUE(page->findUI("title_lv11")->isVisible());
    // This number comes from the answer's extra9, while the name and the six values below come
    // from the mount table.
    EXPECT_EQ(textOf(page, "null1"), "77");
    const char* names[] = {"data21", "data31", "data41", "data51", "data61", "data71"};
    const char* values[] = {"900", "11", "12", "13", "14", "15"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(textOf(page, names[i]), values[i]) << names[i];
    // The Saddle sits in slot 0 of the mount page and is bound, so the first lock shows.
    EXPECT_TRUE(page->findUI("lock11")->isVisible());

    // The window is not rebuilt between the two answers. The page still holds the grey horse's
    // values, and a missing row has to clear the name, hide the picture and title, and write zeros
    // over the old numbers.
    r.baseInfo.mountLevel = 9;  // no row
    pk::OnRequestLookPlayer_Result(&r);
    ui()->setPanelLabel(2);
    EXPECT_EQ(textOf(page, "curHorseName"), "");
    EXPECT_FALSE(page->findUI("title_lv11")->isVisible());
    EXPECT_FALSE(page->findUI("Animation1")->isVisible());
    for (const char* n : names) EXPECT_EQ(textOf(page, n), "0") << n;
}

TEST_F(CheckPlayerTest, TheCompanionPageAndItsDetailSheet) {
    pk::RequestLookPlayer_Result r = answer();
    r.baseInfo.petDataId = 0;
    r.baseInfo.extra7 = 0;
    // Differs from the 400 of property 10 so that the two can be told apart: the page's HP shows
    // this 321, while its EN and the detail sheet's HP show the 400.
    r.baseInfo.petHp = 321;
    pk::OnRequestLookPlayer_Result(&r);
    ui()->setPanelLabel(1);
    UI* page = ui()->getPetPage();
    EXPECT_FALSE(page->findUI("PanelBase41")->isVisible());
    EXPECT_FALSE(page->findUI("null2")->isVisible());
    EXPECT_EQ(textOf(page, "Pet_Name"), "Pip");
    EXPECT_EQ(textOf(page, "HP"), "321");
    EXPECT_EQ(textOf(page, "EN"), "400");
    EXPECT_EQ(textOf(ui()->getPetSheet(), "HP"), "400");
    EXPECT_EQ(textOf(ui()->getPetSheet(), "LLGJ2"), "8");
    EXPECT_TRUE(page->findUI("GridBase1")->findUI("item")->isVisible());  // slot 1

    EXPECT_FALSE(ui()->getPetSheet()->isVisible());
    UI* more = page->findUI("button_shuxing1");
    // The two buttons replace each other: opening the sheet hides this one and shows
    // button_waiguan1, and pressing that one reverses both.
    more->getUIEvent(TEventType_TouchEnded)->fun(more, more->getUIEvent(TEventType_TouchEnded)->data);
    EXPECT_TRUE(ui()->getPetSheet()->isVisible());
    EXPECT_FALSE(more->isVisible());
    EXPECT_TRUE(page->findUI("button_waiguan1")->isVisible());
    UI* back = page->findUI("button_waiguan1");
    back->getUIEvent(TEventType_TouchEnded)->fun(back, back->getUIEvent(TEventType_TouchEnded)->data);
    EXPECT_FALSE(ui()->getPetSheet()->isVisible());
    EXPECT_TRUE(more->isVisible());
}

TEST_F(CheckPlayerTest, TheWingPageHasACardPerKnownWingAndSelectsTheWornOne) {
    pk::RequestLookPlayer_Result r = answer();
    pk::OnRequestLookPlayer_Result(&r);
    ui()->setPanelLabel(3);
    // Cards are keyed by the wing's position in the answer, not by its type. Three wings with an
    // unknown one in the middle leave the keys 0 and 2.
    const auto& cards = ui()->getWingCards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards.count(0), 1u);
    EXPECT_EQ(cards.count(2), 1u);  // the unknown wing at position 1 makes none
    EXPECT_FLOAT_EQ(cards.at(0)->getPositionX(), 5.f);
    EXPECT_FLOAT_EQ(cards.at(2)->getPositionX(), 85.f);
    // A card takes the width of its selection mark and keeps the height it was built with.
    UI* built = ::getUI("ZOR_LYList.ui");
    ASSERT_NE(built, nullptr);
    for (const auto& [position, card] : cards) {
        EXPECT_EQ(card->getWidth(), card->findUI("ItemSelect21")->getWidth()) << position;
        EXPECT_EQ(card->getHeight(), built->getHeight()) << position;
    }
    EXPECT_EQ(cards.at(2)->findUI("null1")->getText(), "<C=0,255,0>3</C>");
    // The worn wing is type 4, found at list position 2, so the page opens with that card marked.
    EXPECT_EQ(ui()->getSelectedWing(), 2);
    EXPECT_TRUE(cards.at(2)->findUI("ItemSelect21")->isVisible());
    EXPECT_FALSE(cards.at(0)->findUI("ItemSelect21")->isVisible());
    // The totals run over the known wings and not just the selected one: 50 + 60 here and 7 + 9 on
    // the next line. The wing without a row adds nothing.
    EXPECT_EQ(ui()->getWingHpTotal(), 110);
    EXPECT_EQ(ui()->getWingFightTotal(), 16);
    EXPECT_EQ(textOf(ui()->getWingPage(), "null4"), "16");
    // The data pointer carries the list position itself, so position 0 arrives as a null pointer.
    // The handler must treat null as the first wing and not as missing data.
    onClickWing(nullptr, reinterpret_cast<void*>(0L));
    EXPECT_TRUE(cards.at(0)->findUI("ItemSelect21")->isVisible());
    // The attribute sheet opens and closes on the same button.
    onShowWingData(nullptr, nullptr);
    EXPECT_TRUE(ui()->getWingSheet()->isVisible());
    // Wing 0 is selected by now, yet the sheet still shows the sum over both wings.
    EXPECT_EQ(textOf(ui()->getWingSheet(), "SM1"), "110");
    onShowWingData(nullptr, nullptr);
    EXPECT_FALSE(ui()->getWingSheet()->isVisible());
}

// Without the card layout the page makes no cards, but every known wing still counts in the
// totals and the worn one is still the selection.
TEST_F(CheckPlayerTest, WingsWithoutACardLayoutStillCountInTheTotals) {
    // The file has to go before the window is built, which happens while the answer is handled,
    // because SetUp has released any earlier window.
    std::filesystem::remove(m_dir.file("UI/ZOR_LYList.ui"));
    pk::RequestLookPlayer_Result r = answer();
    pk::OnRequestLookPlayer_Result(&r);
    ui()->setPanelLabel(3);
    EXPECT_TRUE(ui()->getWingCards().empty());
    // The selection is a list position, so it does not depend on a card being there to mark.
    EXPECT_EQ(ui()->getSelectedWing(), 2);
    EXPECT_EQ(ui()->getWingHpTotal(), 110);
    EXPECT_EQ(ui()->getWingFightTotal(), 16);
    EXPECT_EQ(textOf(ui()->getWingPage(), "null4"), "16");
}

TEST_F(CheckPlayerTest, TitlesFillTheHoldersInOrderSkippingHiddenOnes) {
    pk::RequestLookPlayer_Result r = answer();
    r.titles = {1, 2, 3, 4, 5, 6, 7, 8};
    pk::OnRequestLookPlayer_Result(&r);
    UI* page = ui()->getPlayerPage();
    // Hidden title 2 leaves no gap: title 3 moves up to the second holder. Seven titles remain for
    // six holders, so the last one, 8, gets none.
    const int expected[] = {1, 3, 4, 5, 6, 7};
    for (int k = 1; k <= 6; ++k) {
        UI* holder = page->findUI("chehao" + std::to_string(k));
        ASSERT_NE(holder, nullptr);
        // The holder's tag is the id of the title it shows, which lets the order be checked
        // without looking at the pictures.
        EXPECT_EQ(holder->getTag(), expected[k - 1]) << k;
        EXPECT_EQ(holder->getChildrenCount(), 1u) << k;
    }
}

TEST_F(CheckPlayerTest, GemCellsShowTheSelectedWingsGemsAndTheGemsCountInTheTotals) {
    std::string cols = R"("chibangID", "chibangName", "card_Name", "ambit_max", "baoshitest_max")";
    std::string dawn = R"(3, "Dawn", "w3.png", 500, 4)";
    std::string row = R"(4, "Dusk", "w4.png", 500, 4)";
    // Dawn gets 0 in its ten gem columns. Dusk gets gem 101 in the first and gem 102 in the other
    // nine.
    for (int k = 1; k <= 10; ++k) {
        cols += ", \"baoshi" + std::to_string(k) + "\"";
        dawn += ", 0";
        row += k == 1 ? ", 101" : ", 102";
    }
    writeGroup(R"({"group": "chibang", "tables": [{"name": "chibang", "columns": [)" + cols +
               R"(], "rows": [[)" + dawn + "], [" + row + "]]}]}");
    // Reads the table again to replace the rows from SetUp, which had no gem columns. This comes
    // before the answer is handled, as the totals are worked out from these rows.
    CChibangCfg::instance()->init("chibang");
    // A gem has one row per level, and the rows for level 0 matter too: the cell of a gem still at
    // level 0 is expected to show an icon.
    writeGroup(
        R"({"group": "gem", "tables": [{"name": "gem", "columns": ["gemID", "gemLevel", "pointFactor", "gem_icon"],
        "rows": [[101, 0, 0, "g1.png"], [101, 2, 5, "g1.png"], [102, 0, 0, "g2.png"], [102, 1, 1, "g2.png"]]}]})");
    CGemCfg::instance()->init("gem");
    writeGroup(
        R"({"group": "gemlevel", "tables": [{"name": "gemlevel", "columns": ["equipAllLevel", "baseMax_HP"],
        "rows": [[0, 3], [1, 4]]}]})");
    CGemLevelCfg::instance()->init("gemlevel");

    pk::RequestLookPlayer_Result r = answer();
    // Position 2 is Dusk. Its gem 1 is at level 2 and gems 6-10 at level 1, while gems 2-5 keep
    // the 0 from answer().
    r.wings[2].gem1Level = 2;
    r.wings[2].gem6Level = r.wings[2].gem7Level = r.wings[2].gem8Level = r.wings[2].gem9Level =
        r.wings[2].gem10Level = 1;
    pk::OnRequestLookPlayer_Result(&r);
    ui()->setPanelLabel(3);
    // Levels 9 and 7, gems 5 + 5 x 1; life 60 and 50, the lowest gem levels 0/1 and 0/0.
    EXPECT_EQ(ui()->getWingFightTotal(), 7 + 9 + 5 + 5);
    // The lowest level is taken separately for gems 1-5 and 6-10. Dusk has 0 and 1, worth 3 + 4
    // life, and Dawn has 0 and 0, worth 3 + 3. With 50 + 60 from the wing levels that makes 123.
    EXPECT_EQ(ui()->getWingHpTotal(), 50 + 60 + 3 + 4 + 3 + 3);
    UI* page = ui()->getWingPage();
    UI* first = page->findUI("bs1");
    // A gem above level 0 shows its level and has no shadow. Gem 2, at level 0, keeps its icon but
    // gets a shadow and no number.
    EXPECT_EQ(first->getText(), "<C=0,255,0>2</C>");
    EXPECT_NE(first->findUI("icon"), nullptr);
    EXPECT_EQ(first->findUI("shadow"), nullptr);
    UI* empty = page->findUI("bs2");
    EXPECT_EQ(empty->getText(), "");
    EXPECT_NE(empty->findUI("icon"), nullptr);
    EXPECT_NE(empty->findUI("shadow"), nullptr);
    // The first wing has no gem ids: its cells are emptied.
    onClickWing(nullptr, reinterpret_cast<void*>(0L));
    // The same cells serve whichever wing is selected, so choosing a wing without gems has to
    // remove the icon and text left by the previous one.
    EXPECT_EQ(first->findUI("icon"), nullptr);
    EXPECT_EQ(first->getText(), "");
}

TEST_F(CheckPlayerTest, OnlyTenWornPiecesMakeTheSuitGlowAndTheVipMarkNeedsALevel) {
    std::string rows;
    // Ten items, 800 to 809, whose detailedType runs from 0 to 9, so that each fills a slot of its
    // own. The comma goes before every row but the first, which keeps the JSON valid.
    for (int n = 0; n < 10; ++n)
        rows += (n ? ", [" : "[") + std::to_string(800 + n) + ", \"E\", 15, " + std::to_string(n) + ", " +
                std::to_string(800 + n) + ", 5, 0, 1]";
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "iconPath", "quality", "suitid", "UseSpriteID"],
        "rows": [)" +
               rows + "]}]}");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    // Ten comes before nine because the window is reused: the second round also checks that a glow
    // and a VIP mark already shown are taken away again.
    for (int pieces : {10, 9}) {
        SCOPED_TRACE(pieces);
        pk::RequestLookPlayer_Result r = answer();
        // The four pieces of answer() are removed so that the count worn is exactly the number
        // under test.
        r.equips.clear();
        for (int n = 0; n < pieces; ++n) r.equips.push_back(item(9500 + n, 800 + n));
        r.baseInfo.vipLevel = pieces == 10 ? 3 : 0;
        pk::OnRequestLookPlayer_Result(&r);
        UI* suit = ui()->getPlayerPage()->findUI("Player2");
        // The glow is tested by whether the widget exists, whereas the VIP mark is part of the
        // page and is tested by its visibility.
        EXPECT_EQ(suit->findUI("item11") != nullptr, pieces == 10);
        UI* vip = ui()->getPlayerPage()->findUI("Vip");
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(vip->isVisible(), pieces == 10);
    }
}

TEST_F(CheckPlayerTest, ACellTapShowsItsItemInTheTooltipWithTheSuitWhereItHasOne) {
    pk::RequestLookPlayer_Result r = answer();
    pk::OnRequestLookPlayer_Result(&r);
    UI* page = ui()->getPlayerPage();
    EquipmentTipsShowZOR* tips = EquipmentTipsShowZOR::Instance();
    tips->init();
    struct Case {
        const char* cell;
        unsigned slot;
        bool suit;
    } cases[] = {{"GridBase1", 0, false}, {"GridBase3", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        UI* cell = page->findUI(c.cell);
        EventFunData* e = cell->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(e && e->fun);
        e->fun(cell, e->data);
        const ClientItem* shown = c.suit ? tips->getCurrentSuitClientItem() : tips->getCurrentClientItem();
        // The pointers are compared, so the tooltip has to refer to the window's own item object
        // and not to a copy of it.
        EXPECT_EQ(shown, ui()->getClientItemData(0, c.slot));
    }
    // An empty cell closes the item tooltip and shows nothing.
    UI* empty = page->findUI("GridBase2");
    empty->getUIEvent(TEventType_TouchEnded)->fun(empty, empty->getUIEvent(TEventType_TouchEnded)->data);
    // The tooltip is a shared instance that lives on after this test, so it is taken down here,
    // before TearDown releases the window whose items it was given.
    tips->Unint();
}

}  // namespace

// For -1 to -3 the text number is 741 minus the result, so -2 gives 743. Codes outside that range,
// including 0 and 1, must add no tip.
TEST_F(CheckPlayerTest, ARefusedInspectionTipsItsReasonOnly) {
    const struct {
        int8_t result;
        std::vector<std::string> tips;
    } cases[] = {{-1, {"T742"}}, {-2, {"T743"}}, {-3, {"T744"}}, {-4, {}}, {0, {}}, {1, {}}};
    for (const auto& c : cases) {
        // Empties the queue in each round; otherwise a reason from the round before would be
        // counted again.
        clearTips();
        pk::RequestLookPlayerFailed_Result m;
        m.result = c.result;
        pk::OnRequestLookPlayerFailed_Result(&m);
        // The cast prints the code as a number in a failure message, since an int8_t would be
        // streamed as a character.
        EXPECT_EQ(tips(), c.tips) << int(c.result);
    }
}
