// The exchange shop on the sample layouts: pages of the server's offers, the held amounts in
// red or green, the exchange requests, the answers (also before any page is shown), and the
// general answers about renaming, equipment and character creation.
#include <limits>
#include <string>
#include <vector>

#include "PanelEnv.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "WidgetActions.h"
#include "common/ItemCfg.h"
#include "common/ShopCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/ZORConvertShopUI/ZORConvertShopUI.h"
#include "protocol/player.h"
#include "support/TestHero.h"

namespace {

using gameuitest::ints;

// Checks the exchange shop from the server's offers to the rows, requests and tips that come of
// them. The usual path is offers() or a word list into the offer table, ShowMainUI to open the
// shop, a tap on a page button to switch groups, and a press on a row's button, whose frame sent()
// reads back. The held amounts come from the bag and from m_hero's money and gold. The shop and
// its table are singletons, so they are emptied both before and after each test.
constexpr int kOre = 3001, kBlade = 3002, kWordA = 3003, kWordB = 3004;

const char* kItems = R"({"group": "item", "tables": [{"name": "item",
    "columns": ["id", "itemType", "detailedType", "maxAmount", "quality", "name", "level", "desc", "iconPath"],
    "rows": [[3001, 1, 1, 99, 1, "Ore", 1, "Ore", "i1"], [3002, 15, 1, 1, 3, "Blade", 1, "Blade", "eq2"],
             [3003, 1, 1, 99, 1, "Word A", 1, "A", "i3"], [3004, 1, 1, 99, 1, "Word B", 1, "B", "i4"]]}]})";

class ConvertShopTest : public paneltest::PanelTest, public gameuitest::WidgetActions {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        useTextPool(4000);
        useItems(kItems);
        MessageTips::instance()->unInit();
        CZORConvertShopUI::release();
        CZORConvertShopCfg::Instance()->uninit();
        m_hero = testsupport::enterTestHero(m_registry, 30, 1, 0);
        gameuitest::freshBag(m_hero, 40);
        connect();
    }
    // The shop goes first because it draws from the bag and the hero, which are dropped after it.
    // The base fixture was set up first and is torn down last.
    void TearDown() override {
        CZORConvertShopUI::release();
        CZORConvertShopCfg::Instance()->uninit();
        gameuitest::dropBag();
        m_registry.onGameStateLeave();
        PanelTest::TearDown();
    }
    // {id, result item, result count, material, material count, price, currency, page}
    static void offers(const std::vector<std::vector<int>>& rows) {
        pk::GS2U_ExchangerStoreItemList m;
        for (const auto& r : rows) {
            pk::ExchangerStoreItem e;
            e.entryId = r[0];
            // Values are narrowed to the message's field types, so a test row must keep item ids
            // and counts within 16 bits and currency and page within 8.
            e.goodsItemId = int16_t(r[1]);
            e.goodsCount = int16_t(r[2]);
            e.costItemId = int16_t(r[3]);
            e.costItemCount = int16_t(r[4]);
            e.costMoney = r[5];
            e.moneyType = int8_t(r[6]);
            e.page = int8_t(r[7]);
            m.items.push_back(e);
        }
        pk::OnGS2U_ExchangerStoreItemList(&m);
    }
    static CZORConvertShopUI* shop() { return CZORConvertShopUI::Instance(); }
    std::vector<testsupport::SentFrame> sent(int id) { return gameuitest::framesWithId(*m_server, id); }
    static void changeResult(int r) {
        pk::GS2U_ChangeShopTips m;
        m.result = r;
        pk::OnGS2U_ChangeShopTips(&m);
    }

    ActorManager m_registry;
    // Set in SetUp from enterTestHero; the fixture does not delete it.
    CHero* m_hero = nullptr;
};

// The current page's button shows its selected look (the down image) and no other does, on
// opening and after each page tap; the touch's pressed flag, which hides that image, stays clear.
TEST_F(ConvertShopTest, OnlyTheCurrentPagesButtonIsLit) {
    offers({{11, kBlade, 1, kOre, 5, 20000, 2, 1}, {13, kOre, 1, kOre, 1, 1, 2, 2}});
    shop()->ShowMainUI(true);
    ASSERT_NE(shop()->getRoot(), nullptr);
    // Joins the numbers of the buttons that are down, so comparing with one digit fails both when
    // no button is lit and when two are.
    const auto lit = [&] {
        std::string out;
        for (int k = 1; k <= 5; ++k) {
            UI* b = shop()->getRoot()->findUI("PageButton" + std::to_string(k));
            if (!b) continue;
            if (b->isDown()) out += std::to_string(k);
            EXPECT_FALSE(b->isPressed()) << k;
        }
        return out;
    };
    EXPECT_EQ(lit(), "1");
    // Pages 3 and 5 got no offers here; their buttons must light all the same.
    for (int k : {3, 5, 2, 1}) {
        press(shop()->getRoot()->findUI("PageButton" + std::to_string(k)));
        EXPECT_EQ(lit(), std::to_string(k));
    }
}

TEST_F(ConvertShopTest, OpeningShowsTheFirstGroupInTwoColumnsWithHeldAmountsAgainstTheNeeds) {
    offers({{11, kBlade, 1, kOre, 5, 20000, 2, 1},
            {12, kBlade, 2, kOre, 3, 10, 3, 1},
            {13, kOre, 1, kOre, 1, 1, 2, 2},
            {14, kBlade, 1, kOre, 1, 1, 9, 1}});
    gameuitest::loadBag({gameuitest::bagItem(70, kOre, 3, 0)});
    // Currency 2 is weighed against money and 3 against gold: offer 11 asks 20000 of 12345, and
    // offer 12 asks 10 of -5.
    m_hero->setmoney(12345);
    m_hero->setgold(-5);
    shop()->ShowMainUI(true);
    EXPECT_EQ(shop()->getCurrentType(), ConvertBtnType_Page1);
    // Opening asks the server once, even though offers are already in the table.
    EXPECT_EQ(sent(1667).size(), 1u);
    const auto& rows = shop()->getItemRows();
    // Three of the four offers belong to page 1; offer 13 is for page 2.
    ASSERT_EQ(rows.size(), 3u);
    UI* first = rows[0]->getRoot();
    UI* second = rows[1]->getRoot();
    EXPECT_EQ(first->getPositionX(), 5);
    // The first row ends at its width + 5, so this start leaves a gap of 5 between the columns.
    // The third row wraps to a smaller y, which is lower on the screen.
    EXPECT_EQ(second->getPositionX(), first->getWidth() + 10);
    EXPECT_EQ(first->getPositionY(), second->getPositionY());
    EXPECT_LT(rows[2]->getRoot()->getPositionY(), first->getPositionY());
    // The text is the pool's T2936 followed by the held amount: 3 ore gives T29363, and 12345
    // money is shortened to 1.2w, in units of ten thousand. An amount equal to the need is already
    // green.
    EXPECT_EQ(text(first, "InputBox1"), "<C=255,0,0>T29363</C>");     // 5 needed, 3 held
    EXPECT_EQ(text(first, "InputBox2"), "<C=255,0,0>T29361.2w</C>");  // 20000 needed, 12345 held
    EXPECT_EQ(text(first, "null1"), "X5");
    EXPECT_EQ(text(second, "InputBox1"), "<C=0,255,0>T29363</C>");  // 3 needed, 3 held
    EXPECT_EQ(text(second, "InputBox2"), "<C=255,0,0>T29360</C>");  // negative gold counts as 0
    EXPECT_EQ(text(rows[2]->getRoot(), "InputBox2"), "");           // a currency the shop does not know
    // The cell's user data is the item id itself stored in a pointer, not an address, so it may be
    // cast back but not dereferenced.
    EXPECT_EQ(first->findUI("GridBase3")->getUserData(), reinterpret_cast<void*>(intptr_t(kBlade)));

    press(second->findUI("button_31"));
    auto f = sent(1511);
    ASSERT_EQ(f.size(), 1u);
    // The request carries the offer's id, 12, while the selected index is the row's position, 1.
    EXPECT_EQ(ints(f[0].body), std::vector<int32_t>{12});
    EXPECT_EQ(shop()->getSelectIndex(), 1);
}

// An item-exchange row's three icons are made with the layout's blank image "null".
TEST_F(ConvertShopTest, ExchangeRowIconsAreMadeWithTheBlankImage) {
    offers({{11, kBlade, 1, kOre, 5, 20000, 2, 1}});
    shop()->ShowMainUI(true);
    const auto& rows = shop()->getItemRows();
    ASSERT_FALSE(rows.empty());
    for (const char* name : {"GridBase1", "GridBase2", "GridBase3"}) {
        UI* cell = rows[0]->getRoot()->findUI(name);
        ASSERT_NE(cell, nullptr) << name;
        // The three icons share the name "item", so each has to be looked up inside its own cell.
        UI* icon = cell->findUI("item");
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_EQ(icon->getImageName(), "null") << name;
    }
}

// A layout already loaded is taken as the root without building the window; the world's
// release step forgets that root too.
TEST_F(ConvertShopTest, AHeldLayoutLeavesTheWindowUnbuiltAndTheReleaseForgetsItsRoot) {
    UI* held = UIManager::Instance()->loadUIOrNull("Dh_SDBack.ui", true, 0);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(shop()->getRoot(), held);
    // existing() stays null because the shop took over a loaded layout and built no window of its
    // own; rows are still made on that root.
    EXPECT_EQ(CZORConvertShopUI::existing(), nullptr);
    offers({{11, kBlade, 1, kOre, 5, 1, 2, 1}});
    shop()->ShowMainUI(true);
    EXPECT_EQ(shop()->getItemRows().size(), 1u);
    CZORConvertShopUI::release();
    EXPECT_EQ(CZORConvertShopUI::object().getRoot(), nullptr);
    EXPECT_TRUE(CZORConvertShopUI::object().getItemRows().empty());
}

TEST_F(ConvertShopTest, PageButtonsRebuildOnlyAnotherPageAndAnswersRedrawOrTip) {
    offers({{11, kBlade, 1, kOre, 5, 1, 2, 1}, {13, kOre, 1, kOre, 1, 1, 2, 2}});
    shop()->ShowMainUI(true);
    UI* root = shop()->getRoot();
    // Kept to compare identity: a tap on the page already shown must leave the very same row
    // object, not an equal new one.
    const CConvertItemListUI* before = shop()->getItemRows().at(0);
    press(root->findUI("PageButton1"));
    EXPECT_EQ(shop()->getItemRows().at(0), before);
    press(root->findUI("PageButton2"));
    EXPECT_EQ(shop()->getCurrentType(), ConvertBtnType_Page2);
    ASSERT_EQ(shop()->getItemRows().size(), 1u);
    press(root->findUI("PageButton4"));  // a group the server did not send
    EXPECT_TRUE(shop()->getItemRows().empty());

    // The text number is 2936 minus the code: -1 gives 2937 and -1000 gives 3936. Code 1 is
    // handled without a tip. At 2936 - max the subtraction just reaches the largest int; one code
    // lower it would overflow, so that code must tip nothing.
    struct Case {
        int result;
        std::string tip;
    } cases[] = {{0, "T2936"},
                 {-1, "T2937"},
                 {-3, "T2939"},
                 {1, ""},
                 {-1000, "T3936"},
                 // The last code whose text number is an int (a text the pool lacks), and
                 // one past it.
                 {2936 - std::numeric_limits<int>::max(), " "},
                 {2935 - std::numeric_limits<int>::max(), ""}};
    for (const Case& c : cases) {
        clearTips();
        changeResult(c.result);
        const auto t = tips();
        // No tip reads as an empty string here, which keeps it apart from the single blank shown
        // for a text the pool lacks.
        EXPECT_EQ(t.empty() ? "" : t.back(), c.tip) << c.result;
    }
    // None of the answers moves the shop off the page it was on.
    EXPECT_EQ(shop()->getCurrentType(), ConvertBtnType_Page4);
}

TEST_F(ConvertShopTest, AnswersBeforeAnyPageIsShownChangeNothing) {
    // With no page shown there is nothing to redraw, so neither answer may pick a page or make
    // rows.
    changeResult(1);
    pk::GS2U_WordsExchangeResult w;
    w.result = 0;
    pk::OnGS2U_WordsExchangeResult(&w);
    EXPECT_EQ(shop()->getCurrentType(), ConvertBtnType_None);
    EXPECT_TRUE(shop()->getItemRows().empty());
    EXPECT_TRUE(shop()->getWordRows().empty());
    shop()->SwitchPage(ConvertBtnType_None, true);
    EXPECT_EQ(shop()->getCurrentType(), ConvertBtnType_None);
}

TEST_F(ConvertShopTest, TheWordPageListsOffersByIdAndTheExchangeAnswersByCode) {
    pk::GS2U_GatherWordStoreList list;
    // Sent as 7 then 3 but listed by id: row 0 is offer 3 and row 1 is offer 7, as the request
    // from row 1 confirms.
    for (int id : {7, 3}) {
        pk::GatherWordItem g;
        g.entryId = int8_t(id);
        g.rewardItemId = kBlade;
        g.rewardCount = 1;
        for (int k = 0; k < 5; ++k) {  // one need more than the row has cells for
            pk::WordNeedItem n;
            // The needs alternate between the two words at 2 each. The bag gets 2 of word A and
            // none of word B, hence a green 2 in the first cell and a red 0 in the second.
            n.itemId = k % 2 ? kWordB : kWordA;
            n.count = 2;
            g.needItems.push_back(n);
        }
        list.entries.push_back(g);
    }
    pk::OnGS2U_GatherWordStoreList(&list);
    gameuitest::loadBag({gameuitest::bagItem(80, kWordA, 2, 0)});
    shop()->ShowMainUI(true);
    press(shop()->getRoot()->findUI("PageButton5"));
    const auto& rows = shop()->getWordRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_GT(rows[0]->getRoot()->getPositionY(), rows[1]->getRoot()->getPositionY());
    EXPECT_EQ(text(rows[0]->getRoot(), "InputBox1"), "<C=0,255,0>T29362</C>");
    EXPECT_EQ(text(rows[0]->getRoot(), "InputBox2"), "<C=255,0,0>T29360</C>");
    press(rows[1]->getRoot()->findUI("button_31"));
    auto f = sent(1669);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(ints(f[0].body), std::vector<int32_t>{7});

    // These codes have texts with no common formula; -4 and 3 have none and tip nothing.
    struct Case {
        int result;
        std::string tip;
    } cases[] = {{-1, "T1175"}, {-2, "T3370"}, {-3, "T545"}, {-4, ""}, {3, ""}};
    for (const Case& c : cases) {
        clearTips();
        pk::GS2U_WordsExchangeResult w;
        w.result = int8_t(c.result);
        pk::OnGS2U_WordsExchangeResult(&w);
        const auto t = tips();
        EXPECT_EQ(t.empty() ? "" : t.back(), c.tip) << c.result;
    }
    EXPECT_EQ(shop()->getWordRows().size(), 2u);
}

TEST_F(ConvertShopTest, GeneralAnswersCountTheRenameAndTipEquipmentAndCreation) {
    m_hero->setRenameCount(2);
    pk::GS2U_UseRenameItemAck rename;
    rename.result = 1;
    pk::OnGS2U_UseRenameItemAck(&rename);
    EXPECT_EQ(m_hero->getRenameCount(), 3);
    // At the int limit the count stays there.
    m_hero->setRenameCount(std::numeric_limits<int>::max());
    // One more would overflow a signed int, which C++ leaves undefined.
    pk::OnGS2U_UseRenameItemAck(&rename);
    EXPECT_EQ(m_hero->getRenameCount(), std::numeric_limits<int>::max());
    rename.result = -2;
    pk::OnGS2U_UseRenameItemAck(&rename);
    // The tips were not cleared in this test, so the exact list also shows that the two successful
    // renames tipped nothing.
    EXPECT_EQ(tips(), std::vector<std::string>{"T1261"});

    // On success the operation picks the text, 2697 for 0 and 1615 for 1. The failures tried here
    // follow 1615 minus the code: -3 gives 1618 and -8 gives 1623. -9 and the positive 5 have no
    // text.
    struct Case {
        int operation, result;
        std::string tip;
    } cases[] = {{0, 0, "T2697"},  {1, 0, "T1615"}, {0, -3, "T1618"},
                 {0, -8, "T1623"}, {0, 5, ""},      {0, -9, ""}};
    for (const Case& c : cases) {
        clearTips();
        pk::EquipPutOpResult m;
        m.operation = int8_t(c.operation);
        m.result = int8_t(c.result);
        pk::OnEquipPutOpResult(&m);
        const auto t = tips();
        EXPECT_EQ(t.empty() ? "" : t.back(), c.tip) << c.result;
    }

    clearTips();
    // Opened first so that the failed creation has an overlay to take away; left up, it would
    // still be waiting for an answer that has already come.
    CWaitingUI::instance()->Open();
    pk::GS2U_RequestCreatePlayer create;
    create.result = -6;
    pk::OnGS2U_RequestCreatePlayer(&create);
    EXPECT_EQ(tips(), std::vector<std::string>{"T3330"});
    UI* overlay = CWaitingUI::instance()->getRoot();
    // A missing overlay passes as well, since in both cases nothing is shown.
    EXPECT_TRUE(!overlay || !overlay->isVisible());
}

}  // namespace
