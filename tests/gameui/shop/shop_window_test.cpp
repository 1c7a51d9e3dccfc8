// The bazaar shop window: the six list requests, the opening tab, the grid of cells with their
// marks, the currency boxes of the honour and guild tabs, and the currency labels.

#include <gtest/gtest.h>

#include "ShopEnv.h"
#include "UI/UI/UIScrollView.h"
#include "common/GlobalSetup.h"
#include "game/Actor/HeroHandlers.h"
#include "gameui/SystemSetUI.h"

namespace {

using shoptest::entry;

// Adds a lookup of cells by page and index to the shop fixture.
class ShopWindowTest : public shoptest::ShopTest {
protected:
    // Gives null when the page does not exist or the index is past its last cell. The root belongs
    // to the page, and a new list replaces the cells, so look it up again after each list.
    UI* cell(int page, int index) {
        CShop::ShopTagPage* p = CShop::instance()->getPage(page);
        return p && index < static_cast<int>(p->cells.size()) ? p->cells[index].root : nullptr;
    }
};

TEST_F(ShopWindowTest, OpensOnTheFirstPageOnlyWhenItHoldsItemsAndAsksForEmptyTabsOnce) {
    CShop* shop = CShop::instance();
    ASSERT_NE(shop->getRoot(), nullptr);
    // Building the window asks for all six pages, 0 to 5 in order. The argument makes the helper
    // wait until six frames have arrived or about a second has passed.
    EXPECT_EQ(listRequests(6), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(shop->getCurrentTab(), -1);
    shop->UpdatePanel();  // no tab shown yet: nothing asked
    EXPECT_EQ(listRequests().size(), 6u);

    // Page 0 is empty, so the shop opens on tab 1, and showing that empty tab asks for its list
    // again: 6 + 1 = 7 requests.
    shop->ShowShopUI(true);
    EXPECT_EQ(shop->getCurrentTab(), 1);
    EXPECT_EQ(listRequests(7).size(), 7u);  // tab 1 is still empty
    list(1, {entry(11, 4003, 20)});
    shop->SwichTabelPage(1);
    EXPECT_EQ(listRequests().size(), 7u);  // filled: no request

    list(0, {entry(10, 4004, 5)});
    // Page 0 now holds an item. The shop is left on tab 2 while closed, so ending on tab 0 shows
    // that opening chooses the tab afresh and does not return to the last one.
    shop->ShowShopUI(false);
    shop->SwichTabelPage(2);
    shop->ShowShopUI(true);
    EXPECT_EQ(shop->getCurrentTab(), 0);
    EXPECT_TRUE(shop->getPage(0)->view->isVisible());
    EXPECT_FALSE(shop->getPage(2)->view->isVisible());
}

TEST_F(ShopWindowTest, CellsGoThreeToARowWithTheirMarks) {
    CShop* shop = CShop::instance();
    std::vector<pk::BazzarItem> items(7, entry(1, 4003, 10));
    // Each of the first four entries changes one thing: the limit used up, purchases without a
    // limit, a list price above the price with marks 3, and marks 1. Marks 1 shows the hot picture
    // alone, and 3 shows hot and sale together.
    items[0] = entry(1, 4003, 10, 10, 3, 3);      // limit reached
    items[1] = entry(2, 4003, 10, 10, 5, 0);      // no limit, whatever was bought
    items[2] = entry(3, 4003, 80, 100, 0, 0, 3);  // discounted, hot and sale marks
    items[3] = entry(4, 4003, 10, 10, 0, 0, 1);   // hot only
    list(1, items);
    ASSERT_EQ(shop->getPage(1)->cells.size(), 7u);
    ASSERT_NE(cell(1, 6), nullptr);
    // Columns start at 30 and are 270 apart; rows start at 272 and go down by 135. Index 6 is row
    // 2, column 0: x 30, y 272 - 270 = 2. Index 4 is row 1, column 1: x 30 + 270 = 300, y 137.
    EXPECT_EQ(cell(1, 6)->getPosition(), eng::Point(30, 2));
    EXPECT_EQ(cell(1, 4)->getPosition(), eng::Point(300, 137));
    EXPECT_EQ(cell(1, 2)->getPosition(), eng::Point(570, 272));

    // The buy button reads T2473 only when the limit is reached. The list price shows only where
    // it differs from the price, as in the entry with 80 against 100.
    struct Case {
        int index;
        bool limit;
        const char* buy;
        bool listPrice, hot, sale;
    } cases[] = {{0, true, "T2473", false, false, false},
                 {1, false, "T2474", false, false, false},
                 {2, false, "T2474", true, true, true},
                 {3, false, "T2474", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        UI* root = cell(1, c.index);
        EXPECT_EQ(shown(root, "xianliang"), c.limit);
        EXPECT_EQ(shown(root, "xianliangPic"), c.limit);
        EXPECT_EQ(text(root, "BuyButton"), c.buy);
        EXPECT_EQ(shown(root, "yuanjia"), c.listPrice);
        EXPECT_EQ(shown(root, "AbiPanel11"), c.listPrice);
        EXPECT_EQ(shown(root, "hotPic"), c.hot);
        EXPECT_EQ(shown(root, "zhekouPic"), c.sale);
    }
    // All 3 of 3 are bought here, so the label cannot be the amount left, which would read 0.
    EXPECT_EQ(text(cell(1, 0), "xianliang"), "3");
    // The list price and its marks draw their texts in their own layers.
    EXPECT_EQ(cell(1, 2)->findUI("yuanjia")->getLevel(), 1);
    EXPECT_EQ(cell(1, 2)->findUI("yuanjiaPic")->getLevel(), 2);
    EXPECT_EQ(cell(1, 2)->findUI("zhekouPic")->getLevel(), 2);
    EXPECT_EQ(text(cell(1, 2), "yuanjia"), "100");
    EXPECT_EQ(text(cell(1, 2), "price"), "80");
    // The name is only searched for, so other text around it in the label is accepted.
    EXPECT_EQ(text(cell(1, 0), "ItemName").find("Rename Card") != std::string::npos, true);

    // A list of an unknown page changes nothing.
    list(6, {entry(9, 4003, 1)});
    list(-1, {});
    EXPECT_EQ(shop->getPage(1)->cells.size(), 7u);
    // A null list only has to return without touching a page.
    CShop::instance()->AddItemToTabelPage(nullptr);
}

TEST_F(ShopWindowTest, HonourAndGuildTabsShowTheirLeftAmountsInPlaceOfTheGoldButtons) {
    // The maximum after the slash comes from the global setup and the amount before it from the
    // hero. Both are set before a tab is shown, as the boxes are read right after the switch.
    GlobalData* g = GlobalSetup::instance()->geGlobalSetupData();
    g->maxHonor = 900;
    g->maxContribute = 500;
    hero->setshengyuHonor(120);
    hero->setuseshengyuContribute(45);
    CShop* shop = CShop::instance();
    shop->ShowShopUI(true);
    UI* root = shop->getRoot();

    shop->SwichTabelPage(ShopTagPagType_Honor);
    EXPECT_EQ(text(root, "InputBox1"), "120/900");
    EXPECT_TRUE(shown(root, "InputBox1"));
    EXPECT_FALSE(shown(root, "InputBox2"));
    EXPECT_TRUE(shown(root, "null3"));
    for (const char* b : {"Key_Button", "MoneyButton", "PassWord"}) EXPECT_FALSE(shown(root, b)) << b;

    // Going from honour straight to guild checks that each tab also hides the other's box, not
    // just shows its own.
    shop->SwichTabelPage(ShopTagPagType_Guild);
    EXPECT_EQ(text(root, "InputBox2"), "45/500");
    EXPECT_TRUE(shown(root, "InputBox2"));
    EXPECT_FALSE(shown(root, "InputBox1"));

    // The gold tab has to undo what the two tabs before it did, bringing the three buttons back
    // and hiding the box and its frame.
    shop->SwichTabelPage(ShopTagPagType_GoldFirst);
    for (const char* b : {"Key_Button", "MoneyButton", "PassWord"}) EXPECT_TRUE(shown(root, b)) << b;
    EXPECT_FALSE(shown(root, "InputBox1"));
    EXPECT_FALSE(shown(root, "null3"));
    EXPECT_FALSE(shown(root, "MoneyButton3"));

    // An index outside the tabs leaves the current one as it was, here 0 from the gold tab.
    shop->SwichTabelPage(7);  // no such tab
    EXPECT_EQ(shop->getCurrentTab(), 0);
}

TEST_F(ShopWindowTest, CurrencyLabelsFollowTheHeroOnlyWhileTheShopIsShown) {
    CShop* shop = CShop::instance();
    UI* root = shop->getRoot();
    hero->setgold(300);
    hero->setgoldBinded(40);
    shop->UpdataGold();
    EXPECT_NE(text(root, "NumGold"), "300");  // closed: untouched
    // The values were set while the shop was closed, so opening has to fill the labels itself.
    shop->ShowShopUI(true);
    EXPECT_EQ(text(root, "NumGold"), "300");
    EXPECT_EQ(text(root, "lijin"), "40");

    // The money message reaches the labels through the hero's event the built shop hears.
    pk::PlayerMoneyChanged m;
    // Type 2 reaches the gold label: 300 becomes 777 with no call to `UpdataGold` from the test.
    m.moneyType = 2;
    m.value = 777;
    pk::OnPlayerMoneyChanged(&m);
    EXPECT_EQ(text(root, "NumGold"), "777");
}

// The platform's recharge button is bound to the recharge action, though hidden.
TEST_F(ShopWindowTest, ThePlatformRechargeButtonIsBoundThoughHidden) {
    UI* platform = CShop::instance()->getRoot()->findUI("MoneyButton2");
    ASSERT_NE(platform, nullptr);
    EXPECT_FALSE(platform->isVisible());
    // The bound function is compared by address and not called, so the recharge action does not
    // run here.
    const EventFunData* tap = platform->getUIEvent(TEventType_TouchBegan);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->fun, &onBtnRecharge);
}

TEST_F(ShopWindowTest, FirstTapSelectsSecondTapOnTheSameCellKeepsTheFrame) {
    CShop* shop = CShop::instance();
    list(1, {entry(1, 4003, 10), entry(2, 4004, 10)});
    // With page 0 empty the shop opens on tab 1, where the two listed cells are.
    shop->ShowShopUI(true);
    press(cell(1, 0)->findUI("frame"), TEventType_TouchBegan);
    CShop::ShopTagPage* page = shop->getPage(1);
    EXPECT_EQ(page->selected, 0);
    ASSERT_NE(page->selectFrame, nullptr);
    EXPECT_EQ(page->selectFrame->getPosition(), eng::Point(30, 272));
    // The second tap goes to the neighbouring cell: the selection becomes 1 and the frame moves
    // one column to the right, from 30 to 300, in the same row.
    press(cell(1, 1)->findUI("frame"), TEventType_TouchBegan);
    EXPECT_EQ(page->selected, 1);
    EXPECT_EQ(page->selectFrame->getPosition(), eng::Point(300, 272));
    // A new list drops the frame with the old cells; the selected index stays.
    list(1, {entry(1, 4003, 10)});
    EXPECT_EQ(page->selectFrame, nullptr);
    // The new list has one cell, index 0, yet `selected` is still 1. Code that uses it as an index
    // must first compare it with the number of cells.
    EXPECT_EQ(page->selected, 1);
}

TEST_F(ShopWindowTest, TeardownForgetsTheWindowAndTheNextUseBuildsItAgain) {
    CShop* shop = CShop::instance();
    list(1, {entry(1, 4003, 10)});
    // Both values differ from what a fresh shop reports, so the checks after the teardown show
    // that they were really reset.
    shop->SetIsHaveGoldPassword(HaveGoldPassWord_No);
    shop->SetIsUnlocking(true);
    // Drops the window and pages but not the shop object, so the pointer can still be used for the
    // calls below.
    shop->UnInit();
    EXPECT_EQ(shop->getRoot(), nullptr);
    EXPECT_EQ(shop->getPage(1), nullptr);
    EXPECT_EQ(shop->GetIsHaveGoldPassword(), HaveGoldPassWord_Unset);
    EXPECT_FALSE(shop->GetIsUnlocking());
    // Without a window there are no labels to write to, and the call has to cope with that.
    shop->UpdataGold();
    list(1, {entry(1, 4003, 10)});  // builds again
    // Read through `existing()`, so it is the list message, not this check, that has to have built
    // the window.
    EXPECT_NE(CShop::existing()->getRoot(), nullptr);
    EXPECT_EQ(CShop::existing()->getPage(1)->cells.size(), 1u);
}

}  // namespace
