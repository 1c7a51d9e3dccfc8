// The card window, the daily recharge gift and today's limited sale: what they draw from the
// server's records and variables, and what they send.
#include <gtest/gtest.h>

#include <ctime>

#include "RechargeEnv.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "gameui/EverydayRecharge/EverydayRecharge.h"
#include "gameui/RechargeUI/CardWindow.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/TodayPanicBuying/TodayPanicBuying.h"
#include "support/LogLines.h"

namespace {

using namespace rechargetest;
using gameuitest::click;
using gameuitest::shownIn;
using gameuitest::textOf;

// Adds the card, daily gift and sale windows to the recharge fixture, whose SetUp has already
// entered a hero at level 40, filled the text pool and delivered the pay list. Like the recharge
// window, these are singletons, so whatever a test leaves in them would still be there for the
// next one.
class CardsSalesTest : public RechargeTest {
protected:
    // The windows go down before the base TearDown, which leaves the game state and empties the
    // text pool. The session clock is shared as well, and the countdown test moves it.
    void TearDown() override {
        CYueKaZhiZunKaBack::instance()->UnInit();
        CEverydayRecharge::instance()->UnInit();
        CTodayPanicBuying::instance()->UnInit();
        Session::get().setServerTime(0);
        RechargeTest::TearDown();
    }
    // Collects the frames the test server has received with this message id. The count keeps
    // growing through a test, so later checks compare totals or the difference from an earlier
    // snapshot.
    std::vector<testsupport::SentFrame> sent(int id) { return gameuitest::framesWithId(*m_server, id); }
    // Builds the server's sale list with item ids counting up from 100: three items give 100, 101
    // and 102, with a count of 1, a list price of 300 and a sale price of 200. The shut argument
    // goes into the bought field, and the tests rely on sale id 31 and bundle price 520 unless
    // they overwrite them.
    static pk::GS2U_LimitedSaleListResult saleList(int open, int shut, int items) {
        pk::GS2U_LimitedSaleListResult l{};
        l.open = static_cast<int8_t>(open);
        l.bought = static_cast<int8_t>(shut);
        l.saleId = 31;
        l.totalPrice = 520;
        for (int i = 0; i < items; ++i) l.items.push_back({static_cast<int16_t>(100 + i), 1, 300, 200});
        return l;
    }
};

TEST_F(CardsSalesTest, TheCardWindowOpensOnTheSupremePageWhenTheServerOffersIt) {
    connect();
    CYueKaZhiZunKaBack* cards = CYueKaZhiZunKaBack::instance();
    ASSERT_NE(cards->getRoot(), nullptr);
    ASSERT_NE(CZhiZunCard::instance()->getRoot(), nullptr);
    // World variable 11 is a set of flags, and bit 1 is the one that offers the supreme page. It
    // has to be set before ShowUI, which picks the page to open on.
    Variant::instance()->setWorldVariant(11, 1 << 1);
    cards->ShowUI(true);
    EXPECT_TRUE(cards->getRoot()->findUI("button_kedianji2")->isDown());
    EXPECT_FALSE(cards->getRoot()->findUI("button_kedianji1")->isDown());
    EXPECT_TRUE(CZhiZunCard::instance()->getRoot()->isVisible());
    // Either tab asks for the card state; the close button does not.
    click(cards->getRoot()->findUI("button_kedianji1"));
    EXPECT_TRUE(cards->getRoot()->findUI("button_kedianji1")->isDown());
    EXPECT_FALSE(CZhiZunCard::instance()->getRoot()->isVisible());
    // The total of two takes in the opening as well as the tab click. The same total after the
    // close button proves that closing sent nothing.
    EXPECT_EQ(sent(1554).size(), 2u);
    click(cards->getRoot()->findUI("CloseButton1"));
    EXPECT_EQ(sent(1554).size(), 2u);
    Variant::instance()->setWorldVariant(11, 0);
    cards->isOpenZhunXiang(false);
    EXPECT_FALSE(shownIn(cards->getRoot(), "button_kedianji2"));
}

TEST_F(CardsSalesTest, TheSupremePageShowsOneButtonPerStateAndClaimsOrBuys) {
    connect();
    CYueKaZhiZunKaBack::instance();
    UI* page = CZhiZunCard::instance()->getRoot();
    ASSERT_NE(page, nullptr);
    // State 5 stands for a value without a button, so all three expectations come out false for
    // it. For state 1, by contrast, button_32 is shown while button_31 and button_33 are hidden.
    for (int state : {0, 1, 2, 5}) {
        pk::GS2U_ResponsePlayerEnjoyCardInfo info{};
        info.state = static_cast<int8_t>(state);
        info.awardItemId = 501;
        info.awardCount = 2;
        pk::OnGS2U_ResponsePlayerEnjoyCardInfo(&info);
        EXPECT_EQ(shownIn(page, "button_31"), state == 0) << state;
        EXPECT_EQ(shownIn(page, "button_32"), state == 1) << state;
        EXPECT_EQ(shownIn(page, "button_33"), state == 2) << state;
        EXPECT_FALSE(shownIn(page, "GridBase1")) << state;  // no second award item
    }
    // The loop ended on state 5 with no button showing, so the page is put into state 1 before the
    // claim button is clicked.
    pk::GS2U_ResponsePlayerEnjoyCardInfo claimable{};
    claimable.state = 1;
    pk::OnGS2U_ResponsePlayerEnjoyCardInfo(&claimable);
    click(page->findUI("button_32"));
    EXPECT_EQ(sent(1556).size(), 1u);

    // Buying opens the recharge window on the supreme card.
    CPlatformInterface::instance()->getPayListCallback(
        R"([{"item":"honor","price":"98","item_code":"HONOR_CARD"},{"item":"g60","price":"1","amount":"60"}])");
    // The fixture's pay list has no supreme card, hence the new list with a HONOR_CARD product.
    // UpdateInfo comes after both the list and the flags so that the window's entries reflect them
    // when the buy button looks for the supreme card.
    Variant::instance()->setWorldVariant(11, (1 << 0) | (1 << 1));
    window->UpdateInfo();
    // A zeroed message means state 0, the state that shows the buy button.
    pk::GS2U_ResponsePlayerEnjoyCardInfo buyable{};
    pk::OnGS2U_ResponsePlayerEnjoyCardInfo(&buyable);
    click(page->findUI("button_31"));
    EXPECT_TRUE(window->getRoot()->isVisible());
    ASSERT_NE(window->selected(), nullptr);
    EXPECT_EQ(window->selected()->type, RechargeUIType_ZhiZunCard);
}

// Awards and purchases map their codes separately: 0 reads T3104 for an award but T3101 for a
// purchase. Codes without a text of their own, here 5 and -9, fall back to a message carrying the
// number.
TEST_F(CardsSalesTest, CardResultsAreTips) {
    struct Case {
        bool award;
        int code;
        const char* tip;
    } cases[] = {{true, 0, "T3104"},   {true, -3, "T3135"}, {true, 5, "Messsage:5"},
                 {false, -2, "T3103"}, {false, 0, "T3101"}, {false, -9, "Messsage:-9"}};
    for (const Case& c : cases) {
        // The check compares the whole list of tips, so one left from the previous case would fail
        // the next.
        gameuitest::clearTips();
        if (c.award) {
            pk::GS2U_ResponsePlayerGetEnjoyCardAward m{static_cast<int8_t>(c.code)};
            pk::OnGS2U_ResponsePlayerGetEnjoyCardAward(&m);
        } else {
            pk::GS2U_ResponsePlayerBuyEnjoyCard m{static_cast<int8_t>(c.code)};
            pk::OnGS2U_ResponsePlayerBuyEnjoyCard(&m);
        }
        EXPECT_EQ(gameuitest::plainTips(), std::vector<std::string>{c.tip}) << c.code;
    }
}

TEST_F(CardsSalesTest, TheDailyGiftShowsTodaysAmountAgainstTheTarget) {
    CEverydayRecharge* daily = CEverydayRecharge::instance();
    UI* root = daily->getRoot();
    ASSERT_NE(root, nullptr);
    UI* bar = root->findUI("slot_grow11");
    // Each gift cell holds a drawable icon of its size, centred in it.
    UI* cell = root->findUI("GridBase1");
    ASSERT_NE(cell, nullptr);
    UI* icon = cell->findUI("ItemIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getType(), 4);
    EXPECT_EQ(icon->getWidth(), cell->getWidth());
    EXPECT_EQ(icon->getHeight(), cell->getHeight());
    struct Case {
        int amount, target;
        const char* text;
        int shownAmount;
        float fill;
    } cases[] = {
        {30, 100, "30 / 100", 30, 0.3f}, {250, 100, "100 / 100", 100, 1.f}, {0, 80, "0 / 80", 0, 0.f}};
    for (const Case& c : cases) {
        // The amount goes in first because the message carries just the target, and the text and
        // bar are read straight after it. An amount above the target is cut down to it: 250
        // against 100 reads "100 / 100", and getAmount then returns 100 too.
        daily->setAmount(c.amount);
        pk::GS2U_RechargeEverDayGift gift{};
        gift.targetAmount = c.target;
        pk::OnGS2U_RechargeEverDayGift(&gift);
        EXPECT_EQ(textOf(root, "null3"), c.text);
        EXPECT_EQ(daily->getAmount(), c.shownAmount);
        // The bar is filled by clipping it, so the clip's width is the measure: 30 of 100 must
        // leave 30 % of the bar's width, within half a unit.
        ASSERT_NE(bar->getClip(), nullptr);
        EXPECT_NEAR(bar->getClip()->size.width, bar->getWidth() * c.fill, 0.5f) << c.amount;
    }
    EXPECT_TRUE(root->isVisible());
}

// Bit 28 of player variable 1 says the target is reached and bit 29 that the gift is claimed.
// Claimed outweighs reached: with bit 29 set neither button shows, whatever bit 28 says. Recharge
// needs both bits clear.
TEST_F(CardsSalesTest, TheDailyFlagsChooseRechargeOrClaim) {
    connect();
    CEverydayRecharge* daily = CEverydayRecharge::instance();
    UI* root = daily->getRoot();
    struct Case {
        bool reached, claimed, recharge, claim;
    } cases[] = {{true, false, false, true},
                 {true, true, false, false},
                 {false, true, false, false},
                 {false, false, true, false}};
    for (const Case& c : cases) {
        Variant::instance()->setPlayerVariant(1, (c.reached ? 1 << 28 : 0) | (c.claimed ? 1 << 29 : 0));
        // The buttons are checked after this explicit call, which must follow the change of the
        // variable to pick up the new bits.
        daily->setButtonState();
        EXPECT_EQ(shownIn(root, "SC_AN1"), c.recharge) << c.reached << c.claimed;
        EXPECT_EQ(shownIn(root, "SC_AN21"), c.claim) << c.reached << c.claimed;
    }
    click(root->findUI("SC_AN21"));
    EXPECT_EQ(sent(1500).size(), 1u);
    daily->showEverydayRechargeUI(true);
    EXPECT_EQ(sent(1498).size(), 1u);
    click(root->findUI("SC_AN1"));
    EXPECT_TRUE(window->getRoot()->isVisible());
}

// The countdown runs to 23:59:59, not to 24:00:00. From 21:15:40 that leaves 02:44:19, and in the
// day's last second it already reads 00:00:00.
TEST_F(CardsSalesTest, TheSaleCountsDownToTheServersMidnight) {
    std::tm at{};
    at.tm_year = 126;
    at.tm_mon = 5;
    at.tm_mday = 1;
    at.tm_isdst = -1;
    struct Case {
        int h, m, s;
        const char* shown;
    } cases[] = {{21, 15, 40, "<C=0,255,255>02:44:19"}, {23, 59, 59, "<C=0,255,255>00:00:00"}};
    CTodayPanicBuying* sale = CTodayPanicBuying::instance();
    for (const Case& c : cases) {
        at.tm_hour = c.h;
        at.tm_min = c.m;
        at.tm_sec = c.s;
        // mktime takes the fields as local time, so the expected texts depend on the window
        // splitting the stamp in the same time zone. With tm_isdst at -1 the library works out
        // daylight saving itself.
        const double stamp = static_cast<double>(std::mktime(&at));
        Session::get().setServerTime(stamp);
        sale->update(0.025f);
        EXPECT_EQ(textOf(sale->getRoot(), "time"), c.shown);
    }
}

TEST_F(CardsSalesTest, TheSalePopsUpByItsTableAndTheServersFlags) {
    connect();
    writeGroup(R"({"group": "qianggouchance", "tables": [{"name": "qianggouchance",
        "columns": ["id", "chance_chs", "level_chs"], "rows": [[3, 100, 30]]}]})");
    // The reload must follow writeGroup, or the new row would not be the one in use. That row lets
    // trigger 3 open the window from level 30, with a chance of 100 so that the outcome does not
    // hang on luck.
    CTodayPanicBuyingCfg::instance()->reload();
    CTodayPanicBuying* sale = CTodayPanicBuying::instance();
    UI* root = sale->getRoot();
    ASSERT_NE(root, nullptr);
    const auto list = [&](int open, int shut, int items) {
        pk::GS2U_LimitedSaleListResult l = saleList(open, shut, items);
        pk::OnGS2U_LimitedSaleListResult(&l);
    };
    // The cases fail one condition at a time: level 29 is below the row's 30, then the shut flag
    // is set, then trigger 4 has no row. The fourth meets all the conditions and opens.
    list(1, 0, 3);
    struct Case {
        int level, trigger, shut;
        bool opens;
    } cases[] = {{29, 3, 0, false}, {30, 3, 1, false}, {30, 4, 0, false}, {30, 3, 0, true}};
    for (const Case& c : cases) {
        // The window is hidden again before each case, so a visible root can be put down to this
        // round's trigger. The list has to arrive before RandomOpenUI, which decides by its flags.
        sale->ShowUI(false);
        root->setVisible(false);
        list(1, c.shut, 3);
        hero->setLevel(c.level);
        sale->RandomOpenUI(c.trigger);
        EXPECT_EQ(root->isVisible(), c.opens) << c.level << "/" << c.trigger << "/" << c.shut;
    }
    // World switch: nothing at all, not even a request.
    sale->ShowUI(false);
    root->setVisible(false);
    // Earlier triggers may have sent requests too, so the checks below count from here.
    const size_t asked = sent(1514).size();
    Variant::instance()->setWorldVariant(11, 1 << 2);
    sale->RandomOpenUI(3);
    EXPECT_EQ(sent(1514).size(), asked);
    EXPECT_FALSE(root->isVisible());
    // No sale on: the trigger asks again and the list that comes opens the window at once.
    Variant::instance()->setWorldVariant(11, 0);
    list(0, 0, 3);
    sale->RandomOpenUI(4);
    EXPECT_TRUE(sale->pendingOpen());
    EXPECT_EQ(sent(1514).size(), asked + 1);
    // A pending open skips the checks made above: the window opens although the shut flag is set
    // and trigger 4 has no row in the table. Opening also clears the pending mark, so a later list
    // does not open it again on that account.
    list(1, 1, 3);
    EXPECT_TRUE(root->isVisible());
    EXPECT_FALSE(sale->pendingOpen());
}

TEST_F(CardsSalesTest, TheSaleRowsShowTheirItemsWithTheSharedTooltip) {
    // The item table has to be in place before the sale list arrives, since its ids 100 to 102 are
    // looked up there to fill the rows.
    useItems(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[100, "Gem", 3, 1, 2, "i100", 0, 99], [101, "Ore", 3, 1, 1, "i101", 0, 99],
                 [102, "Sword", 15, 1, 3, "eq102", 0, 1]]}]})");
    CTodayPanicBuying* sale = CTodayPanicBuying::instance();
    UI* root = sale->getRoot();
    ASSERT_NE(root, nullptr);
    // No widget of the window flushes the text batch on its own.
    for (eng::Node* node : root->getChildren())
        if (UI* child = UI::asUI(node)) {
            EXPECT_EQ(child->getLevel(), 0) << child->getName();
        }
    pk::GS2U_LimitedSaleListResult three = saleList(1, 0, 3);
    pk::OnGS2U_LimitedSaleListResult(&three);
    for (int cell = 1; cell <= 3; ++cell) {
        SCOPED_TRACE(cell);
        UI* grid = root->findUI("GridBase" + std::to_string(cell));
        ASSERT_NE(grid, nullptr);
        UI* icon = UI::asUI(grid->getChildByTag(1));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getName(), "item");
        EventFunData* tap = icon->getUIEvent(TEventType_TouchEnded);
        ASSERT_NE(tap, nullptr);
        EXPECT_EQ(tap->fun, &gShowShenMiTips);
        // Cells count from 1 and ids from 100, so cell 3 must carry item 102. Comparing pointers
        // shows that the tap hands over the configuration's own record, not a copy.
        EXPECT_EQ(static_cast<const ItemData*>(tap->data), ItemCfg::instance()->findItemDataByID(99 + cell));
    }
    // The child's name is never looked up as a picture.
    EXPECT_EQ(testsupport::errorLinesWith("missing texture item"), 0);
}

// A sale row's count ends at its icon's right edge, at the icon's foot.
TEST_F(CardsSalesTest, ASaleRowsCountEndsAtItsIconsEdge) {
    // The narrow digits replace the game font for this test, so the engine's font cache is emptied
    // at the end to keep them out of later tests.
    gameuitest::writeNarrowDigitGameFont(m_dir.path());
    useItems(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "detailedType", "quality", "iconPath", "usePlayerClass", "maxAmount"],
        "rows": [[100, "Gem", 3, 1, 2, "i100", 0, 99], [101, "Ore", 3, 1, 1, "i101", 0, 99],
                 [102, "Sword", 15, 1, 3, "eq102", 0, 1]]}]})");
    CTodayPanicBuying* sale = CTodayPanicBuying::instance();
    ASSERT_NE(sale->getRoot(), nullptr);
    pk::GS2U_LimitedSaleListResult one = saleList(1, 0, 3);
    // The helper gives a count of 1; 12 makes a two-digit text whose right edge can be measured.
    one.items[0].count = 12;
    pk::OnGS2U_LimitedSaleListResult(&one);
    UI* grid = sale->getRoot()->findUI("GridBase1");
    ASSERT_NE(grid, nullptr);
    UI* icon = UI::asUI(grid->getChildByTag(1));
    ASSERT_NE(icon, nullptr);
    gameuitest::expectCountAtIconsEdge(icon, "12");
    eng::FNTConfigRemoveCache();
}

TEST_F(CardsSalesTest, TheBundleIsBoughtAfterAskingAndItsResultRefreshesTheList) {
    connect();
    CTodayPanicBuying* sale = CTodayPanicBuying::instance();
    pk::GS2U_LimitedSaleListResult three = saleList(1, 0, 3);
    pk::OnGS2U_LimitedSaleListResult(&three);
    EXPECT_EQ(sale->row(2)->itemId, 102);
    EXPECT_EQ(sale->row(2)->salePrice, 200);
    EXPECT_EQ(sale->row(2)->listPrice, 300);
    // A list of two: the rows stay, the bundle price follows.
    pk::GS2U_LimitedSaleListResult two = saleList(1, 0, 2);
    two.totalPrice = 99;
    // Item 7 is there to be ignored: row 0 must still hold item 100 from the list of three, while
    // the bundle price changes from 520 to 99.
    two.items[0].itemId = 7;
    pk::OnGS2U_LimitedSaleListResult(&two);
    EXPECT_EQ(sale->row(0)->itemId, 100);
    EXPECT_EQ(textOf(sale->getRoot(), "zmoney"), "99");

    click(sale->getRoot()->findUI("SC_AN1"));
    // The click on the buy button raises a question, and the purchase is sent once it is answered
    // with yes. Its body starts with the sale id as a little-endian 32-bit number, 31 from the
    // helper.
    gameuitest::answer(enMSG_Yes);
    const auto buys = sent(1516);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(gameuitest::readLE<int32_t>(buys[0].body, 0), 31);
    // Taken before the two results, because success asks for the list again and failure does not.
    // Codes 0 and 2 together must therefore add exactly one request.
    const size_t asked = sent(1514).size();
    for (int code : {0, 2}) {
        gameuitest::clearTips();
        pk::GS2U_LimitedSaleBuyResult r{static_cast<int8_t>(code)};
        pk::OnGS2U_LimitedSaleBuyResult(&r);
        EXPECT_EQ(gameuitest::plainTips(), std::vector<std::string>{code == 0 ? "T2943" : "Error:2"});
    }
    EXPECT_EQ(sent(1514).size(), asked + 1);
}

}  // namespace
