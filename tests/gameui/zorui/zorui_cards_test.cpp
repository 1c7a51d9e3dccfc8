// The companion window's card pages: the change page drawn for the chosen card, and the
// equipment-card page's positions and the bonus totals of positions 2 to 7.

#include <gtest/gtest.h>

#include "ZorUIEnv.h"
#include "common/PetCfg.h"
#include "common/SkillCfg.h"
#include "protocol/player.h"

namespace {

// Each test starts with three small config tables in place and goes through the same path:
// roster() fills the companion data, a page is drawn, and the test reads the widgets' texts and
// visibility back. A card is given as its own id, its companion's id, its position and its ambit
// level; position 1 is the fighting one and 0 means not placed.
class ZorCardsTest : public zoruitest::ZorUITest {
protected:
    void SetUp() override {
        ZorUITest::SetUp();
        writeGroup(R"({"group": "petinitial", "tables": [{"name": "petinitial",
            "columns": ["petID", "petName", "petStyle", "showAmbit", "model_ID"],
            "rows": [[20, "Fox", 1, 305, 1], [21, "Owl", 2, 400, 1], [22, "Cat", 3, 400, 1]]}]})");
        ASSERT_TRUE(PetInitialCfg::instance()->init("petinitial"));
        // Fox's values run from 10 to 17 without a repeat, so a label that reads the wrong column
        // shows a wrong number. Owl's 999 leaves a fraction once a rate is applied to it.
        writeGroup(R"({"group": "petambit", "tables": [{"name": "petambit",
            "columns": ["petID", "ambit_Level", "atk", "mAtk", "def", "mDef", "hp", "criticalValue", "tenacity", "pointFactor"],
            "rows": [[20, 305, 10, 11, 12, 13, 14, 15, 16, 17], [21, 300, 999, 0, 0, 0, 0, 0, 0, 0],
                     [22, 101, 1000, 0, 0, 0, 5000, 0, 0, 0]]}]})");
        ASSERT_TRUE(PetAmbitCfg::instance()->init("petambit"));
        // Rates are ten-thousandths; positions 4 needs hero level 50, the others 10.
        writeGroup(R"({"group": "petcombine", "tables": [{"name": "petcombine",
            "columns": ["setnum", "level", "level_card", "atk", "hp", "text", "textall"],
            "rows": [[1, 1, 0, 0, 0, 0, 0], [2, 10, 0, 1000, 0, 1, 1], [3, 10, 0, 1000, 500, 2, 2],
                     [4, 50, 0, 1000, 0, 3, 3], [5, 10, 0, 0, 0, 4, 4], [6, 10, 0, 0, 0, 5, 5], [7, 10, 0, 0, 0, 6, 6]]}]})");
        ASSERT_TRUE(CPetCombineCfg::instance()->init("petcombine"));
    }
    // The config singletons outlive a test, so every group is rewritten without tables and loaded
    // again; otherwise these rows would still be there for the next test. This comes before the
    // base TearDown because it still uses writeGroup.
    void TearDown() override {
        for (const char* group : {"petinitial", "petambit", "petcombine"}) {
            writeGroup(std::string(R"({"group": ")") + group + R"(", "tables": []})");
        }
        PetInitialCfg::instance()->init("petinitial");
        PetAmbitCfg::instance()->init("petambit");
        CPetCombineCfg::instance()->init("petcombine");
        ZorUITest::TearDown();
    }
};

TEST_F(ZorCardsTest, TheChangePageShowsTheChosenCardAndHidesTheChangeForTheFightingOne) {
    connect();
    roster({zoruitest::card(11, 20, 1, 305), zoruitest::card(12, 21, 0, 300)});
    window->open();
    window->switchPage(ZOR_PAGE_CHANGE);
    UI* page = window->getPage(ZOR_PAGE_CHANGE);
    // Nothing chosen: the fighting companion is.
    EXPECT_EQ(window->getSelectPetID(), 20);
    EXPECT_EQ(text(page, "ZOR_Name"), "Fox");
    // The change button has no use on Fox, who is already fighting; it comes back below when Owl
    // is chosen.
    EXPECT_FALSE(shown(page, "button_31"));
    EXPECT_TRUE(shown(page, "null2"));  // ambit 305 has reached showAmbit 305
    EXPECT_FALSE(shown(page, "uplevel"));
    EXPECT_EQ(text(page, "WG"), "10");
    EXPECT_EQ(text(page, "Fight"), "17");
    // The tag carries the companion's id 20, not the card's own id 11.
    EXPECT_EQ(page->findUI("zh_button11")->getTag(), 20);
    EXPECT_EQ(window->getCardCells().size(), 2u);

    window->selectCard(21);
    EXPECT_EQ(text(page, "ZOR_Name"), "Owl");
    EXPECT_TRUE(shown(page, "button_31"));
    EXPECT_TRUE(shown(page, "uplevel"));
    EXPECT_FALSE(shown(page, "null2"));
    EXPECT_EQ(text(page, "WG"), "999");
    // The same roster again refreshes the cells in place.
    const std::vector<CZORCardItem*> cells = window->getCardCells();
    window->Update_Change_Page();
    EXPECT_EQ(window->getCardCells(), cells);
    // Base skill groups of 0 leave their slots hidden.
    for (int s = 1; s <= 6; ++s) EXPECT_FALSE(shown(page, ("skill" + std::to_string(s)).c_str())) << s;
}

TEST_F(ZorCardsTest, ASkillSlotLosesItsCoverOnceTheSkillIsLearned) {
    // Replaces the fixture's table with one whose first base skill is group 50; skill 501 below
    // belongs to that group, which ties slot skill1 to it. TearDown empties the table again.
    writeGroup(R"({"group": "petinitial", "tables": [{"name": "petinitial",
        "columns": ["petID", "petName", "petStyle", "showAmbit", "model_ID", "baseSkill_ID1"],
        "rows": [[20, "Fox", 1, 305, 1, 50]]}]})");
    ASSERT_TRUE(PetInitialCfg::instance()->init("petinitial"));
    writeGroup(R"({"group": "skills", "tables": [{"name": "skill",
        "columns": ["SkillID", "SkillGroup", "ExtendLevel"], "rows": [[501, 50, 1]]}]})");
    writeGroup(R"({"group": "skill_fx", "tables": [{"name": "skill_effect",
        "columns": ["skill_id", "effect_typea"], "rows": [[0, 0]]}]})");
    ASSERT_TRUE(SkillCfg::instance()->init("skills", "skill_fx"));
    roster({zoruitest::card(11, 20, 1, 305)});
    window->open();
    window->switchPage(ZOR_PAGE_CHANGE);
    UI* icon = window->getPage(ZOR_PAGE_CHANGE)->findUI("skill1")->findUI("Fly");
    ASSERT_NE(icon, nullptr);
    UI* cover = UI::asUI(icon->getChildByTag(20));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getName(), "11");
    EXPECT_TRUE(cover->isVisible());
    // The reply names the card by its own id 11. It changes the data only, so the page has to be
    // drawn again before the cover goes; the icon pointer taken earlier is read after that redraw
    // too.
    pk::PetLearnSkill_Result learned;
    learned.result = 2;
    learned.petId = 11;
    learned.skillId = 501;
    pk::OnPetLearnSkill_Result(&learned);
    window->Update_Change_Page();
    EXPECT_EQ(icon->getChildByTag(20), nullptr);
    EXPECT_EQ(icon->getText(), "<C=0,255,0>1</C>");
}

TEST_F(ZorCardsTest, PositionsTwoToSevenAddTheirRatesOfTheCardsAttributesTruncated) {
    roster(
        {zoruitest::card(11, 20, 1, 305), zoruitest::card(12, 21, 2, 300), zoruitest::card(13, 22, 3, 101)});
    window->Update_EquipCard_Page();
    UI* page = window->getPage(ZOR_PAGE_EQUIPCARD);
    // 0.1 x 1000 + 0.1 x 999 = 199.9 attack; 0.05 x 5000 = 250 life; position 1 adds nothing.
    EXPECT_EQ(text(page, "WG"), "199");
    EXPECT_EQ(text(page, "SM"), "250");
    EXPECT_EQ(text(page, "NG"), "0");
    EXPECT_EQ(text(page, "null113"), "T3039");
    // Empty positions: the mark where the hero's level reaches the position, the requirement
    // where it does not.
    EXPECT_FALSE(shown(page, "Z_ksj4"));
    // Position 4 asks for level 50, which the hero has not reached, so the text ends with that
    // level. Position 5 asks for 10 and shows its mark instead.
    EXPECT_EQ(text(page, "knull14"), "T2686 50");
    EXPECT_TRUE(shown(page, "Z_ksj5"));
    EXPECT_EQ(text(page, "knull15"), "");
}

TEST_F(ZorCardsTest, EquipmentCardSlotsCheckTheHerosLevelAndTheCoolDownOfPositionOne) {
    struct Case {
        int position;
        float coolTime;
        const char* tip;  // null: the card list opens
    } cases[] = {{4, 0.f, "T2688"}, {1, 30.f, "T2694"}, {2, 30.f, nullptr}, {1, 0.f, nullptr}};
    for (const Case& c : cases) {
        // Tips pile up between cases, so they are cleared for the comparison to see this case's
        // alone. The cool-down stays in the window as well and is set anew each time.
        clearTips();
        window->setChangeCoolTime(c.coolTime);
        window->onClickEquipCardBtn(c.position);
        if (c.tip) {
            EXPECT_EQ(tips(), (std::vector<std::string>{c.tip})) << c.position;
        } else {
            EXPECT_TRUE(tips().empty()) << c.position;
        }
    }
}

}  // namespace
