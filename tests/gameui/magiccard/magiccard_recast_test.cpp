// The card recast page: the bag list of card items, choosing the source card with its blessing
// preview, the recast and transform requests, the new cards on show, the replace question and
// the answers.

#include <gtest/gtest.h>

#include "MagicCardEnv.h"

// Own names: the folder's sources are compiled together.
namespace gameui_magiccard_magiccard_recast_test {

namespace {

using magiccardtest::answer;
using magiccardtest::boxText;
using magiccardtest::click;
using magiccardtest::readLE;
using magiccardtest::shownLayer;

// One layer key serves the bag cells, the result cards, the source cell and the material cell, so
// every picture check in these tests uses it.
constexpr int kIcon = 123321;

// Drives the real page object through taps and through server answers handed straight to their
// handlers, then reads back the page's state, tips, player variants and sent frames.
class CardRecastTest : public magiccardtest::MagicCardTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it installs the data source and the fresh bag. The
        // item table, the recast rows and the variants follow, all before getUI() builds the page.
        MagicCardTest::SetUp();
        // Item type 14 puts a row in the recast bag list; type 3 keeps the stone and the potion
        // out. For a card, useParam1 is the blessing it adds as source: 30 for 601, 50 for 602, 10
        // for 603.
        writeItems({{601, "Ember card", 14, 2, 30, 0},
                    {602, "Frost card", 14, 3, 50, 0},
                    {603, "Storm card", 14, 4, 10, 0},
                    {8999, "Recast stone", 3, 1, 0, 0},
                    {700, "Potion", 3, 1, 0, 0}});
        for (int n = 0; n < 10; ++n) data.recast.blessing[n] = (n + 1) * 20;  // top blessing 200
        // Variant 31 is the blessing the bar shows and variant 34 the base that a source card's
        // own blessing is added to. Both sit in a singleton, so each test starts them from zero.
        Variant::instance()->setPlayerVariant(31, 0);
        Variant::instance()->setPlayerVariant(34, 0);
        page = &CMagicCardRecastUI::object();
        // The page has to be built here because find() searches from its root. A fatal failure in
        // SetUp keeps the test body from running on a null page.
        ASSERT_NE(page->getUI(), nullptr);
    }
    UI* find(const char* name) { return page->getRoot()->findUI(name); }
    UI* card(int n) { return find(("card_" + std::to_string(n)).c_str()); }
    // Gives an empty vector while the page has no bag list. Call it again after the list is
    // redrawn instead of keeping the old pointers.
    std::vector<UI*> bagCells() {
        std::vector<UI*> out;
        UI* list = page->getBagList() ? page->getBagList()->findUI("list") : nullptr;
        if (!list) return out;
        for (eng::Node* n : list->getChildren())
            if (UI* u = UI::asUI(n)) out.push_back(u);
        return out;
    }
    bool bagListOpen() {
        // Opening and closing are animated, so visibility only counts once the 20 steps of 0.25
        // have run.
        settle();
        return page->getBagList() && page->getBagList()->isVisible();
    }
    // Opens the bag list and taps its n-th cell twice: the card becomes the source.
    void chooseSource(size_t n) {
        // With a source and new cards already on the page, the second tap raises the replace
        // question instead of setting the source, so call this before batch().
        click(find("origin_card"));
        std::vector<UI*> cells = bagCells();
        // A fatal assertion leaves only this helper; the calling test carries on without a source.
        ASSERT_GT(cells.size(), n);
        click(cells[n]);
        click(cells[n]);
    }
    // Hands the answer directly to its handler, with no network round trip. The ids are item ids
    // from the table, not the server ids of bag items; result 0 is success.
    void batch(const std::vector<long long>& ids, int result = 0) {
        pk::GS2U_BatchCardRecastResult m;
        m.result = result;
        for (long long id : ids) m.cards.push_back(pk::BatchCardRecast{id});
        pk::OnGS2U_BatchCardRecastResult(&m);
    }
    // The bar is filled by clipping: the widget's own width stays at full size, so tests compare
    // this value with a fraction of getWidth().
    float barWidth() { return find("progress")->getClip()->size.width; }
    CMagicCardRecastUI* page = nullptr;
};

TEST_F(CardRecastTest, TheBagListShowsTheCardItemsInBagOrderInRowsOfSix) {
    // Each entry is server id, item id, amount, cell. The potion in cell 0 is filtered out, and
    // the gaps between cells close up: 602 from cell 1 comes first, 601 from cell 4 second. A
    // stack takes one cell whatever its amount.
    bag({{900, 700, 1, 0}, {901, 602, 2, 1}, {902, 601, 5, 4}});
    click(find("origin_card"));
    EXPECT_TRUE(bagListOpen());
    std::vector<UI*> cells = bagCells();
    // Two cards are padded with empty cells to four rows of six.
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(shownLayer(cells[0], kIcon), "Icon/ItemIcon/i602.png");
    EXPECT_EQ(shownLayer(cells[1], kIcon), "Icon/ItemIcon/i601.png");
    EXPECT_EQ(shownLayer(cells[2], kIcon), "");
    const int h = page->getBagList()->findUI("list")->getHeight();
    // Checks both ends of a row and the wrap. Cell 6 is column 0, row 1, so x is 12 and y is h -
    // 160; cell 23 is column 5, row 3, so x is 412 and y is h - 320.
    for (size_t k : {0u, 5u, 6u, 23u}) {
        EXPECT_EQ(cells[k]->getPositionX(), 12 + (k % 6) * 80.f) << k;
        EXPECT_EQ(cells[k]->getPositionY(), h - (k / 6) * 80.f - 68 - 12) << k;
    }
    // Thirty card items fill five rows of six with no empty cell.
    std::vector<std::tuple<long long, int, int, int>> many;
    for (int i = 0; i < 30; ++i) many.emplace_back(1000 + i, 601, 1, i);
    bag(many);
    // The bag was rebuilt underneath the page, so the list is opened again to draw the new items.
    click(find("origin_card"));
    EXPECT_EQ(bagCells().size(), 30u);
    click(page->getBagList()->findUI("null1"));
    EXPECT_FALSE(bagListOpen());
}

TEST_F(CardRecastTest, TheSecondTapMakesTheSourceAndPreviewsItsBlessing) {
    Variant::instance()->setPlayerVariant(34, 40);
    bag({{901, 602, 1, 1}, {902, 601, 1, 4}});
    click(find("origin_card"));
    std::vector<UI*> cells = bagCells();
    click(cells[0]);
    EXPECT_EQ(page->getSourceCard(), 0);
    EXPECT_TRUE(bagListOpen());
    // A first tap on another card only moves the choice.
    click(cells[1]);
    EXPECT_EQ(page->getSourceCard(), 0);
    click(cells[1]);
    EXPECT_EQ(page->getSourceCard(), 902);
    EXPECT_FALSE(bagListOpen());
    EXPECT_EQ(shownLayer(find("origin_card"), kIcon), "Icon/ItemIcon/i601.png");
    // The base 40 plus the 30 of card 601. Against the top blessing of 200 the bar is then 35
    // percent full.
    EXPECT_EQ(Variant::instance()->getPlayerVariant(31), 70);
    EXPECT_FLOAT_EQ(barWidth(), find("progress")->getWidth() * 70.f / 200.f);
    // Tapping an empty cell forgets the source: the preview falls back to the base blessing.
    click(find("origin_card"));
    // Only two cards are listed, so cell 5 is padding. Clearing takes a single tap, unlike
    // choosing.
    click(bagCells()[5]);
    EXPECT_EQ(page->getSourceCard(), 0);
    EXPECT_EQ(Variant::instance()->getPlayerVariant(31), 40);
    EXPECT_EQ(shownLayer(find("origin_card"), kIcon), "");
}

TEST_F(CardRecastTest, TheBlessingBarStaysInsideItsWidth) {
    // A blessing above the top fills the bar and a negative one empties it. A top of zero or less
    // also gives an empty bar, so no division by it may reach the width.
    const struct {
        int top;
        int blessing;
        float fraction;
    } cases[] = {{200, 100, 0.5f}, {200, 500, 1.f}, {200, -30, 0.f}, {0, 50, 0.f}, {-5, 50, 0.f}};
    for (const auto& c : cases) {
        // Only the last entry changes while the others keep 20 to 180, which shows that the bar is
        // scaled by entry 9 alone.
        data.recast.blessing[9] = c.top;
        Variant::instance()->setPlayerVariant(31, c.blessing);
        page->updateUI();
        EXPECT_FLOAT_EQ(barWidth(), find("progress")->getWidth() * c.fraction) << c.top << " " << c.blessing;
    }
}

TEST_F(CardRecastTest, RecastRequestsCarryTheAutoBuySwitchAndTheSource) {
    // Without a source both buttons refuse with the same tip.
    click(find("recast"));
    click(find("bat_recast"));
    EXPECT_EQ(tips(), (std::vector<std::string>{"T1063", "T1063"}));
    // The server id is above the 32-bit range: cut to 32 bits it would arrive as 705032704, so the
    // checks below prove that all eight bytes are sent.
    bag({{5000000000LL, 601, 1, 0}});
    chooseSource(0);
    // The single recast goes out before the switch is tapped and the batch after it, so the two
    // frames carry 0 and 1.
    click(find("recast"));
    click(find("auto_buy"));
    EXPECT_TRUE(find("ChooseUI11")->isVisible());
    click(find("bat_recast"));
    auto single = settledOf(1095);
    auto many = settledOf(1096);
    ASSERT_EQ(single.size(), 1u);
    ASSERT_EQ(many.size(), 1u);
    // The body is one byte for the switch with the 64-bit source id directly behind it at offset
    // 1, without padding.
    EXPECT_EQ(readLE<int8_t>(single[0].body, 0), 0);
    EXPECT_EQ(readLE<int64_t>(single[0].body, 1), 5000000000LL);
    EXPECT_EQ(readLE<int8_t>(many[0].body, 0), 1);
    EXPECT_EQ(readLE<int64_t>(many[0].body, 1), 5000000000LL);
    EXPECT_TRUE(waiting());
}

TEST_F(CardRecastTest, ABatchShowsTheFirstTenNewCardsAndMarksTheOnesNotInTheBag) {
    bag({{901, 601, 1, 0}, {902, 602, 1, 1}});
    chooseSource(0);
    clearTips();
    // Twelve ids for ten places: the last two, both 601, are dropped. Repeated ids each keep a
    // place of their own.
    batch({602, 603, 601, 999999, 603, 603, 603, 603, 603, 603, 601, 601});
    EXPECT_EQ(tips(), (std::vector<std::string>{"T1058"}));
    EXPECT_EQ(page->getResults().size(), 10u);
    EXPECT_EQ(shownLayer(card(0), kIcon), "Icon/ItemIcon/i602.png");
    EXPECT_EQ(card(1)->getTag(), 603);
    // An id the item table lacks shows an empty card and reads no item data.
    EXPECT_EQ(card(3)->getTag(), 999999);
    EXPECT_EQ(shownLayer(card(3), kIcon), "");
    // Looks at direct children only, since the mark is a text widget placed on the card itself.
    auto hasText = [](UI* w, const std::string& text) {
        for (eng::Node* n : w->getChildren())
            if (UI* u = UI::asUI(n); u && u->getText() == text) return true;
        return false;
    };
    EXPECT_FALSE(hasText(card(0), "T1126"));  // the bag holds a Frost card
    EXPECT_TRUE(hasText(card(1), "T1126"));   // and no Storm card
    // A single recast replaces them with its one new card.
    pk::GS2U_CardRecastResult one;
    one.result = 0;
    one.cardDataId = 601;
    pk::OnGS2U_CardRecastResult(&one);
    EXPECT_EQ(page->getResults(), (std::vector<int64_t>{601}));
    // Cards beyond the new result list go back to tag 0, so nothing of the earlier batch can still
    // be chosen.
    EXPECT_EQ(card(1)->getTag(), 0);
    EXPECT_EQ(shownLayer(card(1), kIcon), "");
}

TEST_F(CardRecastTest, TransformSendsTheSourceAndTheChosenCard) {
    bag({{901, 601, 1, 0}});
    chooseSource(0);
    batch({602, 603});
    click(find("exchange_card"));
    // Only the last tip is compared because the batch answer has already left its own T1058.
    EXPECT_EQ(tips().back(), "T1062");
    click(card(1));
    EXPECT_EQ(page->getChosenCard(), 603);
    EXPECT_TRUE(find("ItemSelect1")->isVisible());
    click(find("exchange_card"));
    auto sent = settledOf(1100);
    ASSERT_EQ(sent.size(), 1u);
    // The two ids differ in kind: the source is the server id of a bag item, the chosen card is an
    // item id.
    EXPECT_EQ(readLE<int64_t>(sent[0].body, 0), 901);
    EXPECT_EQ(readLE<int64_t>(sent[0].body, 8), 603);
    // An empty result card chooses nothing: transform refuses again.
    click(card(5));
    EXPECT_EQ(page->getChosenCard(), 0);
    clearTips();
    click(find("exchange_card"));
    EXPECT_EQ(tips(), (std::vector<std::string>{"T1062"}));
    // Sent frames add up over the test, so a count still at one means the refused tap sent
    // nothing.
    EXPECT_EQ(settledOf(1100).size(), 1u);
}

TEST_F(CardRecastTest, TheTransformAnswerForgetsTheCardsAndOnlySuccessEmptiesThePage) {
    const struct {
        // Result 3 stands for an unlisted code: it shows no tip, yet it still drops the source and
        // the chosen card.
        int result;
        const char* tip;
        bool emptied;
    } cases[] = {{0, "T1058", true},   {-1, "T1059", false}, {-2, "T1060", false}, {-3, "T1061", false},
                 {-4, "T1056", false}, {-5, "T1057", false}, {3, nullptr, false}};
    for (const auto& c : cases) {
        Variant::instance()->setPlayerVariant(31, 0);
        bag({{901, 601, 1, 0}});
        chooseSource(0);
        batch({602});
        click(card(0));
        clearTips();
        pk::GS2U_TransformResult m;
        m.result = c.result;
        pk::OnGS2U_TransformResult(&m);
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.result;
        EXPECT_EQ(page->getSourceCard(), 0) << c.result;
        EXPECT_EQ(page->getChosenCard(), 0) << c.result;
        EXPECT_FALSE(find("ItemSelect1")->isVisible()) << c.result;
        EXPECT_EQ(page->getResults().empty(), c.emptied) << c.result;
        // After a failure the source's picture stays on the page although its id is already
        // forgotten, so the picture alone does not tell whether a source is set.
        EXPECT_EQ(shownLayer(find("origin_card"), kIcon).empty(), c.emptied) << c.result;
        if (c.emptied) {
            // Choosing card 601 had raised the bar to 30 of 200, so a width of zero shows that
            // success cleared it.
            EXPECT_FLOAT_EQ(barWidth(), 0.f);
        }
        // The source has to be chosen again before the next recast.
        clearTips();
        click(find("recast"));
        EXPECT_EQ(tips(), (std::vector<std::string>{"T1063"})) << c.result;
    }
}

TEST_F(CardRecastTest, ReplacingTheSourceWhileNewCardsShowAsksFirst) {
    bag({{901, 601, 1, 0}, {902, 602, 1, 1}});
    chooseSource(0);
    batch({603});
    // The confirming tap on a card asks; no keeps source and results.
    click(find("origin_card"));
    click(bagCells()[1]);
    click(bagCells()[1]);
    EXPECT_EQ(boxText(), "T1125");
    answer(enMSG_No);
    EXPECT_EQ(page->getSourceCard(), 901);
    EXPECT_EQ(page->getResults().size(), 1u);
    // Yes replaces the source.
    click(bagCells()[1]);
    EXPECT_EQ(boxText(), "T1125");
    answer(enMSG_Yes);
    EXPECT_EQ(page->getSourceCard(), 902);
    EXPECT_TRUE(page->getResults().empty());
    EXPECT_FALSE(bagListOpen());
}

TEST_F(CardRecastTest, AnAnswerAfterTheCardLeftTheBagChangesNothing) {
    bag({{901, 601, 1, 0}, {902, 602, 1, 1}});
    chooseSource(0);
    batch({603});
    click(find("origin_card"));
    click(bagCells()[1]);
    click(bagCells()[1]);
    ASSERT_EQ(boxText(), "T1125");
    // While the question is up the bag list is drawn again and the asked-for card is gone.
    bag({{901, 601, 1, 0}, {903, 603, 1, 1}});
    click(find("origin_card"));
    answer(enMSG_Yes);
    EXPECT_EQ(page->getSourceCard(), 901);
    EXPECT_EQ(page->getResults().size(), 1u);
    // A listed card that has left the bag takes no tap.
    bag({{901, 601, 1, 0}});
    click(bagCells()[1]);
    click(bagCells()[1]);
    EXPECT_TRUE(MessageBoxUI::getBoxs().empty());
    EXPECT_EQ(page->getSourceCard(), 901);
}

TEST_F(CardRecastTest, TheRecastAnswersShowTheirTips) {
    const struct {
        bool batch;
        int result;
        const char* tip;
    } cases[] = {{false, -1, "T1054"}, {false, -2, "T1055"}, {false, -3, "T1056"}, {false, -4, "T1057"},
                 {false, 5, nullptr},  {true, -1, "T1054"},  {true, -4, "T1057"},  {true, 9, nullptr}};
    for (const auto& c : cases) {
        clearTips();
        // The overlay is opened by hand so that the check below proves the handler closes it, also
        // for codes without a tip.
        CWaitingUI::instance()->Open();
        if (c.batch) {
            batch({601}, c.result);
        } else {
            pk::GS2U_CardRecastResult m;
            m.result = c.result;
            m.cardDataId = 601;
            pk::OnGS2U_CardRecastResult(&m);
        }
        EXPECT_FALSE(waiting());
        EXPECT_EQ(tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.result;
        // The failed answers carry card 601 too, but a card may only go on show when the result is
        // 0.
        EXPECT_TRUE(page->getResults().empty()) << c.result;
    }
}

TEST_F(CardRecastTest, TheMaterialCellCountsTheRecastStone) {
    bag({{950, 8999, 7, 3}});
    // The page was built in SetUp, before the stones were in the bag, so it has to read the count
    // again.
    page->updateUI();
    UI* material = find("material");
    EXPECT_EQ(material->getTag(), 8999);
    EXPECT_EQ(shownLayer(material, kIcon), "Icon/ItemIcon/i8999.png");
    // The amount is a child of the cell with its own tag, separate from the picture layer; it
    // shows the stack's 7.
    UI* amount = UI::asUI(material->getChildByTag(1111));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getText(), "7");
}

}  // namespace

}  // namespace gameui_magiccard_magiccard_recast_test
