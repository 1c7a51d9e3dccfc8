// The companion window's frame: building, the remembered failure of a missing layout, the
// page switch and refresh, the change cool-down and the shop's countdown texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "UI/UI/MessageBoxUI.h"
#include "ZorUIEnv.h"
#include "common/GlobalSetup.h"
#include "common/ItemCfg.h"
#include "gameui/GameMainUI.h"
#include "gameui/ShenMiTips/ShenMiTips.h"
#include "gameui/ZORUI/ZORUIParts.h"

namespace {

// Adds nothing to the ZorUITest fixture except a suite name. The tests work on the fixture's
// window and on its helpers for the connection, the roster, the tips and the sent messages.
class ZorWindowTest : public zoruitest::ZorUITest {};

// The pages, tabs and rename popup exist while isOpen() is still false, so they can be looked up
// before the window is shown. The first page is current and its tab is down from the start,
// without a switchPage() call.
TEST_F(ZorWindowTest, BuildsItsPagesHiddenWithTheOverviewCurrent) {
    ASSERT_NE(window->getRoot(), nullptr);
    EXPECT_FALSE(window->isOpen());
    for (int page : {ZOR_PAGE_QUANLAN, ZOR_PAGE_HUDONG, ZOR_PAGE_CHANGE, ZOR_PAGE_EQUIPCARD, ZOR_PAGE_SHOP})
        EXPECT_NE(window->getPage(page), nullptr) << page;
    EXPECT_NE(window->getRenamePopup(), nullptr);
    EXPECT_EQ(window->getCurrentPage(), ZOR_PAGE_QUANLAN);
    EXPECT_TRUE(window->getPage(ZOR_PAGE_QUANLAN)->isVisible());
    EXPECT_FALSE(window->getPage(ZOR_PAGE_CHANGE)->isVisible());
    EXPECT_TRUE(window->getTab(ZOR_PAGE_QUANLAN)->isDown());
    EXPECT_FALSE(window->getTab(ZOR_PAGE_SHOP)->isDown());
}

TEST_F(ZorWindowTest, AMissingLayoutIsNotReadAgainOnEveryAccess) {
    // The UI layer forgets the window's roots, as it does when the game state ends.
    for (const char* name : {"ZOR_BASE.ui", "Pet_Changename.ui"}) {
        // With the roots still registered, moving the file away would prove nothing, since the
        // name could be found without reading the layout. The ASSERT after the loop confirms that
        // ZOR_BASE.ui is gone.
        UIManager::Instance()->removeUI(name);
        UIManager::Instance()->dropRemovedRoot(name);
    }
    ASSERT_EQ(UIManager::Instance()->findUI("ZOR_BASE.ui"), nullptr);
    window->unInit();
    const std::string file = m_dir.file("UI/ZOR_BASE.ui");
    const std::string keep = m_dir.file("ZOR_BASE.keep");
    ASSERT_TRUE(std::filesystem::exists(file));
    // Moved aside rather than deleted, because the second half of the test needs the same file
    // back.
    std::filesystem::rename(file, keep);
    EXPECT_EQ(ZORUI::instance()->getRoot(), nullptr);
    // isLoaded() tells that building was attempted, not that it succeeded: here it is true while
    // the root is null. Code that needs the widgets has to check getRoot().
    EXPECT_TRUE(ZORUI::instance()->isLoaded());
    // The layout comes back: the window stays as it was until it is released.
    std::filesystem::rename(keep, file);
    for (int i = 0; i < 3; ++i) ZORUI::instance()->Update(0.025f);
    EXPECT_EQ(ZORUI::instance()->getRoot(), nullptr);
    // Releasing the window also drops the remembered failure, so the next instance() call builds
    // again and finds the restored file.
    ZORUI::instance()->unInit();
    EXPECT_NE(ZORUI::instance()->getRoot(), nullptr);
}

TEST_F(ZorWindowTest, SwitchingMarksOneTabShowsOnePageAndOutOfRangeKeepsTheCurrentPage) {
    connect();
    window->open();
    struct Case {
        int page;
        // The cases run in order on one window, so the value for 42 and -1 is the page left by the
        // case before them, the equipment-card page.
        int current;  // the current page afterwards
    } cases[] = {{ZOR_PAGE_CHANGE, ZOR_PAGE_CHANGE},
                 {ZOR_PAGE_EQUIPCARD, ZOR_PAGE_EQUIPCARD},
                 {42, ZOR_PAGE_EQUIPCARD},
                 {-1, ZOR_PAGE_EQUIPCARD},
                 {ZOR_PAGE_HUDONG, ZOR_PAGE_HUDONG}};
    for (const Case& c : cases) {
        window->switchPage(c.page);
        EXPECT_EQ(window->getCurrentPage(), c.current) << c.page;
        // The comparison is with the requested page, not the current one. For 42 and -1 no p
        // matches, so the test expects no tab down and no panel shown, although getCurrentPage()
        // still gives the earlier page. Indices without a tab or panel return null and are
        // skipped.
        for (int p = 0; p < ZOR_PAGE_COUNT; ++p) {
            if (UI* tab = window->getTab(p)) {
                EXPECT_EQ(tab->isDown(), p == c.page) << c.page << " tab " << p;
            }
            if (UI* panel = window->getPage(p)) {
                EXPECT_EQ(panel->isVisible(), p == c.page) << c.page << " page " << p;
            }
        }
    }
}

TEST_F(ZorWindowTest, TheMainScreensCompanionShopButtonOpensTheShopPage) {
    connect();
    // The handler reads which button was pressed from its data pointer, so the button number is
    // packed into the void* through intptr_t instead of pointing at anything.
    CGameMainUI::OnMainShortBtnUP(nullptr,
                                  reinterpret_cast<void*>(intptr_t{CGameMainUI::eMainShortBtn_ZORShop}));
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getCurrentPage(), ZOR_PAGE_SHOP);
}

TEST_F(ZorWindowTest, TheShopSwitchShowsOrHidesTheShopTabOnly) {
    UI* tab = window->getTab(ZOR_PAGE_SHOP);
    ASSERT_NE(tab, nullptr);
    // Despite its name this call is a setter: it shows or hides the shop tab, and leaves the
    // window closed and the current page alone.
    window->isOpenZORShop(false);
    EXPECT_FALSE(tab->isVisible());
    window->isOpenZORShop(true);
    EXPECT_TRUE(tab->isVisible());
    EXPECT_FALSE(window->isOpen());
    EXPECT_EQ(window->getCurrentPage(), ZOR_PAGE_QUANLAN);
}

TEST_F(ZorWindowTest, TheGiftPageNeedsAFightingCompanion) {
    connect();
    window->open();
    window->switchPage(ZOR_PAGE_CHANGE);
    // No roster was set up, so there is no fighting companion and the request is dropped. The
    // change page chosen just before stays current, which shows that the refusal does not fall
    // back to the first page.
    window->switchPage(ZOR_PAGE_GIFT);
    EXPECT_EQ(window->getCurrentPage(), ZOR_PAGE_CHANGE);
}

TEST_F(ZorWindowTest, RefreshResetsTheSelectedCardExceptOnTheChangePageAndNotWhileHidden) {
    connect();
    // setCurrentPage() is used in place of switchPage() so that the later UpdatePage() calls are
    // the refreshes under test. The selected card 7 survives the hidden refresh, becomes 0 on the
    // equipment-card page, and is kept on the change page.
    window->setCurrentPage(ZOR_PAGE_EQUIPCARD);
    window->setSelectPetID(7);
    window->UpdatePage();  // hidden: nothing changes
    EXPECT_EQ(window->getSelectPetID(), 7);
    window->open();
    window->UpdatePage();
    EXPECT_EQ(window->getSelectPetID(), 0);
    window->setCurrentPage(ZOR_PAGE_CHANGE);
    window->setSelectPetID(7);
    window->UpdatePage();
    EXPECT_EQ(window->getSelectPetID(), 7);
}

TEST_F(ZorWindowTest, SelectingTheOverviewAsksForThePropertiesOnlyWithCompanions) {
    connect();
    window->open();
    window->switchPage(ZOR_PAGE_QUANLAN);
    // settledOf() serves the checks that expect no message, while sentOf() is given the number of
    // messages to expect. The total of 1 further down therefore also shows that the first switch,
    // made without companions, added nothing.
    EXPECT_TRUE(settledOf(pk::msgid::U2GS_QueryPetProperty).empty());
    roster({zoruitest::card(11, 20, 1)});
    window->switchPage(ZOR_PAGE_QUANLAN);
    EXPECT_EQ(sentOf(pk::msgid::U2GS_QueryPetProperty, 1).size(), 1u);
    // Opening tells the server the achievements are looked at.
    EXPECT_EQ(sentOf(pk::msgid::U2GS_OpenPetAchieve, 1).size(), 1u);
    // The shop page asks for the offers each time it is drawn.
    window->switchPage(ZOR_PAGE_SHOP);
    // Draws the page a second time without a switch, which makes the expected count two.
    window->UpdatePage();
    EXPECT_EQ(sentOf(pk::msgid::U2GS_OpenLuckyDraw, 2).size(), 2u);
}

TEST_F(ZorWindowTest, TheChangeCoolDownRulesTheChange) {
    // card() takes the card's id, its data id and its position. changeCard() looks a card up by
    // data id but the message carries the card's id: data id 21 belongs to card 12, so the body
    // starts with 12.
    connect();
    roster({zoruitest::card(11, 20, 1), zoruitest::card(12, 21, 0), zoruitest::card(13, 22, 5),
            zoruitest::card(14, 23, 0)});
    window->changeCard(21);
    auto out = sentOf(pk::msgid::PetOutFight, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(zoruitest::readLE<int64_t>(out[0].body, 0), 12);
    EXPECT_FLOAT_EQ(window->getChangeCoolTime(), 60.f);

    clearTips();
    // Card 14 has data id 23 and stands on position 0, like the card just accepted, so the refusal
    // can come from nothing but the running cool-down.
    window->changeCard(23);
    EXPECT_EQ(tips(), (std::vector<std::string>{"T2694"}));
    // The position-1 slot of the equipment-card page is refused the same way.
    clearTips();
    window->onClickEquipCardBtn(1);
    // Without a set-bonus table the position stays closed: nothing is said.
    EXPECT_TRUE(tips().empty());

    UI* time = window->getPage(ZOR_PAGE_CHANGE)->findUI("time");
    ASSERT_NE(time, nullptr);
    // 60 - 20.5 leaves 39.5 s, and the label drops the fraction: 39.
    window->Update(20.5f);
    EXPECT_EQ(time->getText(), "T2696 39 s");
    EXPECT_TRUE(time->isVisible());
    // 39.5 - 40 would be below zero; the time is held at 0. The label is checked after one more
    // frame.
    window->Update(40.f);
    EXPECT_FLOAT_EQ(window->getChangeCoolTime(), 0.f);
    window->Update(0.025f);
    EXPECT_FALSE(time->isVisible());

    clearTips();
    // The same call that was refused above now passes. The expected total of two messages counts
    // the first change as well.
    window->changeCard(23);
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(sentOf(pk::msgid::PetOutFight, 2).size(), 2u);
}

TEST_F(ZorWindowTest, ChangeRefusalsAndTheQuestionForACardOnAPosition) {
    connect();
    roster({zoruitest::card(11, 20, 1), zoruitest::card(13, 22, 5)});
    struct Case {
        int dataId;
        const char* tip;
    } cases[] = {{99, "T308"}, {20, "T2640"}};
    for (const Case& c : cases) {
        clearTips();
        window->changeCard(c.dataId);
        EXPECT_EQ(tips(), (std::vector<std::string>{c.tip})) << c.dataId;
    }
    // A card on position 5 asks first; nothing is sent and no cool-down runs until yes.
    window->changeCard(22);
    EXPECT_FLOAT_EQ(window->getChangeCoolTime(), 0.f);
    // The answer is passed straight to the box's callback, with the data id packed into the
    // pointer. That makes both answers testable without touching the box on screen.
    MsgBoxChangeZOR(enMSG_No, nullptr, zorui::intData(22));
    EXPECT_TRUE(settledOf(pk::msgid::PetOutFight).empty());
    MsgBoxChangeZOR(enMSG_Yes, nullptr, zorui::intData(22));
    auto out = sentOf(pk::msgid::PetOutFight, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(zoruitest::readLE<int64_t>(out[0].body, 0), 13);
    EXPECT_FLOAT_EQ(window->getChangeCoolTime(), 60.f);
    // The card left while the question was open.
    clearTips();
    // The callback looks the card up again when the answer arrives, so a data id that is no longer
    // in the roster is reported. The cool-down started by the previous yes is still running, yet
    // the expected text is the one for the missing card.
    MsgBoxChangeZOR(enMSG_Yes, nullptr, zorui::intData(77));
    EXPECT_EQ(tips(), (std::vector<std::string>{"T308"}));
}

TEST_F(ZorWindowTest, ShopCountdownTexts) {
    writeGroup(R"({"group": "globalSetup", "tables": [{"name": "globalSetup",
        "columns": ["petShopFreeCount"], "rows": [[3]]}]})");
    ASSERT_TRUE(GlobalSetup::instance()->init("globalSetup"));
    UI* shop = window->getPage(ZOR_PAGE_SHOP);
    ASSERT_NE(shop, nullptr);
    struct Case {
        // Update(1.f) takes one second off first, and the half seconds keep the results clear of a
        // rounding edge. 3701.5 becomes 3700 s, shown as 61:40 because minutes do not roll into
        // hours. 3662.5 becomes 3661 s: 1:1:1 for the second time, 01:01:01 for the third. 90001.5
        // is over 86400 s, so only the day is shown.
        float t1, t2, t3;  // before the frame's second
        // Measured against petShopFreeCount, which is 3 here. With 3 used, the first text no
        // longer counts down even though 3701.5 s were set; with 1 used and no time left it reads
        // 1/3.
        int freeUsed;
        const char* m1;
        const char* m2;
        const char* m3;
    } cases[] = {
        {3701.5f, 3662.5f, 90001.5f, 0, "T2931 61:40", "T2932 1:1:1", "T2929 1 d"},
        {3701.5f, 0.f, 3662.5f, 3, "T2925", "T2913", "01:01:01"},
        {0.f, 61.5f, 0.f, 1, "T2910 1/3", "T2932 0:1:0", "T2913"},
    };
    for (const Case& c : cases) {
        window->setShopTime1(c.t1);
        window->setShopTime2(c.t2);
        window->setShopTime3(c.t3);
        window->setFreeUsedCount(c.freeUsed);
        window->Update(1.f);
        EXPECT_EQ(text(shop, "mianfei1"), c.m1) << c.t1;
        EXPECT_EQ(text(shop, "mianfei2"), c.m2) << c.t2;
        EXPECT_EQ(text(shop, "mianfei3"), c.m3) << c.t3;
    }
    // Time 1 stops as soon as the free refreshes are used up.
    EXPECT_FLOAT_EQ(window->getShopTime1(), 0.f);
}

TEST_F(ZorWindowTest, PoolFormatsThatDoNotFitTheirArgumentsAreRenderedSafely) {
    // Replaces the countdown's text with a format that does not suit its one number: in printf, %s
    // would read it as a pointer and %n would write through it. The expected result is the bare
    // number, 30 - 0.5 cut to 29.
    useTextPool(3600,
                [](int n) { return n == 2696 ? std::string("%s%n%p%999999d") : zoruitest::poolText(n); });
    window->setChangeCoolTime(30.f);
    window->Update(0.5f);
    UI* time = window->getPage(ZOR_PAGE_CHANGE)->findUI("time");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getText(), "29");
}

TEST_F(ZorWindowTest, TheShopAnswerIsStoredAndABoughtOutShopRefusesBuyingAll) {
    writeGroup(R"({"group": "globalSetup", "tables": [{"name": "globalSetup",
        "columns": ["petShopFreeCount", "shop_time1", "shop_time2", "shop_time3", "shop_time4"],
        "rows": [[3, 0, 28800, 57600, 86400]]}]})");
    ASSERT_TRUE(GlobalSetup::instance()->init("globalSetup"));
    struct Case {
        std::vector<int> left;  // count left of each offer
        // 1 when no offer has a positive count left. Both 0 and -1 count as gone, a single 2 is
        // enough to keep the shop open, and an empty list is bought out.
        int buyOver;
    } cases[] = {{{0, 0, -1}, 1}, {{0, 2, 0}, 0}, {{}, 1}, {{1}, 0}};
    for (const Case& c : cases) {
        pk::GS2U_LuckyDrawInfo info{};
        info.freeUsedCount = 2;
        info.shopTime1 = 100;
        info.shopTime2 = 200;
        info.shopTime3 = 300;
        info.refreshCount = 5;
        for (size_t i = 0; i < c.left.size(); ++i)
            info.shopItems.push_back(pk::shopItemInfo{static_cast<int32_t>(i + 1), c.left[i]});
        info.gifts.push_back(pk::giftItemInfo{1, 3001, 2});
        // Each message replaces the stored offers and gifts: after every case there are as many
        // cells as offers sent, and still one gift.
        window->updateZORShop(&info);
        EXPECT_EQ(window->getIsBuyOver(), c.buyOver) << c.left.size();
        EXPECT_EQ(window->getShopCells().size(), c.left.size());
        EXPECT_FLOAT_EQ(window->getShopTime3(), 300.f);
        EXPECT_EQ(window->getRefreshCount(), 5);
        ASSERT_EQ(window->getShopGiftItem().size(), 1u);
        EXPECT_EQ(window->getShopGiftItem()[0].itemId, 3001);
        clearTips();
        onBuyAllItem(nullptr, nullptr);
        if (c.buyOver) {
            EXPECT_EQ(tips(), (std::vector<std::string>{"T2902"}));
        } else {
            EXPECT_TRUE(tips().empty());
        }
    }
}

TEST_F(ZorWindowTest, AFeaturedItemOpensTheSharedRewardItemTooltip) {
    writeGroup(R"({"group": "globalSetup", "tables": [{"name": "globalSetup",
        "columns": ["petShopFreeCount", "petShopItem1", "petShopItem2"], "rows": [[3, 3001, 3002]]}]})");
    ASSERT_TRUE(GlobalSetup::instance()->init("globalSetup"));
    writeGroup(R"({"group": "item", "tables": [{"name": "item",
        "columns": ["id", "name", "itemType", "iconPath"], "rows": [[3001, "Chest", 1, 11], [3002, "Gem", 2, 12]]}]})");
    ASSERT_TRUE(ItemCfg::instance()->init("item"));
    pk::GS2U_LuckyDrawInfo info{};
    // The message has no offers and no gifts, so the two featured items must come from
    // petShopItem1 and petShopItem2 in the setup table.
    window->updateZORShop(&info);
    for (int n = 1; n <= 2; ++n) {
        UI* grid = window->getPage(ZOR_PAGE_SHOP)->findUI("grid" + std::to_string(n));
        ASSERT_NE(grid, nullptr);
        EventFunData* tap = grid->getUIEvent(TEventType_TouchEnded);
        ASSERT_TRUE(tap && tap->fun) << n;
        EXPECT_EQ(tap->fun, &gShowShenMiTips) << n;
        // Compares pointers, not contents: the grid hands the tooltip the item table's own row,
        // 3001 for grid1 and 3002 for grid2.
        EXPECT_EQ(tap->data, ItemCfg::instance()->findItemDataByID(3000 + n)) << n;
    }
}

// Plain TEST without a fixture, as both rules are static and need no window. The listed prices
// follow 50 * (made / 2 + 1) in whole numbers: 3 gives 100, 4 gives 150. The next roll is the
// first time strictly later than now, so 57600 gives 86400 and not itself.
TEST(ZorShopRules, RefreshPriceAndNextRollTime) {
    const std::pair<int, int> prices[] = {{0, 50}, {1, 50}, {2, 100}, {3, 100}, {4, 150}, {5, 150}};
    for (const auto& [made, price] : prices) EXPECT_EQ(ZORUI::refreshPrice(made), price) << made;
    const int rolls[4] = {0, 28800, 57600, 86400};
    const std::pair<int, int> times[] = {
        {36000, 57600}, {72000, 86400}, {57600, 86400}, {0, 28800}, {86399, 86400}};
    for (const auto& [now, next] : times) EXPECT_EQ(ZORUI::nextRollTime(now, rolls), next) << now;
}

}  // namespace
