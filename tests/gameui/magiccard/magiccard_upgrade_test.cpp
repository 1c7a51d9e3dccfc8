// The magic-card upgrade window: the card's present and golden form with its progress, the row
// of fitting materials from the bag, the feed requests and the answers' tips.

#include <gtest/gtest.h>

#include "MagicCardEnv.h"
#include "gameui/ItemTipsUI.h"

// Own names: the folder's sources are compiled together.
namespace gameui_magiccard_magiccard_upgrade_test {

namespace {

using magiccardtest::click;
using magiccardtest::readLE;
using magiccardtest::shownLayer;

// Plays the upgrade window against card data and a bag, then reads the outcome from its widgets,
// the sent messages and the tips. Tests first fill the card data, and the bag where materials
// matter, and then open the window, which turns them into a progress bar, two card pictures and a
// row of material cells. Clicks choose a cell and press the feed buttons; a later change to the
// bag or the progress is followed by update() to redraw. The last test leaves the window out and
// hands answers straight to the message handler.
constexpr int kIcon = 123321;
constexpr int kGold = 12344321;
constexpr int kSelect = 123;
constexpr int kMaterialKey = 40;

class CardUpgradeTest : public magiccardtest::MagicCardTest {
protected:
    void SetUp() override {
        MagicCardTest::SetUp();
        // Materials fit a card when they are of item type 14 with the card's upgrade key.
        writeItems({{501, "Dust", 14, 2, 0, kMaterialKey},
                    {502, "Shard", 14, 3, 0, kMaterialKey},
                    {503, "Other dust", 14, 2, 0, kMaterialKey + 1},
                    {504, "Potion", 3, 1, 0, kMaterialKey}});
        window = &CMagicCardUpgradeUI::object();
    }
    UI* find(const char* name) { return window->getRoot()->findUI(name); }
    // The mark is a child found by its tag, so a cell that has no such child counts as not
    // selected, the same as one whose mark is hidden.
    static bool selected(UI* w) {
        UI* m = UI::asUI(w->getChildByTag(kSelect));
        return m && m->isVisible();
    }
    CMagicCardUpgradeUI* window = nullptr;
};

TEST_F(CardUpgradeTest, AHalfwayCardShowsItsBarItsGoldenFormAndAsksForTheRest) {
    data.add(7, 1, 10, "Ember", kMaterialKey);
    data.own(7, 3);
    // A bag entry reads server id, item id, amount, bag cell: here 12 pieces of item 501 in cell
    // 0. The stack is larger than the 7 pieces the card still needs, so a request for the whole
    // stack would show.
    bag({{900, 501, 12, 0}});
    window->open(7);
    ASSERT_TRUE(window->isOpen());
    UI* bar = find("ExpNow1");
    // Stops here without a clip, because the next line reads through the pointer. Progress 3 of 10
    // must leave 0.3 of the bar's width visible.
    ASSERT_NE(bar->getClip(), nullptr);
    EXPECT_FLOAT_EQ(bar->getClip()->size.width, bar->getWidth() * 0.3f);
    EXPECT_EQ(find("LevelValue")->getText(), "<C=255,255,255>3/10</C>");
    EXPECT_EQ(find("name")->getText(), "Ember");
    // The first picture is the present form, so it has no golden layer while progress is below the
    // threshold; the second one previews the golden form.
    EXPECT_EQ(shownLayer(find("icon"), kGold), "");
    EXPECT_EQ(shownLayer(find("icon"), kIcon), "Icon/ItemIcon/i7.png");
    EXPECT_EQ(shownLayer(find("icon2"), kGold), "UI/LRes/gold_card.png");
    EXPECT_EQ(find("icon2")->getTag(), 1234);
    // Feed all asks for what the card still needs, not for the whole stack.
    click(window->getCells()[0]);
    click(find("Button1"));
    auto sent = settledOf(1127);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(readLE<int32_t>(sent[0].body, 0), 7);
    EXPECT_EQ(readLE<int32_t>(sent[0].body, 4), 501);
    // The body holds three 32-bit values: card at 0, material's item id at 4, amount at 8. Card id
    // and amount are both 7 here (10 - 3 = 7); the single piece sent further down is what tells
    // the two apart.
    EXPECT_EQ(readLE<int32_t>(sent[0].body, 8), 7);
    // The window's own count reads 12, the size of the stack, while the message carried 7.
    EXPECT_EQ(window->getRequestCount(), 12);
    EXPECT_TRUE(waiting());
    // Feed one sends one piece.
    click(find("Button2"));
    sent = settledOf(1127);
    // The earlier request is still in the list, so the new one is at index 1.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(readLE<int32_t>(sent[1].body, 8), 1);
}

TEST_F(CardUpgradeTest, AGoldenCardShowsOnlyItsGoldenFormAndAsksForNothing) {
    const struct {
        int progress;
        const char* numbers;
    } cases[] = {{10, "<C=0,255,0>10/10</C>"}, {12, "<C=0,255,0>12/10</C>"}};
    // Progress 10 just reaches the threshold and 12 passes it. The numbers are not capped, so the
    // text reads 12/10, but the bar stops at its full width.
    data.add(7, 1, 10, "Ember", kMaterialKey);
    bag({{900, 501, 3, 0}});
    for (const auto& c : cases) {
        // The card data outlives a pass of the loop, so the first case's progress is cleared
        // before the next is set.
        data.detail.reset();
        data.progress.clear();
        data.own(7, c.progress);
        clearTips();
        window->open(7);
        // In the second pass the window is already open on card 7, so the redraw is asked for and
        // does not depend on what open() does with the same card.
        window->update();
        EXPECT_EQ(find("name")->getText(), "<C=255,140,20>Ember(T1256)</C>");
        EXPECT_EQ(find("LevelValue")->getText(), c.numbers);
        EXPECT_EQ(shownLayer(find("icon"), kGold), "UI/LRes/gold_card.png");
        EXPECT_EQ(shownLayer(find("icon2"), kGold), "");
        EXPECT_EQ(shownLayer(find("icon2"), kIcon), "");
        EXPECT_FLOAT_EQ(find("ExpNow1")->getClip()->size.width,
                        static_cast<float>(find("ExpNow1")->getWidth()));
        // A fitting material is chosen first, so the refusal comes from the finished card and not
        // from a missing choice. The tip is the one the server's answer -6 also gives.
        click(window->getCells()[0]);
        click(find("Button1"));
        EXPECT_EQ(tips(), (std::vector<std::string>{"T1254"})) << c.progress;
    }
    EXPECT_TRUE(settledOf(1127).empty());
}

TEST_F(CardUpgradeTest, ACardWithoutAGoldenThresholdDrawsAFullBar) {
    // Threshold 0 with no progress set: 0 of 0 gives no ratio, and the card counts as complete,
    // with a full bar and green numbers.
    data.add(7, 1, 0, "Odd", kMaterialKey);
    window->open(7);
    EXPECT_FLOAT_EQ(find("ExpNow1")->getClip()->size.width, static_cast<float>(find("ExpNow1")->getWidth()));
    EXPECT_EQ(find("LevelValue")->getText(), "<C=0,255,0>0/0</C>");
}

TEST_F(CardUpgradeTest, TheRowShowsTheFittingMaterialsAndAtLeastFiveCells) {
    data.add(7, 1, 10, "Ember", kMaterialKey);
    data.own(7, 0);
    // Two entries are decoys that fail one condition each: 503 has the right type but another
    // upgrade key, 504 the right key but another type. Only 501 and 502 may reach the row, in
    // cells 0 and 1, and the other three cells are empty padding.
    bag({{900, 503, 1, 0}, {901, 501, 4, 2}, {902, 504, 1, 3}, {903, 502, 6, 5}});
    window->open(7);
    const std::vector<UI*>& cells = window->getCells();
    ASSERT_EQ(cells.size(), 5u);
    // Cells stand 78 apart starting at 3, so cell 4 is at 3 + 4 * 78 = 315.
    const float xs[] = {3, 81, 159, 237, 315};
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->getPositionX(), xs[i]) << i;
    EXPECT_EQ(shownLayer(cells[0], kIcon), "Icon/ItemIcon/i501.png");
    EXPECT_EQ(shownLayer(cells[1], kIcon), "Icon/ItemIcon/i502.png");
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(shownLayer(cells[i], kIcon), "") << i;
    const float y = find("List")->getHeight() - 70 - 3.f;
    EXPECT_EQ(cells[4]->getPositionY(), y);
    // Six materials make six cells.
    bag({{900, 501, 1, 0},
         {901, 501, 1, 1},
         {902, 501, 1, 2},
         {903, 501, 1, 3},
         {904, 502, 1, 4},
         {905, 502, 1, 5}});
    window->update();
    // Stacks of the same item are not merged: four of 501 and two of 502 give six cells, one per
    // stack.
    EXPECT_EQ(window->getCells().size(), 6u);
}

TEST_F(CardUpgradeTest, TheChosenMaterialStaysChosenAcrossARedraw) {
    data.add(7, 1, 10, "Ember", kMaterialKey);
    data.own(7, 1);
    bag({{900, 501, 4, 0}, {901, 502, 6, 2}});
    window->open(7);
    click(window->getCells()[1]);
    // The choice is kept as the bag cell, not as the place in the row: row cell 1 shows the stack
    // from bag cell 2. That is what lets a rebuilt row find it again.
    EXPECT_EQ(window->getSelectedBagCell(), 2);
    EXPECT_EQ(window->getSelectedServerId(), 901);
    EXPECT_TRUE(selected(window->getCells()[1]));
    EXPECT_FALSE(selected(window->getCells()[0]));
    // A new state redraws the row: the same bag cell is chosen again.
    window->update();
    EXPECT_EQ(window->getSelectedBagCell(), 2);
    EXPECT_TRUE(selected(window->getCells()[1]));
    // Once the material has left the bag, nothing stays chosen and feed sends nothing.
    bag({{900, 501, 4, 0}});
    window->update();
    // The other material is still in the row, yet the choice does not move over to it; -1 means
    // nothing is chosen.
    EXPECT_EQ(window->getSelectedBagCell(), -1);
    click(find("Button2"));
    click(find("Button1"));
    EXPECT_TRUE(settledOf(1127).empty());
}

TEST_F(CardUpgradeTest, TappingAnEmptyCellClearsTheChoice) {
    data.add(7, 1, 10, "Ember", kMaterialKey);
    data.own(7, 1);
    bag({{900, 501, 4, 0}});
    window->open(7);
    click(window->getCells()[0]);
    // One stack fills cell 0, so cell 3 is padding.
    click(window->getCells()[3]);
    EXPECT_EQ(window->getSelectedBagCell(), -1);
    EXPECT_EQ(window->getSelectedServerId(), 0);
    // The mark moves to the empty cell even though no material is chosen, so a visible mark alone
    // does not mean there is something to feed.
    EXPECT_TRUE(selected(window->getCells()[3]));
    EXPECT_FALSE(selected(window->getCells()[0]));
    click(find("Button2"));
    EXPECT_TRUE(settledOf(1127).empty());
}

TEST_F(CardUpgradeTest, TheSecondTapOnAMaterialShowsItsTooltipAndAnEmptyCellHidesIt) {
    data.add(7, 1, 10, "Ember", kMaterialKey);
    data.own(7, 1);
    bag({{900, 501, 4, 0}, {901, 502, 2, 1}});
    window->open(7);
    ItemTipsUI* tips = ItemTipsUI::instance();
    ASSERT_NE(tips->getRoot(), nullptr);
    // Hides the tooltip first, so that a tooltip seen later can only come from the taps below.
    tips->show(false);
    auto shown = [&] { return tips->getRoot()->isVisible(); };
    click(window->getCells()[0]);
    EXPECT_FALSE(shown());
    click(window->getCells()[0]);
    EXPECT_TRUE(shown());
    // A first tap on the other material only moves the choice.
    tips->show(false);
    click(window->getCells()[1]);
    EXPECT_FALSE(shown());
    EXPECT_EQ(window->getSelectedServerId(), 901);
    click(window->getCells()[1]);
    EXPECT_TRUE(shown());
    // The tooltip is still visible from the tap before, so this checks that an empty cell closes
    // it and not merely that it opens none.
    click(window->getCells()[4]);
    EXPECT_FALSE(shown());
}

TEST_F(CardUpgradeTest, SwitchingTheCardRedrawsAndReopeningTheSameCardDoesNot) {
    data.add(7, 1, 10, "Ember", kMaterialKey);
    data.add(8, 2, 4, "Frost", kMaterialKey);
    data.own(7, 1);
    data.own(8, 2);
    window->open(7);
    EXPECT_EQ(find("LevelValue")->getText(), "<C=255,255,255>1/10</C>");
    window->open(8);
    EXPECT_EQ(window->getCardId(), 8);
    EXPECT_EQ(find("LevelValue")->getText(), "<C=255,255,255>2/4</C>");
    click(find("TipsClose1"));
    EXPECT_FALSE(window->isOpen());
    // A closed window does not follow new states.
    data.progress[8] = 3;
    // Had the closed window redrawn, the text would read 3/4.
    window->update();
    EXPECT_EQ(find("LevelValue")->getText(), "<C=255,255,255>2/4</C>");
}

TEST_F(CardUpgradeTest, TheAnswerClosesTheOverlayAndShowsItsTip) {
    const struct {
        int result;
        const char* tip;
    } cases[] = {{1, "T1255"},  {-1, "T1249"}, {-2, "T1250"}, {-3, "T1251"}, {-4, "T1252"},
                 {-5, "T1253"}, {-6, "T1254"}, {-7, "T1096"}, {0, nullptr},  {2, nullptr}};
    // Results -1 to -6 map to texts 1249 to 1254 in order, but -7 goes to 1096. Results 0 and 2
    // give no tip, and the overlay must close for them as well, or the player would stay locked
    // behind it.
    for (const auto& c : cases) {
        clearTips();
        // Opened anew for each case, since the answer before has closed it.
        CWaitingUI::instance()->Open();
        pk::GSU2_RequestGoldCard m;
        m.result = c.result;
        pk::OnGSU2_RequestGoldCard(&m);
        EXPECT_FALSE(waiting()) << c.result;
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.result;
    }
}

}  // namespace

}  // namespace gameui_magiccard_magiccard_upgrade_test
