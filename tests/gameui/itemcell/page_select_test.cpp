// The page's grid: worn pieces handed on, taps selecting cells, the selection frame, the
// destroy and cell-opening boxes and what their answers send.
#include <map>
#include <string>
#include <vector>

#include "CellFixture.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UIScrollView.h"
#include "gameui/Item/ItemPage.h"
#include "protocol/Codec.h"

namespace celltest {
namespace {

// Text ids that SetUp gives a fixed wording. The cell-opening text takes the number of cells first
// and the price second; the tests search for the finished sentence, so that order matters.
constexpr int kTextTitle = 36, kTextDestroy = 28, kTextOpenBuy = 62;

// Adds known texts to the cell fixture, and helpers that answer a question box and read back what
// was sent to the test server.
class PageTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        // Ids without a wording of their own give "T" and the number, so an unexpected text in a
        // box shows which id it came from.
        useTextPool(100, [](int n) {
            if (n == kTextTitle) return std::string("Title");
            if (n == kTextDestroy) return std::string("Destroy?");
            if (n == kTextOpenBuy) return std::string("Open %d for %d");
            return "T" + std::to_string(n);
        });
    }
    void TearDown() override {
        // Boxes outlive the test body, so they are deleted here, while the bag and items that the
        // base TearDown releases still exist.
        MessageBoxUI::deleteAllBox();
        CellTest::TearDown();
    }
    // The newest question box.
    MessageBoxUI* lastBox() {
        const auto& boxes = MessageBoxUI::getBoxs();
        return boxes.empty() ? nullptr : boxes.back();
    }
    // Calls the box's own callback with the user data stored in it, so no button has to be laid
    // out or tapped. The box must not be null.
    void answerYes(MessageBoxUI* box) { box->GetMSGFun()(enMSG_Yes, box->GetUserData(), nullptr); }
    template <class Record>
    Record decode(const testsupport::SentFrame& f) {
        Record r;
        pk::Reader rd(f.body.data(), static_cast<int>(f.body.size()));
        // EXPECT rather than ASSERT, because this function returns a value. A body that cannot be
        // read fails the test, but the record is still handed back.
        EXPECT_TRUE(pk::read(rd, r));
        return r;
    }
};

// The item's location picks the store, not the page that is asked: 6 is the hero's, 7 the mount's,
// 8 the companion's. The storage page is used to show this.
TEST_F(PageTest, WornPiecesGoToTheirStoresFromAnyPageAndShowAsBound) {
    struct Case {
        int dataId, location;
    };
    const std::vector<Case> cases = {{kSword, 6}, {kSaddle, 7}, {kPetRing, 8}};
    for (const Case& c : cases) {
        // The id is 50 plus the location, so the sword is 56, which is looked for in the hero's
        // store below.
        ClientItem worn(0, info(50 + c.location, c.dataId, 1, c.location, 0));
        EXPECT_TRUE(bag->getStoragePage()->setClientItem(&worn)) << c.location;
        // The mark is set on the item passed in, not just on what the store keeps.
        EXPECT_TRUE(worn.getServerItem().binded) << c.location;
    }
    // Worn pieces are looked up by detailedType: 2 for the sword, 0 for the saddle, 1 for the
    // ring. This local hides the fixture's hero.
    const ClientItem* hero = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(2);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getServerItem().id, 56);
    EXPECT_TRUE(hero->getServerItem().binded);
    ASSERT_NE(CHorseGrowUI::instance()->getMonutEquipInfoByType(0), nullptr);
    ASSERT_NE(ZORUI::instance()->get_ZOR_Equip_by_Type(1), nullptr);
    // A hero piece lying in the mount's slots is no worn piece: refused.
    ClientItem stray(0, info(70, kSword, 1, 7, 0));
    EXPECT_FALSE(bag->getBagPage()->setClientItem(&stray));
}

TEST_F(PageTest, ArrowsFollowTheWornPieceWhenAskedToRedraw) {
    ItemCell* cell = boundCell(0, 0);
    ClientItem* item = gain(1, kSword, 1, 0, 0);
    // The cell was already drawn when the item was gained, so a refine value changed afterwards
    // needs updateUI to count.
    item->getServerItem().refine_values[0] = 2;
    cell->updateUI();
    EXPECT_EQ(pictureWidth(cell->getArrow()), kUpW);
    // Worn at refine 9 the sword has 100 + 9 points against 100 + 2 in the bag, so the arrow has
    // to turn down, but not before a redraw for hero equipment.
    wear(kSword, 9, 6);
    bag->getBagPage()->updateSelectedEquipStateInBag(ItemType_PetEquip);
    EXPECT_EQ(pictureWidth(cell->getArrow()), kUpW);  // other item types are left alone
    bag->getBagPage()->updateSelectedEquipStateInBag(ItemType_HeroEquip);
    EXPECT_EQ(pictureWidth(cell->getArrow()), kDownW);
}

TEST_F(PageTest, ATapSelectsTheCellAndOpensTheItemTooltip) {
    ItemPage* page = bag->getBagPage();
    ItemCell* potion = boundCell(0, 3);
    gain(1, kPotion, 5, 0, 3);
    // The back's user data is (0 << 16) | 3, which leads to cell 3 of the bag page.
    onPlayerBagItemCellClick(potion->getUIBack(), potion->getUIBack()->getUserData());
    EXPECT_EQ(page->getSelectedIndex(), 3);
    EXPECT_EQ(page->getSelectedCell(), potion);
    EXPECT_EQ(ItemTipsUI::instance()->getSelectedItemIdentifier(), potion->getIdentifier());

    // A cell of another page is not this page's: nothing changes.
    page->onSelectedChange(bag->getItemCell(ItemLocation_Storage, 5));
    EXPECT_EQ(page->getSelectedIndex(), 3);

    // The cell's own touch callback takes the same way, by the item's identifier.
    ItemCell* other = boundCell(0, 4);
    gain(2, kRarePotion, 1, 0, 4);
    onBtnItemCellDown(other->getUIBack(),
                      reinterpret_cast<void*>(static_cast<intptr_t>(other->getIdentifier())));
    EXPECT_EQ(page->getSelectedIndex(), 4);
    const ItemData* row = nullptr;
    // Starts as true so that the false expected below must have been written by the call.
    bool bound = true;
    EXPECT_TRUE(selectedBagItemForBox(row, bound));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, kRarePotion);
    EXPECT_FALSE(bound);

    // A null cell clears the selection: the index becomes -1 and the tooltip lets go of its item.
    page->onSelectedChange(nullptr);
    EXPECT_EQ(page->getSelectedIndex(), -1);
    EXPECT_EQ(ItemTipsUI::instance()->getSelectedItemIdentifier(), 0);
    EXPECT_FALSE(selectedBagItemForBox(row, bound));
}

TEST_F(PageTest, TheFrameIsCentredOnTheSelectedCell) {
    ItemPage* page = bag->getBagPage();
    auto* scroll = new UIScrollView();
    scroll->autorelease();
    layer()->addChild(scroll);
    UI* grid = uitest::widget("ItemCell1.ui", 0, 0, 400, 400);
    scroll->addChild(grid);
    UI* frame = uitest::widget("Selected", 0, 0, 80, 76);
    // Hidden at first, so that being visible later is the work of the selection.
    frame->setVisible(false);
    grid->addChild(frame);
    // The page is given just the scroll view and has to find the frame inside it.
    page->setCellScrollView(scroll);
    ItemCell* cell = boundCell(0, 7);
    cell->getUIBack()->setPosition(100, 200);
    page->onSelectedChange(cell);
    EXPECT_TRUE(frame->isVisible());
    // The frame lies over the cell, so touches must pass through it to reach the cell.
    EXPECT_TRUE(frame->isPenetrateTouch());
    // The frame is 80 by 76 and the cell 70 by 70 at (100, 200): 100 + (70 - 80) / 2 = 95 and 200
    // + (70 - 76) / 2 = 197.
    EXPECT_FLOAT_EQ(frame->getPositionX(), 95.f);
    EXPECT_FLOAT_EQ(frame->getPositionY(), 197.f);
    page->onSelectedChange(nullptr);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(PageTest, DestroyingAsksFirstAndSendsTheServerIdOfAnItemThatIsStillThere) {
    connect();
    ItemPage* page = bag->getBagPage();
    // The ids 501 to 503 are the server's. The request has to carry these, not the cell's
    // identifier that the tooltip uses.
    gain(501, kPotion, 5, 0, 0);
    gain(502, kRelic, 1, 0, 1);
    gain(503, kRarePotion, 1, 0, 2);

    page->onSelectedChange(page->getCell(0));
    page->requestDestroySelItem();
    MessageBoxUI* box = lastBox();
    ASSERT_NE(box, nullptr);
    answerYes(box);
    std::vector<testsupport::SentFrame> sent;
    for (const auto& f : frames(1))
        if (f.id == pk::RequestDestroyItem::kId) sent.push_back(f);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(decode<pk::RequestDestroyItem>(sent[0]).id, 501);

    // The item goes before the answer: the box's YES sends nothing.
    page->onSelectedChange(page->getCell(2));
    page->requestDestroySelItem();
    box = lastBox();
    ASSERT_NE(box, nullptr);
    pk::PlayerDestroyItem gone;
    gone.id = 503;
    pk::OnPlayerDestroyItem(&gone);
    // Losing the item already drops the selection, so the answer below comes with nothing
    // selected.
    EXPECT_EQ(page->getSelectedIndex(), -1);
    answerYes(box);

    // An item that may not be discarded is never sent; a locked cell asks nothing.
    page->onSelectedChange(page->getCell(1));
    page->requestDestroySelItem();
    answerYes(lastBox());
    // Counted after the relic's box has been answered, so a change can come only from the request
    // on the locked cell.
    const size_t boxes = MessageBoxUI::getBoxs().size();
    page->getCell(1)->setLockID(1);
    page->requestDestroySelItem();
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), boxes);
    // Only the first destroy request ever went out (other traffic, a heartbeat say, may pass);
    // a wrongly sent one gets time to arrive.
    m_server->waitForFrames(m_server->frames().size() + 1, 300);
    size_t destroys = 0;
    for (const auto& f : m_server->frames()) destroys += f.id == pk::RequestDestroyItem::kId;
    EXPECT_EQ(destroys, 1u);
}

TEST_F(PageTest, ATapOnAClosedCellOffersToOpenTheCellsUpToIt) {
    connect();
    ItemPage* page = bag->getBagPage();
    // With 40 cells open, indices 0 to 39 are open and 42 is closed.
    ASSERT_FALSE(page->getCell(42)->getEnable());
    page->onSelectedChange(page->getCell(42));
    MessageBoxUI* box = lastBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getContentText(), nullptr);
    // Cells 40, 41 and 42 would be opened, 42 - 40 + 1 = 3.
    EXPECT_NE(box->getContentText()->getText().find("Open 3 for 0"), std::string::npos)
        << box->getContentText()->getText();
    answerYes(box);
    const auto sent = frames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, pk::RequestPlayerBagCellOpen::kId);
    const auto open = decode<pk::RequestPlayerBagCellOpen>(sent[0]);
    // The request carries the total that should be open afterwards, 42 + 1 = 43, not the 3 cells
    // added.
    EXPECT_EQ(open.cellCount, 43);
    EXPECT_EQ(open.location, 0);

    // An open cell offers nothing, the last one included; the first closed one offers one cell
    // (no price row: a price of 0, never a negative one).
    const size_t boxes = MessageBoxUI::getBoxs().size();
    page->onSelectedChange(page->getCell(10));
    page->onSelectedChange(page->getCell(39));
    EXPECT_EQ(MessageBoxUI::getBoxs().size(), boxes);
    page->onSelectedChange(page->getCell(40));
    ASSERT_EQ(MessageBoxUI::getBoxs().size(), boxes + 1);
    box = lastBox();
    ASSERT_NE(box->getContentText(), nullptr);
    EXPECT_NE(box->getContentText()->getText().find("Open 1 for 0"), std::string::npos)
        << box->getContentText()->getText();
}

TEST_F(PageTest, AnEmptiedCellClosesTheTooltipOnItsItem) {
    ItemPage* page = bag->getBagPage();
    gain(1, kPotion, 5, 0, 0);
    page->onSelectedChange(page->getCell(0));
    // Makes sure the tooltip really holds the item; otherwise the check for 0 after clearing would
    // prove nothing.
    ASSERT_NE(ItemTipsUI::instance()->getSelectedItemIdentifier(), 0);
    page->clearCell(0);
    EXPECT_EQ(ItemTipsUI::instance()->getSelectedItemIdentifier(), 0);
    EXPECT_EQ(page->getCell(0)->getIdentifier(), 0);
}

// The result is keyed by data id, so two elixir stacks share one entry and the one in cell 5
// replaces the one in cell 1. The potion has no elixirValue and stays out.
TEST_F(PageTest, AlchemyItemsKeepTheStackInTheHigherCell) {
    gain(1, kElixir, 2, 0, 1);
    gain(2, kElixir, 7, 0, 5);
    gain(3, kPotion, 3, 0, 6);
    pk::PlayerGetItem timed;
    timed.info = info(4, kElixir, 9, 0, 8);
    // The clock stands at 1000, so this stack has not expired. It is left out for having a time
    // limit at all; otherwise, lying in cell 8, it would win over cell 5.
    timed.info.remain_time = 5000;
    pk::OnPlayerGetItem(&timed);
    std::map<int, ClientItem> out;
    bag->getBagPage()->getAlchemyItem(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.at(kElixir).getServerItem().id, 2);
}

TEST_F(PageTest, TheGuidePointsAtTheBackOfTheFirstStack) {
    // The cell needs its widgets bound, since the guide is given the back widget and not the cell.
    // An item that is not in the bag gives null.
    ItemCell* cell = boundCell(0, 12);
    gain(1, kPotion, 5, 0, 12);
    EXPECT_EQ(bag->getBagPage()->getClientItemBackUIByItemID(kPotion), cell->getUIBack());
    EXPECT_EQ(bag->getBagPage()->getClientItemBackUIByItemID(kScroll), nullptr);
}

}  // namespace
}  // namespace celltest
