// The card equip page: the card list of a tab page with its marks and grid, selecting a card,
// equipping and unequipping through the slots, and the answers' tips.

#include <gtest/gtest.h>

#include "MagicCardEnv.h"

namespace {

using magiccardtest::click;
using magiccardtest::readLE;
using magiccardtest::shownLayer;

constexpr int kIcon = 123321;
constexpr int kGold = 12344321;
constexpr int kCover = 123322;
constexpr int kMarker = 12345;

class CardEquipTest : public magiccardtest::MagicCardTest {
protected:
    void SetUp() override {
        MagicCardTest::SetUp();
        page = &CMagicCardEquipUI::object();
    }
    UI* build() {
        UI* root = page->getUI();
        EXPECT_NE(root, nullptr);
        return root;
    }
    UI* list() { return page->getRoot()->findUI("list"); }
    std::vector<UI*> cells() {
        std::vector<UI*> out;
        for (eng::Node* n : list()->getChildren())
            if (UI* u = UI::asUI(n)) out.push_back(u);
        return out;
    }
    UI* slot(int n) { return page->getRoot()->findUI("FrameBase" + std::to_string(n)); }
    static bool marked(UI* w) {
        UI* m = UI::asUI(w->getChildByTag(kMarker));
        return m && m->isVisible();
    }
    CMagicCardEquipUI* page = nullptr;
};

TEST_F(CardEquipTest, ATabPageListsItsCardsInRowsOfFiveAndPadsToTwenty) {
    // Page 1: a golden card, an owned card and one the player has not activated; page 2: 23 cards.
    data.add(1, 1, 10, "Ember");
    data.add(2, 2, 10, "Frost");
    data.add(3, 1, 10, "Spark");
    data.add(4, 1, 5, "Blaze");
    for (int i = 0; i < 22; ++i) data.add(100 + i, 2, 10, "Ice");
    data.own(1, 10);
    data.own(3, 2);
    build();
    std::vector<UI*> c = cells();
    ASSERT_EQ(c.size(), 20u);
    const int h = list()->getHeight();
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i]->getPositionX(), 12 + (i % 5) * 88.f) << i;
        EXPECT_EQ(c[i]->getPositionY(), h - (i / 5) * 88.f - 72 - 12) << i;
    }
    const struct {
        size_t cell;
        std::string icon;
        bool gold;
        bool cover;
    } cases[] = {{0, "Icon/ItemIcon/i1.png", true, false},
                 {1, "Icon/ItemIcon/i3.png", false, false},
                 {2, "Icon/ItemIcon/i4.png", false, true},
                 {3, "", false, false}};
    for (const auto& k : cases) {
        EXPECT_EQ(shownLayer(c[k.cell], kIcon), k.icon) << k.cell;
        EXPECT_EQ(shownLayer(c[k.cell], kGold).empty(), !k.gold) << k.cell;
        EXPECT_EQ(shownLayer(c[k.cell], kCover).empty(), !k.cover) << k.cell;
    }
    // The tab page with more than twenty cards shows them all and adds no empty cell.
    click(page->getTabArea()->findUI("ChatUI_InsertUI_PageButton2"));
    c = cells();
    ASSERT_EQ(c.size(), 23u);
    EXPECT_EQ(shownLayer(c[22], kIcon), "Icon/ItemIcon/i121.png");
    EXPECT_EQ(c[22]->getPositionY(), h - 4 * 88.f - 72 - 12);
}

TEST_F(CardEquipTest, WithoutTheWeaponsStateTheListStaysUnbuiltAndSlotsEmpty) {
    data.add(1, 1, 10, "Ember");
    build();
    EXPECT_TRUE(cells().empty());
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(shownLayer(slot(n), 123), "UI/LRes/PetHead.png") << n;
    // With no card chosen, equip and upgrade only say so.
    click(page->getRoot()->findUI("Button11"));
    click(page->getRoot()->findUI("Button22"));
    EXPECT_EQ(tips(), (std::vector<std::string>{"T1065", "T1065"}));
    EXPECT_TRUE(settledOf(1093).empty());
    EXPECT_FALSE(CMagicCardUpgradeUI::object().isOpen());
}

TEST_F(CardEquipTest, SelectingACardNamesItAndEquipSendsIt) {
    data.add(1, 1, 10, "Ember");
    data.add(3, 1, 10, "Spark");
    data.own(1, 10);
    data.own(3, 4);
    build();
    std::vector<UI*> c = cells();
    click(c[1]);
    EXPECT_EQ(page->getSelectedCard(), 3);
    EXPECT_EQ(page->getRoot()->findUI("sel_car_name")->getText(), "Spark");
    EXPECT_TRUE(marked(c[1]));
    // A golden card's name is orange with the golden suffix; the marker moves.
    click(c[0]);
    EXPECT_EQ(page->getRoot()->findUI("sel_car_name")->getText(), "<C=255,140,20>Ember(T1256)</C>");
    EXPECT_TRUE(marked(c[0]));
    EXPECT_FALSE(marked(c[1]));
    click(page->getRoot()->findUI("Button11"));
    auto sent = settledOf(1093);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(readLE<int32_t>(sent[0].body, 0), 1);
    EXPECT_TRUE(waiting());
    // An empty cell clears the choice; equip then refuses.
    click(c[5]);
    EXPECT_EQ(page->getSelectedCard(), 0);
    EXPECT_EQ(page->getRoot()->findUI("sel_car_name")->getText(), "");
    EXPECT_TRUE(marked(c[5]));
    EXPECT_FALSE(marked(c[0]));
    clearTips();
    click(page->getRoot()->findUI("Button11"));
    EXPECT_EQ(tips(), (std::vector<std::string>{"T1065"}));
    EXPECT_EQ(settledOf(1093).size(), 1u);
}

TEST_F(CardEquipTest, TheChosenCardIsChosenAgainWhenItsTabComesBack) {
    data.add(1, 1, 10, "Ember");
    data.add(2, 2, 10, "Frost");
    data.own(1, 1);
    build();
    click(cells()[0]);
    click(page->getTabArea()->findUI("ChatUI_InsertUI_PageButton2"));
    EXPECT_EQ(page->getSelectedCard(), 1);
    EXPECT_FALSE(marked(cells()[0]));
    click(page->getTabArea()->findUI("ChatUI_InsertUI_PageButton1"));
    EXPECT_TRUE(marked(cells()[0]));
    // A new state redraws the list and keeps the choice too.
    page->updateUI();
    EXPECT_TRUE(marked(cells()[0]));
    EXPECT_EQ(page->getSelectedCell(), cells()[0]);
}

TEST_F(CardEquipTest, UpgradeOpensTheUpgradeWindowForTheChosenCard) {
    data.add(1, 1, 10, "Ember");
    data.own(1, 3);
    build();
    click(cells()[0]);
    click(page->getRoot()->findUI("Button22"));
    EXPECT_TRUE(CMagicCardUpgradeUI::object().isOpen());
    EXPECT_EQ(CMagicCardUpgradeUI::object().getCardId(), 1);
}

TEST_F(CardEquipTest, EquippedCardsSitInTheirKindsSlotAndASecondTapTakesThemOff) {
    data.add(1, 1, 10, "Ember");
    data.add(2, 2, 10, "Frost");
    data.add(5, 2, 4, "Hail");
    data.add(9, 7, 10, "Stray");
    data.own(1, 2, true);
    data.own(2, 1, true);
    data.own(5, 4, true);   // the later entry of kind 2 takes the slot
    data.own(9, 0, true);   // a kind without a slot is skipped
    data.own(77, 0, true);  // a card the table does not know
    build();
    EXPECT_EQ(shownLayer(slot(1), 123), "Icon/ItemIcon/i1.png");
    EXPECT_EQ(shownLayer(slot(1), 1234), "");
    EXPECT_EQ(shownLayer(slot(2), 123), "Icon/ItemIcon/i5.png");
    EXPECT_EQ(shownLayer(slot(2), 1234), "UI/LRes/gold_card.png");
    for (int n = 3; n <= 6; ++n) EXPECT_EQ(shownLayer(slot(n), 123), "UI/LRes/PetHead.png") << n;

    click(slot(2));
    EXPECT_EQ(page->getSlotCard(), 5);
    EXPECT_TRUE(settledOf(1103).empty());
    EXPECT_TRUE(marked(slot(2)));
    // A redraw between the taps keeps the chosen slot: the second tap still takes the card off.
    page->updateUI();
    click(slot(2));
    auto sent = settledOf(1103);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(readLE<int32_t>(sent[0].body, 0), 5);
    EXPECT_TRUE(waiting());
    click(slot(2));
    EXPECT_EQ(settledOf(1103).size(), 2u);
    // Tapping an empty slot twice sends nothing.
    click(slot(4));
    click(slot(4));
    EXPECT_EQ(page->getSlotCard(), 0);
    EXPECT_EQ(settledOf(1103).size(), 2u);
    EXPECT_TRUE(marked(slot(4)));
    EXPECT_FALSE(marked(slot(2)));
}

TEST_F(CardEquipTest, TheAnswersCloseTheOverlayAndShowTheirTip) {
    const struct {
        bool equip;
        int result;
        const char* tip;
    } cases[] = {{true, 1, "T1094"},   {true, -1, "T1095"},  {true, -2, "T1096"}, {true, -3, "T1097"},
                 {true, -4, "T1098"},  {true, 0, nullptr},   {true, 7, nullptr},  {false, 1, "T1119"},
                 {false, -1, "T1120"}, {false, -2, "T1121"}, {false, 0, nullptr}, {false, -3, nullptr}};
    for (const auto& c : cases) {
        clearTips();
        CWaitingUI::instance()->Open();
        if (c.equip) {
            pk::GS2U_EquipCard_Ack m;
            m.result = c.result;
            pk::OnGS2U_EquipCard_Ack(&m);
        } else {
            pk::GS2U_unEquipCard_Ack m;
            m.result = c.result;
            pk::OnGS2U_unEquipCard_Ack(&m);
        }
        EXPECT_FALSE(waiting()) << c.result;
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{})
            << c.equip << " " << c.result;
    }
}

}  // namespace
