// The companion window's pages: the overview's attributes, bars and doll, the interaction
// page's stars and material cell, the rename rule, rest and the automatic return, the worn
// equipment and its put-on effect, and the position levels' replies.

#include <gtest/gtest.h>

#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIScrollView.h"
#include "ZorUIEnv.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "common/base/StringUtil.h"
#include "game/Item/ClientItem.h"
#include "game/Task/TaskMgr.h"
#include "gameui/ZORUI/ZORGiftBag.h"

namespace {

// The tests put data into the window or into the CHeroPet singleton, redraw a page and read its
// widgets. Changing the model does not redraw by itself in most of them, so an Update call usually
// stands between the two steps.
class ZorPagesTest : public zoruitest::ZorUITest {
protected:
    // Builds the server's property answer in the order given, which matters because a type may
    // occur twice. The kind is sent as a signed byte, so it has to stay within -128 to 127.
    static pk::GS2U_PetPropertyResult properties(const std::vector<std::pair<int, int>>& list) {
        pk::GS2U_PetPropertyResult msg;
        for (const auto& [kind, value] : list) {
            pk::CharPropertyData p{};
            p.kind = static_cast<int8_t>(kind);
            p.value = value;
            msg.properties.push_back(p);
        }
        return msg;
    }
    // Counts direct children only and passes over nodes that are not UI widgets. The redraw tests
    // use it to see that an icon was replaced and not added a second time.
    static int childrenNamed(UI* parent, const std::string& name) {
        int n = 0;
        for (eng::Node* child : parent->getChildren())
            if (auto* w = dynamic_cast<UI*>(child); w && w->getName() == name) ++n;
        return n;
    }
};

TEST_F(ZorPagesTest, AttributesShowTheFirstValueOfTheirTypeAndZeroWithoutOne) {
    // Type 28 comes twice, first with 120 and then with 5, and the first one has to win. The -3
    // checks that a negative value keeps its sign.
    pk::GS2U_PetPropertyResult msg = properties({{28, 120}, {6, 900}, {28, 5}, {15, -3}});
    window->updatePetData(&msg);
    UI* page = window->getPage(ZOR_PAGE_QUANLAN);
    struct Case {
        const char* label;
        const char* shows;
    } cases[] = {{"LLGJ2", "120"}, {"Atk1", "900"}, {"POWDEF2", "-3"}, {"LLFY2", "0"}, {"Adef", "0"}};
    for (const Case& c : cases) EXPECT_EQ(text(page, c.label), c.shows) << c.label;
    EXPECT_EQ(window->getPropertyValueByType(28), 120);
    // A type the answer lacks reads as 0, so a caller cannot tell it from a type whose value is 0.
    EXPECT_EQ(window->getPropertyValueByType(99), 0);
    // Clearing leaves the labels empty, which differs from the "0" of a missing type.
    window->clearQuanLan();
    EXPECT_EQ(text(page, "LLGJ2"), "");
}

TEST_F(ZorPagesTest, TheOverviewDrawsTheFightingCompanionsBars) {
    struct Case {
        int life, maxLife;
        float share;
        // Values from ten thousand up are shortened: 25000 / 10000 gives 2.5w, while 500 stays as
        // it is. A maximum of 0 must give an empty bar instead of a division by zero.
        const char* text;
    } cases[] = {{500, 1000, 0.5f, "500 / 1000"},
                 {25000, 30000, 25000.f / 30000.f, "2.5w / 3.0w"},
                 {10, 0, 0.f, "10 / 0"}};
    UI* page = window->getPage(ZOR_PAGE_QUANLAN);
    UI* bar = page->findUI("Slot_HP1");
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        roster({zoruitest::card(11, 20, 1)}, c.life, c.maxLife);
        window->Update_QuanLian_Page();
        ASSERT_NE(bar->getClip(), nullptr);
        // The bar is drawn by clipping: its own width stays and the clip covers the share of it,
        // so 500 of 1000 leaves half the width visible.
        EXPECT_NEAR(bar->getClip()->size.width, c.share * bar->getWidth(), 0.01f) << c.life;
        EXPECT_EQ(text(page, "HpNum"), c.text);
    }
    EXPECT_EQ(text(page, "HP"), "30");
    EXPECT_EQ(text(page, "EN"), "120");
}

// The companion's chosen name is shown as typed on the overview, inside its quality colour when
// the quality has a row.
TEST_F(ZorPagesTest, TheCompanionsNameIsShownAsTypedOnTheOverview) {
    const std::string name = "<C=255,0,0>Ria";
    const std::string shown = StringUtil::escapeRichText(name);
    // Guards the test itself: if escaping left this name unchanged, the checks below could not
    // tell an escaped name from a raw one.
    ASSERT_NE(shown, name);
    struct Case {
        const char* rows;
        std::string text;
    } cases[] = {{"", shown}, {"[1, 9]", "<O=9>" + shown + "</O>"}};
    UI* page = window->getPage(ZOR_PAGE_QUANLAN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // The row text is pasted into the JSON between the brackets; the empty string of the first
        // case gives a valid table with no rows.
        writeGroup(std::string(R"({"group": "petqualityobtain", "tables": [{"name": "petqualityobtain",
            "columns": ["Pet_Quality", "Pet_Name_color"], "rows": [)") +
                   c.rows + "]}]}");
        PetQualityObtCfg::instance()->init("petqualityobtain");
        roster({zoruitest::card(11, 20, 1)}, 500, 1000, name);
        window->Update_QuanLian_Page();
        EXPECT_EQ(text(page, "Pet_Name"), c.text);
    }
    writeGroup(R"({"group": "petqualityobtain", "tables": []})");
    PetQualityObtCfg::instance()->init("petqualityobtain");
}

TEST_F(ZorPagesTest, TheFightingCompanionOutShowsRestAndAnyOtherShowsFight) {
    roster({zoruitest::card(11, 20, 1)});
    UI* page = window->getPage(ZOR_PAGE_QUANLAN);
    window->Update_QuanLian_Page();
    EXPECT_TRUE(shown(page, "itembuttontwo1"));
    EXPECT_FALSE(shown(page, "itembuttontwo3"));
    // Result 1 for card 11 marks the fighting companion as out in the world. The buttons swap only
    // after the next drawing.
    CHeroPet::instance()->onPetOutFight_Result(1, 11);
    window->Update_QuanLian_Page();
    EXPECT_FALSE(shown(page, "itembuttontwo1"));
    EXPECT_TRUE(shown(page, "itembuttontwo3"));
}

TEST_F(ZorPagesTest, RestIsSentOnlyForTheCompanionOutInTheWorld) {
    connect();
    roster({zoruitest::card(11, 20, 1)});
    window->onXiuXiBtn();
    // Card 11 fights but is not out yet, so the press must send nothing.
    EXPECT_TRUE(settledOf(pk::msgid::PetTakeRest).empty());
    CHeroPet::instance()->onPetOutFight_Result(1, 11);
    window->onXiuXiBtn();
    auto rest = sentOf(pk::msgid::PetTakeRest, 1);
    ASSERT_EQ(rest.size(), 1u);
    // The message starts with the card's own id as 64 bits: 11, not the companion id 20.
    EXPECT_EQ(zoruitest::readLE<int64_t>(rest[0].body, 0), 11);
}

TEST_F(ZorPagesTest, TheAutomaticReturnChangesOnlyWithTheServersAnswer) {
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "iconPath"], "rows": [[1255, "Doll", 1, 12]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    connect();
    roster({zoruitest::card(11, 20, 1)});
    window->Update_QuanLian_Page();  // the first drawing has taken the record's value (off)
    // Pressed twice before any answer. Each press asks for the opposite of the value the window
    // holds, and only the answer changes that value, so both ask for 1. A press that flipped it at
    // once would make the second ask for 0.
    window->onSetUseTSWWBtn();
    window->onSetUseTSWWBtn();
    auto asks = sentOf(pk::msgid::ChangePetComebackModel, 2);
    ASSERT_EQ(asks.size(), 2u);
    // The wanted state is the single byte after the 8-byte card id.
    for (const auto& f : asks) EXPECT_EQ(zoruitest::readLE<int8_t>(f.body, 8), 1);
    EXPECT_FALSE(window->getPetComebackAuto());
    pk::ChangePetComebackModel answer{};
    answer.petId = 11;
    answer.autoComeback = 1;
    window->OnChangePetComebackModel(&answer);
    EXPECT_TRUE(window->getPetComebackAuto());
    // The answer makes the window ask for the properties once, and that reply brings the redraw.
    EXPECT_EQ(sentOf(pk::msgid::U2GS_QueryPetProperty, 1).size(), 1u);
    // The mark follows with the properties' answer, which redraws the overview.
    EXPECT_FALSE(shown(window->getPage(ZOR_PAGE_QUANLAN), "dot21"));
    // A reply without a single property is enough, since only the redraw it causes matters here.
    pk::GS2U_PetPropertyResult properties;
    window->updatePetData(&properties);
    EXPECT_TRUE(shown(window->getPage(ZOR_PAGE_QUANLAN), "dot21"));
    window->onSetUseTSWWBtn();
    // The list still holds the two earlier requests, so the new one is the third. It asks for 0
    // because the window's value is now 1.
    auto off = sentOf(pk::msgid::ChangePetComebackModel, 3);
    ASSERT_EQ(off.size(), 3u);
    EXPECT_EQ(zoruitest::readLE<int8_t>(off[2].body, 8), 0);
}

TEST_F(ZorPagesTest, TheFirstDrawingTakesTheRecordsAutomaticReturnAndLaterOnesKeepTheWindows) {
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "iconPath"], "rows": [[1255, "Doll", 1, 12]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    // The record is built by hand here so that it can carry the automatic return switched on.
    pk::PetProperty msg{};
    msg.level = 30;
    msg.name = "Fox";
    msg.autoComeback = 1;
    msg.pets = {zoruitest::card(11, 20, 1)};
    CHeroPet::instance()->onPlayerAllPetInfo(msg);
    UI* page = window->getPage(ZOR_PAGE_QUANLAN);
    window->Update_QuanLian_Page();
    EXPECT_TRUE(window->getPetComebackAuto());
    EXPECT_TRUE(shown(page, "dot21"));
    // The switch's answer wins over the record on every later drawing.
    pk::ChangePetComebackModel answer{};
    answer.petId = 11;
    answer.autoComeback = 0;
    // The record still says 1 after this answer. A later drawing that took the value from it again
    // would bring the mark back.
    window->OnChangePetComebackModel(&answer);
    window->Update_QuanLian_Page();
    EXPECT_FALSE(window->getPetComebackAuto());
    EXPECT_FALSE(shown(page, "dot21"));
}

TEST_F(ZorPagesTest, WithoutTasksTheInteractionPageShowsItsStandInTextsAndNoTaskButtons) {
    // The task manager is a singleton; emptying it makes sure that no gift or hunting task from
    // elsewhere reaches the page.
    CTaskMgr::instance()->Uninit();
    UI* page = window->getPage(ZOR_PAGE_HUDONG);
    // Without a fighting companion nothing is drawn.
    window->Update_HuDong_Page();
    EXPECT_EQ(text(page, "null34"), "");
    // From here on a companion fights, so the next drawing fills the page that stayed empty above.
    roster({zoruitest::card(11, 20, 1)});
    window->Update_HuDong_Page();
    EXPECT_EQ(text(page, "null34"), "120 / 200");
    EXPECT_EQ(text(page, "null37"), "0 / 0");
    EXPECT_EQ(text(page, "null38"), "0 / 0");
    for (const char* name : {"button_12", "button_16", "button_133", "button_13", "button_14", "button_15",
                             "button_17", "button_188", "tishi1", "tishi4"})
        EXPECT_FALSE(shown(page, name)) << name;
    for (const char* list : {"null13", "null14"}) {
        UI* w = page->findUI(list);
        ASSERT_NE(w, nullptr);
        // One stand-in text per list, also after a second drawing.
        window->Update_HuDong_Page();
        EXPECT_EQ(w->getChildrenCount(), 1u) << list;
    }
    // Clearing takes away the text that the drawing wrote, back to the state before the first one.
    window->clearHuDong();
    EXPECT_EQ(text(page, "null34"), "");
}

TEST_F(ZorPagesTest, GivingWithNothingChosenSaysSoOnlyWhileTheWindowIsOpen) {
    connect();
    roster({zoruitest::card(11, 20, 1)});
    // The gift bag is a singleton too, so its choice is reset first and does not depend on an
    // earlier test.
    CZORGiftBag::instance()->ClickItemSet(0);
    clearTips();
    // The same call is made with the window closed and then open; only the second may tell the
    // player that nothing is chosen.
    OnPutDownItem_ZOR_HD(nullptr, nullptr);
    EXPECT_TRUE(tips().empty());
    window->open();
    OnPutDownItem_ZOR_HD(nullptr, nullptr);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T1614"}));
    // Neither call may reach the server without a chosen gift, connected or not.
    EXPECT_TRUE(settledOf(pk::msgid::U2GS_PetGift).empty());
}

// The length is counted in GBK bytes and must be 4 to 12; 1 accepts, -1 is too long, -2 too short
// and -3 a character that is not allowed. Six CJK characters take 18 bytes in UTF-8 but 12 in GBK,
// so counting the raw string would refuse them.
TEST_F(ZorPagesTest, CompanionNamesFollowTheGameNameRule) {
    struct Case {
        const char* name;
        int result;
    } cases[] = {
        {"\xe7\x8b\x90\xe7\x8b\xb8", 1},  // two CJK: 4 GBK bytes
        {"\xe7\x8b\x90\xe7\x8b\xb8\xe7\x8b\x90\xe7\x8b\xb8\xe7\x8b\x90\xe7\x8b\xb8", 1},  // six: 12
        {"\xe7\x8b\x90", -2},                                                             // one: 2 bytes
        {"abc", -2},
        {"abcd", 1},
        {"abcdefghijkl", 1},
        {"abcdefghijklm", -1},
        {"Fox.", -3},
        {"Fo x", -3},
        {"a@bcd", -3},
        {"", -2},
    };
    for (const Case& c : cases) EXPECT_EQ(ZORUI::checkPetName(c.name), c.result) << c.name;
}

TEST_F(ZorPagesTest, RenamingNeedsARenameCard) {
    clearTips();
    window->openChangeName();
    EXPECT_EQ(tips(), (std::vector<std::string>{"T1575"}));
    // The popup exists even while it is hidden, so its visibility can be asked without opening it
    // first.
    EXPECT_FALSE(window->getRenamePopup()->isVisible());
}

TEST_F(ZorPagesTest, StarsShowUpToTheGradeAndTaskPhasesFollowTheRefreshCounter) {
    UI* page = window->getPage(ZOR_PAGE_HUDONG);
    ASSERT_NE(page, nullptr);
    // Each pair is a grade and the stars it should light. Grades are held within 0 to 9: -2 lights
    // none and 12 lights nine.
    const std::pair<int, int> grades[] = {{3, 3}, {0, 0}, {-2, 0}, {9, 9}, {12, 9}};
    for (const auto& [grade, count] : grades) {
        window->showJN_LW_Starts(grade);
        // The second row gets the rest of the nine, so grade 3 lights three stars in one row and
        // six in the other. A mix-up between the two rows would show at once.
        window->showJN_RW_Starts(9 - count);
        int gift = 0, kill = 0;
        for (int k = 1; k <= 9; ++k) {
            gift += shown(page, ("Tittle_star" + std::to_string(k)).c_str());
            // The second row's names put a 1 before the number, so its stars are Tittle_star11 to
            // Tittle_star19 and do not clash with Tittle_star1 to Tittle_star9.
            kill += shown(page, ("Tittle_star1" + std::to_string(k)).c_str());
        }
        EXPECT_EQ(gift, count) << grade;
        EXPECT_EQ(kill, 9 - count) << grade;
        if (count > 0) {
            EXPECT_TRUE(shown(page, "Tittle_star1")) << grade;
        }
    }
    // The pairs sit at the edges of the phases: up to 0 there is none (-1), 1 to 3 is phase 1, 4
    // to 10 is phase 2 and 11 starts phase 3.
    const std::pair<int, int> phases[] = {{-1, -1}, {0, -1}, {1, 1}, {3, 1}, {4, 2}, {10, 2}, {11, 3}};
    for (const auto& [counter, phase] : phases) EXPECT_EQ(ZORUI::taskPhase(counter), phase) << counter;
}

TEST_F(ZorPagesTest, AMaterialRedrawReplacesItsIconAndColoursTheCount) {
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "iconPath"], "rows": [[7011, "Stone", 1, 11]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    UI* page = window->getPage(ZOR_PAGE_HUDONG);
    UI* grid = page->findUI("GridBase1");
    UI* count = page->findUI("null32");
    ASSERT_NE(grid, nullptr);
    // Three drawings into the same cell must leave one icon; each one has to take away the icon of
    // the one before.
    for (int i = 0; i < 3; ++i) window->showItemInfo(7011, 5, grid, count);
    EXPECT_EQ(childrenNamed(grid, "materialIcon"), 1);
    // The hero holds none of the item, so 0 of 5 is red. With 0 needed, as below, the same holding
    // is enough and turns green.
    EXPECT_EQ(count->getText(), "<C=255,0,0>0 / 5</C>");
    window->showItemInfo(7011, 0, grid, count);
    EXPECT_EQ(count->getText(), "<C=0,255,0>0 / 0</C>");
    // An item the table lacks still gets its count, no icon.
    grid->removeAllChildrenWithCleanup(true);
    window->showItemInfo(9999, 2, grid, count);
    EXPECT_EQ(childrenNamed(grid, "materialIcon"), 0);
    EXPECT_EQ(count->getText(), "<C=255,0,0>0 / 2</C>");
}

TEST_F(ZorPagesTest, WornEquipmentKeepsOneCopyPerSlot) {
    // The detailedType column is the slot: both collars go to slot 2 and the bell to slot 4.
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "iconPath"],
        "rows": [[3001, "Collar", 16, 2, 1], [3002, "Better collar", 16, 2, 2], [3003, "Bell", 16, 4, 3]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    ClientItem a, b, c;
    a.getServerItem().item_data_id = 3001;
    b.getServerItem().item_data_id = 3002;
    c.getServerItem().item_data_id = 3003;
    window->setEquip(&a);
    window->setEquip(&c);
    ClientItem* slot2 = window->get_ZOR_Equip_by_Type(2);
    ASSERT_NE(slot2, nullptr);
    EXPECT_EQ(slot2->getServerItem().item_data_id, 3001);
    // The better collar shares slot 2 with the first one and must take its place.
    window->setEquip(&b);
    EXPECT_EQ(window->get_ZOR_Equip_by_Type(2)->getServerItem().item_data_id, 3002);
    // Taking off the second collar empties slot 2 and leaves slot 4 alone.
    window->delEquip(&b);
    EXPECT_EQ(window->get_ZOR_Equip_by_Type(2), nullptr);
    EXPECT_NE(window->get_ZOR_Equip_by_Type(4), nullptr);
    // Both calls accept null and must leave the worn items as they are; the bell is still drawn
    // below.
    window->setEquip(nullptr);
    window->delEquip(nullptr);
    // Two redraws leave one icon per worn cell.
    roster({zoruitest::card(11, 20, 1)});
    window->Update_QuanLian_Page();
    window->Update_QuanLian_Page();
    // Slots count from 0 and cells from 1, so the bell of slot 4 is drawn in GridBase5.
    UI* cell = window->getPage(ZOR_PAGE_QUANLAN)->findUI("GridBase5");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(childrenNamed(cell, "Icon"), 1);
}

TEST_F(ZorPagesTest, ThePutOnEffectEndsOnTheFirstVisibleFrameAfterItsTime) {
    // The equipment slots are 0 to 5. A number just outside either end starts nothing and leaves
    // the duration at 0.
    for (int slot : {-1, 6}) {
        window->SetSFXPutOnEquip(slot);
        EXPECT_FLOAT_EQ(window->getPutOnDuration(), 0.f) << slot;
    }
    UI* page = window->getPage(ZOR_PAGE_QUANLAN);
    UI* cell = page->findUI("GridBase6");
    ASSERT_NE(cell, nullptr);
    // Slot 5 is the last valid one and plays in GridBase6.
    window->SetSFXPutOnEquip(5);
    const float duration = window->getPutOnDuration();
    ASSERT_GT(duration, 0.f);
    EXPECT_EQ(childrenNamed(cell, "ItemAnim"), 1);
    // With the cell hidden, the time runs out without the effect being removed. Once the cell
    // shows, an update with no time passed must be enough to end it.
    cell->setVisible(false);
    window->UpdatePutOn(duration + 1.f);
    // Hidden: the effect waits for its cell to show.
    EXPECT_EQ(childrenNamed(cell, "ItemAnim"), 1);
    cell->setVisible(true);
    window->UpdatePutOn(0.f);
    EXPECT_EQ(childrenNamed(cell, "ItemAnim"), 0);
    EXPECT_FLOAT_EQ(window->getPutOnDuration(), 0.f);
}

TEST_F(ZorPagesTest, ShowingThePositionPageChoosesPositionTwoUnlessItsRowAsksForMore) {
    window->open();
    CZORPosLevel* page = CZORPosLevel::instance();
    ASSERT_NE(page->getPage(), nullptr);
    // The mark on position 2 tells whether the page chose it when it was shown.
    UI* mark = page->getPage()->findUI("ItemSelect2");
    ASSERT_NE(mark, nullptr);
    // Without an opening row for position 2 nothing holds it back.
    window->switchPage(ZOR_PAGE_POSLEVEL);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(CZORPosLevelPosInfo::object().getSelectPos(), 2);
    // Leaving the page takes the mark away, so the next visit starts without one and a visible
    // mark could only come from a new choice.
    window->switchPage(ZOR_PAGE_QUANLAN);
    EXPECT_FALSE(mark->isVisible());
    // Position 2 now asks for level 60. The hero at 40 does not reach it, so showing the page must
    // not choose it.
    writeGroup(R"({"group": "petcombine", "tables": [{"name": "petcombine",
        "columns": ["setnum", "level", "level_card"], "rows": [[2, 60, 0]]}]})");
    ASSERT_TRUE(CPetCombineCfg::instance()->init("petcombine"));
    window->switchPage(ZOR_PAGE_POSLEVEL);  // the hero is level 40
    EXPECT_FALSE(mark->isVisible());
    // Empties the table again, because the row would otherwise hold back position 2 in later
    // tests.
    writeGroup(R"({"group": "petcombine", "tables": []})");
    CPetCombineCfg::instance()->init("petcombine");
}

// The companion's chosen name is shown as typed on its card of the position page.
TEST_F(ZorPagesTest, TheCompanionsNameIsShownAsTypedOnItsPositionCard) {
    const std::string name = "<C=255,0,0>Ria";
    ASSERT_NE(StringUtil::escapeRichText(name), name);
    // The card on the position page draws on three tables, so each gets one row that fits
    // companion 20 or position 2. The position opens at level 1, which the hero has reached.
    writeGroup(R"({"group": "petinitial", "tables": [{"name": "petinitial",
        "columns": ["petID", "petName", "petStyle", "card_Name"], "rows": [[20, "Fox", 1, "c20.png"]]}]})");
    writeGroup(R"({"group": "petambit", "tables": [{"name": "petambit",
        "columns": ["petID", "ambit_Level", "pointFactor"], "rows": [[20, 101, 1500]]}]})");
    writeGroup(R"({"group": "petcombine", "tables": [{"name": "petcombine",
        "columns": ["setnum", "level", "level_card"], "rows": [[2, 1, 0]]}]})");
    ASSERT_TRUE(PetInitialCfg::instance()->init("petinitial"));
    ASSERT_TRUE(PetAmbitCfg::instance()->init("petambit"));
    ASSERT_TRUE(CPetCombineCfg::instance()->init("petcombine"));
    // The third value of the card places it at position 2, whose slot on the page is car2.
    roster({zoruitest::card(11, 20, 2)}, 500, 1000, name);
    window->open();
    window->switchPage(ZOR_PAGE_POSLEVEL);
    CZORPosLevel::instance()->UpdateInfo();
    UI* page = CZORPosLevel::instance()->getPage();
    ASSERT_NE(page, nullptr);
    UI* slot = page->findUI("car2");
    ASSERT_NE(slot, nullptr);
    UI* card = nullptr;
    // The card is a child of the slot and is found by its layout's name; children that are not UI
    // widgets are passed over.
    for (eng::Node* n : slot->getChildren())
        if (UI* u = dynamic_cast<UI*>(n); u && u->getName() == "ZOR_BSList.ui") card = u;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(text(card, "Name"), StringUtil::escapeRichText(name));
    // All three groups are emptied and loaded again, since their singletons would carry the rows
    // into the next test.
    for (const char* g : {"petinitial", "petambit", "petcombine"})
        writeGroup(std::string(R"({"group": ")") + g + R"(", "tables": []})");
    PetInitialCfg::instance()->init("petinitial");
    PetAmbitCfg::instance()->init("petambit");
    CPetCombineCfg::instance()->init("petcombine");
}

TEST_F(ZorPagesTest, PositionLevelsAndTheLevelUpReplies) {
    // The reply lists positions 3 and 5 only. The positions it leaves out, such as 2 and 7, must
    // read as level 0.
    pk::GS2U_PetLocationInfo info;
    info.locations.push_back(pk::petLocationInfo{3, 19});
    info.locations.push_back(pk::petLocationInfo{5, 40});
    pk::OnGS2U_PetLocationInfo(&info);
    struct Level {
        int position, level;
    } levels[] = {{3, 19}, {5, 40}, {2, 0}, {7, 0}};
    for (const Level& l : levels) EXPECT_EQ(CZORPosLevelGS2UData::instance()->GetLevel(l.position), l.level);
    struct Reply {
        int result;
        const char* tip;
    } replies[] = {{1, "T3045"}, {-1, "T3046"}, {-2, "T3047"}, {-3, "T3048"}, {7, "Message:7"}};
    for (const Reply& r : replies) {
        // Cleared for each reply so that the first tip is the one this reply caused.
        clearTips();
        pk::GS2U_UpPetLocalTips msg{};
        msg.result = r.result;
        pk::OnGS2U_UpPetLocalTips(&msg);
        ASSERT_FALSE(tips().empty()) << r.result;
        EXPECT_EQ(tips().front(), r.tip) << r.result;
    }
}

}  // namespace
