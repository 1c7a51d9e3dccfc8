// The NPC store beside the small bag: its list, the count dialog and the purchase, the result
// codes of all three stores, the buy-back page, selling beside the store and the item store.
#include <climits>
#include <string>
#include <vector>

#include "StoreEnv.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScroll.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "engine/BMFontConfiguration.h"
#include "engine/Touch.h"
#include "support/FontWriter.h"

namespace {

using namespace storetest;
using gameuitest::ints;
using gameuitest::readLE;

class NpcStoreTest : public StoreTest {
protected:
    static NpcStore* store() { return NpcStore::instance(); }
    // The picker counts from 0, so its value is one less than the number of pieces: 3 stands for
    // four.
    static UIScroll* picker() {
        return dynamic_cast<UIScroll*>(store()->getNumberRoot()->findUI("NpcTrade_NumSlider1"));
    }
    static bool popupShown() { return store()->getNumberRoot()->isVisible(); }
    // A root that does not exist counts as not waiting.
    static bool waiting() {
        UI* root = CWaitingUI::instance()->getRoot();
        return root && root->isVisible();
    }
    // Ids rise with the position: n = 14 sends 101 to 114, the last being the newest. All entries
    // are cloth and carry the same cell number, so only the id tells them apart.
    static void buyBackList(int n, int amount = 3) {
        pk::GetNpcStoreBackBuyItemListAck m;
        for (int k = 1; k <= n; ++k) {
            pk::ItemInfo i = gameuitest::bagItem(100 + k, kCloth, amount, 0);
            m.items.push_back(i);
        }
        pk::OnGetNpcStoreBackBuyItemListAck(&m);
    }
};

TEST_F(NpcStoreTest, TheListKeepsKnownGoodsWithinTheHerosLevelInIdOrderOnTwoColumns) {
    // Of the four goods the sword needs level 50 and the hero has 30, and 9999 has no row in the
    // table. The potion then comes before the gem although the list names it last.
    storeList(42, {{kGem, 40}, {kHighSword, 90}, {9999, 1}, {kPotion, 7}});
    SmallBag* small = SmallBag::instance();
    EXPECT_TRUE(small->isShown());
    EXPECT_EQ(small->getState(), SmallBagState_NpcStore);
    EXPECT_TRUE(store()->getRoot()->isVisible());
    EXPECT_EQ(store()->getStoreId(), 42);
    // One list answer gives its store id to all three stores, not just to the one that shows the
    // goods.
    EXPECT_EQ(TokenStore::instance()->getStoreId(), 42);
    EXPECT_EQ(CNpcItemStore::instance()->getStoreId(), 42);
    ASSERT_EQ(store()->getCellCount(), 2);
    NpcStoreItemCell* first = store()->getCell(0);
    NpcStoreItemCell* second = store()->getCell(1);
    EXPECT_EQ(first->itemId, kPotion);
    EXPECT_EQ(second->itemId, kGem);
    UI* grid = store()->getRoot()->findUI("ItemCellsBack1");
    EXPECT_EQ(first->root->getParent(), grid);
    EXPECT_EQ(first->root->getPositionX(), 10);
    // The second column starts 206 pixels to the right of the first.
    EXPECT_EQ(second->root->getPositionX(), 216);
    // Positions count from the bottom edge, so the first row is placed down from the grid's
    // height.
    EXPECT_EQ(first->root->getPositionY(), grid->getHeight() - 121);
    EXPECT_EQ(text(first->root, "money"), "<C=255,255,255>  7</C>");
    EXPECT_EQ(text(first->root, "item_name"), "<C=255,255,255> Potion</C>");

    // A list of goods all above the hero's level leaves the page empty, the bag still open.
    storeList(43, {{kHighSword, 90}});
    EXPECT_EQ(store()->getCellCount(), 0);
    // An index past the last cell gives null. The assignment also drops the pointer to a cell of
    // the former list.
    EXPECT_EQ(first = store()->getCell(0), nullptr);
    EXPECT_EQ(store()->getStoreId(), 43);
    EXPECT_TRUE(small->isShown());
}

TEST_F(NpcStoreTest, AGoodsQualityRimLiesOverItsIconInsideTheFrame) {
    // The rim is the icon's own size: set inside the icon at the icon's inset, it stood out of
    // the frame's upper right and showed a second, offset border.
    storeList(42, {{kPotion, 7}, {kGem, 40}, {kCloth, 5}});
    ASSERT_EQ(store()->getCellCount(), 3);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        UI* frame = store()->getCell(k)->root->findUI("FrameBase1");
        ASSERT_NE(frame, nullptr);
        UI* icon = frame->findUI("tips_icon");
        UI* rim = frame->findUI("level_mark");
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(rim, nullptr);
        // Icon and rim must be siblings under the frame: only with the same parent do equal
        // positions mean the same place on screen.
        EXPECT_EQ(icon->getParent(), frame);
        EXPECT_EQ(rim->getParent(), frame);
        EXPECT_EQ(icon->getPositionX(), 4);
        EXPECT_EQ(icon->getPositionY(), 4);
        EXPECT_EQ(rim->getPositionX(), icon->getPositionX());
        EXPECT_EQ(rim->getPositionY(), icon->getPositionY());
        EXPECT_EQ(rim->getWidth(), icon->getWidth());
        EXPECT_EQ(rim->getHeight(), icon->getHeight());
        // The rim covers the whole icon, so it has to let touches through to what lies below.
        EXPECT_TRUE(rim->isIgnoreTouch());
    }
}

TEST_F(NpcStoreTest, TheMoneyLineSitsAtTheFootOfTheSmallBagsFrame) {
    storeList(42, {{kPotion, 7}});
    UI* bag = SmallBag::instance()->getRootUI();
    ASSERT_NE(bag, nullptr);
    UI* frame = bag->findUI("BagBack");
    UI* grid = bag->findUI("ItemCellsBack");
    UI* header = UIManager::Instance()->findUI("MoneySmallBag.ui");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getParent(), bag);
    UI* money = header->findUI("GameMoneyUnlock");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(money, nullptr);
    // Frame, grid and money line have different parents, so they are compared by their global
    // rectangles and not by their own positions.
    const eng::Rect f = frame->getGlobalRect(), g = grid->getGlobalRect(), m = money->getGlobalRect();
    // Inside the frame and below the bag grid, clear of the cells.
    EXPECT_GE(m.getMinX(), f.getMinX());
    EXPECT_LE(m.getMaxX(), f.getMaxX());
    EXPECT_GE(m.getMinY(), f.getMinY());
    // The y axis points upward: the line's top edge at or under the grid's bottom edge means that
    // it lies below the cells.
    EXPECT_LE(m.getMaxY(), g.getMinY());
}

// The number on offer is the smaller of money divided by price and the stack size. With 20 + 8
// coins at 7 that is 4, so the picker ends at 3; with 280 coins it is 40, cut to 10, so the picker
// ends at 9.
TEST_F(NpcStoreTest, TheCountDialogOffersWhatMoneyAndStackAllow) {
    struct Case {
        int freeMoney, boundMoney, item;
        int pickerMax;  // -1: bought at once without the dialog
        bool refused;   // the money box instead
    } cases[] = {
        {20, 8, kPotion, 3, false},    // 4 pieces
        {63, 0, kPotion, 8, false},    // 9 pieces
        {200, 80, kPotion, 9, false},  // 40 pieces, the stack holds 10
        {3, 4, kPotion, -1, false},    // exactly one piece
        {1000, 0, kGem, -1, false},    // the gem stacks to one
        {3, 3, kPotion, -1, true},     // one short
    };
    // The frames of earlier cases stay recorded, so each direct purchase is checked against a
    // running total.
    int sentSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeMoney + c.boundMoney);
        MessageBoxUI::deleteAllBox();
        storeList(42, {{kPotion, 7}, {kGem, 40}});
        money(c.freeMoney, c.boundMoney);
        // Cells are in id order: the potion (1001) is cell 0 and the gem (1003) cell 1.
        store()->selectCell(c.item == kPotion ? 0 : 1);
        // Closes a dialog left open by the case before. Without this the direct purchase after the
        // 40-piece case would still find the popup visible.
        store()->hideBuyNumberUI();
        press(store()->getRoot()->findUI("Button11"));
        if (c.refused) {
            EXPECT_EQ(boxes(), "T149|");
            EXPECT_FALSE(popupShown());
        } else if (c.pickerMax < 0) {
            EXPECT_FALSE(popupShown());
            auto f = sent(821);
            ASSERT_EQ(int(f.size()), ++sentSoFar);
            // The request holds item id, count and store id, in this order.
            EXPECT_EQ(ints(f.back().body), (std::vector<int32_t>{c.item, 1, 42}));
        } else {
            // The dialog starts at one piece, which the picker shows as 0.
            EXPECT_TRUE(popupShown());
            EXPECT_EQ(picker()->getMaxNum(), c.pickerMax);
            EXPECT_EQ(picker()->getCurrentNum(), 0);
            // The popup's frame holds the icon and, beside it, a second picture of its size and
            // place that keeps the blank look.
            UI* frame = store()->getNumberRoot()->findUI("FrameBase1");
            ASSERT_NE(frame, nullptr);
            UI* icon = frame->findUI("tips_icon");
            UI* blank = frame->findUI("tips_back");
            ASSERT_NE(icon, nullptr);
            ASSERT_NE(blank, nullptr);
            EXPECT_EQ(blank->getWidth(), icon->getWidth());
            EXPECT_EQ(blank->getHeight(), icon->getHeight());
            EXPECT_EQ(blank->getPosition(), icon->getPosition());
        }
    }
    // Opening the dialog or being refused sends nothing, so the total stays at the two direct
    // purchases.
    EXPECT_EQ(int(sent(821).size()), sentSoFar);
}

TEST_F(NpcStoreTest, ConfirmingChecksTheTotalAndTheBagThenSendsAndTheResultResets) {
    storeList(42, {{kPotion, 7}});
    money(20, 8);
    store()->selectCell(0);
    press(store()->getRoot()->findUI("Button11"));
    ASSERT_TRUE(popupShown());
    picker()->setCurrentNum(3);
    // The picker is set by code, so the drag handler is called by hand. It takes the picker's 3,
    // makes it a count of 4 and writes the total of 4 * 7 = 28.
    OnBtnNpcStoreScrollDrag(nullptr, 0.f);
    EXPECT_EQ(store()->getBuyCount(), 4);
    EXPECT_EQ(text(store()->getNumberRoot(), "GoldNum1"), "<C=255,255,255>  28</C>");
    press(store()->getNumberRoot()->findUI("Button11"));
    auto f = sent(821);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(ints(f[0].body), (std::vector<int32_t>{kPotion, 4, 42}));
    // The overlay stays up from the request until the result arrives.
    EXPECT_TRUE(waiting());

    pk::BuyItemAck done;
    // Result 0 is the success: it closes the dialog, puts the count back to 1 and ends the
    // waiting.
    done.result = 0;
    pk::OnBuyItemAck(&done);
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(store()->getBuyCount(), 1);
    EXPECT_FALSE(waiting());

    // One coin short of four pieces: the box, the dialog closed, nothing sent.
    press(store()->getRoot()->findUI("Button11"));
    picker()->setCurrentNum(3);
    OnBtnNpcStoreScrollDrag(nullptr, 0.f);
    // The money drops to 27 after the dialog was opened with 28. The confirm has to compare the
    // total of 28 with the money of this moment, not with what the picker's limit was worked out
    // from.
    money(20, 7);
    press(store()->getNumberRoot()->findUI("Button11"));
    EXPECT_EQ(boxes(), "T149|");
    EXPECT_FALSE(popupShown());

    // A full bag refuses even a piece that would stack.
    MessageBoxUI::deleteAllBox();
    money(1000, 0);
    fillBag(40);
    // With 1000 coins the price is no obstacle, so the refusal can only come from the 40 occupied
    // cells. The frame count stays at the one purchase made above.
    store()->confirmBuy();
    EXPECT_EQ(boxes(), "T150|");
    EXPECT_EQ(sent(821).size(), 1u);
}

// Codes 4 to 6 put the name of a token before the text, found through the ids that the set-up
// wrote into the global data. Code 8 answers with a tip and not a box; -1 and 9 show neither, yet
// they still end the waiting.
TEST_F(NpcStoreTest, EveryResultGoesToItsStoreAndClosesTheOverlay) {
    struct Case {
        int result;
        std::string box, tip;
    } cases[] = {
        {2, "T150|", ""},
        {3, "T149|", ""},
        {7, "T1175|", ""},
        {8, "", "T1176"},
        {4, "[Man token]T729|", ""},
        {5, "[Land token]T729|", ""},
        {6, "[Sky token]T729|", ""},
        {-1, "", ""},
        {9, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        MessageBoxUI::deleteAllBox();
        clearTips();
        // The overlay is opened for each case, since the result before has closed it; otherwise
        // the last check would pass without a result doing anything.
        CWaitingUI::instance()->Open();
        pk::BuyItemAck m;
        m.result = c.result;
        pk::OnBuyItemAck(&m);
        EXPECT_EQ(boxes(), c.box);
        const std::vector<std::string> shown = tips();
        // Only the latest tip counts, and no tip at all is read as an empty string.
        EXPECT_EQ(shown.empty() ? "" : shown.back(), c.tip);
        EXPECT_FALSE(waiting());
    }
}

// The current page's tab shows its selected look (the down image) and the other its normal one,
// on opening and after each tab tap; the touch's pressed flag, which hides that image, stays clear.
TEST_F(NpcStoreTest, OnlyTheCurrentPagesTabIsLit) {
    storeList(42, {{kPotion, 7}});
    const char* tabs[] = {"ChatUI_InsertUI_PageButton1", "ChatUI_InsertUI_PageButton2"};
    // The names of all lit tabs are joined, so two lit tabs or none give a string that equals
    // neither name.
    const auto lit = [&] {
        std::string out;
        for (const char* name : tabs) {
            UI* tab = store()->getRoot()->findUI(name);
            if (!tab) continue;
            if (tab->isDown()) out += name;
            EXPECT_FALSE(tab->isPressed()) << name;
        }
        return out;
    };
    EXPECT_EQ(lit(), tabs[0]);
    // The order second, first, second goes both ways and returns to a tab that was already left
    // once. Tabs act on touch down, so no release is needed.
    for (const char* name : {tabs[1], tabs[0], tabs[1]}) {
        press(store()->getRoot()->findUI(name), TEventType_TouchBegan);
        EXPECT_EQ(lit(), name);
    }
}

TEST_F(NpcStoreTest, TheBuyBackPageShowsTheLastTenNewestFirstAndKeepsOnlyASelectionStillInside) {
    storeList(42, {{kPotion, 7}});
    // Despite its name this handler leads to the buy-back page, and OnBtnNpcStoreShowBuyBackPage
    // leads back to the store page. Go by the page checks when changing either.
    OnBtnNpcStoreShowStorePage(nullptr, nullptr);  // the buy-back tab
    EXPECT_EQ(store()->getPage(), NpcStore::kPageBuyBack);
    auto asks = sent(824);
    ASSERT_EQ(asks.size(), 1u);
    // Opening the page asks the server for the list with a body of a single 0.
    EXPECT_EQ(ints(asks[0].body), std::vector<int32_t>{0});

    // Ids 101 to 114 arrive and ten cells show them from the end: cell 0 has 114, cell 9 has 105,
    // and the four oldest are dropped.
    buyBackList(14);
    for (int i = 0; i < NpcStore::kBuyBackCells; ++i) {
        NpcStoreItemCell* cell = store()->getBackCell(i);
        EXPECT_TRUE(cell->root->isVisible()) << i;
        EXPECT_EQ(cell->serverId, 114 - i) << i;
    }
    EXPECT_EQ(store()->getBackCell(0)->price, 150);  // 3 pieces at 50
    EXPECT_EQ(text(store()->getBackCell(0)->root, "money"), "<C=255,255,255>  150</C>");

    // Index 6 survives a list of eight (0 to 7), though it now means another item: 108 - 6 = 102.
    // A list of five ends at index 4, so the selection falls back to -1 and its frame is hidden.
    store()->backBuyselectCell(6);
    buyBackList(8);
    EXPECT_EQ(store()->getSelectedBackIndex(), 6);
    EXPECT_EQ(store()->getBackCell(6)->serverId, 102);
    // Cells beyond the list are hidden and not removed, so they can still be fetched by index.
    EXPECT_FALSE(store()->getBackCell(8)->root->isVisible());
    buyBackList(5);
    EXPECT_EQ(store()->getSelectedBackIndex(), -1);
    EXPECT_FALSE(store()->chooseFrame(1)->isVisible());
    buyBackList(0);
    for (int i = 0; i < NpcStore::kBuyBackCells; ++i)
        EXPECT_FALSE(store()->getBackCell(i)->root->isVisible()) << i;
}

// Cell 0 of two entries is the newer one, id 102, three pieces of cloth for 150. 100 + 49 coins
// are one short and send nothing; 100 + 50 pay it exactly.
TEST_F(NpcStoreTest, BuyingBackNeedsTheWholePriceAndAsksForTheListAgainAfterwards) {
    storeList(42, {{kPotion, 7}});
    OnBtnNpcStoreShowStorePage(nullptr, nullptr);
    buyBackList(2);
    store()->backBuyselectCell(0);
    money(100, 49);
    // The same button buys on the store page and buys back here; the page decides which request
    // goes out.
    press(store()->getRoot()->findUI("Button11"));
    EXPECT_EQ(boxes(), "T149|");
    EXPECT_TRUE(sent(826).empty());
    MessageBoxUI::deleteAllBox();
    money(100, 50);
    press(store()->getRoot()->findUI("Button11"));
    auto f = sent(826);
    ASSERT_EQ(f.size(), 1u);
    // The request names the piece by its 64-bit server id, not by item id or cell.
    EXPECT_EQ(readLE<int64_t>(f[0].body, 0), 102);
    pk::BuyItemAck done;
    done.result = 0;
    pk::OnBuyItemAck(&done);
    // The first request came from opening the page, the second from the successful result, because
    // the bought piece has to leave the list.
    EXPECT_EQ(sent(824).size(), 2u);
    // The store page's tab sends nothing.
    OnBtnNpcStoreShowBuyBackPage(nullptr, nullptr);
    EXPECT_EQ(store()->getPage(), NpcStore::kPageStore);
    EXPECT_EQ(sent(824).size(), 2u);
}

TEST_F(NpcStoreTest, TheSellButtonBesideTheStoreSellsTheSmallBagsSelection) {
    // Ids 77 and 78 lie in cells 0 and 3, so the id in the sell request tells which of the two
    // selections was used.
    gameuitest::loadBag({gameuitest::bagItem(77, kCloth, 2, 0), gameuitest::bagItem(78, kPotion, 1, 3)});
    storeList(42, {{kPotion, 7}});
    SmallBag* small = SmallBag::instance();
    // The hidden bag page keeps a selection of its own: the button sells what the player sees
    // selected beside the store, not that.
    ItemPage* bagPage = ItemBag::instance()->getBagPage();
    // Puts the competing selection on cell 0. If the button read this page, the request would
    // carry 77.
    bagPage->setSelectedIndex(0);
    small->SmallonSelectedChange(small->getCell(3));
    ASSERT_EQ(small->getSelectedIndex(), 3);
    EXPECT_EQ(bagPage->getSelectedIndex(), 0);
    OnBtnHandleEvents(nullptr, nullptr);
    auto f = sent(823);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(readLE<int64_t>(f[0].body, 0), 78);
    // With no selection of its own in the bag page, the small bag's still sells.
    bagPage->setSelectedIndex(-1);
    // The selection is cleared first, so that cell 3 is chosen afresh and not merely kept from
    // before.
    small->SmallonSelectedChange(nullptr);
    small->SmallonSelectedChange(small->getCell(3));
    OnBtnHandleEvents(nullptr, nullptr);
    f = gameuitest::framesWithId(*m_server, 823, 2);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(readLE<int64_t>(f[1].body, 0), 78);
}

TEST_F(NpcStoreTest, TheSelectedItemsLineIsOneLineThatADragRevealsToItsEnd) {
    // The test writes its own font, and the cache is emptied so that this font is read and the
    // line gets a measurable width. The cache is emptied again at the end to keep the font out of
    // later tests.
    ASSERT_TRUE(testsupport::writeGridGameFont(m_dir.path()));
    eng::FNTConfigRemoveCache();
    gameuitest::loadBag({gameuitest::bagItem(79, kMap, 1, 2)});
    storeList(42, {{kPotion, 7}});
    SmallBag* small = SmallBag::instance();
    small->SmallonSelectedChange(small->getCell(2));
    auto* view = dynamic_cast<UIScrollView*>(small->getRootUI()->findUI("ItemInfo1"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    auto* line = dynamic_cast<UIText*>(view->findUI("ItemShortInfoBack_Text"));
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isVisible());
    // The long summary must not wrap: a second line would make the text narrower and leave its end
    // out of reach of a sideways drag.
    ASSERT_EQ(line->getLines().size(), 1u);
    const TextLine& row = line->getLines()[0];
    ASSERT_FALSE(row.mNodes.empty());
    // The left edge of the text inside the view is the widget's position plus the offset of its
    // first piece.
    const float left = line->getPositionX() + row.mNodes.front().mPos.x;
    // Makes sure that the line is wider than the view. A line that fits would make the checks
    // after the drag meaningless.
    ASSERT_GT(left + row.mWidth, float(view->getWidth()));

    // A long drag to the left as the framework delivers it, then the glide back to the limit.
    eng::Touch t;
    t.setTouchInfo(1, 900, 300);
    view->OnEvent(TEventType_TouchBegan, &t);
    // 3000 pixels go far beyond the end of the text, so the view has to glide back to its limit.
    t.setTouchInfo(1, 900 - 3000, 300);
    view->OnEvent(TEventType_TouchMoved, &t);
    view->OnEvent(TEventType_TouchEnded, &t);
    // Each step advances 0.025 seconds, up to 15 seconds in all, and the loop stops as soon as the
    // position has reached its target. The check after it tells a settled view from one that ran
    // out of steps.
    for (int i = 0; i < 600 && view->getStartPos().x != view->getEndPos().x; ++i) view->update(0.025f);
    ASSERT_EQ(view->getStartPos().x, view->getEndPos().x);
    // The line's end stands inside the view's clip (5 pixels in from each edge), its start left of it.
    const float end = left + row.mWidth + view->getStartPos().x;
    EXPECT_LE(end, float(view->getWidth() - 5) + 1.f);
    // The end must not be pulled too far in either: less than half the view may stay empty behind
    // it.
    EXPECT_GT(end, float(view->getWidth()) / 2);
    EXPECT_LT(left + view->getStartPos().x, 5.f);
    eng::FNTConfigRemoveCache();
    MessageBoxUI::deleteAllBox();
}

class ItemStoreTest : public StoreTest {
protected:
    static CNpcItemStore* store() { return CNpcItemStore::instance(); }
    // Each entry lists paying item, page, good and price, in this order. Pages count from 1 here,
    // while getPage and getShownPage count from 0.
    static void list(int storeId, const std::vector<std::vector<int>>& entries) {
        pk::GetNPCItemStoreItemListAck m;
        m.storeId = storeId;
        for (const auto& e : entries) {
            pk::NPCItemStoreItemData d;
            d.costItemDataId = e[0];
            d.page = e[1];
            d.itemDataId = e[2];
            d.price = e[3];
            m.items.push_back(d);
        }
        pk::OnGetNPCItemStoreItemListAck(&m);
    }
};

TEST_F(ItemStoreTest, PagesFollowTheEntriesAndUnknownGoodsTakeNoPlace) {
    // The only entry is for page 2, which is index 1. Index 0 has no goods, so no page is shown
    // and there are no cells, although the window's state has changed.
    list(7, {{kOre, 2, kPotion, 3}});
    EXPECT_EQ(SmallBag::instance()->getState(), SmallBagState_NpcItemStore);
    EXPECT_EQ(NpcStore::instance()->getStoreId(), 7);
    EXPECT_EQ(store()->getPage(1).key, kOre);
    EXPECT_EQ(store()->getShownPage(), -1);
    EXPECT_EQ(store()->getCellCount(), 0);

    // Only the potion and the gem belong to page 1 and are known. The page numbers 0, INT_MIN and
    // INT_MAX must be turned away before they serve as an index; taking 1 from INT_MIN would
    // already overflow.
    list(8, {{kOre, 1, kPotion, 3},
             {kOre, 1, 9999, 1},
             {kOre, 1, kGem, 5},
             {kOre, 3, kCloth, 1},
             {kOre, 0, kCloth, 1},
             {kOre, INT_MIN, kCloth, 1},
             {kOre, INT_MAX, kCloth, 1}});
    EXPECT_EQ(store()->getShownPage(), 0);
    ASSERT_EQ(store()->getCellCount(), 2);
    // The gem is the third entry but takes the second cell, because the unknown 9999 leaves no
    // gap.
    EXPECT_EQ(store()->getCell(1)->itemId, kGem);
    EXPECT_EQ(store()->getCell(1)->root->getPositionX(), 218);
    // The page that the list before had filled at index 1 is empty again: a new list replaces all
    // pages.
    EXPECT_EQ(store()->getPage(1).key, 0);

    // The sold item's quality glow is the frame's "Animition", raised by the frame's height; a
    // good of quality 0 keeps it hidden.
    list(8, {{kOre, 1, kGem, 5}, {kOre, 1, kCloth, 1}});
    ASSERT_EQ(store()->getCellCount(), 2);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        UI* frame = store()->getCell(k)->root->findUI("FrameBase1");
        ASSERT_NE(frame, nullptr);
        auto* glow = dynamic_cast<UIAnimation*>(frame->findUI("Animition"));
        ASSERT_NE(glow, nullptr);
        EXPECT_NE(glow->getAnimation(), nullptr);
        EXPECT_FLOAT_EQ(glow->getPositionY(), static_cast<float>(frame->getHeight()));
        // The gem has quality 3 and glows; the cloth has quality 0.
        EXPECT_EQ(glow->isVisible(), k == 0);
    }

    // A page whose paying item the table lacks is never shown.
    list(9, {{9999, 1, kPotion, 3}});
    EXPECT_EQ(store()->getCellCount(), 0);
}

TEST_F(ItemStoreTest, TheSelectionFrameRimsTheChosenGoodWhole) {
    list(8, {{kOre, 1, kPotion, 3}, {kOre, 1, kGem, 5}, {kOre, 1, kMap, 2}});
    ASSERT_EQ(store()->getCellCount(), 3);
    // The frame's border: 3 pixels, 1 in from its edge.
    constexpr float kBorder = 4;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // A single frame serves all goods and is moved to the chosen cell, so its position is read
        // again in each round.
        store()->showSelectedCell(k);
        UI* frame = store()->getFrame();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->isVisible());
        const float fx = frame->getPositionX(), fy = frame->getPositionY();
        const float fw = float(frame->getWidth()), fh = float(frame->getHeight());
        UI* root = store()->getCell(k)->root;
        // Adds the cell's position to the widget's, which brings it into the coordinates in which
        // the selection frame is placed. This holds for direct children of the cell.
        auto at = [root](UI* w) {
            return eng::Point(root->getPositionX() + w->getPositionX(),
                              root->getPositionY() + w->getPositionY());
        };
        // Its border runs along the good's back, on each side alike ...
        UI* back = root->findUI("pitch_on");
        ASSERT_NE(back, nullptr);
        const eng::Point b = at(back);
        EXPECT_NEAR(fx + fw / 2, b.x + back->getWidth() / 2.f, 1.f);
        EXPECT_NEAR(fy + fh / 2, b.y + back->getHeight() / 2.f, 1.f);
        // The frame's left and lower edges lie 0 to 4 pixels outside the back, so the border
        // covers the back's edge. The centre checks above carry this over to the other two sides.
        EXPECT_LE(fx, b.x);
        EXPECT_GE(fx + kBorder, b.x);
        EXPECT_LE(fy, b.y);
        EXPECT_GE(fy + kBorder, b.y);
        // ... and the good's name, icon and buy button lie inside it.
        for (const char* name : {"item_name", "FrameBase1", "button31"}) {
            SCOPED_TRACE(name);
            UI* w = root->findUI(name);
            ASSERT_NE(w, nullptr);
            const eng::Point p = at(w);
            // The border's 4 pixels are taken off on each side, so the widgets are not even partly
            // covered by it.
            EXPECT_GE(p.x, fx + kBorder);
            EXPECT_GE(p.y, fy + kBorder);
            EXPECT_LE(p.x + w->getWidth(), fx + fw - kBorder);
            EXPECT_LE(p.y + w->getHeight(), fy + fh - kBorder);
        }
    }
}

TEST_F(ItemStoreTest, BuyingChecksThePayingItemAndSendsOnlyOnYes) {
    // Two ore against a price of 3: refused with a box. Three ore further down pay exactly.
    gameuitest::loadBag({gameuitest::bagItem(90, kOre, 2, 0)});
    list(8, {{kOre, 1, kPotion, 3}});
    onPlayerBuyItemInItemStore(nullptr, nullptr);
    EXPECT_EQ(boxes(), "T1175|");
    MessageBoxUI::deleteAllBox();
    gameuitest::loadBag({gameuitest::bagItem(90, kOre, 3, 0)});
    store()->updataUseItemNumber();
    EXPECT_EQ(text(store()->getCell(0)->root, "null1"), "3");
    onPlayerBuyItemInItemStore(nullptr, nullptr);
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), 1u);
    // The purchase waits for an answer: No drops it without a frame, and asking again with Yes
    // sends it.
    gameuitest::answer(enMSG_No);
    EXPECT_TRUE(sent(821).empty());
    onPlayerBuyItemInItemStore(nullptr, nullptr);
    gameuitest::answer(enMSG_Yes);
    auto f = sent(821);
    ASSERT_EQ(f.size(), 1u);
    // The request has the same number and layout as in the NPC store: item, one piece, store id 8.
    EXPECT_EQ(ints(f[0].body), (std::vector<int32_t>{kPotion, 1, 8}));
}

}  // namespace
