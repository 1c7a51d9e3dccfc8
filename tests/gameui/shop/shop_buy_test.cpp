// The bazaar buy dialog and the purchase exchange: the count range and total, the refusals
// before the dialog, the confirmation and the request on the wire, and the answer to every
// result code.

#include <gtest/gtest.h>

#include "ShopEnv.h"
#include "UI/UI/UIScroll.h"
#include "UI/UI/WaitingUI.h"

namespace {

using shoptest::entry;
using shoptest::readLE;

// Shared steps for the purchase tests: `buyFrom` gets from a list to a pressed buy button, and
// `pick` sets the count in the dialog that the press opened.
class ShopBuyTest : public shoptest::ShopTest {
protected:
    // The list is fed before the tab is switched, so the page already has its cells when
    // `cells[index]` is read; `index` is not checked and must be below the number of items. The
    // dialog comes back whether or not the press opened it, so callers look at its root and
    // visibility themselves.
    CShopBuyItem* buyFrom(int page, std::vector<pk::BazzarItem> items, int index) {
        CShop* shop = CShop::instance();
        list(page, std::move(items));
        shop->ShowShopUI(true);
        shop->SwichTabelPage(page);
        press(shop->getPage(page)->cells[index].root->findUI("BuyButton"), TEventType_TouchBegan);
        return CShopBuyItem::instance();
    }
    // The picker counts from zero, so a count of 3 is number 2. The scroll callback is then called
    // by hand with one frame's time, because no frame runs here to pass the new number on to the
    // dialog. A failed assert leaves only this helper, not the test.
    static void pick(int count) {
        UIScroll* picker = CShopBuyItem::instance()->getPicker();
        ASSERT_NE(picker, nullptr);
        picker->setCurrentNum(count - 1);
        gShopBuyItemScroll(picker, 0.025f);
    }
};

// The picker's highest number is one less than the highest count. With 2 of 5 bought, 3 are left,
// so it ends at 2 and the total is 3 * 40 = 120. A limit of 0 means none, and the item's own
// maxAmount decides: 99 gives 98 and 99 * 7 = 693, while 4005 with 1 gives 0.
TEST_F(ShopBuyTest, TheCountRunsToWhatTheLimitStillAllowsAndTheTotalFollows) {
    struct Case {
        pk::BazzarItem item;
        int maxPicker;
        bool limitFrames;
        int count;
        const char* total;
    } cases[] = {{entry(1, 4003, 40, 40, 2, 5), 2, true, 3, "120"},
                 {entry(2, 4003, 7, 7, 0, 0), 98, false, 99, "693"},
                 {entry(3, 4005, 15, 15, 0, 0), 0, false, 1, "15"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.bazaarItemId);
        CShopBuyItem* dialog = buyFrom(1, {c.item}, 0);
        ASSERT_NE(dialog->getRoot(), nullptr);
        EXPECT_TRUE(dialog->getRoot()->isVisible());
        EXPECT_EQ(dialog->getPicker()->getMaxNum(), c.maxPicker);
        EXPECT_EQ(shown(dialog->getRoot(), "UseGoldFrame"), c.limitFrames);
        pick(c.count);
        EXPECT_EQ(text(dialog->getRoot(), "Num"), std::to_string(c.count));
        EXPECT_EQ(text(dialog->getRoot(), "NumGridBase1"), c.total);
        EXPECT_EQ(dialog->getRequest().count, c.count);
        // The rounds share one dialog, so each closes it and the next has to open it anew.
        gCloseShopBuyItemUI(nullptr, nullptr);
        EXPECT_FALSE(dialog->getRoot()->isVisible());
    }
}

// The first entry has 5 of 5 bought; the second is item 4006, made for sex 1, offered to a hero of
// sex 0.
TEST_F(ShopBuyTest, AReachedLimitOrTheWrongSexRefusesBeforeTheDialog) {
    hero->setSex(0);
    struct Case {
        pk::BazzarItem item;
        const char* tip;
    } cases[] = {{entry(1, 4003, 40, 40, 5, 5), "T1837"}, {entry(2, 4006, 10), "T3256"}};
    for (const Case& c : cases) {
        clearTips();
        CShopBuyItem* dialog = buyFrom(1, {c.item}, 0);
        EXPECT_EQ(allTips(), std::vector<std::string>{c.tip});
        // A null root means that the dialog was not built yet, which counts as not opened.
        EXPECT_TRUE(!dialog->getRoot() || !dialog->getRoot()->isVisible());
    }
    hero->setSex(1);
    clearTips();
    buyFrom(1, {entry(3, 4003, 10)}, 0);  // 4003 is for anyone
    EXPECT_TRUE(allTips().empty());
}

TEST_F(ShopBuyTest, OnlyAYesInTheConfirmationSendsThePurchase) {
    CShopBuyItem* dialog = buyFrom(ShopTagPagType_Honor, {entry(77, 4003, 40, 40, 2, 5)}, 0);
    pick(3);
    press(dialog->getRoot()->findUI("Button12"));
    // The pool text 3271 takes the total, the count and the item name in that order: 3 * 40 = 120,
    // then 3.
    EXPECT_EQ(gameuitest::boxText(), "T3271 120 3 Rename Card");
    // A No leaves the dialog open, so the second press below can confirm the same count without a
    // new pick.
    gameuitest::answer(enMSG_No);
    EXPECT_TRUE(dialog->getRoot()->isVisible());
    EXPECT_TRUE(sentOf(959).empty());

    press(dialog->getRoot()->findUI("Button12"));
    gameuitest::answer(enMSG_Yes);
    EXPECT_FALSE(dialog->getRoot()->isVisible());
    const auto sent = sentOf(959);
    ASSERT_EQ(sent.size(), 1u);
    // The body is the 4-byte bazaar id, a 16-bit zero and the 16-bit count, 4 + 2 + 2 = 8 bytes,
    // so the size check shows that nothing follows the count.
    EXPECT_EQ(readLE<int32_t>(sent[0].body, 0), 77);
    EXPECT_EQ(readLE<int16_t>(sent[0].body, 4), 0);
    EXPECT_EQ(readLE<int16_t>(sent[0].body, 6), 3);
    EXPECT_EQ(sent[0].body.size(), 8u);
}

TEST_F(ShopBuyTest, ResultCodesShowTheirTextsAndRefreshTheLists) {
    CShop* shop = CShop::instance();
    shop->ShowShopUI(true);
    list(1, {entry(1, 4003, 10)});
    shop->SwichTabelPage(1);
    // Success asks for the current tab alone, -1 and -2 ask for all six lists, and the other codes
    // ask for none. The success tip is filled with the item name, count, cost and the honour
    // currency's name, T1833.
    struct Case {
        int code;
        std::vector<std::string> tips;
        size_t requests;  // list requests the answer sends
    } cases[] = {{0, {"T1836 Rename Card 2 50 T1833"}, 1},
                 {-1, {"T625"}, 6},
                 {-2, {"T626"}, 6},
                 {-5, {"T629"}, 0},
                 {-17, {"T3316"}, 0},
                 {-9, {}, 0},
                 {-7, {"T1057"}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        clearTips();
        CWaitingUI::instance()->Open();
        // The server keeps every frame, including those from opening the shop, so each round
        // measures only what it adds.
        const size_t before = listRequests().size();
        buyResult(c.code, 4003, 2, ShopTagPagType_Honor, 50);
        EXPECT_FALSE(CWaitingUI::instance()->getRoot()->isVisible());
        EXPECT_EQ(allTips(), c.tips);
        const auto after = listRequests(before + c.requests);
        ASSERT_EQ(after.size() - before, c.requests);
        if (c.requests == 1) {
            EXPECT_EQ(after.back(), 1);  // the current tab
        }
    }
    // Lack of gold asks whether to recharge.
    EXPECT_EQ(gameuitest::boxText(), "T691");
}

}  // namespace
