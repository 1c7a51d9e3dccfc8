// What the hero's containers hold as the game layer reads it (BagState over the registry) next
// to what the bag's pages show: the two agree through the item messages, the model keeps its
// counts whichever tab the bag shows, and the bag's own accessors answer only while it is built.
#include "ItemFixture.h"
#include "common/Events/ModelEvents.h"
#include "game/Item/BagState.h"

using namespace itemtest;

namespace item_bag_model {

class BagModel : public ItemFixture {
protected:
    // The pages' free cells and counts against the model's, for the containers with cells.
    void expectPagesAgree(const char* step) {
        SCOPED_TRACE(step);
        for (int location :
             {ItemLocation_Bag, ItemLocation_Storage, ItemLocation_TempBag, ItemLocation_ZORBag}) {
            SCOPED_TRACE(location);
            ItemPage* page = bag->getItemPage(location);
            EXPECT_EQ(BagState::freeCells(location), page->getBagSurplusCells());
            EXPECT_EQ(BagState::getFirstFreeCell(location), page->getFirstFreeCell());
            for (int row : {kPotion, kSword, kShard})
                EXPECT_EQ(BagState::getItemCount(location, row), page->getItemCount(row)) << row;
        }
    }
};

// Every kind of message the server sends for the bag keeps the model and the pages in step.
TEST_F(BagModel, TheModelAndThePagesAgreeThroughTheMessages) {
    enterWorld();
    bagInit({info(1, kPotion, 5, 0, 0), info(2, kSword, 1, 0, 1), info(3, kShard, 2, 2, 0),
             info(4, kPotion, 3, 1, 5), info(5, kShard, 1, 9, 2)});
    expectPagesAgree("init");
    EXPECT_EQ(BagState::freeCells(ItemLocation_Bag), 38);
    EXPECT_EQ(BagState::getItemCountInBag(kShard), 2);  // the companion bag does not count
    getItem(info(6, kPotion, 2, 0, 2));
    expectPagesAgree("gain");
    amount(1, 9);
    expectPagesAgree("amount");
    move(1, 1, 7);
    expectPagesAgree("to the storage");
    move(3, 0, 3);
    expectPagesAgree("out of the temporary bag");
    destroy(6);
    expectPagesAgree("destroy");
    pk::PlayerBagCellEnableChanged open;
    open.location = 0;
    open.enabledCells = 44;
    pk::OnPlayerBagCellEnableChanged(&open);
    expectPagesAgree("cells opened");
    EXPECT_EQ(BagState::freeCells(ItemLocation_Bag), 44 - 2);
    EXPECT_EQ(bag->getItemCountInBag(kPotion), BagState::getItemCountInBag(kPotion));
}

// The bag page on its equipment tab shows only the worn kinds in packed cells; the counts the
// game asks for (quest aims, potions, free cells) still see every stack.
TEST_F(BagModel, TheEquipmentTabLeavesTheCountsAlone) {
    enterWorld();
    bagInit({info(1, kPotion, 5, 0, 0), info(2, kSword, 1, 0, 6), info(3, kShard, 2, 0, 9)});
    ItemPage* page = bag->getBagPage();
    page->onShowEquip();
    EXPECT_EQ(page->getItemCount(kPotion), 0);  // the tab shows the sword alone
    EXPECT_EQ(BagState::getItemCount(ItemLocation_Bag, kPotion), 5);
    EXPECT_EQ(bag->getItemCountInBag(kShard), 2);
    EXPECT_EQ(BagState::freeCells(ItemLocation_Bag), 37);
    EXPECT_NE(BagState::getClientItemByDBID(ItemLocation_Bag, 1), nullptr);
    EXPECT_FALSE(BagState::bagsFull());
}

// Nothing open before the hero exists; with both bags full the gathering has nowhere to go.
TEST_F(BagModel, BagsAreFullWhenNeitherBagHasAnOpenEmptyCell) {
    EXPECT_TRUE(BagState::bagsFull());
    EXPECT_EQ(BagState::getFirstFreeCell(ItemLocation_Bag), -1);
    CHero* hero = enterWorld();
    hero->setmaxEnabledBagCells(1);
    std::vector<pk::ItemInfo> items = {info(1, kPotion, 1, 0, 0)};
    for (int cell = 0; cell < BagState::kTempBagCells; ++cell)
        items.push_back(info(10 + cell, kPotion, 1, 2, cell));
    bagInit(items);
    EXPECT_TRUE(BagState::bagsFull());
    destroy(10);
    EXPECT_FALSE(BagState::bagsFull());
    EXPECT_EQ(BagState::getFirstFreeCell(ItemLocation_TempBag), 0);
}

// existing() is the bag once built and null after its release (the counts stay readable in
// the model); the release leaves nothing subscribed to the models' events.
TEST_F(BagModel, TheBagIsThereOnlyWhileBuiltAndLeavesNoSubscription) {
    enterWorld();
    bagInit({info(1, kPotion, 5, 0, 0)});
    ASSERT_EQ(ItemBag::existing(), bag);
    const size_t built = modelevents::moneyShown().listeners();
    ItemBag::releaseIfBuilt();
    EXPECT_EQ(ItemBag::existing(), nullptr);
    EXPECT_EQ(modelevents::moneyShown().listeners(), built - 1);
    EXPECT_EQ(BagState::getItemCountInBag(kPotion), 5);
    ItemBag::releaseIfBuilt();  // a second release changes nothing
    EXPECT_EQ(modelevents::moneyShown().listeners(), built - 1);
    EXPECT_EQ(ItemBag::instance(), bag);
    EXPECT_EQ(ItemBag::existing(), bag);
    EXPECT_EQ(modelevents::moneyShown().listeners(), built);
}

// The registry's end empties the cells that showed its items before they are deleted.
TEST_F(BagModel, TheRegistrysEndEmptiesTheCells) {
    enterWorld();
    bagInit({info(1, kPotion, 5, 0, 3), info(2, kShard, 1, 2, 0)});
    ASSERT_EQ(shown(0, 3), 1);
    ItemMgr::instance()->Uninitialize();
    EXPECT_EQ(shown(0, 3), 0);
    EXPECT_EQ(shown(2, 0), 0);
    EXPECT_TRUE(bag->getBagPage()->getClientItems().empty());
    EXPECT_EQ(ItemBag::findItemCell(1), nullptr);
    EXPECT_EQ(BagState::freeCells(ItemLocation_Bag), 40);
}

}  // namespace item_bag_model
